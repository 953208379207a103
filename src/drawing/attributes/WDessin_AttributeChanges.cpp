// Attribute commands on the selection: each changes every selected object, redraws the
// selection and records one undo step; with nothing selected they change nothing.

#include "drawing/WDessin.h"

#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/ErrorGuard.h"

namespace {

// The selected objects in the order of the selection.
template <class Change> void Pour_Selection(WDessin& w, Change&& change)
{
    for (int64_t i = 1; i <= w.NbSelected; ++i)
        change(*w.Liste_Objet(w.Liste_Selected(i)));
}

} // namespace

void WDessin::Enregistre_Changement_Selection()
{
    Redraw_Selected();
    Array_UndoData.Append(Enregistre_Undo(true));
}

void WDessin::Transparency_Line_Change(int64_t opacity)
{
    try {
        if (NbSelected == 0)
            return;
        // PENDING (text formatting): a text also recolours the runs of its styled text.
        Pour_Selection(*this, [opacity](Objet_Dessin& o) { o.TrLine = opacity; });
        Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Transparency_Fond_Change")
}

void WDessin::Transparency_Fond_Change(int64_t opacity)
{
    try {
        if (NbSelected == 0)
            return;
        Pour_Selection(*this, [opacity](Objet_Dessin& o) { o.TrFond = opacity; });
        Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Transparency_Fond_Change")
}

void WDessin::Rempli_Change(bool filled, bool takeUndo)
{
    try {
        if (NbSelected == 0)
            return;
        Pour_Selection(*this, [filled](Objet_Dessin& o) {
            o.isRempli = filled;
            // A filled arc covers its centre too.
            if (o.Return_type() == Code_Objet::Arc)
                o.Min_Max();
        });
        if (takeUndo)
            Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Rempli_Change")
}

void WDessin::EpaisseurTrait_Change(double width, bool takeUndo)
{
    try {
        if (!(width > 0) || NbSelected == 0)
            return;
        // A text keeps its size in its line width.
        Pour_Selection(*this, [width](Objet_Dessin& o) {
            if (o.Return_type() != Code_Objet::String)
                o.Ep_Trait = width;
        });
        if (takeUndo)
            Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:EpaisseurTrait_Change")
}

void WDessin::ColorLine_Change(int64_t colour, const QString& hex, bool takeUndo)
{
    try {
        if (NbSelected == 0)
            return;
        // PENDING (attribute changes): while the in-place text editor is open its selected
        // characters take the colour instead; PENDING (text formatting): a text recolours its
        // styled runs.
        Pour_Selection(*this, [&](Objet_Dessin& o) {
            const bool inLayers = o.Num_Layer >= 0 && o.Num_Layer <= Tab_Layers.LastIndex();
            const std::shared_ptr<Layer> layer = inLayers ? Tab_Layers(o.Num_Layer) : nullptr;
            if (layer && layer->Fl_Color) {
                // A layer in colour mode gives its objects its own colour.
                o.CLine = layer->Couleur;
                o.Rares_Ecrits().hexColorLine = layer->hexCouleur;
            } else {
                o.CLine = colour;
                o.Rares_Ecrits().hexColorLine = colour == -1 ? hex : QString();
            }
        });
        if (takeUndo)
            Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:ColorLine_Change")
}

void WDessin::ColorFond_Change(int64_t colour, const QString& hex, bool takeUndo)
{
    try {
        if (NbSelected == 0)
            return;
        Pour_Selection(*this, [&](Objet_Dessin& o) {
            o.CFond = colour;
            o.Rares_Ecrits().hexColorBack = hex;
        });
        if (takeUndo)
            Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:ColorFond_Change")
}

void WDessin::Pointille_Change(bool dashed, bool takeUndo)
{
    try {
        if (NbSelected == 0)
            return;
        const vk::Array<double>& lengths = Module1::Palette_Attributs->DottedLine->valeurs;
        Pour_Selection(*this, [&](Objet_Dessin& o) { o.APointille(dashed, lengths); });
        if (takeUndo)
            Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Pointille_Change")
}

void WDessin::ArrowLeft_Change(const vk::Ref<TArrow>& arrow, bool takeUndo)
{
    try {
        if (NbSelected == 0)
            return;
        Pour_Selection(*this, [&](Objet_Dessin& o) { o.AArrow(arrow, true, false); });
        if (takeUndo)
            Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:ArrowLeft_Change")
}

void WDessin::ArrowRight_Change(const vk::Ref<TArrow>& arrow, bool takeUndo)
{
    try {
        if (NbSelected == 0)
            return;
        Pour_Selection(*this, [&](Objet_Dessin& o) { o.AArrow(arrow, false, true); });
        if (takeUndo)
            Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:ArrowRight_Change")
}

void WDessin::Affecte_Hatch_Texture(const std::shared_ptr<THachure>& hatch,
    const std::shared_ptr<TTexture>& texture, double scale, double lineWidth)
{
    try {
        if (NbSelected == 0)
            return;
        const bool removeAll = !hatch && !texture && scale < 0 && lineWidth < 0;
        if (scale < 0)
            scale = 1;
        if (lineWidth < 0)
            lineWidth = Module1::Ep_Hatch_Texture;
        Pour_Selection(*this, [&](Objet_Dessin& o) {
            if (removeAll) {
                o.Affecte_Hatch(0, 0, 0, 0, 0, 0, Module1::Ep_Hatch_Texture);
                o.Affecte_Texture(nullptr, 1, Module1::Ep_Hatch_Texture);
                o.Rares_Ecrits().textureScale = 1;
                return;
            }
            o.Rares_Ecrits().mObj_Texture = nullptr;
            // 0 keeps the object's own scale or line width.
            const double s = scale == 0 ? o.Rares().textureScale : scale;
            const double w = lineWidth == 0 ? o.Rares().ep_Hatch : lineWidth;
            if (hatch || texture) {
                if (hatch)
                    o.Affecte_Hatch(hatch->Angle1, hatch->Space1, hatch->Space2, hatch->Angle2, hatch->Space3,
                        hatch->Space4, w);
                else
                    o.Affecte_Hatch(0, 0, 0, 0, 0, 0, 0);
                o.Affecte_Texture(texture, s, w);
            } else {
                o.Rares_Ecrits().textureScale = s;
                o.Rares_Ecrits().ep_Hatch = w;
            }
        });
        Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Affecte_Hatch_Texture")
}
