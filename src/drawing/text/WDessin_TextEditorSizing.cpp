// The styled in-place editor fits its text: as wide as its widest paragraph, up to the room left
// to the right edge of the drawing, and as tall as its lines, wrapped lines included. Only the
// size changes; the editor stays where it was opened.

#include "drawing/WDessin.h"

#include "drawing/text/EditorStyledText.h"
#include "model/texts/Objet_String.h"
#include "platform/graphics/Picture.h"

#include <QTextEdit>

#include <cmath>

void WDessin::DoRedimEditField1()
{
    const auto text = NumStringEdit <= Dim_Liste ? Texte_Liste(NumStringEdit) : nullptr;
    if (EditField1 == nullptr || !text)
        return;
    QTextEdit& editor = *EditField1;
    const double zoom = Coef_Zoom > 0 ? Coef_Zoom : 1.0;
    if (editor.toPlainText().isEmpty()) {
        const vk::StyledText empty = Editeur_Texte::Lit(editor, 1.0);
        const double size = empty.StyleRunCount() > 0 ? empty.StyleRunAt(0).Size
                                                      : Editeur_Texte::Taille_Saisie(editor);
        editor.resize(static_cast<int>(std::trunc(size + 20)), static_cast<int>(std::trunc(size + 10)));
        editor.update();
        return;
    }
    // Measured in the sizes the editor shows; the text lays itself out again when next drawn.
    auto scratch = vk::Picture::Create(100, 100);
    text->DoCalculSText(scratch->Graphics(), Editeur_Texte::Lit(editor, 1.0));
    text->fl_doCalcul = true;
    int64_t limit = static_cast<int64_t>(
        std::trunc((static_cast<double>(Largeur_Dessin_initiale) - editor.x() / zoom + deltax) * zoom - 20));
    if (limit < 50)
        limit = 50;
    int64_t width = 0;
    double height = 0;
    const int64_t last = text->Page().mTabPara.LastIndex();
    for (int64_t p = 0; p <= last; ++p) {
        const mStyledParagraph& paragraph = *text->Page().mTabPara(p);
        const int64_t n = paragraph.lg_cumul_mots.LastIndex();
        if (n < 0)
            continue;
        double lineHeight = 0;
        for (int64_t j = 0; j <= n; ++j)
            lineHeight = std::max(lineHeight, paragraph.ht_mot(j) + paragraph.ds_mot(j));
        const double full = paragraph.lg_cumul_mots(n);
        if (full > static_cast<double>(limit)) {
            width = limit;
            height += (std::floor(full / static_cast<double>(limit)) + 1) * lineHeight;
        } else {
            if (full > static_cast<double>(width))
                width = static_cast<int64_t>(std::trunc(full));
            height += lineHeight;
        }
    }
    editor.resize(static_cast<int>(width + 20), static_cast<int>(std::trunc(10 + height)));
    editor.update();
}
