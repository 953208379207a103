#pragma once

// QtPdf reading a PDF apart from the program: VRKDPdfPages (tools/vrkdpdfpages) loads the bytes
// and draws the pages, run through a ProcessRunner within a time limit, with the program
// answering and Escape stopping the wait meanwhile. QtPdf reads the same bytes the same way there
// and here, so what it never finishes with, or crashes on, ends that program and not this one.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vk {

// Where VRKDPdfPages is, how long it may read and how much memory it may take: the program at
// `program` when it is not empty, else the one of that name beside the executable. QtPdf holds
// a page's content whole while it draws it: one page of 14 million segments, 200 MB once
// inflated from a file of 386 KB, takes it several gigabytes.
struct PdfPagesCheck {
    QString program;
    int timeLimitMs = 60'000;
    long long memoryLimitBytes = 2LL << 30;
};

// Runs VRKDPdfPages on the bytes, drawing every page but the numbers (from 1) in leftOut. Empty
// when it read them and found `pages` pages; otherwise why not, in a sentence for the user.
QString CheckPdfPagesApart(
    const PdfPagesCheck& check, const QByteArray& bytes, int pages, const QList<int>& leftOut);

} // namespace vk
