#pragma once

// What the two PDF harnesses share: a PDF held in memory read page by page into the hidden
// drawing, as File > Extract from a pdf reads one (one layer per page, the pages stacked, every
// page's content through the page-content parser), with the problems the reader meets answered
// as a user pressing Return answers them.

#include <QByteArray>

namespace vkfuzz {

// Reads the pages of `pdf` (at most the first 16) into the hidden drawing and checks the drawing
// afterwards; `input` is what the fuzzer gave, kept when there is a finding.
void Lit_Pdf(const QByteArray& pdf, const QByteArray& input);

} // namespace vkfuzz
