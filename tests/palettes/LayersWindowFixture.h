#pragma once

// A front plan drawing on the offscreen platform with the layers window and the compact layers
// window made as start-up makes them, Window > Layers checked, numbers in the C locale, help tags
// on, start-up done and no quit under way. The window is shown and driven by QTest events on its
// controls; the scripted user interface answers the colour menu and the message boxes.

#include "drawing/DrawingFixture.h"
#include "palettes/LayersListHands.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/file/Module1_FileOpen.h"
#include "model/layers/Layout.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/base/Ticks.h"
#include "platform/ui/KeyboardState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <initializer_list>
#include <optional>

namespace vktest {

class LayersWindowTest : public DrawingFixture {
protected:
    vktest::Kept settings { Module1::Fl_HelpTags, Module1::Gbl_Transparency, Module1::Fl_Layers_Expanded };
    LayersWindowTest()
    {
        // What earlier tests left to the event loop (windows going, activations) happens now, and
        // this test's drawing is the front one.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Dessin_Courant = d;
        QLocale::setDefault(QLocale::c());
        Module1::Fl_HelpTags = true;
        Module1::Fl_App_Ready = true;
        Module1::Fl_Quitting = false;
        Module1::Fl_PaletteFocus = true;
        Module1::Quit_Ticks = vk::Ticks() - 1000;
        Module1::Gbl_Minimize_Delay = 1000;
        Module1::Gbl_Transparency = 0.9;
        Module1::Fl_Layers_Expanded = true;
        Module1::Left_DialogLayers = 35;
        Module1::Top_DialogLayers = 100;
        Module1::DialogLayers_Height = 410;
        QAction* item = app.Menus->WindowsLayers;
        item->setCheckable(true);
        item->setChecked(true);
        Module1::Palette_Layers = vk::Ref<DialogLayers>::make();
        Module1::Palette_LittleLayers = vk::Ref<LittleDialogLayers>::make();
        d->WName = QStringLiteral("plan");
        d->Set_Fichiermodifie(false);
    }
    ~LayersWindowTest() override
    {
        holdAlt(false);
        // A drawing reopened by the test goes with it, with what the window system still had
        // to tell it: the next test's drawing is the front one.
        Module1::Dessin_Courant = nullptr;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        Module1::Dessin_Courant = nullptr;
        Module1::Fl_Layers_Expanded = true;
        QLocale::setDefault(QLocale::system());
    }

    DialogLayers& w() const { return *Module1::Palette_Layers; }
    Layers_List& list() const { return *w().ListBox1(); }
    LittleDialogLayers& little() const { return *Module1::Palette_LittleLayers; }

    // Layers named as given, from layer 0 up; the first one active. The window shows them.
    void named(std::initializer_list<const char*> names)
    {
        layers(static_cast<int64_t>(names.size()) - 1);
        int64_t i = 0;
        for (const char* name : names)
            d->Tab_Layers(i++)->NameLayer = QString::fromUtf8(name);
        w().Update();
    }
    // The lines made with line() put into their layers' runs, the selection listed and recorded
    // as the undo state to go back to, the drawing not modified.
    void settle()
    {
        d->Ordonne_Liste();
        d->Update_SelectedListe();
        d->Empile_Undo();
        d->Set_Fichiermodifie(false);
    }
    QStringList rows() const
    {
        QStringList shown;
        for (int r = 0; r < list().RowCount(); ++r)
            shown.append(list().CellTextAt(r, 0));
        return shown;
    }
    QStringList layerNames() const
    {
        QStringList names;
        for (int64_t i = 0; i <= d->Tab_Layers.LastIndex(); ++i)
            names.append(d->Tab_Layers(i)->NameLayer);
        return names;
    }

    // The user's hand on the real window.
    void show()
    {
        w().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w(), 30000));
    }
    QPoint cellCentre(int row, int column) const { return vktest::cellCentre(list(), row, column); }
    // With Alt held (holdAlt) the clicks carry it, as the window system's events do.
    Qt::KeyboardModifiers held() const
    {
        return vk::KeyboardState::AsyncAltKey() ? Qt::AltModifier : Qt::NoModifier;
    }
    void clickCell(int row, int column) { vktest::clickCell(list(), row, column, held()); }
    void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton, held()); }
    // Presses a row, drags it over another and lets it go there.
    void dragRow(int from, QPoint to)
    {
        QWidget* port = list().viewport();
        const QPoint start = cellCentre(from, 0);
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
        for (const QPoint at : { start + QPoint(0, 3), (start + to) / 2, to }) {
            QMouseEvent move(
                QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &move);
        }
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
    }
    // Types `text` into the cell in place of its text and leaves it with `key`.
    void typeInCell(int row, int column, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        vktest::typeInCell(list(), row, column, text, key, held());
    }
    // Alt as the keyboard state reads it.
    void holdAlt(bool down)
    {
        if (vk::KeyboardState::AsyncAltKey() == down)
            return;
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt,
            down ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(&altReceiver, &event);
        // The window system's modifiers follow the next mouse event: one with none, on a label.
        if (!down && w().isVisible())
            QTest::mouseClick(w().Label(15), Qt::LeftButton);
    }
    // The colour menu's row chosen next (its rows: palette colours 0 to 7 and 250 to 254, then
    // "Other..." as row 13); -1 dismisses it.
    void inColourMenu(int64_t row) { ui->answerMenu(row < 0 ? std::nullopt : std::optional<int64_t>(row)); }

    // Saves the drawing in a folder of the test's own and opens the file again as the user does.
    vk::Ref<WDessin> saveAndReopen(const QString& name)
    {
        const QString path = saved.filePath(name);
        ui->answerFile(path);
        d->Enregistre_Fichier(true, false, false);
        Module1::Dernier_Dessin = nullptr;
        Module1::Do_OpenVRKDFile(vk::FileRef(path));
        // The reopened window lives as long as the test holds it, and is not the front drawing
        // of the next test.
        vk::Ref<WDessin> reopened = Module1::Dernier_Dessin;
        Module1::Dernier_Dessin = nullptr;
        return reopened;
    }

    QWidget altReceiver;
    QTemporaryDir saved;
};

} // namespace vktest
