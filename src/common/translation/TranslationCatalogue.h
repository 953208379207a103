#pragma once

// Catalogues of translations of the named localised texts (Translation.h).
//
// A catalogue is a UTF-8 text file named after its language, "fr.catalogue" or
// "fr_CA.catalogue", holding one translation a line: the text's full name, a tab, the text.
//
//     # French texts
//     Translation.dc_OKButton<TAB>OK
//     Translation.dc_Dontsave<TAB>Ne pas enregistrer
//
// Lines may end with CR LF, LF or a lone CR. In the text, \n stands for a line feed, \r for a
// carriage return, \t for a tab and \\ for a backslash; any other backslash stays as it is.
// Blanks inside the text and at its ends belong to it. Empty lines and lines that start with
// "#" are comments. When a name appears twice, the later line wins.
//
// A damaged catalogue never stops the program and never empties a text: a line without a tab,
// with an empty name or with an empty text is skipped, names that the program does not know are
// never asked for, and every text the catalogue lacks keeps its default. A file that cannot be
// read, or that is bigger than any real catalogue (maxCatalogueBytes), is ignored whole.
//
// Catalogues are looked for in the folder "translations" beside the program (a build), in the
// folder share/vorkanda/translations of the installation that holds the program in its bin/
// folder (/usr/bin/vorkanda reads /usr/share/vorkanda/translations), then in the folder
// "translations" of the per-user folder "Vorkanda"; the user's files win over the program's.
// For a language with a region, "fr_CA", the general file "fr.catalogue" is read first and the
// regional one overrides it, in each folder.

#include "platform/files/FileRef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace vk {
class LineReader;
}

namespace Translation {

// Files above this size are not catalogues: all texts together weigh about 50 kB.
constexpr int64_t maxCatalogueBytes = 4 * 1024 * 1024;

class Catalogue {
public:
    // Adds the translations read from `reader`; they replace those of the same names. Throws
    // IOException when the reader fails (the catalogue is then left as it was).
    void read(vk::LineReader& reader);
    // Adds the translations of a catalogue file. A missing, unreadable or oversized file adds
    // nothing; the result says whether the file was read.
    bool readFile(const vk::FileRef& file);

    // The translation held for the full name, or nullptr.
    const QString* find(QStringView fullName) const;
    bool isEmpty() const { return mTexts.isEmpty(); }
    qsizetype size() const { return mTexts.size(); }

private:
    QHash<QString, QString> mTexts;
};

// The text of a catalogue line with its escapes resolved.
QString unescapeCatalogueText(QStringView text);

// The language tags whose catalogues make up `language`, most general first: "fr-CA" and "fr_CA"
// give "fr", "fr_CA". The empty language stands for the preferred language of the user's system.
// A tag that is not letters and digits separated by "-" or "_" gives none, so a language can
// never name a file outside the catalogue folders.
QStringList catalogueLanguages(const QString& language);

// The folders searched for catalogues, the program's first, the user's last.
QList<vk::FileRef> catalogueFolders();
// The program's own folders of catalogues, for a program in `programFolder`: beside it, then
// under the share/ folder of its installation.
QList<vk::FileRef> programCatalogueFolders(const vk::FileRef& programFolder);

// The catalogue of `language` put together from the files in `folders`, later folders and more
// specific tags overriding earlier ones. Empty when no file is found.
Catalogue loadCatalogue(const QList<vk::FileRef>& folders, const QString& language);

} // namespace Translation
