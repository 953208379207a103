// Conversion of every drawing of one folder into a DWG file beside it, through hidden drawing
// windows and the DWG export.

#include "app/Vorkanda.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

using namespace Module1;

namespace {

// The first line of a file (up to CR or LF); null when the file cannot be opened.
QString Premiere_Ligne(const vk::FileRef& fichier)
{
    QFile flux(fichier.NativePath());
    if (!flux.open(QIODevice::ReadOnly))
        return {};
    const QByteArray debut = flux.read(4096);
    qsizetype fin = 0;
    while (fin < debut.size() && debut[fin] != '\r' && debut[fin] != '\n')
        ++fin;
    return QString::fromUtf8(debut.left(fin));
}

QString Texte_Convertis(int64_t nombre)
{
    return QString::number(nombre) + QStringLiteral(" ") + Translation::dc_converted_files();
}

} // namespace

// Only a drawing that was read whole is exported, so a good DWG file beside it is never
// replaced by a partial one, and only the DWG files actually written are counted.
void Vorkanda::DoConvert_Files()
{
    const QString chemin = Choisit_Dossier(Translation::dc_Convert());
    if (chemin.isEmpty())
        return;
    const vk::FileRef dossier(chemin);
    if (!dossier.IsFolder())
        return;
    // The items as they are now: the DWG files this run writes are not met again.
    const QList<vk::FileRef> elements = dossier.Children();
    const int64_t nombre = elements.size();
    if (nombre == 0)
        return;

    const WaitCursor waiting;
    Fl_ConvertingFiles = true;
    // An unexpected error must not leave closed windows out of the recent files for the rest of
    // the run, nor the progress window on screen.
    const auto fin = qScopeGuard([] {
        Fl_ConvertingFiles = false;
        if (DialogRead::Existe())
            DialogRead::Instance().Close();
    });

    DialogRead& progres = DialogRead::Instance();
    progres.setWindowTitle(Translation::dc_Convert());
    progres.ProgressBar1.Set_MaximumValue(2 * nombre);
    progres.Show();

    int64_t convertis = 0;
    for (int64_t i = nombre - 1; i >= 0; --i) {
        vk::FileRef element = elements[i];
        if (element.IsAlias())
            element = element.AliasTarget();
        if (!element.isValid() || element.IsFolder())
            continue;
        if (Premiere_Ligne(element).compare(QStringLiteral("VRKD"), Qt::CaseInsensitive) != 0)
            continue;
        progres.Label1.setText(element.Name());
        progres.Label1.update();

        bool ecrit = false;
        {
            const vk::Ref<WDessin> avant = Dessin_Courant;
            vk::Ref<WDessin> fenetre = Service.New_Dessin(false, true);
            // The hidden window goes, and the untitled-drawing numbering is given back, even
            // when the read or the export raises.
            const auto ferme = qScopeGuard([&fenetre, &avant] {
                if (!fenetre)
                    return;
                Abandonne_Fenetre_Dessin(fenetre, avant);
                Nb_Dessins -= 1;
            });
            const bool lu = Service.Lit_Dessin(*fenetre, element);
            progres.ProgressBar1.Set_Value(2 * convertis + 1);
            progres.ProgressBar1.Refresh();
            QCoreApplication::processEvents();
            ecrit = lu && Service.Exporte_DWG(*fenetre);
        }
        if (!ecrit)
            continue;
        ++convertis;
        progres.ProgressBar1.Set_Value(2 * convertis);
        progres.ProgressBar1.Refresh();
        QCoreApplication::processEvents();
        progres.Label2.setText(Texte_Convertis(convertis));
        progres.Label2.update();
    }
    progres.Close();
    Fl_ConvertingFiles = false;
    if (convertis > 1)
        vk::ui().msgBox(Texte_Convertis(convertis));
}
