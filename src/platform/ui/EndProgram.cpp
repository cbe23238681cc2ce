#include "platform/ui/EndProgram.h"

#include <cstdlib>

namespace {
bool g_ended = false;
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void EndProgram()
{
    g_ended = true;
    if (handler()) {
        handler()();
        return;
    }
    std::exit(0);
}

void SetEndProgramHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

bool ProgramEnded()
{
    return g_ended;
}

void ResetProgramEnded()
{
    g_ended = false;
}
