// File > Save as > DXF file in the running program: the save dialog, the scope window when a
// layer is hidden, and the file an outside reader reads back.

#include "DxfExportFixture.h"

#include "TestInChild.h"
#include "TestSupport.h"
#include "e2e/RunningProgram.h"

#include "model/pictures/Objet_Picture.h"

#include "platform/text/Numbers.h"

namespace {

// Starts each test from a drawing with two layers and one line on each, "Plan" shown and "Hidden"
// not, so the chosen scope decides whether one LINE or two reach the file. The tests queue their
// answers in `ui` before calling choose(), because the dialogs come up inside that call.
class DxfExportRoad : public vktest::RunningProgram {
protected:
    DxfExportRoad()
    {
        WDessin& w = *Module1::Dessin_Courant;
        w.Tab_Layers(0)->NameLayer = QStringLiteral("Plan");
        auto hidden = vk::Ref<Layer>::make();
        hidden->NameLayer = QStringLiteral("Hidden");
        hidden->Couleur = 3;
        hidden->Fl_Visible = false;
        // Appended after layer 0, so the hidden layer has index 1; the tests reach it as
        // Tab_Layers(1) and put objects on it by that number.
        w.Tab_Layers.Append(hidden);
        addLine(w, 0, 0, 100, 0, 0);
        addLine(w, 0, 50, 100, 50, 1);
    }

    static void addLine(WDessin& w, double x1, double y1, double x2, double y2, int64_t layer)
    {
        auto line = std::make_shared<Objet_Line>();
        line->LPointsX = vk::Array<double> { x1, x2 };
        line->LPointsY = vk::Array<double> { y1, y2 };
        line->Num_Layer = layer;
        line->Min_Max();
        w.Liste_Objet.Append(line);
        // Dim_Liste is set to the list's last index, not its count, and does not follow Append by
        // itself here: whoever adds an object must set it again.
        w.Dim_Liste = w.Liste_Objet.LastIndex();
    }

    // Counts over all requests since the test began, so a second export adds to the first one's
    // count. File dialogs and messages are requests too, but of another kind.
    int64_t windowsShown() const
    {
        int64_t shown = 0;
        for (const auto& request : ui->requests())
            shown += request.kind == vk::ScriptedUi::Kind::Window ? 1 : 0;
        return shown;
    }

    QString report(const QString& path) const
    {
        // The extra Python line adds the layer names to the report, sorted, so that a comparison
        // does not depend on their order in the file's table.
        return dxftest::ezdxfReport(
            path, QStringLiteral("print('layers', sorted(l.dxf.name for l in doc.layers))\n"));
    }

    QTemporaryDir documents;
};

} // namespace

TEST_F(DxfExportRoad, SaveAsDxfAsksTheScopeAndWritesWhatWasChosen)
{
    const QString path = documents.filePath(QStringLiteral("plan.dxf"));
    ui->answerFile(path);
    ui->answerWindow(QStringLiteral("OptionsDXF_Write"))
        .check(QStringLiteral("Visible_Layers"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("SaveasDXFfile"));
    EXPECT_EQ(windowsShown(), 1);
    EXPECT_EQ(ui->requests().last().title, QStringLiteral("Options DWG-DXF"));
    // The first request is the save dialog, and its path is the name the program proposed, not the
    // answer queued above.
    EXPECT_TRUE(ui->requests().first().path.endsWith(QStringLiteral("Untitled.dxf")));
    QString read = report(path);
    EXPECT_TRUE(read.startsWith(QStringLiteral("audit 0 0\n"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("LINE Plan\n"))) << read.toStdString();
    // The report lists the layer table as well as the entities, so this fails if either the hidden
    // line or its layer's record was written.
    EXPECT_FALSE(read.contains(QStringLiteral("Hidden"))) << read.toStdString();
    const auto lines = dxftest::entitiesOf(dxftest::groupsOf([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }()));
    ASSERT_EQ(lines.size(), 1u);
    // A metre of the drawing is its scale in file units (1000 at the scale 1).
    const double echelle = Module1::Dessin_Courant->w_Data_Prefs->echelle;
    // At the scale 1 this gives 1000 / 2834.65 = 0.35278, so the line's end at x = 100 is written
    // as about 35.278; at the scale 50 the factor is 50 / 2834.65 = 0.01764, and the end about
    // 1.764.
    const double s = echelle / 2834.6456692913384 * (echelle == 1.0 ? 1000.0 : 1.0);
    EXPECT_NEAR(vk::Val(dxftest::valueOf(lines[0], 11)), 100 * s, 1e-9);

    // The next export starts from "all layers" again: OK alone writes the hidden layer too.
    ui->answerFile(path);
    ui->answerWindow(QStringLiteral("OptionsDXF_Write")).press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("SaveasDXFfile"));
    read = report(path);
    EXPECT_TRUE(read.startsWith(QStringLiteral("audit 0 0\n"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("LINE Hidden\n"))) << read.toStdString();
    // The export's own table holds "0" and the drawing's layers; "Defpoints" is there because the
    // outside reader adds it on loading.
    EXPECT_TRUE(read.contains(QStringLiteral("layers ['0', 'Defpoints', 'Hidden', 'Plan']")))
        << read.toStdString();
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(DxfExportRoad, NoScopeWindowWhenAllLayersShowOrTheDialogIsCancelled)
{
    const QString path = documents.filePath(QStringLiteral("plan.dxf"));
    ui->answerFile(QString());
    // choose() is true for a cancelled save as well: it tells that the command ran, not that a
    // file was written.
    ASSERT_TRUE(choose("SaveasDXFfile"));
    // Layer 1 is still hidden here, so the scope question would be due; the cancelled file dialog
    // ends the command before it.
    EXPECT_EQ(windowsShown(), 0);
    EXPECT_FALSE(QFile::exists(path));

    Module1::Dessin_Courant->Tab_Layers(1)->Fl_Visible = true;
    ui->answerFile(path);
    ASSERT_TRUE(choose("SaveasDXFfile"));
    EXPECT_EQ(windowsShown(), 0);
    const QString read = report(path);
    EXPECT_TRUE(read.contains(QStringLiteral("LINE Hidden\n"))) << read.toStdString();
    EXPECT_TRUE(Module1::Fl_PaletteFocus);
}

// A DXF file holds no pictures: the export writes every other object and then says how many
// pictures of the layers it wrote were left out; an export without a picture says nothing.
TEST_F(DxfExportRoad, ThePicturesLeftOutAreTold)
{
    WDessin& w = *Module1::Dessin_Courant;
    const auto addPicture = [&](int64_t layer) {
        auto picture = std::make_shared<Objet_Picture>();
        picture->LPointsX = vk::Array<double> { 10, 60 };
        picture->LPointsY = vk::Array<double> { 10, 40 };
        picture->Num_Layer = layer;
        picture->Min_Max();
        w.Liste_Objet.Append(picture);
        w.Dim_Liste = w.Liste_Objet.LastIndex();
    };
    // The messages shown since the requests numbered `from`.
    const auto messages = [&](qsizetype from) {
        QStringList shown;
        // Requests pile up over the whole test, so starting at `from` keeps an earlier export's
        // message out of the next one's list.
        for (qsizetype k = from; k < ui->requests().size(); ++k)
            if (ui->requests()[k].kind == vk::ScriptedUi::Kind::Message)
                shown.append(ui->requests()[k].message.Message);
        return shown;
    };
    const QString path = documents.filePath(QStringLiteral("plan.dxf"));
    ui->answerFile(path);
    ASSERT_TRUE(choose("SaveasDXFfile"));
    EXPECT_EQ(messages(0), QStringList()) << "nothing left out, nothing said";

    addPicture(0);
    addPicture(1); // on the hidden layer
    // One picture lies on each layer. With visible layers alone the hidden layer's picture is
    // outside the scope and is not counted, giving "1 picture"; with all layers both are counted,
    // and the wording turns plural.
    const struct {
        bool visibleOnly;
        const char* told;
    } cases[] = {
        { true, "Not written: 1 picture. The DXF export leaves pictures out; they stay in the drawing." },
        { false, "Not written: 2 pictures. The DXF export leaves pictures out; they stay in the drawing." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        const qsizetype from = ui->requests().size();
        ui->answerFile(path);
        ui->answerWindow(QStringLiteral("OptionsDXF_Write"))
            .check(c.visibleOnly ? QStringLiteral("Visible_Layers") : QStringLiteral("All_Layers"))
            .press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(choose("SaveasDXFfile"));
        // Comparing the whole list also proves that the message came once and that no other came
        // with it.
        EXPECT_EQ(messages(from), QStringList { QString::fromUtf8(c.told) });
        const QString read = report(path);
        EXPECT_TRUE(read.startsWith(QStringLiteral("audit 0 0\n"))) << read.toStdString();
        EXPECT_EQ(read.count(QStringLiteral("LINE ")), c.visibleOnly ? 1 : 2) << read.toStdString();
    }
}

// A file the disk refuses is told as a drawing's failed save is: the program's words that writing
// failed, under them the file and the system's reason, and the earlier file of that name kept as
// it was.
TEST_F(DxfExportRoad, AFileTheDiskRefusesIsToldWithItsNameAndTheReason)
{
    QString disk;
    vktest::onSmallDisk(256, disk);
    // The path stays empty when the body is not to run here, and the test then ends without
    // checking more.
    if (disk.isEmpty())
        return;
    Module1::Dessin_Courant->Tab_Layers(1)->Fl_Visible = true; // no scope window
    const QString plan = disk + QStringLiteral("/plan.dxf");
    ui->answerFile(plan);
    ASSERT_TRUE(choose("SaveasDXFfile"));
    const QByteArray earlier = vktest::fileBytes(plan);
    // Were these bytes empty, a failed save that emptied the file would still pass the comparison
    // at the end.
    ASSERT_FALSE(earlier.isEmpty());
    EXPECT_EQ(ui->requests().size(), 1) << "written without a word";

    // The name comes to 304 characters with its extension, above the 255 bytes that common Linux
    // file systems allow.
    const QString tooLong = disk + QStringLiteral("/") + QString(300, u'n') + QStringLiteral(".dxf");
    const struct {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        { "a name too long", tooLong, "File name too long" },
        { "a full disk", plan, "No space left on device" },
    };
    // The order matters: the long name is tried while the disk still has room, so its failure
    // can't be put down to lack of space.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path == plan)
            vktest::fillDisk(disk, 0);
        const int64_t beeps = ui->beepCount();
        ui->answerFile(c.path);
        ui->answerMessage(vk::MessageButton::Action);
        ASSERT_TRUE(choose("SaveasDXFfile"));
        const vk::MessageDialog& told = ui->requests().last().message;
        EXPECT_EQ(told.Message, QStringLiteral("The file could not be written."));
        EXPECT_TRUE(told.Explanation.contains(c.path)) << told.Explanation.toStdString();
        EXPECT_TRUE(told.Explanation.contains(QString::fromLatin1(c.reason)))
            << told.Explanation.toStdString();
        // Measured against the count taken just before this save, since beeps add up over the
        // cases.
        EXPECT_EQ(ui->beepCount(), beeps + 2);
    }
    EXPECT_EQ(vktest::fileBytes(plan), earlier);
    // Hidden files are listed too, so a dot-named temporary file left by a failed save would show
    // up beside the two expected names.
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList { "filler", "plan.dxf" }));
    EXPECT_EQ(ui->unansweredCount(), 0);
}
