#pragma once

// The recovery copies of large drawings, made a slice at a time while the program is idle: the
// text of a drawing of hundreds of thousands of objects takes a good part of a second and tens
// of megabytes, which a copy made at once would take from the user's work and add to the
// program's memory. Each slice (about kSliceBytes, whole records) is made on the main thread
// between two turns of the event loop and handed to the copies' thread, which adds it to the new
// file of the copy (RecoveryWriter::Begin, Append, Finish); one drawing is copied at a time, the
// others wait their turn. The user's hand at work, a change of the drawing, its closing or save,
// or an end of the program drops the copy under way (the copy in place stays whole), and the
// next quiet spell makes it again. A copy that comes out as the one in place (by the hash of its
// bytes, RecoveryHash) is thrown away instead of put in its place.

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class RecoveryWriter;
class WDessin;

// The hash by which a copy is known to be the one in place: the same however its bytes come, at
// once or in slices of any sizes.
class RecoveryHash {
public:
    void Add(QByteArrayView bytes);
    size_t Value() const;
    static size_t Of(QByteArrayView bytes);

private:
    static constexpr qsizetype kBlock = 1 << 16;
    size_t mHash = 0;
    QByteArray mCarry; // the bytes short of a block
};

class RecoverySlicer : public QObject {
public:
    // About the bytes of a slice, and the bytes of slices the copies' thread may hold before the
    // next slice waits for it.
    static constexpr int64_t kSliceBytes = 1 << 20;
    static constexpr int64_t kWaitingBytes = 4 * kSliceBytes;
    // A drawing of more objects is copied in slices; a smaller one is made at once, in a few
    // milliseconds and about a megabyte.
    static constexpr int64_t kObjectsCopiedAtOnce = 10000;

    struct Calls {
        std::function<RecoveryWriter&()> writer;
        // Whether the window's copy is still to be made as it is: modified, neither in a tool's
        // action nor with a text being typed.
        std::function<bool(WDessin&)> wanted;
        // The copy `key` came out whole with the hash, of the drawing at its change count
        // `changes`: whether it differs from the one in place (which it then is).
        std::function<bool(const QString& key, size_t hash, int64_t changes)> isNew;
    };

    explicit RecoverySlicer(Calls calls);
    ~RecoverySlicer() override;

    static bool InSlices(const WDessin& window);
    // Starts the window's copy, the copy `key` of the drawing `title` at `places`; one of the
    // window's under way starts again.
    void Start(WDessin& window, const QString& key, const QString& title, const QStringList& places);
    // Drops the copy `key` under way or waiting its turn; DropAll every one.
    void Drop(const QString& key);
    void DropAll();

    // Runs `body` for the copy of `title`, telling on the error output why it could not be made.
    static void Guarded(const QString& title, const std::function<void()>& body);

private:
    struct Job;

    void Step();
    void Next(int delayMs);

    Calls mCalls;
    std::deque<std::unique_ptr<Job>> mJobs;
    QTimer mTick;
};
