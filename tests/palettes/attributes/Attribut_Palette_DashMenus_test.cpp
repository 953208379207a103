// The menus of the dash and arrow swatch: which one a press opens, the dash patterns and the
// custom pattern, and the arrow heads with the arrow-head editor.

#include "palettes/PaletteFixture.h"

#include "dialogs/styles/DialogArrow.h"
#include "dialogs/styles/DialogOtherPointille.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"

#include "TestSupport.h"

#include <functional>
#include <vector>

using vktest::AttributesFixture;

namespace {

class SwatchMenus : public AttributesFixture {
protected:
    SwatchMenus()
        : savedPatterns(Module1::Tab_Pointilles)
        , savedArrows(Module1::Tab_Arrows)
    {
        Module1::Tab_Pointilles = vk::Array<vk::Ref<TPointille>>(9);
        for (int64_t k = 0; k < 10; ++k) {
            Module1::Tab_Pointilles(k) = vk::Ref<TPointille>::make();
            Module1::Tab_Pointilles(k)->Affecte({ double(k + 2), 3 });
        }
        Module1::Tab_Arrows = vk::Array<vk::Ref<TArrow>>(15);
        for (int64_t k = 0; k < 16; ++k) {
            auto head = vk::Ref<TArrow>::make();
            head->Type = 1 + k % 3;
            head->Longueur1 = 5 + k;
            head->Longueur2 = 4;
            head->Angle = 20;
            Module1::Tab_Arrows(k) = head;
        }
        d->Add_Line(0, 0, 20, 0, 1, 7, false, false, false, 100); // object 3
        d->Array_UndoData.RemoveAll();
    }
    ~SwatchMenus() override
    {
        Module1::Tab_Pointilles = savedPatterns;
        Module1::Tab_Arrows = savedArrows;
    }

    // The tags and texts of the menu a press at x shows (the menu is dismissed).
    struct Shown {
        std::vector<int64_t> tags;
        QStringList texts;
    };
    Shown menuAt(int64_t x)
    {
        Shown shown;
        inNextMenu(-1);
        p().CDottedLine_MouseDown(x);
        for (const vk::MenuRow& row : lastMenu()) {
            shown.tags.push_back(row.Tag);
            shown.texts << row.Text;
        }
        return shown;
    }
    // Chooses the row at `item` of the menu a press at x shows (-1: dismisses it); the user then
    // answers the window the row opens as `play` says.
    void chooseAt(int64_t x, int item, const char* window = nullptr,
        const std::function<void(vk::WindowScript&)>& play = {})
    {
        const std::vector<int64_t> tags = item < 0 ? std::vector<int64_t>() : menuAt(x).tags;
        ui->answerMenu(item < 0 ? std::nullopt : std::optional<int64_t>(tags.at(static_cast<size_t>(item))));
        if (window != nullptr)
            play(ui->answerWindow(QString::fromLatin1(window)));
        p().CDottedLine_MouseDown(x);
        EXPECT_EQ(ui->unansweredCount(), 0) << ui->requests().last().fault.toStdString();
    }
    std::vector<double> dash() const
    {
        std::vector<double> v;
        for (int64_t i = 0; i < p().DottedLine->valeurs.Count(); ++i)
            v.push_back(p().DottedLine->valeurs(i));
        return v;
    }
    Attribut_Palette& p() const { return *Module1::Palette_Attributs; }

    vk::Array<vk::Ref<TPointille>> savedPatterns;
    vk::Array<vk::Ref<TArrow>> savedArrows;
};

std::vector<int64_t> range(int64_t from, int64_t to)
{
    std::vector<int64_t> v;
    for (int64_t i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

TEST_F(SwatchMenus, ThePressPositionChoosesTheMenu)
{
    p().fl_ObjectWithArrow = true;
    const std::vector<int64_t> arrows = range(-1, 16);
    const std::vector<int64_t> dashes = range(-1, 10);
    EXPECT_EQ(menuAt(20).tags, arrows);
    EXPECT_EQ(menuAt(21).tags, dashes);
    EXPECT_EQ(menuAt(121).tags, dashes);
    EXPECT_EQ(menuAt(122).tags, arrows);
    p().fl_ObjectWithArrow = false;
    EXPECT_EQ(menuAt(0).tags, dashes);
    EXPECT_EQ(menuAt(141).tags, dashes);
}

TEST_F(SwatchMenus, DashItemsAreNamedOnlyWhenTheTableNamesAPattern)
{
    for (const QString& text : menuAt(60).texts)
        EXPECT_TRUE(text.isEmpty());
    Module1::Tab_Pointilles(4)->Name = QStringLiteral("Axis");
    const QStringList texts = menuAt(60).texts;
    EXPECT_EQ(texts,
        QStringList({ "Continuous", "Dash 1", "Dash 2", "Dash 3", "Dash 4", "Axis", "Dash 6", "Dash 7",
            "Dash 8", "Dash 9", "Dash 10", "" }));
}

// The swatches keep the size they are drawn for, 120 x 20 for a pattern and 60 x 20 for an arrow
// head: the continuous line spans the whole pattern swatch, the bare line of the start menu runs
// from 10 to 55. (That a menu shows a picture at its own size is the menu pictures' own test.)
TEST_F(SwatchMenus, TheSwatchesShowAtTheirOwnSize)
{
    const struct {
        int64_t x; // where the swatch is pressed
        QSize size; // of the first row's picture
        int width; // of its line
    } cases[] = { { 60, { 120, 20 }, 120 }, { 5, { 60, 20 }, 45 } };
    p().fl_ObjectWithArrow = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        inNextMenu(-1);
        p().CDottedLine_MouseDown(c.x);
        ASSERT_FALSE(lastMenu().isEmpty());
        const QPixmap& picture = lastMenu().at(0).Picture;
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), c.size);
        const QImage shown = picture.toImage();
        const QRect drawn = vktest::pixelExtent(
            shown, [](const QColor& pixel) { return pixel.alpha() > 0 && qGray(pixel.rgb()) < 200; });
        EXPECT_NEAR(drawn.width() / picture.devicePixelRatio(), c.width, 1);
    }
}

TEST_F(SwatchMenus, AChosenPatternGoesToThePaletteAndTheSelection)
{
    select({ 1, 2 });
    chooseAt(60, 3); // table pattern 2
    EXPECT_EQ(dash(), (std::vector<double> { 4, 3 }));
    EXPECT_TRUE(object(1).isPointille);
    EXPECT_FALSE(object(2).isPointille) << "texts stay undashed";
    EXPECT_EQ(undoSteps(), 1);

    chooseAt(60, 0); // continuous
    EXPECT_TRUE(dash().empty());
    EXPECT_FALSE(object(1).isPointille);
    EXPECT_EQ(undoSteps(), 2);

    chooseAt(60, -1); // dismissed
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(SwatchMenus, TheCustomPatternReadsPairsOfPositiveLengths)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    struct Case {
        std::vector<const char*> fields;
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        { { "30", "15" }, { 30, 15 } },
        { { "2,6", "1,4" }, { 3, 1 } },
        { { "30", "15", "0", "5", "10", "5" }, { 30, 15, 10, 5 } },
        { { "10", "5", "", "3", "2", "2" }, { 10, 5, 2, 2 } },
        { { "10", "5", "abc", "3", "2", "2" }, { 10, 5, 2, 2 } },
        // A length beyond any number is no length.
        { { "30", "15", "INF", "5", "1e400", "5" }, { 30, 15 } },
        { { "0", "15", "30", "15" }, {} },
    };
    select({ 3 });
    for (const Case& c : cases) {
        chooseAt(60, 11, "DialogOtherPointille", [&c](vk::WindowScript& s) {
            for (size_t i = 0; i < 8; ++i)
                s.fill(QStringLiteral("mEditField(%1)").arg(i),
                    i < c.fields.size() ? QString::fromLatin1(c.fields[i]) : QString());
            s.press("PushButton1");
        });
        EXPECT_EQ(dash(), c.expected) << c.fields.size();
        // An empty pattern is the continuous line, never a dash without lengths.
        EXPECT_EQ(object(3).isPointille, !c.expected.empty());
    }
    EXPECT_EQ(undoSteps(), 7);
    EXPECT_FALSE(DialogOtherPointille::Existe());
}

TEST_F(SwatchMenus, CancellingTheCustomPatternChangesNothing)
{
    p().DottedLine->Affecte({ 8, 4 });
    select({ 1, 3 });
    chooseAt(60, 11, "DialogOtherPointille", [](vk::WindowScript& s) {
        s.fill("mEditField(0)", "50").fill("mEditField(1)", "50").press("PushButton2");
    });
    EXPECT_EQ(dash(), (std::vector<double> { 8, 4 }));
    EXPECT_FALSE(object(1).isPointille);
    EXPECT_FALSE(object(3).isPointille);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(SwatchMenus, ATableHeadGoesToTheStartOfTheSelectedLines)
{
    p().fl_ObjectWithArrow = true;
    select({ 1, 3 });
    chooseAt(5, 1); // table head 0
    const TArrow& entry = *Module1::Tab_Arrows(0);
    EXPECT_EQ(p().ArrowBegin->Type, entry.Type);
    EXPECT_NE(p().ArrowBegin.get(), &entry) << "the palette keeps its own copy";
    for (int64_t i : { 1, 3 }) {
        auto* line = dynamic_cast<Objet_Line*>(&object(i));
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->FlecheD) << i;
        EXPECT_EQ(line->FlecheD->Longueur1, entry.Longueur1);
        EXPECT_NE(line->FlecheD.get(), &entry);
        EXPECT_FALSE(line->FlecheF && line->FlecheF->Type > 0);
    }
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(SwatchMenus, NoArrowKeepsTheHeadsOtherValues)
{
    p().fl_ObjectWithArrow = true;
    p().ArrowEnd->Affecte_avec(Module1::Tab_Arrows(5));
    p().ArrowEnd->Nombre = 3;
    p().ArrowEnd->fl_rempli = true;
    chooseAt(130, 0);
    EXPECT_EQ(p().ArrowEnd->Type, 0);
    EXPECT_EQ(p().ArrowEnd->Longueur1, Module1::Tab_Arrows(5)->Longueur1);
    EXPECT_EQ(p().ArrowEnd->Nombre, 3);
    EXPECT_TRUE(p().ArrowEnd->fl_rempli);
}

TEST_F(SwatchMenus, TheEditEntryEditsTheTableOrThePalettesHead)
{
    p().fl_ObjectWithArrow = true;
    const TArrow* entry = Module1::Tab_Arrows(0).get();

    // A drawing with nothing selected: the table is edited, the palette's heads stay.
    chooseAt(5, 17, "DialogArrow", [](vk::WindowScript& s) {
        s.fill("dim1EditField", "40").press("PushButton1").press("PushButton3");
    });
    EXPECT_EQ(Module1::Tab_Arrows(0).get(), entry);
    EXPECT_EQ(Module1::Tab_Arrows(0)->Longueur1, 40);
    EXPECT_EQ(p().ArrowBegin->Type, 0);
    EXPECT_EQ(p().fl_doEditArrow, 0);

    // A selection: the end head is edited; a confirmation applies it, a cancellation nothing.
    select({ 1 });
    chooseAt(130, 17, "DialogArrow", [](vk::WindowScript& s) {
        s.check("RB_arrow").fill("dim1EditField", "12").press("PushButton1");
    });
    EXPECT_EQ(p().fl_doEditArrow, 0);
    EXPECT_EQ(p().ArrowEnd->Type, 2);
    EXPECT_EQ(p().ArrowEnd->Longueur1, 12);
    EXPECT_EQ(Module1::Tab_Arrows(0)->Longueur1, 40) << "the table stays";
    auto& line = dynamic_cast<Objet_Line&>(object(1));
    ASSERT_TRUE(line.FlecheF);
    EXPECT_EQ(line.FlecheF->Longueur1, 12);
    EXPECT_EQ(undoSteps(), 1);
    chooseAt(130, 17, "DialogArrow", [](vk::WindowScript& s) {
        s.fill("dim1EditField", "99").press("PushButton3");
    });
    EXPECT_EQ(p().ArrowEnd->Longueur1, 12);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_FALSE(DialogArrow::Existe());

    // No drawing: the palette's head is edited.
    Module1::Dessin_Courant = nullptr;
    chooseAt(5, 17, "DialogArrow", [](vk::WindowScript& s) {
        s.check("RB_triangle").fill("dim1EditField", "7").press("PushButton1");
    });
    EXPECT_EQ(p().ArrowBegin->Type, 6);
    EXPECT_EQ(p().ArrowBegin->Longueur1, 7);
}

} // namespace
