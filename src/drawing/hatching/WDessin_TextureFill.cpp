// The texture and hatch fills: the closed outlines formed by the selected objects are filled with
// a texture or a hatch, one new texture object per outermost outline, the other outlines of the selection cut
// out of it as holes. Lines are joined into outlines (end to end by the polygon conversion, then ends less
// than 2 drawing units apart); ovals serve as they stand; texts, pictures and texture objects take no part.
// The selected objects are left unchanged.

#include "drawing/WDessin.h"
#include "drawing/hatching/Remplissage_Regions.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "geometry/containment/Geometrie_Inside.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/layers/Layer.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/ui/KeyboardState.h"

#include <QScopeGuard>
#include <cmath>
#include <vector>

namespace {

// Joins the temporary pieces from `premier` on whose ends lie less than 2 drawing units apart,
// pass after pass until a pass joins nothing; a line that joins nothing is dropped.
void joint(vk::Array<std::shared_ptr<Objet_Dessin>>& liste, int64_t premier)
{
    int64_t t = premier;
    while (t <= liste.LastIndex()) {
        std::shared_ptr<Objet_Dessin> T = liste(t);
        const auto bout = [](const Objet_Dessin& o, bool dernier) {
            const int64_t i = dernier ? o.LPointsX.LastIndex() : 0;
            return QPointF(o.LPointsX(i), o.LPointsY(i));
        };
        const QPointF t0 = bout(*T, false);
        const QPointF t1 = bout(*T, true);
        double meilleure = 100000;
        int64_t s = -1;
        int cas = 0;
        for (int64_t k = t + 1; k <= liste.LastIndex(); ++k) {
            const QPointF s0 = bout(*liste(k), false);
            const QPointF s1 = bout(*liste(k), true);
            const double d[4] = { Geometrie::Distance(t0, s0), Geometrie::Distance(t0, s1),
                Geometrie::Distance(t1, s0), Geometrie::Distance(t1, s1) };
            for (int c = 0; c < 4; ++c) {
                if (d[c] < meilleure) {
                    meilleure = d[c];
                    s = k;
                    cas = c;
                }
            }
        }
        const bool ligne = static_cast<bool>(std::dynamic_pointer_cast<Objet_Line>(T));
        if (s < 0 || !(meilleure < 2)) {
            if (ligne)
                liste.Remove(t);
            else
                ++t;
            continue;
        }
        if (ligne) {
            auto polygone = std::make_shared<Objet_Polygon>();
            polygone->Constructor(nullptr);
            polygone->LPointsX(0) = t0.x();
            polygone->LPointsY(0) = t0.y();
            polygone->LPointsX(1) = t1.x();
            polygone->LPointsY(1) = t1.y();
            liste(t) = polygone;
            T = polygone;
        }
        const Objet_Dessin& S = *liste(s);
        const int64_t n = S.LPointsX.LastIndex();
        vk::Array<double>& X = T->LPointsX;
        vk::Array<double>& Y = T->LPointsY;
        switch (cas) {
        case 0: // first near first: S's points, each put in front of T
            for (int64_t i = 0; i <= n; ++i) {
                X.Insert(0, S.LPointsX(i));
                Y.Insert(0, S.LPointsY(i));
            }
            break;
        case 1: // first near last: S from first to last, then T
            for (int64_t i = n; i >= 0; --i) {
                X.Insert(0, S.LPointsX(i));
                Y.Insert(0, S.LPointsY(i));
            }
            break;
        case 2: // last near first
            for (int64_t i = 0; i <= n; ++i) {
                X.Append(S.LPointsX(i));
                Y.Append(S.LPointsY(i));
            }
            break;
        default: // last near last
            for (int64_t i = n; i >= 0; --i) {
                X.Append(S.LPointsX(i));
                Y.Append(S.LPointsY(i));
            }
            break;
        }
        T->Min_Max();
        liste.Remove(s);
        t = premier;
    }
}

} // namespace

void Remplissage::Regions(WDessin& w, const Remplissage::Remplit& remplit)
{
    // The temporary material sits in the object list until the end, and the polygon conversion
    // may stop on its prompt meanwhile: no timer saves, records or redraws the drawing so.
    const vk::CommandHold halfDone;
    const int64_t E = w.Dim_Liste;
    std::vector<int64_t> candidats;
    const auto videSelection = [&w] {
        w.NbSelected = 0;
        w.Liste_Selected.ResizeTo(0);
    };
    Module1::Tab_Texture_X.RemoveAll();
    Module1::Tab_Texture_Y.RemoveAll();
    // Nothing of an interrupted fill stays: the drawing is as it was before the command.
    auto interrupted = qScopeGuard([&] {
        w.Liste_Objet.ResizeTo(E);
        w.Dim_Liste = E;
        for (int64_t i = 1; i <= w.Dim_Liste; ++i)
            w.Liste_Objet(i)->isSelected = false;
        videSelection();
        Module1::Tab_Texture_X.RemoveAll();
        Module1::Tab_Texture_Y.RemoveAll();
        Geometrie::TabEquaDroite.ResizeTo(-1);
    });
    {
        // 1. The outline material: copies of the lines, the lines traced along other outlines.
        for (int64_t i = w.NbSelected; i >= 1; --i) {
            const int64_t index = w.Liste_Selected(i);
            const std::shared_ptr<Objet_Dessin> objet = w.Liste_Objet(index);
            objet->isSelected = false;
            if (std::dynamic_pointer_cast<Objet_Line>(objet))
                w.Clone_Objet(index, -1);
            else if (std::dynamic_pointer_cast<Objet_String>(objet)
                || std::dynamic_pointer_cast<Objet_Texture>(objet)
                || std::dynamic_pointer_cast<Objet_Picture>(objet))
                continue;
            else if (std::dynamic_pointer_cast<Objet_Oval>(objet)) {
                // An oval whose box is no numbers (a damaged file's) has no outline to fill or to
                // cut out of another: it takes no part.
                if (std::isfinite(objet->Min_x) && std::isfinite(objet->Min_y) && std::isfinite(objet->Max_x)
                    && std::isfinite(objet->Max_y))
                    candidats.push_back(index);
            } else
                w.DoConvertObjectToLines(index);
        }
        // 2. and 3. The material selected, lines meeting end to end joined into polygons.
        videSelection();
        for (int64_t i = E + 1; i <= w.Dim_Liste; ++i) {
            w.Liste_Objet(i)->isSelected = true;
            w.Liste_Objet(i)->isGrouped = false;
            w.Liste_Objet(i)->Marque_Change();
            w.NbSelected += 1;
            w.Liste_Selected.Append(i);
        }
        w.DoConverttoPolygon(true, false);
        // Escape stopped the joining, which put its part back: the fill stops with it.
        if (vk::UserCancelled())
            return;
        // 4. Pieces whose ends nearly meet.
        joint(w.Liste_Objet, E + 1);
        // 5. The candidates: the ovals, then the joined outlines.
        w.Dim_Liste = w.Liste_Objet.LastIndex();
        const int64_t K = w.Dim_Liste;
        for (int64_t i = 1; i <= w.NbSelected; ++i) {
            if (w.Liste_Selected(i) <= w.Liste_Objet.LastIndex())
                w.Liste_Objet(w.Liste_Selected(i))->isSelected = false;
        }
        videSelection();
        for (int64_t i = E + 1; i <= K; ++i) {
            if (!std::dynamic_pointer_cast<Objet_Line>(w.Liste_Objet(i)))
                candidats.push_back(i);
        }
        // 6. Each outermost outline filled, every other one cut out of it.
        for (const int64_t c : candidats) {
            videSelection();
            const std::shared_ptr<Objet_Dessin> C = w.Liste_Objet(c);
            Remplissage::Boite boite { C->Min_x, C->Min_y, C->Max_x, C->Max_y };
            if (const auto arc = std::dynamic_pointer_cast<Objet_Arc>(C)) {
                // An arc is filled over the box of its whole ellipse.
                boite = { arc->LPointsX(0) - arc->LPointsX(1), arc->LPointsY(0) - arc->LPointsY(2),
                    arc->LPointsX(0) + arc->LPointsX(1), arc->LPointsY(0) + arc->LPointsY(2) };
            }
            bool dedans = false;
            for (const int64_t o : candidats) {
                if (o == c)
                    continue;
                const std::shared_ptr<Objet_Dessin> O = w.Liste_Objet(o);
                const auto arc = std::dynamic_pointer_cast<Objet_Arc>(O);
                if ((std::dynamic_pointer_cast<Objet_Oval>(O) && Geometrie::Objet_In_Oval(C, O))
                    || (std::dynamic_pointer_cast<Objet_Polygon>(O) && Geometrie::Objet_In_Polygon(C, O))
                    || (arc && Geometrie::Objet_In_Arc(C, arc))) {
                    dedans = true;
                    break;
                }
            }
            if (!dedans) {
                remplit(c, boite);
                for (const int64_t o : candidats) {
                    if (o == c)
                        continue;
                    w.Liste_Objet(o)->isSelected = true;
                    w.NbSelected = 1;
                    w.Liste_Selected.ResizeTo(1);
                    w.Liste_Selected(1) = o;
                    w.CutTexturewithRO(true, false);
                }
            }
            if (Module1::Tab_Texture_X.LastIndex() >= 1) {
                auto motif = std::make_shared<Objet_Texture>();
                motif->Constructor(nullptr);
                motif->Tabx = Module1::Tab_Texture_X.Clone();
                motif->Taby = Module1::Tab_Texture_Y.Clone();
                motif->Ep_Trait = Module1::Ep_Hatch_Texture;
                motif->Ech_Obj = w.w_Data_Prefs->echelle;
                motif->Num_Layer = w.Actif_Layer;
                const Layer& couche = *w.Tab_Layers(w.Actif_Layer);
                if (couche.Fl_Color) {
                    // The layer's colour, its text too when it is a custom one.
                    motif->CLine = couche.Couleur;
                    if (couche.Couleur < 0)
                        motif->Rares_Ecrits().hexColorLine = couche.hexCouleur;
                }
                w.Dim_Liste += 1;
                w.Liste_Objet.ResizeTo(w.Dim_Liste);
                w.Liste_Objet(w.Dim_Liste) = motif;
                motif->Min_Max();
            }
            Module1::Tab_Texture_X.RemoveAll();
            Module1::Tab_Texture_Y.RemoveAll();
        }
        // 7. The temporary material goes; the texture objects follow the drawing's own objects.
        for (int64_t i = 1; i <= w.Dim_Liste; ++i)
            w.Liste_Objet(i)->isSelected = false;
        videSelection();
        for (int64_t i = K; i > E; --i) {
            w.Liste_Objet.Remove(i);
            w.Dim_Liste -= 1;
        }
    }
    interrupted.dismiss();
}

void WDessin::DoTexture(const std::shared_ptr<TTexture>& texture, double scale)
{
    try {
        Remplissage::Regions(*this, [&](int64_t region, const Remplissage::Boite& b) {
            Texture_Rect(b.xmin, b.ymin, b.xmax, b.ymax, texture, scale, region);
        });
    } catch (const std::exception& e) {
        vk::reportError(&e, QStringLiteral("WDessin:DoTextures"));
    }
}
