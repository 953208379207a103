#pragma once

// The tools palette: the small floating window from which the user chooses the current drawing
// tool. One instance lives for the whole run in Module1::Palette_Outils; its close box hides it.
//
// It holds the current tool of every drawing window (Tool_Selected), makes a tool current
// through DoSelectTools whoever asks (its buttons, the one-letter keys, the menus, the context
// menu, the command line, the scripts, the composed-line styles, the drawing code), and keeps the
// program's internal clipboard of drawing objects, so that objects copied in one drawing can be
// pasted into another.
//
// Tool numbers 0 to 40 are the buttons' indices; the negative states without a button are named
// beside them in common/Module1_ToolNumbers.h.
//
// The window is 140 pixels wide with every button in view, or 28 pixels wide showing only the
// first column: the head of each of the eleven tool families, which then shows the icon of the
// family's current member.

#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "palettes/base/Palette_Window.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class Objet_Dessin;

namespace vk {
class Graphics;
}

class Tools_Palette : public Palette_Window, public Palettes_Fenetre::Porte_Outils {
public:
    // The tool numbers by their names (common/Module1_ToolNumbers.h), kept as the palette's own.
    static constexpr int64_t Outil_Fleche = Module1::Outil_Fleche;
    static constexpr int64_t Outil_Texte = Module1::Outil_Texte;
    static constexpr int64_t Outil_Ligne = Module1::Outil_Ligne;
    static constexpr int64_t Outil_Rect = Module1::Outil_Rect;
    static constexpr int64_t Outil_Ligne_Centre = Module1::Outil_Ligne_Centre;
    static constexpr int64_t Outil_Ovale = Module1::Outil_Ovale;
    static constexpr int64_t Outil_Arc = Module1::Outil_Arc;
    static constexpr int64_t Outil_Polygone = Module1::Outil_Polygone;
    static constexpr int64_t Outil_Decoupe = Module1::Outil_Decoupe;
    static constexpr int64_t Outil_Zoom = Module1::Outil_Zoom;
    static constexpr int64_t Outil_Cote = Module1::Outil_Cote;
    static constexpr int64_t Outil_Ligne_Contrainte = Module1::Outil_Ligne_Contrainte;
    static constexpr int64_t Outil_Coupe_Lignes = Module1::Outil_Coupe_Lignes;
    static constexpr int64_t Outil_Paralleles = Module1::Outil_Paralleles;
    static constexpr int64_t Outil_Lasso = Module1::Outil_Lasso;
    static constexpr int64_t Outil_Main = Module1::Outil_Main;
    static constexpr int64_t Outil_Texte_Ligne = Module1::Outil_Texte_Ligne;
    static constexpr int64_t Outil_Rotation = Module1::Outil_Rotation;
    static constexpr int64_t Outil_Ligne_Contrainte_Centre = Module1::Outil_Ligne_Contrainte_Centre;
    static constexpr int64_t Outil_Rect_Centre = Module1::Outil_Rect_Centre;
    static constexpr int64_t Outil_RRect = Module1::Outil_RRect;
    static constexpr int64_t Outil_RRect_Centre = Module1::Outil_RRect_Centre;
    static constexpr int64_t Outil_Cercle_Diametre = Module1::Outil_Cercle_Diametre;
    static constexpr int64_t Outil_Cercle_Rayon = Module1::Outil_Cercle_Rayon;
    static constexpr int64_t Outil_Cercle_Trois_Points = Module1::Outil_Cercle_Trois_Points;
    static constexpr int64_t Outil_Arc_Trois_Points = Module1::Outil_Arc_Trois_Points;
    static constexpr int64_t Outil_Arc_Diametre = Module1::Outil_Arc_Diametre;
    static constexpr int64_t Outil_Arc_Ellipse = Module1::Outil_Arc_Ellipse;
    static constexpr int64_t Outil_Polygone_Regulier = Module1::Outil_Polygone_Regulier;
    static constexpr int64_t Outil_Spline = Module1::Outil_Spline;
    static constexpr int64_t Outil_Crayon = Module1::Outil_Crayon;
    static constexpr int64_t Outil_Cote_Multiple = Module1::Outil_Cote_Multiple;
    static constexpr int64_t Outil_Cote_Angulaire = Module1::Outil_Cote_Angulaire;
    static constexpr int64_t Outil_Chanfrein = Module1::Outil_Chanfrein;
    static constexpr int64_t Outil_Conge = Module1::Outil_Conge;
    static constexpr int64_t Outil_Mesure = Module1::Outil_Mesure;
    static constexpr int64_t Outil_Cote_Rayon = Module1::Outil_Cote_Rayon;
    static constexpr int64_t Outil_Cote_Diametre = Module1::Outil_Cote_Diametre;
    static constexpr int64_t Outil_Ciseaux = Module1::Outil_Ciseaux;
    static constexpr int64_t Outil_Bezier = Module1::Outil_Bezier;
    static constexpr int64_t Outil_Texte_Ligne_Centre = Module1::Outil_Texte_Ligne_Centre;
    static constexpr int64_t Nb_Boutons = 41;

    // Window sizes: wide shows every button, narrow only the first column.
    static constexpr int Largeur_Large = 140;
    static constexpr int Largeur_Etroite = 28;
    static constexpr int Hauteur = 265;

    // A tool button: a 28 × 24 canvas whose index is the number of its tool. It has no
    // behaviour of its own; the palette's Tools_ handlers act for it.
    class Bouton_Outil : public vk::Canvas {
    public:
        Bouton_Outil(int64_t index, Tools_Palette& palette);
        int64_t Index() const { return mIndex; }

    private:
        int64_t mIndex;
    };

    // Builds the window invisible, with its buttons and timer, at its stored place, translucent,
    // narrow or wide after the preference, the clipboard emptied. Whoever makes it shows it.
    Tools_Palette();
    ~Tools_Palette() override;

    // ---- Tool selection.
    // (Tool_Selected, the current tool: Palettes_Fenetre::Porte_Outils.)
    int64_t Before = 0; // the tool current before the last change (which button to repaint)
    int64_t DownOn = 0; // kept with the window's other state; nothing reads it
    bool MDown = false; // kept with the window's other state; nothing reads it
    bool Fl_L_doubleclick = false; // a button was double-clicked since the mouse last came or went

    // Makes tool n current for the front drawing: refused with a beep while there is none or a
    // tool action is under way; then the cursor kind, the command line, the neighbouring palettes,
    // the selection and, on the option gesture, the tool's options window follow the tool.
    void DoSelectTools(int64_t n) override;
    // Asks for the options window of the current tool a tenth of a second from now; a second
    // request within that time postpones the window rather than opening two.
    virtual void Display_Options_Tools();
    // The options timer's run: the options window of the tool current now.
    void Timer1_Action();

    // The family of tool (its row of buttons) is represented by this head in the narrow palette;
    // -1 for a number that has no button.
    static int64_t Tete_Famille(int64_t tool);

    // ---- One-letter tool shortcuts.
    QString Last_Key;
    int64_t Nb_Same_Key = 0;
    int64_t Time_Last_Key = 0;
    // A key typed anywhere that routes keys to the palette: a family letter chooses the next
    // member of the family when it repeats within 45 ticks, the space bar asks for options.
    void KeyPressed(const QString& key) override;
    // The same at a given tick count.
    void KeyPressed(const QString& key, int64_t now);

    // ---- Internal object clipboard (Liste_Copie, Dim_Copie, List_Name_Layer:
    // Palettes_Fenetre::Porte_Outils).
    // Puts the frame of the stored objects into element 0's two points.
    void Calcul_RectBounds_Liste() override;

    QRect FrameOnScreen() const override { return frameGeometry(); }

    // ---- Window.
    // The button of a tool number from 0 to 40 (OutOfBoundsException otherwise).
    Bouton_Outil& Tools(int64_t index);
    vk::Timer& Timer1() { return *mTimer1; }
    // Makes the palette translucent when the mouse is outside it.
    virtual void Test_Mouse();
    // The same with the mouse at that screen position.
    void Test_Mouse(const QPoint& mouse);
    // The mouse is outside the window's content rectangle; its right and bottom edges count in.
    static bool Souris_Dehors(const QPoint& mouse, const QRect& content);
    // The window is the narrow palette (its first column only).
    bool Est_Etroite() const { return width() <= Largeur_Etroite; }
    // The wide palette's width: every button, and its title whole in its title bar.
    int FullWidth() const;

    // Window events.
    void Event_Opening();
    void Event_Activated() override;
    void Event_Moved() override;
    void Event_MouseEnter() override;
    // The same with the mouse at that horizontal screen position.
    void Event_MouseEnter(int64_t mouseX);
    void Event_MouseExit() override;
    void Event_MouseMove();
    // True cancels the close: the close box hides the palette unless the application quits.
    bool Event_CancelClosing(bool appQuitting) override;
    bool Event_KeyDown(const QString& key) override;

    // Button handlers.
    bool Tools_MouseDown(Bouton_Outil& button);
    void Tools_MouseUp(Bouton_Outil& button);
    void Tools_DoublePressed(Bouton_Outil& button);
    void Tools_Opening(Bouton_Outil& button);
    void Tools_Paint(Bouton_Outil& button, vk::Graphics& g);

    // The icon of a tool, drawn on a 28 × 24 button moved by `offset` when pressed.
    static void Dessine_Icone(int64_t tool, vk::Graphics& g, int64_t offset);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // The palette widens by where the pointer came in: Event_MouseEnter at its x.
    void Event_MouseEnter_At(const QPointF& globalPosition) override;

private:
    void Layout();
    void CreateControls();

    // The steps in which the members of one family differ.
    void DoSelect_Ligne();
    void DoSelect_Rect();
    void DoSelect_Oval();
    void DoSelect_Arc();
    void DoSelect_Polygon();
    void DoSelect_Cotation();
    void DoSelect_Coupe_Prolonge();
    void DoSelect_Parallel();
    void DoSelect_Rotation();
    void DoSelect_TextWithLine();

    // The option gesture: Alt/Option or Command held, or a double-click on the button.
    bool Geste_Option() const;
    void Selection_Etapes(int64_t previous, int64_t n);
    void Etape_Outil(int64_t n);
    void Etapes_Finales();

    std::array<Bouton_Outil*, Nb_Boutons> mTools {};
    std::unique_ptr<vk::Timer> mTimer1;
};

namespace Module1 {
// The one tools palette; the preferences reader makes it at start-up.
inline vk::Ref<Tools_Palette> Palette_Outils;
} // namespace Module1
