// The application's menu commands: preferences, palette windows, folder conversion, PDF
// commands, table editors and texture editing. The other subsystems the commands use are
// followed through the application's services.

#include "app/Vorkanda_TestFixture.h"
#include "drawing/hatching/TextureEditing.h"

#include "common/Module1_ConstraintAngles.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "dialogs/patterns/DialogHachure.h"
#include "dialogs/patterns/DialogTexture.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "dialogs/selectfindpaste/DialogSelectSpecial.h"
#include "drawing/WDessin.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TTexture.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "scripting/Command_Line.h"
#include "support/PaletteGlobals.h"
#include "support/PatternTables.h"
#include "support/TestDrawing.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

using namespace Module1;

namespace {

// Common ground for the command tests: a fresh tool palette, a drawing service that counts its
// calls and hands out the fixture's test drawings, and known values for two global flags. The
// destructor drops the palette and gives the focus flag back, so a test that stops at a failed
// assertion leaves neither behind.
class CommandesTest : public VorkandaTest {
protected:
    CommandesTest()
    {
        Palette_Outils = vk::Ref<Tools_Palette>::make();
        // The first argument, whether to show the window, is ignored; the second is kept in the
        // drawing's Fl_Plan.
        app.Service.New_Dessin = [this](bool, bool plan) {
            ++nbDessins;
            vk::Ref<WDessin> d = drawing();
            d->Fl_Plan = plan;
            return d;
        };
        Fl_PaletteFocus = true;
        Fl_ConvertingFiles = false;
    }
    ~CommandesTest() override
    {
        Palette_Outils = nullptr;
        Fl_PaletteFocus = true;
    }

    // Number of drawings asked of the service in this test. A value of 0 proves that a command
    // stopped before making one.
    int nbDessins = 0;
};

// ---- Preferences: isometric constraint angles

vk::Array<double> angles(std::initializer_list<double> valeurs)
{
    // Appending in order gives a last index one below the number of values: five angles end at
    // index 4.
    vk::Array<double> a;
    for (double v : valeurs)
        a.Append(v);
    return a;
}

TEST_F(CommandesTest, IsometricSwitchSavesAndRestoresTheExactAngles)
{
    // Five angles against the four of the isometric set, so the last index alone tells which set
    // is in force: 4 for the user's, 3 for the isometric.
    Tab_ConstrainAngles = angles({ 0, 15, 45, 60, 90 });
    Tab_ConstrainAngles_Saved = vk::Array<double>();
    Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    Gbl_Data_Prefs->fl_Grid_Isometric = false;
    // With no drawing open the window's OK goes to the defaults.
    const auto toggleIsometricGrid = [this] {
        // The box is set to the opposite of the preference as it stands when this runs, so the
        // same helper switches the grid on the first time and off the second. It queues the
        // answers for one opening of the window and has to be called before the command.
        ui->answerWindow(QStringLiteral("DialogPrefNew"))
            .showPage(QStringLiteral("TabPanel2"), Translation::dc_Affichage())
            .check(QStringLiteral("CheckBox_Iso_Grid"), !Gbl_Data_Prefs->fl_Grid_Isometric)
            .press(QStringLiteral("PushButton1"));
    };
    toggleIsometricGrid();
    ASSERT_TRUE(app._EditPref_Action());
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Tab_ConstrainAngles.LastIndex(), 3);
    EXPECT_EQ(Tab_ConstrainAngles(1), 30);
    EXPECT_EQ(Tab_ConstrainAngles(3), 150);
    toggleIsometricGrid();
    app._EditPref_Action();
    EXPECT_FALSE(Gbl_Data_Prefs->fl_Grid_Isometric);
    ASSERT_EQ(Tab_ConstrainAngles.LastIndex(), 4);
    EXPECT_EQ(Tab_ConstrainAngles(1), 15);
    EXPECT_EQ(Tab_ConstrainAngles(3), 60);
    // Restoring empties the saved list, whose last index is then -1. A later switch off finds
    // nothing put aside and leaves the angles alone, as the next test shows.
    EXPECT_EQ(Tab_ConstrainAngles_Saved.LastIndex(), -1);
    EXPECT_FALSE(DialogPrefNew::Existe());
    EXPECT_EQ(Gbl_Minimize_Delay, 1000);
}

// With the grid already on at start nothing was put aside: the angles stay instead of emptying.
TEST_F(CommandesTest, IsometricOffWithNothingSavedKeepsTheAngles)
{
    Tab_ConstrainAngles = angles({ 0, 45, 90, 135 });
    Tab_ConstrainAngles_Saved = vk::Array<double>();
    Module1::SwitchIsometricAngles(false);
    EXPECT_EQ(Tab_ConstrainAngles.LastIndex(), 3);
    EXPECT_EQ(Tab_ConstrainAngles(1), 45);
}

TEST_F(CommandesTest, PreferencesCancelNeitherSwitchesNorRefreshes)
{
    Tab_ConstrainAngles = angles({ 0, 45 });
    Dessin_Courant = drawing();
    // The selection and the tool start above 0, so the zeros at the end show that the command
    // drops both even when the window is cancelled.
    Dessin_Courant->NbSelected = 3;
    Palette_Outils->Tool_Selected = 5;
    // Both boxes are ticked before the cancel button, so there are changes to throw away; a cancel
    // without any would prove nothing.
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .check(QStringLiteral("CheckBox_defaultPrefs"))
        .showPage(QStringLiteral("TabPanel2"), Translation::dc_Affichage())
        .check(QStringLiteral("CheckBox_Iso_Grid"))
        .press(QStringLiteral("PushButton2"));
    app._EditPref_Action();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(Gbl_Data_Prefs->fl_Grid_Isometric);
    EXPECT_EQ(Tab_ConstrainAngles.LastIndex(), 1);
    EXPECT_EQ(Dessin_Courant->NbSelected, 0);
    EXPECT_EQ(Palette_Outils->Tool_Selected, 0);
}

TEST_F(CommandesTest, PreferencesOkRefreshesTheFrontDrawingAndHelpTagsTouchOnlyCheckedPalettes)
{
    const vktest::Kept transparency(Module1::Gbl_Transparency); // the preferences' OK writes it
    Dessin_Courant = drawing();
    const vktest::KeptPalettes kept;
    Palette_Text = vk::Ref<Text_Palette>::make();
    Palette_Edit = vk::Ref<Edit_Palette>::make();
    QWidget& text = *Palette_Text;
    QWidget& edit = *Palette_Edit;
    app.Menus->WindowsText->setChecked(true);
    app.Menus->WindowsEdit->setChecked(false);
    text.show();
    // The opacity is read before the command. This palette's menu item is unchecked, so the value
    // must be the same afterwards.
    const double editOpacity = edit.windowOpacity();
    const bool helpTags = Fl_HelpTags;
    Gbl_Transparency = 0.5;
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .showPage(QStringLiteral("TabPanel2"), Translation::dc_Affichage())
        .check(QStringLiteral("CheckBox_HelpTags"), !helpTags)
        .press(QStringLiteral("PushButton1"));
    Dessin_Courant->NbSelected = 2;
    app._EditPref_Action();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Fl_HelpTags, !helpTags);
    // The flag is global and was just flipped by the window, so it is put back by hand, after the
    // check that needs the new value.
    Fl_HelpTags = helpTags;
    EXPECT_EQ(Dessin_Courant->NbSelected, 0);
    // The drawing takes the new settings: its picture is rebuilt and its rulers laid out anew.
    EXPECT_EQ(Dessin_Courant->WP_Coef_Zoom, -1.0);
    EXPECT_TRUE(Dessin_Courant->topRuler->ruler);
    EXPECT_TRUE(text.isVisible());
    // Qt keeps a window's opacity in 255 steps, so 0.5 becomes 127 / 255, about 0.498. An exact
    // comparison would fail.
    EXPECT_NEAR(text.windowOpacity(), 0.5, 0.01);
    EXPECT_DOUBLE_EQ(edit.windowOpacity(), editOpacity);
}

// ---- Palette windows

TEST_F(CommandesTest, PaletteItemTogglesWindowAndCheckMark)
{
    const vktest::KeptPalettes kept;
    Palette_Attir = vk::Ref<Attir_Palette>::make();
    Palette_LittleAttir = vk::Ref<Little_Attir_Palette>::make();
    QWidget& attir = *Palette_Attir;
    QWidget& little = *Palette_LittleAttir;
    attir.move(400, 300);
    // The mark tells the command which way to go: off means the palette is closed and the next
    // call opens it.
    app.Menus->WindowsAttirances->setChecked(false);
    app._WindowsAttirances_Action();
    EXPECT_TRUE(attir.isVisible());
    EXPECT_TRUE(app.Menus->WindowsAttirances->isChecked());
    EXPECT_EQ(attir.pos(), QPoint(400, 300)); // no key held: where it was
    // Collapsed into its compact twin: hiding hides that one too.
    attir.hide();
    little.show();
    // The mark is still on from the first call while the palette itself is hidden, so this call
    // must take the closing way and reach the small window too.
    app._WindowsAttirances_Action();
    EXPECT_FALSE(little.isVisible());
    EXPECT_FALSE(attir.isVisible());
    EXPECT_FALSE(app.Menus->WindowsAttirances->isChecked());
}

// A palette that was never made has no window to show: its item keeps its check mark off, and
// nothing is said.
TEST_F(CommandesTest, PaletteItemWithoutItsPaletteStaysUnchecked)
{
    const vktest::KeptPalettes kept;
    Palette_Library = nullptr;
    // Both starting marks are tried. From false the command must not tick the item for a window
    // that does not exist; from true it must take the tick away.
    for (const bool checked : { false, true }) {
        app.Menus->WindowsLibrary->setChecked(checked);
        EXPECT_TRUE(app._WindowsLibrary_Action());
        EXPECT_FALSE(app.Menus->WindowsLibrary->isChecked()) << checked;
    }
    EXPECT_TRUE(ui->requests().isEmpty());
}

// With Alt held, the snap palette, the mouse-position window and the layers window open with their
// inside corner at (50, 50), whatever frame the window system puts round them.
TEST_F(CommandesTest, AltPlacesTheSnapMousePositionAndLayersWindowsByTheirInside)
{
    const vktest::KeptPalettes kept;
    Palette_Attir = vk::Ref<Attir_Palette>::make();
    Palette_LittleAttir = vk::Ref<Little_Attir_Palette>::make();
    Palette_MousePosition = vk::Ref<WMousePosition>::make();
    Palette_Layers = vk::Ref<DialogLayers>::make();
    QWidget receiver;
    // Alt is given as real key events sent through the application, not as an argument, since the
    // commands take none. It is released after each case so that the next one starts with no key
    // held.
    const auto alt = [&](bool down) {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt,
            down ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(&receiver, &event);
    };
    // Each row ties a palette to its menu item and its command as a member pointer, so the three
    // windows go through the same steps.
    const struct {
        QWidget* window;
        QAction* item;
        bool (Vorkanda::*action)();
    } cases[] = { { Palette_Attir.get(), app.Menus->WindowsAttirances, &Vorkanda::_WindowsAttirances_Action },
        { Palette_MousePosition.get(), app.Menus->WindowsMouseposition,
            &Vorkanda::_WindowsMouseposition_Action },
        { Palette_Layers.get(), app.Menus->WindowsLayers, &Vorkanda::_WindowsLayers_Action } };
    for (const auto& c : cases) {
        // The window starts away from the target, so finding it at (50, 50) is the command's
        // doing.
        c.window->move(400, 300);
        c.item->setChecked(false);
        alt(true);
        (app.*c.action)();
        alt(false);
        EXPECT_TRUE(c.window->isVisible());
        // geometry() leaves the window frame out, while pos() would include it. That makes this
        // the inside corner, whatever the frame's width.
        EXPECT_EQ(c.window->geometry().topLeft(), QPoint(50, 50)) << c.window->objectName().toStdString();
    }
}

TEST_F(CommandesTest, LayersItemRefreshesAndExpandsWhenShown)
{
    const vktest::KeptPalettes kept;
    const vktest::ScopedDrawing drawing;
    // The layer added here and the one the drawing already has make the two rows expected in the
    // list.
    drawing->New_Layer(true, true);
    Palette_Layers = vk::Ref<DialogLayers>::make();
    QWidget& layers = *Palette_Layers;
    // The palette is marked as collapsed beforehand, so the false read after the command shows
    // that opening expands it.
    Palette_Layers->Fl_minimize = true;
    app.Menus->WindowsLayers->setChecked(false);
    app._WindowsLayers_Action();
    EXPECT_TRUE(layers.isVisible());
    EXPECT_FALSE(Palette_Layers->Fl_minimize);
    EXPECT_EQ(Palette_Layers->ListBox1()->RowCount(), 2) << "shown refreshed for the front drawing";
    EXPECT_EQ(Palette_Layers->ListBox1()->CellTextAt(0, 0), "Layer1");
}

TEST_F(CommandesTest, CommandLineFollowsItsFlippedMark)
{
    // The command window is one shared instance that outlives the test, so the test starts from a
    // cleared mark and closes the window at its end.
    app.Menus->WindowsCommandLine->setChecked(false);
    app._WindowsCommandLine_Action();
    EXPECT_TRUE(::Command_Line::Instance().isVisible());
    app._WindowsCommandLine_Action();
    EXPECT_FALSE(::Command_Line::Instance().isVisible());
    EXPECT_FALSE(app.Menus->WindowsCommandLine->isChecked());
    ::Command_Line::Instance().Close();
}

// ---- Folder conversion

class ConversionTest : public CommandesTest {
protected:
    // Writes one file into the test's own folder. The bytes go in as given, so the line ends are
    // the ones the reader meets.
    void ecrit(const QString& nom, const QByteArray& contenu)
    {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // The folder and its contents are deleted with the fixture, after the test body has ended.
    QTemporaryDir dossier;
    // Names of the drawings handed to the export service, in the order they came.
    QStringList exportes;
};

TEST_F(ConversionTest, OnlyDrawingsReadWholeAreExportedAndCounted)
{
    // Of the six entries, a and c can be read whole and reach the export. b stops at its missing
    // layers, and m, notes and the folder are passed over.
    ecrit("a.vrkd", "VRKD\r\n5.40\r\n0\r\n");
    ecrit("b.vrkd", "VRKD\r\n5.40\r\n0\r\n2 0 0\r\n"); // its layers are missing
    ecrit("c.vrkd", "vrkd\n5.40\n0\n");
    ecrit("m.mvrkd", "MVRKD\r\n5.40\r\n0\r\n");
    ecrit("notes.txt", "hello");
    QDir(dossier.path()).mkdir("sub");
    // The export of c fails (converter missing, say): it does not count.
    app.Service.Exporte_DWG = [this](WDessin& d) {
        // The flag is looked at inside the export because it is true only while the conversion
        // runs; the check after the call expects it to be false again.
        EXPECT_TRUE(Fl_ConvertingFiles);
        exportes << d.MyFile.Name();
        return d.MyFile.Name() != "c.vrkd";
    };
    // The drawings opened for conversion must not use up numbers of the drawing counter, so its
    // value is kept for comparison.
    const int64_t compteur = Nb_Dessins;
    // With no window open, a hidden one that closes could be mistaken for the last drawing and
    // start quitting. The test means something only from this state.
    ASSERT_EQ(Nb_Fenetres_Dessin, 0); // no drawing open
    ui->answerFolder(dossier.path());
    app.DoConvert_Files();
    EXPECT_EQ(exportes, (QStringList { "c.vrkd", "a.vrkd" })); // last item first
    EXPECT_EQ(Nb_Dessins, compteur);
    EXPECT_FALSE(Fl_ConvertingFiles);
    EXPECT_FALSE(DialogRead::Existe());
    // The hidden windows went without a question, and none was taken for the last drawing,
    // whose closing quits.
    EXPECT_FALSE(Fl_Quitting);
    EXPECT_EQ(Nb_Fenetres_Dessin, 0);
    EXPECT_FALSE(Dessin_Courant);
    // The folder dialog, and the damage of b.vrkd told in words.
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("\u201Cb.vrkd\u201D cannot be read."));
}

TEST_F(ConversionTest, TwoConvertedFilesEndWithTheCount)
{
    ecrit("a.vrkd", "VRKD\r\n5.40\r\n0\r\n");
    // The content decides, not the extension: this text file holds a drawing and is counted, while
    // notes.txt above was not.
    ecrit("b.txt", "VRKD\r\n5.40\r\n0\r\n");
    app.Service.Exporte_DWG = [](WDessin&) { return true; };
    ui->answerFolder(dossier.path());
    app.DoConvert_Files();
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().last().message.Message, "2 converted files.");
}

TEST_F(ConversionTest, UnexpectedErrorStillEndsTheConversionState)
{
    ecrit("a.vrkd", "VRKD\r\n5.40\r\n0\r\n");
    // The return type has to be written out, because a lambda that only throws would be taken as
    // returning nothing and would not fit the service.
    app.Service.Exporte_DWG = [](WDessin&) -> bool { throw vk::IOException(QStringLiteral("disk gone")); };
    const int64_t compteur = Nb_Dessins;
    ui->answerFolder(dossier.path());
    // The error passes through the command to the caller, and on its way the flag, the progress
    // window and the drawing counter must still be set right.
    EXPECT_THROW(app.DoConvert_Files(), vk::IOException);
    EXPECT_FALSE(Fl_ConvertingFiles);
    EXPECT_FALSE(DialogRead::Existe());
    EXPECT_EQ(Nb_Dessins, compteur);
}

TEST_F(ConversionTest, NoFolderOrEmptyFolderDoesNothing)
{
    // No answer is queued for the folder dialog, which counts as a cancel; the second call gets a
    // folder with nothing in it.
    app.DoConvert_Files(); // cancelled
    ui->answerFolder(dossier.path());
    app.DoConvert_Files(); // empty
    EXPECT_EQ(nbDessins, 0);
    EXPECT_FALSE(Fl_ConvertingFiles);
}

// ---- PDF commands

TEST_F(CommandesTest, PdfCancelBeepsAndMakesNothing)
{
    // With no file answered the dialog is cancelled. The command must then beep once and leave
    // palette focus as it was, without asking for a drawing.
    app._FileAnnotadePDF_Action();
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(nbDessins, 0);
    EXPECT_TRUE(Fl_PaletteFocus);
}

TEST_F(CommandesTest, PdfImportErrorRestoresFocusAndClosesTheProgressWindow)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("doc.pdf");
    ui->answerFile(pdf);
    app.Service.Importe_PDF_Annote = [](WDessin&, const vk::FileRef&) {
        // These three hold only during the import, so they are checked from inside the service,
        // just before it fails.
        EXPECT_TRUE(DialogRead::Instance().isVisible());
        EXPECT_TRUE(DialogRead::Instance().ProgressBar1.Indeterminate());
        EXPECT_FALSE(Fl_PaletteFocus);
        throw vk::IOException(QStringLiteral("damaged"));
    };
    // The command returns true although the import threw: the error is dealt with inside it and
    // does not reach the caller.
    EXPECT_TRUE(app._FileAnnotadePDF_Action());
    // The file's damage, told in words naming it, as no fault of the program.
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("\u201Cdoc.pdf\u201D cannot be read."));
    EXPECT_TRUE(Fl_PaletteFocus);
    EXPECT_FALSE(DialogRead::Existe());
    // The folder of the chosen file is remembered even though the import failed.
    EXPECT_EQ(Dernier_Dossier.NativePath(), dossier.path());
    // One drawing was made for the import; the check below shows that it was not kept.
    EXPECT_EQ(nbDessins, 1);
    EXPECT_FALSE(Dernier_Dessin); // the new window went again
}

TEST_F(CommandesTest, PdfExtractionReportsObjectsLinesAndTime)
{
    // The file need not exist, because the import service is replaced below and ignores its path.
    ui->answerFile(QStringLiteral("/tmp/doc.pdf"));
    app.Service.Importe_PDF_Edite = [](WDessin& d, const vk::FileRef&) -> int64_t {
        EXPECT_EQ(DialogRead::Instance().Label1.text(), Translation::dc_ExtractPDfprogress());
        // The message takes its two numbers from different places: the objects from the drawing's
        // Dim_Liste, here 152, and the lines from the service's return value, here 640.
        d.Dim_Liste = 152;
        return 640;
    };
    app._FileExtractDF_Action();
    ASSERT_EQ(ui->requests().size(), 2);
    // Just the beginning is compared, since the time at the end changes from run to run.
    EXPECT_TRUE(ui->requests().last().message.Message.startsWith(
        "152 objects, equivalent to 640 lines, imported in "));
    EXPECT_FALSE(DialogRead::Existe());
}

TEST(MessageExtraction, TimeInTenthsOfASecond)
{
    // The third number is in sixtieths of a second: 138 / 60 is 2.3, 120 / 60 is written 2 without
    // a decimal, and 2 / 60 rounds to 0. A note given as last argument follows the sentence after
    // a space.
    EXPECT_EQ(Vorkanda::Message_Extraction_PDF(152, 640, 138),
        "152 objects, equivalent to 640 lines, imported in 2.3s.");
    EXPECT_EQ(
        Vorkanda::Message_Extraction_PDF(1, 2, 120), "1 objects, equivalent to 2 lines, imported in 2s.");
    EXPECT_EQ(Vorkanda::Message_Extraction_PDF(1, 2, 2), "1 objects, equivalent to 2 lines, imported in 0s.");
    EXPECT_EQ(Vorkanda::Message_Extraction_PDF(1000, 1000, 60, 0, 0,
                  QStringLiteral("Too large to be read: page 2, past its first 1000 objects.")),
        "1000 objects, equivalent to 1000 lines, imported in 1s. Too large to be read: page 2, past its first "
        "1000 objects.");
}

// ---- Table editors

// A chooser's Apply would hide the window before Close: the script plays only on the editor.
TEST_F(CommandesTest, HatchEditorReopensAsTheEditor)
{
    vktest::BuiltInPatternTables tables;
    // The flag starts on the chooser's side, so the command itself has to turn the window into the
    // editor.
    Fl_Edit_Table = false;
    DialogHachure::Instance(); // left open as a chooser
    // Three steps on one window: type 12, apply, close. If the window went away after the apply,
    // the last step would stay unanswered and the count below would not be 0.
    ui->answerWindow(QStringLiteral("DialogHachure"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("12"))
        .press(QStringLiteral("PushButton1"))
        .press(QStringLiteral("PushButton3"));
    app.DoEditHatch();
    EXPECT_EQ(ui->unansweredCount(), 0);
    // The typed value must have reached the first entry of the pattern table, not just the
    // window's field.
    EXPECT_EQ(Tab_Hachures(0)->Space1, 12);
    EXPECT_FALSE(DialogHachure::Existe());
}

TEST_F(CommandesTest, SpecialSelectWithMouseKeepsTheWindowAndArmsTheDrawing)
{
    EXPECT_TRUE(app._EditSelectSpecial_Action()); // no drawing: nothing
    EXPECT_TRUE(ui->requests().isEmpty());
    EXPECT_FALSE(DialogSelectSpecial::Existe());
    Dessin_Courant = drawing();
    Dessin_Courant->NbSelected = 0;
    // The window is accepted with its mouse choice, which hides it instead of closing it: it still
    // exists below and the drawing is marked as waiting.
    ui->answerWindow(QStringLiteral("DialogSelectSpecial")).check("RadioButton5").press("PushButton1");
    app._EditSelectSpecial_Action();
    EXPECT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_TRUE(Dessin_Courant->Fl_SelectSpecial);
    EXPECT_TRUE(DialogSelectSpecial::Existe());
    EXPECT_EQ(Dessin_Courant->NbSelected, 0); // the empty selection is kept
    EXPECT_TRUE(DialogSelectSpecial::Instance().RadioButton5.isChecked());
    // Asked again before the rectangle, the hidden window comes back with the same choices.
    ui->answerWindow(QStringLiteral("DialogSelectSpecial")).press("PushButton2");
    app._EditSelectSpecial_Action();
    EXPECT_FALSE(DialogSelectSpecial::Existe());
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// ---- Texture editing

TEST(TextureLayout, FrameAtFiveOrShiftedWithALineReachingLeft)
{
    TTexture t;
    t.PasdeduplicationX = 10;
    t.PasdeduplicationY = 8;
    t.New_Line(0, 0, 10, 8);
    // The frame sits at 5, so the width is the step of 10 with a margin of 5 on both sides: 20.
    Edition_Texture::Disposition d = Edition_Texture::Dispose(t);
    EXPECT_EQ(d.Cadre_X1, 5);
    EXPECT_EQ(d.Cadre_Y1, 5);
    EXPECT_EQ(d.Largeur, 20);
    t.New_Line(-2, 0, 3, 3);
    d = Edition_Texture::Dispose(t);
    // The line reaches 2 to the left of the origin, so the frame moves from 5 to 7 and the width
    // grows from 20 to 22. The line's own start lands at -2 + 7 = 5, on the margin. Nothing
    // reaches above 0, so the vertical offset stays 5.
    EXPECT_EQ(d.Cadre_X1, 7);
    EXPECT_EQ(d.Cadre_Y1, 5);
    EXPECT_EQ(d.Lignes[1].Pt1X, 5);
    // Stored back relative to the frame's corner, the line starts at (-2, 0) again.
    EXPECT_EQ(d.Lignes[1].Pt1X - d.Cadre_X1, -2);
    EXPECT_EQ(d.Largeur, 22);
}

TEST(TextureLayout, ZoomIsTheLargestPowerOfTwoBelowTheRatio)
{
    struct Cas {
        int64_t canvas;
        double taille;
        double zoom;
    };
    // The ratio is canvas over size. 100 / 20 = 5 gives 4, and 160 / 20 = 8 also gives 4, because
    // the power must be strictly below; 180 / 20 = 9 gives 8. Ratios of 1 and 0.5 both end at the
    // lowest zoom, 0.5, and 5000 stops at the highest, 32. The height passed is so large that the
    // width alone decides.
    const Cas cas[] = { { 100, 20, 4 }, { 160, 20, 4 }, { 180, 20, 8 }, { 40, 20, 1 }, { 20, 20, 0.5 },
        { 10, 20, 0.5 }, { 100000, 20, 32 } };
    for (const Cas& c : cas)
        EXPECT_EQ(Edition_Texture::Zoom(c.canvas, 1000000, c.taille, 1), c.zoom) << c.canvas;
}

// The window is opened whole by the drawing-window routine: its first layer, its Window-menu
// entry, a zoom that follows the canvas it is shown in, and the texture's frame and lines.
TEST_F(CommandesTest, EditTextureOpensAMarkedDrawingZoomedToItsCanvas)
{
    auto texture = vk::Ref<TTexture>::make();
    // 395 x 395 with the margins: the canvas, within the rulers, holds it once in height, the
    // window's outer size twice.
    texture->PasdeduplicationX = 385;
    texture->PasdeduplicationY = 385;
    texture->New_Line(0, 0, 385, 385);
    const vk::Ref<TTexture> ancienne = Tab_Textures(3);
    // Entry 3 of the global table is swapped for the test's texture and put back right after the
    // command, before the assertions, so that a failed one cannot leave it there.
    Tab_Textures(3) = texture;
    ui->answerWindow(QStringLiteral("DialogTexture")).doubleClick(QStringLiteral("CTab_T(3)"));
    // A texture window must not use up a drawing number, but it does count among the open drawing
    // windows: the first counter stays as it was and the second grows by one.
    const int64_t compteur = Nb_Dessins;
    const int64_t listees = Nb_Fenetres_Dessin;
    app.DoEditTextures();
    Tab_Textures(3) = ancienne;
    EXPECT_EQ(ui->unansweredCount(), 0);

    // The window is reached through this reference from here on, so the test has to stop if none
    // was made.
    ASSERT_TRUE(Dernier_Dessin);
    WDessin& fenetre = *Dernier_Dessin;
    EXPECT_EQ(fenetre.WName, "Edit texture number 3");
    EXPECT_EQ(fenetre.windowTitle(), "Edit texture number 3");
    EXPECT_TRUE(Edition_Texture::Est_Fenetre_Texture(fenetre));
    EXPECT_EQ(Nb_Dessins, compteur);
    // The frame and the pattern line, after the selection frame at index 0.
    WDessin& d = fenetre;
    ASSERT_EQ(d.Dim_Liste, 2);
    Objet_Dessin& cadre = *d.Liste_Objet(1);
    EXPECT_EQ(cadre.Return_type(), Code_Objet::Rect);
    EXPECT_EQ(cadre.LPointsX(0), 5);
    // The frame starts at the margin of 5 and is one step wide: 5 + 385 = 390.
    EXPECT_EQ(cadre.LPointsX(1), 390);
    EXPECT_EQ(cadre.CLine, 250);
    EXPECT_EQ(cadre.Ep_Trait, 0.2);
    EXPECT_FALSE(cadre.isRempli);
    // The line starts at (0, 0) in the texture and is moved with the frame, so it begins at 5 in
    // the drawing.
    EXPECT_EQ(d.Liste_Objet(2)->LPointsX(0), 5);
    EXPECT_EQ(d.Liste_Objet(2)->CLine, 7);
    EXPECT_EQ(Dessin_Courant, Dernier_Dessin);
    ASSERT_EQ(fenetre.Tab_Layers.Count(), 1);
    EXPECT_EQ(fenetre.Tab_Layers(0)->Scale, 1);
    EXPECT_EQ(fenetre.w_Data_Prefs->echelle, 1);
    EXPECT_EQ(Nb_Fenetres_Dessin, listees + 1);
    const MWindows* entree = MWindows::Entree(fenetre);
    ASSERT_NE(entree, nullptr);
    EXPECT_EQ(entree->text(), "Edit texture number 3");
    // These bounds make the zoom check below meaningful. A canvas from 395 up to but not including
    // 790 high holds the 395 of the texture once, and the largest power of two below 1 is 0.5. The
    // window's outer size holds it twice, which would give 1.0, so 0.5 proves that the canvas was
    // measured.
    ASSERT_LT(fenetre.Canvas1->height(), 790);
    ASSERT_GE(fenetre.Canvas1->height(), 395);
    ASSERT_GE(fenetre.width(), 790);
    ASSERT_GE(fenetre.height(), 790);
    EXPECT_EQ(fenetre.Coef_Zoom, 0.5);
    EXPECT_EQ(Edition_Texture::Zoom(fenetre.width(), fenetre.height(), 395, 395), 1.0); // not the window's
    EXPECT_TRUE(fenetre.isVisible());
    // The menu entry is taken out before the window goes, so that later tests do not find it in
    // the list.
    MWindows::Retire(fenetre);
    fenetre.close();
}

// A user's drawing bearing the name is no texture window.
TEST_F(CommandesTest, TextureWindowIsKnownByItsMarkNotItsName)
{
    vk::Ref<WDessin> d = drawing();
    d->WName = "Edit texture number 2";
    EXPECT_FALSE(Edition_Texture::Est_Fenetre_Texture(*d));
    // The mark and the name count together. The name alone was refused above, the two together are
    // accepted, and the mark under another name is refused below.
    Edition_Texture::Marque(*d, 2);
    EXPECT_TRUE(Edition_Texture::Est_Fenetre_Texture(*d));
    d->WName = "plan.vrkd"; // saved as a drawing file
    EXPECT_FALSE(Edition_Texture::Est_Fenetre_Texture(*d));
}

TEST_F(CommandesTest, EditTextureCancelledDoesNothing)
{
    // The last drawing and the number of listed windows are kept, because a cancelled choice must
    // leave both untouched.
    const vk::Ref<WDessin> avant = Dernier_Dessin;
    const int64_t listees = Nb_Fenetres_Dessin;
    // A single click selects a texture without opening it, unlike the double click in the test
    // above, so the cancel button still has a choice to drop.
    ui->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(5)"))
        .press(QStringLiteral("PushButton2"));
    app.DoEditTextures();
    EXPECT_EQ(ui->unansweredCount(), 0);
    // The window was opened as the table's editor, and the flag keeps that state after the cancel.
    EXPECT_TRUE(Fl_Edit_Table);
    EXPECT_EQ(Dernier_Dessin, avant);
    EXPECT_EQ(Nb_Fenetres_Dessin, listees);
    EXPECT_FALSE(DialogTexture::Existe());
}

} // namespace
