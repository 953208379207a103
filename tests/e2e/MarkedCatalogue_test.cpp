// Every text a user reads comes through the catalogue. A catalogue that gives every text of the
// program in a marked form, ⟦the default text⟧, is put where the program looks for the user's
// language; the program, started as main() starts it, must then show no word outside a mark: in
// its menus, its windows and palettes, the recovery question of a start after a crash, the drawing
// size window's note, the fillet's refusal of a length of 0, the message of a file that does not
// exist, a DXF import's closing message of hatches drawn solid and the command form's refusals.
// A word left outside the marks is a text written into the program past the catalogue.
//
// The program runs in a child of the test program whose language is the catalogue's, "qz", so
// that its first look-up of a text reads the marked catalogue.

#include "TestInChild.h"
#include "e2e/EveryWindow.h"
#include "e2e/RunningProgram.h"

#include "app/Vorkanda.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/DialOptionToolConge.h"
#include "dialogs/document/DDrawingSize.h"
#include "drawing/file/Module1_FileOpen.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "platform/files/UserFolders.h"
#include "scripting/Command_Line.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>

#include <set>

namespace {

const char* const kMarkedVariable = "VK_TEST_MARKED_CATALOGUE";
const QChar kOpen(0x27E6);
const QChar kClose(0x27E7);

// The catalogue's form of a text: its line breaks and tabs escaped, its backslashes doubled.
QString escaped(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\t', QStringLiteral("\\t"));
}

// Every text of the program, marked, as the catalogue of the language "qz" of the per-user folder.
void writeMarkedCatalogue()
{
    const QString folder = vk::userDataFolder().Child(QStringLiteral("translations")).NativePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/qz.catalogue"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString lines;
    for (const Translation::NamedText& text : Translation::allTexts())
        lines += text.fullName + u'\t' + kOpen + escaped(text.defaultText.toString()) + kClose + u'\n';
    file.write(lines.toUtf8());
}

// What a text shows outside its marks (marks may hold marked texts), with its mnemonic marks and
// the keys of a menu item left out.
QString outsideMarks(const QString& text)
{
    QString left;
    int depth = 0;
    for (const QChar c : text.left(text.indexOf(u'\t') < 0 ? text.size() : text.indexOf(u'\t'))) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            depth = std::max(0, depth - 1);
        else if (depth == 0 && c != u'&')
            left += c;
    }
    return left;
}

// Whether a text shows a word of two letters or more outside its marks. Names of fonts are the
// system's, not the program's; the symbols of lengths (dx, rx, WL) are no words.
bool showsEnglish(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList fonts = QFontDatabase::families();
    static const QStringList symbols = { QStringLiteral("dx"), QStringLiteral("dy"), QStringLiteral("rx"),
        QStringLiteral("ry"), QStringLiteral("WL"), QStringLiteral("CL"), QStringLiteral("CB") };
    if (fonts.contains(text))
        return false;
    for (auto found = word.globalMatch(outsideMarks(text)); found.hasNext();)
        if (!symbols.contains(found.next().captured()))
            return true;
    return false;
}

// The texts that stay the same in every language: the command bar's shape names, which the user
// types as commands; the script editor's "Icons" and "max = 10"; the "pixels" rows of the
// dimension units; and the window of a script's own inputs, whose title and labels the script
// gives.
bool sameInEveryLanguage(const QString& window, const QString& control, const QString& text)
{
    return (window == QLatin1String("Command_Line") && control == QLatin1String("PopupMenu1"))
        || (window == QLatin1String("ScriptEdit")
            && (text == QLatin1String("Icons") || text == QLatin1String("max = 10")))
        || (control.startsWith(QLatin1String("PopupMenu")) && text == QLatin1String("pixels"))
        || window == QLatin1String("InputScript");
}

class MarkedCatalogue : public ::testing::Test, protected vktest::ProgramInProcess {
protected:
    void SetUp() override
    {
        if (!inChild())
            return;
        writeMarkedCatalogue();
        // A copy left by a run that was ended: the start asks about it.
        const vk::FileRef recovery = Vorkanda::Dossier_Recuperation();
        ASSERT_TRUE(recovery.isValid() && QDir().mkpath(recovery.NativePath()));
        QFile copy(recovery.Child(QStringLiteral("Kitchen.vrkd")).NativePath());
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("a copy");
        copy.close();
        ui->answerMessage(vk::MessageButton::Cancel);
        start({}, 0);
        ASSERT_EQ(Translation::dc_OKButton(), kOpen + QStringLiteral("OK") + kClose)
            << "a text was looked up before the catalogue was written";
    }
    void TearDown() override
    {
        if (inChild())
            stop();
    }

    static bool inChild() { return !qEnvironmentVariableIsEmpty(kMarkedVariable); }

    // Each text a window shows: its title, and its controls' captions, items and help tags.
    static void collect(QWidget& window, const QString& name, std::set<QString>& found)
    {
        const auto note = [&](const QString& where, const QString& text) {
            if (showsEnglish(text) && !sameInEveryLanguage(name, where, text))
                found.insert(name + QStringLiteral(": ") + where + QStringLiteral(" \"") + text + u'"');
        };
        note(QStringLiteral("title"), window.windowTitle());
        for (QWidget* control : window.findChildren<QWidget*>()) {
            const QString where = control->objectName();
            note(where + QStringLiteral(" help"), control->toolTip());
            if (auto* label = qobject_cast<QLabel*>(control))
                note(where, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                note(where, button->text());
            else if (auto* box = qobject_cast<QGroupBox*>(control))
                note(where, box->title());
            else if (auto* bar = qobject_cast<QTabBar*>(control))
                for (int tab = 0; tab < bar->count(); ++tab)
                    note(where, bar->tabText(tab));
            else if (auto* popup = qobject_cast<QComboBox*>(control))
                for (int item = 0; item < popup->count(); ++item)
                    note(where, popup->itemText(item));
        }
    }

    // Each item of the menu and its submenus, brought up to date as its opening does.
    static void collect(QMenu& menu, const QString& path, std::set<QString>& found)
    {
        Q_EMIT menu.aboutToShow();
        for (QAction* item : menu.actions()) {
            if (item->isSeparator())
                continue;
            const QString at = path + QStringLiteral(" > ") + item->text();
            if (showsEnglish(item->text()))
                found.insert(QStringLiteral("menu ") + at);
            if (QMenu* submenu = item->menu())
                collect(*submenu, at, found);
        }
    }

    // Each message box shown so far: its words and its buttons.
    void collectMessages(std::set<QString>& found, const QString& after) const
    {
        for (const vk::ScriptedUi::Request& request : ui->requests()) {
            const vk::MessageDialog& box = request.message;
            if (request.kind != vk::ScriptedUi::Kind::Message)
                continue;
            for (const QString& text : { box.Title, box.Message, box.Explanation, box.ActionCaption,
                     box.AlternateCaption, box.CancelCaption }) {
                if (showsEnglish(text))
                    found.insert(
                        QStringLiteral("message after ") + after + QStringLiteral(": \"") + text + u'"');
            }
        }
    }

    vktest::OwnUserFolder folder;
    vk::ScopedUi ui;
};

std::string listed(const std::set<QString>& found)
{
    QStringList lines(found.begin(), found.end());
    return lines.join(u'\n').toStdString();
}

TEST_F(MarkedCatalogue, TheMenusTheWindowsAndThePalettesShowOnlyCatalogueTexts)
{
    if (!inChild())
        GTEST_SKIP() << "run by MarkedCatalogueRun.RunsInALanguageOfItsOwn";
    std::set<QString> found;
    collectMessages(found, QStringLiteral("the start"));
    ASSERT_FALSE(ui->requests().isEmpty()) << "the start asked nothing of the copy left";
    EXPECT_TRUE(ui->requests().first().message.Message.contains(QStringLiteral("Kitchen")));
    for (QAction* item : App().Menus->Bar->actions())
        if (QMenu* menu = item->menu())
            collect(*menu, item->text(), found);
    vktest::walkEveryWindow(
        [&](QWidget& window, const QString& name) { collect(window, name, found); }, [] { settle(); });
    EXPECT_TRUE(found.empty()) << found.size() << " texts past the catalogue:\n" << listed(found);
}

TEST_F(MarkedCatalogue, TheNoteTheRefusalAndTheMissingFileAreCatalogueTexts)
{
    if (!inChild())
        GTEST_SKIP() << "run by MarkedCatalogueRun.RunsInALanguageOfItsOwn";
    std::set<QString> found;
    // The drawing size window at a scale: its note says what the lengths on paper are.
    Module1::Dessin_Courant->w_Data_Prefs->echelle = 50;
    DDrawingSize& size = DDrawingSize::Instance();
    size.show();
    settle();
    collect(size, QStringLiteral("DDrawingSize"), found);
    size.Close();

    // The fillet refuses a length of 0.
    ui->answerWindow(QStringLiteral("DialOptionToolConge"))
        .check(QStringLiteral("RadioButton3"))
        .check(QStringLiteral("RadioButton4"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("0"))
        .press(QStringLiteral("PushButton1"))
        .press(QStringLiteral("PushButton2"));
    ui->answerMessage(vk::MessageButton::Action);
    const qsizetype before = ui->requests().size();
    DialOptionToolConge::Instance().ShowModal();
    DialOptionToolConge::Instance().Close();
    EXPECT_GT(ui->requests().size(), before + 1) << "the fillet's window refused nothing";

    // A file that does not exist, and a text named as a drawing.
    QTemporaryDir place;
    Module1::Test_and_Open(vk::FileRef(place.filePath(QStringLiteral("Gone.vrkd"))));
    ASSERT_TRUE(ui->requests().last().message.Message.contains(QStringLiteral("Gone.vrkd")));
    QFile text(place.filePath(QStringLiteral("Text.vrkd")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello world\n");
    text.close();
    Module1::Test_and_Open(vk::FileRef(text.fileName()));
    ASSERT_TRUE(ui->requests().last().message.Message.contains(QStringLiteral("Text.vrkd")));
    collectMessages(found, QStringLiteral("the note, the fillet and the files"));

    // The file types the Open window offers.
    App()._FileOpen_Action();
    ASSERT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::OpenFile);
    for (const vk::FileFilter& type : ui->requests().last().filters)
        if (showsEnglish(type.Name) || !type.Name.startsWith(kOpen))
            found.insert(QStringLiteral("Open window: \"") + type.Name + u'"');
    EXPECT_TRUE(found.empty()) << found.size() << " texts past the catalogue:\n" << listed(found);
}

TEST_F(MarkedCatalogue, TheDxfClosingMessageAndTheFormsRefusalsAreCatalogueTexts)
{
    if (!inChild())
        GTEST_SKIP() << "run by MarkedCatalogueRun.RunsInALanguageOfItsOwn";
    std::set<QString> found;
    // A DXF import's closing message of one hatch and of several drawn solid, at a scale other
    // than the one the file was drawn at.
    const double chosen = DXF_Module::DXF_LayerScale;
    const double recorded = DXF_Module::DXF_RecordedScale;
    DXF_Module::DXF_LayerScale = 20;
    DXF_Module::DXF_RecordedScale = 50;
    const qsizetype before = ui->requests().size();
    DXF_Module::DXF_Closing_Message(0, 1);
    DXF_Module::DXF_Closing_Message(0, 2);
    DXF_Module::DXF_LayerScale = chosen;
    DXF_Module::DXF_RecordedScale = recorded;
    ASSERT_EQ(ui->requests().size(), before + 2);
    EXPECT_TRUE(ui->requests().last().message.Message.contains(QStringLiteral("50")));

    // The command form refusing a field of two numbers and an oval of no size.
    ::Command_Line& form = Module1::Command_Line();
    form.PopupMenu1().setCurrentIndex(form.PopupMenu1().findText(QStringLiteral("Oval")));
    settle();
    for (const QString& x2 : { QStringLiteral("(2) 9"), QStringLiteral("2") }) {
        const QString fields[] = { QStringLiteral("2"), QStringLiteral("1"), x2, QString() };
        for (int64_t i = 0; i < 4; ++i)
            form.Command_Input(i).setText(fields[i]);
        const qsizetype asked = ui->requests().size();
        QTest::keyClick(&form.Command_Input(3), Qt::Key_Return);
        settle();
        ASSERT_EQ(ui->requests().size(), asked + 1) << "the form refused nothing";
    }
    EXPECT_EQ(Module1::Dessin_Courant->Dim_Liste, 0);
    form.Close();
    collectMessages(found, QStringLiteral("the DXF import and the form"));
    EXPECT_TRUE(found.empty()) << found.size() << " texts past the catalogue:\n" << listed(found);
}

// The walk, in a program whose language is the catalogue's.
TEST(MarkedCatalogueRun, RunsInALanguageOfItsOwn)
{
    if (!qEnvironmentVariableIsEmpty(kMarkedVariable))
        GTEST_SKIP() << "inside the walk";
    QProcessEnvironment environment;
    environment.insert(QString::fromLatin1(kMarkedVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("qz"));
    const vktest::ChildRun child = vktest::runChild(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=MarkedCatalogue.The*") }, environment);
    const std::string out = child.output.toStdString();
    ASSERT_TRUE(child.finished) << "the walk " << child.verdict() << "\n" << out;
    EXPECT_TRUE(child.passed()) << child.verdict() << "\n" << out;
    EXPECT_TRUE(child.output.contains(QLatin1String("[  PASSED  ] 3 tests"))) << out;
}

} // namespace
