#pragma once

// A text read with its RTF, held as one made in one style when that RTF says no more.

#include <QLatin1StringView>

class Objet_String;

// Holds the text's RTF implied when it is the very RTF CreateRTF would imply from the text's
// characters and attributes (a text in one style): the same bytes, without their memory.
void Implique_RTF_Uniforme(Objet_String& text);
// The same for a text whose RTF is `rtf` (ASCII, as the writer writes it), when the text holds
// some other RTF for now: whether it now holds it implied. When it does not, the caller gives
// the text that RTF.
bool Implique_RTF_Uniforme(Objet_String& text, QLatin1StringView rtf);
