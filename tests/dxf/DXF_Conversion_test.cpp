#include "DxfReaderTest.h"

#include "dxf/export/DXF_Writer.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>

using namespace DXF_Module;

namespace {

// A pattern HATCH after its (0, "HATCH") pair: the rectangle (0, 0)-(10, 3) filled with
// horizontal lines one unit apart; `header` before the pattern name, `after` after it.
std::string patternHatch(
    const std::string& header = "", const std::string& after = "", const char* spacing = "1")
{
    return "5\n2F\n100\nAcDbHatch\n8\n0\n" + header + "2\nANSI31\n70\n0\n71\n0\n" + after
        + "91\n1\n92\n7\n72\n0\n73\n1\n93\n4\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n3\n10\n0\n20\n3\n97\n0"
          "\n"
          "75\n0\n76\n1\n78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n"
        + spacing + "\n79\n0\n98\n0\n0\nNEXT\n";
}

const char* spline = "5\n1A\n100\nAcDbSpline\n8\nWalls\n370\n25\n71\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n"
                     "20\n10\n0\nNEXT\n";

class DxfConversion : public vktest::DxfReaderTest {
protected:
    void useConverter(const QString& path) { DXF_Converter = vk::FileRef(path); }
    void useOurConverter() { useConverter(QStringLiteral(VK_CONVERTER_PROGRAM)); }

    QString readHatch(const std::string& text)
    {
        auto stream = vktest::dxf(text.c_str());
        return Read_DXF_Hatch(stream);
    }

    // A converter that notes each run in `log`, then runs ours.
    QString countingConverter()
    {
        const QString script = mFolder.filePath(QStringLiteral("counting"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho run >> '" + mFolder.filePath(QStringLiteral("log")).toUtf8() + "'\nexec '"
            + QByteArray(VK_CONVERTER_PROGRAM) + "' \"$@\"\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }
    int64_t runs()
    {
        QFile log(mFolder.filePath(QStringLiteral("log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
    }

    QTemporaryDir mFolder;
};

} // namespace

TEST_F(DxfConversion, APatternHatchBecomesOneTextureOfItsLines)
{
    useOurConverter();
    DXF_Scale = 2;
    DXF_LayerScale = 50;
    auto dashes = vk::Ref<TPointille>::make();
    dashes->Affecte({ 4, 2 });
    DXF_LTypes.Append(dashes);
    DXF_LTypeNames.Append(QStringLiteral("DASHED"));
    DXF_NbLTypes = 0;
    EXPECT_EQ(readHatch(patternHatch("6\nDashed\n370\n25\n", "370\n50\n")), QStringLiteral("NEXT"));
    EXPECT_EQ(DXF_Code.toInt(), 0);
    EXPECT_EQ(made(), 0); // not before the section is over
    DXF_Convert_Gathered();
    ASSERT_EQ(made(), 1);
    const auto texture = object<Objet_Texture>();
    ASSERT_TRUE(texture);
    const double xs[] = { 0, 5, 0, 5, 0, 5 }, ys[] = { 0, 0, -0.5, -0.5, -1, -1 };
    ASSERT_EQ(texture->Tabx.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(texture->Tabx(i), xs[i]);
        EXPECT_DOUBLE_EQ(texture->Taby(i), ys[i]);
    }
    EXPECT_DOUBLE_EQ(texture->Ep_Trait, 1.42);
    EXPECT_EQ(texture->Ech_Obj, 50);
    EXPECT_EQ(texture->Num_Layer, 0);
    EXPECT_TRUE(texture->isPointille);
    EXPECT_EQ(texture->CLine, 7);
    EXPECT_TRUE(DXF_Take_Problems().isEmpty());
}

// A pattern hatch takes its colour as a solid hatch of the same groups does: its own, its layer's
// when it gives none or gives 256, a true colour; in a block its own (a true colour too), by layer
// and by block left to the placement, which gives the placed copy the colour of the insert's layer
// or the insert's own.
TEST_F(DxfConversion, APatternHatchTakesItsColourAsASolidHatchDoes)
{
    useOurConverter();
    auto green = std::make_shared<Layer>();
    green->Init(1, QStringLiteral("GREEN"));
    green->Couleur = 3;
    drawing().Tab_Layers.Append(green);
    DXF_NbLayers = drawing().Tab_Layers.LastIndex();
    const std::string solid
        = "2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n7\n72\n0\n73\n1\n93\n3\n10\n0\n20\n0\n10\n1\n20\n0\n"
          "10\n1\n20\n1\n97\n0\n75\n0\n76\n1\n98\n0\n0\nNEXT\n";
    const struct {
        const char* what;
        std::string groups; // before the pattern name
        const char* exported; // the colour number of the hatch's texture in the program's export
        bool red = false;
    } cases[] = {
        { "red", "62\n1\n", "1", true },
        { "by layer on a green layer", "8\nGREEN\n", "256" },
        { "256 on a green layer", "8\nGREEN\n62\n256\n", "256" },
        { "blue", "62\n5\n", "5" },
        { "a true colour", "62\n5\n420\n16744448\n", "30" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t before = made();
        readHatch("5\n2F\n100\nAcDbHatch\n8\n0\n" + c.groups + solid);
        readHatch(patternHatch("8\n0\n" + c.groups));
        DXF_Convert_Gathered();
        ASSERT_EQ(made(), before + 2);
        const auto filled = object(before);
        const auto texture = object<Objet_Texture>(before + 1);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->CLine, filled->CLine);
        EXPECT_EQ(texture->Rares().hexColorLine, filled->Rares().hexColorLine);
        if (c.red) {
            EXPECT_NE(texture->CLine, 7);
        }
        if (c.groups.find("GREEN") != std::string::npos) {
            EXPECT_EQ(texture->CLine, 3);
        }
    }
    // Written out, the textures are by layer where their colour is their layer's.
    const QString path = mFolder.filePath(QStringLiteral("out.dxf"));
    ASSERT_TRUE(DXF_Write_File(drawing(), vk::FileRef(path)));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = out.readAll().split('\n');
    std::vector<QByteArray> colours;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i].trimmed() == "0" && lines[i + 1].trimmed() == "INSERT")
            for (qsizetype k = i + 2; k + 1 < lines.size() && lines[k].trimmed() != "0"; k += 2)
                if (lines[k].trimmed() == "62")
                    colours.push_back(lines[k + 1].trimmed());
    ASSERT_EQ(colours.size(), std::size(cases));
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(colours[i], cases[i].exported) << cases[i].what;
    // In a block, placed by an insert on the green layer: its own colour, a true colour too, and
    // by block the insert's.
    const QString orange = DXF_True_Colour_Text(16744448);
    const struct {
        const char* groups; // the hatch's
        const char* insert; // the insert's colour
        int64_t colour; // in the block
        int64_t placed;
        QString placedHex = {};
    } placements[] = {
        { "62\n1\n", "", 1, 1 },
        { "", "", DXF_Colour_ByLayer, 3 },
        { "62\n5\n420\n16744448\n", "", -1, -1, orange },
        { "62\n0\n", "62\n5\n420\n16744448\n", DXF_Colour_ByBlock, -1, orange },
    };
    for (const auto& p : placements) {
        SCOPED_TRACE(std::string(p.groups) + p.insert);
        block().RemoveAll();
        auto stream = vktest::dxf(patternHatch(p.groups).c_str());
        Read_DXF_Block_Hatch(stream, 0);
        DXF_Convert_Gathered();
        ASSERT_EQ(block().Count(), 1);
        EXPECT_EQ(blockObject()->CLine, p.colour);
        const int64_t before = made();
        auto insert = vktest::dxf((std::string("8\nGREEN\n") + p.insert + "2\nB\n10\n0\n20\n0\n0\nNEXT\n").c_str());
        DXF_Blocks(0)->Name = QStringLiteral("B");
        Forget_DXF_Indexes();
        Read_DXF_Insert(insert);
        ASSERT_EQ(made(), before + 1);
        EXPECT_EQ(object(before)->CLine, p.placed);
        EXPECT_EQ(object(before)->Rares().hexColorLine, p.placedHex);
    }
}

TEST_F(DxfConversion, APatternHatchOfABlockKeepsTheFileValues)
{
    useOurConverter();
    DXF_Scale = 2;
    auto stream = vktest::dxf(patternHatch().c_str());
    Read_DXF_Block_Hatch(stream, 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT"));
    DXF_Convert_Gathered();
    ASSERT_EQ(block().Count(), 1);
    const auto texture = blockObject<Objet_Texture>();
    ASSERT_EQ(texture->Tabx.Count(), 6);
    EXPECT_EQ(texture->Tabx(1), 10);
    EXPECT_EQ(texture->Taby(2), 1);
    EXPECT_EQ(texture->Ech_Obj, 1);
    EXPECT_EQ(texture->Num_Layer, -1);
}

TEST_F(DxfConversion, OneRunConvertsEveryGatheredEntityIntoItsPlace)
{
    useConverter(countingConverter());
    // The converter's files go in a folder of the temporary folder, and go with the run.
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", mFolder.path().toUtf8());
    readHatch(patternHatch());
    drawing().Add_Line(0, 0, 1, 1, 1, 1, false, false, false, 100); // an entity read after the first hatch
    readHatch(patternHatch());
    auto inBlock = vktest::dxf(patternHatch().c_str());
    Read_DXF_Block_Hatch(inBlock, 0);
    EXPECT_EQ(runs(), 0);
    DXF_Convert_Gathered();
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        (QStringList { QStringLiteral("counting"), QStringLiteral("log") }));
    if (temporary.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);
    ASSERT_EQ(made(), 3);
    EXPECT_TRUE(object<Objet_Texture>(0));
    EXPECT_FALSE(object<Objet_Texture>(1));
    EXPECT_TRUE(object<Objet_Texture>(2));
    EXPECT_EQ(block().Count(), 1);
    DXF_Convert_Gathered(); // nothing left to convert
    EXPECT_EQ(runs(), 1);
}

TEST_F(DxfConversion, WithoutAConverterTheRestIsReadAndWhatWasLeftOutIsCounted)
{
    EXPECT_EQ(readHatch(patternHatch()), QStringLiteral("NEXT"));
    EXPECT_EQ(readHatch(patternHatch()), QStringLiteral("NEXT"));
    auto stream = vktest::dxf(spline);
    EXPECT_EQ(Read_DXF_Spline(stream), QStringLiteral("NEXT"));
    DXF_Convert_Gathered();
    EXPECT_EQ(made(), 0);
    EXPECT_EQ(DXF_Take_Problems(),
        (QStringList { QStringLiteral("Not read: 2 HATCH, 1 SPLINE"),
            QStringLiteral("The converter program VRKDtoDWG is not installed beside Vorkanda.") }));
}

TEST_F(DxfConversion, AConverterThatFailsLeavesTheEntitiesOutWithItsReason)
{
    useConverter(QStringLiteral(VK_FAKE_CONVERTER)); // copies: its output names no entity
    readHatch(patternHatch());
    DXF_Convert_Gathered();
    EXPECT_EQ(made(), 0);
    EXPECT_EQ(DXF_Take_Problems(),
        (QStringList { QStringLiteral("Not read: 1 HATCH"),
            QStringLiteral("The converter gave nothing back for a HATCH.") }));

    useConverter(QStringLiteral("/bin/false"));
    readHatch(patternHatch());
    DXF_Convert_Gathered();
    const QStringList problems = DXF_Take_Problems();
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[0], QStringLiteral("Not read: 1 HATCH"));
    EXPECT_TRUE(problems[1].startsWith(QStringLiteral("The program \"false\" failed")))
        << problems[1].toStdString();

    // An entity that our converter refuses is named, the others are converted.
    useOurConverter();
    readHatch(patternHatch("", "", "0"));
    readHatch(patternHatch());
    DXF_Convert_Gathered();
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(DXF_Take_Problems(),
        (QStringList { QStringLiteral("Not read: 1 HATCH"),
            QStringLiteral("A HATCH was not converted: a line of its pattern has no spacing.") }));
}

TEST_F(DxfConversion, ASplineComesBackAsThePolylineOfItsCurve)
{
    const int64_t before = made();
    // The spline's layer, as the LAYER table makes it.
    auto walls = std::make_shared<Layer>();
    walls->Init(3, QStringLiteral("Walls"));
    drawing().Tab_Layers.Append(walls);
    DXF_NbLayers = drawing().Tab_Layers.LastIndex();
    useOurConverter();
    auto stream = vktest::dxf(spline);
    EXPECT_EQ(Read_DXF_Spline(stream), QStringLiteral("NEXT"));
    DXF_Convert_Gathered();
    ASSERT_EQ(made(), before + 1);
    EXPECT_DOUBLE_EQ(object(before)->Ep_Trait, 0.71);
    EXPECT_EQ(object(before)->Num_Layer, DXF_NbLayers);
    EXPECT_DOUBLE_EQ(object(before)->LPointsX(0), 0);
    EXPECT_DOUBLE_EQ(object(before)->LPointsY(object(before)->LPointsY.LastIndex()), -10);
}

TEST_F(DxfConversion, ASplineOfABlockComesBackAsAPolylineOfTheBlock)
{
    useOurConverter();
    DXF_Scale = 2; // a block keeps the file's values
    auto stream = vktest::dxf(spline);
    Read_DXF_Block_Spline(stream, 0);
    EXPECT_EQ(DXF_Code.toInt(), 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT"));
    EXPECT_EQ(block().Count(), 0);
    DXF_Convert_Gathered();
    ASSERT_EQ(block().Count(), 1);
    const auto curve = blockObject();
    EXPECT_DOUBLE_EQ(curve->Ep_Trait, 0.71);
    EXPECT_DOUBLE_EQ(curve->LPointsX(curve->LPointsX.LastIndex()), 10);
    EXPECT_DOUBLE_EQ(curve->LPointsY(curve->LPointsY.LastIndex()), 10);
    EXPECT_TRUE(DXF_Take_Problems().isEmpty());
}

// The pattern hatch as LibreCAD writes it, by its name with no pattern lines (group 78 is 0):
// ANSI31 at twice its scale, lines at 45 degrees 6.35 apart over the square (0, 10)-(50, 60), as
// LibreCAD draws it; in an imperial drawing ($MEASUREMENT 0) the pattern's definition is in
// inches, its lines 0.25 apart. A file whose header names no measurement is metric, read after an
// imperial one or within the reading of one (as an external reference of an imperial drawing):
// the measurement is each file's own. Under a name that is no common pattern it is left out and
// named.
TEST_F(DxfConversion, APatternHatchGivenByItsNameAloneIsDrawnWithThatPattern)
{
    useOurConverter();
    QFile file(QStringLiteral(VK_TEST_DATA_DIR "/dxf/hatch_78zero.dxf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    ASSERT_TRUE(contents.contains("$MEASUREMENT\n 70\n1\n"));
    const struct {
        const char* measurement; // nullptr: none
        bool withinImperial; // read while an imperial file is
        double step;
        size_t rows; // 0: not counted
    } cases[] = { { "1", false, 6.35, 11 }, { "0", false, 6.35 / 25.4, 0 }, { nullptr, false, 6.35, 11 },
        { nullptr, true, 6.35, 11 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measurement ? c.measurement
                : c.withinImperial ? "none, within an imperial file"
                                   : "none");
        drawing().Liste_Objet.ResizeTo(0);
        drawing().Dim_Liste = 0;
        QByteArray measured = contents;
        measured.replace("  9\n$MEASUREMENT\n 70\n1\n",
            c.measurement ? QByteArray("  9\n$MEASUREMENT\n 70\n").append(c.measurement).append("\n")
                          : QByteArray());
        DXF_Stream stream(measured);
        const bool outer = DXF_Metric;
        if (c.withinImperial)
            DXF_Metric = false;
        Read_DXF_Stream(stream);
        EXPECT_EQ(DXF_Metric, !c.withinImperial) << "the measurement around the file is back";
        DXF_Metric = outer;
        EXPECT_TRUE(DXF_Take_Problems().isEmpty());
        ASSERT_EQ(made(), 2);
        const auto texture = object<Objet_Texture>(1);
        ASSERT_TRUE(texture);
        std::vector<double> rows;
        for (int64_t i = 0; i + 1 < texture->Tabx.Count(); i += 2) {
            const double x0 = texture->Tabx(i), y0 = -texture->Taby(i), x1 = texture->Tabx(i + 1),
                         y1 = -texture->Taby(i + 1);
            EXPECT_NEAR(y1 - y0, x1 - x0, 1e-9) << i;
            for (const auto& [x, y] : { std::pair { x0, y0 }, { x1, y1 } }) {
                EXPECT_GE(x, -1e-9);
                EXPECT_LE(x, 50 + 1e-9);
                EXPECT_GE(y, 10 - 1e-9);
                EXPECT_LE(y, 60 + 1e-9);
            }
            const double row = (y0 - x0) / std::sqrt(2.0) / c.step;
            ASSERT_NEAR(row, std::round(row), 1e-6) << i;
            rows.push_back(std::round(row));
        }
        // One line a row, and no row left out.
        std::sort(rows.begin(), rows.end());
        ASSERT_FALSE(rows.empty());
        const double span = rows.back() - rows.front() + 1;
        const auto distinct = std::unique(rows.begin(), rows.end()) - rows.begin();
        EXPECT_EQ(distinct, static_cast<std::ptrdiff_t>(rows.size()));
        EXPECT_EQ(static_cast<double>(distinct), span);
        if (c.rows > 0) {
            EXPECT_EQ(rows.size(), c.rows);
        }
    }

    drawing().Liste_Objet.ResizeTo(0);
    drawing().Dim_Liste = 0;
    QByteArray unknown = contents;
    unknown.replace("ANSI31", "MYOWN");
    DXF_Stream other(unknown);
    Read_DXF_Stream(other);
    EXPECT_EQ(drawing().Dim_Liste, 1);
    EXPECT_EQ(DXF_Take_Problems(),
        (QStringList { QStringLiteral("Not read: 1 HATCH"),
            QStringLiteral(
                "A HATCH was not converted: it gives no lines of its pattern \"MYOWN\", which is not "
                "one of the common patterns.") }));
}
