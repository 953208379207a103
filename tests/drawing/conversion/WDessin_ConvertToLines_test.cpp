// Convert to lines: the segments each kind of shape gives, the look and groups they take from it,
// what becomes of the objects that have no outline, and the one undo state.

#include "drawing/conversion/ConversionFixture.h"

#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"

namespace {

class ConvertToLines : public vktest::ConversionFixture {
protected:
    // The segments' ends, in list order from index `from`.
    std::vector<std::pair<QPointF, QPointF>> segments(int64_t from = 1) const
    {
        std::vector<std::pair<QPointF, QPointF>> result;
        for (int64_t i = from; i <= d->Dim_Liste; ++i)
            result.push_back({ points(i).at(0), points(i).at(1) });
        return result;
    }
};

TEST_F(ConvertToLines, EachShapeGivesOneSegmentPerEdgeOfItsOutline)
{
    using Segments = std::vector<std::pair<QPointF, QPointF>>;
    d->Add_Rect(0, 0, 10, 5, 1, 7, 0, false, 100, 100);
    added();
    const int64_t states = undoStates();
    choose("ActionConverttolines");
    EXPECT_EQ(segments(),
        (Segments { { { 0, 0 }, { 10, 0 } }, { { 10, 0 }, { 10, 5 } }, { { 10, 5 }, { 0, 5 } },
            { { 0, 5 }, { 0, 0 } } }));
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 1, 1, 1, 1 })) << "the rectangle is gone";
    EXPECT_EQ(d->NbSelected, 4);
    EXPECT_EQ(WDessinConversionProbe::shown(*d), 4);
    EXPECT_EQ(undoStates(), states + 1);

    // An open polygon has no closing segment; a polygon of one point leaves nothing.
    d = vktest::newDrawing();
    polygon({ { 0, 0 }, { 30, 0 }, { 0, 40 } });
    polygon({ { 5, 5 } });
    choose("ActionConverttolines");
    EXPECT_EQ(segments(), (Segments { { { 0, 0 }, { 30, 0 } }, { { 30, 0 }, { 0, 40 } } }));

    // A texture area: one segment per pair of its points.
    d = vktest::newDrawing();
    auto texture = std::make_shared<Objet_Texture>();
    texture->Constructor(nullptr);
    for (double v : { 0.0, 10.0, 20.0, 30.0 }) {
        texture->Tabx.Append(v);
        texture->Taby.Append(v + 1);
    }
    d->Liste_Objet.Append(texture);
    d->Dim_Liste += 1;
    d->Ordonne_Liste();
    added();
    choose("ActionConverttolines");
    EXPECT_EQ(segments(), (Segments { { { 0, 1 }, { 10, 11 } }, { { 20, 21 }, { 30, 31 } } }));

    // A full oval closes on its first point; a filled arc also gets the two radii to its centre.
    d = vktest::newDrawing();
    d->Add_Oval(0, 0, 40, 20, 1, 7, 0, false, 100, 100);
    added();
    choose("ActionConverttolines");
    ASSERT_GT(d->Dim_Liste, 3);
    EXPECT_EQ(points(1).at(0), points(d->Dim_Liste).at(1));
    for (const bool filled : { false, true }) {
        d = vktest::newDrawing();
        d->Add_Arc(0, 0, 10, 10, 0, 90, 1, 7, 0, filled, true, false, false, 100, 100);
        choose("ActionConverttolines");
        const Segments s = segments();
        ASSERT_FALSE(s.empty());
        if (filled) {
            EXPECT_EQ(s.at(s.size() - 2).second, QPointF(0, 0)) << "a radius to the centre";
            EXPECT_EQ(s.back().second, s.front().first) << "and back to the curve's start";
        } else {
            EXPECT_NE(s.back().second, QPointF(0, 0));
        }
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// The segments keep the shape's layer, width, colour and its custom colour text (also where the
// active layer imposes its own), every group in order and the dash; never its opacity or heads.
TEST_F(ConvertToLines, SegmentsTakeTheShapesLookButNoOpacityOrHeads)
{
    layers(1);
    d->Tab_Layers(1)->Fl_Color = true;
    d->Tab_Layers(1)->Couleur = 3;
    d->Tab_Layers(1)->hexCouleur = QStringLiteral("&c00FF00");
    d->Add_Polygon(
        0, 0, 3, -1, QStringLiteral("&cFF0000"), 0, QString(), false, false, false, false, 40, 100);
    d->Add_PointToPolygon(10, 0);
    d->Add_PointToPolygon(10, 10);
    heads(at(d->Dim_Liste));
    Objet_Dessin& source = added();
    source.Num_Group.Append(4);
    source.Num_Group.Append(9);
    source.isGrouped = true;
    source.APointille(true, vk::Array<double> { 2.0, 1.0 });
    d->Actif_Layer = 1;

    choose("ActionConverttolines");
    ASSERT_EQ(d->Dim_Liste, 2);
    for (int64_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const auto& line = dynamic_cast<Objet_Line&>(at(i));
        EXPECT_EQ(line.Num_Layer, 0);
        EXPECT_EQ(line.Ep_Trait, 3);
        EXPECT_EQ(line.CLine, -1);
        EXPECT_EQ(line.Rares().hexColorLine, "&cFF0000");
        EXPECT_EQ(line.TrLine, 100);
        EXPECT_FALSE(line.FlecheD);
        EXPECT_FALSE(line.FlecheF);
        EXPECT_EQ(vec(line.Num_Group), (std::vector<int64_t> { 4, 9 }));
        ASSERT_TRUE(line.isPointille);
        EXPECT_EQ(vec(line.SPointille->valeurs), (std::vector<double> { 2.0, 1.0 }));
    }
}

// Segments stay selected and unchanged; texts lose the selection; the new segments join them.
TEST_F(ConvertToLines, SegmentsStayTextsAreDeselected)
{
    d->Add_Line(0, 0, 5, 5, 2, 7, false, false, false, 100);
    added();
    d->Add_String(QStringLiteral("note"), 0, 0, 12, 0, false, false, false, 7, 0,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    added();
    d->Add_Rect(0, 0, 10, 5, 1, 7, 0, false, 100, 100);
    added();
    choose("ActionConverttolines");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 1, 5, 1, 1, 1, 1 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3, 4, 5, 6 }));
    EXPECT_FALSE(at(2).isSelected);
    EXPECT_EQ(at(1).Ep_Trait, 2) << "the segment is the one that was there";

    // A direct call outside the list changes nothing.
    const int64_t objects = d->Dim_Liste;
    EXPECT_FALSE(d->DoConvertObjectToLines(0));
    EXPECT_FALSE(d->DoConvertObjectToLines(objects + 1));
    EXPECT_FALSE(d->DoConvertObjectToLines(1)) << "a segment has no outline to convert";
    EXPECT_EQ(d->Dim_Liste, objects);
}

} // namespace
