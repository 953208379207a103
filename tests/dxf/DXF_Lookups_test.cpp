#include "DxfImportFixture.h"

#include "common/translation/Translation.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/styles/TPointille.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace DXF_Module;

namespace {

class DxfLookups : public vktest::DxfImportTest {
protected:
    // Gives the target drawing these layers, as a LAYER table leaves them.
    void layers(const QStringList& names)
    {
        WDessin& drawing = target();
        drawing.Tab_Layers.ResizeTo(-1);
        for (const QString& name : names) {
            auto layer = std::make_shared<Layer>();
            layer->Init(1, name);
            drawing.Tab_Layers.Append(layer);
        }
        DXF_NbLayers = drawing.Tab_Layers.LastIndex();
    }
};

} // namespace

TEST_F(DxfLookups, ColourNumbers)
{
    const std::pair<int64_t, int64_t> cases[] = { { -1, 7 }, { 0, 7 }, { 1, 1 }, { 7, 7 }, { 252, 252 },
        { 253, 251 }, { 255, 253 }, { 256, 7 }, { 1000, 7 } };
    for (const auto& [number, colour] : cases)
        EXPECT_EQ(Color_From_DXF(number), colour) << number;
}

TEST_F(DxfLookups, LayersByNameIgnoringCaseFirstOneFirst)
{
    layers({ "Walls", "DOORS", "walls", "Roof" });
    EXPECT_EQ(Find_DXF_Layer("0"), 0);
    EXPECT_EQ(Find_DXF_Layer("walls"), 0);
    EXPECT_EQ(Find_DXF_Layer("WALLS"), 0);
    EXPECT_EQ(Find_DXF_Layer("doors"), 1);
    EXPECT_EQ(Find_DXF_Layer("Roof"), 3);
    EXPECT_EQ(Find_DXF_Layer("Roo"), -1);
    EXPECT_EQ(Find_DXF_Layer(""), -1);

    // Before the LAYER table only the first layer is searched.
    DXF_NbLayers = 0;
    EXPECT_EQ(Find_DXF_Layer("Roof"), -1);
    EXPECT_EQ(Find_DXF_Layer("Walls"), 0);

    // A layer renamed by a reader is found under its new name, not its old one.
    DXF_NbLayers = 3;
    target().Tab_Layers(3)->NameLayer = QStringLiteral("Garden");
    Forget_DXF_Indexes();
    EXPECT_EQ(Find_DXF_Layer("Roof"), -1);
    EXPECT_EQ(Find_DXF_Layer("garden"), 3);
    target().Tab_Layers(0)->NameLayer = QStringLiteral("Plot");
    EXPECT_EQ(Find_DXF_Layer("Walls"), 2) << "a stale entry is not taken";
}

// The lookup by a file line keeps its answers by the line's bytes: thousands of names, met in a
// scattered order and met again, each give their own layer, and a name of no layer gives none.
TEST_F(DxfLookups, ManyLayerNamesReadFromLinesEachFindTheirLayer)
{
    QStringList names { "0" };
    for (int i = 1; i < 3000; ++i)
        names.append(QStringLiteral("Level-%1").arg(i));
    layers(names);
    DXF_Line line;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k < 3000; ++k) {
            const int i = int((int64_t(k) * 1103) % 3000);
            line.setBytes(QStringLiteral("LEVEL-%1").arg(i).toUtf8());
            EXPECT_EQ(Find_DXF_Layer(line), i == 0 ? -1 : i) << i;
        }
    }
    line.setBytes("0");
    EXPECT_EQ(Find_DXF_Layer(line), 0);

    // A layer replaced in its place by another is not found by the name of the one it replaced.
    auto other = std::make_shared<Layer>();
    other->Init(1, QStringLiteral("Other"));
    target().Tab_Layers(7) = other;
    line.setBytes("LEVEL-7");
    EXPECT_EQ(Find_DXF_Layer(line), -1);
    line.setBytes("OTHER");
    EXPECT_EQ(Find_DXF_Layer(line), 7);
}

// Names of up to 16 bytes are found again by their bytes taken as two words: names that differ in
// one byte anywhere, in their length alone, or by a zero byte at their end each give their own
// layer, whatever a longer line read before left in the line's storage past its end.
TEST_F(DxfLookups, ShortLayerNamesAreToldApartByEveryByteAndTheirLength)
{
    QStringList names { "0" };
    std::vector<QByteArray> bytes { "0" };
    const auto add = [&](const QByteArray& name) {
        bytes.push_back(name);
        names.append(QString::fromLatin1(name));
    };
    for (int size = 1; size <= 18; ++size) {
        const QByteArray base = QByteArray("Floor-plan-level-").left(size - 1);
        for (const char last : { 'a', 'b', 'Z', '7', '\0' })
            add(base + last);
        // The same length, one byte changed at each place of the first word and the second.
        for (int at = 0; at + 1 < size; ++at) {
            QByteArray changed = base + 'a';
            changed[at] = '#';
            add(changed);
        }
    }
    layers(names);
    DXF_Line line;
    const int count = int(bytes.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k < count; ++k) {
            const int i = int((int64_t(k) * 7919 + pass) % count);
            // A line of 30 bytes first, so that the name's bytes lie before bytes of another.
            line.setBytes("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
            Find_DXF_Layer(line);
            line.setBytes(bytes[size_t(i)]);
            ASSERT_EQ(Find_DXF_Layer(line), i) << bytes[size_t(i)].toHex().constData() << " pass " << pass;
        }
    }
}

// A name read from a file line gives the layer its text names, letter case folded, blanks kept,
// bytes beyond ASCII read as UTF-8 or in the file's code page: the first time, through the text,
// and again from the answers kept by the line's bytes.
TEST_F(DxfLookups, LayerNamesFromLinesGiveTheLayerTheirTextNames)
{
    layers({ "0", "Walls", "Walls ", QStringLiteral("Wand\u00e4"), QStringLiteral("\u0421\u0442\u0435\u043d\u0430"),
        "Floor-plan-level-a" });
    struct Case {
        const char* bytes;
        int64_t layer;
    };
    const std::pair<const char*, std::vector<Case>> pages[] = {
        { "",
            { { "Walls", 1 }, { "wALLS", 1 }, { "walls ", 2 }, { " Walls", -1 }, { "Walls  ", -1 },
                { "Wand\xc3\xa4", 3 }, { "WAND\xc3\x84", 3 }, { "Wand\xe4", 3 }, { "wand\xc4", 3 },
                { "Wand", -1 }, { "\xd1\xf2\xe5\xed\xe0", -1 }, { "FLOOR-PLAN-LEVEL-A", 5 },
                { "Floor-plan-level-", -1 }, { "0", 0 } } },
        // The same bytes beyond ASCII name other characters in another code page; UTF-8 stays.
        { "ANSI_1251",
            { { "\xd1\xf2\xe5\xed\xe0", 4 }, { "\xf1\xf2\xe5\xed\xe0", 4 },
                { "\xd0\xa1\xd1\x82\xd0\xb5\xd0\xbd\xd0\xb0", 4 }, { "Wand\xe4", -1 },
                { "Wand\xc3\xa4", 3 } } },
    };
    DXF_Line line;
    for (const auto& [page, cases] : pages) {
        // A file's code page is known before its names are read.
        DXF_Set_Code_Page(QString::fromLatin1(page));
        Forget_DXF_Indexes();
        for (int pass = 0; pass < 3; ++pass) {
            for (size_t k = 0; k < cases.size(); ++k) {
                const Case& c = cases[pass == 1 ? cases.size() - 1 - k : k];
                line.setBytes(c.bytes);
                EXPECT_EQ(Find_DXF_Layer(line), c.layer)
                    << QByteArray(c.bytes).toHex().constData() << " in " << page << ", pass " << pass;
            }
        }
    }
    DXF_Set_Code_Page(QString());
}

// While entities name layers into being, a name that found none before makes its layer once,
// which every spelling of the name then finds, as it does once no more layers are made.
TEST_F(DxfLookups, ANameThatFoundNoLayerMakesItOnceLayersAreMadeByName)
{
    layers({ "0", "Walls" });
    DXF_Line line;
    const auto find = [&](const char* bytes) {
        line.setBytes(bytes);
        return Find_DXF_Layer(line);
    };
    EXPECT_EQ(find("Roof"), -1);
    EXPECT_EQ(find("Roof"), -1);
    DXF_Make_Named_Layers(true);
    const int64_t made = find("Roof");
    EXPECT_EQ(made, target().Tab_Layers.LastIndex());
    EXPECT_EQ(target().Tab_Layers(made)->NameLayer, QStringLiteral("Roof"));
    EXPECT_EQ(find("ROOF"), made);
    EXPECT_EQ(find("Roof"), made);
    EXPECT_EQ(find("Walls"), 1);
    DXF_Make_Named_Layers(false);
    EXPECT_EQ(find("roof"), made);
    EXPECT_EQ(find("Roof"), made);
    EXPECT_EQ(find("Garden"), -1);
    EXPECT_EQ(target().Tab_Layers.Count(), 3) << "each name made one layer, once";
}

// The names of an external reference bear its name, whatever the same bytes gave outside it.
TEST_F(DxfLookups, LayerLinesOfAnExternalReferenceBearItsName)
{
    layers({ "0", "Walls", "ref1|Walls" });
    DXF_Line line;
    line.setBytes("Walls");
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(Find_DXF_Layer(line), 1) << pass;
    Fl_DXF_InXRef = true;
    DXF_XRefName = QStringLiteral("ref1");
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(Find_DXF_Layer(line), 2) << pass;
    line.setBytes("0");
    EXPECT_EQ(Find_DXF_Layer(line), 0);
    Fl_DXF_InXRef = false;
    line.setBytes("Walls");
    EXPECT_EQ(Find_DXF_Layer(line), 1);
}

TEST_F(DxfLookups, LayersOfAnExternalReferenceBearItsName)
{
    layers({ "Walls", "ref1|Walls" });
    Fl_DXF_InXRef = true;
    DXF_XRefName = QStringLiteral("ref1");
    EXPECT_EQ(Find_DXF_Layer("0"), 0);
    EXPECT_EQ(Find_DXF_Layer("Walls"), 1);
    EXPECT_EQ(Find_DXF_Layer("walls"), 1) << "the same name once more, from the last answer";
    DXF_XRefName = QStringLiteral("ref2");
    EXPECT_EQ(Find_DXF_Layer("Walls"), -1);
    Fl_DXF_InXRef = false;
    EXPECT_EQ(Find_DXF_Layer("Walls"), 0);
}

TEST_F(DxfLookups, LineTypesWithinTheTableReadAndStylesFirstOfTheirName)
{
    for (const char* name : { "DASHED", "Center", "dashed" }) {
        DXF_LTypeNames.Append(QString::fromLatin1(name));
        DXF_LTypes.Append(vk::Ref<TPointille>::make());
    }
    DXF_NbLTypes = -1; // a file without LTYPE table
    EXPECT_EQ(Find_DXF_LType("DASHED"), -1);
    DXF_NbLTypes = 2;
    EXPECT_EQ(Find_DXF_LType("dashed"), 0);
    EXPECT_EQ(Find_DXF_LType("CENTER"), 1);
    EXPECT_EQ(Find_DXF_LType("DOT"), -1);
    DXF_NbLTypes = 7; // never beyond the list
    EXPECT_EQ(Find_DXF_LType("DOT"), -1);

    // The same texts asked in turn, as the reader hands them over, more of them than the answers
    // kept of the last few: each gives its own, and a name that found none finds the line type
    // the table has read since.
    DXF_LTypeNames.Append(QStringLiteral("DOT"));
    DXF_LTypes.Append(vk::Ref<TPointille>::make());
    DXF_NbLTypes = 2;
    const std::pair<QString, int64_t> turns[] = { { "DASHED", 0 }, { "center", 1 }, { "DOT", -1 },
        { "Dashed", 0 }, { "HIDDEN", -1 }, { "CENTER", 1 }, { "dashed", 0 } };
    for (const int places : { 7, 2, 3 })
        for (int step = 0; step < 14; ++step) {
            const auto& [name, index] = turns[step % places];
            EXPECT_EQ(Find_DXF_LType(name), index) << name.toStdString();
        }
    DXF_NbLTypes = 3;
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(Find_DXF_LType(turns[2].first), 3);

    // The dashed lookup: a solid name answers none even where the table holds it, and a dashed
    // text asked before follows the table read since.
    DXF_LTypeNames.Append(QStringLiteral("Continuous"));
    DXF_LTypes.Append(vk::Ref<TPointille>::make());
    DXF_NbLTypes = 4;
    const QString hidden = QStringLiteral("hidden");
    for (int again = 0; again < 2; ++again) {
        for (const char* solid : { "", "BYLAYER", "ByBlock", "CONTINUOUS", "continuous" })
            EXPECT_EQ(Find_DXF_Dashed_LType(QString::fromLatin1(solid)), -1) << solid;
        EXPECT_EQ(Find_DXF_Dashed_LType(turns[1].first), 1);
        EXPECT_EQ(Find_DXF_Dashed_LType(hidden), again == 0 ? -1 : 5);
        DXF_LTypeNames.Append(QStringLiteral("HIDDEN"));
        DXF_LTypes.Append(vk::Ref<TPointille>::make());
        DXF_NbLTypes = 5;
    }

    for (const char* name : { "Standard", "ISO", "STANDARD" }) {
        auto style = std::make_shared<DIMSTYLE>();
        style->Name = QString::fromLatin1(name);
        DXF_DimStyles.Append(style);
    }
    EXPECT_EQ(Find_DXF_DimStyle("standard"), DXF_DimStyles(0));
    EXPECT_EQ(Find_DXF_DimStyle("iso"), DXF_DimStyles(1));
    EXPECT_EQ(Find_DXF_DimStyle("Other"), nullptr);
}

// The line-type keywords in any letter case, as the whole case folding compares them: a name of
// ASCII characters letter by letter, and one holding a character that folds onto an ASCII letter
// (the long s, the Kelvin sign) as that letter.
TEST(DxfLineTypeKeywords, AnyLetterCaseAsTheWholeFoldingReadsIt)
{
    struct Case {
        const char16_t* name;
        bool byLayer, byBlock, continuous;
    };
    const Case cases[] = {
        { u"", true, false, false },
        { u"BYLAYER", true, false, false },
        { u"ByLayer", true, false, false },
        { u"BYLAYE", false, false, false },
        { u"BYLAYER ", false, false, false },
        { u"byblock", false, true, false },
        { u"BYBLOC\u212A", false, true, false },
        { u"BYBLOC@", false, false, false },
        { u"Continuous", false, false, true },
        { u"CONTINUOU\u017F", false, false, true },
        { u"CONTINUOUZ", false, false, false },
        { u"CONT\u00CDNUOUS", false, false, false },
        { u"DASHED", false, false, false },
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(DXF_LType_ByLayer(name), c.byLayer) << name.toStdString();
        EXPECT_EQ(DXF_LType_ByBlock(name), c.byBlock) << name.toStdString();
        EXPECT_EQ(DXF_LType_Continuous(name), c.continuous) << name.toStdString();
        // The one look the finishing of an object takes.
        EXPECT_EQ(DXF_LType_Undashed(name), c.byLayer || c.byBlock || c.continuous) << name.toStdString();
        // As Qt's comparing, letter case ignored, has it.
        EXPECT_EQ(DXF_LType_Continuous(name),
            name.compare(QLatin1StringView("CONTINUOUS"), Qt::CaseInsensitive) == 0)
            << name.toStdString();
    }
}
