// The program's fixed pictures: read once on first use and shared, white made transparent for the
// built-in symbols, a picture that gives nothing asked for again.

#include "common/ProjectPictures.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Dark and white pixels of a picture: a drawn picture has both.
std::pair<int, int> darkAndWhite(const QImage& image)
{
    int dark = 0, white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only fully opaque pixels count, so transparent areas add to neither number. Greys
            // and light colours are left out as well.
            if (c.alpha() == 255 && c.lightness() < 100)
                ++dark;
            if (c.alpha() == 255 && c == Qt::white)
                ++white;
        }
    }
    return { dark, white };
}

TEST(ProjectPictures, EverySinglePictureIsDrawnReadOnceAndShared)
{
    // The accessors are plain function pointers, so each row can be called twice to see whether
    // the same object comes back.
    const struct {
        const char* name;
        PictureRef (*accessor)();
        bool whiteTransparent;
    } pictures[] = {
        { "cicn_Doc_Vorkanda", cicn_Doc_Vorkanda, false },
        { "cicn_Folder", cicn_Folder, false },
        { "dscriptup", dscriptup, false },
        { "dscriptdown", dscriptdown, false },
        { "MwRbHzSm", MwRbHzSm, false },
        { "MurHn1", MurHn1, true },
        { "MurIn", MurIn, true },
        { "DGamma", DGamma, true },
        { "DSigmam", DSigmam, true },
        { "DSigma", DSigma, true },
        { "DFThrust", DFThrust, true },
    };
    for (const auto& p : pictures) {
        const PictureRef first = p.accessor();
        ASSERT_TRUE(first) << p.name;
        EXPECT_EQ(p.accessor(), first) << p.name << ": one object for every call";
        EXPECT_EQ(first->Transparent(), p.whiteTransparent ? 1 : 0) << p.name;
        // image() gives the stored pixels, where white is still opaque even if the picture is
        // marked transparent. That is why all the pictures can be held to the same two checks.
        const auto [dark, white] = darkAndWhite(first->image());
        EXPECT_GT(dark, 0) << p.name << " is drawn";
        EXPECT_GT(white, 0) << p.name << " is drawn on white";
    }
    EXPECT_EQ(dscriptup()->Width(), 28);
    EXPECT_EQ(dscriptup()->Height(), 24) << "the size of a script's own icon";
}

TEST(ProjectPictures, BuiltInSymbolsDrawTheirWhiteAsTransparent)
{
    // The two images differ in purpose: drawableImage() has the transparency applied, while
    // image() shows where the white was.
    const QImage shown = MurHn1()->drawableImage();
    const QImage stored = MurHn1()->image();
    int whiteSeen = 0;
    for (int y = 0; y < stored.height(); ++y) {
        for (int x = 0; x < stored.width(); ++x) {
            if (stored.pixelColor(x, y) == Qt::white) {
                ++whiteSeen;
                EXPECT_EQ(shown.pixelColor(x, y).alpha(), 0) << x << "," << y;
            }
        }
    }
    // Without a single white pixel the loop would have compared nothing and passed.
    EXPECT_GT(whiteSeen, 0);
}

TEST(ProjectPictures, ImageSetsCarryATwiceAsFineImage)
{
    const struct {
        const char* name;
        ImageSetRef (*accessor)();
    } sets[] = {
        { "logo_long_clear", logo_long_clear },
        { "iconsVRKD", iconsVRKD },
        { "linecap1", linecap1 },
        { "linecap2", linecap2 },
        { "linecap3", linecap3 },
        { "linejoin1", linejoin1 },
        { "linejoin2", linejoin2 },
        { "linejoin3", linejoin3 },
    };
    for (const auto& s : sets) {
        const ImageSetRef set = s.accessor();
        ASSERT_TRUE(set) << s.name;
        EXPECT_EQ(s.accessor(), set) << s.name;
        EXPECT_FALSE(set->normal.isNull()) << s.name;
        // Only the widths are compared, so the test says nothing about the heights.
        EXPECT_EQ(set->doubled.width(), 2 * set->normal.width()) << s.name;
        // Comparing addresses shows that forScale() hands out the stored image itself and not a
        // copy.
        EXPECT_EQ(&set->forScale(2.0), &set->doubled) << s.name;
        EXPECT_EQ(&set->forScale(1.0), &set->normal) << s.name;
    }
}

TEST(ProjectPictures, ButtonsAndDrawingFilesFindTheirPictures)
{
    // The join buttons do not follow the picture numbers: button 0 takes linejoin3, while 1 and 2
    // take the pictures of the same number. The cap buttons simply run one behind.
    EXPECT_EQ(ProjectPictures::Line_Join_Picture(0), linejoin3());
    EXPECT_EQ(ProjectPictures::Line_Join_Picture(1), linejoin1());
    EXPECT_EQ(ProjectPictures::Line_Join_Picture(2), linejoin2());
    EXPECT_EQ(ProjectPictures::Line_Cap_Picture(0), linecap1());
    EXPECT_EQ(ProjectPictures::Line_Cap_Picture(1), linecap2());
    EXPECT_EQ(ProjectPictures::Line_Cap_Picture(2), linecap3());

    // Upper and lower case do not matter, but the whole name must match: DSigma and DSigmam lead
    // to different pictures. These names are not the accessor names, so MurHn1 finds nothing.
    EXPECT_EQ(ProjectPictures::Built_In_Symbol("murh"), MurHn1());
    EXPECT_EQ(ProjectPictures::Built_In_Symbol("MurI"), MurIn());
    EXPECT_EQ(ProjectPictures::Built_In_Symbol("DSIGMAM"), DSigmam());
    EXPECT_EQ(ProjectPictures::Built_In_Symbol("DSigma"), DSigma());
    EXPECT_EQ(ProjectPictures::Built_In_Symbol("DGamma"), DGamma());
    EXPECT_EQ(ProjectPictures::Built_In_Symbol("DFThrust"), DFThrust());
    EXPECT_EQ(ProjectPictures::Built_In_Symbol("MurHn1"), nullptr);
    EXPECT_EQ(ProjectPictures::Built_In_Symbol(""), nullptr);
}

TEST(ProjectPictures, APictureThatGaveNothingIsAskedForAgainUntilItLoads)
{
    // The caller owns the slot that Cached fills. The loader counts its calls and gives null until
    // present is set, which imitates a picture that becomes readable later.
    PictureRef slot;
    int loads = 0;
    bool present = false;
    const auto load = [&]() -> PictureRef {
        ++loads;
        if (!present)
            return nullptr;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        return std::make_shared<vk::Picture>(image);
    };
    EXPECT_EQ(ProjectPictures::Cached(slot, load, true), nullptr);
    EXPECT_EQ(ProjectPictures::Cached(slot, load, true), nullptr);
    EXPECT_EQ(loads, 2) << "every call tries again";

    present = true;
    const PictureRef loaded = ProjectPictures::Cached(slot, load, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Transparent(), 1) << "white is transparent right after the load";
    // Switched off by hand, so that a later call applying the transparency again to the kept
    // picture would be seen.
    loaded->SetTransparent(0);
    EXPECT_EQ(ProjectPictures::Cached(slot, load, true), loaded);
    EXPECT_EQ(loaded->Transparent(), 0) << "a kept picture is not touched again";
    // Two failed attempts and one success make three loads; the last call took the picture from
    // the slot.
    EXPECT_EQ(loads, 3) << "a loaded picture is never read again";
}

TEST(ProjectPictures, ALoadErrorReachesTheCallerAndKeepsNothing)
{
    // The exception must pass through Cached and leave the slot null, the state in which a later
    // call loads again.
    PictureRef slot;
    const auto failing = []() -> PictureRef { throw vk::IOException(QStringLiteral("unreadable")); };
    EXPECT_THROW(ProjectPictures::Cached(slot, failing, false), vk::IOException);
    EXPECT_EQ(slot, nullptr);
    // An unknown name is handled differently by the two loaders: a single picture comes back null,
    // an image set throws.
    EXPECT_EQ(ProjectPictures::Load_Picture("no such picture"), nullptr);
    EXPECT_THROW(ProjectPictures::Load_ImageSet("no such picture"), vk::IOException);
}

} // namespace
