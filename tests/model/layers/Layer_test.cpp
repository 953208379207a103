/*
 * Checks the text record of a Layer: Fichier_Texte writes the fields as one tab-separated line,
 * and Lit_Fichier reads such a line back for a given file version. The version selects the name's
 * encoding and which fields are taken from the line. Tests that read a line start from initLayer,
 * so a value the record does not supply can be recognised by what Init gave it. The later tests
 * feed old, short and damaged lines and pin the fallback values.
 */
#include "model/layers/Layer.h"

#include "platform/text/Encodings.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Starting state for the reading tests: empty name, scale 1, Couleur 7, first_object 1, Trans 100,
// visible and printable.
Layer initLayer()
{
    Layer layer;
    layer.Init(1.0, QString());
    return layer;
}

TEST(Layer, NewAndInitDefaults)
{
    Layer layer;
    EXPECT_TRUE(layer.NameLayer.isEmpty());
    EXPECT_EQ(layer.Couleur, 0);
    // One expectation covers four flags: the OR is false only if all of them are.
    EXPECT_FALSE(layer.Fl_Visible || layer.Fl_Actif || layer.Fl_AImprimer || layer.Fl_Color);
    EXPECT_EQ(layer.Scale, 0);
    EXPECT_EQ(layer.Trans, 100);
    EXPECT_EQ(layer.first_object, 0);
    EXPECT_EQ(layer.nombre_object, 0);

    // Dirty values set first show what Init resets (colour text and flags) and what it leaves
    // alone.
    layer.Trans = 40;
    layer.hexCouleur = QStringLiteral("&h00FF0000");
    layer.Fl_Actif = layer.Fl_Color = true;
    layer.Init(50, QStringLiteral("Plan"));
    EXPECT_EQ(layer.NameLayer, QStringLiteral("Plan"));
    EXPECT_EQ(layer.Couleur, 7);
    EXPECT_TRUE(layer.hexCouleur.isEmpty());
    EXPECT_TRUE(layer.Fl_Visible);
    EXPECT_TRUE(layer.Fl_AImprimer);
    EXPECT_FALSE(layer.Fl_Actif);
    EXPECT_FALSE(layer.Fl_Color);
    EXPECT_EQ(layer.Scale, 50);
    EXPECT_EQ(layer.first_object, 1);
    EXPECT_EQ(layer.nombre_object, 0);
    EXPECT_EQ(layer.Trans, 40); // Init keeps the opacity
}

TEST(Layer, RecordRoundTrip)
{
    Layer layer;
    // Ω and the Chinese characters do not exist in Windows-1252, so this name survives only if it
    // is read as UTF-8.
    layer.Init(2.5, QString::fromUtf8("Façade Ω 平面"));
    layer.Couleur = -1;
    layer.hexCouleur = QStringLiteral("&h00336699");
    layer.Fl_Actif = true;
    layer.Fl_Visible = false;
    layer.Fl_Color = true;
    layer.Fl_AImprimer = false;
    layer.first_object = 12;
    layer.nombre_object = 30;
    layer.Trans = 35;

    const QString line = layer.Fichier_Texte();
    // Field order: name, scale, Couleur, Fl_Actif, Fl_Visible, Fl_Color, first_object,
    // nombre_object, Fl_AImprimer, hexCouleur, Trans. The print flag comes after the object range,
    // not beside the other flags.
    EXPECT_EQ(line, QString::fromUtf8("Façade Ω 平面\t2.5\t-1\t1\t0\t1\t12\t30\t0\t&h00336699\t35"));

    // Every value in the line differs from what Init sets, so a field that was not read would fail
    // below.
    Layer back = initLayer();
    back.Lit_Fichier(line.toUtf8(), 5.4);
    EXPECT_EQ(back.NameLayer, layer.NameLayer);
    EXPECT_EQ(back.Scale, 2.5);
    EXPECT_EQ(back.Couleur, -1);
    EXPECT_EQ(back.hexCouleur, layer.hexCouleur);
    EXPECT_TRUE(back.Fl_Actif);
    EXPECT_FALSE(back.Fl_Visible);
    EXPECT_TRUE(back.Fl_Color);
    EXPECT_FALSE(back.Fl_AImprimer);
    EXPECT_EQ(back.first_object, 12);
    EXPECT_EQ(back.nombre_object, 30);
    EXPECT_EQ(back.Trans, 35);
}

TEST(Layer, RecordLineShape)
{
    Layer layer = initLayer();
    // The empty colour text still takes its place between two tabs, which keeps Trans the eleventh
    // field.
    EXPECT_EQ(layer.Fichier_Texte(), QStringLiteral("\t1\t7\t0\t1\t0\t1\t0\t1\t\t100"));
    // A tab or line break in the name or colour text would break the record.
    layer.NameLayer = QStringLiteral("a\tb\r\nc");
    EXPECT_EQ(layer.Fichier_Texte().split(QLatin1Char('\t')).size(), 11);
    // Tab, CR and LF each become one space, so the CR LF pair leaves two.
    EXPECT_TRUE(layer.Fichier_Texte().startsWith(QStringLiteral("a b  c\t")));
    // A typed name gets the same cleaning before it is stored.
    EXPECT_EQ(
        Layer::Nettoie_Nom(QStringLiteral("Rez\tde\nchaussée\r")), QString::fromUtf8("Rez de chaussée "));
}

TEST(Layer, OlderVersionsKeepWhatTheyLack)
{
    // Version 3.0: six fields, the rest keeps the values of Init.
    Layer v30 = initLayer();
    // The line carries eleven fields on purpose: at 3.0 the version, not the field count, decides,
    // and everything after the sixth is ignored.
    v30.Lit_Fichier("Top\t20\t3\t1\t0\t1\t99\t99\t0\tX\t5", 3.0);
    EXPECT_EQ(v30.NameLayer, QStringLiteral("Top"));
    EXPECT_EQ(v30.Scale, 20);
    EXPECT_EQ(v30.Couleur, 3);
    EXPECT_TRUE(v30.Fl_Actif);
    EXPECT_FALSE(v30.Fl_Visible);
    EXPECT_TRUE(v30.Fl_Color);
    EXPECT_EQ(v30.first_object, 1);
    EXPECT_EQ(v30.nombre_object, 0);
    EXPECT_TRUE(v30.Fl_AImprimer);
    EXPECT_TRUE(v30.hexCouleur.isEmpty());
    EXPECT_EQ(v30.Trans, 100);

    // Version 1.5: colour 255, flags from fields 6 to 8.
    Layer v15 = initLayer();
    // Fields 6 to 8 are 0, 1, 0. Fields 4 and 5 are both 1, so taking the flags from the newer
    // position would set Fl_Actif and fail.
    v15.Lit_Fichier("Old\t1\t1\t1\t1\t0\t1\t0", 1.5);
    EXPECT_EQ(v15.Couleur, 255);
    EXPECT_FALSE(v15.Fl_Actif);
    EXPECT_TRUE(v15.Fl_Visible);
    EXPECT_FALSE(v15.Fl_Color);

    // From 3.1 on, ten fields keep Trans, eleven read it.
    Layer ten = initLayer();
    // The trailing tab makes an empty tenth field.
    ten.Lit_Fichier("L\t1\t7\t0\t1\t0\t4\t2\t1\t", 3.1);
    EXPECT_EQ(ten.first_object, 4);
    EXPECT_EQ(ten.nombre_object, 2);
    EXPECT_EQ(ten.Trans, 100);
    Layer eleven = initLayer();
    eleven.Lit_Fichier("L\t1\t7\t0\t1\t0\t4\t2\t1\t\t60", 3.1);
    EXPECT_EQ(eleven.Trans, 60);
}

TEST(Layer, NameEncodingFollowsTheVersion)
{
    const QString name = QString::fromUtf8("Ébauche");
    // É is one byte in Windows-1252 and two in UTF-8, so decoding with the wrong one gives another
    // name.
    const QByteArray legacy = vk::encodeWindows1252(name) + "\t1\t7\t1\t1\t0";
    const QByteArray utf8 = name.toUtf8() + "\t1\t7\t1\t1\t0";

    Layer at35 = initLayer();
    // 3.5 itself still reads as Windows-1252; UTF-8 applies just above it.
    at35.Lit_Fichier(legacy, 3.5);
    EXPECT_EQ(at35.NameLayer, name);
    Layer above = initLayer();
    above.Lit_Fichier(utf8, 3.51);
    EXPECT_EQ(above.NameLayer, name);
}

TEST(Layer, DamagedFieldsReadAsZeroOrFalse)
{
    struct Case {
        const char* flag;
        bool value;
    };
    // A flag is true only for the exact text 1: neither another number nor a trailing space is
    // accepted.
    for (const Case& c : { Case { "0", false }, Case { "2", false }, Case { "true", false },
             Case { "", false }, Case { "1", true }, Case { "1 ", false } }) {
        SCOPED_TRACE(c.flag);
        Layer layer = initLayer();
        layer.Lit_Fichier(QByteArray("L\t1\t7\t") + c.flag, 5.4);
        EXPECT_EQ(layer.Fl_Actif, c.value);
    }

    Layer numbers = initLayer();
    // Fractions are cut towards zero (7.9 gives 7, -1.5 gives -1), 1e300 is held at the largest
    // int64, and NaN gives 0.
    numbers.Lit_Fichier("L\t0.5\t7.9\t1\t1\t0\t-1.5\t1e300\t1\t\tNaN", 5.4);
    EXPECT_EQ(numbers.Scale, 0.5);
    EXPECT_EQ(numbers.Couleur, 7);
    EXPECT_EQ(numbers.first_object, -1);
    EXPECT_EQ(numbers.nombre_object, INT64_MAX);
    EXPECT_EQ(numbers.Trans, 0);

    // A short line: the missing fields read empty, 0 or false; nothing is reported.
    Layer shortLine = initLayer();
    shortLine.Lit_Fichier("Only a name", 5.4);
    EXPECT_EQ(shortLine.NameLayer, QStringLiteral("Only a name"));
    EXPECT_EQ(shortLine.Couleur, 0);
    EXPECT_FALSE(shortLine.Fl_Visible);
    EXPECT_EQ(shortLine.first_object, 0);
    // Trans is the exception among the missing numbers: without an eleventh field it keeps 100
    // instead of reading 0.
    EXPECT_EQ(shortLine.Trans, 100);
    EXPECT_EQ(shortLine.Scale, 1.0);

    // Layer scales divide in unit conversions: a scale that is not a positive finite number
    // reads as 1.
    for (const char* scale : { "abc", "", "0", "-2", "NaN", "INF", "1e400" }) {
        SCOPED_TRACE(scale);
        Layer layer = initLayer();
        // 1e400 is beyond the range of a double, so it counts as not finite.
        layer.Lit_Fichier(QByteArray("L\t") + scale + "\t7\t1\t1\t0", 5.4);
        EXPECT_EQ(layer.Scale, 1.0);
    }

    Layer empty = initLayer();
    empty.Lit_Fichier(QByteArray(), 5.4);
    EXPECT_TRUE(empty.NameLayer.isEmpty());
}

} // namespace
