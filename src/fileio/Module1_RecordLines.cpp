#include "fileio/Module1_RecordLines.h"

#include "common/Module1_Colors.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <cmath>
#include <limits>

namespace Module1 {

namespace {

QString Entier(int64_t value)
{
    return QString::number(value);
}

// The colour a custom colour text denotes, as the record's nearest palette index sees it: the
// text read as a number, truncated to a signed 32-bit value (a value beyond that range, or no
// number at all, gives the lowest one, whose colour bytes are all zero).
vk::Color Couleur_Du_Texte(const QString& hexColour)
{
    const double value = std::trunc(vk::Val(hexColour));
    int32_t bits = std::numeric_limits<int32_t>::min();
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        bits = static_cast<int32_t>(value);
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

bool Existe(const vk::Ref<TArrow>& head)
{
    return head && head->Type != 0;
}

} // namespace

QStringList Lignes_Couleur(int64_t index, int64_t opacity, const QString& hexColour)
{
    if (index >= 0)
        return { Entier(index) + u' ' + Entier(opacity) };
    const int64_t nearest = Return_Color_Index(Couleur_Du_Texte(hexColour));
    return { Entier(nearest) + u' ' + Entier(opacity) + u' ' + hexColour };
}

QStringList Lignes_Groupe(bool grouped, const vk::Array<int64_t>& groups, bool locked)
{
    const QString first = QString(grouped ? u'1' : u'0') + u' ' + QString(locked ? u'1' : u'0');
    if (!grouped)
        return { first };
    QStringList numbers;
    for (int64_t i = 0; i <= groups.LastIndex(); ++i)
        numbers << Entier(groups(i));
    return { first, numbers.join(u' ') };
}

QStringList Lignes_Pointille(bool dashed, const vk::Ref<TPointille>& pattern)
{
    if (!dashed)
        return { QStringLiteral("0") };
    const QStringList defaults { QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"),
        QStringLiteral("0"), QStringLiteral("0") };
    if (!pattern || pattern->Longueur() <= 0.0)
        return defaults;
    const vk::Array<double>& v = pattern->valeurs;
    const int64_t n = v.Count();
    if (n == 2)
        return { QStringLiteral("1"), vk::Str(v(0)), vk::Str(v(1)), QStringLiteral("0"),
            QStringLiteral("0") };
    if (n == 4)
        return { QStringLiteral("1"), vk::Str(v(0)), vk::Str(v(1)), vk::Str(v(2)), vk::Str(v(3)) };
    if (n >= 5) {
        // Values after the eighth are not written.
        QStringList rest;
        for (int64_t i = 3; i < n && i < 8; ++i)
            rest << vk::Str(v(i));
        return { QStringLiteral("1"), vk::Str(v(0)), vk::Str(v(1)), vk::Str(v(2)), rest.join(u' ') };
    }
    return defaults;
}

QStringList Lignes_Points(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    QStringList lines;
    for (int64_t i = 0; i <= X.LastIndex(); ++i) {
        lines << vk::Str(X(i));
        lines << vk::Str(Y(i));
    }
    return lines;
}

QStringList Lignes_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, bool oneLine)
{
    if (!Existe(start) && !Existe(end))
        return { QStringLiteral("0") };
    // At least one head exists; an absent one (nil) is written from the other.
    const Valeurs_Fleche d = start ? Valeurs_De(*start) : Valeurs_Absente(*end);
    const Valeurs_Fleche f = end ? Valeurs_De(*end) : Valeurs_Absente(*start);

    // The one-line form has no presence fields: its reader takes every type code above 0 as a
    // head (10 as a head of type 10), so a missing head, or one of type 0, is written as 0 there.
    const auto code = [oneLine](const Valeurs_Fleche& v) { return oneLine && !v.present ? 0 : v.code; };
    const QString codes = Entier(code(d)) + u' ' + Entier(code(f));
    const QString angles = vk::Str(d.angle) + u' ' + vk::Str(f.angle);
    const QString sizes = QStringList { vk::Str(d.longueur1), vk::Str(f.longueur1), vk::Str(d.longueur2),
        vk::Str(f.longueur2), Entier(d.nombre), Entier(f.nombre), vk::Str(d.delta), vk::Str(f.delta) }
                              .join(u' ');
    if (oneLine)
        return { QStringLiteral("1 ") + codes + u' ' + angles + u' ' + sizes };
    return { QStringLiteral("1"), codes, angles, sizes, QString(d.present ? u'1' : u'0'),
        QString(f.present ? u'1' : u'0') };
}

void Ecrit_Lignes(vk::LineWriter& stream, const QStringList& lines)
{
    for (const QString& line : lines)
        stream.WriteLine(line);
}

QString Str_Lignes(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + vk::EndOfLine;
    return text;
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
