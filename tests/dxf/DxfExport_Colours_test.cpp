// Colours sent out: the file carries every colour of an entity as its palette number, a custom one
// as its nearest number with the exact colour in its true colour group (420), which outside
// readers show, and in the program's own data, and an object is "by layer" only where it has its
// layer's very colour: two custom colours share one index, and an object of the one on a layer of
// the other keeps its own colour, in every kind of entity. A layer's custom colour is in its true
// colour group too, true black (0) as any other. Read back, every custom colour is the very colour
// sent.

#include "DxfExportFixture.h"

#include <algorithm>
#include <tuple>

using namespace dxftest;

namespace {

// The colour an object or layer shows, by the name of its red, green and blue.
std::string shown(int64_t index, const QString& hex)
{
    return Module1::Couleur_Enregistree(index, hex, 100).toQColor().name().toStdString();
}

} // namespace

TEST_F(DxfExport, ColoursGoOutAsNumbersAloneAndByLayerOnlyWhereTheyAreTheLayersOwn)
{
    const QString orange = QStringLiteral("&h00FF8000");
    const QString teal = QStringLiteral("&h00208080");
    const QString black = QStringLiteral("&h00000000");
    const int64_t tealLayer = addLayer(QStringLiteral("Teal"), -1, true);
    w().Tab_Layers(tealLayer)->hexCouleur = teal;
    // True black, whose true colour is 0.
    const int64_t blackLayer = addLayer(QStringLiteral("Black"), -1, true);
    w().Tab_Layers(blackLayer)->hexCouleur = black;
    // A layer switched off keeps its colour: the number negated.
    const int64_t offLayer = addLayer(QStringLiteral("Off"), -1, false);
    w().Tab_Layers(offLayer)->hexCouleur = orange;

    struct Case {
        const char* name;
        int64_t index;
        QString hex;
        int64_t layer;
        const char* number; // group 62 as an outside reader sees it; 256 by layer
        const char* rgb = "None"; // its true colour as the reader sees it
    };
    const char* const orangeRgb = "(255, 128, 0)";
    const Case cases[] = {
        { "palette colour", 5, {}, 0, "5" },
        { "its layer's colour", 7, {}, 0, "256" },
        { "custom colour", -1, orange, 0, "30", orangeRgb },
        { "white", 0, {}, 0, "255" },
        { "grey beyond 252", 253, {}, 0, "253" },
        { "grey of the palette's end", 258, {}, 0, "253" },
        { "custom colour on a layer of another", -1, orange, tealLayer, "30", orangeRgb },
        { "its custom layer's colour", -1, teal, tealLayer, "256" },
        { "true black", -1, black, 0, "7", "(0, 0, 0)" },
        { "its true black layer's colour", -1, black, blackLayer, "256" },
    };
    for (const Case& c : cases) {
        const auto l = line(0, 0, 10, 0, c.layer);
        l->CLine = c.index;
        l->Rares_Ecrits().hexColorLine = c.hex;
    }
    // The other entity kinds, each of the custom colour on the layer of the other; the polygon
    // filled in the layer's colour.
    const auto polygon = add(withPoints<Objet_Polygon>({ { 0, 0 }, { 50, 0 }, { 50, 50 }, { 0, 0 } }));
    polygon->isRempli = true;
    polygon->CFond = -1;
    polygon->Rares_Ecrits().hexColorBack = teal;
    const auto oval = add(withPoints<Objet_Oval>({ { 100, 100 }, { 160, 130 } }));
    const auto rect = add(withPoints<Objet_Rect>({ { 10, 10 }, { 60, 40 } }));
    const auto arc1 = arc(50, 50, 20, 20, 10, 120);
    const auto text = add(withPoints<Objet_String>({ { 10, 10 }, { 90, 40 } }));
    text->Texte = QStringLiteral("Hall");
    text->mFont = QStringLiteral("DejaVu Sans");
    for (const std::shared_ptr<Objet_Dessin>& o :
        std::initializer_list<std::shared_ptr<Objet_Dessin>> { polygon, oval, rect, arc1, text }) {
        o->Num_Layer = tealLayer;
        o->CLine = -1;
        o->Rares_Ecrits().hexColorLine = orange;
    }
    const auto hidden = line(0, 0, 10, 0, offLayer);
    hidden->CLine = -1;
    hidden->Rares_Ecrits().hexColorLine = orange;

    const QByteArray bytes = exportBytes();
    // Each custom colour once in its entity, right after its number.
    for (const auto& entity : entitiesOf(groupsOf(bytes))) {
        const QStringList trueColours = valuesOf(entity, 420);
        if (trueColours.isEmpty())
            continue;
        EXPECT_EQ(trueColours.size(), 1) << valueOf(entity, 0).toStdString();
        for (size_t k = 1; k < entity.size(); ++k)
            if (entity[k].code.trimmed() == QLatin1String("420")) {
                EXPECT_EQ(entity[k - 1].code.trimmed().toStdString(), "62") << valueOf(entity, 0).toStdString();
            }
    }
    const QStringList trueColours = valuesOf(groupsOf(bytes), 420);
    EXPECT_EQ(trueColours.count(QStringLiteral("2130048")), 2) << "the layer's own and the polygon's fill";
    EXPECT_EQ(trueColours.count(QStringLiteral("16744448")), 8) << "the off layer's own and 7 entities'";
    EXPECT_EQ(trueColours.count(QStringLiteral("0")), 2) << "the black layer's own and the true black line's";
    EXPECT_EQ(trueColours.size(), 12);
    const QString report = ezdxfReport(outPath(),
        QStringLiteral("print('version', doc.dxfversion)\n"
                       "for e in doc.modelspace():\n"
                       "    print('colour', e.dxftype(), e.dxf.color, e.rgb)\n"
                       "print('layer', doc.layers.get('Teal').color, doc.layers.get('Teal').rgb)\n"
                       "print('layer black', doc.layers.get('Black').color, doc.layers.get('Black').rgb)\n"
                       "off = doc.layers.get('Off')\n"
                       "print('layer off', off.is_off(), off.color, off.rgb)\n"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    QStringList lines { QStringLiteral("version AC1015") };
    for (const Case& c : cases)
        lines << QStringLiteral("colour LINE %1 %2").arg(QLatin1StringView(c.number), QLatin1StringView(c.rgb));
    lines << QStringLiteral("colour HATCH 134 (32, 128, 128)")
          << QStringLiteral("colour LWPOLYLINE 30 (255, 128, 0)")
          << QStringLiteral("colour ELLIPSE 30 (255, 128, 0)")
          << QStringLiteral("colour LWPOLYLINE 30 (255, 128, 0)")
          << QStringLiteral("colour ARC 30 (255, 128, 0)") << QStringLiteral("colour MTEXT 30 (255, 128, 0)")
          << QStringLiteral("layer 134 (32, 128, 128)") << QStringLiteral("layer black 7 (0, 0, 0)")
          << QStringLiteral("layer off True 30 (255, 128, 0)");
    for (const QString& expected : lines)
        EXPECT_TRUE(report.contains(expected + QLatin1Char('\n'))) << expected.toStdString() << "\n"
                                                                   << report.toStdString();

    // Read back, an object of its own colour on a layer of another shows its own colour, never
    // the layer's colour; an object of its layer's colour shows the layer's.
    const vk::Ref<WDessin> back = importBack(outPath(), true);
    ASSERT_EQ(back->Dim_Liste, w().Dim_Liste);
    const std::string tealShown = shown(-1, teal);
    const std::string orangeShown = shown(-1, orange);
    for (int64_t i = 1; i <= w().Dim_Liste; ++i) {
        Objet_Dessin& sent = *w().Liste_Objet(i);
        const Objet_Dessin& now = *back->Liste_Objet(i);
        if (sent.Num_Layer != tealLayer)
            continue;
        SCOPED_TRACE(i <= int64_t(std::size(cases)) ? cases[i - 1].name : sent.Return_Name().toStdString());
        EXPECT_EQ(shown(now.CLine, now.Rares().hexColorLine),
            sent.Rares().hexColorLine == teal ? tealShown : orangeShown);
        if (sent.isRempli) {
            EXPECT_EQ(shown(now.CFond, now.Rares().hexColorBack), tealShown);
        }
    }
    for (const auto& [name, colour, visible] : { std::tuple { "Teal", tealShown, true },
             std::tuple { "Off", orangeShown, false }, std::tuple { "Black", shown(-1, black), true } }) {
        const auto layer = std::find_if(back->Tab_Layers.begin(), back->Tab_Layers.end(),
            [&](const auto& l) { return l->NameLayer == QLatin1StringView(name); });
        ASSERT_NE(layer, back->Tab_Layers.end()) << name;
        EXPECT_EQ(shown((*layer)->Couleur, (*layer)->hexCouleur), colour) << name;
        EXPECT_EQ((*layer)->Fl_Visible, visible) << name;
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}
