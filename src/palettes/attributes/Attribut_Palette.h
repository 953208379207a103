#pragma once

// The attributes palette: a small floating window that exists once for the whole run and holds
// the current attributes of the program: those that new objects take and, while objects are
// selected, those of the selected object. Every change the user makes in it is applied at once
// to the selection of the front drawing window.
//
// The drawing objects show the selected object here through Palette_Affichage::Vue_Attributs,
// which the palette implements. Rules for code that writes into the palette:
// - set Module1::Fl_Affiche_Attributs before the first write and clear it after the last: a
//   control set by code runs its change handler at once, and the handlers apply nothing to the
//   drawing while the flag is set;
// - after changing what a swatch shows, ask the swatch for a redraw (Invalidate): LineColor for
//   LColor and hexColorLine, FondColor for FColor and hexColorBack, CDottedLine for DottedLine,
//   the arrow heads and fl_ObjectWithArrow, FondTexture for mType_Hatch and mType_Texture;
// - set LSize only through SetLSize, and change DottedLine, ArrowBegin and ArrowEnd only
//   through their own operations (or SetContinuousLine): holders of them see the change.
// Part of the state lives in the controls: the two opacities are the texts of Tr_L_TextField and
// Tr_F_TextField, the fill switch is CheckBox1, the hatch scale and line width are the texts of
// scale_TextField and epHT_TextField.

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "model/object/Palette_Affichage.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette_Controls.h"
#include "palettes/base/Palette_Window.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Color.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <cstdint>

class QGroupBox;
class QPainter;
namespace vk {
class Graphics;
}
class THachure;
class TTexture;

class Attribut_Palette : public Palette_Window,
                         public Palette_Affichage::Vue_Attributs,
                         public Palettes_Fenetre::Porte_Attributs {
public:
    // Builds the window with its controls and runs its opening: the default attributes, placed
    // at the remembered position, translucent, not shown.
    Attribut_Palette();
    ~Attribut_Palette() override;

    // --- current attributes ---
    vk::Ref<TArrow> ArrowBegin;
    vk::Ref<TArrow> ArrowEnd;
    vk::Ref<TPointille> DottedLine;
    int64_t FColor = 0;
    int64_t fl_color_edited = 0; // colour the colour chooser edits: 1 stroke, 2 fill, 0 none
    int64_t fl_doEditArrow = 0; // head the arrow-head editor edits: 1 start, 2 end, 0 the table
    bool Fl_EditPopupMenu = false;
    bool fl_ObjectWithArrow = false;
    QString hexColorBack;
    QString hexColorLine;
    int64_t LColor = 0;
    double LSize = 0;
    vk::Ref<THachure> mType_Hatch;
    vk::Ref<TTexture> mType_Texture;

    // --- controls, in the order of their construction ---
    QGroupBox* GroupBox1;
    Attribut_Palette_Canvas& LineColor;
    Attribut_Palette_TextField& Tr_L_TextField; // stroke opacity, percent
    QLabel* Label2;
    Attribut_Palette_Canvas& CDottedLine; // dash pattern and arrow heads
    Attribut_Palette_PopupMenu& PopupMenu1; // line width
    QGroupBox* GroupBox2;
    Attribut_Palette_Canvas& FondColor;
    Attribut_Palette_CheckBox& CheckBox1; // fill on
    Attribut_Palette_TextField& Tr_F_TextField; // fill opacity, percent
    QLabel* Label1;
    Attribut_Palette_Canvas& FondTexture; // hatch or texture
    Attribut_Palette_CheckBox& CheckBox2; // hatch or texture shown as on
    Attribut_Palette_TextField& scale_TextField; // hatch and texture scale
    QLabel* Label3;
    QLabel* Label4;
    Attribut_Palette_TextField& epHT_TextField; // hatch and texture line width
    vk::Timer TimerMinimize; // the collapse

    // --- window ---
    // Content height: 190 expanded, 0 collapsed to the title bar.
    int64_t Height() const;
    void SetHeight(int64_t height);
    static constexpr int64_t MinimumHeight() { return Hauteur_Depliee; }
    static constexpr int64_t Largeur = 160;
    static constexpr int64_t Hauteur_Depliee = 190;

    // Asks for a collapse Gbl_Minimize_Delay milliseconds from now; every call restarts the
    // count, so a run of requests gives one collapse.
    void Minimize();
    // The timer's action: collapses when the settings allow it and nothing needs the palette.
    void TimerMinimize_Action();

    // Window events.
    void Activated();
    void Deactivated();
    void Moved();
    // Whether the close is cancelled: outside quitting the palette hides instead.
    bool CancelClosing(bool appQuitting);
    void Palette_KeyDown(const QString& key);
    void Palette_MouseEnter();
    void Palette_MouseExit();
    // The palette base's steps are the ones above.
    void Event_Activated() override { Activated(); }
    void Event_Deactivated() override { Deactivated(); }
    void Event_Moved() override { Moved(); }
    bool Event_CancelClosing(bool appQuitting) override { return CancelClosing(appQuitting); }
    // A key typed in the palette goes to Palette_KeyDown, and never on to Qt.
    bool Event_KeyDown(const QString& key) override
    {
        Palette_KeyDown(key);
        return true;
    }
    void Event_MouseEnter() override { Palette_MouseEnter(); }
    void Event_MouseExit() override { Palette_MouseExit(); }

    // --- the palette as the drawing window reads and tells it (Palettes_Fenetre::Porte_Attributs) ---
    Palettes_Fenetre::Attributs_Creation Reglages() const override;
    const vk::Ref<TPointille>& Pointille() const override { return DottedLine; }
    const vk::Ref<TArrow>& Fleche_Debut() const override { return ArrowBegin; }
    const vk::Ref<TArrow>& Fleche_Fin() const override { return ArrowEnd; }
    const vk::Ref<THachure>& Hachure() const override { return mType_Hatch; }
    const vk::Ref<TTexture>& Texture() const override { return mType_Texture; }
    double Epaisseur_Hachure() const override;
    double Echelle_Texture() const override;
    void Montre_Couleur_Trait(int64_t couleur) override;
    void Deplie() override { SetHeight(MinimumHeight()); }
    void Replie() override { Minimize(); }

    // --- colour swatches and the colour chooser ---
    void LineColor_Paint(QPainter& g);
    void FondColor_Paint(QPainter& g);
    void LineColor_MouseDown();
    void FondColor_MouseDown();
    // A colour confirmed in the colour chooser goes to the colour being edited.
    void ColorPicker1_ColorSelected(const vk::Color& colour);
    void ColorPicker1_Closed();
    // A free colour as the objects and the files hold it: "&h" and eight hexadecimal digits.
    static QString Texte_Couleur(const vk::Color& colour);

    // --- opacity fields and fill switch ---
    void Tr_L_TextField_KeyDown(const QString& key);
    void Tr_F_TextField_KeyDown(const QString& key);
    void Tr_L_TextField_FocusReceived(Attribut_Palette_TextField& field);
    void CheckBox1_ValueChanged();

    // --- line width ---
    // Makes the width current and selects it in the width menu; applies nothing to a drawing.
    void SetLSize(double width) override;
    // Refills the width menu from the line-width table and makes the default width current.
    void Update_PopupMenu1();
    void PopupMenu1_Opening();
    void PopupMenu1_SelectionChanged();
    // The width as the menu writes it: the locale's decimal mark, no trailing zeros.
    static QString Texte_Epaisseur(double width);

    // --- dash and arrow swatch ---
    // The continuous line: no dash lengths.
    void SetContinuousLine();
    void CDottedLine_Paint(QPainter& painter);
    // A press at x: an end zone (while arrow ends show) offers that end's heads, elsewhere the
    // dash patterns; the choice goes to the palette and to the selection.
    void CDottedLine_MouseDown(int64_t x);
    // Draws the dash pattern along y from the swatch's start margin to `end`; the walk always
    // ends, whatever lengths the pattern holds.
    static void Trace_Pointille(vk::Graphics& g, const vk::Array<double>& lengths, double y, double end);

    // --- hatch and texture ---
    void FondTexture_Paint(QPainter& painter);
    // Empties the held pattern and shows the hatch and texture chooser under the swatch.
    void FondTexture_MouseDown();
    void CheckBox2_ValueChanged();
    void scale_TextField_KeyDown(const QString& key);
    void epHT_TextField_KeyDown(const QString& key);

    // --- the palette as the drawing kinds fill it (each writes and redraws as the rules above say)
    void Montre_Trait(
        int64_t couleur, const QString& hex, int64_t opacite, std::optional<double> epaisseur) override;
    void Montre_Fond(int64_t couleur, const QString& hex, int64_t opacite, bool rempli) override;
    void Montre_Pointille(const TPointille* pointille) override;
    void Montre_Fleches(const vk::Ref<TArrow>& debut, const vk::Ref<TArrow>& fin, bool avecFleches) override;
    void Montre_Hachure_Texture(
        bool lignes, const vk::Ref<THachure>& hachure, const vk::Ref<TTexture>& texture) override;
    void Montre_Mesures_Hachure(double echelle, double epaisseur) override;

private:
    void _CreateControls0();
    void Opening();
    void Lie_Evenements();
    void Opacite_Validee(Attribut_Palette_TextField& field, bool line);
    void Champ_Motif_Valide(Attribut_Palette_TextField& field, double bound, bool scale);
    void Menu_Pointilles();
    void Menu_Fleches(bool start);
    void Ouvre_Selecteur(int64_t index, const QString& hex, int64_t edited);
};

namespace Module1 {
// The one attributes palette; the preferences reader creates it at start-up.
inline vk::Ref<Attribut_Palette> Palette_Attributs;
} // namespace Module1
