// The drawing canvas's right-click menu: acting on the item the user chose. The item is known by
// its text alone: a tool item selects its tool through the tools palette, any other text applies
// the first layer layout of that name. The cursor follows in every case.

#include "drawing/WDessin.h"
#include "drawing/menus/ContextMenu_ToolItems.h"

#include "common/translation/Translation.h"
#include "model/layers/Layout.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"

#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"
#include <QComboBox>

#include <QAction>

#include <array>

namespace ContextMenu_Outils {

namespace {

using Texte = QString (*)(const QString&);

// One tool item: its text (one name, or a name and a variant joined), and its tool number;
// -1 stands for the separator, which selects nothing.
struct Ligne {
    Texte nom;
    Texte variante;
    int64_t outil;
};

QString separateur(const QString&)
{
    return QStringLiteral("-");
}

using namespace Translation;

// In the order of comparison: the first equal text wins.
const std::array<Ligne, 41> kLignes = { {
    { dc_Arrow, nullptr, 0 },
    { dc_Lasso, nullptr, 14 },
    { dc_Hand, nullptr, 15 },
    { dc_Zoom, nullptr, 9 },
    { dc_Text, nullptr, 1 },
    { dc_Textwithline, nullptr, 16 },
    { dc_FreeLine, dc_2_tips, 2 },
    { dc_FreeLine, dc_center_tip, 4 },
    { dc_ConstrainLine, dc_2_tips, 11 },
    { dc_ConstrainLine, dc_center_tip, 18 },
    { dc_Rect, dc_2_tips, 3 },
    { dc_Rect, dc_center_tip, 19 },
    { dc_RRect, dc_2_tips, 20 },
    { dc_RRect, dc_center_tip, 21 },
    { dc_Oval, dc_2_tips, 5 },
    { dc_Circle_diameter, nullptr, 22 },
    { dc_Circle_radius, nullptr, 23 },
    { dc_circle_3pts, nullptr, 24 },
    { dc_Arc_m, nullptr, 6 },
    { dc_Arc_3pts, nullptr, 25 },
    { dc_Arc_diameter, nullptr, 26 },
    { dc_Arc_ellipse, nullptr, 27 },
    { dc_Polygon, nullptr, 7 },
    { dc_Bezier, nullptr, 39 },
    { dc_Regularpolygon, nullptr, 28 },
    { dc_Spline, nullptr, 29 },
    { dc_Pencil, nullptr, 30 },
    { dc_SDimension, nullptr, 10 },
    { dc_MDimension, nullptr, 31 },
    { dc_Mesuretool, nullptr, 35 },
    { dc_RDimension, nullptr, 36 },
    { dc_DDimension, nullptr, 37 },
    { dc_ADimension, nullptr, 32 },
    { separateur, nullptr, -1 },
    { dc_CoupeProlonge, nullptr, 12 },
    { dc_With_Chamfer_m, nullptr, 33 },
    { dc_With_Fillet_m, nullptr, 34 },
    { dc_Parallels_m, nullptr, 13 },
    { dc_CutLines, nullptr, 8 },
    { dc_ToolRotate, nullptr, 17 },
    { dc_ToolScissors, nullptr, 38 },
} };

} // namespace

QString Texte_Variante(const QString& outil, const QString& variante)
{
    return outil + u' ' + variante;
}

std::optional<Choix_Outil> Outil_Du_Texte(const QString& text)
{
    for (const Ligne& ligne : kLignes) {
        const QString nom = ligne.nom(QString());
        const QString candidat = ligne.variante ? Texte_Variante(nom, ligne.variante(QString())) : nom;
        if (candidat == text)
            return Choix_Outil { ligne.outil < 0, ligne.outil };
    }
    return std::nullopt;
}

} // namespace ContextMenu_Outils

bool WDessin::Canvas1_ContextualMenuItemSelected(vk::Canvas*, QAction* item)
{
    // Nothing is caught here: a missing item, palette or window goes back to the menu's own
    // handling of the choice, and the cursor is then left as it is.
    if (item == nullptr)
        throw vk::NilObjectException(QStringLiteral("No menu item was chosen"));
    const QString text = item->text();
    if (const auto choix = ContextMenu_Outils::Outil_Du_Texte(text)) {
        if (!choix->separateur)
            Module1::Palette_Outils->DoSelectTools(choix->outil);
    } else {
        for (int64_t i = 0; i <= Layers_Layout.LastIndex(); ++i) {
            if (Layers_Layout(i)->Name != text)
                continue;
            Update_Activ_Layout(i);
            if (WindowsLayers()->isChecked() && !Module1::Palette_Layers->Fl_ColorPalette) {
                Module1::Palette_Layers->Affiche_Layers_Layout(i);
                Module1::Palette_Layers->PopupMenu1()->setCurrentIndex(static_cast<int>(i));
            }
            break;
        }
    }
    Update_Mouse_Cursor();
    return false;
}
