// A copy of a styled text with a range of its characters in upper case, lower case or title
// case. Styles and paragraph alignments are copied by position, so a conversion that keeps the
// number of characters leaves every style on the same characters.

#include "drawing/WDessin.h"

#include "platform/base/ErrorGuard.h"
#include "platform/text/StyledText.h"

std::shared_ptr<vk::StyledText> WDessin::TransformText(
    const std::shared_ptr<vk::StyledText>& source, int64_t start, int64_t length, int64_t mode)
{
    try {
        const vk::StyledText& from = *source;
        const QString text = from.Text();
        const qsizetype n = text.size();
        const qsizetype s = std::clamp<qsizetype>(static_cast<qsizetype>(start), 0, n);
        const qsizetype l = std::clamp<qsizetype>(static_cast<qsizetype>(length), 0, n - s);
        const QString converted = Change_Casse(text.mid(s, l), mode == 0 || mode == 1 ? mode : 2);
        auto result = std::make_shared<vk::StyledText>();
        result->SetText(text.left(s) + converted + text.mid(s + l));
        for (int64_t i = 0; i < from.StyleRunCount(); ++i) {
            const vk::TextRange range = from.StyleRunRange(i);
            const vk::StyleRun run = from.StyleRunAt(i);
            result->SetBold(range.StartPos, range.Length, run.Bold);
            result->SetFont(range.StartPos, range.Length, run.Font);
            result->SetSize(range.StartPos, range.Length, run.Size);
            result->SetItalic(range.StartPos, range.Length, run.Italic);
            result->SetTextColor(range.StartPos, range.Length, run.TextColor);
            result->SetUnderline(range.StartPos, range.Length, run.Underline);
        }
        for (int64_t j = 0; j < from.ParagraphCount() && j < result->ParagraphCount(); ++j)
            result->SetParagraphAlignment(j, from.ParagraphAt(j).Alignment);
        return result;
    }
    VK_CATCH("WDessin:TransformText", std::shared_ptr<vk::StyledText>())
}
