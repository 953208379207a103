#pragma once

// DXF files drawn by an outside renderer: ezdxf's drawing add-on with Matplotlib's Agg backend
// (python3-matplotlib, installed for the tests), on a white page. Unlike the other ezdxf runs of
// the tests (EzdxfReport.h), which hide Matplotlib so that ezdxf measures texts alike on any
// machine, this run uses it, and fixes everything that could make its pictures differ from one
// machine to the next: Debian's Matplotlib and ezdxf (none from /usr/local), the backend, the size
// and resolution of the picture, Matplotlib's own defaults in place of any matplotlibrc (none in
// its private configuration folder, none in the folder it runs in), its font cache built in that
// private folder, and DejaVu Sans, from Matplotlib's own fonts, as the only font it can find:
// every text style and inline font code draws and measures in it.

#include "TestInChild.h"
#include "support/EzdxfReport.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vktest {

// The Python that the renderer's scripts run after: the first argument is the folder of the run,
// where Python works and Matplotlib keeps its configuration. It defines draw(dxf, png), which
// draws the model space of the DXF file into a PNG picture of 800 × 800 pixels (8 inches at
// 100 dots an inch), the drawing fitted into it.
//
// The page is white, as the program's is: colour 7 draws black, and so does ink whose colour is
// the page's (a layer or an entity whose true colour is white), which a drafter's program shows
// as colour 7 rather than leave it unseen; ezdxf itself would draw it white on white.
inline constexpr const char* EzdxfDrawingPrelude = R"PY(
import os, sys
sys.path = [p for p in sys.path if not p.startswith('/usr/local/')]
os.chdir(sys.argv[1])
import matplotlib
matplotlib.use('Agg')
matplotlib.rcdefaults()
from matplotlib import font_manager
own_fonts = os.path.join(matplotlib.get_data_path(), 'fonts', 'ttf')
font_manager.fontManager.ttflist = [f for f in font_manager.fontManager.ttflist
    if os.path.dirname(f.fname) == own_fonts and f.name == 'DejaVu Sans']
matplotlib.rcParams.update({'font.family': ['DejaVu Sans'], 'font.sans-serif': ['DejaVu Sans'],
    'text.usetex': False, 'path.simplify': False, 'savefig.transparent': False})
import matplotlib.pyplot as plt
import ezdxf
from ezdxf import recover
from ezdxf.addons.drawing import RenderContext, Frontend
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.tools import fonts, _matplotlib_font_support
fonts.load(path=os.path.dirname(fonts.__file__), reload=True)
_matplotlib_font_support._font_manager = font_manager.fontManager
DEJAVU = fonts.FontFace('dejavusans.ttf', 'DejaVu Sans')
PAGE = '#ffffff'

class Page(RenderContext):
    def __init__(self, doc):
        super().__init__(doc)
        self.fonts = {name: DEJAVU for name in self.fonts}

    def set_current_layout(self, layout, ctb=''):
        super().set_current_layout(layout, ctb)
        self.current_layout_properties.set_colors(PAGE)

    def resolve_layer_properties(self, layer):
        properties = super().resolve_layer_properties(layer)
        if properties.color[:7].lower() == PAGE:
            properties.has_aci_color_7 = True
        return properties

    def resolve_color(self, entity, *, resolved_layer=None):
        colour = super().resolve_color(entity, resolved_layer=resolved_layer)
        if colour[:7].lower() == PAGE:
            colour = self.current_layout_properties.default_color[:7] + colour[7:]
        return colour

def draw(dxf, png):
    doc, auditor = recover.readfile(dxf)
    figure = plt.figure(figsize=(8, 8), dpi=100)
    axes = figure.add_axes([0, 0, 1, 1])
    Frontend(Page(doc), MatplotlibBackend(axes, adjust_figure=False)).draw_layout(
        doc.modelspace(), finalize=True)
    figure.savefig(png, dpi=100, facecolor=PAGE)
    plt.close(figure)
)PY";

// Runs the script after the prelude, in `folder` and with the arguments after the folder, as a
// child of the test (within its time); its output (with its errors) goes into a failure when it
// does not end well. Whether it did.
inline bool ezdxfDrawingRun(const QString& folder, const QString& script, const QStringList& arguments)
{
    QProcessEnvironment added;
    const QString config = QDir(folder).filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    added.insert(QStringLiteral("MPLCONFIGDIR"), config);
    added.insert(QStringLiteral("MATPLOTLIBRC"), config);
    added.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    added.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    added.insert(QStringLiteral("XDG_CACHE_HOME"), config);
    const ChildRun run = runChild(ezdxfPython(),
        QStringList {
            QStringLiteral("-I"), QStringLiteral("-c"), QLatin1String(EzdxfDrawingPrelude) + script, folder }
            + arguments,
        added);
    if (!run.passed())
        ADD_FAILURE() << "the drawing of ezdxf " << run.verdict() << ":\n" << run.output.toStdString();
    return run.passed();
}

} // namespace vktest
