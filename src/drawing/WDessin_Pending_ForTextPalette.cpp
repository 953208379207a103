// PENDING: stand-in bodies of the drawing window's text-formatting commands that the text
// palette calls, until the attribute changes are built. Each tells the stand-ins' witness that
// it ran, with its argument, and changes nothing.

#include "drawing/WDessin.h"

#include "common/StandIns.h"
#include "platform/Numbers.h"

namespace {

void note(const QString& call, const QString& argument)
{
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
    note(QStringLiteral("DoFontBold"), texte(on));
}

// PENDING (attribute changes): italic on or off for the selected texts.
void WDessin::DoFontItalic(bool on)
{
    note(QStringLiteral("DoFontItalic"), texte(on));
}

// PENDING (attribute changes): underline on or off for the selected texts.
void WDessin::DoFontUnderline(bool on)
{
    note(QStringLiteral("DoFontUnderline"), texte(on));
}

// PENDING (attribute changes): element index of Liste_Fonts_Menu to the selected texts, or as
// the default font of new texts; must check the index.
void WDessin::DoFontFontName(int64_t index)
{
    note(QStringLiteral("DoFontFontName"), vk::Str(index));
}

// PENDING (attribute changes): entry index of Tab_TextSizes (9: a size asked for) to the
// selected texts, or as the default size of new texts.
void WDessin::DoFontSize(int64_t index)
{
    note(QStringLiteral("DoFontSize"), vk::Str(index));
}

// PENDING (attribute changes): the alignment code to the selected texts and the editor.
void WDessin::Change_Pos_of_String(int64_t code)
{
    note(QStringLiteral("Change_Pos_of_String"), vk::Str(code));
}
