// Export of the whole drawing as a picture file: the objects of the visible layers at the
// current zoom, with a margin of 5 drawing units, without grid or page breaks.

#include "drawing/WDessin.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScrollBar>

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

// Writes the picture where the user chooses; false when nothing was written.
bool Exporte(const vk::Picture& picture)
{
    const QString path = vk::ui().saveFile(QString(),
        Module1::Dernier_Dossier.isValid()
            ? Module1::Dernier_Dossier.Child(QStringLiteral("Untitled.png")).NativePath()
            : QStringLiteral("Untitled.png"),
        Filtres_Image());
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
    const QByteArray bytes = picture.ToData(format);
    QSaveFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.commit();
}

} // namespace

void WDessin::DoSaveasOther()
{
    Data_Prefs& prefs = *w_Data_Prefs;
    const bool pageBreaks = prefs.fl_DessinePage;
    const bool grid = prefs.fl_Grid_visible;
    bool viewMoved = false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    Module1::Curseur_Affiche = -1;
    // Whatever happens, the window gets its view, its switches and the palettes' focus back.
    const auto restore = qScopeGuard([&] {
        Module1::Fl_PaletteFocus = true;
        if (viewMoved) {
            deltax = ScrollBar1 ? -ScrollBar1->value() : 0;
            deltay = ScrollBar2 ? -ScrollBar2->value() : 0;
        }
        prefs.fl_DessinePage = pageBreaks;
        prefs.fl_Grid_visible = grid;
        QGuiApplication::restoreOverrideCursor();
    });
    try {
        Calcul_RectSelect(false);
        const Objet_Dessin& bounds = *Liste_Objet(0);
        const double x0 = bounds.LPointsX(0);
        const double y0 = bounds.LPointsY(0);
        const double width = std::trunc((bounds.LPointsX(1) - x0 + 10) * Coef_Zoom);
        const double height = std::trunc((bounds.LPointsY(1) - y0 + 10) * Coef_Zoom);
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
        deltax = 5 - x0;
        deltay = 5 - y0;
        Dessine_Liste_Objet(picture->Graphics());

        Module1::Fl_PaletteFocus = false;
        const bool written = Exporte(*picture);
        Module1::Fl_PaletteFocus = true;
        if (!written)
            vk::ui().beep();
    }
    VK_CATCH("WDessin:DoSaveasOther")
}
