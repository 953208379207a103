#pragma once

// Drawing windows in tests, made as the program makes them: through Module1::New_Dessin, what
// File > New runs, so that a change to how windows are made reaches every test.

#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/settings/Data_Cote.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"

#include <QCoreApplication>

#include <memory>

namespace vktest {

// Keeps what making drawing windows changes in the module globals (the front and the last
// drawing, the counts of drawings and of listed windows, the settings records) for as long as it
// lives, and puts it back at its end, when the windows made meanwhile go. A window needs the
// application object (its menus, its Window menu): when the test has none, the innermost
// DrawingGlobals makes one for the first window and lets it go at its end. Declared before the
// references to the windows, it outlives them.
class DrawingGlobals {
public:
    DrawingGlobals()
        : mCurrent(Module1::Dessin_Courant)
        , mLast(Module1::Dernier_Dessin)
        , mDrawings(Module1::Nb_Dessins)
        , mListed(Module1::Nb_Fenetres_Dessin)
        , mPrefs(Module1::Gbl_Data_Prefs)
        , mCote(Module1::Gbl_Data_Cote)
        , mOuter(innermost())
    {
        innermost() = this;
    }
    ~DrawingGlobals()
    {
        Module1::Dessin_Courant = mCurrent;
        Module1::Dernier_Dessin = mLast;
        // The application's Window menu holds the windows listed in it until it goes.
        mApp.reset();
        Module1::Nb_Dessins = mDrawings;
        Module1::Nb_Fenetres_Dessin = mListed;
        Module1::Gbl_Data_Prefs = mPrefs;
        Module1::Gbl_Data_Cote = mCote;
        // A window goes from the event loop once its last reference has gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        innermost() = mOuter;
    }
    DrawingGlobals(const DrawingGlobals&) = delete;
    DrawingGlobals& operator=(const DrawingGlobals&) = delete;

    // Makes sure the application object exists: the test's own, or one made for it.
    static void ensureApplication()
    {
        try {
            App();
            return;
        } catch (const vk::NilObjectException&) {
        }
        if (innermost() == nullptr)
            throw vk::RuntimeException(
                QStringLiteral("A test that makes drawing windows keeps a vktest::DrawingGlobals"));
        innermost()->mApp = std::make_unique<Vorkanda>();
    }

private:
    static DrawingGlobals*& innermost()
    {
        static DrawingGlobals* scope = nullptr;
        return scope;
    }

    vk::Ref<WDessin> mCurrent;
    vk::Ref<WDessin> mLast;
    int64_t mDrawings;
    int64_t mListed;
    vk::Ref<Data_Prefs> mPrefs;
    vk::Ref<Data_Cote> mCote;
    DrawingGlobals* mOuter;
    std::unique_ptr<Vorkanda> mApp;
};

// A new drawing, hidden, made as File > New makes one: a plan (or a workbook), the front drawing,
// with its first layer, the selection frame at index 0 of its list and its first undo state, its
// settings copied from the application's, listed in the Window menu. Settings records the test
// did not make are made with their built-in values first. Throws, failing the test, when the
// window could not be made.
inline vk::Ref<WDessin> newDrawing(bool plan = true)
{
    DrawingGlobals::ensureApplication();
    if (!Module1::Gbl_Data_Prefs)
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    if (!Module1::Gbl_Data_Cote)
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    vk::Ref<WDessin> window = Module1::New_Dessin(false, plan);
    if (!window)
        throw vk::RuntimeException(QStringLiteral("The test's drawing window could not be made"));
    return window;
}

// A new drawing (newDrawing) for as long as it lives; the module globals that making it changed
// are put back when it goes.
class ScopedDrawing {
public:
    explicit ScopedDrawing(bool plan = true)
        : mWindow(newDrawing(plan))
    {
    }
    WDessin& operator*() const { return *mWindow; }
    WDessin* operator->() const { return mWindow.get(); }

private:
    DrawingGlobals mGlobals;
    vk::Ref<WDessin> mWindow;
};

} // namespace vktest
