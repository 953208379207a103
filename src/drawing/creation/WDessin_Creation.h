#pragma once

// The steps that every creation member of the drawing window shares (WDessin_Creation.cpp,
// WDessin_Creation_Text.cpp).

#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>
#include <memory>

class Objet_Dessin;
class Objet_String;
class WDessin;

namespace Creation {

// The line colour, its opacity and the drawing's scale. A layer in colour mode imposes its
// colour and custom colour text on the line; otherwise the arguments give them.
void Couleur_Ligne(WDessin& w, Objet_Dessin& object, int64_t colour, const QString& hex, int64_t opacity);
// The fill, always from the arguments.
void Remplissage(Objet_Dessin& object, int64_t colour, const QString& hex, bool filled, int64_t opacity);
// Copies of the attributes palette's arrow heads at the ends asked (a head of type 0: none).
void Fleches(Objet_Dessin& object, bool atStart, bool atEnd);
// Stamps the active layer, computes the bounds, appends the object at the end of the list
// (Dim_Liste follows) and, when asked, adds it at the end of the selection. A caller done with
// its reference hands it on (std::move): the object then reaches the list without a change of
// its count, which every change makes the processors agree on.
void Ajoute(WDessin& w, vk::Ref<Objet_Dessin> object, bool selected);

// A text measured in its font as a text object's box takes it: the widest line with the box's
// margin, rounded up; the height of one line; the ascent; the number of lines. A size of 0
// measures at size 1, as a new text gets it.
struct MesureTexte {
    double largeur;
    double hauteur;
    double ascendante;
    int64_t lignes;
};
MesureTexte Mesure_Texte(
    const QString& text, double size, const QString& font, bool bold, bool italic, bool underline);

// The box of a text measured as `m` at the anchor (x, y), as WDessin::Add_String places it: the
// baseline of its last line at y, its left edge at x, or its middle or right edge for the
// alignments 1 and 2.
struct BoiteTexte {
    double x0, y0, x1, y1;
};
BoiteTexte Boite_Du_Texte(const MesureTexte& m, double x, double y, int64_t alignment);

// Appends a text in the box (x0, y0)-(x1, y1) as given, its lines not measured, as
// WDessin::Add_String does once it has measured them: a drawing file holds the box each text
// was saved with. A failure is reported under Add_String's name and appends nothing. A text read
// with its RTF (`rtf` not empty) keeps it, and none is made from the style.
void Texte_Dans_Boite(WDessin& w, const QString& text, double x0, double y0, double x1, double y1,
    double size, int64_t alignment, bool bold, bool italic, bool underline, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, const QString& font, bool selected,
    bool filled, double angle, int64_t lineOpacity, int64_t fillOpacity, const QString& rtf = QString());
// The text that Texte_Dans_Boite appends, made and not appended (Ajoute appends it and gives it
// its bounds); null after a failure, reported under Add_String's name.
std::shared_ptr<Objet_String> MakeTextInBox(WDessin& w, const QString& text, double x0, double y0, double x1,
    double y1, double size, int64_t alignment, bool bold, bool italic, bool underline, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, const QString& font, bool filled,
    double angle, int64_t lineOpacity, int64_t fillOpacity, const QString& rtf = QString());

} // namespace Creation
