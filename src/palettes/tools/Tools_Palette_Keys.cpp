// One-letter tool shortcuts: a family's letter chooses its first tool, the same letter typed
// again within 45 ticks the next one, round the family; the space bar asks for the options window.

#include "palettes/tools/Tools_Palette.h"

#include "common/Module1_ToolNumbers.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"

#include <array>
#include <vector>

namespace {

// Two keys belong to one run when they are equal and fewer than this many ticks apart.
constexpr int64_t Delai_Repetition = 45;

struct Raccourci {
    QChar lettre;
    std::vector<int64_t> outils; // by position in the run; one tool for every position when alone
};

const std::array<Raccourci, 13> Raccourcis = { {
    { u'a', { Module1::Outil_Texte, Module1::Outil_Texte_Ligne } },
    { u'z', { Module1::Outil_Zoom } },
    { u'l',
        { Module1::Outil_Ligne, Module1::Outil_Ligne_Centre, Module1::Outil_Ligne_Contrainte,
            Module1::Outil_Ligne_Contrainte_Centre } },
    { u'r',
        { Module1::Outil_Rect, Module1::Outil_Rect_Centre, Module1::Outil_RRect,
            Module1::Outil_RRect_Centre } },
    { u'o',
        { Module1::Outil_Ovale, Module1::Outil_Cercle_Diametre, Module1::Outil_Cercle_Rayon,
            Module1::Outil_Cercle_Trois_Points } },
    { u'd',
        { Module1::Outil_Arc, Module1::Outil_Arc_Trois_Points, Module1::Outil_Arc_Diametre,
            Module1::Outil_Arc_Ellipse } },
    { u'y',
        { Module1::Outil_Polygone, Module1::Outil_Polygone_Regulier, Module1::Outil_Spline,
            Module1::Outil_Crayon } },
    { u'q',
        { Module1::Outil_Cote, Module1::Outil_Cote_Multiple, Module1::Outil_Mesure, Module1::Outil_Cote_Rayon,
            Module1::Outil_Cote_Diametre, Module1::Outil_Cote_Angulaire } },
    { u'u', { Module1::Outil_Coupe_Lignes, Module1::Outil_Chanfrein, Module1::Outil_Conge } },
    { u'm',
        { Module1::Outil_Paralleles, Module1::Outil_Decoupe, Module1::Outil_Ciseaux,
            Module1::Outil_Rotation } },
    { u's', { Module1::Outil_Lasso } },
    { u'h', { Module1::Outil_Main } },
    { u'n', { Module1::Outil_Spline } },
} };

} // namespace

void Tools_Palette::KeyPressed(const QString& key)
{
    KeyPressed(key, vk::Ticks());
}

void Tools_Palette::KeyPressed(const QString& key, int64_t now)
{
    try {
        if (key == Last_Key && now - Time_Last_Key < Delai_Repetition)
            ++Nb_Same_Key;
        else
            Nb_Same_Key = 1;
        const bool dimensionKey = key.compare(QStringLiteral("q"), Qt::CaseInsensitive) == 0;
        if (Nb_Same_Key >= 5 && !dimensionKey)
            Nb_Same_Key = 1;
        Last_Key = key;
        Time_Last_Key = now;

        if (key.size() == 1) {
            const QChar letter = key.at(0).toLower();
            for (const Raccourci& r : Raccourcis) {
                if (r.lettre != letter)
                    continue;
                const int64_t cycle = r.outils.size() == 1 ? 4 : static_cast<int64_t>(r.outils.size());
                // The runs of the families shorter than four start again at their end; the others
                // have been brought back within four (six for the dimensions) above.
                if (Nb_Same_Key > cycle)
                    Nb_Same_Key = 1;
                const size_t position = r.outils.size() == 1 ? 0 : static_cast<size_t>(Nb_Same_Key - 1);
                DoSelectTools(r.outils[position]);
                return;
            }
        }
        if (!key.isEmpty() && key.at(0).unicode() == 32)
            Display_Options_Tools();
    }
    VK_CATCH("Tools_Palette:KeyPressed")
}
