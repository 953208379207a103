#pragma once

// One undo state: the drawing at one moment, kept in memory only (never written to a file). A
// header taken from the drawing window; the object records, one for each object of the drawing
// (index 0, the selection frame, included), held by reference and shared with the states
// before and after wherever the object is the same (Undo_Objets); then five typed value columns
// holding the layer section and the layout section.
//
// An object record is the values its kind's WriteUndo appends to the five columns of an
// Undo_Data, and Extract_Object reads them back from such columns; a snapshot writes each
// object into scratch columns and keeps them as an Undo_Record.
//
// Column discipline:
// - Writing only appends; nothing already written changes. One value is one element: an
//   integer, a double, a Boolean, a whole text (an empty text is an element too; line breaks
//   are kept unchanged), or a reference to a picture (the object's own picture, not a copy).
// - Each column has its own read cursor. A read takes the value at the cursor and advances it
//   by one; Init_Compteurs puts every cursor back to 0 before a state is read. Only the order
//   of the values within each column matters: a reader consumes every column in the order its
//   writer appended to it, and may interleave the columns freely.
// - No lengths, separators or end markers: an object record is delimited by its type code and
//   the counts it carries.
// - Values keep their full precision: a state is never written to a file.
//
// Reading past the end of a column raises vk::OutOfBoundsException. A count read from a
// column that promises more values than the column still holds raises it before anything is
// allocated, so a damaged state ends in an error, never in a huge allocation or a long loop.
//
// Object record layout (the kinds' WriteUndo and Extract_Object follow it): the kind's own
// part, opened by its type code in the Integer column, then the common part written by
// Objet_Dessin::WriteUndo. Dash entry: B false, or B true and S the pattern's one-line text.
// Arrow entry: I 0 for no head, otherwise the head's own values (TArrow::Enregistre_Undo).
//
// Make a state with std::make_shared: Extract_Object hands the state itself to the readers of
// arrow heads.

#include "model/undo/Feuille_Dessin.h"
#include "model/undo/Undo_Objets.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vk {
class Picture;
}

class Layer;
class Layout;
class Objet_Dessin;
class TArrow;
class TPointille;

class Undo_Data : public std::enable_shared_from_this<Undo_Data> {
public:
    Undo_Data();

    // ---- Header, taken from the drawing window.

    int64_t UD_Actif_Layer = 0; // active layer index (Actif_Layer)
    int64_t UD_Activ_Layout = 0; // active layer layout index (Activ_Layout)
    // View offsets (deltax, deltay), whole numbers truncated toward zero: the window draws
    // with truncated offsets, so nothing visible is lost.
    int64_t UD_deltax = 0;
    int64_t UD_deltay = 0;
    int64_t UD_Dim_Liste = 0; // last index of the object list: the state holds Dim_Liste + 1 records
    double UD_Firstx = 0.0; // reference point of the tools and the command line
    double UD_Firsty = 0.0;
    int64_t UD_Nb_Groupe = 0; // the last group number given out
    double UD_ScaleFactor = 0.0; // the zoom (Coef_Zoom)
    Feuille_Dessin UD_Feuille; // the drawing's size, pages and printer setup

    // ---- The object records (UD_Dim_Liste + 1 of them).

    Undo_Objets UD_Objets;

    // The memory the states hold together, each record and block counted once however many of
    // the states share it.
    static int64_t Octets(const std::vector<std::shared_ptr<Undo_Data>>& states);

    // ---- The five value columns.

    vk::Array<int64_t> UD_TabInteger;
    vk::Array<double> UD_TabDouble;
    vk::Array<bool> UD_TabBoolean;
    vk::Array<QString> UD_TabString;
    vk::Array<std::shared_ptr<vk::Picture>> UD_TabPicture;

    // ---- Read cursors: the index of the next value to read in each column.

    int64_t i_int = 0;
    int64_t i_doub = 0;
    int64_t i_bool = 0;
    int64_t i_str = 0;
    int64_t i_pict = 0;

    // Reads the next object record at the cursors and returns a new object of the recorded
    // kind, holding the recorded values, with its bounds computed; it belongs to no list. No
    // handler of its own: an error (a value past the end of a column, an unknown type code, a
    // kind this build cannot make) reaches the caller with the cursors where it happened.
    vk::Ref<Objet_Dessin> Extract_Object();

    // Puts the five read cursors back to 0, before a state is read.
    void Init_Compteurs();

    // ---- Appending one value to a column.

    void Ajoute_Integer(int64_t value) { UD_TabInteger.Append(value); }
    void Ajoute_Double(double value) { UD_TabDouble.Append(value); }
    void Ajoute_Boolean(bool value) { UD_TabBoolean.Append(value); }
    void Ajoute_String(const QString& value) { UD_TabString.Append(value); }
    void Ajoute_Picture(const std::shared_ptr<vk::Picture>& value) { UD_TabPicture.Append(value); }

    // ---- The entries that several kinds share, written and read in one place.

    // Dash entry: B false; or B true and S the pattern's one-line text. A dashed object must
    // hold a pattern (nil raises vk::NilObjectException).
    void Ajoute_Pointille(bool isPointille, const vk::Ref<TPointille>& pattern);
    // Arrow entry: I 0 for no head; the head's own values for a head of a positive type; for a
    // head of type 0 or below (which draws nothing but whose values the object's record
    // writes), I Marque_Fleche_Sans_Trait and then the head's own values, its type first.
    void Ajoute_Fleche(const vk::Ref<TArrow>& arrow);
    static constexpr int64_t Marque_Fleche_Sans_Trait = -1;
    // Common part of every object: B isGrouped (and when grouped I the last index of
    // Num_Group, then its numbers), I Num_Layer, B isLocked, S hexColorBack, S hexColorLine,
    // then the fill entry: I 0 none; I 1, D ep_Hatch, textureScale and the hatch's Angle1,
    // Space1, Space2, Angle2, Space3, Space4; or I 2, D ep_Hatch, textureScale, the texture's
    // two steps, I the last index of its pattern lines, D the four ends of each line. A hatch
    // wins over a texture. withFill false writes the fill kind 0 whatever the object holds
    // (the composed line has no fill).
    void Ajoute_Partie_Commune(const Objet_Dessin& object, bool withFill = true);

    // Reads a dash entry into the object: a new pattern of its own when dashed.
    void Lit_Pointille(Objet_Dessin& object);
    // Reads an arrow entry: a new head (also one that draws nothing), or nil for no head.
    vk::Ref<TArrow> Lit_Fleche();
    // Reads the common part into the object, computing its bounds (Min_Max) once the layer and
    // the lock are read. A hatch or texture comes back as new objects of the object's own.
    void Lit_Partie_Commune(Objet_Dessin& object);

    // ---- The drawing window's sections, written after the object records: first the layers,
    // then the layouts. The window reads them back with copies of the cursors taken after the
    // last object record, so the state's own cursors stay there.

    // I the last index of the list; then for each layer S NameLayer, D Scale, I Couleur,
    // B Fl_Actif, Fl_AImprimer, Fl_Visible, Fl_Color, I first_object, nombre_object, and its
    // colour as shown: S hexCouleur, I Trans. A nil entry raises vk::NilObjectException.
    void Ecrit_Layers(const vk::Array<std::shared_ptr<Layer>>& layers);
    // I the last index of the list; then for each layout S Name, I Activ_Layer, I the last
    // index k of Tab_Num_Layers and its k + 1 layer numbers.
    void Ecrit_Layouts(const vk::Array<std::shared_ptr<Layout>>& layouts);
    // New layers and layouts holding the recorded values, read at the given cursors, which
    // advance past them.
    vk::Array<std::shared_ptr<Layer>> Lit_Layers(
        int64_t& intCursor, int64_t& doubleCursor, int64_t& boolCursor, int64_t& stringCursor) const;
    vk::Array<std::shared_ptr<Layout>> Lit_Layouts(int64_t& intCursor, int64_t& stringCursor) const;

    // ---- Reading one value at the state's own cursor, which advances by one.

    int64_t Lit_Integer() { return Lit_Integer(i_int); }
    double Lit_Double() { return Lit_Double(i_doub); }
    bool Lit_Boolean() { return Lit_Boolean(i_bool); }
    QString Lit_String() { return Lit_String(i_str); }
    std::shared_ptr<vk::Picture> Lit_Picture() { return Lit_Picture(i_pict); }

    // ---- Reading one value at a cursor of the caller's (a copy of the state's, or one passed
    // on to a style object's reader), which advances by one. The state is not changed.

    int64_t Lit_Integer(int64_t& cursor) const { return Lit(UD_TabInteger, cursor); }
    double Lit_Double(int64_t& cursor) const { return Lit(UD_TabDouble, cursor); }
    bool Lit_Boolean(int64_t& cursor) const { return Lit(UD_TabBoolean, cursor); }
    QString Lit_String(int64_t& cursor) const { return Lit(UD_TabString, cursor); }
    std::shared_ptr<vk::Picture> Lit_Picture(int64_t& cursor) const { return Lit(UD_TabPicture, cursor); }

    // Checks a last index n read from the state, announcing n + 1 items (none for -1) of
    // valuesPerItem values each in `column` from `cursor` on: raises vk::OutOfBoundsException
    // when n is below -1 or the column holds fewer values, before the reader allocates or loops.
    template <class T>
    static void Verifie_Dernier_Index(
        int64_t n, const vk::Array<T>& column, int64_t cursor, int64_t valuesPerItem)
    {
        const int64_t items = (column.Count() - cursor) / valuesPerItem;
        if (n < -1 || n >= items)
            throwDernierIndex(n, items);
    }

private:
    // The state as a shared reference, for the style objects' own writers and readers.
    vk::Ref<Undo_Data> Soi();
    // A failed read leaves the cursor on the value it could not read.
    template <class T> static T Lit(const vk::Array<T>& column, int64_t& cursor)
    {
        T value = column(cursor);
        ++cursor;
        return value;
    }
    [[noreturn]] static void throwDernierIndex(int64_t n, int64_t items);
};
