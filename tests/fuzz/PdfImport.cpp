/*
 * Loads a PDF from memory and has a content parser fill the shared hidden drawing, then checks the
 * result. The parser holds bare pointers to the drawing and the document, both of which outlive it
 * within the call. Page placement passes through the drawing's own pdfOffsetY and pdfHPage, set
 * before each page is parsed. A broken expectation ends the process through Echec.
 */
#include "PdfImport.h"

#include "FuzzSupport.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"
#include "pdf/kit/MyDynaPDFMBS.h"
#include "platform/ui/ScriptedUi.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vkfuzz {

namespace {

// The document's answer to a problem also writes it to the debug output: a line or more for
// nearly every input, which the run would spend its time writing. Warnings and worse still go out.
QtMessageHandler suivant = nullptr;

void sansDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg)
        return;
    if (suivant)
        suivant(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void Lit_Pdf(const QByteArray& bytes, const QByteArray& input)
{
    // The static initialiser runs on the first call only, so the handler is installed once and
    // suivant can never end up pointing at sansDebug itself, which would recurse without end.
    static const bool muet = (suivant = qInstallMessageHandler(sansDebug), true);
    (void)muet;
    WDessin& w = Dessin_Vide();
    vk::ScopedUi ui;
    MyDynaPDFMBS pdf;
    pdf.IgnoreWarnings = true;
    // A refused PDF is an ordinary outcome as long as it comes with a reason.
    if (!pdf.Load(bytes)) {
        if (pdf.ErrorMessage().isEmpty())
            Echec("a PDF that cannot be read gives no reason", input);
        return;
    }
    MyDynaPDFParseInterfaceMBS parser;
    parser.wDes = &w;
    parser.pdf = &pdf;
    w.fl_AnnotatePDF = true;
    w.pdfOffsetY = 0;
    const int pages = std::min(pdf.PageCount(), 16);
    for (int i = 0; i < pages; ++i) {
        // Page 0 uses the layer the emptied drawing already has.
        if (i >= 1) {
            w.New_Layer(false, true);
            w.Actif_Layer = w.Tab_Layers.LastIndex();
        }
        const QRectF box = pdf.MediaBox(i);
        const int rotation = pdf.Rotation(i);
        if (rotation % 90 != 0 || rotation < 0 || rotation >= 360)
            Echec("a page's rotation is not a quarter turn", input);
        // A gap of 10 precedes each page: with two pages 400 high, the offset is 10 for the first,
        // 410 after it and 420 for the second.
        w.pdfOffsetY += 10;
        w.pdfHPage = std::fabs(box.height());
        parser.Nouvelle_Page();
        // Stopping early is no finding; what was read so far is still checked below.
        if (pdf.ParseContent(i, parser) != vk::PdfPages::ParseResult::Done)
            break;
        w.pdfOffsetY += w.pdfHPage;
    }
    w.fl_AnnotatePDF = false;
    w.Actif_Layer = 0;
    w.Ordonne_Liste();
    if (!Dessin_Entier(w))
        Echec("the drawing's objects and layers disagree after the pages were read", input);
    // The object list counts from 1. Only NaN fails here; an infinite bound passes.
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Dessin& o = *w.Liste_Objet(i);
        if (std::isnan(o.Min_x) || std::isnan(o.Min_y) || std::isnan(o.Max_x) || std::isnan(o.Max_y))
            Echec("an object read from a page has a bound that is not a number", input);
    }
}

} // namespace vkfuzz
