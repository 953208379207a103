#pragma once

// The scripts palette: a small floating window with a "+" button, which opens the script editor,
// and under it one picture button per script loaded at start-up (Module1::Tab_Scripts), two to
// a row. A press on a script button with a drawing open draws it pressed; the release starts
// the script on the front drawing (or, with Alt held, opens it in the editor). The button of the
// script last started stays pressed ("engaged") until the script is done with or another tool
// is chosen.
//
// The buttons are made when the palette is made, and again when the scripts are read again (a
// script saved from the editor). A button paints the picture file its script names (an "@2x" file
// on a high-resolution screen, when there is one), or the built-in picture when the name is
// empty; its help tag gives the script's name. The close box hides the palette (the Window menu's
// Scripts item shows it again); its place is kept in Left_ScriptTools and Top_ScriptTools when it
// closes and each time the user moves it, so that it comes back where it was left however the
// program ends.

#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPushButton;

class ScriptTools : public Palette_Window {
public:
    static constexpr int Largeur = 56;
    static constexpr int Hauteur = 54;

    ScriptTools();
    ~ScriptTools() override;

    bool FlEditScrip = false; // the editor was opened from here and is not closed yet
    int64_t LastButtonDown = -1; // the button drawn pressed; -1 none
    bool LFlRunImmediatly = false; // run mode of the script last started
    int64_t PreviousButtonDown = -1; // while pressing: the one pressed before; engaged: the same

    QPushButton& PushButton1() const;
    // Button `index`; OutOfBoundsException beyond the buttons made.
    QWidget& BScript(int64_t index) const;
    int64_t NbBScript() const { return static_cast<int64_t>(mBoutons.size()); }

    // Releases the engaged button.
    void DrawUp_BScript();
    // One button for each script of Module1::Tab_Scripts (at least one), the window sized to
    // them, every button drawn again.
    void Pose_Boutons();

    // ---- Handlers.
    bool BScript_MouseDown(int64_t index);
    void BScript_MouseUp(int64_t index);
    void BScript_Paint(int64_t index, QPainter& g);
    void PushButton1_Pressed();
    bool Event_KeyDown(const QString& key) override;
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Activated() override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    // A move by the user is kept as the palette's place; start-up's placing is not the user's.
    void Event_Moved() override;

    // The name of a picture's high-resolution file: "@2x" before the last ".", or at the end.
    static QString Nom_2x(const QString& name);

private:
    void Event_Opening();

    QPushButton* mPlus = nullptr;
    std::vector<QWidget*> mBoutons;
};

namespace Module1 {
// The one scripts palette; made at start-up with the other palettes.
inline vk::Ref<ScriptTools> Palette_ScriptTools;
} // namespace Module1

namespace Voisins_Outils {
// Whether the scripts palette is shown.
bool ScriptTools_Visible();
// Releases the palette's engaged button.
void ScriptTools_DrawUp_BScript();
} // namespace Voisins_Outils
