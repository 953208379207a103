/*
 * Shows the program's cursors through Qt's application-wide override cursor, looked up by kind in
 * two tables. Display_Cursor remembers the kind in Curseur_Affiche and skips a repeat, so code
 * that changes the cursor another way has to reset that value, as WaitCursor does with -1. Both go
 * through Set_App_MouseCursor, which replaces the top of Qt's override stack rather than adding to
 * it.
 */
#include "common/Module1_Cursor.h"

#include "common/CursorPictures.h"
#include "common/Module1_Globals.h"
#include "platform/base/ErrorGuard.h"

#include <QGuiApplication>

#include <array>

namespace Module1 {

namespace {

// The pictures are held as functions, so building the table at start-up makes no pixmap, which Qt
// allows only once the application object exists.
struct PictureCursor {
    int64_t kind;
    CursorPictureRef (*light)();
    CursorPictureRef (*dark)();
    int hotX;
    int hotY;
};

// Hot spots in points from the top-left corner of the 24 x 24 pictures. The magnifier (264)
// stands in for a standard cursor that Qt does not have: one picture for both appearances.
const std::array<PictureCursor, 31> kPictureCursors = { {
    { Curseur_Trace, cursor256, cursor256_DM, 7, 7 },
    { Curseur_Fleche, cursor257, cursor257_DM, 2, 2 },
    { Curseur_Coupe_Prolonge, cursor258, cursor258_DM, 2, 2 },
    { Curseur_Paralleles, cursor259, cursor259_DM, 2, 2 },
    { Curseur_Centre, cursor261, cursor261_DM, 8, 8 },
    { Curseur_Diametre, cursor262, cursor262_DM, 8, 8 },
    { Curseur_Trois_Points, cursor263, cursor263_DM, 8, 8 },
    { 264, cursorMagnifyLarger, cursorMagnifyLarger, 9, 9 },
    { 265, cursor265, cursor265_DM, 2, 1 },
    { 270, cursor270, cursor270_DM, 3, 15 },
    { 400, cursor400, cursor400_DM, 7, 10 },
    { 401, cursor401, cursor401_DM, 7, 10 },
    { 402, cursor402, cursor402_DM, 7, 10 },
    { 403, cursor403, cursor403_DM, 7, 10 },
    { 404, cursor404, cursor404_DM, 7, 10 },
    { 405, cursor405, cursor405_DM, 7, 10 },
    { 406, cursor406, cursor406_DM, 7, 10 },
    { 410, cursor410, cursor410_DM, 1, 1 },
    { 411, cursor411, cursor411_DM, 2, 1 },
    { 412, cursor412, cursor412_DM, 1, 1 },
    { 413, cursor413, cursor413_DM, 1, 1 },
    { 414, cursor414, cursor414_DM, 1, 1 },
    { 415, cursor415, cursor415_DM, 8, 9 },
    { 416, cursor416, cursor416_DM, 8, 9 },
    { 417, cursor417, cursor417_DM, 8, 9 },
    { 418, cursor418, cursor418_DM, 8, 9 },
    { 419, cursor419, cursor419_DM, 2, 1 },
    { 500, cursor500, cursor500_DM, 2, 2 },
    { 4001, cursor4001, cursor4001_DM, 7, 10 },
    { 4002, cursor4002, cursor4002_DM, 7, 10 },
    { 4003, cursor4003, cursor4003_DM, 7, 10 },
} };

struct StandardCursor {
    int64_t kind;
    Qt::CursorShape shape;
};

// Shapes that Qt supplies itself, so they need neither a hot spot nor a dark variant.
const std::array<StandardCursor, 3> kStandardCursors = { {
    { Curseur_Doigt, Qt::PointingHandCursor },
    { 268, Qt::OpenHandCursor },
    { 269, Qt::ClosedHandCursor },
} };

template <class Row, std::size_t N> const Row* findRow(const std::array<Row, N>& rows, int64_t kind)
{
    for (const Row& row : rows) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

} // namespace

void Display_Cursor(int64_t kind)
{
    if (kind == Curseur_Affiche)
        return;
    try {
        if (const PictureCursor* row = findRow(kPictureCursors, kind)) {
            // The function is chosen first and then called, so only the picture for the current
            // appearance is requested.
            const CursorPictureRef picture = (Fl_DarkMode ? row->dark : row->light)();
            const QPixmap& pixmap = picture->forScale(qGuiApp->devicePixelRatio());
            Set_App_MouseCursor(QCursor(pixmap, row->hotX, row->hotY));
        } else if (const StandardCursor* standard = findRow(kStandardCursors, kind)) {
            Set_App_MouseCursor(QCursor(standard->shape));
        }
        // Set last: if a step above throws, the old kind stays and the next call tries again. A
        // kind in neither table is recorded too, with the cursor on screen unchanged.
        Curseur_Affiche = kind;
    }
    VK_CATCH("Module1:Display_Cursor")
}

void Set_App_MouseCursor(const QCursor& cursor)
{
    // setOverrideCursor pushes an entry that needs its own restore, so it is used only when the
    // stack is empty.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

WaitCursor::WaitCursor(bool shown)
    : mShown(shown)
{
    if (!mShown)
        return;
    // Copied before the wait cursor replaces it. In a nested guard this copy is itself a wait
    // cursor, so the inner guard's end leaves the wait showing until the outer one ends.
    if (const QCursor* onScreen = QGuiApplication::overrideCursor())
        mBefore = *onScreen;
    Set_App_MouseCursor(QCursor(Qt::WaitCursor));
    // Makes the next Display_Cursor take effect even for the kind shown before the wait, and lets
    // the destructor tell whether one was called.
    Curseur_Affiche = -1;
}

WaitCursor::~WaitCursor()
{
    if (!mShown)
        return;
    // Display_Cursor showed a cursor since the guard was made (it remembers its kind, where the
    // guard left -1), and it is still the one on screen.
    const QCursor* shown = QGuiApplication::overrideCursor();
    // The shape is tested as well because Display_Cursor can record a kind without changing the
    // cursor; the wait cursor is then still showing and has to be removed.
    if (Curseur_Affiche != -1 && shown != nullptr && shown->shape() != Qt::WaitCursor)
        return;
    // Without a saved cursor the stack was empty at the start, so the entry is popped and the
    // widgets' own cursors show again.
    if (mBefore)
        QGuiApplication::changeOverrideCursor(*mBefore);
    else if (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
    Curseur_Affiche = -1;
}

} // namespace Module1
