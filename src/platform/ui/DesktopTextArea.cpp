// The hidden text area: its line pitch, measured exactly as vk::Graphics measures.

#include "platform/ui/DesktopTextArea.h"

#include "platform/graphics/Picture.h"

#include <map>
#include <mutex>
#include <tuple>

namespace vk {

double DesktopTextArea::LinePitch(const QString& fontName, double fontSize, bool bold, bool italic)
{
    // The pitch is what Graphics::TextHeight gives on a picture's context with these font
    // settings: one small picture measures, and each answer is kept.
    using Key = std::tuple<QString, double, bool, bool>;
    static std::mutex mutex;
    static std::map<Key, double> pitches;
    // Kept to the end of the process: fonts must not be destroyed after the application.
    static Picture* picture = nullptr;

    const std::lock_guard<std::mutex> lock(mutex);
    const Key key { fontName, fontSize, bold, italic };
    if (const auto it = pitches.find(key); it != pitches.end())
        return it->second;
    if (!picture)
        picture = new Picture(1, 1);
    vk::Graphics& g = picture->Graphics();
    g.SetFontName(fontName);
    g.SetFontSize(fontSize);
    g.SetFontUnit(vk::Graphics::FontUnits::Default);
    g.SetBold(bold);
    g.SetItalic(italic);
    g.SetUnderline(false);
    const double pitch = g.TextHeight();
    if (pitches.size() >= 256)
        pitches.clear();
    pitches.emplace(key, pitch);
    return pitch;
}

} // namespace vk
