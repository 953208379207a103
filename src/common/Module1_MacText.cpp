#include "common/Module1_MacText.h"

#include "common/Module1_NumberTexts.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Encodings.h"

#include <array>
#include <cstdint>

namespace Module1 {

namespace {

struct MacToWindows {
    uint8_t mac;
    uint8_t windows;
};

// Mac OS Roman code → Windows-1252 code of the same character.
constexpr MacToWindows Table_Mac_PC[] = {
    { 128, 196 }, { 129, 197 }, { 130, 199 }, { 131, 201 }, { 132, 209 }, { 133, 214 }, // Ä Å Ç É Ñ Ö
    { 134, 220 }, { 135, 225 }, { 136, 224 }, { 137, 226 }, { 138, 228 }, { 139, 227 }, // Ü á à â ä ã
    { 140, 229 }, { 141, 231 }, { 142, 233 }, { 143, 232 }, { 144, 234 }, { 145, 235 }, // å ç é è ê ë
    { 146, 237 }, { 147, 236 }, { 148, 238 }, { 149, 239 }, { 150, 241 }, { 151, 243 }, // í ì î ï ñ ó
    { 152, 242 }, { 153, 244 }, { 154, 246 }, { 155, 245 }, { 156, 250 }, { 157, 249 }, // ò ô ö õ ú ù
    { 158, 251 }, { 159, 252 }, { 161, 176 }, { 162, 162 }, { 163, 163 }, { 164, 167 }, // û ü ° ¢ £ §
    { 167, 223 }, { 168, 174 }, { 169, 169 }, { 171, 180 }, { 172, 168 }, { 174, 198 }, // ß ® © ´ ¨ Æ
    { 175, 216 }, { 177, 177 }, { 180, 165 }, { 181, 181 }, { 187, 170 }, { 188, 186 }, // Ø ± ¥ µ ª º
    { 190, 230 }, { 191, 248 }, { 192, 191 }, { 194, 172 }, { 199, 171 }, { 200, 187 }, // æ ø ¿ ¬ « »
    { 203, 192 }, { 204, 195 }, { 205, 213 }, { 214, 247 }, { 216, 255 }, { 219, 128 }, // À Ã Õ ÷ ÿ €
    { 229, 194 }, { 230, 202 }, { 231, 193 }, { 232, 203 }, { 233, 200 }, { 234, 205 }, // Â Ê Á Ë È Í
    { 235, 206 }, { 236, 207 }, { 237, 204 }, { 238, 211 }, { 239, 212 }, { 241, 210 }, // Î Ï Ì Ó Ô Ò
    { 242, 218 }, { 243, 219 }, { 244, 217 }, // Ú Û Ù
};

// The character each code below 256 becomes: itself, or for a code of the table the Unicode
// character of its Windows-1252 code (128 is the euro sign, not U+0080).
const std::array<char16_t, 256>& Caracteres_PC()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t {};
        for (int code = 0; code < 256; ++code)
            t[code] = static_cast<char16_t>(code);
        for (const MacToWindows& entry : Table_Mac_PC) {
            const char byte = static_cast<char>(entry.windows);
            t[entry.mac] = vk::decodeWindows1252(QByteArrayView(&byte, 1)).at(0).unicode();
        }
        return t;
    }();
    return table;
}

// The text of the "%%" code at `at` (the position just after the "%%") and how many characters
// it takes; taken 0 when the code is none of those the DXF texts use.
struct CodeDXF {
    QString text;
    qsizetype taken = 0;
};

CodeDXF Lit_Code_DXF(const QString& text, qsizetype at)
{
    if (at >= text.size())
        return {};
    qsizetype digits = 0;
    while (digits < 3 && at + digits < text.size() && IsAsciiDigit(text.at(at + digits)))
        ++digits;
    if (digits > 0) {
        const int code = text.mid(at, digits).toInt();
        if (code == 0)
            return {};
        return { QString(QChar(static_cast<char16_t>(code))), digits };
    }
    switch (text.at(at).toLower().unicode()) {
    case u'd':
        return { QStringLiteral("\u00B0"), 1 };
    case u'p':
        return { QStringLiteral("\u00B1"), 1 };
    case u'c':
        return { QStringLiteral("\u2300"), 1 };
    case u'%':
        return { QStringLiteral("%"), 1 };
    case u'u':
    case u'o':
    case u'k':
        return { QString(), 1 };
    default:
        return {};
    }
}

} // namespace

QString AsciiMacToPC(const QString& text)
{
    try {
        const std::array<char16_t, 256>& pc = Caracteres_PC();
        QString result = text;
        for (QChar& c : result) {
            if (c.unicode() < 256)
                c = QChar(pc[c.unicode()]);
        }
        return result;
    }
    VK_CATCH("Module1:AsciiMacToPC", QString())
}

QString AsciiMacToPC(QByteArrayView bytes)
{
    return AsciiMacToPC(QString::fromLatin1(bytes));
}

QString AsciiPCToMac(const QString& text)
{
    try {
        const QLatin1String marque("%%");
        // Most texts hold no "%": the search for the one character, much the cheaper, tells.
        qsizetype found = text.indexOf(QLatin1Char('%'));
        if (found >= 0)
            found = text.indexOf(marque, found);
        if (found < 0)
            return text;
        QString result;
        result.reserve(text.size());
        qsizetype from = 0;
        while (found >= 0) {
            result += QStringView(text).mid(from, found - from);
            const CodeDXF code = Lit_Code_DXF(text, found + 2);
            if (code.taken > 0) {
                result += code.text;
                from = found + 2 + code.taken;
            } else {
                // Not a code: the "%%" stays, and what follows it is read as plain text.
                result += marque;
                from = found + 2;
            }
            found = text.indexOf(marque, from);
        }
        result += QStringView(text).mid(from);
        return result;
    }
    VK_CATCH("Module1:AsciiPCToMac", QString())
}

} // namespace Module1
