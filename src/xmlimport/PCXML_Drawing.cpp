// The drawing assembly of the property-list import: the hidden window named after the file, the
// document's layers read one by one in its layer order (each made active, at its scale, while
// its objects are read), the new drawing's own first layer taken out again, the window sized to
// the drawing and shown. Also the list reader that layers, groups, symbols and fill patterns
// share.
//
// Layers are inserted at their "layerIndex" + 1: a layer inserted in front of layers read before
// it moves them up together with their objects, so every object stays on the layer it was read
// for. The new drawing's own layer goes only when it holds no object, whatever position the
// imported layers left it at.

#include "xmlimport/PCXML_Import.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_FileOpen.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Ui.h"
#include "xmlimport/PCXML_Values.h"

#include <algorithm>
#include <cmath>

namespace PCXML_class {

namespace {

// A drawing extent as a whole number of drawing units, cut toward zero; damaged bounds (not a
// number, beyond any sheet) give bounded values.
int64_t Etendue(double value)
{
    if (std::isnan(value))
        return 25;
    return static_cast<int64_t>(std::trunc(std::clamp(value, -1.0e9, 1.0e9)));
}

// Makes the layer at that position the drawing's active layer, the one that new objects go to.
void Active(WDessin& w, int64_t position)
{
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
        w.Tab_Layers(i)->Fl_Actif = i == position;
    w.Actif_Layer = position;
    w.w_Data_Prefs->echelle = w.Tab_Layers(position)->Scale;
}

// Removes the new drawing's own layer when it holds no object and is not the active one.
void Retire_Calque_Initial(WDessin& w, const std::shared_ptr<Layer>& initial)
{
    for (int64_t p = 0; p <= w.Tab_Layers.LastIndex(); ++p) {
        if (w.Tab_Layers(p) != initial)
            continue;
        if (initial->nombre_object == 0 && p != w.Actif_Layer)
            w.Delete_Layer(p, true);
        return;
    }
}

} // namespace

void BuildPCDrawing()
{
    // The cursor as the import found it, whether the import fails or not.
    const Module1::WaitCursor waiting;
    const vk::Ref<WDessin> previous = Module1::Dessin_Courant;
    vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    if (!window)
        throw vk::NilObjectException(QStringLiteral("No drawing window could be made for the file."));
    try {
        FillPCDrawing(*window);
    } catch (...) {
        // A drawing that could not be built is no drawing of the user's: its window goes with
        // its Window-menu entry, and the next file starts from empty tables.
        Module1::Abandonne_Fenetre_Dessin(window, previous);
        Vide_Tables();
        throw;
    }
    window->WP_Coef_Zoom = -1;
    Module1::Montre_Fenetre_Dessin(*window);
    // The title names the active layer, as a drawing's own file does.
    window->Titre_Calque_Actif();
    window->setFocus();
    Module1::Dernier_Dessin = window;
    Vide_Tables();
}

void FillPCDrawing(WDessin& w)
{
    Debut_Lecture();
    w.WName = PC_FileName;
    w.setWindowTitle(PC_FileName);
    if (MWindows* entry = MWindows::Entree(w))
        entry->setText(PC_FileName);
    const std::shared_ptr<Layer> initial = w.Tab_Layers.LastIndex() >= 0 ? w.Tab_Layers(0) : nullptr;

    LoadPCLayers(w);

    if (w.Tab_Layers.LastIndex() > 0) {
        w.Ordonne_Liste();
        Retire_Calque_Initial(w, initial);
    } else if (w.Tab_Layers.LastIndex() == 0) {
        w.Tab_Layers(0)->first_object = 1;
        w.Tab_Layers(0)->nombre_object = w.Dim_Liste;
    }
    WDessin::Met_A_Jour_Fenetre_Calques();

    w.Calcul_RectSelect(false);
    const Objet_Dessin& bounds = *w.Liste_Objet(0);
    w.Largeur_Dessin_initiale = Etendue(bounds.LPointsX(1) + 25);
    w.Hauteur_Dessin_initiale = Etendue(bounds.LPointsY(1) + 25);
    Module1::Ajuste_Au_Dessin(w, 50);
    w.Update_Menu_Views();
    w.Update_Menu_LayersLayout();
    // The import is one step: the groups and the removed layer took states while the drawing was
    // built, which an undo would go back through; one state of the whole drawing replaces them,
    // so that Undo gives back the empty drawing the window was made with and Redo the import.
    // The base is the new window's empty drawing, which has nothing to save.
    if (w.Array_UndoData.Count() > 1)
        w.Array_UndoData.ResizeTo(0);
    w.Array_RedoData.RemoveAll();
    w.Set_Fichiermodifie(false);
    w.Empile_Undo();
}

void LoadPCLayers(WDessin& w)
{
    const int64_t count = PC_DocumentLayers.size();
    for (int64_t n = 0; n < count; ++n) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1, QString());
        const PCNode* record = Table(PC_Layers, "layers").Value(PC_DocumentLayers.at(n));
        if (record == nullptr)
            throw vk::NilObjectException(
                QStringLiteral("The layer \"%1\" has no record.").arg(PC_DocumentLayers.at(n)));
        int64_t position = 0;
        QString listID;
        for (int64_t k = 0; k <= record->ChildCount() - 1; k += 2) {
            const PCNode* keyElement = record->Child(k);
            const PCNode* value = record->Child(k + 1);
            const QString key = Texte_Element(keyElement);
            if (Meme_Cle(key, QStringLiteral("layerIndex"))) {
                const int64_t index = Lit_Entier(Texte_Element(value));
                position = index < 0 ? 0 : std::min(index, w.Tab_Layers.LastIndex()) + 1;
            } else if (Meme_Cle(key, QStringLiteral("layerScale"))) {
                // A scale must divide: one that is not a positive number is the plain 1.
                layer->Scale = Layer::Echelle_Valide(Lit_Nombre(Texte_Element(value)));
            } else if (Meme_Cle(key, QStringLiteral("name"))) {
                layer->NameLayer = Layer::Nettoie_Nom(Texte_Element(value));
            } else if (Meme_Cle(key, QStringLiteral("visible"))) {
                if (value == nullptr)
                    throw vk::NilObjectException(QStringLiteral("The key \"visible\" has no value."));
                layer->Fl_Visible = Meme_Cle(value->name, QStringLiteral("true"));
            } else if (Meme_Cle(key, QStringLiteral("listID"))) {
                listID = Texte_Element(value);
            }
        }
        position = std::clamp<int64_t>(position, 0, w.Tab_Layers.LastIndex() + 1);
        // The objects of the layers from that position on follow their layers up: a change the
        // next undo state must record.
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            Objet_Dessin& object = *w.Liste_Objet(i);
            if (object.Num_Layer >= position) {
                object.Marque_Change();
                object.Num_Layer += 1;
            }
        }
        w.Tab_Layers.Insert(position, layer);
        Active(w, position);
        LoadPCList(listID, w);
    }
    vk::ui().msgBox(QString::number(w.Liste_Objet.LastIndex() + 1));
}

void LoadPCList(const QString& listID, WDessin& w)
{
    const PCTable& lists = Table(PC_Lists, "lists");
    if (!lists.HasKey(listID))
        return;
    const Lecture_En_Cours reading("list", listID);
    if (!reading)
        return;
    const PCNode* list = lists.Value(listID);
    if (list == nullptr)
        throw vk::NilObjectException(QStringLiteral("The list \"%1\" has no value.").arg(listID));
    for (int64_t i = 0; i <= list->ChildCount() - 1; ++i)
        LoadPCObject(Texte_Element(list->Child(i)), w);
}

} // namespace PCXML_class
