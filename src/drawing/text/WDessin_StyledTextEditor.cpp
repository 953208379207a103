// The styled in-place editor: EditField1 laid over a text's box, loaded with the text's styled
// form at the view's zoom, and written back into the text when it closes.
//
// What the text keeps: the characters (each line break one line feed), the styled form at zoom 1,
// the font, size, style and colour of its first run and the alignment of its first paragraph, and
// the width the editor had grown or shrunk to, so that the lines are drawn as they were typed.
// A text that comes back unchanged keeps its stored styled form as it was, byte for byte, so that
// opening and closing an editor never drifts a size. A new text closed empty leaves the drawing as
// it was; an existing text emptied in the editor is deleted as an undoable, saved change.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/text/EditorStyledText.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"

#include <QTextEdit>
#include <QTextFrame>

#include <cmath>

namespace {

// The editor reaches this many pixels past each side of the text's box, and its document keeps
// as much on each side: its lines start and break where the drawn ones do, and its first line
// lies at the box's top, as the drawn one does.
constexpr int Marge_Editeur = 5;

void Marges_De_La_Boite(QTextEdit& editor)
{
    QTextFrame& root = *editor.document()->rootFrame();
    QTextFrameFormat format = root.frameFormat();
    format.setLeftMargin(Marge_Editeur);
    format.setRightMargin(Marge_Editeur);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    root.setFrameFormat(format);
}

int Entier(double v)
{
    return static_cast<int>(std::trunc(v));
}

void Sans_Style(QTextEdit& editor)
{
    editor.setFontWeight(QFont::Normal);
    editor.setFontItalic(false);
    editor.setFontUnderline(false);
}

// The colour as a custom colour text: "&c" and red, green, blue in hexadecimal.
QString Texte_Couleur(const vk::Color& colour)
{
    return QStringLiteral("&c%1%2%3")
        .arg(colour.Red, 2, 16, QLatin1Char('0'))
        .arg(colour.Green, 2, 16, QLatin1Char('0'))
        .arg(colour.Blue, 2, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("&C"), QLatin1String("&c"));
}

} // namespace

void WDessin::EditString(double)
{
    try {
        const auto text = Texte_Liste(NumStringEdit);
        if (EditField1 == nullptr || !text)
            return;
        QTextEdit& editor = *EditField1;
        const double zoom = Coef_Zoom > 0 ? Coef_Zoom : 1.0;
        editor.setVisible(true);
        editor.clear();
        editor.setEnabled(true);
        if (!text->mRTFData.isEmpty()) {
            vk::StyledText styled;
            styled.SetRTFData(text->mRTFData.Rtf());
            Editeur_Texte::Charge(editor, styled, zoom);
        } else {
            Fl_Create = true;
            const Data_Prefs& prefs = *w_Data_Prefs;
            // The text was made in the drawing's default font; without one, in the text's own.
            const QString font = prefs.s_DFName.isEmpty() ? text->mFont : prefs.s_DFName;
            Editeur_Texte::Police_Saisie(
                editor, font, static_cast<double>(prefs.s_DFSize) * zoom, false, false, false);
        }
        const double left = leftRuler != nullptr ? leftRuler->width() : 0;
        const double top = topRuler != nullptr ? topRuler->height() : 0;
        Marges_De_La_Boite(editor);
        editor.setGeometry(Entier(left + (text->LPointsX(0) + deltax) * zoom - Marge_Editeur),
            Entier(top + (text->LPointsY(0) + deltay) * zoom),
            Entier((text->LPointsX(1) - text->LPointsX(0)) * zoom + 2 * Marge_Editeur),
            Entier((text->LPointsY(1) - text->LPointsY(0)) * zoom + 10));
        editor.raise();
        editor.setFocus(Qt::OtherFocusReason);
    }
    VK_CATCH("WDessin:EditString")
}

bool WDessin::Fin_EditString(int64_t index, const QString&, bool close, bool snapshot)
{
    try {
        const auto text = Texte_Liste(index);
        if (EditField1 == nullptr || !text)
            return false;
        QTextEdit& editor = *EditField1;
        const double zoom = Coef_Zoom > 0 ? Coef_Zoom : 1.0;
        const bool created = Fl_Create;

        // Nothing kept: a new text leaves no trace, an existing one goes as a recorded change.
        const auto drop = [&]() {
            Delete_Objet(index, true);
            if (!created)
                Empile_Undo();
            return false;
        };
        if (editor.toPlainText().isEmpty())
            return drop();

        const vk::StyledText styled = Editeur_Texte::Lit(editor, zoom);
        QString plain = styled.Text();
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (Objet_String::Blancs_Seuls(plain)) {
            if (created)
                Marque_Modification(false);
            return drop();
        }
        if (styled.StyleRunCount() == 0 || styled.ParagraphCount() == 0)
            return drop();

        text->Marque_Change();
        text->Texte = plain;
        vk::StyledText stored;
        if (!text->mRTFData.isEmpty()) {
            try {
                stored.SetRTFData(text->mRTFData.Rtf());
            } catch (const vk::RuntimeException&) {
                stored = vk::StyledText();
            }
        }
        if (text->mRTFData.isEmpty() || !(stored == styled))
            text->mRTFData = styled.RTFData();

        const vk::StyleRun first = styled.StyleRunAt(0);
        if (!first.Font.isEmpty())
            text->mFont = first.Font;
        text->Ep_Trait = first.Size;
        text->Option1 = 2 * first.Bold + 3 * first.Italic + 4 * first.Underline;
        text->CLine = Module1::Return_Color_Index(first.TextColor);
        text->Rares_Ecrits().hexColorLine = Texte_Couleur(first.TextColor);
        const vk::TextAlignment alignment = styled.ParagraphAt(0).Alignment;
        text->Option2 = alignment == vk::TextAlignment::Center ? 1
            : alignment == vk::TextAlignment::Right            ? 2
                                                               : 0;
        // The box takes the width the editor laid the lines out in, so that they break where
        // they broke while typing. A box within a pixel of it stays as it was: opening and
        // closing the editor never drifts its width.
        const double lines = (editor.width() - 2 * Marge_Editeur) / zoom;
        if (created || std::abs(lines - (text->LPointsX(1) - text->LPointsX(0))) * zoom >= 1)
            text->LPointsX(1) = text->LPointsX(0) + lines;
        if (created)
            text->LPointsY(1) = text->LPointsY(0) + editor.height() / zoom;
        text->fl_doCalcul = true;
        if (close) {
            editor.resize(20, editor.height());
            editor.move(-200, editor.y());
            editor.setVisible(false);
            setFocus(Qt::OtherFocusReason);
            editor.setEnabled(false);
        }
        text->Min_Max();
        // A text that cannot be made undoable is taken back with the drawing: no object is left
        // to select.
        if (snapshot && !Empile_Undo())
            return false;
        if (!snapshot)
            Marque_Modification(false);
        if (!close)
            return false;
        Sans_Style(editor);
        return true;
    }
    VK_CATCH("WDessin:Fin_EditString", false)
}

void WDessin::Ferme_EditField1()
{
    try {
        if (EditField1 == nullptr)
            return;
        const bool ok = Fin_EditString(NumStringEdit, EditField1->toPlainText(), true, true);
        Sans_Style(*EditField1);
        EditField1->setAlignment(Qt::AlignLeft);
        Ferme_Editeur(*EditField1, ok);
    }
    VK_CATCH("WDessin:Ferme_EditField1")
}

std::shared_ptr<Objet_String> WDessin::Texte_Liste(int64_t index)
{
    if (index < 1 || index > Liste_Objet.LastIndex())
        return nullptr;
    return std::dynamic_pointer_cast<Objet_String>(Liste_Objet(index));
}

void WDessin::Ferme_Editeur(QTextEdit& editor, bool ok)
{
    if (ok) {
        if (!Liste_Objet(NumStringEdit)->isSelected)
            Selectionne_Objet(NumStringEdit, false);
        Expand_Attribut_and_Edit_Palette();
        Change_Echelle(Affichage_Palettes::Donnees(*this, *Liste_Objet(NumStringEdit)));
        NumStringEdit = 0;
    } else {
        NumStringEdit = -1;
    }
    editor.move(-200, editor.y());
    editor.update();
    editor.setVisible(false);
    setFocus(Qt::OtherFocusReason);
    Fl_MouseInEditField1 = false;
    Fl_Create = false;
    UpdateWPictAndRedraw();
}

int64_t WDessin::String_Selected()
{
    try {
        for (int64_t n = NbSelected; n >= 1; --n) {
            const int64_t index = Liste_Selected(n);
            if (dynamic_cast<Objet_String*>(Liste_Objet(index).get())) {
                Affiche_Attributs_String(index);
                return index;
            }
        }
        return 0;
    }
    VK_CATCH("WDessin:String_Selected", int64_t { 0 })
}
