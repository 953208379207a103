/*
 * Carries reads, writes and calls between a running script and the C++ context. Script values are
 * narrowed by plain on the way in; results go back through toScript, which keeps an answered
 * object in mHandles and gives the script an object that carries its number. Later uses of that
 * object bring the number back, and handle finds the C++ object again. Reads, writes and calls run
 * inside guarded, which turns C++ exceptions into script errors.
 */
#include "platform/script/ScriptBridge.h"

#include "platform/ui/KeyboardState.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>

#include <exception>

namespace vk {

namespace {

// After an exception the answer is an invalid QVariant, which toScript gives as undefined beside
// the error already thrown.
template <class F>
QVariant guarded(ScriptBridge& bridge, F&& body, void (ScriptBridge::*fail)(const QString&))
{
    try {
        // Unwinding destroys this before a handler below runs, so it covers the body and not the
        // throwError call.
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

// A value of the script as the context takes it.
QVariant ScriptBridge::plain(const QString& name, const QJSValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isNumber())
        return value.toNumber();
    if (value.isString())
        return value.toString();
    if (value.isUndefined() || value.isNull())
        return QVariant();
    if (value.isObject()) {
        // Arrays and functions count as objects too; without a numeric vk_handle they fall through
        // to the exception.
        const QJSValue number = value.property(QStringLiteral("vk_handle"));
        if (number.isNumber())
            return QVariant::fromValue(handle(number.toNumber()));
    }
    throw TypeMismatchException(
        name + QStringLiteral(" takes numbers, texts, Booleans and the drawing's objects"));
}

QObject* ScriptBridge::handle(double number)
{
    const double index = number - mFirstHandle;
    // Written as a negated range so that NaN fails as well. After a first run that made 3 handles,
    // Forget sets mFirstHandle to 3: number 2 then gives -1 and is refused, number 3 gives index
    // 0.
    if (!(index >= 0 && index < static_cast<double>(mHandles.size())))
        throw RuntimeException(QStringLiteral("This object was given by an earlier run of the script"));
    return mHandles[static_cast<size_t>(index)].get();
}

QJSValue ScriptBridge::toScript(const QVariant& value)
{
    QJSEngine* engine = qjsEngine(this);
    if (engine == nullptr || !value.isValid())
        return QJSValue();
    QObject* object = value.value<QObject*>();
    if (object == nullptr)
        return engine->toScriptValue(value);
    // The bridge owns the object from here on and deletes it when the handles are cleared, so the
    // context must hand over one that nothing else deletes.
    mHandles.emplace_back(object);
    // The handle's own properties and invokable methods, as written, in lower case and as the
    // script's text writes them.
    const QMetaObject& meta = *object->metaObject();
    QStringList names;
    QList<bool> methods;
    // Starting at the offset leaves out inherited properties, such as QObject's objectName.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        names.append(QString::fromLatin1(meta.property(i).name()));
        methods.append(false);
    }
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == QMetaMethod::Method && m.access() == QMetaMethod::Public) {
            names.append(QString::fromLatin1(m.name()));
            methods.append(true);
        }
    }
    QStringList spellings, canonical;
    QJSValue isMethod = engine->newArray();
    QSet<QString> seen;
    const auto add = [&](const QString& spelling, qsizetype k) {
        if (seen.contains(spelling))
            return;
        seen.insert(spelling);
        // The size before the append is the new spelling's index, which keeps isMethod in step
        // with spellings and canonical.
        isMethod.setProperty(static_cast<quint32>(spellings.size()), methods[k]);
        spellings.append(spelling);
        canonical.append(names[k]);
    };
    // A property Color with the word COLOR in the script gives Color, color and COLOR, each paired
    // with the canonical Color. A spelling already taken keeps its first owner.
    for (qsizetype k = 0; k < names.size(); ++k) {
        add(names[k], k);
        add(names[k].toLower(), k);
        for (const QString& word : Words) {
            if (word.compare(names[k], Qt::CaseInsensitive) == 0)
                add(word, k);
        }
    }
    // The number passed is the newest handle's: with mFirstHandle 3 and one handle kept, 3 + 1 - 1
    // = 3, which handle turns back into index 0.
    return HandleMaker.call(
        { engine->newQObject(this), QJSValue(mFirstHandle + static_cast<double>(mHandles.size() - 1)),
            engine->toScriptValue(spellings), engine->toScriptValue(canonical), isMethod });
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
    // Tested at each call into the context, so a script looping over such calls can be stopped by
    // the user; the call itself is then not made.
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

QJSValue ScriptBridge::read(double number, const QString& name)
{
    return toScript(guarded(
        *this, [&] { return handle(number)->property(name.toLatin1().constData()); }, &ScriptBridge::fail));
}

void ScriptBridge::write(double number, const QString& name, const QJSValue& value)
{
    guarded(
        *this,
        [&] {
            QObject* h = handle(number);
            const QMetaObject& meta = *h->metaObject();
            // Looked up first because setProperty on an undeclared name would add a dynamic
            // property to the object.
            const int index = meta.indexOfProperty(name.toLatin1().constData());
            if (index < 0 || !meta.property(index).isWritable())
                throw RuntimeException(name + QStringLiteral(" cannot be changed by a script"));
            const QVariant v = plain(name, value);
            // canConvert judges the types and setProperty the value: text such as "abc" for a
            // numeric property passes the first and fails the second.
            if (!v.canConvert(meta.property(index).metaType())
                || !h->setProperty(name.toLatin1().constData(), v))
                throw TypeMismatchException(name + QStringLiteral(" takes another kind of value"));
            return QVariant();
        },
        &ScriptBridge::fail);
}

// A handle's methods take one number and answer one.
QJSValue ScriptBridge::invoke(double number, const QString& name, const QJSValue& arguments)
{
    return toScript(guarded(
        *this,
        [&] {
            QObject* h = handle(number);
            const QVariant v = plain(name, arguments.property(0));
            bool ok = false;
            const double argument = v.toDouble(&ok);
            double result = 0;
            if (arguments.property(QStringLiteral("length")).toInt() != 1 || !ok)
                throw TypeMismatchException(name + QStringLiteral(" takes one number"));
            if (!QMetaObject::invokeMethod(h, name.toLatin1().constData(), Qt::DirectConnection,
                    Q_RETURN_ARG(double, result), Q_ARG(double, argument)))
                throw RuntimeException(name + QStringLiteral(" cannot be called"));
            return QVariant(result);
        },
        &ScriptBridge::fail));
}

void ScriptBridge::refuseMethod(const QString& name, const QJSValue&)
{
    fail(name + QStringLiteral(" is a method"));
}

} // namespace vk
