#include "app/application/Vorkanda_PaletteMaking.h"

#include "app/Vorkanda.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <QAction>

#include <utility>

// Each palette places itself from its position values when it opens.
// PENDING (snap, mouse-position, layers and script palettes): a palette not built yet keeps its
// slot of app.Palettes empty; empty slots are skipped when palettes are shown.
void Module1::Cree_Palettes(Vorkanda& app)
{
    Palette_Text = vk::Ref<Text_Palette>::make();
    app.Palettes.Set(Palette_Id::Text, Palette_Text.get());
    Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    app.Palettes.Set(Palette_Id::Attributs, Palette_Attributs.get());
    Palette_Outils = vk::Ref<Tools_Palette>::make();
    app.Palettes.Set(Palette_Id::Outils, Palette_Outils.get());
    Palette_Edit = vk::Ref<Edit_Palette>::make();
    app.Palettes.Set(Palette_Id::Edit, Palette_Edit.get());
}

void Module1::Decoche_Palettes_Absentes(Vorkanda& app)
{
    const Vorkanda_MenuBar& m = *app.Menus;
    const std::pair<QAction*, Palette_Id> items[] = { { m.WindowsTools, Palette_Id::Outils },
        { m.WindowAttribut, Palette_Id::Attributs }, { m.WindowsEdit, Palette_Id::Edit },
        { m.WindowsAttirances, Palette_Id::Attir }, { m.WindowsMouseposition, Palette_Id::MousePosition },
        { m.WindowsLayers, Palette_Id::Layers }, { m.WindowScript, Palette_Id::ScriptTools },
        { m.WindowsText, Palette_Id::Text }, { m.WindowsComposedLines, Palette_Id::ComposedLines },
        { m.WindowsLibrary, Palette_Id::Library } };
    for (const auto& [item, palette] : items) {
        if (item != nullptr && app.Palettes[palette] == nullptr)
            item->setChecked(false);
    }
}

void Module1::Libere_Palettes()
{
    Palette_Text = nullptr;
    Palette_Attributs = nullptr;
    Palette_Outils = nullptr;
    Palette_Edit = nullptr;
}
