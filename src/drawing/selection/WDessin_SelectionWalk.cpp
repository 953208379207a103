#include "drawing/selection/WDessin_SelectionWalk.h"

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_4Poignees.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

namespace Selection {

Objets_Examines::Objets_Examines(WDessin& w)
    : mW(w)
    , mTousVisibles(w.Fl_SelectWALayers)
{
}

Objets_Examines::Objets_Examines(WDessin& w, bool allVisible)
    : mW(w)
    , mTousVisibles(allVisible)
{
}

const std::vector<Objets_Examines::Plage>& Objets_Examines::Plages() const
{
    if (mPlages)
        return *mPlages;
    std::vector<Plage>& plages = mPlages.emplace();
    const int64_t lastLayer = mW.Tab_Layers.LastIndex();
    for (int64_t l = 0; l <= lastLayer; ++l) {
        const Layer& layer = *mW.Tab_Layers(l);
        if (layer.Fl_Actif || (layer.Fl_Visible && mTousVisibles))
            plages.push_back({ layer.first_object, layer.first_object + layer.nombre_object });
    }
    return plages;
}

Objet_Dessin& Objets_Examines::Objet(int64_t n) const
{
    return *mW.Liste_Objet(n);
}

const std::shared_ptr<Objet_Dessin>* Objets_Examines::Objets() const
{
    return mW.Liste_Objet.data();
}

int64_t Objets_Examines::Dernier_Objet() const
{
    return mW.Liste_Objet.LastIndex();
}

void Objets_Examines::Appelle_Bientot(int64_t n, int64_t end, bool groups) const
{
    // A selection reads the flags, which lie together. The group numbers lie in storage of
    // their own, asked for once the field that leads to it is at hand.
    constexpr int64_t Avance = 32;
    const int64_t last = std::min(end - 1, mW.Liste_Objet.LastIndex());
    const std::shared_ptr<Objet_Dessin>* objets = mW.Liste_Objet.data();
    if (n + Avance <= last && objets[n + Avance]) {
        __builtin_prefetch(objets[n + Avance]->Octet_Drapeaux());
        if (groups)
            __builtin_prefetch(&objets[n + Avance]->Num_Group);
    }
    if (groups && n + Avance / 2 <= last && objets[n + Avance / 2])
        objets[n + Avance / 2]->Num_Group.Prefetch();
}

void Objets_Examines::Appelle(int64_t n) const
{
    const Objet_Dessin* o = mW.Liste_Objet.data()[n].get();
    if (o)
        __builtin_prefetch(o->Octet_Drapeaux());
}

void Objets_Examines::Parcours_Interrompu(
    int64_t x, int64_t y, const std::function<void(int64_t, Objet_Dessin&)>& f) const
{
    // The pointer is asked every few objects: asking costs more than testing a box.
    constexpr int64_t Pas = 64;
    const int64_t lastLayer = mW.Tab_Layers.LastIndex();
    int64_t compte = 0;
    for (int64_t l = 0; l <= lastLayer; ++l) {
        const Layer& layer = *mW.Tab_Layers(l);
        if (!layer.Fl_Actif && !(layer.Fl_Visible && mTousVisibles))
            continue;
        const int64_t end = layer.first_object + layer.nombre_object;
        for (int64_t n = layer.first_object; n < end; ++n, ++compte) {
            if (n == layer.first_object || compte % Pas == 0) {
                const QPoint m = Souris_Canvas(mW);
                if (std::abs(m.x() - x) > 3 || std::abs(m.y() - y) > 3)
                    break;
            }
            Appelle_Bientot(n, end, false);
            f(n, *mW.Liste_Objet(n));
        }
    }
}

void Objets_Examines::Ajoute_Selection_Hors_Parcours(int64_t& count, vk::Array<int64_t>& list) const
{
    std::vector<char> examine(static_cast<size_t>(mW.Dim_Liste) + 1, 0);
    Parcours([&](int64_t n, Objet_Dessin&) {
        examine[static_cast<size_t>(n)] = 1;
        return true;
    });
    for (int64_t i = 1; i <= mW.Dim_Liste; ++i) {
        if (!examine[static_cast<size_t>(i)] && mW.Liste_Objet(i)->isSelected) {
            list.Append(i);
            count += 1;
        }
    }
}

int64_t Groupe_Exterieur(const Objet_Dessin& o)
{
    // What LastGroupNumber answers, which no kind of object answers otherwise, read without a
    // call through the object's table: that would wait for one more part of the object.
    const vk::Array<int64_t>& groups = o.Num_Group;
    return groups.empty() ? -1 : groups.data()[groups.Count() - 1];
}

void Membres_Groupes::Resserre(vk::Array<int64_t>& list, const std::vector<int64_t>& places)
{
    if (places.empty())
        return;
    for (const int64_t place : places)
        list(place); // a place outside the list fails before any change, as its removal would
    int64_t* data = list.data();
    const int64_t count = list.Count();
    auto next = places.rbegin();
    int64_t kept = *next;
    for (int64_t i = *next; i < count; ++i) {
        if (next != places.rend() && i == *next) {
            ++next;
            continue;
        }
        data[kept++] = data[i];
    }
    list.ResizeTo(kept - 1);
}

void Drapeaux_Provisoires::Restaure()
{
    // Backwards: an object changed twice ends with the value it had before the first change.
    for (auto it = mAvant.rbegin(); it != mAvant.rend(); ++it)
        reinterpret_cast<Objet_Dessin*>(*it & ~uintptr_t { 1 })->isSelected = (*it & 1) != 0;
    mAvant.clear();
}

Cadre::Cadre(const vk::Ref<Objet_Dessin>& frame)
    : mFrame(frame)
{
    const auto* box = dynamic_cast<const Objet_4Poignees*>(frame.get());
    mDroit = box == nullptr || box->angle == 0.0;
    mX0 = frame->LPointsX(0);
    mY0 = frame->LPointsY(0);
    mX1 = frame->LPointsX(1);
    mY1 = frame->LPointsY(1);
}

bool Cadre::Contient(Objet_Dessin& o) const
{
    return Contient(o, { o.Min_x, o.Min_y, o.Max_x, o.Max_y });
}

namespace {

// Whether the object is of a kind whose own test is the plain one, on the corners of its bounds:
// all but ovals and rounded rectangles, which look at their turned outline.
bool Teste_Ses_Bornes(const Objet_Dessin& o)
{
    const std::type_info& type = typeid(o);
    return type == typeid(Objet_Line) || type == typeid(Objet_Rect) || type == typeid(Objet_Polygon)
        || type == typeid(Objet_Arc) || type == typeid(Objet_String);
}

} // namespace

bool Cadre::Contient(Objet_Dessin& o, const Index_Boites::Boite& b) const
{
    if (Tient(b))
        return true;
    if (Ecarte(b))
        return false;
    // The plain test asks of the corners of the object's own bounds what Tient tells of them when
    // the frame is unturned, without its calls and casts.
    if (mDroit && Teste_Ses_Bornes(o))
        return Tient({ o.Min_x, o.Min_y, o.Max_x, o.Max_y });
    return o.is_In_Rect(mFrame);
}

Vue::Vue(const WDessin& w)
    : left(-w.deltax)
    , top(-w.deltay)
    , right(-w.deltax + w.Canvas1->width() / w.Coef_Zoom)
    , bottom(-w.deltay + w.Canvas1->height() / w.Coef_Zoom)
{
}

void Tailles_Poignees(const WDessin& w)
{
    const int64_t size = w.w_Data_Prefs->dim_handles;
    Module1::Taille_Poignee = size;
    Module1::Demi_Poignee = static_cast<int64_t>(std::trunc(static_cast<double>(size) / 2.0));
    if (w.Coef_Zoom < 0.8999) {
        Module1::Taille_Poignee -= 2;
        Module1::Demi_Poignee -= 1;
    }
}

void Dessine_Apercu(WDessin& w, vk::Graphics& g, const Vue& vue, const vk::Array<int64_t>& apercu, int64_t k)
{
    const auto dx = static_cast<int64_t>(std::trunc(w.deltax));
    const auto dy = static_cast<int64_t>(std::trunc(w.deltay));
    const bool zoomWidth = w.w_Data_Prefs->fl_zoom_lineWidth;
    for (int64_t m = 1; m <= w.NbSelected; ++m) {
        Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(m));
        if (!o.isSelected && o.ObjetADessiner(vue.left, vue.top, vue.right, vue.bottom))
            o.Dessine(g, dx, dy, w.Coef_Zoom, zoomWidth);
    }
    for (int64_t m = 1; m <= k; ++m) {
        Objet_Dessin& o = *w.Liste_Objet(apercu(m));
        if (o.ObjetADessiner(vue.left, vue.top, vue.right, vue.bottom))
            o.Dessine_Poignees(g, dx, dy, w.Coef_Zoom);
    }
}

void Affiche_Compte_Apercu(WDessin& w, int64_t k)
{
    Palettes_Fenetre::Porte_Edition* palette = Palettes_Fenetre::Edition();
    if (k > 0) {
        if (palette)
            palette->Deplie();
        if (w.NbSelected == 0)
            w.NbSelected = -1;
    }
    if (palette)
        palette->Montre_Compte(k);
    RefreshMenuBar();
}

} // namespace Selection
