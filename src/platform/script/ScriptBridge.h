#pragma once

// The one Qt object a script's engine holds: every read, write and call of the script's scope
// passes through it to the context's table. Values cross as plain values only (numbers, texts,
// Booleans, the drawing's own objects): a script's arrays and objects are refused here rather
// than converted, so no nesting of them reaches a conversion. A failure of the context becomes
// a JavaScript error on the script's line; nothing of C++ crosses into the engine.
//
// An object the context answers (a handle on one of the drawing's objects) reaches the script
// as a plain object like the scope: one accessor per spelling of each of its properties and
// methods, found without regard to letter case. The bridge keeps the handles of a run; the
// script's object names its handle by number, and gives it back so as an argument.

#include "platform/script/ScriptEngine.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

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

    // A handle's property and method, by the handle's number.
    Q_INVOKABLE QJSValue read(double handle, const QString& name);
    Q_INVOKABLE void write(double handle, const QString& name, const QJSValue& value);
    Q_INVOKABLE QJSValue invoke(double handle, const QString& name, const QJSValue& arguments);
    Q_INVOKABLE void refuseMethod(const QString& name, const QJSValue& value);

    // The identifiers of the script's text, whose spellings a handle answers to as well; the
    // maker of a handle's object (set by the engine).
    QStringList Words;
    QJSValue HandleMaker;
    // Forgets the handles of the last run; the next run's are numbered on from them.
    void Forget()
    {
        mFirstHandle += static_cast<double>(mHandles.size());
        mHandles.clear();
    }

private:
    void fail(const QString& message);
    QJSValue toScript(const QVariant& value);
    QVariant plain(const QString& name, const QJSValue& value);
    QObject* handle(double number);

    std::vector<std::unique_ptr<QObject>> mHandles;
    double mFirstHandle = 0;
};

} // namespace vk
