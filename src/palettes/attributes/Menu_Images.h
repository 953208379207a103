#pragma once

// A pop-up menu of pictures: each item shows its picture at the picture's own size (a picture
// made at twice the pixels shows at half its pixel size) with an optional text, and carries an
// integer tag. It pops up through vk::ui(), as every pop-up menu does.

#include "platform/ui/Ui.h"

#include <QList>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <optional>

class Menu_Images {
public:
    void Ajoute(int64_t tag, const QPixmap& picture, const QString& text = QString());
    // Shows the menu at the mouse pointer and waits: the chosen item's tag, or none.
    std::optional<int64_t> PopUp();

private:
    QList<vk::MenuRow> mRows;
};
