#pragma once

// A text read with its RTF, held as one made in one style when that RTF says no more.

class Objet_String;

// Holds the text's RTF implied when it is the very RTF CreateRTF would imply from the text's
// characters and attributes (a text in one style): the same bytes, without their memory.
void Implique_RTF_Uniforme(Objet_String& text);
