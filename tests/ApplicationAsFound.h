#pragma once

// Leaving the application as a test found it: what a fixture changes of the program's globals
// and of the keyboard, put back when the fixture ends.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/graphics/Color.h"

#include <QLocale>
#include <QPointer>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

class Attribut_Palette;
class Composed_Lines;
class Data_Cote;
class Data_Prefs;
class DialogLayers;
class Edit_Palette;
class LittleDialogLayers;
class Text_Palette;
class Tools_Palette;
class WDessin;
class WMousePosition;
class Attir_Palette;
class Little_Attir_Palette;

namespace vktest {

// Lets go, through QTest, of every modifier key (Shift, Control, Alt, Meta) and of any mouse
// button that an earlier event left held, as the user's hands do: Qt's keyboard and button
// state and the program's (vk::KeyboardState) hold nothing afterwards.
void releaseHeldInput();

// What a test may change of the application, taken when it is made and put back when it goes:
// the quit in progress, the start-up flag, the drawing windows the program counts and points
// to, the palettes, the settings records and the colour table, the cursor, gesture and snap
// state of the pointer, the palettes' fold delay, the default locale; and no modifier key or mouse
// button held, at both ends. A drawing window that the test opened and left open is hidden, so
// that it is neither painted nor activated during a later test. A window that a test closes as the last one starts a quit; a Shift
// that an event left down makes a later rectangle square: neither reaches the next test.
class ApplicationAsFound {
public:
    ApplicationAsFound();
    ~ApplicationAsFound();
    ApplicationAsFound(const ApplicationAsFound&) = delete;
    ApplicationAsFound& operator=(const ApplicationAsFound&) = delete;

private:
    bool mQuitting;
    int64_t mQuitTicks;
    bool mAppReady;
    vk::Ref<WDessin> mCurrent;
    vk::Ref<WDessin> mLast;
    int64_t mDrawings;
    int64_t mListed;
    vk::Ref<Tools_Palette> mTools;
    vk::Ref<Edit_Palette> mEdit;
    vk::Ref<Attribut_Palette> mAttributes;
    vk::Ref<Text_Palette> mText;
    vk::Ref<DialogLayers> mLayers;
    vk::Ref<LittleDialogLayers> mLittleLayers;
    vk::Ref<WMousePosition> mMousePosition;
    vk::Ref<Attir_Palette> mAttir;
    vk::Ref<Little_Attir_Palette> mLittleAttir;
    vk::Ref<Composed_Lines> mComposedLines;
    vk::Ref<Data_Prefs> mPrefs;
    vk::Ref<Data_Cote> mCote;
    vk::Array<vk::Color> mColours;
    int64_t mCursorWanted;
    int64_t mCursorShown;
    bool mActionGoingOn;
    bool mClickAndClick;
    bool mBackToArrow;
    int64_t mLastPress;
    int64_t mMinimizeDelay;
    std::array<bool, 6> mSnaps;
    QLocale mLocale;
    QList<QPointer<QWidget>> mWindows;
};

// The base of the fixtures that make windows or set the program's globals: the application is
// left as the test found it (see ApplicationAsFound), once everything of the fixture is gone.
class ApplicationTest : public ::testing::Test {
private:
    ApplicationAsFound mFound;
};

} // namespace vktest
