#pragma once

// Menu entries added at run time that act by themselves when chosen: the Text menu's fonts,
// sizes, styles and alignments, and the layers of Action > "Put on the layer". Each carries what
// it acts on and answers its own choice; none has a name in the bar.

#include <QAction>

#include <cstdint>

class MenuEntry : public QAction {
public:
    explicit MenuEntry(const QString& text, QObject* parent = nullptr);
    // The entry's own answer to being chosen; false: the choice is not reported as handled.
    virtual bool Event_MenuItemSelected() = 0;
};

// Text > Font: the font at position mIndex of the font-menu list.
class FontFontName : public MenuEntry {
public:
    using MenuEntry::MenuEntry;
    int64_t mIndex = 0;
    bool Event_MenuItemSelected() override;
};

// Text > Size: 0 to 8 the entries of the text-size table, 9 "Other...".
class FontSize : public MenuEntry {
public:
    using MenuEntry::MenuEntry;
    int64_t mIndex = 0;
    bool Event_MenuItemSelected() override;
};

// Text > Style: 0 plain, 1 bold, 2 italic, 3 underline. A style is switched on or off from the
// check mark its entry bears at the time of the choice.
class FontStyle : public MenuEntry {
public:
    using MenuEntry::MenuEntry;
    int64_t mIndex = 0;
    bool Event_MenuItemSelected() override;
};

// Text > Style: the alignment 0 left, 1 centre, 2 right.
class FontPos : public MenuEntry {
public:
    using MenuEntry::MenuEntry;
    int64_t mIndex = 0;
    bool Event_MenuItemSelected() override;
};

// Action > "Put on the layer": the layer whose index in the front drawing's layers is the
// entry's data().
class MPutOnLayer : public MenuEntry {
public:
    using MenuEntry::MenuEntry;
    bool Event_MenuItemSelected() override;
};

// File > Open recent: mIndex 0 or more the recent file at that position of the list, -1 no
// action (the "None" placeholder of an empty list, the separator), -2 erase the list, -3 ask
// for the number of files kept.
class MOpenRecent : public MenuEntry {
public:
    using MenuEntry::MenuEntry;
    int64_t mIndex = 0;
    bool Event_MenuItemSelected() override;
};
