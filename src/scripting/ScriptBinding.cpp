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
    const QVariant& v = at(i);
    if (v.isNull())
        return nullptr;
    if (auto* handle = qobject_cast<ObjetScript*>(v.value<QObject*>()))
        return handle->Objet();
    throw vk::TypeMismatchException(
        QStringLiteral("argument %1 of %2 is not an object of the drawing").arg(i + 1).arg(mName));
}

std::shared_ptr<Objet_Spline> Args::spline(int64_t i) const
{
    std::shared_ptr<Objet_Dessin> object = o(i);
    auto spline = std::dynamic_pointer_cast<Objet_Spline>(object);
    if (object && !spline)
        throw vk::TypeMismatchException(
            QStringLiteral("argument %1 of %2 is not a spline").arg(i + 1).arg(mName));
    return spline;
}

const Objet_Dessin& Args::r(int64_t i) const
{
    std::shared_ptr<Objet_Dessin> object = o(i);
    if (!object)
        throw vk::TypeMismatchException(
            QStringLiteral("argument %1 of %2 is not an object of the drawing").arg(i + 1).arg(mName));
    // The handle given keeps the object alive for the call.
    return *object;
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
