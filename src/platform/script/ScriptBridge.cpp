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

} // namespace

void ScriptBridge::fail(const QString& message)
{
    if (QJSEngine* engine = qjsEngine(this))
        engine->throwError(message);
}

QVariant ScriptBridge::get(const QString& name)
{
    return guarded(
        *this, [&] { return Context ? Context->Get(name) : QVariant(); }, &ScriptBridge::fail);
}

void ScriptBridge::set(const QString& name, const QVariant& value)
{
    guarded(
        *this,
        [&] {
            if (Context)
                Context->Set(name, value);
            return QVariant();
        },
        &ScriptBridge::fail);
}

QVariant ScriptBridge::call(const QString& name, const QVariantList& arguments)
{
    if (KeyboardState::UserCancelled()) {
        ScriptEngine::StopRunning();
        return QVariant();
    }
    return guarded(
        *this, [&] { return Context ? Context->Call(name, arguments) : QVariant(); }, &ScriptBridge::fail);
}

} // namespace vk
