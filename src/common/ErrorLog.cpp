#include "common/ErrorLog.h"

#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Ui.h"
#include "platform/files/UserFolders.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace ErrorLog {

QString Adresse_Support = QStringLiteral("support@vorkanda.org");

namespace {

template <class Kind>
bool isA(const std::exception* caught)
{
    return dynamic_cast<const Kind*>(caught) != nullptr;
}

// Each report is added at the end of the log. A log that has grown past Taille_Max_Log (a
// damaged drawing can fail at every object of every paint) is kept as "ERRORLOG.old", replacing
// the one kept before, and a new log begins. A log that cannot be written must not turn one
// failure into a second one: the report is still shown. The log holds whole reports only: one
// the disk took in part (a full disk) is taken back, and a log begun for it goes again.
void writeLogFile(const QString& text)
{
    QString path;
    try {
        path = Chemin_Fichier();
    } catch (const vk::RuntimeException& e) {
        qWarning().noquote() << "The error log has no folder:" << e.what();
        return;
    }
    if (QFileInfo(path).size() > Taille_Max_Log) {
        const QString kept = path + QStringLiteral(".old");
        QFile::remove(kept);
        QFile::rename(path, kept);
    }
    QFile file(path);
    const bool existed = file.exists();
    const qint64 before = existed ? file.size() : 0;
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        if (file.isOpen()) {
            file.resize(before);
            file.close();
        }
        if (!existed)
            QFile::remove(path);
        qWarning().noquote() << "The error log could not be written:" << path << reason;
    }
}

} // namespace

QString Kind_Text(const std::exception* caught)
{
    // Tested in this order: a subclass gets the text of the first class it belongs to.
    if (isA<vk::NilObjectException>(caught))
        return QStringLiteral("NilObjectException");
    if (isA<vk::IllegalCastException>(caught))
        return QStringLiteral("IllegalCastException");
    if (isA<vk::StackOverflowException>(caught))
        return QStringLiteral("stackOverflowException");
    if (isA<vk::TypeMismatchException>(caught))
        return QStringLiteral("typeMismatchException");
    if (isA<vk::OutOfBoundsException>(caught))
        return QStringLiteral("OutOfBoundsException");
    if (isA<vk::EndException>(caught))
        return QStringLiteral("EndException");
    if (isA<vk::RuntimeException>(caught))
        return QStringLiteral("RuntimeException");
    return QStringLiteral("UnknownException");
}

QString Message_Text(const std::exception* caught)
{
    if (const auto* own = dynamic_cast<const vk::RuntimeException*>(caught))
        return own->Message();
    return caught ? QString::fromUtf8(caught->what()) : QString();
}

QString Texte_Fichier(const QString& kind, const QString& tag, const QString& message)
{
    const QString eol = QStringLiteral("\r\n");
    const QString detail = message.isEmpty() ? QString() : message + eol;
    // The report's own text ends with a line end, and writing it as a line adds one more.
    return QStringLiteral("Crash!") + eol + eol + QStringLiteral("Error Type '") + kind
        + QStringLiteral("' inMethod/Class '") + tag + QStringLiteral("'") + eol + detail
        + QStringLiteral("Report this to ") + Adresse_Support + QStringLiteral("!") + eol + eol;
}

QString Texte_Message(const QString& kind, const QString& tag, const QString& message)
{
    const QString eol = QStringLiteral("\n");
    const QString detail = message.isEmpty() ? QString() : message + eol;
    return QStringLiteral("Crash!") + eol + QStringLiteral("Error Type '") + kind
        + QStringLiteral("' in Method/Class'") + tag + QStringLiteral("'") + eol + detail
        + QStringLiteral("Report this to ") + Adresse_Support + QStringLiteral("!") + eol;
}

QString Chemin_Fichier()
{
    return vk::userDataFolder().Child(QStringLiteral("ERRORLOG")).NativePath();
}

void Signale_Erreur(const std::exception* caught, const QString& tag)
{
    const QString message = Message_Text(caught);
    const QString kind = Kind_Text(caught);
    writeLogFile(Texte_Fichier(kind, tag, message));
    const QString shown = Texte_Message(kind, tag, message);
    if (!vk::ReportBatch::gather(shown))
        vk::ui().msgBox(shown, vk::MessageIcon::Caution);

    if (const auto* end = dynamic_cast<const vk::EndException*>(caught)) {
        // Raise the very exception being handled again when there is one, so that the caller
        // sees the same object; otherwise a copy of it.
        if (std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const vk::EndException& handled) {
                if (&handled == end)
                    throw;
            } catch (...) {
            }
        }
        throw vk::EndException(*end);
    }
}

void Installe()
{
    vk::setErrorReporter(&Signale_Erreur);
}

} // namespace ErrorLog
