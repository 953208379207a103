// Breakdown: the pieces of a composed line's layout become objects of its layer, grouped and
// selected; the composed line goes; one undo state whatever the grouping does; a line without
// pieces, or a selection of anything but one composed line, is left alone.

#include "drawing/conversion/ConversionFixture.h"

#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"

namespace {

class Decompose : public vktest::ConversionFixture {
protected:
    // A composed line on `layer` whose layout placed `count` rectangles there, each in the groups
    // given; appended and selected.
    std::shared_ptr<Objet_ComposedLine> composed(
        int64_t count, std::initializer_list<int64_t> groups = {}, int64_t layer = 0)
    {
        auto line = std::make_shared<Objet_ComposedLine>();
        line->Constructor(nullptr);
        line->Num_Layer = layer;
        for (int64_t k = 0; k < count; ++k) {
            auto piece = vk::Ref<Objet_Rect>::make();
            piece->Constructor(nullptr);
            piece->LPointsX(0) = 10.0 * k;
            piece->LPointsX(1) = 10.0 * k + 5;
            piece->Num_Layer = layer;
            piece->Min_Max();
            for (int64_t g : groups)
                piece->Num_Group.Append(g);
            piece->isGrouped = groups.size() > 0;
            line->drawnObjects.Append(piece);
        }
        d->Liste_Objet.Append(line);
        d->Dim_Liste += 1;
        d->Ordonne_Liste();
        for (int64_t i = 1; i <= d->Dim_Liste; ++i) {
            if (d->Liste_Objet(i) == line)
                select({ i });
        }
        return line;
    }
};

TEST_F(Decompose, TheLayoutsPiecesJoinTheLayerGroupedAndSelected)
{
    layers(1);
    line(1, 7); // another object of the composed line's layer, and one of the layer before
    line(0, 8);
    d->Ordonne_Liste();
    composed(6, {}, 1);
    ASSERT_EQ(ids(), (std::vector<double> { 8, 7, 1 })) << "the composed line after the layer's segment";
    const int64_t groups = d->Nb_groupe;
    const int64_t states = undoStates();
    choose("ActionDecomposeCL");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 1, 1, 2, 2, 2, 2, 2, 2 }));
    EXPECT_EQ(at(3).Min_x, 0) << "the pieces in their order, after the layer's other objects";
    EXPECT_EQ(at(8).Min_x, 50);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(WDessinConversionProbe::shown(*d), 6);
    EXPECT_EQ(d->Nb_groupe, groups + 1);
    for (int64_t i = 3; i <= 8; ++i) {
        EXPECT_EQ(vec(at(i).Num_Group), std::vector<int64_t> { groups + 1 });
        EXPECT_EQ(at(i).Num_Layer, 1);
    }
    EXPECT_EQ(undoStates(), states + 1);
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 7);
}

// A single piece, or pieces that form one group already, take no new group: the command then
// records its own undo state, so that the change is marked and can be undone.
TEST_F(Decompose, WithoutANewGroupTheCommandStillTakesOneUndoState)
{
    const struct {
        const char* name;
        int64_t pieces;
        std::vector<int64_t> groups;
        int beeps;
    } cases[] = { { "one piece", 1, {}, 0 }, { "one group already", 3, { 5 }, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        auto line = composed(c.pieces);
        for (const vk::Ref<Objet_Dessin>& piece : line->drawnObjects) {
            for (int64_t g : c.groups)
                piece->Num_Group.Append(g);
            piece->isGrouped = !c.groups.empty();
        }
        const int64_t states = undoStates();
        const int beeps = ui->beepCount();
        d->Fl_Fichiermodifie = false;
        choose("ActionDecomposeCL");
        EXPECT_EQ(d->Dim_Liste, c.pieces);
        EXPECT_EQ(at(1).Return_type(), 2);
        EXPECT_EQ(vec(at(1).Num_Group), c.groups);
        EXPECT_EQ(undoStates(), states + 1);
        EXPECT_TRUE(d->Fl_Fichiermodifie);
        EXPECT_EQ(ui->beepCount() - beeps, c.beeps);
    }
}

// Nothing happens with two objects selected, or with a composed line that has no pieces (one
// never laid out since it was read): the line is not lost.
TEST_F(Decompose, OtherSelectionsAndLinesWithoutPiecesAreLeftAlone)
{
    composed(0);
    const int64_t states = undoStates();
    choose("ActionDecomposeCL");
    EXPECT_EQ(d->Dim_Liste, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Objet_ComposedLine>(d->Liste_Objet(1)));

    composed(3);
    d->Deselect_All(true);
    select({ 1, 2 });
    choose("ActionDecomposeCL");
    EXPECT_EQ(d->Dim_Liste, 2);
    EXPECT_EQ(undoStates(), states);
}

} // namespace
