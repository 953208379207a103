#pragma once

// The attribute lines that recur in the object records of a drawing file: the colour line, the
// group lines, the dash lines, the point lines and the arrow-head lines. Each block has a
// stream writer (Ecrit_...), which the object's record writer Fichier_Texte2 calls, and a string
// form (Str_...), which its Return_As_String calls: the same lines, each followed by the file's
// line end (CR LF), so that the string equals what the writer puts into the file.
//
// Integers are written in decimal, doubles as vk::Str writes them, fields separated by one
// blank. Nothing here catches an error: a failure of the stream (or a Y list shorter than the
// X list) reaches the calling record writer, which reports it under its own tag.
//
// A record is built as the bytes of its lines (Bloc_Lignes), numbers written straight into them: a
// save makes no text for each line or number of the drawing's records.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/text/Numbers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace vk {
class LineWriter;
}

class TArrow;
class TPointille;

namespace Module1 {

// Bytes of record lines, kept in place up to the size of a usual record. Appending is inline and
// makes no call until the bytes outgrow their place: a save appends a few million numbers and
// short lines.
class Octets_Lignes {
public:
    Octets_Lignes() = default;
    Octets_Lignes(const Octets_Lignes& other) { append(other.constData(), other.size()); }
    // Bytes beyond their place change hands; bytes in place are copied.
    Octets_Lignes(Octets_Lignes&& other) noexcept
    {
        if (other.mData == other.mEnPlace) {
            append(other.mData, other.mSize);
            return;
        }
        mData = std::exchange(other.mData, other.mEnPlace);
        mSize = std::exchange(other.mSize, 0);
        mCapacity = std::exchange(other.mCapacity, Taille_En_Place);
    }
    Octets_Lignes& operator=(const Octets_Lignes& other)
    {
        if (this != &other) {
            mSize = 0;
            append(other.constData(), other.size());
        }
        return *this;
    }
    ~Octets_Lignes()
    {
        if (mData != mEnPlace)
            std::free(mData);
    }

    const char* constData() const { return mData; }
    char* data() { return mData; }
    qsizetype size() const { return mSize; }

    // Room for `count` more bytes after the last one; the caller writes them and then moves the
    // end with resize.
    char* room(qsizetype count)
    {
        if (mSize + count > mCapacity) [[unlikely]]
            grow(mSize + count);
        return mData + mSize;
    }
    void resize(qsizetype size)
    {
        room(size - mSize);
        mSize = size;
    }
    void append(const char* bytes, qsizetype count)
    {
        if (count > 0) // an empty view may have no bytes at all
            std::memcpy(room(count), bytes, static_cast<size_t>(count));
        mSize += count;
    }
    void append(char byte)
    {
        *room(1) = byte;
        ++mSize;
    }

private:
    static constexpr qsizetype Taille_En_Place = 256;
    void grow(qsizetype needed);

    char* mData = mEnPlace;
    qsizetype mSize = 0;
    qsizetype mCapacity = Taille_En_Place;
    char mEnPlace[Taille_En_Place];
};

// The whole numbers a record line takes as numbers: characters and flags are not among them.
template <class I>
using Pas_Un_Nombre = std::disjunction<std::is_same<I, bool>, std::is_same<I, char>,
    std::is_same<I, char16_t>, std::is_same<I, char32_t>, std::is_same<I, wchar_t>>;
template <class I>
concept Entier_Ecrit = std::integral<I> && !Pas_Un_Nombre<I>::value;

// Appends the number as vk::Str writes it, straight into the room after the last byte.
template <class Number> void Ecrit_Nombre(Octets_Lignes& bytes, Number value)
{
    // Most whole numbers of a record are single digits: codes, flags, colour indices, layers.
    if constexpr (std::is_same_v<Number, int64_t>) {
        if (static_cast<uint64_t>(value) < 10) {
            bytes.append(static_cast<char>('0' + value));
            return;
        }
    }
    auto& number = *reinterpret_cast<char(*)[32]>(bytes.room(32));
    bytes.resize(bytes.size() + vk::StrChars(number, value));
}

// Appends the text in UTF-8.
void Ecrit_Texte(Octets_Lignes& bytes, const QString& text);

class Valeur_Ligne;

// One line of several values, a blank between two (see Champs_Ligne).
class Ligne_Champs {
public:
    QByteArrayView Octets() const { return QByteArrayView(mOctets.constData(), mOctets.size()); }

private:
    friend Ligne_Champs Champs_Ligne(std::initializer_list<Valeur_Ligne> fields);
    Octets_Lignes mOctets;
};

// One value of a record line: a text as it is, a whole number or a double as vk::Str writes it.
// A value names the text or bytes it is made of without copying them: it lives, as the lists of
// values of a record's lines do, only within the expression that writes the line.
class Valeur_Ligne {
public:
    Valeur_Ligne(const QString& text)
        : mGenre(Genre::Texte)
        , mTexte(&text)
    {
    }
    Valeur_Ligne(const char* literal) // a literal: its characters are not copied
        : mGenre(Genre::Octets)
        , mOctets(literal, std::strlen(literal))
    {
    }
    Valeur_Ligne(const QByteArray& ascii)
        : mGenre(Genre::Octets)
        , mOctets(ascii)
    {
    }
    Valeur_Ligne(const Ligne_Champs& fields)
        : mGenre(Genre::Octets)
        , mOctets(fields.Octets())
    {
    }
    Valeur_Ligne(double value)
        : mGenre(Genre::Reel)
        , mReel(value)
    {
    }
    template <Entier_Ecrit I>
    Valeur_Ligne(I value)
        : mGenre(Genre::Entier)
        , mEntier(static_cast<int64_t>(value))
    {
    }

    // Appends the value, in UTF-8. Inline: a save writes some millions of values.
    void Ecrit(Octets_Lignes& bytes) const
    {
        switch (mGenre) {
        case Genre::Octets:
            // Mostly a flag or a code of one character.
            if (mOctets.size() == 1)
                bytes.append(mOctets.front());
            else
                bytes.append(mOctets.data(), mOctets.size());
            return;
        case Genre::Reel:
            Ecrit_Nombre(bytes, mReel);
            return;
        case Genre::Entier:
            Ecrit_Nombre(bytes, mEntier);
            return;
        case Genre::Texte:
            Ecrit_Texte(bytes, *mTexte);
            return;
        }
    }

private:
    enum class Genre { Texte, Octets, Reel, Entier };
    Genre mGenre;
    union {
        const QString* mTexte;
        QByteArrayView mOctets;
        double mReel;
        int64_t mEntier;
    };
};

// One line of several values, a blank between two.
Ligne_Champs Champs_Ligne(std::initializer_list<Valeur_Ligne> fields);

// The lines of a record or of a block of it, as the file holds them: UTF-8, each line followed
// by the file's line end (CR LF).
class Bloc_Lignes {
public:
    Bloc_Lignes() = default;
    // One line per value.
    Bloc_Lignes(std::initializer_list<Valeur_Ligne> lines);
    // One line per text (the records that build their lines as texts).
    Bloc_Lignes(const QStringList& lines);

    Bloc_Lignes& operator<<(const Valeur_Ligne& line);
    // A line of one number, written straight into the bytes.
    Bloc_Lignes& operator<<(double value);
    Bloc_Lignes& operator<<(const Bloc_Lignes& block);
    // One line per value, as the list constructor makes them.
    Bloc_Lignes& Lignes(std::initializer_list<Valeur_Ligne> lines);
    // A line of several values, a blank (or the separator) between two, written straight into
    // the bytes.
    Bloc_Lignes& Champs(std::initializer_list<Valeur_Ligne> fields, char separator = ' ');
    // A line of the numbers at first .. last of the list, a blank between two.
    template <class Number>
    Bloc_Lignes& Nombres(const vk::Array<Number>& numbers, int64_t first, int64_t last);

    QByteArrayView Octets() const { return QByteArrayView(mOctets.constData(), mOctets.size()); }
    // The lines as one text, each followed by CR LF.
    QString Texte() const;
    // The lines one by one, without their line ends.
    operator QStringList() const;
    bool operator==(const QStringList& lines) const;

private:
    Octets_Lignes mOctets;
};

// Each block of lines below comes in two forms: appended to a record's lines, straight into its
// bytes (the record writers' form), and as a block of its own.

// The colour line: "index opacity" for a palette colour; for a custom colour (negative index)
// the palette index nearest to the colour its text denotes, the opacity and the text unchanged.
Bloc_Lignes& Lignes_Couleur(Bloc_Lignes& lines, int64_t index, int64_t opacity, const QString& hexColour);
Bloc_Lignes Lignes_Couleur(int64_t index, int64_t opacity, const QString& hexColour);
void Ecrit_Couleur(vk::LineWriter& stream, int64_t index, int64_t opacity, const QString& hexColour);
QString Str_Couleur(int64_t index, int64_t opacity, const QString& hexColour);

// "grouped locked" as 0/1 digits; when grouped, a second line of the group numbers.
Bloc_Lignes& Lignes_Groupe(Bloc_Lignes& lines, bool grouped, const vk::Array<int64_t>& groups, bool locked);
Bloc_Lignes Lignes_Groupe(bool grouped, const vk::Array<int64_t>& groups, bool locked);
void Ecrit_Groupe(vk::LineWriter& stream, bool grouped, const vk::Array<int64_t>& groups, bool locked);
QString Str_Groupe(bool grouped, const vk::Array<int64_t>& groups, bool locked);

// "0" when not dashed; otherwise "1" and four lines of lengths (the pattern's first three values
// and then the fourth to eighth on one line, or the default 10, 10, 0, 0 for a pattern that has
// no period or a count of values other than 2 or 4 or more).
Bloc_Lignes& Lignes_Pointille(Bloc_Lignes& lines, bool dashed, const vk::Ref<TPointille>& pattern);
Bloc_Lignes Lignes_Pointille(bool dashed, const vk::Ref<TPointille>& pattern);
void Ecrit_Pointille(vk::LineWriter& stream, bool dashed, const vk::Ref<TPointille>& pattern);
QString Str_Pointille(bool dashed, const vk::Ref<TPointille>& pattern);

// For each point, X then Y, one per line; the X list gives the count.
Bloc_Lignes& Lignes_Points(Bloc_Lignes& lines, const vk::Array<double>& X, const vk::Array<double>& Y);
Bloc_Lignes Lignes_Points(const vk::Array<double>& X, const vk::Array<double>& Y);
void Ecrit_Points(vk::LineWriter& stream, const vk::Array<double>& X, const vk::Array<double>& Y);
QString Str_Points(const vk::Array<double>& X, const vk::Array<double>& Y);

// The arrow heads: "0" when neither head exists (nil or type 0). Otherwise the six-line form
// ("1"; the type codes, +10 for a filled head; the angles; lengths 1, lengths 2, numbers and
// deltas; the start head's presence; the end head's presence) or, with oneLine, those values
// on one line of 13 fields without the presences. A missing head is written with the other
// head's values and presence 0; its type is 0 on one line (which has no presence to tell it
// apart), and in the six-line form 0, or 10 when the other head is filled.
Bloc_Lignes& Lignes_Fleches(
    Bloc_Lignes& lines, const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine);
Bloc_Lignes Lignes_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine);
// Whether a head read as absent (type 0, read from the type code `code`) holds what the arrow
// lines write for a head the object does not have beside `other`: the object had none there.
bool Fleche_Ecrite_Absente(const TArrow& head, int64_t code, const TArrow& other, bool oneLine);
void Ecrit_Fleches(
    vk::LineWriter& stream, const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine);
QString Str_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine);

// Writes the lines to the stream (a drawing file's, in UTF-8) / gives them as one text, each
// followed by the line end.
void Ecrit_Lignes(vk::LineWriter& stream, const Bloc_Lignes& lines);
QString Str_Lignes(const Bloc_Lignes& lines);

} // namespace Module1
