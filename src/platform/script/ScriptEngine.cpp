// The script engine: QJSEngine with a case-insensitive scope over the context's table, a
// watchdog thread that stops a runaway script, and errors reported with the user's line numbers.

#include "platform/script/ScriptEngine.h"

#include "platform/script/ScriptBridge.h"

#include <QJSEngine>
#include <QRegularExpression>

#include <algorithm>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vk {

int64_t ScriptEngine::TimeLimitMs = 10000;

namespace {

using Clock = std::chrono::steady_clock;

// The one watchdog: it watches the engine that runs a script (one at a time, on the GUI thread)
// and interrupts it when its script time passes the limit. QJSEngine::setInterrupted may be
// called from any thread.
class Watchdog {
public:
    static Watchdog& instance()
    {
        static Watchdog dog;
        return dog;
    }

    void start(QJSEngine* engine, int64_t limitMs)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mThread.joinable())
            mThread = std::thread([this] { loop(); });
        mEngine = engine;
        mLimit = std::chrono::milliseconds(limitMs);
        mSpent = Clock::duration::zero();
        mStart = Clock::now();
        mPaused = 0;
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

    // True when the watchdog stopped the run.
    bool stop()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEngine = nullptr;
        return mFired;
    }

    void pause()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine != nullptr && mPaused++ == 0)
            mSpent += Clock::now() - mStart;
    }

    void resume()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine != nullptr && mPaused > 0 && --mPaused == 0)
            mStart = Clock::now();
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

    void loop()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mQuit) {
            mWake.wait_for(lock, std::chrono::milliseconds(20));
            if (mEngine == nullptr || mPaused > 0 || mFired)
                continue;
            if (mSpent + (Clock::now() - mStart) > mLimit) {
                mEngine->setInterrupted(true);
                mFired = true;
            }
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::thread mThread;
    QJSEngine* mEngine = nullptr;
    Clock::duration mLimit {};
    Clock::duration mSpent {};
    Clock::time_point mStart {};
    int mPaused = 0;
    bool mFired = false;
    bool mQuit = false;
};

// The scope of a script: a proxy whose names are the context's members, found whatever their
// case, each read, write and call going through the bridge. Names it does not hold fall through
// to the language's globals.
const char* const scopeMaker = R"JS((function (bridge, members, methods) {
    var names = Object.create(null);
    for (var i = 0; i < members.length; i++)
        names[members[i].toLowerCase()] = members[i];
    var calls = Object.create(null);
    for (var j = 0; j < methods.length; j++) {
        (function (name) {
            calls[name] = function () { return bridge.call(name, Array.prototype.slice.call(arguments)); };
        })(methods[j]);
    }
    return new Proxy(Object.create(null), {
        has: function (t, k) { return typeof k === "string" && (k.toLowerCase() in names); },
        get: function (t, k) {
            if (typeof k !== "string" || !(k.toLowerCase() in names))
                return undefined;
            var n = names[k.toLowerCase()];
            return (n in calls) ? calls[n] : bridge.get(n);
        },
        set: function (t, k, v) {
            var n = names[k.toLowerCase()];
            if (n in calls)
                throw new TypeError(n + " is a method");
            bridge.set(n, v);
            return true;
        }
    });
}))JS";

} // namespace

struct ScriptEngine::Impl {
    std::unique_ptr<QJSEngine> js;
    std::unique_ptr<ScriptBridge> bridge;
    QJSValue compiled; // the script as a function of its scope
    QString compiledSource;
    ScriptContext* compiledFor = nullptr;
    bool hasCompiled = false;

    // Forgets the engine; the next compile makes a new one (a drawing window that never runs a
    // script never pays for one).
    void make()
    {
        compiled = QJSValue();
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
    d->compiled = QJSValue();
}

namespace {

const QString scriptFile = QStringLiteral("vk-user-script");
const QString scopeFile = QStringLiteral("vk-script-scope");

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

} // namespace

bool ScriptEngine::Precompile(int64_t)
{
    d->hasCompiled = false;
    d->compiled = QJSValue();
    // The script's text starts on the wrapper's first line, so its lines keep their numbers.
    const QString program
        = QStringLiteral("(function (vk_scope) { with (vk_scope) { ") + Source + QStringLiteral("\n} })");
    QJSValue f = d->engine().evaluate(program, scriptFile, 1);
    if (f.isError()) {
        mState = 3;
        if (CompilerError)
            CompilerError(this, lineOf(f, Source), 1, f.property(QStringLiteral("message")).toString());
        return false;
    }
    d->compiled = f;
    d->compiledSource = Source;
    d->compiledFor = Context;
    d->hasCompiled = true;
    mState = 2;
    return true;
}

void ScriptEngine::Run()
{
    mInterrupted = false;
    if (!d->hasCompiled || d->compiledSource != Source || d->compiledFor != Context) {
        if (!Precompile(2))
            return;
    }
    QJSEngine& js = d->engine();
    d->bridge->Context = Context;
    QStringList members;
    QStringList methods;
    if (Context != nullptr) {
        members = Context->Members();
        for (const QString& name : members) {
            if (Context->IsMethod(name))
                methods.append(name);
        }
    }
    const QJSValue maker = js.evaluate(QLatin1String(scopeMaker), scopeFile, 1);
    QJSEngine::setObjectOwnership(d->bridge.get(), QJSEngine::CppOwnership);
    const QJSValue scope = maker.call(
        { js.newQObject(d->bridge.get()), js.toScriptValue(members), js.toScriptValue(methods) });
    js.setInterrupted(false);
    mState = 1;
    Watchdog::instance().start(&js, TimeLimitMs);
    const QJSValue result = d->compiled.call({ scope });
    mInterrupted = Watchdog::instance().stop();
    js.setInterrupted(false);
    if (result.isError() || mInterrupted) {
        mState = 3;
        if (RuntimeError) {
            const QString message = mInterrupted
                ? QStringLiteral("The script was stopped (Escape, or more than %1 s)")
                      .arg(TimeLimitMs / 1000.0)
                : result.toString();
            RuntimeError(this, lineOf(result, Source), RuntimeException(message));
        }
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
    Watchdog::instance().pause();
}

void ScriptEngine::StopRunning()
{
    Watchdog::instance().fire();
}

ScriptEngine::NativeCall::~NativeCall()
{
    Watchdog::instance().resume();
}

} // namespace vk
