#pragma once

// What the annotated export's harness reads of a written file with libqpdf itself, apart from the
// harness, as the sources that include libqpdf are compiled in a language standard of their own.

#include <QByteArray>

#include <cstddef>

namespace vkfuzz {

// Whether the file has `pages` pages, and its first and last name a form of the drawing
// ("/VkDrawing...") among the XObjects of their own resources; false too where it cannot be read.
bool PagesNameTheDrawing(const QByteArray& written, size_t pages);

} // namespace vkfuzz
