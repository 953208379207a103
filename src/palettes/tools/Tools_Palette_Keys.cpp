// One-letter tool shortcuts: a family's letter chooses its first tool, the same letter typed
// again within 45 ticks the next one, round the family; the space bar asks for the options window.

#include "palettes/tools/Tools_Palette.h"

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
    { u'a', { 1, 16 } },
    { u'z', { 9 } },
    { u'l', { 2, 4, 11, 18 } },
    { u'r', { 3, 19, 20, 21 } },
    { u'o', { 5, 22, 23, 24 } },
    { u'd', { 6, 25, 26, 27 } },
    { u'y', { 7, 28, 29, 30 } },
    { u'q', { 10, 31, 35, 36, 37, 32 } },
    { u'u', { 12, 33, 34 } },
    { u'm', { 13, 8, 38, 17 } },
    { u's', { 14 } },
    { u'h', { 15 } },
    { u'n', { 29 } },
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
