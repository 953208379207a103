// The kind reader of picture records: built-in pictures of old drawings, picture files named by
// path (a relative one from the drawing's folder) or relative to the program's picture folder
// (with one question per missing name and file load), embedded pictures and embedded PDF
// documents.

#include "fileio/RecordReader_Kinds.h"

#include "common/Module1_FileDialogs.h"
#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "fileio/Module1_PictureString.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/files/FileRef.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/text/Base64.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace Lecture_Objet {

namespace {

bool egal(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void placeholder(
    WDessin& w, const Enregistrement_Objet& r, double x2, double y2, const QString& name = QString())
{
    vk::ui().beep();
    w.Add_Pict(MwRbHzSm(), r.x1, r.y1, x2, y2, name);
}

// The missing picture in the place of a picture that was not read: held back by the budget of
// the file's pictures (told once when the file is read), or unreadable (a beep). An embedded
// picture keeps its bytes, which the next save writes back as they came.
void nonLue(WDessin& w, const Enregistrement_Objet& r, double x2, double y2, bool heldBack,
    const QString& name, const QByteArray& bytes = QByteArray())
{
    if (!heldBack)
        vk::ui().beep();
    std::shared_ptr<vk::Picture> shown = MwRbHzSm();
    if (shown && !bytes.isEmpty())
        shown = vk::Picture::Unread(*shown, bytes);
    w.Add_Pict(shown, r.x1, r.y1, x2, y2, name);
}

// The lines of a block up to its "The_End" line, which is consumed; a block the stream ends in
// is a cut record.
QStringList bloc(vk::LineReader& stream)
{
    QStringList lines;
    for (QString line = Ligne(stream); !egal(line, QStringLiteral("The_End")); line = Ligne(stream))
        lines << line;
    return lines;
}

bool manque(const vk::FileRef& file)
{
    return !file.isValid() || !file.Exists();
}

// A picture named by path. `later` selects the rule of files above 3.1: the program's picture
// folder, the retry beside the program and the chosen path kept as the name.
void imageNommee(WDessin& w, const Enregistrement_Objet& r, double x2, double y2, QString name, bool later)
{
    if (auto builtIn = Image_Integree(name)) {
        w.Add_Pict(builtIn, r.x1, r.y1, x2, y2, name);
        return;
    }
    const QString recorded = name;
    vk::FileRef file;
    QString relative;
    if (later) {
        if (name.mid(0, 8).compare(QStringLiteral("SoutPICT"), Qt::CaseInsensitive) == 0)
            relative = name.mid(9);
        else if (name.mid(1, 8).compare(QStringLiteral("SoutPICT"), Qt::CaseInsensitive) == 0)
            relative = name.mid(10);
    }
    if (!relative.isEmpty()) {
        const vk::FileRef folder
            = vk::documentsFolder().Child(QStringLiteral("Vorkanda")).Child(QStringLiteral("SoutPICT"));
        if (folder.Exists() && folder.IsFolder())
            file = vk::resolveInside(folder, relative);
    } else if (!name.isEmpty()) {
        file = Fichier_Image_Nommee(w, name);
    }
    if (later && manque(file) && !name.isEmpty()) {
        // Beside the program, never outside its folder.
        name = vk::applicationFolder().NativePath() + QLatin1Char('/') + name;
        file = vk::resolveInside(vk::applicationFolder(), recorded);
    }
    bool asked = false;
    const QString key = name;
    if (manque(file) || name.isEmpty()) {
        file = w.Cherche_Image_Manquante(key, asked);
        // The file found stands for the name in every record that names it.
        if (later && !manque(file))
            name = file.NativePath();
    }
    if (manque(file)) {
        // Cancelled or still missing: the placeholder keeps the name, so that the drawing still
        // refers to its picture when saved and the next open looks for it again.
        placeholder(w, r, x2, y2, recorded);
        return;
    }
    if (asked)
        w.Note_Image_Manquante(key, file.NativePath());
    const int64_t heldBack = vk::PictureBudget::HeldBack();
    auto picture = vk::Picture::Open(file.NativePath());
    if (!picture) {
        nonLue(w, r, x2, y2, vk::PictureBudget::HeldBack() > heldBack, recorded);
        return;
    }
    // The object holds the whole path of the file it shows, found from whichever folder, so that a
    // copy pasted into another drawing, or a save into another folder, still names that file;
    // the writer gives the path from the drawing's folder again where the file lies inside it.
    // A name within the program's picture folder stays such a name.
    const bool pictureFolder = later && !relative.isEmpty() && name == recorded;
    w.Add_Pict(picture, r.x1, r.y1, x2, y2, !later ? recorded : pictureFolder ? name : file.NativePath());
}

void imageIncluse(WDessin& w, const Enregistrement_Objet& r, double x2, double y2, const QStringList& lines)
{
    QString text = lines.join(u' ');
    if (r.version <= 4.05) {
        text.replace(QStringLiteral("Chr(13)"), vk::EndOfLine)
            .replace(QStringLiteral("ChrB(13)"), QStringLiteral("\r"));
        const QByteArray bytes = r.version <= 4.0 ? text.toLatin1() : vk::DecodeBase64(text);
        if (auto picture = Module1::PictureToString(bytes))
            w.Add_Pict(picture, r.x1, r.y1, x2, y2, QString());
        else
            placeholder(w, r, x2, y2);
        return;
    }
    const QByteArray bytes = vk::DecodeBase64(text);
    const int64_t heldBack = vk::PictureBudget::HeldBack();
    if (auto picture = vk::Picture::FromData(bytes))
        w.Add_Pict(picture, r.x1, r.y1, x2, y2, QString());
    else
        nonLue(w, r, x2, y2, vk::PictureBudget::HeldBack() > heldBack, QString(), bytes);
}

} // namespace

void Lit_Image(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    if (r.version < 4.2)
        r.width = 0;
    const double x2 = Coordonnee(stream);
    const double y2 = Coordonnee(stream);
    if (r.version <= 3.1) {
        // Names of early files are single-byte text.
        const QByteArray bytes = Octets(stream);
        imageNommee(w, r, x2, y2, QStringDecoder(QStringDecoder::Latin1).decode(bytes), false);
        return;
    }
    const QString tag = Ligne(stream);
    if (egal(tag, QStringLiteral("String_Picture"))) {
        imageIncluse(w, r, x2, y2, bloc(stream));
    } else if (egal(tag, QStringLiteral("String_Pdf"))) {
        // PDF pages cannot be turned into pictures by this build: the placeholder keeps the
        // document, so that saving the drawing writes it back unchanged.
        const QString document = bloc(stream).join(u' ');
        const int64_t before = w.Dim_Liste;
        placeholder(w, r, x2, y2);
        if (w.Dim_Liste == before + 1)
            if (auto* picture = dynamic_cast<Objet_Picture*>(w.Liste_Objet(w.Dim_Liste).get()))
                picture->pdf_data = document;
    } else {
        imageNommee(w, r, x2, y2, Ligne(stream), true);
    }
}

std::shared_ptr<vk::Picture> Image_Integree(const QString& name)
{
    return ProjectPictures::Built_In_Symbol(name);
}

vk::FileRef Fichier_Image_Nommee(const WDessin& w, const QString& name)
{
    if (QDir::isAbsolutePath(name) && QFileInfo(name).isFile())
        return vk::FileRef(name);
    return Fichier_Image_Liee(w.MyFile.isValid() ? w.MyFile.Parent() : vk::FileRef(), name);
}

} // namespace Lecture_Objet

vk::FileRef WDessin::Cherche_Image_Manquante(const QString& name, bool& asked)
{
    for (int64_t i = 0; i < PictPath.Count(); ++i)
        if (PictPath(i)[0].compare(name, Qt::CaseInsensitive) == 0)
            return vk::FileRef(PictPath(i)[1]);
    asked = true;
    vk::ui().beep();
    const QString chosen
        = Module1::Choisit_Fichier(Translation::dc_MissingPicture() + QStringLiteral(": ") + name,
            { vk::FileFilter { QStringLiteral("image"),
                { "jpe", "jpeg", "jpg", "gif", "pict", "pic", "pct", "bmp", "png" } } });
    return chosen.isEmpty() ? vk::FileRef() : vk::FileRef(chosen);
}

void WDessin::Note_Image_Manquante(const QString& name, const QString& path)
{
    PictPath.Append({ name, path });
}
