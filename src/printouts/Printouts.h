#pragma once

#include "Roads.h"

/// The printouts of the declaration DeclId of a kind (the header windows' "Εκτύπωση
/// στοιχείων" and "Εκτύπωση συγκεντρωτικού").
namespace Printouts {
void PrintFull(Roads::Kind kind);
void PrintSummary(Roads::Kind kind);
} // namespace Printouts
