// PENDING (construction tools): stand-in bodies of the drawing-window members that the
// construction tools (scissors, extending and cutting a line at a crossing) will provide. Each does the least its callers need; the presses that the canvas
// hands on tell the stand-ins' witness that they ran (common/StandIns.h). The construction tools
// replace this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

// PENDING: the scissors press.
bool WDessin::DoToolScissors()
{
    StandIns::handlerRan(QStringLiteral("DoToolScissors"));
    return false;
}

// PENDING: extending or cutting a line at its crossing with another object, the work of the
// cut-and-extend tool. It tells the witness the two objects picked; in the program it says that
// it is not available yet and changes nothing.
void WDessin::ProlongAndCutLines(double, double, double, double, int64_t n, int64_t m)
{
    StandIns::commandRan(QStringLiteral("ProlongAndCutLines(%1, %2)").arg(n).arg(m));
}
