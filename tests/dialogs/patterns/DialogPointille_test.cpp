// The dash-pattern editor: its opening on entry 0, the fields and keys, the samples of the list
// drawn pixel by pixel, Apply's check and normalising, Cancel, the commit of the working copy
// when another row is picked and when the window closes, and the real window driven by QTest.

#include "ApplicationAsFound.h"
#include "dialogs/patterns/PatternWindows.h"
#include "support/PatternTables.h"

#include "common/Module1_Globals.h"
#include "dialogs/patterns/DialogPointille.h"
#include "model/styles/TPointille.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> valeurs(const vk::Array<double>& a)
{
    std::vector<double> v;
    for (int64_t i = 0; i <= a.LastIndex(); ++i)
        v.push_back(a(i));
    return v;
}

// The dark runs of row y of a picture: [first, last] pixel of each.
std::vector<std::pair<int, int>> runs(const QImage& image, int y, bool dark = true)
{
    std::vector<std::pair<int, int>> found;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool on = x < image.width() && (qGray(image.pixel(x, y)) < 128) == dark
            && qAlpha(image.pixel(x, y)) > 128;
        if (on && start < 0)
            start = x;
        if (!on && start >= 0) {
            found.emplace_back(start, x - 1);
            start = -1;
        }
    }
    return found;
}

class DialogPointilleTest : public vktest::ApplicationTest {
protected:
    ~DialogPointilleTest() override { vktest::closeWindow<DialogPointille>(); }

    static TPointille& entry(int64_t i) { return *Module1::Tab_Pointilles(i); }

    // What Edit > "Dashes..." does: shows the window and closes it once it is hidden.
    static void edit()
    {
        DialogPointille::Instance().ShowModal();
        DialogPointille::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void fillRows(
        vk::WindowScript& script, const std::vector<std::pair<const char*, const char*>>& rows)
    {
        for (size_t i = 0; i < rows.size(); ++i) {
            script.fill(DialogPointille::ElementName(QStringLiteral("LField"), static_cast<int64_t>(i)),
                QString::fromUtf8(rows[i].first));
            script.fill(DialogPointille::ElementName(QStringLiteral("EField"), static_cast<int64_t>(i)),
                QString::fromUtf8(rows[i].second));
        }
    }

    vktest::BuiltInPatternTables tables;
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogPointilleTest, OpensOnEntryZeroWithItsFieldsAndKeys)
{
    entry(0).Name = QStringLiteral("Axis");
    entry(0).Affecte({ 10, 5, 2, 5, 3, 3, 1, 1, 7, 7 });
    DialogPointille& window = DialogPointille::Instance();
    EXPECT_EQ(window.windowTitle(), "Dashes...");
    EXPECT_EQ(window.size(), QSize(415, 190));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window.Canvas1.geometry(), QRect(20, 20, 130, 150));
    EXPECT_EQ(window.SelectedLine, 0);
    EXPECT_EQ(window.TextField1.text(), "Axis");
    const char* shown[4][2] = { { "10", "5" }, { "2", "5" }, { "3", "3" }, { "1", "1" } };
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(window.LField(i).text(), shown[i][0]) << i;
        EXPECT_EQ(window.EField(i).text(), shown[i][1]) << i;
        EXPECT_EQ(window.LField(i).geometry(), QRect(184, 64 + 28 * static_cast<int>(i), 40, 22));
        EXPECT_EQ(window.EField(i).geometry(), QRect(228, 64 + 28 * static_cast<int>(i), 40, 22));
        EXPECT_EQ(window.Label_pixels(i).text(), "pixels");
    }
    EXPECT_EQ(valeurs(window.mvaleurs).size(), 10u) << "the fifth pair stays in the working copy";

    // Return applies (the window stays), Cancel brings the entry back, Close and Escape end it.
    scripted->answerWindow(QStringLiteral("DialogPointille"))
        .fill(QStringLiteral("LField(0)"), QStringLiteral("-4"))
        .key(Qt::Key_Return)
        .press(QStringLiteral("PushButton3"));
    window.ShowModal();
    EXPECT_EQ(window.LField(0).text(), "4");
    EXPECT_EQ(valeurs(window.mvaleurs), (std::vector<double> { 4, 5, 2, 5, 3, 3, 1, 1 }));
    scripted->answerWindow(QStringLiteral("DialogPointille"))
        .press(QStringLiteral("PushButton2"))
        .key(Qt::Key_Escape);
    window.ShowModal();
    EXPECT_EQ(window.LField(0).text(), "10");
    EXPECT_EQ(valeurs(window.mvaleurs).size(), 10u);
    EXPECT_EQ(scripted->unansweredCount(), 0);

    // Tab from the name goes through each row's dash and gap, then the buttons.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.TextField1.setFocus();
    const QWidget* order[] = { &window.LField(0), &window.EField(0), &window.LField(1), &window.EField(1),
        &window.LField(2), &window.EField(2), &window.LField(3), &window.EField(3), &window.PushButton1,
        &window.PushButton2, &window.PushButton3 };
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Each row's sample, one solid run per dash, each dash and gap moving the pen on by whole
// pixels; a line from x to x + d paints the pixels x to x + d - 1. The frame takes pixels 0 and 129.
TEST_F(DialogPointilleTest, TheListDrawsEachPatternAsWholePixelRuns)
{
    using Runs = std::vector<std::pair<int, int>>;
    const struct {
        std::vector<double> pattern;
        Runs painted;
    } cases[] = {
        { { 10, 5 },
            { { 0, 0 }, { 5, 14 }, { 20, 29 }, { 35, 44 }, { 50, 59 }, { 65, 74 }, { 80, 89 }, { 95, 104 },
                { 110, 119 }, { 129, 129 } } },
        { { 3, 2, 1, 2 },
            { { 0, 0 }, { 5, 7 }, { 10, 10 }, { 13, 15 }, { 18, 18 }, { 21, 23 }, { 26, 26 }, { 29, 31 },
                { 34, 34 }, { 37, 39 }, { 42, 42 }, { 45, 47 }, { 50, 50 }, { 53, 55 }, { 58, 58 },
                { 61, 63 }, { 66, 66 }, { 69, 71 }, { 74, 74 }, { 77, 79 }, { 82, 82 }, { 85, 87 },
                { 90, 90 }, { 93, 95 }, { 98, 98 }, { 101, 103 }, { 106, 106 }, { 109, 111 }, { 114, 114 },
                { 117, 119 }, { 129, 129 } } },
        { { 100, 50 }, { { 0, 0 }, { 5, 104 }, { 129, 129 } } },
        { { 200, 1 }, { { 0, 0 }, { 5, 119 }, { 129, 129 } } },
    };
    for (int64_t row = 0; row < 4; ++row) {
        vk::Array<double> v;
        for (double d : cases[row].pattern)
            v.Append(d);
        entry(row + 1).Affecte(v);
    }
    // No pair at all, or the single 0 of a new pattern: a solid sample, and the paint ends.
    entry(5).valeurs = vk::Array<double>();
    entry(6).Constructor();
    DialogPointille& window = DialogPointille::Instance();
    // In the selected row, the working copy: fractions move the pen by their whole part.
    window.mvaleurs = vk::Array<double>();
    window.mvaleurs.Append(2.5);
    window.mvaleurs.Append(2.5);
    const QImage shot = vktest::picture(window.Canvas1);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(runs(shot, 15 * (row + 1) + 7), cases[row].painted) << "row " << row + 1;
    for (const int row : { 5, 6 })
        EXPECT_EQ(runs(shot, 15 * row + 7), (Runs { { 0, 0 }, { 5, 119 }, { 129, 129 } })) << row;

    // The selected row: a black band over its 15 pixel lines, the working copy in white.
    for (const int y : { 1, 7, 14 })
        EXPECT_EQ(runs(shot, y).front(), std::make_pair(0, y == 7 ? 4 : 129)) << y;
    const Runs white = runs(shot, 7, false);
    ASSERT_GE(white.size(), 3u);
    EXPECT_EQ(Runs(white.begin(), white.begin() + 3), (Runs { { 5, 6 }, { 9, 10 }, { 13, 14 } }));
    EXPECT_EQ(runs(shot, 15 + 3), (Runs { { 0, 0 }, { 129, 129 } })) << "other rows have no band";

    // The dark appearance: grey bands and light samples.
    Module1::Fl_DarkMode = true;
    const QImage dark = vktest::picture(window.Canvas1);
    EXPECT_EQ(QColor(dark.pixel(60, 3)), QColor(180, 180, 180));
    EXPECT_EQ(QColor(dark.pixel(6, 7)), QColor(29, 29, 29));
    EXPECT_EQ(QColor(dark.pixel(60, 18)), QColor(80, 80, 80));
    EXPECT_EQ(QColor(dark.pixel(6, 22)), QColor(238, 238, 238));
    EXPECT_EQ(QColor(dark.pixel(0, 18)), QColor(127, 127, 127));
}

TEST_F(DialogPointilleTest, ApplyChecksAndNormalisesTheFieldsWithoutWritingTheTable)
{
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> rows;
        std::vector<double> kept;
        bool refused;
    } cases[] = {
        { "rows move up", { { "10", "5" }, { "", "" }, { "2", "5" }, { "", "" } }, { 10, 5, 2, 5 }, false },
        { "sizes of negative values", { { "-4", "3" }, { "", "" }, { "", "" }, { "", "" } }, { 4, 3 },
            false },
        { "fractions kept", { { "2.4", "1" }, { "", "" }, { "", "" }, { "", "" } }, { 2.4, 1 }, false },
        { "a half row dropped", { { "6", "" }, { "5", "5" }, { "", "" }, { "", "" } }, { 5, 5 }, false },
        { "dashes without gaps", { { "6", "" }, { "7", "0" }, { "", "" }, { "", "" } }, {}, false },
        { "nothing", { { "", "" }, { "0", "0" }, { "", "" }, { "", "" } }, { 30, 15, 5, 15 }, true },
        { "rows under a pixel", { { "0.4", "0.4" }, { "0.4", "0.4" }, { "", "" }, { "", "" } },
            { 30, 15, 5, 15 }, true },
        { "no finite number", { { "INF", "5" }, { "1e999", "" }, { "", "" }, { "", "" } }, {}, false },
    };
    for (const auto& c : cases) {
        DialogPointille& window = DialogPointille::Instance();
        vk::WindowScript& script = scripted->answerWindow(QStringLiteral("DialogPointille"));
        fillRows(script, c.rows);
        script.fill(QStringLiteral("TextField1"), QStringLiteral("Mine"))
            .press(QStringLiteral("PushButton1"));
        script.press(QStringLiteral("PushButton3"));
        if (c.refused)
            scripted->answerMessage(vk::MessageButton::Action);
        const int64_t beeps = scripted->beepCount();
        const qsizetype asked = scripted->requests().size();
        window.ShowModal();
        EXPECT_EQ(valeurs(window.mvaleurs), c.kept) << c.name;
        EXPECT_EQ(valeurs(entry(0).valeurs), (std::vector<double> { 30, 15, 5, 15 })) << c.name;
        EXPECT_EQ(scripted->beepCount() - beeps, c.refused ? 1 : 0) << c.name;
        if (c.refused) {
            ASSERT_EQ(scripted->requests().size(), asked + 2) << c.name;
            EXPECT_EQ(
                scripted->requests()[asked + 1].message.Message, "Some value must be greater than zero!");
            EXPECT_EQ(window.mName, "") << c.name;
        } else {
            EXPECT_EQ(window.mName, "Mine") << c.name;
        }
        // The fields show the working copy as Apply left it.
        for (int64_t i = 0; i < 4; ++i) {
            const bool pair = 2 * i + 1 < static_cast<int64_t>(c.kept.size());
            EXPECT_EQ(window.LField(i).text(), pair ? QString::number(c.kept[2 * i]) : QString())
                << c.name << i;
        }
        window.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing commits the working copy, made whole.
        if (!c.refused) {
            std::vector<double> stored;
            for (double v : c.kept)
                stored.push_back(std::round(v));
            EXPECT_EQ(valeurs(entry(0).valeurs), stored) << c.name;
            EXPECT_EQ(entry(0).Name, "Mine");
        }
        Defauts::Remplit_Pointilles();
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// Typing, then Apply: the fields normalised, the table untouched; a press in the selected row
// does nothing, one in the next row commits the working copy and loads that row.
TEST_F(DialogPointilleTest, APressInAnotherRowCommitsTheWorkingCopyAndLoadsThatRow)
{
    entry(1).Name = QStringLiteral("Second");
    DialogPointille& window = DialogPointille::Instance();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto type = [](QLineEdit& field, const QString& text) {
        field.selectAll();
        QTest::keyClicks(&field, text);
    };
    type(window.LField(0), QStringLiteral("10"));
    type(window.EField(0), QStringLiteral("5"));
    window.LField(1).clear();
    window.EField(1).clear();
    type(window.LField(2), QStringLiteral("2"));
    type(window.EField(2), QStringLiteral("5"));
    window.LField(3).clear();
    window.EField(3).clear();
    type(window.TextField1, QStringLiteral("my dash"));
    EXPECT_EQ(window.TextField1.text(), "mydash") << "spaces vanish as they are typed";
    QTest::keyClick(&window.TextField1, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.LField(1).text(), "2");
    EXPECT_EQ(window.EField(1).text(), "5");
    EXPECT_EQ(window.LField(2).text(), "");
    EXPECT_EQ(valeurs(entry(0).valeurs), (std::vector<double> { 30, 15, 5, 15 }));

    // Typed, not applied: a repaint keeps it; a press in the selected row too.
    type(window.LField(3), QStringLiteral("7"));
    window.Canvas1.repaint();
    QTest::mouseClick(&window.Canvas1, Qt::LeftButton, {}, QPoint(60, 14));
    EXPECT_EQ(window.LField(3).text(), "7");
    EXPECT_EQ(window.SelectedLine, 0);
    EXPECT_EQ(valeurs(entry(0).valeurs), (std::vector<double> { 30, 15, 5, 15 }));

    // The row that owns y = 15 is row 1. The fields are read first: LField(3) has no gap.
    QTest::mouseClick(&window.Canvas1, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_EQ(window.SelectedLine, 1);
    EXPECT_EQ(valeurs(entry(0).valeurs), (std::vector<double> { 10, 5, 2, 5 }));
    EXPECT_EQ(entry(0).Name, "mydash");
    EXPECT_EQ(window.TextField1.text(), "Second");
    EXPECT_EQ(window.LField(0).text(), "40");
    EXPECT_EQ(window.EField(0).text(), "5");

    QTest::mouseClick(&window.Canvas1, Qt::LeftButton, {}, QPoint(60, 149));
    EXPECT_EQ(window.SelectedLine, 9);
    window.hide();
}

// Refused fields, then another row: the entry left receives the working copy as it was.
TEST_F(DialogPointilleTest, RefusedFieldsLeaveTheEntryAsItWasLoaded)
{
    entry(0).Affecte({ 2.6, 3, 7, 1 }); // stored whole: 3, 3, 7, 1
    scripted->answerWindow(QStringLiteral("DialogPointille"))
        .fill(QStringLiteral("LField(0)"), QStringLiteral("0"))
        .fill(QStringLiteral("EField(0)"), QStringLiteral("0"))
        .fill(QStringLiteral("LField(1)"), QStringLiteral(""))
        .fill(QStringLiteral("EField(1)"), QStringLiteral(""))
        .fill(QStringLiteral("TextField1"), QStringLiteral("lost"))
        .click(QStringLiteral("Canvas1"), QPoint(10, 40))
        .press(QStringLiteral("PushButton3"));
    scripted->answerMessage(vk::MessageButton::Action);
    edit();
    EXPECT_EQ(scripted->beepCount(), 1);
    EXPECT_EQ(valeurs(entry(0).valeurs), (std::vector<double> { 3, 3, 7, 1 }));
    EXPECT_EQ(entry(0).Name, "");
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// Closing without Apply or a change of row: what was typed is lost, the entry keeps all its
// pairs, made whole; the next opening starts again at entry 0.
TEST_F(DialogPointilleTest, ClosingCommitsTheWorkingCopyNotTheFields)
{
    entry(0).valeurs = vk::Array<double>();
    for (double v : { 10.4, 5.0, 2.0, 5.0, 3.0, 3.0, 1.0, 1.0, 7.0, 7.0, 9.0, 0.3 })
        entry(0).valeurs.Append(v); // as a preferences file may hold it
    scripted->answerWindow(QStringLiteral("DialogPointille"))
        .fill(QStringLiteral("LField(0)"), QStringLiteral("99"))
        .press(QStringLiteral("PushButton3"));
    edit();
    EXPECT_EQ(valeurs(entry(0).valeurs), (std::vector<double> { 10, 5, 2, 5, 3, 3, 1, 1, 7, 7, 9, 0 }))
        << "made whole as the table keeps it: (9, 0.3) passes as (9, 0)";

    // A change of row takes the four rows shown; the reopened window is on entry 0 again.
    scripted->answerWindow(QStringLiteral("DialogPointille"))
        .fill(QStringLiteral("LField(0)"), QStringLiteral("99"))
        .click(QStringLiteral("Canvas1"), QPoint(10, 100))
        .press(QStringLiteral("PushButton3"));
    edit();
    EXPECT_EQ(valeurs(entry(0).valeurs), (std::vector<double> { 99, 5, 2, 5, 3, 3, 1, 1 }));
    EXPECT_EQ(DialogPointille::Instance().SelectedLine, 0);
    EXPECT_EQ(scripted->unansweredCount(), 0);
}
