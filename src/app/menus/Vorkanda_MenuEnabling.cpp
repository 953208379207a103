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

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QTextEdit>

namespace {

// The bar's item of a name written in this file, or null. The enabling runs at every change of
// the selection, and finding an item by its text costs more than setting its state: each name
// is looked for once per bar, and the item found is asked again only whether it is still held.
QAction* itemNamed(const char* name)
{
    static QPointer<Menu> bar;
    static QHash<const char*, QPointer<QAction>> found;
    Menu* now = ExistingMenuBar();
    if (now == nullptr)
        return Menu_Item(QString::fromLatin1(name)); // reports that there is no bar
    if (bar != now) {
        bar = now;
        found.clear();
    }
    const auto known = found.constFind(name);
    if (known != found.cend() && *known != nullptr)
        return (*known)->associatedObjects().isEmpty() ? nullptr : known->data();
    QAction* item = now->Item(QString::fromLatin1(name));
    if (item != nullptr)
        found.insert(name, item);
    return item;
}

// An item that must be in the bar.
QAction* required(const char* name)
{
    QAction* item = itemNamed(name);
    if (item == nullptr)
        throw vk::NilObjectException(QStringLiteral("The menu bar has no item %1").arg(QLatin1String(name)));
    return item;
}

// Sets an item the bar may lack; a missing one is skipped.
void setOptional(const char* name, bool enabled)
{
    if (QAction* item = itemNamed(name))
        Menu_Enable(item, enabled);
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

void enableApplicationItems()
{
    for (const char* name :
        { "MenuFile", "MenuEdit", "MenuAction", "MenuText", "MenuWindows", "MenuViews", "MenuLayersLayout" })
        Menu_Enable(required(name), true);

    // Page setup is the front drawing's: without one it would have nothing to set up.
    for (const char* name : { "AppleAbout", "FileNew", "FileOpen" })
        setOptional(name, true);
    setOptional("FileConvert", Module1::Fl_DWG_Converter);
    for (const char* name : { "EditArrow", "EditDottedlines", "EditHatch", "EditTextures", "EditPref",
             "EditLinesthickness", "WindowsTools", "WindowsEdit", "WindowsAttirances", "WindowsMouseposition",
             "WindowsLayers", "WindowAttribut", "WindowsText", "WindowsCommandLine", "WindowScript" })
        setOptional(name, true);

    // The drawing windows' entries.
    const QList<QAction*> windows = entries(required("MenuWindows"));
    for (int64_t k = 0; k < Module1::Nb_Fenetres_Dessin; ++k)
        enableAt(windows, static_cast<int>(18 + k));

    // Open recent: every entry but the placeholder of an empty list, which is known by its
    // index rather than by its text (a recent file may be called "None" too).
    QAction* recent = required("FileOpenR");
    Menu_Enable(recent, true);
    for (QAction* entry : entries(recent)) {
        if (entry->isSeparator())
            continue;
        const auto* recentEntry = dynamic_cast<const MOpenRecent*>(entry);
        if (recentEntry != nullptr && recentEntry->mIndex != -1)
            Menu_Enable(entry, true);
    }

    Menu_Enable(required("EditFontMenu"), true);
    for (QAction* entry : entries(required("TextFont")))
        Menu_Enable(entry, true);
    const QList<QAction*> sizes = entries(required("TextSize"));
    for (int position = 0; position <= 8; ++position)
        enableAt(sizes, position);
    const QList<QAction*> styles = entries(required("TextStyle"));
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

void enableDrawingCommands(WDessin& w)
{
    for (const char* name : { "FileFimp", "FileImp", "FileClose", "FileSave", "EditSelectAll",
             "EditSelectSpecial", "EditParallels" })
        setOptional(name, true);
    setOptional("EditUndo", w.Array_UndoData.LastIndex() > 0);
    setOptional("EditRedo", w.Array_RedoData.LastIndex() > -1);
    if (Module1::Palette_Outils) {
        const bool clipboard = Module1::Palette_Outils->Dim_Copie > 0;
        if (w.EditField1 != nullptr)
            setOptional("EditPaste", clipboard || w.EditField1->isVisible());
        setOptional("EditPasteSpecial", clipboard);
    }

    const bool selection = w.NbSelected > 0;
    for (const char* name : { "EditCopy", "EditCut", "EditClear", "ActionDuplicate", "ActionMoveandDuplicate",
             "ActionMirrorhorizontal", "ActionMirrorvertical", "ActionRotate", "ActionSymetrie",
             "ActionScale", "ActionLengthArea", "Action_Apply_Attributes", "Action_Lock", "Action_UnLock",
             "ActionParallels", "ActionHachures", "ActionTextures", "ActionDivise", "ActionSelectjoinedlines",
             "ActionConverttolines", "ActionConverttopolygon", "ActionConverttoSpline", "ActionSendToBack",
             "ActionSendBackward", "ActionSendForward", "ActionSendToFront" })
        setOptional(name, selection);
    if (QAction* layers = itemNamed("ActionPut0nLayer")) {
        Menu_Enable(layers, selection);
        if (selection)
            refillPutOnLayer(w, layers);
    }

    const bool several = w.NbSelected > 1;
    for (const char* name : { "ActionGroup", "ActionUnGroup", "ActionCutlinesWRO", "ActionCutlineswithlines",
             "ActionAlign", "AlignLeft", "AlignHcenter", "AlignRight", "AlignTop", "AlignVcenter",
             "AlignBottom", "ActionDistribute", "DistributeLeft", "DistributeHcenter", "DistributeRight",
             "DistributeTop", "DistributeVcenter", "DistributeBottom" })
        setOptional(name, several);
}

void enableDrawingViews(WDessin& w)
{
    for (const char* name : { "EditDrawingsize", "FileSaveas", "FileImportPicture", "SaveasVorkandafile" })
        setOptional(name, true);
    setOptional("SaveasDWGfile", Module1::Fl_DWG_Converter);
    for (const char* name :
        { "SaveasDXFfile", "SaveasVorkandamodel", "SaveasOther", "MZoomIn", "MZoomOut", "MZoomDrawing",
            "MZoomObjects", "TextFont", "TextSize", "TextStyle", "MTextFind", "WindowsInfo" })
        setOptional(name, true);
    setOptional("FileExportPDF", w.fl_AnnotatePDF);

    bool oneComposedLine = false;
    if (w.NbSelected == 1)
        oneComposedLine
            = dynamic_cast<Objet_ComposedLine*>(w.Liste_Objet(w.Liste_Selected(1)).get()) != nullptr;
    Menu_Enable(required("ActionDecomposeCL"), oneComposedLine);

    for (const char* name : { "Select_Arrow", "Select_Lasso", "Select_Hand", "Select_Zoom", "Text_Text",
             "Text_Textwithline", "Line_free_2E", "Line_free_CE", "Line_C_2E", "Line_C_CE", "Rect_2E",
             "Rect_CE", "Rect_R_2E", "Rect_R_CE", "Oval_2E", "Oval_D", "Oval_R", "Oval_3P", "Arc_CRA",
             "Arc_3P", "Arc_D", "Arc_E", "Polygon_Polygon", "Polygon_Bezier", "Polygon_Regular",
             "Polygon_Spline", "Polygon_Pencil", "Dimension_Single", "Dimension_Multiple", "Dimension_Mesure",
             "Dimension_Radius", "Dimension_Diameter", "Dimension_Angular", "Construct_CoupeProlonge",
             "Construct_With_Chamfer", "Construct_With_Fillet", "Construct_Parallels", "Construct_CutLines",
             "Construct_Scissors", "Construct_Rotate" })
        Menu_Enable(required(name), true);
    // The submenus that hold them open whenever their items can be chosen.
    for (const char* name : { "Tools_select", "Tools_Text", "Tools_Line" })
        setOptional(name, true);
}

} // namespace

void Vorkanda::Event_MenuBarSelected()
{
    try {
        enableApplicationItems();
        WDessin* w = Module1::Dessin_Courant.get();
        if (w == nullptr)
            return;
        enableDrawingCommands(*w);
        enableDrawingViews(*w);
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
