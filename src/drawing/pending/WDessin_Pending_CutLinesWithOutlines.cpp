// PENDING (cutting lines with closed outlines): the stand-in body of the drawing-window command
// that cuts lines against arcs, ovals and rectangles. It tells the stand-ins' witness that it ran
// (common/StandIns.h); without a witness (in the program) it reports that the command is not
// available yet. The cutting of lines with closed outlines replaces this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

void WDessin::DoCutLineswithRO()
{
    StandIns::commandRan(QStringLiteral("DoCutLineswithRO"));
}
