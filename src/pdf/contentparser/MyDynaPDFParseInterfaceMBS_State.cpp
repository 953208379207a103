// The parser's graphics state: the saved states, the matrices, line width, dash, opacities and
// colours as the page's content sets them (MyDynaPDFParseInterfaceMBS.h).

#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"

#include "drawing/WDessin.h"

#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

// Holds the graphics state that the path and text code reads at the moment it makes an object, so
// a later change leaves finished objects alone. Nouvelle_Page has to run before a page is parsed,
// as it sets the defaults and the point from which the page's objects are counted.
// SaveGraphicState and RestoreGraphicState work as a stack of pdfGState, each with its own copy of
// the dash. Matrices multiply with the one applied first on the left.
pdfGState::pdfGState(double penSize, vk::Color strokeColor, double strokeAlpha, vk::Color fillColor,
    double fillAlpha, const QString& font, int64_t fontSize, const vk::Array<double>& dash,
    const vk::PdfMatrix& matrix)
    : gsMatrix(matrix)
    , gsStrokeAlpha(strokeAlpha)
    , gsFontSize(fontSize)
    , gsDash(dash.Clone())
    , gsFillAlpha(fillAlpha)
    , gsStrokeColor(strokeColor)
    , gsFillColor(fillColor)
    , gsPenSize(penSize)
    , gsFont(font)
{
}

void MyDynaPDFParseInterfaceMBS::Nouvelle_Page()
{
    page_ += 1;
    // Au_Dela measures the page's objects from here, so this must be read before the page adds its
    // first one.
    debutPage_ = wDes != nullptr ? wDes->Dim_Liste : 0;
    pleine_ = false;
    currFillColor = vk::Color::RGB(0, 0, 0);
    currStrokeColor = vk::Color::RGB(0, 0, 0);
    currPenSize = 1.0;
    currMatrix = vk::PdfMatrix();
    currFillAlpha = 1.0;
    currStrokeAlpha = 1.0;
    currDash = vk::Array<double>();
    currFont = QStringLiteral("Helvetica");
    currFontSize = 12.0;
    // Saves left open, an unpainted path or a waiting clip must not reach into the next page. The
    // text counts and pagesTropGrandes are left as they are, since they cover the whole import.
    mGState.clear();
    fl_gbClosed = false;
    tabCommand.clear();
    tabValues = vk::Array<double>();
    clipCommand.clear();
    clipValues = vk::Array<double>();
}

int MyDynaPDFParseInterfaceMBS::SaveGraphicState()
{
    mGState.emplace_back(currPenSize, currStrokeColor, currStrokeAlpha, currFillColor, currFillAlpha,
        currFont, vk::ToInteger(currFontSize), currDash, currMatrix);
    // Eleven saved states are more than a page usually needs: the user hears it once.
    if (mGState.size() == 11)
        vk::ui().beep();
    return 0;
}

int MyDynaPDFParseInterfaceMBS::RestoreGraphicState()
{
    // A restore without a matching save changes nothing.
    if (mGState.empty())
        return 0;
    const pdfGState& saved = mGState.back();
    currPenSize = saved.gsPenSize;
    currStrokeColor = saved.gsStrokeColor;
    currStrokeAlpha = saved.gsStrokeAlpha;
    currFillColor = saved.gsFillColor;
    currFillAlpha = saved.gsFillAlpha;
    currFont = saved.gsFont;
    currFontSize = static_cast<double>(saved.gsFontSize);
    currDash = saved.gsDash.Clone();
    currMatrix = saved.gsMatrix;
    // The pop comes last because saved refers to the entry it removes.
    mGState.pop_back();
    return 0;
}

void MyDynaPDFParseInterfaceMBS::DoMulMatrix(const vk::PdfMatrix& m, double& x, double& y)
{
    // Both results need the old coordinates: under a = 0, b = 1, c = -1, d = 0, x = 100, y = 0 the
    // point (10, 20) becomes (80, 10), while reusing the new x would give y = 80.
    const double px = x;
    const double py = y;
    x = (m.x + px * m.a) + py * m.c;
    y = (m.y + m.b * px) + m.d * py;
}

vk::PdfMatrix MyDynaPDFParseInterfaceMBS::MultiplyMatrix(const vk::PdfMatrix& m1, const vk::PdfMatrix& m2)
{
    vk::PdfMatrix r;
    r.a = m1.a * m2.a + m1.b * m2.c;
    r.b = m1.a * m2.b + m1.b * m2.d;
    r.c = m1.c * m2.a + m1.d * m2.c;
    r.d = m1.c * m2.b + m1.d * m2.d;
    // The offset of m1 passes through m2: a shift of 10 followed by a scale of 2 gives 20, in the
    // other order 10.
    r.x = (m1.x * m2.a + m1.y * m2.c) + m2.x;
    r.y = (m1.x * m2.b + m1.y * m2.d) + m2.y;
    return r;
}

void MyDynaPDFParseInterfaceMBS::MulMatrix(const vk::PdfMatrix& matrix)
{
    // The new matrix acts before those already in force, so content is placed in the coordinates
    // current at that time.
    currMatrix = MultiplyMatrix(matrix, currMatrix);
}

void MyDynaPDFParseInterfaceMBS::SetLineWidth(double width)
{
    // Kept in user space; doPath scales it by the matrix in force when the path is painted.
    currPenSize = width;
}

void MyDynaPDFParseInterfaceMBS::SetLineDashPattern(const std::vector<double>& values, double)
{
    // Starts afresh, so an empty list ends dashing. The second argument is not used, and endPath
    // scales the lengths.
    currDash = vk::Array<double>();
    for (double v : values)
        currDash.Append(v);
}

void MyDynaPDFParseInterfaceMBS::SetExtGState(const vk::PdfContentExtGState& state)
{
    // A negative alpha means the state does not set it, and the current one stays; 0 is a real
    // value, fully transparent.
    if (state.FillAlpha >= 0)
        currFillAlpha = static_cast<double>(state.FillAlpha);
    if (state.StrokeAlpha >= 0)
        currStrokeAlpha = static_cast<double>(state.StrokeAlpha);
}

vk::Color MyDynaPDFParseInterfaceMBS::Couleur_PDF(
    int count, double c1, double c2, double c3, double c4, const vk::PdfColorSpace& space)
{
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    const auto channel = [&](double v) { return static_cast<int>(std::trunc(unit(v) * 255)); };
    // One component is read as grey whatever the space is called, so this test comes before the
    // others.
    if (space.TypeString == QLatin1String("DeviceGray") || count == 1) {
        const int v = channel(c1);
        return vk::Color::RGB(v, v, v);
    }
    if (space.TypeString == QLatin1String("DeviceCMYK")) {
        // Black is added to each ink and the sum capped at 1: inks 0.2, 0, 0 with black 0.5 leave
        // 0.3, 0.5, 0.5, truncated to 76, 127, 127.
        return vk::Color::RGB(channel(1 - std::min(1.0, unit(c1) + unit(c4))),
            channel(1 - std::min(1.0, unit(c2) + unit(c4))), channel(1 - std::min(1.0, unit(c3) + unit(c4))));
    }
    if (count == 3)
        return vk::Color::RGB(channel(c1), channel(c2), channel(c3));
    // Any other combination, such as four components outside DeviceCMYK, falls back to black.
    return vk::Color::RGB(0, 0, 0);
}

void MyDynaPDFParseInterfaceMBS::SetFillColor(
    int count, double c1, double c2, double c3, double c4, const vk::PdfColorSpace& space)
{
    // Texts take this colour too, and so does the outline of a path that is filled but not
    // stroked.
    currFillColor = Couleur_PDF(count, c1, c2, c3, c4, space);
}

void MyDynaPDFParseInterfaceMBS::SetStrokeColor(
    int count, double c1, double c2, double c3, double c4, const vk::PdfColorSpace& space)
{
    currStrokeColor = Couleur_PDF(count, c1, c2, c3, c4, space);
}
