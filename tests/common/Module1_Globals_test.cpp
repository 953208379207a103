#include "common/Module1_Globals.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

// The values the module globals have at program start, before Init_Prog, the built-in
// defaults and the preferences run. Other tests of this program change the globals, so the
// values are read once, before any test runs, and each case checks what was read then.

namespace {

std::string show(const QString& v)
{
    return '"' + v.toStdString() + '"';
}
std::string show(const vk::Color& c)
{
    std::ostringstream out;
    out << "Color(" << int(c.Red) << ", " << int(c.Green) << ", " << int(c.Blue) << ", " << int(c.Alpha)
        << ")";
    return out.str();
}
template <class T> std::string show(const T& v)
{
    return ::testing::PrintToString(v);
}

// The global has exactly the type Expected and holds the value.
template <class Expected, class Actual>
::testing::AssertionResult holds(const Actual& actual, const Expected& expected)
{
    static_assert(std::is_same_v<Actual, Expected>, "the global has another type");
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "is " << show(actual) << ", expected " << show(expected);
}

// The array has elements of type Element, last index lastIndex, and every element equals value.
template <class Element, class Actual>
::testing::AssertionResult filled(const vk::Array<Actual>& array, int64_t lastIndex, const Element& value)
{
    static_assert(std::is_same_v<Actual, Element>, "the array holds another element type");
    if (array.LastIndex() != lastIndex)
        return ::testing::AssertionFailure()
            << "last index " << array.LastIndex() << ", expected " << lastIndex;
    for (int64_t i = 0; i <= lastIndex; ++i) {
        if (!(array(i) == value))
            return ::testing::AssertionFailure() << "element " << i << " is " << show(array(i));
    }
    return ::testing::AssertionSuccess();
}

// The table holds lastIndex + 1 nil slots for objects of class Element.
template <class Element, class Actual>
::testing::AssertionResult nilSlots(const vk::Array<vk::Ref<Actual>>& array, int64_t lastIndex)
{
    static_assert(std::is_same_v<Actual, Element>, "the table holds another class");
    if (array.LastIndex() != lastIndex)
        return ::testing::AssertionFailure()
            << "last index " << array.LastIndex() << ", expected " << lastIndex;
    for (int64_t i = 0; i <= lastIndex; ++i) {
        if (array(i))
            return ::testing::AssertionFailure() << "slot " << i << " is not nil";
    }
    return ::testing::AssertionSuccess();
}

struct DefaultCase {
    DefaultCase(const char* name, std::function<::testing::AssertionResult()> check)
        : name(name)
        , check(std::move(check))
    {
    }
    const char* name;
    std::function<::testing::AssertionResult()> check;
};

void PrintTo(const DefaultCase& c, std::ostream* out)
{
    *out << c.name;
}

#define VALUE(global, Type, value) DefaultCase(#global, [] { return holds<Type>(Module1::global, value); })
#define FILLED(global, Element, lastIndex, value)                                                            \
    DefaultCase(#global, [] { return filled<Element>(Module1::global, lastIndex, value); })
#define NIL_SLOTS(global, Element, lastIndex)                                                                \
    DefaultCase(#global, [] { return nilSlots<Element>(Module1::global, lastIndex); })

const DefaultCase kDefaults[] = {
    // Palette positions: where the palettes open without a preferences file.
    VALUE(Left_Tools_Palette, int64_t, 5),
    VALUE(Top_Tools_Palette, int64_t, 25),
    VALUE(Left_Attir_Palette, int64_t, 60),
    VALUE(Top_Attir_Palette, int64_t, 310),
    VALUE(Top_Edit_Palette, int64_t, 765),
    VALUE(Left_WMousePosition, int64_t, 482),
    VALUE(Left_Composed_Lines, int64_t, 150),
    // Palette behaviour and program state.
    VALUE(Gbl_Minimize_Delay, int64_t, 1000),
    VALUE(Fl_PaletteFocus, bool, true),
    VALUE(Fl_Layers_Expanded, bool, true),
    VALUE(Fl_App_Ready, bool, false),
    VALUE(Curseur_Affiche, int64_t, -1),
    VALUE(Gbl_Transparency, double, 0.0),
    // Display settings.
    VALUE(Fl_AntiAliasing, bool, true),
    VALUE(Fl_HelpTags, bool, true),
    VALUE(Mode_Display, int64_t, 0),
    // Snap toggles: centres, ends and grid on, the other three off.
    VALUE(Fl_Attir_Centre, bool, true),
    VALUE(Fl_Attir_Extremite, bool, true),
    VALUE(Fl_Attir_Grille, bool, true),
    VALUE(Fl_Attir_Intersection, bool, false),
    VALUE(Fl_Attir_Perpendiculaire, bool, false),
    VALUE(Fl_Attir_Tangente, bool, false),
    // Pointer state.
    VALUE(X_Precedent, double, -1.0),
    VALUE(Fl_ClicClic, bool, false),
    // Tool options.
    VALUE(Valeur_Chanfrein, double, 50.0),
    VALUE(Valeur_Conge, double, 50.0),
    VALUE(Mode_Coupe, int64_t, 0),
    VALUE(Fl_CutLines_Second, bool, true),
    VALUE(Fl_Scissor_Cut2, bool, true),
    VALUE(Nb_Parallel1, int64_t, 1),
    VALUE(Dist_Parallel1, double, 50.0),
    VALUE(Dist_Parallel2, double, 30.0),
    VALUE(Type_Offset, int64_t, 0),
    VALUE(Fl_Scale_TextSize, bool, true),
    VALUE(TextFontPTTA, QString, QString()),
    // Files, lists and tables.
    VALUE(Nb_Files_OpenRecent, int64_t, 10),
    VALUE(Ep_Hatch_Texture, double, 0.0),
    FILLED(Tab_Form_Command, int64_t, 7, 0),
    FILLED(Tab_Couleurs, vk::Color, 0, vk::Color()),
    FILLED(Tab_LinesThickness, double, 9, 0.0),
    FILLED(Tab_ConstrainAngles, double, -1, 0.0),
    NIL_SLOTS(Tab_Arrows, TArrow, 15),
    NIL_SLOTS(Tab_Hachures, THachure, 19),
    NIL_SLOTS(Tab_Pointilles, TPointille, 9),
    NIL_SLOTS(Tab_Textures, TTexture, 35),
    NIL_SLOTS(Tab_OpenRecent, TFile, -1),
};

// What each case found at program start, by name.
std::map<std::string, ::testing::AssertionResult>& startValues()
{
    static std::map<std::string, ::testing::AssertionResult> values;
    return values;
}

class ReadStartValues : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!startValues().empty())
            return; // a repeated run: the start was read by the first one
        for (const DefaultCase& c : kDefaults)
            startValues().insert_or_assign(c.name, c.check());
    }
};
const auto* const readStartValues = ::testing::AddGlobalTestEnvironment(new ReadStartValues);

class Module1Default : public ::testing::TestWithParam<DefaultCase> { };

} // namespace

TEST_P(Module1Default, HoldsItsStartValue)
{
    const auto found = startValues().find(GetParam().name);
    ASSERT_NE(found, startValues().end()) << GetParam().name;
    EXPECT_TRUE(found->second) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Globals, Module1Default, ::testing::ValuesIn(kDefaults),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

// The object globals start nil, and using one before start-up has set it fails catchably.
TEST(Module1Globals, ObjectsStartNilAndFailCatchably)
{
    EXPECT_FALSE(Module1::Dessin_Courant);
    EXPECT_FALSE(Module1::Dernier_Dessin);
    EXPECT_FALSE(Module1::Gbl_Data_Prefs);
    EXPECT_FALSE(Module1::PTTA_Fleche);
    EXPECT_FALSE(Module1::Dernier_Dossier.isValid());
    EXPECT_THROW((void)*Module1::Dessin_Courant, vk::NilObjectException);
    EXPECT_THROW((void)*Module1::Tab_Arrows(0), vk::NilObjectException);
    EXPECT_THROW((void)Module1::Tab_Pointilles(10), vk::OutOfBoundsException);
}
