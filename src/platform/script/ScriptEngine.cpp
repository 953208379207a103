// The script engine: QJSEngine with a case-insensitive scope over the context's table, a
// watchdog thread that stops a runaway script, and errors reported with the user's line numbers.

#include "platform/script/ScriptEngine.h"

#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptStack.h"

#include <QHash>
#include <QSet>

#include <QJSEngine>
#include <QRegularExpression>

#include <algorithm>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vk {

int64_t ScriptEngine::TimeLimitMs = 10000;
std::function<int64_t()> ScriptEngine::ClockMs;

namespace {

using Clock = std::chrono::steady_clock;

int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// The one watchdog: it watches the engine that runs a script (one at a time, on the GUI thread)
// and interrupts it when the run's time passes the limit. The run's time is all of it, the time
// in the context's methods included, but for the time a dialog waits for the user. A run is never
// interrupted inside a method of the context (the method may itself need the engine): one that
// passes the limit there is stopped as it returns to the script. QJSEngine::setInterrupted may be
// called from any thread.
class Watchdog {
public:
    static Watchdog& instance()
    {
        static Watchdog dog;
        return dog;
    }

    void start(QJSEngine* engine, int64_t limitMs, const std::function<int64_t()>& clock)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mThread.joinable())
            mThread = std::thread([this] { loop(); });
        mEngine = engine;
        mClock = clock ? clock : std::function<int64_t()>(steadyMs);
        mLimitMs = std::max<int64_t>(limitMs, 1);
        mSpentMs = 0;
        mStartMs = mClock();
        mWaiting = 0;
        mInContext = 0;
        mFired = false;
        mWake.notify_all();
    }

    // Stops the run now (the user pressed Escape).
    void fire()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine == nullptr || mFired)
            return;
        mEngine->setInterrupted(true);
        mFired = true;
    }

    // Whether a script is being compiled or run.
    bool watching()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEngine != nullptr;
    }

    // True when the watchdog stopped the run.
    bool stop()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEngine = nullptr;
        return mFired;
    }

    void enterContext()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine != nullptr)
            ++mInContext;
    }

    // Back in the script: a run past its limit stops here.
    void leaveContext()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine == nullptr || mInContext == 0 || --mInContext > 0)
            return;
        fireWhenOverLocked();
    }

    void waitForUser()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine != nullptr && mWaiting++ == 0)
            mSpentMs += mClock() - mStartMs;
    }

    void userAnswered()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine != nullptr && mWaiting > 0 && --mWaiting == 0)
            mStartMs = mClock();
    }

    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mQuit = true;
            mWake.notify_all();
        }
        if (mThread.joinable())
            mThread.join();
    }

private:
    Watchdog() = default;

    void fireWhenOverLocked()
    {
        if (mFired || mWaiting > 0)
            return;
        if (mSpentMs + (mClock() - mStartMs) > mLimitMs) {
            mEngine->setInterrupted(true);
            mFired = true;
        }
    }

    void loop()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mQuit) {
            if (mEngine == nullptr) {
                mWake.wait(lock);
                continue;
            }
            // A short limit is looked at as often as it asks.
            mWake.wait_for(lock, std::chrono::milliseconds(std::min<int64_t>(mLimitMs, 20)));
            if (mEngine == nullptr || mInContext > 0)
                continue;
            fireWhenOverLocked();
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::thread mThread;
    QJSEngine* mEngine = nullptr;
    std::function<int64_t()> mClock;
    int64_t mLimitMs = 1;
    int64_t mSpentMs = 0;
    int64_t mStartMs = 0;
    int mWaiting = 0;
    int mInContext = 0;
    bool mFired = false;
    bool mQuit = false;
};

// Made once in each engine, before any script runs. It returns the maker of a script's scope.
//
// The scope is a plain object, with no prototype, holding one accessor for every spelling of a
// member that the script uses (the case-insensitive rule is settled when the scope is made, from
// the names in the script's text). Its getters and setters are the bridge's native methods bound
// to the member's name, so the engine finds and reads a name without running any of the
// language's code: a stop of the script may fall anywhere. A method's name answers a function
// that hands the call's values to the bridge.
//
// It also bounds what a script could nest beyond what the engine survives: an array's conversion
// to text passes each level through a function of the language (whose calls the engine counts
// and stops with a RangeError), flattening too, and proxies may wrap each other only so deep.
const char* const engineSetUp = R"JS((function (global) {
    var apply = Reflect.apply, defineProperty = Object.defineProperty, create = Object.create;
    var bind = Function.prototype.bind;
    var hidden = function (object, name, value) {
        defineProperty(object, name, { value: value, writable: true, configurable: true, enumerable: false });
    };
    var ap = Array.prototype;
    var nativeJoin = ap.join, nativeToLocale = ap.toLocaleString;
    hidden(ap, "join", function join() { return apply(nativeJoin, this, arguments); });
    hidden(ap, "toLocaleString", function toLocaleString() { return apply(nativeToLocale, this, arguments); });
    var spread = function (into, from, depth) {
        for (var i = 0; i < from.length; i++) {
            if (!(i in from))
                continue;
            var e = from[i];
            if (depth > 0 && Array.isArray(e))
                spread(into, e, depth - 1);
            else
                into.push(e);
        }
        return into;
    };
    hidden(ap, "flat", function flat() {
        var depth = arguments.length > 0 && arguments[0] !== undefined ? Number(arguments[0]) : 1;
        return spread([], Object(this), depth !== depth ? 0 : depth);
    });

    // The depth of each proxy made in this run (the engine's WeakMap is not safe when its keys
    // are collected, so a map of the run's own proxies, emptied when a run starts).
    var depthOf = new Map(), limit = 1000;
    var deeper = function (target, handler) {
        var d = Math.max(depthOf.get(target) || 0, depthOf.get(handler) || 0);
        if (d >= limit)
            throw new RangeError("Proxies nested more than " + limit + " deep");
        return d + 1;
    };
    var RealProxy = Proxy;
    var P = function Proxy(target, handler) {
        if (new.target === undefined)
            throw new TypeError("Proxy must be called with new");
        var d = deeper(target, handler);
        var made = new RealProxy(target, handler);
        depthOf.set(made, d);
        return made;
    };
    hidden(P, "revocable", function revocable(target, handler) {
        var d = deeper(target, handler);
        var made = RealProxy.revocable(target, handler);
        depthOf.set(made.proxy, d);
        return made;
    });
    hidden(global, "Proxy", P);
    var forget = Map.prototype.clear;

    var method = function (bridge, name) {
        return function () {
            var values = [];
            for (var i = 0; i < arguments.length; i++)
                values[i] = arguments[i];
            return bridge.call(name, values);
        };
    };
    var makeScope = function (bridge, spellings, names, methods) {
        apply(forget, depthOf, []);
        var scope = create(null);
        for (var i = 0; i < spellings.length; i++) {
            var name = names[i];
            defineProperty(scope, spellings[i], methods[i]
                ? { get: apply(bind, bridge.give, [bridge, method(bridge, name)]),
                    set: apply(bind, bridge.refuse, [bridge, name]) }
                : { get: apply(bind, bridge.get, [bridge, name]), set: apply(bind, bridge.set, [bridge, name]) });
        }
        return scope;
    };
    // A handle the context answers: the same kind of object, its accessors bound to the
    // handle's number.
    var handleMethod = function (bridge, id, name) {
        return function () {
            var values = [];
            for (var i = 0; i < arguments.length; i++)
                values[i] = arguments[i];
            return bridge.invoke(id, name, values);
        };
    };
    makeScope.handle = function (bridge, id, spellings, names, methods) {
        var handle = create(null);
        defineProperty(handle, "vk_handle", { value: id });
        for (var i = 0; i < spellings.length; i++) {
            var name = names[i];
            defineProperty(handle, spellings[i], methods[i]
                ? { get: apply(bind, bridge.give, [bridge, handleMethod(bridge, id, name)]),
                    set: apply(bind, bridge.refuseMethod, [bridge, name]) }
                : { get: apply(bind, bridge.read, [bridge, id, name]),
                    set: apply(bind, bridge.write, [bridge, id, name]) });
        }
        return handle;
    };
    return makeScope;
}))JS";

} // namespace

struct ScriptEngine::Impl {
    std::unique_ptr<QJSEngine> js;
    std::unique_ptr<ScriptBridge> bridge;
    QJSValue maker; // makes a run's scope (engineSetUp)
    QJSValue bodyCheck; // the language's Function constructor, as the engine began
    QJSValue compiled; // the script as a function of its scope
    QString compiledSource;
    ScriptContext* compiledFor = nullptr;
    bool hasCompiled = false;

    // Forgets the engine; the next compile makes a new one (a drawing window that never runs a
    // script never pays for one).
    void make()
    {
        compiled = QJSValue();
        maker = QJSValue();
        bodyCheck = QJSValue();
        js.reset();
        bridge.reset();
        hasCompiled = false;
        compiledFor = nullptr;
    }
    QJSEngine& engine()
    {
        if (!js) {
            // Only the language itself: no console, no translation, no Qt extensions.
            js = std::make_unique<QJSEngine>();
            bridge = std::make_unique<ScriptBridge>();
            QJSEngine::setObjectOwnership(bridge.get(), QJSEngine::CppOwnership);
            bodyCheck = js->globalObject().property(QStringLiteral("Function"));
            maker = js->evaluate(QLatin1String(engineSetUp), QStringLiteral("vk-script-scope"), 1)
                        .call({ js->globalObject() });
            bridge->HandleMaker = maker.property(QStringLiteral("handle"));
        }
        return *js;
    }
};

ScriptEngine::ScriptEngine()
    : d(std::make_unique<Impl>())
{
    d->make();
}

ScriptEngine::~ScriptEngine()
{
    d->make();
}

namespace {

const QString scriptFile = QStringLiteral("vk-user-script");

// The line of the user's script an error happened on: the error's own line when it was raised
// in the script, else that of the script's frame nearest the error (an error raised by a method
// of the context comes from the scope's code, called from the script's line). Within 1 and the
// script's last line (a missing closing brace is found after it).
int64_t lineOf(const QJSValue& error, const QString& source)
{
    int64_t line = 0;
    const QString file = error.property(QStringLiteral("fileName")).toString();
    if (file.endsWith(scriptFile))
        line = static_cast<int64_t>(error.property(QStringLiteral("lineNumber")).toNumber());
    else {
        static const QRegularExpression frame(
            QRegularExpression::escape(scriptFile) + QStringLiteral(":(\\d+)"));
        const QRegularExpressionMatch m = frame.match(error.property(QStringLiteral("stack")).toString());
        if (m.hasMatch())
            line = m.captured(1).toLongLong();
    }
    const int64_t last = source.count(QLatin1Char('\n')) + 1;
    return std::clamp<int64_t>(line, 1, last);
}

// The spellings of the context's members that the scope holds: each name as written, in lower
// case, and as the script's text writes it (an identifier of the text that is a member's name
// in some case). With the canonical name and whether it is a method.
struct Spellings {
    QStringList spelling, name;
    QList<bool> method;
};

// The identifiers of a script's text.
QStringList wordsOf(const QString& source)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*"));
    QSet<QString> seen;
    QStringList words;
    for (auto m = word.globalMatch(source); m.hasNext();) {
        const QString w = m.next().captured(0);
        if (!seen.contains(w)) {
            seen.insert(w);
            words.append(w);
        }
    }
    return words;
}

Spellings spellingsFor(ScriptContext* context, const QStringList& words)
{
    Spellings s;
    if (context == nullptr)
        return s;
    QHash<QString, QString> byLower;
    QHash<QString, bool> isMethod;
    for (const QString& name : context->Members()) {
        byLower.insert(name.toLower(), name);
        isMethod.insert(name, context->IsMethod(name));
    }
    QSet<QString> seen;
    const auto add = [&](const QString& spelling, const QString& name) {
        if (seen.contains(spelling))
            return;
        seen.insert(spelling);
        s.spelling.append(spelling);
        s.name.append(name);
        s.method.append(isMethod.value(name));
    };
    for (auto it = byLower.cbegin(); it != byLower.cend(); ++it) {
        add(it.value(), it.value());
        add(it.key(), it.value());
    }
    for (const QString& w : words) {
        const auto found = byLower.constFind(w.toLower());
        if (found != byLower.cend())
            add(w, found.value());
    }
    return s;
}

} // namespace

// Compiles on the script stack, under the watchdog. The text is first built alone as the body
// of a function, which runs nothing and fails for a text that closes braces it did not open;
// only then is it put inside the scope's wrapper, which it can no longer leave.
bool ScriptEngine::compileHere()
{
    d->hasCompiled = false;
    d->compiled = QJSValue();
    QJSEngine& js = d->engine();
    js.setInterrupted(false);
    Watchdog::instance().start(&js, TimeLimitMs, ClockMs);
    QJSValue error;
    bool escapes = false;
    const QJSValue alone = d->bodyCheck.callAsConstructor({ QJSValue(Source) });
    if (alone.isError()) {
        // The engine's own message and line, from a program whose first statement throws, so
        // that nothing of it runs even when it parses.
        const QJSValue told = js.evaluate(
            QStringLiteral("throw 0; (function () { ") + Source + QStringLiteral("\n})"), scriptFile, 1);
        escapes = !(told.isError() && told.errorType() == QJSValue::SyntaxError);
        error = escapes ? alone : told;
    } else {
        // The script's text starts on the wrapper's first line, so its lines keep their numbers.
        const QJSValue f = js.evaluate(
            QStringLiteral("(function (vk_scope) { with (vk_scope) { ") + Source + QStringLiteral("\n} })"),
            scriptFile, 1);
        if (f.isError())
            error = f;
        else
            d->compiled = f;
    }
    mInterrupted = Watchdog::instance().stop();
    js.setInterrupted(false);
    if (mInterrupted || !error.isUndefined()) {
        d->compiled = QJSValue();
        mState = 3;
        if (CompilerError) {
            const QString message = mInterrupted ? stoppedMessage()
                : escapes ? QStringLiteral("the script closes a brace that it did not open")
                          : error.property(QStringLiteral("message")).toString();
            CompilerError(this, mInterrupted || escapes ? 1 : lineOf(error, Source), 1, message);
        }
        return false;
    }
    d->compiledSource = Source;
    d->compiledFor = Context;
    d->hasCompiled = true;
    mState = 2;
    return true;
}

QString ScriptEngine::stoppedMessage()
{
    return QStringLiteral("The script was stopped (Escape, or more than %1 s)").arg(TimeLimitMs / 1000.0);
}

bool ScriptEngine::Running()
{
    return Watchdog::instance().watching();
}

// One script at a time: a second one started from inside a run (by a method of the context)
// would take the watchdog from the first, which then ran on unwatched and could no longer be
// stopped, even with Escape.
void ScriptEngine::refuseInsideARun()
{
    if (Running())
        throw RuntimeException(QStringLiteral("A script cannot start a script while it runs"));
}

bool ScriptEngine::Precompile(int64_t)
{
    refuseInsideARun();
    mInterrupted = false;
    bool compiled = false;
    OnScriptStack([&] { compiled = compileHere(); });
    return compiled;
}

void ScriptEngine::Run()
{
    refuseInsideARun();
    mInterrupted = false;
    OnScriptStack([&] { runHere(); });
}

void ScriptEngine::runHere()
{
    if (!d->hasCompiled || d->compiledSource != Source || d->compiledFor != Context) {
        if (!compileHere())
            return;
    }
    QJSEngine& js = d->engine();
    d->bridge->Context = Context;
    d->bridge->Forget();
    d->bridge->Words = wordsOf(Source);
    const Spellings names = spellingsFor(Context, d->bridge->Words);
    QJSValue methods = js.newArray(static_cast<uint>(names.method.size()));
    for (qsizetype i = 0; i < names.method.size(); ++i)
        methods.setProperty(static_cast<quint32>(i), names.method[i]);
    js.setInterrupted(false);
    mState = 1;
    Watchdog::instance().start(&js, TimeLimitMs, ClockMs);
    // The scope is made under the watchdog too: it runs the language's code, which an earlier
    // script may have changed.
    const QJSValue scope = d->maker.call({ js.newQObject(d->bridge.get()), js.toScriptValue(names.spelling),
        js.toScriptValue(names.name), methods });
    const QJSValue result = scope.isError() ? scope : d->compiled.call({ scope });
    mInterrupted = Watchdog::instance().stop();
    js.setInterrupted(false);
    if (result.isError() || mInterrupted) {
        mState = 3;
        if (RuntimeError)
            RuntimeError(this, lineOf(result, Source),
                RuntimeException(mInterrupted ? stoppedMessage() : result.toString()));
        return;
    }
    mState = 2;
}

void ScriptEngine::Reset()
{
    d->make();
    mState = 0;
    mInterrupted = false;
}

ScriptEngine::NativeCall::NativeCall()
{
    Watchdog::instance().enterContext();
}

ScriptEngine::NativeCall::~NativeCall()
{
    Watchdog::instance().leaveContext();
}

ScriptEngine::UserWait::UserWait()
{
    Watchdog::instance().waitForUser();
}

ScriptEngine::UserWait::~UserWait()
{
    Watchdog::instance().userAnswered();
}

void ScriptEngine::StopRunning()
{
    Watchdog::instance().fire();
}

} // namespace vk
