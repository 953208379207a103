#include "common/Module1_PaletteColumns.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Module1 {

namespace {

// A row of palettes side by side inside a column, from the column's outer edge inwards.
struct Rangee {
    int top = 0;
    int height = 0;
    int used = 0; // width taken by its palettes
    std::vector<std::pair<int, int>> membres; // palette, its distance from the outer edge
};

struct Colonne {
    bool droite = false; // along the right edge
    int width = 0;
    std::vector<Rangee> rangees;
};

// Where a palette may go, and the width it takes from the drawing.
struct Choix {
    int colonne = -1; // -1: a new column
    bool aCote = false; // beside the last palette of the column's last row
    int cout = std::numeric_limits<int>::max();
};

int Largeur_Colonnes(const std::vector<Colonne>& colonnes, bool droite)
{
    int total = 0;
    for (const Colonne& c : colonnes) {
        if (c.droite == droite)
            total += c.width;
    }
    return total;
}

Choix Meilleur_Choix(const std::vector<Colonne>& colonnes, const QSize& cadre, int hauteur, int reste)
{
    Choix best;
    const auto consider = [&](int colonne, bool aCote, int cout) {
        if (cout <= reste && cout < best.cout)
            best = Choix { colonne, aCote, cout };
    };
    for (int i = 0; i < static_cast<int>(colonnes.size()); ++i) {
        const Colonne& c = colonnes[static_cast<size_t>(i)];
        const Rangee& last = c.rangees.back();
        if (last.used + cadre.width() <= c.width && last.top + cadre.height() <= hauteur)
            consider(i, true, 0);
        if (last.top + last.height + cadre.height() <= hauteur)
            consider(i, false, std::max(0, cadre.width() - c.width));
    }
    if (cadre.height() <= hauteur)
        consider(-1, false, cadre.width());
    return best;
}

} // namespace

Disposition_Palettes Colonnes_Palettes(const QRect& libre, const QList<QSize>& cadres)
{
    Disposition_Palettes result;
    result.places.resize(cadres.size());
    std::vector<Colonne> colonnes;
    const int hauteur = libre.height();
    // The widths the columns may take together, leaving the drawing half the free area.
    const int largeurMax = libre.width() - libre.width() / 2;
    int prise = 0;
    for (int p = 0; p < cadres.size(); ++p) {
        const QSize& cadre = cadres[p];
        const Choix choix = Meilleur_Choix(colonnes, cadre, hauteur, largeurMax - prise);
        if (choix.cout > largeurMax - prise)
            continue;
        prise += choix.cout;
        if (choix.colonne < 0) {
            Colonne c;
            c.droite = Largeur_Colonnes(colonnes, true) < Largeur_Colonnes(colonnes, false);
            c.width = cadre.width();
            c.rangees.push_back(Rangee { 0, cadre.height(), cadre.width(), { { p, 0 } } });
            colonnes.push_back(c);
            continue;
        }
        Colonne& c = colonnes[static_cast<size_t>(choix.colonne)];
        c.width = std::max(c.width, cadre.width());
        Rangee& last = c.rangees.back();
        if (choix.aCote) {
            last.membres.emplace_back(p, last.used);
            last.used += cadre.width();
            last.height = std::max(last.height, cadre.height());
        } else {
            c.rangees.push_back(
                Rangee { last.top + last.height, cadre.height(), cadre.width(), { { p, 0 } } });
        }
    }

    // Columns stand side by side from each edge inwards, in the order they were opened.
    int gauche = libre.left();
    int droite = libre.right() + 1;
    for (const Colonne& c : colonnes) {
        const int outer = c.droite ? droite : gauche;
        for (const Rangee& r : c.rangees) {
            for (const auto& [p, offset] : r.membres) {
                const int w = cadres[p].width();
                const int x = c.droite ? outer - offset - w : outer + offset;
                result.places[p] = QPoint(x, libre.top() + r.top);
            }
        }
        if (c.droite)
            droite -= c.width;
        else
            gauche += c.width;
    }
    result.dessin = QRect(QPoint(gauche, libre.top()), QPoint(droite - 1, libre.bottom()));
    return result;
}

std::optional<QPoint> Place_Libre(
    const QRect& libre, const QSize& cadre, const QList<QRect>& prises, const QPoint& voulue)
{
    if (cadre.width() > libre.width() || cadre.height() > libre.height())
        return std::nullopt;
    // A nearest free place touches an edge of the free area or of a frame taken, or keeps the
    // wanted place's coordinate on one axis: those edges are the only candidates to try.
    const int xMax = libre.right() + 1 - cadre.width();
    const int yMax = libre.bottom() + 1 - cadre.height();
    std::vector<int> xs { std::clamp(voulue.x(), libre.left(), xMax), libre.left(), xMax };
    std::vector<int> ys { std::clamp(voulue.y(), libre.top(), yMax), libre.top(), yMax };
    for (const QRect& r : prises) {
        xs.insert(xs.end(), { r.right() + 1, r.left() - cadre.width() });
        ys.insert(ys.end(), { r.bottom() + 1, r.top() - cadre.height() });
    }
    const auto covers = [&prises](const QRect& place) {
        return std::any_of(prises.begin(), prises.end(), [&](const QRect& r) { return r.intersects(place); });
    };
    std::optional<QPoint> best;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (const int y : ys) {
        for (const int x : xs) {
            const QRect place(QPoint(x, y), cadre);
            if (!libre.contains(place) || covers(place))
                continue;
            const int64_t dx = x - voulue.x();
            const int64_t dy = y - voulue.y();
            if (dx * dx + dy * dy < bestDistance) {
                bestDistance = dx * dx + dy * dy;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

} // namespace Module1
