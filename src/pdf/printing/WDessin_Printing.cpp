// Printing a drawing. A plan prints its shown layers either on one page, scaled to fit, or at
// true scale (one drawing unit is 1/72 inch) cut into a grid of page-sized tiles visited row by
// row; a notebook prints each layer marked for printing on a sheet of its own, with an optional
// page number. The objects draw themselves on the printer's context with their own drawing
// operations, at the printer's scale and offset: nothing is rendered off-screen first, and
// nothing but the objects and the page numbers is printed.
//
// While printing, Coef_Zoom is the printer's dots per drawing unit, deltax and deltay the offset
// of the page being printed, and Largeur_Dessin and Hauteur_Dessin the print area in dots; the
// window gets its own values back however printing ends.
//
// A page setup whose margins leave no printable area prints nothing and says so; a plan whose
// objects pass its pages' edges says so before it prints them cut.
//
// A job into a PDF file replaces the file only with a whole one: a full disk leaves the earlier
// file as it was and is reported once, naming the file.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/render/StripIndex.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/layers/DialogLayers.h"
#include "pdf/printing/PdfPrintFile.h"
#include "pdf/printing/PrinterSetup.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfCompression.h"
#include "platform/text/Numbers.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The print job: the printer, its page range from the print dialog, and the drawing context,
// begun with the first page (a job that prints no page leaves the printer untouched); a page
// break comes before every page but the first.
struct Travail_Impression {
    Travail_Impression(QPrinter& target, int64_t first, int64_t last)
        : printer(target)
        , fichier(target)
        , premiere(first)
        , derniere(last)
    {
    }

    QPrinter& printer;
    // A job into a PDF file prints into a file of its own beside it, placed by Fin; it outlives
    // the painter, which finishes the document when the job ends early.
    PdfPrintFile fichier;
    int64_t premiere = 0;
    int64_t derniere = 0;
    // The printable area in dots, with its fractions.
    double largeur = 0;
    double hauteur = 0;
    // The print job is a PDF document, to a file or to the printing system: it is written
    // while the painter lives, and quickly compressed.
    vk::FastPdfCompression compression;
    QPainter painter;
    std::unique_ptr<vk::Graphics> graphics;

    vk::Graphics& g() const
    {
        if (!graphics)
            throw vk::NilObjectException(QStringLiteral("No page has been started"));
        return *graphics;
    }

    void Nouvelle_Page()
    {
        if (graphics) {
            if (!printer.newPage())
                throw vk::IOException(QStringLiteral("The printer refused a new page"));
            return;
        }
        if (!painter.begin(&printer))
            throw vk::IOException(QStringLiteral("The printer cannot be drawn on"));
        graphics = std::make_unique<vk::Graphics>(&painter);
    }

    // Ends the job; one that printed no page leaves nothing behind. A job the user stopped is
    // dropped: no PDF file is written (what stood at its name stays as it was), and a printer
    // that cannot take back the pages it was sent prints them, which the user is told.
    void Fin(bool stopped)
    {
        graphics.reset();
        if (!painter.isActive())
            return;
        if (!stopped) {
            fichier.Place(painter.end());
            return;
        }
        const bool takenBack = printer.abort();
        painter.end();
        fichier.Drop();
        if (!takenBack && !fichier.IntoFile())
            vk::ui().msgBox(Translation::dc_PrintingStopped());
    }

    bool Dans_Le_Choix(int64_t page) const
    {
        return (premiere == 0 && derniere == 0) || (premiere <= page && page <= derniere);
    }
};

// How many pages of `page` dots cover `size` dots: one when it fits, else as many as needed. An
// area that passes the last page by less than one dot gets no page for it: the drawing size
// rounded to whole dots can pass the page truncated to whole dots by that much when both stand
// for the same length (an A4 drawing on A4 paper), and that page would be blank.
int64_t Pages_Pour(int64_t size, int64_t page)
{
    if (page <= 0 || page >= size - 1)
        return 1;
    int64_t n = size / page;
    if (n * page + 1 < size)
        ++n;
    return n;
}

// A plan printed at true scale on more pages than this asks first: a drawing whose size runs to
// kilometres (an imported file's stray far-off object) would print millions of pages.
constexpr double Pages_Sans_Question = 100;

// The pages of the tiles that the job prints: the whole grid, or its part in the page range.
double Pages_Du_Travail(const Travail_Impression& job, int64_t across, int64_t down)
{
    const double all = static_cast<double>(across) * static_cast<double>(down);
    if (job.premiere == 0 && job.derniere == 0)
        return all;
    const double last = std::min(static_cast<double>(job.derniere), all);
    return std::max(0.0, last - static_cast<double>(job.premiere) + 1);
}

// True when the user means to print that many pages; the default button prints nothing.
bool Confirme_Pages(double pages, int64_t across, int64_t down)
{
    const QLocale locale;
    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = Translation::dc_PrintsOnManyPages().arg(
        locale.toString(pages, 'f', 0), locale.toString(across), locale.toString(down));
    question.Explanation = Translation::dc_PrintOnOnePageHow();
    question.ActionCaption = Translation::dc_DontPrint();
    question.AlternateCaption = Translation::dc_PrintAll();
    return vk::ui().showMessage(question) == vk::MessageButton::Alternate;
}

// The print dialog as the printing interface shows it, in the drawing's folder; a file name typed
// without a folder is the file of that folder.
bool ShowPrintDialog(QPrinter& printer, const vk::FileRef& drawingFile)
{
    printer.setDocName(Module1::ExportName(drawingFile, QStringLiteral(".pdf")));
    const QString folder = Module1::Dossier_Dialogue().NativePath();
    const QString before = QDir::currentPath();
    const bool moved = QDir::setCurrent(folder);
    const auto back = qScopeGuard([&] {
        if (moved)
            QDir::setCurrent(before);
    });
    if (!vk::ui().printDialog(printer))
        return false;
    const QString file = printer.outputFileName();
    if (!file.isEmpty() && QDir::isRelativePath(file))
        printer.setOutputFileName(QDir::current().absoluteFilePath(file));
    return true;
}

// The print dialog, whose print to a file proposes the drawing's name with ".pdf" in the
// drawing's folder (the dialogs' start folder for a drawing never saved), where the printing
// interface proposes "print.pdf" in the folder the program was started from: it names the file
// after the document, in the current folder, which is the drawing's while the dialog is up. A
// file named without ".pdf" takes it, as the exports' names take their endings; false when the
// user cancels the dialog or keeps a file of the longer name.
bool RunPrintDialog(QPrinter& printer, const vk::FileRef& drawingFile)
{
    if (!ShowPrintDialog(printer, drawingFile))
        return false;
    const QString file = printer.outputFileName();
    if (file.isEmpty() || file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return true;
    const QString named = Module1::WithEnding(file, QStringLiteral("pdf"));
    if (named.isEmpty())
        return false;
    printer.setOutputFileName(named);
    return true;
}

// The objects of the printed layers that lie, wholly or in part, outside the pages a plan prints
// (from Print_dx and Print_dy, `across` by `down` pages of pw by ph dots at `zoom` dots a unit):
// the user is told how many, and on how many pages they would print whole, and chooses whether
// to print the pages as they are. True to print.
bool ConfirmObjectsPastPages(WDessin& w, double zoom, int64_t pw, int64_t ph, int64_t across, int64_t down)
{
    const double left = static_cast<double>(w.Print_dx);
    const double top = static_cast<double>(w.Print_dy);
    const double right = left + static_cast<double>(across * pw) / zoom;
    const double bottom = top + static_cast<double>(down * ph) / zoom;
    int64_t outside = 0;
    double maxX = right, maxY = bottom, minX = left, minY = top;
    for (int64_t m = 0; m <= w.Tab_Layers.LastIndex(); ++m) {
        const Layer& layer = *w.Tab_Layers(m);
        if (!layer.Fl_Visible || layer.Hors_Papier(true))
            continue;
        for (int64_t i = layer.first_object; i < layer.first_object + layer.nombre_object; ++i) {
            const Objet_Dessin& o = *w.Liste_Objet(i);
            if (o.Min_x >= left && o.Max_x <= right && o.Min_y >= top && o.Max_y <= bottom)
                continue;
            ++outside;
            minX = std::min(minX, o.Min_x);
            minY = std::min(minY, o.Min_y);
            maxX = std::max(maxX, o.Max_x);
            maxY = std::max(maxY, o.Max_y);
        }
    }
    if (outside == 0)
        return true;
    const auto dots = [zoom](double length) { return static_cast<int64_t>(std::ceil(length * zoom - 1e-9)); };
    const int64_t needAcross = Pages_Pour(dots(maxX - minX), pw);
    const int64_t needDown = Pages_Pour(dots(maxY - minY), ph);
    const QLocale locale;
    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = outside == 1 ? Translation::dc_Print_Object_Outside()
                                    : Translation::dc_Print_Objects_Outside().arg(locale.toString(outside));
    question.Explanation = Translation::dc_Print_Pages_Needed().arg(
        locale.toString(needAcross * needDown), locale.toString(needAcross), locale.toString(needDown));
    question.ActionCaption = Translation::dc_Print_As_It_Is();
    question.CancelCaption = Translation::dc_CancelButton();
    question.About = &w;
    return vk::ui().showMessage(question) == vk::MessageButton::Action;
}

// The page-numbering options of the layers window, when it is shown, go into the drawing first.
void Options_Numerotation(WDessin& w)
{
    if (!appmenus::IsChecked(appmenus::WindowItem::kLayers) || !Module1::Palette_Layers
        || !Module1::Palette_Layers->HasControls())
        return;
    // The numbering printed is the drawing's: a change is kept in its file. The first number is
    // read as a whole number, one past every whole number as none.
    if (Module1::Palette_Layers->Lit_Numerotation(
            w, [](const QString& text) { return vk::ValInteger(text); }))
        w.Marque_Modification(false);
}

// The tiles of a plan, nx across and ny down, row by row from the top, each from the left; the
// layers left off paper are not printed.
void Imprime_Plan(WDessin& w, Travail_Impression& job, int64_t pw, int64_t ph, int64_t nx, int64_t ny)
{
    StripIndex objects(w, 0);
    for (int64_t k = 1; k <= ny; ++k) {
        w.deltay = -(static_cast<double>((k - 1) * ph)) / w.Coef_Zoom - static_cast<double>(w.Print_dy);
        for (int64_t j = 1; j <= nx; ++j) {
            w.deltax = -(static_cast<double>((j - 1) * pw)) / w.Coef_Zoom - static_cast<double>(w.Print_dx);
            const double x1 = -w.deltax;
            const double y1 = -w.deltay;
            const double x2 = x1 + job.largeur / w.Coef_Zoom;
            const double y2 = y1 + job.hauteur / w.Coef_Zoom;
            if (job.Dans_Le_Choix(j + nx * (k - 1))) {
                job.Nouvelle_Page();
                const auto dx = static_cast<int64_t>(std::trunc(w.deltax));
                const auto dy = static_cast<int64_t>(std::trunc(w.deltay));
                // The box index hands over the objects of the shown layers near the tile, in
                // the order of drawing, so that a tile does not visit every object.
                for (const StripIndex::Entry& found : objects.Query(w, x1, y1, x2, y2)) {
                    if (vk::UserCancelled())
                        break;
                    const Layer& layer = *w.Tab_Layers(found.layer);
                    Objet_Dessin& o = *w.Liste_Objet(found.object);
                    if (layer.Hors_Papier(true) || !o.ObjetADessiner(x1, y1, x2, y2))
                        continue;
                    if (layer.Fl_Color)
                        o.Dessine(job.g(), dx, dy, w.Coef_Zoom, w.w_Data_Prefs->fl_zoom_lineWidth,
                            layer.Couleur, layer.hexCouleur, layer.Trans);
                    else
                        o.Dessine(job.g(), dx, dy, w.Coef_Zoom, w.w_Data_Prefs->fl_zoom_lineWidth);
                }
            }
            if (vk::UserCancelled())
                break;
        }
        if (vk::UserCancelled())
            break;
    }
}

void Imprime_Numero(WDessin& w, vk::Graphics& g, const QString& text, int64_t pw, int64_t ph)
{
    g.SetFontName(w.w_Data_Prefs->s_DFName);
    g.SetFontSize(static_cast<double>(w.w_Data_Prefs->s_DFSize) * w.Coef_Zoom);
    g.SetDrawingColor(vk::Color(0, 0, 0));
    const double tw = std::round(g.TextWidth(text));
    const double a = g.FontAscent();
    const double h = g.TextHeight();
    const double haut = std::trunc(2 + a);
    const double bas = std::trunc(static_cast<double>(ph - 2) - h + a);
    const double gauche = 2;
    const double centre = std::round(static_cast<double>(pw) * 0.5 - tw * 0.5);
    const double droite = static_cast<double>(pw) - tw - 2;
    const int64_t position = std::clamp<int64_t>(w.Cahier_Position, 0, 5);
    const double x = position % 3 == 0 ? gauche : (position % 3 == 1 ? centre : droite);
    g.DrawText(text, x, position < 3 ? haut : bas, 0, false);
}

// The sheets of a notebook, each from the drawing's origin; the page number follows the layer's
// place in the list, so a sheet left unprinted keeps its number.
void Imprime_Cahier(WDessin& w, Travail_Impression& job, int64_t pw, int64_t ph)
{
    w.deltax = 0;
    w.deltay = 0;
    Options_Numerotation(w);
    int64_t c = w.Cahier_Fl_Sauf1 ? -1 : 0;
    for (int64_t m = 0; m <= w.Tab_Layers.LastIndex(); ++m) {
        const Layer& layer = *w.Tab_Layers(m);
        if (layer.Fl_AImprimer) {
            job.Nouvelle_Page();
            for (int64_t i = layer.first_object; i < layer.first_object + layer.nombre_object; ++i) {
                if (vk::UserCancelled())
                    break;
                w.Liste_Objet(i)->Dessine(job.g(), 0, 0, w.Coef_Zoom, w.w_Data_Prefs->fl_zoom_lineWidth);
            }
            if (w.Cahier_Fl_NPage && (!w.Cahier_Fl_Sauf1 || m > 0))
                Imprime_Numero(w, job.g(),
                    w.Cahier_Intitule + QString::number(w.Cahier_Number + c) + QLatin1Char(' ')
                        + w.Cahier_Intitule2,
                    pw, ph);
        }
        if (vk::UserCancelled())
            break;
        ++c;
    }
}

} // namespace

void WDessin::Imprime_Dessin()
{
    QString fichierImprime; // a print into a PDF file: that file
    try {
        // What printing changes, put back however it ends, and before an error is reported.
        const bool zoomLineWidth = w_Data_Prefs->fl_zoom_lineWidth;
        const double zoom = Coef_Zoom;
        const int64_t largeur = Largeur_Dessin;
        const int64_t hauteur = Hauteur_Dessin;
        bool prepare = false;
        const auto remet = qScopeGuard([&] {
            Module1::Fl_PaletteFocus = true;
            if (!prepare)
                return;
            Module1::Fl_Printing = false;
            w_Data_Prefs->fl_zoom_lineWidth = zoomLineWidth;
            Coef_Zoom = zoom;
            Largeur_Dessin = largeur;
            Hauteur_Dessin = hauteur;
            deltax = ScrollBar1 ? -static_cast<double>(ScrollBar1->value()) : deltax;
            deltay = ScrollBar2 ? -static_cast<double>(ScrollBar2->value()) : deltay;
        });
        PrinterSetup setup;
        Module1::Fl_PaletteFocus = false;
        // The page setup that a drawing without one asks for first: cancelled, nothing prints.
        if (MySetupString.isEmpty() && !Do_FImp())
            return;
        if (!MySetupString.isEmpty())
            setup.SetSetupString(MySetupString);
        if (std::max(setup.Width(), setup.Height()) < 1) {
            if (!Do_FImp())
                return;
            setup.SetSetupString(MySetupString);
        }
        setup.SetMaxResolution(-1);

        QPrinter printer(QPrinter::HighResolution);
        setup.ApplyTo(printer);
        const bool accepte = RunPrintDialog(printer, MyFile);
        Module1::Fl_PaletteFocus = true;
        if (!accepte) {
            vk::ui().beep();
            return;
        }
        fichierImprime = printer.outputFileName();

        Travail_Impression job(printer, printer.fromPage(), printer.toPage());
        const QRectF area = printer.pageRect(QPrinter::DevicePixel);
        job.largeur = area.width();
        job.hauteur = area.height();
        // A page whose margins leave less than a dot each way has nothing to print on, and its
        // scale to fit would be 0, by which the tiles are divided.
        if (!(job.largeur >= 1) || !(job.hauteur >= 1) || printer.resolution() < 1) {
            vk::ui().beep();
            vk::ui().msgBox(Translation::dc_NoPrintableArea(), vk::MessageIcon::Caution);
            return;
        }

        double zoomImpression = static_cast<double>(printer.resolution()) / 72.0;
        const auto pw = static_cast<int64_t>(std::trunc(job.largeur));
        const auto ph = static_cast<int64_t>(std::trunc(job.hauteur));
        if (fl_onePage && Largeur_Dessin_initiale > 0 && Hauteur_Dessin_initiale > 0)
            zoomImpression = std::min(static_cast<double>(pw) / static_cast<double>(Largeur_Dessin_initiale),
                static_cast<double>(ph) / static_cast<double>(Hauteur_Dessin_initiale));
        const auto largeurImprimee
            = static_cast<int64_t>(std::round(static_cast<double>(Largeur_Dessin_initiale) * zoomImpression));
        const auto hauteurImprimee
            = static_cast<int64_t>(std::round(static_cast<double>(Hauteur_Dessin_initiale) * zoomImpression));

        // The question of a long job comes while the drawing is still as the user left it: the
        // window behind it shows the drawing, and a print not made keeps the selection.
        const int64_t across = Pages_Pour(largeurImprimee, pw);
        const int64_t down = Pages_Pour(hauteurImprimee, ph);
        if (Fl_Plan) {
            const double pages = Pages_Du_Travail(job, across, down);
            if (pages > Pages_Sans_Question && !Confirme_Pages(pages, across, down))
                return;
            if (!ConfirmObjectsPastPages(*this, zoomImpression, pw, ph, across, down))
                return;
        }

        prepare = true;
        Module1::Fl_Printing = true;
        w_Data_Prefs->fl_zoom_lineWidth = true;
        Deselect_All(true);
        Coef_Zoom = zoomImpression;
        Largeur_Dessin = largeurImprimee;
        Hauteur_Dessin = hauteurImprimee;

        if (Fl_Plan)
            Imprime_Plan(*this, job, pw, ph, across, down);
        else
            Imprime_Cahier(*this, job, pw, ph);
        job.Fin(vk::UserCancelled());
    } catch (const vk::IOException& e) {
        // The file or the printer refused the print: told in words, not as a fault of the program.
        if (!fichierImprime.isEmpty())
            Module1::Dit_Echec_Ecriture(e.Message(), Translation::dc_PrintNotWritten());
        else
            vk::ui().msgBox(Translation::dc_DrawingNotPrinted().arg(e.Message()), vk::MessageIcon::Caution);
    }
    VK_CATCH("WDessin:Imprime_Dessin")
}
