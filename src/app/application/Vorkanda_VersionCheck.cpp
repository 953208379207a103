// The latest-version check.
//
// The reply is read in memory: nothing is written under a fixed name in a shared folder. Only
// the first line of the body counts; the HTTP status and the address are not looked at, so an
// error page, which does not start with a number, shows nothing. Network failures and time-outs
// show nothing either.

#include "app/Vorkanda.h"

#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

FileDownloader::FileDownloader(QObject* parent)
    : QObject(parent)
{
}

void FileDownloader::Send(const QString& method, const QString& url, int timeoutSeconds)
{
    // An empty address (the preference's default) sends no request.
    const QUrl address(url.trimmed());
    if (url.trimmed().isEmpty() || !address.isValid()) {
        deleteLater();
        return;
    }
    auto* manager = new QNetworkAccessManager(this);
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutSeconds * 1000);
    QNetworkReply* reply = manager->sendCustomRequest(request, method.toUtf8());
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        vk::guardEvent(QStringLiteral("FileDownloader:Event_FileReceived"), [&] {
            // A reply from the server, whatever its status, is read; a transfer that never
            // reached one (no network, refused, timed out) shows nothing.
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (status.isValid())
                Event_FileReceived(url, status.toLongLong(), reply->readAll(), Vorkanda::Version_Texte);
        });
        reply->deleteLater();
        deleteLater();
    });
}

QString FileDownloader::Premiere_Ligne(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

int64_t FileDownloader::Version_Centiemes(const QString& text)
{
    // Hexadecimal "&h" texts are no version numbers.
    if (text.trimmed().startsWith(QLatin1Char('&')))
        return 0;
    // What is far beyond any version reads as 0.
    return vk::ToInteger(std::round(vk::Val(text) * 100.0));
}

void FileDownloader::Event_FileReceived(
    const QString& url, int64_t httpStatus, const QByteArray& body, const QString& ownVersion)
{
    Q_UNUSED(url);
    Q_UNUSED(httpStatus);
    const int64_t web = Version_Centiemes(Premiere_Ligne(body));
    const int64_t own = Version_Centiemes(ownVersion);
    if (own < web)
        vk::ui().msgBox(Translation::dc_newVersion());
}
