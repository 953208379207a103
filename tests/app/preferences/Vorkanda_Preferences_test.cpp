// The preferences file: what the closing writes, what the next start reads back, and how a
// damaged, old or missing file is handled.

#include "TestInChild.h"
#include "app/Vorkanda_TestFixture.h"
#include "app/tables/Defaults_TestSupport.h"

#include "app/application/Vorkanda_PaletteMaking.h"
#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Colors.h"
#include "common/Module1_ConstraintAngles.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "model/settings/Data_Cote.h"
#include "platform/files/UserFolders.h"
#include "support/PaletteGlobals.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include <sys/mount.h>

namespace {

// The module scalars the reader sets and Init_Defaut does not; put back after each test.
struct Scalaires {
    // Copied when the fixture is built. Elements pair by position with the std::tie in Remet and
    // share one type, so two names swapped in one of the lists still compile and would put, say, a
    // Left value back into a Top. A name added here needs one more int64_t in the type and the
    // same place in Remet.
    std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t,
        int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t,
        int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t>
        entiers { Module1::Left_Tools_Palette, Module1::Top_Tools_Palette, Module1::Left_Attir_Palette,
            Module1::Top_Attir_Palette, Module1::Left_Attribut_Palette, Module1::Top_Attribut_Palette,
            Module1::Left_Edit_Palette, Module1::Top_Edit_Palette, Module1::Left_Text_Palette,
            Module1::Top_Text_Palette, Module1::Left_DialogLayers, Module1::Top_DialogLayers,
            Module1::Left_WMousePosition, Module1::Top_WMousePosition, Module1::Left_Pallet_Library,
            Module1::Top_Pallet_Library, Module1::Left_ScriptTools, Module1::Top_ScriptTools,
            Module1::Left_Composed_Lines, Module1::Top_Composed_Lines, Module1::Command_Line_Left,
            Module1::Command_Line_Top, Module1::ScriptEdit_Left, Module1::ScriptEdit_Top,
            Module1::Pallet_Library_Width, Module1::Pallet_Library_Height, Module1::Dessin_Left,
            Module1::Dessin_Top, Module1::Dessin_Width, Module1::Dessin_Height };
    std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t> options {
        Module1::Nb_Files_OpenRecent, Module1::Nb_Parallel1, Module1::Nb_Parallel2, Module1::Mode_Parallel,
        Module1::Type_Offset, Module1::Nb_Offset, Module1::Chanfrein_Type, Module1::Conge_Type
    };
    std::tuple<double, double, double, double, double> reels { Module1::Dist_Parallel1,
        Module1::Dist_Parallel2, Module1::Valeur_Offset, Module1::Valeur_Chanfrein, Module1::Valeur_Conge };
    // Paired by position with Remet like the tuples above; fifteen plain bools, so a swapped pair
    // would not be noticed by the compiler either.
    std::tuple<bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool>
        drapeaux { Module1::Fl_ClicClic, Module1::Fl_CutLines_Second, Module1::Fl_AntiAliasing,
            Module1::Fl_HelpTags, Module1::Fl_Tools_Retractable, Module1::Fl_Attir_Grille,
            Module1::Fl_Attir_Centre, Module1::Fl_Attir_Intersection, Module1::Fl_Attir_Perpendiculaire,
            Module1::Fl_Attir_Tangente, Module1::Fl_Vectorize, Module1::Fl_Parallel_ActiveLayer,
            Module1::Fl_Layers_Expanded, Module1::Fl_Scale_TextSize, Module1::Fl_Scissor_Cut2 };
    bool scaleArrows = Module1::Fl_Scale_Arrows;
    QString fontPTTA = Module1::TextFontPTTA;
    vk::Array<QString> fontsMenu = Module1::Liste_Fonts_Menu.Clone();
    vk::Array<int64_t> forms = Module1::Tab_Form_Command.Clone();

    // Runs more than once in a test: Depart calls it at each fresh start and the fixture's
    // destructor calls it at the end. It can therefore undo what a test or the reader has just
    // set, which is what lets a later read prove that a value came from the file.
    void Remet() const
    {
        // Assigning to a tie writes through its references in order, so the first value copied
        // goes to Left_Tools_Palette, the second to Top_Tools_Palette and so on down to
        // Dessin_Height.
        std::tie(Module1::Left_Tools_Palette, Module1::Top_Tools_Palette, Module1::Left_Attir_Palette,
            Module1::Top_Attir_Palette, Module1::Left_Attribut_Palette, Module1::Top_Attribut_Palette,
            Module1::Left_Edit_Palette, Module1::Top_Edit_Palette, Module1::Left_Text_Palette,
            Module1::Top_Text_Palette, Module1::Left_DialogLayers, Module1::Top_DialogLayers,
            Module1::Left_WMousePosition, Module1::Top_WMousePosition, Module1::Left_Pallet_Library,
            Module1::Top_Pallet_Library, Module1::Left_ScriptTools, Module1::Top_ScriptTools,
            Module1::Left_Composed_Lines, Module1::Top_Composed_Lines, Module1::Command_Line_Left,
            Module1::Command_Line_Top, Module1::ScriptEdit_Left, Module1::ScriptEdit_Top,
            Module1::Pallet_Library_Width, Module1::Pallet_Library_Height, Module1::Dessin_Left,
            Module1::Dessin_Top, Module1::Dessin_Width, Module1::Dessin_Height)
            = entiers;
        std::tie(Module1::Nb_Files_OpenRecent, Module1::Nb_Parallel1, Module1::Nb_Parallel2,
            Module1::Mode_Parallel, Module1::Type_Offset, Module1::Nb_Offset, Module1::Chanfrein_Type,
            Module1::Conge_Type)
            = options;
        std::tie(Module1::Dist_Parallel1, Module1::Dist_Parallel2, Module1::Valeur_Offset,
            Module1::Valeur_Chanfrein, Module1::Valeur_Conge)
            = reels;
        std::tie(Module1::Fl_ClicClic, Module1::Fl_CutLines_Second, Module1::Fl_AntiAliasing,
            Module1::Fl_HelpTags, Module1::Fl_Tools_Retractable, Module1::Fl_Attir_Grille,
            Module1::Fl_Attir_Centre, Module1::Fl_Attir_Intersection, Module1::Fl_Attir_Perpendiculaire,
            Module1::Fl_Attir_Tangente, Module1::Fl_Vectorize, Module1::Fl_Parallel_ActiveLayer,
            Module1::Fl_Layers_Expanded, Module1::Fl_Scale_TextSize, Module1::Fl_Scissor_Cut2)
            = drapeaux;
        Module1::Fl_Scale_Arrows = scaleArrows;
        Module1::TextFontPTTA = fontPTTA;
        Module1::Liste_Fonts_Menu = fontsMenu;
        Module1::Tab_Form_Command = forms;
    }
};

// Asked anew at each call and not kept in a constant, because the last test changes HOME halfway
// and then needs the folder that belongs to the new one.
QString Dossier_Programme()
{
    return vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath();
}

// With no argument this is the current preferences file. The name may also hold a subfolder, as in
// CompositeLines/CompositeLine7, since it is simply joined with a slash.
QString Chemin(const QString& name = Preferences::Nom_Fichier)
{
    return Dossier_Programme() + QStringLiteral("/") + name;
}

QStringList Lignes(const QString& path = Chemin())
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, so Lignes().value(0) is then an empty
    // string and a check on the first line fails without an index out of range.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One final line end closes the last line and does not start another: "a\nb\n" gives two
    // lines, while "a\n\n" gives "a" and an empty line. Without this the counts from the end used
    // by the tests would be off by one.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// The lines written to the file, the last one with its line end unless the file was cut there.
void Ecrit(const QStringList& lines, const QString& path = Chemin(), bool lastLineEnded = true)
{
    QFile file(path);
    // ASSERT returns from this helper alone; the calling test goes on, with its failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An empty list still writes one line end, so the case called "empty" leaves a file with a
    // single empty line, not one of zero bytes.
    file.write((lines.join(u'\n') + (lastLineEnded ? QStringLiteral("\n") : QString())).toUtf8());
}

class PreferencesTest : public VorkandaTest {
protected:
    const vktest::SettingsKept settings; // the defaults and the preferences reader write them
    // The member saved is declared further down but is already filled when this body runs, so it
    // holds the values from before Depart. The folder is emptied first, so a test starts with no
    // preferences file unless it writes one.
    PreferencesTest()
    {
        QDir(Dossier_Programme()).removeRecursively();
        QDir().mkpath(Dossier_Programme());
        Depart();
    }
    // This body runs before the members are destroyed, so saved can still be used here and
    // settings ends after it. The steps follow the order of Depart: the copied scalars first, then
    // the built-in tables and settings over them.
    ~PreferencesTest() override
    {
        saved.Remet();
        QDir(Dossier_Programme()).removeRecursively();
        vktest::Tables_Au_Depart();
        Module1::Cree_Reglages_Par_Defaut();
        app.Init_Defaut();
    }

    // A fresh start: built-in tables and settings, nothing checked in the Window menu.
    void Depart()
    {
        // First the scalars as the fixture found them, then the built-in values; where both set
        // the same variable, the later call decides. Nothing here touches the disk, the messages
        // in reported or the requests kept by ui, so a file written before is still there to be
        // read and the requests add up over a test.
        saved.Remet();
        Module1::Liste_Fonts_Menu.RemoveAll();
        Module1::Tab_OpenRecent.RemoveAll();
        vktest::Tables_Au_Depart();
        Module1::Cree_Reglages_Par_Defaut();
        Module1::SetPalStandart();
        app.Init_Defaut();
        // Cleared so that an item found checked after reading was checked by the reader, not left
        // over from the state that was written.
        for (QAction* item : app.Menus->MenuWindows->actions())
            item->setChecked(false);
    }

    // Writes the current settings, changes the written file, starts afresh and reads it.
    void Relit(const std::function<void(QStringList&)>& change, bool lastLineEnded = true)
    {
        // The file starts as a whole and valid one made from the settings of the moment, so a test
        // sets its values before calling Relit, and the change then spoils or shortens chosen
        // lines.
        app.Ecrit_Preferences();
        QStringList lines = Lignes();
        // Guards the fixed line numbers and the counts from the end used in the changes: without
        // it a file that was not written would give an empty list and an index out of range.
        ASSERT_GT(lines.size(), 2400);
        change(lines);
        Ecrit(lines, Chemin(), lastLineEnded);
        // Must come between writing and reading. Without it the values still in memory would pass
        // for values read from the file.
        Depart();
        app.Lit_Preferences();
    }

    Scalaires saved;
};

} // namespace

// Writes settings that differ from the usual ones, reads them back after a fresh start and writes
// them again. The few values checked by name point at a failure quickly; comparing the two files
// line by line covers the others.
TEST_F(PreferencesTest, WritingThenReadingGivesTheSameFile)
{
    using namespace Module1;
    Left_Tools_Palette = 17;
    Top_Tools_Palette = 640;
    DialogLayers_Height = 377;
    app.Menus->WindowsTools->setChecked(true);
    app.Menus->WindowsLibrary->setChecked(true);
    Gbl_Data_Prefs->grid_X = 2.5;
    // A colour of -1 goes with a hex text in the field beside it; both have to come back.
    Gbl_Data_Prefs->grid_Color = -1;
    Gbl_Data_Prefs->grid_hexColor = QStringLiteral("&h00FF8000");
    Gbl_Data_Prefs->fl_Grid_dotted = false;
    Gbl_Data_Prefs->unite = 1000;
    Gbl_Data_Prefs->s_DFName = QStringLiteral("Courier");
    Gbl_Data_Prefs->fl_DFItalic = true;
    Gbl_Data_Prefs->tools_In_Menu(7) = true;
    // The two spaces inside and the one at the end are deliberate: a reader that trimmed the text
    // or split it at spaces would lose them.
    Gbl_Data_Cote->Cote_AdText_R = QStringLiteral("Radius  is ");
    Gbl_Data_Cote->Cote_Fleche->Affecte(6, 9, 7, 30, true, 2, 3);
    Gbl_Data_Cote->mPointille->Affecte({ 7, 3 });
    Tab_ConstrainAngles.Append(22.5);
    Tab_Pointilles(2)->Name = QStringLiteral("axis");
    Tab_Arrows(3)->Affecte(4, 5, 6, 10, false, 2, 1);
    Tab_Hachures(5)->Affecte(30, 4.5, 1, 120, 6, 0);
    Tab_Textures(1)->TabLines.RemoveAll();
    Tab_Textures(1)->New_Line(1, 2, 3, 4.25);
    Tab_Textures(1)->PasdeduplicationX = 9.5;
    Tab_LinesThickness(9) = 12.5;
    Tab_TextSizes(8) = 64;
    Gbl_Transparency = 0.6;
    Fl_AntiAliasing = false;
    Fl_Attir_Tangente = true;
    // Lies within the 0 to 50 that the test below expects for this number, so it has to come back
    // unchanged.
    Nb_Files_OpenRecent = 25;
    Valeur_Conge = 12.75;
    Tab_Form_Command(6) = 2;
    Liste_Fonts_Menu = { QStringLiteral("Courier"), QStringLiteral("Times New Roman") };
    Top_Composed_Lines = 480;
    app.Ecrit_Preferences();
    // Kept in memory, because the second writing replaces the file it is compared with.
    const QStringList written = Lignes();
    ASSERT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    ASSERT_EQ(written.value(0), QStringLiteral("VorkandaPref V5.10"));

    Depart();
    app.Lit_Preferences();
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    EXPECT_EQ(Top_Tools_Palette, 640);
    EXPECT_EQ(Gbl_Data_Prefs->grid_X, 2.5);
    EXPECT_EQ(Gbl_Data_Prefs->grid_Color, -1);
    EXPECT_EQ(Gbl_Data_Cote->Cote_AdText_R, QStringLiteral("Radius  is "));
    // The four built-in angles and the 22.5 added above; a reader that appended to the built-in
    // list without emptying it would give more.
    EXPECT_EQ(Tab_ConstrainAngles.Count(), 5);
    EXPECT_EQ(Tab_Textures(1)->TabLines.Count(), 1);
    // The table counts its lines from 0, and the last coordinate is the one checked, so a line cut
    // after its third number would show.
    EXPECT_EQ(Tab_Textures(1)->TabLines(0).Pt2Y, 4.25);
    EXPECT_EQ(Gbl_Transparency, 0.6);
    EXPECT_EQ(Nb_Files_OpenRecent, 25);
    EXPECT_TRUE(app.Menus->WindowsLibrary->isChecked());
    // This item was left unchecked before writing, so the unchecked state must be read too, not
    // just the checked one.
    EXPECT_FALSE(app.Menus->WindowsEdit->isChecked());

    app.Ecrit_Preferences();
    // Catches a setting that is written but not read, as long as its value above differs from the
    // one Depart gives: the second file would then hold the built-in value in that line.
    EXPECT_EQ(Lignes(), written);
}

// Changes one part of a valid file at a time and checks what the reader makes of it. In these
// cases an odd or missing value is replaced on its own or with its group, and the file as a whole
// is still accepted.
TEST_F(PreferencesTest, RoundingKeptForOlderFilesAndTheLineRules)
{
    using namespace Module1;
    // One case: the change is applied to the lines after they are written, and the check runs once
    // they have been read back.
    struct Cas {
        const char* name;
        std::function<void(QStringList&)> change;
        std::function<void()> check;
    };
    // Counts from the end, where n = 1 is the last line; n = 0 would be out of range. It returns a
    // reference so that a case can assign straight into the list.
    auto fromEnd = [](QStringList& l, int n) -> QString& { return l[l.size() - n]; };
    const Cas cases[] = {
        { "opacity in tenths", [](QStringList&) { Gbl_Transparency = 0.9; },
            [] { EXPECT_EQ(Gbl_Transparency, 0.9); } },
        { "line 72 one value", [](QStringList& l) { l[71] = QStringLiteral("1"); },
            [] {
                EXPECT_TRUE(Gbl_Data_Prefs->fl_RoundPen);
                EXPECT_FALSE(Gbl_Data_Prefs->fl_zoom_lineWidth);
                EXPECT_EQ(Ep_Hatch_Texture, 0.25);
            } },
        { "line 72 negative width", [](QStringList& l) { l[71] = QStringLiteral("0 1 -2"); },
            [] {
                // A bad value does not spoil its neighbours: 0 and 1 are taken from the same line,
                // and the width of -2 alone gives way to 0.25.
                EXPECT_FALSE(Gbl_Data_Prefs->fl_RoundPen);
                EXPECT_TRUE(Gbl_Data_Prefs->fl_zoom_lineWidth);
                EXPECT_EQ(Ep_Hatch_Texture, 0.25);
            } },
        { "dimension lengths all 0",
            [](QStringList& l) {
                l[43] = QStringLiteral("0");
                l[44] = QStringLiteral("0");
                l[45] = QStringLiteral("0");
                l[47] = QStringLiteral("1");
            },
            [] {
                const Data_Cote& c = *Gbl_Data_Cote;
                // Three lengths of 0 are not kept as they stand: the reader gives 5, 15 and 0,
                // with the second length fixed.
                EXPECT_EQ(std::tie(c.Cote_L1, c.Cote_L2, c.Cote_L3), std::make_tuple(5, 15, 0));
                EXPECT_TRUE(c.Cote_L2Fixed);
                EXPECT_FALSE(c.Cote_AfficheU);
                EXPECT_EQ(c.Cote_Unite, 1.0);
                EXPECT_EQ(c.Cote_Nb_virgule, 6);
            } },
        { "text size only, empty font",
            [&](QStringList& l) {
                fromEnd(l, 52) = QStringLiteral("3");
                fromEnd(l, 53) = QString();
            },
            [] {
                // The emptied font line gives Helvetica, and the line holding nothing but the 3
                // leaves bold off and the option at 0.
                EXPECT_EQ(Gbl_Data_Prefs->s_DFName, QStringLiteral("Helvetica"));
                EXPECT_FALSE(Gbl_Data_Prefs->fl_DFBold);
                EXPECT_EQ(Gbl_Data_Prefs->s_DFOption2, 0);
            } },
        { "opacity out of range, flags missing",
            [&](QStringList& l) { fromEnd(l, 46) = QStringLiteral("12"); },
            [] {
                // 12 is not an opacity the reader accepts, so 0.8 is used. The two flags that
                // would follow on the same line are absent and both come out on.
                EXPECT_EQ(Gbl_Transparency, 0.8);
                EXPECT_TRUE(Fl_HelpTags);
                EXPECT_TRUE(Fl_Tools_Retractable);
            } },
        { "unknown unit", [](QStringList& l) { l[64] = QStringLiteral("0.01"); },
            [] {
                const Data_Prefs& p = *Gbl_Data_Prefs;
                // A unit of 0.01 is not recognised, and the check covers the settings around it as
                // well: the unit must be 1.0, the angle unit 2.0, the decimals 4 and the fraction
                // denominator 64.
                EXPECT_EQ(p.pas_Grille, 2.8346457);
                EXPECT_EQ(p.unite, 1.0);
                EXPECT_EQ(p.unite_Angle, 2.0);
                EXPECT_EQ(p.nb_virgule, 4);
                EXPECT_EQ(p.frac_Denominator, 64);
                EXPECT_EQ(ScrollBar_Speed, 40);
            } },
        { "angle unit that is no code",
            [](QStringList& l) {
                l[64] = QStringLiteral("1000");
                l[65] = QStringLiteral("1e308");
            },
            [] {
                // 1e308 is a valid double but far beyond int64_t, and converting it to an integer
                // before testing its range would be undefined behaviour. The angle unit falls back
                // to 2.0 while the good 1000 of the line before is kept.
                EXPECT_EQ(Gbl_Data_Prefs->unite_Angle, 2.0);
                EXPECT_EQ(Gbl_Data_Prefs->unite, 1000.0);
            } },
        { "negative number of recent files", [&](QStringList& l) { fromEnd(l, 18) = QStringLiteral("-5"); },
            [] { EXPECT_EQ(Nb_Files_OpenRecent, 0); } },
        { "huge number of recent files",
            [&](QStringList& l) { fromEnd(l, 18) = QStringLiteral("2000000000"); },
            [] { EXPECT_EQ(Nb_Files_OpenRecent, 50); } },
        { "grid line of an older file", [](QStringList& l) { l[35] = QStringLiteral("0"); },
            [] {
                // The line ends after its first value, which is taken; the dotted flag that is
                // absent comes out true.
                EXPECT_FALSE(Gbl_Data_Prefs->fl_Grid_visible);
                EXPECT_TRUE(Gbl_Data_Prefs->fl_Grid_dotted);
            } },
        { "layers line with one value", [](QStringList& l) { l[12] = QStringLiteral("-40"); },
            [] {
                // The one value is the top, -40. The height absent from the line comes out as 410.
                EXPECT_EQ(DialogLayers_Height, 410);
                EXPECT_EQ(Top_DialogLayers, 0); // raised to the screen's free top
            } },
        { "colour with a 10-character hex", [](QStringList& l) { l[39] = QStringLiteral("12 &h00112233"); },
            [] {
                // The hex text wins over the number before it: 12 is dropped for -1, and the ten
                // characters are kept as they were.
                EXPECT_EQ(Gbl_Data_Prefs->grid_Color, -1);
                EXPECT_EQ(Gbl_Data_Prefs->grid_hexColor, QStringLiteral("&h00112233"));
            } },
        { "dimension line with its length only", [](QStringList& l) { l[45] = QStringLiteral("7"); },
            [] {
                // The 7 is taken, and the text missing after it is replaced by "R = ".
                EXPECT_EQ(Gbl_Data_Cote->Cote_L3, 7);
                EXPECT_EQ(Gbl_Data_Cote->Cote_AdText_R, QStringLiteral("R = "));
            } },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        // Relit begins by writing the current settings, so without this fresh start a case would
        // write the repaired values of the one before into its own file.
        Depart();
        Relit(c.change);
        c.check();
    }
    // Checked once after the loop, for the cases together: replacing single values gives no
    // message.
    EXPECT_TRUE(reported.isEmpty());
}

// With the German locale 2.5 would be written 2,5, and a point in a number is a thousands
// separator. Both writing and reading run under that locale, and the values must still come back
// exactly.
TEST_F(PreferencesTest, NumbersDoNotDependOnTheLocale)
{
    Module1::Gbl_Data_Prefs->grid_X = 2.5;
    Module1::Gbl_Data_Prefs->grid_Y = 0.001;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Relit([](QStringList&) {});
    // Put back before the checks. An ASSERT failing inside Relit returns from Relit alone, so this
    // line is still reached.
    QLocale::setDefault(before);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->grid_X, 2.5);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->grid_Y, 0.001);
}

// The fixture has emptied the folder, so the reader finds no file and has to choose the palettes
// itself.
TEST_F(PreferencesTest, FirstStartShowsTheStandardPalettesInsideTheScreen)
{
    app.Lit_Preferences();
    for (QAction* item : { app.Menus->WindowsTools, app.Menus->WindowsEdit, app.Menus->WindowsLayers,
             app.Menus->WindowsText, app.Menus->WindowsComposedLines })
        EXPECT_TRUE(item->isChecked()) << item->text().toStdString();
    EXPECT_FALSE(app.Menus->WindowsLibrary->isChecked());
    // Placed as start-up places them once all are made: inside the screen's free area, where
    // they stay from then on.
    Module1::Range_Palettes(app);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The positions are references to the module variables, so the loop compares what they hold
    // after Range_Palettes, not a copy taken earlier.
    const struct {
        QWidget* palette;
        int64_t &left, &top;
    } palettes[] = {
        { Module1::Palette_Outils.get(), Module1::Left_Tools_Palette, Module1::Top_Tools_Palette },
        { Module1::Palette_Attributs.get(), Module1::Left_Attribut_Palette, Module1::Top_Attribut_Palette },
        { Module1::Palette_Edit.get(), Module1::Left_Edit_Palette, Module1::Top_Edit_Palette },
        { Module1::Palette_Text.get(), Module1::Left_Text_Palette, Module1::Top_Text_Palette },
    };
    for (const auto& p : palettes) {
        QWidget* palette = p.palette;
        // Stops before the pointer is dereferenced in the checks below.
        ASSERT_NE(palette, nullptr);
        SCOPED_TRACE(palette->windowTitle().toStdString());
        EXPECT_TRUE(area.contains(Module1::Cadre_Fenetre(*palette)));
        EXPECT_EQ(QPoint(static_cast<int>(p.left), static_cast<int>(p.top)), palette->pos());
    }
    app.Ecrit_Preferences();
    EXPECT_EQ(Lignes().value(0), QStringLiteral("VorkandaPref V5.10"));
}

// A place kept by the preferences stays as the user left it while the palette lies wholly inside
// the screen; one partly off the screen is moved in as little as it takes, one off every screen
// (a screen that is gone) is brought back inside the screen's free area.
TEST_F(PreferencesTest, KeptPalettePlacesStayInsideTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Module1::Left_Tools_Palette = 300;
    Module1::Top_Tools_Palette = 100;
    // Starts 20 pixels short of the right edge, so a wider palette sticks out to the right and has
    // to be moved left, while its top of 120 needs no change.
    Module1::Left_Attribut_Palette = area.right() - 20;
    Module1::Top_Attribut_Palette = 120;
    Module1::Left_Edit_Palette = 2500;
    Module1::Top_Edit_Palette = 1400;
    app.Ecrit_Preferences();
    // Zeroed after writing, so that the three left positions can only come back from the file.
    Module1::Left_Tools_Palette = Module1::Left_Attribut_Palette = Module1::Left_Edit_Palette = 0;
    app.Lit_Preferences();
    Module1::Range_Palettes(app);
    EXPECT_EQ(Module1::Palette_Outils->pos(), QPoint(300, 100));
    QWidget& attributes = *Module1::Palette_Attributs;
    EXPECT_EQ(attributes.y(), 120);
    // Flush with the edge and no further: this is what moving in as little as it takes means for a
    // palette that stuck out on the right.
    EXPECT_EQ(Module1::Cadre_Fenetre(attributes).right(), area.right());
    QWidget& edit = *Module1::Palette_Edit;
    for (const QWidget* palette : { &attributes, &edit })
        EXPECT_TRUE(area.contains(Module1::Cadre_Fenetre(*palette))) << palette->windowTitle().toStdString();
    // The stored place must follow the palette to where it was brought; with 2500 and 1400 left in
    // the variables, the next writing would save a place off the screen again.
    EXPECT_EQ(
        QPoint(static_cast<int>(Module1::Left_Edit_Palette), static_cast<int>(Module1::Top_Edit_Palette)),
        edit.pos());
}

// The user moves the edit palette: its place is kept as it moves and when it loses the focus,
// goes into the preferences at closing and is where the palette opens at the next start.
TEST_F(PreferencesTest, TheEditPaletteOpensWhereTheUserLeftIt)
{
    app.Lit_Preferences();
    Module1::Fl_App_Ready = true;
    const QPoint place(230, 70);
    // Reads the variables anew at each call, so the same lambda serves after the move, after the
    // lost focus and after the restart.
    const auto kept = [] {
        return QPoint(
            static_cast<int>(Module1::Left_Edit_Palette), static_cast<int>(Module1::Top_Edit_Palette));
    };
    QWidget& edit = *Module1::Palette_Edit;
    ASSERT_TRUE(edit.isVisible());
    edit.move(place); // where the window system puts it at the end of a drag
    ASSERT_EQ(edit.pos(), place);
    EXPECT_EQ(kept(), place);
    // Wipes the place stored by the move, so that the check after the event proves that losing the
    // focus stores it too.
    Module1::Left_Edit_Palette = Module1::Top_Edit_Palette = 0;
    QEvent deactivated(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&edit, &deactivated);
    EXPECT_EQ(kept(), place);

    app.Ecrit_Preferences();
    Depart();
    // Wiped again after the fresh start, so that the place can come from nowhere but the file.
    Module1::Left_Edit_Palette = Module1::Top_Edit_Palette = 0;
    app.Lit_Preferences();
    EXPECT_EQ(kept(), place);
    EXPECT_EQ(Module1::Palette_Edit->pos(), place);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A file cut anywhere but between the groups that older files lack, also within its last
// lines or in the middle of a line, is not taken for a whole one.
TEST_F(PreferencesTest, DamagedOrCutShortFileGivesTheBuiltInValues)
{
    // lastLineEnded says whether the changed file still ends with a line end; the last case alone
    // turns it off.
    struct Cas {
        const char* name;
        std::function<void(QStringList&)> change;
        bool lastLineEnded = true;
    };
    // The count is captured by value because the returned lambda is called long after this
    // parameter is gone.
    const auto cutBeforeTheEnd
        = [](qsizetype lines) { return [lines](QStringList& l) { l = l.mid(0, l.size() - lines); }; };
    // The next test accepts files lacking 19, 15, 5, 4 or 1 lines. The cuts here fall between
    // those ends: 2 lies between 4 and 1, 11 between 15 and 5, and 20 and 50 go beyond 19. The two
    // huge counts must be refused before anything is sized or read by them.
    const Cas cases[] = {
        { "texture count", [](QStringList& l) { l[129] = QStringLiteral("2000000000"); } },
        { "angle count", [](QStringList& l) { l[78] = QStringLiteral("999999"); } },
        { "cut short", [](QStringList& l) { l = l.mid(0, 100); } },
        { "empty", [](QStringList& l) { l = QStringList(); } },
        { "last line of a group cut off", cutBeforeTheEnd(2) },
        { "cut 11 lines before the end", cutBeforeTheEnd(11) },
        { "cut 20 lines before the end", cutBeforeTheEnd(20) }, // one line short of the oldest layout
        { "cut 50 lines before the end", cutBeforeTheEnd(50) },
        { "cut in the middle of the list of fonts",
            [](QStringList& l) {
                // Four missing lines are an accepted end, so the number of lines does not give
                // this file away: the sign is the last line, cut inside a name and without its
                // line end.
                l = l.mid(0, l.size() - 4);
                l.last() = QStringLiteral("Courier><Tim");
            },
            false },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        Depart();
        // Both differ from the built-in 25 and 1.0 and go into the file, so a value kept from the
        // damaged file would show in the checks.
        Module1::Top_Tools_Palette = 300;
        Module1::Gbl_Data_Prefs->grid_X = 7;
        // The requests add up over the cases, so the new one is counted from here.
        const qsizetype asked = ui->requests().size();
        Relit(c.change, c.lastLineEnded);
        // The user is told, once, that the built-in settings are used and where the file went.
        ASSERT_EQ(ui->requests().size(), asked + 1);
        const vk::MessageDialog& told = ui->requests().last().message;
        EXPECT_EQ(told.Message, QStringLiteral("The settings were reset to the built-in ones."));
        EXPECT_TRUE(told.Explanation.endsWith(
            QStringLiteral("It was set aside as \u201C%1\u201D.")
                .arg(Chemin(Preferences::Nom_Fichier + QStringLiteral(".damaged")))))
            << told.Explanation.toStdString();
        // In the case cut 2 lines before the end, nearly the whole file is good, and still neither
        // 300 nor 7 may remain: the settings come back built-in as a set, not half read.
        EXPECT_EQ(Module1::Top_Tools_Palette, 25);
        EXPECT_EQ(Module1::Gbl_Data_Prefs->grid_X, 1.0);
        EXPECT_EQ(Module1::Tab_Textures(9)->TabLines.Count(), 95);
        // The file is moved, not copied. From the second case on a .damaged file is already there
        // from the case before, and setting the next one aside must work all the same.
        EXPECT_FALSE(QFile::exists(Chemin()));
        EXPECT_TRUE(QFile::exists(Chemin(Preferences::Nom_Fichier + QStringLiteral(".damaged"))));
        EXPECT_TRUE(app.Menus->WindowsTools->isChecked());
    }
}

// A file may end after certain groups of lines, as older ones do; what is there is taken and what
// is absent gets its built-in value, without the file being set aside.
TEST_F(PreferencesTest, OlderFileWithoutTheLastGroupsIsRead)
{
    Module1::Top_Tools_Palette = 300;
    Module1::Nb_Files_OpenRecent = 7;
    Module1::Liste_Fonts = { QStringLiteral("Alpha"), QStringLiteral("Beta") };
    Relit([](QStringList& l) { l = l.mid(0, l.size() - 19); });
    EXPECT_EQ(Module1::Top_Tools_Palette, 300);
    // The number of recent files stands on the 18th line from the end, within the 19 cut off, so
    // the 7 that was written is lost and 10 is used.
    EXPECT_EQ(Module1::Nb_Files_OpenRecent, 10);
    EXPECT_TRUE(app.Menus->WindowsComposedLines->isChecked());
    // The fonts of the menu were on a line that is cut too, so the menu is filled from
    // Liste_Fonts, set to two names above.
    EXPECT_EQ(Module1::Liste_Fonts_Menu.Count(), 2);
    EXPECT_EQ(app.Menus->TextFont->actions().value(0)->text(), QStringLiteral("Alpha"));

    // Files of the versions in between end after one of the later groups.
    for (const qsizetype missing : { 15, 5, 4, 1 }) {
        // Without this the file would be written from settings read in the round before.
        Depart();
        Module1::Top_Tools_Palette = 300;
        Relit([missing](QStringList& l) { l = l.mid(0, l.size() - missing); });
        EXPECT_EQ(Module1::Top_Tools_Palette, 300) << missing;
        // Still under its own name, so it was not taken for a damaged one.
        EXPECT_TRUE(QFile::exists(Chemin())) << missing;
    }
}

// Turns a current file into one with the older heading and the older name, then checks that it is
// read and that writing afterwards leaves it untouched.
TEST_F(PreferencesTest, PreviousVersionIsReadAndTheNewFileWrittenBesideIt)
{
    Module1::Left_Text_Palette = 99;
    app.Ecrit_Preferences();
    QStringList lines = Lignes();
    lines[0] = QStringLiteral("VorkandaPref V4.90");
    lines[lines.size() - 49] = QStringLiteral("0"); // the line newer files carry is skipped
    // Removed so that the older file is the only one there to read.
    QFile::remove(Chemin());
    Ecrit(lines, Chemin(Preferences::Nom_Ancien_Fichier));
    Depart();
    app.Lit_Preferences();
    EXPECT_EQ(Module1::Left_Text_Palette, 99);
    // The 0 put into the skipped line must have no effect on this flag.
    EXPECT_TRUE(Module1::Fl_AntiAliasing);
    app.Ecrit_Preferences();
    EXPECT_TRUE(QFile::exists(Chemin()));
    // Compared with the lines as changed above, so a rewrite under the old name, even with the
    // same settings, would show by its heading.
    EXPECT_EQ(Lignes(Chemin(Preferences::Nom_Ancien_Fichier)), lines);
}

// The isometric grid replaces the active angles and keeps the user's own aside. Writing must use
// the ones kept aside, or the 30 of the grid would be saved as the user's choice.
TEST_F(PreferencesTest, TheUserAnglesAreWrittenWhileAnIsometricGridIsActive)
{
    Module1::Tab_ConstrainAngles = { 10.0, 20.0 };
    Module1::SwitchIsometricAngles(true);
    ASSERT_EQ(Module1::Tab_ConstrainAngles(1), 30);
    Relit([](QStringList&) {});
    // After reading, the angles are the active ones again, and nothing may remain set aside that a
    // later switch could put back over them.
    EXPECT_TRUE(Module1::Tab_ConstrainAngles_Saved.empty());
    EXPECT_EQ(std::vector<double>(Module1::Tab_ConstrainAngles.begin(), Module1::Tab_ConstrainAngles.end()),
        (std::vector<double> { 10, 20 }));
}

TEST_F(PreferencesTest, PalettesFollowTheirWindowMenuItems)
{
    const vktest::KeptPalettes kept;
    Module1::Palette_Attir = vk::Ref<Attir_Palette>::make();
    Module1::Palette_LittleAttir = vk::Ref<Little_Attir_Palette>::make();
    app.Menus->WindowsEdit->setChecked(true);
    app.Menus->WindowsAttirances->setChecked(true);
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    // Some snap modes on, some off, put back as found.
    static constexpr Attir_Palette::Bascule modes[] = { Attir_Palette::Grill, Attir_Palette::Extr,
        Attir_Palette::Centre, Attir_Palette::Inters, Attir_Palette::Perp, Attir_Palette::Tang };
    // Puts the modes back in its destructor, so this also happens when an ASSERT leaves the test
    // early.
    struct Flags {
        bool kept[6];
        Flags()
        {
            for (int i = 0; i < 6; ++i)
                kept[i] = Attir_Palette::Flag(modes[i]);
        }
        ~Flags()
        {
            for (int i = 0; i < 6; ++i)
                Attir_Palette::Flag(modes[i]) = kept[i];
        }
    } const flags;
    // Gives on, off, on, on, off, on: modes 1 and 4 are off, and two neighbours swapped by mistake
    // would mostly show.
    for (int i = 0; i < 6; ++i)
        Attir_Palette::Flag(modes[i]) = i % 3 != 1;
    Relit([](QStringList&) {});
    // Its menu item was left unchecked when the file was written, unlike that of the edit palette.
    EXPECT_FALSE(Module1::Palette_Outils->isVisible());
    EXPECT_TRUE(Module1::Palette_Edit->isVisible());
    // Self-collapsing palettes show the snap palette in its compact form, with the letter of each
    // mode that is on and no other.
    EXPECT_FALSE(Module1::Palette_Attir->isVisible());
    ASSERT_TRUE(Module1::Palette_LittleAttir->isVisible());
    // The labels count from 1 and the modes from 0, so mode 1, which is off, belongs to Label(2).
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Module1::Palette_LittleAttir->Label(i + 1).isVisible(), i % 3 != 1)
            << Module1::Palette_LittleAttir->Label(i + 1).text().toStdString();
}

// Follows a first run from reading to closing with no settings file on disk, and expects the
// closing to create the preferences, the list of recent files and the composed-line styles.
TEST_F(PreferencesTest, FirstClosingWritesEverySettingsFile)
{
    app.Lit_Preferences();
    Module1::Charge_OpenRecent();
    app.Charge_CompositeLines();
    app.Event_Closing();
    EXPECT_EQ(Lignes().value(0), QStringLiteral("VorkandaPref V5.10"));
    // With no recent file the list is still written, as a single line holding the count 0.
    EXPECT_EQ(Lignes(Chemin(QStringLiteral("VorkandaOpenRecent"))), QStringList { QStringLiteral("0") });
    EXPECT_EQ(QDir(Chemin(QStringLiteral("CompositeLines"))).entryList(QDir::Files).size(), 8);
    EXPECT_TRUE(QFile::exists(Chemin(QStringLiteral("CompositeLines/CompositeLine7"))));
    EXPECT_TRUE(reported.isEmpty());
}

// Told once in the run, with the folder that cannot hold the file, however often it is written.
TEST_F(PreferencesTest, UnwritableFolderIsToldOnceAndWritesNothing)
{
    // A file where the program's folder should be: nothing can be created in it.
    QDir(Dossier_Programme()).removeRecursively();
    // Possible only once the folder is gone, as the file takes its very path.
    Ecrit({ QStringLiteral("old") }, Dossier_Programme());
    app.Ecrit_Preferences();
    app.Ecrit_Preferences();
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().at(0).message.Message, QStringLiteral("The preferences could not be written."));
    EXPECT_TRUE(
        ui->requests().at(0).message.Explanation.contains(QDir::toNativeSeparators(Dossier_Programme())))
        << ui->requests().at(0).message.Explanation.toStdString();
    // The plain file standing in for the folder must come through both attempts with its content
    // unchanged.
    EXPECT_EQ(Lignes(Dossier_Programme()), QStringList { QStringLiteral("old") });
    // Removed here because the destructor's removeRecursively deals with directories and would
    // leave a plain file behind, in the way of the next test's mkpath.
    QFile::remove(Dossier_Programme());
}

// A settings folder on a disk that has turned read-only: each closing writes none of the settings
// files, and the user is told once in the run, in one box for their one cause, that the
// preferences, the list of recent files and the folder of the composed-line styles could not be
// written, and why; the next closing says nothing more of them.
TEST_F(PreferencesTest, SettingsThatCannotBeWrittenAreToldOnceInTheRun)
{
    QString disk;
    vktest::onSmallDisk(256, disk);
    // With no path there is no disk to work on, and the test ends here with nothing checked.
    if (disk.isEmpty())
        return;
    // The settings folder on the small disk, as a home folder there gives it.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(disk));
    // Restores HOME on every way out, a failed ASSERT included, and before the fixture's
    // destructor runs, which then empties the usual folder again.
    const auto back = qScopeGuard([&] { qputenv("HOME", home); });
    // Makes sure that the folder really follows HOME; otherwise the closings below would write
    // into the usual one.
    ASSERT_TRUE(Dossier_Programme().startsWith(disk + QStringLiteral("/")))
        << Dossier_Programme().toStdString();
    ASSERT_TRUE(QDir().mkpath(Dossier_Programme()));
    Module1::Charge_OpenRecent();
    // Gives the list of recent files an entry, so the closing has something to save.
    Module1::Update_OpenRecent(vk::FileRef(QStringLiteral("/d/plan.vrkd")));
    // Comes after the folder is made and the list is loaded, since nothing can be created once the
    // disk is read-only. A read-only mount refuses root as well, which permission bits on the
    // folder would not.
    ASSERT_EQ(
        ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);

    for (int closing = 1; closing <= 2; ++closing) {
        SCOPED_TRACE(closing);
        app.Event_Closing();
        // The count is 1 in both rounds: the first closing shows the box and the second adds none.
        ASSERT_EQ(ui->requests().size(), 1);
        const vk::MessageDialog& told = ui->requests().first().message;
        EXPECT_EQ(told.Message.toStdString(),
            "The preferences, the list of recent files and the folder of the composed-line styles could not be "
            "written.");
        EXPECT_TRUE(told.Explanation.startsWith(
            QStringLiteral("The folder \u201C%1\u201D cannot be written.\n\n").arg(Dossier_Programme())))
            << told.Explanation.toStdString();
    }
    EXPECT_EQ(QDir(Dossier_Programme()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The failure reaches the user through the one box alone; nothing is reported a second time by
    // the other way.
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}
