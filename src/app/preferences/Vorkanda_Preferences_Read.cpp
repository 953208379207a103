// Reading the preferences file at start-up, and the steps that follow it on every start: the
// font menu, the palettes and which of them show, and the checks of the unit settings.
//
// Every number is read with a point as decimal mark, whatever the locale (the writer always
// writes one). A file whose sections or counts do not fit in its lines, or that ends inside a
// group of lines or inside a line, is not read at all: the built-in values stay, the file is set
// aside and a warning is logged; the steps after the file run in every case, so the palettes and
// menus always exist.

#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Windows.h"

#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <optional>

namespace Preferences {

vk::FileRef Fichier_A_Lire()
{
    const vk::FileRef folder = vk::applicationDataFolder().Child(QStringLiteral("Vorkanda"));
    // The order decides: the first candidate that exists as a plain file wins. A nil reference, a
    // missing file or a folder bearing the name is passed over and the search goes on.
    for (const vk::FileRef& candidate : { folder.Child(Nom_Fichier), folder.Child(Nom_Ancien_Fichier),
             vk::preferencesFolder().Child(Nom_Ancien_Fichier) })
        if (candidate.isValid() && candidate.Exists() && !candidate.IsFolder())
            return candidate;
    return vk::FileRef();
}

double NumOf(const QString& text)
{
    // Only a result that is not a number is replaced. Left in, it would make every later range
    // test on the setting false and spread through whatever is computed from it.
    const double value = vk::Val(text);
    return std::isnan(value) ? 0.0 : value;
}

int64_t IntOf(const QString& text)
{
    return vk::ValInteger(text);
}

// Empty fields are counted, so two separators in a row shift nothing: in "7  9" cut at spaces,
// field 2 is empty and field 3 is "9". Callers take an empty result as "not in the file" and keep
// or choose a default.
QString Champ(const QString& text, int64_t k, const QString& separator)
{
    const QStringList fields = text.split(separator);
    return k >= 1 && k <= fields.size() ? fields.at(k - 1) : QString();
}

// Walks the same layout as Lit_Premieres_Sections and Lit_Dernieres_Sections without storing
// anything. A line added to or dropped from either of them must change the matching number here,
// or whole files are refused and cut ones accepted.
bool Structure_Valide(const QStringList& lines)
{
    const int64_t total = lines.size();
    // 72 is the header plus the 71 lines that Lit_Premieres_Sections takes; 6 is the scroll speed
    // and the five text-with-line values. So `pos`, counted from 0, now stands on the line of the
    // constrain angles' count.
    int64_t pos = 72 + 6; // the first sections, then scroll speed and the text-with-line tools
    auto reste = [&](int64_t n) { return n >= 0 && pos + n <= total; };
    if (!reste(1))
        return false;
    // The file keeps the last index, not the count: "3" announces four angles, and "-1" none,
    // which is valid. With "3" the angles fill indexes 79 to 82 and the dashes start at 83.
    const int64_t angles = IntOf(lines.at(pos)) + 1;
    ++pos;
    if (angles < 0 || !reste(angles))
        return false;
    // Ten dashes, sixteen arrows and twenty hatches, one line each. `pos` may now lie past the
    // end; the first test in the loop below catches that before any line is looked at.
    pos += angles + 10 + 16 + 20;
    for (int64_t i = 0; i < 36; ++i) {
        if (!reste(3))
            return false;
        // Here too the line holds a last index. A texture takes three lines (last index, two
        // steps) and then four per segment, so "1" means 3 + 8 = 11 lines. A negative index means
        // no segment lines at all.
        const int64_t segments = IntOf(lines.at(pos)) + 1;
        pos += 3;
        if (segments > 0) {
            // Dividing the lines that remain, instead of multiplying the count read, keeps the
            // product from overflowing on a huge count. `pos` is at most `total` here, because the
            // three lines were checked above.
            if (segments > (total - pos) / 4)
                return false;
            pos += 4 * segments;
        }
    }
    // The line widths up to the second parallel flag.
    if (!reste(50))
        return false;
    // These 50 lines run from the first line width to the second reading of
    // Fl_Parallel_ActiveLayer in Lit_Dernieres_Sections, where the optional groups begin.
    pos += 50;
    // Older files end before one of the groups that follow, never inside one: a file that does
    // was cut short. The groups: command-line modes, recent-files count, text scaling, arrow
    // scaling, parallel, chamfer and fillet options, the fonts menu, the composed-lines palette,
    // the screen the places were kept on. Lines after the last group are left to newer versions.
    for (const int64_t group : { 1, 1, 1, 1, 10, 1, 3, 1 }) {
        // An end exactly between two groups is a whole older file. An end inside a group, say
        // after four of the ten parallel, chamfer and fillet lines, fails the test below.
        if (pos == total)
            return true;
        if (!reste(group))
            return false;
        pos += group;
    }
    return true;
}

} // namespace Preferences

namespace {

using Preferences::Champ;
using Preferences::IntOf;
using Preferences::NumOf;

// Hands out the lines one by one. The position is the only link between a line and its setting, so
// each line has to be taken even when its value is not used.
class Lecteur {
public:
    explicit Lecteur(QStringList lines)
        : mLines(std::move(lines))
    {
    }
    // Past the end it gives empty text, which the callers read as 0, as off or as a missing field;
    // nothing is thrown.
    QString Lit() { return mPos < mLines.size() ? mLines.at(mPos++) : QString(); }
    // Tells a missing optional group from one whose line is empty, which Lit alone cannot do.
    bool Fin() const { return mPos >= mLines.size(); }

private:
    QStringList mLines;
    qsizetype mPos = 0;
};

// Only the exact text "1" is on; "0", an empty or missing field and "1 0" are all off. Settings
// that are to be on by default are compared with "0" instead.
bool Flag(const QString& line)
{
    return line == QStringLiteral("1");
}

// The top of the main screen's area left free by the system's own bars, in Qt's coordinates; 0
// when there is no screen. It keeps a palette's title from being placed above that area.
int64_t Limite_Haute()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().top() : 0;
}

// A place kept in screen pixels (Module1::Pixels_Ecran) read into the program's own, its top no
// higher than `limit` when one is given.
void Place_Lue(int64_t& left, int64_t& top, const QString& leftLine, const QString& topLine,
    std::optional<int64_t> limit)
{
    const QPoint place = Module1::Depuis_Pixels_Ecran(IntOf(leftLine), IntOf(topLine));
    left = place.x();
    // The limit is applied after the conversion, since it is in the program's units and not in the
    // file's screen pixels.
    top = limit ? std::max<int64_t>(place.y(), *limit) : place.y();
}

void Place_Lue(Lecteur& in, int64_t& left, int64_t& top, std::optional<int64_t> limit)
{
    // The two lines are read in statements of their own: C++ leaves the order in which arguments
    // are evaluated open, so two Lit() calls inside one call could swap left and top.
    const QString leftLine = in.Lit();
    const QString topLine = in.Lit();
    Place_Lue(left, top, leftLine, topLine, limit);
}

void Coche_Si(QAction* item, const QString& line)
{
    // It only ever sets the mark: a "0" leaves the item as it was. The caller has already taken
    // the line from the reader, so a missing menu item does not shift the lines that follow.
    if (item && Flag(line))
        item->setChecked(true);
}

void Paire_Couleur(const QString& line, int64_t& index, QString& hex)
{
    // The line is an index, a space and a text. A second field of exactly ten characters is a
    // colour of its own and makes the index -1; with "3" alone the index stays 3 and the text is
    // empty.
    index = IntOf(Champ(line, 1));
    hex = Champ(line, 2);
    if (hex.size() == 10)
        index = -1;
}

// The arrow record: seven fields cut at tabs; lengths and spacing come back whole.
void Lit_Fleche(TArrow& arrow, const QString& line)
{
    const QString tab = QStringLiteral("\t");
    // The whole numbers are truncated, not rounded: "2.7" gives 2. The fifth field is compared as
    // a number, so "1.0" counts as on as well as "1".
    arrow.Affecte(IntOf(Champ(line, 1, tab)), IntOf(Champ(line, 2, tab)), IntOf(Champ(line, 3, tab)),
        NumOf(Champ(line, 4, tab)), NumOf(Champ(line, 5, tab)) == 1, IntOf(Champ(line, 6, tab)),
        IntOf(Champ(line, 7, tab)));
}

// Takes exactly 71 lines, whatever they hold, and writes straight into the shared settings. Every
// path through a block below must therefore use up the same number of lines.
void Lit_Premieres_Sections(Lecteur& in, Vorkanda_MenuBar& menus, int64_t limit)
{
    using namespace Module1;
    // The order of this list is the order of the lines in the file. Unlike the palettes' places,
    // the left and top are converted as plain lengths and are not held to `limit`.
    for (int64_t* bound : { &Dessin_Left, &Dessin_Top, &Dessin_Width, &Dessin_Height })
        *bound = Longueur_Depuis_Pixels(IntOf(in.Lit()));
    Place_Lue(in, Left_Edit_Palette, Top_Edit_Palette, limit);
    Coche_Si(menus.WindowsEdit, in.Lit());
    Place_Lue(in, Left_Tools_Palette, Top_Tools_Palette, limit);
    Coche_Si(menus.WindowsTools, in.Lit());
    {
        // The second line holds the top and, optionally, the height: "120 300" sets both, while
        // "120" leaves DialogLayers_Height as it was.
        const QString leftLine = in.Lit();
        const QString line = in.Lit();
        Place_Lue(Left_DialogLayers, Top_DialogLayers, leftLine, Champ(line, 1), limit);
        if (!Champ(line, 2).isEmpty())
            DialogLayers_Height = IntOf(Champ(line, 2));
    }
    Coche_Si(menus.WindowsLayers, in.Lit());
    Place_Lue(in, Left_Attir_Palette, Top_Attir_Palette, limit);
    Coche_Si(menus.WindowsAttirances, in.Lit());
    Place_Lue(in, Left_WMousePosition, Top_WMousePosition, limit);
    Coche_Si(menus.WindowsMouseposition, in.Lit());
    Place_Lue(in, Left_Attribut_Palette, Top_Attribut_Palette, limit);
    Coche_Si(menus.WindowAttribut, in.Lit());
    Place_Lue(in, Left_Text_Palette, Top_Text_Palette, limit);
    Coche_Si(menus.WindowsText, in.Lit());
    Place_Lue(in, Command_Line_Left, Command_Line_Top, limit);
    Coche_Si(menus.WindowsCommandLine, in.Lit());
    Place_Lue(in, Left_Pallet_Library, Top_Pallet_Library, limit);
    Pallet_Library_Width = IntOf(in.Lit());
    Pallet_Library_Height = IntOf(in.Lit());
    Coche_Si(menus.WindowsLibrary, in.Lit());

    Data_Prefs& p = *Gbl_Data_Prefs;
    Data_Cote& c = *Gbl_Data_Cote;
    p.fl_Rulers = Flag(in.Lit());
    {
        // A single character sets only the visibility, and the dotted flag keeps its value. "1 0"
        // means visible and not dotted. Any other text leaves both flags alone.
        const QString line = in.Lit();
        if (line.size() == 1)
            p.fl_Grid_visible = Flag(line);
        else if (line == QStringLiteral("1 1") || line == QStringLiteral("1 0")
            || line == QStringLiteral("0 1") || line == QStringLiteral("0 0")) {
            p.fl_Grid_visible = line.at(0) == u'1';
            p.fl_Grid_dotted = line.at(2) == u'1';
        }
    }
    p.grid_X = NumOf(in.Lit());
    p.grid_Y = NumOf(in.Lit());
    p.grid_Divisions = IntOf(in.Lit());
    Paire_Couleur(in.Lit(), p.grid_Color, p.grid_hexColor);
    p.fl_LongCrossHair = Flag(in.Lit());
    p.fl_Dotted_LongCrossHair = Flag(in.Lit());
    Paire_Couleur(in.Lit(), p.cross_Hair_Color, p.cross_Hair_hexColor);
    c.Cote_L1 = IntOf(in.Lit());
    {
        // A dash record holding a space is cut there, as older programs read it.
        const QString line = in.Lit();
        const QStringList fields = line.split(u' ');
        if (fields.size() > 1) {
            c.Cote_L2 = IntOf(fields.at(0));
            c.mPointille->Affecte_Str(fields.at(1));
        } else {
            // Without a space the line carries no dash record, so mPointille keeps the pattern it
            // had.
            c.Cote_L2 = IntOf(line);
        }
    }
    {
        const QString line = in.Lit();
        const QStringList fields = line.split(u' ');
        c.Cote_L3 = IntOf(fields.at(0));
        if (fields.size() > 1 && !fields.at(1).isEmpty()) {
            // The texts may hold spaces, so what follows the first space is joined again before
            // the cut at "/QZ/": "0 5/QZ/a b/QZ/c/QZ/1" gives L3 = 0, L4 = 5, the texts "a b" and
            // "c", and the flag on. A part that is missing clears its setting; a line with L3
            // alone keeps all four.
            const QStringList parts = fields.mid(1).join(u' ').split(QStringLiteral("/QZ/"));
            auto part = [&](qsizetype k) { return k < parts.size() ? parts.at(k) : QString(); };
            c.Cote_L4 = IntOf(part(0));
            c.Cote_AdText_R = part(1);
            c.Cote_AdText_D = part(2);
            c.Cote_Flag_RD_G = Flag(part(3));
        }
    }
    c.Cote_L2Fixed = Flag(in.Lit());
    c.Cote_AfficheU = Flag(in.Lit());
    {
        const QString line = in.Lit();
        const QString tab = QStringLiteral("\t");
        // This record is rounded where Lit_Fleche truncates: in fields 1, 5, 6 and 7, "2.7" gives
        // 3. Fields 2 and 3 still go through IntOf and are truncated.
        auto whole = [](double v) { return vk::ToInteger(std::round(v)); };
        c.Cote_Fleche->Affecte(whole(NumOf(Champ(line, 1, tab))), IntOf(Champ(line, 2, tab)),
            IntOf(Champ(line, 3, tab)), NumOf(Champ(line, 4, tab)), whole(NumOf(Champ(line, 5, tab))) == 1,
            whole(NumOf(Champ(line, 6, tab))), whole(NumOf(Champ(line, 7, tab))));
    }
    c.Cote_Nb_virgule = IntOf(in.Lit());
    c.Cote_Frac_Denominator = IntOf(in.Lit());
    c.Cote_Unite = NumOf(in.Lit());
    // Three lengths that add up to zero, as empty lines would give, bring back a usable set. The
    // test has to follow the reading of the unit and the decimals, since it replaces those as
    // well.
    if (c.Cote_L1 + c.Cote_L2 + c.Cote_L3 == 0) {
        c.Cote_L1 = 5;
        c.Cote_L2 = 15;
        c.Cote_L3 = 0;
        c.Cote_L2Fixed = true;
        c.Cote_AfficheU = false;
        c.Cote_Unite = 1.0;
        c.Cote_Nb_virgule = 6;
    }
    c.Cote_TextFont = in.Lit();
    {
        const QString line = in.Lit();
        c.Cote_TextSize = IntOf(Champ(line, 1));
        c.Cote_Option1 = IntOf(Champ(line, 2));
        c.Cote_Text_Pos = IntOf(Champ(line, 3));
    }
    c.Cote_LineSize = NumOf(in.Lit());
    c.Cote_Flag_nozero = Flag(in.Lit());
    c.Cote_Flag_Tournetexte = Flag(in.Lit());
    c.Cote_Tolerance = IntOf(in.Lit());
    c.Cote_Tolerance_String1 = in.Lit();
    c.Cote_Tolerance_String2 = in.Lit();
    c.Angle_Unite = IntOf(in.Lit());
    c.Angle_Nb_virgule = IntOf(in.Lit());
    c.Angle_AfficheU = Flag(in.Lit());
    // From here to the scale the values are taken as they stand. Corrige_Reglages_Lus, run later
    // by Apres_Preferences, replaces an unknown unit or angle unit and a scale of 0 or less.
    p.pas_Grille = NumOf(in.Lit());
    p.unite = NumOf(in.Lit());
    p.unite_Angle = NumOf(in.Lit());
    p.nb_virgule = IntOf(in.Lit());
    p.frac_Denominator = IntOf(in.Lit());
    p.fl_Affiche_Unite = Flag(in.Lit());
    p.fl_DessinePage = Flag(in.Lit());
    p.echelle = NumOf(in.Lit());
    {
        const QString line = in.Lit();
        // The line may hold up to three fields, so the first is tested by its first character: "1
        // 0 0.5" is a round pen, no zoomed widths and a thickness of 0.5. With no third field the
        // thickness reads as 0 and becomes 0.25.
        p.fl_RoundPen = line.startsWith(u'1');
        p.fl_zoom_lineWidth = Flag(Champ(line, 2));
        Ep_Hatch_Texture = NumOf(Champ(line, 3));
        if (!(Ep_Hatch_Texture > 0))
            Ep_Hatch_Texture = 0.25;
    }
}

// Goes on with the same reader where Lit_Premieres_Sections stopped. The counts below are not
// checked again: Structure_Valide has already made sure that the lines can hold them.
void Lit_Dernieres_Sections(Lecteur& in, Vorkanda& app, double version, int64_t limit)
{
    using namespace Module1;
    Vorkanda_MenuBar& menus = *app.Menus;
    Data_Prefs& p = *Gbl_Data_Prefs;
    ScrollBar_Speed = IntOf(in.Lit());
    if (ScrollBar_Speed <= 0)
        ScrollBar_Speed = 40;
    TypePTTA = IntOf(in.Lit());
    Lit_Fleche(*PTTA_Fleche, in.Lit());
    TextFontPTTA = in.Lit();
    TextSizePTTA = IntOf(in.Lit());
    LineSizePTTA = NumOf(in.Lit());
    {
        // A last index, so "3" reads four angles and "-1" leaves the list empty. The list is
        // emptied first, or the built-in angles would stay in front of those read.
        const int64_t last = IntOf(in.Lit());
        Tab_ConstrainAngles.RemoveAll();
        for (int64_t i = 0; i <= last; ++i)
            Tab_ConstrainAngles.Append(NumOf(in.Lit()));
    }
    // The dashes, arrows and hatches are written into objects that the tables already hold, so the
    // tables must be filled before the file is read. 10, 16 and 20 are also the figures that
    // Structure_Valide adds.
    for (int64_t i = 0; i < 10; ++i)
        Tab_Pointilles(i)->Affecte_Str(in.Lit());
    for (int64_t i = 0; i < 16; ++i)
        Lit_Fleche(*Tab_Arrows(i), in.Lit());
    const QString tab = QStringLiteral("\t");
    for (int64_t i = 0; i < 20; ++i) {
        const QString line = in.Lit();
        Tab_Hachures(i)->Affecte(NumOf(Champ(line, 1, tab)), NumOf(Champ(line, 2, tab)),
            NumOf(Champ(line, 3, tab)), NumOf(Champ(line, 4, tab)), NumOf(Champ(line, 5, tab)),
            NumOf(Champ(line, 6, tab)));
    }
    for (int64_t i = 0; i < 36; ++i) {
        // Both steps are read before the index is tested: a texture with a negative index still
        // takes three lines, though its steps are then dropped.
        const int64_t last = IntOf(in.Lit());
        const double stepX = NumOf(in.Lit());
        const double stepY = NumOf(in.Lit());
        if (last < 0)
            continue; // the texture keeps its built-in tile
        TTexture& texture = *Tab_Textures(i);
        texture.TabLines.RemoveAll();
        texture.PasdeduplicationX = stepX;
        texture.PasdeduplicationY = stepY;
        for (int64_t j = 0; j <= last; ++j) {
            // Four separate statements fix the order of the reads, which the arguments of a single
            // call would not.
            const double x1 = NumOf(in.Lit());
            const double y1 = NumOf(in.Lit());
            const double x2 = NumOf(in.Lit());
            const double y2 = NumOf(in.Lit());
            texture.New_Line(x1, y1, x2, y2);
        }
    }
    {
        // The line of the first width may carry a second field for s_DLSize; without it that
        // setting keeps its value.
        const QString line = in.Lit();
        Tab_LinesThickness(0) = NumOf(Champ(line, 1));
        if (!Champ(line, 2).isEmpty())
            p.s_DLSize = NumOf(Champ(line, 2));
    }
    for (int64_t i = 1; i <= 9; ++i)
        Tab_LinesThickness(i) = NumOf(in.Lit());
    Fl_ClicClic = Flag(in.Lit());
    // The places of the script tools and the script editor are read without a top limit, unlike
    // those of the other palettes.
    Place_Lue(in, Left_ScriptTools, Top_ScriptTools, std::nullopt);
    Coche_Si(menus.WindowScript, in.Lit());
    Place_Lue(in, ScriptEdit_Left, ScriptEdit_Top, std::nullopt);
    p.s_DFName = in.Lit();
    if (p.s_DFName.isEmpty())
        p.s_DFName = QStringLiteral("Helvetica");
    {
        const QString line = in.Lit();
        p.s_DFSize = IntOf(Champ(line, 1));
        if (p.s_DFSize < 4)
            p.s_DFSize = 12;
        p.fl_DFBold = Flag(Champ(line, 2));
        p.fl_DFItalic = Flag(Champ(line, 3));
        p.fl_DFUnderline = Flag(Champ(line, 4));
        p.s_DFOption2 = IntOf(Champ(line, 5));
    }
    {
        const QString line = in.Lit();
        Mode_Coupe = IntOf(Champ(line, 1));
        // With no second field, Fl_CutLines_Second is on, not off as Flag alone would make it.
        const QString option = Champ(line, 2);
        Fl_CutLines_Second = option.isEmpty() || Flag(option);
    }
    PasteSpecial_Option = IntOf(in.Lit());
    {
        // The line is taken from the file whatever the version, but its value counts only above
        // 4.9; otherwise the anti-aliasing setting stays as it was.
        const QString line = in.Lit();
        if (version > 4.9)
            Fl_AntiAliasing = line != QStringLiteral("0");
    }
    p.fl_PeriodicSave = in.Lit() != QStringLiteral("0");
    p.periodicSave_Time = IntOf(in.Lit());
    if (p.periodicSave_Time <= 0)
        p.periodicSave_Time = 15;
    {
        // Flags missing from the line are on.
        const QString line = in.Lit();
        // The file holds tenths: "8" gives 0.8. Outside 1 to 10, a missing field included, the
        // value goes back to 0.8.
        Gbl_Transparency = NumOf(Champ(line, 1)) / 10;
        if (!(Gbl_Transparency >= 0.1 && Gbl_Transparency <= 1.0))
            Gbl_Transparency = 0.8;
        auto flag = [&](int64_t k) { return Champ(line, k).isEmpty() || Flag(Champ(line, k)); };
        Fl_HelpTags = flag(2);
        p.fl_AttractionName = flag(3);
        Fl_Tools_Retractable = flag(4);
        p.fl_HighlightObjects = flag(5);
    }
    {
        const QString line = in.Lit();
        // The table grows to indexes 0 to 39 and is not shortened if longer. Character i of the
        // line belongs to tool i, and tools past the end of a short line are off.
        if (p.tools_In_Menu.LastIndex() < 39)
            p.tools_In_Menu.ResizeTo(39);
        for (int64_t i = 0; i < 40; ++i)
            p.tools_In_Menu(i) = i < line.size() && line.at(i) == u'1';
    }
    // The snap modes are on unless the line is exactly "0", and the order of the list is the order
    // in the file.
    for (bool* snap : { &Fl_Attir_Grille, &Fl_Attir_Centre, &Fl_Attir_Extremite, &Fl_Attir_Intersection,
             &Fl_Attir_Perpendiculaire, &Fl_Attir_Tangente })
        *snap = in.Lit() != QStringLiteral("0");
    p.fl_auto_retractable = in.Lit() != QStringLiteral("0");
    Fl_Vectorize = Flag(in.Lit());
    p.dim_handles = IntOf(in.Lit());
    {
        const QString line = in.Lit();
        Tab_TextSizes(0) = IntOf(Champ(line, 1));
        // A second field on this line replaces the s_DFSize read further up with the default font.
        if (!Champ(line, 2).isEmpty())
            p.s_DFSize = IntOf(Champ(line, 2));
    }
    for (int64_t i = 1; i <= 8; ++i)
        Tab_TextSizes(i) = IntOf(in.Lit());
    // Called once all nine sizes are in. Lit_Fichier_Preferences has already called it with the
    // built-in sizes, so a start that takes no file has had its call too.
    app.Update_MenuTextSize();
    // The file holds this flag twice. The line after Type_Offset is read later and decides, but
    // both must be taken to stay in step with the 50 lines of Structure_Valide.
    Fl_Parallel_ActiveLayer = Flag(in.Lit());
    p.fl_invert_Y_axis = Flag(in.Lit());
    {
        const QString line = in.Lit();
        Fl_Layers_Expanded = Flag(Champ(line, 1));
        p.fl_Option_InCutted = Flag(Champ(line, 2));
    }
    Nb_Offset = IntOf(in.Lit());
    Valeur_Offset = NumOf(in.Lit());
    Type_Offset = IntOf(in.Lit());
    Fl_Parallel_ActiveLayer = Flag(in.Lit());

    // Older files end before any of the groups below; each keeps its values when missing.
    if (!in.Fin()) {
        const QString line = in.Lit();
        // Indexes 0 to 7 must exist before they are written. Fields missing from the line read as
        // 0, so "1 0 2" also sets the last five modes to 0.
        if (Tab_Form_Command.LastIndex() < 7)
            Tab_Form_Command.ResizeTo(7);
        for (int64_t i = 0; i < 8; ++i)
            Tab_Form_Command(i) = IntOf(Champ(line, i + 1));
    }
    // Kept within 0 to 50: "200" gives 50 and a negative number gives 0.
    if (!in.Fin())
        Nb_Files_OpenRecent = std::clamp<int64_t>(IntOf(in.Lit()), 0, 50);
    if (!in.Fin())
        Fl_Scale_TextSize = Flag(in.Lit());
    if (!in.Fin())
        Fl_Scale_Arrows = Flag(in.Lit());
    if (!in.Fin()) {
        Dist_Parallel1 = NumOf(in.Lit());
        Dist_Parallel2 = NumOf(in.Lit());
        Nb_Parallel1 = IntOf(in.Lit());
        Nb_Parallel2 = IntOf(in.Lit());
        Mode_Parallel = IntOf(in.Lit());
        Valeur_Chanfrein = NumOf(in.Lit());
        Valeur_Conge = NumOf(in.Lit());
        Chanfrein_Type = IntOf(in.Lit());
        Conge_Type = IntOf(in.Lit());
        Fl_Scissor_Cut2 = Flag(in.Lit());
    }
    if (!in.Fin()) {
        // Names are parted by "><", so they may hold spaces. An empty line leaves the list empty,
        // and Apres_Preferences then fills it with every installed font.
        Liste_Fonts_Menu.RemoveAll();
        for (const QString& name : in.Lit().split(QStringLiteral("><")))
            if (!name.isEmpty())
                Liste_Fonts_Menu.Append(name);
    }
    if (!in.Fin()) {
        Place_Lue(in, Left_Composed_Lines, Top_Composed_Lines, limit);
        Coche_Si(menus.WindowsComposedLines, in.Lit());
    } else if (menus.WindowsComposedLines) {
        // A file from before this palette existed shows it, whereas a file that has the group and
        // says "0" leaves the item unmarked.
        menus.WindowsComposedLines->setChecked(true);
    }
    if (!in.Fin()) {
        const QString line = in.Lit();
        // A field that is missing reads as 0, the same value that stands for an unknown screen.
        Places_Screen_Width = IntOf(Champ(line, 1));
        Places_Screen_Height = IntOf(Champ(line, 2));
    }
}

QByteArray Octets(const vk::FileRef& file)
{
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly))
        throw vk::IOException(
            QStringLiteral("Cannot open %1 for reading: %2").arg(in.fileName(), in.errorString()));
    QByteArray bytes = in.readAll();
    // readAll returns what it got before an error without reporting it, so the error has to be
    // asked for; otherwise part of a file would pass for all of it.
    if (in.error() != QFileDevice::NoError)
        throw vk::IOException(QStringLiteral("Cannot read %1: %2").arg(in.fileName(), in.errorString()));
    return bytes;
}

// A damaged file is renamed in the program's own folder, so that the next closing writes a new
// one and the user can still look at it; a file elsewhere is left alone. What became of it, in
// the words the user reads.
QString Met_De_Cote(const vk::FileRef& file)
{
    // A vk::RuntimeException raised here becomes a text for the user. Remet_Les_Reglages is also
    // called from a catch block, and an exception leaving it would keep Lit_Preferences from
    // reaching Apres_Preferences.
    try {
        const vk::FileRef own = vk::applicationDataFolder().Child(QStringLiteral("Vorkanda"));
        if (file.Parent().NativePath() != own.NativePath())
            return Translation::dc_SettingsFileLeftWhereItIs();
        const vk::FileRef aside = own.Child(file.Name() + QStringLiteral(".damaged"));
        // An earlier damaged file is deleted to free the name, so only the latest one is kept.
        if (aside.Exists())
            aside.Delete();
        vk::FileRef moved = file;
        moved.MoveTo(aside);
        return Translation::dc_SettingsFileSetAside().arg(aside.NativePath());
    } catch (const vk::RuntimeException& e) {
        qWarning("Preferences: the damaged file could not be set aside: %s", qUtf8Printable(e.Message()));
        return Translation::dc_SettingsFileNotSetAside().arg(e.Message());
    }
}

// The settings of a damaged file are not taken: the user is told that the built-in ones are used
// and where the damaged file is now.
void Remet_Les_Reglages(const vk::FileRef& file)
{
    // The file is moved before the message is shown, because the message says what became of it.
    const QString where = Met_De_Cote(file);
    vk::MessageDialog message;
    message.Icon = vk::MessageIcon::Caution;
    message.Message = Translation::dc_SettingsReset();
    // Both texts go in with one call: a "%2" that happens to stand in the path is then left as it
    // is, where two calls in a row would replace it.
    message.Explanation = Translation::dc_SettingsFileDamaged().arg(file.NativePath(), where);
    vk::ui().showMessage(message);
}

} // namespace

void Vorkanda::Lit_Preferences()
{
    Lit_Fichier_Preferences();
    // This must come second, since it shows the palettes from the menu marks just read. It also
    // looks for the file again: once a damaged one is set aside and there is no older one, it lays
    // out the standard palettes.
    Apres_Preferences(*this);
}

void Vorkanda::Lit_Fichier_Preferences()
{
    const vk::FileRef file = Preferences::Fichier_A_Lire();
    // Unknown until a file tells it.
    Module1::Places_Screen_Width = 0;
    Module1::Places_Screen_Height = 0;
    try {
        Update_MenuTextSize();
        // When Is_Option_Key is true the file is neither read nor moved, so its settings are
        // passed over for this start only. Apres_Preferences asks the same question for the
        // palettes.
        if (file.isValid() && !Module1::Is_Option_Key()) {
            const int64_t limit = Limite_Haute();
            const QByteArray bytes = Octets(file);
            vk::LineReader reader(bytes);
            QStringList lines;
            while (!reader.EndOfFile())
                lines.append(reader.ReadLine());
            // Every line written ends with its line end: without one the last line was cut.
            const bool lastLineWhole = bytes.endsWith('\n') || bytes.endsWith('\r');
            // The whole file is judged before the first setting is assigned. The two readers write
            // straight into the shared settings, so a fault found halfway would leave a mixture of
            // file and built-in values.
            if (!lastLineWhole || !Preferences::Structure_Valide(lines)) {
                qWarning("Preferences: %s is damaged or cut short; the built-in settings are used",
                    qUtf8Printable(file.NativePath()));
                Remet_Les_Reglages(file);
            } else {
                Lecteur in(lines);
                const QString header = in.Lit();
                // The number starts after the fourteen characters "VorkandaPref V", so
                // "VorkandaPref V5.10" gives 5.1. A shorter header gives 0, which counts as an old
                // file.
                const double version = header.size() > 14 ? NumOf(header.mid(14)) : 0.0;
                Lit_Premieres_Sections(in, *Menus, limit);
                Lit_Dernieres_Sections(in, *this, version, limit);
            }
        }
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QStringLiteral("App1:Lit_Preferences"));
        // A file that has gone in the meantime is not announced as damaged, as there is nothing
        // left to set aside.
        if (file.isValid() && file.Exists())
            Remet_Les_Reglages(file);
    }
}
