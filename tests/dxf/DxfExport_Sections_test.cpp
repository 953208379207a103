// The fixed sections and the tables of an exported DXF file: the file's layout, its header values
// and handles, the line-type, layer and block-record tables, and the texture blocks.

#include "DxfExportFixture.h"

#include "platform/text/Numbers.h"

using namespace dxftest;

namespace {

// The index of the group (code, value) at or after `from`; -1 when there is none.
int64_t find(const std::vector<Group>& groups, const char* code, const char* value, int64_t from = 0)
{
    for (int64_t i = from; i < static_cast<int64_t>(groups.size()); ++i)
        if (groups[i].code == QLatin1String(code) && groups[i].value == QLatin1String(value))
            return i;
    return -1;
}

// The records of a table, each from its 0 group on.
std::vector<std::vector<Group>> recordsOf(const std::vector<Group>& groups, const char* table)
{
    std::vector<std::vector<Group>> records;
    int64_t i = find(groups, "2", table);
    if (i < 0)
        return records;
    for (++i; i < static_cast<int64_t>(groups.size()) && groups[i].value != QLatin1String("ENDTAB"); ++i) {
        if (groups[i].code == QLatin1String("0"))
            records.push_back({});
        if (!records.empty())
            records.back().push_back(groups[i]);
    }
    return records;
}

} // namespace

// An empty drawing in millimetres at the scale 1: the header and the objects section at their
// fixed lengths, extents from the untouched start values, the counted handles after the layer's,
// the end of the file; and an outside reader finds nothing to mend.
TEST_F(DxfExport, EmptyDrawingHasTheFixedLayout)
{
    w().w_Data_Prefs->unite = 1000.0;
    w().w_Data_Prefs->echelle = 1.0;
    const QByteArray bytes = exportBytes();
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GT(lines.size(), 900);
    EXPECT_TRUE(bytes.startsWith("0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1015\r\n"));
    EXPECT_EQ(lines[896], "0\r");
    EXPECT_EQ(lines[897], "ENDSEC\r"); // 898 lines of HEADER
    EXPECT_EQ(lines[899], "SECTION\r");
    EXPECT_TRUE(bytes.endsWith("0\r\nENDSEC\r\n0\r\nEOF\r\n\r\n"));

    const std::vector<Group> groups = groupsOf(bytes);
    const int64_t extmin = find(groups, "9", "$EXTMIN");
    EXPECT_EQ(groups[extmin + 1].value, vk::Str(10000000.0 * 1000.0 / 2834.6456692913384));
    EXPECT_EQ(groups[extmin + 3].value, QStringLiteral("-0.00000001"));
    const int64_t extmax = find(groups, "9", "$EXTMAX");
    EXPECT_EQ(groups[extmax + 1].value, QStringLiteral("0"));
    EXPECT_EQ(groups[extmax + 3].value, QStringLiteral("0.00000001"));
    const int64_t limmin = find(groups, "9", "$LIMMIN");
    EXPECT_EQ(groups[limmin + 1].value, QStringLiteral("0"));
    EXPECT_EQ(groups[find(groups, "9", "$HANDSEED") + 1].value, QStringLiteral("2D"));
    EXPECT_EQ(groups[find(groups, "2", "*Active") - 4].value, QStringLiteral("2C"));
    const auto layers = recordsOf(groups, "LAYER");
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(valueOf(layers[0], 5), QStringLiteral("10"));
    EXPECT_EQ(valueOf(layers[1], 5), QStringLiteral("2B"));
    EXPECT_EQ(valueOf(layers[1], 2), QStringLiteral("Plan"));
    EXPECT_TRUE(entitiesOf(groups).empty());
    // The OBJECTS section to the end of the file: 572 lines.
    const int64_t objects = find(groups, "2", "OBJECTS");
    // (The last group read is the file's empty last line.)
    EXPECT_EQ((static_cast<int64_t>(groups.size()) - 1 - (objects - 1)) * 2, 572);
    EXPECT_EQ(DXF_Module::DXF_NbLineTypes, -1);

    EXPECT_TRUE(ezdxfReport(outPath()).startsWith(QStringLiteral("audit 0 0\n")))
        << ezdxfReport(outPath()).toStdString();
}

// The extents cover each stroke as wide as its lineweight: a line of the widest lineweight
// (2.11 mm) reaches half that width before its start and to either side.
TEST_F(DxfExport, TheExtentsHoldHalfOfEachStrokesLineweightAboutIt)
{
    w().w_Data_Prefs->unite = 1000.0;
    w().w_Data_Prefs->echelle = 1.0;
    constexpr double pointsPerMm = 2.8346456692913384;
    line(0, 0, 100 * pointsPerMm, 0)->Ep_Trait = 2.11 * pointsPerMm;
    const std::vector<Group> groups = exportGroups();
    ASSERT_EQ(valuesOf(entitiesOf(groups)[0], 370), QStringList { QStringLiteral("211") });
    const int64_t extmin = find(groups, "9", "$EXTMIN");
    const int64_t extmax = find(groups, "9", "$EXTMAX");
    ASSERT_GE(extmin, 0);
    ASSERT_GE(extmax, 0);
    EXPECT_NEAR(groups[extmin + 1].value.toDouble(), -1.055, 1e-6);
    EXPECT_NEAR(groups[extmin + 2].value.toDouble(), -1.055, 1e-6);
    EXPECT_NEAR(groups[extmax + 2].value.toDouble(), 1.055, 1e-6);
}

// The writers of the import's one-entity files: the same header and tables with no drawing,
// handles from 42, and the line-type count the caller had.
TEST_F(DxfExport, TablesWithoutADrawingHoldTheFixedEntriesOnly)
{
    DXF_Module::DXF_NbLineTypes = 5;
    DXF_Module::DXF_Handle = 42;
    DXF_Module::DXF_OutStream stream;
    DXF_Module::DXF_Write_Header(stream, 0.0, 0.0);
    const qsizetype headerBytes = stream.Bytes().size();
    EXPECT_EQ(stream.Bytes().count('\n'), 898);
    DXF_Module::DXF_Write_Classes(stream, nullptr);
    EXPECT_EQ(stream.Bytes().count('\n'), 898 + 172);
    DXF_Module::DXF_Write_Tables(stream, nullptr);
    const std::vector<Group> groups = groupsOf(stream.Bytes().toByteArray());
    EXPECT_EQ(groups[find(groups, "9", "$HANDSEED") + 1].value, QStringLiteral("2C"));
    EXPECT_EQ(groups[find(groups, "2", "*Active") - 4].value, QStringLiteral("2B"));
    EXPECT_EQ(groups[find(groups, "2", "LTYPE") + 4].value, QStringLiteral("2"));
    EXPECT_EQ(recordsOf(groups, "LTYPE").size(), 3u);
    EXPECT_EQ(groups[find(groups, "2", "LAYER") + 4].value, QStringLiteral("1"));
    EXPECT_TRUE(recordsOf(groups, "LAYER").empty());
    EXPECT_EQ(recordsOf(groups, "BLOCK_RECORD").size(), 3u);
    EXPECT_EQ(DXF_Module::DXF_Handle, 42);
    EXPECT_EQ(DXF_Module::DXF_NbLineTypes, 5);
    EXPECT_TRUE(stream.Bytes().endsWith("0\r\nENDTAB\r\n0\r\nENDSEC\r\n"));
    EXPECT_GT(headerBytes, 0);
}

// Dash patterns become line types by their lengths alone, numbered in order of first appearance,
// gaps written negative; a pattern that ends on a dash gets a gap of 0, so that its record stays
// whole. Their records take the first handles, the layers the next ones.
TEST_F(DxfExport, DashPatternsBecomeLineTypes)
{
    const auto first = line(0, 0, 10, 0);
    first->isPointille = true;
    first->SPointille = pattern({ 4, 2 });
    const auto same = line(0, 5, 10, 5);
    same->isPointille = true;
    same->SPointille = pattern({ 4, 2 });
    same->SPointille->Name = QStringLiteral("another name");
    const auto odd = line(0, 9, 10, 9);
    odd->isPointille = true;
    odd->SPointille = pattern({ 4, 2, 3 });
    const auto solid = line(0, 12, 10, 12);
    solid->SPointille = pattern({ 1, 1 });

    const std::vector<Group> groups = exportGroups();
    const auto types = recordsOf(groups, "LTYPE");
    ASSERT_EQ(types.size(), 5u);
    EXPECT_EQ(groups[find(groups, "2", "LTYPE") + 4].value, QStringLiteral("3"));
    EXPECT_EQ(valueOf(types[3], 2), QStringLiteral("DASH0"));
    EXPECT_EQ(valueOf(types[3], 5), QStringLiteral("2B"));
    EXPECT_EQ(valueOf(types[3], 73), QStringLiteral("2"));
    EXPECT_EQ(valueOf(types[3], 40), QStringLiteral("6"));
    EXPECT_EQ(valuesOf(types[3], 49), (QStringList { QStringLiteral("4"), QStringLiteral("-2") }));
    EXPECT_EQ(valuesOf(types[3], 74), (QStringList { QStringLiteral("0"), QStringLiteral("0") }));
    EXPECT_EQ(valueOf(types[4], 2), QStringLiteral("DASH1"));
    EXPECT_EQ(valueOf(types[4], 5), QStringLiteral("2C"));
    EXPECT_EQ(valueOf(types[4], 73), QStringLiteral("4"));
    EXPECT_EQ(valueOf(types[4], 40), QStringLiteral("9"));
    EXPECT_EQ(valuesOf(types[4], 49),
        (QStringList {
            QStringLiteral("4"), QStringLiteral("-2"), QStringLiteral("3"), QStringLiteral("0") }));
    EXPECT_EQ(valueOf(recordsOf(groups, "LAYER")[1], 5), QStringLiteral("2D"));

    const auto entities = entitiesOf(groups);
    ASSERT_EQ(entities.size(), 4u);
    EXPECT_EQ(valueOf(entities[0], 6), QStringLiteral("DASH0"));
    EXPECT_EQ(valueOf(entities[1], 6), QStringLiteral("DASH0"));
    EXPECT_EQ(valueOf(entities[2], 6), QStringLiteral("DASH1"));
    EXPECT_EQ(valueOf(entities[3], 6), QStringLiteral("CONTINUOUS"));
    EXPECT_TRUE(ezdxfReport(outPath()).startsWith(QStringLiteral("audit 0 0\n")))
        << ezdxfReport(outPath()).toStdString();
}

// Layers: the fixed "0" first unless an exported layer bears that name, a hidden layer marked
// off by a negative colour, only visible ones under that scope; names through the "/" and
// trailing-blank rules, and two layers never become one, whatever the letter case. The header's
// layer drawn on is the active layer under the name the table gives it, or "0" when it is left out.
TEST_F(DxfExport, LayerTableFollowsTheScopeAndKeepsNamesApart)
{
    addLayer(QStringLiteral("Walls/Floor 1"), 3, false);
    addLayer(QStringLiteral("a/b/c "), 5, true);
    addLayer(QStringLiteral("PLAN"), 2, true);
    addLayer(QStringLiteral("Walls-Floor 1"), 4, true);
    line(0, 0, 10, 0, 1);
    line(0, 0, 10, 0, 4);

    std::vector<Group> groups = exportGroups();
    auto layers = recordsOf(groups, "LAYER");
    EXPECT_EQ(groups[find(groups, "2", "LAYER") + 4].value, QStringLiteral("5"));
    ASSERT_EQ(layers.size(), 6u);
    EXPECT_EQ(valueOf(layers[0], 2), QStringLiteral("0"));
    EXPECT_EQ(valueOf(layers[0], 5), QStringLiteral("10"));
    const QStringList names { valueOf(layers[1], 2), valueOf(layers[2], 2), valueOf(layers[3], 2),
        valueOf(layers[4], 2), valueOf(layers[5], 2) };
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("Plan"), QStringLiteral("Walls-Floor 1"), QStringLiteral("a-b-c-"),
            QStringLiteral("PLAN-2"), QStringLiteral("Walls-Floor 1-2") }));
    EXPECT_EQ(valueOf(layers[2], 62), QStringLiteral("-3"));
    EXPECT_EQ(valueOf(layers[3], 62), QStringLiteral("5"));
    auto entities = entitiesOf(groups);
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(valueOf(entities[0], 8), QStringLiteral("Walls-Floor 1"));
    EXPECT_EQ(valueOf(entities[1], 8), QStringLiteral("Walls-Floor 1-2"));
    EXPECT_TRUE(ezdxfReport(outPath()).startsWith(QStringLiteral("audit 0 0\n")))
        << ezdxfReport(outPath()).toStdString();

    // The layer drawn on is the active one as the table names it.
    const auto currentLayer = [](const std::vector<Group>& g) { return g[find(g, "9", "$CLAYER") + 1]; };
    w().Actif_Layer = 3;
    EXPECT_EQ(currentLayer(groups).code, QStringLiteral("8"));
    EXPECT_EQ(currentLayer(exportGroups()).value, QStringLiteral("PLAN-2"));

    DXF_Module::DXF_AllLayers = false;
    w().Tab_Layers(0)->NameLayer = QStringLiteral("0");
    // A hidden active layer is left out with the others: the layer drawn on is "0".
    w().Actif_Layer = 1;
    EXPECT_EQ(currentLayer(exportGroups()).value, QStringLiteral("0"));
    w().Actif_Layer = 0;
    groups = exportGroups();
    layers = recordsOf(groups, "LAYER");
    EXPECT_EQ(groups[find(groups, "2", "LAYER") + 4].value, QStringLiteral("5"));
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(valueOf(layers[0], 2), QStringLiteral("0"));
    EXPECT_EQ(valueOf(layers[0], 5), QStringLiteral("2B")); // the drawing's own layer "0"
    entities = entitiesOf(groups);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(valueOf(entities[0], 8), QStringLiteral("Walls-Floor 1"));
}

// A control character of a layer name (a line break of either kind, a tab, any other below the
// space) would end or break the value's line in the file: it becomes "_", in the layer's record
// and in its entities, and the outside reader finds the layers so named.
TEST_F(DxfExport, ControlCharactersOfALayerNameBecomeUnderscores)
{
    const struct {
        const char* name;
        const char* written;
    } cases[] = {
        { "A\nB", "A_B" },
        { "C\rD", "C_D" },
        { "E\tF", "E_F" },
        { "G\x01H", "G_H" },
        { "I\x1fJ", "I_J" },
    };
    for (const auto& c : cases)
        line(0, 0, 10, 0, addLayer(QString::fromLatin1(c.name), 3, true));

    const std::vector<Group> groups = exportGroups();
    const auto layers = recordsOf(groups, "LAYER");
    const auto entities = entitiesOf(groups);
    ASSERT_EQ(layers.size(), std::size(cases) + 2); // "0" and "Plan" first
    ASSERT_EQ(entities.size(), std::size(cases));
    QStringList written;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].written);
        EXPECT_EQ(valueOf(layers[i + 2], 2).toStdString(), cases[i].written);
        EXPECT_EQ(valueOf(entities[i], 8).toStdString(), cases[i].written);
        written.append(QStringLiteral("'%1'").arg(QLatin1String(cases[i].written)));
    }
    const QString report
        = ezdxfReport(outPath(), QStringLiteral("print('layers', [l.dxf.name for l in doc.layers])\n"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("layers ['0', 'Plan', ") + written.join(QStringLiteral(", "))))
        << report.toStdString();
    for (const auto& c : cases)
        EXPECT_TRUE(report.contains(QStringLiteral("\nLINE %1\n").arg(QLatin1String(c.written))))
            << report.toStdString();
}

TEST_F(DxfExport, ALayerThatIsNotPrintedIsNotPlotted)
{
    const int64_t draft = addLayer(QStringLiteral("Draft"), 3, true);
    w().Tab_Layers(draft)->Fl_AImprimer = false;
    addLayer(QStringLiteral("Walls"), 5, true);
    line(0, 0, 10, 0, draft);
    line(0, 5, 10, 5, draft + 1);
    exportGroups();
    const QString report = ezdxfReport(
        outPath(), QStringLiteral("for l in doc.layers: print('layer', l.dxf.name, l.dxf.plot)\n"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("layer Draft 0\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("layer Walls 1\n"))) << report.toStdString();
}

// Texture blocks: one per texture-bearing exported object in list order, standalone or held by a
// shape; record n, block n and the n-th insert are the same texture. A hidden one takes no
// number; the held texture's width and colour, the holder's layer, solid lines.
TEST_F(DxfExport, TexturesBecomeBlocksPlacedByInserts)
{
    const int64_t hidden = addLayer(QStringLiteral("Hidden"), 3, false);
    addLayer(QStringLiteral("Other"), 4, true);
    const auto standalone = texture({ 10, 20, 30, 40, 0, 0, 5, 5 });
    standalone->isPointille = true;
    standalone->SPointille = pattern({ 2, 2 });
    texture({ 1, 1, 2, 2 }, hidden);
    const auto rect = add(withPoints<Objet_Rect>({ { 0, 0 }, { 50, 50 } }));
    auto held = std::make_shared<Objet_Texture>();
    held->Tabx = { 0.0, 50.0 };
    held->Taby = { 25.0, 25.0 };
    held->CLine = 5;
    held->Ep_Trait = 3;
    held->Num_Layer = 0;
    rect->Rares_Ecrits().mObj_Texture = held;
    texture({}, 2);

    DXF_Module::DXF_AllLayers = false;
    const std::vector<Group> groups = exportGroups();
    const auto records = recordsOf(groups, "BLOCK_RECORD");
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(groups[find(groups, "2", "BLOCK_RECORD") + 4].value, QStringLiteral("4"));
    // A pattern (DASH0) and two exported layers take 2B, 2C and 2D; the records follow.
    EXPECT_EQ(DXF_Module::DXF_TextureRecordBase, 0x2D);
    EXPECT_EQ(valueOf(records[3], 2), QStringLiteral("Texture1"));
    EXPECT_EQ(valueOf(records[3], 5), QStringLiteral("2E"));
    EXPECT_EQ(valueOf(records[4], 2), QStringLiteral("Texture2"));
    EXPECT_EQ(valueOf(records[5], 2), QStringLiteral("Texture3"));

    // The blocks: the first two segments dashed, the held texture's line solid and in its own
    // colour and width, the empty texture a BLOCK with its ENDBLK.
    const int64_t blocks = find(groups, "2", "BLOCKS");
    const int64_t texture1 = find(groups, "2", "Texture1", blocks);
    const int64_t texture2 = find(groups, "2", "Texture2", blocks);
    const int64_t texture3 = find(groups, "2", "Texture3", blocks);
    ASSERT_GT(texture1, 0);
    ASSERT_GT(texture2, 0);
    ASSERT_GT(texture3, 0);
    const std::vector<Group> block1(groups.begin() + texture1, groups.begin() + texture2);
    EXPECT_EQ(valuesOf(block1, 0),
        (QStringList { QStringLiteral("LINE"), QStringLiteral("LINE"), QStringLiteral("ENDBLK"),
            QStringLiteral("BLOCK") }));
    EXPECT_EQ(valuesOf(block1, 6), (QStringList { QStringLiteral("DASH0"), QStringLiteral("DASH0") }));
    EXPECT_EQ(valuesOf(block1, 330).first(), QStringLiteral("2E"));
    const std::vector<Group> block2(groups.begin() + texture2, groups.begin() + texture3);
    EXPECT_EQ(valuesOf(block2, 6), (QStringList { QStringLiteral("CONTINUOUS") }));
    EXPECT_EQ(valueOf(block2, 62), QStringLiteral("5"));
    EXPECT_EQ(valueOf(block2, 370), QStringLiteral("106"));
    EXPECT_EQ(valuesOf(block2, 10).value(1), QStringLiteral("0"));
    EXPECT_EQ(valuesOf(block2, 11).value(0), QStringLiteral("50"));
    const int64_t endBlk3 = find(groups, "0", "ENDBLK", texture3);
    EXPECT_EQ(
        find(groups, "0", "LINE", texture3) == -1 || find(groups, "0", "LINE", texture3) > endBlk3, true);

    const auto entities = entitiesOf(groups);
    QStringList inserts;
    for (const auto& entity : entities)
        if (entity[0].value == QLatin1String("INSERT")) {
            inserts.append(valueOf(entity, 2));
            EXPECT_EQ(valuesOf(entity, 10) + valuesOf(entity, 20) + valuesOf(entity, 30),
                (QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") }));
        }
    EXPECT_EQ(inserts,
        (QStringList { QStringLiteral("Texture1"), QStringLiteral("Texture2"), QStringLiteral("Texture3") }));
    EXPECT_TRUE(ezdxfReport(outPath()).startsWith(QStringLiteral("audit 0 0\n")))
        << ezdxfReport(outPath()).toStdString();
}

// The drawing is flipped about 1.05 times its greatest y plus its least one, and scaled by the
// scale per metre times the file unit's count per metre: the drawing's own unit where the header
// can name it and the import reads it back (feet and inches go out in inches), else millimetres
// at the scale 1 exactly and metres at any other. The header names that unit, so a reader that
// goes by it (an insert into a plan of other units) takes the plan at its size.
TEST_F(DxfExport, ScaleAndFlip)
{
    const auto l = line(0, 0, 2834.6456692913384, 0);
    line(10, 100, 20, 200);
    constexpr double Inches = 39.37007874015748;
    const struct {
        double unit; // the drawing's
        double echelle;
        double perMetre; // file units
        const char* units; // $INSUNITS
        const char* name; // as ezdxf reads it
    } cases[] = {
        { 1000, 1.0, 1000, "4", "Millimeters" },
        { 1000, 50.0, 1000, "4", "Millimeters" },
        { 100, 2.0, 100, "5", "Centimeters" },
        { 1, 1.0, 1, "6", "Meters" },
        { 1, 50.0, 1, "6", "Meters" },
        { -2, 10.0, 3.280839895013123, "2", "Feet" },
        { -3, 1.0, Inches, "1", "Inches" },
        { -4, 48.0, Inches, "1", "Inches" },
        { -5, 1.0, Inches, "1", "Inches" },
        // Drawing units and kilometres, which the import does not offer.
        { -1, 1.0, 1000, "4", "Millimeters" },
        { -1, 1.0000001, 1, "6", "Meters" },
        { 0.001, 2.0, 1, "6", "Meters" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " at " + std::to_string(c.echelle));
        w().w_Data_Prefs->unite = c.unit;
        w().w_Data_Prefs->echelle = c.echelle;
        const std::vector<Group> groups = exportGroups();
        const auto entities = entitiesOf(groups);
        ASSERT_EQ(entities.size(), 2u);
        for (size_t i = 0; i + 1 < groups.size(); ++i) {
            if (groups[i].code == QLatin1String("9") && groups[i].value == QLatin1String("$INSUNITS")) {
                EXPECT_EQ(groups[i + 1].value, QLatin1String(c.units));
            }
        }
        const double s = c.perMetre * c.echelle / 2834.6456692913384;
        EXPECT_NEAR(
            vk::Val(valueOf(entities[0], 11)), c.perMetre * c.echelle, 1e-12 * c.perMetre * c.echelle);
        EXPECT_NEAR(vk::Val(valueOf(entities[1], 20)), (1.05 * 200 + 0) * s - 100 * s, 1e-12 * 200 * s);
        EXPECT_EQ(DXF_Module::DXF_Scale, c.echelle / 2834.6456692913384);
        const QString units = ezdxfReport(outPath(),
            QStringLiteral("print('units', doc.units, ezdxf.units.InsertUnits(doc.units).name)\n"));
        EXPECT_TRUE(units.contains(QStringLiteral("units %1 %2").arg(c.units, c.name)))
            << units.toStdString();
    }
    (void)l;
}

// The writer's own line-weight steps, always brought down.
TEST(DxfLineWeight, WidthsAreBroughtDownToTheStandardWeights)
{
    const double saved = Module1::Points_Par_Metre;
    Module1::Points_Par_Metre = 2834.6456692913384;
    const struct {
        double width;
        const char* weight;
    } cases[] = { { 0.1, "0" }, { 0.14, "5" }, { 0.5, "18" }, { 0.75, "25" }, { 1, "35" }, { 3, "106" },
        { 5, "158" }, { 5.95, "200" }, { 6, "211" }, { 1e300, "211" }, { -1, "0" }, { std::nan(""), "0" } };
    for (const auto& c : cases)
        EXPECT_EQ(DXF_Module::DXF_LineWeight(c.width), QByteArray(c.weight)) << c.width;
    Module1::Points_Par_Metre = saved;
}

// Texts in code page 1252, with the characters it lacks as "\U+" and four hexadecimal digits, a
// character beyond sixteen bits as the two halves of its pair.
TEST(DxfText, CharactersOutsideTheCodePageAreEscaped)
{
    EXPECT_EQ(DXF_Module::Encode_DXF_Text(u"Caf\u00e9 \u20ac \u03c3x"), QByteArray("Caf\xe9 \x80 \\U+03C3x"));
    EXPECT_EQ(DXF_Module::Encode_DXF_Text(u"\U0001F600!"), QByteArray("\\U+D83D\\U+DE00!"));
    // The C1 controls, those read from the bytes the code page leaves undefined among them.
    EXPECT_EQ(DXF_Module::Encode_DXF_Text(u"\u0081\u008D\u008F\u0090\u009D\u0080\u009F\u00A0"),
        QByteArray("\\U+0081\\U+008D\\U+008F\\U+0090\\U+009D\\U+0080\\U+009F\xA0"));
    const char16_t halves[] = { u'a', 0xD83D, u'b', 0xDE00 };
    EXPECT_EQ(DXF_Module::Encode_DXF_Text(QStringView(halves, 4)), QByteArray("a?b?"));
    EXPECT_EQ(DXF_Module::Handle_Text(255), QByteArray("FF"));
    EXPECT_EQ(DXF_Module::Handle_Text(256), QByteArray("100"));
    EXPECT_EQ(DXF_Module::DXF_Layer_Name(QStringLiteral("Plan  ")), QStringLiteral("Plan -"));
    EXPECT_EQ(DXF_Module::DXF_Layer_Name(QStringLiteral(" ")), QStringLiteral("-"));
}
