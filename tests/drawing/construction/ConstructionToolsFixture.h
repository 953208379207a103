#pragma once

// The construction tools on a real drawing window (ToolsFixture): lines filed on the active
// layer, the pick line that the two-object tools read at the release, and checks of segments.

#include "drawing/ToolsFixture.h"
#include "model/segments/Objet_Line.h"

#include <QLineF>
#include <QtTest/QTest>

#include <cmath>

class ConstructionTools : public ToolsFixture {
protected:
    vktest::Kept cutOptions { Module1::Mode_Coupe, Module1::Conge_Type, Module1::Valeur_Conge,
        Module1::Chanfrein_Type, Module1::Valeur_Chanfrein };
    ConstructionTools()
    {
        w->w_Data_Prefs->fl_Rulers = false;
        Module1::Mode_Coupe = 3;
        Module1::Conge_Type = 2;
        Module1::Valeur_Conge = 10;
        Module1::Chanfrein_Type = 1;
        Module1::Valeur_Chanfrein = 10;
    }

    // A line filed on the active layer, not selected; its index.
    int64_t fileLine(double x1, double y1, double x2, double y2)
    {
        w->Add_Line(x1, y1, x2, y2, 1, 7, QString(), false, false, false, 100);
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        return w->Dim_Liste;
    }
    // What the press and the release of a two-object tool leave: the pick line from a to b at the
    // end of the list, and the objects picked under each end.
    void pick(QPointF a, QPointF b, int64_t first, int64_t last)
    {
        w->Add_Line(a.x(), a.y(), b.x(), b.y(), 0.0001, 7, QString(), false, false, false, 100);
        w->First_Attirant = first;
        w->Last_Attirant = last;
    }
    // Presses the tool's button in the tools palette, as the user does.
    void choose(int64_t t)
    {
        QTest::mouseClick(&Module1::Palette_Outils->Tools(t), Qt::LeftButton, {}, QPoint(14, 12));
    }

    // A rectangle and an arc of radius 100 about (0, 0), filed like the lines.
    int64_t fileRect(double x0, double y0, double x1, double y1)
    {
        w->Add_Rect(x0, y0, x1, y1, 1, 7, 0, false, 100, 100);
        return fileLast();
    }
    int64_t fileArc(double start, double sweep)
    {
        w->Add_Arc(0, 0, 100, 100, start, sweep, 1, 7, 0, false, false, false, false, 100, 100);
        return fileLast();
    }
    int64_t fileLast()
    {
        noSelection();
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        return w->Dim_Liste;
    }
    // No object left, for the next case of a table.
    void emptyDrawing()
    {
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        for (int64_t l = 0; l <= w->Tab_Layers.LastIndex(); ++l) {
            w->Tab_Layers(l)->first_object = 1;
            w->Tab_Layers(l)->nombre_object = 0;
        }
    }
    // Nothing selected, the objects' flags included.
    void noSelection()
    {
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            w->Liste_Objet(i)->isSelected = false;
        w->NbSelected = 0;
        w->Liste_Selected.ResizeTo(0);
    }

    QLineF segment(int64_t i) const
    {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    }
};

inline ::testing::AssertionResult sameSegment(QLineF actual, QLineF expected, double tolerance = 1e-7)
{
    if (std::abs(actual.x1() - expected.x1()) <= tolerance
        && std::abs(actual.y1() - expected.y1()) <= tolerance
        && std::abs(actual.x2() - expected.x2()) <= tolerance
        && std::abs(actual.y2() - expected.y2()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "(" << actual.x1() << ", " << actual.y1() << ")-(" << actual.x2() << ", " << actual.y2()
        << ") instead of (" << expected.x1() << ", " << expected.y1() << ")-(" << expected.x2() << ", "
        << expected.y2() << ")";
}
