#pragma once

// The edit palette: a floating window that shows the values of one selected object of the front
// drawing (its kind, points, sizes, lengths, angles, perimeter, area, scale and layer, in the
// drawing's units) and lets the user type new values, relative changes or small expressions,
// applied with Return or Enter.
//
// The drawing objects write the rows themselves (their Affiche_Donnees) and read the fields back
// (Lit_Data_EditPalet), by row number through Palette_Affichage::Lignes_Edition, which the
// palette implements: an empty field leaves its value unchanged. The palette steps through the
// selected objects and through the points of a polygon, spline or Bezier curve, deletes a point
// of the shown polygon segment and makes the shown object's layer the active one. It folds away
// when nothing is selected, turns translucent while the mouse is outside it, remembers its place
// and only hides when its close box is clicked.
//
// Rows, top to bottom: caption, value, field
//   1 Label1 Label8 EditField1        7 Label7  Label14 EditField7
//   2 Label2 Label9 EditField2        8 Label20 Label21 EditField9
//   3 Label3 Label10 EditField3       9 Label24 Label17 EditField10
//   4 Label4 Label11 EditField4      10 Label27 Label26
//   5 Label5 Label12 EditField5      11 Label25 Label18
//   6 Label6 Label13 EditField6
// then the scale (Label19, Label28 "= 1/", EditField8) and the layer (Label22, LayerButton; the
// shown layer's index is kept in Label23, below the window's bottom edge).

// What code that fills the palette reads besides (the front drawing, its layers, number texts).
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "platform/text/Numbers.h"

#include "common/Palettes_Fenetre.h"
#include "model/object/Palette_Affichage.h"
#include "palettes/Control_Properties.h"
#include "palettes/base/Palette_Window.h"
#include "palettes/edit/Edit_Palette_Controls.h"
#include "platform/base/Ref.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"

#include <QWidget>

#include <cstdint>

class Objet_Dessin;

namespace vk {
class Graphics;
}

class Edit_Palette : public Palette_Window,
                     public Palette_Affichage::Lignes_Edition,
                     public Palettes_Fenetre::Porte_Edition {
public:
    // Width with the point arrows and buttons shown, and without.
    static constexpr int64_t Largeur_Avec_Fleches = 172;
    static constexpr int64_t Largeur_Sans_Fleches = 152;
    static constexpr int64_t Hauteur_Pleine = 290;
    // The widest a layer's name shows on the layer button, in pixels: the room the button has.
    static constexpr int Largeur_Nom_Calque = 85;

    Edit_Palette();
    ~Edit_Palette() override;

    // ---- Controls, in creation order
    vk::Canvas Canvas1; // the header strip
    Edit_Palette_Label Label16, Label151, Label15, Label30;
    Edit_Palette_BevelButton BevelButton4, BevelButton3;
    vk::Canvas Canvas2; // the kind picture; a click switches between ends and centre
    Edit_Palette_Label Label1;
    cTextField_w_Drop EditField1;
    Edit_Palette_Label Label2;
    cTextField_w_Drop EditField2;
    Edit_Palette_Label Label3;
    cTextField_w_Drop EditField3;
    Edit_Palette_Label Label4;
    cTextField_w_Drop EditField4;
    Edit_Palette_Label Label5;
    cTextField_w_Drop EditField5;
    Edit_Palette_Label Label6;
    cTextField_w_Drop EditField6;
    Edit_Palette_Label Label7;
    cTextField_w_Drop EditField7;
    Edit_Palette_Label Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label17;
    Edit_Palette_Label Label18, Label19;
    cTextField_w_Drop EditField9, EditField8;
    Edit_Palette_Label Label20, Label21, Label22, Label23, Label24, Label25;
    vk::Timer TimerMinimize;
    Edit_Palette_Label Label26, Label27, Label28;
    Edit_Palette_BevelButton LayerButton;
    Edit_Palette_UpDownArrows UpDownArrows1;
    Edit_Palette_BevelButton BevelButton1, BevelButton2;
    cTextField_w_Drop EditField10;

    // ---- Window properties
    vk::TextProperty Title;
    vk::SizeProperty Width;
    vk::SizeProperty Height;
    const int64_t MinimumHeight = Hauteur_Pleine;

    // ---- State
    // (Type_LastObject, SegmentEdit, PolyEdit and Fl_Echelle_Change: Palette_Affichage::Lignes_Edition.)
    bool Fl_AsFocus = false; // one of the number fields has the keyboard focus
    bool Fl_Mouse_In = false; // the mouse is over the palette

    // ---- Showing the selection
    // Shows "shown/pieces", the kind as "Group" while the piece shown is a group, the stepping
    // buttons for more than one object, the width that the arrows call for and the kind picture
    // for the kinds it draws.
    void Update_NbSelected(const Palettes_Fenetre::SelectionCount& count) override;
    // Clears the rows, the kind, the counter and the layer; folds the palette when asked.
    void Efface_Donnees(bool collapse) override;
    // Whether a row field (not the scale field) holds text.
    bool Donnees_True() override;

    // ---- The palette as the drawing window tells it (Palettes_Fenetre::Porte_Edition)
    Palette_Affichage::Lignes_Edition& Lignes() override { return *this; }
    void Montre_Compte(int64_t count) override;
    void Vide_Entrees() override;
    void Titre(const QString& title) override;
    void Deplie() override;
    bool Ouverte() const override;
    void Tape_Longueur(const QString& key) override;
    void Entre_Premier_Champ() override;
    // The scale field, shown and read in the user's notation (a decimal comma in a German
    // locale, as the program's other number fields), so that the scale shown reads back the same.
    // The reading is 0 when the field holds no number.
    void Ecrit_Echelle(double scale) override;
    double Echelle_Lue() const override;
    QString Texte_Echelle() const override;
    // Shows layer `layer` of the front drawing on the layer button, enabled unless it is the
    // active layer; a layer beyond the drawing's layers changes nothing.
    void Update_Date_Layer(int64_t layer) override;

    // ---- The rows as the drawing kinds fill and read them (rows listed above)
    void Ecrit_Titre(const QString& text) override;
    void Ecrit_Legende(int64_t ligne, const QString& text) override;
    QString Legende_Lue(int64_t ligne) const override;
    void Ecrit_Valeur(int64_t ligne, const QString& text) override;
    QString Valeur_Montree(int64_t ligne) const override;
    QString Texte_Entree(int64_t ligne) const override;
    void Montre_Entree(int64_t ligne, bool visible) override;
    bool Entree_Montree(int64_t ligne) const override;
    void Fleches_Points_Visibles(bool visible) override;
    void Boutons_Points_Visibles(bool visible) override;
    void Canvas2_Paint(vk::Graphics& g);
    bool Canvas2_MouseDown();

    // ---- Points and layer
    void UpDownArrows1_DownPressed();
    void UpDownArrows1_UpPressed();
    void BevelButton1_Pressed();
    void BevelButton2_Pressed();
    void LayerButton_Pressed();

    // ---- Window events, keys and collapsing
    void Event_Opening();
    void Event_Activated() override;
    void Event_Deactivated() override;
    void Event_Moved() override;
    // True keeps the window open (it only hides).
    bool Event_CancelClosing(bool quitting) override;
    bool Event_KeyDown(const QString& key) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    // Asks the palette to fold away: the collapse timer then fires every Gbl_Minimize_Delay ms.
    void Minimize(bool collapse);
    void TimerMinimize_Action();
    void Canvas1_Paint(vk::Graphics& g);
    void BevelButton3_Pressed();
    void BevelButton4_Pressed();
    void EditField8_TextEdited();

private:
    // The kind the shown object wrote, which the picture draws, and whether the counter last
    // showed a group's piece, whose kind reads as a group.
    QString mKind;
    bool mGroupShown = false;

    void Layout();
    void _CreateControls0();
    void _CreateControls1();
};

namespace Module1 {
// The one edit palette; the preferences reader creates it at start-up.
inline vk::Ref<Edit_Palette> Palette_Edit;
} // namespace Module1
