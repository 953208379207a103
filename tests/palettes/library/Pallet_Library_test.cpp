// The symbol library palette on a temporary library folder: the folder tree, opening a library
// and listing its symbols, refusing a file of another kind, renaming a symbol (written at once)
// and a library (its file, inside its folder only), adding the copied objects as a symbol in a
// new library or the open one, and deleting a symbol.

#include "drawing/DrawingFixture.h"

#include "TestInChild.h"

#include "common/translation/Translation.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "palettes/library/Library_Prompts.h"
#include "palettes/library/Pallet_Library.h"
#include "palettes/library/VolumeBrowser.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

#include <vector>

#include <sys/mount.h>

namespace {

class LibraryPalette : public vktest::DrawingFixture {
protected:
    LibraryPalette()
    {
        Module1::Dessin_Courant = d;
        Module1::Palette_Library = vk::Ref<Pallet_Library>::make();
        p().ListBox1->initial_folder = vk::FileRef(folder.path());
        p().ListBox1->Open_FolderItem();
    }
    ~LibraryPalette() override
    {
        Module1::Palette_Library = nullptr;
        Module1::Dessin_Courant = nullptr;
        Module1::Palette_Outils->Dim_Copie = 0;
    }
    Pallet_Library& p() { return *Module1::Palette_Library; }
    QString path(const QString& name) const { return folder.filePath(name); }

    // Writes a library `name`.vrkd whose layers are the symbols, each holding one segment, at
    // the scales given.
    void library(const QString& name, const std::vector<QString>& symbols, double scale = 50)
    {
        vk::Ref<WDessin> w = Pallet_Library::Nouveau_Dessin_Bibliotheque();
        for (size_t i = 0; i < symbols.size(); ++i) {
            if (i > 0)
                w->New_Layer(true, true);
            w->Actif_Layer = static_cast<int64_t>(i);
            w->Tab_Layers(static_cast<int64_t>(i))->NameLayer = symbols[i];
            w->Tab_Layers(static_cast<int64_t>(i))->Scale = scale;
            w->Add_Line(10.0 * static_cast<double>(i), 0, 10.0 * static_cast<double>(i) + 5, 5, 1, 7, false,
                false, false, 100);
        }
        w->Ordonne_Liste();
        w->MyFile = vk::FileRef(path(name + QStringLiteral(".vrkd")));
        w->Enregistre_Fichier(false, true, false);
    }
    // Lists the root folder afresh and chooses the row named `name`.
    void choose(const QString& name)
    {
        VolumeBrowser& tree = *p().ListBox1;
        tree.Open_FolderItem();
        tree.Row(0)->setExpanded(true);
        for (int64_t i = 1; i < tree.RowCount(); ++i) {
            if (tree.Row(i)->text(0) == name) {
                tree.SelectRow(i);
                return;
            }
        }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        VolumeBrowser& tree = *Module1::Palette_Library->ListBox1;
        for (int64_t i = 1; i < tree.RowCount(); ++i)
            out.push_back(tree.Row(i)->text(0).toStdString());
        return out;
    }
    std::vector<std::string> symbols() const
    {
        std::vector<std::string> out;
        const QListWidget& list = *Module1::Palette_Library->ListBox2;
        for (int i = 0; i < list.count(); ++i)
            out.push_back(list.item(i)->text().toStdString());
        return out;
    }
    // The layer names of a library file, as a drawing reads them.
    std::vector<std::string> layersOf(const QString& file)
    {
        vk::Ref<WDessin> w = Pallet_Library::Nouveau_Dessin_Bibliotheque();
        EXPECT_TRUE(w->Open_File(vk::FileRef(path(file)), false));
        std::vector<std::string> out;
        for (const auto& layer : w->Tab_Layers)
            out.push_back(layer->NameLayer.toStdString());
        return out;
    }
    // The answers of the add command's windows that make a new library of that name with the
    // symbol of that name.
    void newLibraryNamed(const QString& library, const QString& symbol)
    {
        ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton1"));
        for (const QString& name : { library, symbol })
            ui->answerWindow(QStringLiteral("AskName"))
                .fill(QStringLiteral("TextField1"), name)
                .press(QStringLiteral("PushButton1"));
    }
    // Copies `count` segments of object scale `scale` to the object clipboard.
    void copied(int64_t count, double scale)
    {
        Tools_Palette& tools = *Module1::Palette_Outils;
        tools.Liste_Copie.ResizeTo(0);
        for (int64_t i = 0; i < count; ++i) {
            auto line = std::make_shared<Objet_Line>();
            line->Constructor(nullptr);
            line->LPointsX = vk::Array<double> { 0, 10.0 + static_cast<double>(i) };
            line->LPointsY = vk::Array<double> { 0, 0 };
            line->Ech_Obj = scale;
            line->Min_Max();
            tools.Liste_Copie.Append(line);
        }
        tools.Liste_Copie(0) = tools.Liste_Copie(1);
        tools.Dim_Copie = count;
    }

    QTemporaryDir folder;
};

// A folder is listed when it holds a library, at any depth: folders of other files (a build
// folder's, say) are not.
TEST_F(LibraryPalette, TheTreeListsLibrariesAndTheFoldersThatHoldThem)
{
    QDir root(folder.path());
    for (const char* sub : { "f", "g/h", "m/n", ".k" })
        ASSERT_TRUE(root.mkpath(QString::fromLatin1(sub)));
    for (const char* name : { "a.vrkd", "b.VRKD", "c.mvrkd", "d.txt", ".e.vrkd", "g/h/i.vrkd", "m/n/o.txt",
             "m/p.mvrkd", ".k/l.vrkd" }) {
        QFile file(path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    p().ListBox1->Open_FolderItem();
    p().ListBox1->Row(0)->setExpanded(true);
    EXPECT_EQ(rows(), (std::vector<std::string> { "a", "b", "g" }));
    EXPECT_EQ(VolumeBrowser::Tag(p().ListBox1->Row(1)), QStringLiteral("Vorkanda"));
    EXPECT_EQ(VolumeBrowser::Tag(p().ListBox1->Row(3)), QStringLiteral("Expandable"));
    EXPECT_TRUE(VolumeBrowser::Tag(p().ListBox1->Row(0)).isEmpty());
    p().ListBox1->Row(3)->setExpanded(true);
    EXPECT_EQ(rows(), (std::vector<std::string> { "a", "b", "g", "h" }));
}

// The tree starts at the user's library folder; without it, at the program's folder in the
// documents; without that, at the library installed with the program; without that, at the user's folder still to be made, whose row says where to put the
// libraries. Never at the program's own folder, which is the build folder of a program run from
// its checkout.
TEST_F(LibraryPalette, TheTreeStartsAtTheUsersOrTheInstalledLibraryNeverAtTheProgramsFolder)
{
    QTemporaryDir data;
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
    const QString user = VolumeBrowser::Dossier_Utilisateur().NativePath();
    QDir vorkanda(QFileInfo(user).path());
    vorkanda.removeRecursively();
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_DIRS", dirs);
        vorkanda.removeRecursively();
    });
    VolumeBrowser& tree = *p().ListBox1;
    const auto startsAt = [&](const QString& where) {
        tree.Event_Opening();
        EXPECT_EQ(tree.initial_folder.NativePath(), where);
        EXPECT_NE(tree.initial_folder.NativePath(), vk::applicationFolder().NativePath());
    };
    const auto saysWhereToPut = [&](const QString& where) {
        ASSERT_EQ(tree.RowCount(), 2);
        EXPECT_TRUE(tree.Row(0)->isExpanded());
        const QString note = tree.Row(1)->text(0);
        EXPECT_TRUE(note.contains(where)) << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral(".vrkd"))) << note.toStdString();
        EXPECT_FALSE(tree.Row(1)->flags() & Qt::ItemIsSelectable);
        EXPECT_TRUE(VolumeBrowser::Tag(tree.Row(1)).isEmpty());
    };

    startsAt(user);
    saysWhereToPut(user);
    if (HasFatalFailure())
        return;

    const QString installed = data.filePath(QStringLiteral("vorkanda/Vorkanda Lib"));
    ASSERT_TRUE(QDir().mkpath(installed + QStringLiteral("/Furniture")));
    QFile chairs(installed + QStringLiteral("/Furniture/Chairs.vrkd"));
    ASSERT_TRUE(chairs.open(QIODevice::WriteOnly));
    chairs.close();
    startsAt(installed);
    EXPECT_EQ(tree.RowCount(), 1) << "a library to open, no note";
    tree.Row(0)->setExpanded(true);
    EXPECT_EQ(rows(), (std::vector<std::string> { "Furniture" }));

    // The program's folder in the documents, without the library folder in it, comes before
    // the installed library.
    ASSERT_TRUE(QDir().mkpath(vorkanda.path()));
    startsAt(vorkanda.path());

    // The user's own folder, once made, comes first, even while it holds no library yet.
    ASSERT_TRUE(QDir().mkpath(user));
    startsAt(user);
    saysWhereToPut(user);
}

TEST_F(LibraryPalette, OpeningALibraryListsItsSymbolsAndShowsTheFirst)
{
    library(QStringLiteral("Kitchen"),
        { QStringLiteral("Chairs"), QStringLiteral("Tables"), QStringLiteral("Doors") });
    // No scale line until a symbol is shown.
    const auto scaleLine = [this] {
        const bool shown = p().Label2->isVisibleTo(&p());
        EXPECT_EQ(p().Label1->isVisibleTo(&p()), shown);
        EXPECT_EQ(p().Label3->isVisibleTo(&p()), shown);
        return shown ? QString(p().Label1->text() + p().Label2->text() + p().Label3->text()).toStdString()
                     : std::string();
    };
    EXPECT_EQ(scaleLine(), "");
    choose(QStringLiteral("Kitchen"));
    EXPECT_EQ(scaleLine(), QString(Translation::dc_Scale() + QStringLiteral("= 1/") + QLocale().toString(50.0)).toStdString());
    EXPECT_EQ(symbols(), (std::vector<std::string> { "Chairs", "Tables", "Doors" }));
    EXPECT_EQ(p().ListBox2->currentRow(), 0);
    const WDessin& w = *p().Library_WDessin;
    EXPECT_TRUE(w.Tab_Layers(0)->Fl_Visible);
    EXPECT_FALSE(w.Tab_Layers(1)->Fl_Visible);
    EXPECT_EQ(p().Label3->text(), QLocale().toString(50.0));
    EXPECT_EQ(p().Echelle_Symbole(), 50);
    EXPECT_TRUE(p().BevelButton3->isEnabled());
    EXPECT_EQ(p().mfolder.NativePath(), path(QStringLiteral("Kitchen.vrkd")));
    EXPECT_FALSE(w.MyFile);
    EXPECT_NE(Module1::Dessin_Courant.get(), &w);

    p().ListBox2->setCurrentRow(2);
    p().ListBox2->setCurrentRow(1);
    EXPECT_TRUE(w.Tab_Layers(1)->Fl_Visible);
    EXPECT_FALSE(w.Tab_Layers(2)->Fl_Visible);
    EXPECT_TRUE(p().ListBox2->item(1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(p().ListBox2->item(2)->flags() & Qt::ItemIsEditable);

    // The root row closes it.
    p().ListBox1->SelectRow(0);
    EXPECT_EQ(scaleLine(), "");
    EXPECT_TRUE(symbols().empty());
    EXPECT_FALSE(p().mfolder);
    EXPECT_FALSE(p().BevelButton3->isEnabled());
}

TEST_F(LibraryPalette, OnlyADrawingFileOpensAsALibrary)
{
    const struct {
        const char* first;
        int beeps;
        bool opens;
    } cases[] = { { "MVRKD", 2, false }, { "vrkd", 0, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        library(QStringLiteral("L"), { QStringLiteral("One") });
        QFile file(path(QStringLiteral("L.vrkd")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes.replace(0, 4, c.first);
        file.resize(0);
        file.write(bytes);
        file.close();
        p().ListBox1->Open_FolderItem();
        const int beeps = ui->beepCount();
        choose(QStringLiteral("L"));
        EXPECT_EQ(ui->beepCount() - beeps, c.beeps);
        EXPECT_EQ(static_cast<bool>(p().mfolder), c.opens);
        EXPECT_EQ(symbols().size(), c.opens ? 1u : 0u);
    }
}

TEST_F(LibraryPalette, RenamingASymbolWritesTheLibrary)
{
    library(QStringLiteral("Kitchen"), { QStringLiteral("Chairs"), QStringLiteral("Tables") });
    choose(QStringLiteral("Kitchen"));
    QFile file(path(QStringLiteral("Kitchen.vrkd")));
    const auto stamp = [&] { return QFileInfo(file).lastModified(); };
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::fromSecsSinceEpoch(1000), QFileDevice::FileModificationTime);
    file.close();

    p().ListBox2->item(0)->setText(QStringLiteral("chairs"));
    EXPECT_EQ(stamp(), QDateTime::fromSecsSinceEpoch(1000)) << "a change of case only writes nothing";
    const int beeps = ui->beepCount();
    p().ListBox2->item(0)->setText(QString());
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    EXPECT_EQ(p().ListBox2->item(0)->text(), QStringLiteral("Chairs"));
    EXPECT_EQ(stamp(), QDateTime::fromSecsSinceEpoch(1000));

    p().ListBox2->item(0)->setText(QStringLiteral("Seats"));
    EXPECT_EQ(layersOf(QStringLiteral("Kitchen.vrkd")), (std::vector<std::string> { "Seats", "Tables" }));
}

TEST_F(LibraryPalette, ALibraryIsRenamedInsideItsFolderOnly)
{
    library(QStringLiteral("Kitchen"), { QStringLiteral("Sink") });
    library(QStringLiteral("Bath"), { QStringLiteral("Tub") });
    choose(QStringLiteral("Kitchen"));
    QTreeWidgetItem* row = p().ListBox1->Row(p().previousSRIndex);
    ASSERT_TRUE(row);
    const struct {
        const char* name;
        bool refused;
    } refusals[] = { { "Bath", true }, { "../Kitchen", true }, { "sub/x", true }, { "", true } };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        const int beeps = ui->beepCount();
        row->setText(0, QString::fromLatin1(r.name));
        EXPECT_EQ(ui->beepCount(), beeps + 1);
        EXPECT_EQ(row->text(0), QStringLiteral("Kitchen"));
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("Kitchen.vrkd"))));
    }
    row->setText(0, QStringLiteral("Kitchen 2"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kitchen.vrkd"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Kitchen 2.vrkd"))));
    EXPECT_EQ(p().mfolder.NativePath(), path(QStringLiteral("Kitchen 2.vrkd")));
    EXPECT_EQ(symbols(), std::vector<std::string> { "Sink" }) << "the library stays open";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(LibraryPalette, TheCopiedObjectsBecomeASymbolThatCanBeDeleted)
{
    // Nothing copied: the message, no other window.
    ui->answerMessage(vk::MessageButton::Action);
    p().BevelButton2->click();
    ASSERT_FALSE(ui->requests().isEmpty());
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("There is no object copied!"));

    // A new library Kitchen with the symbol Sink.
    copied(2, 50);
    newLibraryNamed(QStringLiteral("Kitchen"), QStringLiteral("Sink"));
    p().BevelButton2->click();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(layersOf(QStringLiteral("Kitchen.vrkd")), std::vector<std::string> { "Sink" });
    EXPECT_EQ(rows(), std::vector<std::string> { "Kitchen" });
    {
        vk::Ref<WDessin> back = Pallet_Library::Nouveau_Dessin_Bibliotheque();
        ASSERT_TRUE(back->Open_File(vk::FileRef(path(QStringLiteral("Kitchen.vrkd"))), false));
        EXPECT_EQ(back->Tab_Layers(0)->Scale, 50);
        EXPECT_TRUE(back->Tab_Layers(0)->Fl_Actif);
        EXPECT_EQ(back->Dim_Liste, 2);
    }

    // A name outside the folder is refused and writes nothing.
    ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton1"));
    ui->answerWindow(QStringLiteral("AskName"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("../Elsewhere"))
        .press(QStringLiteral("PushButton1"));
    const int beeps = ui->beepCount();
    p().BevelButton2->click();
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    QDir parent(folder.path());
    parent.cdUp();
    EXPECT_FALSE(QFile::exists(parent.filePath(QStringLiteral("Elsewhere.vrkd"))));

    // Oven and Tap added to the open library.
    choose(QStringLiteral("Kitchen"));
    for (const char* name : { "Oven", "Tap" }) {
        copied(1, 20);
        ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton2"));
        ui->answerWindow(QStringLiteral("AskName"))
            .fill(QStringLiteral("TextField1"), QString::fromLatin1(name))
            .press(QStringLiteral("PushButton1"));
        p().BevelButton2->click();
    }
    EXPECT_EQ(layersOf(QStringLiteral("Kitchen.vrkd")), (std::vector<std::string> { "Sink", "Oven", "Tap" }));
    EXPECT_EQ(symbols(), (std::vector<std::string> { "Sink", "Oven", "Tap" }));
    EXPECT_EQ(p().Library_WDessin->Actif_Layer, 2);
    EXPECT_EQ(p().Library_WDessin->Tab_Layers(2)->Scale, 20);

    // Cancel at the symbol's name leaves the open library as it was.
    copied(1, 20);
    ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton2"));
    ui->answerWindow(QStringLiteral("AskName"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("Sink 2"))
        .press(QStringLiteral("PushButton2"));
    p().BevelButton2->click();
    EXPECT_EQ(p().Library_WDessin->Tab_Layers.Count(), 3);
    EXPECT_EQ(layersOf(QStringLiteral("Kitchen.vrkd")).size(), 3u);

    // Tap is the active layer: two beeps, nothing deleted. Oven goes.
    p().ListBox2->setCurrentRow(2);
    ui->answerMessage(vk::MessageButton::Action);
    const int before = ui->beepCount();
    p().BevelButton3->click();
    EXPECT_EQ(ui->beepCount(), before + 2);
    EXPECT_EQ(layersOf(QStringLiteral("Kitchen.vrkd")).size(), 3u);
    p().ListBox2->setCurrentRow(1);
    ui->answerMessage(vk::MessageButton::Action);
    p().BevelButton3->click();
    EXPECT_EQ(layersOf(QStringLiteral("Kitchen.vrkd")), (std::vector<std::string> { "Sink", "Tap" }));
    EXPECT_EQ(symbols(), (std::vector<std::string> { "Sink", "Tap" }));
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The two name windows of the add command label their field and have a Cancel: Cancel, Escape,
// and Return on a field that holds no name (OK is disabled then) make nothing, neither at the new
// library's name nor at its symbol's; the palette keeps the library it held. OK with names makes
// both.
TEST_F(LibraryPalette, TheNameWindowsLabelTheirFieldAndMakeNothingUnlessNamed)
{
    library(QStringLiteral("Bath"), { QStringLiteral("Tub") });
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    const WDessin* held = p().Library_WDessin.get();
    AskName& prompt = AskName::Instance();
    const struct {
        const char* what;
        std::function<void(vk::WindowScript&)> declines;
        bool okEnabled; // as the window is left
    } declines[] = {
        { "Cancel",
            [](vk::WindowScript& s) {
                s.fill(QStringLiteral("TextField1"), QStringLiteral("Named"))
                    .press(QStringLiteral("PushButton2"));
            },
            true },
        { "Escape",
            [](vk::WindowScript& s) {
                s.fill(QStringLiteral("TextField1"), QStringLiteral("Named")).key(Qt::Key_Escape);
            },
            true },
        { "no name, Return",
            [](vk::WindowScript& s) {
                s.fill(QStringLiteral("TextField1"), QString()).key(Qt::Key_Return).key(Qt::Key_Escape);
            },
            false },
        { "blanks, Return",
            [](vk::WindowScript& s) {
                s.fill(QStringLiteral("TextField1"), QStringLiteral("   "))
                    .key(Qt::Key_Return)
                    .key(Qt::Key_Escape);
            },
            false },
    };
    for (const bool atTheSymbol : { false, true }) {
        for (const auto& d : declines) {
            SCOPED_TRACE(
                std::string(d.what) + (atTheSymbol ? " at the symbol's name" : " at the library's name"));
            copied(1, 50);
            ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton1"));
            if (atTheSymbol) {
                ui->answerWindow(QStringLiteral("AskName"))
                    .fill(QStringLiteral("TextField1"), QStringLiteral("Kitchen"))
                    .press(QStringLiteral("PushButton1"));
            }
            d.declines(ui->answerWindow(QStringLiteral("AskName")));
            p().BevelButton2->click();
            EXPECT_EQ(ui->unansweredCount(), 0) << ui->requests().last().fault.toStdString();
            EXPECT_EQ(ui->requests().last().title,
                atTheSymbol ? Translation::dc_nameOfNewSymbol() : Translation::dc_nameOfNewLibrary());
            EXPECT_EQ(prompt.Label1.text(),
                atTheSymbol ? Translation::dc_SymbolNameLabel() : Translation::dc_LibraryNameLabel());
            EXPECT_TRUE(prompt.Label1.isVisibleTo(&prompt));
            EXPECT_EQ(prompt.PushButton2.text(), Translation::dc_CancelButton());
            EXPECT_EQ(prompt.PushButton1.isEnabled(), d.okEnabled);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before) << "a library was written";
            EXPECT_EQ(p().Library_WDessin.get(), held) << "the palette let its library go";
        }
    }

    newLibraryNamed(QStringLiteral("Kitchen"), QStringLiteral("Sink"));
    p().BevelButton2->click();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(layersOf(QStringLiteral("Kitchen.vrkd")), std::vector<std::string> { "Sink" });
}

// The root folder of the tree is made by the first new library; one that cannot be made (a file
// stands where one of its folders would) or that cannot be written (on a file system mounted
// read-only, which even the administrator cannot write) is named with the reason, and
// nothing is written nor asked further: no file dialog for the library elsewhere.
TEST_F(LibraryPalette, ANewLibraryMakesItsFolderOrSaysWhyItCannot)
{
    QFile blocker(path(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The library's root folder; where it cannot be stored, the reason and the item it names.
    const auto tryRoot = [this](const QString& root, const char* reason, const QString& named) {
        SCOPED_TRACE(root.toStdString());
        const bool stored = named.isEmpty();
        p().ListBox1->initial_folder = vk::FileRef(root);
        p().ListBox1->Open_FolderItem();
        copied(1, 50);
        ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton1"));
        ui->answerWindow(QStringLiteral("AskName"))
            .fill(QStringLiteral("TextField1"), QStringLiteral("Doors"))
            .press(QStringLiteral("PushButton1"));
        if (stored) {
            ui->answerWindow(QStringLiteral("AskName"))
                .fill(QStringLiteral("TextField1"), QStringLiteral("Door"))
                .press(QStringLiteral("PushButton1"));
        } else {
            ui->answerMessage(vk::MessageButton::Action);
        }
        const qsizetype asked = ui->requests().size();
        p().BevelButton2->click();
        EXPECT_EQ(QFile::exists(root + QStringLiteral("/Doors.vrkd")), stored);
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_EQ(ui->pendingAnswerCount(), 0);
        const QList<vk::ScriptedUi::Request> since = ui->requests().mid(asked);
        for (const auto& request : since)
            EXPECT_NE(request.kind, vk::ScriptedUi::Kind::SaveFile) << "no file dialog";
        if (stored) {
            EXPECT_EQ(rows(), std::vector<std::string> { "Doors" });
        } else {
            ASSERT_FALSE(since.isEmpty());
            const vk::MessageDialog& told = since.last().message;
            EXPECT_EQ(told.Message,
                QStringLiteral("The library \u201CDoors\u201D cannot be stored in the folder \u201C%1\u201D.").arg(root));
            EXPECT_TRUE(told.Explanation.contains(QString::fromLatin1(reason)))
                << told.Explanation.toStdString();
            EXPECT_TRUE(told.Explanation.contains(QStringLiteral("\u201C%1\u201D").arg(named)))
                << told.Explanation.toStdString();
        }
    };
    tryRoot(path(QStringLiteral("Vorkanda/Vorkanda Lib")), "", QString());
    tryRoot(
        path(QStringLiteral("file/Vorkanda Lib")), "is a file, not a folder.", path(QStringLiteral("file")));

    // The folder that cannot be written is there: only its check of being written turns it down.
    QString disk;
    vktest::onSmallDisk(64, disk);
    if (disk.isEmpty())
        return; // the child has run the test, or it is skipped
    const QString readOnly = disk + QStringLiteral("/Vorkanda Lib");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_EQ(
        ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    tryRoot(readOnly, "cannot be written.", readOnly);
}

// The drag outline: the zoom frame at the front drawing's zoom, resized from the symbol's scale
// to the active layer's with "Put at the scale"; a scale of 0 leaves it unscaled.
TEST_F(LibraryPalette, TheDragOutlineHasTheSymbolsSizeInTheDrawing)
{
    library(QStringLiteral("K"), { QStringLiteral("S") });
    choose(QStringLiteral("K"));
    Objet_Dessin& frame = *p().Library_WDessin->Liste_Objet(0);
    frame.LPointsX(0) = 20;
    frame.LPointsY(0) = 30;
    frame.LPointsX(1) = 140;
    frame.LPointsY(1) = 100;
    d->Coef_Zoom = 2;
    EXPECT_EQ(p().Contour_Glisse(*d).size(), QSize(240, 140));
    p().Label3->setText(QLocale().toString(50.0));
    d->Tab_Layers(0)->Scale = 100;
    p().CheckBox1->setChecked(true);
    // Centred on the preview, wherever the palette's texts have put it.
    const QRect preview = p().Vue_Dessin->geometry();
    EXPECT_EQ(p().Contour_Glisse(*d),
        QRect(preview.left() + preview.width() / 2 - 60, preview.top() + preview.height() / 2 - 35, 120, 70));
    d->Tab_Layers(0)->Scale = 0;
    EXPECT_EQ(p().Contour_Glisse(*d).size(), QSize(240, 140));
    frame.LPointsX(1) = 10;
    EXPECT_TRUE(p().Contour_Glisse(*d).isEmpty()) << "an empty symbol's frame";
}

} // namespace

namespace {

// The palette opens at the bounds the preferences kept, brought to 4, 57 when they lie off every
// screen; without kept bounds it keeps its own size.
TEST_F(LibraryPalette, ItOpensAtTheKeptBounds)
{
    struct Kept {
        int64_t left = Module1::Left_Pallet_Library, top = Module1::Top_Pallet_Library,
                width = Module1::Pallet_Library_Width, height = Module1::Pallet_Library_Height;
        ~Kept()
        {
            Module1::Left_Pallet_Library = left;
            Module1::Top_Pallet_Library = top;
            Module1::Pallet_Library_Width = width;
            Module1::Pallet_Library_Height = height;
        }
    } kept;
    const struct {
        int64_t left, top, width, height;
        QRect expected;
    } cases[]
        = { { 100, 80, 700, 300, { 100, 80, 700, 300 } }, { 5000, 5000, 700, 300, { 4, 57, 700, 300 } } };
    for (const auto& c : cases) {
        Module1::Left_Pallet_Library = c.left;
        Module1::Top_Pallet_Library = c.top;
        Module1::Pallet_Library_Width = c.width;
        Module1::Pallet_Library_Height = c.height;
        Pallet_Library palette;
        EXPECT_EQ(palette.geometry(), c.expected);
        EXPECT_FALSE(palette.isVisible());
    }
    Module1::Pallet_Library_Width = 0;
    Module1::Pallet_Library_Height = 0;
    Pallet_Library fresh;
    EXPECT_GE(fresh.width(), Pallet_Library::Largeur) << "as built, or wider for its texts";
    EXPECT_EQ(fresh.height(), Pallet_Library::Hauteur);
}

} // namespace
