// The font-menu window: ticking and clearing the offered fonts, the Alt-click over every font,
// the default font, Cancel (and the close box) putting the list back, OK rebuilding the menus.

#include "drawing/SelectionTestSupport.h"

#include "app/menus/Menu_ItemClasses.h"
#include "dialogs/DialogFont.h"
#include "palettes/text/Text_Palette.h"
#include "platform/ui/ScriptedUi.h"

#include <QKeyEvent>

namespace {

using seltest::SelectionTest;

// Turns the array into a QStringList so that a whole list, order included, is compared in one
// EXPECT_EQ.
QStringList liste(const vk::Array<QString>& a)
{
    return QStringList(a.begin(), a.end());
}

// Swaps the program-wide font lists and user interface for test ones, opens the dialog on them,
// and puts the originals back on destruction.
class DialogFontTest : public SelectionTest {
protected:
    DialogFontTest()
    {
        auto scripted = std::make_unique<vk::ScriptedUi>();
        // The raw pointer is taken before the move gives up ownership; it stays usable until the
        // destructor installs the previous interface again.
        ui = scripted.get();
        previousUi = vk::setUi(std::move(scripted));
        savedFonts = Module1::Liste_Fonts;
        savedMenu = Module1::Liste_Fonts_Menu;
        Module1::Liste_Fonts = vk::Array<QString>({ "Alpha", "Beta", "Gamma", "Delta" });
        // Out of name order on purpose, so a restored list differs from a sorted one; "Gone" is
        // missing from Liste_Fonts and stands for a font no longer installed.
        Module1::Liste_Fonts_Menu = vk::Array<QString>({ "Gamma", "Alpha", "Gone" });
        Module1::Gbl_Data_Prefs->s_DFName = QStringLiteral("Alpha");
        // Built last, because its tables are expected to show the lists set above as soon as it
        // exists.
        dialog = std::make_unique<DialogFont>();
    }
    ~DialogFontTest() override
    {
        // A test may end with Alt still down, as the Alt-click one does; the release keeps that
        // state from reaching the next test.
        alt(false);
        // The dialog goes while the test lists and the scripted interface are still in place.
        dialog = nullptr;
        Module1::Liste_Fonts = savedFonts;
        Module1::Liste_Fonts_Menu = savedMenu;
        vk::setUi(std::move(previousUi));
    }

    // The user ticks or clears the check box of a row.
    static void coche(QTableWidget& list, int row, bool on)
    {
        // Column 0 holds the name, column 1 the check box. Setting the state a box already has
        // signals no change, so a test must really flip it.
        list.item(row, 1)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static QStringList lignes(const QTableWidget& list)
    {
        QStringList names;
        for (int r = 0; r < list.rowCount(); ++r)
            names << list.item(r, 0)->text();
        return names;
    }
    void alt(bool down)
    {
        // sendEvent delivers before returning, so the key state is settled by the next tick and
        // the event can live on the stack.
        QKeyEvent key(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt,
            down ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &key);
    }

    std::unique_ptr<DialogFont> dialog;
    vk::Array<QString> savedFonts, savedMenu;
    vk::ScriptedUi* ui = nullptr;
    std::unique_ptr<vk::Ui> previousUi;
};

TEST_F(DialogFontTest, TickingAndClearingKeepTheListInNameOrder)
{
    EXPECT_EQ(lignes(dialog->Listbox_FontMenu), QStringList({ "Gamma", "Alpha", "Gone" }));
    // Rows here follow Liste_Fonts, not the menu: row 2 is Gamma, which the menu holds, and row 1
    // is Beta, which it lacks.
    EXPECT_EQ(dialog->Listbox_AllFonts.item(2, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog->Listbox_AllFonts.item(1, 1)->checkState(), Qt::Unchecked);

    // One tick sorts the whole list, not just the new name: Gamma, Alpha, Gone plus Beta becomes
    // Alpha, Beta, Gamma, Gone.
    coche(dialog->Listbox_AllFonts, 1, true); // Beta
    EXPECT_EQ(liste(Module1::Liste_Fonts_Menu), QStringList({ "Alpha", "Beta", "Gamma", "Gone" }));
    EXPECT_EQ(lignes(dialog->Listbox_FontMenu), liste(Module1::Liste_Fonts_Menu));
    EXPECT_EQ(dialog->Label4.font().family(), QStringLiteral("Beta"));

    // A name no longer installed survives single clears.
    coche(dialog->Listbox_AllFonts, 2, false); // Gamma
    EXPECT_EQ(liste(Module1::Liste_Fonts_Menu), QStringList({ "Alpha", "Beta", "Gone" }));

    // Cancel puts back the list exactly as it was at opening.
    dialog->PushButton1_Pressed();
    EXPECT_EQ(liste(Module1::Liste_Fonts_Menu), QStringList({ "Gamma", "Alpha", "Gone" }));
}

TEST_F(DialogFontTest, AltClickTicksOrClearsEveryFont)
{
    alt(true);
    coche(dialog->Listbox_AllFonts, 0, false);
    // Unlike a single clear, this also drops "Gone", and ticking all afterwards brings back only
    // the four offered fonts.
    EXPECT_TRUE(Module1::Liste_Fonts_Menu.Count() == 0);
    EXPECT_EQ(dialog->Listbox_FontMenu.rowCount(), 0);
    coche(dialog->Listbox_AllFonts, 3, true);
    EXPECT_EQ(liste(Module1::Liste_Fonts_Menu), QStringList({ "Alpha", "Beta", "Delta", "Gamma" }));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(dialog->Listbox_AllFonts.item(r, 1)->checkState(), Qt::Checked);
}

TEST_F(DialogFontTest, TheDefaultFontIsReplacedNeverCleared)
{
    coche(dialog->Listbox_FontMenu, 1, false); // Alpha, the default
    // The clear is refused: one beep, and the tick returns.
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(dialog->Listbox_FontMenu.item(1, 1)->checkState(), Qt::Checked);

    coche(dialog->Listbox_FontMenu, 0, true); // Gamma
    EXPECT_EQ(dialog->Listbox_FontMenu.item(1, 1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DFName, QStringLiteral("Gamma"));
    EXPECT_EQ(w->w_Data_Prefs->s_DFName, QStringLiteral("Gamma"));
    // Cancel keeps the new default.
    dialog->PushButton1_Pressed();
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DFName, QStringLiteral("Gamma"));
}

// The close box acts as Cancel, so the menus never name one font and apply another.
TEST_F(DialogFontTest, CloseBoxPutsTheListBack)
{
    // Without this change the list would match the expected one even if closing restored nothing.
    coche(dialog->Listbox_AllFonts, 1, true);
    dialog->close();
    EXPECT_EQ(liste(Module1::Liste_Fonts_Menu), QStringList({ "Gamma", "Alpha", "Gone" }));
}

TEST_F(DialogFontTest, OkRebuildsTheFontMenus)
{
    // OK fills this palette's font popup too, so one must exist; it is released at the end of the
    // test.
    Module1::Palette_Text = vk::Ref<Text_Palette>::make();
    coche(dialog->Listbox_AllFonts, 1, true);
    dialog->PushButton2_Pressed();
    const QList<QAction*> items = app.Menus->TextFont->actions();
    QStringList texts;
    for (QAction* a : items)
        texts << a->text();
    EXPECT_EQ(texts, QStringList({ "Alpha", "Beta", "Gamma", "Gone" }));
    for (int i = 0; i < items.size(); ++i) {
        auto* font = dynamic_cast<FontFontName*>(items.at(i));
        ASSERT_NE(font, nullptr) << i;
        // Each item carries its own position, which must match the sorted list for the name shown
        // to be the font applied.
        EXPECT_EQ(font->mIndex, i);
    }
    EXPECT_EQ(Module1::Palette_Text->PopupMenuFont.count(), 4);
    EXPECT_EQ(Module1::Palette_Text->PopupMenuFont.itemText(1), QStringLiteral("Beta"));
    Module1::Palette_Text = nullptr;
}

} // namespace
