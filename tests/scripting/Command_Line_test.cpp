// The command-line window and its form carried out on the front drawing: the window's face, its
// close box, the shapes typed into it in each entry mode, and a first point clicked on the canvas
// that the form completes.

#include "drawing/ToolsFixture.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "scripting/Command_Line.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class CommandLineWindow : public ToolsFixture {
protected:
    CommandLineWindow()
        : modes(Module1::Tab_Form_Command.Clone())
    {
        w->w_Data_Prefs->unite = -1;
        w->w_Data_Prefs->echelle = 1;
        w->Tab_Layers(0)->Scale = 1;
        Module1::Palette_Attributs->LSize = 1;
        for (int64_t i = 0; i <= 7; ++i)
            Module1::Tab_Form_Command(i) = 0;
    }
    ~CommandLineWindow() override
    {
        if (::Command_Line::Existe())
            ::Command_Line::Instance().Close();
        Module1::Tab_Form_Command = modes;
    }
    ::Command_Line& form() { return Module1::Command_Line(); }
    // Lays the form out for the shape, fills the fields in order and presses Return in field 0.
    void typed(const char* shape, std::initializer_list<const char*> values)
    {
        form().update_for_command(QString::fromLatin1(shape));
        int64_t i = 0;
        for (const char* v : values)
            form().Command_Input(i++).setText(QString::fromLatin1(v));
        QTest::keyClick(&form().Command_Input(0), Qt::Key_Return);
    }
    std::array<double, 4> box()
    {
        const Objet_Dessin& o = last();
        return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    }
    vk::Array<int64_t> modes;
};

using Quad = std::array<double, 4>;

TEST_F(CommandLineWindow, ItsFaceIsACommandFieldOverAFormOfNineFieldsAndItsCloseBoxHidesIt)
{
    ::Command_Line& window = form();
    EXPECT_TRUE(window.isVisible()) << "made, it shows";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Command line"));
    // As built, or grown to the desktop font's texts.
    EXPECT_GE(window.width(), 476);
    EXPECT_GE(window.height(), 108);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    QStringList rows;
    for (int i = 0; i < window.PopupMenu1().count(); ++i)
        rows << window.PopupMenu1().itemText(i);
    EXPECT_EQ(rows.join(u','),
        QStringLiteral("Line,Oval,Rect,RdRect,Arc,Line by center,Rect by center,RdRect by center,"
                       "Circle by diameter,Circle by center"));
    EXPECT_EQ(window.PopupMenu1().currentIndex(), -1);
    EXPECT_EQ(window.Command_Label().text(), QStringLiteral("Command"));
    // Nine fields in a row, each under its label.
    const QRect first = window.Command_Input(0).geometry();
    EXPECT_GE(first.top(), 84);
    for (int64_t i = 0; i <= 8; ++i) {
        const QRect field = window.Command_Input(i).geometry();
        const QRect label = window.data_Labels(i).geometry();
        EXPECT_EQ(field.left(), 5 + 52 * i);
        EXPECT_EQ(field.top(), first.top());
        EXPECT_EQ(field.width(), 50);
        EXPECT_GE(field.height(), 19);
        EXPECT_EQ(label.left(), field.left());
        EXPECT_EQ(label.width(), 50);
        EXPECT_GE(label.top(), 67);
        EXPECT_LT(label.bottom(), field.top());
        EXPECT_TRUE(window.rect().contains(field));
    }
    // The free-text field and its syntax line above the form, in the window and open to the user.
    EXPECT_TRUE(window.Command_Text().isEnabled());
    EXPECT_TRUE(window.rect().contains(window.Command_Text().geometry()));
    EXPECT_TRUE(window.rect().contains(window.Command_Help().geometry()));
    EXPECT_LT(window.Command_Help().geometry().bottom(), window.PopupMenu1().geometry().top());

    QAction* item = app.Menus->WindowsCommandLine;
    item->setChecked(true);
    Module1::Quit_Ticks = -1000;
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(::Command_Line::Existe()) << "the window lives on";
}

TEST_F(CommandLineWindow, TheFormMakesTheShapeInItsEntryMode)
{
    typed("Rect by center", { "0", "0", "10", "5" });
    EXPECT_EQ(box(), (Quad { -10, -5, 10, 5 }));
    EXPECT_TRUE(form().Command_Input(0).text().isEmpty());
    EXPECT_EQ(form().Command_Label().text(), QStringLiteral("Rect by center"));

    Module1::Tab_Form_Command(1) = 2;
    typed("Line by center", { "0", "0", "10", "0" });
    EXPECT_EQ(last().LPointsX(0), -10);
    EXPECT_EQ(last().LPointsX(1), 10);

    typed("Circle by diameter", { "0", "0", "10", "0" });
    EXPECT_EQ(box(), (Quad { 0, -5, 10, 5 }));
    EXPECT_EQ(w->Firstx, 10);
    EXPECT_EQ(w->Firsty, 5);

    // "=" takes the current position; in mode 1 an empty dy copies dx.
    Module1::Tab_Form_Command(0) = 1;
    typed("Line", { "=", "=", "20" });
    EXPECT_EQ(last().LPointsX(0), 10);
    EXPECT_EQ(last().LPointsY(0), 5);
    EXPECT_EQ(last().LPointsX(1), 30);
    EXPECT_EQ(last().LPointsY(1), 25);

    // The arc's position is its centre; the prompt "Command" makes nothing.
    typed("Arc", { "3", "4", "10", "-90", "450", "2" });
    EXPECT_EQ(w->Firstx, 3);
    EXPECT_EQ(last().Ep_Trait, 2);
    const int64_t count = w->Dim_Liste;
    typed("Command", { "1", "2" });
    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

TEST_F(CommandLineWindow, AFirstPointClickedIsCompletedByTheForm)
{
    app.Menus->WindowsCommandLine->setChecked(true);
    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Rect);
    EXPECT_EQ(form().Command_Label().text(), QStringLiteral("Rect"));
    Module1::Fl_ClicClic = true;
    Module1::Time_Last_Clic = -1000;
    click(QPoint(40, 30));
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(form().Command_Input(0).text().toDouble(), 40);
    EXPECT_EQ(form().Command_Input(1).text().toDouble(), 30);

    // The second point typed, Return: the rectangle the click began gives way to the typed one.
    form().Command_Input(2).setText(QStringLiteral("100"));
    form().Command_Input(3).setText(QStringLiteral("80"));
    QTest::keyClick(&form().Command_Input(3), Qt::Key_Return);
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->ObjetsHierarchises(), 1);
    EXPECT_EQ(box(), (Quad { 40, 30, 100, 80 }));
    EXPECT_TRUE(w->No_action_en_cours());
}

// Each row of the shape menu, clicked in its list, chooses its tool, which lays the form out for
// that shape; the menu then shows no row, as a menu button does.
TEST_F(CommandLineWindow, EachRowOfTheShapeMenuChoosesItsTool)
{
    using T = Tools_Palette;
    const std::pair<const char*, int64_t> rows[] = { { "Line", T::Outil_Ligne }, { "Oval", T::Outil_Ovale },
        { "Rect", T::Outil_Rect }, { "RdRect", T::Outil_RRect }, { "Arc", T::Outil_Arc },
        { "Line by center", T::Outil_Ligne_Centre }, { "Rect by center", T::Outil_Rect_Centre },
        { "RdRect by center", T::Outil_RRect_Centre }, { "Circle by diameter", T::Outil_Cercle_Diametre },
        { "Circle by center", T::Outil_Cercle_Rayon } };
    app.Menus->WindowsCommandLine->setChecked(true);
    QComboBox& menu = form().PopupMenu1();
    ASSERT_EQ(menu.count(), static_cast<int>(std::size(rows)));
    for (int row = 0; row < menu.count(); ++row) {
        const auto& [text, expected] = rows[row];
        SCOPED_TRACE(text);
        tool(T::Outil_Fleche);
        menu.showPopup();
        QAbstractItemView& list = *menu.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window(), 30000));
        const QRect place = list.visualRect(list.model()->index(row, 0));
        ASSERT_EQ(list.model()->index(row, 0).data().toString(), QLatin1String(text));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
        EXPECT_EQ(currentTool(), expected);
        EXPECT_EQ(form().Command_Label().text(), QLatin1String(text));
        EXPECT_EQ(menu.currentIndex(), -1);
        EXPECT_FALSE(list.window()->isVisible());
    }
}

TEST_F(CommandLineWindow, TheFreeTextFieldExpandsFiltersAndHandsTheLineToTheDrawing)
{
    ::Command_Line& window = form();
    QLineEdit& text = window.Command_Text();
    text.setText(QStringLiteral("l"));
    EXPECT_EQ(text.text(), QStringLiteral("Line "));
    EXPECT_EQ(window.Command_Help().text(), QStringLiteral("Line x0 y0 dx [dy [thickness color]]"));

    // A letter among the values leaves the field for the drawing's keys: "r", the rectangle tool.
    tool(Tools_Palette::Outil_Fleche);
    text.setText(QStringLiteral("Line 10 2r"));
    EXPECT_EQ(text.text(), QStringLiteral("Line 10 2"));
    EXPECT_EQ(currentTool(), Tools_Palette::Outil_Rect);

    tool(Tools_Palette::Outil_Fleche);
    text.setText(QStringLiteral("Line 10 20 30 40"));
    window.Command_Text_KeyDown(text, QStringLiteral("\r"));
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(last().LPointsX(1), 40);
    EXPECT_TRUE(text.text().isEmpty()) << "the field waits for the next command";

    // Words that no letter gives show their syntax when they arrive whole.
    for (const auto& [word, help] :
        { std::pair {
              "RdRect_by_center ", "RdRect_by_center xc yc dx [dy rx [ry [thickness colorline colorback]]]" },
            std::pair { "Text ", "Text Text x0 y0 [Size colortext colorback]" },
            std::pair { "Circle_by_diameter ",
                "Circle_by_diameter x0 y0 D [angle [thickness colorline colorback]]" } }) {
        text.setText(QLatin1String(word));
        EXPECT_EQ(window.Command_Help().text(), QLatin1String(help)) << word;
    }

    // Typed by the user: the first letter becomes the word and chooses no tool; Return draws,
    // from the position "Goto" set, and empties the field for the next command's letter.
    text.clear();
    tool(Tools_Palette::Outil_Fleche);
    const int64_t before = w->Dim_Liste;
    QTest::keyClicks(&text, QStringLiteral("g10 20"));
    EXPECT_EQ(text.text(), QStringLiteral("Goto 10 20"));
    EXPECT_EQ(window.Command_Help().text(), QStringLiteral("Goto x0 y0"));
    QTest::keyClick(&text, Qt::Key_Return);
    EXPECT_TRUE(text.text().isEmpty());
    EXPECT_EQ(w->Dim_Liste, before) << "Goto draws nothing";
    QTest::keyClicks(&text, QStringLiteral("d30 0"));
    EXPECT_EQ(text.text(), QStringLiteral("DLine 30 0"));
    QTest::keyClick(&text, Qt::Key_Return);
    ASSERT_EQ(w->Dim_Liste, before + 1);
    EXPECT_EQ(last().LPointsX(0), 10);
    EXPECT_EQ(last().LPointsY(0), 20);
    EXPECT_EQ(last().LPointsX(1), 40);
    EXPECT_EQ(last().LPointsY(1), 20);
    EXPECT_EQ(currentTool(), Tools_Palette::Outil_Fleche);

    // With no drawing a letter is dropped: the palettes are not asked.
    Module1::Dessin_Courant = nullptr;
    text.setText(QStringLiteral("Line 1r"));
    Module1::Dessin_Courant = w;
    EXPECT_EQ(text.text(), QStringLiteral("Line 1"));
    EXPECT_EQ(currentTool(), Tools_Palette::Outil_Fleche);
}

} // namespace
