#pragma once

// A new plan drawing, hidden, made as the program makes one, with the palettes that the drawing
// window's commands write to, a scripted user interface and the error reports collected. The
// application is left as the test found it.

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"

#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"
#include <QLabel>
#include <QLineEdit>

#include "ApplicationAsFound.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The window's private members that these tests reach (a friend of WDessin).
struct WDessinLayersProbe {
    static int64_t& lastObjectScript(WDessin& w) { return w.Last_Object_Script; }
    static bool allLayersVisible(WDessin& w) { return w.AllLayers_are_visible(); }
    static bool notToDoGroup(WDessin& w) { return w.notToDo_Group(); }
};

namespace vktest {

class DrawingFixture : public ApplicationTest {
protected:
    DrawingFixture()
    {
        Module1::SetPalStandart();
        Module1::Cree_Reglages_Par_Defaut();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Layers = vk::Ref<DialogLayers>::make();
        Module1::Palette_LittleLayers = vk::Ref<LittleDialogLayers>::make();
        auto scripted = std::make_unique<vk::ScriptedUi>();
        ui = scripted.get();
        savedUi = vk::setUi(std::move(scripted));
        vk::setErrorReporter([this](const std::exception* e, const QString& tag) {
            reported.append(tag);
            if (e)
                messages.append(QString::fromUtf8(e->what()));
        });
        d = vktest::newDrawing();
    }
    ~DrawingFixture() override
    {
        d = nullptr;
        vk::setErrorReporter({});
        vk::setUi(std::move(savedUi));
        // Windows and palettes go before the application object; the counts, the colours and
        // the rest come back after the fixture (ApplicationTest).
        Module1::Palette_Outils = nullptr;
        Module1::Palette_Attributs = nullptr;
        Module1::Palette_Edit = nullptr;
        Module1::Palette_Layers = nullptr;
        Module1::Palette_LittleLayers = nullptr;
        Module1::Dessin_Courant = nullptr;
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Layers up to `last`, each with the drawing's scale and a generated name.
    void layers(int64_t last)
    {
        while (d->Tab_Layers.LastIndex() < last)
            d->New_Layer(true, true);
    }

    // A line on `layer`, appended past the runs; its width tells it apart.
    void line(int64_t layer, double id, bool selected = false)
    {
        const int64_t active = d->Actif_Layer;
        d->Actif_Layer = layer;
        d->Add_Line(0, 0, 10, 10, id, 7, selected, false, false, 100);
        d->Actif_Layer = active;
    }

    // Lines placed in the runs of their layers, in this order.
    void placed(std::initializer_list<int64_t> layerOfEach)
    {
        double id = 1;
        for (int64_t layer : layerOfEach)
            line(layer, id++);
        d->Ordonne_Liste();
    }

    // The widths of the objects 1 to Dim_Liste: their identities in list order.
    std::vector<double> ids() const
    {
        std::vector<double> result;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            result.push_back(d->Liste_Objet(i)->Ep_Trait);
        return result;
    }

    // Selects the objects at these list indices, in this order.
    void select(std::initializer_list<int64_t> indices)
    {
        for (int64_t i : indices) {
            d->Liste_Objet(i)->isSelected = true;
            d->NbSelected += 1;
            d->Liste_Selected.ResizeTo(d->NbSelected);
            d->Liste_Selected(d->NbSelected) = i;
        }
    }

    std::vector<int64_t> selection() const
    {
        std::vector<int64_t> result;
        for (int64_t j = 1; j <= d->NbSelected; ++j)
            result.push_back(d->Liste_Selected(j));
        return result;
    }

    Vorkanda app;
    vk::ScriptedUi* ui = nullptr;
    std::unique_ptr<vk::Ui> savedUi;
    QStringList reported;
    QStringList messages;
    vk::Ref<WDessin> d;
};

} // namespace vktest
