#pragma once

#include <functional>

/// Ends the program at once, from within a procedure, without unloading the windows one by
/// one. When a handler is installed (the tests) it is called instead and EndProgram returns;
/// callers therefore return right after calling it.
void EndProgram();
void SetEndProgramHandler(std::function<void()> handler);

/// EndProgram has been called (it only returns when a handler is installed).
bool ProgramEnded();
/// Forgets an earlier EndProgram. For the tests.
void ResetProgramEnded();
