// A drawing exported as DXF and read back by the program's own import: each object comes back in
// its place (all of them moved alike by the export's turn of the y axis), on its layer, with its
// colour (also the colour of its layer, which the file writes as "by layer"), its line width
// (one of the standard lineweights, to the hundredth of a point) and its dash.

#include "DxfExportFixture.h"

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "model/styles/TPointille.h"

#include <cmath>

using namespace dxftest;

namespace {

struct Seen {
    int64_t kind;
    QString layer;
    int64_t colour;
    double width;
    bool dashed;
    double minX, minY, maxX, maxY;
};

Seen seen(WDessin& w, Objet_Dessin& o)
{
    return { o.Return_type(), w.Tab_Layers(o.Num_Layer)->NameLayer, o.CLine, o.Ep_Trait, o.isPointille,
        o.Min_x, o.Min_y, o.Max_x, o.Max_y };
}

} // namespace

TEST_F(DxfExport, ARoundTripThroughTheImportKeepsPlacesLayersColoursWidthsAndDashes)
{
    // Half a millimetre, a standard lineweight, in points.
    const double halfMillimetre = 0.5 / 1000 * 2834.6456692913384;
    const int64_t walls = addLayer(QStringLiteral("Walls"), 1, true);
    const auto plain = line(0, 0, 100, 0);
    plain->CLine = 5;
    plain->Ep_Trait = halfMillimetre;
    const auto dashed = line(10, 20, 90, 70, walls);
    dashed->isPointille = true;
    dashed->SPointille = pattern({ 4, 2 });
    dashed->CLine = 1;
    dashed->Ep_Trait = halfMillimetre;
    const auto circle = add(withPoints<Objet_Oval>({ { 100, 100 }, { 160, 160 } }), walls);
    circle->CLine = 3;
    circle->Ep_Trait = halfMillimetre;
    const auto a = arc(50, 50, 20, 20, 10, 120);
    a->CLine = 2;
    a->Ep_Trait = halfMillimetre;
    for (const auto& o :
        { std::static_pointer_cast<Objet_Dessin>(plain), std::static_pointer_cast<Objet_Dessin>(dashed),
            std::static_pointer_cast<Objet_Dessin>(circle), std::static_pointer_cast<Objet_Dessin>(a) })
        o->Min_Max();
    std::vector<Seen> before;
    for (int64_t i = 1; i <= w().Dim_Liste; ++i)
        before.push_back(seen(w(), *w().Liste_Objet(i)));

    const QByteArray bytes = exportBytes();
    ASSERT_FALSE(bytes.isEmpty());

    // The import, as File > Open runs it, hatches not read.
    const vk::Ref<WDessin> back = importBack(outPath(), false);

    ASSERT_EQ(back->Dim_Liste, static_cast<int64_t>(before.size()));
    const Seen first = seen(*back, *back->Liste_Objet(1));
    const double dx = first.minX - before[0].minX;
    const double dy = first.minY - before[0].minY;
    for (int64_t i = 1; i <= back->Dim_Liste; ++i) {
        SCOPED_TRACE(i);
        const Seen& was = before[size_t(i - 1)];
        const Seen now = seen(*back, *back->Liste_Objet(i));
        EXPECT_EQ(now.kind, was.kind);
        EXPECT_EQ(now.layer.compare(was.layer, Qt::CaseInsensitive), 0) << now.layer.toStdString();
        EXPECT_EQ(now.colour, was.colour);
        // Widths come back to the hundredth of a point.
        EXPECT_NEAR(now.width, was.width, 0.005);
        EXPECT_EQ(now.dashed, was.dashed);
        EXPECT_NEAR(now.minX - dx, was.minX, 1e-9);
        EXPECT_NEAR(now.minY - dy, was.minY, 1e-9);
        EXPECT_NEAR(now.maxX - dx, was.maxX, 1e-9);
        EXPECT_NEAR(now.maxY - dy, was.maxY, 1e-9);
    }
    const auto& backDash = back->Liste_Objet(2)->SPointille;
    ASSERT_TRUE(backDash);
    EXPECT_EQ(std::vector<double>(backDash->valeurs.begin(), backDash->valeurs.end()),
        (std::vector<double> { 4, 2 }));
}
