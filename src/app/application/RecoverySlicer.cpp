#include "app/application/RecoverySlicer.h"

#include "app/application/RecoveryWriter.h"
#include "drawing/WDessin.h"
#include "drawing/file/WDessin_CopySlices.h"
#include "platform/base/EventHold.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FreedMemory.h"

#include <QHashFunctions>

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

void RecoveryHash::Add(QByteArrayView bytes)
{
    if (!mCarry.isEmpty()) {
        const qsizetype taken = std::min(kBlock - mCarry.size(), bytes.size());
        mCarry.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (mCarry.size() < kBlock)
            return;
        mHash = qHashBits(mCarry.constData(), kBlock, mHash);
        mCarry.resize(0);
    }
    for (; bytes.size() >= kBlock; bytes = bytes.sliced(kBlock))
        mHash = qHashBits(bytes.data(), kBlock, mHash);
    mCarry.append(bytes);
}

size_t RecoveryHash::Value() const
{
    return qHashBits(mCarry.constData(), mCarry.size(), mHash);
}

size_t RecoveryHash::Of(QByteArrayView bytes)
{
    RecoveryHash hash;
    hash.Add(bytes);
    return hash.Value();
}

struct RecoverySlicer::Job {
    QPointer<WDessin> window;
    QString key;
    QString title;
    QStringList places;
    int64_t changes = 0; // the drawing's count of changes when the copy was asked for
    std::unique_ptr<WDessin::CopySlices> slices; // made once the copy's turn comes
    RecoveryHash hash;
};

RecoverySlicer::RecoverySlicer(Calls calls)
    : mCalls(std::move(calls))
{
    mTick.setSingleShot(true);
    connect(&mTick, &QTimer::timeout, this, [this] { Step(); });
}

RecoverySlicer::~RecoverySlicer()
{
    DropAll();
}

bool RecoverySlicer::InSlices(const WDessin& window)
{
    return window.Dim_Liste > kObjectsCopiedAtOnce;
}

void RecoverySlicer::Start(WDessin& window, const QString& key, const QString& title, const QStringList& places)
{
    Drop(key);
    auto job = std::make_unique<Job>();
    job->window = &window;
    job->key = key;
    job->title = title;
    job->places = places;
    job->changes = window.ChangeCount();
    mJobs.push_back(std::move(job));
    if (!mTick.isActive())
        Next(0);
}

void RecoverySlicer::Drop(const QString& key)
{
    const auto found
        = std::find_if(mJobs.begin(), mJobs.end(), [&key](const auto& job) { return job->key == key; });
    if (found == mJobs.end())
        return;
    if ((*found)->slices)
        mCalls.writer().Drop(key);
    mJobs.erase(found);
}

void RecoverySlicer::DropAll()
{
    while (!mJobs.empty())
        Drop(mJobs.front()->key);
    mTick.stop();
}

void RecoverySlicer::Guarded(const QString& title, const std::function<void()>& body)
{
    try {
        body();
    } catch (const vk::RuntimeException& e) {
        std::cerr << "Vorkanda: the recovery copy of \u201C" << title.toStdString()
                  << "\u201D could not be made: " << e.Message().toStdString() << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "Vorkanda: the recovery copy of \u201C" << title.toStdString()
                  << "\u201D could not be made: " << e.what() << std::endl;
    }
}

void RecoverySlicer::Next(int delayMs)
{
    if (!mJobs.empty())
        mTick.start(delayMs);
}

void RecoverySlicer::Step()
{
    if (mJobs.empty())
        return;
    Job& job = *mJobs.front();
    if (job.window.isNull() || vk::commandHeld() || !mCalls.wanted(*job.window)) {
        Drop(job.key);
        Next(0);
        return;
    }
    RecoveryWriter& writer = mCalls.writer();
    // A change between two slices that no hand made (a drop from another program, say) would
    // leave a copy of two states: the copy starts again from the drawing as it is now, since no
    // quiet spell follows a change without the user's hand.
    if (job.window->ChangeCount() != job.changes) {
        if (job.slices)
            writer.Drop(job.key);
        job.slices.reset();
        job.hash = RecoveryHash();
        job.changes = job.window->ChangeCount();
    }
    // A program held in a long loop of its own, or a disk slower than the slices: the next one
    // waits, so that no more than a few slices are held at once.
    if (vk::eventsHeld() || writer.Waiting() > kWaitingBytes) {
        Next(5);
        return;
    }
    bool failed = true;
    Guarded(job.title, [&] {
        if (!job.slices) {
            job.slices = std::make_unique<WDessin::CopySlices>(*job.window);
            writer.Begin(job.key, job.title, job.places);
        }
        QByteArray slice = job.slices->Next(kSliceBytes);
        job.hash.Add(slice);
        if (!slice.isEmpty())
            writer.Append(job.key, std::move(slice));
        failed = false;
    });
    if (failed) {
        Drop(job.key);
    } else if (job.slices->Done()) {
        if (mCalls.isNew(job.key, job.hash.Value(), job.changes))
            writer.Finish(job.key);
        else
            writer.Drop(job.key);
        mJobs.pop_front();
        // Writing the text freed its pieces all over the heap, where they would stay counted in
        // the program's memory after every copy.
        vk::ReturnFreedMemory(vk::kFreedMemoryWorthReturning);
    }
    Next(0);
}
