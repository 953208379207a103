#pragma once

// The text maps (ToUnicode) of the PDF files the GUI framework's PDF writer makes. The writer
// maps each glyph to the first character code that draws it, and it draws a tab with the space
// glyph: every space of every text is mapped to a tab, so that a text copied or searched in a
// PDF reader holds tabs where the drawing holds spaces ("lazy\tdog"). The mend maps the codes
// that name a tab to the space they draw, and changes nothing else in the file's objects.

#include <QByteArray>

#include <string>

namespace vk {

// Maps to a space every code of the file's text maps that names a tab, writing the file anew
// with its other streams as they were; answers whether it changed. A file that holds no such
// code, or that cannot be read, is left as it is.
bool MapTabsOfTextsAsSpaces(QByteArray& pdf);

// The same for the text of one map (a CMap's decoded stream): the destinations "<0009>" of its
// bfchar and bfrange entries become "<0020>" (a range that counts up through a tab is spelt out
// as an array); its source codes stay as they are.
bool MapTabsAsSpacesInCMap(std::string& cmap);

} // namespace vk
