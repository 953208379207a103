#pragma once

// The engine that runs the users' scripts: JavaScript in a QJSEngine of its own, one engine per
// drawing window, so that what a script leaves in its variables stays with that window.
//
// A script sees one context object and nothing else of the program: its unqualified names reach
// the context's public properties and invokable methods, without regard to letter case
// ("add_line" is Add_Line), before the language's own globals. The engine offers no module
// loading, no file, network or process access and no Qt object beyond the context; what the
// language itself has (Math, String, arrays, JSON) is there.
//
// Errors come out as two events, each with the line of the script it happened on, counted from 1
// as the user wrote it: a compile error (a syntax error; the script does not run at all) and a
// run-time error (the script ran up to that line; what it did before stays done). A run that
// goes on longer than TimeLimitMs is stopped by a watchdog thread: the whole run counts, the time
// spent in the context's own methods included, but not the time a dialog waits for the user. A
// run is not stopped inside a method of the context: one that passes the limit there stops as it
// returns to the script. One in which the user presses Escape is stopped at its next call of a
// context method; Escape in a dialog that a method opened (a message, a question, a file
// dialog) closes the dialog and stops the run as the method returns, so that a script that opens
// dialogs in a loop ends at the first Escape. A run may not make the program grow by more memory
// than MemoryLimitMB (or three quarters of what the system had free as it began): it is stopped
// once it has grown by a third of that, so that the step of the engine it is in then, which may
// make twice what the run holds (a text made of two texts), still ends within it. Each is
// reported as a run-time error, and Interrupted() then tells the caller. The language's calls
// that the engine makes in one step, which no stop reaches until they end (a sort, a global
// replace in a long text), run as the language's own steps, so that a stop lands within them.

#include "platform/base/Exceptions.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include <QStringList>
#include <QVariant>

class QJSEngine;
class QObject;

namespace vk {

// What a script may reach: a table of named members, properties and methods, that the engine
// looks up without regard to letter case. Values cross as QVariant: numbers, Booleans, texts and
// lists of them. A member raises RuntimeException for arguments it cannot take; the script then
// stops with a run-time error on its line.
class ScriptContext {
public:
    virtual ~ScriptContext() = default;
    // Every member's name as written; names that differ only in case are not allowed. An engine
    // reads the members and which are methods once for each context it runs in.
    virtual QStringList Members() const = 0;
    virtual bool IsMethod(const QString& name) const = 0;
    virtual QVariant Get(const QString& name) = 0;
    virtual void Set(const QString& name, const QVariant& value) = 0;
    virtual QVariant Call(const QString& name, const QVariantList& arguments) = 0;
};

class ScriptEngine {
public:
    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // The program text; a change takes effect at the next Precompile or Run.
    QString Source;
    // What the script's names reach; not owned, and it must outlive the runs.
    ScriptContext* Context = nullptr;

    // Compiles Source for the context (the level is accepted for the callers' sake: there is one
    // way of compiling). A syntax error is reported through CompilerError. True when it compiled.
    bool Precompile(int64_t level = 2);
    // Runs the compiled script, compiling it first when Source or Context changed since.
    void Run();
    // Forgets the compiled script, every variable that scripts left in the engine and whatever
    // they changed of the language's own objects: the next script finds the engine as it was
    // made (the same engine, put back, where nothing of it is beyond putting back).
    void Reset();
    // Whether a script of any engine is being compiled or run; Precompile and Run then raise
    // RuntimeException, as one script runs at a time.
    static bool Running();

    // 0 idle, 1 running, 2 compiled and waiting for a run, 3 stopped by an error.
    int64_t State() const { return mState; }
    // Whether the last run was stopped by the watchdog.
    bool Interrupted() const { return mInterrupted; }

    std::function<void(ScriptEngine*, int64_t line, int64_t errorNumber, const QString& message)>
        CompilerError;
    std::function<void(ScriptEngine*, int64_t line, const RuntimeException& error)> RuntimeError;

    // Stops the script that is running, as the watchdog does (the context's methods call it when
    // the user presses Escape).
    static void StopRunning();

    // The time a run may take before the watchdog stops it, in milliseconds.
    static int64_t TimeLimitMs;
    // The memory a run may add to the program's, in megabytes; the watchdog stops it at a third.
    static int64_t MemoryLimitMB;
    // The clock a run's time is read on, in milliseconds (called from the watchdog's thread
    // too); the steady clock when empty.
    static std::function<int64_t()> ClockMs;
    // The memory the system could still give, in bytes, or -1 where it does not tell (called as a
    // run begins); MemoryTheSystemCanGive() when empty.
    static std::function<int64_t()> FreeMemoryBytes;

    // Held by the context's methods while they run: the watchdog leaves the run alone until the
    // method returns to the script, and stops it there when it has passed its limit.
    class NativeCall {
    public:
        NativeCall();
        ~NativeCall();
        NativeCall(const NativeCall&) = delete;
        NativeCall& operator=(const NativeCall&) = delete;
    };

    // While one of these lives, the running script's clock stands still: a dialog waiting for
    // the user holds one (a user reading a question is no runaway script). Escape typed
    // meanwhile stops the run as the dialog's method returns.
    class UserWait {
    public:
        UserWait();
        ~UserWait();
        UserWait(const UserWait&) = delete;
        UserWait& operator=(const UserWait&) = delete;

    private:
        std::unique_ptr<QObject> mEscape;
    };

private:
    static void refuseInsideARun();
    bool compileHere();
    void runHere();
    QString stoppedMessage() const;
    void stopWatching(QJSEngine& js);
    struct Impl;
    std::unique_ptr<Impl> d;
    int64_t mState = 0;
    bool mInterrupted = false;
    bool mOverMemory = false;
};

} // namespace vk
