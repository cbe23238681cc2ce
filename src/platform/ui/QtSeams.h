#pragma once

#include <QFont>

/// The type of every window of the program.
QFont ProgramFont();

/// Installs the Qt forms of the message boxes and the screen pointer.
void InstallQtSeams();
