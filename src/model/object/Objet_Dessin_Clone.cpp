// The kinds of drawing objects, their creation by type code and the copy by kind.

#include "model/object/Objet_Dessin_Clone.h"

#include "model/arcs/Objet_Arc.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"

#include "platform/base/Exceptions.h"

#include <memory>

namespace {

struct Genre_Objet {
    int64_t code;
    const char* classe;
    // Whether an object is of this class or derives from it.
    bool (*estDeLaClasse)(const Objet_Dessin&);
    // A new object of exactly this class, before its Constructor.
    vk::Ref<Objet_Dessin> (*cree)();
};

template <class Kind> bool estUn(const Objet_Dessin& object)
{
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

template <class Kind> vk::Ref<Objet_Dessin> creer()
{
    return std::make_shared<Kind>();
}

// The rows in the order in which the copy tests the classes: a derived class comes before its
// base (Objet_ComposedLine before Objet_Line, Objet_Bezier before Objet_Polygon).
constexpr Genre_Objet Genres[] = {
    { Code_Objet::ComposedLine, "Objet_ComposedLine", estUn<Objet_ComposedLine>, creer<Objet_ComposedLine> },
    { Code_Objet::Line, "Objet_Line", estUn<Objet_Line>, creer<Objet_Line> },
    { Code_Objet::Rect, "Objet_Rect", estUn<Objet_Rect>, creer<Objet_Rect> },
    { Code_Objet::RRect, "Objet_RRect", estUn<Objet_RRect>, creer<Objet_RRect> },
    { Code_Objet::Oval, "Objet_Oval", estUn<Objet_Oval>, creer<Objet_Oval> },
    { Code_Objet::String, "Objet_String", estUn<Objet_String>, creer<Objet_String> },
    { Code_Objet::Arc, "Objet_Arc", estUn<Objet_Arc>, creer<Objet_Arc> },
    { Code_Objet::Bezier, "Objet_Bezier", estUn<Objet_Bezier>, creer<Objet_Bezier> },
    { Code_Objet::Polygon, "Objet_Polygon", estUn<Objet_Polygon>, creer<Objet_Polygon> },
    { Code_Objet::Spline, "Objet_Spline", estUn<Objet_Spline>, creer<Objet_Spline> },
    { Code_Objet::Texture, "Objet_Texture", estUn<Objet_Texture>, creer<Objet_Texture> },
    { Code_Objet::Picture, "Objet_Picture", estUn<Objet_Picture>, creer<Objet_Picture> },
};

const Genre_Objet* genreDuCode(int64_t code)
{
    for (const Genre_Objet& genre : Genres) {
        if (genre.code == code)
            return &genre;
    }
    return nullptr;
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
    for (const Genre_Objet& genre : Genres) {
        if (!genre.estDeLaClasse(original))
            continue;
        vk::Ref<Objet_Dessin> copy = genre.cree();
        copy->Constructor(source);
        copy->Min_Max();
        return copy;
    }
    throw vk::NilObjectException(QStringLiteral("The object to copy is of no drawing kind"));
}

} // namespace Module1
