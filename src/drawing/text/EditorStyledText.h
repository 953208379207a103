#pragma once

// The styled text of an in-place editor (a QTextEdit) as the drawing holds it, and back.
//
// The drawing keeps text sizes at zoom 1; the editor shows them at the view's zoom. Loading
// multiplies every size by the zoom and reading divides it again, in doubles, so that opening and
// closing an editor gives back the sizes it was given at any zoom (a size that comes back within
// a millionth of a half point snaps to it). Each character keeps its font name as the drawing
// names it ("System" stays "System"), its colour, bold, italic and underline; each paragraph its
// alignment. Line breaks read back as line feeds, whether the editor holds them as paragraph or
// line separators.

#include "platform/text/StyledText.h"

#include <QFont>

class QTextEdit;

namespace Editeur_Texte {

// The font that draws a font of the drawing ("System" and an empty name are the system font).
QString Famille(const QString& fontName);

// Replaces the editor's content by the styled text, sizes times zoom.
void Charge(QTextEdit& editor, const vk::StyledText& text, double zoom);

// The editor's content, sizes divided by zoom. Characters typed without a format of their own
// take the editor's default font (name, size, style) and black.
vk::StyledText Lit(const QTextEdit& editor, double zoom);

// Makes the editor's font for the characters typed next (and for an empty editor) the font named
// at the given size, in the editor's units (already zoomed), with the style given.
void Police_Saisie(QTextEdit& editor, const QString& fontName, double size, bool bold, bool italic,
    bool underline);

// Gives the selected characters (or, with none selected, those typed next) the font named, the
// size in the editor's units (already zoomed), or the colour; their other attributes stay.
void Police_Selection(QTextEdit& editor, const QString& fontName);
void Taille_Selection(QTextEdit& editor, double size);
void Couleur_Selection(QTextEdit& editor, const vk::Color& colour);

// The size of the characters typed next, in the editor's units (as zoomed).
double Taille_Saisie(const QTextEdit& editor);

} // namespace Editeur_Texte
