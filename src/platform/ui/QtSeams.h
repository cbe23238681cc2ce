#pragma once

/// Installs the Qt forms of the message boxes and the screen pointer.
void InstallQtSeams();
