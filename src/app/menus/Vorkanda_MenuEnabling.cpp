// The menu-enabling event: after the menu layer's reset, switches on what the program's state
// allows, each time a menu opens or a menu shortcut is about to be matched. First the items that
// need no drawing, then, with a front drawing, its edit and object commands, then its save-as,
// view, text and tool items.

#include "app/Vorkanda.h"

#include "app/menus/Menu.h"
#include "app/menus/Menu_ItemClasses.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QMenu>
#include <QTextEdit>

#include <initializer_list>
#include <vector>

namespace {

// The bar the event runs for; throws when there is none, as a lookup of an item would.
Menu& theBar()
{
    Menu* bar = ExistingMenuBar();
    if (bar == nullptr)
        throw vk::NilObjectException(QStringLiteral("There is no menu bar"));
    return *bar;
}

// Items of names written in this file. The enabling runs at every change of the selection, and
// finding an item by its text costs more than setting its state: the names are turned into the
// bar's places once per bar, and each use asks the bar only whether it still holds the item.
class Named {
public:
    Named(std::initializer_list<const char*> names)
        : mNames(names)
    {
    }
    const std::vector<int>& Places(const Menu& bar) const
    {
        if (mSerial != bar.Serial()) {
            mPlaces.clear();
            for (const char* name : mNames)
                mPlaces.push_back(bar.Place(QString::fromLatin1(name)));
            mSerial = bar.Serial();
        }
        return mPlaces;
    }
    const char* Name(size_t k) const { return mNames[k]; }

private:
    std::vector<const char*> mNames;
    mutable uint64_t mSerial = 0;
    mutable std::vector<int> mPlaces;
};

// Each item the bar holds takes the state; a missing one is skipped.
void setOptional(Menu& bar, const Named& names, bool enabled)
{
    for (const int place : names.Places(bar)) {
        if (bar.Held(place) != nullptr)
            bar.Enable_At(place, enabled);
    }
}

// The k-th item, which must be in the bar.
QAction* required(Menu& bar, const Named& names, size_t k = 0)
{
    QAction* item = bar.Held(names.Places(bar)[k]);
    if (item == nullptr)
        throw vk::NilObjectException(
            QStringLiteral("The menu bar has no item %1").arg(QLatin1String(names.Name(k))));
    return item;
}

// Every item enabled; each must be in the bar.
void enableRequired(Menu& bar, const Named& names)
{
    for (size_t k = 0; k < names.Places(bar).size(); ++k) {
        required(bar, names, k);
        bar.Enable_At(names.Places(bar)[k], true);
    }
}

// The entries of a submenu, empty for an item without one.
QList<QAction*> entries(QAction* item)
{
    return item->menu() != nullptr ? item->menu()->actions() : QList<QAction*>();
}

void enableAt(const QList<QAction*>& list, int position)
{
    if (position >= 0 && position < list.size() && list[position] != nullptr)
        Menu_Enable(list[position], true);
}

void enableApplicationItems(Menu& bar)
{
    static const Named menus { "MenuFile", "MenuEdit", "MenuAction", "MenuText", "MenuWindows", "MenuViews",
        "MenuLayersLayout" };
    enableRequired(bar, menus);

    // Page setup is the front drawing's: without one it would have nothing to set up.
    static const Named always { "AppleAbout", "FileNew", "FileOpen" };
    setOptional(bar, always, true);
    static const Named convert { "FileConvert" };
    setOptional(bar, convert, Module1::Fl_DWG_Converter);
    static const Named windowsAndSettings { "EditArrow", "EditDottedlines", "EditHatch", "EditTextures",
        "EditPref", "EditLinesthickness", "WindowsTools", "WindowsEdit", "WindowsAttirances",
        "WindowsMouseposition", "WindowsLayers", "WindowAttribut", "WindowsText", "WindowsCommandLine",
        "WindowScript" };
    setOptional(bar, windowsAndSettings, true);

    // The drawing windows' entries.
    static const Named submenus { "MenuWindows", "FileOpenR", "EditFontMenu", "TextFont", "TextSize",
        "TextStyle" };
    const QList<QAction*> windows = entries(required(bar, submenus, 0));
    for (int64_t k = 0; k < Module1::Nb_Fenetres_Dessin; ++k)
        enableAt(windows, static_cast<int>(18 + k));

    // Open recent: every entry but the placeholder of an empty list, which is known by its
    // index rather than by its text (a recent file may be called "None" too).
    QAction* recent = required(bar, submenus, 1);
    Menu_Enable(recent, true);
    for (QAction* entry : entries(recent)) {
        if (entry->isSeparator())
            continue;
        const auto* recentEntry = dynamic_cast<const MOpenRecent*>(entry);
        if (recentEntry != nullptr && recentEntry->mIndex != -1)
            Menu_Enable(entry, true);
    }

    Menu_Enable(required(bar, submenus, 2), true);
    for (QAction* entry : entries(required(bar, submenus, 3)))
        Menu_Enable(entry, true);
    const QList<QAction*> sizes = entries(required(bar, submenus, 4));
    for (int position = 0; position <= 8; ++position)
        enableAt(sizes, position);
    const QList<QAction*> styles = entries(required(bar, submenus, 5));
    for (int position : { 0, 1, 2, 3, 5, 6, 7 })
        enableAt(styles, position);
}

void refillPutOnLayer(WDessin& w, QAction* holder)
{
    QMenu* menu = holder->menu();
    if (menu == nullptr)
        return;
    const QList<QAction*> old = menu->actions();
    // Entries that already list these layers in this order are kept as they are.
    bool same = old.size() == w.Tab_Layers.LastIndex() + 1;
    for (int k = 0; same && k < old.size(); ++k) {
        const int64_t i = w.Tab_Layers.LastIndex() - k;
        same = dynamic_cast<MPutOnLayer*>(old[k]) != nullptr && old[k]->data().toLongLong() == i
            && old[k]->text() == w.Tab_Layers(i)->NameLayer;
    }
    if (same) {
        for (QAction* entry : old)
            Menu_Enable(entry, true);
        return;
    }
    for (QAction* entry : old) {
        menu->removeAction(entry);
        if (entry->parent() == menu)
            entry->deleteLater();
    }
    for (int64_t i = w.Tab_Layers.LastIndex(); i >= 0; --i) {
        auto* entry = new MPutOnLayer(w.Tab_Layers(i)->NameLayer, menu);
        entry->setData(QVariant::fromValue<qlonglong>(i));
        Menu_Enable(entry, true);
        menu->addAction(entry);
    }
}

void enableDrawingCommands(Menu& bar, WDessin& w)
{
    static const Named commands { "FileFimp", "FileImp", "FileClose", "FileSave", "EditSelectAll",
        "EditSelectSpecial", "EditParallels" };
    setOptional(bar, commands, true);
    static const Named undo { "EditUndo" }, redo { "EditRedo" }, paste { "EditPaste" },
        pasteSpecial { "EditPasteSpecial" };
    setOptional(bar, undo, w.Array_UndoData.LastIndex() > 0);
    setOptional(bar, redo, w.Array_RedoData.LastIndex() > -1);
    if (Module1::Palette_Outils) {
        const bool clipboard = Module1::Palette_Outils->Dim_Copie > 0;
        if (w.EditField1 != nullptr)
            setOptional(bar, paste, clipboard || w.EditField1->isVisible());
        setOptional(bar, pasteSpecial, clipboard);
    }

    const bool selection = w.NbSelected > 0;
    static const Named ofTheSelection { "EditCopy", "EditCut", "EditClear", "ActionDuplicate",
        "ActionMoveandDuplicate", "ActionMirrorhorizontal", "ActionMirrorvertical", "ActionRotate",
        "ActionSymetrie", "ActionScale", "ActionLengthArea", "Action_Apply_Attributes", "Action_Lock",
        "Action_UnLock", "ActionParallels", "ActionHachures", "ActionTextures", "ActionDivise",
        "ActionSelectjoinedlines", "ActionConverttolines", "ActionConverttopolygon", "ActionConverttoSpline",
        "ActionSendToBack", "ActionSendBackward", "ActionSendForward", "ActionSendToFront" };
    setOptional(bar, ofTheSelection, selection);
    static const Named putOnLayer { "ActionPut0nLayer" };
    if (QAction* layers = bar.Held(putOnLayer.Places(bar)[0])) {
        Menu_Enable(layers, selection);
        if (selection)
            refillPutOnLayer(w, layers);
    }

    const bool several = w.NbSelected > 1;
    static const Named ofSeveral { "ActionGroup", "ActionUnGroup", "ActionCutlinesWRO",
        "ActionCutlineswithlines", "ActionAlign", "AlignLeft", "AlignHcenter", "AlignRight", "AlignTop",
        "AlignVcenter", "AlignBottom", "ActionDistribute", "DistributeLeft", "DistributeHcenter",
        "DistributeRight", "DistributeTop", "DistributeVcenter", "DistributeBottom" };
    setOptional(bar, ofSeveral, several);
}

void enableDrawingViews(Menu& bar, WDessin& w)
{
    static const Named saving { "EditDrawingsize", "FileSaveas", "FileImportPicture", "SaveasVorkandafile" };
    setOptional(bar, saving, true);
    static const Named dwg { "SaveasDWGfile" };
    setOptional(bar, dwg, Module1::Fl_DWG_Converter);
    static const Named views { "SaveasDXFfile", "SaveasVorkandamodel", "SaveasOther", "MZoomIn", "MZoomOut",
        "MZoomDrawing", "MZoomObjects", "TextFont", "TextSize", "TextStyle", "MTextFind", "WindowsInfo" };
    setOptional(bar, views, true);
    static const Named annotate { "FileExportPDF" };
    setOptional(bar, annotate, w.fl_AnnotatePDF);

    bool oneComposedLine = false;
    if (w.NbSelected == 1)
        oneComposedLine
            = dynamic_cast<Objet_ComposedLine*>(w.Liste_Objet(w.Liste_Selected(1)).get()) != nullptr;
    static const Named decompose { "ActionDecomposeCL" };
    Menu_Enable(required(bar, decompose), oneComposedLine);

    static const Named tools { "Select_Arrow", "Select_Lasso", "Select_Hand", "Select_Zoom", "Text_Text",
        "Text_Textwithline", "Line_free_2E", "Line_free_CE", "Line_C_2E", "Line_C_CE", "Rect_2E", "Rect_CE",
        "Rect_R_2E", "Rect_R_CE", "Oval_2E", "Oval_D", "Oval_R", "Oval_3P", "Arc_CRA", "Arc_3P", "Arc_D",
        "Arc_E", "Polygon_Polygon", "Polygon_Bezier", "Polygon_Regular", "Polygon_Spline", "Polygon_Pencil",
        "Dimension_Single", "Dimension_Multiple", "Dimension_Mesure", "Dimension_Radius",
        "Dimension_Diameter", "Dimension_Angular", "Construct_CoupeProlonge", "Construct_With_Chamfer",
        "Construct_With_Fillet", "Construct_Parallels", "Construct_CutLines", "Construct_Scissors",
        "Construct_Rotate" };
    enableRequired(bar, tools);
    // The submenus that hold them open whenever their items can be chosen.
    static const Named toolMenus { "Tools_select", "Tools_Text", "Tools_Line" };
    setOptional(bar, toolMenus, true);
}

} // namespace

void Vorkanda::Event_MenuBarSelected()
{
    try {
        Menu& bar = theBar();
        enableApplicationItems(bar);
        WDessin* w = Module1::Dessin_Courant.get();
        if (w == nullptr)
            return;
        enableDrawingCommands(bar, *w);
        enableDrawingViews(bar, *w);
    }
    VK_CATCH("App1:MenuSelected")
}

// Text > Size: the first nine entries of the text-size table, each as its plain decimal number
// (the font menus recognise an entry by the number its text reads), then "Other...".
void Vorkanda::Update_MenuTextSize()
{
    QMenu* sizes = MainMenuBar()->Submenu(QStringLiteral("TextSize"));
    if (sizes == nullptr)
        throw vk::NilObjectException(QStringLiteral("The menu bar has no item TextSize"));
    const QList<QAction*> old = sizes->actions();
    for (QAction* entry : old) {
        sizes->removeAction(entry);
        if (entry->parent() == sizes)
            entry->deleteLater();
    }
    for (int64_t j = 0; j <= 8; ++j) {
        auto* entry = new FontSize(QString::number(Module1::Tab_TextSizes(j)), sizes);
        entry->mIndex = j;
        sizes->addAction(entry);
    }
    auto* other = new FontSize(Translation::dc_Other(), sizes);
    other->mIndex = 9;
    sizes->addAction(other);
}
