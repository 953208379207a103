// The small windows on real widgets: their frames, the origin window filled once from the front
// drawing and driven by keys, the option windows beside the tools palette, and the scissors
// window under Qt's own modal loop from the tools palette's opener.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/options/DialOptionToolScissor.h"
#include "dialogs/options/DialogVectorize.h"
#include "dialogs/options/Dialog_Name_View.h"
#include "dialogs/options/Dialog_NbFilesOpenR.h"
#include "dialogs/options/Dialog_Origin.h"
#include "palettes/tools/Module1_ToolOptions.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/ui/ScriptedUi.h"
#include "support/ModalLoopGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SmallOptionWindows : public vktest::ApplicationTest {
protected:
    SmallOptionWindows() { Module1::Points_Par_Metre = 2834.6456692913384; }
    ~SmallOptionWindows() override
    {
        Module1::Points_Par_Metre = savedPointsPerMetre;
        Module1::Fl_Scissor_Cut2 = savedScissors;
        Module1::Fl_Vectorize = savedVectorize;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class W> static void closeIfOpen()
    {
        if (W::Existe())
            W::Instance().Close();
    }
    vk::ScopedUi scripted;
    const bool savedScissors = Module1::Fl_Scissor_Cut2;
    const bool savedVectorize = Module1::Fl_Vectorize;
    const double savedPointsPerMetre = Module1::Points_Par_Metre;
};

} // namespace

TEST_F(SmallOptionWindows, EachWindowHasItsTitleSizeAndNoCloseBox)
{
    const struct {
        std::function<QDialog&()> make;
        std::function<void()> close;
        const char* title;
        QSize size;
        bool minimise;
    } cases[] = {
        { []() -> QDialog& { return Dialog_Origin::Instance(); }, closeIfOpen<Dialog_Origin>,
            "Point of origin", QSize(276, 169), false },
        { []() -> QDialog& { return Dialog_NbFilesOpenR::Instance(); }, closeIfOpen<Dialog_NbFilesOpenR>,
            "Open recent", QSize(256, 94), false },
        { []() -> QDialog& { return Dialog_Name_View::Instance(); }, closeIfOpen<Dialog_Name_View>,
            "Name of the new view :", QSize(234, 94), false },
        { []() -> QDialog& { return DialOptionToolScissor::Instance(); }, closeIfOpen<DialOptionToolScissor>,
            "Scissors tool option", QSize(358, 102), true },
        { []() -> QDialog& { return DialogVectorize::Instance(); }, closeIfOpen<DialogVectorize>,
            "Pencil tool", QSize(249, 86), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QDialog& window = c.make();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window.size(), c.size);
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
        c.close();
    }
}

// The fields show the origin held by the front drawing at the window's first activation; a
// second activation (back from another program) keeps what was typed.
TEST_F(SmallOptionWindows, TheOriginWindowFillsOnceAndReturnConfirms)
{
    vktest::ScopedDrawing drawing;
    drawing->w_Data_Prefs->unite = 1000;
    drawing->w_Data_Prefs->echelle = 1;
    drawing->w_Data_Prefs->nb_virgule = 2;
    drawing->dx_origine = 283.46456692913384;
    drawing->dy_origine = 0;
    Dialog_Origin& window = Dialog_Origin::Instance();
    EXPECT_TRUE(window.TextField_x.text().isEmpty()); // nothing before the activation
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.TextField_x.text(), QStringLiteral("100.00"));
    EXPECT_EQ(window.TextField_y.text(), QStringLiteral("0.00"));
    EXPECT_EQ(window.Label_unitx.text(), QStringLiteral("mm"));
    EXPECT_EQ(window.Label_unity.text(), QStringLiteral("mm"));
    window.TextField_x.setFocus();
    window.TextField_x.selectAll();
    QTest::keyClicks(&window.TextField_x, QStringLiteral("12"));
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(window.TextField_x.text(), QStringLiteral("12"));
    QTest::keyClick(&window.TextField_x, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.isOK);
    window.Close();

    // With no drawing in front the window shows nothing to confirm.
    Module1::Dessin_Courant = nullptr;
    Dialog_Origin& empty = Dialog_Origin::Instance();
    empty.show();
    QCoreApplication::sendEvent(&empty, &activate);
    EXPECT_TRUE(empty.TextField_x.text().isEmpty());
    QTest::keyClick(&empty.TextField_x, Qt::Key_Escape);
    EXPECT_FALSE(empty.isOK);
    EXPECT_FALSE(empty.isVisible());
    empty.Close();
}

TEST_F(SmallOptionWindows, TheOptionWindowsOpenBesideTheToolsPalette)
{
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Outils->move(40, 120);
    const QRect palette = Module1::Palette_Outils->frameGeometry();
    for (const bool scissors : { true, false }) {
        QDialog& window = scissors ? static_cast<QDialog&>(DialOptionToolScissor::Instance())
                                   : static_cast<QDialog&>(DialogVectorize::Instance());
        EXPECT_EQ(window.frameGeometry().left(), palette.right() + 1 + 8) << scissors;
        EXPECT_EQ(window.frameGeometry().top(), palette.top()) << scissors;
    }
    closeIfOpen<DialOptionToolScissor>();
    closeIfOpen<DialogVectorize>();
}

// Under Qt's modal loop, as the tools palette's opener shows it: the box opened from the option,
// unticked by a click, confirmed with Return.
TEST_F(SmallOptionWindows, TheScissorsWindowRunsUnderTheProgramsModalLoop)
{
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Outils->Tool_Selected = Tools_Palette::Outil_Ciseaux;
    Module1::Fl_Scissor_Cut2 = true;
    std::unique_ptr<vk::Ui> scriptedUi = vk::setUi(nullptr);
    bool ticked = false;
    QTimer::singleShot(0, [&] {
        DialOptionToolScissor& window = DialOptionToolScissor::Instance();
        ticked = window.CheckBox1.isChecked();
        QTest::mouseClick(&window.CheckBox1, Qt::LeftButton, {}, QPoint(5, 10));
        QTest::keyClick(&window, Qt::Key_Return);
    });
    vktest::ModalLoopGuard guard([] {
        if (DialOptionToolScissor::Existe())
            DialOptionToolScissor::Instance().done(QDialog::Rejected);
    });
    Module1::Do_Tool_Options();
    vk::setUi(std::move(scriptedUi));
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(guard.stuck());
    EXPECT_FALSE(Module1::Fl_Scissor_Cut2);
    EXPECT_FALSE(DialOptionToolScissor::Existe());
}
