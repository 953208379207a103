#include "platform/graphics/PdfCompression.h"

#include <zlib.h>

#include <atomic>

namespace {

// The scopes open now. The GUI thread writes every PDF, but zlib may be asked from any thread.
std::atomic<int> openScopes = 0;

} // namespace

namespace vk {

FastPdfCompression::FastPdfCompression()
{
    ++openScopes;
}

FastPdfCompression::~FastPdfCompression()
{
    --openScopes;
}

bool FastPdfCompression::Active()
{
    return openScopes > 0;
}

} // namespace vk

// zlib's deflateInit, which the framework's PDF writer calls: zlib's own body (deflateInit2 with
// the default window, memory level and strategy), with the default level made the fastest one
// within a FastPdfCompression scope.
extern "C" __attribute__((visibility("default"))) int deflateInit_(
    z_streamp stream, int level, const char* version, int streamSize)
{
    if (level == Z_DEFAULT_COMPRESSION && vk::FastPdfCompression::Active())
        level = Z_BEST_SPEED;
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}
