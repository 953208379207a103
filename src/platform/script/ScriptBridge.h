#pragma once

// The one Qt object a script's engine holds: every read, write and call of the script's scope
// passes through it to the context's table. Values cross as plain values only (numbers, texts,
// Booleans, the drawing's own objects): a script's arrays and objects are refused here rather
// than converted, so no nesting of them reaches a conversion. A failure of the context becomes
// a JavaScript error on the script's line; nothing of C++ crosses into the engine.

#include "platform/script/ScriptEngine.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

namespace vk {

class ScriptBridge : public QObject {
    Q_OBJECT
public:
    ScriptContext* Context = nullptr;

    Q_INVOKABLE QJSValue get(const QString& name);
    Q_INVOKABLE void set(const QString& name, const QJSValue& value);
    // `arguments` is an array of the call's values.
    Q_INVOKABLE QJSValue call(const QString& name, const QJSValue& arguments);
    // The getter of a method's name: answers the function the scope made for it.
    Q_INVOKABLE QJSValue give(const QJSValue& value) { return value; }
    // The setter of a name that cannot be assigned.
    Q_INVOKABLE void refuse(const QString& name, const QJSValue& value);

private:
    void fail(const QString& message);
    QJSValue toScript(const QVariant& value);
};

} // namespace vk
