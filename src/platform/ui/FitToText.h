#pragma once

// Windows and palettes are drawn at fixed pixel places, made for one font. FitToText lays a
// window's controls out again from the metrics of the font each control draws with, so that
// every text shows whole whatever font and size the desktop gives:
//
// - a control grows to its text: a label, push button, tool button, check box or radio button to
//   its caption, a group box to its title, a tab panel to its tabs, a field to the text it shows
//   and a popup menu to the row it shows; it grows in height when its font is taller than it;
// - a right-aligned label grows to the left into the free room before it (so that it stays
//   against the field it names), and to the right for what is left;
// - the controls to the right of a grown control, in its row, move right by what it grew, and
//   the controls below it move down; controls that stood in one column (the same left edge) or
//   one row (about the same top) keep standing in one; the order and grouping stay as built;
// - a group box or tab page grows with its contents, and the window with its controls (a window
//   of fixed size keeps a fixed size, the grown one).
//
// Nothing ever shrinks, so fitting a window again changes nothing unless a text has changed. A
// control built across its window's edge comes wholly inside; hidden controls move with the
// others but ask for no room. Controls built wholly beyond the edge (kept there until the
// window's code moves them in) neither push the others nor widen the window, and stay beyond the
// grown edge. Controls never given a size (laid out by their holder's own code) and controls
// inside a Qt layout are left to it.
//
// Once fitted, the window stays fitted: a caption changed later (a label's or a button's text,
// the row a popup menu shows) fits the window again once the event loop runs, and a field whose
// text the program sets (not the user typing) fits it at once; so do each showing and resizing
// of the window, and each change of its title. A window folded to its title bar
// (vk::SetWindowHeight) is fitted when it opens out. A window that keeps its title whole
// (vk::KeepTitleWhole) is fitted at least as wide as its title needs, folded or not.

#include <QList>
#include <QSize>
#include <QStringList>

#include <functional>

class QRect;
class QWidget;

namespace vk {

void FitToText(QWidget& window);

// The same for a palette of fixed size whose texts follow what it shows (the values of the
// selection), whose own code never moves its controls once built: each fitting lays them out
// again from the places they were built at, so that the room a long value took is given back
// once the palette shows shorter ones. The palette's own code sets its size as built, adding
// FittedGrowth, as for any fitted window.
void FitToTextAnew(QWidget& window);

// Fits only `controls`, a strip of bars along the window's bottom edge that the window's own
// code keeps at their distances to that edge (the drawing window's command bar and bottom row):
// they are laid out as a window's controls are, then raised together by what they grew in
// height, so that the strip grows upward; what stood on the bottom edge stays on it. The strip
// ends left of `beside` (a bar along the window's right edge, shown or not), else at the
// window's edge, whatever the window's width:
// - a row of columns (a value's label over its field) that reaches past that end wraps: from its
//   first column past the end on, it takes a row of its own below, lined up under the row's first
//   column of the same height, and the rows above rise by its height (again for that row, if it
//   does not fit either); the strip's lowest row, on the bottom edge, never wraps, and the strip
//   keeps to the window's lower half (what does not fit then reaches past the end, as built);
//   the window is never made narrower than its lowest row needs, with the bar beside it (its
//   smallest width grows to that, from the one it was built with);
// - what still reaches past the end (a scroll bar reaching to the window's other bar, pushed
//   right) gives up what it was pushed by from its width.
// The rows wrap anew at each width the window takes: widened, the strip takes back the rows it
// was built with. The strip stays fitted as a window does; `moved` runs each time its controls
// have moved or grown.
void FitStripToText(
    QWidget& window, const QList<QWidget*>& controls, const QWidget* beside, std::function<void()> moved);

// The texts a control may come to show besides the present one (every zoom a zoom menu can
// show): fitted, it grows to the widest of them at once, so that it stays put as its text
// changes.
void SetWidestTexts(QWidget& control, const QStringList& texts);

// Where a window on screen goes once a text has grown it: by default it is moved in, as little as
// it takes, to lie wholly inside its screen's free area. `place` takes that over for the window:
// it is given the window's outer frame as it was before it grew, and the window at its new size.
// A window that grows as it comes on screen, where its own code has just placed it, is only
// kept inside the screen.
void SetGrownPlacer(QWidget& window, std::function<void(const QRect& before)> place);

// Places a window on screen that its own code has just grown (a palette given more rows) as one
// grown by its texts is placed: through the window's placer, given its outer frame `before`, else
// moved inside its screen's free area.
void PlaceGrown(QWidget& window, const QRect& before);

// Moves the window's outer frame, as little as it takes, inside its screen's free area (its left
// and top edges, where the title bar is, win when it is larger).
void MoveInsideScreen(QWidget& window);

// How much the fitting has grown the window beyond the size it was built at: a height the
// program gives the window by its built layout (a palette opened out) is that much taller.
QSize FittedGrowth(const QWidget& window);

} // namespace vk
