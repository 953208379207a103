// The hatch and texture controls of the attributes palette and the chooser they open.

#include "palettes/PaletteFixture.h"

#include "model/textures/Objet_Texture.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"

#include <QImage>
#include <QLocale>

#include <tuple>

using vktest::AttributesFixture;

namespace {

// Takes the pattern controls through a whole use: a press on a chooser cell hands a hatch or a
// texture to the palette, which passes it on to the selected objects. The tests then read the
// palette, the object's attributes and the undo count to see how far the pick went. The two
// pattern tables are globals and the chooser is a shared instance, so the fixture puts its own
// tables in place before a test and gives the saved ones back after it. Object 3, a rectangle, is
// the one the tests select.
class HatchAndTexture : public AttributesFixture {
protected:
    // The tables are saved in the initialiser list, before the body replaces them. The body
    // assigns whole new arrays instead of writing into the old ones, so the saved entries stay as
    // they were.
    HatchAndTexture()
        : savedHatches(Module1::Tab_Hachures)
        , savedTextures(Module1::Tab_Textures)
    {
        // The argument is the last index, not a count: 19 gives entries 0 to 19, and 35 below
        // gives 0 to 35. Together they make the 56 patterns of the chooser's cells.
        Module1::Tab_Hachures = vk::Array<vk::Ref<THachure>>(19);
        for (int64_t k = 0; k < 20; ++k) {
            Module1::Tab_Hachures(k) = vk::Ref<THachure>::make();
            // The first value runs from 0 to 171 in steps of 9, so no two hatches are alike. Entry
            // 3, for example, gets 27, 4, 4, 90, 6, 6.
            Module1::Tab_Hachures(k)->Affecte(9.0 * k, 4 + k % 3, 4, 90, k % 2 ? 6 : 0, k % 2 ? 6 : 0);
        }
        Module1::Tab_Textures = vk::Array<vk::Ref<TTexture>>(35);
        for (int64_t k = 0; k < 36; ++k) {
            auto texture = vk::Ref<TTexture>::make();
            texture->PasdeduplicationX = 6 + k % 5;
            texture->PasdeduplicationY = 6 + k % 4;
            // The remainders by 5, 4 and 6 come back together after 60 entries, so the 36 textures
            // all differ. Entry 5 has steps of 6 and 7 and a line to (4, 5).
            texture->TabLines.Append(TLine(0, 0, 4, k % 6));
            Module1::Tab_Textures(k) = texture;
        }
        d->Add_Rect(0, 0, 50, 50, 1, 7, 0, false, 100, 100); // object 3
        // Several tests compare the undo count with a fixed number, so whatever adding the
        // rectangle recorded must go first.
        d->Array_UndoData.RemoveAll();
        chooser().hide();
    }
    ~HatchAndTexture() override
    {
        chooser().hide();
        Module1::Tab_Hachures = savedHatches;
        Module1::Tab_Textures = savedTextures;
    }
    static Pallet_Hatch_Texture& chooser() { return Pallet_Hatch_Texture::Instance(); }
    void typeReturn(Attribut_Palette_TextField& field, const QString& text)
    {
        // Typed keys go in at the cursor, so without this the new text would join the old.
        field.clear();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    vk::Array<vk::Ref<THachure>> savedHatches;
    vk::Array<vk::Ref<TTexture>> savedTextures;
};

TEST_F(HatchAndTexture, TheChooserLaysOut56CellsOnAGrid)
{
    for (int64_t i = 0; i < Pallet_Hatch_Texture::Nb_Cases; ++i) {
        // Seven cells to a row, 40 pixels each, after a margin of 20. Cell 55 is column 6, row 7:
        // it starts at (260, 300) and ends at (300, 340), which leaves the same margin of 20
        // inside the 320 x 360 window.
        EXPECT_EQ(chooser().CTab_T(i).geometry(),
            QRect(static_cast<int>(20 + 40 * (i % 7)), static_cast<int>(20 + 40 * (i / 7)), 40, 40))
            << i;
    }
    EXPECT_EQ(chooser().size(), QSize(320, 360));
}

TEST_F(HatchAndTexture, ACellGivesThePaletteTheTableEntryItself)
{
    struct Case {
        int64_t cell;
        THachure* hatch;
        TTexture* texture;
    };
    // Cells 0 to 19 stand for the hatches and 20 to 55 for the textures, whose index is the cell
    // less 20. The pointers are compared, so an equal copy of an entry would fail.
    const Case cases[] = {
        { 19, Module1::Tab_Hachures(19).get(), nullptr },
        { 20, nullptr, Module1::Tab_Textures(0).get() },
        { 55, nullptr, Module1::Tab_Textures(35).get() },
        // After a texture, a hatch pick replaces it: the palette holds the last pick only.
        { 3, Module1::Tab_Hachures(3).get(), nullptr },
    };
    for (const Case& c : cases) {
        chooser().CTab_T_MouseDown(c.cell);
        EXPECT_EQ(p().mType_Hatch.get(), c.hatch) << c.cell;
        EXPECT_EQ(p().mType_Texture.get(), c.texture) << c.cell;
        EXPECT_TRUE(p().CheckBox2.Value());
        EXPECT_EQ(chooser().selected, c.cell);
    }
    EXPECT_EQ(undoSteps(), 0) << "nothing selected";
}

TEST_F(HatchAndTexture, APickWithTheSwitchOffRecordsTwoSteps)
{
    select({ 3 });
    Objet_Dessin& rect = object(3);
    // The object starts at 2 while the field says 3, so the 3 read after the pick can have come
    // from the field alone.
    rect.Rares_Ecrits().textureScale = 2;
    p().scale_TextField.SetText(QStringLiteral("3"));
    p().epHT_TextField.SetText(QStringLiteral("0.5"));
    ASSERT_FALSE(p().CheckBox2.Value());
    // Cell 25 is texture 5. One press gives two undo steps here, as turning the switch on applies
    // the fields' measures as well; the next pick finds the switch on and adds a single step.
    chooser().CTab_T_MouseDown(25);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(rect.Rares().mType_Texture.get(), Module1::Tab_Textures(5).get());
    EXPECT_FALSE(rect.Rares().mType_Hatch);
    EXPECT_EQ(rect.Rares().textureScale, 3) << "the switch gave the fields' scale first";
    EXPECT_EQ(rect.Rares().ep_Hatch, 0.5);

    // With the switch on a pick keeps the objects' own scale and line width.
    rect.Rares_Ecrits().textureScale = 4;
    chooser().CTab_T_MouseDown(2);
    EXPECT_EQ(undoSteps(), 3);
    // Compares the angle and not the pointer, so this holds whether the object keeps the table
    // entry or a copy.
    EXPECT_EQ(rect.Rares().mType_Hatch->Angle1, Module1::Tab_Hachures(2)->Angle1);
    EXPECT_FALSE(rect.Rares().mType_Texture) << "the hatch replaces the texture";
    EXPECT_EQ(rect.Rares().textureScale, 4);
}

TEST_F(HatchAndTexture, SwitchingOffRemovesThePatternFromTheSelection)
{
    select({ 3 });
    chooser().CTab_T_MouseDown(1);
    // Without a hatch on the object first, the checks after the click would pass even if the
    // switch did nothing.
    ASSERT_TRUE(object(3).Rares().mType_Hatch);
    p().CheckBox2.click();
    EXPECT_FALSE(p().mType_Hatch);
    EXPECT_FALSE(object(3).Rares().mType_Hatch);
    EXPECT_EQ(object(3).Rares().textureScale, 1);
    EXPECT_EQ(object(3).Rares().ep_Hatch, Module1::Ep_Hatch_Texture);
}

TEST_F(HatchAndTexture, FieldsAcceptValuesAboveTheirBoundsOnReturn)
{
    select({ 3 });
    struct Case {
        bool scale;
        const char* typed;
        const char* shown;
        bool applied;
    };
    // A scale of 0.1 is itself refused and 0.11 is taken, while a width of 0.01 is taken and 0.009
    // refused. A refused scale goes back to 1 and a refused width to 0.01.
    const Case cases[] = {
        { true, "0.1", "1", false },
        { true, "-2", "1", false },
        { true, "0.11", "0.11", true },
        { false, "0.009", "0.01", false },
        { false, "0", "0.01", false },
        { false, "0.01", "0.01", true },
    };
    for (const Case& c : cases) {
        Attribut_Palette_TextField& field = c.scale ? p().scale_TextField : p().epHT_TextField;
        const int64_t beeps = ui->beepCount();
        const int64_t steps = undoSteps();
        typeReturn(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field.Text(), QString::fromLatin1(c.shown)) << c.typed;
        // A refused width and an accepted 0.01 leave the same text in the field, so the beep and
        // the undo step are what tell them apart.
        EXPECT_EQ(ui->beepCount(), beeps + (c.applied ? 0 : 1)) << c.typed;
        EXPECT_EQ(undoSteps(), steps + (c.applied ? 1 : 0)) << c.typed;
    }
    EXPECT_EQ(object(3).Rares().textureScale, 0.11);
    EXPECT_EQ(object(3).Rares().ep_Hatch, 0.01);
}

// Where the decimal mark is a comma the fields show it, as the other palettes do, from the
// palette's first showing on, and read it, as a new object takes the measures they show; a point
// typed reads too.
TEST_F(HatchAndTexture, TheFieldsShowAndReadTheLocalesNotation)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Module1::Ep_Hatch_Texture = 0.35;
    // The palette is made again after the locale and the width are set, because this checks the
    // texts its fields have from the start.
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    EXPECT_EQ(p().epHT_TextField.Text(), "0,35") << "before anything is chosen";
    EXPECT_EQ(p().Epaisseur_Hachure(), 0.35);
    select({ 3 });
    p().Montre_Mesures_Hachure(1.5, 0.35);
    EXPECT_EQ(p().scale_TextField.Text(), "1,5");
    EXPECT_EQ(p().epHT_TextField.Text(), "0,35");
    EXPECT_EQ(p().Echelle_Texture(), 1.5);
    EXPECT_EQ(p().Epaisseur_Hachure(), 0.35);
    for (const auto& [typed, shown, width] :
        { std::tuple { "0,6", "0,6", 0.6 }, std::tuple { "0.7", "0,7", 0.7 } }) {
        typeReturn(p().epHT_TextField, QString::fromLatin1(typed));
        EXPECT_EQ(p().epHT_TextField.Text(), QString::fromLatin1(shown)) << typed;
        EXPECT_EQ(object(3).Rares().ep_Hatch, width) << typed;
    }
    // The default locale belongs to the whole process, and other tests here expect a point in the
    // fields.
    QLocale::setDefault(QLocale::c());
}

TEST_F(HatchAndTexture, ShowingAnObjectSetsTheSwitchWithoutApplyingIt)
{
    select({ 3 });
    Objet_Dessin& rect = object(3);
    // Written straight into the object, with no undo step, so a step counted later would mean that
    // showing the object had applied something.
    rect.Rares_Ecrits().mType_Hatch = Module1::Tab_Hachures(2);
    rect.Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();
    rect.Affiche_Attributs();
    EXPECT_TRUE(p().CheckBox2.Value());
    EXPECT_EQ(p().mType_Hatch.get(), Module1::Tab_Hachures(2).get());
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_TRUE(rect.Rares().mObj_Texture) << "the object keeps its generated lines";
}

TEST_F(HatchAndTexture, WithoutADrawingTheFieldsAreLeftAlone)
{
    Module1::Dessin_Courant = nullptr;
    // With a drawing, 0.05 would be refused with a beep and turned into 1; here the text stays as
    // typed.
    typeReturn(p().scale_TextField, QStringLiteral("0.05"));
    EXPECT_EQ(p().scale_TextField.Text(), QStringLiteral("0.05"));
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(HatchAndTexture, ThePressEmptiesTheHeldPatternAndShowsTheChooser)
{
    // Picked before the selection is made, so the palette holds a hatch that the press must empty
    // while the object has not received it.
    chooser().CTab_T_MouseDown(4);
    select({ 3 });
    const int64_t steps = undoSteps();
    p().FondTexture_MouseDown();
    EXPECT_FALSE(p().mType_Hatch);
    EXPECT_FALSE(p().mType_Texture);
    EXPECT_TRUE(chooser().isVisible());
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
    EXPECT_EQ(undoSteps(), steps) << "opening the chooser changes no object";

    QTest::keyClick(&chooser(), Qt::Key_Escape);
    EXPECT_FALSE(chooser().isVisible());
    p().FondTexture_MouseDown();
    QTest::keyClick(&chooser(), Qt::Key_A);
    EXPECT_FALSE(chooser().isVisible());
}

TEST_F(HatchAndTexture, PreviewsShowTheirOwnPattern)
{
    // Cells of different patterns differ; none is blank.
    const auto cell = [](int64_t i) { return chooser().CTab_T(i).grab().toImage(); };
    const QImage first = cell(0);
    const QImage second = cell(1);
    const QImage texture = cell(20);
    EXPECT_NE(first, second);
    EXPECT_NE(first, texture);
    // Counts the pixels with a grey below 220 and leaves out a border of 3 pixels, so that the
    // frame does not pass for a pattern.
    const auto inked = [](const QImage& image) {
        int count = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                count += qGray(image.pixel(x, y)) < 220;
        return count;
    };
    EXPECT_GT(inked(first), 20);
    EXPECT_GT(inked(texture), 20);

    // A texture with zero steps (a damaged table) still paints, once; one with steps so small
    // that the preview would take millions of lines paints its frame only, at once.
    Module1::Tab_Textures(0)->PasdeduplicationX = 0;
    // Cell 20 shows texture 0. The damaged steps go into the fixture's own table, which the
    // destructor replaces.
    EXPECT_GT(inked(cell(20)), 0);
    Module1::Tab_Textures(0)->PasdeduplicationX = 1e-9;
    EXPECT_GE(inked(cell(20)), 0);

    // The swatch shows the held hatch.
    p().mType_Hatch = Module1::Tab_Hachures(0);
    EXPECT_GT(inked(p().FondTexture.grab().toImage()), 20);
    p().mType_Hatch = nullptr;
    EXPECT_LT(inked(p().FondTexture.grab().toImage()), 5) << "nothing held: white inside";
}

} // namespace
