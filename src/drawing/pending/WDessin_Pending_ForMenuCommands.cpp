// PENDING: stand-in bodies of the commands that the drawing window's menu commands call and whose
// own subsystems are not built yet. Each tells the stand-ins' witness that it ran, with its
// arguments (common/StandIns.h); without a witness (in the program) it reports that the command
// is not available yet. Each is marked with the topic that owns it; that topic's code replaces it.

#include "drawing/WDessin.h"

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/StandIns.h"
#include "platform/base/Exceptions.h"
#include "platform/text/StyledText.h"

#include <QMenu>
#include <QMenuBar>

namespace {

void pendingCommand(const QString& call)
{
    if (StandIns::witness() == nullptr)
        throw vk::NotAvailableException(
            QStringLiteral("%1 is not available yet.").arg(call.section(QLatin1Char('('), 0, 0)));
    StandIns::handlerRan(call);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// PENDING (transformations).
void WDessin::DoMirrorH()
{
    pendingCommand(QStringLiteral("DoMirrorH"));
}

// PENDING (transformations).
void WDessin::DoMirrorV()
{
    pendingCommand(QStringLiteral("DoMirrorV"));
}

// PENDING (transformations).
void WDessin::DialRotate()
{
    pendingCommand(QStringLiteral("DialRotate"));
}

// PENDING (transformations).
void WDessin::DialScale()
{
    pendingCommand(QStringLiteral("DialScale"));
}

// PENDING (arrangement).
void WDessin::DoAlign(int64_t mode)
{
    pendingCommand(QStringLiteral("DoAlign(%1)").arg(mode));
}

// PENDING (arrangement).
void WDessin::DoDistribute(int64_t mode)
{
    pendingCommand(QStringLiteral("DoDistribute(%1)").arg(mode));
}

// PENDING (arrangement).
void WDessin::DoSendToBack()
{
    pendingCommand(QStringLiteral("DoSendToBack"));
}

// PENDING (arrangement).
void WDessin::DoSendBackward()
{
    pendingCommand(QStringLiteral("DoSendBackward"));
}

// PENDING (arrangement).
void WDessin::DoSendForward()
{
    pendingCommand(QStringLiteral("DoSendForward"));
}

// PENDING (arrangement).
void WDessin::DoSendToFront()
{
    pendingCommand(QStringLiteral("DoSendToFront"));
}

// PENDING (dimension construction).
void WDessin::DoLengthArea()
{
    pendingCommand(QStringLiteral("DoLengthArea"));
}

// PENDING (attribute changes).
void WDessin::Apply_Attributes()
{
    pendingCommand(QStringLiteral("Apply_Attributes"));
}

// PENDING (parallels).
void WDessin::DialParallele(bool run)
{
    pendingCommand(QStringLiteral("DialParallele(%1)").arg(flag(run)));
}

// PENDING (hatch and texture commands).
void WDessin::DoHachure()
{
    pendingCommand(QStringLiteral("DoHachure"));
}

// PENDING (hatch and texture commands).
void WDessin::Dialog_Textures()
{
    pendingCommand(QStringLiteral("Dialog_Textures"));
}

// PENDING (cutting).
void WDessin::DoCutLineswithRO()
{
    pendingCommand(QStringLiteral("DoCutLineswithRO"));
}

// PENDING (cutting).
void WDessin::DoCutLineswithLines()
{
    pendingCommand(QStringLiteral("DoCutLineswithLines"));
}

// PENDING (conversion and division).
void WDessin::DoDivide()
{
    pendingCommand(QStringLiteral("DoDivide"));
}

// PENDING (conversion and division).
void WDessin::DoConverttoLines()
{
    pendingCommand(QStringLiteral("DoConverttoLines"));
}

// PENDING (conversion and division).
void WDessin::DoConverttoPolygon(bool a, bool finish)
{
    pendingCommand(QStringLiteral("DoConverttoPolygon(%1,%2)").arg(flag(a)).arg(flag(finish)));
}

// PENDING (conversion and division).
void WDessin::DoConverttoSpline(bool finish)
{
    pendingCommand(QStringLiteral("DoConverttoSpline(%1)").arg(flag(finish)));
}

// PENDING (conversion and division).
void WDessin::DoDecomposeCL()
{
    pendingCommand(QStringLiteral("DoDecomposeCL"));
}

// PENDING (PDF pages and printing).
void WDessin::Do_FImp()
{
    pendingCommand(QStringLiteral("Do_FImp"));
}

// PENDING (text editing): the copy of a styled text with a range in another case. Stands in by
// returning the text unchanged.
std::shared_ptr<vk::StyledText> WDessin::TransformText(
    const std::shared_ptr<vk::StyledText>& text, int64_t start, int64_t length, int64_t code)
{
    pendingCommand(QStringLiteral("TransformText(%1,%2,%3)").arg(start).arg(length).arg(code));
    return text ? std::make_shared<vk::StyledText>(*text) : nullptr;
}
