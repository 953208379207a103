#pragma once

// The drawing of a text, shared by the screen and the PDF page: the styled text loaded from the
// object's RTF, the layout brought up to date, the fill, the box widened to the widest word, the
// turn about the box centre, and the lines placed run by run from the cached word metrics. The
// page gets exactly the screen's lines, in the same order and at the same places; it differs
// only in the opacity states registered with the document and in having no handles (the
// caller's).
//
// The lasting changes of a drawing: the layout (fl_doCalcul cleared once it ran), the box widened
// to lmini when narrower, and its bottom moved to the bottom of its last line (Min_Max). The box
// takes both before anything is drawn, so that the background filled and the centre the lines
// turn about are those of the box as it ends.

#include <QString>

#include <cstdint>
#include <vector>

class Objet_String;

namespace vk {
class Graphics;
class PdfKit;
struct StyleRun;
} // namespace vk

namespace TexteLignes {

// The run's font, its size times the zoom (surface units), colour, bold, italic and underline.
void Pose_Style_Run(vk::Graphics& g, const vk::StyleRun& run, double zoom);

// How high the layout takes a line of the run: from its base line up to the ascent of its font,
// and down to where the next line's ascent starts (the font's descent and line gap, or what a
// line pitch of the text's own leaves below the base line: Objet_String::OwnLinePitch, 0 for
// none; the descent is then below zero where the pitch is shorter than the ascent). A line takes
// the largest ascent and the largest descent of its words, so that a line of one size lies the
// pitch times that size below the one before. The run's font is left set on the surface. A
// one-line text of one run is laid out from its box's top down to (top + ascent) + descent.
struct LineHeights {
    double ascent;
    double descent;
};
LineHeights StyleLineHeights(vk::Graphics& g, const vk::StyleRun& run, double pitch);

// Draws the text on the surface: a drawing point (x, y) lands at ((x + dx) * zoom,
// (y + dy) * zoom), every font size is multiplied by the zoom. On a PDF page `pdf` is the
// document, nullptr on screen. Answers whether the text was drawn to its end (false when there
// is nothing to draw, no front drawing window, or no style run); the caller draws the handles
// after a whole drawing. The surface's saved state is restored on every way out, an exception
// included, so that nothing drawn after the text inherits its turn or style.
bool Trace_Texte(Objet_String& text, vk::Graphics& g, vk::PdfKit* pdf, int64_t dx, int64_t dy, double zoom);

// Leaves the box as a drawing of the text would (widened to the widest word, its bottom at the
// end of the last line), without drawing when the text's layout is up to date; a text that has
// to be laid out first draws itself once into a scratch picture.
void Ajuste_Boite(Objet_String& text);
// The characters of the text as its lines are laid out in its box: each space at which the box
// breaks a line is a line feed, but the last character, after which no line starts. The text's own
// characters when no line breaks that way, or when it cannot be laid out (no front window).
// `softWraps`, when given, receives the places of those line feeds, in order.
QString Texte_En_Lignes(Objet_String& text, std::vector<int64_t>* softWraps = nullptr);
// Whether Ajuste_Boite would leave the text as it is: its box is fitted to its layout already, or
// there is nothing to fit it to.
bool Boite_Deja_Ajustee(const Objet_String& text);

// Lets go of the runs and pieces that wait for texts written alike once no text keeps them (the
// drawing of those texts has gone): a place that only waits still holds their memory.
void Oublie_Textes_Perdus();

} // namespace TexteLignes
