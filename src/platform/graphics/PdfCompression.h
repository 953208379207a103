#pragma once

// How hard the PDF writer of the GUI framework compresses the streams it writes.
//
// The writer deflates every content stream, font and picture with zlib's default level, and
// has no setting for it; on a page of 100,000 objects that compression takes as long as all the
// drawing. While a FastPdfCompression lives, every deflate stream that asks zlib's default level
// gets the fastest level instead: the file is a little larger, its content the same.
//
// This works because the writer opens its streams through zlib's deflateInit, which this
// program provides (it answers exactly as zlib's own, outside such a scope). Streams that ask a
// level of their own keep it.

namespace vk {

class FastPdfCompression {
public:
    FastPdfCompression();
    ~FastPdfCompression();
    FastPdfCompression(const FastPdfCompression&) = delete;
    FastPdfCompression& operator=(const FastPdfCompression&) = delete;

    // Whether one lives now.
    static bool Active();
};

} // namespace vk
