#include "platform/script/ScriptBridge.h"

#include "platform/ui/KeyboardState.h"

#include <QJSEngine>

#include <exception>

namespace vk {

namespace {

template <class F>
QVariant guarded(ScriptBridge& bridge, F&& body, void (ScriptBridge::*fail)(const QString&))
{
    try {
        const ScriptEngine::NativeCall outside;
        return body();
    } catch (const RuntimeException& e) {
        (bridge.*fail)(e.Message().isEmpty() ? QString::fromLatin1(e.kindName()) : e.Message());
    } catch (const std::exception& e) {
        (bridge.*fail)(QString::fromUtf8(e.what()));
    }
    return QVariant();
}

// A value of the script as the context takes it.
QVariant plain(const QString& name, const QJSValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isNumber())
        return value.toNumber();
    if (value.isString())
        return value.toString();
    if (value.isUndefined() || value.isNull())
        return QVariant();
    if (QObject* object = value.toQObject())
        return QVariant::fromValue(object);
    throw TypeMismatchException(
        name + QStringLiteral(" takes numbers, texts, Booleans and the drawing's objects"));
}

} // namespace

void ScriptBridge::fail(const QString& message)
{
    if (QJSEngine* engine = qjsEngine(this))
        engine->throwError(message);
}

QJSValue ScriptBridge::toScript(const QVariant& value)
{
    QJSEngine* engine = qjsEngine(this);
    if (engine == nullptr || !value.isValid())
        return QJSValue();
    if (QObject* object = value.value<QObject*>()) {
        QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
        return engine->newQObject(object);
    }
    return engine->toScriptValue(value);
}

QJSValue ScriptBridge::get(const QString& name)
{
    return toScript(guarded(
        *this, [&] { return Context ? Context->Get(name) : QVariant(); }, &ScriptBridge::fail));
}

void ScriptBridge::set(const QString& name, const QJSValue& value)
{
    guarded(
        *this,
        [&] {
            if (Context)
                Context->Set(name, plain(name, value));
            return QVariant();
        },
        &ScriptBridge::fail);
}

QJSValue ScriptBridge::call(const QString& name, const QJSValue& arguments)
{
    if (KeyboardState::UserCancelled()) {
        ScriptEngine::StopRunning();
        return QJSValue();
    }
    return toScript(guarded(
        *this,
        [&] {
            QVariantList values;
            const int count = arguments.property(QStringLiteral("length")).toInt();
            for (int i = 0; i < count; ++i)
                values.append(plain(name, arguments.property(static_cast<quint32>(i))));
            return Context ? Context->Call(name, values) : QVariant();
        },
        &ScriptBridge::fail));
}

void ScriptBridge::refuse(const QString& name, const QJSValue&)
{
    fail(Context && Context->IsMethod(name) ? name + QStringLiteral(" is a method")
                                            : name + QStringLiteral(" cannot be changed by a script"));
}

} // namespace vk
