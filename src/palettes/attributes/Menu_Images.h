#pragma once

// A pop-up menu of pictures: each item shows its picture at the picture's own size (a picture
// made at twice the pixels shows at half its pixel size, vk::SetMenuPicture) with an optional
// text, and carries an integer tag.

#include <QMenu>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <optional>

class Menu_Images {
public:
    Menu_Images();
    void Ajoute(int64_t tag, const QPixmap& picture, const QString& text = QString());
    // Shows the menu at the mouse pointer and waits: the chosen item's tag, or none.
    std::optional<int64_t> PopUp();
    QMenu& menu() { return mMenu; }

private:
    QMenu mMenu;
};
