// The compact snap palette: its letters, its making and place, and how it gives way to the full
// snap palette when the mouse enters it.

#include "palettes/snap/Little_Attir_Palette.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/snap/Attir_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/FitToText.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// Each letter with the mode it stands for, left to right, every 15 pixels.
struct Lettre_Mode {
    const char* text;
    Attir_Palette::Bascule mode;
};

// The order here is the screen order, not that of the Bascule enum: Grill is the enum's last
// toggle but takes slot 0. The constructor and Update() both index this table with the label's
// index, so a label's text and its flag stay matched.
constexpr Lettre_Mode Lettres[]
    = { { "G", Attir_Palette::Grill }, { "E", Attir_Palette::Extr }, { "C", Attir_Palette::Centre },
          { "I", Attir_Palette::Inters }, { "P", Attir_Palette::Perp }, { "T", Attir_Palette::Tang } };

} // namespace

Little_Attir_Palette::Little_Attir_Palette()
    : Palette_Window(QStringLiteral("Little_Attir_Palette"), Qt::Tool)
{
    // Named as the snap palette it stands in for.
    setWindowTitle(Translation::dc_Attirances(QString()));
    setObjectName(QStringLiteral("Little_Attir_Palette"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::CustomizeWindowHint);
    setFixedSize(Largeur, Hauteur);
    QFont font = this->font();
    font.setPixelSize(12);
    for (size_t i = 0; i < mLabels.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(Lettres[i].text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // Slots start at 3 and are 14 wide with a 1 pixel gap: "G" (i = 0) covers x 3 to 16, "T"
        // (i = 5) starts at 3 + 75 = 78.
        label->setGeometry(3 + 15 * static_cast<int>(i), 0, 14, 20);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        mLabels[i] = label;
    }
    vk::FitToText(*this);
    Event_Opening();
}

Little_Attir_Palette::~Little_Attir_Palette() = default;

// Shows the letters of the modes that are on. A hidden letter leaves its gap, since the labels
// never move. Flag changes are not signalled, so whoever flips a flag or shows this palette has to
// call this; Attir_Palette::Event_MouseExit does so just before the swap.
void Little_Attir_Palette::Update()
{
    for (size_t i = 0; i < mLabels.size(); ++i)
        mLabels[i]->setVisible(Attir_Palette::Flag(Lettres[i].mode));
}

void Little_Attir_Palette::Event_Opening()
{
    move(static_cast<int>(Module1::Left_Attir_Palette), static_cast<int>(Module1::Top_Attir_Palette));
}

void Little_Attir_Palette::Event_MouseEnter()
{
    if (!appmenus::IsChecked(appmenus::WindowItem::kSnap) || !Module1::Fl_PaletteFocus)
        return;
    if (!Module1::Palette_Attir)
        return;
    Attir_Palette& full = *Module1::Palette_Attir;
    // Uses the content's corner, not the frame's, and must come before the swap so that the full
    // palette appears already in place.
    Petites_Palettes::Place_Contenu(full, geometry().topLeft());
    setCursor(Qt::ArrowCursor);
    hide();
    full.show();
}

bool Little_Attir_Palette::Event_CancelClosing(bool appQuitting)
{
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(
        *this, appQuitting, appmenus::WindowItem::kSnap);
}

bool Little_Attir_Palette::Event_KeyDown(const QString& key)
{
    return Petites_Palettes::Touche(key);
}

void Little_Attir_Palette::Event_Deactivated()
{
    // Stored without waiting for Fl_App_Ready, unlike a move.
    Palettes_Attir::Retient_Place(*this);
}

void Little_Attir_Palette::Event_Moved()
{
    Palettes_Attir::Retient_Place_Si_Demarre(*this);
}
