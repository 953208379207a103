// The press of the radius and diameter tools on a real window: a circle or an arc of a circle
// arms the tool with the circle's square, any other object is refused with a message, and a
// press on nothing goes back to the arrow tool.

#include "drawing/dimensions/DimensionToolsFixture.h"

#include <QtTest/QTest>

namespace {

class CircleDimensionSetUp : public DimensionTools {
protected:
    void choose(int64_t t)
    {
        QTest::mouseClick(&Module1::Palette_Outils->Tools(t), Qt::LeftButton, {}, QPoint(14, 12));
        ASSERT_EQ(currentTool(), t);
    }
    int64_t fileOval(double x1, double y1, double x2, double y2)
    {
        w->Add_Oval(x1, y1, x2, y2, 1, 7, QString(), 0, QString(), false, 100, 100);
        return fileLast();
    }
    // The press, with the state it leaves; then the release the tool's dimension takes.
    void pressAndCheck(QPoint p, const std::function<void()>& check)
    {
        press(p);
        check();
        w->Fl_CoteRD = false;
        release(p);
        Module1::Time_Last_Clic = -1000;
    }
    QRectF square() const
    {
        const Objet_Dessin& e = *w->Liste_Objet(0);
        return QRectF(QPointF(e.Min_x, e.Min_y), QPointF(e.Max_x, e.Max_y));
    }
};

} // namespace

TEST_F(CircleDimensionSetUp, ACircleOrAnArcOfACircleArmsTheToolWithItsSquare)
{
    // Each tool gets its own arc and circle, apart from the dimension the other's release built.
    for (const int64_t t : { 36, 37 }) {
        SCOPED_TRACE(t);
        const int dy = t == 36 ? 0 : 220;
        w->Add_Arc(100, 200 + dy, 50, 50, 0, 90, 1, 7, QString(), 0, QString(), false, false, false, false, 100, 100);
        const int64_t arc = fileLast();
        const int64_t circle = fileOval(300, 100 + dy, 360, 160 + dy);
        choose(t);
        // The whole circle of the quarter arc.
        pressAndCheck(QPoint(150, 200 + dy), [&] {
            EXPECT_TRUE(w->Fl_CoteRD);
            EXPECT_TRUE(w->Fl_Create);
            EXPECT_EQ(square(), QRectF(QPointF(50, 150 + dy), QPointF(150, 250 + dy)));
            EXPECT_EQ(w->NbSelected, 0);
            EXPECT_FALSE(w->Liste_Objet(arc)->isSelected);
        });
        // A circle drawn as an oval gives its own corners.
        pressAndCheck(QPoint(330, 100 + dy), [&] {
            EXPECT_TRUE(w->Fl_CoteRD);
            EXPECT_EQ(square(), QRectF(QPointF(300, 100 + dy), QPointF(360, 160 + dy)));
            EXPECT_FALSE(w->Liste_Objet(circle)->isSelected);
        });
        EXPECT_EQ(currentTool(), t);
    }
    EXPECT_TRUE(ui->requests().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

TEST_F(CircleDimensionSetUp, AnyOtherObjectIsRefusedAndTheToolStays)
{
    fileOval(400, 100, 500, 140);
    w->Add_Rect(100, 400, 200, 450, 1, 7, 0, false, 100, 100);
    fileLast();
    fileLine(300, 400, 400, 400);
    choose(36);
    for (const QPoint p : { QPoint(400, 120), QPoint(100, 425), QPoint(350, 400) }) {
        SCOPED_TRACE(p.x());
        const qsizetype shown = ui->requests().size();
        pressAndCheck(p, [&] {
            EXPECT_FALSE(w->Fl_CoteRD);
            EXPECT_EQ(w->NbSelected, 0);
        });
        ASSERT_EQ(ui->requests().size(), shown + 1);
        EXPECT_EQ(ui->requests().back().message.Message, "Only with a circle or an arc of circle.");
        EXPECT_EQ(currentTool(), 36);
        EXPECT_FALSE(Module1::Fl_Action_En_Cours);
    }
}

TEST_F(CircleDimensionSetUp, APressOnNothingGoesBackToTheArrow)
{
    choose(37);
    click(QPoint(600, 500));
    EXPECT_EQ(currentTool(), 0);
    EXPECT_FALSE(w->Fl_CoteRD);
    EXPECT_FALSE(Module1::Fl_Action_En_Cours);
    EXPECT_TRUE(ui->requests().isEmpty());
}
