#pragma once

// A font pop-up of a style (dimension texts, texts with a line): the row it shows for the
// style's font, and the font the style keeps when the window's OK is pressed.

#include "platform/graphics/FontNames.h"

#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QString>

// The row of `font`: its own name, else the installed family its texts are drawn with (the
// platform's own font for "System", say); -1 when neither is listed.
inline int Rang_Police(const QComboBox& popup, const QString& font)
{
    const int own = popup.findText(font, Qt::MatchFixedString);
    if (own >= 0)
        return own;
    return popup.findText(QFontInfo(QFont(vk::FontFamilyOf(font))).family(), Qt::MatchFixedString);
}
// The font kept at OK: the name of the row shown, except that a font shown at `opened` by the
// family it is drawn with stays `stored` until the user chooses another row (a style naming
// "System" keeps it); with no row shown, `stored`.
inline QString Police_Gardee(const QComboBox& popup, int opened, const QString& stored)
{
    const int row = popup.currentIndex();
    if (row < 0 || row >= popup.count())
        return stored;
    // A name of the list is kept as the list writes it; one shown by its family stays as it is.
    if (row == opened && popup.findText(stored, Qt::MatchFixedString) < 0)
        return stored;
    return popup.itemText(row);
}
