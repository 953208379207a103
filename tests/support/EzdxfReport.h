#pragma once

// The outside reader's view of a DXF file the program wrote: ezdxf (python3-ezdxf, installed for
// the tests) reads it, audits it and lists what it holds.

#include "TestInChild.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vktest {

// The Python that has ezdxf: the system's own, where the Debian package puts it, before any other
// on the path.
inline QString ezdxfPython()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

// What the Python of the tests runs first: the same ezdxf, measuring alike, whatever else the
// machine holds. ezdxf 0.18 measures texts with Matplotlib's fonts when it can import Matplotlib
// (and then warns of every font it lacks), with fixed monospace measures when it cannot; it has no
// setting or variable for that, so Matplotlib is hidden from it: the measures are those of a
// machine without python3-matplotlib. Nothing is taken from /usr/local (a pip-installed ezdxf),
// and the interpreter runs isolated (-I): no PYTHONPATH, no user site packages. A name or text
// that ezdxf decoded into lone surrogates (the halves of a character beyond sixteen bits, each
// escaped on its own) prints as their escapes rather than ending the script.
inline constexpr const char* EzdxfPrelude
    = "import sys; sys.modules['matplotlib'] = None; "
      "sys.path = [p for p in sys.path if not p.startswith('/usr/local/')]; "
      "sys.stdout.reconfigure(errors='backslashreplace')\n";

// Whether that Python runs and imports ezdxf.
inline bool ezdxfAvailable()
{
    return runTool(ezdxfPython(), { QStringLiteral("-I"), QStringLiteral("-c"), QStringLiteral("import ezdxf") })
        .passed();
}

// Runs a Python script with ezdxf at hand, its arguments after it, and gives what it printed on its
// standard output. What it wrote on its error output (warnings, a traceback) is left out of that;
// a script that fails fails the test with it. The script runs in the test run's home folder, where
// no ezdxf.ini of the user's can be found. The tests make their DXF fixtures this way, with a real
// producer of the files. It waits as long as the test's own time allows (on a busy machine ezdxf's
// exact boxes of a few files take minutes): a script that does not end by then fails the test,
// which says so.
inline QString ezdxfRun(const QString& script, const QStringList& arguments = {})
{
    const ChildRun run = runTool(ezdxfPython(),
        QStringList { QStringLiteral("-I"), QStringLiteral("-c"), QLatin1String(EzdxfPrelude) + script } + arguments,
        QDir::homePath());
    if (!run.started || !run.finished) {
        ADD_FAILURE() << "the ezdxf script " << run.verdict() << ":\n"
                      << run.errors.toStdString() << run.output.toStdString();
        return QString();
    }
    if (!run.passed())
        ADD_FAILURE() << "the ezdxf script failed (" << run.verdict() << "):\n"
                      << run.errors.toStdString() << "\nit printed:\n"
                      << run.output.toStdString();
    return run.output;
}

// Runs ezdxf on the file: its audit's errors and fixes ("audit <errors> <fixes>", then a line for
// each), then one line per entity of the model space ("TYPE layer"), and what the script was asked
// to print about the document. The file is read as ezdxf reads the files of CAD programs, through
// its recover module, which decodes the "\U+XXXX" of names and texts and audits what it read; its
// plain reader takes such a name as it stands and refuses the backslash in a layer name.
inline QString ezdxfReport(const QString& path, const QString& extra = {})
{
    const QString script = QStringLiteral("import sys, ezdxf\n"
                                          "from ezdxf import recover\n"
                                          "doc, a = recover.readfile(sys.argv[1])\n"
                                          "print('audit', len(a.errors), len(a.fixes))\n"
                                          "for e in a.errors: print('error', e.message)\n"
                                          "for f in a.fixes: print('fix', f.message)\n"
                                          "for e in doc.modelspace(): print(e.dxftype(), e.dxf.layer)\n")
        + extra;
    return ezdxfRun(script, { path });
}

} // namespace vktest
