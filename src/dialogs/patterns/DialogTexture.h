#pragma once

// The texture chooser ("Textures..."): the 36 textures of the application's texture table as
// swatches, beside a preview of the chosen one at the scale typed under it and with the width of
// texture lines, which the window shows and sets.
//
// Two openers, told apart by Module1::Fl_Edit_Table, which the window reads once, as it opens:
// the application's texture editing (the accepting button reads "Edit"), and a drawing's texture
// fill (it reads "OK"), which reads the scale from TextField1 and the width from EditField4. The
// window hands back the index of the chosen texture (STex) and whether the user accepted (IsOK).
// A click on a swatch chooses it; a double-click chooses and accepts. Every change of the width
// field goes into Module1::Ep_Hatch_Texture at once and stays, accepted or not. The scale is held
// nowhere but in TextField1's text; 0 or less, or no number, counts as 1.
//
// Return accepts and Escape cancels; the window has no close box.

#include "dialogs/base/Dialog_Window.h"
#include "platform/graphics/Canvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

namespace vk {
class Graphics;
}

class DialogTexture : public Dialog_Single<DialogTexture> {
public:
    DialogTexture();

    static constexpr int64_t Nb_Textures = 36;

    // Index in Module1::Tab_Textures of the chosen texture; 0 at opening.
    int64_t STex = 0;

    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 273, 13, 205, 160 }, nullptr, -1,
        QStringLiteral("DialogTexture:Canvas1"));
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 287, 227, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 396, 227, 70, 20 });
    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 312, 190, 40, 22 });
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 260, 191, 48, 20 });
    QLineEdit& EditField4 = Make<QLineEdit>(QStringLiteral("EditField4"), { 402, 190, 45, 22 });
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 451, 191, 44, 20 });
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 349, 190, 48, 20 });

    // Swatch i shows entry i of the texture table.
    vk::Canvas& CTab_T(int64_t index) const { return Control<vk::Canvas>(QStringLiteral("CTab_T"), index); }

    bool CTab_T_MouseDown(int64_t index);
    void CTab_T_Paint(int64_t index, vk::Graphics& g);
    void CTab_T_DoublePressed();
    void Canvas1_Paint(vk::Graphics& g);
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void EditField4_TextChanged();

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;

private:
    // The preview's scale: TextField1's number, 1 when that is not above 0.
    double Echelle() const;
};
