#pragma once

#include <functional>

/// Ends the program at once, from within a procedure, without unloading the windows one by
/// one, with the exit status given (not 0 after a failure). When a handler is installed (the
/// tests) it is called instead and EndProgram returns; callers therefore return right after
/// calling it.
void EndProgram(int status);
void SetEndProgramHandler(std::function<void()> handler);

/// EndProgram has been called (it only returns when a handler is installed).
bool ProgramEnded();
/// The exit status of the last EndProgram.
int ProgramEndStatus();
/// Forgets an earlier EndProgram. For the tests.
void ResetProgramEnded();
