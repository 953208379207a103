#pragma once

// The annotations of a document that takes an appended update, turned into its pages' content a
// page at a time, as libqpdf's flattening of the whole document (its default flags) turns them:
// each annotation with a normal appearance for its state becomes a form XObject named in the
// page's resources and painted after the page's content (none where it is hidden or invisible),
// and leaves the page's annotations, as do those without such an appearance. Widgets stay as
// they are, all of them, while the form says their appearances are still to be made
// (/NeedAppearances); otherwise their appearances take the form's default resources, and the
// catalog loses the form once a page had annotations.
//
// Only what changes is written into the update: the page itself is left to the caller, who
// writes it with what Page gives; the appearances whose resources grow are written again under
// their own numbers, their data as it stands, and so is an annotation array of its own.

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vk {

class PdfAppendedUpdate;

// What one page becomes once its annotations are flattened.
struct FlattenedPage {
    // False, and nothing below set, where the page keeps its annotations as they are.
    bool changed = false;
    // The page's resources, a copy of its own, naming the appearances.
    QPDFObjectHandle resources;
    // The content that paints the appearances, to follow the page's own: it begins by closing the
    // "q" that the page's own content is to be opened with.
    std::string content;
    // The page's annotations entry ("/Annots ..."), empty where the page has none left.
    std::string annotations;
};

class PdfFlattenedAnnotations {
public:
    // Whether the page has annotations; their normal appearances are read too, so that an object
    // among them that the document must be repaired to find is found before an update is begun.
    static bool Read(QPDFPageObjectHelper& page);

    // The document is the one the update is made of.
    PdfFlattenedAnnotations(QPDF& document, PdfAppendedUpdate& update);

    // Flattens the annotations of one page of the document: writes into the update the objects
    // besides the page that change, and gives what the page becomes.
    FlattenedPage Page(QPDFPageObjectHelper& page);

    // Writes the catalog again without its form where the flattening takes it away; once, after
    // every page has been through Page.
    void Finish();

private:
    // The widget's appearance, its resources merged with the form's default ones, written again
    // (once, whatever the pages that show it).
    void mergeDefaultResources(QPDFObjectHandle appearance);

    QPDF& mDocument;
    PdfAppendedUpdate& mUpdate;
    bool mNeedAppearances = false;
    QPDFObjectHandle mDefaultResources;
    bool mAnnotated = false; // a page had annotations
    std::set<QPDFObjGen> mMerged;
};

// The objects that flattening reads of each page's annotations (each annotation, its appearance
// dictionary, its normal appearance and that appearance's states), noted page by page as a
// survey reads the pages in turn, so that a reader of many annotated pages can let each go after
// the last page that reads it instead of holding them all. An object that several pages read
// (an appearance that many annotations share) stays until the last of them.
class AnnotationObjects {
public:
    // Notes what page `index` reads; the pages are noted in order. What is read here for the first
    // time is let go from `reader` once noted (what it names is noted with it, so that a later
    // page that reads it again is counted all the same).
    void Note(QPDF& reader, QPDFPageObjectHelper& page, size_t index);

    // Once every page is noted: the objects that page `index` is the last to read, to be let go
    // once it is done; asked for the pages in order.
    std::vector<QPDFObjGen> ReadLastBy(size_t index);

private:
    void note(QPDFObjectHandle value, int level, size_t index, std::vector<QPDFObjectHandle>& read,
        std::vector<QPDFObjGen>* named);
    void noteAgain(QPDFObjGen object, int hops, size_t index);

    std::map<QPDFObjGen, std::vector<QPDFObjGen>> mNamed; // what each object read names
    std::map<QPDFObjGen, size_t> mLast; // the last page that reads each
    std::vector<std::pair<size_t, QPDFObjGen>> mInOrder; // mLast by page, once the pages are noted
    size_t mNext = 0;
};

} // namespace vk
