// One-letter tool shortcuts: runs through a family counted in ticks of a 60 Hz clock.

#include "palettes/ToolsPaletteFixture.h"

#include "palettes/snap/Attir_Palette.h"

#include "palettes/edit/Edit_Palette.h"

#include <functional>

namespace {

// One keystroke of a run: the key, the ticks since the keystroke before it, and the tool that must
// be current afterwards.
struct Frappe {
    const char* key;
    int64_t ticksAfterPrevious;
    int64_t tool;
};

// Each repeat within the time limit moves one step along the family, and the step after the last
// member returns to the first: l gives 2, 4, 11, 18 and then 2 again. A gap of 44 ticks still
// continues a run, while 45 starts it over.
TEST_F(ToolsPaletteTest, RepeatedKeysRunThroughTheirFamily)
{
    const struct {
        const char* what;
        std::vector<Frappe> keys;
    } runs[] = {
        { "l five times",
            { { "l", 0, 2 }, { "l", 10, 4 }, { "l", 10, 11 }, { "l", 10, 18 }, { "l", 10, 2 } } },
        { "q seven times",
            { { "q", 0, 10 }, { "q", 10, 31 }, { "q", 10, 35 }, { "q", 10, 36 }, { "q", 10, 37 },
                { "q", 10, 32 }, { "q", 10, 10 } } },
        { "u four times", { { "u", 0, 12 }, { "u", 10, 33 }, { "u", 10, 34 }, { "u", 10, 12 } } },
        { "a three times", { { "a", 0, 1 }, { "a", 10, 16 }, { "a", 10, 1 } } },
        { "upper case as lower", { { "R", 0, 3 }, { "R", 10, 19 } } },
        { "44 ticks apart", { { "l", 0, 2 }, { "l", 44, 4 } } },
        { "45 ticks apart", { { "l", 0, 2 }, { "l", 45, 2 } } },
        { "another key", { { "l", 0, 2 }, { "r", 10, 3 } } },
        { "z always zoom",
            { { "z", 0, 9 }, { "z", 10, 9 }, { "z", 10, 9 }, { "z", 10, 9 }, { "z", 10, 9 } } },
        { "m", { { "m", 0, 13 }, { "m", 10, 8 }, { "m", 10, 38 }, { "m", 10, 17 } } },
    };
    int64_t now = 100000;
    for (const auto& run : runs) {
        // A gap of 1000 ticks is far above the 44 that still continue a run, so a case starting
        // with the key that ended the previous one begins at its first tool.
        now += 1000; // a new run
        for (const Frappe& k : run.keys) {
            now += k.ticksAfterPrevious;
            // The time is passed in as an argument, so the limits are tested to the tick without
            // waiting.
            palette().KeyPressed(QString::fromLatin1(k.key), now);
            EXPECT_EQ(palette().Tool_Selected, k.tool) << run.what;
        }
        // Going back to tool 0 keeps the last tool of one run from passing for the first result of
        // the next.
        palette().DoSelectTools(0);
    }
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(ToolsPaletteTest, ARunGoesOnThroughRefusedChoicesAndOtherKeysChooseNothing)
{
    Module1::Fl_Action_En_Cours = true;
    // This press is refused because an action is under way, but the key and its time are still
    // recorded. The press 10 ticks later therefore counts as the second and gives 22.
    palette().KeyPressed(QStringLiteral("o"), 5000);
    Module1::Fl_Action_En_Cours = false;
    palette().KeyPressed(QStringLiteral("o"), 5010);
    EXPECT_EQ(palette().Tool_Selected, 22) << "the refused first key still counted";

    palette().KeyPressed(QStringLiteral("x"), 5020);
    palette().KeyPressed(QStringLiteral("x"), 5030);
    EXPECT_EQ(palette().Tool_Selected, 22);
    // The letter x chooses nothing, yet it is counted like other keys: two presses 10 ticks apart
    // give 2.
    EXPECT_EQ(palette().Nb_Same_Key, 2);
}

TEST_F(ToolsPaletteTest, TheSpaceBarAsksForTheOptionsOfTheCurrentTool)
{
    // The timer must be off beforehand, or its being active after the space bar would prove
    // nothing.
    palette().Timer1().setRunMode(vk::Timer::Off);
    palette().KeyPressed(QStringLiteral(" "), 7000);
    EXPECT_TRUE(palette().Timer1().isActive());
}

TEST_F(ToolsPaletteTest, WithoutADrawingAKeyTypedInThePaletteGoesToTheSnapsThenBeeps)
{
    Module1::Palette_Attir = vk::Ref<Attir_Palette>::make();
    Module1::Dessin_Courant = nullptr;
    const bool intersections = Module1::Fl_Attir_Intersection;
    const int64_t beeps = ui->beepCount();
    // The result is true because the key was dealt with, here by the snap palette, which is asked
    // first. The tools palette never gets the letter, so there is no beep.
    EXPECT_TRUE(palette().Event_KeyDown(QStringLiteral("i")));
    EXPECT_EQ(Module1::Fl_Attir_Intersection, !intersections) << "the snap palette took its letter";
    EXPECT_EQ(ui->beepCount(), beeps);
    // The snap palette has no use for r, so the letter goes on to the tools palette. The result is
    // again true, although no tool could be chosen.
    EXPECT_TRUE(palette().Event_KeyDown(QStringLiteral("r")));
    EXPECT_EQ(Module1::Fl_Attir_Intersection, !intersections);
    EXPECT_EQ(ui->beepCount(), beeps + 1) << "the tools palette, with no drawing, beeped";
    EXPECT_EQ(palette().Tool_Selected, 0);
}

} // namespace

// Without a drawing, a letter typed on another palette reaches the tools palette, which then has
// no drawing to choose a tool for and beeps.
TEST_F(ToolsPaletteTest, WithoutADrawingTheOtherPalettesHandLettersToTheToolsPalette)
{
    // The text case calls through this shared reference, so a palette has to be there before the
    // loop runs.
    Module1::Palette_Text = vk::Ref<Text_Palette>::make();
    Module1::Dessin_Courant = nullptr;
    const struct {
        const char* palette;
        const char* key;
        std::function<void(const QString&)> type;
    } cases[] = {
        { "edit", "r", [](const QString& k) { Module1::Palette_Edit->Event_KeyDown(k); } },
        { "text", "o", [](const QString& k) { Module1::Palette_Text->Event_KeyDown(k); } },
        { "attributes", "d", [](const QString& k) { Module1::Palette_Attributs->Palette_KeyDown(k); } },
    };
    for (const auto& c : cases) {
        const int64_t beeps = ui->beepCount();
        c.type(QString::fromLatin1(c.key));
        // Last_Key belongs to the tools palette, so finding the letter there shows that it was
        // handed on and that the beep did not come from the palette typed in.
        EXPECT_EQ(palette().Last_Key, QString::fromLatin1(c.key)) << c.palette;
        // The count rises by exactly one, so the palette handing the letter over adds no beep of
        // its own.
        EXPECT_EQ(ui->beepCount(), beeps + 1) << c.palette;
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}
