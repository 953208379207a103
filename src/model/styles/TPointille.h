#pragma once

// A dash pattern: dash and gap lengths in pairs (dash, gap, dash, gap ...), repeated along the
// line, with a display name. Every filling operation keeps whole pairs of whole positive
// numbers or leaves the pattern empty; a new pattern holds the single value 0.
//
// Text forms: the PostScript dash operator ("[8 8 2 6] 0 setdash"), the PDF dash list
// ("4 4 1 3"), and the one-line form "Name:<name>" followed by at most eight lengths, each after
// a tab, which the undo record stores and Affecte_Str reads back.
//
// The operations catch nothing: a failure reaches the caller, whose handler reports it. The
// text readers never fail on bad numbers: a field that holds no number counts as 0.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QString>

#include <initializer_list>
#include <vector>

class Undo_Data;

class TPointille {
public:
    // Runs Constructor: the pattern holds the single value 0.
    TPointille();

    QString Name;
    vk::Array<double> valeurs;

    // Sets the values from a list of lengths, as the array form does.
    void Affecte(std::initializer_list<double> values);
    // Replaces the values with the pairs of `values` whose two lengths are above 0, each length
    // taken to the nearest whole number; an odd last value is ignored. When the first pair is
    // not positive the pattern stays empty, whatever follows. The name is kept.
    void Affecte(const vk::Array<double>& values);
    // The values of another pattern (its name is not copied).
    void Affecte_avec(const TPointille& other);
    // Empties the values and puts the single value 0.
    void Constructor();
    // The PostScript dash operator of the pattern with every length times the scale.
    QString Do_PS_String(double scale) const;
    // Appends true to the Boolean column and the one-line form to the String column.
    void Enregistre_Undo(const vk::Ref<Undo_Data>& data) const;
    // The one-line form: "Name:" and the name, then at most eight lengths, each after a tab.
    QString Fichier_Texte() const;
    // Whether the point at that distance along a dashed line lies on a dash.
    bool Fin_Dans_Plein(double distance) const;
    // Reads the lengths of a one-line form (not its name); a text whose first pair is not
    // positive leaves the pattern as it was.
    void Lit_Undo(const QString& text);
    // The pattern as Enregistre_Undo wrote it, for an object rebuilt from its undo record: its
    // name, and its lengths as Lit_Undo reads them, none where the record holds none. The object
    // then writes its record again, as one that the undo keeps without writing it must.
    void Restaure_Undo(const QString& text);
    // The length of one period: the sum of the values (0 for an empty or new pattern).
    double Longueur() const;
    // A new array of the values times the scale; the pattern is not changed.
    vk::Array<double> return_Array(double scale) const;
    // Whether the gaps, added up and times the scale, come below 1: too small to show.
    bool TropPetit(double scale) const;
    // Reads a one-line form back, its name included when the text has one.
    void Affecte_Str(const QString& text);
    // The PDF dash list: the lengths of the pairs, separated by single blanks.
    QString Do_PDF_String() const;
    // Whether the other pattern has the same name and the same values.
    bool Meme_Motif(const TPointille& other) const;
    // Whether a pattern made from this one's values would be this one: it has no name and the
    // filter (whole numbers, positive pairs) keeps its values as they are.
    bool FilterKeepsAsIs() const;
    // As Affecte (array), with each kept length times the factor before it is made whole.
    void AffecteWCoef(double factor, const vk::Array<double>& values);

private:
    // The one-line form of every length last written for the undo record, with the name and
    // lengths it was made from: a snapshot of an unchanged pattern reuses it instead of writing
    // the numbers again. Checked against the fields on each use, so a change made through them
    // is never missed.
    mutable QString mTexteUndo;
    mutable QString mNomUndo;
    mutable std::vector<double> mValeursUndo;
    mutable bool mTexteUndoFait = false;
};
