// Writing the preferences file, at closing and whenever the user has changed what it keeps. The
// file is written aside and takes the place of the old one only once complete, so a failure keeps
// the previous preferences.

#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Windows.h"

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <iostream>

namespace {

using vk::Str;

// No separator of its own, so it can stand alone on a line or be strung together, as the forty
// tools of Ecrit_Dernieres_Sections are.
QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The same flag with its space in front, for a value that follows another on the same line.
QString SFlag(bool value)
{
    return value ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

// A palette index alone, or for a custom colour the nearest palette index, a space and the hex.
QString Paire_Couleur(int64_t index, const QString& hex)
{
    // A negative index marks a custom colour; only then does the hex follow.
    if (index >= 0)
        return Str(index);
    // The colour is first resolved from its hex, then looked up, so the first word of the line is
    // a palette index in both cases.
    const int64_t nearest = Module1::Return_Color_Index(Module1::Return_Color(index, hex, 100));
    return Str(nearest) + QStringLiteral(" ") + hex;
}

// A place of the program's, in screen pixels (Module1::Pixels_Ecran), on two lines; the second
// followed by `after`.
void Ecrit_Place(vk::LineWriter& out, int64_t left, int64_t top, const QString& after = QString())
{
    const QPoint pixels = Module1::Pixels_Ecran(left, top);
    out.WriteLine(Str(static_cast<int64_t>(pixels.x())));
    out.WriteLine(Str(static_cast<int64_t>(pixels.y())) + after);
}

// The first half of the text, window places first, then grid, dimension and unit settings. The
// lines carry no names: a value is known by its position alone, so a line added, dropped or moved
// here shifts the meaning of those after it, including what Ecrit_Dernieres_Sections writes next.
void Ecrit_Premieres_Sections(vk::LineWriter& out, const Vorkanda_MenuBar& menus)
{
    using namespace Module1;
    out.WriteLine(Preferences::Entete);
    if (Dessin_Courant) {
        // A drawing inside a parent widget takes its place from that parent; one without a parent
        // gives its own geometry.
        const QWidget* frame
            = Dessin_Courant->parentWidget() ? Dessin_Courant->parentWidget() : Dessin_Courant.get();
        const QRect r = frame->geometry();
        for (int v : { r.left(), r.top(), r.width(), r.height() })
            out.WriteLine(Str(Longueur_Pixels(v)));
    } else {
        // Without a drawing, four zeros hold the four lines of the geometry, so the lines below
        // keep their positions.
        for (int i = 0; i < 4; ++i)
            out.WriteLine(QStringLiteral("0"));
    }
    // A menu item that does not exist counts as unchecked: its line is still written, as 0.
    auto check = [&](QAction* item) { out.WriteLine(Flag(item && item->isChecked())); };
    Ecrit_Place(out, Left_Edit_Palette, Top_Edit_Palette);
    check(menus.WindowsEdit);
    Ecrit_Place(out, Left_Tools_Palette, Top_Tools_Palette);
    check(menus.WindowsTools);
    // The height shares the line of the top edge, after a space, so this palette takes two lines
    // for its place like the others.
    Ecrit_Place(out, Left_DialogLayers, Top_DialogLayers, QStringLiteral(" ") + Str(DialogLayers_Height));
    check(menus.WindowsLayers);
    Ecrit_Place(out, Left_Attir_Palette, Top_Attir_Palette);
    check(menus.WindowsAttirances);
    Ecrit_Place(out, Left_WMousePosition, Top_WMousePosition);
    check(menus.WindowsMouseposition);
    Ecrit_Place(out, Left_Attribut_Palette, Top_Attribut_Palette);
    check(menus.WindowAttribut);
    Ecrit_Place(out, Left_Text_Palette, Top_Text_Palette);
    check(menus.WindowsText);
    Ecrit_Place(out, Command_Line_Left, Command_Line_Top);
    check(menus.WindowsCommandLine);
    // The library has its width and height on lines of their own: with its check mark it takes
    // five lines, where the other palettes take three.
    Ecrit_Place(out, Left_Pallet_Library, Top_Pallet_Library);
    out.WriteLine(Str(Pallet_Library_Width));
    out.WriteLine(Str(Pallet_Library_Height));
    check(menus.WindowsLibrary);

    // Both objects are used without a test, so they must exist before the text is made.
    const Data_Prefs& p = *Gbl_Data_Prefs;
    const Data_Cote& c = *Gbl_Data_Cote;
    out.WriteLine(Flag(p.fl_Rulers));
    out.WriteLine(Flag(p.fl_Grid_visible) + SFlag(p.fl_Grid_dotted));
    out.WriteLine(Str(p.grid_X));
    out.WriteLine(Str(p.grid_Y));
    out.WriteLine(Str(p.grid_Divisions));
    out.WriteLine(Paire_Couleur(p.grid_Color, p.grid_hexColor));
    out.WriteLine(Flag(p.fl_LongCrossHair));
    out.WriteLine(Flag(p.fl_Dotted_LongCrossHair));
    out.WriteLine(Paire_Couleur(p.cross_Hair_Color, p.cross_Hair_hexColor));
    out.WriteLine(Str(c.Cote_L1));
    // Size and dash pattern share one line, the pattern being whatever text it gives of itself.
    out.WriteLine(Str(c.Cote_L2) + QStringLiteral(" ") + c.mPointille->Fichier_Texte());
    // The two texts beside the dimension are the user's and may hold spaces, so a longer mark
    // parts them: the line reads L3, a space, L4, then the R text, the D text and the flag, each
    // after /QZ/.
    const QString qz = QStringLiteral("/QZ/");
    out.WriteLine(Str(c.Cote_L3) + QStringLiteral(" ") + Str(c.Cote_L4) + qz + c.Cote_AdText_R + qz
        + c.Cote_AdText_D + qz + Flag(c.Cote_Flag_RD_G));
    out.WriteLine(Flag(c.Cote_L2Fixed));
    out.WriteLine(Flag(c.Cote_AfficheU));
    out.WriteLine(c.Cote_Fleche->Fichier_Texte());
    out.WriteLine(Str(c.Cote_Nb_virgule));
    out.WriteLine(Str(c.Cote_Frac_Denominator));
    out.WriteLine(Str(c.Cote_Unite));
    out.WriteLine(c.Cote_TextFont);
    out.WriteLine(Str(c.Cote_TextSize) + QStringLiteral(" ") + Str(c.Cote_Option1) + QStringLiteral(" ")
        + Str(c.Cote_Text_Pos));
    out.WriteLine(Str(c.Cote_LineSize));
    out.WriteLine(Flag(c.Cote_Flag_nozero));
    out.WriteLine(Flag(c.Cote_Flag_Tournetexte));
    out.WriteLine(Str(c.Cote_Tolerance));
    out.WriteLine(c.Cote_Tolerance_String1);
    out.WriteLine(c.Cote_Tolerance_String2);
    out.WriteLine(Str(c.Angle_Unite));
    out.WriteLine(Str(c.Angle_Nb_virgule));
    out.WriteLine(Flag(c.Angle_AfficheU));
    out.WriteLine(Str(p.pas_Grille));
    out.WriteLine(Str(p.unite));
    out.WriteLine(Str(p.unite_Angle));
    out.WriteLine(Str(p.nb_virgule));
    out.WriteLine(Str(p.frac_Denominator));
    out.WriteLine(Flag(p.fl_Affiche_Unite));
    out.WriteLine(Flag(p.fl_DessinePage));
    out.WriteLine(Str(p.echelle));
    // Three values on one line, the last taken from the globals and not from Gbl_Data_Prefs.
    out.WriteLine(
        Flag(p.fl_RoundPen) + SFlag(p.fl_zoom_lineWidth) + QStringLiteral(" ") + Str(Ep_Hatch_Texture));
}

// The second half, which continues directly after the first under the same rule of positions.
// Tables are written with a fixed number of entries, except the angles, which give their own
// length.
void Ecrit_Dernieres_Sections(vk::LineWriter& out, const Vorkanda_MenuBar& menus)
{
    using namespace Module1;
    const Data_Prefs& p = *Gbl_Data_Prefs;
    out.WriteLine(Str(ScrollBar_Speed));
    out.WriteLine(Str(TypePTTA));
    out.WriteLine(PTTA_Fleche->Fichier_Texte());
    out.WriteLine(TextFontPTTA);
    out.WriteLine(Str(TextSizePTTA));
    out.WriteLine(Str(LineSizePTTA));
    // The user's own angles, also while an isometric grid has put them aside.
    const vk::Array<double>& angles
        = Tab_ConstrainAngles_Saved.empty() ? Tab_ConstrainAngles : Tab_ConstrainAngles_Saved;
    // The last index and not the count: with three angles this line reads 2 and three lines
    // follow.
    out.WriteLine(Str(angles.LastIndex()));
    for (double angle : angles)
        out.WriteLine(Str(angle));
    // This loop and the three after it ask for fixed numbers of entries, 10, 16, 20 and 36,
    // without looking at the size of the tables, which must hold at least as many.
    for (int64_t i = 0; i < 10; ++i)
        out.WriteLine(Tab_Pointilles(i)->Fichier_Texte());
    for (int64_t i = 0; i < 16; ++i)
        out.WriteLine(Tab_Arrows(i)->Fichier_Texte());
    for (int64_t i = 0; i < 20; ++i)
        out.WriteLine(Tab_Hachures(i)->Fichier_Texte());
    // A texture writes itself to the output instead of returning one line of text as the other
    // styles do.
    for (int64_t i = 0; i < 36; ++i)
        Tab_Textures(i)->Fichier_Texte(out);
    // Entry 0 shares its line with the default size; entries 1 to 9 follow on a line each, ten
    // lines in all.
    out.WriteLine(Str(Tab_LinesThickness(0)) + QStringLiteral(" ") + Str(p.s_DLSize));
    for (int64_t i = 1; i <= 9; ++i)
        out.WriteLine(Str(Tab_LinesThickness(i)));
    out.WriteLine(Flag(Fl_ClicClic));
    Ecrit_Place(out, Left_ScriptTools, Top_ScriptTools);
    out.WriteLine(Flag(menus.WindowScript && menus.WindowScript->isChecked()));
    // The editor in use gives its own place; otherwise the place it had when it last closed.
    const bool editing = Palette_ScriptTools && Palette_ScriptTools->FlEditScrip && ::ScriptEdit::Existe();
    // Both coordinates follow the same choice, so the place is not half the window's and half the
    // saved one. The window is asked only when Existe has answered yes. The qualified names tell
    // the class ScriptEdit from the function of the same name in Module1.
    Ecrit_Place(out, editing ? static_cast<int64_t>(Module1::ScriptEdit().x()) : ScriptEdit_Left,
        editing ? static_cast<int64_t>(Module1::ScriptEdit().y()) : ScriptEdit_Top);
    out.WriteLine(p.s_DFName);
    out.WriteLine(Str(p.s_DFSize) + SFlag(p.fl_DFBold) + SFlag(p.fl_DFItalic) + SFlag(p.fl_DFUnderline)
        + QStringLiteral(" ") + Str(p.s_DFOption2));
    out.WriteLine(Str(Mode_Coupe) + SFlag(Fl_CutLines_Second));
    out.WriteLine(Str(PasteSpecial_Option));
    out.WriteLine(Flag(Fl_AntiAliasing));
    out.WriteLine(Flag(p.fl_PeriodicSave));
    out.WriteLine(Str(p.periodicSave_Time));
    // The transparency is kept in tenths, as a whole number: 0.7 gives 7, and 0.74 gives 7 as
    // well.
    out.WriteLine(Str(static_cast<int64_t>(std::llround(10 * Gbl_Transparency))) + SFlag(Fl_HelpTags)
        + SFlag(p.fl_AttractionName) + SFlag(Fl_Tools_Retractable) + SFlag(p.fl_HighlightObjects));
    QString tools;
    // Forty characters without spaces, whatever the length of the table. The index is tested
    // before the entry is read: a table whose last index is 2 gives its three flags, then 37
    // zeros.
    for (int64_t i = 0; i < 40; ++i)
        tools += Flag(i <= p.tools_In_Menu.LastIndex() && p.tools_In_Menu(i));
    out.WriteLine(tools);
    // The order of this list is the order of the six lines.
    for (bool snap : { Fl_Attir_Grille, Fl_Attir_Centre, Fl_Attir_Extremite, Fl_Attir_Intersection,
             Fl_Attir_Perpendiculaire, Fl_Attir_Tangente })
        out.WriteLine(Flag(snap));
    out.WriteLine(Flag(p.fl_auto_retractable));
    out.WriteLine(Flag(Fl_Vectorize));
    out.WriteLine(Str(p.dim_handles));
    out.WriteLine(Str(Tab_TextSizes(0)) + QStringLiteral(" ") + Str(p.s_DFSize));
    for (int64_t i = 1; i <= 8; ++i)
        out.WriteLine(Str(Tab_TextSizes(i)));
    out.WriteLine(Flag(Fl_Parallel_ActiveLayer));
    out.WriteLine(Flag(p.fl_invert_Y_axis));
    out.WriteLine(Flag(Fl_Layers_Expanded) + SFlag(p.fl_Option_InCutted));
    out.WriteLine(Str(Nb_Offset));
    out.WriteLine(Str(Valeur_Offset));
    out.WriteLine(Str(Type_Offset));
    out.WriteLine(Flag(Fl_Parallel_ActiveLayer));
    QString modes;
    // Eight numbers on one line, 0 standing for an entry the table lacks, each followed by a
    // space, the last one too: a table holding 3 and 1 gives 3 1 0 0 0 0 0 0 and a final space.
    for (int64_t i = 0; i < 8; ++i)
        modes += Str(i <= Tab_Form_Command.LastIndex() ? Tab_Form_Command(i) : 0) + QStringLiteral(" ");
    out.WriteLine(modes);
    out.WriteLine(Str(Nb_Files_OpenRecent));
    out.WriteLine(Flag(Fl_Scale_TextSize));
    out.WriteLine(Flag(Fl_Scale_Arrows));
    out.WriteLine(Str(Dist_Parallel1));
    out.WriteLine(Str(Dist_Parallel2));
    out.WriteLine(Str(Nb_Parallel1));
    out.WriteLine(Str(Nb_Parallel2));
    out.WriteLine(Str(Mode_Parallel));
    out.WriteLine(Str(Valeur_Chanfrein));
    out.WriteLine(Str(Valeur_Conge));
    out.WriteLine(Str(Chanfrein_Type));
    out.WriteLine(Str(Conge_Type));
    out.WriteLine(Flag(Fl_Scissor_Cut2));
    // An empty list still writes its line, left empty. Otherwise the names stand on one line with
    // >< between them, as font names may hold spaces.
    out.WriteLine(Liste_Fonts_Menu.empty()
            ? QString()
            : QStringList(Liste_Fonts_Menu.begin(), Liste_Fonts_Menu.end()).join(QStringLiteral("><")));
    Ecrit_Place(out, Left_Composed_Lines, Top_Composed_Lines);
    out.WriteLine(Flag(menus.WindowsComposedLines && menus.WindowsComposedLines->isChecked()));
    // The main screen's size is part of the text, so a change of screen alone makes
    // Ecrit_Reglages_Changes see different preferences.
    const QSize screen = Module1::MainScreenPixels();
    out.WriteLine(Str(static_cast<int64_t>(screen.width())) + QStringLiteral(" ")
        + Str(static_cast<int64_t>(screen.height())));
}

} // namespace

// Called at the closing and by Ecrit_Reglages_Changes. A failure to write ends here, in a message
// or in the list gathered for the closing, and does not stop the caller's next steps.
void Vorkanda::Ecrit_Preferences()
{
    try {
        const vk::FileRef folder = vk::userDataFolder();
        // Without a user folder the reference stays invalid, which Reglage_Inscriptible reports as
        // a missing settings folder.
        const vk::FileRef file = folder.isValid() ? folder.Child(Preferences::Nom_Fichier) : vk::FileRef();
        if (!Reglage_Inscriptible(*this, Translation::dc_ThePreferences(), file))
            return;
        // The text is complete in memory before the file is created, so an error while building it
        // leaves nothing half written.
        const QByteArray text = Texte_Preferences();
        vk::LineWriter out = vk::LineWriter::createFile(file.NativePath());
        out.WriteUtf8(text);
        out.Commit();
        // Remembered only after Commit has succeeded. If the writing throws, the former text stays
        // here, the next comparison still finds a difference and the writing is tried again.
        mPreferencesEcrites = text;
    } catch (const vk::IOException& e) {
        // A full disk, a folder gone read-only: told in words, as the other settings are.
        Dit_Reglages_Non_Ecrits(Translation::dc_ThePreferences(), e.Message());
    }
    VK_CATCH("App1:Ecrit_Preferences")
}

// Writes both halves to memory. The comparison after each input and the file itself rest on these
// same bytes: Suit_Reglages takes them as the starting state, so the text must depend on nothing
// but the settings, or the file would be rewritten at each input.
QByteArray Vorkanda::Texte_Preferences() const
{
    vk::LineWriter out = vk::LineWriter::inMemory();
    Ecrit_Premieres_Sections(out, *Menus);
    Ecrit_Dernieres_Sections(out, *Menus);
    return out.TakeBytes();
}

// Tells the reason itself before returning false, so the caller has only to give up. The invalid
// reference is dealt with first, as it names no file to be tested.
bool Reglage_Inscriptible(Vorkanda& app, const QString& what, const vk::FileRef& file)
{
    if (!file.isValid()) {
        app.Dit_Reglages_Non_Ecrits(what, Translation::dc_NoSettingsFolder());
        return false;
    }
    if (!file.IsWriteable()) {
        app.Dit_Reglages_Non_Ecrits(what, Module1::Raison_Non_Inscriptible(file));
        return false;
    }
    return true;
}

namespace {

// The system's words for why a setting could not be written, which settings written to one place
// share: what follows the file's name in the reason ("Cannot write "…": No space left on device"),
// or the whole reason where it names no file ("The folder “…” cannot be written.").
QString Cause(const QString& reason)
{
    // The last occurrence is sought, so a file name that itself holds these characters is passed
    // over. The 3 skips the quote, the colon and the space: Cannot write "a": Disk full gives Disk
    // full.
    const qsizetype named = reason.lastIndexOf(QStringLiteral("\": "));
    return named < 0 ? reason : reason.mid(named + 3);
}

// "The preferences", "The preferences and the list of recent files", "A, b and c".
QString Listed(const QStringList& whats)
{
    QStringList words;
    // Only the first name keeps its capital, the others being in mid-sentence.
    for (const QString& what : whats)
        words << (words.isEmpty() ? what : what.left(1).toLower() + what.mid(1));
    // Needs at least one name, as takeLast cannot be called on an empty list.
    const QString last = words.takeLast();
    return words.isEmpty()
        ? last
        : words.join(Translation::dc_ListSeparator()) + Translation::dc_ListLastSeparator() + last;
}

} // namespace

// One box for the settings that could not be written for one cause, each reason under the title.
void Vorkanda::TellNotWritten(const QStringList& whats, const QStringList& reasons)
{
    if (mFinSansReponse || mSessionEnding) {
        // A box would wait for an answer that never comes, and the end with it: at a session's
        // end, the session manager's own wait for the program too.
        const QString what = Listed(whats);
        const QString why = reasons.join(QStringLiteral("; "));
        std::cerr << "Vorkanda: " << Translation::dc_SettingsNotWrittenAtTheEnd().arg(what, why).toStdString()
                  << std::endl;
        // No one may be reading the error stream, so the same words are also handed on for the
        // next start.
        TellAtNextStart(what, why);
        return;
    }
    vk::MessageDialog message;
    message.Icon = vk::MessageIcon::Caution;
    message.Message = Translation::dc_SettingsNotWritten().arg(Listed(whats));
    // The number of settings, not of reasons, chooses between singular and plural: two settings
    // may share a single reason.
    message.Explanation = (whats.size() == 1 ? Translation::dc_GoesOnWithoutWritingIt()
                                             : Translation::dc_GoesOnWithoutWritingThem())
                              .arg(reasons.join(u'\n'));
    vk::ui().showMessage(message);
}

// Each setting is told once: a name already in mToldNotWritten is dropped along with its new
// reason, so a failure told during the run does not come back at the closing. While
// WriteSettingsAtClosing gathers, the failure is put aside instead of shown.
void Vorkanda::Dit_Reglages_Non_Ecrits(const QString& what, const QString& reason)
{
    if (mToldNotWritten.contains(what))
        return;
    mToldNotWritten.append(what);
    if (mGatheringNotWritten)
        mNotWritten.append({ what, reason });
    else
        TellNotWritten({ what }, { reason });
}

// Runs the three writings with their failures held back, then tells them grouped by cause. If two
// files fail with Disk full, their reasons differ by the file's name but Cause gives the same
// text, so one box lists both settings and both reasons.
void Vorkanda::WriteSettingsAtClosing()
{
    mGatheringNotWritten = true;
    mNotWritten.clear();
    Ecrit_Preferences();
    Save_OpenRecent();
    Save_CompositeLines();
    // Gathering ends before anything is told, so a later failure is told at once again.
    mGatheringNotWritten = false;
    QStringList causes;
    // The causes are kept once each, in the order they first came up, which is also the order of
    // the boxes.
    for (const auto& [what, reason] : mNotWritten) {
        if (!causes.contains(Cause(reason)))
            causes << Cause(reason);
    }
    for (const QString& cause : causes) {
        QStringList whats, reasons;
        for (const auto& [what, reason] : mNotWritten) {
            if (Cause(reason) != cause)
                continue;
            whats << what;
            // Settings that failed for word-for-word the same reason are all named, but the reason
            // is given once.
            if (!reasons.contains(reason))
                reasons << reason;
        }
        TellNotWritten(whats, reasons);
    }
    mNotWritten.clear();
}
