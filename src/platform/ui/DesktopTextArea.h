#pragma once

// A hidden multi-line text area: a styled text with the area's own font settings, used by the
// drawing windows as scratch space to convert between RTF and style runs and to measure text.
// It is never shown and has no events.

#include "platform/text/StyledText.h"

#include <QString>

namespace vk {

class DesktopTextArea {
public:
    DesktopTextArea() = default;

    vk::StyledText& StyledText() { return mStyledText; }
    const vk::StyledText& StyledText() const { return mStyledText; }

    QString Text() const { return mStyledText.Text(); }
    void SetText(const QString& text) { mStyledText.SetText(text); }

    // The area's font for text typed without a style of its own.
    QString FontName = QString::fromLatin1(vk::StyledText::DefaultFont);
    double FontSize = vk::StyledText::DefaultSize;

    // The distance from one baseline to the next that the area gives lines of this font and
    // size (the font's line spacing, leading included).
    static double LinePitch(const QString& fontName, double fontSize, bool bold = false, bool italic = false);

private:
    vk::StyledText mStyledText;
};

} // namespace vk
