#pragma once

// The program's text functions on QString.
//
// Positions are counted from 1 in Mid, InStr and NthField, and 0 means "not found". Searching,
// replacing and field separators ignore letter case, and so does text equality (textEquals,
// CompareText): two texts that differ only in case are equal. Lengths and positions count UTF-16
// code units, which are the characters for every text outside the rare supplementary planes.
// Arguments are QString so that plain literals ("//") can be passed.

#include "platform/base/Array.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vk {

// The line end of every file the program writes: CR LF.
inline constexpr QLatin1StringView EndOfLine { "\r\n" };

int64_t Len(const QString& text);

// The first / last `count` characters: none for count <= 0, the whole text when it is shorter.
QString Left(const QString& text, int64_t count);
QString Right(const QString& text, int64_t count);

// The characters from position `start` (1 = the first) on, at most `length` of them; a
// negative length takes the rest of the text. A start below 1 counts as 1.
QString Mid(const QString& text, int64_t start, int64_t length = -1);

// Whitespace (blanks, tabs, line ends, no-break spaces) removed from both ends / the start /
// the end.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// Position (from 1) of the first occurrence of `find` at or after position `start`, letter case
// ignored; 0 when there is none or when `find` is empty.
int64_t InStr(const QString& source, const QString& find);
int64_t InStr(int64_t start, const QString& source, const QString& find);

// Every occurrence / the first occurrence of `find` replaced, letter case ignored. The scan
// goes on after each inserted replacement, so a replacement is never searched again. An empty
// `find` leaves the text unchanged.
QString ReplaceAll(const QString& source, const QString& find, const QString& replacement);
QString Replace(const QString& source, const QString& find, const QString& replacement);

// Fields separated by `separator` (letter case ignored), counted from 1: field n is the text
// between the (n-1)-th and the n-th separator, two adjacent separators enclose an empty field,
// and a field beyond the last, or n < 1, is empty. CountFields is one more than the number of
// separators, so an empty text has one (empty) field. An empty separator never matches: the
// whole text is field 1.
QString NthField(const QString& source, const QString& separator, int64_t n);
int64_t CountFields(const QString& source, const QString& separator);

// All the fields at once, element 0 being field 1; always CountFields elements.
Array<QString> Split(const QString& source, const QString& separator);
// The elements joined with the separator between them (none before the first or after the
// last).
QString Join(const Array<QString>& items, const QString& separator);

// Text equality and order: letter case ignored. CompareText gives -1, 0 or 1.
bool textEquals(const QString& a, const QString& b);
int CompareText(const QString& a, const QString& b);

// StrComp: mode 0 compares the character codes exactly, any other mode ignores
// letter case. Gives -1, 0 or 1.
int StrComp(const QString& a, const QString& b, int mode);

QString Uppercase(const QString& text);
QString Lowercase(const QString& text);
// The first letter of each word in upper case and its other letters in lower case; a word is a
// run of letters, digits and apostrophes inside letters. Keeps the number of characters.
QString Titlecase(const QString& text);

// A text as it is shown: named texts and files may break lines with CR LF or a lone CR, which Qt
// would show as one run-on line; every break becomes a LF.
QString DisplayLines(const QString& text);

// The first few items of a list of any length, as a message names them so that it stays a few
// lines high: at most `few` (all of them when only one more would be left out), each cut to
// `length` characters with an ellipsis. `leftOut` is how many were not taken.
struct FewItems {
    QStringList items;
    qsizetype leftOut = 0;
};
FewItems FewOf(const QStringList& items, qsizetype few = 12, qsizetype length = 40);

// The text of one character given its Unicode code point (a supplementary code point gives a
// surrogate pair); an invalid code point gives the empty text.
QString Chr(int64_t codePoint);
// The code point of the first character; 0 for an empty text.
int64_t Asc(const QString& text);

} // namespace vk
