#pragma once

// The abstract drawing object: the common ground of every object of a drawing.
//
// A drawing window keeps its objects in one list of Objet_Dessin and handles them only through
// this class: it reads and writes the common fields below directly, and it calls the 59
// virtual operations to draw, highlight, pick, snap, move, align, mirror, scale, rotate and
// measure an object, to show it in the palettes and read it back, to write its drawing-file
// record and its undo values. The operations keep one fixed order; a kind overrides the ones
// it needs and declares its own operations after them.
//
// Creating an object: make the kind with std::make_shared (its fields take the defaults below,
// then the kind's own), then call Constructor(nullptr) to keep the defaults, or
// Constructor(source) to copy an existing object. The creator then sets the geometry, the style
// and the layer and calls Min_Max. Objects are shared: whoever keeps one holds a vk::Ref or a
// std::shared_ptr; the C++ copy is disabled because it would share the point arrays. An object
// does not know who holds it: an operation that hands its own object to a routine which only
// reads it while it runs passes Reference_Lue(*this) (below).
//
// Abstract: Affiche_Donnees, Dessine_Poignees, Lit_Data_EditPalet and Rotate are pure, since
// every kind (the box base and the point-list base included) brings its own. Their base
// bodies still exist (the base answers 0 or does nothing, and Rotate refuses a locked object),
// for a kind that wants to call them. Every other operation has a body here; the kinds'
// classes are the only instances.
//
// Three names are overloaded (Dessine, Affecte_Hatch, Dessine_inPDF). A kind that overrides one
// form hides the other from calls through its own type: add `using Objet_Dessin::Dessine;`
// (and so on) to its class.
//
// Parameter conventions: drawing objects, arrow heads, hatches, textures and undo states are
// shared objects and come as vk::Ref (a nil one fails catchably); the graphics context, the PDF
// document and the output stream are the caller's and come by reference.
//
// Units: drawing units (one screen pixel at zoom 1), X to the right, Y downwards; Rotate takes
// radians. A drawing point (x, y) is drawn at ((x + x offset) * zoom, (y + y offset) * zoom).

#include "platform/base/Array.h"
#include "platform/base/IndexedRef.h"
#include "platform/base/Ref.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace vk {
class Graphics;
class LineWriter;
class PdfKit;
} // namespace vk

class Objet_Texture;
class TArrow;
class THachure;
class TPointille;
class TTexture;
class Undo_Data;

// Type codes (Return_type): they open an object's records in drawing files and undo states.
// The base class and the two intermediate bases (Objet_4Poignees, Objet_BasePolygon) answer 0.
namespace Code_Objet {
inline constexpr int64_t Aucun = 0;
inline constexpr int64_t Line = 1;
inline constexpr int64_t Rect = 2;
inline constexpr int64_t Oval = 3;
inline constexpr int64_t RRect = 4;
inline constexpr int64_t String = 5;
inline constexpr int64_t Picture = 6;
inline constexpr int64_t Polygon = 7;
inline constexpr int64_t Arc = 8;
inline constexpr int64_t Spline = 9;
inline constexpr int64_t Texture = 10;
inline constexpr int64_t Bezier = 14;
inline constexpr int64_t ComposedLine = 15;
} // namespace Code_Objet

class Objet_Dessin {
public:
    Objet_Dessin();
    // For a kind whose objects keep at most `pointRoom` defining points: the block of the two
    // point arrays has room for that many, no more.
    explicit Objet_Dessin(size_t pointRoom);
    // The room in defining points that a kind's constructor asks for (the kinds with fewer points
    // declare their own), which the block pool's allocator of objects sets aside with the object.
    static constexpr size_t Points_Prevus = 4;
    // What that allocator prepared for the object it is making: the object's block and, after
    // the object, the room for the two point arrays (vk::ArraysInOwner) for `room` points. The
    // constructor takes it when the object lies in that block and asks for that room or less. Every
    // object made passes through it three times: it is reached as the program's own thread
    // variables are, without the lookup a shared library's otherwise makes on each use.
    struct Place_Des_Points {
        const char* bloc;
        void* place;
        size_t room;
    };
    static inline thread_local Place_Des_Points Points_En_Attente __attribute__((tls_model("initial-exec")));

private:
    // The two point arrays of a new object at `self` with room for `pointRoom` points, in the
    // room prepared for them when there is some (Points_En_Attente), and the constructor that
    // takes them.
    static vk::Array<double>::Pair Points_Neufs(const void* self, size_t pointRoom);
    explicit Objet_Dessin(vk::Array<double>::Pair points);

public:
    virtual ~Objet_Dessin();
    Objet_Dessin(const Objet_Dessin&) = delete;
    Objet_Dessin& operator=(const Objet_Dessin&) = delete;

    // ---- Fields: the wide ones first, then the narrow ones, packed together.

    // The object's scale: the drawing scale under which its measures are shown and typed.
    double Ech_Obj = 1.0;
    // Stroke width of the outline; a text keeps its text size here.
    double Ep_Trait = 1.0;
    // The fields that most objects leave at their defaults (custom colour texts, hatch and
    // texture) live in a side block made on their first write; see Champs_Rares below.
    struct Champs_Rares;

private:
    struct Libere_Rares {
        void operator()(Champs_Rares* block) const noexcept;
    };
    std::unique_ptr<Champs_Rares, Libere_Rares> mRares;
    // Makes the object's own side block, every field as Rares() reads it.
    void Cree_Rares();
    static bool Est_Defaut(double value, double defaut)
    {
        return std::memcmp(&value, &defaut, sizeof value) == 0;
    }
    static bool Est_Defaut(const QString& value, const QString&) { return value.isEmpty(); }
    template <class T> static bool Est_Defaut(const vk::Ref<T>& value, const vk::Ref<T>&) { return !value; }
    // The usual pairs of the grabbed handle by their code (both coordinates alike); the last
    // code says the pair is kept aside.
    static constexpr int32_t kUsualHandles[3] = { 0, -1, 1 };
    static constexpr uint8_t kHandleAside = 3;
    struct HandlePair {
        int32_t x;
        int32_t y;
    };
    HandlePair HandleAside() const;
    void SetHandleAside(int32_t x, int32_t y);
    void ForgetHandleAside() noexcept;

public:
    // Defining points; a new object has two, both (0, 0). Each kind gives them its meaning.
    // Both are made together, with room for four points (or the kind's own number), in one
    // allocation.
    vk::Array<double> LPointsX;
    vk::Array<double> LPointsY;
    // An object that an index of boxes holds (Etat_Index, set by the index) notes every change
    // the index must see (its bounding box, its first point, its stroke width, its place in the
    // list) and its end, in one journal shared by all objects, so that the index learns which
    // objects to look at again instead of reading every object: Generation_Boites counts the
    // notes, and the last Taille_Journal of them keep the object's address (for identity only,
    // never followed). An object is noted once until an index reads it again, so that a drag of
    // many objects over many steps notes each once. Objects no index holds (the ones a drawing
    // makes for a moment) note nothing. Min_Max notes a change it makes (Suivi_Boite), the copy
    // constructor notes always; code that changes the bounds or the stroke any other way, or
    // moves objects within the list, calls Boite_Changee itself, or the drawing's searches and
    // its picture go on seeing the old object.
    static constexpr int64_t Taille_Journal = 16384;
    static inline int64_t Generation_Boites = 0;
    static inline const Objet_Dessin* Journal_Boites[Taille_Journal] = {};
    // What an index knows of the object: nothing (no index holds it), the object as it stands,
    // or a change noted since the index read it.
    enum : uint8_t { Hors_Index = 0, Lu_Par_Index = 1, Note_Pour_Index = 2 };
    // The objects made and the ends of objects no index read, in one journal shared by all
    // objects (addresses for identity only, never followed; an end with its lowest bit set): an
    // object made since an index's last look may stand anywhere in the list, which the index then
    // walks, unless each of them has ended since (the ones a repaint makes for a moment).
    // Naissances counts the notes, and the last Taille_Journal of them keep their addresses.
    static inline uint64_t Naissances = 0;
    static inline uintptr_t Journal_Naissances[Taille_Journal] = {};
    static constexpr uintptr_t Fin_Naissance = 1;
    void Note_Naissance(uintptr_t fin)
    {
        Journal_Naissances[Naissances % Taille_Journal] = reinterpret_cast<uintptr_t>(this) | fin;
        ++Naissances;
    }
    void Boite_Changee()
    {
        Marque_Change();
        if (Etat_Index != Lu_Par_Index)
            return;
        Etat_Index = Note_Pour_Index;
        Journal_Boites[Generation_Boites % Taille_Journal] = this;
        ++Generation_Boites;
    }
    // Notes, at the end of its scope, a change of the object's bounds, first point (an arc's
    // centre, which its pick box takes in) or stroke width made within it.
    class Suivi_Boite {
    public:
        explicit Suivi_Boite(Objet_Dessin& o)
            : mObjet(o)
        {
            o.Marque_Change();
            if (o.Etat_Index == Hors_Index)
                return; // nothing to note: no index holds the object
            try {
                mAvant = Etat(o);
                mConnu = true;
            } catch (...) {
                // The points cannot be read: the change is noted whatever happens.
            }
        }
        ~Suivi_Boite()
        {
            if (mObjet.Etat_Index == Hors_Index)
                return;
            bool change = true;
            try {
                change = !mConnu || Etat(mObjet) != mAvant;
            } catch (...) {
            }
            if (change)
                mObjet.Boite_Changee();
        }
        Suivi_Boite(const Suivi_Boite&) = delete;
        Suivi_Boite& operator=(const Suivi_Boite&) = delete;

    private:
        struct Valeurs {
            double v[7];
            // Bitwise, so that a bound that is not a number compares equal to itself.
            bool operator!=(const Valeurs& other) const { return std::memcmp(v, other.v, sizeof v) != 0; }
        };
        static Valeurs Etat(const Objet_Dessin& o)
        {
            const bool point = o.LPointsX.Count() > 0 && o.LPointsY.Count() > 0;
            return { { o.Min_x, o.Min_y, o.Max_x, o.Max_y, point ? o.LPointsX(0) : 0.0,
                point ? o.LPointsY(0) : 0.0, o.Ep_Trait } };
        }
        Objet_Dessin& mObjet;
        Valeurs mAvant {};
        bool mConnu = false;
    };
    // Bounding box, brought up to date by Min_Max after every change of the geometry.
    double Max_x = 0.0;
    double Max_y = 0.0;
    double Min_x = 0.0;
    double Min_y = 0.0;
    // Numbers of the groups holding the object, innermost (first formed) first.
    vk::Array<int64_t> Num_Group;
    // The narrow fields come last, packed into shared eight-byte words: colour and layer
    // indexes, handle numbers and percentages are small numbers, and the flags share one byte.
    // The object's own dash pattern; made with the first dash, kept when the dash is turned off.
    // Most objects never have one: the reference is four bytes wide.
    vk::IndexedRef<TPointille> SPointille;
    // Colours: an index into the 260-colour palette, or a negative index (-1) for the custom
    // colour text ("&c000000") held in hexColorBack / hexColorLine.
    int32_t CFond = 7;
    int32_t CLine = 7;
    // Index of the object's layer in the drawing's layer table.
    int32_t Num_Layer = 0;
    // Opacities in percent: 0 invisible, 100 opaque.
    int16_t TrFond = 100;
    int16_t TrLine = 100;
    // The flags, one bit each in one byte, every bit given a value so that a new object's
    // constructor stores the byte whole; the selected flag has the next byte to itself.
    // True exactly while Num_Group is not empty.
    bool isGrouped : 1 = false;
    // A locked object refuses to move, mirror and rotate, with the system beep.
    bool isLocked : 1 = false;
    // A handle is grabbed for editing; HandleX and HandleY say which.
    bool isModif : 1 = false;
    // The outline is dashed with SPointille.
    bool isPointille : 1 = false;
    bool isRempli : 1 = false;
    // A text's layout is out of date: its next drawing lays it out first (Objet_String). Kept
    // here, where it takes no room of its own; the other kinds leave it as it is.
    bool fl_doCalcul : 1 = true;
    // Whether SPointille is known to be a pattern a copy may share as it is (no name, values the
    // pattern's filter keeps: TPointille::FilterKeepsAsIs), so that copying a dashed object need
    // not read its pattern, which lies apart from it. Set where the pattern is given or checked:
    // APointille, the copy constructor, the DXF reader's shared patterns; an object given its
    // pattern otherwise starts without it, and a copy then reads the pattern to know. Whoever
    // gives an object with it a pattern by other means, or changes its pattern in place to one
    // with a name or unfiltered values, clears it.
    bool patternShareable : 1 = false;
    uint8_t spareFlags : 1 = 0;
    // A byte of its own, which Select All, Deselect All and the clicks write object after object:
    // a store of the byte alone, where a bit would be read, masked and written back.
    bool isSelected = false;
    // The address of the flags' byte, for a prefetch ahead of a walk that reads or writes them
    // (a bit has no address of its own); the selected flag's byte follows it.
    const void* Octet_Drapeaux() const { return reinterpret_cast<const char*>(&TrLine) + sizeof TrLine; }
    // What an index of boxes knows of the object (see Boite_Changee above); kept beside the
    // other flags, where it takes no room of its own, and sharing its byte with Etat_Undo: the
    // kinds keep their first narrow field in the byte after it.
    uint8_t Etat_Index : 2 = Hors_Index;
    // Whether the object holds exactly the values of the undo record that the last record of
    // its list's objects or rebuilding of them linked to it (Undo_Objets): the next undo state
    // takes that record as it is instead of writing the object again. Only those set it; every
    // routine through which objects change clears it (Marque_Change): Min_Max and the notes of
    // changed bounds, every write of the side block, the lock check that opens every move, mirror
    // and rotation, the copy constructor, the destructor, and the window's commands that change
    // fields directly. A new object starts changed. Kept in the byte of Etat_Index.
    enum : uint8_t { Change_Depuis_Releve = 0, Tel_Que_Releve = 1 };
    uint8_t Etat_Undo : 1 = Change_Depuis_Releve;
    // Whether the object holds exactly the values of the record that its drawing's last save
    // kept for it (Records_Sauves): the next save copies that record's bytes instead of writing
    // the object again. Only a save sets it, for the objects whose records it keeps; the same
    // routines as Etat_Undo clear it (Marque_Change), and an undo state clears it on the selected
    // objects, whose fields the commands write directly. A new object starts without it.
    uint8_t Etat_Fichier : 1 = 0;
    // Whether a text's box is the one its layout fitted it to, as the fit left it: set by the fit
    // (TexteLignes), cleared as Etat_Fichier is (Marque_Change, and an undo state on the selected
    // objects) and by a layout made anew, so that a fit again, which would change nothing, is
    // spared. Like Etat_Fichier, it tells nothing of a selected object or one being modified,
    // whose fields the commands write directly. Only texts set it.
    uint8_t Boite_Ajustee : 1 = 0;

private:
    // The grabbed handle's pair (see HandleX below) as one of the usual pairs, or kept aside.
    uint8_t mHandleCode : 2 = 0;

public:
    // The rest of the byte, given a value so that a new object's constructor stores the byte
    // whole: setting the fields alone would first read it from the new block's memory, which is
    // not in the cache yet, and wait for it.
    uint8_t Etat_Libre : 1 = 0;
    // The clearing of a set mark notes the object's address (for identity only, never followed)
    // in a journal shared by all objects, so that an undo state finds the few objects changed
    // since the last one without reading the others: Changes_Undo counts the notes, and the last
    // Taille_Journal of them keep their addresses.
    static inline uint64_t Changes_Undo = 0;
    static inline const Objet_Dessin* Journal_Undo[Taille_Journal] = {};
    void Marque_Change()
    {
        // The marks in one test of their byte, as cheap as the test of one.
        if (Etat_Undo == Change_Depuis_Releve && Etat_Fichier == 0 && Boite_Ajustee == 0) [[likely]]
            return;
        Etat_Fichier = 0;
        Boite_Ajustee = 0;
        if (Etat_Undo != Tel_Que_Releve)
            return;
        Etat_Undo = Change_Depuis_Releve;
        Journal_Undo[Changes_Undo % Taille_Journal] = this;
        ++Changes_Undo;
    }

    // The grabbed handle: for most kinds the indexes in LPointsX / LPointsY of the coordinates
    // it moves, for the arc the handle number in HandleX alone; -1 when none; a new object has
    // (0, 0). It means something only while a handle is grabbed (isModif), a moment in the life
    // of a few objects, so the object keeps no room for it: the usual pairs, (0, 0), (-1, -1)
    // and (1, 1), are a code of two bits beside the flags, and any other pair waits in a table
    // beside the objects until the object takes a usual pair again or ends.
    int32_t HandleX() const
    {
        return mHandleCode == kHandleAside ? HandleAside().x : kUsualHandles[mHandleCode];
    }
    int32_t HandleY() const
    {
        return mHandleCode == kHandleAside ? HandleAside().y : kUsualHandles[mHandleCode];
    }
    void SetHandle(int64_t x, int64_t y)
    {
        const auto hx = static_cast<int32_t>(x);
        const auto hy = static_cast<int32_t>(y);
        if (hx == hy && hx >= -1 && hx <= 1 && mHandleCode != kHandleAside) [[likely]] {
            mHandleCode = hx == 0 ? 0 : hx < 0 ? 1 : 2;
            return;
        }
        SetHandleAside(hx, hy);
    }
    void SetHandleX(int64_t x) { SetHandle(x, HandleY()); }
    void SetHandleY(int64_t y) { SetHandle(HandleX(), y); }

    // answers the defaults while the object has no side block, writes through Rares_Ecrits(),
    // which makes the block on first use: o->Rares().mType_Hatch, o->Rares_Ecrits().ep_Hatch = w.
    struct Champs_Rares {
        // Custom colour texts ("&c000000") of CFond / CLine when their index is negative.
        QString hexColorBack;
        QString hexColorLine;
        // The bounding box for which mObj_Texture was made; -1 in baseX0 asks for the segments again.
        double baseX0 = 0.0;
        double baseX1 = 0.0;
        double baseY0 = 0.0;
        double baseY1 = 0.0;
        // Line width of the hatch or texture lines.
        double ep_Hatch = 0.25;
        // The hatch or texture turned into segments over the bounding box, kept between drawings.
        vk::Ref<Objet_Texture> mObj_Texture;
        // The segments made for the base box came out fewer than two, and none are kept: the
        // shape is not cut again until its box changes or its pattern is reset.
        bool motifVide = false;
        // The object's own hatch; none when not hatched. At most one of hatch and texture is set.
        vk::Ref<THachure> mType_Hatch;
        // The texture, usually an entry of the application's texture table; none when not textured.
        vk::Ref<TTexture> mType_Texture;
        // Scale of the hatch or texture pattern.
        double textureScale = 1.0;
        // A text's distance from one base line to the next, as a multiple of the largest size
        // on the line; 0: its font's own line pitch.
        double pasLignes = 0.0;
    };
    const Champs_Rares& Rares() const { return mRares ? *mRares : Defauts_Rares; }
    Champs_Rares& Rares_Ecrits()
    {
        Marque_Change();
        if (!mRares || mRares.get() == &Rares_Partages) [[unlikely]]
            Cree_Rares();
        return *mRares;
    }
    // Writes one field of the side block, making the block only for a value other than the one
    // read (bit for bit for numbers; an empty colour text counts as the default): the way for
    // readers and copies, which write every field whatever its value.
    template <class T> void Ecrit_Rare(T Champs_Rares::*champ, const std::type_identity_t<T>& valeur)
    {
        if ((mRares && mRares.get() != &Rares_Partages) || !Est_Defaut(valeur, Rares().*champ))
            Rares_Ecrits().*champ = valeur;
    }
    // Writes the pattern fields (hatch, texture, their line width and scale) as Ecrit_Rare does,
    // then tidies the block as Range_Rares does.
    void Ecrit_Motif(const std::shared_ptr<THachure>& hatch, const std::shared_ptr<TTexture>& texture,
        double width, double scale);
    // Whether the object has its side block (some field of it was written).
    bool A_Des_Rares() const { return mRares != nullptr; }
    // Frees the side block when every field in it holds its default again (an empty colour text
    // counts as the default), or shares it when it holds the values of Rares_Partages, so that
    // code that writes the fields whatever their values (readers, copies) leaves most objects
    // without a block of their own. Nothing observable changes.
    void Range_Rares();
    static const Champs_Rares Defauts_Rares;
    // The values a drawing file's record of a kind without a fill line (a line, a text) leaves:
    // no pattern, of width and scale 0. Every object that holds them shares this block until one
    // of its fields is written.
    static const Champs_Rares Rares_Partages;

    // ---- The 59 virtual operations, in their fixed order.

    // Gives the object the arrow head at its start, its end or both; the base has no heads.
    virtual void AArrow(const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd);
    // Shows the object's style in the attributes palette.
    virtual void Affiche_Attributs();
    // Shows the object's values in the edit palette and returns its Ech_Obj, which the caller
    // makes the drawing's current scale. The base does nothing and returns 0.
    virtual double Affiche_Donnees(
        double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
        = 0;
    // Sets the font of a text.
    virtual void AFont(const QString& fontName);
    // The align operations move the object (through its Deplace) so that the named edge or
    // middle of its bounding box comes to the value.
    virtual void AlignBottom(double value);
    virtual void AlignHcenter(double value);
    virtual void AlignLeft(double value);
    virtual void AlignRight(double value);
    virtual void AlignTop(double value);
    virtual void AlignVcenter(double value);
    // Style option and alignment option of a text.
    virtual void AOption1(int64_t option);
    virtual void AOption2(int64_t option);
    // Switches the dash on or off; dashed gives SPointille the values (a new pattern if none).
    virtual void APointille(bool dashed, const vk::Array<double>& values);
    // Snapping: moves the cursor point Geometrie::X_Curseur, Y_Curseur onto the object's centre
    // when its squared distance is at most limit.
    virtual bool Center_Near(double limit);
    // Picking: whether the point touches the object.
    virtual bool Clic_On(double x, double y, double tolerance);
    // Whether the point touches the text of a text object.
    virtual bool Clic_OnText(double x, double y);
    // Whether the point touches a handle; records the grabbed handle in isModif and SetHandle.
    virtual bool Clic_On_Poignees(double x, double y, double tolerance);
    // Copy constructor: with nil the object keeps its defaults, otherwise it copies source.
    virtual void Constructor(const vk::Ref<Objet_Dessin>& source);
    // For a kind's Constructor (this object is a Kind): its source as a Kind, or null. A source
    // of exactly this object's class, which every copy by kind has, is one at once, without the
    // walk through the classes that a cast down to a class between makes.
    template <class Kind> Kind* Source_Du_Genre(const vk::Ref<Objet_Dessin>& source) const
    {
        static_assert(std::is_base_of_v<Objet_Dessin, Kind>);
        Objet_Dessin* from = source.get();
        if (from && typeid(*from) == typeid(*this))
            return static_cast<Kind*>(from);
        return dynamic_cast<Kind*>(from);
    }
    // Moves the object by (dx, dy), its stored hatch or texture segments with it.
    virtual void Deplace(double dx, double dy);
    // Moves the defining points alone, as Deplace does before it bounds the object again: for an
    // object being made, which its appending bounds.
    void ShiftPoints(double dx, double dy);
    // Draws the object.
    virtual void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);
    // Draws the handles of a selected object.
    virtual void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) = 0;
    // Snapping: moves the cursor point onto the nearest end, vertex or corner within limit.
    virtual bool Extremite_Near(double limit);
    // Writes the object's record into the drawing file, built whole first; a failure reaches the
    // caller with nothing written.
    virtual void Fichier_Texte2(vk::LineWriter& stream);
    // Draws the object highlighted.
    virtual void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);
    // Draws a translucent band along the points (drawing units), width in drawing units.
    virtual void Highlight_Polygon(vk::Graphics& g, const vk::Array<QPointF>& points, int64_t dx, int64_t dy,
        double zoom, bool zoomLineWidth, double width);
    // Whether the shape has two equal radii.
    virtual bool is_Circle();
    // Whether the object lies inside the rectangle of other.
    virtual bool is_In_Rect(const vk::Ref<Objet_Dessin>& other);
    // The outermost group of the object, -1 when it has none.
    virtual int64_t LastGroupNumber();
    // Reads the values typed in the edit palette back into the object.
    virtual void Lit_Data_EditPalet(
        double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
        = 0;
    // Measures times the factor (the area times its square); -1 says the kind has no such measure.
    virtual double Longueur_Objet(double factor);
    // Length of the segment that ends at point index, times the factor.
    virtual double Longueur_Segment(double factor, int64_t index);
    // Snapping: moves the cursor point onto the nearest middle of a segment or side within limit.
    virtual bool Middle_Near(double limit);
    // Recomputes the bounding box from the geometry.
    virtual void Min_Max();
    // Mirrors about the vertical line X = x / the horizontal line Y = y.
    virtual void MirrorH(double x);
    virtual void MirrorV(double y);
    // Moves the grabbed handle to the point, freely or held to a constraint direction.
    virtual void Modifie(double x, double y);
    virtual void Modifie_Contraint(double x, double y);
    // Whether the object can show in the rectangle (the visible part of the drawing).
    virtual bool ObjetADessiner(double left, double top, double right, double bottom);
    virtual double Perimetre_Objet(double factor);
    // Whether the object is dashed with a pattern long enough for page output.
    virtual bool Pointille_PS_Valide(double factor);
    // The type code (Code_Objet).
    virtual int64_t Return_type();
    // Turns the object about (cx, cy) by angle radians.
    virtual void Rotate(double cx, double cy, double angle) = 0;
    // Scales about the drawing origin; locked objects are scaled too.
    virtual void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows);
    virtual double Surface_Objet(double factor);
    // Whether the object has no size.
    virtual bool Taille_Nulle();
    // Whether the point lies in the bounding box grown by the tolerance.
    virtual bool Test_PtInObjet(double x, double y, double tolerance);
    // Drawing hook of a list of points; no kind gives it a body.
    virtual void Draw_Polygon(vk::Graphics& g, const vk::Array<QPointF>& points, int64_t dx, int64_t dy,
        double zoom, double width, bool zoomLineWidth);
    // Draws the object in another line colour and opacity (a layer with its own colour).
    virtual void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth,
        int64_t lineColour, const QString& hexColour, int64_t opacity);
    // Gives the object a hatch (angle 1, spacings 1 and 2, angle 2, spacings 3 and 4) and the
    // hatch line width; six zeros remove the hatch.
    virtual void Affecte_Hatch(double angle1, double space1, double space2, double angle2, double space3,
        double space4, double hatchWidth);
    // Gives the object a texture (nil for none) with its scale and line width.
    virtual void Affecte_Texture(const vk::Ref<TTexture>& texture, double scale, double hatchWidth);
    // Gives the object the values of a hatch.
    virtual void Affecte_Hatch(const vk::Ref<THachure>& hatch, double hatchWidth);
    // Drawing hook of a segment; no kind gives it a body.
    virtual void Draw_Line(vk::Graphics& g, double x1, double y1, double x2, double y2, double zoom,
        double width, bool zoomLineWidth);
    // Draws the object into a PDF document; the base sets up stroke and fill from the style.
    virtual void Dessine_PDF_File(vk::PdfKit& pdf, int64_t dx, int64_t dy);
    // Draws the object into a PDF page in another line colour and opacity.
    virtual void Dessine_inPDF(vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom,
        bool zoomLineWidth, int64_t lineColour, const QString& hexColour, int64_t opacity);
    // Draws the object into a PDF page; empty in the base, every concrete kind has its own.
    virtual void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);
    // The dash pattern divided by the divisor, for the graphics context's dash.
    virtual vk::Array<double> Affecte_gLineDash(double divisor);
    // The kind's display name; empty for the base.
    virtual QString Return_Name();
    // Appends the object's values to an undo state.
    virtual void WriteUndo(const vk::Ref<Undo_Data>& data);
    // The object's whole description as one text, compared between objects.
    virtual QString Return_As_String();

protected:
    // The refusal every moving, mirroring and rotating operation starts with: on a locked
    // object it sounds the system beep and answers true, and the operation changes nothing.
    bool Refuse_Si_Verrouille();
};

// The object as a reference that does not hold it, for a routine that only reads it while it
// runs (an operation handing its own object on); it serves an object that nobody holds too.
template <class Kind> vk::Ref<Kind> Reference_Lue(Kind& object)
{
    return std::shared_ptr<Kind>(std::shared_ptr<Kind>(), &object);
}

// Whether a text holds nothing but blanks and line breaks (CR or LF): such a text object has no
// size (Taille_Nulle).
bool Texte_Sans_Contenu(const QString& text);
