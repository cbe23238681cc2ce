#include "printouts/Printouts.h"

namespace Printouts {
void PrintFull(Roads::Kind)
{
}
void PrintSummary(Roads::Kind)
{
}
} // namespace Printouts
