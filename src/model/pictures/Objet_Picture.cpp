// The picture: copy, kind and edit palette title, the page's window, linked picture files and
// the report of pictures that could not be found.

#include "model/pictures/Objet_Picture.h"

#include "common/translation/Translation.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

double Objet_Picture::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    const double scale
        = Objet_4Poignees::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
    Palette_Affichage::Edition().Ecrit_Titre(Translation::dc_Picture());
    return scale;
}

void Objet_Picture::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_4Poignees::Constructor(source);
        // A source of another kind gives null here: the object then takes only the box's part and
        // keeps its own picture fields.
        if (const auto* picture = Source_Du_Genre<Objet_Picture>(source)) {
            MPict = picture->MPict;
            pdf_data = picture->pdf_data;
            // A copied page takes the marker along, so Est_Page_PDF is true for it as well. With
            // no window attached, Rafraichit_Page returns before rendering and the shared MPict
            // stays as it is.
            Texte = picture->Texte;
        }
    }
    VK_CATCH("Objet_Picture:Constructor")
}

int64_t Objet_Picture::Return_type()
{
    return Code_Objet::Picture;
}

QString Objet_Picture::Return_Name()
{
    return Translation::dc_Picture();
}

void Objet_Picture::Attache_Fenetre(QObject* window)
{
    mFenetre = window;
}

QObject* Objet_Picture::Fenetre_Page() const
{
    // The QPointer clears itself when the window is destroyed, so callers must test for null each
    // time rather than keep the result.
    return mFenetre.data();
}

bool Objet_Picture::Ouvre_Image_Liee(const vk::FileRef& dossierDessin)
{
    const vk::FileRef file = Fichier_Image_Liee(dossierDessin, Texte);
    // The assignment also drops any picture held before: after a failed lookup or read MPict is
    // nil, and the object draws as a crossed box.
    MPict = file.isValid() ? vk::Picture::Open(file.NativePath()) : nullptr;
    return MPict != nullptr;
}

namespace {

// A path written on another system: "C:\pictures\a.png" is absolute there.
bool Chemin_Absolu(const QString& chemin)
{
    return QDir::isAbsolutePath(chemin) || (chemin.size() > 2 && chemin.at(1) == u':');
}

} // namespace

vk::FileRef Fichier_Image_Liee(const vk::FileRef& dossierDessin, const QString& chemin)
{
    if (!dossierDessin.isValid() || chemin.isEmpty())
        return {};
    QString path = chemin;
    path.replace(u'\\', u'/');
    QStringList candidates;
    // A drive path on a system where Qt does not count it as absolute enters neither branch, so
    // only its file name is tried: "C:\pictures\a.png" is looked for as "a.png".
    if (!Chemin_Absolu(path)) {
        candidates << path;
    } else if (QDir::isAbsolutePath(path)) {
        // An absolute path counts only where it leads into the drawing's folder.
        const QString inside = QDir(dossierDessin.NativePath()).relativeFilePath(path);
        // relativeFilePath climbs with ".." when the path lies outside, and stays absolute when it
        // is on another drive. For a folder /d, /d/img/a.png gives img/a.png and is kept, while
        // /e/a.png gives ../e/a.png and is dropped.
        if (!inside.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(inside))
            candidates << inside;
    }
    // A drawing moved together with its pictures still finds them beside it.
    candidates << QFileInfo(path).fileName();
    // The order matters: the path as recorded wins over a file of the same name directly in the
    // folder. Relative paths arrive here unchecked, even with ".." in them, so keeping to the
    // folder rests on resolveInside.
    for (const QString& candidate : candidates) {
        const vk::FileRef file = vk::resolveInside(dossierDessin, candidate);
        if (file.isValid())
            return file;
    }
    return {};
}

int64_t Signale_Images_Manquantes(const vk::Array<std::shared_ptr<Objet_Dessin>>& objets)
{
    QStringList missing;
    for (const std::shared_ptr<Objet_Dessin>& object : objets) {
        const auto* picture = dynamic_cast<const Objet_Picture*>(object.get());
        // The cast gives null for other kinds and for empty entries, so both are passed over along
        // with pictures that have their pixels.
        if (!picture || picture->MPict)
            continue;
        missing << (picture->Texte.isEmpty() ? Translation::dc_Picture() : picture->Texte);
    }
    if (missing.isEmpty())
        return 0;
    vk::MessageDialog dialog;
    dialog.Icon = vk::MessageIcon::Caution;
    dialog.Message = Translation::dc_PicturesNotFound();
    // A drawing may miss any number of pictures: the message names a few, so that it stays on the
    // screen.
    const int64_t count = missing.size();
    // The count is taken before this step, so it tells pictures and not names: a.png twice and
    // b.png once return 3, while the message names two files.
    missing.removeDuplicates();
    const vk::FewItems few = vk::FewOf(missing, 12, 100);
    dialog.Explanation = Translation::dc_PicturesNotFoundNames().arg(few.items.join(u'\n'));
    if (few.leftOut > 0)
        dialog.Explanation += u'\n' + Translation::dc_AndMore().arg(QLocale().toString(few.leftOut));
    vk::ui().showMessage(dialog);
    return count;
}

void Signale_Images_Retenues(int64_t count)
{
    // A negative count is treated like 0, so a reader may call this unconditionally.
    if (count <= 0)
        return;
    const vk::PictureBudget* budget = vk::PictureBudget::Current();
    // One gigabyte is 2^30 bytes here, so 1610612736 bytes show as 1.5, with the decimal sign of
    // the default locale. Without a current budget the figure is 0.
    const double gigabytes = budget ? static_cast<double>(budget->Bytes()) / double(int64_t(1) << 30) : 0;
    vk::MessageDialog dialog;
    dialog.Icon = vk::MessageIcon::Caution;
    // The singular has a sentence of its own that takes no number; only the plural is given the
    // count.
    dialog.Message = count == 1 ? Translation::dc_OnePictureNotRead()
                                : Translation::dc_PicturesNotRead().arg(QLocale().toString(count));
    dialog.Explanation = Translation::dc_PicturesTooLarge().arg(QLocale().toString(gigabytes, 'f', 1)) + u' '
        + Translation::dc_PicturesKeptAsTheyCame();
    vk::ui().showMessage(dialog);
}
