#!/usr/bin/env python3
"""Writes the binding table of the drawing window for user scripts from WDessin.h.

A script reaches every public member of the drawing window: each public method whose arguments
and result are of the kinds a script gives (numbers, texts, Booleans, the drawing's objects
through their handles), and each public field of those kinds, read and written. The members
left out are named in the list given beside the header (src/scripting/WDessin_ScriptLeftOut.txt),
each with its reason, or left out here for the kind of an argument, a result or a field, with
that kind as the reason.

The build stops with a message when the header holds a declaration this script cannot read, when
an entry of the list names no public member or heading, when two public forms of a method take
the same number of arguments, or when two names differ only in letter case: the table never
drifts from the header unnoticed.

    script_binding.py WDessin.h WDessin_ScriptLeftOut.txt output.cpp
"""

import fnmatch
import re
import sys


class Failure(Exception):
    pass


# Kinds of values a script gives, as the parameter or result types write them.
ARG_KINDS = {
    "double": "d",
    "int64_t": "n",
    "int": "i",
    "bool": "b",
    "QString": "s",
    "const QString&": "s",
    "const std::shared_ptr<Objet_Dessin>&": "o",
    "std::shared_ptr<Objet_Dessin>": "o",
    "const std::shared_ptr<Objet_Spline>&": "spline",
    "const Objet_Dessin&": "r",
}
RESULT_KINDS = {"void", "double", "int64_t", "int", "bool", "QString", "QStringList", "std::shared_ptr<Objet_Dessin>"}
FIELD_KINDS = {"double": "Nombre", "int64_t": "Entier", "bool": "Booleen", "QString": "Texte"}
# Results that answer a value and change nothing of the drawing by themselves.
QUERY_RESULTS = {"double", "int64_t", "int", "QString", "QStringList", "std::shared_ptr<Objet_Dessin>"}


def norm(t):
    t = re.sub(r"\s+", " ", t.strip())
    t = re.sub(r"\s*([&*<>,:])\s*", r"\1", t)
    return t.replace("const ", "const ", 1)


class Member:
    def __init__(self, name, line, banner, heading):
        self.name, self.line, self.banner, self.heading = name, line, banner, heading


def statements(text):
    """The declarations of class WDessin with their line, access, banner and heading."""
    lines = text.split("\n")
    start = next((i for i, l in enumerate(lines) if re.match(r"class WDessin\b.*\{\s*$", l)), None)
    if start is None:
        raise Failure("WDessin.h: no 'class WDessin ... {' line")
    access, banner, heading = "private", "", ""
    banner_state = 0  # 1 after a banner's first rule, 2 after its title
    buf, buf_line, depth, paren = "", 0, 0, 0
    out = []
    for i in range(start + 1, len(lines)):
        raw = lines[i]
        if depth == 0 and paren == 0 and raw.startswith("};"):
            return out
        stripped = raw.strip()
        if depth == 0 and not buf.strip():
            if stripped.startswith("// ====="):
                banner_state = 1 if banner_state == 0 else 0
                continue
            m = re.match(r"// (\S.*?)\s*$", stripped)
            if banner_state and m:
                if banner_state == 1:
                    banner, heading, banner_state = m.group(1), "", 2
                continue
            m = re.match(r"// --- (.*?) ---$", stripped)
            if m:
                heading = m.group(1)
                continue
        code = re.sub(r"//.*$", "", raw)
        for ch in code:
            if depth == 0 and paren == 0 and not buf.strip():
                buf_line = i + 1
            if ch == "{":
                depth += 1
            elif ch == "}":
                depth -= 1
                if depth == 0 and paren == 0:
                    buf += "{}"
                    out.append((buf_line, access, banner, heading, buf))
                    buf = ""
                    continue
            elif ch == "(":
                paren += 1
            elif ch == ")":
                paren -= 1
            if depth > 0:
                continue
            buf += ch
            if ch == ";" and paren == 0:
                out.append((buf_line, access, banner, heading, buf))
                buf = ""
            m = re.match(r"\s*(public|protected|private)\s*:$", buf)
            if m:
                access, buf = m.group(1), ""
        buf += " "
        if buf.strip() == "Q_OBJECT":
            buf = ""
    raise Failure("WDessin.h: the class does not end with '};'")


def split_top(s, sep):
    parts, depth, cur = [], 0, ""
    for ch in s:
        if ch in "<([":
            depth += 1
        elif ch in ">)]":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    if cur.strip():
        parts.append(cur)
    return parts


def parse(line, banner, heading, stmt):
    """A member from one declaration: a method, a field or something a script cannot use."""
    s = re.sub(r"\s+", " ", stmt.strip())
    s = re.sub(r"\{\}$|;$", "", s).strip()
    if not s:
        return None
    if re.match(r"(friend|using|template|typedef|enum|struct|class)\b", s):
        return None
    depth, open_at = 0, -1
    for k, ch in enumerate(s):
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif ch == "(" and depth == 0:
            open_at = k
            break
    if open_at >= 0:
        m = re.match(r"(.*?)(~?\b[A-Za-z_]\w*|operator\s*\S+)\s*$", s[:open_at])
        if not m:
            raise Failure("WDessin.h:%d: cannot read the declaration '%s'" % (line, s))
        prefix, name = m.group(1).strip(), m.group(2).replace(" ", "")
        depth, close_at = 0, -1
        for k in range(open_at, len(s)):
            if s[k] == "(":
                depth += 1
            elif s[k] == ")":
                depth -= 1
                if depth == 0:
                    close_at = k
                    break
        if close_at < 0:
            raise Failure("WDessin.h:%d: unbalanced parentheses in '%s'" % (line, s))
        suffix = s[close_at + 1 :].strip()
        if not re.fullmatch(r"(const)?\s*(noexcept)?\s*(override)?\s*(=\s*(delete|default))?\s*", suffix):
            raise Failure("WDessin.h:%d: cannot read what follows the arguments: '%s'" % (line, suffix))
        mem = Member(name, line, banner, heading)
        mem.method = True
        mem.static = bool(re.match(r"static\b", prefix))
        mem.const = suffix.startswith("const")
        words = [w for w in prefix.split() if w not in ("static", "explicit", "inline", "virtual")]
        mem.result = norm(" ".join(words))
        mem.deleted = "delete" in suffix
        mem.params = []
        for p in split_top(s[open_at + 1 : close_at], ","):
            p = p.strip()
            default = None
            eq = split_top(p, "=")
            if len(eq) > 1:
                p, default = eq[0].strip(), eq[1].strip()
            m = re.match(r"(.*[\s&*>])([A-Za-z_]\w*)$", p)
            ptype = m.group(1) if m and m.group(1).strip() not in ("", "const", "unsigned") else p
            mem.params.append((norm(ptype), default is not None))
        return mem
    mem = Member(None, line, banner, heading)
    mem.method = False
    s = split_top(s, "=")[0].strip()
    m = re.match(r"(.*[\s&*>])([A-Za-z_]\w*)$", s)
    if not m:
        raise Failure("WDessin.h:%d: cannot read the declaration '%s'" % (line, s))
    mem.name = m.group(2)
    words = m.group(1).split()
    mem.static = "static" in words
    mem.type = norm(" ".join(w for w in words if w not in ("static", "inline", "mutable")))
    return mem


def read_list(path):
    """The list's entries: (kind, name or heading, reason, line)."""
    entries = []
    for no, raw in enumerate(open(path, encoding="utf-8"), 1):
        raw = raw.rstrip("\n")
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        m = re.match(r'(left|hand|readonly|quiet|bind|section)\s+("[^"]+"|\S+):\s*(\S.*)$', raw)
        if not m:
            raise Failure("%s:%d: an entry is 'kind Name: reason' (kind left, hand, readonly, quiet, "
                          "bind or section)" % (path, no))
        entries.append((m.group(1), m.group(2).strip('"'), m.group(3), no))
    return entries


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def convert(kind, i):
    if kind == "i":
        return "static_cast<int>(a.n(%d))" % i
    return "a.%s(%d)" % (kind, i)


def generate(header, listing):
    members = []
    for line, access, banner, heading, stmt in statements(open(header, encoding="utf-8").read()):
        if access != "public":
            continue
        mem = parse(line, banner, heading, stmt)
        if mem is not None:
            members.append(mem)

    entries = read_list(listing)
    names = {m.name for m in members}
    places = {m.banner for m in members} | {m.heading for m in members} | {m.banner.split(" - ")[0] for m in members}
    rules = {}
    for kind, name, reason, no in entries:
        if kind == "section":
            if name not in places:
                raise Failure("%s:%d: no heading '%s' in WDessin.h" % (listing, no, name))
        elif not any(fnmatch.fnmatchcase(n, name) for n in names):
            raise Failure("%s:%d: '%s' is no public member of WDessin" % (listing, no, name))
        rules.setdefault(kind, []).append((name, reason))

    def rule(kind, name):
        for pattern, reason in rules.get(kind, []):
            if fnmatch.fnmatchcase(name, pattern):
                return reason
        return None

    def section_of(m):
        for heading, reason in rules.get("section", []):
            if heading in (m.heading, m.banner, m.banner.split(" - ")[0]):
                return reason
        return None

    by_lower = {}
    for n in sorted(names):
        other = by_lower.setdefault(n.lower(), n)
        if other != n:
            raise Failure("WDessin.h: '%s' and '%s' differ only in letter case" % (other, n))

    left, body, forms = [], [], {}
    seen_left = set()

    def leave(name, reason):
        if name not in seen_left:
            seen_left.add(name)
            left.append((name, reason))

    for m in members:
        if rule("hand", m.name) is not None:
            continue
        reason = rule("left", m.name)
        if reason is None and rule("bind", m.name) is None:
            reason = section_of(m)
        if reason is not None:
            leave(m.name, reason)
            continue
        if m.method:
            if m.name in ("WDessin", "~WDessin") or m.name.startswith("operator"):
                leave(m.name, "the window's construction, destruction and copying")
                continue
            if m.deleted:
                continue
            if m.result not in RESULT_KINDS:
                leave(m.name, "its result is a %s" % m.result)
                continue
            kinds, bad = [], None
            for k, (ptype, _) in enumerate(m.params):
                if ptype not in ARG_KINDS:
                    bad = "argument %d is a %s" % (k + 1, ptype)
                    break
                kinds.append(ARG_KINDS[ptype])
            first_default = next((k for k, (_, d) in enumerate(m.params) if d), len(m.params))
            # An argument of another kind that has a default leaves the forms without it.
            if bad and len(kinds) < first_default:
                leave(m.name, bad)
                continue
            changes = not (m.const or m.result in QUERY_RESULTS)
            target = "WDessin::" if m.static else "w."
            for count in range(first_default, len(kinds) + 1):
                call = "%s%s(%s)" % (target, m.name, ", ".join(convert(kinds[i], i) for i in range(count)))
                note = "Note_Changement(); " if changes else ""
                if m.result == "void":
                    text = "%s;\n %sreturn QVariant();" % (call, note)
                else:
                    text = "const auto r = %s;\n %sreturn Valeur(r);" % (call, note)
                forms.setdefault((m.name, count), []).append((kinds[:count], text, m.line))
        else:
            kind = FIELD_KINDS.get(m.type)
            if kind is None:
                leave(m.name, "a %s" % m.type)
                continue
            n = cstr(m.name)
            read = "static_cast<double>(w.%s)" % m.name if kind == "Entier" else "w.%s" % m.name
            body.append("    t[QStringLiteral(%s)].lire = [](WDessin& w) { return QVariant(%s); };\n" % (n, read))
            if rule("readonly", m.name) is not None:
                continue
            value = {"Nombre": "Nombre(QStringLiteral(%s), v)" % n, "Entier": "Entier(QStringLiteral(%s), v)" % n,
                     "Booleen": "v.toBool()", "Texte": "v.toString()"}[kind]
            note = "" if rule("quiet", m.name) is not None else " Note_Changement();"
            body.append("    t[QStringLiteral(%s)].ecrire = [](WDessin& w, const QVariant& v) { w.%s = %s;%s };\n"
                        % (n, m.name, value, note))

    for (name, count), variants in sorted(forms.items()):
        # Forms of one count are told apart by the kinds of the values given, in the header's order.
        if len(variants) == 1:
            text = variants[0][1]
        else:
            signatures = [tuple("o" if k in ("o", "spline", "r") else k for k in v[0]) for v in variants]
            if len(set(signatures)) != len(signatures):
                raise Failure("WDessin.h:%d: two public forms of %s take the same arguments"
                              % (variants[-1][2], name))
            text = "".join("if (a.are(%s)) {\n %s\n }\n" % (cstr("".join(v[0]).replace("spline", "o")), v[1])
                           for v in variants)
            text += "throw vk::TypeMismatchException(QStringLiteral(%s));" % cstr(
                "%s takes other kinds of values" % name)
        uses_a = "a." in text
        uses_w = "w." in text
        body.append("    t[QStringLiteral(%s)].formes[%d] = [](WDessin&%s, const Args&%s) -> QVariant {\n %s\n };\n"
                    % (cstr(name), count, " w" if uses_w else "", " a" if uses_a else "", text))

    for kind in ("readonly", "quiet"):
        for pattern, _ in rules.get(kind, []):
            if not any(fnmatch.fnmatchcase(m.name, pattern) and not m.method and m.type in FIELD_KINDS
                       for m in members):
                raise Failure("%s: %s %s: names no field a script reads" % (listing, kind, pattern))

    out = ["// Written by tools/script_binding.py from src/drawing/WDessin.h and\n",
           "// src/scripting/WDessin_ScriptLeftOut.txt; do not edit.\n\n",
           '#include "scripting/ScriptBinding.h"\n\n#include "drawing/WDessin.h"\n\n',
           "namespace liaison {\n\nvoid Membres_Generes(Table& t)\n{\n"]
    out += body
    out.append("}\n\nconst std::vector<Omis>& Membres_Omis()\n{\n    static const std::vector<Omis> omis {\n")
    for name, reason in left:
        out.append("        { %s, %s },\n" % (cstr(name), cstr(reason)))
    out.append("    };\n    return omis;\n}\n\n} // namespace liaison\n")
    return "".join(out)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    try:
        text = generate(argv[1], argv[2])
    except Failure as e:
        sys.stderr.write("script_binding.py: %s\n" % e)
        return 1
    try:
        if open(argv[3], encoding="utf-8").read() == text:
            return 0
    except OSError:
        pass
    with open(argv[3], "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
