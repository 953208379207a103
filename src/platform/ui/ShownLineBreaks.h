#pragma once

// Texts shown with their line breaks, whatever form the text gives them.
//
// The program's named texts, its help tags and the texts of older files break lines with a lone
// CR (and sometimes CR LF), which Qt shows as one run-on line. The application object hands
// every event to ShowLineBreaks before it is delivered, and the text is converted there, once,
// where it reaches the screen (vk::DisplayLines: every break becomes a LF):
// - a help tag (tooltip) when it is about to show (QEvent::ToolTip);
// - the plain text of a label or a button when the widget is about to paint.
// From then on the widget holds the converted text: a caller that reads it back sees LF breaks.
// Rich text is left alone (a break there is markup). Texts without a CR cost one look.

class QEvent;
class QObject;

namespace vk {

void ShowLineBreaks(QObject* receiver, const QEvent* event);

} // namespace vk
