#pragma once

// The text palette: a small floating window showing the font, size, style (bold, italic,
// underlined) and alignment (left, centred, right) of the selected text, of the text being
// edited in place or of new texts, and passing the user's choices to the front drawing window.
//
// The drawing window and the tools palette push a text's attributes in with Affiche_Donnees,
// under a guard that keeps the palette from sending them back. Row i of the font menu stands for
// element i of Liste_Fonts_Menu; rows 0 to 8 of the size menu for entries 0 to 8 of
// Tab_TextSizes, row 9 for a size to be asked for ("..." or "12.5..."). Alignment codes: 0 left,
// 1 centred, 2 right. The palette folds down to its title bar a moment after it stops being
// needed, turns translucent while the mouse is outside it and only hides when closed.

#include "common/Palettes_Fenetre.h"
#include "common/controls/BevelButton.h"
#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"
#include "platform/base/Timer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>

class WDessin;

// A style or alignment button: the program's own push button, whose Value shows it pressed; the
// button never changes it itself, the palette decides.
class Text_Palette_Button : public bevelButtonReplacement {
public:
    Text_Palette_Button(QWidget* parent, int64_t index);

    int64_t Index() const { return mIndex; }
    // Shows the button pressed or released; raises nothing.
    void setValue(bool value) { SetValue(value); }

private:
    int64_t mIndex;
};

class Text_Palette : public Palette_Window, public Palettes_Fenetre::Porte_Texte {
public:
    static constexpr int Largeur = 90;
    static constexpr int Hauteur = 150;

    Text_Palette();
    ~Text_Palette() override;

    // ---- Controls
    QLabel Label1;
    QLabel Label2;
    QComboBox PopupMenuFont;
    QComboBox PopupMenu2;
    std::array<Text_Palette_Button*, 3> BevelButtonStyle {}; // "B", "I", "U"
    std::array<Text_Palette_Button*, 3> BevelButtonPos {}; // "I..", ".I.", "..I"
    vk::Timer TimerMinimize;

    // ---- State
    bool Expanded = false; // open at full size; false from a collapse request on
    QString TPFont = QStringLiteral("Helvetica"); // the font last shown
    double TPSize = 9.0; // the size last shown
    bool Affichage_En_Cours() const { return Fl_AfficheDonnees; }

    // ---- Showing a text's attributes
    void Affiche_Donnees(
        const QString& font, double size, bool bold, bool italic, bool underline, int64_t alignment) override;
    // The same with an integer size and the text layout's alignment.
    void Affiche_Donnees(const QString& font, int64_t size, bool bold, bool italic, bool underline,
        Qt::Alignment alignment) override;
    // True opens the palette out at once; false lets it fold after Gbl_Minimize_Delay ms.
    void ChangeTaille(bool expand) override;
    // (Expanded and isVisible as the drawing window reads them: Palettes_Fenetre::Porte_Texte.)
    bool Depliee() const override { return Expanded; }
    bool Visible() const override { return isVisible(); }
    void Update_PopupMenu2();
    void build_PopupMenuFont();

    // ---- Handlers
    void PopupMenuFont_SelectionChanged();
    void PopupMenu2_SelectionChanged();
    void BevelButtonStyle_Action(Text_Palette_Button& button);
    void BevelButtonPos_Action(Text_Palette_Button& button);
    void TimerMinimize_Action();
    void Event_Opening();
    void Event_Activated() override;
    void Event_Deactivated() override;
    void Event_Moved() override;
    bool Event_CancelClosing(bool quitting) override;
    bool Event_KeyDown(const QString& key) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;

private:
    void _CreateControls0();
    // Shows the font in the font menu: its row, or its name in a box with no row chosen.
    void Montre_Police(const QString& font);
    // A row chosen in a menu goes to the front drawing's command.
    void Choix_Menu(QComboBox& menu, void (WDessin::*command)(int64_t));

    bool Fl_AfficheDonnees = false; // the palette is filling its own controls
};

namespace Module1 {
// The one text palette; the preferences reader creates it at start-up.
inline vk::Ref<Text_Palette> Palette_Text;
} // namespace Module1
