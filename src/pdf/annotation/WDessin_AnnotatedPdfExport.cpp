// Export of an annotated drawing: the pages of the PDF that the drawing carries, unchanged, with
// the drawing's objects drawn over the page on which each lies. The objects draw themselves into
// pages of a PDF of our own, of the original pages' sizes, and each of those pages is then laid
// over its original page, so the original's content (its text too) stays as it was. The file
// is made in memory and written whole (vk::WriteWholeFile): a failed write leaves whatever stood
// at the chosen path.
//
// Page bands: the pages stand in the drawing as the annotation mode stacked them, page i from
// x = 10 to 10 + W_i and from y = t_i to t_i + H_i, with t_1 = 10 and t_(i+1) = t_i + H_i + 10,
// W_i and H_i the page's size as shown (swapped for a page turned by 90 or 270 degrees). An object
// is drawn on every page whose band its box meets. For a turned page the objects are turned
// back about the band's centre, as copies, and shifted onto the page's own, unturned, corner.

#include "drawing/WDessin.h"

#include "common/FileTypes.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Resources.h"
#include "common/Module1_WriteFailure.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pictures/Objet_Picture.h"
#include "pdf/kit/MyDynaPDFMBS.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "platform/pdf/PdfOverlay.h"
#include "platform/text/Base64.h"
#include "platform/ui/Ui.h"

#include <QScopeGuard>
#include <QUrl>

#include <cmath>

namespace {

using Geometrie::Degres_Par_Radian;

// The drawing's objects drawn on pages of the original's sizes, as a PDF in memory; empty when
// the original has no page.
QByteArray Dessin_Sur_Pages(WDessin& w, const MyDynaPDFMBS& pages)
{
    const int n = pages.PageCount();
    if (n <= 0)
        return QByteArray();
    vk::PdfKit kit;
    if (!kit.CreateNewPDF())
        throw vk::IOException(kit.GetErrorMessage());
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    const auto cap = Module1::LineCap_Type(Module1::Code_LineCap(w.w_LineCap));
    const auto join = Module1::LineJoin_Type(Module1::Code_LineJoin(w.w_LineJoin));

    double t = 0;
    for (int i = 0; i < n; ++i) {
        const QRectF box = pages.MediaBox(i);
        const int x = pages.Rotation(i);
        const bool turned = x == 90 || x == 270;
        const double w_ = turned ? box.height() : box.width();
        const double h_ = turned ? box.width() : box.height();
        kit.SetPageWidth(box.width());
        kit.SetPageHeight(box.height());
        kit.Append();
        vk::Graphics& g = kit.PageGraphics();
        g.SetLineCap(cap);
        g.SetLineJoin(join);

        t += 10;
        const double cx = 10 + w_ / 2;
        const double cy = t + h_ / 2;
        const double d = std::abs(w_ - h_) / 2;
        double ex = 0;
        double ey = 0;
        if (turned) {
            ex = w_ > h_ ? -d : d;
            ey = w_ > h_ ? d : -d;
        }
        const auto dx = static_cast<int64_t>(std::trunc(ex - 10));
        const auto dy = static_cast<int64_t>(std::trunc(ey - t));
        const double angle = static_cast<double>(x) / Degres_Par_Radian;
        for (int64_t k = 1; k <= w.Dim_Liste; ++k) {
            const std::shared_ptr<Objet_Dessin>& o = w.Liste_Objet(k);
            if (!o->ObjetADessiner(10, t, 10 + w_, t + h_))
                continue;
            if (x == 0) {
                o->Dessine_inPDF(g, kit, dx, dy, 1.0, true);
                continue;
            }
            // The drawing's own objects are never turned: a turn and its inverse would not give
            // back the same numbers, nor a text laid out again its place. A copy is turned
            // instead, a locked object's too, so that it lands where it was drawn.
            const vk::Ref<Objet_Dessin> turned = Module1::Copie_Objet(o);
            turned->isLocked = false;
            turned->Rotate(cx, cy, -angle);
            turned->Dessine_inPDF(g, kit, dx, dy, 1.0, true);
        }
        kit.EndPage();
        t += h_;
    }
    kit.CloseFile();
    return kit.GetBuffer();
}

} // namespace

bool WDessin::_FileExportPDF_Action()
{
    try {
        if (!fl_AnnotatePDF) {
            vk::ui().msgBox(Translation::dc_OnlyForAnnotatedPdf());
            return true;
        }
        if (Liste_PDFPages.empty() || Liste_PDFPages(0)->pdf_data.isEmpty()) {
            vk::ui().msgBox(Translation::dc_NoPdfData());
            return true;
        }

        Module1::Fl_PaletteFocus = false;
        const FileTypeRef type = FileType_PDF();
        const QString path = Module1::ChooseExportDestination(QString(),
            Translation::dc_defautfilename() + QStringLiteral(".pdf"),
            type ? FileTypes::Filters(*type) : QList<vk::FileFilter>());
        Module1::Fl_PaletteFocus = true;
        if (path.isEmpty())
            return true;

        bool decoded = false;
        const QByteArray original = vk::DecodeBase64(Liste_PDFPages(0)->pdf_data, &decoded);
        MyDynaPDFMBS pages;
        if (!decoded || original.isEmpty() || !pages.Load(original)) {
            vk::ui().msgBox(Translation::dc_ErrorWith().arg(
                                decoded ? pages.ErrorMessage() : Translation::dc_KeptPdfDamaged()),
                vk::MessageIcon::Caution);
            return true;
        }

        Module1::Fl_Printing = true;
        const auto printing = qScopeGuard([] { Module1::Fl_Printing = false; });
        Deselect_All(true);
        const QByteArray drawing = Dessin_Sur_Pages(*this, pages);

        QByteArray result;
        QString error;
        if (!vk::LayDrawingOverPages(original, drawing,
                { QStringLiteral("Vorkanda"), QStringLiteral("Vorkanda annotated PDF") }, result, error)) {
            vk::ui().msgBox(Translation::dc_ErrorWith().arg(error), vk::MessageIcon::Caution);
            return true;
        }
        try {
            vk::WriteWholeFile(path, result);
        } catch (const vk::IOException& e) {
            // The disk or the place refused the file: told in words, as for a drawing's save.
            Module1::Dit_Echec_Ecriture(e.Message(), Translation::dc_PictureNotWritten());
            return true;
        }
        vk::ui().openUrl(QUrl::fromLocalFile(path));
        return true;
    }
    VK_CATCH("WDessin:FileExportPDF", true)
}
