#pragma once

// The composed-line styles palette: one row per style of Module1::Tab_ComposedLines, each showing
// its style drawn at its true size along the row, under three buttons: "+" defines a new style
// through a model drawing, "Delete" removes the selected style and "Edit" shows it in the style
// viewer (DialEditComposedLine). A click on a row selects its style, which makes the composed-line
// tool (-10) current; choosing any other tool clears the selection.
//
// The palette exists once (Module1::Palette_ComposedLines), made at start-up, and is hidden
// rather than closed (but while the program quits). It opens where it was left
// (Left_Composed_Lines, Top_Composed_Lines, recorded from its moves once the program has
// started), translucent at Gbl_Transparency, and with the preference "Auto-retractable" it folds
// to its strip of buttons (46 high) Gbl_Minimize_Delay ms after the mouse left it; the mouse
// coming in opens it to its full height again.
//
// Defining a style: EditAddCL opens a drawing titled "Edit composite line number n" holding a red
// line whose length is the model length, and hides the palette meanwhile. Closing that drawing
// (WDessin::Event_CancelClosing) stores the model and calls Retour_Modele, which shows the
// palette again where it stood (when it was shown, and its Window-menu item was not unchecked
// meanwhile), selects the style when it exists and opens the viewer 50 ms later. The model
// drawing is known by its Style_Modele, not by its name alone, so that saving it under another
// name still returns its model.
//
// Sources: Composed_Lines.cpp (window, buttons, timers, events), Composed_Lines_List.cpp (rows,
// selection, Update), Composed_Lines_Edit.cpp (model drawing, viewer).

#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPushButton;
class WDessin;

namespace vk {
class Canvas;
class Graphics;
} // namespace vk

class Composed_Lines : public Palette_Window {
public:
    static constexpr int Largeur = 350;
    static constexpr int Hauteur = 88;
    static constexpr int Hauteur_Repliee = 46;

    Composed_Lines();
    ~Composed_Lines() override;

    // ---- Properties.
    int64_t selectedCL = -1;
    int64_t nbCLCanvas = 1;
    bool fl_DialEditVisible = false;

    // ---- Controls.
    vk::Canvas& CLCanvas(int64_t index) const;
    QPushButton& Button1() const { return *mButton1; }
    QPushButton& Button2() const { return *mButton2; }
    QPushButton& Button3() const { return *mButton3; }
    QTimer Timer1;
    QTimer TimerMinimize;

    // ---- Handlers.
    void CLCanvas_Paint(int64_t index, vk::Graphics& g);
    bool CLCanvas_MouseDown(int64_t index);
    void Button1_Pressed();
    void Button2_Pressed();
    void Button3_Pressed();
    void TimerMinimize_Action();

    // ---- Window events.
    void Event_Opening();
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Moved() override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    // A key typed in the palette goes to the front drawing, or to the snap and tools palettes.
    bool Event_KeyDown(const QString& key) override;

    // ---- Methods.
    // Selects style n (-1: none): its row repaints pressed, the composed-line tool becomes
    // current, "Edit" is enabled and "Delete" too when two styles or more are left.
    void setSelectedCL(int64_t n);
    int64_t getSelectedCL() const { return selectedCL; }
    // Makes one row per style, each high enough for its model, and fixes the height to them.
    void Update();
    // Opens the model drawing of style n (n = the number of styles: a new style).
    void EditAddCL(int64_t n);
    // Shows the selected style in the viewer and keeps its options on OK; its Edit button leads
    // to EditAddCL.
    void Affich_DialEdit();
    // The palette back after a model drawing of style n closed: shown again where it stood,
    // translucent, the style selected and the viewer opened 50 ms later when the style exists.
    void Retour_Modele(int64_t n);
    // Whether the palette is put aside (hidden) while a model drawing is open.
    bool Parquee() const { return mParquee; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    vk::Canvas& Nouvelle_Ligne(int64_t index);
    void Hauteur_Fixe(int height);

    QPushButton* mButton1 = nullptr;
    QPushButton* mButton2 = nullptr;
    QPushButton* mButton3 = nullptr;
    // Whether its Window-menu item is checked, or there is no such item (no menus).
    static bool Item_Menu_Coche();

    std::vector<vk::Canvas*> mLignes;
    bool mParquee = false;
    QPoint mPlace; // where its inside stood when it stepped aside
    bool mMontreeAvant = false;
};

namespace Module1 {
// The one composed-line styles palette; made at start-up.
inline vk::Ref<Composed_Lines> Palette_ComposedLines;
} // namespace Module1

namespace Voisins_Outils {
// The tools palette lets go of the chosen style (-1) when another tool is chosen.
void ComposedLines_setSelectedCL(int64_t style);
} // namespace Voisins_Outils
