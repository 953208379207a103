#pragma once

// The cutting commands on a real drawing window (the construction tools' fixture): lines and
// outlines filed into their layers, the segments of the drawing's lines, and the menu items
// chosen as the user chooses them.

#include "app/menus/Menu.h"
#include "drawing/construction/ConstructionToolsFixture.h"
#include "model/segments/Objet_Line.h"

#include <QAction>
#include <QLineF>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CuttingFixture : public ConstructionTools {
protected:
    CuttingFixture() { w->w_Data_Prefs->fl_Rulers = false; }

    // Files the object just appended into its layer's range; its index there.
    int64_t file()
    {
        const std::shared_ptr<Objet_Dessin> appended = w->Liste_Objet(w->Dim_Liste);
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        return indexOf(appended);
    }
    int64_t indexOf(const std::shared_ptr<Objet_Dessin>& o) const
    {
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            if (w->Liste_Objet(i) == o)
                return i;
        return 0;
    }
    int64_t line(QLineF l) { return line(l.x1(), l.y1(), l.x2(), l.y2()); }
    int64_t line(double x1, double y1, double x2, double y2)
    {
        w->Add_Line(x1, y1, x2, y2, 1, 7, QString(), false, false, false, 100);
        return file();
    }
    // A line on another layer, made for it when needed, filed into that layer's range.
    int64_t lineOn(int64_t layer, double x1, double y1, double x2, double y2)
    {
        while (w->Tab_Layers.LastIndex() < layer)
            w->New_Layer(true, true);
        w->Add_Line(x1, y1, x2, y2, 1, 7, QString(), false, false, false, 100);
        w->Liste_Objet(w->Dim_Liste)->Num_Layer = layer;
        return file();
    }
    int64_t oval(double x1, double y1, double x2, double y2)
    {
        w->Add_Oval(x1, y1, x2, y2, 1, 7, 0, false, 100, 100);
        return file();
    }
    int64_t rect(double x1, double y1, double x2, double y2)
    {
        w->Add_Rect(x1, y1, x2, y2, 1, 7, 0, false, 100, 100);
        return file();
    }
    int64_t arc(double rx, double start, double sweep)
    {
        w->Add_Arc(0, 0, rx, rx, start, sweep, 1, 7, 0, false, false, false, false, 100, 100);
        return file();
    }
    int64_t polygon(std::initializer_list<QPointF> points)
    {
        const QPointF* p = points.begin();
        w->Add_Polygon(p->x(), p->y(), 1, 7, 0, false, false, 100, 100);
        for (++p; p != points.end(); ++p)
            w->Add_PointToPolygon(p->x(), p->y());
        w->Liste_Objet(w->Dim_Liste)->Min_Max();
        return file();
    }
    // The open square (0, 0), (100, 0), (100, 100), (0, 100).
    int64_t square() { return polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } }); }

    // Empties the drawing (its layers stay) and the selection.
    void clear()
    {
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Liste_Selected.ResizeTo(0);
        w->NbSelected = 0;
        for (int64_t l = 0; l <= w->Tab_Layers.LastIndex(); ++l) {
            w->Tab_Layers(l)->first_object = 1;
            w->Tab_Layers(l)->nombre_object = 0;
        }
    }

    void select(std::initializer_list<int64_t> indices)
    {
        for (int64_t i : indices) {
            w->Liste_Objet(i)->isSelected = true;
            w->Liste_Selected.Append(i);
            w->NbSelected += 1;
        }
    }

    // The segments of the lines of the drawing, in list order.
    std::vector<QLineF> lines() const
    {
        std::vector<QLineF> result;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            if (std::dynamic_pointer_cast<Objet_Line>(w->Liste_Objet(i)))
                result.push_back(segment(i));
        return result;
    }

    // Chooses the menu item as the user does, the bar's enabling first; its window answered by
    // `answer` (nothing: no window is expected).
    void choose(const char* item, const std::function<void(vk::WindowScript&)>& answer, const char* window)
    {
        if (answer)
            answer(ui->answerWindow(QString::fromLatin1(window)));
        app.Menus->Bar->Refresh();
        QAction* action = Menu_Item(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        QCoreApplication::processEvents();
    }
};

// Whether the segments are these, in this order.
inline ::testing::AssertionResult sameSegments(
    const std::vector<QLineF>& actual, const std::vector<QLineF>& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " segments instead of " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i)
        if (auto same = sameSegment(actual[i], expected[i], 1e-4); !same)
            return same << " (segment " << i << ")";
    return ::testing::AssertionSuccess();
}
