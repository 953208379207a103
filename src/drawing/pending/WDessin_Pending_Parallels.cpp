// PENDING (parallels): stand-in bodies of the drawing-window members that the parallels will
// provide: the offset copies of the selected object, their live preview and the Parallels
// command. Each does the least its callers need and tells the stand-ins' witness that it ran
// (common/StandIns.h), but the preview, which does nothing; the command without a witness reports
// that it is not available yet. The parallels replace this file.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/segments/Objet_Line.h"

#include <cmath>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// PENDING: appends the parallels of the selected objects; only lines get theirs yet (their
// left side, as seen along the line, is the inner one). Every other kind gets none.
void WDessin::DoParallele(int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    StandIns::handlerRan(QStringLiteral("DoParallele"));
    const int64_t count = NbSelected;
    for (int64_t k = 1; k <= count; ++k) {
        const int64_t source = Liste_Selected(k);
        if (!vk::isa<Objet_Line>(Liste_Objet(source)))
            continue;
        const Objet_Dessin& line = *Liste_Objet(source);
        const double a = Geometrie::Angle2Pt(line.LPointsX(0), line.LPointsY(0), line.LPointsX(1), line.LPointsY(1));
        const auto offsetCopy = [&](double d) {
            Clone_Objet(source, -1);
            Objet_Dessin& copy = *Liste_Objet(Dim_Liste);
            copy.Deplace(d * std::sin(a), -d * std::cos(a));
            if (Module1::Fl_Parallel_ActiveLayer)
                copy.Num_Layer = Actif_Layer;
        };
        for (int64_t i = 1; i <= nbIn; ++i)
            offsetCopy(static_cast<double>(i) * distIn);
        for (int64_t i = 1; i <= nbOut; ++i)
            offsetCopy(-static_cast<double>(i) * distOut);
    }
}

void WDessin::DialParallele(bool run)
{
    StandIns::commandRan(QStringLiteral("DialParallele(%1)").arg(flag(run)));
}

void WDessin::DoMouseDrag_Para(double, double) { }
