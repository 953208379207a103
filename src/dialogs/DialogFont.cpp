// The font-menu window.

#include "dialogs/DialogFont.h"

#include "common/AppMenus.h"
#include "common/Module1_Fonts.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/text/Text_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/FitToText.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Owner of the one window: Instance fills it, Close empties it, and null means that no window is
// held.
std::unique_ptr<DialogFont>& Detenue()
{
    static std::unique_ptr<DialogFont> held;
    return held;
}

// The columns take 200 of the 220 pixels, which leaves room for the frame and a scroll bar.
void Prepare_Liste(QTableWidget& list, int left)
{
    list.setGeometry(left, 32, 220, 328);
    list.setColumnCount(2);
    list.setColumnWidth(0, 180);
    list.setColumnWidth(1, 20);
    list.horizontalHeader()->hide();
    list.verticalHeader()->hide();
    list.setShowGrid(false);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// A row of a list: the name, and a check box.
void Ajoute_Ligne(QTableWidget& list, const QString& name, bool ticked)
{
    // The row must exist before setItem is called on it; the table then owns both items. The check
    // box cell is not selectable, so a selected row yields its name cell alone.
    const int row = list.rowCount();
    list.insertRow(row);
    auto* text = new QTableWidgetItem(name);
    text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    list.setItem(row, 0, text);
    auto* box = new QTableWidgetItem();
    box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    list.setItem(row, 1, box);
}

// A row without a box cell counts as unticked.
bool Coche(const QTableWidget& list, int row)
{
    const QTableWidgetItem* box = list.item(row, 1);
    return box != nullptr && box->checkState() == Qt::Checked;
}

// Sorts by name without regard to case. The names are copied out first because the shared list is
// emptied and refilled in place; equal names keep their order.
void Trie_Liste_Menu()
{
    QStringList names(Module1::Liste_Fonts_Menu.begin(), Module1::Liste_Fonts_Menu.end());
    std::stable_sort(names.begin(), names.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    Module1::Liste_Fonts_Menu.RemoveAll();
    for (const QString& n : names)
        Module1::Liste_Fonts_Menu.Append(n);
}

} // namespace

// The controls are members as well as children of the window. They are destroyed before the
// QDialog base, and so leave its list of children before it would delete them.
DialogFont::DialogFont()
    : Label4(this)
    , Label1(this)
    , Label3(this)
    , Listbox_AllFonts(this)
    , PushButton2(this)
    , Listbox_FontMenu(this)
    , PushButton1(this)
    , Label5(this)
    , Label6(this)
{
    setObjectName(QStringLiteral("DialogFont"));
    setWindowTitle(Translation::dc_FontSelection());
    // The equal minimum and maximum width lets the user change the height only.
    setMinimumSize(500, 440);
    setMaximumSize(500, 3000);
    resize(500, 448);
    setModal(true);

    Label4.setGeometry(20, 367, 460, 61);
    Label4.setWordWrap(true);
    Label4.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4.setText(Translation::dc_helpFontDialog());
    Label1.setGeometry(20, 10, 143, 20);
    Label1.setText(Translation::dc_AvailableFonts());
    Label1.setToolTip(Translation::dc_AvailableFonts());
    Label3.setGeometry(260, 10, 145, 20);
    Label3.setText(Translation::dc_FontsInMenu());
    Prepare_Liste(Listbox_AllFonts, 20);
    PushButton2.setGeometry(308, 408, 80, 20);
    PushButton2.setText(Translation::dc_OKButton());
    PushButton2.setDefault(true);
    Prepare_Liste(Listbox_FontMenu, 260);
    PushButton1.setGeometry(400, 408, 80, 20);
    PushButton1.setText(Translation::dc_CancelButton());
    Label5.setGeometry(157, 10, 81, 20);
    Label5.setText(Translation::dc_Display());
    Label5.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6.setGeometry(397, 10, 81, 20);
    Label6.setText(Translation::dc_Default());
    Label6.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTabOrder(&Listbox_AllFonts, &PushButton2);
    setTabOrder(&PushButton2, &Listbox_FontMenu);
    setTabOrder(&Listbox_FontMenu, &PushButton1);

    // The lists are filled and the menu list is saved before any handler is connected, so the
    // saved copy predates the user's first tick.
    buildListAllFonts();
    buildListFontMenu();
    Event_Opening();

    // Only the user's ticks reach the handlers: the lists are filled with their signals blocked.
    connect(&Listbox_AllFonts, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Column 1 holds the check boxes; changes to a name cell are ignored.
        if (item->column() == 1)
            vk::guardEvent(QStringLiteral("DialogFont:Listbox_AllFonts.CellAction"),
                [&] { Listbox_AllFonts_CellAction(item->row()); });
    });
    connect(&Listbox_AllFonts, &QTableWidget::itemSelectionChanged, this, [this] {
        vk::guardEvent(QStringLiteral("DialogFont:Listbox_AllFonts.SelectionChanged"),
            [this] { Listbox_AllFonts_SelectionChanged(); });
    });
    connect(&Listbox_FontMenu, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 1)
            vk::guardEvent(QStringLiteral("DialogFont:Listbox_FontMenu.CellAction"),
                [&] { Listbox_FontMenu_CellAction(item->row()); });
    });
    connect(&PushButton2, &QPushButton::clicked, this, [this] {
        vk::guardEvent(QStringLiteral("DialogFont:PushButton2"), [this] { PushButton2_Pressed(); });
    });
    connect(&PushButton1, &QPushButton::clicked, this, [this] {
        vk::guardEvent(QStringLiteral("DialogFont:PushButton1"), [this] { PushButton1_Pressed(); });
    });
}

DialogFont::~DialogFont() = default;

// Makes the window at the first call, and again at the first call after Close. A reference kept
// from before Close must not be used later, since that window is due for deletion.
DialogFont& DialogFont::Instance()
{
    if (!Detenue())
        Detenue() = std::make_unique<DialogFont>();
    return *Detenue();
}

// Asks without making the window, which Instance would do.
bool DialogFont::Existe()
{
    return Detenue() != nullptr;
}

void DialogFont::ShowModal()
{
    vk::ui().runModal(*this);
}

// Runs inside the click handler of one of the window's own buttons, so the deletion is put off
// until control is back in the event loop. Ownership is released first; otherwise the holder would
// delete the window too, and Instance would return one about to vanish.
void DialogFont::Close()
{
    hide();
    if (Detenue().get() == this)
        Detenue().release()->deleteLater();
}

// Clearing the rows deletes their items, so no item pointer may be kept across a call.
void DialogFont::buildListAllFonts()
{
    const QSignalBlocker blocker(Listbox_AllFonts);
    Listbox_AllFonts.setRowCount(0);
    for (const QString& name : Module1::Liste_Fonts)
        Ajoute_Ligne(Listbox_AllFonts, name, Module1::Font_Exists(name));
}

// Rows follow the order of Liste_Fonts_Menu, and Listbox_FontMenu_CellAction relies on this to
// turn a row into a name. A default font that is not in the menu leaves no row ticked.
void DialogFont::buildListFontMenu()
{
    const QSignalBlocker blocker(Listbox_FontMenu);
    Listbox_FontMenu.setRowCount(0);
    const QString defaultFont = Module1::Gbl_Data_Prefs ? Module1::Gbl_Data_Prefs->s_DFName : QString();
    for (const QString& name : Module1::Liste_Fonts_Menu)
        Ajoute_Ligne(Listbox_FontMenu, name, name == defaultFont);
}

// Takes the copy of the menu list that Remet_Liste puts back.
void DialogFont::Event_Opening()
{
    local_fontFNamesAvailable
        = QStringList(Module1::Liste_Fonts_Menu.begin(), Module1::Liste_Fonts_Menu.end());
}

// Edits the shared menu list directly, without waiting for OK; cancelling is what undoes it.
// Whichever branch runs, the list is sorted and the right-hand table rebuilt at the end.
void DialogFont::Listbox_AllFonts_CellAction(int row)
{
    const bool ticked = Coche(Listbox_AllFonts, row);
    const QString name = Listbox_AllFonts.item(row, 0)->text();
    // With the option key the click applies to the whole list: a tick puts every font in the menu,
    // an untick empties it. The left table is rebuilt here because the other rows' ticks may
    // change as well; in the other branches only the clicked box changes, and it already shows its
    // new state.
    if (Module1::Is_Option_Key()) {
        Module1::Liste_Fonts_Menu.RemoveAll();
        if (ticked) {
            for (const QString& font : Module1::Liste_Fonts)
                Module1::Liste_Fonts_Menu.Append(font);
        }
        buildListAllFonts();
    } else if (ticked) {
        Module1::Liste_Fonts_Menu.Append(name);
        QFont preview = Label4.font();
        preview.setFamily(name);
        Label4.setFont(preview);
    } else {
        // Goes from the end down, so a removal cannot shift an entry still to be tested, and every
        // duplicate goes: with A, B, B, unticking B removes index 2, then index 1.
        for (int64_t i = Module1::Liste_Fonts_Menu.LastIndex(); i >= 0; --i) {
            if (Module1::Liste_Fonts_Menu(i) == name)
                Module1::Liste_Fonts_Menu.Remove(i);
        }
    }
    // The sort must precede the rebuild, or the rows would no longer match the indexes of the
    // list.
    Trie_Liste_Menu();
    buildListFontMenu();
}

void DialogFont::Listbox_AllFonts_SelectionChanged()
{
    // The selection can be empty, and first() needs at least one item.
    const QList<QTableWidgetItem*> selected = Listbox_AllFonts.selectedItems();
    if (selected.isEmpty())
        return;
    QFont preview = Label4.font();
    preview.setFamily(Listbox_AllFonts.item(selected.first()->row(), 0)->text());
    Label4.setFont(preview);
}

// Makes the check boxes behave like radio buttons. The signals are blocked because each
// setCheckState would call this handler again, and every row unticked by the loop would then be
// ticked back.
void DialogFont::Listbox_FontMenu_CellAction(int row)
{
    const QSignalBlocker blocker(Listbox_FontMenu);
    if (!Coche(Listbox_FontMenu, row)) {
        // The default font is replaced by ticking another, never cleared.
        vk::ui().beep();
        Listbox_FontMenu.item(row, 1)->setCheckState(Qt::Checked);
        return;
    }
    // With row 2 as the default and row 5 just ticked, the loop clears row 2 and the font at index
    // 5 becomes the default.
    for (int r = 0; r < Listbox_FontMenu.rowCount(); ++r) {
        if (r != row)
            Listbox_FontMenu.item(r, 1)->setCheckState(Qt::Unchecked);
    }
    const QString name = Module1::Liste_Fonts_Menu(row);
    // The current drawing has its own record, separate from the application's defaults, so the
    // name goes into both; either may be absent.
    if (Module1::Dessin_Courant && Module1::Dessin_Courant->w_Data_Prefs)
        Module1::Dessin_Courant->w_Data_Prefs->s_DFName = name;
    if (Module1::Gbl_Data_Prefs)
        Module1::Gbl_Data_Prefs->s_DFName = name;
}

// The shared list already holds the user's choice, so accepting it means only rebuilding the menus
// made from it. The object is still alive after Close, whose deletion is deferred.
void DialogFont::PushButton2_Pressed()
{
    // Marks the outcome as settled, so that a close event or Escape arriving before the deletion
    // does not put the old list back.
    mFini = true;
    Close();
    appmenus::RebuildFontMenu();
    if (Module1::Palette_Text)
        Module1::Palette_Text->build_PopupMenuFont();
}

// Refills the shared list in place with the names saved by Event_Opening, in their saved order.
void DialogFont::Remet_Liste()
{
    Module1::Liste_Fonts_Menu.RemoveAll();
    for (const QString& name : local_fontFNamesAvailable)
        Module1::Liste_Fonts_Menu.Append(name);
}

void DialogFont::PushButton1_Pressed()
{
    mFini = true;
    Remet_Liste();
    Close();
}

void DialogFont::showEvent(QShowEvent* event)
{
    vk::FitToText(*this);
    QDialog::showEvent(event);
}

// The close box and Escape act as Cancel, so that the font menus always match the list.
void DialogFont::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls reject on a visible dialog, so the flag is set first to have the
    // list restored only once.
    if (!mFini) {
        mFini = true;
        Remet_Liste();
    }
    QDialog::closeEvent(event);
}

// Escape comes here without a close event, so the same restoration is needed; after a button or
// the close box the flag is already set and the dialog is just dismissed.
void DialogFont::reject()
{
    if (!mFini) {
        mFini = true;
        Remet_Liste();
    }
    QDialog::reject();
}
