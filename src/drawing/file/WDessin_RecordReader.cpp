// The object record reader's frame: the opening lines every kind shares, the dispatch to the
// kind readers, the closing lines (fill values, dash, group, lock, arrow heads, layer) and the
// colour and fill lines.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/file/WDessin_FileSupport.h"
#include "fileio/RecordReader_Kinds.h"
#include "model/arcs/Objet_Arc.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/object/Record_Fields.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/records/Module1_RecordFill.h"
#include "model/records/Module1_RecordLines.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/text/NumberLines.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Lecture_Objet {

double Nombre(const QString& text)
{
    return vk::Val(text);
}

int64_t Entier(const QString& text)
{
    return Entier_Tronque(vk::Val(text));
}

namespace {

// The usual flag, count, colour or layer: a few digits that end the line or the field, read at
// once (as a double holds them, exactly, and so as their value cut or rounded). How many bytes
// they take, 0 for a line that does not start so.
[[gnu::always_inline]] inline qsizetype entierEnTete(QByteArrayView line, int64_t& value)
{
    const char* const bytes = line.data();
    const qsizetype size = line.size();
    // Most of them, flags above all, are one digit that ends the line.
    if (size == 1) {
        const unsigned digit = static_cast<unsigned char>(bytes[0]) - unsigned('0');
        if (digit <= 9) {
            value = digit;
            return 1;
        }
    }
    const qsizetype first = size > 0 && bytes[0] == '-' ? 1 : 0;
    qsizetype at = first;
    int64_t digits = 0;
    for (; at < size && at - first < 15 && bytes[at] >= '0' && bytes[at] <= '9'; ++at)
        digits = digits * 10 + (bytes[at] - '0');
    if (at == first || (at < size && bytes[at] != ' '))
        return 0;
    value = first > 0 ? -digits : digits;
    return at;
}

// Whether the whole line or first field is such a number.
[[gnu::always_inline]] inline bool entierSimple(QByteArrayView line, int64_t& value)
{
    return entierEnTete(line, value) > 0;
}

// A line of two such numbers and nothing else, read at once; false for any other line.
[[gnu::always_inline]] inline bool deuxEntiers(QByteArrayView line, int64_t& first, int64_t& second)
{
    // A digit each, as the group line mostly holds them.
    if (line.size() == 3 && line[1] == ' ') {
        const unsigned a = static_cast<unsigned char>(line[0]) - unsigned('0');
        const unsigned b = static_cast<unsigned char>(line[2]) - unsigned('0');
        if (a <= 9 && b <= 9) {
            first = a;
            second = b;
            return true;
        }
    }
    const qsizetype blank = entierEnTete(line, first);
    if (blank == 0 || blank == line.size())
        return false;
    const QByteArrayView rest = line.sliced(blank + 1);
    return !rest.isEmpty() && entierEnTete(rest, second) == rest.size();
}

int64_t arrondi(double v)
{
    return std::isfinite(v) ? Entier_Tronque(std::round(v)) : 0;
}

} // namespace

double Nombre(QByteArrayView line)
{
    // A field that is not there reads 0. A whole number of the usual size is its double
    // exactly; a minus sign stays with the decimal reading, which keeps the sign of a zero.
    if (line.isEmpty())
        return 0.0;
    int64_t value = 0;
    if (line.front() != '-' && entierEnTete(line, value) == line.size())
        return static_cast<double>(value);
    return vk::ValUtf8(line);
}

int64_t Entier(QByteArrayView line)
{
    int64_t value = 0;
    return entierSimple(line, value) ? value : Entier_Tronque(vk::ValUtf8(line));
}

int64_t Arrondi(const QString& text)
{
    return arrondi(vk::Val(text));
}

int64_t Arrondi(QByteArrayView line)
{
    int64_t value = 0;
    return entierSimple(line, value) ? value : arrondi(vk::ValUtf8(line));
}

namespace {

[[noreturn]] void pasUnNombre()
{
    throw vk::IOException(QStringLiteral("a line that must hold a number holds none"));
}

} // namespace

double Nombre_Exige(const QString& text)
{
    if (!FichierDessin::Est_Nombre(text))
        pasUnNombre();
    return vk::Val(text);
}

double Nombre_Exige(QByteArrayView line)
{
    // A number with nothing but blanks after it is a number line.
    if (double value = 0; vk::NumberLine(line, value))
        return value;
    if (const auto number = vk::LeadingDecimal(line)) {
        if (number->length == line.size() || line.sliced(number->length).trimmed().isEmpty())
            return number->value;
    }
    if (!FichierDessin::Est_Nombre(line))
        pasUnNombre();
    return vk::ValUtf8(line);
}

double Coordonnee(vk::LineReader& stream)
{
    const QByteArrayView line = Vue(stream);
    if (double value = 0; vk::ReadNumberLine(line, value))
        return value;
    return Nombre_Exige(line);
}

QString Ligne(vk::LineReader& stream)
{
    if (stream.EndOfFile())
        throw Enregistrement_Coupe();
    return stream.ReadLine();
}

QByteArray Octets(vk::LineReader& stream)
{
    return Vue(stream).toByteArray();
}

void Coupe()
{
    throw Enregistrement_Coupe();
}

QByteArrayView Champ(QByteArrayView line, int64_t n)
{
    if (n < 1)
        return {};
    qsizetype start = 0;
    for (int64_t field = 1; field < n; ++field) {
        const qsizetype blank = line.indexOf(' ', start);
        if (blank < 0)
            return {};
        start = blank + 1;
    }
    const qsizetype end = line.indexOf(' ', start);
    return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

Champs::Champs(QByteArrayView line)
    : mLine(line)
{
    const qsizetype size = line.size();
    for (qsizetype at = 0;; ++at) {
        if (at < size && line[at] != ' ')
            continue;
        if (mNombre == Gardes) {
            mAuDela = true;
            return;
        }
        mFins[mNombre++] = at;
        if (at == size)
            return;
    }
}

QByteArrayView Champs::operator()(int64_t n) const
{
    if (n >= 1 && n <= mNombre) {
        const qsizetype start = n == 1 ? 0 : mFins[n - 2] + 1;
        return mLine.sliced(start, mFins[n - 1] - start);
    }
    return mAuDela ? Champ(mLine, n) : QByteArrayView();
}

namespace {

// Kept to what an object holds: a colour index of 32 bits and a percentage (only a damaged file
// gives more, which the object's narrower fields would otherwise wrap).
void gardeCouleur(int64_t index, int64_t percent, int64_t& colour, int64_t& opacity)
{
    colour = std::clamp<int64_t>(
        index, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    opacity = std::clamp<int64_t>(percent, 0, 100);
}

// A colour line of another form than an index and an opacity: a custom colour's text, or fields
// that are not plain numbers.
[[gnu::noinline]] void couleurEnChamps(QByteArrayView line, int64_t& colour, int64_t& opacity, QString& hex)
{
    const Champs champs(line);
    gardeCouleur(Entier(champs(1)), Entier(champs(2)), colour, opacity);
    hex = QString::fromUtf8(champs(3));
    if (!hex.isEmpty())
        colour = -1;
}

// Whether the line, of four bytes or more, ends in " 100".
bool finitPar100(QByteArrayView line)
{
    uint32_t last = 0;
    std::memcpy(&last, line.data() + line.size() - 4, sizeof last);
    uint32_t expected = 0;
    std::memcpy(&expected, " 100", sizeof expected);
    return last == expected;
}

} // namespace

void Lit_Couleur(QByteArrayView line, double version, int64_t& colour, int64_t& opacity, QString& hex)
{
    if (!(version > 4.1)) {
        colour = Entier(line);
        return;
    }
    // The most usual line of all: a palette colour of one or two digits, fully opaque, its last
    // four bytes compared at once.
    if (const qsizetype size = line.size(); (size == 5 || size == 6) && finitPar100(line)) {
        const unsigned first = static_cast<unsigned char>(line[0]) - unsigned('0');
        const unsigned second = static_cast<unsigned char>(line[1]) - unsigned('0');
        if (first <= 9 && (size == 5 || second <= 9)) {
            colour = size == 5 ? first : first * 10 + second;
            opacity = 100;
            if (!hex.isNull())
                hex = QString();
            return;
        }
    }
    // The usual line, an index and an opacity without a custom colour, read at once.
    int64_t index = 0;
    int64_t percent = 0;
    if (!deuxEntiers(line, index, percent)) [[unlikely]] {
        couleurEnChamps(line, colour, opacity, hex);
        return;
    }
    gardeCouleur(index, percent, colour, opacity);
    if (!hex.isNull())
        hex = QString();
}

} // namespace Lecture_Objet

namespace {

using namespace Lecture_Objet;

QString champ(const QString& line, int64_t n)
{
    return vk::NthField(line, QStringLiteral(" "), n);
}

// Each field of a line of blank-separated fields, in turn (an empty line has one, empty).
template <class Each> void pourChaqueChamp(QByteArrayView line, Each each)
{
    for (qsizetype start = 0;;) {
        const qsizetype blank = line.indexOf(' ', start);
        each(line.sliced(start, (blank < 0 ? line.size() : blank) - start));
        if (blank < 0)
            return;
        start = blank + 1;
    }
}

// Whether a record of that type code is one of the kinds litGenre reads.
bool genreConnu(int64_t type)
{
    switch (type) {
    case Code_Objet::Line:
    case Code_Objet::Arc:
    case Code_Objet::Rect:
    case Code_Objet::Oval:
    case Code_Objet::RRect:
    case Code_Objet::String:
    case Code_Objet::Picture:
    case Code_Objet::Polygon:
    case Code_Objet::Spline:
    case Code_Objet::Bezier:
    case Code_Objet::Texture:
    case Code_Objet::ComposedLine:
        return true;
    default:
        return false;
    }
}

// The opening lines: type, size, scale, line colour and, for the kinds that have one, the first
// point. A type of no kind is the damage found, before its lines are read as another kind's.
void litOuverture(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    const QByteArrayView typeLine = Vue(stream);
    r.type = Entier(typeLine);
    // A type line that ends in 14 or 15, whatever comes before, names those kinds (compared here
    // byte by byte: the type line of every record comes this way).
    const qsizetype size = typeLine.size();
    if (size >= 2 && typeLine[size - 2] == '1') {
        if (typeLine[size - 1] == '4')
            r.type = Code_Objet::Bezier;
        else if (typeLine[size - 1] == '5')
            r.type = Code_Objet::ComposedLine;
    }
    if (!genreConnu(r.type))
        throw vk::IOException(QStringLiteral("its type, %1, is no kind of object").arg(r.type));

    const Champs sizeLine(Vue(stream));
    r.width = Nombre(sizeLine(1));
    if (r.type == Code_Objet::ComposedLine) {
        r.baseLength = Nombre(sizeLine(2));
        r.modelCount = Entier(sizeLine(3));
        r.drawnWidth = Nombre(sizeLine(4));
    } else {
        r.second = Nombre(sizeLine(2));
    }

    if (r.type == Code_Objet::ComposedLine) {
        const QString scaleLine = Ligne(stream);
        const QString first = champ(scaleLine, 1);
        w.w_Data_Prefs->echelle = Nombre(first);
        r.modelText = scaleLine.mid(first.size() + 1);
    } else {
        w.w_Data_Prefs->echelle = Nombre(Vue(stream));
    }

    Lit_Couleur(Vue(stream), r.version, r.lineColour, r.lineOpacity, r.lineHex);

    if (r.type != Code_Objet::String && r.type != Code_Objet::Polygon && r.type != Code_Objet::Spline
        && r.type != Code_Objet::Bezier) {
        r.x1 = Coordonnee(stream);
        r.y1 = Coordonnee(stream);
    }
}

// Hands the stream to the kind's reader; false for a type code that names no kind (genreConnu
// lists the same kinds).
bool litGenre(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    switch (r.type) {
    case Code_Objet::Line:
        Lit_Ligne(w, stream, r);
        return true;
    case Code_Objet::Arc:
        Lit_Arc(w, stream, r);
        return true;
    case Code_Objet::Rect:
    case Code_Objet::Oval:
    case Code_Objet::RRect:
        Lit_Boite(w, stream, r);
        return true;
    case Code_Objet::String:
        Lit_Texte(w, stream, r);
        return true;
    case Code_Objet::Picture:
        Lit_Image(w, stream, r);
        return true;
    case Code_Objet::Polygon:
    case Code_Objet::Spline:
    case Code_Objet::Bezier:
        Lit_Points(w, stream, r);
        return true;
    case Code_Objet::Texture:
        Lit_Texture(w, stream, r);
        return true;
    case Code_Objet::ComposedLine:
        Lit_ComposedLine(w, stream, r);
        return true;
    default:
        return false;
    }
}

// A head's type above 10 is a filled head of type - 10.
void typeFleche(TArrow& head, QByteArrayView text)
{
    head.Type = Entier(text);
    if (head.Type > 10) {
        head.Type -= 10;
        head.fl_rempli = true;
    }
}

// The sizes of both heads from field `first` of the line on: lengths 1, lengths 2, numbers and
// deltas, the start head's before the end head's.
void litTailles(const Champs& line, int64_t first, TArrow& start, TArrow& end)
{
    start.Longueur1 = Nombre(line(first));
    end.Longueur1 = Nombre(line(first + 1));
    start.Longueur2 = Nombre(line(first + 2));
    end.Longueur2 = Nombre(line(first + 3));
    start.Nombre = Entier(line(first + 4));
    end.Nombre = Entier(line(first + 5));
    start.Delta = Nombre(line(first + 6));
    end.Delta = Nombre(line(first + 7));
}

// A head the file gives as absent with what the writer writes for a missing head beside the
// other one is none: the object comes back as it was saved (its undo states keep a head of type 0
// that it holds).
void sansTetesEcritesAbsentes(
    vk::Ref<TArrow>& start, vk::Ref<TArrow>& end, int64_t startCode, int64_t endCode, bool oneLine)
{
    if (Module1::Fleche_Ecrite_Absente(*start, startCode, *end, oneLine))
        start = nullptr;
    else if (Module1::Fleche_Ecrite_Absente(*end, endCode, *start, oneLine))
        end = nullptr;
}

// The arrow heads after a "1" flag line; nil when the flag is not 1.
void litFleches(vk::LineReader& stream, const Champs& flagLine, int64_t type, vk::Ref<TArrow>& start,
    vk::Ref<TArrow>& end)
{
    start = vk::Ref<TArrow>::makeInPool();
    end = vk::Ref<TArrow>::makeInPool();
    if (type == Code_Objet::Line || type == Code_Objet::Arc || type == Code_Objet::ComposedLine) {
        const Champs types(Vue(stream));
        typeFleche(*start, types(1));
        typeFleche(*end, types(2));
        const Champs angles(Vue(stream));
        start->Angle = Nombre(angles(1));
        end->Angle = Nombre(angles(2));
        const QByteArrayView lengths = Vue(stream);
        if (lengths.count(' ') == 0) {
            // The older form: one length for both of the start head's lengths, and the end head
            // a copy of the start head.
            start->Longueur1 = Nombre(lengths);
            start->Longueur2 = start->Longueur1;
            start->Nombre = 1;
            end->Affecte_avec(start);
        } else {
            litTailles(Champs(lengths), 1, *start, *end);
        }
        if (Nombre(Vue(stream)) == 0)
            start->Type = 0;
        if (Nombre(Vue(stream)) == 0)
            end->Type = 0;
        sansTetesEcritesAbsentes(start, end, Entier(types(1)), Entier(types(2)), false);
        return;
    }
    typeFleche(*start, flagLine(2));
    typeFleche(*end, flagLine(3));
    start->Angle = Nombre(flagLine(4));
    end->Angle = Nombre(flagLine(5));
    litTailles(flagLine, 6, *start, *end);
    sansTetesEcritesAbsentes(start, end, Entier(flagLine(2)), Entier(flagLine(3)), true);
}

void donneFleches(Objet_Dessin* object, const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end)
{
    if (auto* line = dynamic_cast<Objet_Line*>(object)) {
        line->FlecheD = start;
        line->FlecheF = end;
    } else if (auto* arc = dynamic_cast<Objet_Arc*>(object)) {
        arc->Pose_Fleches(start, end);
    } else if (auto* points = dynamic_cast<Objet_BasePolygon*>(object)) {
        points->FlecheD = start;
        points->FlecheF = end;
    }
}

// The closing lines. They are read whole in every case, so that the next record starts on its
// type line; their values go to the new object only when the kind reader appended exactly one.
void litFermeture(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r, Objet_Dessin* object)
{
    if (object != nullptr) {
        object->Ecrit_Motif(r.hatch, r.texture, r.hatchWidth, r.textureScale);
        if (r.type == Code_Objet::Picture) {
            if (auto* picture = dynamic_cast<Objet_Picture*>(object)) {
                picture->angle = r.width;
                picture->TrLine = r.lineOpacity;
                picture->Min_Max();
            }
        }
    }

    if (r.type != Code_Objet::String && Arrondi(Vue(stream)) == 1) {
        // Three lengths on lines of their own, then at most five more on one line: gathered
        // first, so that the array is made once at its size.
        double lengths[8];
        int count = 0;
        for (; count < 3; ++count)
            lengths[count] = static_cast<double>(Arrondi(Vue(stream)));
        pourChaqueChamp(Vue(stream), [&lengths, &count](QByteArrayView field) {
            if (count < 8)
                lengths[count++] = static_cast<double>(Arrondi(field));
        });
        if (object != nullptr) {
            vk::Array<double> values;
            values.AppendMade(count, [&lengths](size_t k) { return lengths[k]; });
            object->APointille(true, values);
        }
    }

    const QByteArrayView groupLine = Vue(stream);
    int64_t grouped = 0;
    int64_t locked = 0;
    if (r.version > 3.7) {
        if (!deuxEntiers(groupLine, grouped, locked)) {
            const Champs champs(groupLine);
            grouped = Entier(champs(1));
            locked = Entier(champs(2));
        }
    } else {
        grouped = Entier(groupLine);
    }
    if (grouped == 1) {
        const QByteArrayView numbers = Vue(stream);
        if (object != nullptr) {
            object->isGrouped = true;
            vk::Array<int64_t>& groups = object->Num_Group;
            const int64_t before = groups.Count();
            pourChaqueChamp(numbers, [&groups](QByteArrayView field) { groups.Append(Entier(field)); });
            // Before 5.055 a list of more than five numbers stands for its last one alone.
            if (groups.Count() - before > 5 && r.version < 5.055) {
                const int64_t last = groups(groups.LastIndex());
                groups.ResizeTo(before - 1);
                groups.Append(last);
            }
        }
    } else if (object != nullptr) {
        object->isGrouped = false;
    }
    if (object != nullptr)
        object->isLocked = locked == 1;

    const QByteArrayView arrowLine = Vue(stream);
    if (Entier(arrowLine) == 1) {
        vk::Ref<TArrow> start;
        vk::Ref<TArrow> end;
        // The flag line's fields, kept beyond the reading of the next lines.
        const QByteArray flagLine = arrowLine.toByteArray();
        litFleches(stream, Champs(flagLine), r.type, start, end);
        if (object != nullptr)
            donneFleches(object, start, end);
    }

    const QByteArrayView layerLine = Vue(stream);
    int64_t layer = 0;
    if (!entierSimple(layerLine, layer))
        layer = Entier(Champ(layerLine, 1));
    // Only a composed line keeps options after its layer.
    if (r.type == Code_Objet::ComposedLine)
        r.layerLine = QString::fromUtf8(layerLine);
    if (r.texteBlanc && Champ(layerLine, 2) != QByteArrayView(Objet_String::Mot_Texte_Blanc))
        r.discard = true;
    // A text's own line pitch follows its word, after the layer or after the word of a blank text.
    if (auto* text = r.type == Code_Objet::String ? dynamic_cast<Objet_String*>(object) : nullptr) {
        for (int field = 2; field <= 3; ++field) {
            if (Champ(layerLine, field) == QByteArrayView(Objet_String::kLinePitchWord)) {
                text->SetOwnLinePitch(Nombre(Champ(layerLine, field + 1)));
                break;
            }
        }
    }
    if (w.Last_Time < layer)
        w.Last_Time = layer;
    if (object != nullptr)
        object->Num_Layer = layer;
}

// The records of a composed line's model: up to `count` of `models`, read into the end of the
// window's list, then moved out of it as copies, in order.
vk::Array<vk::Ref<Objet_Dessin>> ReadModelObjects(
    WDessin& w, vk::LineReader& models, int64_t count, double factor, double version)
{
    const int64_t first = w.Dim_Liste;
    for (int64_t i = 0; i < count && !models.EndOfFile(); ++i)
        w.Text_To_Object2(models, factor, version);
    vk::Array<vk::Ref<Objet_Dessin>> objects;
    while (w.Dim_Liste > first) {
        objects.Append(Module1::Copie_Objet(w.Liste_Objet(first + 1)));
        w.Liste_Objet.Remove(first + 1);
        w.Dim_Liste -= 1;
    }
    return objects;
}

} // namespace

bool WDessin::Text_To_Object2(vk::LineReader& stream, double factor, double version, bool* dropped, bool* cut)
{
    const int64_t start = Dim_Liste;
    if (cut != nullptr)
        *cut = false;
    try {
        Enregistrement_Objet r;
        r.factor = factor;
        r.version = version;
        litOuverture(*this, stream, r);
        const int64_t before = Dim_Liste;
        if (!litGenre(*this, stream, r)) {
            // The record's length depends on its kind: the records after it cannot be found.
            throw vk::IOException(QStringLiteral("its type, %1, is no kind of object").arg(r.type));
        }
        // A creation that failed (or made nothing) leaves the closing values nowhere to go: they
        // must never land on an object of an earlier record.
        Objet_Dessin* object = Dim_Liste == before + 1 ? Liste_Objet(Dim_Liste).get() : nullptr;
        litFermeture(*this, stream, r, object);
        // A composed line's model and options, once its own record is read whole.
        // A count beyond what the model text can hold (a damaged file) is cut to its length.
        if (auto* composed
            = r.type == Code_Objet::ComposedLine ? dynamic_cast<Objet_ComposedLine*>(object) : nullptr) {
            const int64_t count = std::min<int64_t>(r.modelCount, r.modelText.size());
            composed->Extract_Options_From(r.layerLine, count, r.baseLength, r.drawnWidth);
            composed->Extract_Objects_From(
                r.modelText, count, [this, factor, version](vk::LineReader& models, int64_t n) {
                    return ReadModelObjects(*this, models, n, factor, version);
                });
        }
        if (r.discard && object != nullptr) {
            Liste_Objet.Remove(Dim_Liste);
            Dim_Liste -= 1;
        }
        if (dropped != nullptr)
            *dropped = r.discard && Dim_Liste == before;
        return true;
    } catch (const vk::IOException& e) {
        // A damaged or cut record: what it made is only part of an object, and goes. The damage
        // is the file's, not the program's: the caller tells it, with the file's name.
        if (Dim_Liste > start) {
            Liste_Objet.ResizeTo(start);
            Dim_Liste = start;
        }
        if (cut != nullptr && dynamic_cast<const Enregistrement_Coupe*>(&e) != nullptr) {
            *cut = true;
            return false;
        }
        throw;
    }
    VK_CATCH("WDessin:Text_To_Object2", false)
}

void WDessin::Text_To_ObjectColor(
    const QString& line, double version, int64_t& colour, int64_t& opacity, QString& hex)
{
    Lit_Couleur(QByteArrayView(line.toUtf8()), version, colour, opacity, hex);
}

void WDessin::Text_To_ObjectBack(const QString& line, bool& filled, std::shared_ptr<THachure>& hatch,
    std::shared_ptr<TTexture>& texture, double& hatchWidth, double& scale)
{
    Module1::Lit_Ligne_Remplissage(line, filled, hatch, texture, hatchWidth, scale);
}
