// PENDING (conversion and division): stand-in bodies of the conversion, division and
// decomposition commands that the drawing window's menu commands call. Each tells the stand-ins'
// witness that it ran, with its arguments (common/StandIns.h); without a witness (in the program)
// it reports that the command is not available yet. The conversion and division replace this
// file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void WDessin::DoDivide()
{
    StandIns::commandRan(QStringLiteral("DoDivide"));
}

void WDessin::DoConverttoLines()
{
    StandIns::commandRan(QStringLiteral("DoConverttoLines"));
}

void WDessin::DoConverttoPolygon(bool a, bool finish)
{
    StandIns::commandRan(QStringLiteral("DoConverttoPolygon(%1,%2)").arg(flag(a)).arg(flag(finish)));
}

void WDessin::DoConverttoSpline(bool finish)
{
    StandIns::commandRan(QStringLiteral("DoConverttoSpline(%1)").arg(flag(finish)));
}

void WDessin::DoDecomposeCL()
{
    StandIns::commandRan(QStringLiteral("DoDecomposeCL"));
}
