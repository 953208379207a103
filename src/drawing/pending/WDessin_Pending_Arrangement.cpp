// PENDING (arrangement): stand-in bodies of the align, distribute and order commands that the
// drawing window's menu commands call. Each tells the stand-ins' witness that it ran, with its
// arguments (common/StandIns.h); without a witness (in the program) it reports that the command
// is not available yet. The arrangement replaces this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

void WDessin::DoAlign(int64_t mode)
{
    StandIns::commandRan(QStringLiteral("DoAlign(%1)").arg(mode));
}

void WDessin::DoDistribute(int64_t mode)
{
    StandIns::commandRan(QStringLiteral("DoDistribute(%1)").arg(mode));
}

void WDessin::DoSendToBack()
{
    StandIns::commandRan(QStringLiteral("DoSendToBack"));
}

void WDessin::DoSendBackward()
{
    StandIns::commandRan(QStringLiteral("DoSendBackward"));
}

void WDessin::DoSendForward()
{
    StandIns::commandRan(QStringLiteral("DoSendForward"));
}

void WDessin::DoSendToFront()
{
    StandIns::commandRan(QStringLiteral("DoSendToFront"));
}
