#pragma once

// Small helpers shared by the drawing-file writer and reader.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>

namespace vk {
class FileRef;
class LineReader;
} // namespace vk

namespace FichierDessin {

// The integer part of a number read from a file, as vk::ToInteger takes it: what no whole number
// of a file can be (NaN, infinities, beyond 1e15) reads as 0.
int64_t Entier(double value);
int64_t Entier(const QString& text);

// Whether the text, blanks around it aside, is one number and nothing else, as the writer writes
// numbers: a sign, digits with at most one ".", an exponent, or the words of the values that are
// not finite (NaN, INF). A line that is not a number where one must be is damage, which Val alone
// would not tell ("12\0x" and "x" read as 12 and 0).
bool Est_Nombre(QStringView text);
// The same for a line's bytes as the file holds them (UTF-8).
bool Est_Nombre(QByteArrayView utf8);

// A count line (the object count, the last index of the layers, layouts or views): a whole
// number, blanks around it aside, not below `minimum`; anything else is damage and raises
// IOException.
int64_t Compte(const QString& text, int64_t minimum);

// A user's text that must stay on its line: each line break (and, for tab-separated records,
// each tab) becomes a blank.
QString Sur_Une_Ligne(QString text, bool tabsToo);

// "1" or "0".
QString Flag(bool value);

// The next line of a section that must be there; a file that ends before it is damaged and
// raises IOException.
QString Lit_Ligne(vk::LineReader& stream);
// The same line undecoded, for the records whose text encoding depends on the file's version.
QByteArray Lit_Ligne_Octets(vk::LineReader& stream);

// The suffix that the second name of an earlier file takes after its name, made of the earlier
// file's modification date.
using SuffixOfDate = std::function<QString(const QDateTime& modified)>;

// Puts a complete new file in place of `target` (of the file it leads to, when it is a link),
// the name holding a whole file at every moment: an earlier file there first takes a second name
// beside it, its name followed by backupSuffix of its modification date (then a number when that
// name is taken; the end of its name gives way where the whole would be too long a name), then
// `commit` puts the new file in place in one step, then the second name goes to the trash (where
// there is none, it stays beside the new file). When `commit` fails the second name goes and the
// failure goes on to the caller: a failed save never loses the file it was to replace.
// All of it happens under the lock of the file's name (vk::NameLock), which `stillAsNoted` (when
// given) is asked under first: false there means the file changed since the caller last saw it,
// and nothing is done and false returned. `commit` notes what it wrote before the lock goes.
// What a save of the file stopped between its steps left beside it goes first: a second name
// that is the file itself is taken away, one that holds an earlier file goes to the trash.
bool Remplace_Fichier(const vk::FileRef& target, const SuffixOfDate& backupSuffix,
    const std::function<void()>& commit, const std::function<bool()>& stillAsNoted = {});

} // namespace FichierDessin
