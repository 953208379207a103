// The conversions of the binding table (see the header).

#include "scripting/ScriptBinding.h"

#include "scripting/ScriptHandles.h"

#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Spline.h"

namespace liaison {

double Args::d(int64_t i) const
{
    bool ok = false;
    const double v = at(i).toDouble(&ok);
    if (!ok || at(i).typeId() == QMetaType::QObjectStar)
        throw vk::TypeMismatchException(
            QStringLiteral("argument %1 of %2 is not a number").arg(i + 1).arg(mName));
    // No command of the drawing takes a number that is none or infinite: such a value, which a
    // script's arithmetic makes easily (0 / 0, 1 / 0), would become an object or a setting that
    // no drawing can hold.
    if (!std::isfinite(v))
        throw vk::TypeMismatchException(
            QStringLiteral("argument %1 of %2 is not a finite number").arg(i + 1).arg(mName));
    return v;
}

int64_t Args::n(int64_t i) const
{
    const double v = d(i);
    if (!std::isfinite(v) || std::fabs(v) > 9.0e15)
        throw vk::TypeMismatchException(
            QStringLiteral("argument %1 of %2 is not a whole number").arg(i + 1).arg(mName));
    return static_cast<int64_t>(std::trunc(v));
}

std::shared_ptr<Objet_Dessin> Args::o(int64_t i) const
{
    // Every command that takes an object works on it: none (null) is refused as any other value
    // that is not one of the drawing's objects.
    if (auto* handle = qobject_cast<ObjetScript*>(at(i).value<QObject*>()))
        return handle->Objet();
    throw vk::TypeMismatchException(
        QStringLiteral("argument %1 of %2 is not an object of the drawing").arg(i + 1).arg(mName));
}

std::shared_ptr<Objet_Spline> Args::spline(int64_t i) const
{
    auto spline = std::dynamic_pointer_cast<Objet_Spline>(o(i));
    if (!spline)
        throw vk::TypeMismatchException(
            QStringLiteral("argument %1 of %2 is not a spline").arg(i + 1).arg(mName));
    return spline;
}

const Objet_Dessin& Args::r(int64_t i) const
{
    // The handle given keeps the object alive for the call.
    return *o(i);
}

bool Args::are(const char* kinds) const
{
    for (int64_t i = 0; kinds[i] != '\0' && i < count(); ++i) {
        const bool handle = at(i).typeId() == QMetaType::QObjectStar;
        const char k = kinds[i];
        if ((k == 'o' || k == 'r') != handle && !(k == 'o' && at(i).isNull()))
            return false;
        if ((k == 'd' || k == 'n' || k == 'i') && !at(i).canConvert<double>())
            return false;
        if (k == 's' && at(i).typeId() != QMetaType::QString)
            return false;
    }
    return true;
}

double Nombre(const QString& name, const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::QObjectStar)
        throw vk::TypeMismatchException(name + QStringLiteral(" takes a number"));
    if (!std::isfinite(v))
        throw vk::TypeMismatchException(name + QStringLiteral(" takes a finite number"));
    return v;
}

int64_t Entier(const QString& name, const QVariant& value)
{
    const double v = Nombre(name, value);
    if (!std::isfinite(v) || std::fabs(v) > 9.0e15 || v != std::trunc(v))
        throw vk::TypeMismatchException(name + QStringLiteral(" takes a whole number"));
    return static_cast<int64_t>(v);
}

QVariant Valeur(const std::shared_ptr<Objet_Dessin>& object)
{
    if (!object)
        return QVariant();
    return QVariant::fromValue<QObject*>(new ObjetScript(object));
}

} // namespace liaison
