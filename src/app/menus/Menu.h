#pragma once

// The application's one menu bar and the menu layer over it.
//
// Every item the bar is built with has a name, unique over the bar, kept as the QAction's
// objectName (an item that opens a submenu is the submenu's menuAction, and the QMenu carries
// the same name). Code finds items by name at each use through Menu::Item; entries added at run
// time (recent files, drawing windows, layers, fonts, sizes, styles, views, layouts) have no
// name and are reached through their parent.
//
// Each item also carries its automatic-enabling flag. Before a menu opens and before a menu
// shortcut is matched, Refresh() enables each item whose flag is on and that something answers
// (a command of the front drawing window, a command of the application, or a submenu), disables
// every other named item, and then runs the application's menu-enabling event. A disabled
// QAction does not fire, so the shortcut path matters as much as the opening of a menu.
//
// A refresh runs at every change of the selection, often right after a walk over a large drawing
// has pushed the menus out of the processor's caches: it costs what changes. It reads its own
// tables, one entry per named item, and touches an item only to give it a state other than the
// one it is known to show. What it knows of each item follows the item: whether a menu holds it
// (from the menus' own notices of items added and removed), the state it shows (forgotten at any
// change of the item, whoever makes it), and whether the application answers its name (read again
// once a handler is registered).
//
// The menus are reached from the keyboard as on the other programs of a Linux desktop: F10 opens
// the first menu of the bar, and Alt with the letter underlined in a menu's title opens that menu
// (each title underlines a letter that no other title and no Alt shortcut of an item takes); in an
// open menu, the letter an item underlines chooses it. Each item underlines a letter of its own
// in its menu, the first of a word when one is free (vk::PoseMnemonics); the mark of the letter is
// in the item's text, so items are compared by vk::MenuText, never by their text as it is. Alt
// pressed and let go alone does not move into the bar: the program keeps Alt alone for its own use.
//
// Choosing a named item runs the command bound to its name: the front drawing window's first,
// else the application's. A checkable item's check mark is the program's: Qt flips it before the
// item fires, so the menu layer puts it back before the command reads it.

#include "platform/ui/MenuShortcut.h"

#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

#include <cstdint>
#include <vector>

class QAction;
class QMenu;

enum class MenuItemKind { Plain, Quit, Preferences, Application };

class Menu : public QMenuBar {
public:
    Menu();
    ~Menu() override;

    // The bar's item of that exact name at any depth, or null when the bar holds none (an item
    // removed from its menu is no longer held).
    QAction* Item(const QString& name) const;
    // The submenu that the named item opens, or null.
    QMenu* Submenu(const QString& name) const;
    // Every named item, in the order in which the bar was built.
    const QList<QPointer<QAction>>& Items() const { return mOrder; }

    // Resets every named item from its automatic-enabling flag, then runs the application's
    // menu-enabling event. Each item then takes its final state once: an item whose state stays
    // as it was is not touched, so that a refresh costs only what changes.
    void Refresh();
    // Sets the item's enabled state; during a refresh, the state that the item takes when the
    // refresh ends.
    void Enable(QAction* item, bool enabled);

    // The place in Items() of the item of that exact name, or -1; places hold for the bar's life.
    int Place(const QString& name) const { return mPlaces_By_Name.value(name, -1); }
    // The item at that place while the bar holds it (what Item() answers for its name), else null.
    QAction* Held(int place) const;
    // Enable() for the item at that place.
    void Enable_At(int place, bool enabled);
    // Tells this bar from an earlier one made at the same address.
    uint64_t Serial() const { return mSerial; }

    // Whether the item enables itself whenever something answers it.
    static bool AutoEnabled(const QAction* item);
    static MenuItemKind Kind(const QAction* item);

    // Runs the command bound to the item's name: the front drawing window's, else the
    // application's. False when nobody answers the name.
    static bool Dispatch(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    // Underlines a letter of each menu title of the bar, as its Alt key, and of each item of its
    // menus, as the key that chooses the item in its open menu (vk::PoseMnemonics).
    void Pose_Mnemoniques(const QSet<QKeySequence>& keysTaken);
    // Underlines a letter of each of the menu's items that has none: the bar's named items and
    // the program's own entries.
    void UnderlineItemLetters(QMenu* menu);
    QAction* Make(const QString& name, const QString& parent, const QString& text, const char* shortcut,
        bool autoEnabled, MenuItemKind kind, bool submenu);

    // Gives every item touched during the refresh its final state.
    void Apply_Pending();
    // Whether the application answers the item's name (asked once per stamp of its handlers).
    bool Answered(size_t place);
    // Follows the items' holders through the notices their widgets receive.
    void Note_Holder(const QObject* widget, const QEvent* event);

    // What a refresh reads of each named item, fixed when the item is made: the reset reads
    // no item itself, whose parts lie apart in memory that a large drawing has just walked over.
    struct Facts {
        QString foldedName; // asked of the application without folding it again
        bool autoEnabled;
        bool quit;
        bool boundByDrawing; // a drawing window's command
        bool separator;
        bool submenu;
    };

    QHash<QString, QPointer<QAction>> mByName;
    QHash<QString, int> mPlaces_By_Name;
    QList<QPointer<QAction>> mOrder;
    std::vector<Facts> mFacts; // by place in mOrder
    QHash<const QAction*, int> mPlaces; // place in mOrder
    // By place: the item, null once it is destroyed; the widgets holding it while only the one it
    // was made in does (-1 once another widget took it: then asked of the item); the state it is
    // known to show (-1 unknown); whether the application answers it (-1 not asked).
    std::vector<QAction*> mLive;
    std::vector<int> mHolders;
    std::vector<signed char> mShown;
    std::vector<signed char> mAnswered;
    std::vector<const QObject*> mFirst_Holder;
    uint64_t mAnswered_Stamp = 0; // the application's handlers mAnswered was asked of
    std::vector<signed char> mPending; // during a refresh, by place: -1 untouched, else the state
    bool mRefreshing = false;
    uint64_t mSerial = 0;
};

// The one menu bar: made at the first call, the same object afterwards.
Menu* MainMenuBar();
// The menu bar if it has been made, else null.
Menu* ExistingMenuBar();
// The bar's item of that name, or null when the bar holds none. Throws NilObjectException when
// there is no menu bar at all.
QAction* Menu_Item(const QString& name);
// Sets an item's enabled state through the bar (Menu::Enable), or at once without one.
void Menu_Enable(QAction* item, bool enabled);
