// PENDING: stand-in bodies of drawing-window members that the object record reader, the undo
// stacks and the object clipboard call and whose own subsystems are not built yet. Each does the
// least its callers need; the owning subsystem (named on each body) replaces it.

#include "drawing/WDessin_Pending_ForRecordsAndUndo.h"

#include "app/Data_Prefs.h"
#include "app/Translation.h"
#include "drawing/WDessin.h"
#include "model/Layer.h"
#include "model/Objet_Arc.h"
#include "model/Objet_Dessin_Clone.h"
#include "model/Objet_Oval.h"
#include "model/Objet_Picture.h"
#include "model/Objet_Polygon.h"
#include "model/Objet_RRect.h"
#include "model/Objet_Rect.h"
#include "model/Objet_Spline.h"
#include "model/Objet_String.h"
#include "palettes/Tools_Palette_Pending.h"

#include "platform/Picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>
#include <map>

namespace WDessin_Pending {

// PENDING (object creation API).
void Ajoute_Objet_Cree(WDessin& w, const std::shared_ptr<Objet_Dessin>& object, bool selected)
{
    if (w.Actif_Layer >= 0 && w.Actif_Layer <= w.Tab_Layers.LastIndex() && w.Tab_Layers(w.Actif_Layer)
        && w.Tab_Layers(w.Actif_Layer)->Fl_Color) {
        object->CLine = w.Tab_Layers(w.Actif_Layer)->Couleur;
        object->hexColorLine = w.Tab_Layers(w.Actif_Layer)->hexCouleur;
    }
    object->Ech_Obj = w.w_Data_Prefs->echelle;
    object->Num_Layer = w.Actif_Layer;
    object->isSelected = selected;
    object->Min_Max();
    w.Dim_Liste += 1;
    w.Liste_Objet.ResizeTo(w.Dim_Liste);
    w.Liste_Objet(w.Dim_Liste) = object;
    if (selected) {
        w.NbSelected += 1;
        w.Liste_Selected.ResizeTo(w.NbSelected);
        w.Liste_Selected(w.NbSelected) = w.Dim_Liste;
    }
}

} // namespace WDessin_Pending

namespace {

template <class T> std::shared_ptr<T> nouvel(int64_t code)
{
    return std::dynamic_pointer_cast<T>(Nouvel_Objet_De_Type(code).shared());
}

void styleBoite(Objet_Dessin& o, double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    o.LPointsX.ResizeTo(1);
    o.LPointsY.ResizeTo(1);
    o.LPointsX(0) = x1;
    o.LPointsY(0) = y1;
    o.LPointsX(1) = x2;
    o.LPointsY(1) = y2;
    o.Ep_Trait = width;
    o.CLine = lineColour;
    o.hexColorLine = lineHex;
    o.CFond = fillColour;
    o.hexColorBack = fillHex;
    o.isRempli = filled;
    o.TrLine = lineOpacity;
    o.TrFond = fillOpacity;
}

} // namespace

// PENDING (object creation API): an oval in the box of the two corners.
void WDessin::Add_Oval(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    auto o = nouvel<Objet_Oval>(Code_Objet::Oval);
    styleBoite(*o, x1, y1, x2, y2, width, lineColour, lineHex, fillColour, fillHex, filled, lineOpacity,
        fillOpacity);
    WDessin_Pending::Ajoute_Objet_Cree(*this, o, false);
}

// PENDING (object creation API): a rounded rectangle.
void WDessin::Add_RRect(double x1, double y1, double x2, double y2, double diameter1, double diameter2,
    double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    bool filled, int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = nouvel<Objet_RRect>(Code_Objet::RRect);
    styleBoite(*o, x1, y1, x2, y2, width, lineColour, lineHex, fillColour, fillHex, filled, lineOpacity,
        fillOpacity);
    o->Diam1 = diameter1;
    o->Diam2 = diameter2;
    WDessin_Pending::Ajoute_Objet_Cree(*this, o, false);
}

// PENDING (object creation API): an arc by centre, radii and angles in degrees.
void WDessin::Add_Arc(double xc, double yc, double rx, double ry, double startAngle, double sweep,
    double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    bool filled, bool selected, bool, bool, int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = nouvel<Objet_Arc>(Code_Objet::Arc);
    styleBoite(*o, xc, yc, rx, startAngle, width, lineColour, lineHex, fillColour, fillHex, filled,
        lineOpacity, fillOpacity);
    o->LPointsX.ResizeTo(2);
    o->LPointsY.ResizeTo(2);
    o->LPointsX(2) = sweep;
    o->LPointsY(2) = ry;
    WDessin_Pending::Ajoute_Objet_Cree(*this, o, selected);
}

// PENDING (object creation API): a polygon whose single point is (x, y).
void WDessin::Add_Polygon(double x, double y, double width, int64_t lineColour, const QString& lineHex,
    int64_t fillColour, const QString& fillHex, bool filled, bool selected, bool, bool, int64_t lineOpacity,
    int64_t fillOpacity)
{
    auto o = nouvel<Objet_Polygon>(Code_Objet::Polygon);
    styleBoite(
        *o, x, y, x, y, width, lineColour, lineHex, fillColour, fillHex, filled, lineOpacity, fillOpacity);
    o->LPointsX.ResizeTo(0);
    o->LPointsY.ResizeTo(0);
    WDessin_Pending::Ajoute_Objet_Cree(*this, o, selected);
}

// PENDING (object creation API): a spline through two points.
void WDessin::Add_Spline(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, bool selected, bool,
    bool, int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = nouvel<Objet_Spline>(Code_Objet::Spline);
    styleBoite(*o, x1, y1, x2, y2, width, lineColour, lineHex, fillColour, fillHex, filled, lineOpacity,
        fillOpacity);
    WDessin_Pending::Ajoute_Objet_Cree(*this, o, selected);
}

// PENDING (object creation API): a text laid out from the left end of its last line's baseline.
void WDessin::Add_String(const QString& text, double x, double y, double size, int64_t alignment, bool bold,
    bool italic, bool underline, int64_t lineColour, const QString& lineHex, int64_t fillColour,
    const QString& fillHex, const QString& font, bool selected, bool filled, double angle,
    int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = nouvel<Objet_String>(Code_Objet::String);
    if (size == 0)
        size = 1.0;
    QFont f(font);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    const QFontMetricsF metrics(f);
    const QStringList lines = QString(text)
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .split(QRegularExpression(QStringLiteral("[\r\n]")));
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double w = std::ceil(1.1 * widest);
    const double left = x - (alignment == 1 ? w / 2 : alignment == 2 ? w : 0);
    styleBoite(*o, left, y - (lines.size() - 1) * metrics.lineSpacing() - metrics.ascent(), left + w, y, size,
        lineColour, lineHex, fillColour, fillHex, filled, lineOpacity, fillOpacity);
    o->Texte = text;
    o->mFont = font;
    o->Option1 = 2 * bold + 3 * italic + 4 * underline;
    o->Option2 = alignment;
    o->angle = angle;
    WDessin_Pending::Ajoute_Objet_Cree(*this, o, selected);
    o->CreateST();
}

// PENDING (object creation API): a picture in the box of the two corners.
void WDessin::Add_Pict(const std::shared_ptr<vk::Picture>& picture, double x1, double y1, double x2,
    double y2, const QString& path)
{
    auto o = nouvel<Objet_Picture>(Code_Objet::Picture);
    styleBoite(*o, x1, y1, x2, y2, o->Ep_Trait, o->CLine, o->hexColorLine, o->CFond, o->hexColorBack,
        o->isRempli, o->TrLine, o->TrFond);
    o->MPict = picture;
    o->Texte = path;
    WDessin_Pending::Ajoute_Objet_Cree(*this, o, false);
}

// PENDING (composed lines, object creation API): composed lines cannot be made until their
// class is built, so nothing is appended and the record reader drops the record's values.
void WDessin::Add_ComposedLine(int64_t, double, double, double, double, int64_t, const QString&, int64_t,
    const QString&, bool, int64_t, int64_t)
{
}

namespace WDessin_Pending {

// PENDING (start-up glue, picture accessors): a small framed picture with the resource's name,
// until the application's picture resources are drawn.
std::shared_ptr<vk::Picture> Image_Integree(const QString& name)
{
    static std::map<QString, std::shared_ptr<vk::Picture>> made;
    auto& picture = made[name];
    if (!picture) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawRect(0, 0, 31, 31);
        painter.drawLine(0, 0, 31, 31);
        painter.drawLine(0, 31, 31, 0);
        painter.end();
        picture = std::make_shared<vk::Picture>(image);
        picture->SetTransparent(1);
    }
    return picture;
}

} // namespace WDessin_Pending

// PENDING (menu enabling): the Edit menu's Undo item follows Array_UndoData (two states or more)
// and its Redo item Array_RedoData (one or more) once the menu bar's enabling is built.
void WDessin::Rafraichit_Menus_Undo() { }

// PENDING (scene rendering): shows Coef_Zoom in the zoom pop-up.
void WDessin::update_BZoom() { }

// PENDING (attribute changes): clears the values shown in the edit palette.
void WDessin::Efface_EditPalette(bool)
{
    Num_Displayed = 0;
}

// PENDING (text editing): commits the in-place editor's text to its object and hides it.
void WDessin::Ferme_EditField1()
{
    if (EditField1 != nullptr)
        EditField1->hide();
    Fl_Create = false;
}

// PENDING (attribute changes): opens the collapsed attributes and edit palettes out.
void WDessin::Expand_Attribut_and_Edit_Palette() { }

// PENDING (text editing): shows the last selected text's attributes in the text palette.
int64_t WDessin::String_Selected()
{
    return 0;
}

// PENDING (object list and selection): repaints the selection.
void WDessin::Redraw_Selected()
{
    update();
}

// PENDING (tools palette): the frame of the clipboard's objects.
void Tools_Palette::Calcul_RectBounds_Liste()
{
    double left = 1000000, top = 1000000, right = 0, bottom = 0;
    for (int64_t j = 1; j <= Dim_Copie; ++j) {
        Objet_Dessin& o = *Liste_Copie(j);
        o.Min_Max();
        left = std::min(left, o.Min_x);
        top = std::min(top, o.Min_y);
        right = std::max(right, o.Max_x);
        bottom = std::max(bottom, o.Max_y);
    }
    if (Liste_Copie.empty() || !Liste_Copie(0))
        return;
    Objet_Dessin& frame = *Liste_Copie(0);
    frame.LPointsX.ResizeTo(std::max<int64_t>(frame.LPointsX.LastIndex(), 1));
    frame.LPointsY.ResizeTo(std::max<int64_t>(frame.LPointsY.LastIndex(), 1));
    frame.LPointsX(0) = left;
    frame.LPointsY(0) = top;
    frame.LPointsX(1) = right;
    frame.LPointsY(1) = bottom;
}

// PENDING (groups and layers): one new group of the selected objects, with its undo step.
void WDessin::Group_Selection()
{
    Nb_groupe += 1;
    for (int64_t j = 1; j <= NbSelected; ++j) {
        Objet_Dessin& o = *Liste_Objet(Liste_Selected(j));
        o.isGrouped = true;
        o.Num_Group.Append(Nb_groupe);
    }
    update();
    Empile_Undo();
}

// PENDING (object list and selection): the frame of the selected objects in the frame object.
void WDessin::Calcul_RectSelect(bool)
{
    if (NbSelected < 1)
        return;
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (int64_t j = 1; j <= NbSelected; ++j) {
        const Objet_Dessin& o = *Liste_Objet(Liste_Selected(j));
        left = std::min(left, o.Min_x);
        top = std::min(top, o.Min_y);
        right = std::max(right, o.Max_x);
        bottom = std::max(bottom, o.Max_y);
    }
    Objet_Dessin& frame = *Liste_Objet(0);
    frame.LPointsX(0) = left;
    frame.LPointsY(0) = top;
    frame.LPointsX(1) = right;
    frame.LPointsY(1) = bottom;
}

// PENDING (groups and layers): an empty layer "Layer"/"Page" and the first free number, at the
// end; the list put back in layer order when asked.
void WDessin::New_Layer(bool reorder, bool)
{
    const QString base = Fl_Plan ? Translation::dc_Layer() : Translation::dc_Page();
    int64_t n = Tab_Layers.Count() + 1;
    auto taken = [&](const QString& name) {
        for (int64_t k = 0; k <= Tab_Layers.LastIndex(); ++k)
            if (Tab_Layers(k)->NameLayer == name)
                return true;
        return false;
    };
    while (taken(base + QString::number(n)))
        ++n;
    auto layer = std::make_shared<Layer>();
    layer->Init(w_Data_Prefs->echelle, base + QString::number(n));
    layer->first_object = Dim_Liste + 1;
    Tab_Layers.Append(layer);
    if (reorder)
        Ordonne_Liste();
}

// PENDING (transformations): a quarter turn of the selection about its frame's centre, then the
// fixed moves of a turned page.
void WDessin::DoRotatePaysagePortrait()
{
    Calcul_RectSelect(true);
    const Objet_Dessin& frame = *Liste_Objet(0);
    const double cx = (frame.LPointsX(0) + frame.LPointsX(1)) / 2;
    const double cy = (frame.LPointsY(0) + frame.LPointsY(1)) / 2;
    for (int64_t j = 1; j <= NbSelected; ++j) {
        Objet_Dessin& o = *Liste_Objet(Liste_Selected(j));
        o.Rotate(cx, cy, -M_PI / 2);
        if (dynamic_cast<Objet_String*>(&o) != nullptr)
            o.Deplace(-90.5, 104.5);
        else
            o.Deplace(-94, 110);
    }
}
