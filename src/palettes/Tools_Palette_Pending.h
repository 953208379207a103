#pragma once

// PENDING: a stand-in for the tools palette, until the palette window itself is built (its tool
// buttons, groups, options timer, object clipboard and retraction). It holds the current tool of
// the whole application, which the drawing objects read while they are drawn out or edited, so
// that their code can be written and checked now. The window replaces this header.

#include "platform/Array.h"
#include "platform/Ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class Objet_Dessin;

class Objet_Dessin;

class Tools_Palette {
public:
    // Tool numbers the drawing objects test: the tools that shape the object they draw out in
    // their own way, and the lasso, under which handles stay visible during a drag.
    static constexpr int64_t Outil_Ligne_Centre = 4; // free line, centre and end
    static constexpr int64_t Outil_Lasso = 14;
    static constexpr int64_t Outil_Ligne_Contrainte_Centre = 18; // constrained line, centre and end
    static constexpr int64_t Outil_Rect_Centre = 19; // rectangle, centre and corner
    static constexpr int64_t Outil_RRect_Centre = 21; // rounded rectangle, centre and corner
    static constexpr int64_t Outil_Cercle_Diametre = 22;
    static constexpr int64_t Outil_Cercle_Rayon = 23;
    static constexpr int64_t Outil_Cercle_Trois_Points = 24;
    static constexpr int64_t Outil_Arc_Trois_Points = 25;
    static constexpr int64_t Outil_Arc_Diametre = 26;
    static constexpr int64_t Outil_Arc_Ellipse = 27;

    // Tool numbers the tool-option dispatcher maps to their option windows.
    static constexpr int64_t Outil_Fleche = 0;
    static constexpr int64_t Outil_Cote = 10;
    static constexpr int64_t Outil_Ligne_Contrainte = 11;
    static constexpr int64_t Outil_Coupe_Lignes = 12; // also the button of the cut-lines group
    static constexpr int64_t Outil_Paralleles = 13;
    static constexpr int64_t Outil_Texte_Ligne = 16;
    static constexpr int64_t Outil_Polygone_Regulier = 28;
    static constexpr int64_t Outil_Crayon = 30;
    static constexpr int64_t Outil_Cote_Multiple = 31;
    static constexpr int64_t Outil_Cote_Angulaire = 32;
    static constexpr int64_t Outil_Chanfrein = 33;
    static constexpr int64_t Outil_Conge = 34;
    static constexpr int64_t Outil_Mesure = 35;
    static constexpr int64_t Outil_Cote_Rayon = 36;
    static constexpr int64_t Outil_Cote_Diametre = 37;
    static constexpr int64_t Outil_Ciseaux = 38;
    static constexpr int64_t Outil_Texte_Ligne_Centre = 40;

    // A tool button; the stand-in counts the repaints asked of it.
    class Bouton_Outil {
    public:
        void Refresh() { ++Nb_Refresh; }
        int64_t Nb_Refresh = 0;
    };

    // The tool button of a tool number.
    Bouton_Outil& Tools(int64_t tool) { return mTools.at(static_cast<size_t>(tool)); }

    // The current tool, one for all drawing windows; 0 is the arrow.
    int64_t Tool_Selected = 0;
    // The tool current before the last change.
    int64_t Before = 0;

    // PENDING: the window also updates its buttons and the cursor. Makes `tool` current unless
    // the front drawing has an action under way, which only beeps.
    void DoSelectTools(int64_t tool);



    // The internal object clipboard, shared by every drawing window: the copies at 1 ..
    // Dim_Copie (element 0, the clipboard's frame object, is made by the first copy) and the
    // layer names of the drawing that made them, by layer index.
    vk::Array<std::shared_ptr<Objet_Dessin>> Liste_Copie = vk::Array<std::shared_ptr<Objet_Dessin>>(0);
    int64_t Dim_Copie = 0;
    vk::Array<QString> List_Name_Layer;
    // Sets the first two points of the frame object to the frame of the clipboard's objects.
    void Calcul_RectBounds_Liste();

private:
    std::array<Bouton_Outil, 64> mTools;
};

namespace Module1 {
// The one tools palette; created at start-up before any drawing window opens.
inline vk::Ref<Tools_Palette> Palette_Outils;
} // namespace Module1
