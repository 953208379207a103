#pragma once

// A text read with its RTF, held as one made in one style when that RTF says no more.

#include "model/texts/Objet_String_RTF.h"

#include <QLatin1StringView>
#include <QStringView>

#include <optional>

class Objet_String;

// What an RTF in one style is written from: the characters and their style.
struct Forme_Uniforme {
    QString characters;
    RTF_Texte::Style_Unique style;
};
// The characters and style `rtf` is written from, when it is the very RTF CreateRTF would imply
// from the text's characters and attributes (or from them with line feeds for their line
// breaks): read with StyledText::ReadUniform, it gives the runs the RTF reader gives. None for
// any other RTF.
std::optional<Forme_Uniforme> Forme_Uniforme_De(Objet_String& text, QStringView rtf);

// Holds the text's RTF implied when it is the very RTF CreateRTF would imply from the text's
// characters and attributes (a text in one style): the same bytes, without their memory.
void Implique_RTF_Uniforme(Objet_String& text);
// The same for a text whose RTF is `rtf` (ASCII, as the writer writes it), when the text holds
// some other RTF for now: whether it now holds it implied. When it does not, the caller gives
// the text that RTF.
bool Implique_RTF_Uniforme(Objet_String& text, QLatin1StringView rtf);
