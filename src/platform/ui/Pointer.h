#pragma once

#include <functional>

/// The mouse pointer of the whole screen: one state, busy or normal, not a stack.
void SetBusyPointer();
void SetNormalPointer();
bool IsBusyPointer();

/// Called with true (busy) or false (normal) whenever the state is set; the program shows it.
void SetPointerHandler(std::function<void(bool busy)> handler);

/// Restores the normal pointer on every way out of a scope.
class NormalPointerOnExit
{
public:
    NormalPointerOnExit() = default;
    ~NormalPointerOnExit() { SetNormalPointer(); }
    NormalPointerOnExit(const NormalPointerOnExit&) = delete;
    NormalPointerOnExit& operator=(const NormalPointerOnExit&) = delete;
};
