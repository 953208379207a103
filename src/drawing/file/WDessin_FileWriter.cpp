// Saving a drawing or a model to its file.
//
// The drawing is the user's work, so the file on disk is replaced only by a complete new one:
// the whole file is written to a temporary file beside it first; only then does the earlier
// file get its back-up name beside its own, the new one take its place and the back-up go to the
// trash, so that the name holds a whole file at every moment. A file that another program saved
// since this drawing read or wrote it is replaced only once the user says so, asked before the
// save and again should it change at the last moment. A failure
// anywhere - a record that cannot be written, a full disk, a folder without write access -
// leaves the earlier file where it was, reports the failure once and keeps the drawing marked
// as modified with its undo history.
//
// The records of the objects unchanged since the drawing's last save are copied from the bytes
// that save kept (Records_Sauves), which are what writing those objects gives: a repeat save
// writes again only what changed. A failed save keeps nothing, so the next one writes them all.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/file/WDessin_CopySlices.h"
#include "drawing/file/WDessin_FileSupport.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "fileio/Module1_SavedFilesLog.h"
#include "fileio/Records_Sauves.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Timer.h"
#include "platform/files/FileRef.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString Extension_Dessin = QStringLiteral(".vrkd");
const QString Extension_Modele = QStringLiteral(".mvrkd");

// What follows an earlier file's name in the name under which it goes to the trash: "_" and its
// modification time as year-month-day-hour-minute-second without leading zeros.
QString Suffixe_Sauvegarde(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return u'_'
        + QStringList { QString::number(d.year()), QString::number(d.month()), QString::number(d.day()),
              QString::number(t.hour()), QString::number(t.minute()), QString::number(t.second()) }
              .join(u'-');
}

// The save could not write the file: the message, with what the system answered (a full disk, a
// name the file system refuses), and what became of the work.
void Echec_Ecriture(const QString& reason)
{
    Module1::Dit_Echec_Ecriture(reason, Translation::dc_SaveFailedFileAsItWas());
}

// A plain save of a drawing whose own file can no longer be written: the user is told why before
// the save-file dialog asks for another place.
void Dit_Fichier_Non_Inscriptible(const vk::FileRef& file)
{
    vk::MessageDialog message;
    message.Icon = vk::MessageIcon::Caution;
    message.Message = Translation::dc_CannotBeSavedWhereItIs().arg(file.Name());
    message.Explanation
        = Translation::dc_ChooseAnotherPlaceToSave().arg(Module1::Raison_Non_Inscriptible(file));
    vk::ui().showMessage(message);
}

// The name offered for the first save of a drawing imported from another program's file: that
// file's name with the drawing extension in place of its own, in its folder ("plan.dxf" gives
// "plan.vrkd").
QString Nom_Pres_De_L_Import(const vk::FileRef& imported)
{
    const QFileInfo info(imported.NativePath());
    return info.dir().filePath(info.completeBaseName() + Extension_Dessin);
}

// Asks before a save replaces a file that someone else wrote since the drawing read or wrote it.
// Save As (the default) keeps both; Replace writes over it, the other version going to the
// trash as any earlier file does.
vk::MessageButton Question_Fichier_Change(const vk::FileRef& file)
{
    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = Translation::dc_ChangedByAnotherProgram().arg(file.Name());
    question.Explanation = Translation::dc_SavingOverReplacesChanges();
    question.ActionCaption = Translation::dc_SaveAsButton();
    question.AlternateCaption = Translation::dc_ReplaceButton();
    question.CancelCaption = Translation::dc_CancelButton();
    return vk::ui().showMessage(question);
}

// A linked picture whose file lies in the folder the drawing is saved into, or below it, is
// written by its path from that folder, so that the folder moved or sent with its pictures
// still opens with them; any other by the whole path the object holds. The save calls this for
// each object whose record it writes (a kept record was written for the same folder, and a
// renamed picture never keeps its record): a picture renamed joins `renamed` with its whole path,
// which goes back once the records are written, for the objects hold whole paths, which copies
// into other drawings and saves elsewhere rely on. A renamed picture is marked changed when it
// gets its name back, so that the next save, perhaps into another folder, writes its record
// again instead of the one kept from this one.
void Nom_Relatif_Image(
    Objet_Dessin& object, const QString& folder, std::vector<std::pair<Objet_Picture*, QString>>& renamed)
{
    if (folder.isEmpty() || object.Return_type() != Code_Objet::Picture)
        return;
    auto* picture = dynamic_cast<Objet_Picture*>(&object);
    if (picture == nullptr || picture->Est_Page_PDF() || !QDir::isAbsolutePath(picture->Texte))
        return;
    const QString file = QFileInfo(picture->Texte).canonicalFilePath();
    if (file.isEmpty())
        return;
    const QString relative = QDir(folder).relativeFilePath(file);
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return;
    renamed.emplace_back(picture, picture->Texte);
    picture->Texte = relative;
    picture->Marque_Change();
}

} // namespace

void WDessin::WriteHeader(vk::LineWriter& stream, bool asModel, const QString& version, int64_t records)
{
    const bool annotation = fl_AnnotatePDF && !Liste_PDFPages.empty();
    stream.WriteLine(asModel ? QStringLiteral("MVRKD") : QStringLiteral("VRKD"));
    stream.WriteLine(version);
    stream.WriteLine(vk::Str(records + (annotation ? 1 : 0)));
    if (annotation)
        Liste_PDFPages(0)->Fichier_Texte2(stream);
}

void WDessin::Ecrit_Fichier_Dessin(vk::LineWriter& stream, bool asModel,
    std::shared_ptr<const Records_Sauves>* kept, const QString& folder,
    const std::function<void(Objet_Dessin&)>& prepare)
{
    if (kept == nullptr) {
        // Nothing to keep for the next save: the records go straight into the stream, without a
        // second copy of them all in memory.
        CopySlices(*this, asModel, prepare).WriteOn(stream, std::numeric_limits<int64_t>::max());
        return;
    }
    const QString version = Ligne_Version();
    std::vector<int64_t> leftOut;
    // The records first, in memory: the pass also tells which objects go into the file, for the
    // header and the layers.
    auto records = std::make_shared<Records_Sauves>(Records_Sauves::Ecrit(Records_Derniere_Sauvegarde.get(),
        { asModel, version, folder }, Liste_Objet, Dim_Liste, leftOut, true, prepare));
    WriteHeader(stream, asModel, version, records->Count());
    records->Ecrit_Octets(stream);
    WriteLayersAndSettings(stream, leftOut);
    *kept = std::move(records);
}

void WDessin::WriteLayersAndSettings(vk::LineWriter& stream, const std::vector<int64_t>& leftOut)
{
    // The layers' runs are the drawing's own unless a text was left out. written(index): how many
    // of the objects 1 to index - 1 go into the file.
    const auto written = [&leftOut, this](int64_t index) {
        index = std::clamp<int64_t>(index, 1, Dim_Liste + 1);
        return index - 1 - (std::lower_bound(leftOut.begin(), leftOut.end(), index) - leftOut.begin());
    };
    stream.WriteLine(Ligne_Layers());
    for (const auto& layer : Tab_Layers) {
        Layer counted = *layer;
        if (!leftOut.empty()) {
            counted.first_object = written(layer->first_object) + 1;
            counted.nombre_object
                = written(layer->first_object + layer->nombre_object) - written(layer->first_object);
        }
        const QString line = counted.Fichier_Texte();
        if (line.isEmpty())
            throw vk::IOException(QStringLiteral("A layer could not be written"));
        stream.WriteLine(line);
    }
    for (const QString& line : Lignes_Reglages())
        stream.WriteLine(line);
}

void WDessin::Enregistre_Fichier(bool saveAs, bool keepWindowName, bool asModel)
{
    try {
        // What is being typed in place is saved with the rest.
        Termine_Edition_Texte();
        vk::FileRef target = MyFile;
        if (!MyFile.isValid() || saveAs || !MyFile.IsWriteable() || asModel) {
            if (MyFile.isValid() && !saveAs && !asModel)
                Dit_Fichier_Non_Inscriptible(MyFile);
            const QString defaultName
                = Translation::dc_defautfilename() + (asModel ? Extension_Modele : Extension_Dessin);
            // Save As of a drawing that has its file offers that file; a drawing imported from
            // another program's file, that file's name beside it; a new name goes in the dialogs'
            // start folder.
            QString suggested = defaultName;
            if (!asModel && saveAs && MyFile.isValid())
                suggested = MyFile.NativePath();
            else if (!asModel && !MyFile.isValid() && Fichier_Importe.isValid())
                suggested = Nom_Pres_De_L_Import(Fichier_Importe);
            const vk::FileFilter filter = asModel
                ? vk::FileFilter { Translation::dc_ModelFileType(), { QStringLiteral("mvrkd") } }
                : vk::FileFilter { Translation::dc_DrawingFileType(), { QStringLiteral("vrkd") } };
            Module1::Fl_PaletteFocus = false;
            const QString path = Module1::Choisit_Destination(QString(), suggested, { filter });
            Module1::Fl_PaletteFocus = true;
            // A cancelled dialog saves nothing and leaves the drawing bound to its file.
            if (path.isEmpty())
                return;
            target = vk::FileRef(path);
        }

        // The extension is given before anything else, so that an earlier file under the
        // extended name is the one kept as back-up, and never overwritten unseen. The drawing
        // takes the name of the file written, extension included, as it does when the file is
        // opened again.
        const QString chosenName = target.Name();
        const QString extension = asModel ? Extension_Modele : Extension_Dessin;
        if (!target.Name().toLower().endsWith(extension))
            target = target.Parent().Child(target.Name() + extension);
        if (!target.isValid()) {
            Echec_Ecriture(Translation::dc_NoFileOfThatName().arg(chosenName));
            return;
        }
        // The drawings' last folder; the symbol library's writes of its hidden window, which keep
        // the window's name, leave it where the drawings were.
        if (!keepWindowName)
            Module1::Dernier_Dossier = target.Parent();

        // The file was written by someone else since this drawing read or wrote it: their work
        // goes only if the user says so. (The symbol library's writes of its hidden window, which
        // keep the window's name, go on as they always did.)
        // What the user agreed to replace: the file as noted, or as it stood when asked.
        Empreinte_Fichier seen = Empreinte_MyFile;
        if (!keepWindowName && Empreinte_MyFile.Change_Depuis(target)) {
            switch (Question_Fichier_Change(target)) {
            case vk::MessageButton::Alternate:
                seen = Empreinte_Fichier::De(target);
                break;
            case vk::MessageButton::Action:
                Enregistre_Fichier(true, keepWindowName, asModel);
                return;
            case vk::MessageButton::Cancel:
                return;
            }
        }

        const bool earlierExists = target.Exists();
        const QDateTime earlierCreation = earlierExists ? target.CreationDate() : QDateTime();
        if ((earlierExists && !QFileInfo(target.NativePath()).isWritable())
            || !target.Parent().IsWriteable()) {
            Echec_Ecriture(Module1::Raison_Non_Inscriptible(target));
            return;
        }

        std::optional<vk::LineWriter> stream;
        try {
            stream.emplace(vk::LineWriter::createFile(target.NativePath()));
        } catch (const vk::IOException& e) {
            Echec_Ecriture(e.Message());
            return;
        }
        // The wait cursor for the time of the save, whatever way the save ends.
        const Module1::WaitCursor waiting;

        // The rotation tool's reference line, gauge and preview copies are not the drawing's:
        // a save in the middle of a rotation ends the tool first, so they are never written.
        Arrete_Outil_Rotation();
        int64_t counted = 0;
        for (const auto& layer : Tab_Layers)
            counted += layer->nombre_object;
        if (counted != Dim_Liste) {
            vk::ui().beep();
            vk::ui().beep();
            Ordonne_Liste();
        }

        const QString previousName = WName;
        const QString previousTitle = windowTitle();
        if (!keepWindowName) {
            WName = target.Name();
            setWindowTitle(WName);
            if (MWindows* entry = MWindows::Entree(*this))
                entry->setText(WName);
        }
        const auto nameBack = [&] {
            if (!keepWindowName) {
                WName = previousName;
                setWindowTitle(previousTitle);
                if (MWindows* entry = MWindows::Entree(*this))
                    entry->setText(WName);
            }
        };
        auto failed = qScopeGuard(nameBack);
        const QString folder = QFileInfo(target.Parent().NativePath()).canonicalFilePath();
        std::vector<std::pair<Objet_Picture*, QString>> renamed;
        const auto wholePaths = [&renamed] {
            for (const auto& [picture, path] : renamed) {
                picture->Texte = path;
                picture->Marque_Change();
            }
        };
        auto putBack = qScopeGuard(wholePaths);
        // A save that fails keeps no records, and the next one writes every object again.
        auto forget = qScopeGuard([this] { Records_Derniere_Sauvegarde = nullptr; });
        std::shared_ptr<const Records_Sauves> records;
        Empreinte_Fichier written;
        try {
            // The disk may refuse the bytes (full, gone) or the new file its place: the earlier
            // file stays under its name, and the user is told in words, not as a fault.
            Ecrit_Fichier_Dessin(*stream, asModel, &records, folder,
                [&](Objet_Dessin& object) { Nom_Relatif_Image(object, folder, renamed); });
            // Under the lock of the file's name the file is looked at once more, for another program may have
            // saved it since the question above; what is then written is noted before the lock goes.
            const auto commit = [&] {
                stream->Commit();
                written = Empreinte_Fichier::De(target);
            };
            const auto unchanged = [&] { return !seen.Change_Depuis(target); };
            if (!FichierDessin::Remplace_Fichier(target, Suffixe_Sauvegarde, commit,
                    keepWindowName ? std::function<bool()>() : unchanged)) {
                switch (Question_Fichier_Change(target)) {
                case vk::MessageButton::Alternate:
                    FichierDessin::Remplace_Fichier(target, Suffixe_Sauvegarde, commit);
                    break;
                case vk::MessageButton::Action:
                    // Save As: first the window's name and the records back, as after any save
                    // that did not happen.
                    failed.dismiss();
                    nameBack();
                    putBack.dismiss();
                    wholePaths();
                    forget.dismiss();
                    Records_Derniere_Sauvegarde = nullptr;
                    stream.reset();
                    Enregistre_Fichier(true, keepWindowName, asModel);
                    return;
                case vk::MessageButton::Cancel:
                    return;
                }
            }
        } catch (const vk::IOException& e) {
            Echec_Ecriture(e.Message());
            return;
        }
        failed.dismiss();
        forget.dismiss();
        putBack.dismiss();
        wholePaths();
        Records_Derniere_Sauvegarde = std::move(records);

        MyFile = target;
        for (const auto& layer : Tab_Layers)
            if (layer->Fl_Actif)
                setWindowTitle(WName + u'-' + layer->NameLayer);
        Set_Fichiermodifie(false);
        Arme_Sauvegarde_Periodique();
        Reset_UndoData();
        if (Module1::Fl_LogSavedFiles)
            Module1::Update_Log_saved_Files(MyFile.NativePath());
        Update_Mouse_Cursor();
        if (earlierCreation.isValid() && earlierCreation.date().year() > 1961)
            MyFile.SetCreationDate(earlierCreation);
        Empreinte_MyFile = written;
    }
    VK_CATCH("WDessin:Enregistre_Fichier")
}
