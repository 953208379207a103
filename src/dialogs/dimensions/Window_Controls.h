#pragma once

// What the dimension settings window and the text-with-line options share in their controls:
// a font pop-up filled with a list of names.

#include "platform/base/Array.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QString>

// One row per name, in list order, and no row chosen: the loading chooses the font shown.
inline void Remplit_Polices(QComboBox& popup, const vk::Array<QString>& fonts)
{
    const QSignalBlocker quiet(popup);
    for (const QString& font : fonts)
        popup.addItem(font);
    popup.setCurrentIndex(-1);
}
