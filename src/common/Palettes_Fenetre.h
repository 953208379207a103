#pragma once

// The door from the drawing window (and the scripting that drives it) to the palettes: each
// palette as the window reads and tells it, as a small interface that the palette implements.
// Each accessor gives the program's palette (its Module1 global: Palette_Outils, Palette_Edit,
// Palette_Attributs, Palette_Layers, Palette_LittleLayers, Palette_Text), or nullptr while that
// palette is not made; the window then leaves the palette alone, and reads the defaults the
// helpers below give.

#include "common/Module1_ToolNumbers.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class Objet_Dessin;
class TArrow;
class THachure;
class TPointille;
class TTexture;

namespace Palette_Affichage {
class Lignes_Edition;
}

namespace Palettes_Fenetre {

// ---- The tools palette: the chosen tool and its choice, the object clipboard.
class Porte_Outils {
public:
    // The current tool of every drawing window (Module1_ToolNumbers.h).
    int64_t Tool_Selected = 0;
    // The object clipboard. Element 0 holds the frame of the stored objects in its two points
    // (set by Calcul_RectBounds_Liste); elements 1 to Dim_Copie are the copies.
    vk::Array<std::shared_ptr<Objet_Dessin>> Liste_Copie = vk::Array<std::shared_ptr<Objet_Dessin>>(0);
    int64_t Dim_Copie = 0;
    // The layer names of the drawing that made the copies.
    vk::Array<QString> List_Name_Layer;

    // Makes tool n current, with all that follows a choice (cursor, options, the other palettes).
    virtual void DoSelectTools(int64_t n) = 0;
    // A one-letter tool shortcut typed in the drawing window.
    virtual void KeyPressed(const QString& key) = 0;
    // A key the drawing window hands on to the palette as if typed there.
    virtual bool Event_KeyDown(const QString& key) = 0;
    virtual void Calcul_RectBounds_Liste() = 0;
    // The palette's outer frame on the desktop, where the tool-option windows open beside it.
    virtual QRect FrameOnScreen() const = 0;

protected:
    ~Porte_Outils() = default;
};

// A drawing's selection as the edit palette's counter shows it (drawing/selection/
// WDessin_SelectionCount.h counts it): in pieces, an object of no group or one outermost group.
struct SelectionCount {
    int64_t shown = 0; // the piece of the object shown, from 1; else the position asked for
    int64_t pieces = 0;
    int64_t objects = 0; // the selected objects, which the stepping buttons go through
    bool group = false; // the piece shown is a group
};

// ---- The edit palette: the count of the selection, the scale, the title and the rows.
class Porte_Edition {
public:
    // The rows, the scale field and the segment edited, as the drawing kinds fill them.
    virtual Palette_Affichage::Lignes_Edition& Lignes() = 0;
    // Shows "shown/pieces" of the selection, a group's piece as a group, and the stepping
    // buttons.
    virtual void Update_NbSelected(const SelectionCount& count) = 0;
    // The count of objects a selection frame would take, while the frame is dragged.
    virtual void Montre_Compte(int64_t count) = 0;
    // Clears the rows, the kind, the counter and the layer; folds the palette when asked.
    virtual void Efface_Donnees(bool collapse) = 0;
    // Whether a row field (not the scale field) holds text; and empties every row field.
    virtual bool Donnees_True() = 0;
    virtual void Vide_Entrees() = 0;
    // The window's title.
    virtual void Titre(const QString& title) = 0;
    // Opens the palette out to its full height, as wide as its point arrows ask.
    virtual void Deplie() = 0;
    // Whether the palette is open (not folded to nothing).
    virtual bool Ouverte() const = 0;
    // Shows the palette with the keyboard focus in its length field, the key typed added to
    // the field's text; or in its first field, emptied.
    virtual void Tape_Longueur(const QString& key) = 0;
    virtual void Entre_Premier_Champ() = 0;

protected:
    ~Porte_Edition() = default;
};

// What a new object takes from the attributes palette: colours, fill, arrow heads, opacities.
struct Attributs_Creation {
    int64_t LColor = 7;
    QString hexColorLine;
    int64_t FColor = 0;
    QString hexColorBack;
    bool filled = false;
    bool arrowStart = false;
    bool arrowEnd = false;
    int64_t lineOpacity = 100;
    int64_t fillOpacity = 100;
};

// ---- The attributes palette: its swatches and its line-width field.
class Porte_Attributs {
public:
    virtual Attributs_Creation Reglages() const = 0;
    // The line width field takes `width` (Epaisseur_Trait below reads it).
    virtual void SetLSize(double width) = 0;
    // The swatches: the dash, the arrow heads, the hatch and the texture (the palette's own),
    // and the hatch line width and texture scale fields.
    virtual const vk::Ref<TPointille>& Pointille() const = 0;
    virtual const vk::Ref<TArrow>& Fleche_Debut() const = 0;
    virtual const vk::Ref<TArrow>& Fleche_Fin() const = 0;
    virtual const vk::Ref<THachure>& Hachure() const = 0;
    virtual const vk::Ref<TTexture>& Texture() const = 0;
    virtual double Epaisseur_Hachure() const = 0;
    virtual double Echelle_Texture() const = 0;
    // The line colour swatch shows colour index `couleur`.
    virtual void Montre_Couleur_Trait(int64_t couleur) = 0;
    // Opens the palette out at once; asks it to fold after the collapse delay.
    virtual void Deplie() = 0;
    virtual void Replie() = 0;

protected:
    ~Porte_Attributs() = default;
};

// ---- The layers windows: their refresh.
class Porte_Calques {
public:
    // The list of layers, from the front drawing; the whole window (list and layouts).
    virtual void Affiche_Layers() = 0;
    virtual void Update() = 0;
    // The layouts box.
    virtual void Affiche_Layout() = 0;
    // Shows the layers of layout `layout` and names it in the layouts menu, unless the window is
    // picking a layer's colour.
    virtual void Suit_Disposition(int64_t layout) = 0;
    // Whether the window is picking a layer's colour (it then keeps what it shows).
    virtual bool Choisit_Couleur() const = 0;
    // Names `layoutName` in the layouts menu.
    virtual void Update_Menu_Layout(const QString& layoutName) = 0;

protected:
    ~Porte_Calques() = default;
};

class Porte_Petits_Calques {
public:
    virtual void UpdateData() = 0;

protected:
    ~Porte_Petits_Calques() = default;
};

// ---- The text palette: a text's font, size, style and alignment.
class Porte_Texte {
public:
    virtual bool Depliee() const = 0;
    virtual bool Visible() const = 0;
    // True opens the palette out at once; false lets it fold after the collapse delay.
    virtual void ChangeTaille(bool expand) = 0;
    virtual void Affiche_Donnees(
        const QString& font, double size, bool bold, bool italic, bool underline, int64_t alignment)
        = 0;
    // The same with an integer size and the text layout's alignment.
    virtual void Affiche_Donnees(
        const QString& font, int64_t size, bool bold, bool italic, bool underline, Qt::Alignment alignment)
        = 0;

protected:
    ~Porte_Texte() = default;
};

// The palettes, or nullptr while one is not made.
Porte_Outils* Outils();
Porte_Edition* Edition();
Porte_Attributs* Attributs();
Porte_Calques* Calques();
Porte_Petits_Calques* Petits_Calques();
Porte_Texte* Texte();

// The palette, or NilObjectException without it, as a Module1 palette global raises: for the
// steps that cannot go on without the palette.
template <class Porte> Porte& Exige(Porte* palette)
{
    if (palette == nullptr)
        vk::detail::throwNilReference();
    return *palette;
}

// What the window asks most, done when the palette is there.
// The attributes palette's line width; without the palette, the preferences' default width.
double Epaisseur_Trait();
// The edit palette's scale field shows `scale`.
void Ecrit_Echelle(double scale);
// The layers window lists the front drawing's layers again.
void Affiche_Layers();

} // namespace Palettes_Fenetre

// ---- The snap palettes.
namespace Palettes_Attir {
// Both snap palettes show the flags as they are now (after a drawing came to the front or a
// drawing file set a flag); nothing when they are not made.
void Montre_Drapeaux();
} // namespace Palettes_Attir

namespace Module1 {
// A key typed in a palette while no drawing window is open: the snap palette's letters, when the
// palette exists.
void Touche_Palette_Attir(const QString& key);

// Makes a tool current through the tools palette, when there is one.
inline void Selectionne_Outil(int64_t tool)
{
    if (Palettes_Fenetre::Porte_Outils* palette = Palettes_Fenetre::Outils())
        palette->DoSelectTools(tool);
}
// The current tool; the arrow while the tools palette is not made.
inline int64_t Outil_Courant()
{
    const Palettes_Fenetre::Porte_Outils* palette = Palettes_Fenetre::Outils();
    return palette ? palette->Tool_Selected : Outil_Fleche;
}
} // namespace Module1
