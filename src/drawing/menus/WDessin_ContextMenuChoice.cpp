// The drawing canvas's right-click menu: acting on the item the user chose. The item is known by
// its text alone: a tool item selects its tool through the tools palette, any other text applies
// the first layer layout of that name. The cursor follows in every case.

#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/WDessin.h"
#include "drawing/menus/ContextMenu_ToolItems.h"

#include "common/translation/Translation.h"
#include "model/layers/Layout.h"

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
    { dc_Arrow, nullptr, Module1::Outil_Fleche },
    { dc_Lasso, nullptr, Module1::Outil_Lasso },
    { dc_Hand, nullptr, Module1::Outil_Main },
    { dc_Zoom, nullptr, Module1::Outil_Zoom },
    { dc_Text, nullptr, Module1::Outil_Texte },
    { dc_Textwithline, nullptr, Module1::Outil_Texte_Ligne },
    { dc_FreeLine, dc_2_tips, Module1::Outil_Ligne },
    { dc_FreeLine, dc_center_tip, Module1::Outil_Ligne_Centre },
    { dc_ConstrainLine, dc_2_tips, Module1::Outil_Ligne_Contrainte },
    { dc_ConstrainLine, dc_center_tip, Module1::Outil_Ligne_Contrainte_Centre },
    { dc_Rect, dc_2_tips, Module1::Outil_Rect },
    { dc_Rect, dc_center_tip, Module1::Outil_Rect_Centre },
    { dc_RRect, dc_2_tips, Module1::Outil_RRect },
    { dc_RRect, dc_center_tip, Module1::Outil_RRect_Centre },
    { dc_Oval, dc_2_tips, Module1::Outil_Ovale },
    { dc_Circle_diameter, nullptr, Module1::Outil_Cercle_Diametre },
    { dc_Circle_radius, nullptr, Module1::Outil_Cercle_Rayon },
    { dc_circle_3pts, nullptr, Module1::Outil_Cercle_Trois_Points },
    { dc_Arc_m, nullptr, Module1::Outil_Arc },
    { dc_Arc_3pts, nullptr, Module1::Outil_Arc_Trois_Points },
    { dc_Arc_diameter, nullptr, Module1::Outil_Arc_Diametre },
    { dc_Arc_ellipse, nullptr, Module1::Outil_Arc_Ellipse },
    { dc_Polygon, nullptr, Module1::Outil_Polygone },
    { dc_Bezier, nullptr, Module1::Outil_Bezier },
    { dc_Regularpolygon, nullptr, Module1::Outil_Polygone_Regulier },
    { dc_Spline, nullptr, Module1::Outil_Spline },
    { dc_Pencil, nullptr, Module1::Outil_Crayon },
    { dc_SDimension, nullptr, Module1::Outil_Cote },
    { dc_MDimension, nullptr, Module1::Outil_Cote_Multiple },
    { dc_Mesuretool, nullptr, Module1::Outil_Mesure },
    { dc_RDimension, nullptr, Module1::Outil_Cote_Rayon },
    { dc_DDimension, nullptr, Module1::Outil_Cote_Diametre },
    { dc_ADimension, nullptr, Module1::Outil_Cote_Angulaire },
    { separateur, nullptr, -1 },
    { dc_CoupeProlonge, nullptr, Module1::Outil_Coupe_Lignes },
    { dc_With_Chamfer_m, nullptr, Module1::Outil_Chanfrein },
    { dc_With_Fillet_m, nullptr, Module1::Outil_Conge },
    { dc_Parallels_m, nullptr, Module1::Outil_Paralleles },
    { dc_CutLines, nullptr, Module1::Outil_Decoupe },
    { dc_ToolRotate, nullptr, Module1::Outil_Rotation },
    { dc_ToolScissors, nullptr, Module1::Outil_Ciseaux },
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
        // A tool the user chooses is the tools palette's: without it the choice fails.
        if (!choix->separateur)
            Palettes_Fenetre::Exige(Palettes_Fenetre::Outils()).DoSelectTools(choix->outil);
    } else {
        for (int64_t i = 0; i <= Layers_Layout.LastIndex(); ++i) {
            if (Layers_Layout(i)->Name != text)
                continue;
            Update_Activ_Layout(i);
            Palettes_Fenetre::Porte_Calques* layers = Palettes_Fenetre::Calques();
            if (WindowsLayers()->isChecked() && layers != nullptr)
                layers->Suit_Disposition(i);
            break;
        }
    }
    Update_Mouse_Cursor();
    return false;
}
