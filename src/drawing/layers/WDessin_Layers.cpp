// Layers as a whole: creating one with a generated name, making one active, moving the
// selection to another, deleting one with its objects, exchanging the numbers of two, the
// layer queries of scripts and exports, and keeping the selection off hidden layers.
//
// Everything else names a layer by its index in Tab_Layers: the objects' Num_Layer,
// Actif_Layer, and in each layout its Tab_Num_Layers and Activ_Layer. A change of the table
// renumbers all of them, so that the runs of the object list stay valid.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QAction>

#include <algorithm>
#include <vector>

// ---- Creation and activation

void WDessin::New_Layer(bool reorder, bool atEnd)
{
    try {
        const QString base = Fl_Plan ? Translation::dc_Layer() : Translation::dc_Page();
        const int64_t last = Tab_Layers.LastIndex();
        int64_t n = last + 1;
        QString name;
        for (;;) {
            name = fl_AnnotatePDF ? QString(base + QLatin1Char(' ') + QString::number(n + 1))
                                  : QString(base + QString::number(n));
            int64_t equal = 0;
            for (int64_t i = 0; i <= last; ++i) {
                if (Tab_Layers(i)->NameLayer.compare(name, Qt::CaseInsensitive) == 0)
                    equal += 1;
            }
            if (equal == 0)
                break;
            n += equal;
        }
        auto layer = std::make_shared<Layer>();
        layer->Init(w_Data_Prefs->echelle, name);
        if (atEnd)
            Tab_Layers.Append(layer);
        else
            Tab_Layers.Insert(0, layer);
        if (reorder)
            Ordonne_Liste();
    }
    VK_CATCH("WDessin:New_Layer")
}

void WDessin::Set_Activ_Layer(int64_t index)
{
    if (!Fl_Plan)
        return;
    Layer& layer = *Tab_Layers(index);
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i)
        Tab_Layers(i)->Fl_Actif = false;
    layer.Fl_Actif = true;
    Actif_Layer = index;
    setWindowTitle(WName + QLatin1Char('-') + layer.NameLayer);
    Change_Echelle(layer.Scale);
    Palettes_Fenetre::Ecrit_Echelle(w_Data_Prefs->echelle);
    Palettes_Fenetre::Affiche_Layers();
    if (w_Data_Prefs->fl_Rulers && !Is_WLibrary)
        UpDate_Ruler();
    if (w_Data_Prefs->fl_Grid_visible)
        UpdateWPictAndRedraw();
    if (Palettes_Fenetre::Porte_Petits_Calques* little = Palettes_Fenetre::Petits_Calques())
        little->UpdateData();
}

// ---- Moving the selection to a layer

namespace {

// What a move to another layer changes, kept so that a failed move gives the drawing back whole.
struct Etat_Deplacement {
    vk::Array<std::shared_ptr<Objet_Dessin>> liste;
    int64_t dim = 0;
    std::vector<std::pair<int64_t, int64_t>> runs;
    vk::Array<int64_t> selection;
    int64_t nbSelected = 0;
    int64_t actif = 0;
    int64_t undo = 0;
    // The object clipboard, in the tools palette when it is made.
    Palettes_Fenetre::Porte_Outils* outils = Palettes_Fenetre::Outils();
    vk::Array<std::shared_ptr<Objet_Dessin>> presse;
    int64_t dimPresse = 0;

    explicit Etat_Deplacement(WDessin& w)
        : liste(w.Liste_Objet.Clone())
        , dim(w.Dim_Liste)
        , selection(w.Liste_Selected.Clone())
        , nbSelected(w.NbSelected)
        , actif(w.Actif_Layer)
        , undo(w.Array_UndoData.Count())
        , presse(outils ? outils->Liste_Copie.Clone() : vk::Array<std::shared_ptr<Objet_Dessin>>(0))
        , dimPresse(outils ? outils->Dim_Copie : 0)
    {
        for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i) {
            const Layer* layer = w.Tab_Layers(i).get();
            runs.emplace_back(layer ? layer->first_object : 0, layer ? layer->nombre_object : 0);
        }
    }

    void rendPressePapiers() const
    {
        if (outils == nullptr)
            return;
        outils->Liste_Copie = presse;
        outils->Dim_Copie = dimPresse;
    }

    void restaure(WDessin& w) const
    {
        w.Liste_Objet = liste;
        w.Dim_Liste = dim;
        for (int64_t i = 0; i <= w.Tab_Layers.LastIndex() && i < static_cast<int64_t>(runs.size()); ++i) {
            if (!w.Tab_Layers(i))
                continue;
            w.Tab_Layers(i)->first_object = runs[static_cast<size_t>(i)].first;
            w.Tab_Layers(i)->nombre_object = runs[static_cast<size_t>(i)].second;
        }
        for (int64_t i = 1; i <= w.Dim_Liste; ++i)
            w.Liste_Objet(i)->isSelected = false;
        for (int64_t j = 1; j <= nbSelected; ++j)
            w.Liste_Objet(selection(j))->isSelected = true;
        w.Liste_Selected = selection;
        w.NbSelected = nbSelected;
        w.Actif_Layer = actif;
        while (w.Array_UndoData.Count() > undo)
            w.Array_UndoData.Remove(w.Array_UndoData.LastIndex());
        rendPressePapiers();
    }
};

} // namespace

// The objects go through the internal clipboard: copied, deleted and pasted while layer n
// stands in as the active layer. Locked objects stay where they are and out of the move; the
// clipboard keeps what the user had copied; a failure on the way gives the drawing back as it
// was before the move.
void WDessin::DoPutOnLayer(int64_t layer)
{
    try {
        (void)Tab_Layers(layer);
        const Etat_Deplacement avant(*this);
        try {
            Retire_De_Selection([&](int64_t& entry) {
                Objet_Dessin& object = *Liste_Objet(entry);
                if (object.isLocked)
                    object.isSelected = false;
                return object.isLocked;
            });
            if (NbSelected < 1) {
                avant.restaure(*this);
                vk::ui().beep();
                return;
            }
            Liste_Copy();
            Liste_Clear(false);
            Actif_Layer = layer;
            Liste_Paste(true);
            // The paste reports its own failure; the objects it did not put back are given back
            // where they were.
            if (Dim_Liste != avant.dim) {
                avant.restaure(*this);
                return;
            }
            Empile_Undo();
            Actif_Layer = avant.actif;
            avant.rendPressePapiers();
        } catch (...) {
            avant.restaure(*this);
            throw;
        }
    }
    VK_CATCH("WDessin:DoPutOnLayer")
}

// ---- Deletion and renumbering

namespace {

// Takes the layer out of the table; the layer numbers after it, the active layer's and those of
// every layout, move down one. The objects and the runs are the caller's.
void Ote_Du_Tableau(WDessin& w, int64_t index)
{
    w.Tab_Layers.Remove(index);
    if (index < w.Actif_Layer)
        w.Actif_Layer -= 1;

    for (int64_t l = 0; l <= w.Layers_Layout.LastIndex(); ++l) {
        if (!w.Layers_Layout(l))
            continue;
        ::Layout& layout = *w.Layers_Layout(l);
        for (int64_t e = layout.Tab_Num_Layers.LastIndex(); e >= 0; --e) {
            if (layout.Tab_Num_Layers(e) == index)
                layout.Tab_Num_Layers.Remove(e);
            else if (layout.Tab_Num_Layers(e) > index)
                layout.Tab_Num_Layers(e) -= 1;
        }
        if (layout.Activ_Layer >= index)
            layout.Activ_Layer -= 1;
    }
    w.Last_Attirant = 0;
}

} // namespace

bool WDessin::Delete_Layer(int64_t index, bool interactive)
{
    try {
        if (index == Actif_Layer) {
            vk::ui().beep();
            vk::ui().beep();
            return false;
        }
        const Layer& deleted = *Tab_Layers(index);
        const Module1::WaitCursor waiting(interactive);
        const int64_t first = deleted.first_object;
        const int64_t count = deleted.nombre_object;

        // The run goes in one piece; the objects after it close up.
        if (count > 0) {
            vk::Array<std::shared_ptr<Objet_Dessin>> liste;
            for (int64_t i = 0; i <= Liste_Objet.LastIndex(); ++i) {
                if (i < first || i > first + count - 1)
                    liste.Append(Liste_Objet(i));
            }
            Liste_Objet = liste;
        }
        Dim_Liste -= count;
        for (int64_t i = first; i <= Dim_Liste; ++i) {
            Liste_Objet(i)->Num_Layer -= 1;
            Liste_Objet(i)->Marque_Change();
        }

        Retire_De_Selection([&](int64_t& entry) {
            if (entry >= first && entry <= first + count - 1)
                return true;
            if (entry > first + count - 1)
                entry -= count;
            return false;
        });

        for (int64_t k = index + 1; k <= Tab_Layers.LastIndex(); ++k)
            Tab_Layers(k)->first_object -= count;
        Ote_Du_Tableau(*this, index);

        if (interactive) {
            UpdateWPictAndRedraw();
            Update_Mouse_Cursor();
            Empile_Undo();
        }
        return true;
    }
    VK_CATCH("WDessin:Delete_Layer", false)
}

// Walking down, the layers that a deletion moves have been looked at already. Each layer goes as
// Delete_Layer takes an empty one out, but the objects after it, which move down one layer, are
// renumbered once for all the layers gone: a pass over the rest of the list for each of them
// made a drawing of many empty layers slow to open.
int64_t WDessin::Delete_Layers_Without_Object()
{
    try {
        int64_t count = 0;
        std::vector<int64_t> starts; // where the runs of the layers gone began
        for (int64_t i = Tab_Layers.LastIndex(); i >= 0; --i) {
            if (Tab_Layers(i)->nombre_object != 0)
                continue;
            if (i == Actif_Layer) {
                const int64_t next = i < Tab_Layers.LastIndex() ? i + 1 : (i >= 1 ? 0 : i);
                Tab_Layers(i)->Fl_Actif = false;
                Actif_Layer = next;
                Tab_Layers(next)->Fl_Actif = true;
            }
            // The last layer left stays, and a run that starts before the list is left to
            // Delete_Layer, which refuses both and says so.
            const int64_t first = Tab_Layers(i)->first_object;
            if (i == Actif_Layer || first < 0) {
                if (Delete_Layer(i, false))
                    count += 1;
                continue;
            }
            starts.push_back(first);
            Ote_Du_Tableau(*this, i);
            count += 1;
        }
        // Each object goes down by the number of layers gone whose run began at or before it.
        std::sort(starts.begin(), starts.end());
        size_t below = 0;
        const int64_t last = std::min(Dim_Liste, Liste_Objet.LastIndex());
        for (int64_t p = starts.empty() ? last + 1 : starts.front(); p <= last; ++p) {
            while (below < starts.size() && starts[below] <= p)
                ++below;
            Objet_Dessin& o = *Liste_Objet(p);
            o.Num_Layer -= static_cast<int64_t>(below);
            o.Marque_Change();
        }
        return count;
    }
    VK_CATCH("WDessin:Delete_Layers_Without_Object", 0)
}

void WDessin::ChangeNumLayer(int64_t a, int64_t b)
{
    try {
        if (a == b)
            return;
        auto renumerote = [this](int64_t from, int64_t to) {
            const Layer& layer = *Tab_Layers(from);
            for (int64_t i = layer.first_object; i < layer.first_object + layer.nombre_object; ++i) {
                Liste_Objet(i)->Num_Layer = to;
                Liste_Objet(i)->Marque_Change();
            }
        };
        renumerote(a, b);
        renumerote(b, a);
        auto echange = [a, b](int64_t value) { return value == a ? b : (value == b ? a : value); };
        for (int64_t l = 0; l <= Layers_Layout.LastIndex(); ++l) {
            if (!Layers_Layout(l))
                continue;
            ::Layout& layout = *Layers_Layout(l);
            for (int64_t e = 0; e <= layout.Tab_Num_Layers.LastIndex(); ++e)
                layout.Tab_Num_Layers(e) = echange(layout.Tab_Num_Layers(e));
            layout.Activ_Layer = echange(layout.Activ_Layer);
        }
    }
    VK_CATCH("WDessin:ChangeNumLayer")
}

// ---- Queries

bool WDessin::AllLayers_are_visible()
{
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
        if (!Tab_Layers(i)->Fl_Visible)
            return false;
    }
    return true;
}

int64_t WDessin::All_Visible_Objects()
{
    int64_t count = 0;
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
        if (Tab_Layers(i)->Fl_Visible)
            count += Tab_Layers(i)->nombre_object;
    }
    return count;
}

int64_t WDessin::Object_LayerNumber(int64_t index)
{
    return index >= 1 && index <= Dim_Liste ? Liste_Objet(index)->Num_Layer : 0;
}

int64_t WDessin::Object_ColorLine(int64_t index)
{
    return index >= 1 && index <= Dim_Liste ? Liste_Objet(index)->CLine : 0;
}

// ---- The selection and the layers

void WDessin::DeselectionneOnLayerInvisible()
{
    try {
        Retire_De_Selection([&](int64_t& entry) {
            Objet_Dessin& object = *Liste_Objet(entry);
            if (Tab_Layers(object.Num_Layer)->Fl_Visible)
                return false;
            object.isSelected = false;
            return true;
        });
        Liste_Selected.ResizeTo(NbSelected);

        if (NbSelected > 0) {
            if (WindowsEdit()->isChecked()) {
                Expand_Attribut_and_Edit_Palette();
                w_Data_Prefs->echelle
                    = Affichage_Palettes::Donnees(*this, *Liste_Objet(Liste_Selected(NbSelected)));
                Num_Displayed = NbSelected;
            }
            Selection::ShowCount(*this, Num_Displayed);
        } else {
            Efface_EditPalette(true);
        }
    }
    VK_CATCH("WDessin:DeselectionneOnLayerInvisible")
}

// Each selected object of another layer is deselected as Deselectionne_Objet deselects it: alone,
// or with every entry of its group wherever the entry stands in the list. The first walk
// deselects the lone objects and notes their groups of the others, the second takes out the
// entries whose group was noted; the list closes up once.
void WDessin::Deselect_Object_OnLayer(int64_t layer)
{
    try {
        Selection::Groupes groups;
        std::vector<char> alone(static_cast<size_t>(std::max<int64_t>(NbSelected, 0)) + 1, 0);
        bool deselected = false;
        for (int64_t j = 1; j <= NbSelected; ++j) {
            Objet_Dessin& object = *Liste_Objet(Liste_Selected(j));
            const int64_t group = object.LastGroupNumber();
            if (!groups.Vide() && groups.Contient(group)) {
                object.isSelected = false;
            } else if (object.Num_Layer != layer && object.isSelected) {
                deselected = true;
                if (object.isGrouped) {
                    groups.Ajoute(group);
                } else {
                    object.isSelected = false;
                    alone[static_cast<size_t>(j)] = 1;
                }
            }
        }
        if (deselected) {
            int64_t j = 0;
            Retire_De_Selection([&](int64_t& entry) {
                ++j;
                if (alone[static_cast<size_t>(j)] != 0)
                    return true;
                Objet_Dessin& object = *Liste_Objet(entry);
                if (groups.Vide() || !groups.Contient(object.LastGroupNumber()))
                    return false;
                object.isSelected = false;
                return true;
            });
            Num_Displayed = NbSelected;
            Selection::ShowCount(*this, Num_Displayed);
        }
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:Deselect_Object_OnLayer")
}
