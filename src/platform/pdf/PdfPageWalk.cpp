/*
 * Walks a page tree depth first with an explicit stack, so a deep tree costs no recursion. The
 * constructor puts the root on the stack; Next resumes from the top node, and a fault empties the
 * stack so that later calls also end. The two free functions change the reader's objects in
 * memory: one points kids at objects that exist, the other frees an object that is done with.
 */
#include "platform/pdf/PdfPageWalk.h"

#include <qpdf/QPDFXRefEntry.hh>

#include <map>

namespace vk {

PdfPageWalk::PdfPageWalk(QPDF& document, const std::set<QPDFObjGen>* known)
    : mKnown(known)
{
    QPDFObjectHandle root = document.getRoot().getKey("/Pages");
    if (!root.isIndirect() || !root.isDictionary() || !root.getKey("/Kids").isArray()) {
        fail();
        return;
    }
    mReached.insert(root.getObjGen());
    mNodes.emplace_back(root, 0);
}

bool PdfPageWalk::Next(QPDFObjectHandle& page)
{
    while (mSound && !mNodes.empty()) {
        auto& [node, next] = mNodes.back();
        QPDFObjectHandle kids = node.getKey("/Kids");
        if (next >= kids.getArrayNItems()) {
            mNodes.pop_back();
            continue;
        }
        // The position moves on before the kid is examined, so the next call starts at the
        // following kid even when this one returns a page.
        QPDFObjectHandle kid = kids.getArrayItem(next++);
        // This test uses the object number alone and comes before the type tests below, which
        // would read the kid from the file.
        if (mKnown && kid.isIndirect() && mKnown->count(kid.getObjGen()) != 0) {
            if (!mReached.insert(kid.getObjGen()).second)
                return fail();
            page = kid;
            return true;
        }
        if (!kid.isIndirect() || !kid.isDictionary() || !mReached.insert(kid.getObjGen()).second)
            return fail();
        if (kid.getKey("/Type").isNameAndEquals("/Page")) {
            page = kid;
            return true;
        }
        if (!kid.getKey("/Type").isNameAndEquals("/Pages") || !kid.getKey("/Kids").isArray())
            return fail();
        mNodes.emplace_back(kid, 0);
    }
    return false;
}

void MendKidsOfAnotherGeneration(QPDF& document)
{
    QPDFObjectHandle root = document.getRoot().getKey("/Pages");
    if (!root.isDictionary())
        return;
    std::map<QPDFObjGen, QPDFXRefEntry> objects; // read only where a kid calls for it
    std::set<QPDFObjGen> reached { root.getObjGen() };
    std::vector<QPDFObjectHandle> nodes { root };
    while (!nodes.empty()) {
        QPDFObjectHandle kids = nodes.back().getKey("/Kids");
        nodes.pop_back();
        if (!kids.isArray())
            continue;
        const int count = kids.getArrayNItems();
        for (int i = 0; i < count; ++i) {
            QPDFObjectHandle kid = kids.getArrayItem(i);
            if (kid.isIndirect() && kid.isNull()) {
                if (objects.empty())
                    objects = document.getXRefTable();
                const QPDFObjGen named = kid.getObjGen();
                // Generation 0 sorts first, so this finds the lowest generation of that number:
                // for a kid 7 2 where the file has only 7 0, it lands on 7 0.
                const auto same = objects.lower_bound(QPDFObjGen(named.getObj(), 0));
                if (same == objects.end() || same->first.getObj() != named.getObj())
                    continue;
                kid = document.getObject(same->first);
                if (!kid.isDictionary())
                    continue;
                kids.setArrayItem(i, kid);
            }
            // The reached set keeps a tree that loops back on itself from being walked for ever.
            if (kid.isDictionary() && kid.hasKey("/Kids") && reached.insert(kid.getObjGen()).second)
                nodes.push_back(kid);
        }
    }
}

void LetObjectGo(QPDF& reader, QPDFObjectHandle object)
{
    if (object.isIndirect())
        reader.replaceObject(object.getObjGen(), QPDFObjectHandle::newNull());
}

bool PdfPageWalk::fail()
{
    mSound = false;
    mNodes.clear();
    return false;
}

} // namespace vk
