#include "ApplicationAsFound.h"

#include "app/settings/Data_Cote.h"
#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace vktest {

namespace {

// Takes the key and button releases that QTest delivers, so that none is reported as refused.
class InputSink : public QWidget {
protected:
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

QList<QPointer<QWidget>> drawingWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<WDessin*>(widget))
            windows << widget;
    return windows;
}

std::array<bool*, 6> snapModes()
{
    using namespace Module1;
    return { &Fl_Attir_Grille, &Fl_Attir_Extremite, &Fl_Attir_Centre, &Fl_Attir_Intersection,
        &Fl_Attir_Perpendiculaire, &Fl_Attir_Tangente };
}

} // namespace

void releaseHeldInput()
{
    InputSink sink;
    for (const Qt::Key key : { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta })
        QTest::keyRelease(&sink, key);
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton })
        if (QGuiApplication::mouseButtons().testFlag(button))
            QTest::mouseRelease(&sink, button);
}

ApplicationAsFound::ApplicationAsFound()
    : mQuitting(Module1::Fl_Quitting)
    , mQuitTicks(Module1::Quit_Ticks)
    , mAppReady(Module1::Fl_App_Ready)
    , mCurrent(Module1::Dessin_Courant)
    , mLast(Module1::Dernier_Dessin)
    , mDrawings(Module1::Nb_Dessins)
    , mListed(Module1::Nb_Fenetres_Dessin)
    , mTools(Module1::Palette_Outils)
    , mEdit(Module1::Palette_Edit)
    , mAttributes(Module1::Palette_Attributs)
    , mText(Module1::Palette_Text)
    , mLayers(Module1::Palette_Layers)
    , mLittleLayers(Module1::Palette_LittleLayers)
    , mMousePosition(Module1::Palette_MousePosition)
    , mAttir(Module1::Palette_Attir)
    , mLittleAttir(Module1::Palette_LittleAttir)
    , mComposedLines(Module1::Palette_ComposedLines)
    , mPrefs(Module1::Gbl_Data_Prefs)
    , mCote(Module1::Gbl_Data_Cote)
    , mColours(Module1::Tab_Couleurs.Clone())
    , mCursorWanted(Module1::Curseur_Courant)
    , mCursorShown(Module1::Curseur_Affiche)
    , mActionGoingOn(Module1::Fl_Action_En_Cours)
    , mClickAndClick(Module1::Fl_ClicClic)
    , mBackToArrow(Module1::Fl_BackToArrow)
    , mLastPress(Module1::Time_Last_Clic)
    , mMinimizeDelay(Module1::Gbl_Minimize_Delay)
    , mWindows(drawingWindows())
{
    const auto snaps = snapModes();
    for (size_t i = 0; i < snaps.size(); ++i)
        mSnaps[i] = *snaps[i];
    releaseHeldInput();
}

ApplicationAsFound::~ApplicationAsFound()
{
    for (const QPointer<QWidget>& window : drawingWindows())
        if (window && !mWindows.contains(window) && window->window()->isVisible())
            window->window()->hide();
    releaseHeldInput();
    Module1::Fl_Quitting = mQuitting;
    Module1::Quit_Ticks = mQuitTicks;
    Module1::Fl_App_Ready = mAppReady;
    Module1::Dessin_Courant = mCurrent;
    Module1::Dernier_Dessin = mLast;
    Module1::Nb_Dessins = mDrawings;
    Module1::Nb_Fenetres_Dessin = mListed;
    Module1::Palette_Outils = mTools;
    Module1::Palette_Edit = mEdit;
    Module1::Palette_Attributs = mAttributes;
    Module1::Palette_Text = mText;
    Module1::Palette_Layers = mLayers;
    Module1::Palette_LittleLayers = mLittleLayers;
    Module1::Palette_MousePosition = mMousePosition;
    Module1::Palette_Attir = mAttir;
    Module1::Palette_LittleAttir = mLittleAttir;
    Module1::Palette_ComposedLines = mComposedLines;
    Module1::Gbl_Data_Prefs = mPrefs;
    Module1::Gbl_Data_Cote = mCote;
    Module1::Tab_Couleurs = mColours;
    Module1::Curseur_Courant = mCursorWanted;
    Module1::Curseur_Affiche = mCursorShown;
    Module1::Fl_Action_En_Cours = mActionGoingOn;
    Module1::Fl_ClicClic = mClickAndClick;
    Module1::Fl_BackToArrow = mBackToArrow;
    Module1::Time_Last_Clic = mLastPress;
    Module1::Gbl_Minimize_Delay = mMinimizeDelay;
    const auto snaps = snapModes();
    for (size_t i = 0; i < snaps.size(); ++i)
        *snaps[i] = mSnaps[i];
    QLocale::setDefault(mLocale);
}

} // namespace vktest
