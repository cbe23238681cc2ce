#include "submission/Submission.h"

namespace Submission {
void CreateFiles(Roads::Kind)
{
}
} // namespace Submission
