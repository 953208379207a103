// The end of a session with no one to answer (SIGTERM, at a logout or a shutdown) keeps every
// drawing with unsaved changes as a recovery copy beside the data folder, never over its file;
// the next start offers the copies, to open as drawings still to save or to throw away; and a
// quit the user answered leaves none.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "TestInChild.h"

#include "common/translation/Translation.h"
#include "model/object/Objet_Dessin.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <csignal>

#include <unistd.h>

namespace {

QByteArray bytesOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList copiesKept()
{
    return QDir(Vorkanda::Dossier_Recuperation().NativePath()).entryList(QDir::Files, QDir::Name);
}

// A rectangle drawn on the front drawing, as a user drags one.
void drawARectangle(road::User& user)
{
    user.chooseTool(Tools_Palette::Outil_Rect);
    user.drag(QPoint(100, 100), QPoint(220, 180));
}

// The recovery question of a start, answered with `answer`; what the start showed of it.
struct Offer {
    QStringList drawings; // the names of the drawings open after the start
    bool asked = false;
};

Offer startAndAnswer(vk::ScopedUi& ui, vk::MessageButton answer)
{
    Offer offer;
    const qsizetype before = ui->requests().size();
    ui->answerMessage(answer);
    const bool ended = road::runSession([&] {
        for (qsizetype i = before; i < ui->requests().size(); ++i)
            offer.asked = offer.asked
                || ui->requests()[i].message.Message.contains(QLatin1String("without a chance to save"));
        for (WDessin* w : App().Service.Fenetres_Dessin()) {
            offer.drawings << w->WName;
            if (w->WName.startsWith(QLatin1String("Untitled")) && w->Dim_Liste == 0)
                continue;
            EXPECT_TRUE(w->Fl_Fichiermodifie) << w->WName.toStdString() << " reads as saved";
            EXPECT_FALSE(w->MyFile.isValid()) << w->WName.toStdString() << " is bound to a file";
            EXPECT_EQ(w->Dim_Liste, 1) << w->WName.toStdString();
        }
        // The user quits and throws the drawings away: nothing is kept for the next start.
        for (qsizetype i = 0; i < offer.drawings.size(); ++i)
            ui->answerMessage(vk::MessageButton::Alternate);
        road::User().menu("FileQuit");
    });
    EXPECT_TRUE(ended);
    return offer;
}

class RecoveryCopies : public ::testing::TestWithParam<vk::MessageButton> { };

TEST_P(RecoveryCopies, SigtermKeepsTheUnsavedDrawingsForTheNextStartToOffer)
{
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    vk::ScopedUi ui;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Kitchen.vrkd"));
    QByteArray saved;
    const bool ended = road::runSession([&] {
        road::User user;
        // A drawing saved, then changed; an untitled one drawn on; an empty one.
        ui->answerFile(file);
        user.menu("SaveasVorkandafile");
        saved = bytesOfFile(file);
        drawARectangle(user);
        user.menu("CNewPlan");
        drawARectangle(user);
        user.menu("CNewPlan");
        ::kill(::getpid(), SIGTERM);
    });
    ASSERT_TRUE(ended) << "the event loop ended of itself";
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(bytesOfFile(file), saved) << "the drawing's own file was written over";
    const QStringList copies = copiesKept();
    ASSERT_EQ(copies.size(), 2) << copies.join(u' ').toStdString();
    EXPECT_EQ(copies[0].toStdString(), "Kitchen.vrkd");
    EXPECT_TRUE(copies[1].startsWith(QLatin1String("Untitled"))) << copies[1].toStdString();

    const vk::MessageButton answer = GetParam();
    const Offer offer = startAndAnswer(ui, answer);
    EXPECT_TRUE(offer.asked);
    if (answer == vk::MessageButton::Action) {
        EXPECT_TRUE(offer.drawings.contains(QStringLiteral("Kitchen"))) << offer.drawings.join(u',').toStdString();
        EXPECT_TRUE(offer.drawings.contains(copies[1].chopped(5))) << offer.drawings.join(u',').toStdString();
    } else {
        EXPECT_FALSE(offer.drawings.contains(QStringLiteral("Kitchen")));
    }
    EXPECT_TRUE(copiesKept().isEmpty()) << "the copies stay after they were answered";
    EXPECT_EQ(bytesOfFile(file), saved);

    // A quit the user answered leaves no copy, and the next start asks nothing.
    const Offer after = startAndAnswer(ui, vk::MessageButton::Cancel);
    EXPECT_FALSE(after.asked);
    EXPECT_TRUE(copiesKept().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, RecoveryCopies,
    ::testing::Values(vk::MessageButton::Action, vk::MessageButton::Alternate),
    [](const auto& info) { return info.param == vk::MessageButton::Action ? "Open" : "ThrowAway"; });

} // namespace
