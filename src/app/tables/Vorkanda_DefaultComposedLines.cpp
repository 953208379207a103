// The eight built-in composed-line styles. Each style owns its model objects, and each model
// object its own dash pattern and arrow head: nothing is shared with the resource tables.

#include "app/tables/Vorkanda_Defaults.h"

#include "common/Module1_Globals.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "model/texts/Objet_String.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"

#include <initializer_list>

namespace {

// Option codes: 1 adapts the object to the length of the line, 2 repeats it every base length.
constexpr int64_t Adapte = 1;
constexpr int64_t Repete = 2;

// Makes an object from two points: the ends of a line, opposite corners of a box or text, or the
// first two points of a polygon. Constructor runs first, then the coordinates are set over what it
// prepared.
template <class Kind> vk::Ref<Kind> Nouveau(double x1, double y1, double x2, double y2)
{
    auto object = vk::Ref<Kind>::make();
    object->Constructor(nullptr);
    object->LPointsX(0) = x1;
    object->LPointsY(0) = y1;
    object->LPointsX(1) = x2;
    object->LPointsY(1) = y2;
    return object;
}

// A new pattern at each call, so that changing one object's dashes leaves the others alone.
vk::Ref<TPointille> Pointille(std::initializer_list<double> longueurs)
{
    auto dash = vk::Ref<TPointille>::make();
    dash->Affecte(longueurs);
    return dash;
}

// The flag and the pattern are set together, the object being marked as dashed and given its
// lengths in one step.
void Pointille_Sur(Objet_Dessin& object, std::initializer_list<double> longueurs)
{
    object.isPointille = true;
    object.SPointille = Pointille(longueurs);
}

// The object must have its points by now, as Min_Max is called here. Object and code are appended
// as a pair: the code at one index belongs to the object at the same index.
void Ajoute(Objet_ComposedLine& style, const vk::Ref<Objet_Dessin>& object, int64_t code)
{
    object->Min_Max();
    style.listObjects.Append(object);
    style.optionObjects.Append(code);
}

// The zigzag arrow of styles 1 to 3: up at mid-length, across, back down to the end.
void Ajoute_Zigzag(Objet_ComposedLine& style, int64_t code)
{
    // The points run (0, 0), (50, -5), (50, 5), (100, 0), each piece starting where the one before
    // ends; a negative y is upwards.
    Ajoute(style, Nouveau<Objet_Line>(0, 0, 50, -5), code);
    Ajoute(style, Nouveau<Objet_Line>(50, -5, 50, 5), code);
    auto last = Nouveau<Objet_Line>(50, 5, 100, 0);
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(2, 8, 25);
    // Only the last piece carries the arrow head, at the end of the whole zigzag.
    last->FlecheF = head;
    Ajoute(style, last, code);
}

// The dash-dot line and the filled triangle of styles 4 to 6.
void Ajoute_Triangle(Objet_ComposedLine& style, int64_t codeTriangle)
{
    auto line = Nouveau<Objet_Line>(0, 0, 150, 0);
    line->Ep_Trait = 0.25;
    Pointille_Sur(*line, { 40, 10, 1, 10 });
    // The line adapts in all three styles; only the triangle takes the caller's code.
    Ajoute(style, line, Adapte);
    // The tip is at (84, 0), the base at x = 66 from -6 to 6, and the first point is repeated to
    // close the outline. Its extent, 66 to 84, is centred on 75, the middle of the base length of
    // 150.
    auto triangle = Nouveau<Objet_Polygon>(84, 0, 66, -6);
    triangle->LPointsX.Append(66);
    triangle->LPointsY.Append(6);
    triangle->LPointsX.Append(84);
    triangle->LPointsY.Append(0);
    triangle->Ep_Trait = 0.25;
    triangle->isRempli = true;
    triangle->CFond = 7;
    Ajoute(style, triangle, codeTriangle);
}

} // namespace

namespace Defauts {

// The formatted twin of the plain text in style 0: centred, Helvetica, and fs24, which in RTF
// counts half-points, hence 12 points. A change to that style's text, font or size has to be made
// here too.
const QString RTF_ABC = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil Helvetica;}}{\\colortbl\\red0\\green0\\blue0;}\\uc0 "
    "\\qc\\f0\\fs24 ABC}");

// Appends to the table without emptying it, so a second call would add the eight styles again.
void Ajoute_ComposedLines()
{
    for (int64_t index = 0; index < 8; ++index) {
        auto style = vk::Ref<Objet_ComposedLine>::make();
        style->Constructor(nullptr);
        double baseLength = 100;
        switch (index) {
        case 0: {
            // The dashes run from 0 to 115 and the text from 115 to 150, which together fill the
            // base length set below.
            auto line = Nouveau<Objet_Line>(0, 0, 115, 0);
            line->Ep_Trait = 2;
            Pointille_Sur(*line, { 10, 10 });
            Ajoute(*style, line, Repete);
            auto text = Nouveau<Objet_String>(115, -5, 150, 9);
            text->Texte = QStringLiteral("ABC");
            text->mFont = QStringLiteral("Helvetica");
            text->Ep_Trait = 12;
            text->Option2 = 1;
            text->mRTFData = RTF_ABC;
            Ajoute(*style, text, Repete);
            baseLength = 150;
            break;
        }
        case 1:
        case 2:
        case 3:
            // The style's index serves as the option code: style 1 adapts, style 2 repeats, style
            // 3 passes 3.
            Ajoute_Zigzag(*style, index);
            break;
        case 4:
        case 5:
        case 6:
            // Brings 4, 5 and 6 back to the codes 1, 2 and 3, so reordering the styles changes
            // their behaviour.
            Ajoute_Triangle(*style, index - 3);
            baseLength = 150;
            break;
        default: {
            auto line = Nouveau<Objet_Line>(0, 0, 100, 0);
            line->Ep_Trait = 0.25;
            Ajoute(*style, line, Adapte);
            // Disc and square are 10 wide, on opposite sides of the line and 2 away from it. Their
            // centres, at 25 and 75 of a base length of 100, keep them evenly spaced when
            // repeated.
            auto disc = Nouveau<Objet_Oval>(20, 2, 30, 12);
            disc->Ep_Trait = 0.25;
            disc->CLine = 1;
            disc->isRempli = true;
            disc->CFond = 1;
            Ajoute(*style, disc, Repete);
            auto square = Nouveau<Objet_Rect>(70, -12, 80, -2);
            square->Ep_Trait = 0.25;
            square->CLine = 5;
            square->isRempli = true;
            square->CFond = 5;
            Ajoute(*style, square, Repete);
            break;
        }
        }
        style->baseLength = baseLength;
        Module1::Tab_ComposedLines.Append(style);
    }
}

} // namespace Defauts
