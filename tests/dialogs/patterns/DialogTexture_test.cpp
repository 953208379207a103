// The texture chooser: its layout and roles, the swatch chosen by a click and accepted by a
// double-click, the swatches drawn one pixel wide whatever the width field holds, the width
// field written at once, and the window as its two openers read it.

#include "ApplicationAsFound.h"
#include "dialogs/patterns/PatternWindows.h"
#include "support/PatternTables.h"

#include "common/Module1_Globals.h"
#include "dialogs/patterns/DialogTexture.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialogTextureTest : public vktest::ApplicationTest {
protected:
    ~DialogTextureTest() override { vktest::closeWindow<DialogTexture>(); }

    // What an opener reads once the window is hidden; then it closes the window.
    struct Read {
        bool ok = false;
        int64_t index = -1;
        QString scale;
        QString width;
        QString accept;
    };
    static Read choose(bool edit)
    {
        Module1::Fl_Edit_Table = edit;
        DialogTexture& window = DialogTexture::Instance();
        window.ShowModal();
        const Read read { window.IsOK, window.STex, window.TextField1.text(), window.EditField4.text(),
            window.PushButton1.text() };
        vktest::closeWindow<DialogTexture>();
        return read;
    }

    vktest::BuiltInPatternTables tables;
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogTextureTest, OpensWithItsSwatchesScaleAndWidth)
{
    Module1::Fl_Edit_Table = true;
    DialogTexture& window = DialogTexture::Instance();
    EXPECT_EQ(window.windowTitle(), "Textures...");
    EXPECT_EQ(window.size(), QSize(500, 266));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.findChildren<vk::Canvas*>(QStringLiteral("CTab_T(0)")).size(), 1);
    int swatches = 0;
    for (const vk::Canvas* canvas : window.findChildren<vk::Canvas*>())
        swatches += canvas->objectName().startsWith(QStringLiteral("CTab_T(")) ? 1 : 0;
    EXPECT_EQ(swatches, 36);
    EXPECT_EQ(window.CTab_T(0).geometry(), QRect(13, 13, 40, 40));
    EXPECT_EQ(window.CTab_T(7).geometry(), QRect(53, 53, 40, 40));
    EXPECT_EQ(window.CTab_T(35).geometry(), QRect(213, 213, 40, 40));
    EXPECT_EQ(window.Canvas1.geometry(), QRect(273, 13, 205, 160));
    EXPECT_EQ(window.PushButton1.text(), "Edit");
    EXPECT_EQ(window.PushButton2.text(), "Cancel");
    EXPECT_EQ(window.TextField1.text(), "1");
    EXPECT_EQ(window.TextField1.selectedText(), "1");
    EXPECT_EQ(window.EditField4.text(), "0.25");
    EXPECT_EQ(window.STex, 0);
    EXPECT_FALSE(window.IsOK);
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Chosen for a fill, the same window reads OK; Return accepts, Escape cancels.
    scripted->answerWindow(QStringLiteral("DialogTexture")).key(Qt::Key_Return);
    Read read = choose(false);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.accept, "OK");
    EXPECT_EQ(read.index, 0);
    scripted->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(7)"))
        .key(Qt::Key_Escape);
    read = choose(false);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.index, 7);
    // Every opening starts at texture 0 and scale "1".
    scripted->answerWindow(QStringLiteral("DialogTexture"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("3"))
        .click(QStringLiteral("CTab_T(9)"))
        .press(QStringLiteral("PushButton1"));
    read = choose(false);
    EXPECT_EQ(read.index, 9);
    EXPECT_EQ(read.scale, "3");
    scripted->answerWindow(QStringLiteral("DialogTexture")).press(QStringLiteral("PushButton1"));
    read = choose(false);
    EXPECT_EQ(read.index, 0);
    EXPECT_EQ(read.scale, "1");
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// A click moves the highlight (the chosen swatch is filled black in the light appearance) and
// the preview follows; a double-click accepts the swatch it chose.
TEST_F(DialogTextureTest, AClickChoosesASwatchAndADoubleClickAcceptsIt)
{
    DialogTexture& window = DialogTexture::Instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    const auto filled
        = [&](int64_t i) { return qGray(vktest::picture(window.CTab_T(i)).pixel(20, 20)) == 0; };
    EXPECT_TRUE(filled(0));
    const QImage before = vktest::picture(window.Canvas1);
    QTest::mouseClick(&window.CTab_T(12), Qt::LeftButton, {}, QPoint(39, 39));
    EXPECT_EQ(window.STex, 12);
    EXPECT_FALSE(filled(0));
    EXPECT_TRUE(filled(12));
    EXPECT_NE(vktest::picture(window.Canvas1), before) << "the preview shows texture 12";
    QTest::mouseClick(&window.CTab_T(30), Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(window.STex, 30);
    EXPECT_FALSE(filled(12));
    EXPECT_TRUE(window.isVisible());

    QTest::mouseDClick(&window.CTab_T(5), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.IsOK);
    EXPECT_EQ(window.STex, 5);
}

// The width field goes into the width of hatch and texture lines as it is typed, and stays there
// when the window is cancelled; the swatches draw one pixel wide and leave the width as it was;
// the preview draws with it.
TEST_F(DialogTextureTest, TheWidthFieldSetsTheLineWidthAtOnceAndTheSwatchesKeepOnePixel)
{
    DialogTexture& window = DialogTexture::Instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    const QImage swatchThin = vktest::picture(window.CTab_T(3));
    const QImage previewThin = vktest::picture(window.Canvas1);
    window.EditField4.selectAll();
    QTest::keyClicks(&window.EditField4, QStringLiteral("3"));
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 3);
    EXPECT_EQ(vktest::picture(window.CTab_T(3)), swatchThin);
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 3) << "a swatch's paint puts the width back";
    const QImage previewThick = vktest::picture(window.Canvas1);
    EXPECT_NE(previewThick, previewThin);
    const auto dark = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    EXPECT_GT(dark(previewThick), dark(previewThin));
    window.EditField4.clear();
    QTest::keyClicks(&window.EditField4, QStringLiteral("abc"));
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 0) << "no number reads as 0, as typed";
    QTest::keyClick(&window.EditField4, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.IsOK);
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 0);
    window.Close();

    // Opened and left without touching the field, the width stays exactly.
    Module1::Ep_Hatch_Texture = 0.1 + 0.2;
    scripted->answerWindow(QStringLiteral("DialogTexture")).press(QStringLiteral("PushButton1"));
    const Read read = choose(false);
    EXPECT_EQ(read.width, "0.3");
    EXPECT_EQ(Module1::Ep_Hatch_Texture, 0.1 + 0.2);
}

// The preview at the scale typed; 0 or less, or no number, draws at scale 1.
TEST_F(DialogTextureTest, ThePreviewDrawsAtTheScaleTypedOrAtOne)
{
    DialogTexture& window = DialogTexture::Instance();
    const auto at = [&](const char* scale) {
        window.TextField1.setText(QString::fromUtf8(scale));
        return vktest::picture(window.Canvas1);
    };
    const QImage one = at("1");
    EXPECT_NE(at("2"), one);
    for (const char* scale : { "0", "-3", "", "abc", "INF" })
        EXPECT_EQ(at(scale), one) << scale;
    // A scale so small that the preview would need billions of lines draws the frame alone, at
    // once, instead of holding the window up.
    const QImage tiny = at("0.000001");
    EXPECT_NE(tiny, one);
    EXPECT_LT(qGray(tiny.pixel(0, 80)), 128) << "the frame";
    EXPECT_GT(qGray(tiny.pixel(100, 80)), 128) << "no pattern";
}
