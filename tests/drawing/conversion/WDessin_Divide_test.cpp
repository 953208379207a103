// Divide: the pieces of segments, arcs and point lists with exact values, what they take from
// their source, the prompt's number (offered again, refused below 2 or when too large), the
// regular polygon's number of sides given back, and the one undo state.

#include "drawing/conversion/ConversionFixture.h"

#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"

#include <cmath>
#include <limits>

namespace {

using Points = std::vector<QPointF>;

class Divide : public vktest::ConversionFixture {
protected:
    std::vector<Points> pieces() const
    {
        std::vector<Points> result;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            result.push_back(points(i));
        return result;
    }
};

TEST_F(Divide, ASegmentGivesEqualPiecesInItsLookAndTheNumberIsOfferedAgain)
{
    d->Add_Line(0, 0, 10, 0, 3, -1, QStringLiteral("&c123456"), false, false, false, 40);
    added();
    const int64_t states = undoStates();
    const int64_t sides = d->regPoly_nbSides;
    answer("4");
    choose("ActionDivise");
    EXPECT_EQ(pieces(),
        (std::vector<Points> { { { 0, 0 }, { 2.5, 0 } }, { { 2.5, 0 }, { 5, 0 } }, { { 5, 0 }, { 7.5, 0 } },
            { { 7.5, 0 }, { 10, 0 } } }));
    for (int64_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(i).Return_type(), 1);
        EXPECT_EQ(at(i).Ep_Trait, 3);
        EXPECT_EQ(at(i).CLine, -1);
        EXPECT_EQ(at(i).Rares().hexColorLine, "&c123456");
        EXPECT_EQ(at(i).TrLine, 100);
    }
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2, 3, 4 }));
    EXPECT_EQ(undoStates(), states + 1);
    EXPECT_EQ(d->NbPartsToDivide, 4);
    EXPECT_EQ(d->regPoly_nbSides, sides);

    // OK on what the prompt offers divides each piece into 4 again.
    answer();
    choose("ActionDivise");
    EXPECT_EQ(d->Dim_Liste, 16);
    EXPECT_EQ(points(4).at(1), QPointF(10, 0)) << "the last source, divided first, ends on its end";
    EXPECT_EQ(d->regPoly_nbSides, sides);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Below 2, and above what can be made, nothing changes and no undo state is taken; a fraction
// is cut down to a whole number.
TEST_F(Divide, TheNumberTypedDecides)
{
    const struct {
        const char* name;
        const char* typed; // null: Cancel
        int64_t pieces;
        int beeps;
    } cases[] = {
        { "cancel", nullptr, 1, 0 },
        { "one", "1", 1, 0 },
        { "zero", "0", 1, 0 },
        { "negative", "-3", 1, 0 },
        { "1.9", "1.9", 1, 0 },
        { "3.9", "3.9", 3, 0 },
        { "too many", "100000000", 1, 1 },
        { "not a number", "1e30", 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        d->Add_Line(0, 0, 9, 0, 1, 7, false, false, false, 100);
        added();
        const int64_t states = undoStates();
        const int beeps = ui->beepCount();
        const int64_t sides = d->regPoly_nbSides;
        if (c.typed)
            answer(c.typed);
        else
            cancel();
        choose("ActionDivise");
        EXPECT_EQ(d->Dim_Liste, c.pieces);
        EXPECT_EQ(undoStates(), states + (c.pieces > 1 ? 1 : 0));
        EXPECT_EQ(d->NbPartsToDivide, c.pieces > 1 ? c.pieces : 2);
        EXPECT_EQ(ui->beepCount() - beeps, c.beeps);
        EXPECT_EQ(d->regPoly_nbSides, sides);
    }
}

// Every piece carries both arrow heads of its own, the dash, the source's outermost group only,
// and lies on the active layer in that layer's colour when it imposes one.
TEST_F(Divide, PiecesTakeHeadsDashAndOutermostGroupOnTheActiveLayer)
{
    layers(1);
    d->Add_Line(0, 0, 9, 0, 2, 7, false, false, false, 100);
    Objet_Dessin& source = added();
    heads(source);
    source.APointille(true, vk::Array<double> { 3.0, 1.0 });
    source.Num_Group.Append(4);
    source.Num_Group.Append(9);
    source.isGrouped = true;
    d->Actif_Layer = 1;
    d->Tab_Layers(1)->Fl_Color = true;
    d->Tab_Layers(1)->Couleur = 3;
    answer("3");
    choose("ActionDivise");
    ASSERT_EQ(d->Dim_Liste, 3);
    for (int64_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto& piece = dynamic_cast<Objet_Line&>(at(i));
        ASSERT_TRUE(piece.FlecheD);
        ASSERT_TRUE(piece.FlecheF);
        EXPECT_EQ(piece.FlecheD->Type, 2);
        EXPECT_NE(piece.FlecheD.get(), piece.FlecheF.get());
        EXPECT_TRUE(piece.isPointille);
        EXPECT_EQ(vec(piece.SPointille->valeurs), (std::vector<double> { 3.0, 1.0 }));
        EXPECT_EQ(vec(piece.Num_Group), std::vector<int64_t> { 9 });
        EXPECT_EQ(piece.Num_Layer, 1);
        EXPECT_EQ(piece.CLine, 3);
    }
}

TEST_F(Divide, AnArcGivesPiecesOfEqualSweep)
{
    d->Add_Arc(5, 6, 10, 20, 30, -90, 1, 7, 4, true, true, false, false, 50, 60);
    answer("3");
    choose("ActionDivise");
    ASSERT_EQ(kinds(), (std::vector<int64_t> { 8, 8, 8 }));
    const double starts[] = { 30, 0, -30 };
    for (int64_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points(i), (Points { { 5, 6 }, { 10, starts[i - 1] }, { -30, 20 } }));
        EXPECT_TRUE(at(i).isRempli);
        EXPECT_EQ(at(i).CFond, 4);
        EXPECT_EQ(at(i).TrLine, 100);
        EXPECT_EQ(at(i).TrFond, 100);
    }
}

// Point lists are walked along their edges; a cut on a corner starts the next piece there twice;
// the edge that would close an open list is not measured.
TEST_F(Divide, PointListsAreCutAlongTheirEdges)
{
    const struct {
        const char* name;
        std::vector<QPointF> outline;
        const char* parts;
        std::vector<Points> pieces;
    } cases[] = {
        { "closed", { { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 }, { 0, 0 } }, "3",
            { { { 0, 0 }, { 100, 0 } }, { { 100, 0 }, { 100, 0 }, { 100, 50 }, { 50, 50 } },
                { { 50, 50 }, { 0, 50 }, { 0, 0 } } } },
        { "open", { { 0, 0 }, { 30, 0 }, { 0, 40 } }, "2",
            { { { 0, 0 }, { 30, 0 }, { 24, 8 } }, { { 24, 8 }, { 0, 40 } } } },
        { "more parts than edges", { { 0, 0 }, { 10, 0 } }, "4",
            { { { 0, 0 }, { 2.5, 0 } }, { { 2.5, 0 }, { 5, 0 } }, { { 5, 0 }, { 7.5, 0 } },
                { { 7.5, 0 }, { 10, 0 } } } },
        { "no length", { { 3, 3 }, { 3, 3 } }, "2", { { { 3, 3 }, { 3, 3 } } } },
        { "one point", { { 3, 3 } }, "2", { { { 3, 3 } } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        polygon(c.outline);
        answer(c.parts);
        choose("ActionDivise");
        EXPECT_EQ(pieces(), c.pieces);
        EXPECT_EQ(d->NbSelected, d->Dim_Liste) << "pieces, or the source left as it was, are selected";
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// A cut that falls on an edge of no length (the list ends on a repeated point) is the point the
// walk has reached: every coordinate stays a number.
TEST_F(Divide, AnEdgeOfNoLengthGivesNoCoordinateThatIsNotANumber)
{
    polygon({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 0 } });
    answer("5");
    choose("ActionDivise");
    ASSERT_EQ(d->Dim_Liste, 5);
    for (int64_t i = 1; i <= 5; ++i) {
        for (const QPointF& p : points(i))
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << i;
    }
    EXPECT_EQ(points(5).back(), QPointF(2, 0));
}

// An object that cannot be divided (an oval whose size is no number, as a damaged file gives)
// stops the command with a report: the segments divided before it are replaced by their pieces,
// the oval stays as it was, everything is selected, and the one undo state taken gives back the
// drawing as it was before the command.
TEST_F(Divide, AnObjectThatCannotBeDividedStopsTheCommandAndWhatWasDividedIsReplaced)
{
    d->Add_Oval(0, 0, 40, 20, 1, 7, 0, false, 100, 100);
    added().LPointsX(1) = std::numeric_limits<double>::infinity();
    const std::shared_ptr<Objet_Dessin> oval = d->Liste_Objet(1);
    d->Add_Line(0, 30, 10, 30, 1, 7, false, false, false, 100);
    added();
    d->Add_Line(0, 40, 20, 40, 1, 7, false, false, false, 100);
    added();
    d->Empile_Undo();
    const int64_t states = undoStates();
    answer("2");
    choose("ActionDivise");
    EXPECT_EQ(reported, QStringList { QStringLiteral("WDessin:DoDivide") });
    ASSERT_EQ(d->Dim_Liste, 5);
    EXPECT_EQ(d->Liste_Objet(1), oval);
    const std::vector<Points> divided { points(2), points(3), points(4), points(5) };
    EXPECT_EQ(divided,
        (std::vector<Points> { { { 0, 40 }, { 10, 40 } }, { { 10, 40 }, { 20, 40 } },
            { { 0, 30 }, { 5, 30 } }, { { 5, 30 }, { 10, 30 } } }));
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 3, 1, 1, 1, 1 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2, 3, 4, 5 }));
    EXPECT_TRUE(d->Fl_Fichiermodifie);
    ASSERT_EQ(undoStates(), states + 1);

    choose("EditUndo");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 3, 1, 1 }));
    EXPECT_EQ(points(2), (Points { { 0, 30 }, { 10, 30 } }));
    EXPECT_EQ(points(3), (Points { { 0, 40 }, { 20, 40 } }));
}

// A box is turned into its outline first and divided all the way round; texts stay selected;
// with nothing left selected the edit palette is cleared and the drawing's scale kept.
TEST_F(Divide, BoxesAreDividedRoundTheirOutlineAndOtherKindsStay)
{
    d->Add_Rect(0, 0, 10, 5, 1, 7, 0, false, 100, 100);
    added();
    d->Add_String(QStringLiteral("note"), 0, 0, 12, 0, false, false, false, 7, 0,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    added();
    answer("3");
    choose("ActionDivise");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 5, 7, 7, 7 }));
    EXPECT_EQ(points(2).front(), QPointF(0, 0));
    EXPECT_EQ(points(4).back(), QPointF(0, 0));
    EXPECT_EQ(d->NbSelected, 4);

    d = vktest::newDrawing();
    d->w_Data_Prefs->echelle = 50;
    const int64_t states = undoStates();
    answer("2");
    choose("ActionDivise");
    EXPECT_EQ(undoStates(), states + 1);
    EXPECT_EQ(d->w_Data_Prefs->echelle, 50) << "the selection frame lends no scale";
}

} // namespace
