#include "model/Objet_Texture.h"

#include "model/Undo_Data.h"
#include "platform/ErrorGuard.h"

#include <algorithm>
#include <memory>

int64_t Objet_Texture::Return_type()
{
    return Code_Objet::Texture;
}

QString Objet_Texture::Return_Name()
{
    // A fixed name, the same in every language.
    return QStringLiteral("Texture");
}

void Objet_Texture::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    VK_TRY
    {
        Objet_Dessin::Constructor(source);
        const auto area = std::dynamic_pointer_cast<Objet_Texture>(source.shared());
        if (!area || area.get() == this)
            return;
        // New arrays, never the source's nor storage this area may share with another holder;
        // the last index of Tabx governs both.
        const int64_t last = area->Tabx.LastIndex();
        Tabx = vk::Array<double>(last);
        Taby = vk::Array<double>(last);
        for (int64_t i = 0; i <= last; ++i) {
            Tabx(i) = area->Tabx(i);
            Taby(i) = area->Taby(i);
        }
    }
    VK_CATCH("Objet_Texture:Constructor")
}

void Objet_Texture::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Integer(Code_Objet::Texture);
    data->Ajoute_Double(Ep_Trait);
    data->Ajoute_Double(Ech_Obj);
    data->Ajoute_Integer(CLine);
    data->Ajoute_Integer(TrLine);
    const int64_t last = Tabx.LastIndex();
    data->Ajoute_Integer(last);
    for (int64_t i = 0; i <= last; ++i) {
        data->Ajoute_Double(Tabx(i));
        data->Ajoute_Double(Taby(i));
    }
    data->Ajoute_Pointille(isPointille, SPointille);
    Objet_Dessin::WriteUndo(data);
}

void Objet_Texture::Deplace(double dx, double dy)
{
    VK_TRY
    {
        if (Refuse_Si_Verrouille())
            return;
        const int64_t last = Tabx.LastIndex();
        for (int64_t i = 0; i <= last; ++i) {
            Tabx(i) += dx;
            Taby(i) += dy;
        }
        LPointsX(0) += dx;
        LPointsX(1) += dx;
        LPointsY(0) += dy;
        LPointsY(1) += dy;
        Max_x += dx;
        Min_x += dx;
        Max_y += dy;
        Min_y += dy;
    }
    VK_CATCH("Objet_Texture:Deplace")
}

// The scan starts from the first end, so that the box is exactly that of the segments wherever
// they lie; an empty area keeps its box.
void Objet_Texture::Min_Max()
{
    VK_TRY
    {
        if (!Tabx.empty()) {
            Min_x = Max_x = Tabx(0);
            Min_y = Max_y = Taby(0);
            for (int64_t i = 1; i <= Tabx.LastIndex(); ++i) {
                Max_x = std::max(Max_x, Tabx(i));
                Max_y = std::max(Max_y, Taby(i));
                Min_x = std::min(Min_x, Tabx(i));
                Min_y = std::min(Min_y, Taby(i));
            }
        }
        LPointsX(0) = Min_x;
        LPointsY(0) = Min_y;
        LPointsX(1) = Max_x;
        LPointsY(1) = Max_y;
    }
    VK_CATCH("Objet_Texture:Min_Max")
}

// PENDING: every segment end turned about (cx, cy) with Geometrie::Rotate_Point, then Min_Max
// (geometry core and style classes); until then only the lock refusal of the base.
void Objet_Texture::Rotate(double cx, double cy, double angle)
{
    Objet_Dessin::Rotate(cx, cy, angle);
}

// PENDING: the handles of a selected texture area (style classes).
void Objet_Texture::Dessine_Poignees(vk::Graphics&, int64_t, int64_t, double) { }

// PENDING: the texture area in the edit palette (style classes, edit palette); the base answers 0.
double Objet_Texture::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    return Objet_Dessin::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
}

// PENDING: reading the edit palette back into a texture area (style classes, edit palette).
void Objet_Texture::Lit_Data_EditPalet(double, double, double, double, bool, double) { }
