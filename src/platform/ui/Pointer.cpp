/*
 * Keeps one busy flag and tells the installed handler of each setting, even an unchanged one;
 * installing a handler does not report the current state.
 */
#include "platform/ui/Pointer.h"

namespace {
bool g_busy = false;
std::function<void(bool)>& handler()
{
    static std::function<void(bool)> h;
    return h;
}
void set(bool busy)
{
    g_busy = busy;
    if (handler())
        handler()(busy);
}
} // namespace

void SetBusyPointer()
{
    set(true);
}

void SetNormalPointer()
{
    set(false);
}

bool IsBusyPointer()
{
    return g_busy;
}

void SetPointerHandler(std::function<void(bool)> h)
{
    handler() = std::move(h);
}
