#pragma once

// Stand-ins for a disk that is slow or refuses at sync, for the files of one folder: the e2e test
// program stands in for the C library's write and fsync (DiskStandIns_test.cpp), handing each on
// to the library's own unless a stand-in below is set for the folder of the file written.

#include <QString>

namespace diskstandin {

// For its life, the writes to the files under `folder` wait (a disk slower than anything given
// to it), until release() or the end of its life.
class HeldWrites {
public:
    explicit HeldWrites(const QString& folder);
    ~HeldWrites();
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;
    void release();
};

// The next `count` syncs of files under `folder` are refused, as a disk refuses them (an input or
// output error); afterwards, or with `count` 0, they are the library's own.
void refuseSyncs(const QString& folder, int count);

} // namespace diskstandin
