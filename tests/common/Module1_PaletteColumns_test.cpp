#include "common/Module1_PaletteColumns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Module1::Colonnes_Palettes;

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What every layout keeps: each placed palette inside the free area, off the others and off the
// drawing, and the drawing at least half the free area's width.
void expectSound(const QRect& libre, const QList<QSize>& cadres, const Module1::Disposition_Palettes& d)
{
    ASSERT_EQ(d.places.size(), cadres.size());
    EXPECT_TRUE(libre.contains(d.dessin)) << text(d.dessin).toStdString();
    EXPECT_GE(d.dessin.width(), libre.width() / 2);
    EXPECT_EQ(d.dessin.height(), libre.height());
    for (int i = 0; i < cadres.size(); ++i) {
        if (!d.places[i])
            continue;
        const QRect r(*d.places[i], cadres[i]);
        SCOPED_TRACE(text(r).toStdString());
        EXPECT_TRUE(libre.contains(r));
        EXPECT_FALSE(r.intersects(d.dessin));
        for (int j = 0; j < i; ++j) {
            if (d.places[j]) {
                EXPECT_FALSE(r.intersects(QRect(*d.places[j], cadres[j]))) << j;
            }
        }
    }
}

// A first start's palettes, framed: the tools, edit, attributes, layers, composed lines, mouse
// position, text, snap and scripts palettes.
const QList<QSize> kPalettes { { 144, 289 }, { 176, 314 }, { 164, 214 }, { 312, 454 }, { 354, 394 },
    { 351, 84 }, { 94, 174 }, { 103, 72 }, { 60, 78 } };

TEST(PaletteColumns, ColumnsAlongBothEdgesLeaveTheMiddleToTheDrawing)
{
    const QRect libre(0, 45, 1600, 955);
    const Module1::Disposition_Palettes d = Colonnes_Palettes(libre, kPalettes);
    expectSound(libre, kPalettes, d);
    for (int i = 0; i < kPalettes.size(); ++i)
        EXPECT_TRUE(d.places[i]) << i;
    // The tools palette heads the left column, the layers window the right one; the drawing
    // takes all that is between the columns.
    EXPECT_EQ(*d.places[0], QPoint(0, 45));
    EXPECT_EQ(d.places[3]->x() + kPalettes[3].width(), 1600);
    EXPECT_EQ(d.places[3]->y(), 45);
    int left = 0;
    int right = 1600;
    for (int i = 0; i < kPalettes.size(); ++i) {
        if (d.places[i]->x() < d.dessin.left())
            left = std::max(left, d.places[i]->x() + kPalettes[i].width());
        else
            right = std::min(right, d.places[i]->x());
    }
    EXPECT_EQ(d.dessin.left(), left);
    EXPECT_EQ(d.dessin.right() + 1, right);
}

TEST(PaletteColumns, APaletteWithNoRoomBesideHalfTheWidthGetsNoPlace)
{
    // On a small screen the two widest find no room; a palette taller than the area none at all.
    const QRect libre(0, 45, 1024, 723);
    const Module1::Disposition_Palettes d = Colonnes_Palettes(libre, kPalettes);
    expectSound(libre, kPalettes, d);
    for (int i : { 0, 1, 2, 3 })
        EXPECT_TRUE(d.places[i]) << i;
    EXPECT_FALSE(d.places[4]);
    EXPECT_FALSE(d.places[5]);

    const QList<QSize> tall { { 100, 800 }, { 100, 100 } };
    const Module1::Disposition_Palettes t = Colonnes_Palettes(libre, tall);
    expectSound(libre, tall, t);
    EXPECT_FALSE(t.places[0]);
    EXPECT_EQ(*t.places[1], QPoint(0, 45));
    // Narrow palettes share a row.
    const QList<QSize> narrow { { 200, 100 }, { 90, 50 }, { 90, 50 } };
    const Module1::Disposition_Palettes n = Colonnes_Palettes(libre, narrow);
    expectSound(libre, narrow, n);
    EXPECT_EQ(*n.places[1], QPoint(0, 145));
    EXPECT_EQ(*n.places[2], QPoint(90, 145));
}

// A palette left to the Window menu takes the free place nearest to its own: where it is when that
// covers nothing, else just beside what it would cover, and none when every place is taken.
TEST(PaletteColumns, APaletteLeftToTheWindowMenuTakesTheNearestPlaceThatCoversNoOther)
{
    const QRect libre(0, 45, 1024, 723);
    const QSize palette(230, 300);
    const QList<QRect> columns { QRect(0, 45, 180, 600), QRect(844, 45, 180, 723) };
    const struct {
        const char* what;
        QSize size;
        QList<QRect> prises;
        QPoint voulue;
        std::optional<QPoint> expected;
    } cases[] = {
        { "free where it is", palette, columns, QPoint(400, 200), QPoint(400, 200) },
        { "over the left column: beside it", palette, columns, QPoint(60, 385), QPoint(180, 385) },
        { "over both rows of a column: beside them", palette,
            { QRect(0, 45, 300, 300), QRect(0, 345, 300, 300) }, QPoint(60, 385), QPoint(300, 385) },
        { "off the free area: moved in", palette, columns, QPoint(500, 700), QPoint(500, 468) },
        { "every place taken", palette, { QRect(0, 45, 500, 723), QRect(524, 45, 500, 723) }, QPoint(60, 385),
            std::nullopt },
        { "taller than the free area", QSize(100, 800), {}, QPoint(0, 45), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QPoint> place = Module1::Place_Libre(libre, c.size, c.prises, c.voulue);
        ASSERT_EQ(place.has_value(), c.expected.has_value());
        if (!place)
            continue;
        EXPECT_EQ(*place, *c.expected);
        const QRect r(*place, c.size);
        EXPECT_TRUE(libre.contains(r));
        for (const QRect& taken : c.prises)
            EXPECT_FALSE(r.intersects(taken)) << text(taken).toStdString();
    }
}

} // namespace
