// The dimension-style record: its defaults, and the copy that takes the arrow head by value and
// leaves the dash pattern alone.

#include "common/settings/Champs_TestSupport.h"
#include "model/settings/Data_Cote.h"

#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "platform/base/Exceptions.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using recordtest::Champs;
using recordtest::texte;
// Type, Longueur1, Longueur2, Angle, Nombre, Delta, fl_rempli.
std::string texte(const TArrow& a)
{
    // The filled flag comes last here, though the full form of TArrow::Affecte takes it fifth:
    // Affecte(6, 12, 8, 25.0, true, 3, 5) reads back as "6 12 8 25 3 5 true".
    return texte(a.Type) + ' ' + texte(a.Longueur1) + ' ' + texte(a.Longueur2) + ' ' + texte(a.Angle) + ' '
        + texte(a.Nombre) + ' ' + texte(a.Delta) + ' ' + texte(a.fl_rempli);
}

// Every field that Affecte copies, in declared order, as text (the dash pattern apart).
Champs champs(const Data_Cote& c)
{
    // The head is dereferenced, so it enters the list by its values and two records with separate
    // but equal heads compare equal. The record must hold a head when this runs. The name beside
    // each value lets a failed comparison tell which field differs.
    return {
        { "Cote_AfficheU", texte(c.Cote_AfficheU) },
        { "Cote_Flag_nozero", texte(c.Cote_Flag_nozero) },
        { "Cote_Flag_Tournetexte", texte(c.Cote_Flag_Tournetexte) },
        { "Cote_Fleche", texte(*c.Cote_Fleche) },
        { "Cote_Frac_Denominator", texte(c.Cote_Frac_Denominator) },
        { "Cote_L1", texte(c.Cote_L1) },
        { "Cote_L2", texte(c.Cote_L2) },
        { "Cote_L3", texte(c.Cote_L3) },
        { "Cote_L2Fixed", texte(c.Cote_L2Fixed) },
        { "Cote_LineSize", texte(c.Cote_LineSize) },
        { "Cote_Nb_virgule", texte(c.Cote_Nb_virgule) },
        { "Cote_TextFont", texte(c.Cote_TextFont) },
        { "Cote_TextSize", texte(c.Cote_TextSize) },
        { "Cote_Tolerance", texte(c.Cote_Tolerance) },
        { "Cote_Tolerance_String1", texte(c.Cote_Tolerance_String1) },
        { "Cote_Tolerance_String2", texte(c.Cote_Tolerance_String2) },
        { "Cote_Unite", texte(c.Cote_Unite) },
        { "Angle_Unite", texte(c.Angle_Unite) },
        { "Angle_Nb_virgule", texte(c.Angle_Nb_virgule) },
        { "Angle_AfficheU", texte(c.Angle_AfficheU) },
        { "Cote_Option1", texte(c.Cote_Option1) },
        { "Cote_Text_Pos", texte(c.Cote_Text_Pos) },
        { "Cote_AdText_R", texte(c.Cote_AdText_R) },
        { "Cote_AdText_D", texte(c.Cote_AdText_D) },
        { "Cote_L4", texte(c.Cote_L4) },
        { "Cote_Flag_RD_G", texte(c.Cote_Flag_RD_G) },
    };
}

// Kept out of champs because Affecte does not copy the pattern: with it in the list, a correct
// copy would compare as different from its source.
std::vector<double> tirets(const Data_Cote& c)
{
    return std::vector<double>(c.mPointille->valeurs.begin(), c.mPointille->valeurs.end());
}

// A style whose every field differs from its default, the dash pattern included.
vk::Ref<Data_Cote> autreStyle()
{
    auto c = vk::Ref<Data_Cote>::make();
    c->Cote_AfficheU = true;
    c->Cote_Flag_nozero = true;
    c->Cote_Flag_Tournetexte = false;
    // Written into the head the record already owns. Each of the seven values differs from the
    // default head, "1 2 2 0 1 0 false", so a copy that drops one of them shows.
    c->Cote_Fleche->Affecte(6, 12, 8, 25.0, true, 3, 5);
    c->Cote_Frac_Denominator = 8;
    c->Cote_L1 = 7;
    c->Cote_L2 = 9;
    c->Cote_L3 = 30;
    c->Cote_L2Fixed = false;
    c->Cote_LineSize = 0.5;
    c->Cote_Nb_virgule = 1;
    c->Cote_TextFont = QStringLiteral("DejaVu Sans Mono");
    c->Cote_TextSize = 14;
    c->Cote_Tolerance = 2;
    c->Cote_Tolerance_String1 = QStringLiteral("+0.1");
    c->Cote_Tolerance_String2 = QStringLiteral("-0.2");
    c->Cote_Unite = 1000.0;
    c->Angle_Unite = 3;
    c->Angle_Nb_virgule = 8;
    c->Angle_AfficheU = false;
    c->Cote_Option1 = 9;
    c->Cote_Text_Pos = 2;
    c->Cote_AdText_R = QStringLiteral("Rayon ");
    c->Cote_AdText_D = QStringLiteral("\u00D8 ");
    c->Cote_L4 = 35;
    c->Cote_Flag_RD_G = true;
    // Two whole positive pairs, which TPointille::Affecte keeps as they are, against the single 0
    // of a new record.
    c->mPointille->Affecte({ 8, 4, 2, 4 });
    return c;
}

} // namespace

TEST(Data_Cote, ANewRecordHoldsTheDefaults)
{
    // The entries must stand in the order of champs, since they are compared position by position.
    // Strings carry their quotes in this text form, so an empty one reads as two quotes.
    const Champs attendus = {
        { "Cote_AfficheU", "false" },
        { "Cote_Flag_nozero", "false" },
        { "Cote_Flag_Tournetexte", "true" },
        { "Cote_Fleche", "1 2 2 0 1 0 false" },
        { "Cote_Frac_Denominator", "64" },
        { "Cote_L1", "5" },
        { "Cote_L2", "15" },
        { "Cote_L3", "0" },
        { "Cote_L2Fixed", "true" },
        { "Cote_LineSize", "0.25" },
        { "Cote_Nb_virgule", "4" },
        { "Cote_TextFont", "\"System\"" },
        { "Cote_TextSize", "10" },
        { "Cote_Tolerance", "0" },
        { "Cote_Tolerance_String1", "\"\"" },
        { "Cote_Tolerance_String2", "\"\"" },
        { "Cote_Unite", "1" },
        { "Angle_Unite", "2" },
        { "Angle_Nb_virgule", "4" },
        { "Angle_AfficheU", "true" },
        { "Cote_Option1", "0" },
        { "Cote_Text_Pos", "0" },
        { "Cote_AdText_R", "\"R = \"" },
        { "Cote_AdText_D", "\"D = \"" },
        { "Cote_L4", "20" },
        { "Cote_Flag_RD_G", "false" },
    };
    Data_Cote c;
    EXPECT_EQ(champs(c), attendus);
    // A pattern that was never set holds one 0, not an empty list.
    EXPECT_EQ(tirets(c), std::vector<double> { 0.0 });

    // Each record has its own head and pattern.
    Data_Cote autre;
    // Addresses are compared, not values: with a shared head, restyling one dimension would
    // restyle the other as well.
    EXPECT_NE(c.Cote_Fleche.get(), autre.Cote_Fleche.get());
    EXPECT_NE(c.mPointille.get(), autre.mPointille.get());
}

TEST(Data_Cote, AffecteCopiesTheValuesAndTheHeadByValueButNotTheDashPattern)
{
    const auto source = autreStyle();
    const Champs defauts = champs(Data_Cote());
    const Champs changes = champs(*source);
    // Guards the comparison further down. A field that has its default in the source, say Cote_L4
    // at 20 instead of 35, would look copied even if Affecte skipped it.
    for (size_t i = 0; i < defauts.size(); ++i)
        ASSERT_NE(changes[i], defauts[i]) << "the source must change " << defauts[i].first;

    auto copie = vk::Ref<Data_Cote>::make();
    const TArrow* teteAvant = copie->Cote_Fleche.get();
    const TPointille* motifAvant = copie->mPointille.get();
    // { 3, 3 } differs from the new record's { 0 } and from the source's { 8, 4, 2, 4 }, so the
    // last check detects a pattern that was reset as well as one that was copied.
    copie->mPointille->Affecte({ 3, 3 });
    copie->Affecte(source);

    EXPECT_EQ(champs(*copie), changes);
    // The head's values went into the copy's own head.
    EXPECT_EQ(copie->Cote_Fleche.get(), teteAvant);
    // The source's head changes after the copy. If both records shared it, the copy would now read
    // type 2 and length 40 instead of the values it took.
    source->Cote_Fleche->Affecte(2, 40, 60.0);
    EXPECT_EQ(texte(*copie->Cote_Fleche), "6 12 8 25 3 5 true");
    // The dash pattern is neither copied nor replaced.
    EXPECT_EQ(copie->mPointille.get(), motifAvant);
    // The parentheses keep the preprocessor from splitting the macro's arguments at the comma
    // inside the braces.
    EXPECT_EQ(tirets(*copie), (std::vector<double> { 3, 3 }));
}

TEST(Data_Cote, AffecteFromItselfChangesNothing)
{
    const auto c = autreStyle();
    const Champs avant = champs(*c);
    // Source and target are the same object, so a copy that cleared or replaced its head before
    // reading the source would lose the values here.
    c->Affecte(c);
    EXPECT_EQ(champs(*c), avant);
    EXPECT_EQ(tirets(*c), (std::vector<double> { 8, 4, 2, 4 }));
}

TEST(Data_Cote, AMissingSourceFailsBeforeAnyFieldIsCopied)
{
    // Starting from a style without defaults makes a reset visible too: had Affecte cleared any
    // field before noticing the null source, the comparison after the throw would fail.
    const auto c = autreStyle();
    const Champs avant = champs(*c);
    EXPECT_THROW(c->Affecte(nullptr), vk::NilObjectException);
    EXPECT_EQ(champs(*c), avant);
}
