// The segment's data: copy, arrow heads, kind, length, rotation and scaling.

#include "model/segments/Objet_Line_TestSupport.h"

#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/styles/TArrow.h"

#include <cmath>

namespace {

using linetest::segment;
using modeltest::tete;

// Compares two heads value by value, whatever objects hold them. The checks do not stop at the
// first difference, so a failure lists all the values that differ.
void expectMemesValeurs(const TArrow& a, const TArrow& b)
{
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Longueur1, b.Longueur1);
    EXPECT_EQ(a.Longueur2, b.Longueur2);
    EXPECT_EQ(a.Angle, b.Angle);
    EXPECT_EQ(a.fl_rempli, b.fl_rempli);
    EXPECT_EQ(a.Nombre, b.Nombre);
    EXPECT_EQ(a.Delta, b.Delta);
}

class Line : public linetest::LineTest { };

TEST_F(Line, CopyGivesHeadsOfItsOwnAndOnlyWhereTheSourceHasThem)
{
    auto source = segment(1, 2, 30, 40);
    source->CLine = 5;
    source->AArrow(tete(2, 12.5, 6.25, 30, true, 3, 4.5), true, false);

    auto copy = vk::Ref<Objet_Line>::make();
    copy->Constructor(source);

    ASSERT_TRUE(copy->FlecheD);
    // Equal values in separate objects are required. The change to the source's head at the end of
    // the test confirms that the copy does not follow it.
    EXPECT_NE(copy->FlecheD.get(), source->FlecheD.get());
    expectMemesValeurs(*copy->FlecheD, *source->FlecheD);
    EXPECT_FALSE(copy->FlecheF);
    EXPECT_EQ(copy->CLine, 5);
    EXPECT_EQ(copy->LPointsX(1), 30);
    EXPECT_EQ(copy->LPointsY(1), 40);

    source->FlecheD->Longueur1 = 99;
    EXPECT_EQ(copy->FlecheD->Longueur1, 12.5);
}

TEST_F(Line, CopyFromAnotherKindOrFromNothingHasNoHeads)
{
    auto arc = vk::Ref<Objet_Arc>::make();
    arc->Constructor(nullptr);
    arc->AArrow(tete(2, 5, 5, 30, false, 1, 0), true, true);

    // An arc has arrow heads too, but a segment takes heads over from another segment and not from
    // a different kind. The empty reference is a legitimate source and must not be reported as an
    // error.
    for (const vk::Ref<Objet_Dessin>& source : { vk::Ref<Objet_Dessin>(arc), vk::Ref<Objet_Dessin>() }) {
        auto copy = vk::Ref<Objet_Line>::make();
        copy->Constructor(source);
        EXPECT_FALSE(copy->FlecheD);
        EXPECT_FALSE(copy->FlecheF);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(Line, TheCopyByKindMakesASegmentWithItsHeads)
{
    auto source = segment(0, 0, 10, 5);
    source->AArrow(tete(6, 8, 8, 20, false, 1, 0), false, true);

    // The source is passed without naming its kind to the copy function, which has to find the
    // right class itself. The bounds and the end head must come along with the copy.
    auto copy = Module1::Copie_Objet(source);

    ASSERT_TRUE(vk::isa<Objet_Line>(copy));
    auto line = std::dynamic_pointer_cast<Objet_Line>(copy.shared());
    EXPECT_EQ(line->Max_x, 10);
    EXPECT_EQ(line->Max_y, 5);
    ASSERT_TRUE(line->FlecheF);
    EXPECT_NE(line->FlecheF.get(), source->FlecheF.get());
    EXPECT_EQ(line->FlecheF->Type, 6);
    // Creating an object from a type code must give one that reports the same code.
    EXPECT_EQ(Nouvel_Objet_De_Type(Code_Objet::Line)->Return_type(), Code_Objet::Line);
}

TEST_F(Line, AArrowSetsOrClearsOnlyTheNamedEnds)
{
    auto s = segment(0, 0, 10, 0);
    auto head = tete(2, 10, 10, 30, false, 1, 0);
    s->AArrow(head, true, true);
    ASSERT_TRUE(s->FlecheD && s->FlecheF);
    // One head given for both ends is copied twice, so later changes to one end affect neither the
    // other end nor the caller's head.
    EXPECT_NE(s->FlecheD.get(), s->FlecheF.get());
    EXPECT_NE(s->FlecheD.get(), head.get());

    // A later head overwrites the values of the head held, in place.
    const TArrow* held = s->FlecheD.get();
    s->AArrow(tete(4, 3, 3, 0, true, 2, 1), true, false);
    EXPECT_EQ(s->FlecheD.get(), held);
    EXPECT_EQ(s->FlecheD->Type, 4);
    EXPECT_EQ(s->FlecheF->Type, 2);

    // A head of type 0 clears the named end just as a null head does, and the other end is
    // untouched.
    s->AArrow(tete(0, 10, 10, 30, false, 1, 0), true, false);
    EXPECT_FALSE(s->FlecheD);
    EXPECT_TRUE(s->FlecheF);
    s->AArrow(nullptr, false, true);
    EXPECT_FALSE(s->FlecheF);
}

TEST_F(Line, LengthKindAndName)
{
    // The argument multiplies the length: 5 times 2.0 is 10.
    EXPECT_EQ(segment(0, 0, 3, 4)->Longueur_Objet(2.0), 10.0);
    EXPECT_EQ(segment(7, 7, 7, 7)->Longueur_Objet(1.0), 0.0);
    auto s = segment(0, 0, 3, 4);
    EXPECT_EQ(s->Return_type(), 1);
    EXPECT_EQ(s->Return_Name(), QStringLiteral("Line"));
    // The answer is no even for a huge value, so a segment does not offer its centre here.
    for (const double r2 : { 0.0, 1.0, 1e12 })
        EXPECT_FALSE(s->Center_Near(r2));
}

TEST_F(Line, LengthOfADamagedSegmentIsReportedAndZero)
{
    auto s = segment(0, 0, 3, 4);
    // With one y value left, the second end cannot be read. The method catches this, reports it
    // and returns 0 instead of throwing.
    s->LPointsY = vk::Array<double> { 0 };
    EXPECT_EQ(s->Longueur_Objet(1.0), 0.0);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Line:Longueur_Objet") });
}

TEST_F(Line, RotateTurnsBothEndsClockwiseOnScreen)
{
    auto s = segment(10, 0, 20, 0);
    // A positive quarter turn takes (10, 0) to (0, 10). Stored y grows downwards, so this looks
    // clockwise. The cosine of the rounded angle is not exactly zero, hence the tolerances.
    s->Rotate(0, 0, 3.141592653589793 / 2);
    EXPECT_NEAR(s->LPointsX(0), 0, 1e-12);
    EXPECT_NEAR(s->LPointsY(0), 10, 1e-12);
    EXPECT_NEAR(s->LPointsX(1), 0, 1e-12);
    EXPECT_NEAR(s->LPointsY(1), 20, 1e-12);
    // Rotating must also refresh the bounds, which started with both y values at 0.
    EXPECT_NEAR(s->Max_y, 20, 1e-12);
    EXPECT_NEAR(s->Min_y, 10, 1e-12);
}

TEST_F(Line, ALockedSegmentRefusesToTurnButIsScaled)
{
    auto s = segment(1, 1, 2, 2);
    s->isLocked = true;
    s->Rotate(0, 0, 1.0);
    // The refused turn sounds one beep and leaves ends and bounds as they were. Scaling ignores
    // the lock, so the count is still 1 afterwards.
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(s->LPointsX(0), 1);
    EXPECT_EQ(s->Max_x, 2);

    s->Scale(2, 3, false, false);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(s->LPointsX(1), 4);
    EXPECT_EQ(s->LPointsY(1), 6);
    EXPECT_EQ(s->Max_y, 6);
}

TEST_F(Line, ScaleScalesTheHeadsByTheMeanFactorOnRequest)
{
    for (const bool scaleArrows : { true, false }) {
        auto s = segment(1, 1, 2, 2);
        s->AArrow(tete(2, 10, 4, 30, false, 2, 6), true, true);
        // The end head gets a length of its own, which shows that each head is scaled from its own
        // values: 10 becomes 25 and 20 becomes 50.
        s->FlecheF->Longueur1 = 20;
        s->Scale(2, 3, false, scaleArrows);

        EXPECT_EQ(s->LPointsX(0), 2);
        EXPECT_EQ(s->LPointsY(0), 3);
        EXPECT_EQ(s->LPointsX(1), 4);
        EXPECT_EQ(s->LPointsY(1), 6);
        // The factor is the mean of 2 and 3. Lengths and Delta follow it, while the angle and the
        // number of heads stay, as neither is a size.
        const double k = scaleArrows ? 2.5 : 1.0;
        EXPECT_EQ(s->FlecheD->Longueur1, 10 * k);
        EXPECT_EQ(s->FlecheD->Longueur2, 4 * k);
        EXPECT_EQ(s->FlecheD->Delta, 6 * k);
        EXPECT_EQ(s->FlecheD->Angle, 30);
        EXPECT_EQ(s->FlecheD->Nombre, 2);
        EXPECT_EQ(s->FlecheF->Longueur1, 20 * k);
    }
}

} // namespace
