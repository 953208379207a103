// The kind reader of text records: the box (both corners, or the anchor of older records), the
// styled text, the text itself, font, style, alignment, fill and rotation.

#include "fileio/RecordReader_Kinds.h"

#include "common/Module1_MacText.h"
#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Uniforme.h"
#include "platform/files/LineStreams.h"
#include "platform/graphics/FontNames.h"
#include "platform/text/Text.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace Lecture_Objet {

namespace {

const QString kMarqueur = QStringLiteral("\\&13\\");
// What a text read holds for RTF while its RTF is still to be told (never empty, never kept).
const QString kEnAttente = QStringLiteral("{");

// Whether the bytes hold the line-break mark. Its "&" is rare in a line, where a styled text's
// backslashes are everywhere: the search goes from one "&" to the next, by memchr.
bool tientMarqueur(QByteArrayView bytes)
{
    if (bytes.size() < kMarqueur.size())
        return false;
    const char* const end = bytes.data() + bytes.size();
    for (const char* at = bytes.data() + 1; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '&', size_t(end - at)));
        if (at == nullptr)
            return false;
        if (at[-1] == '\\' && QByteArrayView(at, end - at).startsWith("&13\\"))
            return true;
    }
    return false;
}

// The installed family of that name as the system writes it, letter case ignored; "Helvetica"
// when none is installed. The names of the platform's own font and of the shape fonts are kept
// as written: they are drawn on every system, and a save and a reopening must not change a
// drawing.
QString familleInstallee(const QString& name)
{
    if ((vk::IsSystemFontName(name) && !name.isEmpty()) || vk::IsShapeFontName(name))
        return name;
    for (const QString& family : QFontDatabase::families())
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    return QStringLiteral("Helvetica");
}

// The same, looked up once per name while the fonts stay as they are: a drawing names a few
// fonts for thousands of texts. Texts mostly follow one another in one font: a font line of the
// bytes of the one before, read as UTF-8 both times, gives the family found for it without its
// text being made or looked up again; the name asked last is compared before the table is
// searched, since hashing a name of some length (Qt 6.4 on a processor with wide vector units)
// leaves the processor in a state that slows the arithmetic of every record after it.
struct Polices_Vues {
    QHash<QString, QString> known;
    std::optional<std::pair<QString, QString>> last;
    // The bytes of the last font line read as UTF-8, and its family.
    std::optional<std::pair<std::string, QString>> lastLine;
    // Nothing is kept without an application to say when the fonts change.
    bool watched = false;

    static Polices_Vues& Les()
    {
        static Polices_Vues vues = [] {
            Polices_Vues v;
            v.watched = qGuiApp != nullptr;
            if (v.watched)
                QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] {
                    Les().known.clear();
                    Les().last.reset();
                    Les().lastLine.reset();
                });
            return v;
        }();
        return vues;
    }

    QString famille(const QString& name)
    {
        if (!watched)
            return familleInstallee(name);
        if (last && last->first == name)
            return last->second;
        auto found = known.constFind(name);
        if (found == known.constEnd())
            found = known.insert(name, familleInstallee(name));
        last.emplace(name, found.value());
        return found.value();
    }
};

// The installed family of the font line that comes next.
QString policeDeLaLigne(vk::LineReader& stream)
{
    const QByteArrayView bytes = Vue(stream);
    const vk::TextCodec& codec = stream.Codec();
    Polices_Vues& vues = Polices_Vues::Les();
    if (!codec.isUtf8() || !vues.watched)
        return vues.famille(codec.decode(bytes));
    if (vues.lastLine && QByteArrayView(vues.lastLine->first) == bytes)
        return vues.lastLine->second;
    QString family = vues.famille(codec.decode(bytes));
    vues.lastLine.emplace(std::string(bytes.data(), size_t(bytes.size())), family);
    return family;
}

} // namespace

void Lit_Texte(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    const QByteArrayView position = Vue(stream);
    const Champs champs(position);
    const bool currentForm = champs.Compte() == 3;
    double X0 = 0;
    double Y0 = 0;
    double X1 = 0;
    if (currentForm) {
        X0 = Nombre_Exige(champs(1));
        Y0 = Nombre_Exige(champs(2));
        X1 = Nombre_Exige(champs(3));
    } else {
        X0 = Nombre_Exige(position);
    }

    // The bottom of the box, then the styled text (RTF) when the line holds a blank.
    const QByteArrayView line6 = Vue(stream);
    const qsizetype blank = line6.indexOf(' ');
    double Y1 = 0;
    QString styled;
    // An RTF without line breaks is mostly the one the text's own style implies: it is compared
    // as the bytes read, and made a string only when it is not (until then the text holds a
    // stand-in that nothing reads). The bytes are kept past the reader's next lines in a buffer
    // that every text reuses.
    thread_local std::string tenuLu;
    QByteArrayView tenu;
    if (blank >= 0) {
        Y1 = Nombre_Exige(line6.first(blank));
        const QByteArrayView rtf = line6.sliced(blank + 1);
        if (!rtf.isEmpty() && !tientMarqueur(rtf)) {
            tenuLu.assign(rtf.data(), size_t(rtf.size()));
            tenu = QByteArrayView(tenuLu.data(), rtf.size());
            styled = kEnAttente;
        } else {
            styled = QString::fromUtf8(rtf);
            if (tientMarqueur(rtf))
                styled.replace(kMarqueur, QStringLiteral("\n"));
        }
    } else {
        Y1 = Nombre_Exige(line6);
    }

    // Files up to 3.5 hold their texts in the old Mac character set.
    const QByteArrayView bytes = Vue(stream);
    const QString raw = r.version > 3.5 ? QString::fromUtf8(bytes) : Module1::AsciiMacToPC(bytes);
    // Dropped unless its layer line says it was saved as a text of blanks (read at the end).
    r.texteBlanc = Objet_String::Ligne_Texte_Vide(raw);
    // UTF-8 keeps the mark's bytes as they are: a text without them holds no mark.
    const bool marque = r.version > 3.5 ? tientMarqueur(bytes) : raw.contains(kMarqueur);
    const QString text = marque ? raw.split(kMarqueur).join(vk::EndOfLine) : raw;

    const QString font = policeDeLaLigne(stream);
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Styles_Texte(Entier(Vue(stream)), bold, italic, underline);
    const int64_t alignment = Entier(Vue(stream));
    Lit_Couleur(Vue(stream), r.version, r.fillColour, r.fillOpacity, r.fillHex);
    const bool filled = Entier(Vue(stream)) == 1;

    const int64_t before = w.Dim_Liste;
    // A text of the current form comes in the box it was saved with; an earlier form is laid out
    // from its anchor.
    if (currentForm)
        Creation::Texte_Dans_Boite(w, text, X0, Y0, X1, Y1, r.width, 0, bold, italic, underline, r.lineColour,
            r.lineHex, r.fillColour, r.fillHex, font, false, filled, 0, r.lineOpacity, r.fillOpacity, styled);
    else
        w.Add_String(text, X0, Y1, r.width, 0, bold, italic, underline, r.lineColour, r.lineHex, r.fillColour,
            r.fillHex, font, false, filled, 0, r.lineOpacity, r.fillOpacity);
    const double angle = Nombre(Vue(stream));
    auto* object
        = w.Dim_Liste == before + 1 ? dynamic_cast<Objet_String*>(w.Liste_Objet(w.Dim_Liste).get()) : nullptr;
    if (object == nullptr)
        return;

    object->AOption2(alignment);
    object->angle = angle;
    if (currentForm) {
        object->LPointsX(0) = X0;
        object->LPointsY(0) = Y0;
        object->LPointsX(1) = X1;
        object->LPointsY(1) = Y1;
    } else {
        double& x0 = object->LPointsX(0);
        double& y0 = object->LPointsY(0);
        double& x1 = object->LPointsX(1);
        double& y1 = object->LPointsY(1);
        if (angle != 0) {
            // Keeps the bottom-left corner where a turn about the middle of the bottom edge
            // put it, now that the box turns about its centre.
            const double a = angle / Geometrie::Degres_Par_Radian;
            Geometrie::Rotate_Point((x0 + x1) / 2, y1, x0, y1, a);
            const double p1x = Geometrie::X_Inter1;
            const double p1y = Geometrie::Y_Inter1;
            Geometrie::Rotate_Point((x0 + x1) / 2, (y0 + y1) / 2, x0, y1, a);
            const double dx = p1x - Geometrie::X_Inter1;
            const double dy = p1y - Geometrie::Y_Inter1;
            x0 += dx;
            x1 += dx;
            y0 += dy;
            y1 += dy;
        }
        x1 += 1.0;
        object->CreateST();
    }
    // A text saved in one style is held as it was made, its RTF implied. The RTF's bytes are
    // ASCII when the writer wrote them, and compared as Latin-1: any other byte differs from
    // them, as it does once read as UTF-8.
    if (!tenu.isEmpty()) {
        if (!Implique_RTF_Uniforme(*object, QLatin1StringView(tenu)))
            object->mRTFData = QString::fromUtf8(tenu);
    } else {
        if (!styled.isEmpty())
            object->mRTFData = styled;
        Implique_RTF_Uniforme(*object);
    }
    object->Min_Max();
    if (object->Texte.isEmpty())
        r.discard = true;
}

void Styles_Texte(int64_t code, bool& bold, bool& italic, bool& underline)
{
    bold = code == 2 || code == 5 || code == 6 || code == 9;
    italic = code == 3 || code == 5 || code == 7 || code == 9;
    underline = code == 4 || code == 6 || code == 7 || code == 9;
}

} // namespace Lecture_Objet
