// The general settings record: its defaults, the field-by-field copy, and the readers that take
// the front drawing's settings (round pens of the highlight, the scale in force).

#include "common/settings/Champs_TestSupport.h"
#include "common/settings/Data_Prefs.h"

#include "model/DrawingTestSupport.h"
#include "model/ModelWindowTestSupport.h"
#include "model/segments/Objet_Line_TestSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin_Highlight.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using recordtest::Champs;
using recordtest::texte;
// One digit per entry, so a failed comparison shows by its position which entry differs.
std::string texte(const vk::Array<bool>& v)
{
    std::string s;
    for (bool b : v)
        s += b ? '1' : '0';
    return s;
}

// Every field of the record, in declared order, as text.
Champs champs(const Data_Prefs& p)
{
    // The tests compare whole records through this list, so a field missing here is not tested at
    // all. A new field also needs a row at the same place in the table of defaults and a different
    // value in autresReglages().
    return {
        { "fl_Grid_visible", texte(p.fl_Grid_visible) },
        { "fl_DFBold", texte(p.fl_DFBold) },
        { "fl_DFItalic", texte(p.fl_DFItalic) },
        { "s_DFName", texte(p.s_DFName) },
        { "s_DFOption2", texte(p.s_DFOption2) },
        { "s_DFSize", texte(p.s_DFSize) },
        { "fl_DFUnderline", texte(p.fl_DFUnderline) },
        { "echelle", texte(p.echelle) },
        { "fl_Affiche_Unite", texte(p.fl_Affiche_Unite) },
        { "fl_DessinePage", texte(p.fl_DessinePage) },
        { "fl_Grid_dotted", texte(p.fl_Grid_dotted) },
        { "fl_Grid_Isometric", texte(p.fl_Grid_Isometric) },
        { "fl_PeriodicSave", texte(p.fl_PeriodicSave) },
        { "fl_Rulers", texte(p.fl_Rulers) },
        { "frac_Denominator", texte(p.frac_Denominator) },
        { "grid_Color", texte(p.grid_Color) },
        { "grid_Divisions", texte(p.grid_Divisions) },
        { "grid_hexColor", texte(p.grid_hexColor) },
        { "grid_X", texte(p.grid_X) },
        { "grid_Y", texte(p.grid_Y) },
        { "nb_virgule", texte(p.nb_virgule) },
        { "pas_Grille", texte(p.pas_Grille) },
        { "periodicSave_Time", texte(p.periodicSave_Time) },
        { "fl_RoundPen", texte(p.fl_RoundPen) },
        { "unite", texte(p.unite) },
        { "unite_Angle", texte(p.unite_Angle) },
        { "cross_Hair_Color", texte(p.cross_Hair_Color) },
        { "cross_Hair_hexColor", texte(p.cross_Hair_hexColor) },
        { "dim_handles", texte(p.dim_handles) },
        { "fl_AttractionName", texte(p.fl_AttractionName) },
        { "fl_auto_retractable", texte(p.fl_auto_retractable) },
        { "fl_Dotted_LongCrossHair", texte(p.fl_Dotted_LongCrossHair) },
        { "fl_invert_Y_axis", texte(p.fl_invert_Y_axis) },
        { "fl_LongCrossHair", texte(p.fl_LongCrossHair) },
        { "tools_In_Menu", texte(p.tools_In_Menu) },
        { "fl_Option_InCutted", texte(p.fl_Option_InCutted) },
        { "fl_zoom_lineWidth", texte(p.fl_zoom_lineWidth) },
        { "s_DLSize", texte(p.s_DLSize) },
        { "fl_HighlightObjects", texte(p.fl_HighlightObjects) },
    };
}

// A record whose every field differs from its default.
vk::Ref<Data_Prefs> autresReglages()
{
    // No value may equal its default, since the copy test could not tell such a field from one
    // that was never copied; that test checks this before it copies.
    auto p = vk::Ref<Data_Prefs>::make();
    p->fl_Grid_visible = false;
    p->fl_DFBold = true;
    p->fl_DFItalic = true;
    p->s_DFName = QStringLiteral("DejaVu Serif");
    p->s_DFOption2 = 2;
    p->s_DFSize = 18;
    p->fl_DFUnderline = true;
    p->echelle = 125.5;
    p->fl_Affiche_Unite = true;
    p->fl_DessinePage = true;
    p->fl_Grid_dotted = false;
    p->fl_Grid_Isometric = true;
    p->fl_PeriodicSave = false;
    p->fl_Rulers = false;
    p->frac_Denominator = 16;
    p->grid_Color = 12;
    p->grid_Divisions = 5;
    p->grid_hexColor = QStringLiteral("&h00FF8000");
    p->grid_X = 2.5;
    p->grid_Y = 3.25;
    p->nb_virgule = 2;
    // 0.1 has no exact binary form. texte() prints 17 significant digits, enough to tell any two
    // different doubles apart, so even a small rounding in the copy would show.
    p->pas_Grille = 0.1;
    p->periodicSave_Time = 5;
    p->fl_RoundPen = true;
    p->unite = -4.0;
    p->unite_Angle = 3.0;
    p->cross_Hair_Color = 7;
    p->cross_Hair_hexColor = QStringLiteral("&h000000FF");
    p->dim_handles = 11;
    p->fl_AttractionName = false;
    p->fl_auto_retractable = false;
    p->fl_Dotted_LongCrossHair = false;
    p->fl_invert_Y_axis = true;
    p->fl_LongCrossHair = false;
    // The first, a middle and the last entry change, which covers both ends of the list. Entry 5
    // must stay true, because the copy test later clears it in the source alone.
    p->tools_In_Menu(0) = false;
    p->tools_In_Menu(17) = false;
    p->tools_In_Menu(39) = false;
    p->fl_Option_InCutted = true;
    p->fl_zoom_lineWidth = false;
    p->s_DLSize = 1.5;
    p->fl_HighlightObjects = false;
    return p;
}

} // namespace

TEST(Data_Prefs, ANewRecordHoldsTheDefaults)
{
    // Forty ones stand for entries 0 to 39, all true.
    const std::string quarante(40, '1');
    // The rows follow the order of champs(), because two vectors are equal only if their pairs
    // match position by position.
    const Champs attendus = {
        { "fl_Grid_visible", "true" },
        { "fl_DFBold", "false" },
        { "fl_DFItalic", "false" },
        { "s_DFName", "\"\"" },
        { "s_DFOption2", "0" },
        { "s_DFSize", "12" },
        { "fl_DFUnderline", "false" },
        { "echelle", "50" },
        { "fl_Affiche_Unite", "false" },
        { "fl_DessinePage", "false" },
        { "fl_Grid_dotted", "true" },
        { "fl_Grid_Isometric", "false" },
        { "fl_PeriodicSave", "true" },
        { "fl_Rulers", "true" },
        { "frac_Denominator", "64" },
        { "grid_Color", "253" },
        { "grid_Divisions", "2" },
        { "grid_hexColor", "\"\"" },
        { "grid_X", "1" },
        { "grid_Y", "1" },
        { "nb_virgule", "4" },
        { "pas_Grille", "5.6692913385826778" },
        { "periodicSave_Time", "15" },
        { "fl_RoundPen", "false" },
        { "unite", "1" },
        { "unite_Angle", "2" },
        { "cross_Hair_Color", "252" },
        { "cross_Hair_hexColor", "\"\"" },
        { "dim_handles", "8" },
        { "fl_AttractionName", "true" },
        { "fl_auto_retractable", "true" },
        { "fl_Dotted_LongCrossHair", "true" },
        { "fl_invert_Y_axis", "false" },
        { "fl_LongCrossHair", "true" },
        { "tools_In_Menu", quarante },
        { "fl_Option_InCutted", "false" },
        { "fl_zoom_lineWidth", "true" },
        { "s_DLSize", "0.75" },
        { "fl_HighlightObjects", "true" },
    };
    Data_Prefs p;
    EXPECT_EQ(champs(p), attendus);
    EXPECT_EQ(p.pas_Grille, 5.669291338582678);
    // Indexes start at 0, so a last index of 39 means forty entries.
    EXPECT_EQ(p.tools_In_Menu.LastIndex(), 39);
    // Each record has its own tool list.
    Data_Prefs autre;
    // With shared storage, switching off a tool in one record would switch it off in the other
    // too.
    EXPECT_FALSE(p.tools_In_Menu.sharesStorageWith(autre.tools_In_Menu));
}

TEST(Data_Prefs, AffecteCopiesEveryFieldAndSharesNothing)
{
    const auto source = autresReglages();
    const Champs defauts = champs(Data_Prefs());
    const Champs changes = champs(*source);
    // Stops the test if a source field still has its default value, because the comparison after
    // the copy would then prove nothing about that field.
    for (size_t i = 0; i < defauts.size(); ++i)
        ASSERT_NE(changes[i], defauts[i]) << "the source must change " << defauts[i].first;

    auto copie = vk::Ref<Data_Prefs>::make();
    // Copying the array object keeps hold of the same storage, so this variable can later show
    // whether Affecte filled the existing list or put another in its place.
    const vk::Array<bool> listeAvant = copie->tools_In_Menu;
    copie->Affecte(source);

    EXPECT_EQ(champs(*copie), changes);
    // The copy keeps its own tool list, which now holds the source's entries.
    EXPECT_TRUE(copie->tools_In_Menu.sharesStorageWith(listeAvant));
    // Equal contents alone would also be seen if the copy simply pointed to the source's list, so
    // the storage is checked separately.
    EXPECT_FALSE(copie->tools_In_Menu.sharesStorageWith(source->tools_In_Menu));
    // Entry 5 and the name are changed in the source only after the copy; the copy must still show
    // the earlier values, true and DejaVu Serif.
    source->tools_In_Menu(5) = false;
    source->s_DFName = QStringLiteral("Changed later");
    EXPECT_TRUE(copie->tools_In_Menu(5));
    EXPECT_EQ(copie->s_DFName, QStringLiteral("DejaVu Serif"));
}

TEST(Data_Prefs, AffecteFromItselfChangesNothing)
{
    const auto p = autresReglages();
    const Champs avant = champs(*p);
    // Source and target are one object here, so a copy that emptied its target list before reading
    // the source would lose the entries.
    p->Affecte(p);
    EXPECT_EQ(champs(*p), avant);
}

TEST(Data_Prefs, AMissingSourceFailsBeforeAnyFieldIsCopied)
{
    const auto p = autresReglages();
    const Champs avant = champs(*p);
    // Comparing the whole record before and after shows that the null source is noticed before the
    // first write, so no half-copied record remains.
    EXPECT_THROW(p->Affecte(nullptr), vk::NilObjectException);
    EXPECT_EQ(champs(*p), avant);
}

// ---- Readers of the front drawing's settings

namespace {

// Adds nothing to RenduTest; it only gives these tests a suite name of their own.
class ReglagesDuDessin : public modeltest::RenduTest { };

} // namespace

// The highlight band of a segment ends square at the segment's ends, or rounded beyond them
// when the front drawing asks for round pens.
TEST_F(ReglagesDuDessin, TheHighlightTakesRoundEndsFromTheFrontDrawing)
{
    // Both settings are run, so the two end points must change with the flag and not merely be
    // coloured or blank by chance.
    for (const bool rond : { false, true }) {
        SCOPED_TRACE(rond ? "round pen" : "butt ends");
        Module1::Dessin_Courant->w_Data_Prefs->fl_RoundPen = rond;
        EXPECT_EQ(Stylo_Rond_Dessin_Courant(), rond);

        auto s = linetest::segment(60, 60, 180, 60);
        // The segment runs from x = 60 to 180. A band 20 pixels wide has a radius of 10, so round
        // ends reach from about 50 to 190.
        s->Ep_Trait = 10; // a band of 20 pixels
        rendu([&](vk::Graphics& g) { s->Highlight(g, 0, 0, 1.0, true); });
        // A point well inside the segment is coloured in both cases, which shows that something
        // was drawn at all.
        EXPECT_FALSE(blanc(100, 60));
        // x = 54 and x = 186 each lie 6 pixels beyond an end: inside a round end of radius 10, but
        // outside a square one.
        EXPECT_EQ(!blanc(54, 60), rond);
        EXPECT_EQ(!blanc(186, 60), rond);
    }
}

TEST_F(ReglagesDuDessin, AnInterruptedDisplayReturnsTheScaleInForce)
{
    auto s = linetest::segment(0, 0, 10, 0);
    // The object's scale of 20 differs from the drawing's 125, so the returned value tells which
    // of the two was used.
    s->Ech_Obj = 20;
    Module1::Dessin_Courant->w_Data_Prefs->echelle = 125;
    Module1::Palette_Edit = nullptr; // the display fails at once
    // Even though the display fails, the call returns normally, with the scale of the front
    // drawing.
    EXPECT_EQ(s->Affiche_Donnees(-1, 2, 2, 0, 0, false), 125.0);
    // The list must hold exactly one entry, so the failure is recorded once and under the name of
    // this method.
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Line:Affiche_Donnees") });
}
