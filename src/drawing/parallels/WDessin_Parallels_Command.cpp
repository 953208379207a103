// The Parallels command and the dispatcher behind every road to the parallels (the command, the
// parallels tool's click and drag, the preview of a shape drawn with parallels).
//
// The dispatcher hands each selected object to the routine of its kind, which appends the
// object's parallels at the end of the object list, behind the layers' ranges: the "in / left"
// copies first, then the "out / right" ones, nearest first on each side. It neither selects nor
// sorts, redraws or records undo; the command does that once at its end: the new objects go into
// their layers' ranges, nothing stays selected, and one undo state takes back all of them.
//
// A spline has no routine of its own: a temporary polygon through its computed curve stands in
// for it and is taken out again, so its parallels are polygons. Texts, pictures and texture
// areas get none.
//
// A request whose copies would hold more points than a drawing can take at once (a count typed
// in the millions) beeps and makes nothing, instead of exhausting the memory.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "dialogs/construction/DialogParallel.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace {

// Points that one call may add to the drawing.
constexpr double Max_Points_Paralleles = 2'000'000.0;

// Whether the parallels asked of the selection stay within that bound.
bool Paralleles_Raisonnables(const WDessin& w, int64_t nbIn, int64_t nbOut)
{
    const double copies
        = static_cast<double>(std::max<int64_t>(nbIn, 0)) + static_cast<double>(std::max<int64_t>(nbOut, 0));
    if (copies == 0.0)
        return true;
    double points = 0.0;
    for (int64_t i = 1; i <= w.NbSelected; ++i) {
        const Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(i));
        const auto* spline = dynamic_cast<const Objet_Spline*>(&o);
        const int64_t count = spline ? spline->LocalPointsX.Count() : o.LPointsX.Count();
        points += copies * static_cast<double>(std::max<int64_t>(count, 2));
        if (points > Max_Points_Paralleles)
            return false;
    }
    return true;
}

} // namespace

void WDessin::DialParallele(bool run)
{
    try {
        DialogParallel& window = DialogParallel::Instance();
        window.ShowModal();
        if (window.IsOK && run) {
            DoParallele(Module1::Nb_Parallel1, Module1::Dist_Parallel1, Module1::Nb_Parallel2,
                Module1::Dist_Parallel2);
            const int64_t n = ObjetsHierarchises();
            if (n < Dim_Liste)
                Hierarchise_Objets(n + 1);
            for (int64_t i = 1; i <= Dim_Liste; ++i)
                Liste_Objet(i)->isSelected = false;
            NbSelected = 0;
            Liste_Selected.ResizeTo(0);
            UpdateWPictAndRedraw();
            Empile_Undo();
        }
        window.Close();
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:DialParallele")
}

void WDessin::DoParallele(int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    try {
        if (!Paralleles_Raisonnables(*this, nbIn, nbOut)) {
            vk::ui().beep();
            return;
        }
        // The count is read again on every turn; the routines only append, so the positions of
        // the selected objects stay valid.
        for (int64_t i = 1; i <= NbSelected; ++i) {
            const int64_t index = Liste_Selected(i);
            const std::shared_ptr<Objet_Dessin>& o = Liste_Objet(index);
            if (vk::isa<Objet_Line>(o))
                DoParalleleLine(index, nbIn, distIn, nbOut, distOut);
            else if (vk::isa<Objet_Arc>(o))
                DoParalleleArc(index, nbIn, distIn, nbOut, distOut);
            else if (vk::isa<Objet_Oval>(o))
                DoParalleleOval(index, nbIn, distIn, nbOut, distOut);
            else if (vk::isa<Objet_Polygon>(o))
                DoParallelePolygon(index, nbIn, distIn, nbOut, distOut, true);
            else if (vk::isa<Objet_Spline>(o))
                Paralleles_Spline(index, nbIn, distIn, nbOut, distOut);
            else if (vk::isa<Objet_Rect>(o))
                DoParalleleRect(index, nbIn, distIn, nbOut, distOut);
            else if (vk::isa<Objet_RRect>(o))
                DoParalleleRRect(index, nbIn, distIn, nbOut, distOut);
        }
    }
    VK_CATCH("WDessin:DoParallele")
}

// The spline's parallels through a temporary polygon appended behind the list, which goes again
// however the polygon's routine ends.
void WDessin::Paralleles_Spline(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    const int64_t before = Dim_Liste;
    Clone_Objet(index, -1);
    if (Dim_Liste != before + 1)
        return;
    const int64_t j = Dim_Liste;
    const vk::Ref<Objet_Polygon> polygon
        = Geometrie::DoConvertSplineToPolygon(vk::cast<Objet_Spline>(Liste_Objet(j)));
    if (polygon) {
        Liste_Objet(j) = polygon.shared();
        DoParallelePolygon(j, nbIn, distIn, nbOut, distOut, true);
    }
    Liste_Objet.Remove(j);
    Dim_Liste -= 1;
}
