#include "drawing/selection/WDessin_LassoWalk.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Selection {

using Classe = Lasso_Grille::Classe;
using Boite = Index_Boites::Boite;

Interieur_Lasso::Interieur_Lasso(const vk::Ref<Objet_Dessin>& lasso)
    : mContour(lasso)
{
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
    if (const std::optional<bool> answer = mContour.Par_Les_Bornes(o))
        return *answer;
    return mContour.Contient(Reference_Lue(o));
}

namespace {

// Positions 0 to last, each marked or not.
class Marques {
public:
    explicit Marques(int64_t last)
        : mMots(static_cast<size_t>(std::max<int64_t>(last, 0)) / 64 + 1, 0)
        , mDernier(last)
    {
    }
    void Pose(int64_t n)
    {
        if (n >= 0 && n <= mDernier)
            mMots[static_cast<size_t>(n) / 64] |= uint64_t { 1 } << (static_cast<size_t>(n) % 64);
    }
    bool Contient(int64_t n) const
    {
        return n >= 0 && n <= mDernier
            && (mMots[static_cast<size_t>(n) / 64] >> (static_cast<size_t>(n) % 64) & 1);
    }

private:
    std::vector<uint64_t> mMots;
    int64_t mDernier;
};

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
    }

    // What the bounds alone tell: inside the frame and the outline, out of either, or uncertain,
    // when the object's own tests decide.
    Classe Juge(const Boite& b) const
    {
        if (mCadre.Ecarte(b))
            return Classe::Dehors;
        const Classe c = mInterieur.Par_Les_Bornes(b);
        if (c == Classe::Dedans && !mCadre.Tient(b))
            return Classe::Incertain;
        return c;
    }

    // Asks the memory for what the index holds of the object at n.
    void Appelle(int64_t n) const { mGroupe.Appelle(n); }
    // Whether the group index saw the object at n without groups.
    bool Sans_Groupe(int64_t n) const { return mGroupe.Sans_Groupe(n); }

    // The step for the object at position j, whose bounds are b, judged c; whether it ends
    // selected.
    bool operator()(int64_t j, Objet_Dessin& o, const Boite& b, Classe c)
    {
        if (o.isSelected)
            ++mReleve.selectionnesVus;
        if (c == Classe::Dedans || (c == Classe::Incertain && mCadre.Contient(o, b) && mInterieur(o, b)))
            mReleve.drapeaux.Inverse(o);
        if (o.isSelected) {
            mReleve.liste.push_back(j);
            if (o.isGrouped)
                mReleve.membres.Note(static_cast<int64_t>(mReleve.liste.size()) - 1, mGroupe(j, o));
            return true;
        }
        if (o.isGrouped)
            mReleve.incomplets.Ajoute(o.LastGroupNumber());
        return false;
    }

private:
    const Interieur_Lasso& mInterieur;
    const Cadre& mCadre;
    const Groupes_Par_Position mGroupe;
    Releve_Lasso& mReleve;
};

// The objects to read, each taken a few places after it is told, so that the memory has been
// asked for what the step reads of it by its turn: the objects lie apart in memory, and a walk
// that waits for each in turn spends most of its time waiting. ahead(stage, n, c) asks for it in
// two stages, the second for what the first brought within reach.
template <class Step, class Ahead> class File_De_Lecture {
public:
    File_De_Lecture(Step& step, Ahead& ahead)
        : mStep(step)
        , mAhead(ahead)
    {
    }
    void Ajoute(int64_t n, Classe c)
    {
        if (mNombre == Avance)
            Lit_Le_Premier();
        mAhead(1, n, c);
        Entree& e = mFile[(mPremier + mNombre) % Avance];
        e = { n, c };
        ++mNombre;
        Suit();
    }
    void Vide()
    {
        while (mNombre > 0)
            Lit_Le_Premier();
    }

private:
    struct Entree {
        int64_t n = 0;
        Classe c = Classe::Incertain;
    };
    static constexpr size_t Avance = 32;
    // The second stage for the entry half way along.
    void Suit()
    {
        if (mNombre > Avance / 2) {
            const Entree& e = mFile[(mPremier + mNombre - 1 - Avance / 2) % Avance];
            mAhead(2, e.n, e.c);
        }
    }
    void Lit_Le_Premier()
    {
        const Entree e = mFile[mPremier];
        mPremier = (mPremier + 1) % Avance;
        --mNombre;
        mStep(e.n, e.c);
    }

    Step& mStep;
    Ahead& mAhead;
    std::array<Entree, Avance> mFile {};
    size_t mPremier = 0, mNombre = 0;
};

// Whether the walk over the positions in order costs less than the index's search for the box:
// when the box covers much of the drawing.
bool Parcours_Entier(const Index_Boites& boites, const Boite& box)
{
    const std::optional<Boite> etendue = boites.Etendue(false);
    if (!etendue)
        return false;
    const double aire = (etendue->maxX - etendue->minX) * (etendue->maxY - etendue->minY);
    const double couverte = (std::min(box.maxX, etendue->maxX) - std::max(box.minX, etendue->minX))
        * (std::min(box.maxY, etendue->maxY) - std::max(box.minY, etendue->minY));
    return box.maxX >= box.minX && box.maxY >= box.minY && couverte * 16 >= aire;
}

// Leaves incomplete the noted groups of which an examined member did not end selected (marked).
// A member the walk did not see is unselected; its group is checked against the object, since the
// group index may lie behind a change nobody told it. The members to read are gathered first and
// read with the memory asked for them ahead.
void Verifie_Groupes(WDessin& w, Index_Boites& boites, const Objets_Examines& examines,
    const Marques& marques, Releve_Lasso& releve)
{
    std::vector<std::pair<int64_t, int64_t>> aLire; // position, group
    for (const int64_t group : releve.membres.Groupes_Notes()) {
        if (releve.incomplets.Contient(group))
            continue;
        const auto [first, end] = boites.Membres_Du_Groupe(w.Liste_Objet, group);
        examines.Positions_Parmi(first, end, boites.Dernier(), [&](int64_t n) {
            if (!marques.Contient(n))
                aLire.emplace_back(n, group);
            return true;
        });
    }
    // The list's element, then the object's flags and group numbers, then their storage.
    constexpr size_t Avance = 24;
    const std::shared_ptr<Objet_Dessin>* objets = w.Liste_Objet.data();
    const int64_t dernier = w.Liste_Objet.LastIndex();
    const auto objet = [&](size_t k) -> const Objet_Dessin* {
        if (k >= aLire.size() || aLire[k].first > dernier)
            return nullptr;
        return objets[aLire[k].first].get();
    };
    for (size_t k = 0; k < aLire.size(); ++k) {
        if (k + Avance < aLire.size() && aLire[k + Avance].first <= dernier)
            __builtin_prefetch(&objets[aLire[k + Avance].first]);
        if (const Objet_Dessin* ahead = objet(k + 2 * Avance / 3)) {
            __builtin_prefetch(&ahead->isSelected);
            __builtin_prefetch(&ahead->Num_Group);
        }
        if (const Objet_Dessin* near = objet(k + Avance / 3))
            near->Num_Group.Prefetch();
        const auto [n, group] = aLire[k];
        if (releve.incomplets.Contient(group))
            continue;
        const Objet_Dessin& member = *w.Liste_Objet(n);
        if (!member.isSelected && !member.Num_Group.empty() && Groupe_Exterieur(member) == group)
            releve.incomplets.Ajoute(group);
    }
}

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

    Marques selectionnees(last);
    Pas_Lasso pas(w, boites, interieur, cadre, releve);
    auto lit = [&](int64_t n, Classe c) {
        if (pas(n, *w.Liste_Objet(n), boites.Bornes(n), c))
            selectionnees.Pose(n);
    };
    // First the flags and, for an object that its own tests will be asked of, its table and its
    // points' fields; then the points themselves, the group that the index saw of a grouped
    // object and, for one whose group numbers will be asked, its table and those numbers.
    const std::shared_ptr<Objet_Dessin>* objets = w.Liste_Objet.data();
    const int64_t dernier = w.Liste_Objet.LastIndex();
    auto ahead = [&](int stage, int64_t n, Classe c) {
        const Objet_Dessin* o = n >= 0 && n <= dernier ? objets[n].get() : nullptr;
        if (!o)
            return;
        const bool own = c == Classe::Incertain;
        if (stage == 1) {
            __builtin_prefetch(&o->isSelected, 1);
            if (own) {
                __builtin_prefetch(o);
                __builtin_prefetch(&o->LPointsX);
                __builtin_prefetch(&o->LPointsY);
            }
            return;
        }
        const bool groups = c != Classe::Dedans && o->isGrouped;
        if (stage == 2) {
            if (o->isGrouped)
                pas.Appelle(n);
            if (groups && !own)
                __builtin_prefetch(o);
            if (groups)
                o->Num_Group.Prefetch();
            if (own) {
                o->LPointsX.Prefetch();
                o->LPointsY.Prefetch();
            }
        }
    };
    File_De_Lecture<decltype(lit), decltype(ahead)> file(lit, ahead);
    // An object that its bounds put out of the frame or the outline is unselected unless it was
    // listed, and stays so: it is read only when it was listed, or when it lies in the frame and
    // its group may be left incomplete.
    const auto voit = [&](int64_t n, const Boite& b) {
        const bool ecarte = cadre.Ecarte(b);
        const Classe c = ecarte ? Classe::Dehors : pas.Juge(b);
        if (c == Classe::Dehors && !listees.Contient(n) && (ecarte || pas.Sans_Groupe(n)))
            return;
        file.Ajoute(n, c);
    };
    const Objet_Dessin& frame = *w.Liste_Objet(0);
    const Boite box { frame.Min_x, frame.Min_y, frame.Max_x, frame.Max_y };
    if (Parcours_Entier(boites, box)) {
        // The list's elements, the bounds and the groups the index saw are asked for well ahead
        // too: the walk takes a few of them at a time, too sparsely for the memory to see it
        // coming.
        constexpr int64_t Loin = 256;
        examines.Pour_Plages(last, [&](int64_t first, int64_t end) {
            for (int64_t n = first; n < end; ++n) {
                if (n % 4 == 0 && n + Loin < end && n + Loin <= dernier) {
                    __builtin_prefetch(&objets[n + Loin]);
                    __builtin_prefetch(&boites.Bornes(n + Loin));
                    if (n % 8 == 0)
                        pas.Appelle(n + Loin);
                }
                voit(n, boites.Bornes(n));
            }
        });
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
    file.Vide();
    Verifie_Groupes(w, boites, examines, selectionnees, releve);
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
