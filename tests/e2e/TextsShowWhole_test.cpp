// Every text of every window and palette shows whole, at the font the desktop gives and at the
// same desktop set to 125 % (a logical resolution of 120 dots per inch). A walk opens each
// window and palette of the running program, every page of its tab panels, and checks what a
// user reads: each label, button, check box, radio button, tab, group title, field and popup
// menu shows its whole text in its width and height, and no two controls side by side overlap
// that did not where the window placed them before it was fitted to its texts. The windows and
// palettes walked are the ones the source declares: one added to the program and not to the
// walk fails it. The drawing window's bars are walked at the widest zoom they can show and with
// the command bar out, and the edit palette with an object of each kind shown.

#include "TestInChild.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "dialogs/DialogFont.h"
#include "e2e/EveryWindow.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/WindowHeight.h"
#include "scripting/Command_Line.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

const char* const WalkVariable = "VK_TEXTS_WALK";

bool inWalk()
{
    return !qEnvironmentVariableIsEmpty(WalkVariable);
}

// The places every control of a window had at the moment the window was handed to the fitting
// (its keeper, a child object named "FitToText", joins the window before anything moves).
class BuiltPlaces : public QObject {
public:
    BuiltPlaces() { qApp->installEventFilter(this); }
    ~BuiltPlaces() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType()) {
            const QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->objectName() == QLatin1String("FitToText")) {
                auto* window = static_cast<QWidget*>(watched);
                mPlaces.insert(window, QRect(QPoint(), window->size()));
                for (QWidget* control : window->findChildren<QWidget*>())
                    mPlaces.insert(control, control->geometry());
            }
        }
        return false;
    }

    // Where the control was built; invalid when it was made afterwards.
    QRect of(const QWidget* control) const { return mPlaces.value(control); }

private:
    QHash<const QWidget*, QRect> mPlaces;
};

int widest(const QFontMetrics& fm, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, fm.horizontalAdvance(line));
    return width;
}

QString withoutMnemonic(QString text)
{
    static const QRegularExpression single(QStringLiteral("&(?!&)"));
    return text.remove(single).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

std::string placeOf(const QRect& r)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// What a control shows and the room it shows it in; an empty text when it shows none.
struct Shown {
    QString text;
    int width = 0; // the text's width in the control's font
    QRect room;
    int lines = 1;
};

Shown shownBy(QWidget& control)
{
    const QFontMetrics fm(control.font());
    QStyle& style = *control.style();
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (!label->pixmap().isNull() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            return {};
        const int m = label->margin();
        return { label->text(), widest(fm, label->text()), label->contentsRect().adjusted(m, m, -m, -m),
            static_cast<int>(label->text().count(u'\n')) + 1 };
    }
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features
            = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        const QString text = withoutMnemonic(button->text());
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return { text, fm.horizontalAdvance(text) + icon,
            style.subElementRect(QStyle::SE_PushButtonContents, &option, button) };
    }
    if (qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control)) {
        auto& button = static_cast<QAbstractButton&>(control);
        QStyleOptionButton option;
        option.initFrom(&button);
        const bool radio = qobject_cast<QRadioButton*>(&control) != nullptr;
        const QString text = withoutMnemonic(button.text());
        return { text, fm.horizontalAdvance(text),
            style.subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button) };
    }
    if (auto* button = qobject_cast<QToolButton*>(&control)) {
        if (button->arrowType() != Qt::NoArrow || !button->icon().isNull())
            return {};
        const QString text = withoutMnemonic(button->text());
        return { text, fm.horizontalAdvance(text), button->rect().adjusted(2, 1, -2, -1) };
    }
    if (auto* field = qobject_cast<QLineEdit*>(&control)) {
        if (field->echoMode() != QLineEdit::Normal)
            return {};
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth
            = field->hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
        // The field keeps two pixels each side of its text.
        const QRect room = style.subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins())
                               .adjusted(2, 0, -2, 0);
        return { field->text(), fm.horizontalAdvance(field->text()), room };
    }
    if (auto* popup = qobject_cast<QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(popup);
        option.editable = popup->isEditable();
        option.frame = popup->hasFrame();
        return { popup->currentText(), fm.horizontalAdvance(popup->currentText()),
            style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup) };
    }
    if (auto* box = qobject_cast<QGroupBox*>(&control)) {
        const QString title = withoutMnemonic(box->title());
        return { title, fm.horizontalAdvance(title),
            box->rect().adjusted(8, 0, -8, 0).intersected(QRect(0, 0, box->width(), fm.height())) };
    }
    return {};
}

// Where across its holder a caption drawn without a frame (a label's, a check box's or a radio
// button's) shows its text; empty for any other control.
std::optional<std::pair<int, int>> captionSpan(QWidget& control)
{
    const bool check = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    if (!check && !qobject_cast<QLabel*>(&control))
        return std::nullopt;
    const Shown shown = shownBy(control);
    if (shown.text.trimmed().isEmpty())
        return std::nullopt;
    int left = shown.room.left();
    if (const auto* label = qobject_cast<QLabel*>(&control)) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignRight)
            left = shown.room.right() + 1 - shown.width;
        else if (align & Qt::AlignHCenter)
            left = shown.room.left() + (shown.room.width() - shown.width) / 2;
    }
    const QFontMetrics fm(control.font());
    // What the font draws of the caption: its first and last letters' own bearings left out.
    const QString text = shown.text;
    left += std::max(0, fm.leftBearing(text.front()));
    const int right = left + shown.width - 1 - std::max(0, fm.rightBearing(text.back()));
    return std::make_pair(control.x() + left, control.x() + right);
}

// A widget that is part of another control (a popup menu's field, a list's scroll bar) rather
// than a control of the window.
bool partOfAControl(const QWidget& control, const QWidget& window)
{
    for (const QWidget* above = control.parentWidget(); above != nullptr && above != &window;
         above = above->parentWidget()) {
        if (qobject_cast<const QComboBox*>(above) || qobject_cast<const QAbstractSpinBox*>(above)
            || qobject_cast<const QAbstractScrollArea*>(above))
            return true;
    }
    return false;
}

class TextWalk : public BuiltPlaces, public vktest::RunningProgram {
protected:
    // The texts the window shows now, and its controls' places against where they were built.
    // With VK_TEXTS_SHOTS naming a folder, a picture of each window checked goes there.
    void check(QWidget& window, const QString& name)
    {
        // What the user sees once the event loop has run: a changed text fits its window then.
        settle();
        settle();
        if (const QString folder = qEnvironmentVariable("VK_TEXTS_SHOTS"); !folder.isEmpty())
            window.grab().save(folder + u'/' + QString(name).replace(u'/', u'_') + QStringLiteral(".png"));
        const QString at = name + QStringLiteral(" (") + window.windowTitle() + QStringLiteral(")");
        const auto controls = window.findChildren<QWidget*>();
        std::vector<QWidget*> seen;
        for (QWidget* control : controls) {
            if (!control->isVisible() || !window.isAncestorOf(control) || partOfAControl(*control, window))
                continue;
            seen.push_back(control);
            if (auto* bar = qobject_cast<QTabBar*>(control)) {
                for (int tab = 0; tab < bar->count(); ++tab) {
                    const QRect place = bar->tabRect(tab);
                    const int needs = QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(tab));
                    EXPECT_TRUE(place.right() < bar->width() && place.width() >= needs)
                        << at.toStdString() << ": tab \"" << bar->tabText(tab).toStdString() << "\" needs "
                        << needs << " px, has " << place.width() << " ending at " << place.right() << " of "
                        << bar->width();
                }
                continue;
            }
            const Shown shown = shownBy(*control);
            if (shown.text.isEmpty())
                continue;
            const QFontMetrics fm(control->font());
            const int height = (fm.ascent() + fm.descent() - 2) * shown.lines;
            EXPECT_TRUE(shown.width <= shown.room.width() && height <= shown.room.height())
                << at.toStdString() << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString() << " \"" << shown.text.toStdString() << "\" needs "
                << shown.width << " x " << height << " px, has " << shown.room.width() << " x "
                << shown.room.height();
        }
        // Side by side: two controls of one holder, apart where they were built, stay apart; a
        // control built inside its holder, or across its edge, is never cut by it: it lies wholly
        // inside, or wholly beyond an edge the holder's own code has narrowed it to since.
        for (QWidget* a : seen) {
            const QRect wasA = places.of(a);
            if (!wasA.isValid())
                continue;
            // (A control that shows a text; the right and bottom edges, where controls grow. A
            // window folded to its title bar shows none of its controls.)
            const QWidget* holder = a->parentWidget();
            // A palette its own code has narrowed since (the tools palette) clips by design.
            const QRect wasHolder = places.of(holder).intersected(QRect(QPoint(), holder->size()));
            const bool showsText = !shownBy(*a).text.isEmpty() || qobject_cast<QTabWidget*>(a) != nullptr;
            const bool folded = holder == &window && vk::WindowHeight(window) == 0;
            const bool beyond = !a->geometry().intersects(QRect(QPoint(), holder->size()));
            if (showsText && wasHolder.isValid() && wasHolder.intersects(wasA) && !folded && !beyond) {
                EXPECT_TRUE(
                    a->geometry().right() < holder->width() && a->geometry().bottom() < holder->height())
                    << at.toStdString() << ": " << a->objectName().toStdString() << " at " << a->x() << ","
                    << a->y() << " " << a->width() << " x " << a->height() << " goes out of its holder "
                    << holder->objectName().toStdString() << " of " << holder->width() << " x "
                    << holder->height();
            }
            for (QWidget* b : seen) {
                const QRect wasB = places.of(b);
                if (a >= b || a->parentWidget() != b->parentWidget() || !wasB.isValid())
                    continue;
                // Two captions side by side in a row read as two words: their texts never touch.
                const auto spanA = captionSpan(*a);
                const auto spanB = captionSpan(*b);
                const int rows = std::min(a->geometry().bottom(), b->geometry().bottom())
                    - std::max(a->geometry().top(), b->geometry().top());
                if (spanA && spanB && rows >= 3) {
                    const int apart
                        = std::max(spanB->first - spanA->second, spanA->first - spanB->second) - 1;
                    EXPECT_GE(apart, 2)
                        << at.toStdString() << ": the captions \"" << shownBy(*a).text.toStdString()
                        << "\" and \"" << shownBy(*b).text.toStdString() << "\" touch, at "
                        << placeOf(a->geometry()) << " and " << placeOf(b->geometry());
                }
                EXPECT_FALSE(!wasA.intersects(wasB) && a->geometry().intersects(b->geometry()))
                    << at.toStdString() << ": " << a->objectName().toStdString() << " and "
                    << b->objectName().toStdString() << " overlap, at " << placeOf(a->geometry()) << " and "
                    << placeOf(b->geometry()) << " built at " << placeOf(wasA) << " and " << placeOf(wasB);
            }
        }
    }

    // The window on screen, each page of each tab panel in turn.
    void checkShown(QWidget& window, const QString& name)
    {
        window.show();
        settle();
        const auto panels = window.findChildren<QTabWidget*>();
        if (panels.isEmpty())
            check(window, name);
        for (QTabWidget* panel : panels) {
            const int was = panel->currentIndex();
            for (int page = 0; page < panel->count(); ++page) {
                panel->setCurrentIndex(page);
                settle();
                check(window, name + QStringLiteral(" page ") + panel->tabText(page));
            }
            panel->setCurrentIndex(was);
        }
    }

    BuiltPlaces& places = *this;
};

TEST_F(TextWalk, EveryWindowAndPaletteShowsItsTextsWhole)
{
    if (!inWalk())
        GTEST_SKIP() << "run by TextsShowWhole.AtTheDesktopFont and TextsShowWhole.At125Percent";
    vktest::expectEveryWindowListed();

    for (const auto& [name, opener] : vktest::everyPalette()) {
        QWidget& palette = opener();
        const bool shown = palette.isVisible();
        checkShown(palette, name);
        if (!shown)
            palette.hide();
        settle();
    }
    for (const auto& [name, opener] : vktest::everyWindow()) {
        Dialog_Window& window = opener();
        checkShown(window, name);
        window.Close();
        settle();
    }
    for (const auto& [name, opener] : vktest::everyPlainWindow()) {
        QDialog& window = opener();
        checkShown(window, name);
        window.hide();
        settle();
    }
    if (DialogFont::Existe())
        DialogFont::Instance().Close();
}

// The drawing window's bars along its bottom edge: the bottom row as the window opens, at the
// largest zoom (the widest text its zoom menu shows) and with an arrow-key step of many digits,
// then with the command bar out and the widest shape's name in it. The canvas gives the bars
// the room they grew by: where it was built apart from them it stays apart.
TEST_F(TextWalk, TheDrawingWindowsBarsShowTheirTextsWhole)
{
    if (!inWalk())
        GTEST_SKIP() << "run by TextsShowWhole.AtTheDesktopFont and TextsShowWhole.At125Percent";
    WDessin& drawing = *Module1::Dessin_Courant;
    check(drawing, QStringLiteral("WDessin"));

    // "Other..." with a zoom beyond the largest: the window takes the largest.
    ui->answerWindow(QStringLiteral("DialogFontSize"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1000000"))
        .press(QStringLiteral("PushButton1"));
    drawing.PopupMenuZoom->setCurrentIndex(drawing.PopupMenuZoom->count() - 1);
    settle();
    EXPECT_EQ(drawing.PopupMenuZoom->currentText().toStdString(), "100000...");
    // The step of one point in millimetres, as the preferences write it.
    drawing.TextField1->setText(QStringLiteral("0.352777777777778"));
    settle();
    check(drawing, QStringLiteral("WDessin at the largest zoom"));

    // With the command line on, the drawing shows its command bar when it comes to the front
    // again.
    // The drawing opened out to the whole frame, so that the command bar has the room it grows
    // to.
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_TRUE(choose("WindowsCommandLine"));
    auto* frame = qobject_cast<QMdiSubWindow*>(drawing.parentWidget());
    ASSERT_NE(frame, nullptr);
    App().MDI_Area->setActiveSubWindow(frame);
    frame->showMaximized();
    settle();
    WDessin& other = *Module1::Dessin_Courant;
    ASSERT_EQ(&other, &drawing);
    ASSERT_TRUE(other.Command_Label->isVisible());
    QComboBox& shapes = *other.PopupMenu1;
    const QFontMetrics fm(other.Command_Label->font());
    int widest = 0;
    for (int row = 1; row < shapes.count(); ++row) {
        if (fm.horizontalAdvance(shapes.itemText(row)) > fm.horizontalAdvance(shapes.itemText(widest)))
            widest = row;
    }
    shapes.setCurrentIndex(widest);
    settle();
    ASSERT_EQ(other.Command_Label->text(), shapes.itemText(widest));
    check(other, QStringLiteral("WDessin with its command bar"));
    // The lowest row stays on the window's bottom edge.
    EXPECT_EQ(other.ScrollBar1->geometry().bottom(), other.height() - 1);
    EXPECT_EQ(other.PopupMenuZoom->geometry().bottom(), other.height() - 1);
}

// A drawing window as narrow as a first start on a 1024 x 768 screen opens it, with its command
// bar out and the widest shape's name as its caption: the bar's fields and their labels lie on
// as many rows as they need, each label over its field, in their order, left of the vertical
// scroll bar (shown or not) and below the canvas; widened, the bar takes back its single row.
TEST_F(TextWalk, TheCommandBarFitsANarrowDrawingWindow)
{
    if (!inWalk())
        GTEST_SKIP() << "run by TextsShowWhole.AtTheDesktopFont and TextsShowWhole.At125Percent";
    // With the command line on, a drawing shows its command bar as it comes to the front.
    WDessin& drawing = *Module1::Dessin_Courant;
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_TRUE(choose("WindowsCommandLine"));
    auto* frame = qobject_cast<QMdiSubWindow*>(drawing.parentWidget());
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->isMaximized());
    App().MDI_Area->setActiveSubWindow(frame);
    settle();
    ASSERT_EQ(Module1::Dessin_Courant.get(), &drawing);
    ASSERT_TRUE(drawing.Command_Label->isVisible());
    drawing.PopupMenu1->setCurrentIndex(drawing.PopupMenu1->findText(QStringLiteral("Circle by diameter")));
    const auto fieldRows = [&drawing] {
        std::set<int> rows;
        for (int64_t i = 0; i <= 8; ++i)
            rows.insert(drawing.Command_Input(i)->y());
        return rows.size();
    };
    for (const int width : { 536, 1100 }) {
        frame->resize(frame->width() - drawing.width() + width, frame->height());
        settle();
        ASSERT_EQ(drawing.width(), width);
        const QString at = QStringLiteral("WDessin %1 px wide with its command bar").arg(width);
        SCOPED_TRACE(at.toStdString());
        check(drawing, at);
        for (int64_t i = 0; i <= 8; ++i) {
            const QRect field = drawing.Command_Input(i)->geometry();
            const QRect label = drawing.data_Labels(i)->geometry();
            SCOPED_TRACE(drawing.data_Labels(i)->text().toStdString());
            EXPECT_LT(field.right(), drawing.ScrollBar2->x());
            EXPECT_EQ(label.left(), field.left());
            EXPECT_LT(label.bottom(), field.top());
            EXPECT_LT(drawing.Canvas1->geometry().bottom(), label.top());
            EXPECT_LT(field.bottom(), drawing.ScrollBar1->y());
            if (i > 0) {
                const QRect before = drawing.Command_Input(i - 1)->geometry();
                EXPECT_TRUE(before.top() < field.top()
                    || (before.top() == field.top() && before.right() < field.left()))
                    << "after the field at " << placeOf(before) << ", at " << placeOf(field);
            }
        }
        EXPECT_EQ(drawing.ScrollBar1->geometry().bottom(), drawing.height() - 1);
        if (width == 536)
            EXPECT_GE(fieldRows(), 2u);
        else
            EXPECT_EQ(fieldRows(), 1u);
    }
}

// The edit palette with an object of each kind shown: every kind whose rows differ, each the
// one shown in turn among the whole drawing selected, as the palette's arrows step through a
// selection.
TEST_F(TextWalk, TheEditPaletteShowsTheRowsOfEachKindWhole)
{
    if (!inWalk())
        GTEST_SKIP() << "run by TextsShowWhole.AtTheDesktopFont and TextsShowWhole.At125Percent";
    WDessin& w = *Module1::Dessin_Courant;
    road::User user;
    // Places of many digits, some below the origin, so that the values shown are long.
    user.chooseTool(Tools_Palette::Outil_Rect);
    user.drag(QPoint(200, 60), QPoint(300, 120));
    ui->answerWindow(QStringLiteral("DialogHachure")).press(QStringLiteral("PushButton1"));
    user.menu("ActionHachures");
    w.Add_Line(-1234.5678, 60.25, 160.75, -987.125, 1, 0, false, false, false, 0);
    w.Add_Oval(340.3333, 60.6666, -420.1234, 120.9876, 1, 0, 0, false, 0, 0);
    w.Add_RRect(460.1111, 60.2222, 1560.3333, 120.4444, 12.5, 20.25, 1, 0, 0, false, 0, 0);
    w.Add_Arc(110.123, 250.456, 50.789, 50.789, 10.5, 200.25, 1, 0, 0, false, false, false, false, 0, 0);
    w.Add_Arc(110.123, 250.456, 80.321, 40.654, 10.5, 200.25, 1, 0, 0, false, false, false, false, 0, 0);
    w.Add_Polygon(-200.5, 200.25, 1, 0, 0, false, false, 0, 0);
    w.Add_PointToPolygon(300.125, 200.75);
    w.Add_PointToPolygon(300.875, 280.5);
    w.Add_Spline(340.25, -200.5, 1490.75, 250.125, 1, 0, 0, false, false, 0, 0);
    w.Add_PointToPolygon(440.5, 250.25);
    w.Add_String(QStringLiteral("Note"), 560.5, 200.25, 12, 0, false, false, false, 0, 0, QString(), false,
        false, 0, 0, 0);
    w.Add_Pict(std::make_shared<vk::Picture>(40, 30), 600.125, 300.25, 6400.5, 330.75, QString());
    w.Add_ComposedLine(-1, 600.3333, 400.6666, -7000.125, 400.5, 7, QString(), 7, QString(), false, 100, 100);
    w.Ordonne_Liste();
    w.Empile_Undo();
    user.menu("EditSelectAll");
    ASSERT_GE(w.NbSelected, 12);

    Edit_Palette& palette = *Module1::Palette_Edit;
    checkShown(palette, QStringLiteral("Edit_Palette"));
    std::set<QString> kinds;
    for (int64_t shown = 1; shown <= w.NbSelected; ++shown) {
        kinds.insert(palette.Label15.text());
        check(palette, QStringLiteral("Edit_Palette showing ") + palette.Label15.text());
        QTest::mouseClick(&palette.BevelButton4, Qt::LeftButton);
        settle();
    }
    EXPECT_GE(kinds.size(), 10u) << "kinds shown: "
                                 << QStringList(kinds.begin(), kinds.end()).join(", ").toStdString();
}

// The walk at a size of the desktop's font, `dpi` the screen's logical resolution, in a program of
// its own on a 1600 x 1000 screen.
void walkAt(int dpi)
{
    if (inWalk())
        GTEST_SKIP() << "inside the walk";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment;
    environment.insert(QString::fromLatin1(WalkVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
        vktest::offscreenWithScreen(folder.path(), QSize(1600, 1000), dpi));
    const vktest::ChildRun child = vktest::runChild(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=TextWalk.*") }, environment);
    const std::string out = child.output.toStdString();
    ASSERT_TRUE(child.finished) << "at " << dpi << " dpi the walk " << child.verdict() << "\n" << out;
    EXPECT_TRUE(child.passed()) << "at " << dpi << " dpi: " << child.verdict() << "\n" << out;
    EXPECT_TRUE(child.output.contains(QLatin1String("[  PASSED  ] 4 tests"))) << "at " << dpi << " dpi:\n"
                                                                              << out;
}

TEST(TextsShowWhole, AtTheDesktopFont)
{
    walkAt(96);
}

TEST(TextsShowWhole, At125Percent)
{
    walkAt(120);
}

} // namespace
