#pragma once

// The dimension tools on a real drawing window (ToolsFixture): the style's offsets of the
// acceptance figures, the preview colours the program sets at start, and the window's private
// dimension state through a probe.

#include "common/settings/Data_Prefs.h"
#include "drawing/ToolsFixture.h"
#include "drawing/dimensions/DimensionsTestSupport.h"
#include "drawing/dimensions/RecordingGraphics.h"
#include "model/settings/Data_Cote.h"

#include <QLineF>

#include <cmath>
#include <vector>

class DimensionTools : public ToolsFixture {
protected:
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc };
    DimensionTools()
    {
        Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
        Module1::Fl_DarkMode = false;
    }
    ~DimensionTools() override { Module1::Fl_DarkMode = false; }

    Data_Cote& style() { return *w->w_Data_Cote; }
    Data_Prefs& prefs() { return *w->w_Data_Prefs; }
    void setClicks(double x1, double y1, double x2, double y2)
    {
        WDessinDimensionsProbe::setClicks(*w, x1, y1, x2, y2);
    }

    // A line filed on the active layer, not selected; its index.
    int64_t fileLine(double x1, double y1, double x2, double y2)
    {
        w->Add_Line(x1, y1, x2, y2, 1, 7, QString(), false, false, false, 100);
        return fileLast();
    }
    // Files the objects appended since the last filing; the index of the last one.
    int64_t fileLast()
    {
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        return w->Dim_Liste;
    }

    static std::vector<QLineF> lines(const RecordingGraphics& r)
    {
        std::vector<QLineF> out;
        for (const auto& s : r.segments())
            out.push_back(s.line);
        return out;
    }
};

// The segments drawn, against the expected ones, each end within `tolerance`.
inline ::testing::AssertionResult sameLines(
    const std::vector<QLineF>& actual, const std::vector<QLineF>& expected, double tolerance = 1e-3)
{
    auto text = [](const std::vector<QLineF>& ls) {
        QString t;
        for (const QLineF& l : ls)
            t += QStringLiteral("(%1, %2)-(%3, %4) ").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
        return t.toStdString();
    };
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
        same = std::abs(actual[i].x1() - expected[i].x1()) <= tolerance
            && std::abs(actual[i].y1() - expected[i].y1()) <= tolerance
            && std::abs(actual[i].x2() - expected[i].x2()) <= tolerance
            && std::abs(actual[i].y2() - expected[i].y2()) <= tolerance;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn " << text(actual) << "\nexpected " << text(expected);
}
