// The lines of the drawing file that carry the window's own state: the version line (plan,
// notebook page numbering, annotated PDF), the width and height lines (the width line with what
// a drawing read from a DXF file keeps of it), the layer-scope options of the layers line, the
// printer setup block and the PDF file kept by an annotated drawing.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/UserFolders.h"
#include "platform/text/Numbers.h"

#include <QTemporaryFile>

#include <cmath>
#include <memory>

namespace {

const QString Separateur = QStringLiteral("//");

QString VraiFaux(bool value)
{
    return value ? QStringLiteral("V") : QStringLiteral("F");
}

QString UnZero(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A user's text inside the version line: it must stay on the line, so line breaks become
// blanks.
QString Sur_Une_Ligne(QString text)
{
    for (const QChar end :
        { QChar(u'\r'), QChar(u'\n'), QChar(u'\v'), QChar(u'\f'), QChar(0x2028), QChar(0x2029) })
        text.replace(end, u' ');
    return text;
}

// The text before the first separator must hold none and must not end with "/", which would
// make one with the separator: a blank goes between such slashes.
QString Avant_Separateur(const QString& text)
{
    QString safe = Sur_Une_Ligne(text);
    while (safe.contains(Separateur))
        safe.replace(Separateur, QStringLiteral("/ /"));
    if (safe.endsWith(u'/'))
        safe += u' ';
    return safe;
}

// The part of rest up to the next separator, rest keeping what follows it; the whole of rest
// when it holds no separator.
QString Prochain_Champ(QString& rest)
{
    const qsizetype at = rest.indexOf(Separateur);
    if (at < 0) {
        const QString whole = rest;
        rest.clear();
        return whole;
    }
    const QString field = rest.left(at);
    rest = rest.mid(at + Separateur.size());
    return field;
}

QStringList Champs(const QString& line)
{
    return line.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// ---- Version line

QString WDessin::Ligne_Version() const
{
    const QString version = QStringLiteral("5.40");
    if (Fl_Plan)
        return version;
    if (fl_AnnotatePDF && !Liste_PDFPages.empty())
        return version + QStringLiteral("-AnnotatePDF");
    return version + u'c' + VraiFaux(Cahier_Fl_NPage) + VraiFaux(Cahier_Fl_Sauf1)
        + Avant_Separateur(Cahier_Intitule) + Separateur + vk::Str(Cahier_Number) + Separateur
        + vk::Str(Cahier_Position) + Separateur + Sur_Une_Ligne(Cahier_Intitule2);
}

// The version is the number the line starts with, all its digits: "5.055" is 5.055, not 5.05, and
// the records of such a file hold their group numbers on one line. "5.40c..." and
// "5.40-AnnotatePDF" read 5.4. A notebook's page numbering follows "c" at the fifth character; a
// field missing from a damaged line keeps its value.
double WDessin::Lit_Ligne_Version(const QString& line)
{
    const double version = vk::Val(line);
    if (line.size() >= 5 && line.at(4) == u'c') {
        Fl_Plan = false;
        Cahier_Fl_NPage = line.mid(5, 1) == QStringLiteral("V");
        Cahier_Fl_Sauf1 = line.mid(6, 1) == QStringLiteral("V");
        QString rest = line.mid(7);
        const bool complete = rest.count(Separateur) >= 3;
        Cahier_Intitule = Prochain_Champ(rest);
        if (complete) {
            Cahier_Number = vk::ValInteger(Prochain_Champ(rest));
            Cahier_Position = vk::ValInteger(Prochain_Champ(rest));
            Cahier_Intitule2 = rest;
        }
    } else if (line.endsWith(QStringLiteral("AnnotatePDF"))) {
        fl_AnnotatePDF = true;
    }
    return version;
}

// ---- Width and height lines

QString WDessin::Ligne_Largeur() const
{
    QStringList fields { vk::Str(Largeur_Dessin_initiale), vk::Str(dx_origine), vk::Str(Print_dx),
        vk::Str(deltax), vk::Str(Coef_Zoom), vk::Str(nb_pages_H), UnZero(fl_onePage) };
    // What a drawing read from a DXF file keeps of it, past the fields that earlier versions read.
    const FilePlacement& file = mFilePlacement;
    if (file.held())
        fields << UnZero(file.placed) << vk::Str(file.originX) << vk::Str(file.originY)
               << vk::Str(file.unitlessAs) << vk::Str(file.lineweightDisplay);
    return fields.join(u' ');
}

QString WDessin::Ligne_Hauteur() const
{
    return QStringList { vk::Str(Hauteur_Dessin_initiale), vk::Str(dy_origine), vk::Str(Print_dy),
        vk::Str(deltay), vk::Str(Elapsed_Time), vk::Str(nb_pages_V) }
        .join(u' ');
}

// The size, the origin, the scroll position and the zoom are taken by the file reader, which
// weighs them against the objects read; these take the printing values.
void WDessin::Lit_Ligne_Largeur(const QString& line)
{
    const QStringList fields = Champs(line);
    if (fields.size() > 2)
        Print_dx = vk::ValInteger(fields.at(2));
    if (fields.size() > 5)
        nb_pages_H = vk::Val(fields.at(5));
    if (fields.size() > 6)
        fl_onePage = fields.at(6) == QStringLiteral("1");
    mFilePlacement = {};
    if (fields.size() > 11) {
        const auto number = [&fields](int at) {
            const double value = vk::Val(fields.at(at));
            return std::isfinite(value) ? value : 0.0;
        };
        FilePlacement& file = mFilePlacement;
        file.placed = fields.at(7) == QStringLiteral("1");
        file.originX = number(8);
        file.originY = number(9);
        file.unitlessAs = Data_Prefs::Unite_Connue(number(10)) ? number(10) : 0.0;
        const double display = number(11);
        file.lineweightDisplay = display == 0 || display == 1 ? int64_t(display) : -1;
    }
}

void WDessin::Lit_Ligne_Hauteur(const QString& line)
{
    const QStringList fields = Champs(line);
    if (fields.size() > 2)
        Print_dy = vk::ValInteger(fields.at(2));
    if (fields.size() > 4)
        Elapsed_Time = vk::ValInteger(fields.at(4));
    if (fields.size() > 5)
        nb_pages_V = vk::Val(fields.at(5));
}

// ---- Layers line

QString WDessin::Ligne_Layers() const
{
    return vk::Str(Tab_Layers.LastIndex()) + u' ' + UnZero(Fl_SelectWALayers) + u' '
        + UnZero(Fl_AttirWALayers);
}

// Files older than the two options hold the count alone: both options are then on.
void WDessin::Lit_Ligne_Layers(const QString& line)
{
    const QStringList fields = Champs(line);
    Fl_SelectWALayers = fields.size() <= 1 || fields.at(1) == QStringLiteral("1");
    Fl_AttirWALayers = fields.size() <= 2 || fields.at(2) == QStringLiteral("1");
}

// ---- Printer setup block

QStringList WDessin::Lignes_Setup() const
{
    const QByteArray encoded = MySetupString.toUtf8().toBase64();
    QStringList lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines << QString::fromLatin1(encoded.mid(at, 76));
    return lines;
}

// Undecodable Base64 gives an empty string, which the reader takes as "no setup kept".
QString WDessin::Lit_Lignes_Setup(const QStringList& lines, double version)
{
    if (version <= 3.7)
        return lines.join(u'\n');
    const auto decoded = QByteArray::fromBase64Encoding(lines.join(QString()).toLatin1(),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

// ---- PDF file of an annotated drawing

// The PDF goes through a file of the run's private temporary folder, under a name no other
// window or program can take, readable by the user alone, and removed when this returns,
// whatever the import did.
void WDessin::Importe_PDF_Stocke(const QStringList& base64Lines)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64Lines.join(QString()).toLatin1(),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        throw vk::IOException(QStringLiteral("The PDF data kept in the drawing is damaged"));

    const vk::FileRef model = vk::temporaryFolder().Child(QStringLiteral("Temp_pdf.XXXXXX.pdf"));
    if (!model.isValid())
        throw vk::IOException(QStringLiteral("No temporary folder for the PDF data"));
    QTemporaryFile temporary(model.NativePath());
    if (!temporary.open() || !temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || temporary.write(*decoded) != decoded.decoded.size() || !temporary.flush())
        throw vk::IOException(QStringLiteral("The PDF data kept in the drawing cannot be written out"));
    temporary.close();
    ImportPDFtoAnnotate(vk::FileRef(temporary.fileName()));
}
