/*
 * Turns a page's annotations into form XObjects that the page content paints. The constructor
 * takes the form's flag and default resources from the catalog once; Page then handles one page at
 * a time and hands its new parts back; Finish settles the catalog from what the pages left in
 * mAnnotated. AnnotationObjects follows the same annotation objects during a survey: Note records
 * the readers, and ReadLastBy later tells after which page each object can go.
 */
#include "platform/pdf/PdfFlattenedAnnotations.h"

#include "platform/pdf/PdfAppendedUpdate.h"
#include "platform/pdf/PdfPageWalk.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Constants.h>
#include <qpdf/QPDFAnnotationObjectHelper.hh>

#include <algorithm>
#include <memory>
#include <vector>

namespace vk {

namespace {

// The page's resources as a copy of its own (inherited ones too), which the flattening may add to
// without touching the original's objects; an empty one where the page has none.
QPDFObjectHandle resourcesToAddTo(QPDFPageObjectHelper& page)
{
    // The copy reaches down only to indirect objects, so an indirect /XObject dictionary stays
    // shared with the original until Page merges into it.
    QPDFObjectHandle resources = page.getAttribute("/Resources", false);
    return resources.isDictionary() ? resources.shallowCopy() : QPDFObjectHandle::newDictionary();
}

} // namespace

bool PdfFlattenedAnnotations::Read(QPDFPageObjectHelper& page)
{
    std::vector<QPDFAnnotationObjectHelper> annotations = page.getAnnotations();
    for (QPDFAnnotationObjectHelper& annotation : annotations)
        annotation.getAppearanceStream("/N").isStream();
    return !annotations.empty();
}

PdfFlattenedAnnotations::PdfFlattenedAnnotations(QPDF& document, PdfAppendedUpdate& update)
    : mDocument(document)
    , mUpdate(update)
{
    QPDFObjectHandle acroForm = document.getRoot().getKey("/AcroForm");
    if (acroForm.isDictionary()) {
        QPDFObjectHandle need = acroForm.getKey("/NeedAppearances");
        mNeedAppearances = need.isBool() && need.getBoolValue();
        mDefaultResources = acroForm.getKey("/DR");
    }
}

void PdfFlattenedAnnotations::mergeDefaultResources(QPDFObjectHandle appearance)
{
    QPDFObjectHandle dictionary = appearance.getDict();
    QPDFObjectHandle resources = dictionary.getKey("/Resources");
    // The insert comes last, so an appearance is marked as done only when it is going to be
    // written; a second widget showing it stops here.
    if (!resources.isDictionary() || !mDefaultResources.isDictionary()
        || !mMerged.insert(appearance.getObjGen()).second)
        return;
    resources = resources.shallowCopy();
    resources.mergeResources(mDefaultResources);
    // The raw bytes are still encoded, so they match the filter entries carried over from the old
    // dictionary.
    const std::shared_ptr<Buffer> data = appearance.getRawStreamData();
    mUpdate.WriteStream(appearance.getObjGen(),
        DictionaryText(dictionary, { "/Length", "/Resources" },
            "/Resources " + ObjectText(resources, OwnReference), OwnReference),
        std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
}

FlattenedPage PdfFlattenedAnnotations::Page(QPDFPageObjectHelper& page)
{
    FlattenedPage flat;
    std::vector<QPDFAnnotationObjectHelper> annotations = page.getAnnotations();
    if (annotations.empty())
        return flat;
    mAnnotated = true;
    QPDFObjectHandle pageObject = page.getObjectHandle();
    QPDFObjectHandle rotation = pageObject.getKey("/Rotate");
    const int rotate = rotation.isInteger() ? rotation.getIntValueAsInt() : 0;
    QPDFObjectHandle resources = resourcesToAddTo(page);
    std::vector<QPDFObjectHandle> kept;
    std::string painted;
    int next = 1; // the least number the next appearance's name may take
    for (QPDFAnnotationObjectHelper& annotation : annotations) {
        const bool widget = annotation.getSubtype() == "/Widget";
        if (widget && mNeedAppearances) {
            kept.push_back(annotation.getObjectHandle());
            continue;
        }
        // One without a normal appearance for its state is dropped: a box left unticked, a
        // comment's closed window.
        QPDFObjectHandle appearance = annotation.getAppearanceStream("/N");
        if (!appearance.isStream())
            continue;
        if (widget)
            mergeDefaultResources(appearance);
        // `next` is passed by reference and comes back as the number used. With /Fxo1 taken by the
        // page, the first appearance gets /Fxo2 and `next` becomes 2, then 3 after the increment
        // below.
        const std::string name = resources.getUniqueResourceName("/Fxo", next);
        const std::string content
            = annotation.getPageContentForAppearance(name, rotate, 0, an_invisible | an_hidden);
        if (content.empty())
            continue;
        // Merging an empty /XObject creates the dictionary where it is missing and turns an
        // indirect one into a direct copy, so that replaceKey does not change an object other
        // pages may use.
        resources.mergeResources(QPDFObjectHandle::parse("<< /XObject << >> >>"));
        resources.getKey("/XObject").replaceKey(name, appearance);
        ++next;
        painted += content;
    }
    // Equal counts mean every annotation is a waiting widget. Otherwise the page changes even if
    // `painted` is empty, because annotations were dropped.
    if (kept.size() == annotations.size())
        return flat;

    flat.changed = true;
    flat.resources = resources;
    flat.content = "\nQ\n" + painted;
    QPDFObjectHandle own = pageObject.getKey("/Annots");
    if (kept.empty())
        return flat;
    const std::string array = ObjectText(QPDFObjectHandle::newArray(kept), OwnReference);
    if (own.isIndirect()) {
        mUpdate.WriteObject(own.getObjGen(), array);
        flat.annotations = "/Annots " + OwnReference(own);
    } else {
        flat.annotations = "/Annots " + array;
    }
    return flat;
}

void PdfFlattenedAnnotations::Finish()
{
    QPDFObjectHandle catalog = mDocument.getRoot();
    if (!mAnnotated || mNeedAppearances || !catalog.hasKey("/AcroForm"))
        return;
    mUpdate.WriteObject(
        catalog.getObjGen(), DictionaryText(catalog, { "/AcroForm" }, std::string(), OwnReference));
}

namespace {

// Where flattening reads an annotation's appearance from: the annotation, its appearance
// dictionary (/AP), its normal appearance (/N), and the states of that appearance.
constexpr int kAppearanceLevels = 4;

// The values of `value` (at that level) that flattening reads further.
std::vector<QPDFObjectHandle> readWithin(QPDFObjectHandle value, int level)
{
    std::vector<QPDFObjectHandle> within;
    // For an annotation 10 with /AP 11, /N 12 and states 13 and 14, level 0 gives 11, level 1
    // gives 12 and level 2 gives both states; a stream as /N has no states and ends the walk.
    if (level == 0 && value.isDictionary())
        within.push_back(value.getKey("/AP"));
    else if (level == 1 && value.isDictionary())
        within.push_back(value.getKey("/N"));
    else if (level == 2 && value.isDictionary() && !value.isStream())
        for (auto& [state, appearance] : value.ditems())
            within.push_back(appearance);
    return within;
}

} // namespace

void AnnotationObjects::Note(QPDF& reader, QPDFPageObjectHelper& page, size_t index)
{
    QPDFObjectHandle annotations = page.getObjectHandle().getKey("/Annots");
    if (!annotations.isArray())
        return;
    std::vector<QPDFObjectHandle> read;
    for (const QPDFObjectHandle& annotation : annotations.aitems())
        note(annotation, 0, index, read, nullptr);
    for (QPDFObjectHandle& object : read)
        LetObjectGo(reader, object);
}

void AnnotationObjects::note(QPDFObjectHandle value, int level, size_t index,
    std::vector<QPDFObjectHandle>& read, std::vector<QPDFObjGen>* named)
{
    if (level >= kAppearanceLevels)
        return;
    if (value.isIndirect()) {
        const QPDFObjGen object = value.getObjGen();
        // Recorded before the early return below, so the holder's list is full even when the
        // object was met earlier.
        if (named)
            named->push_back(object);
        const auto [at, first] = mNamed.try_emplace(object);
        if (!first) {
            // An earlier page may have let the object go already, so its recorded names are
            // followed instead of its values.
            noteAgain(object, 0, index);
            return;
        }
        mLast[object] = index;
        read.push_back(value);
        // A std::map keeps its elements in place while others are inserted, so this pointer
        // survives the deeper calls.
        named = &at->second;
    }
    // A direct value's own values count as its holder's.
    for (QPDFObjectHandle& within : readWithin(value, level))
        note(within, level + 1, index, read, named);
}

void AnnotationObjects::noteAgain(QPDFObjGen object, int hops, size_t index)
{
    const auto at = mNamed.find(object);
    // The hop limit also ends a cycle of objects that name one another.
    if (hops >= kAppearanceLevels || at == mNamed.end())
        return;
    mLast[object] = index;
    for (const QPDFObjGen within : at->second)
        noteAgain(within, hops + 1, index);
}

std::vector<QPDFObjGen> AnnotationObjects::ReadLastBy(size_t index)
{
    // The first call turns the map into a sorted list: with last readers A 0, B 2 and C 1 the
    // order is A, C, B. Emptying mLast keeps later calls from doing it again, so all noting must
    // be over by then.
    if (!mLast.empty()) {
        for (const auto& [object, last] : mLast)
            mInOrder.emplace_back(last, object);
        std::sort(mInOrder.begin(), mInOrder.end());
        mLast.clear();
        mNamed.clear();
    }
    std::vector<QPDFObjGen> last;
    while (mNext < mInOrder.size() && mInOrder[mNext].first <= index)
        last.push_back(mInOrder[mNext++].second);
    return last;
}

} // namespace vk
