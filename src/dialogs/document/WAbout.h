#pragma once

// The about window: the program's logo, its version line (a mail link to the author), the
// translator's credit, a pointer to the latest version and two links, the web page and the
// forum. Start-up shows it as a splash that its timer closes (Timer1 started once, its period
// the splash's time), and the About command shows it modally until the user dismisses it. In
// either role a key press or a mouse press on the window hides it at once (which ends a modal
// run); the splash's timer, still running, closes the hidden window when it fires. The window
// asks for no frame button, and a close box that the window manager draws all the same hides it
// as a key does; it takes no keyboard focus on any control, so every key reaches it.

#include "dialogs/base/Dialog_Window.h"
#include "platform/base/Timer.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QPainter;

// A canvas drawn by its window; it takes neither the mouse nor the focus.
class WAbout_Canvas : public QWidget {
public:
    explicit WAbout_Canvas(QWidget* parent);

    std::function<void(QPainter&)> Paint;
    QString Tag;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class WAbout : public Dialog_Single<WAbout> {
public:
    WAbout();

    // The addresses the links hand to the system.
    static const QString Home_Page;
    static const QString French_Page;
    static const QString Forum_Page;
    static const QString Author_Mail;
    // The latest-version line in French, which leads to the French page.
    static const QString French_Latest_Line;

    WAbout_Canvas& Canvas1 = Make<WAbout_Canvas>(QStringLiteral("Canvas1"), { 95, -1, 110, 43 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 15, 20, 18, 15 });
    QPushButton& BevelButton2 = Make<QPushButton>(QStringLiteral("BevelButton2"), { 20, 107, 260, 24 });
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 10, 88, 280, 20 });
    vk::Timer Timer1 { QStringLiteral("About:Timer1") };
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 5, 69, 290, 16 });
    QPushButton& BevelButton3 = Make<QPushButton>(QStringLiteral("BevelButton3"), { 10, 41, 280, 24 });
    QPushButton& BevelButton5 = Make<QPushButton>(QStringLiteral("BevelButton5"), { 20, 137, 260, 24 });
    WAbout_Canvas& Canvas2 = Make<WAbout_Canvas>(QStringLiteral("Canvas2"), { 86, 69, 128, 128 });

    // The version line: the first "xxx" of the localised text replaced by the version.
    static QString Version_Line(const QString& text, const QString& version);

    void BevelButton2_Action();
    void BevelButton3_Action();
    void BevelButton5_Action();

protected:
    void Event_Opening() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Canvas1_Paint(QPainter& g);
    void Canvas2_Paint(QPainter& g);
};
