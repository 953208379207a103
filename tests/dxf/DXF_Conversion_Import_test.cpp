// The entities that go through the converter, seen from the import of a whole file that ezdxf
// wrote: whatever stops the converter, every SPLINE and pattern HATCH it was to rewrite, in the
// ENTITIES section and in a block alike, is counted once in the closing message, and why is said
// once; the rest of the file is read.

#include "DxfImportFixture.h"
#include "support/EzdxfReport.h"

#include "model/segments/Objet_Line.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace DXF_Module;

namespace {

// A block of a spline, a pattern hatch and a line; in model space two splines, a line, a pattern
// hatch and an insert of the block.
const char* entitiesScript = R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
part = doc.blocks.new("PART")
part.add_spline([(0, 0), (5, 5), (10, 0)])
h = part.add_hatch()
h.set_pattern_fill("ANSI31", scale=1)
h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)])
part.add_line((0, 0), (10, 10))
msp.add_spline([(0, 0), (50, 50), (100, 0)])
msp.add_line((0, 0), (100, 0))
msp.add_spline([(0, 0), (50, -50), (100, 0)])
h = msp.add_hatch()
h.set_pattern_fill("ANSI31", scale=1)
h.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)])
msp.add_blockref("PART", (200, 0))
doc.saveas(sys.argv[1]))";

class DxfConversionImport : public vktest::DxfImportTest {
protected:
    // A converter that puts the demand in front of its input for the test's converter, which
    // then fails, writes garbage ... as the demand asks.
    QString converterAsking(const QByteArray& demand)
    {
        const QString script = mFolder.filePath(QString::fromUtf8(demand.left(4)));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n{ echo '" + demand
            + "'; cat \"$1\"; } > \"$1.asked\" && mv \"$1.asked\" \"$1\"\nexec '"
            + QByteArray(VK_FAKE_CONVERTER) + "' \"$@\"\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }

    // The file that ezdxf writes of entitiesScript; empty (with a failure) when it wrote none.
    QByteArray curves()
    {
        const QString path = mFolder.filePath(QStringLiteral("curves.dxf"));
        const QString said = vktest::ezdxfRun(QString::fromUtf8(entitiesScript), { path });
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << said.toStdString();
        return file.readAll();
    }

    int64_t lines()
    {
        int64_t n = 0;
        for (int64_t i = 1; i <= target().Dim_Liste; ++i)
            n += std::dynamic_pointer_cast<Objet_Line>(target().Liste_Objet(i)) ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(DxfConversionImport, WhatTheConverterCouldNotRewriteIsCountedOnceWhereverItStood)
{
    const QByteArray contents = curves();
    ASSERT_FALSE(contents.isEmpty());

    const struct {
        const char* what;
        QString converter;
        QStringList reasons; // the closing message's lines after the count, each begun so
    } cases[] = {
        { "no converter", QString(),
            { QStringLiteral("The converter program VRKDtoDWG is not installed beside Vorkanda.") } },
        { "one that fails", converterAsking("fail out of licences"),
            { QStringLiteral("The program \"fail\" failed (exit code 3)."),
                QStringLiteral("out of licences") } },
        { "one that writes garbage", converterAsking("garbage"),
            { QStringLiteral("The program \"garb\" did not write a DXF file at ") } },
        { "one whose drawing names none of them", QStringLiteral(VK_FAKE_CONVERTER),
            { QStringLiteral("The converter gave nothing back for a SPLINE."),
                QStringLiteral("The converter gave nothing back for a HATCH.") } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t linesBefore = lines();
        DXF_Converter = c.converter.isEmpty() ? vk::FileRef() : vk::FileRef(c.converter);
        Fl_DXF_Hatches = true;
        readFile(contents);
        const qsizetype shown = messages().size();
        End_Read_DXF_File();
        DXF_Closing_Message(0);
        ASSERT_EQ(messages().size(), shown + 1);
        const QStringList message = messages().last().split(u'\n');
        ASSERT_EQ(message.size(), c.reasons.size() + 1) << messages().last().toStdString();
        EXPECT_EQ(message[0], QStringLiteral("Not read: 3 SPLINE, 2 HATCH"));
        for (qsizetype i = 0; i < c.reasons.size(); ++i)
            EXPECT_TRUE(message[i + 1].startsWith(c.reasons[i])) << message[i + 1].toStdString();
        // The model space's line and the block's, placed by the insert.
        EXPECT_EQ(lines() - linesBefore, 2);
    }
}

// A converter that never ends, run for the BLOCKS section and again for the ENTITIES section:
// the import's one time limit ends the first run, and the second is not started.
TEST_F(DxfConversionImport, TheConvertersRunsShareOneTimeLimit)
{
    const QByteArray contents = curves();
    ASSERT_FALSE(contents.isEmpty());

    const QString runs = mFolder.filePath(QStringLiteral("runs"));
    const QString counting = mFolder.filePath(QStringLiteral("counting"));
    QFile script(counting);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho run >> '" + runs.toUtf8() + "'\nexec '" + converterAsking("hang").toUtf8()
        + "' \"$@\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    DXF_Converter = vk::FileRef(counting);
    DXF_Converter_Limit_Ms = 1500;
    Fl_DXF_Hatches = true;
    readFile(contents);
    End_Read_DXF_File();
    DXF_Closing_Message(0);
    const QStringList message = messages().last().split(u'\n');
    ASSERT_EQ(message.size(), 2) << messages().last().toStdString();
    EXPECT_EQ(message[0], QStringLiteral("Not read: 3 SPLINE, 2 HATCH"));
    EXPECT_EQ(message[1],
        QStringLiteral("The converter program did not finish within the 1.5 seconds an import allows it and "
                       "was stopped."));
    QFile ran(runs);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(ran.readAll(), QByteArray("run\n"));
    EXPECT_EQ(lines(), 2);
}
