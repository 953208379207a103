#pragma once

// The base of the floating palettes (tools, attributes, edit, text, snap and its compact twin,
// mouse position, layers and its compact twin, composed lines, symbol library, scripts). It
// turns the window system's events into the palette's own steps, each run under the error guard
// with the palette's tag ("Edit_Palette:Moved"), so that an error inside a step is reported and
// never crosses Qt's event dispatch:
//
//   the window becomes active / stops being active   Event_Activated / Event_Deactivated
//   the window moved                                  Event_Moved
//   the close box, or the program's close request     Event_CancelClosing(quitting): true keeps
//                                                     the window (the close is cancelled)
//   a key typed in the window                         Event_KeyDown(key): false lets Qt go on
//                                                     with the key (to the parent)
//   the mouse pointer comes in / goes out             Event_MouseEnter / Event_MouseExit
//
// Each step does nothing by default; a palette overrides those it has. Keys reach Event_KeyDown
// as the drawings receive them (vk::Canvas::KeyText): Return is character 13, an arrow 28 to 31.
//
// A palette is never narrower than its title bar needs to show its title whole, in any state
// (vk::KeepTitleWhole): its fitting to its texts widens it.

#include <QPointF>
#include <QString>
#include <QWidget>

class Palette_Window : public QWidget {
public:
    // `tag` names the palette in error reports; `flags` are its window flags.
    Palette_Window(const QString& tag, Qt::WindowFlags flags);

    virtual void Event_Activated() { }
    virtual void Event_Deactivated() { }
    virtual void Event_Moved() { }
    virtual bool Event_CancelClosing(bool appQuitting);
    virtual bool Event_KeyDown(const QString& key);
    virtual void Event_MouseEnter() { }
    virtual void Event_MouseExit() { }

protected:
    // The mouse-enter step with the pointer's screen position at the enter event; by default
    // Event_MouseEnter. A palette that reacts to where the pointer came in overrides it.
    virtual void Event_MouseEnter_At(const QPointF& globalPosition);

    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // "Tag:" followed by the step's name.
    QString stepTag(const char* step) const;

    QString mTag;
};
