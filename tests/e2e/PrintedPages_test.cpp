// File > Print of a plan in the running program, as a new user meets it: the page setup that a
// drawing never printed asks for first, whose Cancel prints nothing; the print dialog's print to
// a file, which proposes the drawing's name and folder; and objects drawn past the pages' edges,
// which the print names before it prints them cut.

#include "e2e/RunningProgram.h"

#include "model/layers/Layer.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Kind = vk::ScriptedUi::Kind;

class PrintedPages : public vktest::RunningProgram {
protected:
    PrintedPages() { QDir().mkpath(vk::documentsFolder().NativePath()); }
    WDessin& front() { return *Module1::Dessin_Courant; }
    // The requests of the program's windows since `from`, of that kind.
    QList<vk::ScriptedUi::Request> asked(qsizetype from, Kind kind) const
    {
        QList<vk::ScriptedUi::Request> found;
        for (qsizetype i = from; i < ui->requests().size(); ++i)
            if (ui->requests()[i].kind == kind)
                found.append(ui->requests()[i]);
        return found;
    }
    QTemporaryDir folder;
};

TEST_F(PrintedPages, CancelInThePageSetupPrintsNothing)
{
    front().Add_Rect(10, 10, 100, 100, 1, 7, false, false, 100, 100);
    front().Ordonne_Liste();
    const qsizetype before = ui->requests().size();
    ui->answerPageSetup(false);
    ASSERT_TRUE(choose("FileImp"));
    EXPECT_EQ(asked(before, Kind::PageSetup).size(), 1);
    EXPECT_TRUE(asked(before, Kind::Print).isEmpty()) << "no print window after the page setup's Cancel";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(PrintedPages, PrintToFileProposesTheDrawingsNameAndFolder)
{
    front().Add_Rect(10, 10, 100, 100, 1, 7, false, false, 100, 100);
    front().Ordonne_Liste();
    const auto proposed = [&] {
        const qsizetype before = ui->requests().size();
        ui->answerPrint(QString()); // looked at, then cancelled
        EXPECT_TRUE(choose("FileImp"));
        const QList<vk::ScriptedUi::Request> prints = asked(before, Kind::Print);
        return prints.isEmpty() ? QString() : QDir::cleanPath(prints.first().title);
    };
    ui->answerPageSetup(true);
    ui->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton1"));
    const QString current = QDir::currentPath();
    EXPECT_EQ(proposed().toStdString(),
        QDir(vk::documentsFolder().NativePath()).filePath(QStringLiteral("Untitled.pdf")).toStdString());
    EXPECT_EQ(QDir::currentPath(), current) << "the program's folder is as it was";

    const QString plan = folder.filePath(QStringLiteral("plan.vrkd"));
    ui->answerFile(plan);
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    EXPECT_EQ(
        proposed().toStdString(), QDir::cleanPath(folder.filePath(QStringLiteral("plan.pdf"))).toStdString());
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A rectangle from 85 % to 115 % of the drawing's width, as shapes drawn at 9 to 12 m on an A4
// page of 10.5 m at 1:50: the print names it before the page cuts it, and the pages that would
// hold it; Cancel prints nothing, "Print As It Is" prints the page.
TEST_F(PrintedPages, ObjectsPastThePagesEdgesAreNamedBeforeTheyPrintCut)
{
    ui->answerPageSetup(true);
    ui->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("FileFimp"));
    WDessin& w = front();
    ASSERT_TRUE(w.Fl_Plan);
    ASSERT_FALSE(w.fl_onePage);
    const double width = static_cast<double>(w.Largeur_Dessin_initiale);
    const double height = static_cast<double>(w.Hauteur_Dessin_initiale);
    ASSERT_GT(width, 0);
    w.Add_Rect(0.1 * width, 0.1 * height, 0.3 * width, 0.3 * height, 1, 7, false, false, 100, 100);
    w.Ordonne_Liste();
    const QString pdf = folder.filePath(QStringLiteral("cut.pdf"));
    const auto print = [&](std::optional<vk::MessageButton> answer) {
        const qsizetype before = ui->requests().size();
        ui->answerPrint(pdf);
        if (answer)
            ui->answerMessage(*answer);
        EXPECT_TRUE(choose("FileImp"));
        EXPECT_EQ(ui->unansweredCount(), 0);
        return asked(before, Kind::Message);
    };
    // Past the page on a layer hidden and on one not printed, both of which the print leaves
    // out: no word about them.
    for (const bool hidden : { true, false }) {
        w.New_Layer(false, true);
        w.Actif_Layer = w.Tab_Layers.LastIndex();
        w.Add_Rect(0.9 * width, 0.7 * height, 1.2 * width, 0.8 * height, 1, 7, false, false, 100, 100);
        w.Ordonne_Liste();
        Layer& layer = *w.Tab_Layers(w.Actif_Layer);
        (hidden ? layer.Fl_Visible : layer.Fl_AImprimer) = false;
    }
    w.Actif_Layer = 0;
    // Inside the page: no word, one page.
    EXPECT_TRUE(print(std::nullopt).isEmpty());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QFile::remove(pdf);

    w.Add_Rect(0.85 * width, 0.5 * height, 1.15 * width, 0.6 * height, 1, 7, false, false, 100, 100);
    w.Ordonne_Liste();
    const QList<vk::ScriptedUi::Request> said = print(vk::MessageButton::Cancel);
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0].message.Message.toStdString(),
        "One object lies outside the pages printed: it prints cut, or not at all.");
    EXPECT_TRUE(said[0].message.Explanation.startsWith(QStringLiteral("On 2 pages (2 across, 1 down)")))
        << said[0].message.Explanation.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "Cancel prints nothing";

    ASSERT_EQ(print(vk::MessageButton::Action).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(pdf)) << "the page as it is";
}

} // namespace
