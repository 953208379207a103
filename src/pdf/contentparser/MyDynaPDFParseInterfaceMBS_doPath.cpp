// A painted path into drawing objects: its subpaths become single lines, polygons (straight
// pieces and curves sampled at 31 points merged into one polygon per subpath) and rectangles; a
// stroked path made only of separate segments becomes one segment set (a texture area). Each
// object made is finished by endPath as the path goes (MyDynaPDFParseInterfaceMBS_endPath.cpp).
//
// The numbers are read in the page's user space and mapped by the current matrix and the page's
// place in the drawing (MyDynaPDFParseInterfaceMBS.h). Colours are custom colours (index -1 with
// their text), opacities 100 times the alpha, truncated.

#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/textures/Objet_Texture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>

namespace {

int Nombre_Valeurs(const QString& word)
{
    if (word == QLatin1String("Bezier3"))
        return 6;
    if (word == QLatin1String("MoveTo") || word == QLatin1String("LineTo"))
        return 2;
    return 4;
}

bool Est_Jeu_De_Segments(const QStringList& words, bool fill)
{
    if (fill || words.size() < 4)
        return false;
    int moves = 0;
    int lines = 0;
    for (int i = 0; i < words.size(); ++i) {
        const bool even = i % 2 == 0;
        if (words[i] != (even ? QLatin1String("MoveTo") : QLatin1String("LineTo")))
            return false;
        (even ? moves : lines) += 1;
    }
    // A move with nothing after it leaves the pairs unmatched.
    return words.size() % 2 == 0 && moves >= 2 && lines >= 2;
}

} // namespace

void MyDynaPDFParseInterfaceMBS::doPath(int64_t mode)
{
    try {
        bool closed = fl_gbClosed;
        bool stroke = false;
        bool fill = false;
        switch (mode) {
        case 0:
        case 3:
        case 6:
        case 8:
            fill = true;
            break;
        case 1:
        case 10:
            stroke = true;
            break;
        case 2:
        case 5:
        case 7:
        case 9:
            stroke = fill = true;
            break;
        case 4:
            stroke = closed = true;
            break;
        case 11:
            closed = true;
            break;
        default:
            break;
        }
        if (!stroke && !fill) {
            fl_gbClosed = closed;
            return;
        }

        const QString lineHex = Attribut_Palette::Texte_Couleur(stroke ? currStrokeColor : currFillColor);
        const QString strokeHex = Attribut_Palette::Texte_Couleur(currStrokeColor);
        const QString fillHex = Attribut_Palette::Texte_Couleur(currFillColor);
        const auto lineOpacity = static_cast<int64_t>(std::trunc(100 * (stroke ? currStrokeAlpha : currFillAlpha)));
        const auto fillOpacity = static_cast<int64_t>(std::trunc(100 * currFillAlpha));
        const double scale = currMatrix.ScaleFactor();
        const double width = stroke ? std::max(0.01, currPenSize * scale) : 0.01;

        if (tabCommand.isEmpty()) {
            tabCommand.clear();
            tabValues = vk::Array<double>();
            fl_gbClosed = false;
            return;
        }

        // A rectangle under a turning or slanting matrix is no box of the drawing: it becomes a
        // closed polygon of its four corners.
        const bool boxesStayBoxes = currMatrix.b == 0 && currMatrix.c == 0;
        const bool segmentSet = Est_Jeu_De_Segments(tabCommand, fill);
        std::shared_ptr<Objet_Texture> segments;

        const auto map = [&](double x, double y) {
            DoMulMatrix(currMatrix, x, y);
            return QPointF(x + 10, wDes->pdfHPage - y + wDes->pdfOffsetY);
        };

        bool open = false;
        int64_t mark = wDes->Dim_Liste;
        int64_t curves = 0;
        int64_t ends = 0;
        double cx = 0;
        double cy = 0;
        int64_t cursor = 0;

        const auto endSubpath = [&] {
            endPath(closed, curves, ends);
            ends += 1;
            mark = wDes->Dim_Liste;
            open = false;
        };
        const auto beginPolygon = [&](const QPointF& p) {
            wDes->Add_Polygon(p.x(), p.y(), width, -1, lineHex, -1, fillHex, fill, false, false, false,
                lineOpacity, fillOpacity);
            open = true;
        };

        // A path of more objects than the page may still make stops there (Enough cuts the page).
        for (int k = 0; k < tabCommand.size() && !Au_Dela(); ++k) {
            const QString& word = tabCommand[k];
            const int count = Nombre_Valeurs(word);
            double v[6] = { 0, 0, 0, 0, 0, 0 };
            for (int i = 0; i < count; ++i)
                v[i] = tabValues(cursor + i);
            cursor += count;

            if (word == QLatin1String("MoveTo")) {
                cx = v[0];
                cy = v[1];
                if (open)
                    endSubpath();
                continue;
            }
            const QPointF c = map(cx, cy);
            if (word == QLatin1String("LineTo")) {
                const QPointF p = map(v[0], v[1]);
                const double length = Geometrie::Distance(c.x(), c.y(), p.x(), p.y());
                if (segmentSet) {
                    if (!segments) {
                        segments = std::make_shared<Objet_Texture>();
                        segments->Constructor(nullptr);
                        segments->Ep_Trait = width;
                        segments->CLine = -1;
                        segments->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, lineHex);
                        segments->TrLine = lineOpacity;
                        segments->Ech_Obj = wDes->w_Data_Prefs->echelle;
                        segments->Range_Rares();
                    }
                    if (length > 0) {
                        segments->Tabx.Append(c.x());
                        segments->Taby.Append(c.y());
                        segments->Tabx.Append(p.x());
                        segments->Taby.Append(p.y());
                    }
                } else if (length > 0) {
                    const bool lastOfSubpath
                        = k == tabCommand.size() - 1 || tabCommand[k + 1] == QLatin1String("MoveTo");
                    if (open) {
                        wDes->Add_PointToPolygon(p.x(), p.y());
                    } else if (lastOfSubpath) {
                        wDes->Add_Line(c.x(), c.y(), p.x(), p.y(), width, -1, strokeHex, false, false, false,
                            lineOpacity);
                        endSubpath();
                    } else {
                        // Also after a rectangle of the same subpath: the polygon starts at the
                        // current point rather than handing its points to an object before it.
                        beginPolygon(c);
                        wDes->Add_PointToPolygon(p.x(), p.y());
                    }
                }
                cx = v[0];
                cy = v[1];
            } else if (word == QLatin1String("Rectangle")) {
                cx = v[0];
                cy = v[1];
                const QPointF corner = map(v[0], v[1]);
                const QPointF opposite = map(v[0] + v[2], v[1] + v[3]);
                if (boxesStayBoxes) {
                    wDes->Add_Rect(corner.x(), corner.y(), opposite.x(), opposite.y(), width, -1, lineHex, -1,
                        fillHex, fill, lineOpacity, fillOpacity);
                } else {
                    beginPolygon(corner);
                    for (const QPointF& p : { map(v[0] + v[2], v[1]), opposite, map(v[0], v[1] + v[3]), corner })
                        wDes->Add_PointToPolygon(p.x(), p.y());
                }
                open = false;
            } else {
                // Bezier1: first control A, second control and end E; Bezier2: first control the
                // current point, second A, end E; Bezier3: controls A and B, end E.
                const QPointF a = map(v[0], v[1]);
                QPointF b;
                QPointF e;
                if (word == QLatin1String("Bezier3")) {
                    b = map(v[2], v[3]);
                    e = map(v[4], v[5]);
                    curves += 1;
                    cx = v[4];
                    cy = v[5];
                } else {
                    e = map(v[2], v[3]);
                    cx = v[2];
                    cy = v[3];
                }
                const QPointF first = word == QLatin1String("Bezier2") ? c : a;
                const QPointF second = word == QLatin1String("Bezier1") ? e : (word == QLatin1String("Bezier2") ? a : b);
                Objet_Bezier curve;
                curve.Constructor(nullptr);
                curve.mPtsX = vk::Array<double> { c.x(), c.x(), first.x(), second.x(), e.x(), e.x() };
                curve.mPtsY = vk::Array<double> { c.y(), c.y(), first.y(), second.y(), e.y(), e.y() };
                curve.CalculCubicBezier();
                if (curve.LPointsX.LastIndex() >= 0) {
                    if (!open)
                        beginPolygon(QPointF(curve.LPointsX(0), curve.LPointsY(0)));
                    for (int64_t i = 1; i <= curve.LPointsX.LastIndex(); ++i)
                        wDes->Add_PointToPolygon(curve.LPointsX(i), curve.LPointsY(i));
                }
            }
        }

        if (segmentSet && segments) {
            segments->Min_Max();
            Creation::Ajoute(*wDes, segments, false);
        }
        if (wDes->Dim_Liste > mark)
            endSubpath();
        tabCommand.clear();
        tabValues = vk::Array<double>();
        fl_gbClosed = false;
    }
    VK_CATCH("PDFParse:doPath")
}
