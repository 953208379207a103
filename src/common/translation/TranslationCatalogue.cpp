/*
 * Builds the table of translations for one language out of text files. loadCatalogue turns the
 * language into tags and tries one file for each folder and tag; readFile checks the file and
 * hands it to read, which parses the lines into a single hash that find then searches. Later
 * entries replace earlier ones, so the order of folders and tags is the order of priority. A file
 * that cannot be used is passed over, and the result is then merely smaller or empty.
 */
#include "common/translation/TranslationCatalogue.h"

#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace Translation {

namespace {

const QString catalogueFolderName = QStringLiteral("translations");
const QString catalogueExtension = QStringLiteral(".catalogue");

// An empty part fails too, so "fr-" or "fr__CA" gives no tags at all. Dots and slashes are refused
// because the part ends up in a file name.
bool isTagPart(QStringView part)
{
    if (part.isEmpty())
        return false;
    for (QChar c : part) {
        const char16_t u = c.unicode();
        const bool asciiLetterOrDigit
            = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!asciiLetterOrDigit)
            return false;
    }
    return true;
}

QString systemLanguage()
{
    const QLocale system = QLocale::system();
    const QStringList preferred = system.uiLanguages();
    return preferred.isEmpty() ? system.name() : preferred.first();
}

} // namespace

void Catalogue::read(vk::LineReader& reader)
{
    // Read everything first so that a failing device leaves the catalogue as it was.
    QHash<QString, QString> texts;
    while (!reader.EndOfFile()) {
        const QString line = reader.ReadLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first tab separates; any further tab stays in the text.
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QString name = line.left(tab).trimmed();
        QString text = unescapeCatalogueText(QStringView(line).mid(tab + 1));
        if (name.isEmpty() || text.isEmpty())
            continue;
        texts.insert(name, std::move(text));
    }
    // Merges into what earlier files gave, replacing the entries of the same names.
    mTexts.insert(texts);
}

bool Catalogue::readFile(const vk::FileRef& file)
{
    // The size is tested before the file is opened; a file of exactly maxCatalogueBytes is still
    // read.
    const QFileInfo info(file.NativePath());
    if (!file.isValid() || !info.isFile() || info.size() > maxCatalogueBytes)
        return false;
    try {
        vk::LineReader reader = vk::LineReader::openFile(file.NativePath());
        read(reader);
        return true;
    } catch (const vk::IOException&) {
        // An unreadable catalogue is a missing one: its texts keep their defaults.
        return false;
    }
}

// The pointer leads into the hash, so it holds only until the catalogue is next changed or
// destroyed.
const QString* Catalogue::find(QStringView fullName) const
{
    if (mTexts.isEmpty())
        return nullptr;
    const auto found = mTexts.constFind(fullName.toString());
    return found == mTexts.cend() ? nullptr : &found.value();
}

QString unescapeCatalogueText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == text.size()) {
            result.append(c);
            continue;
        }
        switch (text[i + 1].unicode()) {
        case u'n':
            result.append(u'\n');
            break;
        case u'r':
            result.append(u'\r');
            break;
        case u't':
            result.append(u'\t');
            break;
        case u'\\':
            result.append(u'\\');
            break;
        default:
            // Not an escape: the backslash is part of the text.
            result.append(c);
            // Skips the extra step below, so the character after the backslash is handled on the
            // next pass as ordinary text.
            continue;
        }
        // Consumes the second character of the pair: two backslashes and an n give one backslash
        // and the letter n, not a line feed.
        ++i;
    }
    return result;
}

QStringList catalogueLanguages(const QString& language)
{
    QString tag = language.isEmpty() ? systemLanguage() : language;
    tag.replace(u'-', u'_');
    const QStringList parts = tag.split(u'_');
    QStringList tags;
    QString prefix;
    for (const QString& part : parts) {
        // One bad part also discards the prefixes gathered so far: "fr-a.b" gives nothing, not
        // "fr".
        if (!isTagPart(part))
            return {};
        prefix = prefix.isEmpty() ? part : prefix + u'_' + part;
        tags.append(prefix);
    }
    return tags;
}

QList<vk::FileRef> programCatalogueFolders(const vk::FileRef& programFolder)
{
    // The ".." is resolved in the path text alone: /opt/x/bin gives
    // /opt/x/share/vorkanda/translations.
    const QDir folder(programFolder.NativePath());
    return { programFolder.Child(catalogueFolderName),
        vk::FileRef(QDir::cleanPath(
            folder.absoluteFilePath(QStringLiteral("../share/vorkanda/") + catalogueFolderName))) };
}

QList<vk::FileRef> catalogueFolders()
{
    // The user's folder is named, not made: looking up a text creates nothing on the disk.
    QList<vk::FileRef> folders = programCatalogueFolders(vk::applicationFolder());
    folders.append(vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).Child(catalogueFolderName));
    return folders;
}

Catalogue loadCatalogue(const QList<vk::FileRef>& folders, const QString& language)
{
    Catalogue catalogue;
    const QStringList tags = catalogueLanguages(language);
    // Folders form the outer loop, so a general "fr" file in a later folder overrides even the
    // "fr_CA" file of an earlier one.
    for (const vk::FileRef& folder : folders) {
        for (const QString& tag : tags)
            catalogue.readFile(folder.Child(tag + catalogueExtension));
    }
    return catalogue;
}

} // namespace Translation
