/*
 * Checks the cursor pictures and the way Module1 puts them on screen. One table pairs a cursor
 * kind with its light and dark picture and its hot spot; the picture tests and the Display_Cursor
 * tests both walk through it. What is on screen is identified by pixmap cache key, so a test knows
 * which picture is shown and not just that some bitmap is. Display_Cursor, Set_App_MouseCursor and
 * the WaitCursor guard share Qt's override cursor and Curseur_Affiche, the kind last requested or
 * -1, so the DisplayCursor fixture resets these around its tests.
 */
#include "common/CursorPictures.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "platform/base/Exceptions.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pictures are held as functions because the table is built before main, when there is no
// QGuiApplication yet and a QPixmap cannot be made. A picture is asked for only when a test calls
// its function.
struct PictureRow {
    int64_t kind;
    CursorPictureRef (*light)();
    CursorPictureRef (*dark)();
    QPoint hotSpot;
};

// Every kind shown with a picture of its own, and where its pointer acts.
const std::vector<PictureRow> kPictureRows = {
    { 256, cursor256, cursor256_DM, { 7, 7 } },
    { 257, cursor257, cursor257_DM, { 2, 2 } },
    { 258, cursor258, cursor258_DM, { 2, 2 } },
    { 259, cursor259, cursor259_DM, { 2, 2 } },
    { 261, cursor261, cursor261_DM, { 8, 8 } },
    { 262, cursor262, cursor262_DM, { 8, 8 } },
    { 263, cursor263, cursor263_DM, { 8, 8 } },
    { 265, cursor265, cursor265_DM, { 2, 1 } },
    { 270, cursor270, cursor270_DM, { 3, 15 } },
    { 400, cursor400, cursor400_DM, { 7, 10 } },
    { 401, cursor401, cursor401_DM, { 7, 10 } },
    { 402, cursor402, cursor402_DM, { 7, 10 } },
    { 403, cursor403, cursor403_DM, { 7, 10 } },
    { 404, cursor404, cursor404_DM, { 7, 10 } },
    { 405, cursor405, cursor405_DM, { 7, 10 } },
    { 406, cursor406, cursor406_DM, { 7, 10 } },
    { 410, cursor410, cursor410_DM, { 1, 1 } },
    { 411, cursor411, cursor411_DM, { 2, 1 } },
    { 412, cursor412, cursor412_DM, { 1, 1 } },
    { 413, cursor413, cursor413_DM, { 1, 1 } },
    { 414, cursor414, cursor414_DM, { 1, 1 } },
    { 415, cursor415, cursor415_DM, { 8, 9 } },
    { 416, cursor416, cursor416_DM, { 8, 9 } },
    { 417, cursor417, cursor417_DM, { 8, 9 } },
    { 418, cursor418, cursor418_DM, { 8, 9 } },
    { 419, cursor419, cursor419_DM, { 2, 1 } },
    { 500, cursor500, cursor500_DM, { 2, 2 } },
    { 4001, cursor4001, cursor4001_DM, { 7, 10 } },
    { 4002, cursor4002, cursor4002_DM, { 7, 10 } },
    { 4003, cursor4003, cursor4003_DM, { 7, 10 } },
};

// Goes through forScale with the application's own ratio, so the comparison holds on a normal and
// on a high-density screen. Copies of a QPixmap keep its cache key, which is why the pixmap read
// back from a QCursor can be compared this way.
qint64 shownKey(const CursorPictureRef& picture)
{
    return picture->forScale(qGuiApp->devicePixelRatio()).cacheKey();
}

// The point counts in device pixels, since QImage::pixel ignores the device pixel ratio, and it
// must lie inside the image.
int alphaAt(const QPixmap& pixmap, QPoint point)
{
    return qAlpha(pixmap.toImage().pixel(point));
}

// Returns void because ASSERT_TRUE needs it: a null picture ends this helper before it is
// dereferenced below.
void expectRendered(const CursorPictureRef& picture, QPoint hotSpot)
{
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->normal.size(), QSize(24, 24));
    EXPECT_EQ(picture->normal.devicePixelRatio(), 1.0);
    EXPECT_EQ(picture->doubled.size(), QSize(48, 48));
    EXPECT_EQ(picture->doubled.devicePixelRatio(), 2.0);
    // Equal keys mean that forScale hands out the stored pixmap itself and not a rescaled copy.
    EXPECT_EQ(picture->forScale(2.0).cacheKey(), picture->doubled.cacheKey());
    EXPECT_EQ(picture->forScale(1.0).cacheKey(), picture->normal.cacheKey());
    // The pointer acts on a drawn pixel, at both resolutions.
    EXPECT_GT(alphaAt(picture->normal, hotSpot), 0);
    // The hot spot is given for the 24-pixel picture, so it is doubled for the 48-pixel one: (3,
    // 15) is looked up at (6, 30).
    EXPECT_GT(alphaAt(picture->doubled, hotSpot * 2), 0);
}

} // namespace

TEST(CursorPictures, EveryPictureRendersAtBothResolutionsAndIsBuiltOnce)
{
    for (const PictureRow& row : kPictureRows) {
        SCOPED_TRACE(row.kind);
        expectRendered(row.light(), row.hotSpot);
        expectRendered(row.dark(), row.hotSpot);
        EXPECT_EQ(row.light(), row.light());
        EXPECT_EQ(row.dark(), row.dark());
        // Compares pixels, not cache keys: two separately loaded pixmaps have different keys even
        // when they show the same drawing.
        EXPECT_NE(row.light()->normal.toImage(), row.dark()->normal.toImage());
    }
    // The magnifier serves both appearances, so it has no dark twin and no row in the table.
    expectRendered(cursorMagnifyLarger(), { 9, 9 });
}

// Samples the hot spot of kind 256, which is known to be a drawn pixel. That matters because qGray
// ignores alpha and would also give a grey value for a transparent one.
TEST(CursorPictures, DarkTwinHasLightInkWhereTheLightOneHasDarkInk)
{
    const QPoint hotSpot(7, 7);
    EXPECT_LT(qGray(cursor256()->normal.toImage().pixel(hotSpot)), 64);
    EXPECT_GT(qGray(cursor256_DM()->normal.toImage().pixel(hotSpot)), 192);
}

TEST(CursorPictures, MissingPictureRaisesIOException)
{
    EXPECT_THROW(LoadCursorPicture(QStringLiteral("cursor999")), vk::IOException);
}

// The override cursor, the remembered kind and the appearance belong to the whole process. They
// are reset before a test, against what ran earlier, and after it, for what runs next.
class DisplayCursor : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        // Qt keeps override cursors on a stack and a restore removes just the top one, hence the
        // loop.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        // With -1 remembered, the first request for a real kind is not taken for a repetition.
        Module1::Curseur_Affiche = -1;
        Module1::Fl_DarkMode = false;
    }
    static const QCursor* shown() { return QGuiApplication::overrideCursor(); }
    // What a text field does to the application cursor without telling Display_Cursor.
    static void showIBeamBehindItsBack() { Module1::Set_App_MouseCursor(QCursor(Qt::IBeamCursor)); }
};

TEST_F(DisplayCursor, ShowsTheKindsPictureWithItsHotSpotInEachAppearance)
{
    for (const bool dark : { false, true }) {
        Module1::Fl_DarkMode = dark;
        for (const PictureRow& row : kPictureRows) {
            SCOPED_TRACE(testing::Message() << row.kind << (dark ? " dark" : " light"));
            // No reset is needed between requests, because neighbouring rows differ and the dark
            // round starts with 256 after the light one ended on 4003. Two equal kinds in a row
            // would leave the earlier cursor on screen.
            Module1::Display_Cursor(row.kind);
            ASSERT_NE(shown(), nullptr);
            EXPECT_EQ(shown()->shape(), Qt::BitmapCursor);
            EXPECT_EQ(shown()->hotSpot(), row.hotSpot);
            EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(dark ? row.dark() : row.light()));
            EXPECT_EQ(Module1::Curseur_Affiche, row.kind);
        }
    }
    // Each change replaced the one application cursor instead of piling cursors up.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(DisplayCursor, RepeatedKindChangesNothingEvenAfterTheAppearanceChanged)
{
    Module1::Display_Cursor(257);
    // The I-beam is a marker: had the second request for 257 done anything, a bitmap cursor would
    // have replaced it.
    showIBeamBehindItsBack();
    Module1::Fl_DarkMode = true;
    Module1::Display_Cursor(257);
    EXPECT_EQ(shown()->shape(), Qt::IBeamCursor);
    EXPECT_EQ(Module1::Curseur_Affiche, 257);

    // Code that shows a cursor of its own forgets the kind; the same kind is then applied again.
    Module1::Curseur_Affiche = -1;
    Module1::Display_Cursor(257);
    EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursor257_DM()));
}

TEST_F(DisplayCursor, StandardKindsLookTheSameInBothAppearances)
{
    struct Case {
        int64_t kind;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        { 260, Qt::PointingHandCursor },
        { 264, Qt::BitmapCursor },
        { 268, Qt::OpenHandCursor },
        { 269, Qt::ClosedHandCursor },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const bool dark : { false, true }) {
            Module1::Fl_DarkMode = dark;
            // Without this the dark round would repeat the light round's kind, be ignored, and
            // pass on the cursor left over from before.
            Module1::Curseur_Affiche = -1;
            Module1::Display_Cursor(c.kind);
            ASSERT_NE(shown(), nullptr);
            EXPECT_EQ(shown()->shape(), c.shape);
            EXPECT_EQ(Module1::Curseur_Affiche, c.kind);
        }
    }
    // The zoom tool's magnifier, which Qt does not have, is our one picture for both.
    for (const bool dark : { false, true }) {
        Module1::Fl_DarkMode = dark;
        Module1::Curseur_Affiche = -1;
        Module1::Display_Cursor(264);
        EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursorMagnifyLarger()));
        EXPECT_EQ(shown()->hotSpot(), QPoint(9, 9));
    }
}

// Being remembered is what lets the tool's cursor return: after 257, an I-beam and then 100, a new
// request for 257 differs from 100 and is applied.
TEST_F(DisplayCursor, KindWithoutACursorKeepsTheOneOnScreenAndIsRemembered)
{
    for (const int64_t kind : { 0, 100, 266, 1260 }) {
        SCOPED_TRACE(kind);
        // From the second round on this is a repetition, but the round before ended with the
        // picture of 257 on screen.
        Module1::Display_Cursor(257);
        showIBeamBehindItsBack();
        Module1::Display_Cursor(kind);
        EXPECT_EQ(shown()->shape(), Qt::IBeamCursor);
        EXPECT_EQ(Module1::Curseur_Affiche, kind);
        Module1::Display_Cursor(kind);
        EXPECT_EQ(shown()->shape(), Qt::IBeamCursor);
        // Any other kind is applied.
        Module1::Display_Cursor(257);
        EXPECT_EQ(shown()->shape(), Qt::BitmapCursor);
    }
}

TEST_F(DisplayCursor, FirstRequestIsARepetitionOnlyForMinusOne)
{
    Module1::Display_Cursor(-1);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(Module1::Curseur_Affiche, -1);
    Module1::Display_Cursor(256);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursor256()));
}

namespace {

// How a command guarded by the wait cursor may end: at its end, by an early return, or by an
// exception that its caller's error guard catches.
enum class Ending { End, Return, Throw };

// Reports the shape seen while the guard is alive. BlankCursor stands for no override cursor, so a
// missing wait cursor fails the comparison and no null pointer is read.
void commandEnding(Ending ending, Qt::CursorShape& during)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the command's work.
    const Module1::WaitCursor waiting;
    during = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::BlankCursor;
    if (ending == Ending::Return)
        return;
    if (ending == Ending::Throw)
        throw vk::RuntimeException(QStringLiteral("the command failed"));
}

} // namespace

TEST_F(DisplayCursor, TheWaitCursorGoesBackToWhatWasShownHoweverTheCommandEnds)
{
    for (const bool before : { false, true }) {
        for (const Ending ending : { Ending::End, Ending::Return, Ending::Throw }) {
            SCOPED_TRACE(testing::Message() << "cursor before " << before << ", ending " << static_cast<int>(ending));
            // The six combinations share one test, so the fixture's own reset does not separate
            // them.
            reset();
            if (before)
                Module1::Display_Cursor(257);
            Qt::CursorShape during = Qt::BlankCursor;
            try {
                // When the command throws, unwinding destroys the guard before the catch block
                // runs, so the checks below see the cursor after the guard's end in all three
                // cases.
                commandEnding(ending, during);
            } catch (const vk::RuntimeException&) {
                EXPECT_EQ(ending, Ending::Throw);
            }
            EXPECT_EQ(during, Qt::WaitCursor);
            if (before) {
                ASSERT_NE(shown(), nullptr);
                EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursor257()));
                // One application cursor, not one piled on another.
                QGuiApplication::restoreOverrideCursor();
            }
            EXPECT_EQ(shown(), nullptr);
            // The tool's cursor is applied again at the next request.
            EXPECT_EQ(Module1::Curseur_Affiche, -1);
        }
    }
}

// Follows one cursor through two guards: the picture of 257, the wait cursor twice, an arrow, the
// wait cursor again when the inner guard ends, and 257 when the outer one does.
TEST_F(DisplayCursor, GuardsNestAndKeepOnlyTheToolsCursorShownAtTheCommandsEnd)
{
    Module1::Display_Cursor(257);
    {
        const Module1::WaitCursor outer;
        {
            const Module1::WaitCursor inner;
            // A message shown halfway through the command brings up the arrow.
            Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
        }
        ASSERT_NE(shown(), nullptr);
        // The inner guard brings back what it found at its start, and the arrow shown in between
        // is dropped.
        EXPECT_EQ(shown()->shape(), Qt::WaitCursor);
        // A tool kind that shows no cursor of its own leaves the wait cursor on screen.
        Module1::Display_Cursor(100);
    }
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursor257()));
    // The request for 100 had been remembered inside the guard; its end forgets that too, so the
    // next request for a tool kind is applied.
    EXPECT_EQ(Module1::Curseur_Affiche, -1);

    {
        const Module1::WaitCursor waiting;
        // The command ends by showing the tool's cursor for what lies under the pointer.
        Module1::Display_Cursor(256);
    }
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursor256()));
    EXPECT_EQ(Module1::Curseur_Affiche, 256);

    // A guard told not to show it (a command run by a script) changes nothing.
    Module1::Display_Cursor(257);
    {
        // With false the guard neither shows the wait cursor nor forgets the kind at its end, so
        // 257 is still remembered afterwards.
        const Module1::WaitCursor waiting(false);
        EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursor257()));
    }
    EXPECT_EQ(shown()->pixmap().cacheKey(), shownKey(cursor257()));
    EXPECT_EQ(Module1::Curseur_Affiche, 257);
}
