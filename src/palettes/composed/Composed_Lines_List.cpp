// The styles palette's rows: each style painted along its row at its true size, the selection
// that makes the composed-line tool current, and the rows made again from the style table.
//
// Row k shows style k. Rows touch, the first at 46 below the window's top, and the window is 4
// higher than its last row; each row is 40 high, or 2 x the model's reach from its axis + 2 when
// that is more. An empty table keeps one empty row.

#include "palettes/composed/Composed_Lines.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Painting.h"
#include "common/Module1_ToolNumbers.h"
#include "model/composed/Objet_ComposedLine.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// The height of the row of a style whose model reaches `reach` from its axis.
int Hauteur_Ligne(double reach)
{
    const double h = 2.0 * std::ceil(reach) + 2.0;
    return std::isfinite(h) ? static_cast<int>(std::clamp(h, 40.0, 30000.0)) : 40;
}

} // namespace

void Composed_Lines::CLCanvas_Paint(int64_t index, vk::Graphics& g)
{
    if (index > Module1::Tab_ComposedLines.LastIndex())
        return;
    Objet_ComposedLine& style = *Module1::Tab_ComposedLines(index);
    const vk::Canvas& row = CLCanvas(index);
    style.LPointsX(0) = 0.0;
    style.LPointsY(0) = row.height() / 2.0;
    style.LPointsX(1) = row.width();
    style.LPointsY(1) = row.height() / 2.0;
    int64_t offset = 0;
    Module1::Draw_Fond_Bouton(index == selectedCL, g, offset);
    style.Dessine(g, 0, 0, 1.0, true);
}

bool Composed_Lines::CLCanvas_MouseDown(int64_t index)
{
    setSelectedCL(index);
    return false;
}

void Composed_Lines::setSelectedCL(int64_t n)
{
    const int64_t old = selectedCL;
    selectedCL = n;
    if (old >= 0 && old < static_cast<int64_t>(mLignes.size()))
        CLCanvas(old).update();
    if (n >= 0) {
        if (n < static_cast<int64_t>(mLignes.size()))
            CLCanvas(n).update();
        Module1::Selectionne_Outil(Module1::Outil_Ligne_Composee);
    }
    Button2().setEnabled(n >= 0);
    Button3().setEnabled(n >= 0 && Module1::Tab_ComposedLines.Count() >= 2);
}

void Composed_Lines::Update()
{
    while (mLignes.size() > 1) {
        delete mLignes.back();
        mLignes.pop_back();
    }
    const int64_t count = Module1::Tab_ComposedLines.Count();
    nbCLCanvas = count;
    int height = 90;
    vk::Canvas& first = CLCanvas(0);
    first.setGeometry(2, 46, width() - 4, 40);
    if (count > 0) {
        const int h = Hauteur_Ligne(Module1::Tab_ComposedLines(0)->CalcLargeurModel());
        first.resize(first.width(), h);
        height += h - 40;
    }
    first.update();
    for (int64_t i = 1; i < count; ++i) {
        const vk::Canvas& above = CLCanvas(i - 1);
        vk::Canvas& row = Nouvelle_Ligne(i);
        const int h = Hauteur_Ligne(Module1::Tab_ComposedLines(i)->CalcLargeurModel());
        row.setGeometry(2, above.y() + above.height(), width() - 4, h);
        height += h;
    }
    Hauteur_Fixe(height);
}
