#pragma once

// PENDING: a stand-in for the edit palette, until the palette window itself is built (its
// expression-aware number fields, layout, kind picture, keys, collapsing, the point arrows and
// buttons, and the handlers that apply typed values to the front drawing). It holds what the
// drawing objects write when they show their values and read back when the values are applied,
// so that the objects' code can be written and checked now. The window replaces this header.
//
// Rules for code that writes into the palette, as for the window: the captions and value labels
// are texts; the entry fields keep what the user typed until the drawing window empties them
// after applying; an object shows its values with Affiche_Donnees and reads the fields back in
// Lit_Data_EditPalet, an empty field leaving its quantity unchanged.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/Layer.h"
#include "platform/Numbers.h"
#include "platform/Ref.h"

#include <QString>

#include <array>
#include <cstdint>

class Objet_Dessin;

// A caption or value label.
class Edit_Palette_Label {
public:
    QString Text;
};

// An entry field: what the user typed, and whether the field is shown.
class Edit_Palette_Field {
public:
    QString Text;
    bool Visible = true;
};

// The point arrows of a point-list object.
class Edit_Palette_UpDownArrows {
public:
    bool Visible = false;
};

// The button that shows the shown object's layer and makes it the active one.
class Edit_Palette_Button {
public:
    QString Caption;
    bool Enabled = false;
};

// The two buttons that remove a point of the shown segment of a point-list object; shown while
// such an object is.
class Edit_Palette_PointButton {
public:
    bool Visible = false;
};

class Edit_Palette {
public:
    Edit_Palette_Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
        Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21,
        Label22, Label23, Label24, Label25, Label26, Label27;
    Edit_Palette_Field EditField1, EditField2, EditField3, EditField4, EditField5, EditField6, EditField7,
        EditField8, EditField9, EditField10;
    Edit_Palette_UpDownArrows UpDownArrows1;
    Edit_Palette_Button LayerButton;
    Edit_Palette_PointButton BevelButton1, BevelButton2;
    // The two buttons that step through the selection.
    Edit_Palette_PointButton BevelButton3, BevelButton4;
    // The window's size, points.
    int64_t Height = 0;
    int64_t MinimumHeight = 0;
    int64_t Width = 152;

    // The window's title: "Edit", or the unit edited in ("Edit in mm").
    QString Title;
    // Type code of the object shown, 0 when none.
    int64_t Type_LastObject = 0;
    // The segment of a point-list object being edited (0 for the other kinds), and that object.
    int64_t SegmentEdit = 0;
    vk::Ref<Objet_Dessin> PolyEdit;
    // Set when the user changes the scale field, cleared by the drawing window after applying.
    bool Fl_Echelle_Change = false;
    // The selection counter "displayed/count"; the stepping buttons show for more than one
    // selected object, and the width follows the point arrows. (The window also shows or hides
    // its Canvas2 here.)
    void Update_NbSelected(int64_t displayed, int64_t count)
    {
        Label16.Text = vk::Str(displayed) + QLatin1Char('/') + vk::Str(count);
        NbSelected_Affiche = displayed;
        NbSelected_Total = count;
        if (count > 1) {
            BevelButton3.Visible = true;
            BevelButton4.Visible = true;
        }
        Width = UpDownArrows1.Visible ? 172 : 152;
    }
    // Which of the selected objects the palette shows (1-based), and their count.
    int64_t NbSelected_Affiche = 0;
    int64_t NbSelected_Total = 0;


    // Shows the layer `layer` of the front drawing on the layer button, enabled unless it is the
    // active layer, and keeps its index in Label23. A layer beyond the drawing's layers changes
    // nothing. Assumes a front drawing (nil raises NilObjectException to the caller).
    void Update_Date_Layer(int64_t layer)
    {
        WDessin& dessin = *Module1::Dessin_Courant;
        if (layer > dessin.Tab_Layers.LastIndex())
            return;
        LayerButton.Caption = dessin.Tab_Layers(layer)->NameLayer;
        LayerButton.Enabled = layer != dessin.Actif_Layer;
        Label23.Text = vk::Str(layer);
    }
};

namespace Module1 {
// The one edit palette; the preferences reader creates it at start-up.
inline vk::Ref<Edit_Palette> Palette_Edit;
} // namespace Module1
