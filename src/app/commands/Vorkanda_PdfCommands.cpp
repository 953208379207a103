// The File-menu commands that open a PDF file in a new drawing: for annotation (its pages as
// pictures) or for editing (its vector content as drawing objects, with a summary).

#include "app/Vorkanda.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include <cmath>

using namespace Module1;

namespace {

// Asks for the PDF file; nil when the user cancelled (with a beep). The chosen file's folder
// becomes the next file dialog's start.
vk::FileRef Choisit_PDF()
{
    const QString chemin = Choisit_Fichier(QString(),
        { { QStringLiteral("application/pdf"), { QStringLiteral("pdf"), QStringLiteral("PDF") } } });
    if (chemin.isEmpty()) {
        vk::ui().beep();
        return {};
    }
    return vk::FileRef(chemin);
}

// However the command ends, the palettes take the focus again and the progress window closes.
auto Fin_Commande_PDF()
{
    return qScopeGuard([] {
        Fl_PaletteFocus = true;
        if (DialogRead::Existe())
            DialogRead::Instance().Close();
    });
}

void Affiche_Progression(DialogRead& progres)
{
    progres.Show();
    progres.ProgressBar1.Set_Indeterminate(true);
    QCoreApplication::processEvents();
}

} // namespace

QString Vorkanda::Message_Extraction_PDF(
    int64_t objets, int64_t lignes, int64_t ticks, int64_t textesOmis, int64_t textesIncomplets,
    const QString& tropGrand)
{
    const double secondes = std::round(static_cast<double>(ticks) / 6.0) / 10.0;
    QString message = QString::number(objets) + QStringLiteral(" ") + Translation::dc_pdfImport1()
        + QString::number(lignes) + Translation::dc_pdfimport2() + vk::DisplayStr(secondes, QLocale())
        + QStringLiteral("s.");
    if (textesOmis > 0)
        message += QStringLiteral(" ") + QString::number(textesOmis) + Translation::dc_pdfTextsLeftOut();
    if (textesIncomplets > 0)
        message += QStringLiteral(" ") + QString::number(textesIncomplets) + Translation::dc_pdfTextsInPart();
    if (!tropGrand.isEmpty())
        message += QStringLiteral(" ") + tropGrand;
    return message;
}

bool Vorkanda::_FileAnnotadePDF_Action()
{
    Fl_PaletteFocus = false;
    const auto fin = Fin_Commande_PDF();
    try {
        const vk::FileRef fichier = Choisit_PDF();
        if (!fichier.isValid())
            return true;
        const vk::Ref<WDessin> precedent = Dessin_Courant;
        const WaitCursor waiting;
        Affiche_Progression(DialogRead::Instance());
        Dernier_Dessin = Service.New_Dessin(true, false);
        if (!Dernier_Dessin)
            return true;
        // A file that cannot be read leaves no empty window behind; its one report follows, in
        // words when the file is the cause (no PDF, pages that cannot be drawn within their
        // bounds of time and memory), as a drawing file that cannot be read is told.
        try {
            Service.Importe_PDF_Annote(*Dernier_Dessin, fichier);
        } catch (const vk::IOException& e) {
            Abandonne_Fenetre_Dessin(Dernier_Dessin, precedent);
            Dit_Echec_Lecture(fichier, e.Message(), Translation::dc_NoDrawingOpened());
            return true;
        } catch (...) {
            Abandonne_Fenetre_Dessin(Dernier_Dessin, precedent);
            throw;
        }
        Dernier_Dessin->Ordonne_Liste();
        Dernier_Dessin->UpDate_Dim_Dessin();
        // The pages' sheet is the base of the undo history: no undo gives back the empty page the
        // window was made with.
        WDessin& annotated = *Dernier_Dessin;
        const bool modified = annotated.Fl_Fichiermodifie;
        annotated.Reset_UndoData();
        annotated.Set_Fichiermodifie(modified);
    }
    VK_CATCH("App1:FileAnnotatePDF", true)
    return true;
}

bool Vorkanda::_FileExtractDF_Action()
{
    Fl_PaletteFocus = false;
    const auto fin = Fin_Commande_PDF();
    try {
        const vk::FileRef fichier = Choisit_PDF();
        if (!fichier.isValid())
            return true;
        const int64_t t0 = vk::Ticks();
        const WaitCursor waiting;
        const vk::Ref<WDessin> precedent = Dessin_Courant;
        Dernier_Dessin = Service.New_Dessin(true, false);
        DialogRead& progres = DialogRead::Instance();
        progres.Label1.setText(Translation::dc_ExtractPDfprogress());
        Affiche_Progression(progres);
        const int64_t lignes = Service.Importe_PDF_Edite(*Dernier_Dessin, fichier);
        progres.Close();
        // A file that could not be read (already reported) or an import the user stopped leaves
        // no drawing behind.
        if (lignes < 0) {
            Abandonne_Fenetre_Dessin(Dernier_Dessin, precedent);
            return true;
        }
        QCoreApplication::processEvents();
        const int64_t t1 = vk::Ticks();
        vk::ui().msgBox(Message_Extraction_PDF(Dernier_Dessin->Dim_Liste, lignes, t1 - t0,
            Dernier_Dessin->pdfTextesOmis, Dernier_Dessin->pdfTextesIncomplets, Dernier_Dessin->pdfTropGrand));
    }
    VK_CATCH("App1:FileExtractPDF", true)
    return true;
}
