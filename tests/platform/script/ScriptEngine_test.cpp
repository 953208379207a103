// The script engine: names of the context found whatever their case, values both ways, the two
// kinds of errors with the user's line numbers, a runaway script stopped by the watchdog wherever
// the stop lands, a text that cannot leave its wrapper, nesting deeper than the machine's stack
// stopped with a message, and nothing of the program reachable beyond the context.

#include "platform/script/ScriptEngine.h"

#include "TestInChild.h"
#include "support/ResidentMemory.h"

#include <QCoreApplication>
#include <QMap>
#include <QScopeGuard>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace {

// A context of two properties and two methods.
class Context : public vk::ScriptContext {
public:
    QStringList Members() const override
    {
        return { QStringLiteral("Total"), QStringLiteral("Name"), QStringLiteral("Add"),
            QStringLiteral("Fail") };
    }
    bool IsMethod(const QString& name) const override { return name == u"Add" || name == u"Fail"; }
    QVariant Get(const QString& name) override
    {
        return name == u"Total" ? QVariant(total) : QVariant(label);
    }
    void Set(const QString& name, const QVariant& value) override
    {
        if (name == u"Total")
            total = value.toDouble();
        else
            label = value.toString();
    }
    QVariant Call(const QString& name, const QVariantList& arguments) override
    {
        if (name == u"Fail")
            throw vk::OutOfBoundsException(QStringLiteral("no such object"));
        calls += 1;
        // The user presses Escape during the call numbered stopAt.
        if (calls == stopAt)
            vk::ScriptEngine::StopRunning();
        if (during)
            during();
        return arguments.value(0).toDouble() + arguments.value(1).toDouble();
    }
    double total = 0;
    QString label;
    int calls = 0;
    int stopAt = -1;
    // What a call does besides adding (the time it takes, on the test's clock).
    std::function<void()> during;
};

// A clock that stands still but when the test moves it, read by the watchdog's thread as well.
std::atomic<int64_t> clockMs { 0 };

// The time a thread of this process has spent in the program's own code (user time), in ms, read
// from any thread; -1 where the system does not tell.
int64_t userMsOfThread(long thread)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/stat", thread);
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr)
        return -1;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    // The fields after the name, which ends at the last ')': state, then eleven more, then utime.
    const char* rest = read ? std::strrchr(line, ')') : nullptr;
    unsigned long long ticks = 0;
    if (rest == nullptr
        || std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu", &ticks) != 1)
        return -1;
    return int64_t(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

class Engine : public ::testing::Test {
protected:
    Engine()
    {
        engine.Context = &context;
        engine.CompilerError = [this](vk::ScriptEngine*, int64_t line, int64_t, const QString& message) {
            compileLine = line;
            compileMessage = message;
        };
        engine.RuntimeError = [this](vk::ScriptEngine*, int64_t line, const vk::RuntimeException& e) {
            runLine = line;
            runMessage = e.Message();
        };
    }
    void run(const char* source)
    {
        engine.Source = QString::fromUtf8(source);
        engine.Run();
    }
    // Runs with a watchdog limit of a few milliseconds: the stop lands wherever the script is.
    void runStopped(const QString& source)
    {
        const int64_t limit = vk::ScriptEngine::TimeLimitMs;
        vk::ScriptEngine::TimeLimitMs = 3;
        engine.Source = source;
        engine.Run();
        vk::ScriptEngine::TimeLimitMs = limit;
    }
    Context context;
    vk::ScriptEngine engine;
    int64_t compileLine = 0, runLine = 0;
    QString compileMessage, runMessage;
};

TEST_F(Engine, TheContextsNamesAnswerInAnyCase)
{
    run("total = add(2, 3);\nNAME = 'x' + TOTAL;\nvar local = Add(1, 1);\nTotal = Total + local;");
    EXPECT_EQ(context.total, 7);
    EXPECT_EQ(context.label, QStringLiteral("x5"));
    EXPECT_EQ(context.calls, 2);
    EXPECT_EQ(runLine + compileLine, 0) << runMessage.toStdString() << compileMessage.toStdString();
    EXPECT_EQ(engine.State(), 2);
}

TEST_F(Engine, ErrorsCarryTheLineTheUserWrote)
{
    run("total = 1;\ntotal = 2;\ntotal = (3;\n");
    EXPECT_EQ(compileLine, 3);
    EXPECT_EQ(context.total, 0) << "a script that does not compile does not run";

    run("total = 1;\nfail();\ntotal = 3;");
    EXPECT_EQ(runLine, 2);
    EXPECT_TRUE(runMessage.contains(QStringLiteral("no such object"))) << runMessage.toStdString();
    EXPECT_EQ(context.total, 1) << "what ran before the error stays done";

    runLine = 0;
    run("total = 1;\n\nnoSuchThing();");
    EXPECT_EQ(runLine, 3);
    run("add = 4;");
    EXPECT_EQ(runLine, 1) << "a method is not a variable";
}

TEST_F(Engine, PrecompileChecksTheSyntaxAndARunRunsTheCompiledScript)
{
    engine.Source = QStringLiteral("total = total + 1;");
    EXPECT_TRUE(engine.Precompile(2));
    EXPECT_EQ(context.total, 0) << "compiling runs nothing";
    engine.Run();
    engine.Run();
    EXPECT_EQ(context.total, 2);
    engine.Source = QStringLiteral("}");
    EXPECT_FALSE(engine.Precompile(2));
    EXPECT_EQ(compileLine, 1);
}

TEST_F(Engine, ARunawayScriptIsStoppedByTheWatchdog)
{
    const int64_t limit = vk::ScriptEngine::TimeLimitMs;
    vk::ScriptEngine::TimeLimitMs = 200;
    run("total = 1;\nwhile (true) {}\n");
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_TRUE(runMessage.contains(QStringLiteral("stopped"))) << runMessage.toStdString();
    EXPECT_EQ(context.total, 1);
    // Catching the stop does not keep a script going.
    run("while (true) { try { while (true) {} } catch (e) { total = total + 1; } }");
    vk::ScriptEngine::TimeLimitMs = limit;
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_LE(context.total, 2);
    // The engine runs the next script as usual.
    run("total = 5;");
    EXPECT_FALSE(engine.Interrupted());
    EXPECT_EQ(context.total, 5);
}

// Each stop is at a moment of its own, in the script's arithmetic, in a name's lookup, inside a
// method of the context or on the way back from one. In a child process, so that a crash is a
// failure of this test alone.
// The whole run counts, the time in the context's methods too: a script that loops over a slow
// method stops as the call that passes the limit returns to it. Only a dialog waiting for the
// user does not count.
TEST_F(Engine, TheTimeInTheContextsMethodsCountsButNotTheUsersAnswers)
{
    const int64_t limit = vk::ScriptEngine::TimeLimitMs;
    vk::ScriptEngine::TimeLimitMs = 2000;
    vk::ScriptEngine::ClockMs = [] { return clockMs.load(); };
    const auto restore = qScopeGuard([limit] {
        vk::ScriptEngine::TimeLimitMs = limit;
        vk::ScriptEngine::ClockMs = nullptr;
    });

    context.during = [] { clockMs += 1000; };
    run("for (var i = 0; i < 10; i++) add(0, 0);");
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_TRUE(runMessage.contains(QStringLiteral("stopped"))) << runMessage.toStdString();
    EXPECT_EQ(context.calls, 3) << "2 s of calls are within the limit, the third passes it";

    // An answer the user takes long over is no runaway script; the calls around it still count.
    context.calls = 0;
    runMessage.clear();
    context.during = [] {
        const vk::ScriptEngine::UserWait answering;
        clockMs += 60000;
    };
    run("for (var i = 0; i < 5; i++) add(0, 0);\ntotal = 7;");
    EXPECT_FALSE(engine.Interrupted()) << runMessage.toStdString();
    EXPECT_EQ(context.total, 7);
    context.during = [] {
        {
            const vk::ScriptEngine::UserWait answering;
            clockMs += 60000;
        }
        clockMs += 700;
    };
    run("for (var i = 0; i < 5; i++) add(0, 0);\ntotal = 8;");
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_EQ(context.total, 7);
    EXPECT_EQ(context.calls, 5 + 3);
}

TEST_F(Engine, StopsLandingAnywhereLeaveTheEngineWorking)
{
    if (!vktest::inOwnProcess())
        return;
    const QString runaways[] = {
        QStringLiteral("var n = 0; for (;;) { n = n + 1; }"),
        QStringLiteral("var list = []; for (;;) { list.push(Total); list.push(name); if (list.length > 1000) "
                       "list = []; }"),
        QStringLiteral("for (;;) { total = add(total, 1); }"),
    };
    for (int i = 0; i < 200; ++i) {
        for (const QString& source : runaways) {
            runStopped(source);
            ASSERT_TRUE(engine.Interrupted()) << i;
            ASSERT_EQ(engine.State(), 3);
        }
        // Escape, during the call numbered 1 to 20.
        context.calls = 0;
        context.stopAt = 1 + i % 20;
        run("for (;;) { total = add(total, 1); }");
        ASSERT_TRUE(engine.Interrupted()) << i;
        ASSERT_EQ(context.calls, context.stopAt);
        context.stopAt = -1;
    }
    runMessage.clear();
    run("total = add(40, 2);");
    EXPECT_FALSE(engine.Interrupted());
    EXPECT_EQ(context.total, 42);
}

// A text that closes the wrapper the engine puts around it would run at once, before any run
// and outside the watchdog: it is refused as not compiling, and nothing of it runs.
TEST_F(Engine, AScriptCannotCloseTheBracesItIsPutIn)
{
    for (const char* source : {
             "} }); for (;;) {} ; (function () { {",
             "} }); total = 9; (function () { {",
             "}); total = 9; if (0) (function () {",
             "} }), total = 9, (function () { {",
             "total = 9; }",
         }) {
        compileLine = 0;
        engine.Source = QString::fromUtf8(source);
        EXPECT_FALSE(engine.Precompile(2)) << source;
        EXPECT_EQ(compileLine, 1) << source;
        EXPECT_FALSE(compileMessage.isEmpty());
        EXPECT_EQ(context.total, 0) << source;
    }
    run("total = 2;");
    EXPECT_EQ(context.total, 2) << "the engine runs the next script";
    // Such a text parses as a program of its own, whose declarations the engine makes before its
    // first statement throws: a reset takes them away with the rest.
    engine.Reset();
    engine.Source = QStringLiteral("}); var leftVar = 1; function leftFunction() {} (function () {");
    EXPECT_FALSE(engine.Precompile(2));
    EXPECT_TRUE(compileMessage.contains(QStringLiteral("closes a brace"))) << compileMessage.toStdString();
    engine.Reset();
    run("total = typeof leftVar + ' ' + typeof leftFunction === 'undefined undefined' ? 3 : 4;");
    EXPECT_EQ(context.total, 3) << "a reset leaves nothing of a text that escaped its braces";
}

// The engine recurses for nestings that it does not bound itself: each is stopped with a
// message, or (a regular expression, bound functions) simply works, and the engine goes on. The
// wrapper bounds those the engine would crash on (arrays' texts, flattening, the values handed to
// the context, proxies); the others reach the engine's own limits, which stop the script with the
// engine's message (the depth of calls, of a text's nesting, of JSON).
TEST_F(Engine, NestingDeeperThanTheStackStopsTheScriptWithAMessage)
{
    const char* const nested = "var a = []; for (var i = 0; i < 100000; i++) a = [a];\n";
    struct Case {
        const char* what;
        const char* source;
    };
    const Case stopped[] = {
        { "text of an array", "String(a);" },
        { "join", "a.join();" },
        { "text for the locale", "a.toLocaleString();" },
        { "flattening", "a.flat(Infinity);" },
        { "an argument of a method", "add(a, 1);" },
        { "a property's value", "name = a;" },
        { "proxies of proxies", "var p = {}; for (var i = 0; i < 100000; i++) p = new Proxy(p, {}); p.x;" },
        { "proxies as handlers", "var h = {}; for (var i = 0; i < 100000; i++) h = new Proxy({}, h); h.x;" },
        // Those that reach the engine's own limits, each with its own message.
        { "sorting", "[a, a].sort();" },
        { "text of objects", "var o = {}; for (var i = 0; i < 100000; i++) o = { o: o }; JSON.stringify(o);" },
        { "a text nested past the parser's depth", "eval('['.repeat(100000) + ']'.repeat(100000));" },
        { "JSON nested past its reader's depth", "JSON.parse('['.repeat(100000) + ']'.repeat(100000));" },
    };
    for (const Case& c : stopped) {
        runLine = 0;
        runMessage.clear();
        run(QByteArray(QByteArray(nested) + c.source).constData());
        EXPECT_EQ(runLine, 2) << c.what << ": " << runMessage.toStdString();
        EXPECT_FALSE(runMessage.isEmpty()) << c.what;
        EXPECT_FALSE(engine.Interrupted()) << c.what;
    }
    runMessage.clear();
    run("total = new RegExp('('.repeat(50000) + 'a' + ')'.repeat(50000)).test('a') ? 1 : 0;\n"
        "var f = function () { return 1; }; for (var i = 0; i < 100000; i++) f = f.bind(null);\n"
        "total = total + f();\n"
        "name = [[1, 2], [3]].flat().join('-') + ',' + [[1, [2]], 3].flat(Infinity).length + [[1, "
        "2]].toLocaleString();");
    EXPECT_TRUE(runMessage.isEmpty()) << runMessage.toStdString();
    EXPECT_EQ(context.total, 2);
    EXPECT_EQ(context.label, QStringLiteral("1-2-3,31,2"));
}

// The scope holds the members that the text names; a script that reaches names its text does
// not write (eval of a text it makes, the wrapper's arguments, the scope by its name, an escaped
// identifier) finds every member all the same, as written and in lower case.
TEST_F(Engine, NamesTheTextDoesNotWriteAreFoundAllTheSame)
{
    struct Case {
        const char* source;
        double total;
        const char* label;
    };
    const Case cases[] = {
        { "eval('to' + 'tal = 5');", 5, "" },
        { "eval('na' + 'me = \"e\"');", 0, "e" },
        { "arguments[0]['To' + 'tal'] = 6;", 6, "" },
        { "vk_scope['na' + 'me'] = 'v'; vk_scope['ad' + 'd'](1, 1);", 0, "v" },
        { "\\u0074otal = \\u0061dd(4, 4);", 8, "" },
    };
    for (const Case& c : cases) {
        context.total = 0;
        context.label.clear();
        runMessage.clear();
        run(c.source);
        EXPECT_TRUE(runMessage.isEmpty()) << c.source << ": " << runMessage.toStdString();
        EXPECT_EQ(context.total, c.total) << c.source;
        EXPECT_EQ(context.label, QLatin1String(c.label)) << c.source;
    }
}

// Every object of the language that a script reaches from the global object, with its prototype,
// whether it takes more properties, each own property's key, attributes and value (an object by
// the order it is first met), and the last match RegExp tells.
const char* const languageAsFound = R"JS(name = (function (global) {
    var seen = new Map(), order = [], out = [];
    var id = function (v) {
        if ((typeof v !== 'object' || v === null) && typeof v !== 'function')
            return typeof v + ':' + String(v);
        if (!seen.has(v)) {
            seen.set(v, order.length);
            order.push(v);
        }
        return '#' + seen.get(v);
    };
    id(global);
    for (var i = 0; i < order.length; i++) {
        var o = order[i], line = [i + (Object.isExtensible(o) ? '+' : '-')];
        try { line.push(id(Object.getPrototypeOf(o))); } catch (e) { line.push('refused'); }
        Reflect.ownKeys(o).forEach(function (k) {
            var d = Object.getOwnPropertyDescriptor(o, k);
            line.push(String(k) + (d.enumerable ? 'e' : '') + (d.configurable ? 'c' : '') + (d.writable ? 'w' : '')
                + '=' + ('value' in d ? id(d.value) : id(d.get) + '/' + id(d.set)));
        });
        out.push(line.join(' '));
    }
    return out.join('\n') + '\n' + RegExp.$1 + '|' + RegExp.lastMatch + '|' + RegExp.input;
})(this);)JS";

// What a script changes of the language's own objects, the global object first among them, is
// gone after a reset, whether the engine can be put back or must be made anew: the next script
// finds the language as a new engine has it, the weak collections still out of its reach. A
// reaction a script left to a promise never runs.
TEST_F(Engine, AResetLeavesTheNextScriptNothingOfTheLastOne)
{
    run(languageAsFound);
    ASSERT_TRUE(runMessage.isEmpty()) << runMessage.toStdString();
    const QString asNew = context.label;
    ASSERT_GT(asNew.count(u'\n'), 200) << asNew.toStdString();
    const char* const changes[] = {
        "x = 1; this.y = 2; (0, eval)('var z = 3; function f() {}');",
        "Array.prototype.map = function () { return 'left'; }; Math.tau = 6.28; delete Math.sin;",
        "delete JSON.parse; JSON.parse = 1;",
        "Array.prototype.length = 3; Array.prototype[1] = 'left'; Array.prototype[Symbol.iterator] = null;",
        "Object.defineProperty(Array.prototype, 'join', { get: function () { return 1; } });",
        "var join = Array.prototype.join; Object.defineProperty(Array.prototype, 'join', { get: function () { return join; } });"
        " Object.defineProperty(Math, 'max', { enumerable: true, writable: false });",
        "Math.__defineGetter__('max', function () { return 1; }); String.prototype.__defineSetter__('x', function () {});",
        "Reflect.defineProperty(Function.prototype.call, 'name', { value: 'left' });"
        " Object.defineProperties(Date, { now: { value: 1, writable: false } });",
        "Object.defineProperty(Object.prototype, 'get', { value: 1, enumerable: true });"
        " Object.prototype.writable = false; Object.prototype.value = 'left';",
        "Object.setPrototypeOf(Array.prototype, null); String.prototype.__proto__ = Math;",
        "Object.defineProperty(WeakMap, 'kept', { value: 1, enumerable: true }); Object.setPrototypeOf(WeakSet, Array.prototype);",
        "WeakMap = Map; Proxy = Object; URL = String;",
        "Object.freeze(Array.prototype); Object.preventExtensions(Math);",
        "Object.defineProperty(this, 'fixed', { value: 1 }); Object.seal(JSON);",
        "delete this.Math; delete this.Infinity;",
        "/(le)ft/.exec('left');",
        "Promise.resolve().then(function () { total = 99; }); Promise = 1;",
    };
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        runMessage.clear();
        run(change);
        EXPECT_TRUE(runMessage.isEmpty()) << runMessage.toStdString();
        context.total = 0;
        engine.Reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(context.total, 0);
        run(languageAsFound);
        ASSERT_TRUE(runMessage.isEmpty()) << runMessage.toStdString();
        EXPECT_TRUE(context.label == asNew) << context.label.toStdString();
        run("total = 1;\nnew WeakMap();");
        EXPECT_TRUE(runMessage.contains(QStringLiteral("WeakMap is not available in scripts"))) << runMessage.toStdString();
        EXPECT_EQ(context.total, 1);
    }
}

// What a script leaves for later never runs after its run, where nothing would stop a loop
// without end nor hold its changes in the run's undo step: a promise's reactions.
TEST_F(Engine, WhatAScriptLeavesForLaterNeverRunsAfterItsRun)
{
    run("total = 1; Promise.resolve().then(function () { total = 99; });"
        " new Promise(function (resolve) { resolve(); }).then(function () { total = 98; });");
    EXPECT_TRUE(compileMessage.isEmpty()) << compileMessage.toStdString();
    EXPECT_TRUE(runMessage.isEmpty()) << runMessage.toStdString();
    EXPECT_EQ(context.total, 1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(context.total, 1);
    // The engine serves the next script as before.
    run("total = add(40, 2);");
    EXPECT_EQ(context.total, 42);
}

// A run that the watchdog stopped while it changed the language leaves nothing after a reset.
TEST_F(Engine, AResetAfterAStoppedRunLeavesNothingOfIt)
{
    run(languageAsFound);
    const QString asNew = context.label;
    runStopped(QStringLiteral("Array.prototype.left = 1; x = 2; for (;;) { Math.y = (Math.y || 0) + 1; }"));
    ASSERT_TRUE(engine.Interrupted());
    engine.Reset();
    run(languageAsFound);
    EXPECT_TRUE(context.label == asNew);
    run("total = add(40, 2);");
    EXPECT_EQ(context.total, 42);
}

TEST_F(Engine, NothingOfTheProgramIsReachableButTheContext)
{
    for (const char* probe : { "Qt", "console", "require", "XMLHttpRequest", "print", "gc" }) {
        run(QByteArray(QByteArray("name = typeof ") + probe + ";").constData());
        EXPECT_EQ(context.label, QStringLiteral("undefined")) << probe;
    }
}

} // namespace

namespace {

// One script at a time: a run or a compile started from inside a run (by a method of the
// context) is refused, and the script that called that method stops at its line with the
// reason, its watchdog still watching; the next run runs as always.
TEST_F(Engine, AScriptStartedInsideARunIsRefused)
{
    vk::ScriptEngine other;
    other.Context = &context;
    other.Source = QStringLiteral("Total = 5;");
    for (const bool compile : { false, true }) {
        SCOPED_TRACE(compile ? "compile" : "run");
        context.during = [&other, compile] {
            EXPECT_TRUE(vk::ScriptEngine::Running());
            if (compile)
                other.Precompile();
            else
                other.Run();
        };
        runMessage.clear();
        run("Total = 1;\nAdd(1, 2);\nTotal = 2;");
        EXPECT_EQ(runLine, 2);
        EXPECT_TRUE(runMessage.contains(QStringLiteral("cannot start a script while it runs")))
            << runMessage.toStdString();
        EXPECT_EQ(context.total, 1);
        EXPECT_EQ(other.State(), 0);
    }
    context.during = nullptr;
    EXPECT_FALSE(vk::ScriptEngine::Running());
    run("Total = 3;");
    EXPECT_EQ(context.total, 3);
}

} // namespace

namespace {

// The array methods and JSON.stringify that run as the language's own loops: over a length of
// billions each is stopped by the watchdog (they ran on past Escape for hours, fill took memory
// without end, copyWithin crashed), and on ordinary values each gives what the language says.
TEST_F(Engine, TheLanguagesLoopsOverHugeLengthsStopAndGiveWhatTheLanguageSays)
{
    const char* const huge = "var a = []; a.length = 4294967295; var g = { length: 1e15 };\n";
    for (const char* call :
        { "a.fill(0);", "a.includes(1);", "a.copyWithin(1, 0);", "a.forEach(function () {});",
            "a.filter(function () {});", "a.some(function () {});", "a.every(function () { return true; });",
            "a.reduce(function (x) { return x; }, 0);", "a.reduceRight(function (x) { return x; }, 0);",
            "JSON.stringify(a);", "JSON.stringify(a, ['x']);", "[].includes.call(g, 1);",
            "[].copyWithin.call(g, 1, 0);", "[].forEach.call(g, function () {});" }) {
        runStopped(QString::fromUtf8(huge) + QString::fromUtf8(call));
        EXPECT_TRUE(engine.Interrupted()) << call;
    }

    struct Case {
        const char* expression;
        const char* value;
    };
    const Case cases[] = {
        { "[1, 2, 3].filter(function (x, i, o) { return x > 1 && o[i] === x; }).join()", "2,3" },
        { "(function () { var n = 0; [1, , 3].forEach(function () { n++; }); return n; })()", "2" },
        { "[[1, 5].some(function (x) { return x > 4; }), [1, 5].every(function (x) { return x > 4; }), "
          "[].every(Number)]",
            "true,false,true" },
        { "[[1, 2, 3].reduce(function (s, x) { return s + x; }), [1, 2].reduce(function (s, x) { return s + "
          "x; }, 10),"
          " ['a', , 'b', 'c'].reduceRight(function (s, x) { return s + x; })]",
            "6,13,cba" },
        { "(function () { try { [, ,].reduce(Number); } catch (e) { return e.name; } })()", "TypeError" },
        { "(function () { try { [].forEach.call(null, Number); } catch (e) { return e.name; } })()",
            "TypeError" },
        { "(function () { try { [1].some(5); } catch (e) { return e.name; } })()", "TypeError" },
        { "[[1, NaN].includes(NaN), [1, 2, 3].includes(1, 1), [1, 2, 3].includes(3, -1), [, "
          "1].includes(undefined)]",
            "true,false,true,true" },
        { "[[1, 2, 3, 4].fill(0, 1, -1).join(), Array(3).fill(7).join(), [].fill.call({ length: 2 }, 1)[1]]",
            "1,0,0,4,7,7,7,1" },
        { "[[1, 2, 3, 4, 5].copyWithin(0, 3).join(''), [1, 2, 3, 4, 5].copyWithin(1, 0, 3).join(''),"
          " [1, 2, 3, 4, 5].copyWithin(-2, -3, -1).join(''), [1, , 3].copyWithin(2, 1).length]",
            "45345,11235,12334,3" },
        { "JSON.stringify({ a: [1, { b: 'x\"' }], c: undefined, d: function () {}, e: [undefined, NaN, -0] "
          "})",
            "{\"a\":[1,{\"b\":\"x\\\"\"}],\"e\":[null,null,0]}" },
        { "JSON.stringify({ a: [1, {}], b: [] }, null, 2)",
            "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": []\n}" },
        { "JSON.stringify({ a: 1, b: 2, c: { a: 5, z: 6 } }, ['a', 'c'], '-')",
            "{\n-\"a\": 1,\n-\"c\": {\n--\"a\": 5\n-}\n}" },
        { "JSON.stringify([new Number(3), new String('s'), new Boolean(false), { toJSON: function (k) { "
          "return 'k' + k; } }])",
            "[3,\"s\",false,\"k3\"]" },
        { "JSON.stringify({ a: 1, b: [2] }, function (k, v) { return typeof v === 'number' ? v * 2 : v; })",
            "{\"a\":2,\"b\":[4]}" },
        { "(function () { var o = {}; o.o = o; try { JSON.stringify(o); } catch (e) { return e.name; } })()",
            "TypeError" },
        { "[JSON.stringify(undefined), JSON.stringify('\\u2028')].join()", ",\"\u2028\"" },
        // The sort: the elements as texts, or by the comparison; stable; undefined after the
        // others and the holes at the end.
        { "[[3, 1, 10, 2, null, 'b'].sort().join(), [3, 1, 10, 2].sort(function (x, y) { return x - y; }).join(),"
          " [2, 1].sort(function () { return NaN; }).join()]",
            "1,10,2,3,b,,1,2,3,10,2,1" },
        { "(function () { var a = []; for (var i = 0; i < 1000; i++) a.push({ k: i % 3, i: i });"
          " a.sort(function (x, y) { return x.k - y.k; });"
          " return a.every(function (e, j) { return j === 0 || a[j - 1].k < e.k || a[j - 1].i < e.i; }); })()",
            "true" },
        { "(function () { var b = [3, , 1, undefined, 2]; b.length = 7; var o = { 0: 'b', 1: 'a', length: 2 };"
          " [].sort.call(o); return JSON.stringify(b.sort()) + (3 in b) + (4 in b) + o[0] + o[1]; })()",
            "[1,2,3,null,null,null,null]truefalseab" },
        { "(function () { var a = [], g = { length: 1e15, 7: 'b', 3e14: 'a' }; a[4294967294] = 'z'; a[5] = 'y';"
          " a.sort(); [].sort.call(g); return a[0] + a[1] + a.length + (5 in a) + g[0] + g[1] + (7 in g); })()",
            "yz4294967295falseabfalse" },
        { "(function () { try { [1, 2].sort(5); } catch (e) { return e.name; } })()", "TypeError" },
        { "(function () { try { [Symbol(), Symbol()].sort(); } catch (e) { return e.name; } })()", "TypeError" },
        // A global replace in a long text: templates, functions, the flags; the expression's
        // lastIndex 0 after it.
        { "(function () { var L = 'xy'.repeat(60000) + 'aXbXc'; var T = L.replace(/(X)(b)?/g, '<$2$1$01$10$3$$$&>');"
          " return T.slice(-32) + ' ' + T.length; })()",
            "xyxyxyxya<bXXX0$3$Xb><XXX0$3$X>c 120024" },
        { "(function () { var L = 'xy'.repeat(60000) + 'aXbXc'; var r = /x(y)/gi;"
          " var T = L.replace(r, function (m, p1, at, s) { return at % 3 === 0 ? p1 : m + s.length; });"
          " return T.slice(-34) + ' ' + T.length + ' ' + r.lastIndex; })()",
            "0005xy120005yxy120005xy120005aXbXc 340005 0" },
        { "(function () { var L = 'x'.repeat(100001) + 'ab'; var T = L.replace(/a|b/g, \"[$'|$`]\");"
          " return T.slice(100001 * 2 + 2).length + ' ' + T.slice(-12); })()",
            "100007 xxxxxxxxxxa]" },
        { "(function () { var L = 'ab'.repeat(60000) + 'c', q = 'q'.repeat(100001);"
          " return L.replace(/a/gy, 'Z').slice(0, 6) + L.replace(/(?:)/g, '-').length"
          " + /q/g[Symbol.replace](q, 'r').slice(-3) + q.replace(/q/, 'r').slice(0, 2); })()",
            "Zbabab240003rrrrq" },
        { "(function () { var u = 'x'.repeat(100001) + '\\ud83d\\ude00a'; return u.replace(/(?:)/gu, '-').length; })()",
            "200008" },
        { "(function () { var L = 'xy'.repeat(60000) + 'aXbXc'; return /X/[Symbol.split](L).length + ' '"
          " + /X/g[Symbol.match](L).length + ' ' + /X/[Symbol.split](L, 2)[1]; })()",
            "3 2 b" },
        // A limit gives that many pieces at most, by a text or an expression.
        { "(function () { var L = 'xy'.repeat(60000) + 'aXbXc';"
          " return [L.split('X', 2), /X/[Symbol.split](L, 2), L.split('X', 1), L.split(/X/, 3)]"
          ".map(function (p) { return p.length + p[p.length - 1].slice(-1); }).join(); })()",
            "2b,2b,1a,3c" },
    };
    for (const Case& c : cases) {
        runMessage.clear();
        run(QByteArray(QByteArray("name = String(") + c.expression + ");").constData());
        EXPECT_TRUE(runMessage.isEmpty()) << c.expression << ": " << runMessage.toStdString();
        EXPECT_EQ(context.label, QString::fromUtf8(c.value)) << c.expression;
    }
}

// The engine's own sort and global replace ran to their end through a stop: the default sort
// of 300,000 numbers for seconds (of three million for minutes), a sort by the script's own
// comparison, and a replace in 100 MB for seconds; so did the expressions' own roads to a split
// and a match of a long text. Each is stopped within its limit, counted here
// in the processor time of the thread that runs the script: the work it does, whatever the load.
TEST_F(Engine, ASortReplaceSplitOrMatchOfAHugeValueStopsAtItsLimit)
{
    // The clock stands while the script makes its values, and counts the work from its call of a
    // method on: the script thread's own time in the program, not in the system. On a machine
    // short of memory the kernel's paging in that thread counted as its time (1,169 ms of work for
    // a limit of 300), and it is no work of the script's.
    static const long thread = syscall(SYS_gettid);
    static std::atomic<int64_t> from { -1 };
    const auto workMs = [] { return userMsOfThread(thread); };
    ASSERT_GE(workMs(), 0);
    const int64_t limit = vk::ScriptEngine::TimeLimitMs;
    const auto restore = qScopeGuard([limit] {
        vk::ScriptEngine::TimeLimitMs = limit;
        vk::ScriptEngine::ClockMs = nullptr;
    });
    vk::ScriptEngine::ClockMs = [workMs] { return from < 0 ? int64_t(0) : workMs() - from; };
    vk::ScriptEngine::TimeLimitMs = 300;
    context.during = [workMs] { from = workMs(); };
    // When the stop came back out of the script (the engine then goes, with all it held).
    int64_t stopped = 0;
    engine.RuntimeError = [&stopped, workMs](vk::ScriptEngine*, int64_t, const vk::RuntimeException&) {
        stopped = workMs();
    };
    // Values of a few tens of MB: a run is stopped once it has grown by a quarter of the memory
    // the system has free as it begins, and on a machine short of memory larger ones were stopped
    // while made.
    const char* const make = "var numbers = [];\nfor (var i = 0; i < 3000000; i++) numbers.push((i * 7919) % 3000017);\n"
                             "var text = 'ab'.repeat(2000000);\nadd(0, 0);\n";
    for (const char* call : { "numbers.slice(0, 300000).sort();", "numbers.sort(function (x, y) { return x - y; });",
             "text.replace(/a/g, 'c');", "text.replace(/a/g, function () { return 'c'; });",
             "/(?:)/[Symbol.split](text);", "/a/g[Symbol.match](text);" }) {
        SCOPED_TRACE(call);
        from = -1;
        stopped = -1;
        run(QByteArray(QByteArray(make) + call).constData());
        EXPECT_TRUE(engine.Interrupted());
        ASSERT_GE(from, 0) << "stopped before the call: " << runMessage.toStdString();
        EXPECT_LT(stopped - from, 1000) << "ms of work before the stop";
    }
}

// A test's scripts run within the test's own time: the program's 10 s, counted on the clock,
// stopped a test's script of a few seconds on a loaded machine, where it took a minute.
TEST_F(Engine, ATestsScriptRunsWithinTheTestsTimeNotTheProgramsLimit)
{
    vk::ScriptEngine::ClockMs = [] { return clockMs.load(); };
    const auto restore = qScopeGuard([] { vk::ScriptEngine::ClockMs = nullptr; });
    context.during = [] { clockMs += 30000; };
    run("add(0, 0);\ntotal = 4;");
    EXPECT_FALSE(engine.Interrupted()) << runMessage.toStdString();
    EXPECT_EQ(context.total, 4);
}

// A run that fills its memory is stopped there, on a clock that never moves, with a message that
// says why, and gives the memory back; a run that takes a little keeps going.
TEST_F(Engine, ARunThatTakesMoreMemoryThanItMayIsStopped)
{
    const int64_t limit = vk::ScriptEngine::MemoryLimitMB;
    vk::ScriptEngine::MemoryLimitMB = 64;
    vk::ScriptEngine::ClockMs = [] { return int64_t(0); };
    const auto restore = qScopeGuard([limit] {
        vk::ScriptEngine::MemoryLimitMB = limit;
        vk::ScriptEngine::ClockMs = nullptr;
    });
    run("var kept = [];\nfor (var i = 0; i < 100; i++) kept.push('x'.repeat(1000) + i);\ntotal = "
        "kept.length;");
    EXPECT_FALSE(engine.Interrupted());
    EXPECT_EQ(context.total, 100);

    run("total = 1;\nvar kept = [];\nwhile (true) kept.push('x'.repeat(1000000) + kept.length);\n");
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_TRUE(runMessage.contains(QStringLiteral("memory"))) << runMessage.toStdString();
    EXPECT_EQ(context.total, 1);
    run("total = 5;");
    EXPECT_FALSE(engine.Interrupted());
    EXPECT_EQ(context.total, 5);
}

// The bound is never more than three quarters of what the system has free as the run begins: a
// run that keeps 100 MB goes through with a machine's worth free, and is stopped where only 96 MB
// are (a bound of 72 MB, stopped at a third of it).
TEST_F(Engine, TheMemoryBoundTakesWhatTheSystemHasFree)
{
    vk::ScriptEngine::ClockMs = [] { return int64_t(0); };
    const auto restore = qScopeGuard([free = vk::ScriptEngine::FreeMemoryBytes] {
        vk::ScriptEngine::FreeMemoryBytes = free;
        vk::ScriptEngine::ClockMs = nullptr;
    });
    const char* const keeps100MB
        = "total = 1;\nvar kept = [];\nfor (var i = 0; i < 100; i++) kept.push('x'.repeat(500000) + i);\n"
          "total = kept.length;";
    struct Case {
        int64_t freeMB;
        bool stopped;
    };
    for (const Case c : { Case { 16 * 1024, false }, Case { 96, true } }) {
        vk::ScriptEngine::FreeMemoryBytes = [c] { return c.freeMB * 1024 * 1024; };
        run(keeps100MB);
        EXPECT_EQ(engine.Interrupted(), c.stopped) << c.freeMB << " MB free";
        EXPECT_EQ(context.total, c.stopped ? 1 : 100) << c.freeMB << " MB free";
        EXPECT_EQ(runMessage.contains(QStringLiteral("memory")), c.stopped) << runMessage.toStdString();
        runMessage.clear();
    }
}

// A text doubled until the run is stopped for its memory: the run is stopped in the step that
// takes it past a third of the bound, though that step copies twice what the run holds. The
// program's peak, counted from the run's start in a child process of its own, is that step's:
// the text of 64 MB and its double of 128 MB, past a third of the bound (160 MB) and within half
// of it. A run stopped only at half the bound doubles the text once more (384 MB), one stopped at
// the bound twice more, past the bound. The bound puts its third inside that step, with room on
// each side for a sanitized build's own memory. The child gives freed memory back at once, as the
// program does: a sanitizer's quarantine would keep the texts the run let go and count them in
// its growth.
TEST_F(Engine, ADoubledTextStopsWithinTheMemoryBound)
{
    if (!vktest::inOwnProcessWithoutQuarantine())
        return;
    const int64_t boundMB = 480;
    vk::ScriptEngine::MemoryLimitMB = boundMB;
    vk::ScriptEngine::ClockMs = [] { return int64_t(0); };
    run("total = 1;");
    ASSERT_TRUE(vktest::resetPeakResident());
    const int64_t start = vktest::statusBytes("VmRSS:");
    ASSERT_GT(start, 0);

    run("total = 2;\nvar s = 'x';\nwhile (true) s = s + s;\n");
    const int64_t grown = vktest::statusBytes("VmHWM:") - start;
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_TRUE(runMessage.contains(QStringLiteral("memory"))) << runMessage.toStdString();
    EXPECT_EQ(context.total, 2);
    EXPECT_LE(grown, boundMB * 1024 * 1024 / 2) << grown / 1024 / 1024 << " MB";
    EXPECT_GT(grown, boundMB * 1024 * 1024 / 3) << grown / 1024 / 1024 << " MB";
}

} // namespace

namespace {

// The engine's weak collections and references crashed the program once the garbage collector
// took their keys, its address objects once it took their parameters: a script that names one stops at that line, whatever the road it takes to the
// global object, and the engine goes on. In a child process, so that a crash fails this test only.
TEST_F(Engine, TheWeakCollectionsAreOutOfAScriptsReach)
{
    if (!vktest::inOwnProcess())
        return;
    struct Case {
        const char* source;
        const char* named;
    };
    const Case cases[] = {
        { "var m = new WeakMap(); for (var i = 0; i < 1e6; i++) m.set({}, i);", "WeakMap" },
        { "var s = new WeakSet(); for (var i = 0; i < 1e6; i++) s.add({});", "WeakSet" },
        { "new WeakRef({});", "WeakRef" },
        { "new FinalizationRegistry(function () {});", "FinalizationRegistry" },
        { "new this.WeakMap();", "WeakMap" },
        { "new (eval('WeakSet'))();", "WeakSet" },
        { "new ((0, eval)('this').WeakMap)();", "WeakMap" },
        { "new (Function('return WeakRef')())({});", "WeakRef" },
        { "new (Function('return this')().WeakSet)();", "WeakSet" },
        { "Reflect.construct(Reflect.get(Function('return this')(), 'WeakMap'), []);", "WeakMap" },
        { "WeakMap.prototype.set.call({}, {}, 1);", "WeakMap" },
        // Called as functions, without new.
        { "WeakMap();", "WeakMap" },
        { "WeakRef({});", "WeakRef" },
        { "Reflect.apply(WeakMap, null, []);", "WeakMap" },
        { "var u = new URL('http://example.org/?a=1').searchParams;", "URL" },
        { "new URLSearchParams('a=1');", "URLSearchParams" },
    };
    for (const Case& c : cases) {
        runLine = 0;
        runMessage.clear();
        run(QByteArray(QByteArray("total = 1;\n") + c.source + "\ntotal = 2;").constData());
        EXPECT_EQ(runLine, 2) << c.source << ": " << runMessage.toStdString();
        EXPECT_TRUE(runMessage.contains(QStringLiteral("%1 is not available in scripts").arg(QLatin1String(c.named))))
            << c.source << ": " << runMessage.toStdString();
        EXPECT_EQ(context.total, 1) << c.source;
    }
    run("total = 3;");
    EXPECT_EQ(context.total, 3);
}

// Every other constructor of the language's global object, each made to hold (or to make) many
// entries that are then dropped, twice over, so that the collector takes the first round's while
// the second fills: none ends the program. The weak collections crashed at ten thousand entries
// and the address objects' parameters at a thousand; each constructor runs here at twenty
// thousand, which the collector passes over several times; symbols and proxies at five thousand
// (every fourth i), as each new one costs more than the last (the engine's table of symbols, the
// map of the proxies' depths: forty thousand of either take ten seconds). A million, as a user
// might try, takes minutes under the sanitizers: the engine's Map and Set look their keys up one
// by one, and compiling a million functions or expressions takes as long. What a round does with
// each constructor, entry i: into c (an array), m (a map), s (a set) or o (an object).
const QMap<QString, const char*>& constructorRounds()
{
    static const QMap<QString, const char*> entries = {
        { QStringLiteral("Array"), "c.push({ i: i })" },
        { QStringLiteral("ArrayBuffer"), "c.push(new ArrayBuffer(8))" },
        { QStringLiteral("Boolean"), "c.push(new Boolean(i & 1))" },
        { QStringLiteral("DataView"), "c.push(new DataView(new ArrayBuffer(8)))" },
        { QStringLiteral("Date"), "c.push(new Date(i))" },
        { QStringLiteral("Error"), "c.push(new Error('e' + i))" },
        { QStringLiteral("EvalError"), "c.push(new EvalError('e' + i))" },
        { QStringLiteral("Float32Array"), "c.push(new Float32Array(2))" },
        { QStringLiteral("Float64Array"), "c.push(new Float64Array(2))" },
        { QStringLiteral("Function"), "c.push(new Function('return ' + i))" },
        { QStringLiteral("Int16Array"), "c.push(new Int16Array(2))" },
        { QStringLiteral("Int32Array"), "c.push(new Int32Array(2))" },
        { QStringLiteral("Int8Array"), "c.push(new Int8Array(2))" },
        { QStringLiteral("Map"), "m.set({ i: i }, { i: i })" },
        { QStringLiteral("Number"), "c.push(new Number(i))" },
        { QStringLiteral("Object"), "o['k' + i] = new Object({ i: i })" },
        { QStringLiteral("Promise"), "c.push(new Promise(function (resolve) { resolve({ i: i }); }))" },
        { QStringLiteral("Proxy"), "c.push(new Proxy({ i: i }, {})), i += 3" },
        { QStringLiteral("RangeError"), "c.push(new RangeError('e' + i))" },
        { QStringLiteral("ReferenceError"), "c.push(new ReferenceError('e' + i))" },
        { QStringLiteral("RegExp"), "c.push(new RegExp('a' + i))" },
        { QStringLiteral("Set"), "s.add({ i: i })" },
        { QStringLiteral("SharedArrayBuffer"), "c.push(new SharedArrayBuffer(8))" },
        { QStringLiteral("String"), "c.push(new String('s' + i))" },
        { QStringLiteral("Symbol"), "c.push(o = {}), o[Symbol('s' + i)] = i, i += 3" },
        { QStringLiteral("SyntaxError"), "c.push(new SyntaxError('e' + i))" },
        { QStringLiteral("TypeError"), "c.push(new TypeError('e' + i))" },
        { QStringLiteral("URIError"), "c.push(new URIError('e' + i))" },
        { QStringLiteral("Uint16Array"), "c.push(new Uint16Array(2))" },
        { QStringLiteral("Uint32Array"), "c.push(new Uint32Array(2))" },
        { QStringLiteral("Uint8Array"), "c.push(new Uint8Array(2))" },
        { QStringLiteral("Uint8ClampedArray"), "c.push(new Uint8ClampedArray(2))" },
    };
    return entries;
}

// Out of reach (TheWeakCollectionsAreOutOfAScriptsReach): what stands under these names only refuses.
const QStringList& refusedConstructors()
{
    static const QStringList names = { QStringLiteral("WeakMap"), QStringLiteral("WeakSet"), QStringLiteral("WeakRef"),
        QStringLiteral("FinalizationRegistry"), QStringLiteral("URL"), QStringLiteral("URLSearchParams") };
    return names;
}

// Every constructor a script finds has its round: one that a later engine adds fails here until it
// is looked at.
TEST_F(Engine, EveryConstructorOfTheEngineHasARoundOfEntries)
{
    run("name = Object.getOwnPropertyNames(this).filter(function (n) {\n"
        "  return typeof this[n] === 'function' && /^[A-Z]/.test(n);\n"
        "}, this).sort().join(',');");
    ASSERT_TRUE(runMessage.isEmpty()) << runMessage.toStdString();
    const QStringList constructors = context.label.split(u',');
    EXPECT_TRUE(constructors.contains(QStringLiteral("Map")) && constructors.contains(QStringLiteral("Uint8Array")))
        << context.label.toStdString();
    for (const QString& name : constructors)
        EXPECT_TRUE(refusedConstructors().contains(name) || constructorRounds().contains(name))
            << "no round for the engine's constructor " << name.toStdString();
}

// Each constructor in a child process of its own, so that a crash fails its test only, and within a
// test's time of its own: all of them in one test took longer than a test may on a loaded machine.
class EngineConstructor : public Engine, public ::testing::WithParamInterface<QString> { };

TEST_P(EngineConstructor, SurvivesItsEntriesCollected)
{
    if (!vktest::inOwnProcess())
        return;
    run(QStringLiteral("var round = function () {\n"
                       "  var c = [], m = new Map(), s = new Set(), o = {};\n"
                       "  for (var i = 0; i < 20000; i++) %1;\n"
                       "  return 1;\n"
                       "};\n"
                       "total = round() + round();")
            .arg(QLatin1String(constructorRounds().value(GetParam())))
            .toUtf8()
            .constData());
    EXPECT_TRUE(runMessage.isEmpty()) << runMessage.toStdString();
    EXPECT_EQ(context.total, 2);
}

INSTANTIATE_TEST_SUITE_P(Each, EngineConstructor, ::testing::ValuesIn(constructorRounds().keys()),
    [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
