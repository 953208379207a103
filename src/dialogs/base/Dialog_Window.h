#pragma once

// The base of the program's own windows. A window is a class deriving from Dialog_Single<itself>
// (one instance at a time, reached through Instance()) or from Dialog_Window (any number); its
// controls are made in its constructor by Make, with their names, places and sizes, and can be
// found again by name and index (Control). Places are always given in window coordinates, also
// for a control inside a group box or a tab page: the base converts them to the parent's. Each
// time the window is shown its controls grow to their texts in the font it is shown with, and
// the window with them (vk::FitToText): the places given are those of texts that fit.
//
// Life of a window: Instance() makes it (controls, then Event_Opening) when there is none; the
// opener sets what it wants, ShowModal() runs it through vk::ui() until a button handler hides
// it; the opener reads IsOK and the controls, then Close() runs the closing step once and lets
// the window go, so that the next Instance() makes a new one.
//
// Keys and close box: Return presses the default button (SetDefaultButton). Escape and the close
// box (which a window manager may draw on any window) press the cancel button (SetCancelButton:
// the Close button of a window that has one, else its Cancel button). A window without one
// closes as its own close box does where it asks for one; otherwise (a progress window, a
// question whose only answer is OK) neither does anything.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The frame of a window: its content size and which boxes its title bar shows. Windows are
// never resizable.
struct Dialog_Frame {
    int Width = 0;
    int Height = 0;
    bool CloseBox = true;
    bool MinimizeBox = false;
};

class Dialog_Window : public QDialog {
public:
    // `name` is the window's class name: scripts and error reports know the window by it.
    Dialog_Window(const QString& name, const QString& title, const Dialog_Frame& frame);
    ~Dialog_Window() override;

    // Shows the window modally and returns once it is hidden.
    void ShowModal();
    // Runs the closing step (once), hides the window and lets it go: nothing of it may be used
    // afterwards.
    void Close();
    // Closes every window that is the one instance of its kind (the find and replace window, the
    // about window, …): those the program keeps open, or hidden, from one use to the next. The
    // program's end closes them, with the frame.
    static void Close_Instances();

    // Set by the window's OK and Cancel handlers; false when the window is made.
    bool IsOK = false;

    // The control named `name`, or element `index` of the control array `name`; null when the
    // window has none.
    QWidget* Control(const QString& name) const;
    QWidget* Control(const QString& name, int64_t index) const;
    // The same, of a known class; throws vk::NilObjectException when it has none of that class.
    template <class C> C& Control(const QString& name, int64_t index = -1) const
    {
        C* control = qobject_cast<C*>(index < 0 ? Control(name) : Control(name, index));
        if (control == nullptr)
            missingControl(name, index);
        return *control;
    }

    // The name of element `index` of the control array `name`: "EditField(3)".
    static QString ElementName(const QString& name, int64_t index);

protected:
    // Makes a control of class C named `name` (an element of a control array when `index` is 0
    // or more) at `place`, in window coordinates, inside `parent` (the window when null). C is
    // constructed with its parent followed by `arguments` (a canvas's error tag, say).
    template <class C, class... Arguments>
    C& Make(const QString& name, const QRect& place, QWidget* parent = nullptr, int64_t index = -1,
        Arguments&&... arguments)
    {
        auto* control = new C(parent ? parent : this, std::forward<Arguments>(arguments)...);
        place_(*control, index < 0 ? name : ElementName(name, index), place);
        return *control;
    }

    // Adds a page to a tab panel; its controls are made with the page as parent.
    QWidget& MakePage(QTabWidget& panel, const QString& title);
    // Moves a control made by Make by (dx, dy), with the controls inside it: their places in
    // window coordinates move with it.
    void MoveControl(QWidget& control, int dx, int dy);

    void SetDefaultButton(QPushButton& button);
    void SetCancelButton(QAbstractButton& button);
    // Runs `handler` when the user clicks `button`, through the error guard.
    void OnPressed(QAbstractButton& button, std::function<void()> handler);
    // The two buttons that end the window: their captions, Return on `ok` and Escape on `cancel`,
    // and what each does when pressed.
    void OK_Annuler(QPushButton& ok, const QString& okText, std::function<void()> onOk, QPushButton& cancel,
        const QString& cancelText, std::function<void()> onCancel);
    // A window that asks for a name: `ok` is enabled only while `field` holds one (something
    // besides blanks), so that neither the button nor Return makes a thing with no name.
    void EnableWhileNamed(QPushButton& ok, const QLineEdit& field);

    // The window's steps: after its controls are made (Instance runs it), each time it becomes
    // the active window, each time the mouse pointer comes into it, and once when it closes.
    virtual void Event_Opening() { }
    virtual void Event_Activate() { }
    virtual void Event_MouseEnter() { }
    virtual void Event_Close() { }
    // The mouse-enter step that most windows share: the application's mouse cursor becomes the
    // standard arrow pointer, whatever the drawing under the window last asked for.
    static void ShowArrowPointer();
    // Opens the window beside the tools palette, below the frame's menu bar and inside the screen
    // (Module1::Move_Dialog_OnScreen): placed now, and again when it first comes on screen, once
    // its controls have grown to their texts, so that the place holds for the size it shows with.
    // Without the tools palette the window stays where the system puts it.
    void Place_Pres_Des_Outils();
    // Forgets the one instance, when the window is it (Dialog_Single).
    virtual void Forget() { }
    // Whether the window is the one instance of its kind (Dialog_Single).
    virtual bool Is_Instance() const { return false; }

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    bool event(QEvent* event) override;

    template <class W> friend class Dialog_Single;

private:
    void place_(QWidget& control, const QString& name, const QRect& place);
    void convertPlaces();
    [[noreturn]] void missingControl(const QString& name, int64_t index) const;

    QPointer<QAbstractButton> mCancel;
    // Controls whose parent is not the window, with their place in window coordinates: the
    // pages of tab widgets are laid out only when shown, so the conversion is made again then.
    std::vector<std::pair<QPointer<QWidget>, QRect>> mWindowPlaces;
    bool mPlacesShown = false;
    bool mPlaceAtShowing = false; // placed beside the tools palette at its first showing
    bool mClosing = false;
    bool mClosed = false;
};

// A window kind with at most one instance.
template <class W> class Dialog_Single : public Dialog_Window {
public:
    using Dialog_Window::Dialog_Window;
    ~Dialog_Single() override { Forget(); }

    // The one window; made, and its opening run, when there is none.
    static W& Instance()
    {
        W*& held = Held();
        if (held == nullptr) {
            held = new W();
            static_cast<Dialog_Window*>(held)->Event_Opening();
        }
        return *held;
    }
    static bool Existe() { return Held() != nullptr; }

protected:
    void Forget() override
    {
        if (Is_Instance())
            Held() = nullptr;
    }
    bool Is_Instance() const override { return static_cast<const Dialog_Window*>(Held()) == this; }

private:
    static W*& Held()
    {
        static W* held = nullptr;
        return held;
    }
};
