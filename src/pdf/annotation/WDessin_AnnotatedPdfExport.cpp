// Export of an annotated drawing: the pages of the PDF that the drawing carries, unchanged, with
// the drawing's objects drawn over the page on which each lies. The objects draw themselves into
// pages of a PDF of our own, of the original pages' sizes, and each of those pages is then laid
// over its original page, so the original's content (its text too) stays as it was. The file
// is written whole (vk::OpenWhole, vk::CommitWhole) as it is made: a failed or stopped export
// leaves whatever stood at the chosen path.
//
// Page bands: the pages stand in the drawing as the annotation mode stacked them, page i from
// x = 10 to 10 + W_i and from y = t_i to t_i + H_i, with t_1 = 10 and t_(i+1) = t_i + H_i + 10,
// W_i and H_i the page's size as shown (swapped for a page turned by 90 or 270 degrees). An object
// is drawn on every page whose band its box meets. For a turned page the objects are turned
// back about the band's centre, as copies, and shifted onto the page's own, unturned, corner.
//
// Memory: the original is read for its page sizes and let go before its pages take the drawing;
// the drawing is drawn, read and laid a piece of pages at a time, and the new file is the
// original's bytes followed by an update of what changed (see vk::LayDrawingOverPages), so that
// the export's memory does not grow with the pages drawn on. What the export freed goes back to
// the system once the program is left alone after it, so that a document of many pages leaves
// the program where it was. A long export shows the progress window (each page drawn, copied and
// laid is a step); Escape stops it, and nothing is written.

#include "drawing/WDessin.h"

#include "common/FileTypes.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Resources.h"
#include "common/Module1_WriteFailure.h"
#include "common/ProgressWindowDoor.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FreedMemory.h"
#include "platform/base/Ticks.h"
#include "platform/files/WholeFiles.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "platform/pdf/PdfOverlay.h"
#include "platform/pdf/PdfPages.h"
#include "platform/text/Base64.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Ui.h"

#include <QSaveFile>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Geometrie::Degres_Par_Radian;

// A page of the original as the export needs it: its media box and its rotation.
using PageFrame = vk::PdfPageFrame;

// The progress of an export, step by step: the window comes once the export has run half a
// second, so that one taking longer than a second shows it; from then on Escape stops the export.
// An export that ends sooner runs no events at all (an Escape pressed meanwhile waits in the
// queue, and the first look at the keyboard finds it).
class ExportProgress {
public:
    explicit ExportProgress(int64_t steps)
        : mSteps(steps)
        , mStart(vk::Ticks())
    {
    }
    ~ExportProgress()
    {
        if (mShown)
            progressdoor::Close();
    }
    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;

    // One step more; false once the user asked the export to stop.
    bool Step()
    {
        ++mDone;
        if (!mShown && vk::Ticks() - mStart >= kShowAfterTicks) {
            progressdoor::Show(Translation::dc_ExportPDF(), Translation::dc_ExportPDFprogress(), mSteps);
            mShown = true;
        }
        if (mShown && mDone % 64 == 0)
            progressdoor::SetDone(mDone);
        mStopped = mStopped || (mShown && vk::UserCancelled());
        return !mStopped;
    }
    bool Stopped() const { return mStopped; }

private:
    static constexpr int64_t kShowAfterTicks = 30;
    int64_t mSteps;
    int64_t mStart;
    int64_t mDone = 0;
    bool mShown = false;
    bool mStopped = false;
};

// The drawing's objects drawn on `count` pages of the original's sizes from page `first` on, into
// `piece`: a PDF in memory of those of the pages that any object lies on, and their indexes; no
// PDF where none does. `t` is the foot of the band before page `first` (0 before the first),
// moved on past the last page. False where the user stopped the export.
bool Dessin_Sur_Pages(WDessin& w, const std::vector<PageFrame>& pages, size_t first, size_t count, double& t,
    ExportProgress& progress, vk::DrawingPiece& piece)
{
    piece.next = first + count;
    std::optional<vk::PdfKit> kit; // made for the first page drawn on
    const auto cap = Module1::LineCap_Type(Module1::Code_LineCap(w.w_LineCap));
    const auto join = Module1::LineJoin_Type(Module1::Code_LineJoin(w.w_LineJoin));

    for (size_t i = first; i < first + count; ++i) {
        const QRectF box = pages[i].box;
        const int x = pages[i].rotation;
        const bool turned = x == 90 || x == 270;
        const double w_ = turned ? box.height() : box.width();
        const double h_ = turned ? box.width() : box.height();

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
        bool drawnOn = false;
        for (int64_t k = 1; k <= w.Dim_Liste; ++k) {
            const std::shared_ptr<Objet_Dessin>& o = w.Liste_Objet(k);
            if (!o->ObjetADessiner(10, t, 10 + w_, t + h_))
                continue;
            if (!drawnOn) {
                if (!kit) {
                    kit.emplace();
                    if (!kit->CreateNewPDF())
                        throw vk::IOException(kit->GetErrorMessage());
                    kit->SetPageCoords(vk::PdfKit::PageCoords::TopDown);
                }
                kit->SetPageWidth(box.width());
                kit->SetPageHeight(box.height());
                kit->Append();
                kit->PageGraphics().SetLineCap(cap);
                kit->PageGraphics().SetLineJoin(join);
                piece.pages.push_back(i);
                drawnOn = true;
            }
            vk::Graphics& g = kit->PageGraphics();
            if (x == 0) {
                o->Dessine_inPDF(g, *kit, dx, dy, 1.0, true);
                continue;
            }
            // The drawing's own objects are never turned: a turn and its inverse would not give
            // back the same numbers, nor a text laid out again its place. A copy is turned
            // instead, a locked object's too, so that it lands where it was drawn.
            const vk::Ref<Objet_Dessin> turned = Module1::Copie_Objet(o);
            turned->isLocked = false;
            turned->Rotate(cx, cy, -angle);
            turned->Dessine_inPDF(g, *kit, dx, dy, 1.0, true);
        }
        if (drawnOn)
            kit->EndPage();
        t += h_;
        if (!progress.Step())
            return false;
    }
    if (kit) {
        kit->CloseFile();
        piece.pdf = kit->GetBuffer();
    }
    return true;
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

        // What the export frees, the copies of the file it reads and writes above all, goes back
        // to the system however it ends, once the program is left alone: an export made again
        // at once takes the same pages again instead.
        const auto freed = qScopeGuard([] { vk::ReturnFreedMemoryWhenIdle(); });
        std::vector<PageFrame> frames;
        QByteArray original;
        {
            bool decoded = false;
            original = vk::DecodeBase64(Liste_PDFPages(0)->pdf_data, &decoded);
            QString error;
            if (!decoded || original.isEmpty() || !vk::PdfPages::Frames(original, frames, error)) {
                vk::ui().msgBox(
                    Translation::dc_ErrorWith().arg(decoded ? error : Translation::dc_KeptPdfDamaged()),
                    vk::MessageIcon::Caution);
                return true;
            }
        }

        Module1::Fl_Printing = true;
        const auto printing = qScopeGuard([] { Module1::Fl_Printing = false; });
        Deselect_All(true);
        ExportProgress progress(3 * static_cast<int64_t>(frames.size()));
        // The drawing is drawn a piece of pages at a time, as the file takes it: neither it nor
        // what is made of it is held whole where the file takes an update. The pieces come in
        // turn, each band's top following the one before (from the first again where the file is
        // written again whole).
        double bandFoot = 0;
        const vk::DrawingSource drawing = [&](size_t first, size_t most, vk::DrawingPiece& piece) {
            if (first == 0)
                bandFoot = 0; // the export written again from its first page
            const size_t count = first < frames.size() ? std::min(most, frames.size() - first) : 0;
            return Dessin_Sur_Pages(*this, frames, first, count, bandFoot, progress, piece);
        };

        // The file is made beside its destination as it is written, and takes the destination's
        // place only once whole: a failed or stopped export leaves whatever stood there.
        QString error;
        try {
            QSaveFile file(path);
            vk::OpenWhole(file);
            if (!vk::LayDrawingOverPages(original, drawing,
                    { QStringLiteral("Vorkanda"), QStringLiteral("Vorkanda annotated PDF") }, file, error,
                    [&progress] { return progress.Step(); })) {
                if (!progress.Stopped())
                    vk::ui().msgBox(Translation::dc_ErrorWith().arg(error), vk::MessageIcon::Caution);
                return true;
            }
            vk::CommitWhole(file);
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
