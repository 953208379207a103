// The values the palettes show for every kind of object, in the running program: each object is
// drawn with its tool (or made by its command), and while it is the one shown no label or field
// of the edit, attributes or text palette reads "NaN" or "INF". The area of an open line is that
// of its closed outline; where that outline crosses itself there is no area, and none is shown.
// Nor does any window, or a measure's label, show such a value for a damaged drawing (an origin or
// an object's point that is no number or infinite, as a damaged file can hold).

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/translation/Translation.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/text/Text_Palette.h"
#include "platform/graphics/Picture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The texts that name a number that is none.
bool NotANumber(const QString& text)
{
    static const QRegularExpression word(
        QStringLiteral("\\b(nan|inf|infinity)\\b"), QRegularExpression::CaseInsensitiveOption);
    return text.contains(word);
}

// Every text of a label, field, list or button as it comes on screen or is painted, in any window
// of the program, that names a number that is none, with its window and control.
class ShownNotNumbers : public QObject {
public:
    ShownNotNumbers() { qApp->installEventFilter(this); }
    ~ShownNotNumbers() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (event->type() != QEvent::Show && event->type() != QEvent::Paint))
            return false;
        if (event->type() == QEvent::Show && widget->isWindow()) {
            for (QWidget* control : widget->findChildren<QWidget*>())
                note(*control);
        }
        note(*widget);
        return false;
    }
    QStringList texts;

private:
    void note(const QWidget& control)
    {
        QString text;
        if (const auto* l = qobject_cast<const QLabel*>(&control))
            text = l->text();
        else if (const auto* f = qobject_cast<const QLineEdit*>(&control))
            text = f->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(&control))
            text = c->currentText();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(&control))
            text = b->text();
        if (NotANumber(text))
            texts << control.window()->objectName() + QLatin1Char('.') + control.objectName()
                    + QStringLiteral(": ") + text;
    }
};

class EditPaletteValues : public vktest::RunningProgram {
protected:
    WDessin& w() const { return user.drawing(); }

    // A pencil stroke through the points, the button held from the first to the last.
    void stroke(std::initializer_list<QPoint> points)
    {
        user.pause();
        const QPoint first = *points.begin();
        user.hover(first);
        user.mouse(QEvent::MouseButtonPress, first, Qt::LeftButton);
        QPoint last = first;
        for (const QPoint p : points) {
            // Every few points on the way, as a hand moves.
            for (int step = 1; step <= 4; ++step)
                user.mouse(QEvent::MouseMove, last + (p - last) * step / 4, Qt::LeftButton);
            last = p;
        }
        user.mouse(QEvent::MouseButtonRelease, last, Qt::NoButton);
        settle();
    }

    // Every text that the palettes show, with the name of its control.
    static QStringList textsOf(std::initializer_list<QWidget*> palettes)
    {
        QStringList texts;
        for (QWidget* palette : palettes) {
            for (const QLabel* l : palette->findChildren<QLabel*>())
                texts << l->objectName() + QStringLiteral(": ") + l->text();
            for (const QLineEdit* f : palette->findChildren<QLineEdit*>())
                texts << f->objectName() + QStringLiteral(": ") + f->text();
            for (const QComboBox* c : palette->findChildren<QComboBox*>())
                texts << c->objectName() + QStringLiteral(": ") + c->currentText();
        }
        return texts;
    }
    // Those of the edit, attributes and text palettes.
    static QStringList shownTexts()
    {
        return textsOf(
            { Module1::Palette_Edit.get(), Module1::Palette_Attributs.get(), Module1::Palette_Text.get() });
    }
    static QStringList editTexts() { return textsOf({ Module1::Palette_Edit.get() }); }
    // The texts among them that name a number that is none.
    static QStringList notNumbers()
    {
        QStringList found;
        for (const QString& text : shownTexts())
            if (NotANumber(text))
                found << text;
        return found;
    }

    road::User user;
};

TEST_F(EditPaletteValues, NoKindShowsAValueThatIsNoNumber)
{
    // How each kind is made, as a user makes it; each ends with the new object shown.
    const auto dragged = [&](int64_t tool, QPoint from, QPoint to) {
        return [this, tool, from, to] {
            user.chooseTool(tool);
            user.drag(from, to);
        };
    };
    // A point list: its first side dragged, a click at the next point, a double click at the last.
    const auto clicked = [&](int64_t tool, QPoint first, QPoint second, QPoint next, QPoint last) {
        return [this, tool, first, second, next, last] {
            user.chooseTool(tool);
            user.drag(first, second);
            user.click(next);
            user.doubleClick(last);
        };
    };
    const std::pair<const char*, std::function<void()>> kinds[] = {
        { "line", dragged(Tools_Palette::Outil_Ligne, QPoint(60, 60), QPoint(160, 60)) },
        { "rectangle", dragged(Tools_Palette::Outil_Rect, QPoint(200, 60), QPoint(300, 120)) },
        { "hatch of the rectangle",
            [&] {
                // The hatch window's OK with what it proposes.
                ui->answerWindow(QStringLiteral("DialogHachure")).press(QStringLiteral("PushButton1"));
                user.menu("ActionHachures");
            } },
        { "oval", dragged(Tools_Palette::Outil_Ovale, QPoint(340, 60), QPoint(420, 120)) },
        { "rounded rectangle", dragged(Tools_Palette::Outil_RRect, QPoint(460, 60), QPoint(560, 120)) },
        { "arc",
            [&] {
                user.chooseTool(Tools_Palette::Outil_Arc);
                user.drag(QPoint(60, 200), QPoint(160, 200));
                user.drag(QPoint(160, 200), QPoint(60, 300));
            } },
        { "polygon",
            clicked(Tools_Palette::Outil_Polygone, { 200, 200 }, { 300, 200 }, { 300, 280 }, { 200, 280 }) },
        { "spline",
            clicked(Tools_Palette::Outil_Spline, { 340, 200 }, { 390, 200 }, { 440, 250 }, { 490, 200 }) },
        { "bezier",
            [&] {
                user.chooseTool(Tools_Palette::Outil_Bezier);
                user.drag(QPoint(60, 360), QPoint(160, 360));
                user.pause();
                user.hover(QPoint(200, 420));
                user.mouse(QEvent::MouseButtonPress, QPoint(200, 420), Qt::LeftButton);
                user.mouse(QEvent::MouseMove, QPoint(220, 440), Qt::LeftButton);
                user.mouse(QEvent::MouseButtonRelease, QPoint(220, 440), Qt::NoButton, Qt::ControlModifier);
                settle();
            } },
        { "open pencil line that crosses itself",
            [&] {
                user.chooseTool(Tools_Palette::Outil_Crayon);
                stroke({ QPoint(260, 360), QPoint(360, 460), QPoint(360, 360), QPoint(260, 460) });
            } },
        { "open pencil line",
            [&] {
                user.chooseTool(Tools_Palette::Outil_Crayon);
                stroke({ QPoint(400, 360), QPoint(500, 360), QPoint(500, 460) });
            } },
        { "text",
            [&] {
                user.chooseTool(Tools_Palette::Outil_Texte);
                user.click(QPoint(560, 200));
                QTest::keyClicks(w().EditField1, QStringLiteral("Note"));
                user.chooseTool(Tools_Palette::Outil_Fleche);
                user.click(QPoint(561, 205));
            } },
        { "picture",
            [&] {
                w().Add_Pict(std::make_shared<vk::Picture>(40, 30), 600, 300, 640, 330, QString());
                w().Ordonne_Liste();
                w().Empile_Undo();
                user.chooseTool(Tools_Palette::Outil_Fleche);
                user.click(QPoint(620, 315));
            } },
        { "composed line",
            [&] {
                w().Add_ComposedLine(-1, 600, 400, 700, 400, 7, QString(), 7, QString(), false, 100, 100);
                w().Ordonne_Liste();
                w().Empile_Undo();
                user.chooseTool(Tools_Palette::Outil_Fleche);
                user.click(QPoint(650, 400));
            } },
    };
    const Edit_Palette& palette = *Module1::Palette_Edit;
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        const int64_t before = w().Dim_Liste;
        make();
        ASSERT_GT(w().Dim_Liste, before);
        ASSERT_GE(w().NbSelected, 1);
        ASSERT_FALSE(palette.Label15.text().isEmpty()) << "the palette shows the object";
        EXPECT_EQ(notNumbers(), QStringList());
        if (QString::fromLatin1(kind).startsWith(QLatin1String("open pencil"))) {
            ASSERT_EQ(palette.Label25.text().toStdString(), "S =");
            EXPECT_EQ(palette.Label18.text().isEmpty(),
                QString::fromLatin1(kind).contains(QLatin1String("crosses")))
                << palette.Label18.text().toStdString();
        }
    }
}

// A drawing whose origin is no number and that holds a line of an infinite end, beside an open
// line crossing itself: the mouse position palette while a line is drawn, the edit palette on
// each object of the selection and the labels of Length, area and center show no "NaN" or "INF".
TEST_F(EditPaletteValues, NoWindowOrMeasureOfADamagedDrawingShowsAValueThatIsNoNumber)
{
    const ShownNotNumbers shown;
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double infinite = std::numeric_limits<double>::infinity();
    user.chooseTool(Tools_Palette::Outil_Crayon);
    stroke({ QPoint(260, 360), QPoint(360, 460), QPoint(360, 360), QPoint(260, 460) });
    w().Add_Line(100, 100, infinite, 160, 1, 0, false, false, false, 100);
    w().Ordonne_Liste();
    w().Empile_Undo();
    w().dx_origine = none;
    w().dy_origine = -infinite;

    if (!Module1::Palette_MousePosition || !Module1::Palette_MousePosition->isVisible())
        user.menu("WindowsMouseposition");
    ASSERT_TRUE(Module1::Palette_MousePosition && Module1::Palette_MousePosition->isVisible());
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(60, 60), QPoint(160, 90));
    user.hover(QPoint(200, 120));
    settle();
    ASSERT_EQ(w().Dim_Liste, 3);

    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.menu("EditSelectAll");
    ASSERT_EQ(w().NbSelected, 3);
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(&Module1::Palette_Edit->BevelButton4, Qt::LeftButton);
        settle();
        EXPECT_EQ(notNumbers(), QStringList());
    }
    user.menu("ActionLengthArea");
    settle();
    QStringList labels;
    for (int64_t i = 1; i <= w().Dim_Liste; ++i)
        if (const auto* text = dynamic_cast<const Objet_String*>(w().Liste_Objet(i).get()))
            labels << text->Texte;
    EXPECT_FALSE(labels.isEmpty());
    // Each label gives its number: a measure that has none gets no label.
    static const QRegularExpression measure(QStringLiteral("^[LPS] = -?[0-9]"));
    for (const QString& label : labels)
        EXPECT_TRUE(label.contains(measure) && !NotANumber(label)) << label.toStdString();
    EXPECT_EQ(shown.texts.join(QStringLiteral(", ")).toStdString(), "");
}

// Rotation... and Resize... leave the edit palette showing the object as it now is, as it shows it
// when the object is selected anew, not as it was before the command.
TEST_F(EditPaletteValues, RotationAndResizeShowTheNewValues)
{
    struct Command {
        const char* menu;
        const char* window;
        const char* typed;
    };
    for (const Command& c :
        { Command { "ActionRotate", "DialogRotate", "30" }, Command { "ActionScale", "DialogScale", "2" } }) {
        SCOPED_TRACE(c.menu);
        user.chooseTool(Tools_Palette::Outil_Rect);
        user.drag(QPoint(120, 100), QPoint(320, 220));
        ASSERT_EQ(w().NbSelected, 1);
        const QStringList before = editTexts();
        ui->answerWindow(QString::fromLatin1(c.window))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(c.typed))
            .press(QStringLiteral("PushButton1"));
        user.menu(c.menu);
        ASSERT_EQ(ui->unansweredCount(), 0);
        const QStringList shown = editTexts();
        EXPECT_NE(shown, before) << before.join(QStringLiteral(", ")).toStdString();

        // Let go and selected again: the palette reads the same.
        user.chooseTool(Tools_Palette::Outil_Fleche);
        user.click(QPoint(40, 420));
        ASSERT_EQ(w().NbSelected, 0);
        user.menu("EditSelectAll");
        ASSERT_EQ(w().NbSelected, 1);
        EXPECT_EQ(editTexts().join(QStringLiteral(", ")).toStdString(),
            shown.join(QStringLiteral(", ")).toStdString());
        user.menu("EditClear");
        ASSERT_EQ(w().Dim_Liste, 0);
    }
}

// The counter counts what the user made, on every road that changes the selection: a dimension,
// four grouped objects, reads as one group, a line drawn after it as one line, and the selection
// of both as two pieces, the last one made shown; grouped, the two are one piece, and each road
// from the tools, the pointer, the menus and the palette's own showing counts them so.
TEST_F(EditPaletteValues, TheCounterCountsTheSelectionInThePiecesTheUserMade)
{
    const Edit_Palette& e = *Module1::Palette_Edit;
    const auto counter = [&e] {
        return QString(e.Label16.Text.value() + u' ' + e.Label15.Text.value()).trimmed().toStdString();
    };
    const auto arrow = [this] { user.chooseTool(Tools_Palette::Outil_Fleche); };
    const auto dimension = [this](int y) {
        user.chooseTool(Tools_Palette::Outil_Cote);
        user.drag(QPoint(200, y), QPoint(300, y));
        user.click(QPoint(250, y + 40));
    };
    // A stroke of the lasso around the first dimension.
    const auto lasso = [&, this] {
        user.chooseTool(Tools_Palette::Outil_Lasso);
        stroke({ QPoint(180, 170), QPoint(340, 170), QPoint(340, 290), QPoint(180, 290), QPoint(180, 172) });
    };
    struct Step {
        const char* road;
        std::function<void()> act;
        const char* counter;
    };
    const Step steps[] = {
        { "a dimension drawn", [&] { dimension(200); }, "1/1 Group" },
        { "a line drawn",
            [this] {
                user.chooseTool(Tools_Palette::Outil_Ligne);
                user.drag(QPoint(60, 60), QPoint(160, 60));
            },
            "1/1 Line" },
        { "Select All", [this] { user.menu("EditSelectAll"); }, "2/2 Line" },
        { "a click on empty space",
            [&, this] {
                arrow();
                user.click(QPoint(500, 420));
            },
            "" },
        { "a click on the dimension line", [this] { user.click(QPoint(230, 240)); }, "1/1 Group" },
        { "a frame around both", [this] { user.drag(QPoint(40, 40), QPoint(340, 290)); }, "2/2 Line" },
        { "Group", [this] { user.menu("ActionGroup"); }, "1/1 Group" },
        { "Ungroup", [this] { user.menu("ActionUnGroup"); }, "2/2 Line" },
        { "Undo", [this] { user.menu("EditUndo"); }, "" },
        { "Redo", [this] { user.menu("EditRedo"); }, "" },
        { "a frame around the dimension", [this] { user.drag(QPoint(180, 170), QPoint(340, 290)); },
            "1/1 Group" },
        { "a lasso around the dimension", lasso, "1/1 Group" },
        // Hidden, the palette follows no object; shown again, it shows the selection made meanwhile.
        { "a dimension drawn while the palette is hidden, the palette shown again",
            [&, this] {
                user.menu("WindowsEdit");
                ASSERT_FALSE(e.isVisible());
                dimension(350);
                user.menu("WindowsEdit");
                ASSERT_TRUE(e.isVisible());
            },
            "1/1 Group" },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.road);
        step.act();
        EXPECT_EQ(counter(), step.counter);
        EXPECT_EQ(e.Label151.Text.value(), Translation::dc_Selected());
    }
    // The last dimension's values are shown with its count.
    EXPECT_FALSE(e.Label8.Text.value().isEmpty());
    EXPECT_EQ(w().NbSelected, 4);
}

// An object on a layer of an external reference, whose name carries the reference's before its
// own: the palette shows both ends of the name on its layer button and keeps its width, and the
// drawing window beside it keeps its place; the tooltip gives the name whole.
TEST_F(EditPaletteValues, ALongLayerNameKeepsThePaletteItsWidth)
{
    const QString name
        = QStringLiteral("Xref-Site-Survey-2026|A-WALL-EXTERIOR-CONCRETE-FULL-HEIGHT-NEW-WORK");
    const Edit_Palette& e = *Module1::Palette_Edit;
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(60, 60), QPoint(160, 60));
    ASSERT_EQ(w().NbSelected, 1);
    const int width = e.width();
    const QRect drawingWindow = w().parentWidget()->geometry();
    EXPECT_EQ(e.LayerButton.toolTip(), QString());

    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(QPoint(40, 420));
    w().Tab_Layers(w().Actif_Layer)->NameLayer = name;
    user.menu("EditSelectAll");
    ASSERT_EQ(w().NbSelected, 1);
    settle();
    const QString shown = e.LayerButton.Caption;
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Xref"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("WORK"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(e.LayerButton.toolTip(), name);
    EXPECT_EQ(e.width(), width);
    EXPECT_EQ(w().parentWidget()->geometry(), drawingWindow);
}

// Stepping through a selection of a short line and one of long values: the palette widens to
// show the long values whole, and gives the room back with the short line shown again.
TEST_F(EditPaletteValues, TheRoomOfLongValuesGoesBackWithThem)
{
    Edit_Palette& e = *Module1::Palette_Edit;
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(60, 60), QPoint(160, 60));
    ASSERT_EQ(w().NbSelected, 1);
    settle();
    const int width = e.width();
    w().Add_Line(-123456789.125, 60.25, 987654321.5, -987.125, 1, 0, false, false, false, 0);
    w().Ordonne_Liste();
    w().Empile_Undo();
    user.menu("EditSelectAll");
    ASSERT_EQ(w().NbSelected, 2);
    for (int shown = 0; shown < 4; ++shown) {
        QTest::mouseClick(&e.BevelButton4, Qt::LeftButton);
        settle();
        settle();
        const bool longValues = e.Label8.text().size() > 12;
        SCOPED_TRACE(e.Label8.text().toStdString());
        for (const QLabel* value : { &e.Label8, &e.Label9, &e.Label10, &e.Label11 }) {
            EXPECT_LE(
                QFontMetrics(value->font()).horizontalAdvance(value->text()), value->contentsRect().width())
                << value->objectName().toStdString();
            EXPECT_LT(value->geometry().right(), e.width());
        }
        if (longValues) {
            EXPECT_GT(e.width(), width);
        } else {
            EXPECT_EQ(e.width(), width);
        }
    }
}

} // namespace
