#include "palettes/attributes/Module1_PatternIcons.h"

#include "common/Module1_Globals.h"
#include "model/styles/TTexture.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Facteur = 2; // the work picture's scale
constexpr double Lignes_Max = 200000;

vk::Color Rgb(uint32_t v)
{
    return vk::Color((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// The work picture, filled and with the line colour set as the appearance and the size ask.
std::shared_ptr<vk::Picture> Image_Travail(vk::Graphics& target, bool highlighted)
{
    const auto width = static_cast<int64_t>(std::max(1.0, std::round(target.Width() * Facteur)));
    const auto height = static_cast<int64_t>(std::max(1.0, std::round(target.Height() * Facteur)));
    auto picture = vk::Picture::Create(width, height);
    vk::Graphics& g = picture->Graphics();
    g.ClearRect(0, 0, static_cast<double>(width), static_cast<double>(height));
    const bool dark = Module1::Fl_DarkMode;
    std::optional<uint32_t> fill;
    uint32_t line = 0x000000;
    if (highlighted) {
        fill = dark ? 0xB4B4B4 : 0x000000;
        line = dark ? 0x1D1D1D : 0xFFFFFF;
    } else if (target.Width() > 50) {
        line = dark ? 0xFFFFFF : 0x000000;
    } else if (dark) {
        fill = 0x505050;
        line = 0xEEEEEE;
    }
    if (fill) {
        g.SetDrawingColor(Rgb(*fill));
        g.FillRectangle(0, 0, static_cast<double>(width), static_cast<double>(height));
    }
    g.SetDrawingColor(Rgb(line));
    g.SetPenSize(2 * Module1::Ep_Hatch_Texture);
    return picture;
}

// One family of parallel lines across the w x h box, the spacings taken in turn.
void Famille(vk::Graphics& g, double w, double h, double angle, double s1, double s2)
{
    if (!(s1 > 0) || !(s2 > 0) || !std::isfinite(angle))
        return;
    const double reach = std::hypot(w, h);
    if (reach / std::min(s1, s2) > Lignes_Max)
        return;
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    // The lines run along (dx, dy) and step along the normal (-dy, dx) from the box's centre.
    const double cx = w / 2;
    const double cy = h / 2;
    double offset = 0;
    bool first = true;
    // Step backwards to the far side first, keeping the alternation anchored at the centre.
    double start = 0;
    while (start > -reach)
        start -= s1 + s2;
    for (offset = start; offset <= reach; offset += first ? s1 : s2, first = !first) {
        const double px = cx - dy * offset;
        const double py = cy + dx * offset;
        g.DrawLine(px - dx * reach, py - dy * reach, px + dx * reach, py + dy * reach);
    }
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

} // namespace

namespace Module1 {

void Draw_Hachure_Icon(vk::Graphics& g, double w, double h, double angle1, double space1, double space2,
    double angle2, double space3, double space4, bool highlighted)
{
    auto picture = Image_Travail(g, highlighted);
    vk::Graphics& work = picture->Graphics();
    Famille(work, w, h, angle1, space1, space2);
    Famille(work, w, h, angle2, space3, space4);
    Cadre(work, w, h);
    Pose(g, picture);
}

void Draw_Texture_Icon(vk::Graphics& g, double w, double h, const std::shared_ptr<TTexture>& texture,
    double scale, bool highlighted)
{
    auto picture = Image_Travail(g, highlighted);
    vk::Graphics& work = picture->Graphics();
    const double W = w * Facteur;
    const double H = h * Facteur;
    const double k = scale * Facteur;
    if (texture) {
        const double stepX = texture->PasdeduplicationX * k;
        const double stepY = texture->PasdeduplicationY * k;
        const bool repeats = stepX > 0 && stepY > 0 && std::isfinite(stepX) && std::isfinite(stepY);
        const double tiles = repeats ? (std::floor(W / stepX) + 1) * (std::floor(H / stepY) + 1) : 1;
        if (tiles * static_cast<double>(std::max<int64_t>(texture->TabLines.Count(), 1)) <= Lignes_Max) {
            for (double y0 = 0; y0 < H; y0 += repeats ? stepY : H) {
                for (double x0 = 0; x0 < W; x0 += repeats ? stepX : W) {
                    for (int64_t i = 0; i < texture->TabLines.Count(); ++i) {
                        const TLine& l = texture->TabLines(i);
                        work.DrawLine(x0 + l.Pt1X * k, y0 + l.Pt1Y * k, x0 + l.Pt2X * k, y0 + l.Pt2Y * k);
                    }
                }
            }
        }
    }
    Cadre(work, W, H);
    Pose(g, picture);
}

} // namespace Module1
