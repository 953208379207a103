// The creation of drawing objects: every object enters a drawing through one of the Add_
// members. Each builds its object from its arguments, stamps it with the active layer and the
// drawing's scale, and appends it at the end of the object list, past the layers' runs; the
// caller places the new objects in their layers, takes its undo snapshot and redraws once.
//
// The palette-colour forms pass "" for every custom colour text. Dim_Liste rises only together
// with the append, so a creation that fails part-way leaves it equal to the list's last index.

#include "drawing/creation/WDessin_Creation.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Creation {

namespace {

// Writes the colour text into the object's side block and tidies the block: called only for an
// object that has a side block or a colour text that is not empty, so that the making of the
// usual object, with neither, stays short.
[[gnu::noinline]] void SetRareTextColour(
    Objet_Dessin& object, QString Objet_Dessin::Champs_Rares::*field, const QString& hex)
{
    object.Ecrit_Rare(field, hex);
    if (object.A_Des_Rares())
        object.Range_Rares();
}

} // namespace

void Couleur_Ligne(WDessin& w, Objet_Dessin& object, int64_t colour, const QString& hex, int64_t opacity)
{
    // A window that has not opened yet has no layer to impose a colour.
    const bool hasLayer = w.Actif_Layer >= 0 && w.Actif_Layer <= w.Tab_Layers.LastIndex();
    const Layer* imposing
        = hasLayer && w.Tab_Layers(w.Actif_Layer)->Fl_Color ? w.Tab_Layers(w.Actif_Layer).get() : nullptr;
    object.CLine = imposing ? imposing->Couleur : colour;
    const QString& text = imposing ? imposing->hexCouleur : hex;
    object.TrLine = opacity;
    object.Ech_Obj = w.w_Data_Prefs->echelle;
    // An empty colour text is the default: a new object's, most often empty, makes no side block
    // and leaves none to tidy.
    if (object.A_Des_Rares() || !text.isEmpty()) [[unlikely]]
        SetRareTextColour(object, &Objet_Dessin::Champs_Rares::hexColorLine, text);
}

void Remplissage(Objet_Dessin& object, int64_t colour, const QString& hex, bool filled, int64_t opacity)
{
    object.CFond = colour;
    object.TrFond = opacity;
    object.isRempli = filled;
    if (object.A_Des_Rares() || !hex.isEmpty()) [[unlikely]]
        SetRareTextColour(object, &Objet_Dessin::Champs_Rares::hexColorBack, hex);
}

void Fleches(Objet_Dessin& object, bool atStart, bool atEnd)
{
    // An end without its flag keeps no head, so the palette is read only for the ends asked, and
    // an end asked for takes its head from the palette, which must then be there.
    if (!atStart && !atEnd)
        return;
    const Palettes_Fenetre::Porte_Attributs& palette = Palettes_Fenetre::Exige(Palettes_Fenetre::Attributs());
    if (atStart)
        object.AArrow(palette.Fleche_Debut(), true, false);
    if (atEnd)
        object.AArrow(palette.Fleche_Fin(), false, true);
}

namespace {

// The object just added at `index` joins the selection: called, as most objects are added
// unselected.
[[gnu::noinline]] void SelectAdded(WDessin& w, Objet_Dessin& made, int64_t index)
{
    made.isSelected = true;
    w.NbSelected += 1;
    w.Liste_Selected.ResizeTo(w.NbSelected);
    w.Liste_Selected(w.NbSelected) = index;
}

} // namespace

void Ajoute(WDessin& w, vk::Ref<Objet_Dessin> object, bool selected)
{
    // The road for every object made, so kept short: the list grows and the selection is
    // written through calls.
    Objet_Dessin& made = *object;
    made.Num_Layer = w.Actif_Layer;
    made.Min_Max();
    const int64_t index = w.Liste_Objet.LastIndex() + 1;
    w.Liste_Objet.AppendGrowingOutOfLine(std::move(object).shared());
    w.Dim_Liste = index;
    if (selected)
        SelectAdded(w, made, index);
}

} // namespace Creation

namespace {

// A new object holds every default of its kind already, and its Constructor without a source
// copies nothing: it is not run.
template <class Kind> std::shared_ptr<Kind> nouveau()
{
    return Objet_Du_Pool<Kind>();
}

void coins(Objet_Dessin& object, double x1, double y1, double x2, double y2)
{
    // A new object has its two points: written at once, each array's size looked at once.
    if (object.LPointsX.Count() >= 2 && object.LPointsY.Count() >= 2) [[likely]] {
        double* const xs = object.LPointsX.data();
        double* const ys = object.LPointsY.data();
        xs[0] = x1;
        ys[0] = y1;
        xs[1] = x2;
        ys[1] = y2;
        return;
    }
    object.LPointsX(0) = x1;
    object.LPointsY(0) = y1;
    object.LPointsX(1) = x2;
    object.LPointsY(1) = y2;
}

// The rectangle, the rounded rectangle and the oval: a box with line and fill, never selected.
void ajouteBoite(WDessin& w, vk::Ref<Objet_Dessin> object, double x1, double y1, double x2, double y2,
    double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    bool filled, int64_t lineOpacity, int64_t fillOpacity)
{
    object->Ep_Trait = width;
    Creation::Couleur_Ligne(w, *object, lineColour, lineHex, lineOpacity);
    Creation::Remplissage(*object, fillColour, fillHex, filled, fillOpacity);
    coins(*object, x1, y1, x2, y2);
    Creation::Ajoute(w, std::move(object), false);
}

} // namespace

// ---- Lines, boxes, arcs and pictures

void WDessin::Add_Line(double x1, double y1, double x2, double y2, double width, int64_t colour,
    bool selected, bool arrowStart, bool arrowEnd, int64_t opacity)
{
    Add_Line(x1, y1, x2, y2, width, colour, QString(), selected, arrowStart, arrowEnd, opacity);
}

void WDessin::Add_Line(double x1, double y1, double x2, double y2, double width, int64_t colour,
    const QString& colourHex, bool selected, bool arrowStart, bool arrowEnd, int64_t opacity)
{
    try {
        auto line = nouveau<Objet_Line>();
        line->Ep_Trait = width;
        Creation::Couleur_Ligne(*this, *line, colour, colourHex, opacity);
        coins(*line, x1, y1, x2, y2);
        Creation::Fleches(*line, arrowStart, arrowEnd);
        Creation::Ajoute(*this, std::move(line), selected);
    }
    VK_CATCH("WDessin:Add_Line")
}

void WDessin::Add_Rect(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    int64_t fillColour, bool filled, int64_t lineOpacity, int64_t fillOpacity)
{
    Add_Rect(x1, y1, x2, y2, width, lineColour, QString(), fillColour, QString(), filled, lineOpacity,
        fillOpacity);
}

void WDessin::Add_Rect(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    try {
        ajouteBoite(*this, nouveau<Objet_Rect>(), x1, y1, x2, y2, width, lineColour, lineHex, fillColour,
            fillHex, filled, lineOpacity, fillOpacity);
    }
    VK_CATCH("WDessin:Add_Rect")
}

void WDessin::Add_Oval(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    int64_t fillColour, bool filled, int64_t lineOpacity, int64_t fillOpacity)
{
    Add_Oval(x1, y1, x2, y2, width, lineColour, QString(), fillColour, QString(), filled, lineOpacity,
        fillOpacity);
}

void WDessin::Add_Oval(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    try {
        ajouteBoite(*this, nouveau<Objet_Oval>(), x1, y1, x2, y2, width, lineColour, lineHex, fillColour,
            fillHex, filled, lineOpacity, fillOpacity);
    }
    VK_CATCH("WDessin:Add_Oval")
}

void WDessin::Add_RRect(double x1, double y1, double x2, double y2, double diameter1, double diameter2,
    double width, int64_t lineColour, int64_t fillColour, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    Add_RRect(x1, y1, x2, y2, diameter1, diameter2, width, lineColour, QString(), fillColour, QString(),
        filled, lineOpacity, fillOpacity);
}

void WDessin::Add_RRect(double x1, double y1, double x2, double y2, double diameter1, double diameter2,
    double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    bool filled, int64_t lineOpacity, int64_t fillOpacity)
{
    try {
        auto box = nouveau<Objet_RRect>();
        box->Diam1 = diameter1;
        box->Diam2 = diameter2;
        ajouteBoite(*this, std::move(box), x1, y1, x2, y2, width, lineColour, lineHex, fillColour, fillHex,
            filled, lineOpacity, fillOpacity);
    }
    VK_CATCH("WDessin:Add_RRect")
}

void WDessin::Add_Arc(double xc, double yc, double rx, double ry, double startAngle, double sweep,
    double width, int64_t lineColour, int64_t fillColour, bool filled, bool selected, bool arrowStart,
    bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity)
{
    Add_Arc(xc, yc, rx, ry, startAngle, sweep, width, lineColour, QString(), fillColour, QString(), filled,
        selected, arrowStart, arrowEnd, lineOpacity, fillOpacity);
}

void WDessin::Add_Arc(double xc, double yc, double rx, double ry, double startAngle, double sweep,
    double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    bool filled, bool selected, bool arrowStart, bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity)
{
    try {
        auto arc = nouveau<Objet_Arc>();
        arc->Ep_Trait = width;
        Creation::Couleur_Ligne(*this, *arc, lineColour, lineHex, lineOpacity);
        Creation::Remplissage(*arc, fillColour, fillHex, filled, fillOpacity);
        arc->LPointsX.ResizeTo(2);
        arc->LPointsY.ResizeTo(2);
        arc->LPointsX(0) = xc;
        arc->LPointsX(1) = rx;
        arc->LPointsX(2) = sweep;
        arc->LPointsY(0) = yc;
        arc->LPointsY(1) = startAngle;
        arc->LPointsY(2) = ry;
        Creation::Fleches(*arc, arrowStart, arrowEnd);
        Creation::Ajoute(*this, std::move(arc), selected);
    }
    VK_CATCH("WDessin:Add_Arc")
}

void WDessin::Add_Pict(const std::shared_ptr<vk::Picture>& picture, double x1, double y1, double x2,
    double y2, const QString& path)
{
    try {
        auto object = nouveau<Objet_Picture>();
        coins(*object, x1, y1, x2, y2);
        object->MPict = picture;
        object->Texte = path;
        Creation::Ajoute(*this, std::move(object), false);
    }
    VK_CATCH("WDessin:Add_Pict")
}

void WDessin::AddArrowAtLastObject(int64_t arrow, bool atStart, bool atEnd)
{
    if (arrow < 0 || arrow > 15)
        return;
    Liste_Objet(Dim_Liste)->AArrow(Module1::Tab_Arrows(arrow), atStart, atEnd);
}

// ---- Polygons and splines

void WDessin::Add_Polygon(double x, double y, double width, int64_t lineColour, int64_t fillColour,
    bool filled, bool selected, int64_t lineOpacity, int64_t fillOpacity)
{
    Add_Polygon(x, y, width, lineColour, QString(), fillColour, QString(), filled, selected, false, false,
        lineOpacity, fillOpacity);
}

void WDessin::Add_Polygon(double x, double y, double width, int64_t lineColour, const QString& lineHex,
    int64_t fillColour, const QString& fillHex, bool filled, bool selected, bool arrowStart, bool arrowEnd,
    int64_t lineOpacity, int64_t fillOpacity)
{
    try {
        auto polygon = nouveau<Objet_Polygon>();
        polygon->Ep_Trait = width;
        Creation::Couleur_Ligne(*this, *polygon, lineColour, lineHex, lineOpacity);
        Creation::Remplissage(*polygon, fillColour, fillHex, filled, fillOpacity);
        polygon->LPointsX.ResizeTo(0);
        polygon->LPointsY.ResizeTo(0);
        polygon->LPointsX(0) = x;
        polygon->LPointsY(0) = y;
        Creation::Fleches(*polygon, arrowStart, arrowEnd);
        Creation::Ajoute(*this, std::move(polygon), selected);
    }
    VK_CATCH("WDessin:Add_Polygon")
}

void WDessin::Add_PointToPolygon(double x, double y)
{
    auto pointList = [this](int64_t index) -> std::shared_ptr<Objet_BasePolygon> {
        if (index < 0 || index > Dim_Liste || index > Liste_Objet.LastIndex())
            return nullptr;
        return std::dynamic_pointer_cast<Objet_BasePolygon>(Liste_Objet(index));
    };
    std::shared_ptr<Objet_BasePolygon> target = pointList(Dim_Liste);
    if (!target)
        target = pointList(Last_Object_Script);
    if (!target)
        return;
    target->LPointsX.Append(x);
    target->LPointsY.Append(y);
    // A plain polygon's bounds are those of its points, so the new point only widens them: an
    // import that builds a polygon point by point stays linear. Curves compute theirs again.
    const Objet_BasePolygon& kind = *target;
    if (typeid(kind) == typeid(Objet_Polygon) && target->LPointsX.LastIndex() > 0) {
        target->Min_x = std::min(target->Min_x, x);
        target->Max_x = std::max(target->Max_x, x);
        target->Min_y = std::min(target->Min_y, y);
        target->Max_y = std::max(target->Max_y, y);
        target->Boite_Changee();
    } else {
        target->Min_Max();
    }
}

void WDessin::Add_Spline(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    int64_t fillColour, bool filled, bool selected, int64_t lineOpacity, int64_t fillOpacity)
{
    Add_Spline(x1, y1, x2, y2, width, lineColour, QString(), fillColour, QString(), filled, selected, false,
        false, lineOpacity, fillOpacity);
}

void WDessin::Add_Spline(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, bool selected,
    bool arrowStart, bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity)
{
    try {
        auto spline = nouveau<Objet_Spline>();
        spline->Ep_Trait = width;
        Creation::Couleur_Ligne(*this, *spline, lineColour, lineHex, lineOpacity);
        Creation::Remplissage(*spline, fillColour, fillHex, filled, fillOpacity);
        // A tool draws the spline out from a third point that follows the pointer; a special
        // state of the window other than -1001 makes the two given points alone. The tool is the
        // tools palette's, which the spline needs.
        const int64_t tool = Palettes_Fenetre::Exige(Palettes_Fenetre::Outils()).Tool_Selected;
        const bool twoPoints = tool < 0 && tool != Module1::Outil_Axe_Symetrie;
        spline->LPointsX.ResizeTo(twoPoints ? 1 : 2);
        spline->LPointsY.ResizeTo(twoPoints ? 1 : 2);
        coins(*spline, x1, y1, x2, y2);
        if (!twoPoints) {
            spline->LPointsX(2) = x2;
            spline->LPointsY(2) = y2;
        }
        Creation::Fleches(*spline, arrowStart, arrowEnd);
        Creation::Ajoute(*this, std::move(spline), selected);
    }
    VK_CATCH("WDessin:Add_Spline")
}

// ---- Composed lines

void WDessin::Add_ComposedLine(int64_t style, double x1, double y1, double x2, double y2, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    try {
        auto line = std::make_shared<Objet_ComposedLine>();
        // A copy of the style brings its width, dash, heads and a model of its own.
        if (style >= 0 && style <= Module1::Tab_ComposedLines.LastIndex())
            line->Constructor(Module1::Tab_ComposedLines(style));
        else
            line->Constructor(nullptr);
        Creation::Couleur_Ligne(*this, *line, lineColour, lineHex, lineOpacity);
        Creation::Remplissage(*line, fillColour, fillHex, filled, fillOpacity);
        coins(*line, x1, y1, x2, y2);
        Creation::Ajoute(*this, std::move(line), false);
    }
    VK_CATCH("WDessin:Add_ComposedLine")
}
