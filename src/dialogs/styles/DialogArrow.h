#pragma once

// The arrow-head window, in one of two modes fixed as it opens.
//
// Editor (the Edit menu's "Arrows...", or the attributes palette with a drawing in front and
// nothing selected; the palette's fl_doEditArrow 0): the sixteen heads of Module1::Tab_Arrows as
// a strip of cells across the top (Canvas1); a press on a cell takes that entry into the working
// head mArrow, and Apply writes mArrow into that entry in place (every holder of the entry sees
// it), as often as the user likes, the window staying open until Close. Changes not applied are
// lost when another cell is picked.
//
// Chooser (the palette's fl_doEditArrow 1 or 2): no strip, everything else 34 pixels higher, the
// window 209 high; mArrow starts as the palette's start (1) or end head, and Apply hides the
// window with fl_isOK set, for the palette to take mArrow. Close clears fl_isOK in both modes.
// Escape and the close box press Close.
//
// The controls show mArrow: the radio button of its type (choosing one sets the type and adapts
// the captions, the angle field and "filled"), its two lengths, number and offset as numbers in
// the user's notation, its angle in the drawing's angle unit (degrees and grades with one
// decimal) for the types drawn at an angle. Every paint of the preview (Canvas2) reads the
// fields back into mArrow first and draws it on a short shaft; Canvas3 shows a small picture of
// each type beside its radio button. The angle unit is the front drawing's, else the default
// settings'; an unknown unit code is taken as degrees.

#include "dialogs/base/Dialog_Window.h"
#include "platform/base/Ref.h"
#include "platform/graphics/Canvas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

class TArrow;

class DialogArrow : public Dialog_Single<DialogArrow> {
public:
    DialogArrow();

    double Coef_UAngle = 0; // degrees to the unit the angle is shown in
    bool fl_DoEdit = false; // DoEdit is filling the controls: the preview reads nothing back
    bool& fl_isOK = IsOK;
    vk::Ref<TArrow> mArrow;
    int64_t SelectedArrow = 0;
    int64_t SUnite_angle = 0;

    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 140, 44, 181, 188 });
    QLabel& dim1Label = Make<QLabel>(QStringLiteral("dim1Label"), { 140, 72, 73, 20 }, &GroupBox2);
    QLineEdit& dim1EditField = Make<QLineEdit>(QStringLiteral("dim1EditField"), { 218, 71, 45, 22 }, &GroupBox2);
    QLabel& unit1Label = Make<QLabel>(QStringLiteral("unit1Label"), { 268, 72, 53, 20 }, &GroupBox2);
    QLabel& angleLabel = Make<QLabel>(QStringLiteral("angleLabel"), { 140, 124, 73, 20 }, &GroupBox2);
    QLineEdit& angleEditField
        = Make<QLineEdit>(QStringLiteral("angleEditField"), { 218, 123, 45, 22 }, &GroupBox2);
    QLabel& unitAngleLabel = Make<QLabel>(QStringLiteral("unitAngleLabel"), { 267, 124, 54, 20 }, &GroupBox2);
    QLabel& dim2Label = Make<QLabel>(QStringLiteral("dim2Label"), { 140, 98, 73, 20 }, &GroupBox2);
    QLineEdit& dim2EditField = Make<QLineEdit>(QStringLiteral("dim2EditField"), { 218, 97, 45, 22 }, &GroupBox2);
    QLabel& unit2Label = Make<QLabel>(QStringLiteral("unit2Label"), { 267, 98, 54, 20 }, &GroupBox2);
    QCheckBox& CB_filled = Make<QCheckBox>(QStringLiteral("CB_filled"), { 218, 207, 83, 20 }, &GroupBox2);
    QLineEdit& nombreEditField
        = Make<QLineEdit>(QStringLiteral("nombreEditField"), { 218, 149, 45, 22 }, &GroupBox2);
    QLabel& nombreLabel = Make<QLabel>(QStringLiteral("nombreLabel"), { 140, 150, 73, 20 }, &GroupBox2);
    QLineEdit& deltaEditField
        = Make<QLineEdit>(QStringLiteral("deltaEditField"), { 218, 175, 45, 22 }, &GroupBox2);
    QLabel& offsetLabel = Make<QLabel>(QStringLiteral("offsetLabel"), { 140, 176, 73, 20 }, &GroupBox2);
    QLabel& unit3Label = Make<QLabel>(QStringLiteral("unit3Label"), { 267, 176, 54, 20 }, &GroupBox2);
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 19, 44, 110, 188 });
    QRadioButton& RB_ovale = Make<QRadioButton>(QStringLiteral("RB_ovale"), { 24, 62, 25, 20 }, &GroupBox1);
    QRadioButton& RB_rectangle = Make<QRadioButton>(QStringLiteral("RB_rectangle"), { 24, 86, 25, 20 }, &GroupBox1);
    QRadioButton& RB_losange = Make<QRadioButton>(QStringLiteral("RB_losange"), { 24, 110, 25, 20 }, &GroupBox1);
    QRadioButton& RB_trait = Make<QRadioButton>(QStringLiteral("RB_trait"), { 24, 206, 25, 20 }, &GroupBox1);
    QRadioButton& RB_arrow = Make<QRadioButton>(QStringLiteral("RB_arrow"), { 24, 134, 25, 20 }, &GroupBox1);
    QRadioButton& RB_triangle = Make<QRadioButton>(QStringLiteral("RB_triangle"), { 24, 158, 25, 20 }, &GroupBox1);
    QRadioButton& RB_arrow2 = Make<QRadioButton>(QStringLiteral("RB_arrow2"), { 24, 182, 25, 20 }, &GroupBox1);
    vk::Canvas& Canvas3 = Make<vk::Canvas>(QStringLiteral("Canvas3"), { 46, 58, 82, 172 }, &GroupBox1);
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 332, 172, 70, 20 });
    QPushButton& PushButton3 = Make<QPushButton>(QStringLiteral("PushButton3"), { 332, 204, 70, 20 });
    QGroupBox& GroupBox3 = Make<QGroupBox>(QStringLiteral("GroupBox3"), { 332, 45, 70, 70 });
    vk::Canvas& Canvas2 = Make<vk::Canvas>(QStringLiteral("Canvas2"), { 339, 63, 56, 46 }, &GroupBox3);
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 11, 11, 400, 20 });

    // Shows mArrow in the controls and asks the strip and the preview to repaint.
    void DoEdit();
    // Reads the five fields and "filled" into mArrow; its type is the radio buttons'.
    void Lit_Donnees();

    void PushButton1_Pressed();
    void PushButton3_Pressed();
    // A press on the strip: the cell under x becomes the entry edited. Never starts a drag.
    bool Canvas1_MouseDown(int64_t x, int64_t y);

protected:
    void Event_Opening() override;
    void Event_Activate() override;
    void Event_MouseEnter() override;

private:
    // The radio button of a head type, null for a type that has none.
    QRadioButton* Bouton_Type(int64_t type);
    // What choosing the radio button of `type` sets up.
    void Choix_Type(int64_t type);
    void Montre_Unite();
    void Canvas1_Paint(vk::Graphics& g);
    void Canvas2_Paint(vk::Graphics& g);
    static void Canvas3_Paint(vk::Graphics& g);
};
