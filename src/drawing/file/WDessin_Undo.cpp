// Undo and redo: snapshots of the drawing on two stacks, and the drawing brought back from one
// of them.
//
// Every command that changes the drawing ends with Empile_Undo, which appends a snapshot to
// Array_UndoData (or, when none can be taken, takes the change back), so the top of the undo
// stack is always the current drawing and its bottom the base state (new, opened or saved). An
// undo sets the top aside as a fresh snapshot on the redo stack and brings back the drawing of
// the state below it; a redo brings back the top of the redo stack and pushes a fresh snapshot
// back.
//
// A snapshot shares with the top of the undo stack the record of every object that did not
// change (Undo_Objets), and writes only the objects changed since the last snapshot or step
// (their marks and the journal of changes, Objet_Dessin::Etat_Undo) and the selected ones, so a
// state costs what changed. A step keeps the live objects whose records the state it goes to
// holds and rebuilds only the others: it swaps lists instead of destroying and rebuilding the
// whole drawing. An undo knows the live objects' records from the snapshot it takes for the redo
// stack; a redo keeps the objects its state names that the last snapshot or step linked to those
// records and that have not changed since (the selected ones are rebuilt).

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/translation/Translation.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Places_Listes.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Ui.h"

#include <QScopeGuard>
#include <QTextEdit>

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <vector>

namespace {

// The layers window shows the layers and layouts that an undo or a redo gave back to the front
// drawing.
void Montre_Calques_Restaures(const WDessin& w)
{
    Palettes_Fenetre::Porte_Calques* layers = Palettes_Fenetre::Calques();
    if (layers == nullptr || Module1::Dessin_Courant.get() != &w
        || !appmenus::IsChecked(appmenus::WindowItem::kLayers))
        return;
    layers->Affiche_Layers();
    layers->Affiche_Layout();
}

} // namespace

namespace {

using Liste = vk::Array<std::shared_ptr<Objet_Dessin>>;

std::vector<int64_t> placesSelection(const WDessin& w);

// The state of the list whose objects the undo links last named, taken just after they were set
// for it: while nothing changed the list's length, order or storage, put in it an object made
// since that lives on, or moved objects in place (the same proof as the index of boxes'), the
// list holds at each place the object its link names, and the snapshots and steps read only the
// blocks of the objects changed (Undo_Objets).
struct Places_Liees {
    uint64_t liens = 0;
    const void* data = nullptr;
    int64_t count = 0;
    uint64_t structure = 0;
    uint64_t ordres = 0;
    uint64_t naissances = 0;
};
std::optional<Places_Liees> sPlacesLiees;

void notePlaces(const Liste& list)
{
    sPlacesLiees = Places_Liees { Undo_Objets::Generation_Liens(), list.data(), list.Count(),
        Liste::StructureChanges(), Places_Listes::Ordres, Objet_Dessin::Naissances };
}

bool memesPlaces(const Liste& list)
{
    const std::optional<Places_Liees>& p = sPlacesLiees;
    return p && p->liens == Undo_Objets::Generation_Liens() && p->data == list.data()
        && p->count == list.Count() && p->structure == Liste::StructureChanges()
        && p->ordres == Places_Listes::Ordres && Places_Listes::Naissances_Finies(p->naissances);
}

// The records of the window's objects, sharing what did not change with `reference`.
Undo_Objets releve(const WDessin& w, const Undo_Objets* reference)
{
    const std::vector<int64_t> selection = placesSelection(w);
    // The commands write the selected objects' fields directly, which the undo sees here, while
    // they are selected: the save's marks of the objects go too, or a save after the selection
    // has gone would take their old records (Records_Sauves), and so does a text's mark of a
    // fitted box, or a fit after it would be spared.
    for (const int64_t place : selection)
        if (place >= 1 && place <= w.Liste_Objet.LastIndex() && w.Liste_Objet(place)) {
            w.Liste_Objet(place)->Etat_Fichier = 0;
            w.Liste_Objet(place)->Boite_Ajustee = 0;
        }
    Undo_Objets records
        = Undo_Objets::Releve(w.Liste_Objet, w.Dim_Liste, reference, &selection, memesPlaces(w.Liste_Objet));
    notePlaces(w.Liste_Objet);
    return records;
}

// The records of the top of the undo stack, which a snapshot shares what did not change with.
const Undo_Objets* sommet(const WDessin& w)
{
    return w.Array_UndoData.empty() ? nullptr : &w.Array_UndoData(w.Array_UndoData.LastIndex())->UD_Objets;
}

// A drawing rebuilt from a state, whole, before any of it replaces the window's; or, where the
// live list holds the objects the undo links name, the changes that make it the state's.
struct Dessin_Restaure {
    vk::Array<std::shared_ptr<Objet_Dessin>> objets;
    std::optional<Undo_Objets::Retouche> retouche;
    vk::Array<std::shared_ptr<Layer>> layers;
    vk::Array<std::shared_ptr<::Layout>> layouts;
};

// The layers and layouts of the state, then its objects: the live objects that `live` holds at
// the places its records name (see Undo_Objets::Objets), new ones for the others. A failure
// leaves `live` as it was.
Dessin_Restaure restaure(Undo_Data& state, vk::Array<std::shared_ptr<Objet_Dessin>>* live,
    std::vector<int64_t>& taken, bool justRecorded)
{
    if (state.UD_Objets.Count() != state.UD_Dim_Liste + 1)
        throw vk::OutOfBoundsException(QStringLiteral("The undo state holds %1 object records for %2 objects")
                                           .arg(state.UD_Objets.Count())
                                           .arg(state.UD_Dim_Liste + 1));
    Dessin_Restaure d;
    int64_t ints = 0;
    int64_t doubles = 0;
    int64_t booleans = 0;
    int64_t strings = 0;
    d.layers = state.Lit_Layers(ints, doubles, booleans, strings);
    d.layouts = state.Lit_Layouts(ints, strings);
    if (live != nullptr && memesPlaces(*live))
        d.retouche = state.UD_Objets.Retouche_Vivants(*live, taken, justRecorded);
    if (!d.retouche)
        d.objets = state.UD_Objets.Objets(live, taken, justRecorded);
    return d;
}

// The list to install: the state's rebuilt whole, or the live one patched in place (the index of
// boxes told when objects changed places in it).
Liste& objetsRestaures(Dessin_Restaure& d, Liste& live)
{
    if (!d.retouche)
        return d.objets;
    d.retouche->Applique(live);
    if (d.retouche->deplace)
        Places_Listes::Ordre_Change();
    return live;
}

// The places of the selected objects, in increasing order: a snapshot writes them whatever their
// marks.
std::vector<int64_t> placesSelection(const WDessin& w)
{
    std::vector<int64_t> places;
    for (int64_t j = 1; j <= std::min(w.NbSelected, w.Liste_Selected.LastIndex()); ++j)
        places.push_back(w.Liste_Selected(j));
    std::sort(places.begin(), places.end());
    return places;
}

// The selected objects, whose marks a step clears once it has succeeded: an object the step keeps
// holds no selection and no grabbed handle, as a rebuilt one.
std::vector<std::shared_ptr<Objet_Dessin>> selectionnes(WDessin& w)
{
    std::vector<std::shared_ptr<Objet_Dessin>> objects;
    for (const int64_t index : placesSelection(w))
        if (index >= 0 && index <= w.Liste_Objet.LastIndex() && w.Liste_Objet(index))
            objects.push_back(w.Liste_Objet(index));
    return objects;
}

// After a redo every object holds its record of the state, which the state pushed then shares
// whole: the rebuilt objects were made from their records, the kept ones were linked to theirs
// and have not changed since (the links and the journal of changes say so, the selection frame
// at 0 was written). Builds with assertions check every kept object.
void tientSesRecords([[maybe_unused]] const vk::Array<std::shared_ptr<Objet_Dessin>>& objects,
    [[maybe_unused]] const Undo_Objets& records, [[maybe_unused]] const std::vector<int64_t>& taken)
{
#ifndef NDEBUG
    for (const int64_t i : taken) {
        auto scratch = std::make_shared<Undo_Data>();
        objects(i)->WriteUndo(scratch);
        if (!records(i)->Egal(*scratch))
            qFatal("The object at %lld changed without Marque_Change: its change would be lost to undo",
                static_cast<long long>(i));
    }
#endif
}

void oublieSelection(const std::vector<std::shared_ptr<Objet_Dessin>>& objects)
{
    for (const auto& object : objects) {
        object->isSelected = false;
        object->isModif = false;
        object->SetHandle(-1, -1);
    }
}

} // namespace

std::shared_ptr<Undo_Data> WDessin::TakeState(bool change, const std::function<Undo_Objets()>& objets)
{
    // A change recorded in the middle of a rotation ends the tool first: its temporary objects
    // never become part of an undo state.
    if (change)
        Arrete_Outil_Rotation();
    // A recorded change marks the drawing modified, keeping the mark the base had; the
    // snapshots of undo and redo leave the mark to those commands.
    if (change) {
        Marque_Modification();
        // The change has its snapshot: the next one takes the base's mark anew.
        Fl_Base_Relevee = false;
    } else if (!Fl_Fichiermodifie) {
        Set_Fichiermodifie(true);
    }
    // A state past the one read from the file (a redo's; an undo's finds its own afterwards).
    mAsRead = false;
    auto state = std::make_shared<Undo_Data>();
    state->UD_Nb_Groupe = Nb_groupe;
    state->UD_deltax = static_cast<int64_t>(deltax);
    state->UD_deltay = static_cast<int64_t>(deltay);
    state->UD_ScaleFactor = Coef_Zoom;
    state->UD_Dim_Liste = Dim_Liste;
    state->UD_Actif_Layer = Actif_Layer;
    state->UD_Activ_Layout = Activ_Layout;
    state->UD_Firstx = Firstx;
    state->UD_Firsty = Firsty;
    state->UD_Feuille = Feuille();
    state->UD_Objets = objets();
    // The layers keep their custom colour and opacity too: an undo must not lose them.
    state->Ecrit_Layers(Tab_Layers);
    state->Ecrit_Layouts(Layers_Layout);
    Rafraichit_Menus_Undo();
    return state;
}

std::shared_ptr<Undo_Data> WDessin::Enregistre_Undo(
    bool clearRedo, const std::function<Undo_Objets()>& objets)
{
    try {
        auto state = TakeState(clearRedo, objets);
        if (clearRedo && !Array_RedoData.empty())
            Array_RedoData.RemoveAll();
        return state;
    }
    VK_CATCH("WDessin:Enregistre_Undo", std::shared_ptr<Undo_Data>())
}

std::shared_ptr<Undo_Data> WDessin::TakeUndoState()
{
    return Enregistre_Undo(false, [&] { return releve(*this, sommet(*this)); });
}

bool WDessin::Empile_Undo()
{
    if (mRefusing)
        return false;
    QString reason;
    try {
        auto state = TakeState(true, [&] { return releve(*this, sommet(*this)); });
        Array_UndoData.Append(std::move(state));
        Array_RedoData.RemoveAll();
        return true;
    } catch (const std::bad_alloc&) {
        reason = Translation::dc_NoMemoryForUndo();
    } catch (const vk::EndException&) {
        throw;
    } catch (const vk::RuntimeException& e) {
        // A fault of the program (an object that cannot be read): reported as such, and the
        // change taken back all the same.
        vk::reportError(&e, QStringLiteral("WDessin:Enregistre_Undo"));
    }
    RefuseChange(reason);
    return false;
}

void WDessin::RefuseChange(const QString& reason)
{
    // The top of the undo stack is the drawing before the change (the redo stack, kept, goes on
    // from there): the drawing is brought back to it whole.
    bool back = false;
    {
        mRefusing = true;
        const auto done = qScopeGuard([this] { mRefusing = false; });
        try {
            back = Remet_Sommet_Undo();
        } catch (const std::bad_alloc&) {
        }
    }
    vk::MessageDialog message;
    message.Icon = vk::MessageIcon::Caution;
    message.About = this;
    if (back) {
        // Zeroed here too: emptying the palette leaves the shown position alone while the
        // program quits, and the count below reads it.
        Num_Displayed = 0;
        Efface_EditPalette(true);
        Selection::ShowCount(*this, Num_Displayed);
        // Shown as an undo shows the drawing it gives back, the view kept.
        UpDate_Coef_Zoom(1.0, -deltax, -deltay);
        Fichiermodifie_Apres_Undo();
        message.Message = Translation::dc_ChangeNotMade();
        message.Explanation = Translation::dc_ChangeNotMadeExplanation().arg(reason);
    } else {
        // The change stays without a step of its own: an undo back at the base leaves the
        // drawing marked as unsaved.
        Marque_Modification(false);
        UpdateWPictAndRedraw();
        message.Message = Translation::dc_ChangeCannotBeUndone();
        message.Explanation = Translation::dc_ChangeCannotBeUndoneExplanation().arg(reason);
    }
    Rafraichit_Menus_Undo();
    if (reason.isEmpty())
        return;
    vk::ui().beep();
    vk::ui().showMessage(message);
}

void WDessin::Reset_UndoData()
{
    try {
        // The new base still shares the records of the state it replaces.
        const std::shared_ptr<Undo_Data> previous
            = Array_UndoData.empty() ? nullptr : Array_UndoData(Array_UndoData.LastIndex());
        Array_RedoData.RemoveAll();
        Array_UndoData.RemoveAll();
        Fl_Fichiermodifie = true;
        if (auto state
            = Enregistre_Undo(true, [&] { return releve(*this, previous ? &previous->UD_Objets : nullptr); }))
            Array_UndoData.Append(state);
        Fl_Fichiermodifie = false;
        mAsRead = mBaseAsRead = false;
    }
    VK_CATCH("WDessin:Reset_UndoData")
}

void WDessin::Installe_Dessin_Restaure(vk::Array<std::shared_ptr<Objet_Dessin>>& objects,
    vk::Array<std::shared_ptr<Layer>>& layers, vk::Array<std::shared_ptr<::Layout>>& layouts)
{
    if (&objects != &Liste_Objet)
        std::swap(Liste_Objet, objects);
    std::swap(Tab_Layers, layers);
    std::swap(Layers_Layout, layouts);
    Dim_Liste = Liste_Objet.LastIndex();
    ++mChanges;
    // The active layer and layout come from another state than the layers: bring them back among
    // the restored ones, the active layer being the first one flagged.
    Actif_Layer = -1;
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
        if (!Tab_Layers(i)->Fl_Actif)
            continue;
        if (Actif_Layer < 0)
            Actif_Layer = i;
        else
            Tab_Layers(i)->Fl_Actif = false;
    }
    if (Actif_Layer < 0) {
        Actif_Layer = 0;
        if (!Tab_Layers.empty())
            Tab_Layers(0)->Fl_Actif = true;
    }
    Activ_Layout = std::clamp<int64_t>(Activ_Layout, -1, Layers_Layout.LastIndex());
}

void WDessin::Installe_Etat(const Undo_Data& state, vk::Array<std::shared_ptr<Objet_Dessin>>& objects,
    vk::Array<std::shared_ptr<Layer>>& layers, vk::Array<std::shared_ptr<::Layout>>& layouts)
{
    Nb_groupe = state.UD_Nb_Groupe;
    Firstx = state.UD_Firstx;
    Firsty = state.UD_Firsty;
    Remet_Feuille(state.UD_Feuille);
    Installe_Dessin_Restaure(objects, layers, layouts);
    notePlaces(Liste_Objet);
    Montre_Calques_Restaures(*this);
    // The title names the active layer as the state gave it back, renamed or another one.
    Titre_Calque_Actif();
}

void WDessin::Lit_Undo()
{
    try {
        if (EditField1 != nullptr && EditField1->isVisible())
            Ferme_EditField1();
        if (Array_UndoData.Count() < 2)
            return;
        // The live objects' records come first: the redo stack keeps them, and they tell which
        // live objects the state below holds unchanged. A failure here is reported where the
        // redo snapshot is taken, as a failed snapshot; the step then rebuilds every object.
        const std::shared_ptr<Undo_Data> T = Array_UndoData(Array_UndoData.LastIndex());
        std::optional<Undo_Objets> vivants;
        std::exception_ptr echec;
        try {
            vivants = releve(*this, &T->UD_Objets);
        } catch (const vk::RuntimeException&) {
            echec = std::current_exception();
        }
        // The state to return to is rebuilt whole before anything changes, so that a failure
        // leaves the drawing and both stacks as they were.
        const std::vector<std::shared_ptr<Objet_Dessin>> selection = selectionnes(*this);
        const std::shared_ptr<Undo_Data> B = Array_UndoData(Array_UndoData.LastIndex() - 1);
        std::vector<int64_t> taken;
        Dessin_Restaure d = restaure(*B, vivants ? &Liste_Objet : nullptr, taken, true);

        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        oublieSelection(selection);
        Array_UndoData.Pop();
        deltax = static_cast<double>(T->UD_deltax);
        deltay = static_cast<double>(T->UD_deltay);
        Coef_Zoom = T->UD_ScaleFactor;
        Actif_Layer = T->UD_Actif_Layer;
        Activ_Layout = T->UD_Activ_Layout;
        if (auto S = Enregistre_Undo(false, [&] {
                if (echec)
                    std::rethrow_exception(echec);
                return std::move(*vivants);
            }))
            Array_RedoData.Append(S);
        Installe_Etat(*B, objetsRestaures(d, Liste_Objet), d.layers, d.layouts);
    }
    VK_CATCH("WDessin:Lit_Undo")
}

bool WDessin::Remet_Sommet_Undo()
{
    try {
        if (Array_UndoData.empty())
            return false;
        if (EditField1 != nullptr && EditField1->isVisible())
            Ferme_EditField1();
        const std::shared_ptr<Undo_Data> S = Array_UndoData(Array_UndoData.LastIndex());
        std::vector<int64_t> taken;
        Dessin_Restaure d = restaure(*S, nullptr, taken, false);
        // The live objects are dropped unread: the selection goes with them.
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Actif_Layer = S->UD_Actif_Layer;
        Activ_Layout = S->UD_Activ_Layout;
        Installe_Etat(*S, d.objets, d.layers, d.layouts);
        Rafraichit_Menus_Undo();
        return true;
    }
    VK_CATCH("WDessin:Remet_Sommet_Undo", false)
}

void WDessin::Lit_Redo()
{
    try {
        if (Array_RedoData.empty()) {
            vk::ui().beep();
            return;
        }
        // The live objects that the state names at their places, linked to their records by the
        // last snapshot or step and unchanged since, are kept.
        const std::vector<std::shared_ptr<Objet_Dessin>> selection = selectionnes(*this);
        // The commands change the selection by writing its fields: its objects are rebuilt.
        for (const auto& object : selection)
            object->Marque_Change();
        const std::shared_ptr<Undo_Data> R = Array_RedoData(Array_RedoData.LastIndex());
        std::vector<int64_t> taken;
        Dessin_Restaure d = restaure(*R, &Liste_Objet, taken, false);

        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        oublieSelection(selection);
        Array_RedoData.Pop();
        deltax = static_cast<double>(R->UD_deltax);
        deltay = static_cast<double>(R->UD_deltay);
        Coef_Zoom = R->UD_ScaleFactor;
        Actif_Layer = R->UD_Actif_Layer;
        Activ_Layout = R->UD_Activ_Layout;
        Installe_Etat(*R, objetsRestaures(d, Liste_Objet), d.layers, d.layouts);
        Rafraichit_Menus_Undo();
        if (auto state = Enregistre_Undo(false, [&] {
                tientSesRecords(Liste_Objet, R->UD_Objets, taken);
                return R->UD_Objets;
            }))
            Array_UndoData.Append(state);
    }
    VK_CATCH("WDessin:Lit_Redo")
}

bool WDessin::_EditUndo_Action()
{
    try {
        if (Array_UndoData.LastIndex() >= 1 && !Fl_Create) {
            Lit_Undo();
            // The zoom and scroll offsets put back are shown as every change of the view is:
            // the zoom pop-up, the scroll bars' ranges and places, the rulers' scale and origin,
            // the pick and snap tolerances, no snapped object kept, and one redraw.
            UpDate_Coef_Zoom(1.0, -deltax, -deltay);
            Efface_EditPalette(true);
            // Back at the base the drawing is as modified as it was there: a drawing never saved
            // stays marked, so that closing it still asks.
            Fichiermodifie_Apres_Undo();
        } else {
            vk::ui().beep();
        }
        Oublie_Points_Alignement();
        return true;
    }
    VK_CATCH("WDessin:EditUndo", false)
}

bool WDessin::_EditRedo_Action()
{
    try {
        if (!Fl_Create) {
            Lit_Redo();
            UpDate_Coef_Zoom(1.0, -deltax, -deltay);
            Efface_EditPalette(true);
        }
        Oublie_Points_Alignement();
        return true;
    }
    VK_CATCH("WDessin:ReUndo", false)
}

void WDessin::Oublie_Points_Alignement()
{
    for (int64_t i = 0; i <= 2; ++i) {
        if (i <= Tab_Attir_PointX.LastIndex())
            Tab_Attir_PointX(i) = -1;
        if (i <= Tab_Attir_PointY.LastIndex())
            Tab_Attir_PointY(i) = -1;
    }
}
