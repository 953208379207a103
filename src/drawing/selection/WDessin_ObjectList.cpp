// The object list and the selection list: copying and deleting objects, rebuilding the
// selection list from the objects' flags, the selection frame kept in object 0, and the queries
// on kinds, lines of the selection and areas.

#include "drawing/WDessin.h"

#include "common/Module1_Units.h"
#include "common/Palettes_Fenetre.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"

#include <cmath>

#include <QTextEdit>

void WDessin::Clone_Objet(int64_t index, int64_t position)
{
    try {
        const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(vk::Ref<Objet_Dessin>(Liste_Objet(index)));
        copy->isSelected = Liste_Objet(index)->isSelected;
        copy->Min_Max();
        // The count rises with the insertion only, so a failed copy leaves both as they were.
        if (position == -1)
            Liste_Objet.Append(copy);
        else
            Liste_Objet.Insert(position, copy);
        Dim_Liste = Liste_Objet.LastIndex();
    }
    VK_CATCH("WDessin:Clone_Objet")
}

void WDessin::Delete_Objet(int64_t index, bool updateLayers)
{
    try {
        // Read before anything changes: an index outside the list changes nothing.
        const std::shared_ptr<Objet_Dessin> object = Liste_Objet(index);
        if (index < 1)
            throw vk::OutOfBoundsException(QStringLiteral("The selection frame is never deleted"));
        if (object->isSelected) {
            for (int64_t k = 1; k <= NbSelected; ++k) {
                if (Liste_Selected(k) == index) {
                    Liste_Selected.Remove(k);
                    NbSelected -= 1;
                    break;
                }
            }
            for (int64_t k = 1; k <= NbSelected; ++k) {
                if (Liste_Selected(k) > index)
                    Liste_Selected(k) -= 1;
            }
        }
        const int64_t layer = object->Num_Layer;
        Liste_Objet.Remove(index);
        Dim_Liste -= 1;
        // The layer ranges follow whenever they are asked to, whatever the current tool: a
        // script that deletes in a special tool state would otherwise leave ranges that reach
        // past the end of the list.
        if (updateLayers && layer >= 0 && layer <= Tab_Layers.LastIndex()) {
            Tab_Layers(layer)->nombre_object -= 1;
            for (int64_t l = layer + 1; l <= Tab_Layers.LastIndex(); ++l)
                Tab_Layers(l)->first_object -= 1;
        }
    }
    VK_CATCH("WDessin:Delete_Objet")
}

void WDessin::Update_SelectedListe()
{
    try {
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        for (int64_t i = 1; i <= Dim_Liste; ++i) {
            if (Liste_Objet(i)->isSelected) {
                Liste_Selected.Append(i);
                NbSelected += 1;
            }
        }
        if (!Fl_Fichiermodifie)
            Set_Fichiermodifie(true);
    }
    VK_CATCH("WDessin:Update_SelectedListe")
}

void WDessin::Redraw_Selected()
{
    Canvas1->update();
    if (NumStringEdit > 0)
        EditField1->update();
}

void WDessin::BoundRectLastObject()
{
    const std::shared_ptr<Objet_Dessin>& last = Liste_Objet(Dim_Liste);
    last->Min_Max();
    BoundRectMinx = last->Min_x;
    BoundRectMiny = last->Min_y;
    BoundRectMaxx = last->Max_x;
    BoundRectMaxy = last->Max_y;
}

void WDessin::Calcul_RectSelect(bool selectedOnly)
{
    try {
        double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
        bool first = true;
        // A bound that is no finite number (a damaged object's) is passed over by the next finite
        // one and never taken after it: the frame is where the resize, the common centre of a
        // turn, the mirrors and the alignments take their place from, and one such bound there
        // would carry over to every object they move.
        const auto lower = [](double value, double& bound) {
            if (std::isfinite(value) && (value < bound || !std::isfinite(bound)))
                bound = value;
        };
        const auto higher = [](double value, double& bound) {
            if (std::isfinite(value) && (value > bound || !std::isfinite(bound)))
                bound = value;
        };
        auto widen = [&](const Objet_Dessin& o) {
            if (first) {
                minX = o.Min_x;
                minY = o.Min_y;
                maxX = o.Max_x;
                maxY = o.Max_y;
                first = false;
                return;
            }
            lower(o.Min_x, minX);
            higher(o.Max_x, maxX);
            lower(o.Min_y, minY);
            higher(o.Max_y, maxY);
        };
        if (selectedOnly) {
            for (int64_t k = 1; k <= NbSelected; ++k)
                widen(*Liste_Objet(Liste_Selected(k)));
        } else {
            for (int64_t l = 0; l <= Tab_Layers.LastIndex(); ++l) {
                const Layer& layer = *Tab_Layers(l);
                if (!layer.Fl_Actif && !layer.Fl_Visible)
                    continue;
                for (int64_t i = layer.first_object; i < layer.first_object + layer.nombre_object; ++i)
                    widen(*Liste_Objet(i));
            }
        }
        Objet_Dessin& frame = *Liste_Objet(0);
        frame.LPointsX(0) = minX;
        frame.LPointsY(0) = minY;
        frame.LPointsX(1) = maxX;
        frame.LPointsY(1) = maxY;
    }
    VK_CATCH("WDessin:Calcul_RectSelect")
}

int64_t WDessin::LineInSelection(int64_t start)
{
    try {
        for (int64_t k = start; k <= NbSelected; ++k) {
            if (dynamic_cast<const Objet_Line*>(Liste_Objet(Liste_Selected(k)).get()))
                return k;
        }
        return 0;
    }
    VK_CATCH("WDessin:LineInSelection", 0)
}

QString WDessin::Return_Type_Objet(int64_t index)
{
    try {
        return Return_Type_Objet(Liste_Objet(index));
    }
    VK_CATCH("WDessin:Return_Type_Objet", QString())
}

QString WDessin::Return_Type_Objet(const std::shared_ptr<Objet_Dessin>& object)
{
    try {
        const Objet_Dessin* o = vk::Ref<Objet_Dessin>(object).get();
        if (o == nullptr)
            throw vk::NilObjectException(QStringLiteral("No object"));
        // Derived kinds answer for their base: a composed line is a line, a Bezier a polygon.
        if (dynamic_cast<const Objet_Line*>(o))
            return QStringLiteral("O_Line");
        if (dynamic_cast<const Objet_Rect*>(o))
            return QStringLiteral("O_Rect");
        if (dynamic_cast<const Objet_Oval*>(o))
            return QStringLiteral("O_Oval");
        if (dynamic_cast<const Objet_RRect*>(o))
            return QStringLiteral("O_RRect");
        if (dynamic_cast<const Objet_String*>(o))
            return QStringLiteral("O_String");
        if (dynamic_cast<const Objet_Arc*>(o))
            return QStringLiteral("O_Arc");
        if (dynamic_cast<const Objet_Polygon*>(o))
            return QStringLiteral("O_Polygon");
        if (dynamic_cast<const Objet_Spline*>(o))
            return QStringLiteral("O_Spline");
        if (dynamic_cast<const Objet_Picture*>(o))
            return QStringLiteral("O_Picture");
        if (dynamic_cast<const Objet_Texture*>(o))
            return QStringLiteral("O_Texture");
        return QString();
    }
    VK_CATCH("WDessin:Return_Type_Objet", QString())
}

// Square metres at the object's scale for every unit code but -1 (square drawing units): the
// unit's own factor is not applied, scripts rely on the metric answer.
double WDessin::Return_Surface_Object(int64_t index, double unit)
{
    if (index < 1 || index > Dim_Liste)
        return -1.0;
    const std::shared_ptr<Objet_Dessin>& object = Liste_Objet(index);
    double coefficient = 0.0;
    double factor = 0.0;
    Module1::Calcul_Coef_Unite(coefficient, factor, unit, object->Ech_Obj, false);
    return object->Surface_Objet(coefficient);
}
