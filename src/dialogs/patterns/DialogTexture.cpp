/*
 * Lets the user pick a texture from a grid of swatches and see it in a larger preview at the scale
 * typed. STex holds the choice: a press on a swatch moves it, and both the highlight and the
 * preview follow it. OK and a double-click set IsOK and hide the window, while Cancel clears IsOK.
 * The line width is not held back for OK but goes into Module1::Ep_Hatch_Texture as it is typed.
 */
#include "dialogs/patterns/DialogTexture.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/patterns/Pattern_Fields.h"
#include "palettes/attributes/Module1_PatternIcons.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/SystemAppearance.h"

DialogTexture::DialogTexture()
    : Dialog_Single(
        QStringLiteral("DialogTexture"), Translation::dc_MTextures(), Dialog_Frame { 500, 266, false, true })
{
    // Six columns and six rows of touching 40-pixel swatches, row by row from 13, 13.
    for (int64_t i = 0; i < Nb_Textures; ++i) {
        // Swatch 8, for example, falls in column 2 of row 1, at 93, 53.
        const int left = 13 + 40 * static_cast<int>(i % 6);
        const int top = 13 + 40 * static_cast<int>(i / 6);
        vk::Canvas& swatch = Make<vk::Canvas>(QStringLiteral("CTab_T"), { left, top, 40, 40 }, nullptr, i,
            QStringLiteral("DialogTexture:CTab_T"));
        swatch.Paint = [this, i](vk::Graphics& g, const vk::Array<QRect>&) { CTab_T_Paint(i, g); };
        swatch.MouseDown = [this, i](int64_t, int64_t) { return CTab_T_MouseDown(i); };
        swatch.DoublePressed = [this](int64_t, int64_t) { CTab_T_DoublePressed(); };
    }
    PushButton1.setText(Translation::dc_OKButton());
    PushButton2.setText(Translation::dc_CancelButton());
    TextField1.setText(QStringLiteral("1"));
    Label1.setText(Translation::dc_Scale());
    Label7.setText(Translation::dc_Lines());
    Label8.setText(Translation::dc_pixels());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vk::BlackOnWhite(TextField1);
    vk::BlackOnWhite(EditField4);

    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton2);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
    Canvas1.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };
    connect(&TextField1, &QLineEdit::textChanged, this, [this] { Canvas1.Refresh(); });
    // What the user types: the width the window shows as it opens is no change of it.
    connect(&EditField4, &QLineEdit::textEdited, this, [this] {
        vk::guardEvent(
            QStringLiteral("DialogTexture:EditField4_TextChanged"), [this] { EditField4_TextChanged(); });
    });
}

void DialogTexture::Event_Opening()
{
    if (Module1::Fl_Edit_Table)
        PushButton1.setText(Translation::dc_Edit());
    STex = 0;
    // setText does not fire textEdited, so filling the field does not write the shared width back.
    EditField4.setText(Motifs::Texte_Nombre(Module1::Ep_Hatch_Texture));
    // Selects the whole scale text, so that typing replaces it.
    TextField1.setSelection(0, 255);
}

void DialogTexture::Event_MouseEnter()
{
    ShowArrowPointer();
}

void DialogTexture::CTab_T_Paint(int64_t index, vk::Graphics& g)
{
    const vk::Canvas& swatch = CTab_T(index);
    const Motifs::Trait_Des_Vignettes trait;
    // Swatches keep scale 1 whatever the scale field says; only the preview follows that field.
    Module1::Draw_Texture_Icon(
        g, swatch.width() - 1, swatch.height() - 1, Module1::Tab_Textures(index), 1.0, index == STex);
}

bool DialogTexture::CTab_T_MouseDown(int64_t index)
{
    // The old index is kept so that its swatch can be repainted without the highlight once STex
    // has moved.
    const int64_t previous = STex;
    STex = index;
    CTab_T(previous).Refresh();
    CTab_T(STex).Refresh();
    Canvas1.Refresh();
    return false;
}

void DialogTexture::CTab_T_DoublePressed()
{
    // The press of the double-click has chosen the swatch already.
    IsOK = true;
    hide();
}

double DialogTexture::Echelle() const
{
    const double scale = Motifs::Lit_Nombre(TextField1.text());
    // Zero, a negative number and a NaN all fail the test and give 1, so the preview gets a scale
    // above 0 even while the field is half typed: 0.5 stays 0.5, and -2 becomes 1.
    return scale > 0 ? scale : 1.0;
}

void DialogTexture::Canvas1_Paint(vk::Graphics& g)
{
    Module1::Draw_Texture_Icon(
        g, Canvas1.width() - 1, Canvas1.height() - 1, Module1::Tab_Textures(STex), Echelle(), false);
}

void DialogTexture::PushButton1_Pressed()
{
    IsOK = true;
    hide();
}

void DialogTexture::PushButton2_Pressed()
{
    // Only the flag tells this end from OK; STex and the line width stay as they are.
    IsOK = false;
    hide();
}

void DialogTexture::EditField4_TextChanged()
{
    // Runs at each edit, so typing 12 stores 1 and then 12. The value is stored before the preview
    // is asked to repaint.
    Module1::Ep_Hatch_Texture = Motifs::Lit_Nombre(EditField4.text());
    Canvas1.Refresh();
}
