#include "platform/pdf/PdfPageWalk.h"

namespace vk {

PdfPageWalk::PdfPageWalk(QPDF& document)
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
        QPDFObjectHandle kid = kids.getArrayItem(next++);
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
