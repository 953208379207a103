#pragma once

// The pages of a document read by libqpdf, in the order of its page tree, each read from the
// file only as the walk reaches it, where QPDF::getAllPages reads every page up front. A walk that
// lets each page go once it is done with it (LetGo) holds a handful of pages at any time, however
// many the document has.
//
// The walk takes the tree as the file holds it and repairs nothing: a tree that is not sound
// (its root or a node not a dictionary of its own, a node that is neither a page nor a node of
// pages, a node reached twice) ends the walk, and Sound() says so.

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <set>
#include <utility>
#include <vector>

namespace vk {

class PdfPageWalk {
public:
    // `known`, when given, holds pages that are known to be sound pages as they stand (an
    // update's reader, of the original's pages the update left as they were): a kid among them is
    // taken for its page without being read.
    explicit PdfPageWalk(QPDF& document, const std::set<QPDFObjGen>* known = nullptr);

    // The next page into `page`; false after the last, or where the tree is not sound.
    bool Next(QPDFObjectHandle& page);
    bool Sound() const { return mSound; }

private:
    bool fail();

    std::vector<std::pair<QPDFObjectHandle, int>> mNodes; // the nodes of pages above, each with its next kid
    std::set<QPDFObjGen> mReached;
    const std::set<QPDFObjGen>* mKnown;
    bool mSound = true;
};

// Where a node of the page tree names a kid by its number with a generation the file has no
// object of, while the file has an object of that number under another generation, the node names
// that object instead, as readers that go by the number alone take it: libqpdf would read such a
// kid as null, and a copy of the document would lose the page that other readers show. For a
// reader about to read every page (QPDFPageDocumentHelper::getAllPages); reads the whole tree.
void MendKidsOfAnotherGeneration(QPDF& document);

// Drops the object from the reader, freeing it: whatever names it reads null from then on. For a
// reader that writes no file of its own, once the object is read for the last time.
void LetObjectGo(QPDF& reader, QPDFObjectHandle object);

} // namespace vk
