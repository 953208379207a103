// The path and graphics-state verbs of PdfKit.

#include "platform/graphics/PdfKit.h"

#include <QPainter>
#include <QStringList>

#include <cmath>
#include <optional>

namespace vk {

namespace {

// The dash lengths of a text such as "4 4 1 3" or "[4 4 1 3]"; nothing when the text holds
// anything but non-negative numbers. Solid lines give an empty list.
std::optional<QList<double>> parseDashes(const QString& text)
{
    QString inner = text.trimmed();
    if (inner.startsWith(QLatin1Char('['))) {
        if (!inner.endsWith(QLatin1Char(']')))
            return std::nullopt;
        inner = inner.mid(1, inner.size() - 2);
    }
    // Lengths are checked one at a time, so a single bad field rejects the whole text and the
    // caller's state stays untouched. "[]" and blank text leave no fields and end as solid lines.
    QList<double> dashes;
    double total = 0;
    for (const QString& field : inner.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double length = field.toDouble(&ok);
        if (!ok || !std::isfinite(length) || length < 0)
            return std::nullopt;
        dashes.append(length);
        total += length;
    }
    // Zeros only, such as "0 0", would give a pattern with no length to repeat, so they count as
    // solid lines.
    if (total <= 0)
        return QList<double>();
    // "3" becomes 3 3, and "4 2 1" becomes 4 2 1 4 2 1. The pen needs pairs of dash and gap. The
    // temporary copy keeps the list from being appended to itself while it grows.
    if (dashes.size() % 2) // an odd pattern repeats, dashes becoming gaps the second time
        dashes.append(QList<double>(dashes));
    return dashes;
}

// Both tables are indexed by the numeric value of the matching Graphics enum, so their order must
// follow it. The style setters use the table sizes as their range check, which is what lets
// strokePen index without one.
constexpr Qt::PenCapStyle qtCaps[] = { Qt::FlatCap, Qt::RoundCap, Qt::SquareCap };
constexpr Qt::PenJoinStyle qtJoins[] = { Qt::MiterJoin, Qt::RoundJoin, Qt::BevelJoin };

// Takes only red, green and blue from the colour; its own alpha is dropped, and the alpha from the
// graphics state goes in its place.
QColor opaqueWithAlpha(Color color, double alpha)
{
    QColor result(color.Red, color.Green, color.Blue);
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

} // namespace

// The verbs that draw or change the current state call this before anything else, so a call
// without an open page changes nothing. The name passed in goes into the message.
bool PdfKit::requirePage(const char* verb)
{
    if (mPageOpen)
        return true;
    return fail(QStringLiteral("%1 needs an open page").arg(QLatin1String(verb)));
}

// ---- Path construction

bool PdfKit::MoveTo(double x, double y)
{
    if (!requirePage("MoveTo"))
        return false;
    if (!std::isfinite(x) || !std::isfinite(y))
        return fail(QStringLiteral("MoveTo takes numbers"));
    mPath.moveTo(x, y);
    return true;
}

bool PdfKit::LineTo(double x, double y)
{
    if (!requirePage("LineTo"))
        return false;
    if (!std::isfinite(x) || !std::isfinite(y))
        return fail(QStringLiteral("LineTo takes numbers"));
    // With no current point the line's end becomes the start of the path, and nothing is drawn
    // until another segment follows.
    if (mPath.elementCount() == 0)
        mPath.moveTo(x, y);
    else
        mPath.lineTo(x, y);
    return true;
}

bool PdfKit::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!requirePage("CurveTo"))
        return false;
    for (double v : { x1, y1, x2, y2, x3, y3 }) {
        if (!std::isfinite(v))
            return fail(QStringLiteral("CurveTo takes numbers"));
    }
    // A curve that opens the path starts at its first control point.
    if (mPath.elementCount() == 0)
        mPath.moveTo(x1, y1);
    mPath.cubicTo(x1, y1, x2, y2, x3, y3);
    return true;
}

bool PdfKit::ClosePath()
{
    if (!requirePage("ClosePath"))
        return false;
    // Closing an empty path is accepted and does nothing.
    if (mPath.elementCount() > 0)
        mPath.closeSubpath();
    return true;
}

// ---- Painting

bool PdfKit::StrokePath()
{
    if (!requirePage("StrokePath"))
        return false;
    paint(false, false, true);
    return true;
}

bool PdfKit::CloseAndStrokePath()
{
    if (!requirePage("CloseAndStrokePath"))
        return false;
    paint(true, false, true);
    return true;
}

bool PdfKit::FillPath()
{
    if (!requirePage("FillPath"))
        return false;
    paint(false, true, false);
    return true;
}

bool PdfKit::FillStrokePath()
{
    if (!requirePage("FillStrokePath"))
        return false;
    paint(false, true, true);
    return true;
}

bool PdfKit::CloseAndFillStrokePath()
{
    if (!requirePage("CloseAndFillStrokePath"))
        return false;
    paint(true, true, true);
    return true;
}

// Builds the pen from the state as it stands when the path is painted, so a width, colour or dash
// set after the path was constructed still applies to it.
QPen PdfKit::strokePen() const
{
    QPen pen(QBrush(opaqueWithAlpha(mState.stroke, mState.strokeAlpha)), mState.width, Qt::SolidLine,
        qtCaps[static_cast<int>(mState.cap)], qtJoins[static_cast<int>(mState.join)]);
    pen.setMiterLimit(10); // what a PDF reader assumes
    if (!mState.dashes.isEmpty()) {
        // The pen counts dashes in line widths, and a line thinner than 0.001 counts in units:
        // this is how the PDF writer turns them back into page units.
        const double unit = mState.width < 0.001 ? 1 : mState.width;
        QList<qreal> pattern;
        pattern.reserve(mState.dashes.size());
        for (double length : mState.dashes)
            pattern.append(length / unit);
        // With width 2, dashes of 4 4 are handed over as 2 2 and a phase of 3 as 1.5. The division
        // happens here, not when the pattern is set, so a later SetLineWidth leaves the dash
        // lengths on the page unchanged.
        pen.setDashPattern(pattern);
        pen.setDashOffset(mState.phase / unit);
    }
    return pen;
}

// Callers must have passed requirePage, since the page graphics is used here without a check.
// Filling and stroking go into one drawPath call, which lays the stroke over the fill.
void PdfKit::paint(bool close, bool fill, bool stroke)
{
    if (close && mPath.elementCount() > 0)
        mPath.closeSubpath();
    // A path holding nothing but a MoveTo counts as empty and draws nothing.
    if (!mPath.isEmpty()) {
        // Taking the painter from the page graphics makes it set its own pen, brush and
        // opacity again before it next draws.
        QPainter& painter = mPageGraphics->qPainter();
        painter.save();
        // Replaces the page graphics' transformation instead of adding to it; the clipping is left
        // in force. The save and restore around it give the page graphics its own transformation
        // back.
        painter.setWorldTransform(pageTransform());
        // Stroke and fill can have different opacities, which one painter opacity cannot express.
        // They travel in the alpha of the pen and brush colours, and an opacity left over from the
        // page graphics would multiply both.
        painter.setOpacity(1);
        painter.setPen(stroke ? strokePen() : QPen(Qt::NoPen));
        painter.setBrush(fill ? QBrush(opaqueWithAlpha(mState.fill, mState.fillAlpha)) : QBrush(Qt::NoBrush));
        mPath.setFillRule(Qt::WindingFill);
        painter.drawPath(mPath);
        painter.restore();
    }
    // Cleared outside the condition, so that a lone MoveTo does not linger as the current point of
    // the next path.
    mPath.clear();
}

// ---- Graphics state

bool PdfKit::SetLineWidth(double width)
{
    if (!requirePage("SetLineWidth"))
        return false;
    if (!std::isfinite(width) || width < 0)
        return fail(QStringLiteral("The line width %1 is no width").arg(width));
    mState.width = width;
    return true;
}

bool PdfKit::SetLineDashPattern(const QString& dashes, double phase)
{
    if (!requirePage("SetLineDashPattern"))
        return false;
    const std::optional<QList<double>> lengths = parseDashes(dashes);
    if (!lengths)
        return fail(QStringLiteral("\"%1\" is no dash pattern").arg(dashes));
    // Both arguments are checked before either is stored, so a bad phase does not leave a new
    // pattern with the old phase.
    if (!std::isfinite(phase))
        return fail(QStringLiteral("The dash phase is not a number"));
    // The period covers an odd pattern after its doubling: "3" has period 6, so phase 4 stays 4
    // and starts in the gap.
    double period = 0;
    for (double length : *lengths)
        period += length;
    mState.dashes = *lengths;
    mState.phase = 0;
    if (period > 0) {
        // Any phase lands at its place within one period.
        mState.phase = std::fmod(phase, period);
        // fmod keeps the sign of the phase. For "4 2", phase 14 becomes 2, while -1 stays -1 and
        // is lifted to 5, the same place in the pattern.
        if (mState.phase < 0)
            mState.phase += period;
    }
    return true;
}

bool PdfKit::SetLineCapStyle(Graphics::LineCapTypes style)
{
    if (!requirePage("SetLineCapStyle"))
        return false;
    // The unsigned cast turns a negative value into a huge one, so one comparison refuses values
    // on both sides of the table.
    if (static_cast<unsigned>(style) >= std::size(qtCaps))
        return fail(QStringLiteral("Unknown line cap style %1").arg(static_cast<int>(style)));
    mState.cap = style;
    return true;
}

bool PdfKit::SetLineJoinStyle(Graphics::LineJoinTypes style)
{
    if (!requirePage("SetLineJoinStyle"))
        return false;
    if (static_cast<unsigned>(style) >= std::size(qtJoins))
        return fail(QStringLiteral("Unknown line join style %1").arg(static_cast<int>(style)));
    mState.join = style;
    return true;
}

bool PdfKit::SetStrokeColor(Color color)
{
    if (!requirePage("SetStrokeColor"))
        return false;
    mState.stroke = color;
    return true;
}

bool PdfKit::SetFillColor(Color color)
{
    if (!requirePage("SetFillColor"))
        return false;
    mState.fill = color;
    return true;
}

int64_t PdfKit::CreateExtGState(const PdfExtGState& state)
{
    // Needs only an open document, not a page, so states can be registered before the first
    // Append.
    if (!mOpen) {
        fail(QStringLiteral("CreateExtGState needs an open PDF document"));
        return -1;
    }
    // Alphas above 1 are opaque; a negative one or a NaN leaves the current alpha alone.
    const auto kept
        = [](double alpha) { return std::isnan(alpha) || alpha < 0 ? -1.0 : std::min(alpha, 1.0); };
    mExtGStates.push_back(PdfExtGState { kept(state.StrokeAlpha), kept(state.FillAlpha) });
    // The handle is the position in the list, starting at 0. The -1 of a failed call is refused by
    // SetExtGState.
    return static_cast<int64_t>(mExtGStates.size()) - 1;
}

bool PdfKit::SetExtGState(int64_t handle)
{
    if (!requirePage("SetExtGState"))
        return false;
    if (handle < 0 || handle >= static_cast<int64_t>(mExtGStates.size()))
        return fail(QStringLiteral("There is no graphics state %1").arg(handle));
    const PdfExtGState& state = mExtGStates[static_cast<size_t>(handle)];
    // Each alpha is taken over only if set: a state with StrokeAlpha 0.5 and FillAlpha -1 changes
    // strokes and leaves the fill opacity as an earlier state made it.
    if (state.StrokeAlpha >= 0)
        mState.strokeAlpha = state.StrokeAlpha;
    if (state.FillAlpha >= 0)
        mState.fillAlpha = state.FillAlpha;
    return true;
}

bool PdfKit::SaveGraphicState()
{
    if (!requirePage("SaveGraphicState"))
        return false;
    // Copies the whole state, opacities included. The path under construction is not part of it,
    // so saving or restoring midway keeps the points already added.
    mSavedStates.push_back(mState);
    return true;
}

bool PdfKit::RestoreGraphicState()
{
    if (!requirePage("RestoreGraphicState"))
        return false;
    // A restore without a matching save is reported and leaves the current state in place.
    if (mSavedStates.empty())
        return fail(QStringLiteral("RestoreGraphicState without SaveGraphicState"));
    mState = mSavedStates.back();
    mSavedStates.pop_back();
    return true;
}

} // namespace vk
