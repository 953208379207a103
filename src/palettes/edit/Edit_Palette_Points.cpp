// The edit palette's arrows step through the points of the shown polygon, spline or Bezier
// curve; its "-" buttons delete a point of the shown segment; its layer button makes the shown
// object's layer the active one.

#include "palettes/edit/Edit_Palette.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

namespace {

// The shown point list fills the palette again, in the front drawing's units.
void Reaffiche(Objet_Dessin& object)
{
    WDessin& w = *Module1::Dessin_Courant;
    const Data_Prefs& prefs = *w.w_Data_Prefs;
    object.Affiche_Donnees(prefs.unite, static_cast<int64_t>(prefs.unite_Angle), prefs.nb_virgule,
        w.dx_origine, w.dy_origine, prefs.fl_invert_Y_axis);
}

void Rafraichit_Dessin()
{
    if (Module1::Dessin_Courant && Module1::Dessin_Courant->Canvas1)
        Module1::Dessin_Courant->Canvas1->update();
}

} // namespace

void Edit_Palette::UpDownArrows1_DownPressed()
{
    try {
        if (vk::isa<Objet_Bezier>(PolyEdit)) {
            const auto curve = vk::cast<Objet_Bezier>(PolyEdit);
            SegmentEdit -= 3;
            if (SegmentEdit < 1)
                SegmentEdit = curve->mPtsX.LastIndex() - 1;
        } else {
            SegmentEdit -= 1;
            if (SegmentEdit < 1)
                SegmentEdit = PolyEdit->LPointsX.LastIndex();
        }
        Rafraichit_Dessin();
        Reaffiche(*PolyEdit);
    }
    VK_CATCH("Edit_Palette:UpDownArrows1.Down")
}

void Edit_Palette::UpDownArrows1_UpPressed()
{
    try {
        if (vk::isa<Objet_Bezier>(PolyEdit)) {
            const auto curve = vk::cast<Objet_Bezier>(PolyEdit);
            SegmentEdit += 3;
            if (SegmentEdit > curve->mPtsX.LastIndex() - 1)
                SegmentEdit = 1;
        } else {
            SegmentEdit += 1;
            if (SegmentEdit > PolyEdit->LPointsX.LastIndex())
                SegmentEdit = 1;
        }
        Rafraichit_Dessin();
        Reaffiche(*PolyEdit);
    }
    VK_CATCH("Edit_Palette:UpDownArrows1.up")
}

namespace {

// Deletes point `index` of the shown point list, keeping at least two points; an index past the
// end (the last point was deleted with the second button) takes the last point.
void Supprime_Point(Edit_Palette& palette, int64_t index)
{
    Objet_Dessin& object = *palette.PolyEdit;
    if (object.LPointsX.LastIndex() < 2) {
        vk::ui().beep();
        vk::ui().beep();
        return;
    }
    index = std::clamp<int64_t>(index, 0, object.LPointsX.LastIndex());
    object.LPointsX.Remove(index);
    object.LPointsY.Remove(index);
    WDessin& w = *Module1::Dessin_Courant;
    // A point removal that cannot be undone is taken back, the object with it.
    if (!w.Empile_Undo())
        return;
    w.UpdateWPictAndRedraw();
    Rafraichit_Dessin();
    Reaffiche(object);
}

} // namespace

void Edit_Palette::BevelButton1_Pressed()
{
    try {
        Supprime_Point(*this, SegmentEdit - 1);
    }
    VK_CATCH("Edit_Palette:PushButton1.Action")
}

void Edit_Palette::BevelButton2_Pressed()
{
    try {
        Supprime_Point(*this, SegmentEdit);
    }
    VK_CATCH("Edit_Palette:PushButton2.Action")
}

void Edit_Palette::LayerButton_Pressed()
{
    if (!Module1::Dessin_Courant)
        return;
    Module1::Dessin_Courant->Set_Activ_Layer(vk::ValInteger(Label23.Text));
    LayerButton.Enabled = false;
}
