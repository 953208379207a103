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

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace vk {
class LineWriter;
}

class TArrow;
class TPointille;

namespace Module1 {

// Bytes of record lines, kept in place up to the size of a usual record.
using Octets_Lignes = QVarLengthArray<char, 256>;

// The whole numbers a record line takes as numbers: characters and flags are not among them.
template <class I>
using Pas_Un_Nombre = std::disjunction<std::is_same<I, bool>, std::is_same<I, char>,
    std::is_same<I, char16_t>, std::is_same<I, char32_t>, std::is_same<I, wchar_t>>;
template <class I>
concept Entier_Ecrit = std::integral<I> && !Pas_Un_Nombre<I>::value;

// One value of a record line: a text as it is, a whole number or a double as vk::Str writes it.
class Valeur_Ligne {
public:
    Valeur_Ligne(const QString& text);
    Valeur_Ligne(const char* literal); // a literal: its characters are not copied
    Valeur_Ligne(const QByteArray& ascii);
    Valeur_Ligne(double value);
    template <Entier_Ecrit I>
    Valeur_Ligne(I value)
        : mGenre(Genre::Entier)
        , mEntier(static_cast<int64_t>(value))
    {
    }

    // Appends the value, in UTF-8.
    void Ecrit(Octets_Lignes& bytes) const;

private:
    friend Valeur_Ligne Champs_Ligne(std::initializer_list<Valeur_Ligne> fields);
    enum class Genre { Texte, Ascii, Octets, Reel, Entier };
    Valeur_Ligne() = default;
    Genre mGenre = Genre::Octets;
    QString mTexte;
    QByteArray mAscii;
    Octets_Lignes mOctets;
    double mReel = 0;
    int64_t mEntier = 0;
};

// One line of several values, a blank between two.
Valeur_Ligne Champs_Ligne(std::initializer_list<Valeur_Ligne> fields);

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

    QByteArrayView Octets() const { return QByteArrayView(mOctets.constData(), mOctets.size()); }
    // The lines as one text, each followed by CR LF.
    QString Texte() const;
    // The lines one by one, without their line ends.
    operator QStringList() const;
    bool operator==(const QStringList& lines) const;

private:
    Octets_Lignes mOctets;
};

// The colour line: "index opacity" for a palette colour; for a custom colour (negative index)
// the palette index nearest to the colour its text denotes, the opacity and the text unchanged.
Bloc_Lignes Lignes_Couleur(int64_t index, int64_t opacity, const QString& hexColour);
void Ecrit_Couleur(vk::LineWriter& stream, int64_t index, int64_t opacity, const QString& hexColour);
QString Str_Couleur(int64_t index, int64_t opacity, const QString& hexColour);

// "grouped locked" as 0/1 digits; when grouped, a second line of the group numbers.
Bloc_Lignes Lignes_Groupe(bool grouped, const vk::Array<int64_t>& groups, bool locked);
void Ecrit_Groupe(vk::LineWriter& stream, bool grouped, const vk::Array<int64_t>& groups, bool locked);
QString Str_Groupe(bool grouped, const vk::Array<int64_t>& groups, bool locked);

// "0" when not dashed; otherwise "1" and four lines of lengths (the pattern's first three values
// and then the fourth to eighth on one line, or the default 10, 10, 0, 0 for a pattern that has
// no period or a count of values other than 2 or 4 or more).
Bloc_Lignes Lignes_Pointille(bool dashed, const vk::Ref<TPointille>& pattern);
void Ecrit_Pointille(vk::LineWriter& stream, bool dashed, const vk::Ref<TPointille>& pattern);
QString Str_Pointille(bool dashed, const vk::Ref<TPointille>& pattern);

// For each point, X then Y, one per line; the X list gives the count.
Bloc_Lignes Lignes_Points(const vk::Array<double>& X, const vk::Array<double>& Y);
void Ecrit_Points(vk::LineWriter& stream, const vk::Array<double>& X, const vk::Array<double>& Y);
QString Str_Points(const vk::Array<double>& X, const vk::Array<double>& Y);

// The arrow heads: "0" when neither head exists (nil or type 0). Otherwise the six-line form
// ("1"; the type codes, +10 for a filled head; the angles; lengths 1, lengths 2, numbers and
// deltas; the start head's presence; the end head's presence) or, with oneLine, those values
// on one line of 13 fields without the presences. A missing head is written with the other
// head's values and presence 0; its type is 0 on one line (which has no presence to tell it
// apart), and in the six-line form 0, or 10 when the other head is filled.
Bloc_Lignes Lignes_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine);
void Ecrit_Fleches(
    vk::LineWriter& stream, const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine);
QString Str_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine);

// Writes the lines to the stream (a drawing file's, in UTF-8) / gives them as one text, each
// followed by the line end.
void Ecrit_Lignes(vk::LineWriter& stream, const Bloc_Lignes& lines);
QString Str_Lignes(const Bloc_Lignes& lines);

} // namespace Module1
