// The standard colour palette, the colour to draw with, the nearest palette colour and the
// colour pop-up menu.

#include "common/Module1_Colors.h"

#include "common/DrawingWindowDoor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/MenuChoice.h"
#include "platform/ui/MenuPictures.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace Module1 {

namespace {

// The palette as RRGGBB. 0 to 9: white, the six primaries and secondaries, black and two greys;
// 10 to 249: 24 hues 15 degrees apart from red, each as five brightness levels, first fully and
// then half saturated; 250 to 255 a grey ramp; 256 to 259 four more greys. Stored files refer
// to these indexes, so the values never change.
constexpr std::array<uint32_t, Nb_Couleurs_Palette> Palette_Standard = {
    0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x000000, 0x989898, 0xC0C0C0, // 0
    0xFF0000, 0xFF8080, 0xA60000, 0xA65353, 0x800000, 0x804040, 0x4C0000, 0x4C2626, 0x260000, 0x261313, // 10
    0xFF4000, 0xFF9F80, 0xA62900, 0xA66853, 0x802000, 0x805040, 0x4C1300, 0x4C3026, 0x260A00, 0x261813, // 20
    0xFF8000, 0xFFBF80, 0xA65300, 0xA67C53, 0x804000, 0x806040, 0x4C2600, 0x4C3926, 0x261300, 0x261D13, // 30
    0xFFBF00, 0xFFDF80, 0xA67C00, 0xA69153, 0x806000, 0x807040, 0x4C3900, 0x4C4326, 0x261D00, 0x262113, // 40
    0xFFFF00, 0xFFFF80, 0xA6A600, 0xA6A653, 0x808000, 0x808040, 0x4C4C00, 0x4C4C26, 0x262600, 0x262613, // 50
    0xBFFF00, 0xDFFF80, 0x7CA600, 0x91A653, 0x608000, 0x708040, 0x394C00, 0x434C26, 0x1D2600, 0x212613, // 60
    0x80FF00, 0xBFFF80, 0x53A600, 0x7CA653, 0x408000, 0x608040, 0x264C00, 0x394C26, 0x132600, 0x1D2613, // 70
    0x40FF00, 0x9FFF80, 0x29A600, 0x68A653, 0x208000, 0x508040, 0x134C00, 0x304C26, 0x0A2600, 0x182613, // 80
    0x00FF00, 0x80FF80, 0x00A600, 0x53A653, 0x008000, 0x408040, 0x004C00, 0x264C26, 0x002600, 0x132613, // 90
    0x00FF40, 0x80FF9F, 0x00A629, 0x53A668, 0x008020, 0x408050, 0x004C13, 0x264C30, 0x00260A, 0x132618, // 100
    0x00FF80, 0x80FFBF, 0x00A653, 0x53A67C, 0x008040, 0x408060, 0x004C26, 0x264C39, 0x002613, 0x13261D, // 110
    0x00FFBF, 0x80FFDF, 0x00A67C, 0x53A691, 0x008060, 0x408070, 0x004C39, 0x264C43, 0x00261D, 0x132621, // 120
    0x00FFFF, 0x80FFFF, 0x00A6A6, 0x53A6A6, 0x008080, 0x408080, 0x004C4C, 0x264C4C, 0x002626, 0x132626, // 130
    0x00BFFF, 0x80DFFF, 0x007CA6, 0x5391A6, 0x006080, 0x407080, 0x00394C, 0x26434C, 0x001D26, 0x132126, // 140
    0x0080FF, 0x80BFFF, 0x0053A6, 0x537CA6, 0x004080, 0x406080, 0x00264C, 0x26394C, 0x001326, 0x131D26, // 150
    0x0040FF, 0x809FFF, 0x0029A6, 0x5368A6, 0x002080, 0x405080, 0x00134C, 0x26304C, 0x000A26, 0x131826, // 160
    0x0000FF, 0x8080FF, 0x0000A6, 0x5353A6, 0x000080, 0x404080, 0x00004C, 0x26264C, 0x000026, 0x131326, // 170
    0x4000FF, 0x9F80FF, 0x2900A6, 0x6853A6, 0x200080, 0x504080, 0x13004C, 0x30264C, 0x0A0026, 0x181326, // 180
    0x8000FF, 0xBF80FF, 0x5300A6, 0x7C53A6, 0x400080, 0x604080, 0x26004C, 0x39264C, 0x130026, 0x1D1326, // 190
    0xBF00FF, 0xDF80FF, 0x7C00A6, 0x9153A6, 0x600080, 0x704080, 0x39004C, 0x43264C, 0x1D0026, 0x211326, // 200
    0xFF00FF, 0xFF80FF, 0xA600A6, 0xA653A6, 0x800080, 0x804080, 0x4C004C, 0x4C264C, 0x260026, 0x261326, // 210
    0xFF00BF, 0xFF80DF, 0xA6007C, 0xA65391, 0x800060, 0x804070, 0x4C0039, 0x4C2643, 0x26001D, 0x261321, // 220
    0xFF0080, 0xFF80BF, 0xA60053, 0xA6537C, 0x800040, 0x804060, 0x4C0026, 0x4C2639, 0x260013, 0x26131D, // 230
    0xFF0040, 0xFF809F, 0xA60029, 0xA65368, 0x800020, 0x804050, 0x4C0013, 0x4C2630, 0x26000A, 0x261318, // 240
    0x545454, 0x767676, 0x989898, 0xBBBBBB, 0xDDDDDD, 0xFFFFFF, 0x1D1D1D, 0x6C6C6C, 0xB4B4B4, 0xEEEEEE, // 250
};

// The palette indexes the colour menu offers, in menu order.
constexpr std::array<int64_t, 13> Index_Menu_Couleur = { 0, 1, 2, 3, 4, 5, 6, 7, 250, 251, 252, 253, 254 };

// The red, green and blue bytes of a colour value (&hAARRGGBB); the alpha byte is dropped.
vk::Color Rouge_Vert_Bleu(uint32_t value)
{
    return vk::Color((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// A custom colour text read as a colour value, truncated to 32 bits. A text that is no number,
// or a value no 64-bit integer holds, gives 0 (black).
uint32_t Valeur_Couleur(const QString& hexColour)
{
    const double value = vk::Val(hexColour);
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

// The dark display draws black as white and white as black, but never on paper, in PDF output
// or over the pages of an annotated PDF.
bool Echange_Noir_Blanc()
{
    return Fl_DarkMode && !Fl_Printing && windowdoor::HasDrawnWindow() && !windowdoor::DrawnAnnotatesPdf();
}

QPixmap Echantillon(int64_t index)
{
    QPixmap swatch(50, 20);
    swatch.fill(Tab_Couleurs(index).toQColor());
    if (index == 0) {
        QPainter painter(&swatch);
        painter.setPen(Couleur_Noir.toQColor());
        painter.drawRect(0, 0, 49, 19);
    }
    return swatch;
}

} // namespace

vk::Color Couleur_Enregistree(int64_t index, const QString& hexColour, int64_t opacity)
{
    // An index beyond the palette comes only from a damaged file: it draws black, as an unreadable
    // custom colour does, rather than failing every paint of the object.
    vk::Color colour;
    if (index >= Nb_Couleurs_Palette)
        colour = Rouge_Vert_Bleu(0);
    else if (index >= 0)
        colour = Tab_Couleurs(index);
    else
        colour = Rouge_Vert_Bleu(Valeur_Couleur(hexColour));
    // An opacity outside 0..100 (a damaged file) counts as the nearest bound.
    const int64_t transparency = (100 - std::clamp<int64_t>(opacity, 0, 100)) * 255 / 100;
    return vk::Color(colour.Red, colour.Green, colour.Blue, static_cast<int>(transparency));
}

vk::Color Return_Color(int64_t index, const QString& hexColour, int64_t opacity)
{
    return Couleur_Affichee(Couleur_Enregistree(index, hexColour, opacity));
}

vk::Color Couleur_Affichee(const vk::Color& colour)
{
    if (Echange_Noir_Blanc()) {
        if (colour == Couleur_Noir)
            return Couleur_Blanc;
        if (colour == Couleur_Blanc)
            return Couleur_Noir;
    }
    return colour;
}

int64_t Return_Color_Index(const vk::Color& colour)
{
    int64_t bestDistance = 765;
    int64_t bestIndex = 0;
    for (int64_t i = 0; i < Nb_Couleurs_Palette; ++i) {
        const vk::Color& entry = Tab_Couleurs(i);
        const int64_t distance = std::abs(entry.Red - colour.Red) + std::abs(entry.Green - colour.Green)
            + std::abs(entry.Blue - colour.Blue);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestIndex = i;
            if (distance == 0)
                break;
        }
    }
    return bestIndex;
}

void SetPalStandart()
{
    try {
        Tab_Couleurs.ResizeTo(Nb_Couleurs_Palette - 1);
        for (int64_t i = 0; i < Nb_Couleurs_Palette; ++i) {
            Tab_Couleurs(i) = Rouge_Vert_Bleu(Palette_Standard[static_cast<size_t>(i)]);
        }
    }
    VK_CATCH("Module1:SetPalStandart")
}

void Construit_Menu_Couleur(QMenu& menu, int64_t currentIndex)
{
    bool colourChecked = false;
    for (const int64_t index : Index_Menu_Couleur) {
        QAction* item = vk::AddMenuPicture(menu, Echantillon(index));
        item->setData(QVariant::fromValue<qlonglong>(index));
        item->setCheckable(true);
        item->setChecked(index == currentIndex);
        colourChecked = colourChecked || index == currentIndex;
    }
    QAction* other = menu.addAction(Translation::dc_Other());
    other->setData(QVariant::fromValue<qlonglong>(Tag_Autre_Couleur));
    other->setCheckable(true);
    other->setChecked(!colourChecked);
}

bool Applique_Choix_Couleur(int64_t tag, int64_t& index, QString& hexColour)
{
    if (tag < 0)
        return false;
    if (tag == Tag_Autre_Couleur) {
        index = Index_Autre_Couleur;
        return false;
    }
    index = tag;
    hexColour.clear();
    return true;
}

bool Menu_Couleur(int64_t& index, QString& hexColour)
{
    QMenu menu;
    Construit_Menu_Couleur(menu, index);
    const QAction* chosen = vk::chooseFromMenu(menu);
    return Applique_Choix_Couleur(chosen ? chosen->data().toLongLong() : -1, index, hexColour);
}

} // namespace Module1
