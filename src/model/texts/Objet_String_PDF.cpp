// The text on a PDF page: the screen's drawing, lines and placement included, with the opacity
// states of the document set and without handles.

#include "model/texts/Objet_String.h"

#include "model/texts/Objet_String_Lines.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/PdfKit.h"

void Objet_String::Dessine_inPDF(vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool)
{
    try {
        TexteLignes::Trace_Texte(*this, g, &pdf, dx, dy, zoom);
    }
    VK_CATCH("Objet_String:Dessine_inPDF")
}
