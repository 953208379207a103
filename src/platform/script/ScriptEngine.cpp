// The script engine: QJSEngine with a case-insensitive scope over the context's table, a
// watchdog thread that stops a runaway script, and errors reported with the user's line numbers.

#include "platform/script/ScriptEngine.h"

#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptStack.h"

#include <QHash>
#include <QSet>

#include <QCoreApplication>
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

// The memory the system could still give, in bytes (-1 where it does not tell).
int64_t availableBytes()
{
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (f == nullptr)
        return -1;
    char line[256];
    long long kb = -1;
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::sscanf(line, "MemAvailable: %lld kB", &kb) == 1)
            break;
    std::fclose(f);
    return kb < 0 ? -1 : kb * 1024;
}

// The one watchdog: it watches the engine that runs a script (one at a time, on the GUI thread)
// and interrupts it when the run's time passes the limit, or when the program has grown by more
// memory than a run may take (MemoryLimitMB, and never more than half of what the system had
// free as the run began): the engine itself bounds neither, and a script that fills its
// variables would otherwise take the machine's memory until the system ended the program, with
// every unsaved drawing. The run's time is all of it, the time in the context's methods
// included, but for the time a dialog waits for the user. A run is never interrupted inside a
// method of the context (the method may itself need the engine): one that passes a limit there
// is stopped as it returns to the script. QJSEngine::setInterrupted may be called from any
// thread.
class Watchdog {
public:
    static Watchdog& instance()
    {
        static Watchdog dog;
        return dog;
    }

    void start(QJSEngine* engine, int64_t limitMs, int64_t limitMB, const std::function<int64_t()>& clock)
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
        const int64_t free = availableBytes();
        if (free >= 0)
            mMemoryLimit = std::min(mMemoryLimit, std::max<int64_t>(free / 2, 64 * 1024 * 1024));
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
            // A short limit is looked at as often as it asks.
            mWake.wait_for(lock, std::chrono::milliseconds(std::min<int64_t>(mLimitMs, 20)));
            // The memory is read here only, never on the script's own thread; a run inside a
            // method of the context is stopped as it returns to the script.
            lock.unlock();
            const int64_t resident = residentBytes();
            lock.lock();
            if (mEngine == nullptr)
                continue;
            if (mStartBytes > 0 && resident - mStartBytes > mMemoryLimit)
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
    // The engine's weak collections and references crash the program once the garbage collector
    // takes their keys (a WeakMap or WeakSet of ten thousand entries does), and so do its address
    // objects once it collects their parameters (the searchParams of a thousand URLs): they are
    // out of a script's reach, by every road to the global object, and a script that calls one,
    // makes one or reads anything of it (its prototype's methods) stops at that line with the
    // reason.
    var unavailable = ["WeakMap", "WeakSet", "WeakRef", "FinalizationRegistry", "URL", "URLSearchParams"];
    // Each stand-in and the function it stands on (which the traps it leaves out reach).
    var standIns = [], standInTargets = [];
    for (var u = 0; u < unavailable.length; u++) {
        (function (name) {
            var refuse = function () { throw new TypeError(name + " is not available in scripts"); };
            var target = function () {};
            var standIn = new Proxy(target,
                { get: refuse, set: refuse, apply: refuse, construct: refuse, getPrototypeOf: refuse });
            standIns.push(standIn);
            standInTargets.push(target);
            hidden(global, name, standIn);
        })(unavailable[u]);
    }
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

    // The engine runs these methods over every index below the length without ever looking at a
    // stop, holes included: over an array of a huge length (a.length = 4294967295, or
    // {length: 1e15}) they went on for hours past Escape and the time limit, fill took memory
    // without end, and copyWithin crashed the program. Here they are the language's own loops,
    // as the language defines them, so a stop lands between two indices.
    (function () {
        "use strict";
        var trunc = Math.trunc, min = Math.min, max = Math.max;
        var object = function (value, name) {
            if (value === undefined || value === null)
                throw new TypeError("Array.prototype." + name + " called on null or undefined");
            return Object(value);
        };
        var lengthOf = function (o) {
            var n = +o.length;
            return n > 0 ? min(trunc(n), 9007199254740991) : 0;
        };
        // An index counted from the start, or from the end when negative, within 0 and len.
        var at = function (value, len, absent) {
            if (value === undefined)
                return absent;
            var n = +value;
            n = n !== n ? 0 : trunc(n);
            return n < 0 ? (len + n > 0 ? len + n : 0) : min(n, len);
        };
        var callable = function (f, name) {
            if (typeof f !== "function")
                throw new TypeError("Array.prototype." + name + ": the callback is not a function");
        };
        var put = function (o, key, value) {
            defineProperty(o, key, { value: value, writable: true, enumerable: true, configurable: true });
        };
        // Each element present, in order, to test(value, index); stops at the first true answer
        // and gives its index, else -1.
        var find = function (self, name, callback, thisArg, test) {
            var o = object(self, name), len = lengthOf(o);
            callable(callback, name);
            for (var k = 0; k < len; k++) {
                if (k in o) {
                    var v = o[k];
                    if (test(apply(callback, thisArg, [v, k, o]), v))
                        return k;
                }
            }
            return -1;
        };
        hidden(ap, "forEach", function forEach(callback) {
            find(this, "forEach", callback, arguments[1], function () { return false; });
        });
        hidden(ap, "some", function some(callback) {
            return find(this, "some", callback, arguments[1], function (answer) { return !!answer; }) >= 0;
        });
        hidden(ap, "every", function every(callback) {
            return find(this, "every", callback, arguments[1], function (answer) { return !answer; }) < 0;
        });
        hidden(ap, "filter", function filter(callback) {
            var kept = [], n = 0;
            find(this, "filter", callback, arguments[1], function (answer, v) {
                if (answer)
                    put(kept, n++, v);
                return false;
            });
            return kept;
        });
        var fold = function (self, name, callback, args, step) {
            var o = object(self, name), len = lengthOf(o);
            callable(callback, name);
            var k = step > 0 ? 0 : len - 1, acc;
            if (args.length > 1)
                acc = args[1];
            else {
                while (k >= 0 && k < len && !(k in o))
                    k += step;
                if (k < 0 || k >= len)
                    throw new TypeError("Reduce of empty array with no initial value");
                acc = o[k];
                k += step;
            }
            for (; k >= 0 && k < len; k += step)
                if (k in o)
                    acc = apply(callback, undefined, [acc, o[k], k, o]);
            return acc;
        };
        hidden(ap, "reduce", function reduce(callback) { return fold(this, "reduce", callback, arguments, 1); });
        hidden(ap, "reduceRight", function reduceRight(callback) {
            return fold(this, "reduceRight", callback, arguments, -1);
        });
        hidden(ap, "includes", function includes(searched) {
            var o = object(this, "includes"), len = lengthOf(o);
            if (len === 0)
                return false;
            for (var k = at(arguments[1], len, 0); k < len; k++) {
                var v = o[k];
                if (v === searched || (v !== v && searched !== searched))
                    return true;
            }
            return false;
        });
        hidden(ap, "fill", function fill(value) {
            var o = object(this, "fill"), len = lengthOf(o);
            for (var k = at(arguments[1], len, 0), end = at(arguments[2], len, len); k < end; k++)
                o[k] = value;
            return o;
        });
        hidden(ap, "copyWithin", function copyWithin(target, start) {
            var o = object(this, "copyWithin"), len = lengthOf(o);
            var to = at(target, len, 0), from = at(start, len, 0), end = at(arguments[2], len, len);
            var count = min(end - from, len - to), step = 1;
            if (from < to && to < from + count) {
                step = -1;
                from += count - 1;
                to += count - 1;
            }
            for (; count > 0; count--, from += step, to += step) {
                if (from in o)
                    o[to] = o[from];
                else
                    delete o[to];
            }
            return o;
        });

        // JSON.stringify writes each element of an array, holes too, into one text without a
        // stop: the same walk in the language, with the engine's own texts of strings and numbers.
        var nativeStringify = JSON.stringify, isArray = Array.isArray, keys = Object.keys;
        var classOf = Object.prototype.toString, booleanOf = Boolean.prototype.valueOf, repeat = String.prototype.repeat;
        var kind = function (v) { return typeof v === "object" && v !== null ? apply(classOf, v, []) : ""; };
        var namesOf = function (replacer) {
            var list = [], seen = new Set();
            for (var i = 0, len = lengthOf(replacer); i < len; i++) {
                var v = replacer[i], k = kind(v);
                if (typeof v === "string" || typeof v === "number" || k === "[object String]" || k === "[object Number]") {
                    var name = String(v);
                    if (!seen.has(name)) {
                        seen.add(name);
                        put(list, list.length, name);
                    }
                }
            }
            return list;
        };
        hidden(JSON, "stringify", function stringify(value, replacer, space) {
            var change = typeof replacer === "function" ? replacer : undefined;
            var names = change === undefined && isArray(replacer) ? namesOf(replacer) : undefined;
            var k = kind(space);
            space = k === "[object Number]" ? +space : k === "[object String]" ? String(space) : space;
            var gap = typeof space === "number" ? apply(repeat, " ", [min(10, space >= 1 ? trunc(space) : 0)])
                : typeof space === "string" ? space.slice(0, 10) : "";
            var open = [];
            var list = function (parts, indent, outer, first, last) {
                if (parts.length === 0)
                    return first + last;
                if (gap === "")
                    return first + parts.join(",") + last;
                return first + "\n" + indent + parts.join(",\n" + indent) + "\n" + outer + last;
            };
            var property = function (holder, key, outer) {
                var v = holder[key];
                if (typeof v === "object" && v !== null && typeof v.toJSON === "function")
                    v = apply(v.toJSON, v, [key]);
                if (change !== undefined)
                    v = apply(change, holder, [key, v]);
                var c = kind(v);
                v = c === "[object Number]" ? +v : c === "[object String]" ? String(v)
                    : c === "[object Boolean]" ? apply(booleanOf, v, []) : v;
                if (v === null || typeof v === "boolean" || typeof v === "string" || typeof v === "number")
                    return nativeStringify(v);
                if (typeof v !== "object")
                    return undefined;
                if (open.indexOf(v) >= 0)
                    throw new TypeError("JSON.stringify cannot write a structure that contains itself");
                open.push(v);
                var indent = outer + gap, parts = [], i, s;
                if (isArray(v)) {
                    for (i = 0, k = lengthOf(v); i < k; i++) {
                        s = property(v, String(i), indent);
                        parts.push(s === undefined ? "null" : s);
                    }
                } else {
                    var own = names !== undefined ? names : keys(v);
                    for (i = 0; i < own.length; i++) {
                        s = property(v, own[i], indent);
                        if (s !== undefined)
                            parts.push(nativeStringify(own[i]) + (gap === "" ? ":" : ": ") + s);
                    }
                }
                open.pop();
                return isArray(v) ? list(parts, indent, outer, "[", "]") : list(parts, indent, outer, "{", "}");
            };
            var wrapper = {};
            put(wrapper, "", value);
            return property(wrapper, "", "");
        });

        // A long text cut into pieces (split, a global match) and a JSON array of many elements
        // are made by the engine in one step, without a stop, their elements on its own stack:
        // split(/(?:)/) of a text of millions of characters or JSON.parse of an array of a
        // million numbers overran it and crashed the program, and split('') or match(/x/g) of a
        // long text took memory past any limit before a stop could land. Short texts, which cannot
        // make many pieces, keep the engine's own methods; a long one is cut here, a piece at a
        // time, as the language defines it.
        var nativeSplit = String.prototype.split, nativeMatch = String.prototype.match;
        var nativeParse = JSON.parse, indexOf = String.prototype.indexOf, slice = String.prototype.slice;
        var exec = RegExp.prototype.exec, isRegExp = function (v) { return kind(v) === "[object RegExp]"; };
        var Short = 100000;
        // A copy of the expression that finds every match from lastIndex on.
        var everyMatch = function (re) {
            return new RegExp(re.source, apply(nativeSplit, re.flags, [""]).filter(function (f) {
                return f !== "g" && f !== "y";
            }).join("") + "g");
        };
        hidden(String.prototype, "split", function split(separator, limit) {
            var s = String(object(this, "split"));
            if (s.length <= Short || separator === undefined || separator === null
                || (typeof separator === "object" && !isRegExp(separator) && separator[Symbol.split] !== undefined))
                return apply(nativeSplit, s, arguments);
            var most = limit === undefined ? 4294967295 : limit >>> 0, pieces = [];
            var add = function (piece) {
                put(pieces, pieces.length, piece);
                return pieces.length >= most;
            };
            if (most === 0)
                return pieces;
            var p = 0, q, m, i;
            if (!isRegExp(separator)) {
                var sep = String(separator);
                if (sep === "") {
                    for (q = 0; q < s.length; q++)
                        if (add(s[q]))
                            break;
                    return pieces;
                }
                while ((q = apply(indexOf, s, [sep, p])) >= 0) {
                    if (add(apply(slice, s, [p, q])))
                        return pieces;
                    p = q + sep.length;
                }
                add(apply(slice, s, [p]));
                return pieces;
            }
            // A match that ends where the piece began cuts nothing: the search moves on by one.
            var re = everyMatch(separator);
            re.lastIndex = 0;
            while ((m = apply(exec, re, [s])) !== null) {
                q = m.index;
                if (q >= s.length)
                    break;
                var e = re.lastIndex;
                if (e === p || m[0] === "" && q === p) {
                    re.lastIndex = q + 1;
                    continue;
                }
                if (add(apply(slice, s, [p, q])))
                    return pieces;
                for (i = 1; i < m.length; i++)
                    if (add(m[i]))
                        return pieces;
                p = e;
                if (m[0] === "")
                    re.lastIndex = e + 1;
            }
            add(apply(slice, s, [p]));
            return pieces;
        });
        hidden(String.prototype, "match", function match(expression) {
            var s = String(object(this, "match"));
            if (s.length <= Short || !isRegExp(expression) || !expression.global)
                return apply(nativeMatch, s, arguments);
            var re = everyMatch(expression), found = [], m;
            re.lastIndex = 0;
            while ((m = apply(exec, re, [s])) !== null) {
                put(found, found.length, m[0]);
                if (m[0] === "")
                    re.lastIndex++;
            }
            expression.lastIndex = 0;
            return found.length === 0 ? null : found;
        });
        // The expression's own roads to the same cuts (/x/[Symbol.split](text), which a script
        // may call itself) went to the engine's, past every stop: a long text takes the same way.
        var ownSplit = String.prototype.split, ownMatch = String.prototype.match;
        var regExpSplit = RegExp.prototype[Symbol.split], regExpMatch = RegExp.prototype[Symbol.match];
        hidden(RegExp.prototype, Symbol.split, function (text, limit) {
            var s = String(text);
            if (s.length <= Short || !isRegExp(this))
                return apply(regExpSplit, this, arguments);
            return apply(ownSplit, s, [this, limit]);
        });
        hidden(RegExp.prototype, Symbol.match, function (text) {
            var s = String(text);
            if (s.length <= Short || !isRegExp(this) || !this.global)
                return apply(regExpMatch, this, arguments);
            return apply(ownMatch, s, [this]);
        });
        // JSON.parse holds the elements of every array still open on the engine's stack: a long
        // text is looked at first, and one that would hold more than it can is refused.
        var MostOpenElements = 200000;
        hidden(JSON, "parse", function parse(text) {
            var s = String(text);
            if (s.length > Short) {
                var counts = [], held = 0, inString = false;
                for (var i = 0; i < s.length; i++) {
                    var c = s.charCodeAt(i);
                    if (inString) {
                        if (c === 92)
                            i++;
                        else if (c === 34)
                            inString = false;
                    } else if (c === 34)
                        inString = true;
                    else if (c === 91)
                        counts.push(1);
                    else if (c === 93 && counts.length > 0)
                        held -= counts.pop();
                    else if (c === 123)
                        counts.push(0);
                    else if (c === 125 && counts.length > 0)
                        held -= counts.pop();
                    else if (c === 44 && counts.length > 0 && ++held >= 0) {
                        counts[counts.length - 1]++;
                        if (held > MostOpenElements)
                            throw new RangeError("JSON.parse: the text holds more than " + MostOpenElements
                                + " elements of arrays at once, more than a script may read");
                    }
                }
            }
            return apply(nativeParse, JSON, [s].concat(apply(ap.slice, arguments, [1])));
        });

        // The engine sorts in one step that no stop reaches: in the default order, which turns
        // two elements into text at every comparison, 100,000 numbers took four seconds and three
        // million over two minutes, and with a comparison of the script's it went on through a
        // stop to its end. Here the sort is the language's own, a merge sort (stable, as the
        // language asks), each element turned into text once for the default order: a stop
        // lands between two comparisons. The elements present are sorted, the undefined ones put
        // after them, and the holes left at the end, as the language defines it.
        var Run = 8, nativeSlice = ap.slice, setPrototypeOf = Object.setPrototypeOf;
        // A list of the sort's own, which no index of the prototypes reaches (a script may give
        // Array.prototype a setter at an index); filled by assignment, where a definition of each
        // element took ten times as long.
        var list = function () {
            var made = [];
            setPrototypeOf(made, null);
            return made;
        };
        // The values in order, the keys moved with them; after(x, y, keyOfX, keyOfY) tells
        // whether x goes after y.
        var ordered = function (v, keys, after) {
            var n = v.length, lo, hi, i, j, x, kx;
            for (lo = 0; lo < n; lo += Run) {
                for (hi = min(lo + Run, n), i = lo + 1; i < hi; i++) {
                    x = v[i];
                    kx = keys[i];
                    for (j = i - 1; j >= lo && after(v[j], x, keys[j], kx); j--) {
                        v[j + 1] = v[j];
                        keys[j + 1] = keys[j];
                    }
                    v[j + 1] = x;
                    keys[j + 1] = kx;
                }
            }
            var w = apply(nativeSlice, v, []), kw = apply(nativeSlice, keys, []);
            for (var width = Run; width < n; width *= 2) {
                for (lo = 0; lo < n; lo += 2 * width) {
                    var mid = min(lo + width, n), end = min(lo + 2 * width, n), a = lo, b = mid, t = lo;
                    for (; a < mid && b < end; t++) {
                        if (after(v[a], v[b], keys[a], keys[b])) {
                            w[t] = v[b];
                            kw[t] = keys[b++];
                        } else {
                            w[t] = v[a];
                            kw[t] = keys[a++];
                        }
                    }
                    for (; a < mid; t++, a++) {
                        w[t] = v[a];
                        kw[t] = keys[a];
                    }
                    for (; b < end; t++, b++) {
                        w[t] = v[b];
                        kw[t] = keys[b];
                    }
                }
                x = v, v = w, w = x;
                x = keys, keys = kw, kw = x;
            }
            return v;
        };
        var textAfter = function (x, y, kx, ky) { return ky < kx; };
        var textOf = function (v) {
            if (typeof v === "symbol")
                throw new TypeError("Cannot convert a Symbol value to a string");
            return String(v);
        };
        // The indices after `after` and below len of an object's own properties, in order: the
        // sort of an array of few elements far apart (a[4294967294] = 1) goes over these alone
        // once it has met a million holes.
        var ownKeys = Reflect.ownKeys, Holes = 1000000;
        var indicesAfter = function (o, after, len) {
            var found = list(), all = ownKeys(o), n = 0;
            for (var i = 0; i < all.length; i++) {
                var key = all[i], k = typeof key === "string" ? +key : NaN;
                if (k > after && k < len && trunc(k) === k && String(k) === key)
                    found[n++] = k;
            }
            return ordered(found, apply(nativeSlice, found, []), function (x, y) { return x > y; });
        };
        hidden(ap, "sort", function sort(compare) {
            if (compare !== undefined && typeof compare !== "function")
                throw new TypeError("Array.prototype.sort: the comparison is not a function");
            var o = object(this, "sort"), len = lengthOf(o), items = list(), keys = list(), n = 0, absent = 0;
            var walked = len, present = [], holes = 0, i, k;
            // The element at k, when there is one, into the lists.
            var take = function (k) {
                if (!(k in o))
                    return false;
                var v = o[k];
                if (v === undefined)
                    absent++;
                else {
                    items[n] = v;
                    keys[n++] = compare === undefined ? textOf(v) : 0;
                }
                return true;
            };
            for (k = 0; k < walked; k++) {
                if (!take(k) && ++holes > Holes) {
                    walked = k + 1;
                    present = indicesAfter(o, k, len);
                }
            }
            for (i = 0; i < present.length; i++)
                take(present[i]);
            items = ordered(items, keys, compare === undefined ? textAfter : function (x, y) {
                return compare(x, y) > 0;
            });
            for (k = 0; k < n; k++)
                o[k] = items[k];
            for (; k < n + absent; k++)
                o[k] = undefined;
            for (; k < walked; k++)
                if (k in o)
                    delete o[k];
            for (i = 0; i < present.length; i++)
                if (present[i] >= n + absent && present[i] in o)
                    delete o[present[i]];
            return o;
        });

        // A global replace in a long text is made by the engine in one step, without a stop (in
        // 100 MB it took five seconds): in a long text it is made here, a match at a time, the
        // pieces joined a few thousand at a time. A short text, or a replace of one match, keeps
        // the engine's own.
        var nativeReplace = String.prototype.replace, regExpReplace = RegExp.prototype[Symbol.replace];
        var charCodeAt = String.prototype.charCodeAt, nativeConcat = ap.concat;
        // The text that a template ($$, $&, $`, $', $1 to $99, $<name>) makes of a match.
        var substitute = function (template, matched, position, s, captures, groups) {
            var out = "", i = 0, tail = min(position + matched.length, s.length);
            for (;;) {
                var d = apply(indexOf, template, ["$", i]);
                if (d < 0 || d + 1 >= template.length)
                    return out + apply(slice, template, [i]);
                out += apply(slice, template, [i, d]);
                var c = template[d + 1], m = captures.length;
                i = d + 2;
                if (c === "$")
                    out += "$";
                else if (c === "&")
                    out += matched;
                else if (c === "`")
                    out += apply(slice, s, [0, position]);
                else if (c === "'")
                    out += apply(slice, s, [tail]);
                else if (c >= "0" && c <= "9") {
                    var one = +c, two = template[d + 2] >= "0" && template[d + 2] <= "9" ? one * 10 + +template[d + 2] : 0;
                    var n = two >= 1 && two <= m ? (i++, two) : one;
                    if (n >= 1 && n <= m)
                        out += captures[n - 1] === undefined ? "" : captures[n - 1];
                    else
                        out += "$" + c;
                } else if (c === "<" && groups !== undefined && apply(indexOf, template, [">", i]) >= 0) {
                    var close = apply(indexOf, template, [">", i]), value = groups[apply(slice, template, [i, close])];
                    out += value === undefined ? "" : String(value);
                    i = close + 1;
                } else
                    out += "$" + c;
            }
        };
        var replaceAlong = function (re, s, replacement) {
            var call = typeof replacement === "function", template = call ? "" : String(replacement);
            var copy = new RegExp(re.source, re.flags), unicode = re.unicode, m;
            var plain = !call && apply(indexOf, template, ["$"]) < 0;
            var pieces = list(), held = 0, chunks = list(), joined = 0, next = 0;
            var add = function (piece) {
                pieces[held++] = piece;
                if (held >= 4096) {
                    chunks[joined++] = apply(nativeJoin, pieces, [""]);
                    pieces = list();
                    held = 0;
                }
            };
            copy.lastIndex = 0;
            while ((m = apply(exec, copy, [s])) !== null) {
                var matched = String(m[0]), position = max(min(trunc(+m.index) || 0, s.length), 0), text;
                if (plain)
                    text = template;
                else {
                    var captures = list(), groups = m.groups;
                    for (var i = 1; i < m.length; i++)
                        captures[i - 1] = m[i] === undefined ? undefined : String(m[i]);
                    text = call
                        ? String(apply(replacement, undefined, apply(nativeConcat, [matched], [apply(nativeSlice, captures, []),
                            [position, s], groups === undefined ? [] : [groups]])))
                        : substitute(template, matched, position, s, captures, groups === undefined ? undefined : Object(groups));
                }
                if (position >= next) {
                    add(apply(slice, s, [next, position]));
                    add(text);
                    next = position + matched.length;
                }
                if (matched === "") {
                    var at = copy.lastIndex, lead = apply(charCodeAt, s, [at]), trail = apply(charCodeAt, s, [at + 1]);
                    copy.lastIndex = at + (unicode && lead >= 0xd800 && lead <= 0xdbff && trail >= 0xdc00 && trail <= 0xdfff ? 2 : 1);
                }
            }
            re.lastIndex = 0;
            add(apply(slice, s, [next]));
            chunks[joined] = apply(nativeJoin, pieces, [""]);
            return apply(nativeJoin, chunks, [""]);
        };
        hidden(String.prototype, "replace", function replace(pattern, replacement) {
            var s = String(object(this, "replace"));
            if (s.length <= Short || !isRegExp(pattern) || !pattern.global)
                return apply(nativeReplace, s, arguments);
            return replaceAlong(pattern, s, replacement);
        });
        hidden(RegExp.prototype, Symbol.replace, function (text, replacement) {
            var s = String(text);
            if (s.length <= Short || !isRegExp(this) || !this.global)
                return apply(regExpReplace, this, arguments);
            return replaceAlong(this, s, replacement);
        });
    })();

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

    // The engine serves the next script too once a run is over (making one took longer than most
    // scripts run), when what the run changed of it is put back as it was here: every object of
    // the language that a script reaches without making it (the global object, the constructors,
    // their prototypes and methods, the iterators' and generators' prototypes, the stand-ins'
    // functions), each with its own properties, its prototype and whether it takes more
    // properties, and the last match that RegExp tells. The putting back calls nothing that a
    // script could have changed: the functions it calls are held from here, the descriptors it
    // reads and writes have no prototype. A run that changed what cannot be put back (an object
    // made to take no more properties, a property made fixed) leaves the engine to be made anew,
    // and so does a run that reached the promises: what it left for them to call runs later, from
    // the program's event loop, beyond any putting back.
    (function () {
        var ownKeys = Reflect.ownKeys, describe = Reflect.getOwnPropertyDescriptor, define = Reflect.defineProperty;
        var remove = Reflect.deleteProperty, protoOf = Reflect.getPrototypeOf, setProto = Reflect.setPrototypeOf;
        var extensible = Reflect.isExtensible, regExec = RegExp.prototype.exec;
        var NativeMap = Map, mapHas = Map.prototype.has, mapSet = Map.prototype.set;
        var RealPromise = Promise, promised = false;
        var bare = function (d) {
            setProto(d, null);
            return d;
        };
        var description = function (fields) {
            var d = create(null);
            for (var name in fields)
                d[name] = fields[name];
            return d;
        };
        define(global, "Promise", description({
            get: function () {
                promised = true;
                return RealPromise;
            },
            set: function (v) {
                var d = create(null);
                d.value = v;
                d.writable = true;
                d.enumerable = false;
                d.configurable = true;
                define(global, "Promise", d);
            },
            enumerable: false,
            configurable: true }));
        // A match of nothing, so that the last match a run leaves is the one the engine began with.
        var forgetMatch = function () { apply(regExec, /(?:)/, [""]); };
        forgetMatch();

        // A run that called one of the functions that change what kind a property is, or how it
        // may change, has every property's description compared. In any other run each property
        // keeps its kind and its attributes (a property taken away and given again comes after
        // the others, and an object frozen or sealed takes no more properties), so the keys, the
        // prototype, whether the object takes more properties and the data's values tell what
        // the run changed.
        var redefined = false;
        var noting = function (holder, name) {
            var native = holder[name];
            var f = function () {
                redefined = true;
                return apply(native, this, arguments);
            };
            define(f, "name", description({ value: name, writable: false, enumerable: false, configurable: true }));
            define(f, "length", description({ value: native.length, writable: false, enumerable: false, configurable: true }));
            hidden(holder, name, f);
        };
        noting(Object, "defineProperty");
        noting(Object, "defineProperties");
        noting(Reflect, "defineProperty");
        noting(Object.prototype, "__defineGetter__");
        noting(Object.prototype, "__defineSetter__");

        // Each object's record: the object, its prototype, whether it took more properties, its
        // keys, their descriptions, the keys again as a map, and which hold data that a plain
        // assignment may change.
        var records = [], seen = new NativeMap(), pending = [global];
        var reach = function (v) {
            if ((typeof v === "object" && v !== null) || typeof v === "function")
                pending.push(v);
        };
        for (var s = 0; s < standIns.length; s++) {
            apply(mapSet, seen, [standIns[s], true]);
            pending.push(standInTargets[s]);
        }
        reach(protoOf([][Symbol.iterator]()));
        reach(protoOf(""[Symbol.iterator]()));
        reach(protoOf(new Map()[Symbol.iterator]()));
        reach(protoOf(new Set()[Symbol.iterator]()));
        try { reach(protoOf(Function("return function* () {}")())); } catch (e) {}
        try { reach(protoOf(apply(String.prototype.matchAll, "", [/(?:)/g]))); } catch (e) {}
        while (pending.length > 0) {
            var o = pending.pop();
            if (apply(mapHas, seen, [o]))
                continue;
            apply(mapSet, seen, [o, true]);
            var keys = ownKeys(o), descs = [], index = new NativeMap(), data = [];
            for (var k = 0; k < keys.length; k++) {
                var d = bare(describe(o, keys[k]));
                descs.push(d);
                data.push(d.writable === true);
                apply(mapSet, index, [keys[k], true]);
                reach(d.value);
                reach(d.get);
                reach(d.set);
            }
            reach(protoOf(o));
            records.push({ object: o, proto: protoOf(o), extensible: extensible(o), keys: keys, descs: descs,
                index: index, data: data });
        }
        var same = function (a, b) {
            return a === b ? a !== 0 || 1 / a === 1 / b : a !== a && b !== b;
        };
        var putBack = function (r) {
            var o = r.object, keys = r.keys, descs = r.descs, i;
            if (r.extensible && !extensible(o))
                return false;
            if (protoOf(o) !== r.proto && !setProto(o, r.proto))
                return false;
            var now = ownKeys(o), from = 0;
            while (from < now.length && from < keys.length && now[from] === keys[from])
                from++;
            var moved = from < now.length || from < keys.length;
            if (moved) {
                // The keys from the first that is not as it was are taken away and given again
                // in their order, so that the object lists its keys as it was made.
                for (i = from; i < now.length; i++) {
                    var held = describe(o, now[i]);
                    if (bare(held).configurable)
                        remove(o, now[i]);
                    else if (!apply(mapHas, r.index, [now[i]]))
                        return false;
                }
                for (i = from; i < keys.length; i++) {
                    if (describe(o, keys[i]) === undefined && !define(o, keys[i], descs[i]))
                        return false;
                }
                now = ownKeys(o);
                if (now.length !== keys.length)
                    return false;
                for (i = from; i < keys.length; i++) {
                    if (now[i] !== keys[i])
                        return false;
                }
            }
            if (!moved && !redefined) {
                // Each property as it was made: only the data of a writable one may have changed.
                for (i = 0; i < keys.length; i++) {
                    if (r.data[i] && !same(o[keys[i]], descs[i].value) && !define(o, keys[i], descs[i]))
                        return false;
                }
                return true;
            }
            for (i = 0; i < keys.length; i++) {
                var was = describe(o, keys[i]), d = descs[i];
                if (was === undefined || (bare(was), !same(was.value, d.value)) || was.writable !== d.writable
                    || was.get !== d.get || was.set !== d.set || was.enumerable !== d.enumerable
                    || was.configurable !== d.configurable) {
                    if (!define(o, keys[i], d))
                        return false;
                }
            }
            return true;
        };
        // True when the engine is as it was made; false when it must be made anew.
        makeScope.putBack = function () {
            apply(forget, depthOf, []);
            forgetMatch();
            var whole = true;
            for (var i = 0; whole && i < records.length; i++)
                whole = putBack(records[i]);
            redefined = false;
            return whole && !promised;
        };
    })();
    return makeScope;
}))JS";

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
            maker = js->evaluate(QLatin1String(engineSetUp), QStringLiteral("vk-script-scope"), 1)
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
    Watchdog::instance().start(&js, TimeLimitMs, MemoryLimitMB, ClockMs);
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
    Watchdog::instance().start(&js, TimeLimitMs, MemoryLimitMB, ClockMs);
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
