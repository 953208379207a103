// A copy of the drawing as bytes of its file, which leaves the window bound to its file.

#include "drawing/WDessin.h"

#include "drawing/file/WDessin_CopySlices.h"
#include "fileio/Records_Sauves.h"
#include "model/object/Objet_Dessin.h"
#include "platform/files/LineStreams.h"

#include <QTextEdit>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The objects looked at for the header's count in one slice: a look is far quicker than a
// record, and a slice's share of them is a few milliseconds at most.
constexpr int64_t kObjectsCountedInASlice = 200000;

} // namespace

QByteArray WDessin::CopyBytes()
{
    return CopySlices(*this).Next(std::numeric_limits<int64_t>::max());
}

WDessin::CopySlices::CopySlices(WDessin& window, bool asModel, std::function<void(Objet_Dessin&)> prepare)
    : mWindow(window)
    , mAsModel(asModel)
    , mPrepare(std::move(prepare))
    , mVersion(window.Ligne_Version())
{
}

QByteArray WDessin::CopySlices::Next(int64_t bytes)
{
    vk::LineWriter stream = vk::LineWriter::inMemory();
    WriteOn(stream, bytes);
    return stream.TakeBytes();
}

void WDessin::CopySlices::WriteOn(vk::LineWriter& stream, int64_t bytes)
{
    const auto full = [&] { return stream.Bytes().size() >= bytes; };
    if (mStep == Step::Counting) {
        // The header counts the records, so the objects that go into no file are known first.
        const int64_t last = std::min(mWindow.Dim_Liste, bytes == std::numeric_limits<int64_t>::max()
                ? mWindow.Dim_Liste
                : mNext + kObjectsCountedInASlice - 1);
        for (; mNext <= last; ++mNext) {
            if (!Records_Sauves::Va_En_Fichier(*mWindow.Liste_Objet(mNext)))
                mLeftOut.push_back(mNext);
        }
        if (mNext <= mWindow.Dim_Liste)
            return;
        mWindow.WriteHeader(
            stream, mAsModel, mVersion, mWindow.Dim_Liste - static_cast<int64_t>(mLeftOut.size()));
        mStep = Step::Objects;
        mNext = 1;
    }
    if (mStep == Step::Objects) {
        for (; mNext <= mWindow.Dim_Liste && !full(); ++mNext) {
            if (mNextLeftOut < mLeftOut.size() && mLeftOut[mNextLeftOut] == mNext) {
                ++mNextLeftOut;
                continue;
            }
            Objet_Dessin& object = *mWindow.Liste_Objet(mNext);
            if (mPrepare)
                mPrepare(object);
            object.Fichier_Texte2(stream);
        }
        if (mNext <= mWindow.Dim_Liste)
            return;
        mWindow.WriteLayersAndSettings(stream, mLeftOut);
        mStep = Step::Done;
    }
}

bool WDessin::TypesText() const
{
    return (EditField1 != nullptr && EditField1->isVisible())
        || (EditField_NoStyled != nullptr && EditField_NoStyled->isVisible());
}
