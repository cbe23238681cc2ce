#pragma once

#include "Roads.h"

/// The electronic submission files of the declaration DeclId of a kind (the header windows'
/// "Δημιουργία αρχείου").
namespace Submission {
void CreateFiles(Roads::Kind kind);
}
