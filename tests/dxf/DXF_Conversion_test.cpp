#include "DxfReaderTest.h"

#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
