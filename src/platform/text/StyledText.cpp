// The styled-text model: characters, their styles in runs, one alignment per paragraph.
// The RTF reader and writer live in StyledText_RtfReader.cpp and StyledText_RtfWriter.cpp.

#include "platform/text/StyledText.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <limits>

namespace vk {

namespace {

// Keeps the text as one string, the styles as runs that store just their start, and one alignment
// per paragraph. A run reaches to the next run's start and the last one to the end of the text, so
// run lengths are derived when asked for. Style setters split runs at the edges of their range,
// change the whole runs between, and join equal neighbours again; Replace splits in the same way,
// then swaps runs, text and alignments. Paragraph starts are a cache over the text, rebuilt by
// layout() once it is marked invalid, and syncParagraphs fits the alignment list to them after the
// text changes.
bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The positions where the paragraphs start; the first is 0.
vk::InlineVector<int64_t, 1> paragraphStarts(const QString& text)
{
    // Starting from 0 gives even an empty text one paragraph.
    vk::InlineVector<int64_t, 1> starts { 0 };
    const int64_t n = text.size();
    for (int64_t i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // In "a\r\nb" the carriage return at 1 is skipped and the line feed at 2 adds the start 3,
        // so the pair counts as one break.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            continue; // the line feed after it ends the paragraph
        // A break that is the last character adds a start equal to the text size: "a\n" gives 0
        // and 2, the second paragraph being empty.
        if (isBreak(c))
            starts.push_back(i + 1);
    }
    return starts;
}

} // namespace

const StyledText::Layout& StyledText::layout() const
{
    // The cache is mutable so that const queries can fill it. Code that changes mText has to clear
    // `valid`, or later queries answer for the old text.
    if (!mLayout.valid) {
        mLayout.paragraphStarts = paragraphStarts(mText);
        mLayout.valid = true;
    }
    return mLayout;
}

QString StyledText::Text() const
{
    return mText;
}

void StyledText::ShareStrings(const QString& text, const QString& font)
{
    // The sharing test comes first because it is cheap, while comparing contents can walk the
    // whole string. Only equal strings are swapped, so the value and the paragraph cache stay
    // right.
    if (!mText.isSharedWith(text) && mText == text)
        mText = text;
    for (CharRun& run : mRuns)
        if (!run.style.font.isSharedWith(font) && run.style.font == font)
            run.style.font = font;
}

void StyledText::SetText(const QString& text)
{
    mText = text;
    mRuns.clear();
    // An empty text must have no run, since runs are never empty; otherwise one default run from 0
    // covers everything.
    if (!text.isEmpty())
        mRuns.push_back(CharRun());
    mAlignments.clear();
    // One Default entry is enough here: syncParagraphs grows the list to the paragraph count with
    // more of the same.
    mAlignments.push_back(TextAlignment::Default);
    mLayout.valid = false;
    syncParagraphs();
}

StyledText::CharStyle StyledText::styleOf(const StyleRun& run)
{
    return { .font = run.Font,
        .size = run.Size,
        .color = run.TextColor,
        .bold = run.Bold,
        .italic = run.Italic,
        .underline = run.Underline };
}

int64_t StyledText::Length() const
{
    return mText.size();
}

void StyledText::syncParagraphs()
{
    mLayout.valid = false;
    // Resizing adds or drops entries at the back only, so a caller changing the middle of the text
    // must first move the alignments to their new indexes, as Replace does.
    mAlignments.resize(layout().paragraphStarts.size(), TextAlignment::Default);
}

// ---- Style runs

size_t StyledText::runOf(int64_t position) const
{
    // Finds the first run starting after the position; the one before it holds the character. With
    // runs at 0, 5 and 9, position 5 finds index 2 and gives 1. The first run starts at 0, so a
    // position from 0 up in a text with runs never yields -1.
    const auto after = std::upper_bound(
        mRuns.begin(), mRuns.end(), position, [](int64_t p, const CharRun& run) { return p < run.start; });
    return static_cast<size_t>(after - mRuns.begin()) - 1;
}

size_t StyledText::splitAt(int64_t position)
{
    if (position >= Length())
        return mRuns.size();
    const size_t run = runOf(position);
    if (mRuns[run].start == position)
        return run;
    // The new run copies the style, so a split alone changes no character's look. With runs at 0
    // and 5 in a text of 9, splitting at 7 inserts a run at index 2 and returns 2.
    CharRun tail = mRuns[run];
    tail.start = position;
    mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(run) + 1, std::move(tail));
    return run + 1;
}

void StyledText::joinRuns()
{
    const int64_t n = Length();
    Runs joined;
    for (size_t i = 0; i < static_cast<size_t>(mRuns.size()); ++i) {
        // The end of the last run comes from Length(), so mText must already hold the new text
        // when this is called.
        const int64_t end = i + 1 < static_cast<size_t>(mRuns.size()) ? mRuns[i + 1].start : n;
        if (end <= mRuns[i].start)
            continue;
        // Dropping the run is enough to merge it, because the kept one before it now reaches to
        // the next kept start.
        if (!joined.empty() && joined.back().style == mRuns[i].style)
            continue;
        joined.push_back(std::move(mRuns[i]));
    }
    joined.shrink_to_fit();
    mRuns = std::move(joined);
}

int64_t StyledText::StyleRunCount() const
{
    return static_cast<int64_t>(mRuns.size());
}

TextRange StyledText::StyleRunRange(int64_t index) const
{
    if (index < 0 || index >= StyleRunCount())
        throw OutOfBoundsException(
            QStringLiteral("Style run index %1 outside 0 .. %2").arg(index).arg(StyleRunCount() - 1));
    const int64_t start = mRuns[static_cast<size_t>(index)].start;
    const int64_t end = index + 1 < StyleRunCount() ? mRuns[static_cast<size_t>(index + 1)].start : Length();
    return TextRange { start, end - start };
}

StyleRun StyledText::StyleRunAt(int64_t index) const
{
    const TextRange range = StyleRunRange(index);
    // StyleAt leaves Text empty, so the run's characters are filled in here.
    StyleRun run = StyleAt(range.StartPos);
    run.Text = mText.mid(range.StartPos, range.Length);
    return run;
}

StyleRun StyledText::StyleAt(int64_t position) const
{
    // The style is read where it lies: a drawn text asks for its run's style at every drawing,
    // and a default style made each time would make its font name each time.
    static const CharStyle defaultStyle;
    // The empty case has to be decided before the clamp, whose upper bound would be -1 there.
    const CharStyle& style
        = mRuns.empty() ? defaultStyle : mRuns[runOf(std::clamp<int64_t>(position, 0, Length() - 1))].style;
    StyleRun run;
    run.Font = style.font;
    run.Size = style.size;
    run.TextColor = style.color;
    run.Bold = style.bold;
    run.Italic = style.italic;
    run.Underline = style.underline;
    return run;
}

void StyledText::Replace(int64_t start, int64_t length, const QString& text)
{
    const int64_t n = Length();
    const int64_t from = std::clamp<int64_t>(start, 0, n);
    // Limiting the count by what is left after `from` keeps from + count within the text: in a
    // text of 5, start 4 and length 10 replace one character.
    const int64_t count = std::clamp<int64_t>(length, 0, n - from);
    CharStyle style;
    // Typing at the end of "abc" (from 3, count 0) takes the style of character 2; inserting at 0
    // has no character before and takes that of character 0.
    if (n > 0)
        style = mRuns[runOf(count > 0 || from == 0 ? std::min(from, n - 1) : from - 1)].style;

    // The paragraph the range starts in keeps its place; those whose line breaks the range
    // removes go, and each line break of the new text adds one in the alignment of that paragraph.
    const Starts& starts = layout().paragraphStarts;
    const auto after = std::upper_bound(starts.begin(), starts.end(), from);
    const auto paragraph = static_cast<size_t>(std::max<std::ptrdiff_t>(after - starts.begin() - 1, 0));
    const auto lineBreaks
        = [](const QString& s) { return static_cast<int64_t>(paragraphStarts(s).size()) - 1; };
    const int64_t removed = lineBreaks(mText.mid(from, count));
    const int64_t added = lineBreaks(text);
    const TextAlignment alignment = paragraph < static_cast<size_t>(mAlignments.size())
        ? mAlignments[paragraph]
        : TextAlignment::Default;

    // The runs of the characters replaced go, those after move by the change of length, and the
    // new characters come in as one run between.
    const size_t first = splitAt(from);
    // Both splits measure against the old text, so they come before mText changes. The second one
    // inserts behind `first`, which stays a valid index.
    const size_t end = splitAt(from + count);
    const auto runs = mRuns.begin();
    mRuns.erase(runs + static_cast<std::ptrdiff_t>(first), runs + static_cast<std::ptrdiff_t>(end));
    // Replacing 3 characters at 2 by one gives -2, so the run that started at 5 now starts at 3.
    const int64_t change = static_cast<int64_t>(text.size()) - count;
    for (size_t i = first; i < static_cast<size_t>(mRuns.size()); ++i)
        mRuns[i].start += change;
    if (!text.isEmpty())
        mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(first), CharRun { from, style });
    mText.replace(from, count, text);
    joinRuns();
    const size_t next = std::min(paragraph + 1, static_cast<size_t>(mAlignments.size()));
    const size_t last
        = std::min(next + static_cast<size_t>(removed), static_cast<size_t>(mAlignments.size()));
    // With alignments Left, Center, Right, replacing one break in the first paragraph by two
    // erases Center and inserts two Lefts, giving Left, Left, Left, Right.
    mAlignments.insert(mAlignments.erase(mAlignments.begin() + next, mAlignments.begin() + last),
        static_cast<size_t>(added), alignment);
    syncParagraphs();
}

// ---- Paragraphs

int64_t StyledText::ParagraphCount() const
{
    // Counts alignments rather than starts, which relies on syncParagraphs having run after each
    // text change.
    return static_cast<int64_t>(mAlignments.size());
}

Paragraph StyledText::ParagraphAt(int64_t index) const
{
    const Starts& starts = layout().paragraphStarts;
    if (index < 0 || index >= static_cast<int64_t>(starts.size()))
        throw OutOfBoundsException(QStringLiteral("Paragraph index %1 outside 0 .. %2")
                                       .arg(index)
                                       .arg(static_cast<int64_t>(starts.size()) - 1));
    Paragraph p;
    p.StartPosition = starts[static_cast<size_t>(index)];
    const int64_t end
        = index + 1 < static_cast<int64_t>(starts.size()) ? starts[static_cast<size_t>(index + 1)] : Length();
    p.Length = end - p.StartPosition;
    // An empty paragraph ends one before its start: for an empty text the start is 0 and the end
    // -1.
    p.EndPosition = p.StartPosition + p.Length - 1;
    p.Alignment = index < static_cast<int64_t>(mAlignments.size()) ? mAlignments[static_cast<size_t>(index)]
                                                                   : TextAlignment::Default;
    return p;
}

void StyledText::SetParagraphAlignment(int64_t index, TextAlignment alignment)
{
    if (index < 0 || index >= ParagraphCount())
        throw OutOfBoundsException(
            QStringLiteral("Paragraph index %1 outside 0 .. %2").arg(index).arg(ParagraphCount() - 1));
    // Paragraph starts depend on the text alone, so the cache stays valid.
    mAlignments[static_cast<size_t>(index)] = alignment;
}

// ---- Range setters

template <class Change> void StyledText::changeRange(int64_t start, int64_t length, Change&& change)
{
    const int64_t n = Length();
    if (length <= 0 || start >= n)
        return;
    // The comparison avoids overflow in start + length: a huge length meaning "to the end" gives
    // n.
    int64_t end = start > std::numeric_limits<int64_t>::max() - length ? n : start + length;
    end = std::min(end, n);
    const int64_t first = std::max<int64_t>(start, 0);
    mLayout.valid = false;
    const size_t from = splitAt(first);
    const size_t to = splitAt(end);
    // Whole runs are changed, not characters. Making 3 characters at 2 bold in a single run of 10
    // splits it into runs at 0, 2 and 5, and just the middle one is changed.
    for (size_t i = from; i < to; ++i)
        change(mRuns[i].style);
    // A setter that gives the style a run already had, or that of its neighbour, leaves equal runs
    // side by side; joining restores the maximal runs that equality and StyleRunCount depend on.
    joinRuns();
}

void StyledText::SetFont(int64_t start, int64_t length, const QString& font)
{
    changeRange(start, length, [&](CharStyle& s) { s.font = font; });
}

void StyledText::SetSize(int64_t start, int64_t length, double size)
{
    changeRange(start, length, [&](CharStyle& s) { s.size = size; });
}

void StyledText::SetTextColor(int64_t start, int64_t length, Color color)
{
    changeRange(start, length, [&](CharStyle& s) { s.color = color; });
}

void StyledText::SetBold(int64_t start, int64_t length, bool on)
{
    changeRange(start, length, [&](CharStyle& s) { s.bold = on; });
}

void StyledText::SetItalic(int64_t start, int64_t length, bool on)
{
    changeRange(start, length, [&](CharStyle& s) { s.italic = on; });
}

void StyledText::SetUnderline(int64_t start, int64_t length, bool on)
{
    changeRange(start, length, [&](CharStyle& s) { s.underline = on; });
}

} // namespace vk
