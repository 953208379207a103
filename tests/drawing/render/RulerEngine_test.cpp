// The ruler engine, its styles and the graphic ruler, drawn on the pixels of a picture: where the
// marks and labels of each level fall, what the labels read, how the unit divisions follow the
// scale, how the zero stays anchored while the strip scrolls, and that no spacing hangs a scan.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/render/GraphicRuler.h"
#include "drawing/render/QuorvRuler.h"
#include "drawing/render/RulerCanvas.h"
#include "drawing/render/RulerStyles.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QImage>
#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A style that records the labels the engine asks about, and may draw them itself.
class Recording_Style : public FSRulerStyle {
public:
    bool DrawText(
        vk::Graphics&, const QString& text, int64_t index, int64_t position, int64_t, int64_t) override
    {
        texts.push_back(text);
        indices.push_back(index);
        positions.push_back(position);
        return handles;
    }
    std::vector<QString> texts;
    std::vector<int64_t> indices;
    std::vector<int64_t> positions;
    bool handles = true;
};

class RulerEngine : public vktest::ApplicationTest {
protected:
    // An engine drawing into a white picture of w × h pixels along `side`.
    void make(int64_t w, int64_t h, int64_t side)
    {
        if (!Module1::Gbl_Data_Prefs)
            Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        pic = std::make_shared<vk::Picture>(w, h, 32);
        pic->Graphics().SetAntiAliased(false);
        clear();
        ruler.g = &pic->Graphics();
        ruler.side = side;
        ruler.scale = 1;
        ruler.unitLength = 10;
        ruler.L_Unite = 0;
        ruler.style = style;
        ruler.InitRuler(10);
    }
    void clear()
    {
        pic->Graphics().SetDrawingColor(vk::Color::RGB(255, 255, 255));
        pic->Graphics().FillRectangle(
            0, 0, static_cast<double>(pic->Width()), static_cast<double>(pic->Height()));
    }
    bool dark(int x, int y) const { return qGray(pic->image().pixel(x, y)) < 128; }
    // The columns (or rows) where the pixel across at `at` is dark.
    std::vector<int> marks(bool horizontal, int at) const
    {
        std::vector<int> found;
        const QImage& image = pic->image();
        const int n = horizontal ? image.width() : image.height();
        for (int k = 0; k < n; ++k)
            if (horizontal ? dark(k, at) : dark(at, k))
                found.push_back(k);
        return found;
    }

    QuorvRuler ruler;
    std::shared_ptr<vk::Picture> pic;
    std::shared_ptr<Recording_Style> style = std::make_shared<Recording_Style>();
};

std::vector<int> range(int from, int to, int step)
{
    std::vector<int> v;
    for (int k = from; k <= to; k += step)
        v.push_back(k);
    return v;
}

} // namespace

TEST_F(RulerEngine, SetUpKeepsTheLevelsInOrderAndTheFontOfTheMoment)
{
    make(200, 20, 1);
    EXPECT_EQ(ruler.Version(), "2.0");
    EXPECT_THROW(ruler.SetText(1, false, QString()), vk::NilObjectException); // no major level yet
    ruler.ChangeFont(QStringLiteral("DejaVu Sans"), 12, true, false);
    ruler.SetMajor(5, 1, 0, true);
    ruler.SetMajor(1, 1, 0, true);
    ruler.SetText(1, false, QStringLiteral("cm"));
    ruler.ChangeFont(QStringLiteral("DejaVu Serif"), 9, false, true);
    ruler.SetMinor(10, 3, 2);
    ASSERT_EQ(ruler.major.size(), 3u);
    EXPECT_FALSE(ruler.major[1]->textInfo);
    const TextData& info = *ruler.major[2]->textInfo;
    EXPECT_EQ(info.textFont, "DejaVu Sans");
    EXPECT_EQ(info.textSize, 12);
    EXPECT_TRUE(info.bold);
    EXPECT_FALSE(info.italic);
    EXPECT_EQ(info.suffix, "cm");
    ASSERT_EQ(ruler.minor.size(), 2u);
    EXPECT_FALSE(ruler.minor[1]->drawZero);
    EXPECT_FALSE(ruler.minor[1]->textInfo);

    ruler.picDepth = 16;
    ruler.InitRuler(3);
    EXPECT_EQ(ruler.major.size(), 1u);
    EXPECT_EQ(ruler.minor.size(), 1u);
    EXPECT_EQ(ruler.picDepth, 16);
    EXPECT_EQ(ruler.unitLength, 3);
    ruler.picDepth = 0;
    ruler.InitRuler(3);
    EXPECT_EQ(ruler.picDepth, 32);
}

TEST_F(RulerEngine, MajorMarksRunAcrossTheStripFromTheOrigin)
{
    const struct {
        double origin;
        bool drawZero;
        int64_t skip;
        std::vector<int> columns;
    } cases[] = {
        { 0, true, 0, range(0, 190, 10) },
        { 15, true, 0, range(5, 195, 10) },
        { 5, true, 0, range(5, 195, 10) },
        { -5, true, 0, range(5, 195, 10) },
        { 0, false, 0, range(10, 190, 10) },
        { 0, true, 5, { 0, 10, 20, 30, 40, 60, 70, 80, 90, 110, 120, 130, 140, 160, 170, 180, 190 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        make(200, 20, 1);
        ruler.SetMajor(1, 1, c.skip, c.drawZero);
        ruler.origin = c.origin;
        ruler.DrawRuler();
        EXPECT_EQ(marks(true, 0), c.columns);
        EXPECT_EQ(marks(true, 19), c.columns);
        EXPECT_EQ(ruler.origin, c.origin);
        EXPECT_EQ(ruler.scale, 1);
    }
}

TEST_F(RulerEngine, MinorMarksSubdivideTheFinestMajorSpacing)
{
    make(200, 20, 1);
    ruler.SetMajor(5, 1, 0, true);
    ruler.SetMajor(1, 1, 0, true);
    ruler.SetMajor(0, 1, 0, false); // never the finest: not above 0
    ruler.SetMinor(10, 3, 2);
    ruler.DrawRuler();
    EXPECT_EQ(marks(true, 16), range(0, 190, 10)); // above the minor marks: majors only
    std::vector<int> atBottom = marks(true, 17);
    EXPECT_EQ(marks(true, 19), atBottom);
    std::vector<int> odd;
    for (int x = 1; x < 200; x += 2)
        odd.push_back(x);
    std::vector<int> expected = range(0, 190, 10);
    expected.insert(expected.end(), odd.begin(), odd.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(atBottom, expected);

    // Two pixels per point: a unit is 20 pixels, the minor marks 6 long, 2 pixels wide.
    make(200, 20, 1);
    ruler.hiDPI_scale = 2;
    ruler.SetMajor(1, 1, 0, true);
    ruler.SetMinor(10, 3, 2);
    ruler.DrawRuler();
    for (const int x : { 2, 6, 10 }) {
        EXPECT_TRUE(dark(x, 14)) << x;
        EXPECT_TRUE(dark(x, 19)) << x;
        EXPECT_FALSE(dark(x, 13)) << x;
    }
    EXPECT_FALSE(dark(4, 19));
}

TEST_F(RulerEngine, AVerticalRulerCentresAThickMarkOnItsPlace)
{
    make(20, 200, 4);
    ruler.SetMajor(3, 3, 0, false);
    ruler.origin = 30;
    ruler.DrawRuler();
    // Width 3 moves the marks up by 1: index 1 at 30 + 30 - 1 = 59, drawn 3 pixels thick.
    EXPECT_TRUE(dark(10, 59));
    EXPECT_FALSE(dark(10, 56));
    std::vector<int> rows = marks(false, 10);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 57);
    EXPECT_LE(rows.front(), 59);

    make(20, 200, 4);
    ruler.SetMajor(3, 1, 0, false);
    ruler.SetMinor(3, 5, 0);
    ruler.origin = 30;
    ruler.DrawRuler();
    std::vector<int> majors = range(60, 180, 30); // width 1: not moved
    majors.insert(majors.begin(), 0);
    EXPECT_EQ(marks(false, 0), majors);
    std::vector<int> minorRows = range(0, 190, 10); // minor marks hang from the right edge
    minorRows.erase(minorRows.begin() + 3); // index 0, at 30, of neither level
    EXPECT_EQ(marks(false, 19), minorRows);
    EXPECT_EQ(marks(false, 14), majors);
}

TEST_F(RulerEngine, LabelsReadInTheUnitAndOnlyWhereMarksAre)
{
    const struct {
        const char* name;
        int64_t unit;
        int64_t side;
        double multiplier;
        bool invert;
        std::vector<QString> texts;
    } cases[] = {
        { "decimal", 100, 1, 50, false, { "0", "50", "100", "150" } },
        { "steps of 0.1", 100, 1, 0.1, false, { "0", "0.1", "0.2", "0.3" } },
        { "inverted, top", 100, 1, 50, true, { "0", "50", "100", "150" } },
        { "inverted, left", 100, 4, 50, true, { "0", "-50", "-100", "-150" } },
        { "feet", -4, 1, 1.5, false, { "", "1' 6\"", "3' ", "4' 6\"" } },
        { "quarter inches", -4, 1, 0.0625, false, { "", " 3/4\"", "1 1/2\"", "2 1/4\"" } },
        { "inches", -5, 1, 1.5, false, { "0\"", "18\"", "36\"", "54\"" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool horizontal = c.side == 1;
        make(horizontal ? 40 : 20, horizontal ? 20 : 40, c.side);
        Module1::Gbl_Data_Prefs->fl_invert_Y_axis = c.invert;
        ruler.L_Unite = c.unit;
        ruler.L_Frac_Denominator = 16;
        ruler.SetMajor(1, 1, 0, true);
        ruler.SetText(c.multiplier, false, QStringLiteral("u"));
        style->texts.clear();
        style->positions.clear();
        ruler.DrawRuler();
        // Marks every 10 pixels from 0 to 40: the scan ends at the first at the strip's end.
        std::vector<QString> shown(style->texts.begin(), style->texts.end() - 1);
        std::vector<QString> expected = c.texts;
        if (c.unit > 0)
            for (QString& t : expected)
                t += QStringLiteral("u");
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(style->positions.front(), 0);
    }

    // Numbers that restart in every interval of the level.
    make(200, 20, 1);
    ruler.origin = 40;
    ruler.SetMajor(1, 1, 5, false);
    ruler.SetText(1, true, QString());
    style->texts.clear();
    style->indices.clear();
    ruler.DrawRuler();
    ASSERT_EQ(style->indices.front(), -4);
    EXPECT_EQ(style->texts[1], "-3");
    const auto at = [&](int64_t index) {
        for (size_t k = 0; k < style->indices.size(); ++k)
            if (style->indices[k] == index)
                return style->texts[k];
        return QStringLiteral("none");
    };
    EXPECT_EQ(at(1), "1");
    EXPECT_EQ(at(4), "4");
    EXPECT_EQ(at(5), "none");
    EXPECT_EQ(at(6), "1");
    EXPECT_EQ(at(9), "4");
}

// Where the user's notation writes a comma, the labels do: 0,1 where the C notation writes 0.1.
// Feet and inches have no decimal mark to write.
TEST_F(RulerEngine, LabelsWriteNumbersInTheUsersNotation)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restored = qScopeGuard([&] { QLocale::setDefault(saved); });
    const struct {
        int64_t unit;
        double multiplier;
        std::vector<QString> texts;
    } cases[] = {
        { 100, 0.1, { "0u", "0,1u", "0,2u", "0,3u" } },
        { 100, 1250, { "0u", "1250u", "2500u", "3750u" } },
        { -4, 1.5, { "", "1' 6\"", "3' ", "4' 6\"" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        make(40, 20, 1);
        ruler.L_Unite = c.unit;
        ruler.L_Frac_Denominator = 16;
        ruler.SetMajor(1, 1, 0, true);
        ruler.SetText(c.multiplier, false, QStringLiteral("u"));
        style->texts.clear();
        ruler.DrawRuler();
        EXPECT_EQ(QStringList(style->texts.begin(), style->texts.end() - 1).join(u'|').toStdString(),
            QStringList(c.texts.begin(), c.texts.end()).join(u'|').toStdString());
    }
}

// The style answering false lets the engine draw the label after its mark; answering true keeps
// the label off while the marks are still drawn.
TEST_F(RulerEngine, TheStyleMayDrawTheLabelsItself)
{
    for (const bool handles : { true, false }) {
        make(200, 20, 1);
        style->handles = handles;
        ruler.textLocation = 3;
        ruler.ChangeFont(QStringLiteral("DejaVu Sans"), 10, false, false);
        ruler.SetMajor(5, 1, 0, true);
        ruler.SetText(1, false, QString());
        ruler.DrawRuler();
        EXPECT_TRUE(dark(50, 19)) << handles;
        bool ink = false;
        for (int x = 52; x < 60; ++x)
            for (int y = 0; y < 12; ++y)
                ink = ink || dark(x, y);
        EXPECT_EQ(ink, !handles);
    }
}

TEST_F(RulerEngine, LabelsStandByTheirTextLocation)
{
    // A label picture 20 wide and 6 high, black, so its place shows.
    class Fixed_Label : public QuorvRuler {
    public:
        std::shared_ptr<vk::Picture> StringToPic(const QString&) override
        {
            auto label = std::make_shared<vk::Picture>(w, h, 32);
            label->Graphics().SetDrawingColor(vk::Color::RGB(0, 0, 0));
            label->Graphics().FillRectangle(0, 0, static_cast<double>(w), static_cast<double>(h));
            return label;
        }
        int64_t w = 20;
        int64_t h = 6;
    };
    const auto box = [](const vk::Picture& p) {
        QRect found;
        const QImage& image = p.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    const struct {
        int64_t side, location, width, height, w, h;
        QRect place;
    } cases[] = {
        { 1, 1, 200, 20, 20, 6, QRect(80, 0, 20, 6) },
        { 1, 2, 200, 20, 20, 6, QRect(91, 0, 20, 6) },
        { 1, 3, 200, 20, 20, 6, QRect(102, 0, 20, 6) },
        { 1, 0, 200, 20, 20, 6, QRect(0, 0, 20, 6) },
        { 3, 3, 200, 20, 20, 6, QRect(102, 13, 20, 6) },
        { 4, 3, 20, 200, 30, 12, QRect(0, 101, 12, 30) }, // turned
        { 4, 13, 20, 200, 30, 12, QRect(2, 101, 30, 12).intersected(QRect(0, 0, 20, 200)) }, // upright
        { 2, 3, 20, 200, 30, 12, QRect(7, 101, 12, 30) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location + 100 * c.side);
        Fixed_Label label;
        label.w = c.w;
        label.h = c.h;
        vk::Picture strip(c.width, c.height, 32);
        strip.Graphics().SetAntiAliased(false);
        strip.Graphics().SetDrawingColor(vk::Color::RGB(255, 255, 255));
        strip.Graphics().FillRectangle(0, 0, static_cast<double>(c.width), static_cast<double>(c.height));
        label.g = &strip.Graphics();
        label.side = c.side;
        label.textLocation = c.location;
        if (c.side == 1 || c.side == 3)
            label.DrawHText(QStringLiteral("x"), 0, 100);
        else
            label.DrawVText(QStringLiteral("x"), 0, 100);
        EXPECT_EQ(box(strip), c.place);
    }
}

TEST_F(RulerEngine, ALabelPictureIsTurnedToReadBottomToTop)
{
    vk::Picture pic(3, 2, 32);
    vk::RGBSurface p = pic.RGBSurface();
    p.SetPixel(0, 0, vk::Color::RGB(255, 0, 0)); // top left
    p.SetPixel(2, 1, vk::Color::RGB(0, 0, 255)); // bottom right
    const std::shared_ptr<vk::Picture> turned = ruler.RotatePic(pic);
    ASSERT_EQ(turned->Width(), 2);
    ASSERT_EQ(turned->Height(), 3);
    EXPECT_EQ(turned->RGBSurface().Pixel(0, 2), vk::Color::RGB(255, 0, 0)); // bottom left
    EXPECT_EQ(turned->RGBSurface().Pixel(1, 0), vk::Color::RGB(0, 0, 255)); // top right
}

TEST_F(RulerEngine, DarkModeDrawsMarksLightAndKeepsTheRaisedColour)
{
    Module1::Fl_DarkMode = true;
    make(200, 20, 1);
    ruler.draw3D = true;
    ruler.color3D = vk::Color::RGB(0, 0, 255);
    ruler.SetMajor(1, 1, 0, true, vk::Color::RGB(255, 0, 0));
    ruler.DrawRuler();
    EXPECT_EQ(pic->image().pixel(10, 10), qRgb(238, 238, 238));
    EXPECT_EQ(pic->image().pixel(11, 10), qRgb(0, 0, 255));
    Module1::Fl_DarkMode = false;
}

// A level that could never reach the end of the strip is left out, and the others drawn.
TEST_F(RulerEngine, NoSpacingHangsTheScan)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double multiplier : { 0.0, -1.0, inf, nan, 1e-300 }) {
        SCOPED_TRACE(multiplier);
        make(200, 20, 1);
        ruler.SetMajor(multiplier, 1, 0, true);
        ruler.SetText(1, false, QString());
        ruler.SetMajor(2, 1, 1, true); // skip 1 draws nothing but index 0: left out
        ruler.SetMinor(0, 5, 0);
        ruler.SetMinor(4, 5, 0);
        ruler.DrawRuler();
    }
    make(200, 20, 1);
    ruler.SetMajor(1, 1, 0, true);
    for (const double origin : { 1e300, -1e300, 1e20 }) {
        ruler.origin = origin;
        ruler.DrawRuler();
    }
    ruler.origin = 0;
    ruler.scale = 0;
    clear();
    ruler.DrawRuler(); // no scale: nothing
    EXPECT_TRUE(marks(true, 10).empty());
}

// The division levels of the drawing window's rulers for each scale.
TEST_F(RulerEngine, TheUnitDivisionsFollowTheScale)
{
    struct Level {
        double parts;
        int64_t length, skip;
        bool operator==(const Level& o) const = default;
    };
    const struct {
        double s;
        int64_t frontUnit; // 0: no drawing open
        double major;
        std::vector<Level> minors;
    } cases[] = {
        { 0.00004, 100, 0, {} },
        { 0.00005, 100, 50000, { { 5, 5, 5 } } },
        { 0.1, 1000, 20, { { 10, 5, 10 } } },
        { 0.05, 1000, 50, { { 10, 3, 2 }, { 5, 5, 5 } } },
        { 1, 100, 1, { { 5, 5, 5 } } },
        { 2.54, -3, 1, { { 5, 8, 5 }, { 10, 5, 2 } } },
        { 30.48, -4, 0.25, { { 6, 5, 6 }, { 3, 8, 3 } } },
        { 30.48, -2, 0.25, { { 10, 5, 5 }, { 2, 8, 2 } } },
        { 50, -5, 1.0 / 24, { { 5, 5, 5 } } },
        { 1000, -4, 1.0 / 24, { { 10, 5, 5 }, { 2, 8, 2 } } },
        { 1000, -2, 0.05, { { 5, 5, 5 } } },
        { 0.03527777777777778, -1, 50, { { 5, 5, 5 } } },
        { 8, 0, 0.5, { { 10, 5, 5 }, { 2, 8, 2 } } },
        { std::numeric_limits<double>::quiet_NaN(), 100, 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        std::optional<vktest::ScopedDrawing> drawing;
        if (c.frontUnit != 0) {
            drawing.emplace();
            (*drawing)->w_Data_Prefs->unite = static_cast<double>(c.frontUnit);
        }
        GraphicRuler r(100, 16, 1, 1);
        r.scale = c.s;
        r.L_Unite = -4; // plays no part: the front drawing's unit counts
        FScm10().BuildRuler(r);
        EXPECT_EQ(r.unitLength, 28.346456692913385);
        if (c.major == 0) {
            EXPECT_EQ(r.major.size(), 1u);
            EXPECT_EQ(r.minor.size(), 1u);
            continue;
        }
        ASSERT_EQ(r.major.size(), 2u);
        EXPECT_EQ(r.major[1]->multiplier, c.major);
        EXPECT_EQ(r.major[1]->width, 1);
        EXPECT_EQ(r.major[1]->skip, 0);
        EXPECT_TRUE(r.major[1]->drawZero);
        ASSERT_TRUE(r.major[1]->textInfo);
        EXPECT_EQ(r.major[1]->textInfo->textMultiplier, c.major);
        EXPECT_FALSE(r.major[1]->textInfo->repeat);
        EXPECT_EQ(r.major[1]->textInfo->suffix, "");
        std::vector<Level> minors;
        for (size_t k = 1; k < r.minor.size(); ++k)
            minors.push_back({ r.minor[k]->multiplier, r.minor[k]->width, r.minor[k]->skip });
        EXPECT_EQ(minors, c.minors);
    }
}

TEST_F(RulerEngine, TheGraphicRulerHasItsPictureAndItsDottedMark)
{
    for (const bool darkMode : { false, true }) {
        Module1::Fl_DarkMode = darkMode;
        GraphicRuler r(100, 16, 1, 2);
        ASSERT_TRUE(r.rulerPic && r.dashPic);
        EXPECT_EQ(r.rulerPic->Width(), 200);
        EXPECT_EQ(r.rulerPic->Height(), 32);
        EXPECT_EQ(r.picDepth, 16);
        EXPECT_EQ(r.scale, 1);
        EXPECT_EQ(r.position, 0);
        ASSERT_EQ(r.dashPic->Width(), 1);
        ASSERT_EQ(r.dashPic->Height(), 32);
        const QImage dash = r.dashPic->image().convertToFormat(QImage::Format_ARGB32);
        for (int j = 0; j < 32; ++j) {
            const bool on = j % 2 == 0 && j <= 30;
            EXPECT_EQ(qAlpha(dash.pixel(0, j)), on ? 255 : 0) << j;
            if (on) {
                EXPECT_EQ(dash.pixel(0, j), darkMode ? qRgb(255, 255, 255) : qRgb(255, 0, 0)) << j;
            }
        }
    }
    Module1::Fl_DarkMode = false;
    GraphicRuler left(16, 50, 4, 1);
    EXPECT_EQ(left.dashPic->Width(), 16);
    EXPECT_EQ(left.dashPic->Height(), 1);
    EXPECT_EQ(qAlpha(left.dashPic->image().pixel(14, 0)), 255);
    EXPECT_EQ(qAlpha(left.dashPic->image().pixel(15, 0)), 0);
}

TEST_F(RulerEngine, TheZeroStaysAnchoredToTheContent)
{
    const auto style = std::make_shared<FScm10>();
    GraphicRuler r(100, 16, 1, 1);
    r.Reset(style, 3, 1.5, 2);
    EXPECT_EQ(r.position, 0);
    EXPECT_EQ(r.scale, 1.5);
    EXPECT_EQ(r.ZCoef_Zoom, 2);
    EXPECT_EQ(r.textLocation, 3);

    GraphicRuler a(100, 16, 1, 1);
    a.Reset(style, 3, 1, 0);
    a.SetOrigin(300);
    EXPECT_DOUBLE_EQ(a.origin, 300);
    a.Scroll(120);
    EXPECT_DOUBLE_EQ(a.origin, 180);
    a.Scroll(0);
    EXPECT_DOUBLE_EQ(a.origin, 300);
    a.Scroll(120);
    a.SetOrigin(300);
    EXPECT_DOUBLE_EQ(a.origin, 300);
    a.Scroll(0);
    EXPECT_DOUBLE_EQ(a.origin, 420);
    a.Scroll(50);
    a.SetOrigin(0);
    EXPECT_DOUBLE_EQ(a.origin, -50);
    // An origin that is not a number is not taken.
    a.SetOrigin(std::numeric_limits<double>::infinity());
    a.SetOrigin(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(a.origin, -50);

    GraphicRuler b(100, 16, 1, 1);
    b.position = 100;
    b.Reset(style, 3, 2, 0);
    EXPECT_DOUBLE_EQ(b.position, 50);
    EXPECT_DOUBLE_EQ(b.origin, 100);
    b.scale = 1;
    b.position = 100;
    b.ZCoef_Zoom = 1;
    b.Reset(nullptr, 0, 0, 2);
    EXPECT_DOUBLE_EQ(b.position, 200);
    EXPECT_DOUBLE_EQ(b.origin, 200);
    b.Reset(nullptr, 0, 0, 0);
    EXPECT_DOUBLE_EQ(b.scale, 1);
    EXPECT_DOUBLE_EQ(b.ZCoef_Zoom, 2);
    EXPECT_EQ(b.style, style); // an absent style keeps the one it has
}

// The strip: white with its levels, its border along the edge that faces the drawing, and a
// selection band drawn again on the band colour in line with the rest.
TEST_F(RulerEngine, TheStylePaintsTheStripAroundTheMarks)
{
    const auto style = std::make_shared<FSRulerStyle>();
    style->selColor = vk::Color::RGB(0, 0, 255);
    GraphicRuler r(200, 16, 1, 1);
    r.Reset(style, 3, 1, 1);
    r.InitRuler(10);
    r.SetMajor(1, 1, 0, true);
    r.Update();
    const QImage& image = r.rulerPic->image();
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 15), qRgb(0, 0, 0)); // border facing the drawing
    EXPECT_EQ(image.pixel(0, 5), qRgb(0, 0, 0)); // border at the start
    EXPECT_EQ(image.pixel(199, 5), qRgb(255, 255, 255));

    r.Scroll(30);
    r.Selection(100, 40);
    const QImage& band = r.rulerPic->image();
    EXPECT_EQ(band.pixel(69, 5), qRgb(255, 255, 255));
    EXPECT_EQ(band.pixel(71, 5), qRgb(0, 0, 255));
    EXPECT_EQ(band.pixel(109, 5), qRgb(0, 0, 255));
    EXPECT_EQ(band.pixel(111, 5), qRgb(255, 255, 255));
    EXPECT_EQ(band.pixel(70, 5), qRgb(0, 0, 0)); // the mark at 100 - 30 in the band
    EXPECT_EQ(band.pixel(80, 5), qRgb(0, 0, 0));

    GraphicRuler right(16, 200, 2, 1);
    right.Reset(style, 3, 1, 1);
    EXPECT_EQ(right.rulerPic->image().pixel(15, 100), qRgb(255, 255, 255)); // no border
    GraphicRuler left(16, 200, 4, 1);
    left.Reset(style, 3, 1, 1);
    EXPECT_EQ(left.rulerPic->image().pixel(15, 100), qRgb(0, 0, 0));
    EXPECT_EQ(left.rulerPic->image().pixel(5, 0), qRgb(0, 0, 0));
}

// Under a hold the changes draw nothing and the end draws once: the picture set up under the
// hold, also across a change of size, is the one set up change by change, and a hold with no
// change (or an inner hold) draws nothing.
namespace {

// The centimetre style, counting its drawings.
struct Counting_Style : FScm10 {
    void DrawRuler(GraphicRuler& ruler) override
    {
        ++draws;
        FScm10::DrawRuler(ruler);
    }
    int draws = 0;
};

// Every change a window's set-up makes, each of which draws the ruler unless it is held.
void set_up(GraphicRuler& r, const std::shared_ptr<FSRulerStyle>& style)
{
    r.Reset(style, 3, 1.25, 2);
    r.L_Unite = 100;
    r.SetOrigin(37);
    r.Scroll(-55);
    r.ChangeSize(260, 16);
    r.Selection(90, 30);
}

} // namespace

TEST_F(RulerEngine, AHeldRulerIsDrawnOnceAsItsChangesWouldDrawIt)
{
    const auto style = std::make_shared<Counting_Style>();
    GraphicRuler stepByStep(300, 16, 1, 1);
    set_up(stepByStep, style);
    ASSERT_GT(style->draws, 1);

    const auto heldStyle = std::make_shared<Counting_Style>();
    const auto held = std::make_shared<GraphicRuler>(300, 16, 1, 1);
    {
        const GraphicRuler::Trace_Differe outer(held);
        {
            const GraphicRuler::Trace_Differe inner(held);
            set_up(*held, heldStyle);
        }
        EXPECT_EQ(heldStyle->draws, 0);
    }
    EXPECT_EQ(heldStyle->draws, 1);
    EXPECT_EQ(held->origin, stepByStep.origin);
    EXPECT_EQ(held->rulerPic->image(), stepByStep.rulerPic->image());

    {
        const GraphicRuler::Trace_Differe idle(held);
    }
    EXPECT_EQ(heldStyle->draws, 1);
}

// A held control draws the ruler it shows at the end of the hold, once; a ruler it let go of
// meanwhile is not drawn at all; the hold stands for the control, not for a ruler.
TEST_F(RulerEngine, AHeldControlDrawsOnceTheRulerItShowsAtTheEnd)
{
    const auto stepStyle = std::make_shared<Counting_Style>();
    GraphicRuler stepByStep(300, 16, 1, 1);
    set_up(stepByStep, stepStyle);

    RulerCanvas control;
    const auto replaced = std::make_shared<GraphicRuler>(300, 16, 1, 1);
    const auto shown = std::make_shared<GraphicRuler>(300, 16, 1, 1);
    const auto replacedStyle = std::make_shared<Counting_Style>();
    const auto shownStyle = std::make_shared<Counting_Style>();
    control.Pose_Regle(replaced);
    {
        const RulerCanvas::Tenue outer(&control);
        {
            const RulerCanvas::Tenue inner(&control);
            set_up(*replaced, replacedStyle);
            control.Pose_Regle(shown);
            set_up(*shown, shownStyle);
        }
        EXPECT_EQ(shownStyle->draws, 0);
    }
    EXPECT_EQ(replacedStyle->draws, 0);
    EXPECT_EQ(shownStyle->draws, 1);
    EXPECT_EQ(control.ruler, shown);
    EXPECT_EQ(shown->rulerPic->image(), stepByStep.rulerPic->image());

    // Once the hold is over, each change draws again; so does the ruler let go of.
    shown->SetOrigin(40);
    replaced->SetOrigin(40);
    EXPECT_EQ(shownStyle->draws, 2);
    EXPECT_EQ(replacedStyle->draws, 1);

    // Rulers switched off under a hold: nothing is drawn, nothing is held.
    {
        const RulerCanvas::Tenue held(&control);
        shown->SetOrigin(50);
        control.Pose_Regle(nullptr);
    }
    EXPECT_EQ(shownStyle->draws, 2);
    EXPECT_FALSE(control.ruler);
    shown->SetOrigin(60);
    EXPECT_EQ(shownStyle->draws, 3);
}
