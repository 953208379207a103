// File > Extract from a pdf: the pages of a PDF file become editable objects of a new drawing,
// one layer per page (page 1 on the first layer, "Page 2", "Page 3" ... after it). The pages are
// stacked from y = 10, 10 units apart, each upright in its band; the drawing is then sized around
// its objects with a margin of 5, and it is an ordinary plan with one undo state, unchanged.
//
// Texts whose characters could not be read are counted in pdfTextesOmis (left out) and
// pdfTextesIncomplets (made without those characters), for the summary of the command; a page that
// makes more objects than a page may (MyDynaPDFParseInterfaceMBS::Objets_Max_Page) keeps the first
// ones and is named in pdfTropGrand, for the summary too.
//
// Nothing half-imported is kept: a file that is no readable PDF is reported and leaves the drawing
// empty, and Escape (or Cancel in a problem box) takes the objects read so far out again. Both
// answer -1, so that the caller puts its new window away without a summary.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/textures/Objet_Texture.h"
#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"
#include "pdf/kit/MyDynaPDFMBS.h"
#include "platform/base/EventHold.h"
#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/WholeFiles.h"
#include "platform/text/Numbers.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace {

// The drawing as the import found it: no object, its first layer alone and active.
void Vide_Dessin(WDessin& w)
{
    w.Liste_Objet.ResizeTo(0);
    w.Dim_Liste = 0;
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
    w.Tab_Layers.ResizeTo(std::min<int64_t>(w.Tab_Layers.LastIndex(), 0));
    w.Actif_Layer = 0;
    if (!w.Tab_Layers.empty()) {
        w.Tab_Layers(0)->first_object = 1;
        w.Tab_Layers(0)->nombre_object = 0;
    }
}

} // namespace

int64_t WDessin::ImportPDFtoEdit(const vk::FileRef& file)
{
    // A problem box of a page may stop the import halfway through the pages: no timer saves,
    // records or redraws the half-made drawing meanwhile.
    const vk::CommandHold halfRead;
    fl_AnnotatePDF = true;
    Fl_Plan = false;
    Cahier_Fl_NPage = false;

    auto pdf = std::make_shared<MyDynaPDFMBS>();
    pdfGbl = pdf;
    bool loaded = false;
    QString refused;
    try {
        loaded = pdf->Load(vk::ReadWholeFile(file.NativePath(), file.Name()));
        if (!loaded)
            refused = pdf->ErrorMessage();
    } catch (const vk::IOException& e) {
        refused = e.Message();
    }
    if (!loaded) {
        fl_AnnotatePDF = false;
        Fl_Plan = true;
        vk::MessageDialog box;
        box.Icon = vk::MessageIcon::Caution;
        box.Message = Translation::dc_NotAPdf().arg(file.Name());
        box.Explanation = refused;
        vk::ui().showMessage(box);
        return -1;
    }

    MyDynaPDFParseInterfaceMBS parser;
    parser.wDes = this;
    parser.pdf = pdf.get();
    parser.currMatrix = vk::PdfMatrix();
    parser.maxObjets = MyDynaPDFParseInterfaceMBS::Objets_Max_Page;

    const int64_t pages = pdf->PageCount();
    DialogRead* progress = DialogRead::Existe() ? &DialogRead::Instance() : nullptr;
    if (progress != nullptr && pages > 1) {
        progress->ProgressBar1.Set_Indeterminate(false);
        progress->ProgressBar1.Set_MaximumValue(pages);
    }
    pdfOffsetY = 0;
    pdfTextesOmis = 0;
    pdfTextesIncomplets = 0;
    pdfTropGrand.clear();
    for (int64_t i = 1; i <= pages; ++i) {
        if (i >= 2) {
            // The list is put in layer order once, after the last page.
            New_Layer(false, true);
            Actif_Layer = Tab_Layers.LastIndex();
        }
        const QRectF box = pdf->MediaBox(static_cast<int>(i - 1));
        pdfOffsetY += 10;
        pdfHPage = std::fabs(box.height());
        if (std::fabs(box.width()) > static_cast<double>(Largeur_Dessin_initiale))
            Largeur_Dessin_initiale = vk::ToInteger(std::fabs(box.width()));
        parser.Nouvelle_Page();
        const vk::PdfPages::ParseResult result = pdf->ParseContent(static_cast<int>(i - 1), parser);
        const bool read
            = result == vk::PdfPages::ParseResult::Done || result == vk::PdfPages::ParseResult::Bounded;
        if (!read || vk::UserCancelled()) {
            Vide_Dessin(*this);
            fl_AnnotatePDF = false;
            Fl_Plan = true;
            return -1;
        }
        pdfOffsetY += pdfHPage;
        if (progress != nullptr && pages > 1) {
            progress->ProgressBar1.Set_Value(static_cast<double>(i));
            progress->ProgressBar1.Refresh();
        }
    }

    fl_AnnotatePDF = false;
    Fl_Plan = true;
    pdfTextesOmis = parser.nbTextesOmis;
    pdfTextesIncomplets = parser.nbTextesIncomplets;
    pdfTropGrand = parser.Trop_Grand();
    Actif_Layer = 0;
    Largeur_Dessin_initiale += 20;
    Hauteur_Dessin_initiale = vk::ToInteger(pdfOffsetY + 10);

    Renum_Decompos_Groupe();
    Fini_OpenFile(true, 0.0);
    Ordonne_Liste();
    if (pages == 1) {
        const int rotation = pdf->Rotation(0);
        if (rotation != 0)
            DoRotateAll(rotation / Geometrie::Degres_Par_Radian);
    }
    CalculDimDessin(5);
    UpDate_Dim_Dessin();
    if (pages == 1)
        DoZoomObjects();

    Reset_UndoData();

    double lines = 0;
    for (int64_t i = 1; i <= Dim_Liste; ++i) {
        Objet_Dessin& object = *Liste_Objet(i);
        switch (object.Return_type()) {
        case 1:
            lines += 1;
            break;
        case 2:
            lines += 4;
            break;
        case 7:
            lines += static_cast<double>(object.LPointsX.size());
            break;
        case 10:
            lines = std::trunc(
                lines + static_cast<double>(static_cast<Objet_Texture&>(object).Tabx.size()) / 2);
            break;
        default:
            break;
        }
    }
    return static_cast<int64_t>(lines);
}
