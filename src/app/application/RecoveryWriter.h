#pragma once

// Writes the recovery copies on a thread of its own, so that the window the user works in never
// waits for a disk. Each copy is known by its key (its file name, one in the run): its bytes,
// taken on the main thread, go to the first of its places that takes them whole (a copy in
// place is replaced only by a whole one), and the file it had at another place goes. What could
// not be kept where it belongs (the first place), and what else the run could not write at its
// end (Tell), is told in a note of the run, beside the copies or in the first place after that
// which takes it, for the next start to read; a copy that no place takes is also told on the
// error output at once.
//
// A copy may also come in slices (Begin, Append each, Finish): they go, as they come, into a new
// file at the first place that takes them, which takes the copy's place only once the last is
// in and the disk has them all; a place that refuses them on the way (a full disk) leaves the
// earlier copy as it was, and the bytes taken so far are copied to the next place, which goes
// on. A copy in slices that is dropped, replaced or removed, or that an end of the program cuts
// short, leaves no part of itself: the new file has no name until it takes its place (where the
// file system gives no such file, it has a name of its own that no start takes for a copy).
//
// The jobs run in the order they were given; Wait returns once all given so far are done.
//
// While a copy is this run's, the run holds a lock on a hidden file beside it (".<name>.lock"):
// another copy of the program, started meanwhile, leaves it alone (InUse); the system lets the
// lock go however the run ends. A lock file is opened without waiting and without following a
// link, and only a file serves as one: a named pipe in its place would hold a start up, a link
// would lock or make a file elsewhere.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QSaveFile;

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

class RecoveryWriter {
public:
    // `noteName`: the file name of this run's note; `noteFolders`: where it may go, in order.
    RecoveryWriter(QString noteName, QStringList noteFolders);
    // Finishes the jobs given, then stops the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // The copy `key`, of the drawing or script `title`, becomes `bytes` at the first of `places`
    // (full paths) that takes them.
    void Write(const QString& key, const QString& title, const QByteArray& bytes, const QStringList& places);
    // The copy `key` in slices: Begin names its places; each Append gives the bytes that follow;
    // Finish puts the whole in place as Write does, Drop throws what was given away. A Write or
    // Remove of the key drops a copy in slices under way too.
    void Begin(const QString& key, const QString& title, const QStringList& places);
    void Append(const QString& key, QByteArray slice);
    void Finish(const QString& key);
    void Drop(const QString& key);
    // The bytes of the slices given and not yet written.
    int64_t Waiting() const { return mWaiting.load(); }
    // The copy `key` is the file at `path` already (one an earlier run left, now opened).
    void Adopt(const QString& key, const QString& title, const QString& path);
    // The copy `key` goes, wherever it is.
    void Remove(const QString& key);
    // What else could not be written at an end with no one to answer (the settings), with why:
    // told in the note for the next start.
    void Tell(const QString& what, const QString& why);
    // Returns once every job given so far is done.
    void Wait();

    // Writes `bytes` as the whole file `path`, never leaving a part of it there: empty when done,
    // else why not. Any thread.
    static QString WriteWhole(const QString& path, const QByteArray& bytes);
    // Whether the copy at `path` is a copy of a program running now; the lock file beside it.
    static bool InUse(const QString& path);
    static QString LockPath(const QString& path);
    // Why the folder, there already, takes no copies and gives none to a start: empty where it
    // does. One in the temporary folder, where any user may make one first, serves only as a
    // folder of the user's own, no link to one, that no one else may write in: what another user
    // could make or write there would be offered as the user's own work.
    static QString Unfit(const QString& folder);

private:
    struct Kept {
        QString title;
        QString path; // where the copy is; empty while none is
        QString firstPlace; // where it belongs
        QString failure; // why it is not there; empty when it is
        int lock = -1; // the descriptor holding the lock beside `path`
    };

    // A copy in slices on its way: the new file, at the place `at` of `places`, which holds
    // `size` bytes, and why the places before refused it.
    struct Part {
        QString title;
        QStringList places;
        qsizetype at = 0;
        std::unique_ptr<QSaveFile> file;
        int64_t size = 0;
        QStringList failures;
    };

    // The copy is at `path` now: the lock moves there.
    static void MoveLock(Kept& kept, const QString& path);
    static void Unlock(Kept& kept, bool removeFile);

    // The copy `key` was written at `written` (empty: at none of `places`, for `failures`).
    void Placed(const QString& key, const QString& title, const QStringList& places, const QString& written,
        const QStringList& failures);
    // The part goes on at the next place that takes the bytes it holds; false when none is left.
    static bool MovePart(Part& part, const QString& why);
    void DropPart(const QString& key);

    void Give(std::function<void()> job);
    void Run();
    void WriteNote();

    const QString mNoteName;
    const QStringList mNoteFolders;
    // Touched on the thread alone.
    QHash<QString, Kept> mKept;
    QList<std::pair<QString, QString>> mTold; // what Tell was given
    QString mNoteWritten; // the text of the note on disk, empty while there is none
    QString mNotePath;
    Kept mNoteLock; // the lock beside the note, which is this run's too
    std::map<QString, Part> mParts;
    std::atomic<int64_t> mWaiting { 0 };

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::function<void()>> mJobs;
    bool mBusy = false;
    bool mStopping = false;
    std::thread mThread;
};
