// PENDING (cutting lines with polygons, splines and lines): the stand-in body of the drawing-window
// command that cuts lines against polygons, splines and each other. It tells the stand-ins'
// witness that it ran (common/StandIns.h); without a witness (in the program) it reports that the
// command is not available yet. The cutting of lines with polygons, splines and lines replaces
// this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

void WDessin::DoCutLineswithLines()
{
    StandIns::commandRan(QStringLiteral("DoCutLineswithLines"));
}
