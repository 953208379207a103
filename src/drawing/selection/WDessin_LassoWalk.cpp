#include "drawing/selection/WDessin_LassoWalk.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/VectorState.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <optional>

namespace Selection {

using Classe = Lasso_Grille::Classe;
using Boite = Index_Boites::Boite;

Interieur_Lasso::Interieur_Lasso(const vk::Ref<Objet_Dessin>& lasso)
    : mContour(lasso)
{
}

std::optional<Boite> Interieur_Lasso::Etendue_Des_Blocs() const
{
    Boite b;
    if (!mContour.Grille().Etendue_Des_Blocs(b.minX, b.minY, b.maxX, b.maxY))
        return std::nullopt;
    return b;
}

bool Interieur_Lasso::operator()(Objet_Dessin& o, const Boite& b) const
{
    switch (Par_Les_Bornes(b)) {
    case Classe::Dedans:
        return true;
    case Classe::Dehors:
        return false;
    case Classe::Incertain:
        break;
    }
    // An object's own tests are mostly sines, cosines and square roots: with the wide vector
    // registers left in use (by a text's layout, say), each of those calls costs many times over.
    vk::ReleaseWideVectorState();
    if (const std::optional<bool> answer = mContour.Par_Les_Bornes(o))
        return *answer;
    return mContour.Contient(Reference_Lue(o));
}

namespace {

// One object met by the lasso: toggled when it lies in the frame and inside the outline, then
// listed when it ends selected, its group noted; a grouped object that ends unselected leaves its
// group incomplete.
class Pas_Lasso {
public:
    Pas_Lasso(WDessin& w, Index_Boites& boites, const Interieur_Lasso& interieur, const Cadre& cadre,
        Releve_Lasso& releve)
        : mInterieur(interieur)
        , mCadre(cadre)
        , mGroupe(boites, w.Liste_Objet)
        , mReleve(releve)
    {
        const std::optional<Boite> blocs = interieur.Etendue_Des_Blocs();
        mBlocs = blocs && cadre.Tient(*blocs);
    }

    // What the bounds alone tell: inside the frame and the outline, out of either, or uncertain,
    // when the object's own tests decide. Bounds within a block of the grid's inside cells that
    // the frame holds lie in the frame and inside the outline, and bounds within a block of its
    // outside cells outside the outline, as the tests below would tell.
    Classe Juge(const Boite& b) const
    {
        if (mBlocs && mInterieur.Dans_Un_Bloc(b))
            return Classe::Dedans;
        if (mInterieur.Dehors_Par_Un_Bloc(b))
            return Classe::Dehors;
        if (mCadre.Ecarte(b))
            return Classe::Dehors;
        const Classe c = mInterieur.Par_Les_Bornes(b);
        if (c == Classe::Dedans && !mCadre.Tient(b))
            return Classe::Incertain;
        return c;
    }

    // Asks the memory for what the index holds of the object at n.
    void Appelle(int64_t n) const { mGroupe.Appelle(n); }

    // Whether the object, whose bounds are b, lies in the frame and inside the outline, by its
    // own tests where its bounds do not tell.
    bool Decide(Objet_Dessin& o, const Boite& b) const { return mCadre.Contient(o, b) && mInterieur(o, b); }

    // What the step below does with an object inside, unselected and of no group: it ends selected.
    void Prend(int64_t j, Objet_Dessin& o)
    {
        mReleve.drapeaux.Inverse(o);
        mReleve.liste.push_back(j);
    }

    // The step for the object at position j, judged c, whose bounds b are asked only when c is
    // uncertain; whether it ends selected before the members of incomplete groups leave. A grouped
    // one of a group already known incomplete is left unselected and unlisted at once: leaving
    // would only undo its toggle and its listing. A group is known incomplete only when it ends so
    // (none is taken off), and every listed member of such a group leaves.
    bool operator()(int64_t j, Objet_Dessin& o, const Boite& b, Classe c)
    {
        if (o.isSelected)
            ++mReleve.selectionnesVus;
        const bool inside = c == Classe::Dedans || (c == Classe::Incertain && Decide(o, b));
        if (o.isSelected == inside) { // ends unselected
            if (inside)
                mReleve.drapeaux.Inverse(o);
            if (o.isGrouped)
                mReleve.incomplets.Ajoute(o.LastGroupNumber());
            return false;
        }
        const int64_t group = o.isGrouped ? mGroupe(j, o) : 0;
        if (o.isGrouped && mReleve.incomplets.Contient(group)) {
            if (o.isSelected)
                mReleve.drapeaux.Pose(o, false);
            return true;
        }
        if (inside)
            mReleve.drapeaux.Inverse(o);
        mReleve.liste.push_back(j);
        if (o.isGrouped)
            mReleve.membres.Note(static_cast<int64_t>(mReleve.liste.size()) - 1, group);
        return true;
    }

private:
    const Interieur_Lasso& mInterieur;
    const Cadre& mCadre;
    const Groupes_Par_Position mGroupe;
    Releve_Lasso& mReleve;
    bool mBlocs = false; // whether the frame holds every block of the grid
};

// Calls f(k) for k from 0 to count - 1, and ahead(stage, k) for each a few steps before, in
// three stages, each for what the one before brought within reach: stage 0 for the list's element
// of the object, stage 1 for the object, stage 2 for what it points to. The objects a walk reads
// lie apart in memory, and a walk that waits for each in turn spends most of its time waiting;
// an object's element of the list read before its turn would make the walk wait for it there.
template <class Ahead, class F> void En_Avance(size_t count, Ahead&& ahead, F&& f)
{
    constexpr size_t Avance = 16;
    for (size_t k = 0; k < count; ++k) {
        if (k + 3 * Avance < count)
            ahead(0, k + 3 * Avance);
        if (k + 2 * Avance < count)
            ahead(1, k + 2 * Avance);
        if (k + Avance < count)
            ahead(2, k + Avance);
        f(k);
    }
}

// The element of the list at position n, asked of the memory ahead (stage 0 of En_Avance).
void Appelle_Element(const WDessin& w, int64_t n)
{
    if (n >= 0 && n <= w.Liste_Objet.LastIndex())
        __builtin_prefetch(&w.Liste_Objet.data()[n]);
}

// The area of the drawing's extent and the area of it that the box covers, when there is an
// extent.
std::optional<std::pair<double, double>> Aires(const Index_Boites& boites, const Boite& box)
{
    const std::optional<Boite> etendue = boites.Etendue(false);
    if (!etendue)
        return std::nullopt;
    const double aire = (etendue->maxX - etendue->minX) * (etendue->maxY - etendue->minY);
    const double couverte = (std::min(box.maxX, etendue->maxX) - std::max(box.minX, etendue->minX))
        * (std::min(box.maxY, etendue->maxY) - std::max(box.minY, etendue->minY));
    return std::pair(aire, couverte);
}

// Whether the walk over the positions in order costs less than the index's search for the box:
// when the box covers much of the drawing.
bool Parcours_Entier(const Index_Boites& boites, const Boite& box)
{
    const auto aires = Aires(boites, box);
    return aires && box.maxX >= box.minX && box.maxY >= box.minY && aires->second * 16 >= aires->first;
}

// About how many of `count` objects the box holds, objects spread over the drawing as they
// mostly are: the part of the drawing it covers, a quarter more, and some.
size_t Estime_Tenus(const Index_Boites& boites, const Boite& box, int64_t count)
{
    const auto aires = Aires(boites, box);
    const double part = aires && aires->first > 0 ? aires->second / aires->first * 1.25 : 1.0;
    const double tenue = std::isfinite(part) ? std::clamp(part, 0.0, 1.0) : 1.0;
    return static_cast<size_t>(static_cast<double>(std::max<int64_t>(count, 0)) * tenue) + 1024;
}

// Finds groups left incomplete by an examined member that is unselected. A member the walk did
// not see, or saw without toggling it, keeps its flag; its group is checked against the object,
// since the group index may lie behind a change nobody told it. One such member tells, so the
// first of each group is read, with the memory asked for it ahead, and, when asked, the others
// only for a group whose first did not tell. The members are found in the group index's list of
// them by group, which holds only the grouped objects: a pass over every position would mostly
// meet objects of no group.
class Controle_Groupes {
public:
    Controle_Groupes(WDessin& w, Index_Boites& boites, const Objets_Examines& examines)
        : mW(w)
        , mBoites(boites)
        , mExaminees(boites.Dernier())
    {
        examines.Pour_Plages(
            boites.Dernier(), [&](int64_t first, int64_t end) { mExaminees.Pose_Plage(first, end); });
    }

    // Leaves incomplete the groups of `a_voir` (ascending, each once) of which an examined member
    // that `marques` leaves out is unselected; with `entiers`, every such member of a group whose
    // first did not tell is read too.
    void Cherche(std::vector<int64_t> a_voir, const Marques& marques, bool entiers, Releve_Lasso& releve)
    {
        if (a_voir.empty())
            return;
        const std::vector<std::pair<int64_t, int32_t>>& parGroupe
            = mBoites.Membres_Par_Groupe(mW.Liste_Objet);
        // The first member from `it` on of a group not below `group`: the groups looked at lie
        // near one another, so it is looked for in steps that double from `it`, then by halves.
        using Membre = std::pair<int64_t, int32_t>;
        const auto premierDe = [&](std::vector<Membre>::const_iterator it, int64_t group) {
            auto debut = it;
            for (std::ptrdiff_t pas = 1; it != parGroupe.end() && it->first < group; pas *= 2) {
                debut = it + 1;
                it = parGroupe.end() - it > pas ? it + pas : parGroupe.end();
            }
            return std::lower_bound(debut, it, Membre(group, INT32_MIN));
        };
        // The examined members, unmarked, of the groups `a_voir` leaves to look at and that are
        // not incomplete yet, by group: with `premier`, only the first of each. Each group's
        // members are looked for from where the group before ended: only the groups to look at
        // are met, not every grouped object of the drawing.
        const auto membres = [&](bool premier) {
            std::vector<std::pair<int64_t, int64_t>> trouves; // position, group
            auto it = parGroupe.begin();
            for (const int64_t group : a_voir) {
                if (releve.incomplets.Contient(group))
                    continue;
                it = premierDe(it, group);
                for (; it != parGroupe.end() && it->first == group; ++it) {
                    const int64_t n = it->second;
                    if (marques.Contient(n) || !mExaminees.Contient(n))
                        continue;
                    trouves.emplace_back(n, group);
                    if (premier)
                        break;
                }
            }
            return trouves;
        };
        const std::vector<std::pair<int64_t, int64_t>> premiers = membres(true);
        Lit(premiers, releve);
        if (!entiers)
            return;
        // The groups whose first member did not tell, looked at whole.
        std::vector<int64_t> restants; // ascending, as the first members were found
        for (const auto& [n, group] : premiers) {
            if (!releve.incomplets.Contient(group))
                restants.push_back(group);
        }
        if (restants.empty())
            return;
        a_voir = std::move(restants);
        Lit(membres(false), releve);
    }

private:
    // Reads the members (position, group): the list's element, then the object's flags and group
    // numbers, then their storage, each asked of the memory ahead.
    void Lit(const std::vector<std::pair<int64_t, int64_t>>& aLire, Releve_Lasso& releve) const
    {
        const std::shared_ptr<Objet_Dessin>* objets = mW.Liste_Objet.data();
        const int64_t dernier = mW.Liste_Objet.LastIndex();
        // Asked ahead whether or not its group is found incomplete before its turn: a look into
        // the table of groups costs more than a read that is not needed.
        const auto objet = [&](size_t k) -> const Objet_Dessin* {
            return aLire[k].first > dernier ? nullptr : objets[aLire[k].first].get();
        };
        En_Avance(
            aLire.size(),
            [&](int stage, size_t k) {
                if (stage == 0)
                    Appelle_Element(mW, aLire[k].first);
                else if (const Objet_Dessin* o = objet(k)) {
                    if (stage == 1) {
                        __builtin_prefetch(o->Octet_Drapeaux());
                        __builtin_prefetch(&o->Num_Group);
                    } else {
                        o->Num_Group.Prefetch();
                    }
                }
            },
            [&](size_t k) {
                const auto [n, group] = aLire[k];
                if (releve.incomplets.Contient(group))
                    return;
                const Objet_Dessin& member = *mW.Liste_Objet(n);
                if (!member.isSelected && !member.Num_Group.empty() && Groupe_Exterieur(member) == group)
                    releve.incomplets.Ajoute(group);
            });
    }

    WDessin& mW;
    Index_Boites& mBoites;
    Marques mExaminees;
};

} // namespace

bool Lasso_Par_L_Index(WDessin& w, const Interieur_Lasso& interieur, const Cadre& cadre,
    const Objets_Examines& examines, const vk::Array<int64_t>& before, int64_t countBefore,
    Releve_Lasso& releve)
{
    Index_Boites& boites = w.Index_Des_Boites();
    const int64_t last = boites.Dernier();
    if (!cadre.Droit() || !examines.Pour_Plages(last, [](int64_t, int64_t) {}))
        return false;
    Marques listees(last);
    const int64_t* listed = before.data();
    for (int64_t m = 1; m <= std::min(countBefore, before.LastIndex()); ++m)
        listees.Pose(listed[m]);

    // First what the bounds tell, in the walk's order, of the objects to read: an object that its
    // bounds put out of the frame or the outline is unselected unless it was listed, and stays so;
    // it is read only when it was listed (a grouped one in the frame leaves its group incomplete,
    // which the check of the groups finds).
    struct Vu {
        int32_t n;
        Classe c;
    };
    std::vector<Vu> vus;
    // The uncertain ones, with their bounds: the index's are far behind by their turn.
    struct Incertain {
        uint32_t place; // in vus
        Boite b;
    };
    std::vector<Incertain> incertains;
    Pas_Lasso pas(w, boites, interieur, cadre, releve);
    // What the class c, told by the bounds b, makes of the object at n: it goes unless it was
    // listed, or is judged later by its own tests, or stays as it is.
    const auto retient = [&](int64_t n, Classe c, const Boite& b) __attribute__((always_inline))
    {
        if (c == Classe::Dehors && !listees.Contient(n))
            return;
        if (c == Classe::Incertain)
            incertains.push_back({ static_cast<uint32_t>(vus.size()), b });
        vus.push_back({ static_cast<int32_t>(n), c });
    };
    // Inlined in each walk below: it is their inner step.
    const auto voit = [&](int64_t n, const Boite& b) __attribute__((always_inline))
    {
        retient(n, pas.Juge(b), b);
    };
    // The same for a box that holds the object's bounds, as the box index keeps them: a box apart
    // from the frame or the outline, or inside it, tells the same of the bounds it holds; the
    // bounds themselves are judged where it tells neither.
    const auto voitDans = [&](int64_t n, const Boite& box) __attribute__((always_inline))
    {
        const Classe c = box.minX <= box.maxX && box.minY <= box.maxY ? pas.Juge(box) : Classe::Incertain;
        if (c != Classe::Incertain) {
            retient(n, c, box);
            return;
        }
        voit(n, boites.Bornes(n));
    };
    const Objet_Dessin& frame = *w.Liste_Objet(0);
    const Boite box { frame.Min_x, frame.Min_y, frame.Max_x, frame.Max_y };
    if (Parcours_Entier(boites, box)) {
        // Room for about as many as it will gather: the list is not moved again and again as it
        // grows.
        vus.reserve(Estime_Tenus(boites, box, last + 1));
        // The positions whose bounds may meet the frame, or listed, gathered without a branch
        // for each (most lie apart from the frame, as chance has it) by the boxes the index keeps
        // of the bounds, then judged by their bounds, a block of them at a time.
        constexpr int64_t Bloc = 256;
        std::array<int32_t, Bloc> proches;
        const auto parcourt = [&](auto estListee, auto englobante) {
            examines.Pour_Plages(last, [&](int64_t first, int64_t end) {
                for (int64_t from = first; from < end; from += Bloc) {
                    const int64_t to = std::min(end, from + Bloc);
                    size_t count = 0;
                    for (int64_t n = from; n < to; ++n) {
                        proches[count] = static_cast<int32_t>(n);
                        // Both asked and their answers joined as numbers, without the branch
                        // that || would make.
                        const bool proche = cadre.Peut_Toucher(englobante(n));
                        count += static_cast<size_t>(proche) | static_cast<size_t>(estListee(n));
                    }
                    for (size_t k = 0; k < count; ++k)
                        voitDans(proches[k], englobante(proches[k]));
                }
            });
        };
        // With nothing listed before, no position is asked whether it was; with the boxes in the
        // order of the positions, they are read in one stream, without the entry of each.
        const auto parListees = [&](int64_t n) { return listees.Contient(n); };
        const auto aucune = [](int64_t) { return false; };
        const auto parEntree = [&](int64_t n) { return boites.Bornes_Englobantes(n); };
        if (const Index_Boites::Boite_Englobante* const enOrdre = boites.Bornes_Englobantes_En_Ordre()) {
            const auto parPosition = [enOrdre](int64_t n) { return enOrdre[n].Large(); };
            if (countBefore > 0)
                parcourt(parListees, parPosition);
            else
                parcourt(aucune, parPosition);
        } else if (countBefore > 0) {
            parcourt(parListees, parEntree);
        } else {
            parcourt(aucune, parEntree);
        }
    } else {
        // The positions whose bounds meet the frame's box, and those listed, ascending, each once.
        std::vector<int64_t> proches;
        boites.Dans_Rectangle(box.minX, box.minY, box.maxX, box.maxY, 0, last, proches);
        std::vector<int32_t> aVoir(proches.begin(), proches.end());
        for (int64_t m = 1; m <= std::min(countBefore, before.LastIndex()); ++m) {
            if (listed[m] >= 0 && listed[m] <= last)
                aVoir.push_back(static_cast<int32_t>(listed[m]));
        }
        if (aVoir.size() > proches.size()) {
            std::sort(aVoir.begin(), aVoir.end());
            aVoir.erase(std::unique(aVoir.begin(), aVoir.end()), aVoir.end());
        }
        examines.Positions_Parmi(aVoir.data(), aVoir.data() + aVoir.size(), last, [&](int64_t n) {
            voit(n, boites.Bornes(n));
            return true;
        });
    }

    // Then the objects' own tests of those that the bounds leave uncertain: their table and
    // their points' fields first, then the points themselves.
    const std::shared_ptr<Objet_Dessin>* objets = w.Liste_Objet.data();
    const int64_t dernier = w.Liste_Objet.LastIndex();
    const auto objet
        = [&](int64_t n) -> const Objet_Dessin* { return n <= dernier ? objets[n].get() : nullptr; };
    En_Avance(
        incertains.size(),
        [&](int stage, size_t k) {
            if (stage == 0)
                return Appelle_Element(w, vus[incertains[k].place].n);
            const Objet_Dessin* o = objet(vus[incertains[k].place].n);
            if (!o)
                return;
            if (stage == 1) {
                __builtin_prefetch(o);
                __builtin_prefetch(o->Octet_Drapeaux());
                __builtin_prefetch(&o->LPointsX);
                __builtin_prefetch(&o->LPointsY);
            } else {
                o->LPointsX.Prefetch();
                o->LPointsY.Prefetch();
            }
        },
        [&](size_t k) {
            Vu& vu = vus[incertains[k].place];
            vu.c = pas.Decide(*w.Liste_Objet(vu.n), incertains[k].b) ? Classe::Dedans : Classe::Dehors;
        });

    // Then the groups of the objects inside that a member left out (not inside, or not met) leaves
    // incomplete, so that the flags' pass leaves most of their members as they are: a member left
    // out and unselected keeps its flag through that pass, and would tell the same in the check
    // after it.
    Controle_Groupes groupes(w, boites, examines);
    {
        Marques dedans(last);
        std::vector<int64_t> candidats;
        const std::vector<int64_t>& exterieurs = boites.Groupes_Exterieurs(w.Liste_Objet);
        for (const Vu& vu : vus) {
            if (vu.c != Classe::Dedans)
                continue;
            dedans.Pose(vu.n);
            const int64_t g = static_cast<size_t>(vu.n) < exterieurs.size()
                ? exterieurs[static_cast<size_t>(vu.n)]
                : Index_Groupes::Aucun;
            if (g != Index_Groupes::Aucun && (candidats.empty() || candidats.back() != g))
                candidats.push_back(g);
        }
        if (!std::is_sorted(candidats.begin(), candidats.end()))
            std::sort(candidats.begin(), candidats.end());
        candidats.erase(std::unique(candidats.begin(), candidats.end()), candidats.end());
        groupes.Cherche(std::move(candidats), dedans, false, releve);
    }

    // Then each object's flags in turn, with the group that the index saw of a grouped one, and
    // the group numbers of one that may end unselected.
    Marques selectionnees(last);
    releve.drapeaux.Prevoit(vus.size());
    releve.liste.reserve(vus.size() + 1);
    En_Avance(
        vus.size(),
        [&](int stage, size_t k) {
            if (stage == 0)
                return Appelle_Element(w, vus[k].n);
            const Objet_Dessin* o = objet(vus[k].n);
            if (!o)
                return;
            if (stage == 1) {
                __builtin_prefetch(o->Octet_Drapeaux(), 1);
                return;
            }
            if (o->isGrouped) {
                pas.Appelle(vus[k].n);
                if (vus[k].c != Classe::Dedans || o->isSelected) {
                    __builtin_prefetch(&o->Num_Group);
                    o->Num_Group.Prefetch();
                }
            }
        },
        [&](size_t k) {
            const int64_t n = vus[k].n;
            Objet_Dessin& o = *w.Liste_Objet(n);
            // The step of most: an object inside, ungrouped and unselected ends selected.
            if (vus[k].c == Classe::Dedans && !o.isSelected && !o.isGrouped)
                pas.Prend(n, o);
            else if (!pas(n, o, Boite {}, vus[k].c)) // decided: no bounds asked
                return;
            selectionnees.Pose(n);
        });
    // Last the groups of the objects that end selected, against what the others end.
    groupes.Cherche(releve.membres.Groupes_Notes(), selectionnees, true, releve);
    return true;
}

void Lasso_Sur_Tout(WDessin& w, const Interieur_Lasso& interieur, const Cadre& cadre,
    const Objets_Examines& examines, bool interrompu, int64_t x, int64_t y, Releve_Lasso& releve)
{
    Index_Boites& boites = w.Index_Des_Boites();
    Pas_Lasso pas(w, boites, interieur, cadre, releve);
    // An object past the indexed positions (a layer reaching past the count of objects) gives its
    // own bounds.
    const auto step = [&](int64_t j, Objet_Dessin& o) {
        const Boite b = j >= 0 && j <= boites.Dernier() ? boites.Bornes(j)
                                                        : Boite { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
        pas(j, o, b, pas.Juge(b));
    };
    if (interrompu)
        examines.Parcours_Interrompu(x, y, step);
    else
        examines.Parcours(
            [&](int64_t j, Objet_Dessin& o) {
                step(j, o);
                return true;
            },
            true);
}

} // namespace Selection
