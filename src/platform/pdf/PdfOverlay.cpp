#include "platform/pdf/PdfOverlay.h"

#include "platform/base/Exceptions.h"
#include "platform/pdf/PdfMemoryWriter.h"

// Declares that this code uses std::shared_ptr and never libqpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vk {

namespace {

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A number as a content stream writes it: "." as decimal mark, no exponent.
std::string number(double value)
{
    return utf8(QString::number(value, 'f', 4));
}

// The page's resource dictionary, made the page's own: neither inherited from the page tree nor
// shared with other pages, so that what is added to it goes to this page alone.
QPDFObjectHandle ownResources(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    QPDFObjectHandle pageObject = page.getObjectHandle();
    if (!resources.isDictionary())
        resources = QPDFObjectHandle::newDictionary();
    else if (resources.isIndirect())
        resources = resources.shallowCopy();
    pageObject.replaceKey("/Resources", resources);
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary())
        xobjects = QPDFObjectHandle::newDictionary();
    else if (xobjects.isIndirect())
        xobjects = xobjects.shallowCopy();
    resources.replaceKey("/XObject", xobjects);
    return resources;
}

QPDFObjectHandle::Rectangle mediaBox(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle box = page.getMediaBox();
    if (!box.isRectangle())
        return QPDFObjectHandle::Rectangle(0, 0, 612, 792);
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    return QPDFObjectHandle::Rectangle(
        std::min(r.llx, r.urx), std::min(r.lly, r.ury), std::max(r.llx, r.urx), std::max(r.lly, r.ury));
}

// The drawn page as a form XObject. A page drawn as one content stream becomes the form as its
// stream stands, still compressed: no decoding and compressing again of what may be megabytes.
QPDFObjectHandle formOf(QPDF& pdf, QPDF& over, QPDFPageObjectHelper& drawn)
{
    QPDFObjectHandle contents = drawn.getObjectHandle().getKey("/Contents");
    if (contents.isArray() && contents.getArrayNItems() == 1)
        contents = contents.getArrayItem(0);
    if (!contents.isStream())
        return pdf.copyForeignObject(drawn.getFormXObjectForPage(false));
    QPDFObjectHandle form = pdf.copyForeignObject(contents);
    QPDFObjectHandle dict = form.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::newArray(mediaBox(drawn)));
    QPDFObjectHandle resources = drawn.getAttribute("/Resources", false);
    // Only objects that stand on their own can be copied between files.
    dict.replaceKey("/Resources",
        resources.isDictionary()
            ? pdf.copyForeignObject(resources.isIndirect() ? resources : over.makeIndirectObject(resources))
            : QPDFObjectHandle::newDictionary());
    return form;
}

// The drawn page's form, copied into the original, and the drawn page's media box.
struct CopiedPage {
    QPDFObjectHandle form;
    QPDFObjectHandle::Rectangle box;
};

void layOver(QPDF& pdf, QPDFPageObjectHelper& page, const CopiedPage& drawn)
{
    QPDFObjectHandle resources = ownResources(page);
    int suffix = 1;
    const std::string name = resources.getUniqueResourceName("/VkDrawing", suffix);
    resources.getKey("/XObject").replaceKey(name, drawn.form);

    const QPDFObjectHandle::Rectangle target = mediaBox(page);
    const QPDFObjectHandle::Rectangle& source = drawn.box;
    // Top-left on top-left: the drawing's top edge on the page's top edge.
    const double tx = target.llx - source.llx;
    const double ty = target.ury - source.ury;
    page.addPageContents(pdf.newStream("q\n"), true);
    page.addPageContents(
        pdf.newStream("\nQ\nq 1 0 0 1 " + number(tx) + " " + number(ty) + " cm " + name + " Do Q\n"), false);
}

// The drawing's pages, read into `over`, as many as the original has, copied into the original,
// but those that `drawnOn` (when given) says nothing is drawn on; empty where the caller stopped
// the copy.
std::vector<CopiedPage> copyPages(QPDF& pdf, QPDF& over, const QByteArray& drawing, size_t most,
    const std::vector<bool>& drawnOn, const std::function<bool()>& goOn, bool& stopped)
{
    std::vector<CopiedPage> copied;
    over.setSuppressWarnings(true);
    over.processMemoryFile("drawing", drawing.constData(), static_cast<size_t>(drawing.size()));
    std::vector<QPDFPageObjectHelper> theirs = QPDFPageDocumentHelper(over).getAllPages();
    const size_t n = std::min(most, theirs.size());
    copied.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // A page on which nothing is drawn gets no form: it stays as it was.
        if (drawnOn.empty() || (i < drawnOn.size() && drawnOn[i]))
            copied.push_back({ formOf(pdf, over, theirs[i]), mediaBox(theirs[i]) });
        else
            copied.push_back({});
        if (goOn && !goOn()) {
            stopped = true;
            return {};
        }
    }
    return copied;
}

// From this many pages on, the drawing's own objects are let go once its pages are copied, before
// the original's pages take the copies: they weigh then (some 4 kB a page). Below it they stay to
// the end, as what they freed, scattered among the copies, would slow every block the writer asks
// for more than holding them costs.
constexpr size_t kPagesWorthLettingTheDrawingGo = 5000;

void setInfo(QPDF& pdf, const PdfDocumentInfo& info)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle entries = trailer.getKey("/Info");
    if (!entries.isDictionary()) {
        entries = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", entries);
    }
    entries.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(utf8(info.Creator)));
    entries.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(utf8(info.Producer)));
}

} // namespace

bool LayDrawingOverPages(const QByteArray& original, const QByteArray& drawing, const PdfDocumentInfo& info,
    QSaveFile& file, QString& error, const std::function<bool()>& goOn, const std::vector<bool>& drawnOn)
{
    error.clear();
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("original", original.constData(), static_cast<size_t>(original.size()));
        QPDFPageDocumentHelper pages(pdf);
        std::vector<QPDFPageObjectHelper> ours = pages.getAllPages();
        const bool annotated = std::any_of(ours.begin(), ours.end(),
            [](QPDFPageObjectHelper& page) { return !page.getAnnotations().empty(); });
        if (annotated) {
            pages.flattenAnnotations();
            ours = pages.getAllPages();
        }

        auto over = std::make_unique<QPDF>();
        if (!drawing.isEmpty()) {
            bool stopped = false;
            const std::vector<CopiedPage> copied
                = copyPages(pdf, *over, drawing, ours.size(), drawnOn, goOn, stopped);
            if (stopped)
                return false;
            // The copies keep what they need of the drawing's file (its bytes stay with the caller).
            if (copied.size() >= kPagesWorthLettingTheDrawingGo)
                over.reset();
            for (size_t i = 0; i < copied.size(); ++i) {
                if (copied[i].form.isInitialized())
                    layOver(pdf, ours[i], copied[i]);
                if (goOn && !goOn())
                    return false;
            }
        }
        setInfo(pdf, info);

        // The pages of both files are copied, not decoded and compressed again.
        WritePdfToFile(pdf, file);
        return true;
    } catch (const IOException&) {
        throw; // the file's own failure, told by the caller as a write that failed
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace vk
