// The program that readies each script engine (platform/script/ScriptEngine.cpp), run once in
// each engine before any script runs.
//
// It returns the maker of a script's scope.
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
(function (global) {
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
})
