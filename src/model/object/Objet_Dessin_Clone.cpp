// The kinds of drawing objects, their creation by type code and the copy by kind.

#include "model/object/Objet_Dessin_Clone.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"

#include "platform/base/BlockPool.h"
#include "platform/base/Exceptions.h"

#include <array>
#include <iterator>
#include <memory>
#include <typeinfo>

namespace {

struct Genre_Objet {
    int64_t code;
    const char* classe;
    // Whether an object is of this class or derives from it.
    bool (*estDeLaClasse)(const Objet_Dessin&);
    // Whether an object is of exactly this class.
    bool (*estExactement)(const Objet_Dessin&);
    // A new object of exactly this class, before its Constructor.
    vk::Ref<Objet_Dessin> (*cree)();
};

template <class Kind> bool estUn(const Objet_Dessin& object)
{
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

template <class Kind> bool estExactementUn(const Objet_Dessin& object)
{
    return typeid(object) == typeid(Kind);
}

template <class Kind> vk::Ref<Objet_Dessin> creer()
{
    return Objet_Du_Pool<Kind>();
}

// The rows in the order in which the copy tests the classes: a derived class comes before its
// base (Objet_ComposedLine before Objet_Line, Objet_Bezier before Objet_Polygon).
constexpr Genre_Objet Genres[] = {
    { Code_Objet::ComposedLine, "Objet_ComposedLine", estUn<Objet_ComposedLine>,
        estExactementUn<Objet_ComposedLine>, creer<Objet_ComposedLine> },
    { Code_Objet::Line, "Objet_Line", estUn<Objet_Line>, estExactementUn<Objet_Line>, creer<Objet_Line> },
    { Code_Objet::Rect, "Objet_Rect", estUn<Objet_Rect>, estExactementUn<Objet_Rect>, creer<Objet_Rect> },
    { Code_Objet::RRect, "Objet_RRect", estUn<Objet_RRect>, estExactementUn<Objet_RRect>,
        creer<Objet_RRect> },
    { Code_Objet::Oval, "Objet_Oval", estUn<Objet_Oval>, estExactementUn<Objet_Oval>, creer<Objet_Oval> },
    { Code_Objet::String, "Objet_String", estUn<Objet_String>, estExactementUn<Objet_String>,
        creer<Objet_String> },
    { Code_Objet::Arc, "Objet_Arc", estUn<Objet_Arc>, estExactementUn<Objet_Arc>, creer<Objet_Arc> },
    { Code_Objet::Bezier, "Objet_Bezier", estUn<Objet_Bezier>, estExactementUn<Objet_Bezier>,
        creer<Objet_Bezier> },
    { Code_Objet::Polygon, "Objet_Polygon", estUn<Objet_Polygon>, estExactementUn<Objet_Polygon>,
        creer<Objet_Polygon> },
    { Code_Objet::Spline, "Objet_Spline", estUn<Objet_Spline>, estExactementUn<Objet_Spline>,
        creer<Objet_Spline> },
    { Code_Objet::Texture, "Objet_Texture", estUn<Objet_Texture>, estExactementUn<Objet_Texture>,
        creer<Objet_Texture> },
    { Code_Objet::Picture, "Objet_Picture", estUn<Objet_Picture>, estExactementUn<Objet_Picture>,
        creer<Objet_Picture> },
};

// The row of each type code, found at once: every copy asks for the row of its source's code.
constexpr int64_t Codes_Prevus = 16;
constexpr auto Rangs_Des_Codes = [] {
    std::array<int8_t, Codes_Prevus> rangs {};
    rangs.fill(-1);
    for (size_t rang = 0; rang < std::size(Genres); ++rang)
        rangs[static_cast<size_t>(Genres[rang].code)] = static_cast<int8_t>(rang);
    return rangs;
}();

const Genre_Objet* genreDuCode(int64_t code)
{
    if (code < 0 || code >= Codes_Prevus)
        return nullptr;
    const int8_t rang = Rangs_Des_Codes[static_cast<size_t>(code)];
    return rang < 0 ? nullptr : &Genres[static_cast<size_t>(rang)];
}

} // namespace

QString Classe_De_Type(int64_t code)
{
    const Genre_Objet* genre = genreDuCode(code);
    return genre ? QString::fromLatin1(genre->classe) : QString();
}

vk::Ref<Objet_Dessin> Nouvel_Objet_De_Type(int64_t code)
{
    const Genre_Objet* genre = genreDuCode(code);
    if (!genre)
        throw vk::UnsupportedFormatException(
            QStringLiteral("The type code %1 names no kind of drawing object").arg(code));
    vk::Ref<Objet_Dessin> object = genre->cree();
    object->Constructor(nullptr);
    return object;
}

namespace Module1 {

vk::Ref<Objet_Dessin> Copie_Objet(const vk::Ref<Objet_Dessin>& source)
{
    Objet_Dessin& original = *source;
    // The row of the object's own type code answers at once for an object of exactly that
    // class, which every object of a drawing is; the walk in the table's order finds the kind
    // of any other.
    const Genre_Objet* genre = genreDuCode(original.Return_type());
    if (!genre || !genre->estExactement(original)) {
        genre = nullptr;
        for (const Genre_Objet& candidate : Genres) {
            if (candidate.estDeLaClasse(original)) {
                genre = &candidate;
                break;
            }
        }
    }
    if (!genre)
        throw vk::NilObjectException(QStringLiteral("The object to copy is of no drawing kind"));
    vk::Ref<Objet_Dessin> copy = genre->cree();
    {
        // A dash pattern that comes out as the source's is the source's: the copies of a drawing
        // share their patterns, and a dash changes only through APointille, which first gives an
        // object whose pattern is shared a pattern of its own. Where the pattern's filter would
        // change the values, the copy's own pattern is made, and shared when it still matches.
        const Partage_Des_Motifs partage;
        copy->Constructor(source);
    }
    if (copy->isPointille && copy->SPointille && original.SPointille
        && copy->SPointille != original.SPointille && copy->SPointille->Meme_Motif(*original.SPointille))
        copy->SPointille = original.SPointille;
    copy->Min_Max();
    return copy;
}

} // namespace Module1
