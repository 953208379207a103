#pragma once

// A copy of the drawing as bytes of its file (what WDessin::CopyBytes gives), made a slice at a
// time, so that the copy of a large drawing never holds the program, nor its memory, for the
// whole text at once: each call of Next gives the bytes that follow those it gave before, the
// records of whole objects, about as many bytes as it is asked for. The slices put end to end
// are the drawing's bytes, bit for bit, as long as the drawing does not change between them; a
// drawing that changes (its objects fewer) makes no fault, only a copy to throw away.

#include "drawing/WDessin.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <vector>

class WDessin::CopySlices {
public:
    // `asModel`: the text of a model file; `prepare` sees each object before its record.
    explicit CopySlices(
        WDessin& window, bool asModel = false, std::function<void(Objet_Dessin&)> prepare = {});

    // The next bytes of the text: at least `bytes` of them unless the text ends first (a record
    // is never cut, so a slice may be longer by one object's record); empty once it has ended.
    QByteArray Next(int64_t bytes);
    // The same into the stream, `bytes` counted in what it holds in memory.
    void WriteOn(vk::LineWriter& stream, int64_t bytes);
    bool Done() const { return mStep == Step::Done; }

private:
    enum class Step { Counting, Objects, Done };

    WDessin& mWindow;
    const bool mAsModel;
    const std::function<void(Objet_Dessin&)> mPrepare;
    const QString mVersion;
    Step mStep = Step::Counting;
    int64_t mNext = 1; // the next object looked at
    std::vector<int64_t> mLeftOut; // the objects that go into no file, in order
    size_t mNextLeftOut = 0;
};
