/*
 * Records the end and its status, then hands over to the installed handler or else leaves through
 * std::exit.
 */
#include "platform/ui/EndProgram.h"

#include <cstdlib>

namespace {
bool g_ended = false;
int g_status = 0;
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void EndProgram(int status)
{
    g_ended = true;
    g_status = status;
    if (handler()) {
        handler()();
        return;
    }
    // Destructors of objects still on the stack do not run here; those of static objects do.
    std::exit(status);
}

void SetEndProgramHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

bool ProgramEnded()
{
    return g_ended;
}

int ProgramEndStatus()
{
    return g_status;
}

void ResetProgramEnded()
{
    g_ended = false;
    g_status = 0;
}
