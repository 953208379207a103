/*
 * Draws hatches and textures as small framed swatches, and hatch lines alone on a given surface.
 * Both icon routines work on a picture twice the target's size: Image_Travail makes it and picks
 * its colours, the lines go on, Cadre draws the border over them, and Pose scales the result onto
 * the target. Hatch lines come from a Famille, which moves two end points along the edges of the
 * area and joins them after each step. Texture lines are the texture's own segments, repeated tile
 * by tile.
 */
#include "palettes/attributes/Module1_PatternIcons.h"

#include "common/Module1_Globals.h"
#include "model/styles/TTexture.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Facteur = 2; // the work picture's scale

// A step or a position truncated toward zero. One beyond any swatch (a cosine a few units in the
// last place above 0, a huge spacing) is held at a bound that still counts as larger than the
// area, so that the end point turns or stops and the walk ends.
int64_t Entier(double v)
{
    // The bound is far under the int64_t limit of about 9.2e18, so the cast is defined. A NaN
    // would pass through the clamp, hence the separate test.
    constexpr double Borne = 1e15;
    if (std::isnan(v))
        return 0;
    return static_cast<int64_t>(std::trunc(std::clamp(v, -Borne, Borne)));
}

// The work picture, filled and with the line colour set as the appearance and the size ask.
std::shared_ptr<vk::Picture> Image_Travail(vk::Graphics& target, bool selected)
{
    const auto width = static_cast<int64_t>(std::max(1.0, std::round(target.Width() * Facteur)));
    const auto height = static_cast<int64_t>(std::max(1.0, std::round(target.Height() * Facteur)));
    auto picture = vk::Picture::Create(width, height);
    vk::Graphics& g = picture->Graphics();
    g.ClearRect(0, 0, static_cast<double>(width), static_cast<double>(height));
    const bool dark = Module1::Fl_DarkMode;
    std::optional<vk::Color> fill;
    vk::Color line = Module1::Couleur_Noir;
    // An unselected swatch is filled only in dark mode and at 50 units wide or less; in light mode
    // at that size the line keeps the colour first set.
    if (selected) {
        fill = dark ? vk::Color(180, 180, 180) : Module1::Couleur_Noir;
        line = dark ? vk::Color(29, 29, 29) : Module1::Couleur_Blanc;
    } else if (target.Width() > 50) {
        line = dark ? Module1::Couleur_Blanc : Module1::Couleur_Noir;
    } else if (dark) {
        fill = vk::Color(80, 80, 80);
        line = vk::Color(238, 238, 238);
    }
    if (fill) {
        g.SetDrawingColor(*fill);
        g.FillRectangle(0, 0, static_cast<double>(width), static_cast<double>(height));
    }
    g.SetDrawingColor(line);
    g.SetPenSize(2 * Module1::Ep_Hatch_Texture);
    return picture;
}

void Cadre(vk::Graphics& g, double w, double h)
{
    g.SetPenSize(1);
    g.DrawLine(0, 0, w, 0);
    g.DrawLine(0, 0, 0, h);
    g.DrawLine(0, h, w, h);
    g.DrawLine(w, 0, w, h);
}

void Pose(vk::Graphics& target, const std::shared_ptr<vk::Picture>& picture)
{
    target.DrawPicture(*picture, 0, 0, target.Width(), target.Height(), 0, 0,
        static_cast<double>(picture->Width()), static_cast<double>(picture->Height()));
}

// One end point of the family's lines and its steps, [0] the main ones, [1] the alternate ones.
struct Bout {
    int64_t x = 0;
    int64_t y = 0;
    int64_t sx[2] = { 0, 0 };
    int64_t sy[2] = { 0, 0 };
    bool immobile(int k) const { return sx[k] == 0 && sy[k] == 0; }
};

// A family of parallel lines, each joining mA to mB. Level and upright lines apart, both ends of a
// rising family (mM above 0) leave the top left corner: mA goes down the left edge, then along the
// bottom, and mB along the top, then down the right edge. A falling family mirrors this from the
// bottom left corner. Steps of s / cos on the vertical edges and s / sin on the horizontal ones
// keep the lines s apart, measured square to them, up to truncation.
class Famille {
public:
    // The atan of the tangent brings the angle within -90..90 degrees, since a line has no
    // direction: 135 degrees becomes -45.
    Famille(int64_t W, int64_t H, double angle, double s1, double s2)
        : mW(W)
        , mH(H)
        , mS { s1, s2 }
        , mM(std::atan(std::tan(angle)))
        , mDeg(Entier(std::abs(mM / std::numbers::pi * 180)))
        , mMontante(mM > 0)
        , mSin(std::sin(mM))
        , mCos(std::cos(mM))
    {
        // Below 1 degree the lines are drawn level, mB starting on the right edge and stepping
        // like mA; at 90 they are upright and both ends step to the right.
        if (mMontante) {
            if (mDeg == 90) {
                mA.y = H;
                pasX(mA, false);
            } else {
                pasY(mA);
            }
            if (mDeg == 0) {
                mB.x = W;
                pasY(mB);
            } else {
                pasX(mB, false);
            }
        } else {
            if (mDeg == 90) {
                pasX(mA, true);
            } else {
                mA.y = H;
                pasY(mA);
            }
            if (mDeg == 0) {
                mB.x = W;
                mB.y = H;
                pasY(mB);
            } else {
                mB.y = H;
                pasX(mB, true);
            }
        }
    }

    // Draws the lines; done when an end point has nowhere left to go.
    void Trace(vk::Graphics& g)
    {
        // The two spacings take turns. At 0 degrees with a height of 40 and spacings 10 and 4,
        // lines fall at y = 30, 26, 16, 12 and 2, and the next step would pass 0. Steps that
        // truncate to 0 leave both ends immobile, which stops the walk after one line instead of
        // repeating it for ever.
        for (;;) {
            if (!Avance(g, 0) || (mA.immobile(0) && mB.immobile(0)))
                return;
            if (mS[1] > 0 && (!Avance(g, 1) || (mA.immobile(1) && mB.immobile(1))))
                return;
            if (mA.immobile(0) && mB.immobile(0))
                return;
        }
    }

private:
    void pasX(Bout& b, bool absolu) const
    {
        for (int k = 0; k < 2; ++k)
            b.sx[k] = Entier(absolu ? std::abs(mS[k] / mSin) : mS[k] / mSin);
    }
    void pasY(Bout& b) const
    {
        for (int k = 0; k < 2; ++k)
            b.sy[k] = Entier(mMontante ? mS[k] / mCos : -mS[k] / mCos);
    }
    bool versLeBord(int64_t pas) const { return mMontante ? pas > 0 : pas < 0; }
    bool dansY(int64_t y) const { return mMontante ? y < mH : y > 0; }

    // One advance with spacing k; false when the family is finished.
    bool Avance(vk::Graphics& g, int k)
    {
        const double s = mS[k];
        // For mA the x step is tested before the y step, and for mB the reverse, so that an end
        // which turns a corner in this call is not moved again along its new edge.
        if (mA.sx[k] > 0) {
            if (mA.x + mA.sx[k] < mW)
                mA.x += mA.sx[k];
            else
                mA.sx[0] = mA.sx[1] = 0;
        }
        if (versLeBord(mA.sy[k])) {
            if (dansY(mA.y + mA.sy[k])) {
                mA.y += mA.sy[k];
            } else {
                // Level lines end here, before a division by a sine that is 0 at 0 degrees.
                if (mDeg == 0)
                    return false;
                pasX(mA, !mMontante);
                // The rest of the side uses up part of the spacing, so this needs mA.y before it
                // is reset. At 45 degrees, height 10 and spacing 3, mA steps by 4 to y = 8, then
                // turns to (3 - 2 * 0.707) / 0.707 = 2.24, kept as x = 2.
                mA.x = mMontante ? Entier((s - static_cast<double>(mH - mA.y) * mCos) / mSin)
                                 : Entier((s - static_cast<double>(mA.y) * mCos) / std::abs(mSin));
                mA.sy[0] = mA.sy[1] = 0;
                mA.y = mMontante ? mH : 0;
            }
        }
        if (versLeBord(mB.sy[k])) {
            if (dansY(mB.y + mB.sy[k]))
                mB.y += mB.sy[k];
            else
                mB.sy[0] = mB.sy[1] = 0;
        }
        if (mB.sx[k] > 0) {
            if (mB.x + mB.sx[k] < mW) {
                mB.x += mB.sx[k];
            } else {
                if (mDeg == 90)
                    return false;
                pasY(mB);
                const double reste = static_cast<double>(mW - mB.x) * mSin;
                mB.y = mMontante ? Entier((s - reste) / mCos)
                                 : Entier(static_cast<double>(mH) - (s + reste) / mCos);
                mB.sx[0] = mB.sx[1] = 0;
                mB.x = mW;
            }
        }
        g.DrawLine(static_cast<double>(mA.x), static_cast<double>(mA.y), static_cast<double>(mB.x),
            static_cast<double>(mB.y));
        return true;
    }

    // The order of declaration matters: mDeg, mMontante, mSin and mCos are initialised from mM.
    int64_t mW, mH;
    double mS[2];
    double mM;
    int64_t mDeg;
    bool mMontante;
    double mSin, mCos;
    Bout mA, mB;
};

} // namespace

namespace Module1 {

void Draw_Hachure_Lines(vk::Graphics& g, double width, double height, double angle, double space, double altSpace)
{
    // The negated test refuses a NaN spacing as well as 0 and below.
    if (!(space > 0) || !std::isfinite(angle))
        return;
    Famille(Entier(width), Entier(height), angle, space, altSpace).Trace(g);
}

// Angles are in radians; the area and the spacings are in units of the doubled work picture. A
// first spacing of 0 leaves that family out.
void Draw_Hachure_Icon(vk::Graphics& g, double areaWidth, double areaHeight, double angle1, double space1,
    double space2, double angle2, double space3, double space4, bool selected)
{
    auto picture = Image_Travail(g, selected);
    vk::Graphics& work = picture->Graphics();
    Draw_Hachure_Lines(work, areaWidth, areaHeight, angle1, space1, space2);
    Draw_Hachure_Lines(work, areaWidth, areaHeight, angle2, space3, space4);
    Cadre(work, areaWidth, areaHeight);
    Pose(g, picture);
}

// The area comes in the target's own units and is doubled here, as the texture's measures are
// through k.
void Draw_Texture_Icon(
    vk::Graphics& g, double width, double height, const std::shared_ptr<TTexture>& texture, double scale, bool selected)
{
    auto picture = Image_Travail(g, selected);
    vk::Graphics& work = picture->Graphics();
    const double k = 2 * scale;
    const double W2 = static_cast<double>(2 * Entier(width));
    const double H2 = static_cast<double>(2 * Entier(height));
    // A missing texture shows as an empty swatch.
    const double stepX = texture ? texture->PasdeduplicationX * k : 0.0;
    const double stepY = texture ? texture->PasdeduplicationY * k : 0.0;
    if (texture && stepX > 0 && stepY > 0) {
        // The inclusive loops draw one tile more than this count, to cover the area: W2 = 78 and
        // stepX = 20 give trunc(4.9) = 4 and tiles at 0, 20, 40, 60 and 80.
        const double columns = std::trunc(W2 / stepX + 1);
        const double rows = std::trunc(H2 / stepY + 1);
        const int64_t last = texture->TabLines.LastIndex();
        // The lines are counted in doubles before the first is drawn, so a tiny step that asks for
        // a huge number fails the test and only the frame shows.
        if ((columns + 1) * (rows + 1) * static_cast<double>(last + 1) <= Lignes_Max_Icone) {
            double ox = -stepX;
            for (int64_t i = 0; i <= static_cast<int64_t>(columns); ++i) {
                ox += stepX;
                double oy = -stepY;
                for (int64_t j = 0; j <= static_cast<int64_t>(rows); ++j) {
                    oy += stepY;
                    for (int64_t t = 0; t <= last; ++t) {
                        const TLine& l = texture->TabLines(t);
                        work.DrawLine(l.Pt1X * k + ox, l.Pt1Y * k + oy, l.Pt2X * k + ox, l.Pt2Y * k + oy);
                    }
                }
            }
        }
    }
    Cadre(work, W2, H2);
    Pose(g, picture);
}

} // namespace Module1
