// PENDING (parallels): stand-in bodies of the drawing-window members that the parallels will
// provide: the offset copies of the selected object, their live preview and the Parallels
// command. Each does the least its callers need and tells the stand-ins' witness that it ran
// (common/StandIns.h), but the preview, which does nothing; the command without a witness reports
// that it is not available yet. The parallels replace this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// PENDING: appends the parallels of the selected object.
void WDessin::DoParallele(int64_t, double, int64_t, double)
{
    StandIns::handlerRan(QStringLiteral("DoParallele"));
}

void WDessin::DialParallele(bool run)
{
    StandIns::commandRan(QStringLiteral("DialParallele(%1)").arg(flag(run)));
}

void WDessin::DoMouseDrag_Para(double, double) { }
