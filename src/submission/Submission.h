#pragma once

#include "Roads.h"

#include <QtGlobal>

/// The electronic submission files of the declaration DeclId of a kind (the header windows'
/// "Δημιουργία αρχείου").
namespace Submission {

/// Writes the stored declaration DeclId of a kind as its submission files into a folder that
/// the user chooses in DirForm; reports every outcome itself.
void CreateFiles(Roads::Kind kind);

/// The number of files a declaration of that many rows is expected to need.
int EstimatedFileCount(qint64 rows, Roads::Kind kind);

} // namespace Submission
