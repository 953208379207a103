// PENDING: stand-in bodies of the drawing window's text-formatting commands that the text
// palette and the Text menu call, until the attribute changes are built. Each changes nothing:
// it tells the stand-ins' witness that it ran, with its argument, or without a witness says that
// the command is not available yet.

#include "drawing/WDessin.h"

#include "common/StandIns.h"
#include "platform/base/Exceptions.h"
#include "platform/text/Numbers.h"

namespace {

void note(const QString& call, const QString& argument, const char* what)
{
    if (StandIns::witness() == nullptr)
        throw vk::NotAvailableException(QStringLiteral("%1 is not available yet.").arg(QLatin1String(what)));
    StandIns::handlerRan(call + QLatin1Char(' ') + argument);
}

QString texte(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// PENDING (attribute changes): bold on or off for the selected texts.
void WDessin::DoFontBold(bool on)
{
    note(QStringLiteral("DoFontBold"), texte(on), "Changing the text style");
}

// PENDING (attribute changes): italic on or off for the selected texts.
void WDessin::DoFontItalic(bool on)
{
    note(QStringLiteral("DoFontItalic"), texte(on), "Changing the text style");
}

// PENDING (attribute changes): underline on or off for the selected texts.
void WDessin::DoFontUnderline(bool on)
{
    note(QStringLiteral("DoFontUnderline"), texte(on), "Changing the text style");
}

// PENDING (attribute changes): element index of Liste_Fonts_Menu to the selected texts, or as
// the default font of new texts; must check the index.
void WDessin::DoFontFontName(int64_t index)
{
    note(QStringLiteral("DoFontFontName"), vk::Str(index), "Changing the font");
}

// PENDING (attribute changes): entry index of Tab_TextSizes (9: a size asked for) to the
// selected texts, or as the default size of new texts; it must refuse a size of 0 or less.
void WDessin::DoFontSize(int64_t index)
{
    note(QStringLiteral("DoFontSize"), vk::Str(index), "Changing the text size");
}

// PENDING (attribute changes): the alignment code to the selected texts and the editor.
void WDessin::Change_Pos_of_String(int64_t code)
{
    note(QStringLiteral("Change_Pos_of_String"), vk::Str(code), "Changing the text alignment");
}
