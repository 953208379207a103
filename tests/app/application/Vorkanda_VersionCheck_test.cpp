/*
 * Checks how a downloaded version text is judged and how the download object lives. The first
 * tests give reply bodies and texts straight to FileDownloader's functions, where the first line's
 * leading number is turned into hundredths and compared with Vorkanda::Version_Texte. The later
 * tests go through Send, with an empty address, a small local server and a refused connection. A
 * downloader deletes itself when it is done, so those tests hold it in a QPointer and deliver
 * deferred deletions by hand.
 */
#include "app/Vorkanda.h"
#include "common/translation/Translation.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// One reply and its verdict: newer tells whether exactly one message is expected or none. The
// status is passed on but does not decide; the server test below gets its message with a 404.
struct VersionCase {
    const char* body;
    int64_t status;
    bool newer;
};

// Versions compare in hundredths after rounding: 5.506 and 5.514 are both 5.51, which a plain
// comparison of decimals would call newer and older.
const VersionCase kCases[] = {
    { "5.51", 200, false },
    { "5.52", 200, true },
    { "5.5", 200, false },
    { "6", 200, true },
    { "5.506", 200, false },
    { "5.514", 200, false },
    { "5.52\r\n4.0", 200, true },
    { "5.52 latest\nnotes", 200, true },
    { "4.9\n9.99", 200, false },
    { "", 200, false },
    { "<html>Not found</html>", 404, false },
    { "&hFFFF", 200, false },
    { "1e400", 200, false },
};

TEST(VorkandaVersionCheck, ShowsTheMessageOnlyForANewerFirstLine)
{
    for (const VersionCase& c : kCases) {
        // A new scripted interface for each case starts the request count at 0, so an earlier
        // message cannot be counted again.
        vk::ScopedUi ui;
        FileDownloader::Event_FileReceived(QStringLiteral("https://example.invalid/vorkanda/version.html"),
            c.status, QByteArray(c.body), Vorkanda::Version_Texte);
        ASSERT_EQ(ui->requests().size(), c.newer ? 1 : 0) << c.body;
        if (c.newer) {
            EXPECT_EQ(ui->requests().front().message.Message, Translation::dc_newVersion());
        }
    }
}

TEST(VorkandaVersionCheck, HundredthsOfTheLeadingNumber)
{
    EXPECT_EQ(FileDownloader::Version_Centiemes(Vorkanda::Version_Texte), 551);
    EXPECT_EQ(FileDownloader::Version_Centiemes(QStringLiteral("5.6")), 560);
    // A text that does not begin with a number gives 0, which is below any real version and so
    // never counts as newer.
    EXPECT_EQ(FileDownloader::Version_Centiemes(QStringLiteral("version 6")), 0);
    EXPECT_EQ(FileDownloader::Premiere_Ligne(QByteArray("5.52\rrest")), QStringLiteral("5.52"));
}

TEST(VorkandaVersionCheck, AnEmptyAddressSendsNothingAndShowsNothing)
{
    vk::ScopedUi ui;
    QPointer<FileDownloader> downloader = new FileDownloader;
    downloader->Send(QStringLiteral("GET"), QString(), FileDownloader::Delai_Secondes);
    // No event loop runs in this test, so the deletion that Send asked for has to be delivered
    // here before the pointer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(downloader.isNull());
    EXPECT_TRUE(ui->requests().isEmpty());
}

// A server on this machine answers one request with an error status and a newer version: the
// body is read whatever the status, and the downloader goes once the transfer has ended. A
// refused connection shows nothing.
TEST(VorkandaVersionCheck, ReadsTheReplyOfAServerAndStaysSilentWithoutOne)
{
    vk::ScopedUi ui;
    QTcpServer server;
    // No port is given, so the system picks a free one; the request below asks the server for it.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            // The length of 6 is the four characters of 9.99 and the two of the line end.
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 6\r\nConnection: close\r\n\r\n9.99\r\n");
            socket->disconnectFromHost();
        });
    });
    // Waits up to ten seconds for the downloader to delete itself and tells whether it did.
    // processEvents does not deliver deferred deletions posted at this level, so they are sent
    // separately in each round.
    const auto waitFor = [](const QPointer<FileDownloader>& downloader) {
        const QDeadlineTimer deadline(10000);
        while (!downloader.isNull() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return downloader.isNull();
    };

    QPointer<FileDownloader> downloader = new FileDownloader;
    downloader->Send(QStringLiteral("GET"),
        QStringLiteral("http://127.0.0.1:%1/version").arg(server.serverPort()),
        FileDownloader::Delai_Secondes);
    ASSERT_TRUE(waitFor(downloader));
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().front().message.Message, Translation::dc_newVersion());

    // The port is read before close, because a server that no longer listens reports 0.
    const quint16 port = server.serverPort();
    server.close();
    downloader = new FileDownloader;
    downloader->Send(QStringLiteral("GET"), QStringLiteral("http://127.0.0.1:%1/version").arg(port),
        FileDownloader::Delai_Secondes);
    ASSERT_TRUE(waitFor(downloader));
    // Still the one message of the first transfer: the refused connection added none.
    EXPECT_EQ(ui->requests().size(), 1);
}

} // namespace
