// Attribute commands on the selection: each changes every selected object, redraws the
// selection and records one undo step; with nothing selected they change nothing. Called with
// takeUndo false (by the apply-attributes command) they change the objects only and leave the
// redraw and the undo step to the caller. Texts take a new colour in every run of their styled
// text. Hatch and texture segments are not made here: an object whose pattern depends on the
// change is marked, and makes them again at its next drawing.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/attributes/Texte_Restyle.h"
#include "drawing/text/EditorStyledText.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "platform/base/ErrorGuard.h"

namespace {

// The selected objects in the order of the selection.
template <class Change> void Pour_Selection(WDessin& w, Change&& change)
{
    for (int64_t i = 1; i <= w.NbSelected; ++i)
        change(*w.Liste_Objet(w.Liste_Selected(i)));
}

// The pattern segments are made again at the next drawing. An object without its side block has
// no pattern to make.
void Marque_Motif(Objet_Dessin& o)
{
    if (o.A_Des_Rares())
        o.Rares_Ecrits().baseX0 = -1;
}

// A text's runs all take its own colour (CLine, hexColorLine) at its line opacity.
void Recolore_Texte(WDessin& w, Objet_String& text)
{
    const vk::Color colour = Module1::Couleur_Enregistree(text.CLine, text.Rares().hexColorLine, text.TrLine);
    Texte_Restyle::Restyle(w, text, [&](vk::StyledText& st, int64_t n) { st.SetTextColor(0, n, colour); });
}

// A colour index outside the palette (and not the custom -1) would fail at every drawing of the
// object and be saved with it: it is refused.
void Verifie_Couleur(int64_t colour)
{
    if (colour < -1 || colour > 259)
        throw vk::OutOfBoundsException(QStringLiteral("Colour index %1 is outside the palette").arg(colour));
}

// Opacities are percentages.
int64_t Borne_Opacite(int64_t opacity)
{
    return std::clamp<int64_t>(opacity, 0, 100);
}

} // namespace

void WDessin::Enregistre_Changement_Selection()
{
    Redraw_Selected();
    Update_Mouse_Cursor();
    Empile_Undo();
}

void WDessin::Transparency_Line_Change(int64_t opacity)
{
    try {
        if (NbSelected == 0)
            return;
        opacity = Borne_Opacite(opacity);
        Pour_Selection(*this, [&](Objet_Dessin& o) {
            o.TrLine = opacity;
            if (auto* text = dynamic_cast<Objet_String*>(&o))
                Recolore_Texte(*this, *text);
            Marque_Motif(o);
        });
        Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Transparency_Line_Change")
}

void WDessin::Transparency_Fond_Change(int64_t opacity)
{
    try {
        if (NbSelected == 0)
            return;
        opacity = Borne_Opacite(opacity);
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
            if (o.Return_type() != Code_Objet::String) {
                o.Ep_Trait = width;
                o.Boite_Changee(); // the repaint reaches as far as the widest stroke
            }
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
        Verifie_Couleur(colour);
        if (Texte_Restyle::Editeur_Ouvert(*this)) {
            // The characters selected in the editor, opaque; the stored text changes when the
            // editor closes.
            Editeur_Texte::Couleur_Selection(*EditField1, Module1::Couleur_Enregistree(colour, hex, 100));
        } else {
            Pour_Selection(*this, [&](Objet_Dessin& o) {
                if (auto* text = dynamic_cast<Objet_String*>(&o)) {
                    // A text keeps the colour given, whatever its layer's.
                    o.CLine = colour;
                    o.Rares_Ecrits().hexColorLine = hex;
                    Recolore_Texte(*this, *text);
                } else if (colour == -1) {
                    o.CLine = -1;
                    o.Rares_Ecrits().hexColorLine = hex;
                } else {
                    const bool inLayers = o.Num_Layer >= 0 && o.Num_Layer <= Tab_Layers.LastIndex();
                    const std::shared_ptr<Layer> layer = inLayers ? Tab_Layers(o.Num_Layer) : nullptr;
                    // A palette colour gives way to that of a layer in colour mode.
                    if (layer && layer->Fl_Color) {
                        o.CLine = layer->Couleur;
                        o.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, layer->hexCouleur);
                    } else {
                        o.CLine = colour;
                        o.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, QString());
                    }
                }
                Marque_Motif(o);
            });
        }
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
        Verifie_Couleur(colour);
        Pour_Selection(*this, [&](Objet_Dessin& o) {
            o.CFond = colour;
            o.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, hex);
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
        const vk::Array<double>& lengths
            = Palettes_Fenetre::Exige(Palettes_Fenetre::Attributs()).Pointille()->valeurs;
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
                Marque_Motif(o);
                return;
            }
            o.Rares_Ecrits().mObj_Texture = nullptr;
            o.Rares_Ecrits().motifVide = false;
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
            Marque_Motif(o);
        });
        Enregistre_Changement_Selection();
    }
    VK_CATCH("WDessin:Affecte_Hatch_Texture")
}

void WDessin::Pointille_Object(int64_t index, vk::Array<double> lengths)
{
    try {
        if (index >= 1 && index <= Dim_Liste)
            Liste_Objet(index)->APointille(true, lengths);
    }
    VK_CATCH("WDessin:Pointille_Object")
}
