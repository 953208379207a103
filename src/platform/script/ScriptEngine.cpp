// The script engine: QJSEngine with a case-insensitive scope over the context's table, a
// watchdog thread that stops a runaway script, and errors reported with the user's line numbers.

#include "platform/script/ScriptEngine.h"

#include "platform/base/Exceptions.h"
#include "platform/base/MemoryLeft.h"
#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptStack.h"

#include <QHash>
#include <QSet>

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QKeyEvent>
#include <QRegularExpression>

#include <algorithm>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace vk {

int64_t ScriptEngine::TimeLimitMs = 10000;
int64_t ScriptEngine::MemoryLimitMB = 2048;
std::function<int64_t()> ScriptEngine::ClockMs;
std::function<int64_t()> ScriptEngine::FreeMemoryBytes;

namespace {

using Clock = std::chrono::steady_clock;

int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// The program's resident memory in bytes (0 where the system does not tell).
int64_t residentBytes()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return 0;
    long long pages = 0, resident = 0;
    const bool read = std::fscanf(f, "%lld %lld", &pages, &resident) == 2;
    std::fclose(f);
    return read ? resident * 4096 : 0;
}

// The one watchdog: it watches the engine that runs a script (one at a time, on the GUI thread)
// and interrupts it when the run's time passes the limit, or when the program has grown by more
// memory than a run may take (MemoryLimitMB, and never more than three quarters of what the
// system had free as the run began): the engine itself bounds neither, and a script that fills its
// variables would otherwise take the machine's memory until the system ended the program, with
// every unsaved drawing. The engine makes some things in one step that no stop reaches until it
// ends: a text made of two texts is copied whole, so `s = s + s` takes twice what the run holds
// in its last step. A run is therefore stopped once it has grown by a third of the bound
// (kStepReserve), and the memory is looked at every few milliseconds, so that the step it is in
// then still ends within the bound. The run's time is all of it, the time in the context's methods
// included, but for the time a dialog waits for the user. A run is never interrupted inside a
// method of the context (the method may itself need the engine): one that passes a limit there
// is stopped as it returns to the script. QJSEngine::setInterrupted may be called from any
// thread.
class Watchdog {
public:
    // The part of the bound a run may hold before it is stopped: one in kStepReserve.
    static constexpr int64_t kStepReserve = 3;
    // How often the memory is looked at, in milliseconds.
    static constexpr int64_t kMemoryLookMs = 5;

    static Watchdog& instance()
    {
        static Watchdog dog;
        return dog;
    }

    void start(QJSEngine* engine, int64_t limitMs, int64_t limitMB, const std::function<int64_t()>& clock,
        const std::function<int64_t()>& freeMemory)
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
        mOverMemory = false;
        mStopAsked = false;
        mStartBytes = residentBytes();
        mMemoryLimit = std::max<int64_t>(limitMB, 1) * 1024 * 1024;
        const int64_t free = freeMemory ? freeMemory() : MemoryTheSystemCanGive();
        if (free >= 0)
            mMemoryLimit = std::min(mMemoryLimit, std::max<int64_t>(free / 4 * 3, 64 * 1024 * 1024));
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

    // Stops the run as soon as it is back in the script (the user pressed Escape in a dialog
    // that a method of the context opened).
    void askStop()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mEngine == nullptr)
            return;
        mStopAsked = true;
        if (mInContext == 0)
            fireWhenOverLocked();
    }

    // Whether a script is being compiled or run.
    bool watching()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEngine != nullptr;
    }

    // True when the watchdog stopped the run; overMemory tells whether for its memory.
    bool stop(bool& overMemory)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEngine = nullptr;
        overMemory = mOverMemory;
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
        if (mFired)
            return;
        if (mOverMemory || mStopAsked || (mWaiting == 0 && mSpentMs + (mClock() - mStartMs) > mLimitMs)) {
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
            mWake.wait_for(lock, std::chrono::milliseconds(std::min<int64_t>(mLimitMs, kMemoryLookMs)));
            // The memory is read here only, never on the script's own thread; a run inside a
            // method of the context is stopped as it returns to the script.
            lock.unlock();
            const int64_t resident = residentBytes();
            lock.lock();
            if (mEngine == nullptr)
                continue;
            if (mStartBytes > 0 && resident - mStartBytes > mMemoryLimit / kStepReserve)
                mOverMemory = true;
            if (mInContext > 0)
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
    int64_t mStartBytes = 0;
    int64_t mMemoryLimit = 0;
    int mWaiting = 0;
    int mInContext = 0;
    bool mFired = false;
    bool mOverMemory = false;
    bool mStopAsked = false;
    bool mQuit = false;
};

// The program made once in each engine, before any script runs, which returns the maker of a
// script's scope: EngineSetUp.js, kept as a resource of its own, which says what it does.
const QString& engineSetUp()
{
    static const QString program = [] {
        QFile file(QStringLiteral(":/script/EngineSetUp.js"));
        if (!file.open(QIODevice::ReadOnly))
            throw vk::RuntimeException(QStringLiteral("The program that readies the script engine is missing."));
        return QString::fromUtf8(file.readAll());
    }();
    return program;
}

} // namespace

struct ScriptEngine::Impl {
    std::unique_ptr<QJSEngine> js;
    std::unique_ptr<ScriptBridge> bridge;
    QJSValue maker; // makes a run's scope (engineSetUp)
    QJSValue putBack; // puts the engine back as it was made (engineSetUp)
    QJSValue bodyCheck; // the language's Function constructor, as the engine began
    QJSValue compiled; // the script as a function of its scope
    QString compiledSource;
    ScriptContext* compiledFor = nullptr;
    bool hasCompiled = false;
    // Whether any of the language's code ran in the engine since it was made or put back: a
    // script that only compiled (or failed to) changed nothing there.
    bool ran = false;
    // The members of the context the engine last ran in by their names in lower case, and
    // whether each is a method: read once for that context (a reset of the engine keeps them).
    struct MemberIndex {
        QHash<QString, QString> byLower;
        QHash<QString, bool> isMethod;
    };
    ScriptContext* indexed = nullptr;
    MemberIndex members;

    const MemberIndex& membersOf(ScriptContext& context)
    {
        if (indexed != &context) {
            members = MemberIndex();
            for (const QString& name : context.Members()) {
                members.byLower.insert(name.toLower(), name);
                members.isMethod.insert(name, context.IsMethod(name));
            }
            indexed = &context;
        }
        return members;
    }

    // Forgets the engine; the next compile makes a new one (a drawing window that never runs a
    // script never pays for one).
    void make()
    {
        compiled = QJSValue();
        maker = QJSValue();
        putBack = QJSValue();
        bodyCheck = QJSValue();
        js.reset();
        bridge.reset();
        hasCompiled = false;
        compiledFor = nullptr;
        ran = false;
    }
    QJSEngine& engine()
    {
        if (!js) {
            // Only the language itself: no console, no translation, no Qt extensions.
            js = std::make_unique<QJSEngine>();
            bridge = std::make_unique<ScriptBridge>();
            QJSEngine::setObjectOwnership(bridge.get(), QJSEngine::CppOwnership);
            bodyCheck = js->globalObject().property(QStringLiteral("Function"));
            maker = js->evaluate(engineSetUp(), QStringLiteral("vk-script-scope"), 1)
                        .call({ js->globalObject() });
            bridge->HandleMaker = maker.property(QStringLiteral("handle"));
            putBack = maker.property(QStringLiteral("putBack"));
        }
        return *js;
    }
    // Forgets the compiled script and what the runs left in the engine: the engine stays when
    // everything of it is put back as it was made, else it goes (a run that the watchdog stopped
    // may have left the engine's own state half changed: it goes too). An engine in which no
    // script ran is as it was: going over the language's objects to put them back took longer
    // than compiling most scripts.
    void forget(bool stopped)
    {
        compiled = QJSValue();
        hasCompiled = false;
        compiledFor = nullptr;
        if (!js)
            return;
        bridge->Forget();
        if (stopped || (ran && !putBack.call().toBool()))
            make();
        ran = false;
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

// The spellings of the context's members that the scope holds, with the canonical name and
// whether it is a method.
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

// Whether a script can reach names of its scope that its text does not write: by eval of a text
// it makes, through the wrapper's arguments or its scope's own name, or by an identifier written
// with escapes. Any other name a script resolves is an identifier of its text.
bool reachesUnwrittenNames(const QString& source, const QStringList& words)
{
    for (const char* road : { "eval", "arguments", "vk_scope" }) {
        if (words.contains(QLatin1String(road)))
            return true;
    }
    return source.contains(QLatin1String("\\u"));
}

// Each member that the script's text names, as the text writes it (an identifier of the text
// that is a member's name in some case): the script finds no other name of the scope. A script
// that reaches names beyond its text finds every member as written and in lower case too.
// Building an accessor for each spelling of every member took longer than most scripts run.
Spellings spellingsFor(const QHash<QString, QString>& byLower, const QHash<QString, bool>& isMethod,
    const QString& source, const QStringList& words)
{
    Spellings s;
    QSet<QString> seen;
    const auto add = [&](const QString& spelling, const QString& name) {
        if (seen.contains(spelling))
            return;
        seen.insert(spelling);
        s.spelling.append(spelling);
        s.name.append(name);
        s.method.append(isMethod.value(name));
    };
    if (reachesUnwrittenNames(source, words)) {
        for (auto it = byLower.cbegin(); it != byLower.cend(); ++it) {
            add(it.value(), it.value());
            add(it.key(), it.value());
        }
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
    Watchdog::instance().start(&js, TimeLimitMs, MemoryLimitMB, ClockMs, FreeMemoryBytes);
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
        // A text that closes the brace around it parses as a program of its own, whose
        // declarations the engine makes before its first statement throws.
        d->ran = d->ran || escapes;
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
    stopWatching(js);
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

QString ScriptEngine::stoppedMessage() const
{
    if (mOverMemory)
        return QStringLiteral("The script was stopped: it took more memory than a script may take");
    return QStringLiteral("The script was stopped (Escape, or more than %1 s)").arg(TimeLimitMs / 1000.0);
}

// Ends the watch of a compile or a run. What a script stopped for its memory left behind is
// given back before the user goes on.
void ScriptEngine::stopWatching(QJSEngine& js)
{
    mInterrupted = Watchdog::instance().stop(mOverMemory);
    js.setInterrupted(false);
    if (mOverMemory)
        js.collectGarbage();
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

namespace {

// What a script leaves for later, a promise's reactions, the engine runs from the event loop
// once the run is over: where no watchdog stops it (a loop without end
// there would hang the program) and no undo step holds what it changes. It never runs: the
// events that would run it are dropped while no script runs. (One due while the run is under
// way, when a dialog it opened lets events through, runs inside the run.)
class LeftForLater final : public QObject {
public:
    static void keepFromRunning()
    {
        static LeftForLater* filter = [] {
            auto* made = new LeftForLater(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        (void)filter;
    }

protected:
    // Sees every event of the program (paints and mouse moves too): the receiver's kind is asked
    // first, the run (under the watchdog's lock) only for the engine's reactions.
    bool eventFilter(QObject* receiver, QEvent*) override
    {
        if (receiver == nullptr || receiver->isWidgetType())
            return false;
        const QMetaObject* kind = receiver->metaObject();
        if (kind != mReactions) {
            if (mReactions != nullptr || std::strcmp(kind->className(), "QV4::Promise::ReactionHandler") != 0)
                return false;
            mReactions = kind;
        }
        return !ScriptEngine::Running();
    }

private:
    using QObject::QObject;
    const QMetaObject* mReactions = nullptr;
};

} // namespace

void ScriptEngine::runHere()
{
    LeftForLater::keepFromRunning();
    if (!d->hasCompiled || d->compiledSource != Source || d->compiledFor != Context) {
        if (!compileHere())
            return;
    }
    QJSEngine& js = d->engine();
    d->bridge->Context = Context;
    d->bridge->Forget();
    d->bridge->Words = wordsOf(Source);
    Spellings names;
    if (Context != nullptr) {
        const auto& members = d->membersOf(*Context);
        names = spellingsFor(members.byLower, members.isMethod, Source, d->bridge->Words);
    }
    QJSValue methods = js.newArray(static_cast<uint>(names.method.size()));
    for (qsizetype i = 0; i < names.method.size(); ++i)
        methods.setProperty(static_cast<quint32>(i), names.method[i]);
    js.setInterrupted(false);
    mState = 1;
    Watchdog::instance().start(&js, TimeLimitMs, MemoryLimitMB, ClockMs, FreeMemoryBytes);
    // The scope is made under the watchdog too: it runs the language's code, which an earlier
    // script may have changed.
    d->ran = true;
    const QJSValue scope = d->maker.call({ js.newQObject(d->bridge.get()), js.toScriptValue(names.spelling),
        js.toScriptValue(names.name), methods });
    const QJSValue result = scope.isError() ? scope : d->compiled.call({ scope });
    stopWatching(js);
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
    d->forget(mInterrupted || mOverMemory);
    mState = 0;
    mInterrupted = false;
    mOverMemory = false;
}

ScriptEngine::NativeCall::NativeCall()
{
    Watchdog::instance().enterContext();
}

ScriptEngine::NativeCall::~NativeCall()
{
    Watchdog::instance().leaveContext();
}

namespace {

// Watches the keys typed while a dialog waits for the user during a run: Escape (or Ctrl+.)
// closes the dialog as it always does, and stops the run as well. Without it a script that
// opened message boxes or dialogs in a loop could not be stopped: the time a dialog waits is not
// counted, and each Escape only brought up the next one.
class EscapeDuringWait final : public QObject {
public:
    EscapeDuringWait() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.key() == Qt::Key_Escape
                || (key.key() == Qt::Key_Period && key.modifiers().testFlag(Qt::ControlModifier)))
                Watchdog::instance().askStop();
        }
        return false;
    }
};

} // namespace

ScriptEngine::UserWait::UserWait()
{
    Watchdog::instance().waitForUser();
    if (QCoreApplication::instance() != nullptr && Watchdog::instance().watching())
        mEscape = std::make_unique<EscapeDuringWait>();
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
