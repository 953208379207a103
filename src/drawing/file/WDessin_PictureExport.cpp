// Export of the whole drawing as a picture file: the objects of the visible layers that go on
// paper (Layer::Hors_Papier; the window that asks for the file names the others that hold
// objects), at the current zoom, without grid or page breaks, in the colours of a light page
// whatever the display's, with a margin of 5 drawing units, or more where the widest stroke needs
// it to show whole. The file is written whole or not at all: a failed write leaves
// whatever stood there as it was and is reported once.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/render/StripIndex.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many pixels the picture is not even tried: it would take gigabytes.
constexpr double Max_Pixels = 1 << 28;

// The formats offered, by extension; the chosen name's extension picks the format (PNG when it
// has none of these).
const QList<vk::FileFilter>& Filtres_Image()
{
    static const QList<vk::FileFilter> filters = {
        { QStringLiteral("PNG"), { QStringLiteral("png") } },
        { QStringLiteral("JPEG"), { QStringLiteral("jpg"), QStringLiteral("jpeg") } },
        { QStringLiteral("BMP"), { QStringLiteral("bmp") } },
        { QStringLiteral("TIFF"), { QStringLiteral("tif"), QStringLiteral("tiff") } },
    };
    return filters;
}

// What a sum in pixels may miss a whole number by and still count as that number.
constexpr double Presque = 1e-9;

// The margin around the drawn objects, in pixels: 5 drawing units, and never less than the widest
// stroke of the objects drawn, rounded up to whole pixels. An object's box holds the middle of its
// strokes, so a line on the drawing's edge stands half its width out of the box.
double Marge(const WDessin& w)
{
    const double stroke = StripIndex(w).WidestStroke();
    const double pixels = std::max(1.0, w.w_Data_Prefs->fl_zoom_lineWidth ? stroke * w.Coef_Zoom : stroke);
    return std::max(5 * w.Coef_Zoom, std::ceil(pixels - Presque));
}

// The view offset, in whole drawing units as the objects take it, that puts `low` at least
// `margin` pixels from the picture's edge.
double Decalage(double low, double margin, double zoom)
{
    return std::ceil(margin / zoom - low - Presque);
}

// The title of the window that asks where the picture goes: it names the layers that the screen
// shows and the picture leaves out, those not printed (a DXF file's layers marked not to be
// plotted among them) that hold objects; none when there are none.
QString PictureDialogTitle(const WDessin& w)
{
    QStringList leftOut;
    for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l) {
        const Layer& layer = *w.Tab_Layers(l);
        if (layer.Fl_Visible && layer.Hors_Papier(w.Fl_Plan) && layer.nombre_object > 0)
            leftOut.append(QStringLiteral("\u201C%1\u201D").arg(layer.NameLayer));
    }
    if (leftOut.isEmpty())
        return QString();
    return (leftOut.size() == 1 ? Translation::dc_PictureLeavesOutLayer() : Translation::dc_PictureLeavesOutLayers())
        .arg(leftOut.join(QStringLiteral(", ")));
}

// Writes the picture where the user chooses; false when the user cancels. A file that cannot be
// written whole raises IOException naming it, and whatever stood there stays as it was.
bool Exporte(const vk::Picture& picture, const WDessin& w)
{
    const QString path = Module1::ChooseExportDestination(
        PictureDialogTitle(w), Module1::ExportName(w.MyFile, QStringLiteral(".png")), Filtres_Image());
    if (path.isEmpty())
        return false;
    QString format = QFileInfo(path).suffix().toUpper();
    if (format == QStringLiteral("JPG"))
        format = QStringLiteral("JPEG");
    else if (format == QStringLiteral("TIF"))
        format = QStringLiteral("TIFF");
    else if (format != QStringLiteral("JPEG") && format != QStringLiteral("BMP")
        && format != QStringLiteral("TIFF"))
        format = QStringLiteral("PNG");
    picture.Save(path, format);
    return true;
}

} // namespace

void WDessin::DoSaveasOther()
{
    Data_Prefs& prefs = *w_Data_Prefs;
    const bool pageBreaks = prefs.fl_DessinePage;
    const bool grid = prefs.fl_Grid_visible;
    const bool dark = Module1::Fl_DarkMode;
    bool viewMoved = false;
    const Module1::WaitCursor waiting;
    // Whatever happens, the window gets its view, its switches and the palettes' focus back.
    const auto restore = qScopeGuard([&] {
        Module1::Fl_PaletteFocus = true;
        if (viewMoved) {
            deltax = ScrollBar1 ? -ScrollBar1->value() : 0;
            deltay = ScrollBar2 ? -ScrollBar2->value() : 0;
        }
        prefs.fl_DessinePage = pageBreaks;
        prefs.fl_Grid_visible = grid;
        Module1::Fl_DarkMode = dark;
    });
    try {
        Calcul_RectSelect(false);
        const Objet_Dessin& bounds = *Liste_Objet(0);
        const double margin = Marge(*this);
        const double offsetX = Decalage(bounds.LPointsX(0), margin, Coef_Zoom);
        const double offsetY = Decalage(bounds.LPointsY(0), margin, Coef_Zoom);
        const double width = std::ceil((bounds.LPointsX(1) + offsetX) * Coef_Zoom + margin - Presque);
        const double height = std::ceil((bounds.LPointsY(1) + offsetY) * Coef_Zoom + margin - Presque);
        prefs.fl_DessinePage = false;
        prefs.fl_Grid_visible = false;

        std::shared_ptr<vk::Picture> picture;
        if (width >= 1 && height >= 1 && width * height <= Max_Pixels)
            picture = vk::Picture::Create(static_cast<int64_t>(width), static_cast<int64_t>(height));
        if (!picture) {
            vk::ui().beep();
            vk::ui().beep();
            return;
        }
        Deselect_All(true);
        viewMoved = true;
        deltax = offsetX;
        deltay = offsetY;
        // The picture is a page, light whatever the desktop's theme or the drawing's display: its
        // black is black, as on paper.
        Module1::Fl_DarkMode = false;
        Dessine_Liste_Objet(picture->Graphics());

        Module1::Fl_PaletteFocus = false;
        const bool written = Exporte(*picture, *this);
        Module1::Fl_PaletteFocus = true;
        if (!written)
            vk::ui().beep();
    } catch (const vk::IOException& e) {
        // The disk or the place refused the file: told in words, as for a drawing's save.
        Module1::Dit_Echec_Ecriture(e.Message(), Translation::dc_PictureNotWritten());
    }
    VK_CATCH("WDessin:DoSaveasOther")
}
