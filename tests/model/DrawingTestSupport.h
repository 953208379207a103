#pragma once

// What the tests that draw a kind share: a picture to draw on and its pixels read back, and a
// PDF page drawn and read back.

#include "model/ModelTestSupport.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace modeltest {

// The fixture of the drawing tests (DessinTest) with a picture of the given size, 240 x 120 by
// default, to draw on.
class RenduTest : public DessinTest {
protected:
    explicit RenduTest(int largeur = 240, int hauteur = 120, int64_t taillePoignee = 8,
        int64_t demiPoignee = 4, int64_t objetDrag = -1)
        : DessinTest(taillePoignee, demiPoignee, objetDrag)
        , image(largeur, hauteur, QImage::Format_ARGB32)
    {
    }

    // Renders on the picture, white beforehand.
    void rendu(const std::function<void(vk::Graphics&)>& draw)
    {
        image.fill(Qt::white);
        vk::Graphics g(&image);
        draw(g);
        g.Close();
    }

    QColor at(double x, double y) const { return image.pixelColor(static_cast<int>(x), static_cast<int>(y)); }
    bool blanc(double x, double y) const { return at(x, y) == QColor(Qt::white); }
    bool sombre(double x, double y) const { return qGray(at(x, y).rgb()) < 100; }
    // Whether the pixel is near the colour (each channel within 40).
    bool proche(double x, double y, const QColor& c) const
    {
        const QColor p = at(x, y);
        return std::abs(p.red() - c.red()) <= 40 && std::abs(p.green() - c.green()) <= 40
            && std::abs(p.blue() - c.blue()) <= 40;
    }
    // Painted rows of column x between y0 and y1 (exclusive).
    int lignesPeintes(int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            n += blanc(x, y) ? 0 : 1;
        return n;
    }

    QImage image;
};

// One in-memory document of one page, `largeur` by `hauteur` top-down, drawn by the steps and
// read back.
inline vktest::PdfPageReading page(
    const std::function<void(vk::PdfKit&)>& steps, double largeur = 300, double hauteur = 200)
{
    vk::PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(largeur);
    kit.SetPageHeight(hauteur);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(kit.Append());
    steps(kit);
    kit.CloseFile();
    return vktest::PdfReadBack(kit.GetBuffer()).read(0);
}

} // namespace modeltest
