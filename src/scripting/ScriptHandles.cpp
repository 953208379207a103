/*
 * Carries a script's reads and writes through to the fields of a drawing object or a layer. Each
 * handle shares ownership of its target, which stays alive as long as the handle does. Numbers
 * cross as doubles, so setters first bring them into the field's range or ignore them. A setter
 * that stores a value then reports it through liaison::Note_Changement, and object setters also
 * mark the object itself.
 */
#include "scripting/ScriptHandles.h"

#include "scripting/ScriptBinding.h"

#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <cmath>

namespace {

// A colour number or an opacity as the fields hold them: whole, within the field's range.
template <class T> T Entier(double v, double low, double high)
{
    // This must precede the clamp, which lets a NaN through to an undefined integer conversion.
    // Infinity of either sign also gives the low bound; with 0 to 100, 150.9 gives 100.
    if (!std::isfinite(v))
        v = low;
    return static_cast<T>(std::clamp(std::trunc(v), low, high));
}

double Point(const vk::Array<double>& points, double i)
{
    // Checked before the cast and before the fraction is dropped: with last index 3, 2.7 reads
    // point 2 but 3.5 answers -1. An empty list refuses every index.
    if (!std::isfinite(i) || i < 0 || i > static_cast<double>(points.LastIndex()))
        return -1;
    return points(static_cast<int64_t>(i));
}

} // namespace

// The pointer must not be null, as the members use it untested; liaison::Valeur makes no handle
// for a null object.
ObjetScript::ObjetScript(std::shared_ptr<Objet_Dessin> object)
    : O(std::move(object))
{
}

double ObjetScript::LPointsX(double i) const
{
    return Point(O->LPointsX, i);
}
double ObjetScript::LPointsY(double i) const
{
    return Point(O->LPointsY, i);
}
double ObjetScript::cLine() const
{
    return O->CLine;
}
void ObjetScript::setCLine(double v)
{
    // 300 is stored as 255, and the NaN of 0 / 0 as -1.
    O->CLine = Entier<int32_t>(v, -1, 255);
    O->Marque_Change();
    liaison::Note_Changement();
}
double ObjetScript::cFond() const
{
    return O->CFond;
}
void ObjetScript::setCFond(double v)
{
    O->CFond = Entier<int32_t>(v, -1, 255);
    O->Marque_Change();
    liaison::Note_Changement();
}
double ObjetScript::trLine() const
{
    return O->TrLine;
}
void ObjetScript::setTrLine(double v)
{
    O->TrLine = Entier<int16_t>(v, 0, 100);
    O->Marque_Change();
    liaison::Note_Changement();
}
double ObjetScript::trFond() const
{
    return O->TrFond;
}
void ObjetScript::setTrFond(double v)
{
    O->TrFond = Entier<int16_t>(v, 0, 100);
    O->Marque_Change();
    liaison::Note_Changement();
}
double ObjetScript::epTrait() const
{
    return O->Ep_Trait;
}
void ObjetScript::setEpTrait(double v)
{
    // A negative or non-finite width is ignored rather than clamped: the old one stays and no
    // change is noted. Zero is accepted.
    if (std::isfinite(v) && v >= 0) {
        O->Ep_Trait = v;
        O->Boite_Changee(); // the repaint reaches as far as the widest stroke
        O->Marque_Change();
        liaison::Note_Changement();
    }
}
double ObjetScript::echObj() const
{
    return O->Ech_Obj;
}
void ObjetScript::setEchObj(double v)
{
    // Unlike the stroke width, zero is refused here too.
    if (std::isfinite(v) && v > 0) {
        O->Ech_Obj = v;
        O->Marque_Change();
        liaison::Note_Changement();
    }
}
bool ObjetScript::selected() const
{
    return O->isSelected;
}
bool ObjetScript::grouped() const
{
    return O->isGrouped;
}
double ObjetScript::numLayer() const
{
    return O->Num_Layer;
}
double ObjetScript::minX() const
{
    return O->Min_x;
}
double ObjetScript::minY() const
{
    return O->Min_y;
}
double ObjetScript::maxX() const
{
    return O->Max_x;
}
double ObjetScript::maxY() const
{
    return O->Max_y;
}

LayerScript::LayerScript(std::shared_ptr<Layer> layer)
    : L(std::move(layer))
{
}

bool LayerScript::visible() const
{
    return L->Fl_Visible;
}
void LayerScript::setVisible(bool v)
{
    L->Fl_Visible = v;
    liaison::Note_Changement();
}
QString LayerScript::name() const
{
    return L->NameLayer;
}
void LayerScript::setName(const QString& v)
{
    // The cleaned name is what is stored, so reading it back may give other text than the script
    // wrote.
    L->NameLayer = Layer::Nettoie_Nom(v);
    liaison::Note_Changement();
}
double LayerScript::first() const
{
    return static_cast<double>(L->first_object);
}
double LayerScript::count() const
{
    return static_cast<double>(L->nombre_object);
}
