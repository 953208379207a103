// Every command of the Edit, Action and Text menus, of the layers window, of the attributes
// palette and of the find and replace window, chosen once in the running program on a saved
// drawing that holds every kind of object (texts, a picture, hatches, textures, a dimension,
// groups, arrow heads, dashes, three layers), with everything selected and with a few objects
// selected; then Edit > Undo and Edit > Redo. The drawing's file after the undo is, byte for byte,
// the file before the command, after the redo the file after it, and the modified mark follows:
// off again at the saved state, on after the redo. A command that changes the drawing leaves one
// undo step. The windows that commands open are answered with values of the user's own. Each menu
// and each window walks in parts of a few commands, every part in a test of its own. A change whose
// undo step cannot be taken is refused, the drawing left as it was.

#include "e2e/DrawingBytes.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "fileio/EveryKind.h"
#include "model/layers/Layer.h"
#include "palettes/LayersListHands.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/base/Ticks.h"
#include "platform/ui/MenuMnemonics.h"
#include "platform/ui/ScriptedUi.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <new>
#include <ostream>
#include <vector>

namespace {

using namespace everykind;

// The first lines of two files that differ, enough to tell what changed.
std::string lines(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = after.split('\n');
    std::string text;
    int shown = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()) && shown < 4; ++i) {
        const QByteArray x = a.value(i);
        const QByteArray y = b.value(i);
        if (x != y) {
            text += "line " + std::to_string(i + 1) + ": " + x.left(120).toStdString() + " <> "
                + y.left(120).toStdString() + "\n";
            ++shown;
        }
    }
    return text;
}

enum class Selection { All, AFew };

// A part of a menu: its items from the one named `from` up to the one named `to`, not included;
// an item named by its object name, or, for the entries that the menu makes as it opens (the
// sizes of the Text menu, the layers of Action > Put on layer), by the name of their submenu.
// With no `from` the part starts at the menu's first item, with no `to` it ends with its last.
struct MenuCase {
    const char* menu;
    const char* part;
    const char* from;
    const char* to;
    Selection selection;
    // Items that must change the drawing, by their texts.
    std::vector<const char*> changes;
};

void PrintTo(const MenuCase& c, std::ostream* out)
{
    *out << c.menu << ' ' << c.part << (c.selection == Selection::All ? " all" : " a few");
}

// A drawing of every kind, saved, in front of the program, with the commands' ways of choosing
// and undoing.
class UndoCommand : public vktest::RunningProgram {
protected:
    UndoCommand()
        : RunningProgram(0)
    {
    }

    // A new drawing in front (a plan, or with CNewCahier a notebook of sheets), saved, holding
    // every kind of object on three layers and a dimension; the one before it closed.
    WDessin& freshDrawing(const char* kind = "CNewPlan")
    {
        QList<QPointer<WDessin>> old;
        for (WDessin* window : drawings())
            old << window;
        EXPECT_TRUE(choose(kind));
        for (const QPointer<WDessin>& window : old) {
            if (window) {
                window->Fl_Fichiermodifie = false;
                window->close();
            }
        }
        settle();
        WDessin& w = *Module1::Dessin_Courant;
        for (int64_t n = 1; n <= 2; ++n) {
            auto layer = std::make_shared<Layer>();
            layer->Init(n * 10, QStringLiteral("Layer %1").arg(n));
            if (n == 2) {
                layer->Fl_Color = true;
                layer->Couleur = -1;
                layer->hexCouleur = QStringLiteral("&h00A03050");
                layer->Trans = 60;
            }
            w.Tab_Layers.Append(layer);
        }
        int64_t k = 0;
        few.clear();
        for (const Sorte& s : sortes) {
            vk::Ref<Objet_Dessin> o = s.fait(w);
            // The rounded rectangle, the spline and the text (in groups of its own).
            if (k == 3 || k == 7 || k == 9)
                few.push_back(o.get());
            o->Num_Layer = k++ % 3;
            o->Min_Max();
            w.Liste_Objet.Append(o);
            w.Dim_Liste += 1;
        }
        w.Nb_groupe = 7;
        w.DoLigneCote(200, 330, 40, 300, 160, 300, true, true, QString());
        w.Deselect_All(true);
        w.Ordonne_Liste();
        w.Empile_Undo();
        w.grab();
        ui->answerFile(file);
        EXPECT_TRUE(choose("SaveasVorkandafile"));
        EXPECT_FALSE(w.Fl_Fichiermodifie);
        // What a paste brings: copies of those few.
        select(w, Selection::AFew);
        EXPECT_TRUE(choose("EditCopy"));
        w.Deselect_All(true);
        return w;
    }

    void select(WDessin& w, Selection selection)
    {
        if (selection == Selection::All) {
            EXPECT_TRUE(choose("EditSelectAll"));
            return;
        }
        w.Deselect_All(true);
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            if (std::find(few.begin(), few.end(), w.Liste_Objet(i).get()) != few.end())
                w.Selectionne_Objet(i, true);
        }
        settle();
    }

    // The leaves of the bar's menu `top`, by their names in the order the menu shows them; of
    // the fonts' entries, the first two.
    static QStringList leaves(const QString& top)
    {
        QStringList names;
        std::function<void(QMenu*)> visit = [&](QMenu* menu) {
            Q_EMIT menu->aboutToShow();
            int fonts = 0;
            for (QAction* action : menu->actions()) {
                if (action->menu() != nullptr)
                    visit(action->menu());
                else if (!action->isSeparator() && (menu->objectName() != QLatin1String("TextFont") || fonts++ < 2))
                    names << action->objectName() + u'\t' + vk::MenuText(*action) + u'\t' + menu->objectName();
            }
        };
        visit(App().Menus->Bar->Submenu(top));
        return names;
    }

    QAction* find(const QString& leaf)
    {
        const QStringList parts = leaf.split(u'\t');
        const QMenu* menu = App().Menus->Bar->Submenu(parts[2]);
        if (menu == nullptr)
            return nullptr;
        Q_EMIT const_cast<QMenu*>(menu)->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->objectName() == parts[0] && vk::MenuText(*action) == parts[1])
                return action;
        }
        return nullptr;
    }

    // Runs the command on the front drawing `w`; when it changed the drawing's file, checks that
    // one Edit > Undo gives back the file before it and the mark of the saved drawing, and one
    // Edit > Redo the file after it, marked modified. Whether the command changed the file.
    bool undoesExactly(WDessin& w, const std::function<bool()>& command)
    {
        const QByteArray before = vktest::drawingBytes(w);
        const int64_t steps = w.Array_UndoData.Count();
        if (!command() || Module1::Dessin_Courant.get() != &w)
            return false;
        const QByteArray after = vktest::drawingBytes(w);
        if (after == before)
            return false;
        EXPECT_EQ(w.Array_UndoData.Count(), steps + 1) << "undo steps\n" << lines(before, after);
        if (w.Array_UndoData.Count() <= steps)
            return true;
        EXPECT_TRUE(w.Fl_Fichiermodifie);
        undoAndRedoGive(w, before, after);
        return true;
    }

    // One Edit > Undo gives back the file `earlier`, with the mark of the saved drawing, and one
    // Edit > Redo the file `later`, marked modified.
    void undoAndRedoGive(WDessin& w, const QByteArray& earlier, const QByteArray& later)
    {
        EXPECT_TRUE(choose("EditUndo"));
        const QByteArray undone = vktest::drawingBytes(w);
        EXPECT_TRUE(undone == earlier) << "undo\n" << lines(earlier, undone);
        EXPECT_FALSE(w.Fl_Fichiermodifie) << "undo";
        EXPECT_TRUE(choose("EditRedo"));
        const QByteArray redone = vktest::drawingBytes(w);
        EXPECT_TRUE(redone == later) << "redo\n" << lines(later, redone);
        EXPECT_TRUE(w.Fl_Fichiermodifie) << "redo";
    }

    std::vector<const Objet_Dessin*> few;
    QTemporaryDir documents;
    const QString file = documents.filePath(QStringLiteral("every.vrkd"));
};

class UndoEveryCommand : public UndoCommand, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(UndoEveryCommand, UndoAndRedoGiveTheFilesBeforeAndAfter)
{
    const MenuCase& c = GetParam();
    // Each command's window, answered as a user who gives it values of their own.
    const std::map<QString, std::function<void(vk::ScriptedUi&)>> windows {
        { QStringLiteral("ActionRotate"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogRotate"))
                    .fill(QStringLiteral("EditField1"), QStringLiteral("30"))
                    .press(QStringLiteral("PushButton1"));
            } },
        { QStringLiteral("ActionScale"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogScale"))
                    .check(QStringLiteral("CheckBox1"), false)
                    .fill(QStringLiteral("EditField1"), QStringLiteral("150"))
                    .fill(QStringLiteral("EditField2"), QStringLiteral("80"))
                    .press(QStringLiteral("PushButton1"));
            } },
        { QStringLiteral("ActionMoveandDuplicate"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogMove"))
                    .check(QStringLiteral("RadioButton2"))
                    .fill(QStringLiteral("EditField4"), QStringLiteral("2"))
                    .fill(QStringLiteral("EditField5"), QStringLiteral("10"))
                    .fill(QStringLiteral("EditField22"), QStringLiteral("5"))
                    .press(QStringLiteral("PushButton1"));
            } },
        // Parallels a short distance apart: five units apart, those of the textured shapes reach
        // far beyond the drawing, in boxes eight times its width, and each paint draws their
        // textures' million segments.
        { QStringLiteral("ActionParallels"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogParallel"))
                    .fill(QStringLiteral("EditField1"), QStringLiteral("2"))
                    .fill(QStringLiteral("EditField2"), QStringLiteral("0.5"))
                    .press(QStringLiteral("PushButton1"));
            } },
        { QStringLiteral("ActionTextures"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogTexture")).doubleClick(QStringLiteral("CTab_T(3)"));
            } },
        { QStringLiteral("ActionCutlinesWRO"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogCutLinesWRO")).press(QStringLiteral("PushButton1"));
            } },
        { QStringLiteral("ActionCutlineswithlines"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogCutLineswithLines")).press(QStringLiteral("PushButton1"));
            } },
        { QStringLiteral("EditPasteSpecial"),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialOptionPasteSpecial")).press(QStringLiteral("PushButton1"));
            } },
        { QStringLiteral("Other..."),
            [](vk::ScriptedUi& ui) {
                ui.answerWindow(QStringLiteral("DialogFontSize"))
                    .fill(QStringLiteral("EditField1"), QStringLiteral("17"))
                    .press(QStringLiteral("PushButton1"));
            } },
    };
    QStringList changing;
    freshDrawing();
    const QStringList all = leaves(QString::fromLatin1(c.menu));
    // The first leaf from `start` on that begins the part named so.
    const auto begins = [&](const char* part, qsizetype start) {
        const QString name = QString::fromLatin1(part);
        for (qsizetype i = start; i < all.size(); ++i) {
            const QStringList fields = all[i].split(u'\t');
            if (fields[0] == name || (fields[0].isEmpty() && fields[2] == name))
                return i;
        }
        return all.size();
    };
    const qsizetype first = c.from != nullptr ? begins(c.from, 0) : 0;
    ASSERT_LT(first, all.size()) << "no item " << c.from << " in " << c.menu;
    const qsizetype end = c.to != nullptr ? begins(c.to, first + 1) : all.size();
    ASSERT_TRUE(c.to == nullptr || end < all.size()) << "no item " << c.to << " in " << c.menu << " after " << first;
    for (const QString& leaf : all.mid(first, end - first)) {
        const QString name = leaf.section(u'\t', 0, 0);
        const QString text = leaf.section(u'\t', 1, 1);
        if (name == QLatin1String("EditUndo") || name == QLatin1String("EditRedo"))
            continue;
        SCOPED_TRACE(leaf.toStdString());
        WDessin& w = freshDrawing();
        select(w, c.selection);
        QAction* item = find(leaf);
        ASSERT_NE(item, nullptr);
        const auto answer = windows.find(name.isEmpty() ? text : name);
        if (answer != windows.end())
            answer->second(*ui.operator->());
        if (undoesExactly(w, [&] { return choose(*item); }))
            changing << text;
    }
    for (const char* text : c.changes)
        EXPECT_TRUE(changing.contains(QString::fromUtf8(text))) << text << " changed nothing";
}

// The menus, each in parts that follow one another, so that together they choose each item once:
// a part's name, its first item, and the items that must change the drawing there with
// everything selected and with a few.
struct MenuPart {
    const char* name;
    const char* from;
    std::vector<const char*> changeAll;
    std::vector<const char*> changeAFew;
};

std::vector<MenuCase> menuCases()
{
    const std::pair<const char*, std::vector<MenuPart>> menus[] = {
        { "MenuEdit",
            { { "ClipboardAndSelection", nullptr, { "Cut", "Paste", "Clear" }, { "Cut", "Paste", "Clear" } },
                { "StylesAndSettings", "EditLinesthickness", {}, {} } } },
        { "MenuAction",
            { { "DuplicateMirrorAndAlign", nullptr,
                  { "Duplicate", "Duplicate and Move...", "Horizontal mirror", "Rotation...", "H + V centered" },
                  { "Vertical mirror", "Rotation...", "Left" } },
                { "DistributeResizeAndGroup", "DistributeLeft", { "Resize...", "Apply attributes", "Ungroup", "Lock" },
                    { "Resize...", "Length, area and center", "Lock" } },
                { "ParallelsPatternsAndConversions", "ActionParallels",
                    { "Parallels...", "Hatches...", "Textures...", "Divide...", "Convert to lines", "Convert to polygon" },
                    { "Hatches...", "Convert to polygon" } },
                { "OrderAndLayers", "ActionSendToBack", { "Layer 1" }, { "Send to Back", "Send to Front", "Layer 2" } } } },
        { "MenuText",
            { { "FontsAndSizes", nullptr, { "10", "Other..." }, { "9", "Other..." } },
                { "StylesAndCase", "TextStyle",
                    { "Plain", "Bold", "Italic", "Underlined", "Right", "UPPERCASE", "Title" },
                    { "Plain", "Italic", "Left", "lowercase" } } } },
    };
    std::vector<MenuCase> cases;
    for (const auto& [menu, parts] : menus) {
        for (const Selection selection : { Selection::All, Selection::AFew }) {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const MenuPart& part = parts[i];
                cases.push_back({ menu, part.name, part.from, i + 1 < parts.size() ? parts[i + 1].from : nullptr,
                    selection, selection == Selection::All ? part.changeAll : part.changeAFew });
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Menus, UndoEveryCommand, ::testing::ValuesIn(menuCases()),
    [](const ::testing::TestParamInfo<MenuCase>& info) {
        return std::string(info.param.menu) + (info.param.selection == Selection::All ? "All_" : "AFew_")
            + info.param.part;
    });


// The commands of the layers window, of the attributes palette and of the find and replace window,
// each on the real window as a user gives it, with everything selected and with a few objects
// selected, on a plan and on a notebook of sheets: the commands of one window, or of one half of
// the palette, on one kind of drawing in each test.
struct WindowCase {
    const char* kind; // the item of File > New
    std::size_t commands; // the place of the commands in windowCommands()
};

// The user's hands on the layers window, the attributes palette and the menus.
class UndoHands : public UndoCommand {
public:
    using UndoCommand::settle;
    DialogLayers& layers() { return *Module1::Palette_Layers; }
    Layers_List& list() { return *layers().ListBox1(); }
    // The layers window brought up as the user's pointer brings it: over the compact window that
    // start-up folded it into, which opens the full one in its place, and then over the full one.
    // (Shown otherwise, it would fold again at its collapse timer's next tick.)
    void showLayers()
    {
        LittleDialogLayers& compact = *Module1::Palette_LittleLayers;
        if (compact.isVisible())
            pointerOver(compact);
        ASSERT_TRUE(layers().isVisible());
        pointerOver(layers());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&layers(), 30000));
        layers().Update();
    }
    void clickCell(int row, int column)
    {
        vktest::clickCell(list(), row, column);
        settle();
    }
    void press(int button)
    {
        QTest::mouseClick(layers().PushButton(button), Qt::LeftButton);
        settle();
    }
    void typeInCell(int row, int column, const QString& text)
    {
        vktest::typeInCell(list(), row, column, text, Qt::Key_Return);
        settle();
    }

    Attribut_Palette& attributes() { return *Module1::Palette_Attributs; }
    // Replaces the field's text as a user does (all selected, typed over) and validates it.
    void retype(QLineEdit& field, const QString& text)
    {
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
        settle();
    }
    bool chooseItem(const char* name) { return choose(name); }
    // Two objects of the layer that are in no group, alone.
    void selectTwoOn(int64_t layer)
    {
        WDessin& w = *Module1::Dessin_Courant;
        w.Deselect_All(true);
        for (int64_t i = 1, n = 0; i <= w.Dim_Liste && n < 2; ++i) {
            const Objet_Dessin& o = *w.Liste_Objet(i);
            if (o.Num_Layer == layer && !o.isGrouped) {
                w.Selectionne_Objet(i, true);
                ++n;
            }
        }
        settle();
    }
    // The polygon of many points alone selected, shown in the edit palette.
    void polygonInTheEditPalette()
    {
        WDessin& w = *Module1::Dessin_Courant;
        w.Deselect_All(true);
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            if (w.Liste_Objet(i)->LPointsX.Count() == 75)
                w.Selectionne_Objet(i, true);
        }
        settle();
        ASSERT_EQ(w.NbSelected, 1);
        ASSERT_TRUE(Module1::Palette_Edit->PolyEdit.get() == w.Liste_Objet(w.Liste_Selected(1)).get());
    }
    // The colour menu's row chosen next.
    void inColourMenu(int64_t row) { ui->answerMenu(row); }
    // A click on a swatch of the palette, the pop-up menu it opens answered with the row `tag`.
    void pressSwatch(QWidget& swatch, QPoint at, int64_t tag)
    {
        ui->answerMenu(tag);
        QTest::mouseClick(&swatch, Qt::LeftButton, {}, at);
        settle();
    }
};

class UndoWindowCommand : public UndoHands, public ::testing::WithParamInterface<WindowCase> { };

struct WindowCommand {
    const char* name;
    std::function<void(UndoHands&)> run;
};

struct WindowCommands {
    const char* name;
    std::vector<WindowCommand> commands;
};

// The layers window's rows, top first: "Layer 2", "Layer 1", "Layer0" (the active one).
const std::vector<WindowCommands>& windowCommands()
{
    static const std::vector<WindowCommands> groups {
        { "LayersWindow",
            {
                { "new layer", [](UndoHands& t) { t.press(1); } },
                { "delete a layer",
                    [](UndoHands& t) {
                        t.clickCell(0, 0);
                        t.press(2);
                    } },
                { "layer up",
                    [](UndoHands& t) {
                        t.clickCell(1, 0);
                        t.press(3);
                    } },
                { "layer down",
                    [](UndoHands& t) {
                        t.clickCell(1, 0);
                        t.press(4);
                    } },
                { "layer colour",
                    [](UndoHands& t) {
                        t.inColourMenu(3);
                        t.clickCell(1, 6);
                    } },
                { "layer renamed", [](UndoHands& t) { t.typeInCell(0, 0, QStringLiteral("Facade")); } },
                { "layer scale", [](UndoHands& t) { t.typeInCell(1, 2, QStringLiteral("25")); } },
            } },
        { "FillsAndColours",
            {
                { "fill", [](UndoHands& t) { QTest::mouseClick(&t.attributes().CheckBox1, Qt::LeftButton); } },
                { "fill opacity",
                    [](UndoHands& t) { t.retype(t.attributes().Tr_F_TextField, QStringLiteral("40")); } },
                { "line opacity",
                    [](UndoHands& t) { t.retype(t.attributes().Tr_L_TextField, QStringLiteral("65")); } },
                { "line colour", [](UndoHands& t) { t.pressSwatch(t.attributes().LineColor, QPoint(8, 8), 3); } },
                { "fill colour", [](UndoHands& t) { t.pressSwatch(t.attributes().FondColor, QPoint(8, 8), 4); } },
            } },
        { "LinesAndFindReplace",
            {
                { "line width",
                    [](UndoHands& t) {
                        Attribut_Palette_PopupMenu& widths = t.attributes().PopupMenu1;
                        widths.setCurrentIndex((widths.currentIndex() + 3) % widths.count());
                        t.settle();
                    } },
                { "dash",
                    [](UndoHands& t) {
                        QWidget& swatch = t.attributes().CDottedLine;
                        t.pressSwatch(swatch, QPoint(swatch.width() / 2, swatch.height() / 2), 1);
                    } },
                { "arrow head at the start",
                    [](UndoHands& t) { t.pressSwatch(t.attributes().CDottedLine, QPoint(5, 8), 3); } },
                { "words replaced in the texts",
                    [](UndoHands& t) {
                        ASSERT_TRUE(t.chooseItem("MTextFind"));
                        DialogFindReplace& find = DialogFindReplace::Instance();
                        find.EditField1.setPlainText(QStringLiteral("nord"));
                        find.EditField2.setPlainText(QStringLiteral("Süd"));
                        QTest::mouseClick(&find.PushButton2, Qt::LeftButton);
                        t.settle();
                        if (DialogFindReplace::Existe())
                            DialogFindReplace::Instance().Close();
                        t.settle();
                    } },
            } },
    };
    return groups;
}

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.kind << ' ' << windowCommands()[c.commands].name;
}

TEST_P(UndoWindowCommand, UndoAndRedoGiveTheFilesBeforeAndAfter)
{
    const char* const kind = GetParam().kind;
    const std::vector<WindowCommand>& commands = windowCommands()[GetParam().commands].commands;
    QStringList changing;
    for (const Selection selection : { Selection::All, Selection::AFew }) {
        for (const WindowCommand& command : commands) {
            SCOPED_TRACE(std::string(kind) + ": " + command.name + (selection == Selection::All ? " (all)" : " (a few)"));
            WDessin& w = freshDrawing(kind);
            showLayers();
            select(w, selection);
            if (undoesExactly(w, [&] {
                    command.run(*this);
                    return true;
                }))
                changing << QString::fromLatin1(command.name);
        }
    }
    // On a plan each one changes the drawing with everything selected (with a few selected,
    // the fill was on already); on a notebook, its own sheets' commands do.
    const std::vector<const char*> notebook { "new layer", "layer down", "layer renamed", "line colour" };
    for (const WindowCommand& command : commands) {
        if (kind == std::string("CNewPlan")) {
            EXPECT_GE(changing.count(QString::fromLatin1(command.name)), command.name == std::string("fill") ? 1 : 2)
                << command.name << " changed nothing";
        } else if (std::find_if(notebook.begin(), notebook.end(),
                       [&](const char* name) { return name == std::string(command.name); })
            != notebook.end()) {
            EXPECT_GE(changing.count(QString::fromLatin1(command.name)), 1) << command.name << " changed nothing";
        }
    }
}

// A plan, and a notebook, whose sheets the rows are, first sheet on top; each with the commands of
// each window.
std::vector<WindowCase> windowCases()
{
    std::vector<WindowCase> cases;
    for (const char* kind : { "CNewPlan", "CNewCahier" }) {
        for (std::size_t i = 0; i < windowCommands().size(); ++i)
            cases.push_back({ kind, i });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, UndoWindowCommand, ::testing::ValuesIn(windowCases()),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        return std::string(info.param.kind == std::string("CNewPlan") ? "Plan_" : "Notebook_")
            + windowCommands()[info.param.commands].name;
    });

} // namespace

// ---- A change whose undo step cannot be taken

// A line whose undo record cannot be made while `failing` holds, as when the memory for the
// record has run out: a snapshot that writes it fails as such a snapshot does.
class LineWithoutMemory : public Objet_Line {
public:
    static inline bool failing = false;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override
    {
        if (failing)
            throw std::bad_alloc();
        Objet_Line::WriteUndo(data);
    }
};

// A change made as a user makes it: what comes before it (a tool or a row chosen, a text typed),
// then the gesture or the choice that ends it.
struct RefusedChange {
    const char* name;
    std::function<void(UndoHands&, road::User&)> prepare;
    std::function<void(UndoHands&, road::User&)> change;
    // The drawing saved to its file before the change: refused, the change leaves it its file.
    bool afterASave = false;
    // The program began to quit a moment before: the palettes stay as they are, but the count
    // still shows no object of the selection that is gone.
    bool whileQuitting = false;
};

void PrintTo(const RefusedChange& c, std::ostream* out) { *out << c.name; }

class RefusedStep : public UndoHands, public ::testing::WithParamInterface<RefusedChange> {
public:
    // Whether a box has come since the `asked` first requests; a change recorded at the end of a
    // timer's run (the arrow keys' moves) comes after its gesture.
    bool toldSince(qsizetype asked) const { return ui->requests().size() > asked; }
};

// The change is refused: the drawing is as it was before it, byte for byte, with its mark (off
// when it was saved: closing it asks nothing), the edit palette shows no object of the selection
// that is now empty, the user is told that the change was not made and why, and Undo and Redo
// still go back to the step before it and forward again.
TEST_P(RefusedStep, LeavesTheDrawingAsItWasAndUndoWorking)
{
    road::User hands;
    WDessin& w = freshDrawing();
    const QByteArray saved = vktest::drawingBytes(w);
    // The step before: a line drawn on the active layer, whose record is made then.
    auto line = std::make_shared<LineWithoutMemory>();
    line->Constructor(nullptr);
    points(*line, { 420, 470 }, { 40, 90 });
    line->Num_Layer = w.Actif_Layer;
    line->Min_Max();
    w.Liste_Objet.Append(line);
    w.Dim_Liste += 1;
    w.Ordonne_Liste();
    ASSERT_TRUE(w.Empile_Undo());
    showLayers();
    select(w, Selection::AFew);
    if (GetParam().afterASave) {
        EXPECT_TRUE(choose("FileSave"));
        ASSERT_FALSE(w.Fl_Fichiermodifie);
    }
    const QByteArray before = vktest::drawingBytes(w);
    ASSERT_NE(before, saved);
    const int64_t steps = w.Array_UndoData.Count();
    const int64_t redoSteps = w.Array_RedoData.Count();
    GetParam().prepare(*this, hands);
    const qsizetype asked = ui->requests().size();

    const int64_t quitTicks = Module1::Quit_Ticks;
    const auto quitBack = qScopeGuard([&] { Module1::Quit_Ticks = quitTicks; });
    // Ahead of the clock: the quit stays just begun however long the change takes.
    if (GetParam().whileQuitting)
        Module1::Quit_Ticks = vk::Ticks() + 1'000'000'000;
    LineWithoutMemory::failing = true;
    line->Marque_Change();
    GetParam().change(*this, hands);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toldSince(asked); }, 30000));
    LineWithoutMemory::failing = false;
    settle();

    const QByteArray after = vktest::drawingBytes(w);
    EXPECT_TRUE(after == before) << lines(before, after);
    EXPECT_EQ(w.Array_UndoData.Count(), steps);
    EXPECT_EQ(w.Array_RedoData.Count(), redoSteps);
    EXPECT_EQ(w.Fl_Fichiermodifie, !GetParam().afterASave);
    EXPECT_EQ(w.NbSelected, 0);
    // The edit palette shows no object, and counts none (the gesture may clear the count).
    const Edit_Palette& edit = *Module1::Palette_Edit;
    const QString counter = edit.Label16.Text.value();
    EXPECT_TRUE(counter.isEmpty() || counter == QLatin1String("0/0")) << counter.toStdString();
    if (!GetParam().whileQuitting) {
        EXPECT_TRUE(edit.EditField1.Text.value().isEmpty()) << edit.EditField1.Text.value().toStdString();
    }
    Module1::Quit_Ticks = quitTicks;
    QStringList told;
    for (qsizetype i = asked; i < ui->requests().size(); ++i) {
        const vk::ScriptedUi::Request& r = ui->requests()[i];
        const QString text = r.message.Message + u'\n' + r.message.Explanation;
        // Of the boxes, those about the undo step or a fault (a paste asks its scale first).
        if (r.kind == vk::ScriptedUi::Kind::Message && (text.contains(QLatin1String("undo")) || text.contains(QLatin1String("Crash"))))
            told << text;
    }
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The change was not made, because it could not be made undoable.")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("not enough memory"))) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains(QStringLiteral("Crash"))) << told[0].toStdString();

    if (GetParam().afterASave) {
        EXPECT_FALSE(choose("EditUndo")) << "nothing to undo since the save";
        return;
    }
    undoAndRedoGive(w, saved, before);
}

// A text typed with the text tool, its editor still open.
void typeText(UndoHands&, road::User& hands)
{
    hands.chooseTool(Module1::Outil_Texte);
    hands.click(QPoint(300, 420));
    ASSERT_TRUE(hands.drawing().EditField1 != nullptr && hands.drawing().EditField1->isVisible());
    QTest::keyClicks(hands.drawing().EditField1, QStringLiteral("Door"));
}

const RefusedChange refusedChanges[] = {
    { "LineDrawnWithTheTool", [](UndoHands&, road::User& hands) { hands.chooseTool(Module1::Outil_Ligne); },
        [](UndoHands&, road::User& hands) { hands.drag(QPoint(60, 300), QPoint(180, 340)); } },
    { "LineDrawnRightAfterASave",
        [](UndoHands&, road::User& hands) { hands.chooseTool(Module1::Outil_Ligne); },
        [](UndoHands&, road::User& hands) { hands.drag(QPoint(60, 300), QPoint(180, 340)); }, true },
    { "LineDrawnAsTheProgramBeginsToQuit",
        [](UndoHands&, road::User& hands) { hands.chooseTool(Module1::Outil_Ligne); },
        [](UndoHands&, road::User& hands) { hands.drag(QPoint(60, 300), QPoint(180, 340)); }, false, true },
    // The in-place editor closes at a click on empty paper with the arrow tool, or at the keypad's
    // Enter, which commits the text while the editor is still open.
    { "TextTypedInPlace", typeText,
        [](UndoHands&, road::User& hands) {
            hands.chooseTool(Module1::Outil_Fleche);
            hands.click(QPoint(20, hands.canvas().height() - 20));
        } },
    { "TextTypedInPlaceEndedWithEnter", typeText,
        [](UndoHands&, road::User& hands) {
            QTest::keyClick(hands.drawing().EditField1, Qt::Key_Enter);
            hands.settle();
        } },
    { "MovedWithAnArrowKey", [](UndoHands&, road::User&) {},
        [](UndoHands&, road::User& hands) { hands.key(Qt::Key_Right); } },
    { "Deleted", [](UndoHands&, road::User&) {},
        [](UndoHands& t, road::User&) { ASSERT_TRUE(t.chooseItem("EditClear")); } },
    { "Pasted", [](UndoHands&, road::User&) {},
        [](UndoHands& t, road::User&) { ASSERT_TRUE(t.chooseItem("EditPaste")); } },
    { "Duplicated", [](UndoHands&, road::User&) {},
        [](UndoHands& t, road::User&) { ASSERT_TRUE(t.chooseItem("ActionDuplicate")); } },
    { "Grouped", [](UndoHands& t, road::User&) { t.selectTwoOn(0); },
        [](UndoHands& t, road::User&) { ASSERT_TRUE(t.chooseItem("ActionGroup")); } },
    { "FillOpacityTypedInThePalette", [](UndoHands&, road::User&) {},
        [](UndoHands& t, road::User&) { t.retype(t.attributes().Tr_F_TextField, QStringLiteral("40")); } },
    { "LineColourChosenInThePalette", [](UndoHands&, road::User&) {},
        [](UndoHands& t, road::User&) { t.pressSwatch(t.attributes().LineColor, QPoint(8, 8), 3); } },
    { "NewLayer", [](UndoHands&, road::User&) {}, [](UndoHands& t, road::User&) { t.press(1); } },
    { "LayerRenamed", [](UndoHands&, road::User&) {},
        [](UndoHands& t, road::User&) { t.typeInCell(0, 0, QStringLiteral("Facade")); } },
    { "LayerDeleted", [](UndoHands& t, road::User&) { t.clickCell(0, 0); },
        [](UndoHands& t, road::User&) { t.press(2); } },
    { "PointRemovedInTheEditPalette", [](UndoHands& t, road::User&) { t.polygonInTheEditPalette(); },
        [](UndoHands& t, road::User&) {
            QTest::mouseClick(&Module1::Palette_Edit->BevelButton1, Qt::LeftButton);
            t.settle();
        } },
};

INSTANTIATE_TEST_SUITE_P(Changes, RefusedStep, ::testing::ValuesIn(refusedChanges),
    [](const ::testing::TestParamInfo<RefusedChange>& info) { return std::string(info.param.name); });
