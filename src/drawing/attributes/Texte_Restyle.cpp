// The width that a restyled text's lines take, and its box following them.

#include "drawing/attributes/Texte_Restyle.h"

#include "platform/graphics/Picture.h"

#include <algorithm>

namespace Texte_Restyle {

double Ligne_La_Plus_Large(Objet_String& text, const vk::StyledText& styled)
{
    // A text drawn since its last change has the layout of these lines already.
    if (text.fl_doCalcul || text.Page().mTabPara.Count() == 0) {
        auto scratch = vk::Picture::Create(100, 100);
        text.DoCalculSText(scratch->Graphics(), styled);
    }
    double widest = 0;
    for (int64_t p = 0; p <= text.Page().mTabPara.LastIndex(); ++p) {
        const mStyledParagraph& paragraph = *text.Page().mTabPara(p);
        if (paragraph.lg_cumul_mots.LastIndex() >= 0)
            widest = std::max(widest, paragraph.lg_cumul_mots(paragraph.lg_cumul_mots.LastIndex()));
    }
    return widest;
}

void Suit_Les_Lignes(Objet_String& text, double before, double after)
{
    const double width = text.LPointsX(1) - text.LPointsX(0);
    if (!(before <= width) || !(after > width))
        return;
    // The room the lines had beside them stays; the text keeps its place by its alignment.
    const double grow = after + (width - before) - width;
    if (text.Option2 == 1) {
        text.LPointsX(0) -= grow / 2;
        text.LPointsX(1) += grow / 2;
    } else if (text.Option2 == 2) {
        text.LPointsX(0) -= grow;
    } else {
        text.LPointsX(1) += grow;
    }
    text.Min_Max();
}

} // namespace Texte_Restyle
