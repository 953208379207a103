#pragma once

// What a drawing window held when it was made, kept to empty it again before each of many
// readings into it: no object, no selection, no group, no undo state, its first layer alone, its
// page layouts, stored views and settings as made. Making and closing a window for
// each reading takes most of that reading's time.

#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/render/View_stored.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <memory>

namespace vktest {

class BlankDrawing {
public:
    explicit BlankDrawing(const WDessin& made)
        : mFirst(*made.Tab_Layers(0))
        , mLayouts(copy(made.Layers_Layout))
        , mViews(copy(made.Views_stored))
    {
        mFirst.first_object = 1;
        mFirst.nombre_object = 0;
        mPrefs->Affecte(made.w_Data_Prefs);
    }

    void empty(WDessin& w) const
    {
        w.Liste_Objet.ResizeTo(0);
        w.Dim_Liste = 0;
        w.NbSelected = 0;
        w.Liste_Selected.ResizeTo(0);
        w.Nb_groupe = 0;
        w.Array_UndoData.RemoveAll();
        w.Array_RedoData.RemoveAll();
        w.Tab_Layers.ResizeTo(0);
        w.Tab_Layers(0) = std::make_shared<Layer>(mFirst);
        w.Actif_Layer = 0;
        // What a reading adds to rather than replaces: the layers' page layouts and the views.
        w.Layers_Layout = copy(mLayouts);
        w.Views_stored = copy(mViews);
        w.Liste_PDFPages.RemoveAll();
        // The settings a drawing file or an import sets (the scale of the active layer among them).
        w.w_Data_Prefs->Affecte(mPrefs);
    }

private:
    // A copy of the list whose entries are copies too, so that nothing a reading changes reaches
    // the list kept.
    template <class T> static vk::Array<std::shared_ptr<T>> copy(const vk::Array<std::shared_ptr<T>>& list)
    {
        vk::Array<std::shared_ptr<T>> copied = list.Clone();
        for (int64_t i = 0; i <= copied.LastIndex(); ++i)
            if (copied(i))
                copied(i) = std::make_shared<T>(*copied(i));
        return copied;
    }

    Layer mFirst;
    vk::Array<std::shared_ptr<::Layout>> mLayouts;
    vk::Array<std::shared_ptr<View_stored>> mViews;
    vk::Ref<Data_Prefs> mPrefs = vk::Ref<Data_Prefs>::make();
};

} // namespace vktest
