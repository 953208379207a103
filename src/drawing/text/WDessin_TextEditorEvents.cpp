// The events of the two in-place text editors while one of them is on screen: a press makes the
// edited text the drawing's only selection, the pointer over an editor shows the I-beam, Enter
// ends the edit, and the editor's box follows its text as the user types. The text itself goes
// into the object only when the edit is closed.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/text/EditorStyledText.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

namespace {

// The lines of an editor's text; an empty text counts as one line.
int64_t lineCount(const QString& text)
{
    return std::max<int64_t>(1, text.split(QLatin1Char('\n')).size());
}

} // namespace

namespace WDessin_Editeurs {

// The plain editor's height after Return adds a line: one more line of its present height.
int64_t Hauteur_Apres_Retour(const QString& text, int64_t height)
{
    const int64_t n = lineCount(text);
    return static_cast<int64_t>(std::trunc(static_cast<double>(height) / static_cast<double>(n))) * (n + 1);
}

} // namespace WDessin_Editeurs

bool WDessin::EditField1_MouseDown(QTextEdit* control, int64_t, int64_t)
{
    if (control != nullptr)
        control->setReadOnly(false);
    const std::shared_ptr<Objet_Dessin>& edited = Liste_Objet(NumStringEdit);
    if (edited->isSelected)
        return false;
    if (NbSelected == Dim_Liste) {
        for (int64_t i = Dim_Liste; i >= 1; --i)
            Liste_Objet(i)->isSelected = false;
    } else {
        for (int64_t n = NbSelected; n >= 1; --n)
            Liste_Objet(Liste_Selected(n))->isSelected = false;
    }
    Efface_EditPalette(false);
    edited->isSelected = true;
    NbSelected = 1;
    Liste_Selected.ResizeTo(1);
    Liste_Selected(1) = NumStringEdit;
    String_Selected();
    WP_NbSelected = -1;
    UpdateWPictAndRedraw();
    return false;
}

void WDessin::EditField1_MouseEnter(QTextEdit*)
{
    try {
        Module1::Set_App_MouseCursor(QCursor(Qt::IBeamCursor));
        Fl_MouseInEditField1 = true;
    }
    VK_CATCH("WDessin:EditField1.MouseEnter")
}

void WDessin::EditField_NoStyled_MouseEnter(QTextEdit*)
{
    try {
        Module1::Set_App_MouseCursor(QCursor(Qt::IBeamCursor));
        Fl_MouseInEditField1 = true;
    }
    VK_CATCH("WDessin:EditField_NoStyled.MouseEnter")
}

void WDessin::EditField1_MouseExit(QTextEdit*)
{
    Fl_MouseInEditField1 = false;
}

bool WDessin::EditField1_KeyDown(QTextEdit*, const QString& key)
{
    try {
        const int64_t c = key.isEmpty() ? 0 : key.at(0).unicode();
        if (c == 3)
            Ferme_EditField1();
        else if (c == 27)
            KeyPressed(key);
        return false;
    }
    VK_CATCH("WDessin:EditField1.KeyDown", false)
}

bool WDessin::EditField_NoStyled_KeyDown(QTextEdit* control, const QString& key)
{
    try {
        const int64_t c = key.isEmpty() ? 0 : key.at(0).unicode();
        if (c == 3) {
            Ferme_EditField_NoStyled();
        } else if (c == 13 && control != nullptr) {
            control->resize(control->width(),
                static_cast<int>(
                    WDessin_Editeurs::Hauteur_Apres_Retour(control->toPlainText(), control->height())));
        } else if (c == 27) {
            KeyPressed(key);
        }
        return false;
    }
    VK_CATCH("WDessin:Ferme_EditField_NoStyled.KeyDown", false)
}

void WDessin::EditField1_TextChanged(QTextEdit*)
{
    try {
        DoRedimEditField1();
    }
    VK_CATCH("WDessin:EditField1.TextChange")
}

// The plain editor fits its text and keeps its place by the text's alignment: a right-aligned
// text grows to the left, a centred one on both sides.
void WDessin::EditField_NoStyled_TextChanged(QTextEdit* control)
{
    try {
        if (control == nullptr || NumStringEdit < 1 || NumStringEdit > Dim_Liste
            || !vk::isa<Objet_String>(Liste_Objet(NumStringEdit)))
            return;
        const auto text = std::dynamic_pointer_cast<Objet_String>(Liste_Objet(NumStringEdit));
        const QFont font = control->currentFont();
        const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
        auto scratch = vk::Picture::Create(100, 100);
        vk::Graphics& g = scratch->Graphics();
        g.SetBold(font.bold());
        g.SetItalic(font.italic());
        g.SetUnderline(font.underline());
        g.SetFontSize(size);
        g.SetFontName(font.family());
        const QString typed = control->toPlainText();
        int64_t width = 0;
        int64_t height = 0;
        if (typed.isEmpty()) {
            width = static_cast<int64_t>(std::trunc(20 + size));
            height = static_cast<int64_t>(std::trunc(size));
        } else {
            const QStringList lines = typed.split(QLatin1Char('\n'));
            double widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, std::round(g.TextWidth(line)));
            width = static_cast<int64_t>(std::trunc(size + widest * 1.05 + 10));
            height = static_cast<int64_t>(std::trunc(g.TextHeight() * static_cast<double>(lines.size())));
        }
        int left = control->x();
        const double ruler = leftRuler != nullptr ? leftRuler->width() : 0;
        const double x0 = text->LPointsX(0);
        const double x1 = text->LPointsX(1);
        if (text->Option2 == 1)
            left = static_cast<int>(std::trunc(
                ((x1 + x0) * 0.5 + deltax) * Coef_Zoom - static_cast<double>(width) * 0.5 + ruler));
        else if (text->Option2 == 2)
            left = static_cast<int>(
                std::trunc((x1 + deltax) * Coef_Zoom - static_cast<double>(width) + ruler));
        control->setGeometry(left, control->y(), static_cast<int>(width), static_cast<int>(height));
        control->update();
    }
    VK_CATCH("WDessin:EditField_NoStyled.TextChange")
}

// The Text palette shows the font of the selected characters at the drawing's own size; the
// Attributes palette shows their colour as the drawing holds it.
void WDessin::EditField1_SelectionChanged(QTextEdit* control)
{
    if (control == nullptr)
        return;
    const QTextCursor cursor = control->textCursor();
    const QTextCharFormat format = cursor.charFormat();
    Palettes_Fenetre::Porte_Texte* palette = Palettes_Fenetre::Texte();
    if (palette != nullptr && palette->Visible() && cursor.hasSelection()) {
        const QFont font = format.font();
        const double size = Editeur_Texte::Taille_Saisie(*control);
        const double zoom = Coef_Zoom > 0 ? Coef_Zoom : 1.0;
        palette->Affiche_Donnees(font.family(), static_cast<int64_t>(std::lround(size / zoom)), font.bold(),
            font.italic(), font.underline(), control->alignment());
    }
    if (Palettes_Fenetre::Porte_Attributs* attributes = Palettes_Fenetre::Attributs()) {
        vk::Color colour = vk::Color::fromQColor(format.foreground().color());
        if (Module1::Fl_DarkMode && !Module1::Fl_Printing) {
            if (colour == Module1::Couleur_Noir)
                colour = Module1::Couleur_Blanc;
            else if (colour == Module1::Couleur_Blanc)
                colour = Module1::Couleur_Noir;
        }
        attributes->Montre_Couleur_Trait(Module1::Return_Color_Index(colour));
    }
}
