#pragma once

// The outside reader's view of a DXF file the program wrote: ezdxf (python3-ezdxf, installed for
// the tests) reads it, audits it and lists what it holds.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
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
    QProcess process;
    process.start(ezdxfPython(), { QStringLiteral("-I"), QStringLiteral("-c"), QStringLiteral("import ezdxf") });
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Runs a Python script with ezdxf at hand, its arguments after it, and gives what it printed on its
// standard output. What it wrote on its error output (warnings, a traceback) is left out of that;
// a script that fails fails the test with it. The script runs in the test run's home folder, where
// no ezdxf.ini of the user's can be found. The tests make their DXF fixtures this way, with a real
// producer of the files. It waits as long as the script runs: on a busy machine ezdxf's exact boxes
// of a few files take minutes, and the test's own time limit is what stops a script that never
// ends.
inline QString ezdxfRun(const QString& script, const QStringList& arguments = {})
{
    QProcess process;
    process.setWorkingDirectory(QDir::homePath());
    process.start(ezdxfPython(),
        QStringList { QStringLiteral("-I"), QStringLiteral("-c"), QLatin1String(EzdxfPrelude) + script }
            + arguments);
    if (!process.waitForFinished(-1)) {
        ADD_FAILURE() << "ezdxf did not run: " << process.errorString().toStdString();
        return QString();
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        ADD_FAILURE() << "the ezdxf script failed (exit " << process.exitCode() << "):\n"
                      << QString::fromUtf8(process.readAllStandardError()).toStdString() << "\nit printed:\n"
                      << output.toStdString();
    return output;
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
