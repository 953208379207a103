// Arrow heads turned into drawing objects at a shape's end, drawn on screen and into PDF, and
// the menu icons of a head style.

#include "model/styles/TArrow.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_Oval.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using Geometrie::Pi;
// A whole ellipse, a little more than a full turn, and the step of its flattening.
constexpr double Tour_Ellipse = Geometrie::Tour;
constexpr double Pas_Ellipse = 0.06;
// More copies than any head style draws along a shape: a damaged count stops here rather than
// holding up every drawing of the shape.
constexpr int64_t Copies_Max = 10000;

// A new object of the kind, with the defaults of a new drawing object.
template <class Kind> std::shared_ptr<Kind> nouvelObjet()
{
    auto object = std::make_shared<Kind>();
    object->Constructor(nullptr);
    return object;
}

// A new polygon through the points, given as (x, y) pairs, repeated points removed.
std::shared_ptr<Objet_Polygon> polygone(std::initializer_list<std::pair<double, double>> points)
{
    auto polygon = nouvelObjet<Objet_Polygon>();
    polygon->LPointsX.RemoveAll();
    polygon->LPointsY.RemoveAll();
    for (const auto& [x, y] : points) {
        polygon->LPointsX.Append(x);
        polygon->LPointsY.Append(y);
    }
    polygon->Test_Points();
    return polygon;
}

// How far the stroke of a head reaches beyond its tip, in the surface's units: the outer edge of
// the join there, as every surface draws the join in force (a miter past the limit bevelled).
// Only the kinds that point with a tip whose barbs run back into the shape; the others are
// centred on the end point by design and reach as far as their geometry says.
double Depassement_Pointe(int64_t type, double angle, double pen, vk::Graphics::LineJoinTypes join)
{
    if (type != 2 && type != 6 && type != 7)
        return 0.0;
    const double a = angle * Pi / 180.0;
    if (!(std::cos(a) > 0.0) || pen <= 0.0)
        return 0.0;
    const double half = pen / 2.0;
    const double s = std::abs(std::sin(a)); // the sine of half the angle at the tip
    switch (join) {
    case vk::Graphics::LineJoinTypes::Round:
        return half;
    case vk::Graphics::LineJoinTypes::Miter:
        if (s * vk::Graphics::MiterLimit >= 1.0)
            return half / s;
        break;
    case vk::Graphics::LineJoinTypes::Bevel:
        break;
    }
    return half * s;
}

} // namespace

// The head is laid out with its tip at (x, y) and its axis along +x (the first barb B1 on the -y
// side, the second B2 on the +y side), then turned about the tip by the direction.
vk::Ref<Objet_Dessin> TArrow::create_oArrow(double x, double y, double lineWidth, double direction,
    double scale, int64_t colourIndex, const QString& hexColour, int64_t opacity)
{
    try {
        const double l1 = Longueur1 * scale;
        const double l2 = Longueur2 * scale;
        const double a = Angle * Pi / 180.0;
        const std::pair<double, double> tip { x, y };
        const std::pair<double, double> b1 { x + l1 * std::cos(a), y - l1 * std::sin(a) };
        const std::pair<double, double> b2 { x + l2 * std::cos(a), y + l2 * std::sin(a) };
        const double h1 = l1 / 2.0;
        const double h2 = l2 / 2.0;

        vk::Ref<Objet_Dessin> head;
        bool turned = direction != 0.0;
        switch (Type) {
        case 1:
            // An ellipse along a direction is flattened so that it can turn (lengths, scale or
            // tip that are no numbers give no ellipse, and no head); a circle, or an ellipse
            // along +x, stays an oval and is never turned.
            if (turned && Longueur1 != Longueur2) {
                head = Geometrie::DoConvertOvalToPolygon(
                    x - l1, y - l2, x + l1, y + l2, 0.0, Tour_Ellipse, Pas_Ellipse);
                if (!head)
                    return nullptr;
            } else {
                auto oval = nouvelObjet<Objet_Oval>();
                oval->LPointsX(0) = x - l1;
                oval->LPointsY(0) = y - l2;
                oval->LPointsX(1) = x + l1;
                oval->LPointsY(1) = y + l2;
                head = oval;
                turned = false;
            }
            break;
        case 2:
            head = polygone({ b1, tip, b2 });
            break;
        case 6:
            head = polygone({ b1, tip, b2, { x + l2 * std::cos(a), y }, { x + l1 * std::cos(a), y }, b1 });
            break;
        case 7:
            head = polygone({ b1, tip, b2, { x + std::max(Longueur1, Longueur2) * scale / 2.0, y }, b1 });
            break;
        case 3: {
            auto line = nouvelObjet<Objet_Line>();
            line->LPointsX(0) = x + l1 * std::cos(a);
            line->LPointsY(0) = y + l1 * std::sin(a);
            line->LPointsX(1) = x - l2 * std::cos(a);
            line->LPointsY(1) = y - l2 * std::sin(a);
            head = line;
            break;
        }
        case 4:
            head = polygone({ { x - h1, y - h2 }, { x + h1, y - h2 }, { x + h1, y + h2 }, { x - h1, y + h2 },
                { x - h1, y - h2 } });
            break;
        case 5:
            head = polygone({ { x - h1, y }, { x, y - h2 }, { x + h1, y }, { x, y + h2 }, { x - h1, y } });
            break;
        default:
            return nullptr;
        }

        // Outline and fill share the shape's line colour and opacity.
        head->CLine = colourIndex;
        head->CFond = colourIndex;
        head->Rares_Ecrits().hexColorLine = hexColour;
        head->Rares_Ecrits().hexColorBack = hexColour;
        head->TrLine = opacity;
        head->TrFond = opacity;
        head->Ep_Trait = lineWidth;
        head->isRempli = fl_rempli;
        if (turned)
            head->Rotate(x, y, direction);
        head->Min_Max();
        return head;
    }
    VK_CATCH("TArrow:create_oArrow", nullptr)
}

// The head's tip is put on the end point with its stroke, not its geometry: a thick head whose
// tip lay on the point would reach past it by its join. The head moves back along the shape by
// that much, on a page as on screen, each with its own pen.
template <class DrawCopy>
void TArrow::drawCopies(vk::Graphics& g, bool page, double x, double y, double lineWidth, double direction,
    double scale, int64_t colourIndex, const QString& hexColour, int64_t opacity, DrawCopy&& drawCopy)
{
    if (Type == 0 || (Longueur1 == 0.0 && Longueur2 == 0.0))
        return;
    // One head object serves every copy: it moves Delta along the shape between two draws.
    const vk::Ref<Objet_Dessin> head
        = create_oArrow(x, y, lineWidth, direction, scale, colourIndex, hexColour, opacity);
    if (!head)
        return;
    const double pen = page ? Largeur_Trait(*head, 1.0, true) : Largeur_Trait_Ecran(*head, 1.0, true);
    const double retrait = Depassement_Pointe(Type, Angle, pen, g.LineJoin());
    if (retrait > 0.0)
        head->Deplace(retrait * std::cos(direction), retrait * std::sin(direction));
    const double stepX = Delta * std::cos(direction) * scale;
    const double stepY = Delta * std::sin(direction) * scale;
    const int64_t copies = std::min(Nombre, Copies_Max);
    for (int64_t k = 0; k < copies; ++k) {
        drawCopy(*head);
        head->Deplace(stepX, stepY);
    }
}

void TArrow::Draw_Arrow(vk::Graphics& g, double x, double y, double lineWidth, double direction, double scale,
    int64_t colourIndex, const QString& hexColour, int64_t opacity)
{
    try {
        // The head is already in the target's units: zoom 1, no offset.
        drawCopies(g, false, x, y, lineWidth, direction, scale, colourIndex, hexColour, opacity,
            [&g](Objet_Dessin& head) { head.Dessine(g, 0, 0, 1.0, true); });
    }
    VK_CATCH("TArrow:Draw_Arrow")
}

void TArrow::Draw_Arrow_inPDF(vk::Graphics& g, vk::PdfKit& pdf, double x, double y, double lineWidth,
    double direction, double scale, int64_t colourIndex, const QString& hexColour, int64_t opacity)
{
    try {
        // The head objects write into the page themselves; no PDF call of our own.
        drawCopies(g, true, x, y, lineWidth, direction, scale, colourIndex, hexColour, opacity,
            [&g, &pdf](Objet_Dessin& head) { head.Dessine_inPDF(g, pdf, 0, 0, 1.0, true); });
    }
    VK_CATCH("TArrow:Draw_Arrow_inPDF")
}

// The icons are drawn at twice the resolution: pen, head width and head scale are 2. The line
// runs along the middle row from `first` to `second`, with a head at either end when asked.
std::shared_ptr<vk::Picture> TArrow::doIcon(
    int64_t width, double first, double second, bool atStart, bool atEnd)
{
    constexpr double Facteur = 2.0;
    constexpr int64_t Hauteur = 40;
    constexpr double Milieu = Hauteur / 2.0;
    auto picture = std::make_shared<vk::Picture>(width, Hauteur);
    picture->SetVerticalResolution(picture->VerticalResolution() * Facteur);
    picture->SetHorizontalResolution(picture->HorizontalResolution() * Facteur);
    vk::Graphics& g = picture->Graphics();
    g.ClearRectangle(0, 0, static_cast<double>(width), static_cast<double>(Hauteur));
    g.SetDrawingColor(Module1::Fl_DarkMode ? vk::Color(255, 255, 255) : vk::Color(0, 0, 0));
    g.SetPenSize(Facteur);
    g.DrawLine(first, Milieu, second, Milieu);
    if (atStart)
        Draw_Arrow(g, first, Milieu, Facteur, 0.0, Facteur, 7, QString(), 100);
    if (atEnd)
        Draw_Arrow(g, second, Milieu, Facteur, Pi, Facteur, 7, QString(), 100);
    return picture;
}

// The narrow icon of the attributes palette keeps 20 pixels on the side of a single head and 10
// on the other.
std::shared_ptr<vk::Picture> TArrow::DoIcon1(bool atStart, bool atEnd)
{
    try {
        if (atEnd)
            return doIcon(120, 10.0, 100.0, atStart, atEnd);
        if (atStart)
            return doIcon(120, 20.0, 110.0, atStart, atEnd);
        return doIcon(120, 0.0, 0.0, atStart, atEnd);
    }
    VK_CATCH("TArrow:DoIcon1", nullptr)
}

std::shared_ptr<vk::Picture> TArrow::DoIcon2(bool atStart, bool atEnd)
{
    try {
        return doIcon(140, 10.0, 130.0, atStart, atEnd);
    }
    VK_CATCH("TArrow:DoIcon2", nullptr)
}
