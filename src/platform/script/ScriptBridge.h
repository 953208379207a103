#pragma once

// The one Qt object a script's engine holds: every read, write and call of the script's scope
// passes through it to the context's table. A failure of the context becomes a JavaScript error
// on the script's line; nothing of C++ crosses into the engine.

#include "platform/script/ScriptEngine.h"

#include <QObject>
#include <QVariant>

namespace vk {

class ScriptBridge : public QObject {
    Q_OBJECT
public:
    ScriptContext* Context = nullptr;

    Q_INVOKABLE QVariant get(const QString& name);
    Q_INVOKABLE void set(const QString& name, const QVariant& value);
    Q_INVOKABLE QVariant call(const QString& name, const QVariantList& arguments);

private:
    void fail(const QString& message);
};

} // namespace vk
