#include "platform/pdf/PdfOverlay.h"

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"
#include "platform/pdf/PdfAppendedUpdate.h"
#include "platform/pdf/PdfFlattenedAnnotations.h"
#include "platform/pdf/PdfMemoryWriter.h"
#include "platform/pdf/PdfPageWalk.h"
#include "platform/pdf/PdfPages.h"
#include "platform/pdf/PdfWrittenCheck.h"

// Declares that this code uses std::shared_ptr and never libqpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFXRefEntry.hh>

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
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

// The content that paints the drawing's form `name` over the page, the drawing's top-left corner
// on the page's top-left corner; it follows the page's own content, wrapped in q ... Q.
std::string drawingContent(
    QPDFPageObjectHelper& page, const QPDFObjectHandle::Rectangle& source, const std::string& name)
{
    const QPDFObjectHandle::Rectangle target = mediaBox(page);
    const double tx = target.llx - source.llx;
    const double ty = target.ury - source.ury;
    return "q 1 0 0 1 " + number(tx) + " " + number(ty) + " cm " + name + " Do Q\n";
}

// The drawing's runs in turn, from the first page on, as long as the original has pages for them:
// `start` hears of each run's drawing read (none where nothing is drawn on it), and `page` of
// each of the original's pages the run covers, with the drawn page that goes over it (none for a
// page with nothing drawn on it). False where the user stopped the work (or `page` did).
template <class Start, class Page>
bool eachPiece(const DrawingSource& drawing, size_t pages, size_t most, Start start, Page page)
{
    size_t first = 0;
    while (first < pages) {
        DrawingPiece piece;
        if (!drawing(first, most, piece))
            return false;
        std::vector<QPDFPageObjectHelper> theirs;
        if (!piece.pdf.isEmpty()) {
            auto over = std::make_unique<QPDF>();
            over->setSuppressWarnings(true);
            over->processMemoryFile("drawing", piece.pdf.constData(), static_cast<size_t>(piece.pdf.size()));
            theirs = QPDFPageDocumentHelper(*over).getAllPages();
            start(piece.pdf, std::move(over));
        }
        const size_t drawn
            = piece.pages.empty() ? theirs.size() : std::min(theirs.size(), piece.pages.size());
        const auto under = [&](size_t k) { return piece.pages.empty() ? first + k : piece.pages[k]; };
        const size_t end = std::min(pages, piece.next);
        size_t k = 0; // the drawn page next to go over one of the original's
        for (size_t i = first; i < end; ++i) {
            while (k < drawn && under(k) < i)
                ++k;
            if (!page(i, k < drawn && under(k) == i ? &theirs[k] : nullptr))
                return false;
        }
        if (end <= first)
            return true;
        first = end;
    }
    return true;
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
    page.addPageContents(pdf.newStream("q\n"), true);
    page.addPageContents(pdf.newStream("\nQ\n" + drawingContent(page, drawn.box, name)), false);
}

// From this many pages on, the drawing's own objects are let go once its pages are copied, before
// the original's pages take the copies: they weigh then (some 4 kB a page). Below it they stay to
// the end, as what they freed, scattered among the copies, would slow every block the writer asks
// for more than holding them costs.
constexpr size_t kPagesWorthLettingTheDrawingGo = 5000;

// Whether the trailer's /Info is an information dictionary standing alone: a dictionary of its
// own kind, of text, names and numbers, that is no other object of the document (not the catalog,
// a node of the page tree or a page, the encryption dictionary, a font ...). Only such a one keeps
// its entries and its number in the new file; the new information dictionary never takes the
// place of another object.
bool infoStandsAlone(QPDF& pdf, QPDFObjectHandle entries)
{
    if (!entries.isDictionary() || entries.isStream() || entries.hasKey("/Type"))
        return false;
    QPDFObjectHandle trailer = pdf.getTrailer();
    if (entries.isIndirect()) {
        for (const char* other : { "/Root", "/Encrypt" }) {
            const QPDFObjectHandle object = trailer.getKey(other);
            if (object.isIndirect() && object.getObjGen() == entries.getObjGen())
                return false;
        }
    }
    for (auto& [key, value] : entries.ditems()) {
        if (!value.isString() && !value.isName() && !value.isNumber() && !value.isBool() && !value.isNull())
            return false;
    }
    return true;
}

// The information dictionary and the trailer of the whole rewrite: the trailer names the catalog
// and has its /Size (which the writer fills in; a repaired original's may have none), whatever
// the original's had.
void setTrailer(QPDF& pdf, const PdfDocumentInfo& info)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    trailer.replaceKey("/Root", pdf.getRoot());
    trailer.replaceKey("/Size", QPDFObjectHandle::newInteger(0));
    QPDFObjectHandle entries = trailer.getKey("/Info");
    if (!infoStandsAlone(pdf, entries))
        entries = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    else if (!entries.isIndirect())
        entries = pdf.makeIndirectObject(entries.shallowCopy());
    trailer.replaceKey("/Info", entries);
    entries.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(utf8(info.Creator)));
    entries.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(utf8(info.Producer)));
}

// The new document written whole: the drawing's pages copied into the original, then laid over
// its pages. What an original that cannot take an appended update gets.
bool rewriteWhole(QPDF& pdf, std::vector<QPDFPageObjectHelper>& ours, const DrawingSource& drawing,
    const PdfDocumentInfo& info, QSaveFile& file, const std::function<bool()>& goOn)
{
    // The copies read their streams from the pieces' bytes until the file is written.
    std::vector<QByteArray> pieces;
    std::vector<std::unique_ptr<QPDF>> readers;
    std::vector<CopiedPage> copied;
    const bool read = eachPiece(
        drawing, ours.size(), std::numeric_limits<size_t>::max(),
        [&](const QByteArray& bytes, std::unique_ptr<QPDF> over) {
            pieces.push_back(bytes);
            readers.push_back(std::move(over));
        },
        [&](size_t, QPDFPageObjectHelper* drawn) {
            // A page on which nothing is drawn gets no form: it stays as it was.
            if (drawn)
                copied.push_back({ formOf(pdf, *readers.back(), *drawn), mediaBox(*drawn) });
            else
                copied.push_back({});
            return !goOn || goOn();
        });
    if (!read)
        return false;
    if (copied.size() >= kPagesWorthLettingTheDrawingGo)
        readers.clear();
    for (size_t i = 0; i < copied.size(); ++i) {
        if (copied[i].form.isInitialized())
            layOver(pdf, ours[i], copied[i]);
        if (goOn && !goOn())
            return false;
    }
    setTrailer(pdf, info);
    // The pages of both files are copied, not decoded and compressed again.
    WritePdfToFile(pdf, file);
    return true;
}

// The drawing's pages that an update reads, writes and lets go at once: some 4 kB each while read.
constexpr size_t kPagesAPiece = 1024;

// The drawn page as a form XObject of the update, written with what it names; its reference. A
// page drawn as one content stream becomes the form as its stream stands, still compressed.
std::string writeForm(PdfAppendedUpdate& update, ForeignObjects& copies, QPDFPageObjectHelper& drawn)
{
    QPDFObjectHandle contents = drawn.getObjectHandle().getKey("/Contents");
    if (contents.isArray() && contents.getArrayNItems() == 1)
        contents = contents.getArrayItem(0);
    if (!contents.isStream()) {
        const std::string form = copies.Reference(drawn.getFormXObjectForPage(false));
        copies.WritePending();
        return form;
    }
    const int form = update.NewNumber();
    QPDFObjectHandle resources = drawn.getAttribute("/Resources", false);
    const std::string entries = "/Type /XObject /Subtype /Form /BBox "
        + QPDFObjectHandle::newArray(mediaBox(drawn)).unparse() + " /Resources "
        + (resources.isDictionary() ? copies.Text(resources) : std::string("<< >>"));
    const std::shared_ptr<Buffer> data = contents.getRawStreamData();
    update.WriteStream(QPDFObjGen(form, 0),
        copies.DictionaryText(
            contents.getDict(), { "/Length", "/Type", "/Subtype", "/BBox", "/Resources" }, entries),
        std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
    copies.WritePending();
    return PdfAppendedUpdate::Reference(form);
}

// The page of the original, its annotations flattened (`flat`) and the drawn page's form (where
// there is one) laid over it as layOver lays it, written into the update: its resources its own,
// naming the form and the annotations' appearances, and its content wrapped and followed by
// theirs.
void layOverInUpdate(PdfAppendedUpdate& update, QPDFPageObjectHelper& page, const std::string& form,
    const QPDFObjectHandle::Rectangle& box, int opening, const FlattenedPage& flat)
{
    QPDFObjectHandle resources = flat.changed ? flat.resources : page.getAttribute("/Resources", false);
    if (!resources.isDictionary())
        resources = QPDFObjectHandle::newDictionary();
    std::string ownResources = ObjectText(resources, OwnReference);
    // The flattening and the drawing wrap the page's content each in a q ... Q of its own, as the
    // whole rewrite does, so that content that leaves its graphics state changed gets what it got.
    std::string closing = flat.changed ? flat.content : std::string();
    if (!form.empty()) {
        int suffix = 1;
        const std::string name = resources.getUniqueResourceName("/VkDrawing", suffix);
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        if (!xobjects.isDictionary())
            xobjects = QPDFObjectHandle::newDictionary();
        ownResources = DictionaryText(resources, { "/XObject" },
            "/XObject " + DictionaryText(xobjects, {}, name + " " + form, OwnReference), OwnReference);
        closing += "\nQ\n" + drawingContent(page, box, name);
    }

    const int closingNumber = update.NewNumber();
    update.WriteStream(QPDFObjGen(closingNumber, 0), "<< >>", closing);
    std::string contents = "/Contents [ ";
    contents += PdfAppendedUpdate::Reference(opening);
    if (flat.changed && !form.empty()) {
        contents += ' ';
        contents += PdfAppendedUpdate::Reference(opening);
    }
    for (QPDFObjectHandle& stream : page.getPageContents()) {
        contents += ' ';
        contents += OwnReference(stream);
    }
    contents += ' ';
    contents += PdfAppendedUpdate::Reference(closingNumber);
    contents += " ]";
    if (flat.changed && !flat.annotations.empty())
        contents += ' ' + flat.annotations;
    QPDFObjectHandle pageObject = page.getObjectHandle();
    const std::vector<std::string> replaced = flat.changed
        ? std::vector<std::string> { "/Contents", "/Resources", "/Annots" }
        : std::vector<std::string> { "/Contents", "/Resources" };
    update.WriteObject(pageObject.getObjGen(),
        DictionaryText(pageObject, replaced, contents + " /Resources " + ownResources, OwnReference));
}

// The information dictionary of the update, the original's with the program's names; its number.
QPDFObjGen writeInfo(PdfAppendedUpdate& update, QPDF& pdf, const PdfDocumentInfo& info)
{
    QPDFObjectHandle entries = pdf.getTrailer().getKey("/Info");
    const bool alone = infoStandsAlone(pdf, entries);
    const QPDFObjGen object
        = alone && entries.isIndirect() ? entries.getObjGen() : QPDFObjGen(update.NewNumber(), 0);
    const std::string names = "/Creator " + QPDFObjectHandle::newUnicodeString(utf8(info.Creator)).unparse()
        + " /Producer " + QPDFObjectHandle::newUnicodeString(utf8(info.Producer)).unparse();
    update.WriteObject(object,
        DictionaryText(alone ? entries : QPDFObjectHandle::newDictionary(), { "/Creator", "/Producer" }, names,
            OwnReference));
    return object;
}

// What an appended update needs to know of the original's pages before it starts: which they are,
// which have annotations, what of those annotations each page reads last, and whether the original
// can take it. Read by a reader of its own that lets each page and each annotation go as it
// passes, so that they are never held together; the annotations and their appearances are read
// too, as a repair they need counts.
struct PageSurvey {
    std::vector<QPDFObjGen> pages;
    std::vector<bool> annotated;
    AnnotationObjects annotationObjects;
    bool fit = false; // a sound tree, read without a warning
};

PageSurvey surveyPages(const QByteArray& original)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("original", original.constData(), static_cast<size_t>(original.size()));
    PdfPageWalk walk(pdf);
    PageSurvey survey;
    QPDFObjectHandle page;
    while (walk.Next(page)) {
        QPDFPageObjectHelper read(page);
        PdfFlattenedAnnotations::Read(read);
        // Annotations that an earlier page shares are let go by now: the page's own list says.
        QPDFObjectHandle annotations = page.getKey("/Annots");
        survey.annotated.push_back(annotations.isArray() && annotations.getArrayNItems() > 0);
        survey.annotationObjects.Note(pdf, read, survey.pages.size());
        survey.pages.push_back(page.getObjGen());
        LetObjectGo(pdf, page);
    }
    survey.fit = walk.Sound() && !pdf.anyWarnings();
    return survey;
}

// The original's bytes as they are, followed by an update of the drawn pages and of those whose
// annotations are flattened, each piece of the drawing read, written and let go before the next.
// Only those of the original's pages are read, each as its turn comes, and let go once written.
// `left` gets the original's pages that the update left as they were.
bool appendUpdate(QPDF& pdf, const QByteArray& original, PageSurvey& survey, const DrawingSource& drawing,
    const PdfDocumentInfo& info, QSaveFile& file, const std::function<bool()>& goOn,
    std::set<std::pair<int, int>>& left)
{
    PdfAppendedUpdate update(pdf, original, file);
    PdfFlattenedAnnotations annotations(pdf, update);
    int opening = 0; // the one "q" stream every changed page starts with, written at its first use
    const auto lay = [&](QPDFPageObjectHelper& page, const std::string& form,
                         const QPDFObjectHandle::Rectangle& box, const FlattenedPage& flat) {
        if (opening == 0) {
            opening = update.NewNumber();
            update.WriteStream(QPDFObjGen(opening, 0), "<< >>", "q\n");
        }
        layOverInUpdate(update, page, form, box, opening, flat);
    };
    // The original's page i, drawn on (`form` the drawing's, over a page of that box) or with
    // annotations to flatten, read, written into the update and let go, with the annotations'
    // objects no later page reads.
    const auto change = [&](size_t i, const std::string& form, const QPDFObjectHandle::Rectangle& box) {
        if (!form.empty() || survey.annotated[i]) {
            QPDFPageObjectHelper page(pdf.getObject(survey.pages[i]));
            const FlattenedPage flat = survey.annotated[i] ? annotations.Page(page) : FlattenedPage();
            if (!form.empty() || flat.changed)
                lay(page, form, box, flat);
            LetObjectGo(pdf, page.getObjectHandle());
        }
        for (const QPDFObjGen object : survey.annotationObjects.ReadLastBy(i))
            LetObjectGo(pdf, pdf.getObject(object));
    };
    size_t walked = 0; // the pages the drawing's runs reached
    std::unique_ptr<QPDF> over; // the run's drawing, let go at the next
    std::optional<ForeignObjects> copies;
    const bool read = eachPiece(
        drawing, survey.pages.size(), kPagesAPiece,
        [&](const QByteArray&, std::unique_ptr<QPDF> run) {
            copies.emplace(update);
            over = std::move(run);
        },
        [&](size_t i, QPDFPageObjectHelper* drawn) {
            const std::string form = drawn ? writeForm(update, *copies, *drawn) : std::string();
            if (goOn && !goOn())
                return false;
            change(i, form, drawn ? mediaBox(*drawn) : QPDFObjectHandle::Rectangle());
            walked = i + 1;
            return !goOn || goOn();
        });
    if (!read)
        return false;
    // Pages beyond the drawing's have their annotations flattened all the same.
    for (size_t i = walked; i < survey.pages.size(); ++i)
        change(i, std::string(), QPDFObjectHandle::Rectangle());
    annotations.Finish();
    update.Finish(writeInfo(update, pdf, info));
    for (const QPDFObjGen page : survey.pages) {
        if (!update.Wrote(page.getObj()))
            left.emplace(page.getObj(), page.getGen());
    }
    return true;
}

// The highest object number of an original that the whole rewrite adds its objects to as it is:
// beyond it, the numbers left might not be enough.
constexpr size_t kHighestNumberToAddTo = size_t(1) << 30;

// The new document written whole: the original read again, its kids of another generation mended
// and its annotations flattened, the drawing laid over its pages.
bool writeWhole(const QByteArray& original, const DrawingSource& drawing, const PdfDocumentInfo& info,
    QSaveFile& file, const std::function<bool()>& goOn)
{
    QByteArray renumbered; // read by the document below, so made before it and let go after it
    auto read = std::make_unique<QPDF>();
    read->setSuppressWarnings(true);
    read->processMemoryFile("original", original.constData(), static_cast<size_t>(original.size()));
    // An original whose numbers come near the format's end leaves no room for the objects that
    // the drawing adds: it is first written as it is, which numbers its objects afresh from 1.
    // (The highest number as the cross-reference table has it: getObjectCount would read every
    // object first, which can change what a repaired original's page tree reads as.)
    const auto highest = [&read] {
        const std::map<QPDFObjGen, QPDFXRefEntry> objects = read->getXRefTable();
        return objects.empty() ? size_t(0) : size_t(objects.rbegin()->first.getObj());
    };
    if (highest() > kHighestNumberToAddTo) {
        renumbered = WritePdfToMemory(*read);
        read = std::make_unique<QPDF>();
        read->setSuppressWarnings(true);
        read->processMemoryFile("original", renumbered.constData(), static_cast<size_t>(renumbered.size()));
    }
    QPDF& pdf = *read;
    MendKidsOfAnotherGeneration(pdf);
    QPDFPageDocumentHelper document(pdf);
    std::vector<QPDFPageObjectHelper> ours = document.getAllPages();
    const bool annotated = std::any_of(ours.begin(), ours.end(),
        [](QPDFPageObjectHelper& page) { return !page.getAnnotations().empty(); });
    if (annotated) {
        document.flattenAnnotations();
        ours = document.getAllPages();
    }
    // A page that is not there (its kid names no object) cannot take the drawing, nor be written.
    for (size_t i = 0; i < ours.size(); ++i) {
        if (!ours[i].getObjectHandle().isDictionary())
            throw std::runtime_error(
                "Page " + std::to_string(i + 1) + " of the PDF is missing from its file: the drawing cannot be laid over it.");
    }
    return rewriteWhole(pdf, ours, drawing, info, file, goOn);
}

// Whether what was written into the file reads back as a copy of the original of `pages` pages
// should (PdfWrittenCheck.h), the pages `left` as the original has them not read again; where it
// does not, why.
bool readsBack(QSaveFile& file, const QByteArray& original, size_t pages, QString& why,
    const std::set<std::pair<int, int>>& left = {})
{
    const WrittenBytes written(file);
    return ReadsAsCopyOf(
        ReadPdfBack(written.Data(), written.Size(), left, [&written] { written.LetGo(); }), original, pages, why);
}

} // namespace

bool LayDrawingOverPages(const QByteArray& original, const DrawingSource& drawing,
    const PdfDocumentInfo& info, QSaveFile& file, QString& error, const std::function<bool()>& goOn)
{
    error.clear();
    try {
        QString why;
        bool appended = false;
        size_t pages = 0;
        std::set<std::pair<int, int>> left; // the original's pages the update left as they were
        {
            QPDF pdf;
            pdf.setSuppressWarnings(true);
            pdf.processMemoryFile("original", original.constData(), static_cast<size_t>(original.size()));
            // An original that was repaired as it was read, its pages or their annotations, or that
            // is encrypted in a way the update cannot write, is written again whole; one encrypted
            // as the update can takes the update under its own encryption. So is one whose
            // object numbers leave the update none.
            if (PdfAppendedUpdate::Fits(pdf, original)) {
                PageSurvey survey = surveyPages(original);
                if (survey.fit) {
                    pages = survey.pages.size();
                    try {
                        if (!appendUpdate(pdf, original, survey, drawing, info, file, goOn, left))
                            return false;
                        appended = true;
                    } catch (const NumbersPastTheEnd&) {
                    }
                }
            }
        }
        if (appended && readsBack(file, original, pages, why, left))
            return true;
        // An update that does not read back as it should gives way to the whole rewrite.
        StartOver(file);
        // The pages of an original written whole are counted as the export counted them
        // (PdfPages::Frames), which a rewrite of other pages must not pass for.
        std::vector<PdfPageFrame> frames;
        if (!PdfPages::Frames(original, frames, why)) {
            error = why;
            return false;
        }
        if (!writeWhole(original, drawing, info, file, goOn))
            return false;
        if (readsBack(file, original, frames.size(), why))
            return true;
        error = QStringLiteral("The new file would not read as the original does (%1), so it was not written.")
                    .arg(why);
        return false;
    } catch (const IOException&) {
        throw; // the file's own failure, told by the caller as a write that failed
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
}

bool LayDrawingOverPages(const QByteArray& original, const QByteArray& drawing, const PdfDocumentInfo& info,
    QSaveFile& file, QString& error, const std::function<bool()>& goOn)
{
    const DrawingSource whole = [&](size_t, size_t, DrawingPiece& piece) {
        piece.pdf = drawing;
        piece.next = std::numeric_limits<size_t>::max();
        return true;
    };
    return LayDrawingOverPages(original, whole, info, file, error, goOn);
}

} // namespace vk
