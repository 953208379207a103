#pragma once

// Characters of texts that come from outside the program's current files: the accented letters
// and symbols of drawings written with the old Mac character set, and the "%%" character codes
// of DXF texts.

#include <QByteArrayView>
#include <QString>

namespace Module1 {

// Replaces each character whose code is a Mac OS Roman code of the conversion table (75 accented
// letters and symbols that Windows-1252 also has) by the character of its Windows-1252 code, as
// Unicode: Mac 142 gives é, Mac 219 the euro sign U+20AC. Every other character is kept, so the
// result has the same length. The text must hold one character per byte of the old record, its
// code being the byte's value (as Latin-1 reads it): a text already decoded as UTF-8 has lost
// those bytes. An error is logged with "Module1:AsciiMacToPC" and gives "".
QString AsciiMacToPC(const QString& text);

// The same for the raw bytes of an old record.
QString AsciiMacToPC(QByteArrayView bytes);

// Decodes the character codes of a DXF text, in one pass from left to right (what a code
// produces is not read again):
//   %%nnn  one to three decimal digits: the character of that code ("%%176" gives °);
//          %%000 is kept as it stands, never a NUL character
//   %%d  °    %%p  ±    %%c  ⌀ (U+2300, the diameter sign)    %%%  %    (letters in either case)
//   %%u  %%o  %%k  the underline, overline and strike-through toggles: dropped
// Any other "%%" is kept as it stands, with what follows it. An error is logged with
// "Module1:AsciiPCToMac" and gives "".
QString AsciiPCToMac(const QString& text);

} // namespace Module1
