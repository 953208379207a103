// Stand-ins for the text-formatting commands that the Text menu's entries call. Each body says
// what is missing; the subsystem named replaces it.

#include "drawing/WDessin.h"

#include "platform/Exceptions.h"

namespace {
[[noreturn]] void notYet(const char* what)
{
    throw vk::NotAvailableException(QStringLiteral("%1 is not available yet.").arg(QLatin1String(what)));
}
} // namespace

// PENDING (hatch generation, attribute changes and text formatting): the font of the selected
// texts or of the in-place editor.
void WDessin::DoFontFontName(int64_t)
{
    notYet("Changing the font");
}
// PENDING (hatch generation, attribute changes and text formatting): the size of the selected
// texts; the size prompt for "Other...". It must refuse a size of 0 or less.
void WDessin::DoFontSize(int64_t)
{
    notYet("Changing the text size");
}
// PENDING (hatch generation, attribute changes and text formatting): the alignment of the
// selected texts or of the in-place editor.
void WDessin::Change_Pos_of_String(int64_t)
{
    notYet("Changing the text alignment");
}
// PENDING (hatch generation, attribute changes and text formatting): bold, italic and underline
// of the selected texts.
void WDessin::DoFontBold(bool)
{
    notYet("Changing the text style");
}
void WDessin::DoFontItalic(bool)
{
    notYet("Changing the text style");
}
void WDessin::DoFontUnderline(bool)
{
    notYet("Changing the text style");
}
