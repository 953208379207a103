#pragma once

// Reaches the dimension state of a drawing window that the tools keep private: the chain's two
// ends, the isometric extension signs and the value text of a length (a friend of WDessin).

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"

#include <QLineF>
#include <QLocale>
#include <QPointF>
#include <QString>

struct WDessinDimensionsProbe {
    static QString valueText(WDessin& w, double length) { return w.Texte_Valeur_Cote(length); }
    // The chain's line from its far end A to its attach end B, as its first dimension leaves it.
    static void chain(WDessin& w, QPointF a, QPointF b, double sensx = 1, double sensy = 1)
    {
        w.Clic_x1 = a.x();
        w.Clic_y1 = a.y();
        w.Clic_x2 = b.x();
        w.Clic_y2 = b.y();
        w.sensx = sensx;
        w.sensy = sensy;
    }
    static QPointF farEnd(const WDessin& w) { return { w.Clic_x1, w.Clic_y1 }; }
    static QPointF attachEnd(const WDessin& w) { return { w.Clic_x2, w.Clic_y2 }; }
    // The two measured points and the isometric signs, as the tool entry and previews use them.
    static void setClicks(WDessin& w, double x1, double y1, double x2, double y2)
    {
        w.Clic_x1 = x1;
        w.Clic_y1 = y1;
        w.Clic_x2 = x2;
        w.Clic_y2 = y2;
    }
    static QLineF clicks(const WDessin& w) { return { w.Clic_x1, w.Clic_y1, w.Clic_x2, w.Clic_y2 }; }
    static double& sensx(WDessin& w) { return w.sensx; }
    static double& sensy(WDessin& w) { return w.sensy; }
};

namespace vktest {

// Dimension texts as the program writes them after its start: the points per metre that the
// start sets, and numbers with a decimal point. Both come back at the end.
class DimensionUnits {
public:
    DimensionUnits()
        : mPointsParMetre(Module1::Points_Par_Metre)
    {
        Module1::Points_Par_Metre = 2834.6456692913384;
        QLocale::setDefault(QLocale::c());
    }
    ~DimensionUnits()
    {
        Module1::Points_Par_Metre = mPointsParMetre;
        QLocale::setDefault(QLocale::system());
    }
    DimensionUnits(const DimensionUnits&) = delete;
    DimensionUnits& operator=(const DimensionUnits&) = delete;

private:
    double mPointsParMetre;
};

} // namespace vktest
