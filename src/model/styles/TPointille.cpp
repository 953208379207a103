#include "model/styles/TPointille.h"

#include "model/object/Record_Fields.h"
#include "model/undo/Undo_Data.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QString kTab = QStringLiteral("\t");
const QString kNamePrefix = QStringLiteral("Name:");

// The values kept by the filling operations, written from `out` on: the pairs whose two
// lengths are above 0, each length times the factor taken to the nearest whole number. Nothing
// when the first pair is not positive. How many were written (at most the count of values).
int64_t pairesPositives(const vk::Array<double>& values, double factor, double* out)
{
    const int64_t last = values.LastIndex();
    if (last < 1 || !(values(0) > 0.0 && values(1) > 0.0))
        return 0;
    int64_t kept = 0;
    for (int64_t i = 0; i < last; i += 2) {
        const double dash = values(i);
        const double gap = values(i + 1);
        if (dash > 0.0 && gap > 0.0) {
            out[kept++] = std::round(dash * factor);
            out[kept++] = std::round(gap * factor);
        }
    }
    return kept;
}

// The lengths of the pairs that show, each pair after the first preceded by a blank: the body of
// the PostScript and PDF dash texts. A pair is read only when its dash is above 0, so the single
// 0 of a new pattern writes nothing.
QString textePaires(const vk::Array<double>& valeurs, double scale)
{
    QString text;
    const int64_t last = valeurs.LastIndex();
    for (int64_t i = 0; i + 1 <= last; i += 2) {
        if (valeurs(i) > 0.0 && valeurs(i + 1) > 0.0) {
            if (i > 0)
                text += QLatin1Char(' ');
            text += vk::Str(valeurs(i) * scale) + QLatin1Char(' ') + vk::Str(valeurs(i + 1) * scale);
        }
    }
    return text;
}

// The one-line form with at most maxValues lengths (all of them for a negative maximum).
QString texteUneLigne(const TPointille& pattern, int64_t maxValues)
{
    QString text = kNamePrefix + Champ_Sur_Une_Ligne(pattern.Name);
    int64_t last = pattern.valeurs.LastIndex();
    if (maxValues >= 0)
        last = std::min(last, maxValues - 1);
    for (int64_t i = 0; i <= last; ++i)
        text += kTab + vk::Str(pattern.valeurs(i));
    return text;
}

} // namespace

TPointille::TPointille()
{
    Constructor();
}

void TPointille::Constructor()
{
    valeurs.RemoveAll();
    valeurs.Append(0.0);
}

void TPointille::Affecte(std::initializer_list<double> values)
{
    Affecte(vk::Array<double>(values));
}

void TPointille::Affecte(const vk::Array<double>& values)
{
    AffecteWCoef(1.0, values);
}

void TPointille::AffecteWCoef(double factor, const vk::Array<double>& values)
{
    // Gathered apart first, `values` may be this pattern's own array: on the stack for the usual
    // pattern of a few pairs.
    constexpr int64_t Sur_La_Pile = 16;
    double pile[Sur_La_Pile];
    std::vector<double> tas;
    double* kept = pile;
    if (values.Count() > Sur_La_Pile) {
        tas.resize(static_cast<size_t>(values.Count()));
        kept = tas.data();
    }
    const int64_t count = pairesPositives(values, factor, kept);
    valeurs.RemoveAll();
    valeurs.AppendMade(count, [kept](size_t k) { return kept[k]; });
}

void TPointille::Affecte_avec(const TPointille& other)
{
    Affecte(other.valeurs);
}

QString TPointille::Do_PS_String(double scale) const
{
    return QLatin1Char('[') + textePaires(valeurs, scale) + QStringLiteral("] 0 setdash");
}

QString TPointille::Do_PDF_String() const
{
    return textePaires(valeurs, 1.0);
}

QString TPointille::Fichier_Texte() const
{
    // The text form of the preferences and the dash lists keeps four pairs.
    return texteUneLigne(*this, 8);
}

void TPointille::Affecte_Str(const QString& text)
{
    const vk::Array<QString> fields = vk::Split(text, kTab);
    const int64_t last = fields.LastIndex();
    int64_t first = 0;
    int64_t lastLength = std::min<int64_t>(last, 7);
    if (vk::textEquals(vk::Left(fields(0), 5), kNamePrefix)) {
        const QString name = vk::Mid(fields(0), 6);
        if (!name.isEmpty())
            Name = name;
        first = 1;
        lastLength = std::min<int64_t>(last, 8);
    }
    vk::Array<double> lengths;
    for (int64_t i = first; i <= lastLength; ++i)
        lengths.Append(std::round(vk::Val(fields(i))));
    Affecte(lengths);
}

void TPointille::Enregistre_Undo(const vk::Ref<Undo_Data>& data) const
{
    // Every pair goes into the undo record, not only the four of the text form: undoing a
    // change must give back the pattern the object had.
    data->Ajoute_Boolean(true);
    const bool memeNom = mNomUndo.isNull() == Name.isNull() && mNomUndo == Name;
    const bool memesValeurs = static_cast<size_t>(valeurs.Count()) == mValeursUndo.size()
        && (mValeursUndo.empty()
            || std::memcmp(valeurs.data(), mValeursUndo.data(), mValeursUndo.size() * sizeof(double)) == 0);
    if (!mTexteUndoFait || !memeNom || !memesValeurs) {
        mTexteUndo = texteUneLigne(*this, -1);
        mNomUndo = Name;
        mValeursUndo.assign(valeurs.begin(), valeurs.end());
        mTexteUndoFait = true;
    }
    data->Ajoute_String(mTexteUndo);
}

void TPointille::Lit_Undo(const QString& text)
{
    const vk::Array<QString> fields = vk::Split(text, kTab);
    const int64_t last = fields.LastIndex();
    if (last < 2 || !(vk::Val(fields(1)) > 0.0 && vk::Val(fields(2)) > 0.0))
        return;
    valeurs.RemoveAll();
    for (int64_t i = 1; i + 1 <= last; i += 2) {
        const double dash = vk::Val(fields(i));
        const double gap = vk::Val(fields(i + 1));
        if (dash > 0.0 && gap > 0.0) {
            valeurs.Append(std::round(dash));
            valeurs.Append(std::round(gap));
        }
    }
}

void TPointille::Restaure_Undo(const QString& text)
{
    const vk::Array<QString> fields = vk::Split(text, kTab);
    if (!fields.empty() && vk::textEquals(vk::Left(fields(0), 5), kNamePrefix)) {
        Name = vk::Mid(fields(0), 6);
        if (fields.Count() == 1) {
            valeurs.RemoveAll();
            return;
        }
    }
    Lit_Undo(text);
}

double TPointille::Longueur() const
{
    double total = 0.0;
    for (const double value : valeurs)
        total += value;
    return total;
}

vk::Array<double> TPointille::return_Array(double scale) const
{
    vk::Array<double> scaled;
    for (const double value : valeurs)
        scaled.Append(value * scale);
    return scaled;
}

bool TPointille::TropPetit(double scale) const
{
    // The gaps are added as whole numbers, the fraction dropped after each addition.
    double gaps = 0.0;
    for (int64_t i = 1; i <= valeurs.LastIndex(); i += 2)
        gaps = std::trunc(gaps + valeurs(i));
    return gaps * scale < 1.0;
}

bool TPointille::Fin_Dans_Plein(double distance) const
{
    if (valeurs.LastIndex() < 0)
        return false;
    const double period = Longueur();
    // A pattern of period 0 (the single 0 of a new pattern) has no gap: the line is solid.
    if (!(period > 0.0))
        return true;
    double d = distance - period * std::floor(distance / period);
    for (int64_t i = 0; i + 1 <= valeurs.LastIndex(); i += 2) {
        if (valeurs(i) > d)
            return true;
        d -= valeurs(i);
        if (valeurs(i + 1) > d)
            return false;
        d -= valeurs(i + 1);
    }
    return false;
}

bool TPointille::Meme_Motif(const TPointille& other) const
{
    return Name == other.Name
        && std::equal(valeurs.begin(), valeurs.end(), other.valeurs.begin(), other.valeurs.end());
}

bool TPointille::FilterKeepsAsIs() const
{
    if (!Name.isEmpty() || valeurs.Count() % 2 != 0)
        return false;
    for (const double value : valeurs) {
        if (!(value > 0.0) || std::round(value) != value)
            return false;
    }
    return true;
}
