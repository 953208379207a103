/*
 * Turns the attributes of drawing objects into the bytes of record lines, and those bytes into
 * stream output or text. For each kind of block one function does the work by appending to a
 * caller's Bloc_Lignes; the overloads that return a block, the Ecrit_ writers and the Str_ strings
 * all go through it, so their lines cannot differ. Bloc_Lignes adds the CR LF after each line, and
 * values are encoded straight into the growing byte buffer beneath it. A block is complete in
 * memory before its writer hands it to the stream.
 */
#include "model/records/Module1_RecordLines.h"

#include "common/Module1_Colors.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace Module1 {

namespace {

// The colour a custom colour text denotes, as the record's nearest palette index sees it: the
// text read as a number, truncated to a signed 32-bit value (a value beyond that range, or no
// number at all, gives the lowest one, whose colour bytes are all zero).
vk::Color Couleur_Du_Texte(const QString& hexColour)
{
    const double value = std::trunc(vk::Val(hexColour));
    // This start value stays when the text is out of range or gives NaN, since both comparisons
    // then fail; the cast below is reached only by values an int32_t can hold.
    int32_t bits = std::numeric_limits<int32_t>::min();
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        bits = static_cast<int32_t>(value);
    // Unsigned, so that the shifts are plain bit moves for negative numbers too. The top byte is
    // dropped: 65280 gives 0, 255, 0 and -1 gives 255, 255, 255.
    const auto u = static_cast<uint32_t>(bits);
    return vk::Color((u >> 16) & 0xFF, (u >> 8) & 0xFF, u & 0xFF);
}

// The six values of a head as the arrow lines carry them.
struct Valeurs_Fleche {
    int64_t code = 0; // type, + 10 when filled
    double angle = 0.0;
    double longueur1 = 0.0;
    double longueur2 = 0.0;
    int64_t nombre = 1;
    double delta = 0.0;
    bool present = false;
};

// A filled head of type 2 gives code 12. A filled head of type 0 gives code 10 but is not present,
// so the code alone does not tell whether there is a head.
Valeurs_Fleche Valeurs_De(const TArrow& head)
{
    Valeurs_Fleche v;
    v.code = head.Type + (head.fl_rempli ? 10 : 0);
    v.angle = head.Angle;
    v.longueur1 = head.Longueur1;
    v.longueur2 = head.Longueur2;
    v.nombre = head.Nombre;
    v.delta = head.Delta;
    v.present = head.Type > 0;
    return v;
}

// A missing head borrows the numbers of the other one, with type 0 (10 when the other is
// filled) and no presence.
Valeurs_Fleche Valeurs_Absente(const TArrow& other)
{
    Valeurs_Fleche v = Valeurs_De(other);
    v.code = other.fl_rempli ? 10 : 0;
    v.present = false;
    return v;
}

// Nil and type 0 both count as no head.
bool Existe(const vk::Ref<TArrow>& head)
{
    return head && head->Type != 0;
}

} // namespace

// Called by room when the bytes no longer fit. Doubling keeps repeated small appends cheap: from
// 256, a need of 260 gives 512, while a need of 2000 gives exactly 2000.
void Octets_Lignes::grow(qsizetype needed)
{
    const qsizetype capacity = std::max(needed, 2 * mCapacity);
    // Allocated before anything is released, so the old bytes are still intact if this throws. It
    // must be malloc, because the destructor releases with free.
    char* bytes = static_cast<char*>(std::malloc(static_cast<size_t>(capacity)));
    if (bytes == nullptr)
        throw std::bad_alloc();
    std::memcpy(bytes, mData, static_cast<size_t>(mSize));
    // The first buffer is a member of the object itself and must not be freed.
    if (mData != mEnPlace)
        std::free(mData);
    mData = bytes;
    mCapacity = capacity;
}

void Ecrit_Texte(Octets_Lignes& bytes, const QString& text)
{
    // Straight into the bytes, as the file's writer encodes its texts.
    thread_local QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // Make room for the longest possible encoding, encode, then cut the size back to the end
    // actually reached. The write position is taken after the first resize, which may move the
    // bytes.
    const qsizetype used = bytes.size();
    bytes.resize(used + utf8.requiredSpace(text.size()));
    const char* end = utf8.appendToBuffer(bytes.data() + used, text);
    bytes.resize(end - bytes.constData());
}

namespace {

// Puts the separator before every field but the first, which is recognised by its address in the
// list; the loop variable must therefore stay a reference.
void Ecrit_Champs(Octets_Lignes& bytes, std::initializer_list<Valeur_Ligne> fields, char separator = ' ')
{
    for (const Valeur_Ligne& field : fields) {
        if (&field != fields.begin())
            bytes.append(separator);
        field.Ecrit(bytes);
    }
}

} // namespace

// The result has no line end; it gets one when it is passed as a single value to a Bloc_Lignes.
Ligne_Champs Champs_Ligne(std::initializer_list<Valeur_Ligne> fields)
{
    Ligne_Champs line;
    Ecrit_Champs(line.mOctets, fields);
    return line;
}

Bloc_Lignes::Bloc_Lignes(std::initializer_list<Valeur_Ligne> lines)
{
    Lignes(lines);
}

Bloc_Lignes& Bloc_Lignes::Lignes(std::initializer_list<Valeur_Ligne> lines)
{
    for (const Valeur_Ligne& line : lines)
        *this << line;
    return *this;
}

Bloc_Lignes::Bloc_Lignes(const QStringList& lines)
{
    for (const QString& line : lines)
        *this << line;
}

Bloc_Lignes& Bloc_Lignes::operator<<(const Valeur_Ligne& line)
{
    line.Ecrit(mOctets);
    mOctets.append("\r\n", 2);
    return *this;
}

Bloc_Lignes& Bloc_Lignes::operator<<(double value)
{
    Ecrit_Nombre(mOctets, value);
    mOctets.append("\r\n", 2);
    return *this;
}

Bloc_Lignes& Bloc_Lignes::Champs(std::initializer_list<Valeur_Ligne> fields, char separator)
{
    Ecrit_Champs(mOctets, fields, separator);
    mOctets.append("\r\n", 2);
    return *this;
}

// When last is below first no number is written, but the line end still is, which leaves an empty
// line.
template <class Number>
Bloc_Lignes& Bloc_Lignes::Nombres(const vk::Array<Number>& numbers, int64_t first, int64_t last)
{
    for (int64_t i = first; i <= last; ++i) {
        if (i > first)
            mOctets.append(' ');
        Ecrit_Nombre(mOctets, numbers(i));
    }
    mOctets.append("\r\n", 2);
    return *this;
}
// The template's body is visible only in this file, so a list of another number type needs its own
// instantiation here.
template Bloc_Lignes& Bloc_Lignes::Nombres(const vk::Array<double>&, int64_t, int64_t);
template Bloc_Lignes& Bloc_Lignes::Nombres(const vk::Array<int64_t>&, int64_t, int64_t);

// The block's lines already carry their line ends, so none is added.
Bloc_Lignes& Bloc_Lignes::operator<<(const Bloc_Lignes& block)
{
    mOctets.append(block.mOctets.constData(), block.mOctets.size());
    return *this;
}

QString Bloc_Lignes::Texte() const
{
    return QString::fromUtf8(Octets());
}

// Splitting "a CR LF b CR LF" gives a, b and an empty text, and the last is dropped. An empty
// block splits into one empty text and so gives an empty list. A text that itself holds CR LF
// comes back as several lines.
Bloc_Lignes::operator QStringList() const
{
    QStringList lines = Texte().split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

bool Bloc_Lignes::operator==(const QStringList& lines) const
{
    return QStringList(*this) == lines;
}

Bloc_Lignes& Lignes_Couleur(Bloc_Lignes& lines, int64_t index, int64_t opacity, const QString& hexColour)
{
    if (index >= 0)
        return lines.Champs({ index, opacity });
    return lines.Champs({ Return_Color_Index(Couleur_Du_Texte(hexColour)), opacity, hexColour });
}

// The second line is written exactly when the first digit is 1, even if the list of groups is
// empty.
Bloc_Lignes& Lignes_Groupe(Bloc_Lignes& lines, bool grouped, const vk::Array<int64_t>& groups, bool locked)
{
    lines.Champs({ grouped ? "1" : "0", locked ? "1" : "0" });
    if (grouped)
        lines.Nombres(groups, 0, groups.LastIndex());
    return lines;
}

// A dashed pattern takes five lines whatever its count of values, because values from the fourth
// on share the last line.
Bloc_Lignes& Lignes_Pointille(Bloc_Lignes& lines, bool dashed, const vk::Ref<TPointille>& pattern)
{
    if (!dashed)
        return lines.Lignes({ "0" });
    // A nil pattern or one without a positive length counts as having no values and falls through
    // to the default at the end.
    const int64_t n = pattern && pattern->Longueur() > 0.0 ? pattern->valeurs.Count() : 0;
    const vk::Array<double>* v = n > 0 ? &pattern->valeurs : nullptr;
    if (n == 2)
        return lines.Lignes({ "1", (*v)(0), (*v)(1), "0", "0" });
    if (n == 4)
        return lines.Lignes({ "1", (*v)(0), (*v)(1), (*v)(2), (*v)(3) });
    // Values after the eighth are not written.
    if (n >= 5)
        return lines.Lignes({ "1", (*v)(0), (*v)(1), (*v)(2) }).Nombres(*v, 3, std::min<int64_t>(n, 8) - 1);
    // Reached with no usable pattern, or with one or three values.
    return lines.Lignes({ "1", "10", "10", "0", "0" });
}

Bloc_Lignes& Lignes_Points(Bloc_Lignes& lines, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    for (int64_t i = 0; i <= X.LastIndex(); ++i)
        lines << X(i) << Y(i);
    return lines;
}

Bloc_Lignes& Lignes_Fleches(
    Bloc_Lignes& lines, const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine)
{
    if (!Existe(start) && !Existe(end))
        return lines.Lignes({ "0" });
    // At least one head exists; an absent one (nil) is written from the other.
    const Valeurs_Fleche d = start ? Valeurs_De(*start) : Valeurs_Absente(*end);
    // The test above ensures that the other head is there to be read when one is nil. A head that
    // is set but has type 0 keeps its own numbers; only a nil one borrows.
    const Valeurs_Fleche f = end ? Valeurs_De(*end) : Valeurs_Absente(*start);

    // The one-line form has no presence fields: its reader takes every type code above 0 as a
    // head (10 as a head of type 10), so a missing head, or one of type 0, is written as 0 there.
    const auto code = [oneLine](const Valeurs_Fleche& v) { return oneLine && !v.present ? 0 : v.code; };
    // Values go in pairs, start before end. With a filled start of type 2 and no end, the codes
    // are 12 and 0 here but 12 and 10 in the six-line form, where the presence lines settle the
    // matter.
    if (oneLine)
        return lines.Champs({ 1, code(d), code(f), d.angle, f.angle, d.longueur1, f.longueur1, d.longueur2,
            f.longueur2, d.nombre, f.nombre, d.delta, f.delta });
    return lines.Lignes({ "1" })
        .Champs({ code(d), code(f) })
        .Champs({ d.angle, f.angle })
        .Champs({ d.longueur1, f.longueur1, d.longueur2, f.longueur2, d.nombre, f.nombre, d.delta, f.delta })
        .Lignes({ d.present ? "1" : "0", f.present ? "1" : "0" });
}

// Rebuilds what would have been written for a missing head and compares it exactly, which works
// because borrowed numbers are written with the same digits as the other head's own. If the other
// head has type 0 too, there was nothing to borrow from.
bool Fleche_Ecrite_Absente(const TArrow& head, int64_t code, const TArrow& other, bool oneLine)
{
    if (head.Type != 0 || other.Type == 0)
        return false;
    const Valeurs_Fleche written = Valeurs_Absente(other);
    return code == (oneLine ? 0 : written.code) && head.Angle == written.angle
        && head.Longueur1 == written.longueur1 && head.Longueur2 == written.longueur2
        && head.Nombre == written.nombre && head.Delta == written.delta;
}

Bloc_Lignes Lignes_Couleur(int64_t index, int64_t opacity, const QString& hexColour)
{
    Bloc_Lignes lines;
    Lignes_Couleur(lines, index, opacity, hexColour);
    return lines;
}

Bloc_Lignes Lignes_Groupe(bool grouped, const vk::Array<int64_t>& groups, bool locked)
{
    Bloc_Lignes lines;
    Lignes_Groupe(lines, grouped, groups, locked);
    return lines;
}

Bloc_Lignes Lignes_Pointille(bool dashed, const vk::Ref<TPointille>& pattern)
{
    Bloc_Lignes lines;
    Lignes_Pointille(lines, dashed, pattern);
    return lines;
}

Bloc_Lignes Lignes_Points(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    Bloc_Lignes lines;
    Lignes_Points(lines, X, Y);
    return lines;
}

Bloc_Lignes Lignes_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine)
{
    Bloc_Lignes lines;
    Lignes_Fleches(lines, start, end, oneLine);
    return lines;
}

// The whole block goes out in one call. An error while the lines are being built, such as a Y list
// that is too short, therefore comes before any of the block reaches the stream.
void Ecrit_Lignes(vk::LineWriter& stream, const Bloc_Lignes& lines)
{
    stream.WriteUtf8(lines.Octets());
}

QString Str_Lignes(const Bloc_Lignes& lines)
{
    return lines.Texte();
}

void Ecrit_Couleur(vk::LineWriter& stream, int64_t index, int64_t opacity, const QString& hexColour)
{
    Ecrit_Lignes(stream, Lignes_Couleur(index, opacity, hexColour));
}

QString Str_Couleur(int64_t index, int64_t opacity, const QString& hexColour)
{
    return Str_Lignes(Lignes_Couleur(index, opacity, hexColour));
}

void Ecrit_Groupe(vk::LineWriter& stream, bool grouped, const vk::Array<int64_t>& groups, bool locked)
{
    Ecrit_Lignes(stream, Lignes_Groupe(grouped, groups, locked));
}

QString Str_Groupe(bool grouped, const vk::Array<int64_t>& groups, bool locked)
{
    return Str_Lignes(Lignes_Groupe(grouped, groups, locked));
}

void Ecrit_Pointille(vk::LineWriter& stream, bool dashed, const vk::Ref<TPointille>& pattern)
{
    Ecrit_Lignes(stream, Lignes_Pointille(dashed, pattern));
}

QString Str_Pointille(bool dashed, const vk::Ref<TPointille>& pattern)
{
    return Str_Lignes(Lignes_Pointille(dashed, pattern));
}

// Two points give four lines; an empty X list gives none, not even an empty line.
void Ecrit_Points(vk::LineWriter& stream, const vk::Array<double>& X, const vk::Array<double>& Y)
{
    Ecrit_Lignes(stream, Lignes_Points(X, Y));
}

QString Str_Points(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    return Str_Lignes(Lignes_Points(X, Y));
}

void Ecrit_Fleches(
    vk::LineWriter& stream, const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine)
{
    Ecrit_Lignes(stream, Lignes_Fleches(start, end, oneLine));
}

QString Str_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine)
{
    return Str_Lignes(Lignes_Fleches(start, end, oneLine));
}

} // namespace Module1
