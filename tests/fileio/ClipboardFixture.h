#pragma once

// A drawing window with the clipboard's palettes, and helpers that build a drawing of lines on
// layers with their ranges kept, as the creation operations and layers do.

#include "fileio/DrawingWindowFixture.h"

#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"

class ClipboardTest : public DrawingWindowTest {
protected:
    ClipboardTest()
    {
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    }
    ~ClipboardTest() override
    {
        Module1::Palette_Edit = nullptr;
        Module1::Palette_Attributs = nullptr;
    }

    // A line from (x, 0) to (x + 10, 20) on the active layer, whose range follows.
    static void ligne(WDessin& d, double x, int64_t group = 0)
    {
        d.Add_Line(x, 0, x + 10, 20, 1, 0, QString(), false, false, false, 100);
        auto& o = *d.Liste_Objet(d.Dim_Liste);
        if (group != 0) {
            o.isGrouped = true;
            o.Num_Group.Append(group);
        }
        d.Tab_Layers(d.Actif_Layer)->nombre_object += 1;
        for (int64_t k = d.Actif_Layer + 1; k <= d.Tab_Layers.LastIndex(); ++k)
            d.Tab_Layers(k)->first_object += 1;
    }
    static void selectionne(WDessin& d, std::initializer_list<int64_t> indices)
    {
        for (int64_t i : indices) {
            d.Liste_Objet(i)->isSelected = true;
            d.Liste_Selected.Append(i);
            d.NbSelected += 1;
        }
    }
    // A second layer after the first, made active when asked.
    static void couche(WDessin& d, const QString& name, bool active)
    {
        auto layer = std::make_shared<Layer>();
        layer->Init(d.w_Data_Prefs->echelle, name);
        layer->first_object = d.Dim_Liste + 1;
        d.Tab_Layers.Append(layer);
        if (active) {
            d.Tab_Layers(d.Actif_Layer)->Fl_Actif = false;
            layer->Fl_Actif = true;
            d.Actif_Layer = d.Tab_Layers.LastIndex();
        }
    }
    std::vector<int64_t> groupes() const
    {
        std::vector<int64_t> result;
        for (int64_t j = 1; j <= w->NbSelected; ++j)
            result.push_back(w->Liste_Objet(w->Liste_Selected(j))->Num_Group(0));
        return result;
    }
};
