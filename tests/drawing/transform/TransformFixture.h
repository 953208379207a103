#pragma once

// The transformation commands on a real drawing window (ToolsFixture): objects filed on the
// active layer and selected, the windows answered by the scripted user interface, the menu items chosen in
// the window's menu bar, and exact reads of the objects' points.

#include "drawing/ToolsFixture.h"

#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "dialogs/transform/DialogMove.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "dialogs/transform/DialogRotate.h"
#include "dialogs/transform/DialogScale.h"
#include "model/segments/Objet_Line.h"

#include <QAction>
#include <QPointF>

#include <algorithm>
#include <functional>
#include <vector>

class TransformFixture : public ToolsFixture {
protected:
    // Lengths typed in pixels at scale 1 are drawing units; angles in degrees.
    TransformFixture()
    {
        Module1::Points_Par_Metre = 2834.6456692913384;
        w->w_Data_Prefs->unite = -1;
        w->w_Data_Prefs->echelle = 1;
        // A deselection takes the scale of the active layer.
        w->Tab_Layers(0)->Scale = 1;
        w->w_Data_Prefs->unite_Angle = 2;
    }
    ~TransformFixture() override
    {
        Module1::Points_Par_Metre = mPointsPerMetre;
        Module1::Fl_Scale_TextSize = mScaleText;
        Module1::Fl_Scale_Arrows = mScaleArrows;
        for (const auto close : { +[] {
                                     if (DialogMove::Existe())
                                         DialogMove::Instance().Close();
                                 },
                 +[] {
                     if (DialogRotate::Existe())
                         DialogRotate::Instance().Close();
                 },
                 +[] {
                     if (DialogScale::Existe())
                         DialogScale::Instance().Close();
                 },
                 +[] {
                     if (DialogMovePoints::Existe())
                         DialogMovePoints::Instance().Close();
                 } })
            close();
    }

    // Files the object on the active layer, selected or not; its index.
    int64_t file(const std::shared_ptr<Objet_Dessin>& o, bool selected = true)
    {
        o->Num_Layer = w->Actif_Layer;
        o->Min_Max();
        w->Liste_Objet.Append(o);
        w->Dim_Liste += 1;
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        if (selected)
            w->Selectionne_Objet(w->Dim_Liste, false);
        return w->Dim_Liste;
    }
    int64_t line(double x1, double y1, double x2, double y2, bool selected = true)
    {
        w->Add_Line(x1, y1, x2, y2, 1, 7, QString(), false, false, false, 100);
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        if (selected)
            w->Selectionne_Objet(w->Dim_Liste, false);
        return w->Dim_Liste;
    }
    int64_t rect(double x1, double y1, double x2, double y2, bool selected = true)
    {
        w->Add_Rect(x1, y1, x2, y2, 1, 7, 0, false, 100, 100);
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        if (selected)
            w->Selectionne_Objet(w->Dim_Liste, false);
        return w->Dim_Liste;
    }

    // The points of object i, in order.
    std::vector<QPointF> points(int64_t i) const
    {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        std::vector<QPointF> result;
        for (int64_t k = 0; k <= o.LPointsX.LastIndex(); ++k)
            result.emplace_back(o.LPointsX(k), o.LPointsY(k));
        return result;
    }
    std::vector<QPointF> ends(int64_t i) const
    {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        return { { o.LPointsX(0), o.LPointsY(0) }, { o.LPointsX(1), o.LPointsY(1) } };
    }
    std::vector<double> bounds(int64_t i) const
    {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    }
    std::vector<int64_t> selection() const
    {
        std::vector<int64_t> result;
        for (int64_t j = 1; j <= w->NbSelected; ++j)
            result.push_back(w->Liste_Selected(j));
        return result;
    }

    // Chooses the menu item of that name in the menu bar, as the user does.
    void choose(const char* item)
    {
        Menu& bar = *app.Menus->Bar;
        bar.Refresh();
        QAction* action = bar.Item(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }

    // What the user does in the duplicate-and-move window at its next showing, then OK, or
    // Cancel when `ok` is false.
    void answerMove(const std::function<void(vk::WindowScript&)>& fill, bool ok = true)
    {
        vk::WindowScript& script = ui->answerWindow(QStringLiteral("DialogMove"));
        if (fill)
            fill(script);
        script.press(ok ? QStringLiteral("PushButton1") : QStringLiteral("PushButton2"));
    }
    // How many times the duplicate-and-move window was shown.
    int moveShown() const
    {
        return static_cast<int>(std::count_if(ui->requests().begin(), ui->requests().end(),
            [](const vk::ScriptedUi::Request& r) { return r.window == QStringLiteral("DialogMove"); }));
    }

private:
    double mPointsPerMetre = Module1::Points_Par_Metre;
    bool mScaleText = Module1::Fl_Scale_TextSize;
    bool mScaleArrows = Module1::Fl_Scale_Arrows;
};

inline ::testing::AssertionResult samePoints(
    const std::vector<QPointF>& actual, const std::vector<QPointF>& expected, double tolerance = 1e-9)
{
    bool same = actual.size() == expected.size();
    for (size_t k = 0; same && k < actual.size(); ++k)
        same = std::abs(actual[k].x() - expected[k].x()) <= tolerance
            && std::abs(actual[k].y() - expected[k].y()) <= tolerance;
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const QPointF& p : actual)
        failure << "(" << p.x() << ", " << p.y() << ") ";
    failure << "instead of ";
    for (const QPointF& p : expected)
        failure << "(" << p.x() << ", " << p.y() << ") ";
    return failure;
}
