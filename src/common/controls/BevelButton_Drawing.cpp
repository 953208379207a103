// The bevel button's drawing: its face and border by Bevel, its icon by IconAlign, the triangle
// of a menu button, and the caption, fitted into the width and placed by CaptionAlign and
// CaptionPlacement. Each step switches anti-aliasing on and gives the context back as it found it.

#include "common/controls/BevelButton.h"

#include "common/Module1_Globals.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/SystemAppearance.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

vk::Color Grey(int n)
{
    return vk::Color::RGB(n, n, n);
}

// Anti-aliasing on for one drawing step, and back as it was after it.
class Lissage {
public:
    explicit Lissage(vk::Graphics& g)
        : mG(g)
        , mWas(g.AntiAliased())
    {
        g.SetAntiAliased(true);
    }
    // Restoring in the destructor covers each way out of a drawing step, early returns included.
    ~Lissage() { mG.SetAntiAliased(mWas); }
    // A copy would restore the setting a second time, at the wrong moment.
    Lissage(const Lissage&) = delete;
    Lissage& operator=(const Lissage&) = delete;

private:
    vk::Graphics& mG;
    bool mWas;
};

// Works in HSV so that hue and saturation stay as they are. Grey(187) has a value of about 0.73; a
// step of -0.2 takes it to 0.53, which is grey 136.
vk::Color Shifted_Value(vk::Color colour, double step)
{
    QColor c = colour.toQColor();
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 0;
    c.getHsvF(&h, &s, &v, &a);
    // fromHsvF gives an invalid colour for a value outside 0 to 1, so a light colour made lighter
    // stops at 1.
    const float value = std::clamp(v + static_cast<float>(step), 0.0f, 1.0f);
    const QColor shifted = QColor::fromHsvF(h, s, value, a).toRgb();
    // Alpha is taken from the colour passed in, not from the converted float, so it comes through
    // unchanged.
    return vk::Color::RGB(shifted.red(), shifted.green(), shifted.blue(), colour.Alpha);
}

} // namespace

vk::Color bevelButtonReplacement::darken(vk::Color colour)
{
    return Shifted_Value(colour, -0.2);
}

vk::Color bevelButtonReplacement::lighten(vk::Color colour)
{
    return Shifted_Value(colour, 0.2);
}

vk::Color bevelButtonReplacement::Face_Colour() const
{
    const bool dark = vk::IsDarkMode();
    // In light mode the latched face is the darker one (127 against 187); in dark mode it is the
    // lighter one (180 against 80).
    const auto latched
        = [&] { return mValue ? (dark ? Grey(180) : Grey(127)) : (dark ? Grey(80) : Grey(187)); };
    vk::Color face;
    // Tested first, so a toggle or sticky button shows its state and ignores the back colour and
    // the press.
    if (mButtonType == 1 || mButtonType == 2)
        face = latched();
    else if (mHasBackColor && mMouseIsDown && mHasMenu == 0)
        face = dark ? lighten(mBackColor) : darken(mBackColor);
    else if (mMouseIsDown && mHasMenu == 0)
        face = dark ? Grey(127) : Grey(187);
    else if (mHasBackColor)
        face = mBackColor;
    else
        face = latched();
    // Comes last because hovering overrides whichever colour was chosen above.
    if (mMouseInside)
        face = vk::Color::RGB(178, 224, 249);
    return face;
}

void bevelButtonReplacement::DrawBackAndBevel(vk::Graphics& g)
{
    Lissage smooth(g);
    const double W = g.Width();
    const double H = g.Height();
    // The round shapes and Bevel 4 do not cover the whole area, so what an earlier paint left
    // there has to go first.
    g.ClearRectangle(0, 0, W, H);
    const vk::Color face = Face_Colour();
    const double cx = std::trunc(W / 2);
    const double cy = std::trunc(H / 2);
    // Centres the circle of 19: with W = 40, cx is 20 and ox is 10, so it spans 10 to 29.
    const double ox = std::trunc(cx - 9.5);
    const double oy = std::trunc(cy - 9.5);
    g.SetDrawingColor(face);
    switch (mBevel) {
    case 3:
        g.FillRoundRectangle(0, 0, W, H, 9, 9);
        break;
    case 7:
        g.FillRoundRectangle(0, H / 2 - 10, 20, 20, 9, 9);
        break;
    case 5:
    case 6:
        g.FillOval(ox, oy, 19, 19);
        break;
    // Bevel 4 has neither face nor border: the second switch does nothing for it either.
    case 4:
        break;
    default:
        if (vk::IsDarkMode() || mValue || mMouseIsDown) {
            g.FillRectangle(0, 0, W, H);
        } else {
            // The gradient from top to bottom, one line for each row and one more.
            const vk::Color T = mMouseInside ? vk::Color::RGB(225, 243, 252) : Grey(233);
            const vk::Color B = mMouseInside ? vk::Color::RGB(178, 224, 249) : Grey(247);
            for (int64_t i = 0; i <= height(); ++i) {
                // The share of the bottom colour: on a button 20 high, row 10 gives 0.5, so grey
                // 233 and 247 mix to 240.
                const double b = static_cast<double>(i) / H;
                const double a = 1 - b;
                g.SetDrawingColor(vk::Color::RGB(static_cast<int>(std::trunc(T.Red * a + B.Red * b)),
                    static_cast<int>(std::trunc(T.Green * a + B.Green * b)),
                    static_cast<int>(std::trunc(T.Blue * a + B.Blue * b))));
                // The line runs one point past both sides, which keeps its smoothed ends off the
                // visible face.
                g.DrawLine(-1, static_cast<double>(i), W + 1, static_cast<double>(i));
            }
        }
        break;
    }
    // The border follows the face, which would otherwise cover it. Its shapes repeat the sizes
    // used for the fill, so the two switches must change together.
    g.SetDrawingColor(vk::DarkBevelColor());
    switch (mBevel) {
    case 0:
    case 1:
    case 2:
        g.DrawRectangle(0, 0, W, H);
        break;
    case 3:
        g.DrawRoundRectangle(0, 0, W, H, 9, 9);
        break;
    case 5:
    case 6:
        g.DrawOval(ox, oy, 19, 19);
        break;
    case 7:
        g.DrawRoundRectangle(0, H / 2 - 10, 20, 20, 9, 9);
        break;
    default:
        break;
    }
}

void bevelButtonReplacement::DrawIcon(vk::Graphics& g)
{
    if (!mIcon)
        return;
    Lissage smooth(g);
    const int64_t iw = mIcon->Width();
    const int64_t ih = mIcon->Height();
    const int64_t W = width();
    const int64_t H = height();
    // An icon 16 wide on a button 80 wide starts at 32. An icon wider than the button gets a
    // negative start and sticks out on both sides: 16 on 10 gives -3.
    const auto hc
        = static_cast<int64_t>(std::trunc(static_cast<double>(W) / 2 - static_cast<double>(iw) / 2));
    const auto vc
        = static_cast<int64_t>(std::trunc(static_cast<double>(H) / 2 - static_cast<double>(ih) / 2));
    // The place goes into members because DrawCaption, which runs later in the same paint, sets
    // the caption relative to it. Icons at an edge keep 2 points clear of it.
    switch (mIconAlign) {
    case 0:
    case 2:
        mIconLeft = 2;
        mIconTop = vc;
        break;
    case 1:
        mIconLeft = hc;
        mIconTop = vc;
        break;
    case 3:
        mIconLeft = W - 2 - iw;
        mIconTop = vc;
        break;
    case 4:
        mIconLeft = hc;
        mIconTop = 2;
        break;
    case 5:
        mIconLeft = hc;
        mIconTop = H - ih - 2;
        break;
    case 6:
        mIconLeft = 2;
        mIconTop = 2;
        break;
    case 7:
        mIconLeft = 2;
        mIconTop = H - ih - 2;
        break;
    case 8:
        mIconLeft = W - 2 - iw;
        mIconTop = 2;
        break;
    case 9:
        mIconLeft = W - 2 - iw;
        mIconTop = H - ih - 2;
        break;
    // An unknown alignment keeps the place of the last paint, or (0, 0) if there was none.
    default:
        break;
    }
    g.DrawPicture(*mIcon, static_cast<double>(mIconLeft), static_cast<double>(mIconTop));
}

void bevelButtonReplacement::DrawMenuIndicator(vk::Graphics& g)
{
    if (mHasMenu != 1 && mHasMenu != 2)
        return;
    Lissage smooth(g);
    const double ox = g.Width() - 10;
    const double oy = g.Height() / 2;
    // A triangle 6 across and 3 deep: pointing down for a menu below, right for one beside.
    vk::Array<double> points { 0 }; // the points from element 1
    const auto add = [&](double x, double y) {
        points.Append(ox + x);
        points.Append(oy + y);
    };
    if (mHasMenu == 1) {
        // On a button 80 wide and 24 high, ox is 70 and oy 12, so the corners are (67, 12), (73,
        // 12) and the tip (70, 15).
        add(-3, 0);
        add(0, 3);
        add(3, 0);
    } else {
        add(0, -3);
        add(0, 3);
        add(3, 0);
    }
    g.SetDrawingColor(mUseBevelButtonTextColor ? mTextColor : vk::Color::RGB(0, 0, 0));
    g.SetPenSize(1);
    // Both triangles filled: the downward one too reads better than an outline at this size.
    g.FillPolygon(points);
    g.DrawPolygon(points);
}

QString bevelButtonReplacement::FitCaption(
    const QString& caption, double width, const std::function<double(const QString&)>& measure)
{
    // Cutting starts at the middle, so both ends of the caption survive longest: "Document" splits
    // into "Docu" and "ment", and the first pass gives "Doc…ent".
    const qsizetype h = caption.size() / 2;
    QString left = caption.left(h);
    QString right = caption.mid(h);
    QString ellipsis;
    while (!(2 + measure(left + ellipsis + right) + 2 <= width)) {
        left.chop(1);
        right.remove(0, 1);
        // Ends the loop even when nothing fits: each pass shortens both halves, so one of them
        // must run out.
        if (left.isEmpty() || right.isEmpty())
            break;
        if (ellipsis.isEmpty())
            ellipsis = QString(QChar(0x2026));
    }
    return left + ellipsis + right;
}

void bevelButtonReplacement::DrawCaption(vk::Graphics& g)
{
    if (mBevel == 7)
        return;
    Lissage smooth(g);
    // The font has to be set before FitCaption and the measurements below, which all measure with
    // this context.
    g.SetFontName(mTextFont);
    g.SetFontSize(static_cast<double>(mTextSize));
    g.SetFontUnit(static_cast<vk::Graphics::FontUnits>(mTextUnit));
    g.SetBold(mBold);
    g.SetItalic(mItalic);
    g.SetUnderline(mUnderline);
    const double W = g.Width();
    const double H = g.Height();
    const QString shown = FitCaption(mCaption, W, [&g](const QString& text) { return g.TextWidth(text); });

    const double tw = g.TextWidth(shown);
    // The wrap width is larger than the button, so a caption that was fitted to it is measured as
    // one line.
    const double th = std::trunc(g.TextHeight(shown, static_cast<double>(width() + 10)));
    const double asc = g.FontAscent();
    // This is the baseline, not the top of the text: with an ascent of 12, H = 24 and th = 16, y
    // is 16.
    double y = std::trunc(asc + (H - th) / 2);
    double x = 0;
    // With W = 80 and a text 30 wide, right alignment starts at 48 and centring at 25.
    if (mCaptionAlign == 0 || mCaptionAlign == 2)
        x = 2;
    else if (mCaptionAlign == 1)
        x = std::trunc(W - 2 - tw);
    else
        x = std::trunc(W / 2 - tw / 2);
    const double iw = mIcon ? static_cast<double>(mIcon->Width()) : 0;
    const double ih = mIcon ? static_cast<double>(mIcon->Height()) : 0;
    // These come from DrawIcon, so the icon step has to run before this one.
    const auto left = static_cast<double>(mIconLeft);
    const auto top = static_cast<double>(mIconTop);
    // Placements beside, below or above the icon; without an icon the caption keeps its place.
    if (mIcon || mCaptionPlacement == 5) {
        switch (mCaptionPlacement) {
        case 2:
            x = iw + left + 2;
            y = std::trunc(top + ih / 2);
            break;
        case 3:
            x = std::trunc(left - 2 - tw);
            y = std::trunc(top + ih / 2);
            break;
        case 4:
            // Only the height changes here; x stays as CaptionAlign put it.
            y = std::trunc(asc + top + ih + 2);
            break;
        case 5:
            // th - asc is the part below the baseline. With the icon's top at 30, th = 16 and asc
            // = 12, the baseline is 24 and the text ends at 28, 2 above the icon.
            y = std::trunc(top - 2 - (th - asc));
            break;
        default:
            break;
        }
    }
    // In dark mode a latched toggle has a light face, so its text turns dark.
    g.SetDrawingColor(Module1::Fl_DarkMode ? (mValue ? Grey(29) : Grey(238)) : vk::Color::RGB(0, 0, 0));
    // CaptionDelta shifts the caption sideways after alignment and placement; FitCaption does not
    // allow for it.
    g.DrawText(shown, x + static_cast<double>(mCaptionDelta), y);
}
