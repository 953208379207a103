#pragma once

// The decoded data of a PDF's streams, within a bound, shared by the sources of PdfPages only.
// libqpdf decodes a stream through a pipeline to its end; these pipelines stop it as soon as the
// bound is passed, so that a small stream that inflates to gigabytes costs no more memory and
// time than the bound's worth of inflation, wherever it is met.

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDFObjectHandle.hh>

#include <QString>

#include <string>

namespace vk {

// Appends the decoded bytes of a stream, or of the streams of an array, to out, a line end after
// each; false, with the decoding stopped, as soon as they pass `room` in all.
bool DecodeWithin(QPDFObjectHandle content, std::string& out, long long room);

// Why the page cannot be drawn whole within the bound: its content streams together, or one of
// the streams its resources reach (forms, images, patterns, fonts, at any depth), decode to more
// bytes than the bound, or an image declares more pixels than the bound holds at four bytes
// each. Empty when it can. A stream that cannot be decoded at all is left to the drawing, which
// leaves it out.
QString PageTooLarge(QPDFObjectHandle page, QPDFObjectHandle resources, int pageNumber, long long bound);

} // namespace vk
