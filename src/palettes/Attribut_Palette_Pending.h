#pragma once

// PENDING: a stand-in for the attributes palette, until the palette window itself is built
// (its controls, swatches, menus, colour chooser and the handlers that apply a change to the
// selection of the front drawing). It holds what the drawing objects write into the palette when
// they show their style, with the palette's values after its opening, so that the objects'
// display can be written and checked now. The window replaces this header.
//
// Rules for code that writes into the palette, as for the window:
// - set Module1::Fl_Affiche_Attributs before the first write and clear it after the last, so
//   that nothing written flows back into the drawing (each control counts the changes made
//   without that guard: the window would apply them to the selection);
// - after changing what a swatch shows, ask the swatch for a redraw (Invalidate): LineColor for
//   LColor and hexColorLine, FondColor for FColor and hexColorBack, CDottedLine for DottedLine,
//   the arrow heads and fl_ObjectWithArrow, FondTexture for mType_Hatch and mType_Texture;
// - set LSize only through SetLSize, and change DottedLine, ArrowBegin and ArrowEnd only
//   through their own operations (or SetContinuousLine): holders of them see the change.

#include "common/Module1_Globals.h"
#include "model/TArrow.h"
#include "model/TPointille.h"
#include "platform/Numbers.h"
#include "platform/Ref.h"

#include <QString>

#include <cstdint>
#include <utility>

class THachure;
class TTexture;

// A text field of the palette: opacities, texture scale, hatch line width.
class Attribut_Palette_TextField {
public:
    explicit Attribut_Palette_TextField(QString text = QString())
        : mText(std::move(text))
    {
    }
    const QString& Text() const { return mText; }
    void SetText(const QString& text)
    {
        if (text != mText && !Module1::Fl_Affiche_Attributs)
            ++Nb_Changements_Appliques;
        mText = text;
    }
    // Changes made while the guard flag was clear (the window applies those to the selection).
    int64_t Nb_Changements_Appliques = 0;

private:
    QString mText;
};

// A check box of the palette: fill on, hatch or texture on.
class Attribut_Palette_CheckBox {
public:
    bool Value() const { return mValue; }
    void SetValue(bool value)
    {
        if (value != mValue && !Module1::Fl_Affiche_Attributs)
            ++Nb_Changements_Appliques;
        mValue = value;
    }
    int64_t Nb_Changements_Appliques = 0;

private:
    bool mValue = false;
};

// A swatch of the palette, redrawn later when asked.
class Attribut_Palette_Canvas {
public:
    void Invalidate() { ++Nb_Invalidate; }
    int64_t Nb_Invalidate = 0;
};

class Attribut_Palette {
public:
    // The palette as its opening leaves it: black line, white fill, continuous line without
    // arrow heads, no hatch or texture, full opacities, scale 1, the default hatch line width.
    Attribut_Palette()
        : ArrowBegin(vk::Ref<TArrow>::make())
        , ArrowEnd(vk::Ref<TArrow>::make())
        , DottedLine(vk::Ref<TPointille>::make())
        , Tr_L_TextField(QStringLiteral("100"))
        , Tr_F_TextField(QStringLiteral("100"))
        , scale_TextField(QStringLiteral("1"))
        , epHT_TextField(vk::Str(Module1::Ep_Hatch_Texture))
    {
    }

    vk::Ref<TArrow> ArrowBegin;
    vk::Ref<TArrow> ArrowEnd;
    vk::Ref<TPointille> DottedLine;
    int64_t FColor = 0;
    bool Fl_EditPopupMenu = true;
    bool fl_ObjectWithArrow = false;
    QString hexColorBack;
    QString hexColorLine;
    int64_t LColor = 7;
    double LSize = 0.75;
    vk::Ref<THachure> mType_Hatch;
    vk::Ref<TTexture> mType_Texture;

    Attribut_Palette_TextField Tr_L_TextField; // line opacity
    Attribut_Palette_TextField Tr_F_TextField; // fill opacity
    Attribut_Palette_TextField scale_TextField; // hatch and texture scale
    Attribut_Palette_TextField epHT_TextField; // hatch and texture line width
    Attribut_Palette_CheckBox CheckBox1; // fill on
    Attribut_Palette_CheckBox CheckBox2; // hatch or texture on
    Attribut_Palette_Canvas LineColor;
    Attribut_Palette_Canvas FondColor;
    Attribut_Palette_Canvas CDottedLine; // dash and arrow swatch
    Attribut_Palette_Canvas FondTexture; // hatch or texture swatch

    // PENDING: the window also selects the width in its line-width menu (the row of the first
    // nine widths equal to it, or the tenth row, which then holds it).
    void SetLSize(double width)
    {
        Fl_EditPopupMenu = false;
        LSize = width;
        Fl_EditPopupMenu = true;
    }

    // The continuous line: no dash lengths.
    void SetContinuousLine() { DottedLine->valeurs.RemoveAll(); }
};

namespace Module1 {
// The one attributes palette; the preferences reader creates it at start-up.
inline vk::Ref<Attribut_Palette> Palette_Attributs;
} // namespace Module1
