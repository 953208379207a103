// The plain in-place editor of the text-with-leader tool: EditField_NoStyled shows the text in the
// object's one font, size, colour, style and alignment, and only its characters are edited.
// Closing it writes the characters back (each line break one CR), fits the box's width to the
// widest line, keeping the left edge, the centre or the right edge by the text's alignment, and
// rebuilds the styled form from the object's attributes. A text left with nothing but spaces and
// line breaks is deleted.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/text/EditorStyledText.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

namespace {

struct Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

Style Style_De(int64_t option1)
{
    Style s;
    s.bold = option1 == 2 || option1 == 5 || option1 == 6 || option1 == 9;
    s.italic = option1 == 3 || option1 == 5 || option1 == 7 || option1 == 9;
    s.underline = option1 == 4 || option1 == 6 || option1 == 7 || option1 == 9;
    return s;
}

// A scratch surface whose graphics measure in the text's font at the given size.
std::shared_ptr<vk::Picture> Mesure(const QString& font, double size, const Style& style)
{
    auto picture = vk::Picture::Create(100, 100);
    vk::Graphics& g = picture->Graphics();
    g.SetFontName(font);
    g.SetFontSize(size);
    g.SetBold(style.bold);
    g.SetItalic(style.italic);
    g.SetUnderline(style.underline);
    return picture;
}

int Entier(double v)
{
    return static_cast<int>(std::trunc(v));
}

void Sans_Style(QTextEdit& editor)
{
    QFont font = editor.document()->defaultFont();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    editor.document()->setDefaultFont(font);
}

void Aligne(QTextEdit& editor, int64_t option2)
{
    QTextOption option = editor.document()->defaultTextOption();
    if (option2 == 0)
        option.setAlignment(Qt::AlignLeft);
    else if (option2 == 1)
        option.setAlignment(Qt::AlignHCenter);
    else if (option2 == 2)
        option.setAlignment(Qt::AlignRight);
    else
        option.setAlignment(Qt::AlignLeft);
    editor.document()->setDefaultTextOption(option);
}

// The line breaks of a stored text as the editor takes them.
QString Pour_Editeur(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void WDessin::EditString_NoStyled(double x)
{
    try {
        const auto text = Texte_Liste(NumStringEdit);
        if (EditField_NoStyled == nullptr || !text)
            return;
        Fl_Create = true;
        QTextEdit& editor = *EditField_NoStyled;
        const double zoom = Coef_Zoom > 0 ? Coef_Zoom : 1.0;
        const QString shown = Pour_Editeur(text->Texte);
        const Style style = Style_De(text->Option1);
        const double size = text->Ep_Trait * zoom;

        Editeur_Texte::Police_Saisie(editor, text->mFont, size, style.bold, style.italic, style.underline);
        editor.setPlainText(shown);
        editor.setVisible(true);
        const vk::Color colour = Module1::Return_Color(text->CLine, text->Rares().hexColorLine, text->TrLine);
        QPalette palette = editor.palette();
        palette.setColor(QPalette::Text, colour.toQColor());
        editor.setPalette(palette);
        auto picture = Mesure(text->mFont, size, style);
        vk::Graphics& g = picture->Graphics();

        const double ruler = leftRuler != nullptr ? leftRuler->width() : 0;
        const double top = topRuler != nullptr ? topRuler->height() : 0;
        const double lines = static_cast<double>(shown.count(QLatin1Char('\n')) + 1);
        double left = ruler + (text->LPointsX(0) + deltax) * zoom - 5;
        const int width = Entier((text->LPointsX(1) - text->LPointsX(0) + 20) * zoom * 1.2);
        const int height = Entier(g.TextHeight() * (lines + 0.5));
        Aligne(editor, text->Option2);
        if (text->Option2 > 0) {
            double shift = width - (text->LPointsX(1) - text->LPointsX(0) + 10) * zoom;
            if (text->Option2 == 1)
                shift *= 0.5;
            left -= shift;
        }
        editor.setGeometry(Entier(left), Entier(top + (text->LPointsY(0) + deltay) * zoom), width, height);
        editor.setEnabled(true);

        // The caret goes between the two characters nearest to x.
        if (!shown.isEmpty()) {
            const double d = ruler + (x + deltax) * zoom - static_cast<double>(editor.x());
            double previous = 0;
            for (qsizetype k = 1; k <= shown.size(); ++k) {
                const double w = std::round(g.TextWidth(shown.left(k)));
                if (d < w) {
                    QTextCursor cursor = editor.textCursor();
                    cursor.setPosition(static_cast<int>(d < std::trunc((previous + w) * 0.5) ? k - 1 : k));
                    editor.setTextCursor(cursor);
                    break;
                }
                previous = w;
            }
        }
        editor.raise();
        editor.setFocus(Qt::OtherFocusReason);
    }
    VK_CATCH("WDessin:EditString_NoStyled")
}

bool WDessin::Fin_EditString_NoStyled(int64_t index, const QString& typed, bool close, bool snapshot)
{
    try {
        const auto text = Texte_Liste(index);
        if (!text)
            return false;
        if (!Fl_Fichiermodifie)
            Marque_Modification(snapshot);
        // Each line break is one CR, whichever form the editor gave it.
        QString characters = typed;
        characters.replace(QLatin1String("\r\n"), QLatin1String("\r"));
        characters.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        text->Marque_Change();
        text->Texte = characters;
        if (close && EditField_NoStyled != nullptr) {
            EditField_NoStyled->resize(20, EditField_NoStyled->height());
            EditField_NoStyled->move(-200, EditField_NoStyled->y());
            EditField_NoStyled->setVisible(false);
            setFocus(Qt::OtherFocusReason);
        }
        // Spaces and line breaks alone are no text, as in the styled editor: the object goes,
        // rather than stay an empty box.
        if (Objet_String::Blancs_Seuls(text->Texte)) {
            Delete_Objet(index, true);
            if (close && EditField_NoStyled != nullptr)
                Sans_Style(*EditField_NoStyled);
            return false;
        }
        const double zoom = Coef_Zoom > 0 ? Coef_Zoom : 1.0;
        auto picture = Mesure(text->mFont, text->Ep_Trait * zoom, Style_De(text->Option1));
        vk::Graphics& g = picture->Graphics();
        double widest = 0;
        for (const QString& line : text->Texte.split(QLatin1Char('\r')))
            widest = std::max(widest, std::round(g.TextWidth(line) / zoom));
        const double b = widest + 2;
        switch (text->Option2) {
        case 0:
            text->LPointsX(1) = text->LPointsX(0) + b;
            break;
        case 1:
            text->LPointsX(0) = (text->LPointsX(0) + text->LPointsX(1) - b) * 0.5;
            text->LPointsX(1) = text->LPointsX(0) + b;
            break;
        case 2:
            text->LPointsX(0) = text->LPointsX(1) - b;
            break;
        default:
            break;
        }
        text->CreateST();
        text->Min_Max();
        if (snapshot)
            Empile_Undo();
        if (!close)
            return false;
        if (EditField_NoStyled != nullptr)
            Sans_Style(*EditField_NoStyled);
        return true;
    }
    VK_CATCH("WDessin:Fin_EditString_NoStyled", false)
}

void WDessin::Termine_Edition_Texte()
{
    if (EditField1 != nullptr && EditField1->isVisible())
        Ferme_EditField1();
    if (EditField_NoStyled != nullptr && EditField_NoStyled->isVisible())
        Ferme_EditField_NoStyled();
}

void WDessin::Ferme_EditField_NoStyled()
{
    try {
        if (EditField_NoStyled == nullptr)
            return;
        const bool ok = Fin_EditString_NoStyled(NumStringEdit, EditField_NoStyled->toPlainText(), true, true);
        Sans_Style(*EditField_NoStyled);
        Aligne(*EditField_NoStyled, 0);
        Ferme_Editeur(*EditField_NoStyled, ok);
    }
    VK_CATCH("WDessin:Ferme_EditField_NoStyled")
}
