// Reading a drawing or model file into a new drawing window, in one pass from the first line to
// the last, for every version of the format the program has written.
//
// A damaged file (cut short inside a section after the objects, a record that cannot be read, a
// count that is not a whole number, layer lines that are not layer lines) never gives a
// half-read drawing bound to the original file: the reading fails, is reported once, and the
// caller does not open the window. A count damaged into another whole number puts lines of one
// section where another must be, and those do not parse. Every count is bounded by the lines
// actually present, so no file makes the reader hang or allocate without bound.
// A file that ends inside its object records (between two of them or inside one), or whose
// composed lines nest deeper than the reader takes, opens with the objects read whole, says so,
// and is no longer the drawing's file. A file that simply ends
// after its object records is no damage: its layers are made from the objects, as older
// versions of the program wrote such files.

#include "drawing/WDessin.h"
#include "drawing/render/ScrollRange.h"
#include "geometry/core/Geometrie_Core.h"

#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/file/WDessin_FileSupport.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "fileio/Carte_Groupes.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pictures/Objet_Picture.h"
#include "pdf/printing/PrinterSetup.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FreedMemory.h"
#include "platform/base/VectorState.h"
#include "platform/files/LineStreams.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// The objects that the reading refuses as damaged, for they would change the others.
//
// An object with a coordinate that is not a finite number (NaN, or a number too large for
// a double, which reads as infinite), and an object so far left of or above the sheet that the
// move of the drawing onto the sheet would cost the other objects digits of their coordinates.
//
// The move onto the sheet adds one number to every x (and one to every y). A sum is rounded to
// the double nearest it, and that rounding grows with the sum: moved by 10^12, a point near the
// origin keeps no digit below 10^-4, and moved by 9.2 * 10^18 none below 2048. An object keeps its
// digits through the move as long as the sum's rounding stays within a billionth of a point, or
// within the rounding its own farthest coordinate already has (a few of its last bits): moved, it
// stays within 9 * 10^6 points of the origin (where a double still holds a billionth of a point),
// or within 16 times the distance of its farthest coordinate. A drawing far from the origin as a
// whole, or an object that reaches far itself, moves onto the sheet as before.
namespace {
namespace FarObjects {

// The objects refused so by the readings of this run, a count that only grows: a reading tells
// those it refused by the count before and after it.
int64_t refused = 0;

// The distance from the origin within which a double still holds a billionth of a point: its
// rounding there, half a step, is at most 2^-53 of the distance.
constexpr double Pres = 9007199254740992.0 * 1e-9;

// The farthest an object whose farthest coordinate lies at `distance` from the origin may move,
// keeping its digits: moved, within Pres of the origin, or within 16 times that distance.
double Marge(double distance)
{
    return std::max(Pres, 16 * distance) - distance;
}

// Whether every coordinate of the object and every side of its box is a finite number.
bool Finite(const Objet_Dessin& object)
{
    if (!std::isfinite(object.Min_x) || !std::isfinite(object.Max_x) || !std::isfinite(object.Min_y)
        || !std::isfinite(object.Max_y))
        return false;
    const auto finite = [](const vk::Array<double>& values) {
        const double* const data = values.data();
        return std::all_of(data, data + values.Count(), [](double v) { return std::isfinite(v); });
    };
    return finite(object.LPointsX) && finite(object.LPointsY);
}

// The farthest the object may move along an axis where its box spans [low, high] (both finite),
// keeping its digits.
double LargestMove(double low, double high)
{
    return Marge(std::max(std::abs(low), std::abs(high)));
}

// The least move the objects take along each axis, kept as they are read.
struct Marges {
    double x = std::numeric_limits<double>::infinity();
    double y = std::numeric_limits<double>::infinity();
    void ajoute(const Objet_Dessin& object)
    {
        x = std::min(x, LargestMove(object.Min_x, object.Max_x));
        y = std::min(y, LargestMove(object.Min_y, object.Max_y));
    }
};

// The objects 1 to `last` of the list, all finite, that are left out so that the move onto the
// sheet, `moveX` and `moveY` as the objects' boxes make it, keeps every other object's digits:
// those whose box starts farther left (or up) than the least move the objects take, `takes`, by
// index. None when the move is one every object takes.
std::vector<int64_t> TooFar(const vk::Array<std::shared_ptr<Objet_Dessin>>& list, int64_t last, double moveX,
    double moveY, const Marges& takes)
{
    std::vector<int64_t> far;
    if (moveX <= takes.x && moveY <= takes.y)
        return far;
    // Those that start beyond what the objects take go; the move of the others is then one every
    // object left takes, for the least move of theirs is no less than the least of all.
    for (int64_t i = 1; i <= last; ++i) {
        const Objet_Dessin& object = *list(i);
        if (-object.Min_x > takes.x || -object.Min_y > takes.y)
            far.push_back(i);
    }
    return far;
}

} // namespace FarObjects

using FichierDessin::Entier;
using FichierDessin::Lit_Ligne;

// Degrees per radian: files older than 2.5 keep their angles in radians.
using Geometrie::Degres_Par_Radian;
// More layers than a drawing can hold; a layer number beyond it is damage.
constexpr int64_t Max_Layers = 65536;

// A fault of the program that whoever met it has reported already (a creation, a kind reader):
// the reading ends without a second report of it.
class Echec_Signale : public vk::IOException {
public:
    Echec_Signale()
        : vk::IOException(QStringLiteral("An object record of the file could not be read"))
    {
    }
};

// The fields a layer line holds in a file of that version (the transparency after them is
// optional): name, scale, colour and three flags; before version 2 the flags stand in fields 6
// to 8; from 3.1 the object range, the print flag and the custom colour follow.
int64_t Champs_Layer(double version)
{
    if (version < 2.0)
        return 8;
    return version < 3.1 ? 6 : 10;
}

void Label(bool interactive, const QString& text)
{
    if (!interactive)
        return;
    DialogRead& progress = DialogRead::Instance();
    progress.Label1.setText(text);
    progress.Label1.update();
}

bool Egal(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Running union of the objects' boxes.
struct Etendue {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
    bool vide() const { return !(maxX >= minX && maxY >= minY); }
    void ajoute(const Objet_Dessin& object)
    {
        minX = std::min(minX, object.Min_x);
        minY = std::min(minY, object.Min_y);
        maxX = std::max(maxX, object.Max_x);
        maxY = std::max(maxY, object.Max_y);
    }
};

// Asks the memory for the fields a move reads of the objects some places before `i` (the move
// walks the list backwards): the objects of a large drawing lie apart, and a walk over them
// otherwise waits for each in turn. The object first, then its points once the object is at hand.
// The walk spends little on each object and the memory is slow to answer, above all on a busy
// machine: the requests go out far enough ahead that a few dozen are under way at once.
void appelle(const vk::Array<std::shared_ptr<Objet_Dessin>>& list, int64_t i, int64_t first)
{
    constexpr int64_t Avance = 32;
    if (i - Avance >= first) {
        // The object whole: the common fields, then the kind's own, which its box reads.
        const char* ahead = reinterpret_cast<const char*>(list(i - Avance).get());
        for (int line = 0; line < 6; ++line)
            __builtin_prefetch(ahead + 64 * line);
    }
    if (i - Avance / 2 >= first) {
        const Objet_Dessin& sooner = *list(i - Avance / 2);
        sooner.LPointsX.Prefetch();
        sooner.LPointsY.Prefetch();
        // A hatched object's side block, whose texture the move looks for.
        if (sooner.A_Des_Rares())
            __builtin_prefetch(&sooner.Rares().mObj_Texture);
    }
}

// The reading's progress window, closed before a failed reading is told: it must not stand behind
// the box as if the reading went on. (A file cut short keeps it: its label counts what is missing.)
void Ferme_Progression()
{
    if (DialogRead::Existe())
        DialogRead::Instance().Close();
}

// The lines of a drawing file, at the path or in memory. The program writes its drawing files
// with CR LF line ends and reads LF and CR alone too; a file that came back from a conversion for
// another system that put a CR before each LF ends its lines with CRs and an LF.
vk::LineReader OpenDrawingLines(const QByteArray& bytes)
{
    return vk::LineReader::foldingCrRuns(bytes);
}

vk::LineReader OpenDrawingLines(const vk::FileRef& file)
{
    return vk::LineReader::openFileFoldingCrRuns(file.NativePath(), file.Name());
}

} // namespace

bool WDessin::Open_File(const vk::FileRef& file, bool visible)
{
    return Lit_Fichier(file, visible, [&] { return OpenDrawingLines(file); });
}

bool WDessin::Open_File(const QByteArray& bytes, const vk::FileRef& file, bool visible)
{
    return Lit_Fichier(file, visible, [&] { return OpenDrawingLines(bytes); });
}

bool WDessin::Lit_Fichier(const vk::FileRef& file, bool visible, const std::function<vk::LineReader()>& open)
{
    // The memory of a drawing closed just before goes back after the reading, not in the middle
    // of it: the reading takes that drawing's blocks instead.
    vk::PostponeMemoryReturn();
    MyFile = file;
    // Noted before the first line is read: a change made while reading counts as made after.
    Empreinte_MyFile = Empreinte_Fichier::De(file);
    bool cutShort = false;
    // The pictures of the file share one budget of memory; those past it come in as missing
    // pictures that keep their bytes, and the user is told once.
    const vk::PictureBudget pictures;
    const int64_t heldBefore = vk::PictureBudget::HeldBack();
    const int64_t deepBefore = Objet_ComposedLine::tooDeepModels;
    const int64_t refusedBefore = FarObjects::refused;
    const bool complete = [&]() -> bool {
        try {
            vk::LineReader stream = open();
            bool model = false;
            double version = 0;
            int64_t scrollX = 0;
            int64_t scrollY = 0;
            {
                // A missing picture asks for its file halfway through the objects, the window
                // already bound to the file: nothing saves or redraws the half-read drawing.
                const vk::CommandHold halfRead;
                Lit_Fichier_Dessin(stream, visible, model, version, scrollX, scrollY, cutShort);
            }

            if (visible) {
                DialogRead& progress = DialogRead::Instance();
                progress.ProgressBar1.Set_Value(static_cast<double>(progress.ProgressBar1.MaximumValue()));
                progress.ProgressBar1.Refresh();
                QCoreApplication::processEvents();
            }
            PictPath.RemoveAll();
            Fini_OpenFile(visible, version);
            // The view comes back where it was saved, also beyond what the window has measured
            // of the drawing before its first paint.
            if (ScrollBar1)
                Defilement::Va_A(*ScrollBar1, -scrollX);
            if (ScrollBar2)
                Defilement::Va_A(*ScrollBar2, -scrollY);
            if (model)
                MyFile = vk::FileRef();
            return true;
        } catch (const Echec_Signale&) {
            return false;
        } catch (const vk::IOException& e) {
            // A damaged file, or one the disk cannot give: told in words, not as a fault, the
            // progress window gone first.
            if (visible)
                Ferme_Progression();
            Module1::Dit_Echec_Lecture(file, e.Message(), Translation::dc_NoDrawingOpened());
            return false;
        }
        VK_CATCH("WDessin:Open_File", false)
    }();
    // Composed lines nested deeper than the reader takes came in without their models.
    const bool tooDeep = Objet_ComposedLine::tooDeepModels != deepBefore;
    // Objects left out as damaged: their coordinates were no numbers, or lay too far away.
    const int64_t refused = FarObjects::refused - refusedBefore;
    // Nothing half-read stays bound to the file: saving it would replace the whole drawing with
    // the part that was read.
    if (!complete || cutShort || tooDeep || refused > 0)
        MyFile = vk::FileRef();
    vk::PostponeMemoryReturn();
    if (complete && visible)
        Signale_Images_Retenues(vk::PictureBudget::HeldBack() - heldBefore);
    // A file cut inside its objects opens with what was read; the user is told, and a save asks
    // for a new name.
    if (complete && (cutShort || tooDeep || refused > 0) && visible) {
        QStringList said;
        if (cutShort)
            said << Translation::dc_FileEndsEarly();
        if (tooDeep)
            said << Translation::dc_ComposedLinesTooDeep().arg(Objet_ComposedLine::Modeles_Imbriques_Maximum);
        if (refused > 0)
            said << Translation::dc_ObjectsFarOrNoNumber().arg(refused);
        vk::MessageDialog message;
        message.Icon = vk::MessageIcon::Caution;
        message.Message = said.join(u'\n');
        message.Explanation = Translation::dc_PartOfTheDrawingRead();
        vk::ui().showMessage(message);
    }
    return complete;
}

void WDessin::Lit_Fichier_Dessin(vk::LineReader& stream, bool interactive, bool& model, double& version,
    int64_t& scrollX, int64_t& scrollY, bool& cutShort)
{
    cutShort = false;
    PrinterSetup setup;
    Label(interactive, Translation::dc_ReadingHeader());

    QString first = stream.ReadLine();
    if (Egal(first, QStringLiteral("MVRKD"))) {
        model = true;
        first = QStringLiteral("VRKD");
    }
    if (interactive && !model) {
        WName = MyFile.Name();
        setWindowTitle(WName);
        if (MWindows* entry = MWindows::Entree(*this))
            entry->setText(WName);
    }
    if (interactive)
        DialogRead::Instance().Show();

    int64_t count = 0;
    if (Egal(first, QStringLiteral("VRKD"))) {
        version = Lit_Ligne_Version(Lit_Ligne(stream));
        if (!(version > 0))
            throw vk::IOException(
                QStringLiteral("The drawing file is damaged: its version line holds no version"));
        count = FichierDessin::Compte(Lit_Ligne(stream), 0);
    } else {
        version = 0;
        count = FichierDessin::Compte(first, 0);
    }

    if (version > 5.4)
        vk::ui().msgBox(Translation::dc_old_version());
    const double angleFactor = version >= 2.5 ? 1.0 : Degres_Par_Radian;
    int64_t step = std::max<int64_t>(count / 25, 5);
    double increment = 0;
    if (interactive) {
        DialogRead& progress = DialogRead::Instance();
        if (count > 3276) {
            progress.ProgressBar1.Set_MaximumValue(3276);
            increment = 3276.0 / static_cast<double>(count);
            step = 327;
        } else {
            progress.ProgressBar1.Set_MaximumValue(std::max<int64_t>(count, 0));
            increment = 1;
        }
        progress.ProgressBar1.Set_Value(0);
    }
    double accumulator = -static_cast<double>(step);
    Label(interactive, Translation::dc_ReadingObjects());
    QCoreApplication::processEvents();

    Etendue extent;
    FarObjects::Marges takes;
    int64_t droppedRecords = 0;
    // Each object is looked at once, as it comes, while its fields are at hand: its box, its
    // layer, its groups. When the list starts empty and the records alone fill it, the group
    // numbers are given here, in list order, and the layers are checked without a walk.
    const bool suivi = Dim_Liste == 0 && !fl_AnnotatePDF;
    Renumerotation_Groupes groupes(Nb_groupe);
    int64_t highestLayer = -1;
    bool impossibleLayer = false;
    // The file ends before the objects it announced, between two records or inside one.
    const auto coupe = [&]() {
        Label(interactive, Translation::dc_FileEndsEarly());
        vk::ui().beep();
        vk::ui().beep();
        cutShort = true;
    };
    for (int64_t record = 1; record <= count; ++record) {
        // Whatever the last record made (a text's font, a picture) may have left the vector
        // registers in use: the next one would read and compute slowly.
        vk::ReleaseWideVectorState();
        if (stream.EndOfFile()) {
            coupe();
            break;
        }
        accumulator += increment;
        if (accumulator > static_cast<double>(step) && interactive) {
            DialogRead& progress = DialogRead::Instance();
            progress.ProgressBar1.Set_Value(progress.ProgressBar1.Value() + static_cast<double>(step));
            progress.ProgressBar1.Refresh();
            QCoreApplication::processEvents();
            accumulator -= static_cast<double>(step);
        }
        if (record == 1 && fl_AnnotatePDF) {
            Lit_PDF_Stocke(stream);
            continue;
        }
        const int64_t before = Dim_Liste;
        bool dropped = false;
        bool cut = false;
        bool read = true;
        try {
            if (version >= 2.1)
                read = Text_To_Object2(stream, angleFactor, version, &dropped, &cut);
            else
                Text_To_Object(stream.ReadLine(), Entier(std::trunc(version)), angleFactor);
        } catch (const vk::IOException& e) {
            // A damaged record: the records after it cannot be found, and nothing is opened.
            throw vk::IOException(
                QStringLiteral("The drawing file is damaged: its object record %1 of %2 cannot be read (%3).")
                    .arg(record)
                    .arg(count)
                    .arg(e.Message()));
        }
        if (cut) {
            coupe();
            break;
        }
        if (!read)
            throw Echec_Signale();
        // A record read whole may leave nothing on purpose (a text without a character); the
        // layers are counted again once every record is in. A record that made no object has
        // been reported by whoever failed to make it.
        if (Dim_Liste != before + (dropped ? 0 : 1))
            throw Echec_Signale();
        if (dropped) {
            ++droppedRecords;
            continue;
        }
        Objet_Dessin& object = *Liste_Objet(Dim_Liste);
        // An object with a coordinate that is no finite number would move the others with it: it
        // is left out as damaged, and the user told.
        if (!FarObjects::Finite(object)) {
            Liste_Objet.Remove(Dim_Liste);
            Dim_Liste -= 1;
            ++droppedRecords;
            ++FarObjects::refused;
            continue;
        }
        if (suivi)
            groupes.Renumerote(object);
        highestLayer = std::max<int64_t>(highestLayer, object.Num_Layer);
        impossibleLayer = impossibleLayer || object.Num_Layer < 0 || object.Num_Layer >= Max_Layers;
        extent.ajoute(object);
        takes.ajoute(object);
    }

    // The drawing reaches the origin; objects at negative coordinates move onto the sheet. With
    // no object read the drawing keeps the size it was made with. A bound a rounding below the
    // origin, as moving a turned shape onto the sheet leaves it, counts as the origin: moving by
    // it would shift every object by a rounding each time the file is opened. A rounding grows
    // with the coordinates it is made at: a few of the last bits of the drawing's farthest one,
    // and no less than a billionth of a point.
    // The move is made of the objects that take it: one so far out that the others would lose
    // digits of their coordinates on the way is left out as damaged, and the user told.
    const auto versLaFeuille = [](Etendue& bounds) {
        const double farthest = std::max(
            { std::abs(bounds.minX), std::abs(bounds.minY), std::abs(bounds.maxX), std::abs(bounds.maxY) });
        // In points.
        const double Arrondi = std::max(1e-9, 8 * std::numeric_limits<double>::epsilon() * farthest);
        bounds.minX = bounds.minX < -Arrondi ? bounds.minX : 0.0;
        bounds.minY = bounds.minY < -Arrondi ? bounds.minY : 0.0;
    };
    if (!extent.vide() && !fl_AnnotatePDF) {
        Etendue moved = extent;
        versLaFeuille(moved);
        const std::vector<int64_t> far
            = FarObjects::TooFar(Liste_Objet, Dim_Liste, -moved.minX, -moved.minY, takes);
        if (!far.empty()) {
            // The others close up in one pass, in their order.
            extent = Etendue();
            int64_t kept = 0;
            size_t next = 0;
            for (int64_t i = 1; i <= Dim_Liste; ++i) {
                if (next < far.size() && far[next] == i) {
                    ++next;
                    continue;
                }
                extent.ajoute(*Liste_Objet(i));
                std::swap(Liste_Objet(++kept), Liste_Objet(i));
            }
            Liste_Objet.ResizeTo(kept);
            Dim_Liste = kept;
            droppedRecords += static_cast<int64_t>(far.size());
            FarObjects::refused += static_cast<int64_t>(far.size());
        }
    }
    if (!extent.vide()) {
        versLaFeuille(extent);
        if (fl_AnnotatePDF) {
            Largeur_Dessin_initiale = std::max(Largeur_Dessin_initiale, Entier(extent.maxX));
            Hauteur_Dessin_initiale = std::max(Hauteur_Dessin_initiale, Entier(extent.maxY));
        } else {
            if (extent.minX < 0 || extent.minY < 0) {
                // From the last object read to the first: the objects read last are still in the
                // caches, where a walk from the first would push them out before reaching them.
                // Each object moves on its own, so the order changes no value.
                for (int64_t i = Dim_Liste; i >= 1; --i) {
                    appelle(Liste_Objet, i, 1);
                    Objet_Dessin& object = *Liste_Objet(i);
                    const bool locked = object.isLocked;
                    object.isLocked = false;
                    object.Deplace(-extent.minX, -extent.minY);
                    object.isLocked = locked;
                }
            }
            const int64_t width = Entier(extent.maxX - extent.minX + 10);
            const int64_t height = Entier(extent.maxY - extent.minY + 10);
            if (width > 0 && height > 0) {
                Largeur_Dessin_initiale = width;
                Hauteur_Dessin_initiale = height;
            }
        }
    }

    // The layers that the objects need and the file lacks; the walk is only made when some
    // object lies beyond the layers or on one that cannot exist.
    const auto layersDesObjets = [&] {
        if (!suivi || impossibleLayer || highestLayer > Tab_Layers.LastIndex())
            Layers_Des_Objets();
    };
    // The group numbers, where the reading did not give them as the objects came.
    const auto groupesFinis = [&] {
        if (!suivi)
            Renum_Decompos_Groupe();
    };

    if (cutShort || stream.EndOfFile()) {
        layersDesObjets();
        groupesFinis();
        version = 3;
        return;
    }

    Label(interactive, Translation::dc_ReadingLayers());
    QCoreApplication::processEvents();
    const QString header = Lit_Ligne(stream);
    Lit_Ligne_Layers(header);
    const int64_t last = FichierDessin::Compte(vk::NthField(header, QStringLiteral(" "), 1), -1);
    // One line per layer: the layers are made as their lines come, so a damaged count asks for
    // no more than the file holds. A line with fewer fields than a layer line has is a line of
    // another section: the count or the records before it are damaged.
    Tab_Layers.RemoveAll();
    bool flagged = false;
    for (int64_t i = 0; i <= last; ++i) {
        const QByteArray line = FichierDessin::Lit_Ligne_Octets(stream);
        if (line.count('\t') + 1 < Champs_Layer(version))
            throw vk::IOException(QStringLiteral("The drawing file is damaged: its layers cannot be read"));
        auto layer = std::make_shared<Layer>();
        layer->Init(1, QString());
        layer->Lit_Fichier(line, version);
        Tab_Layers.Append(layer);
        // When several lines mark their layer active, the last one wins.
        if (layer->Fl_Actif) {
            Actif_Layer = i;
            flagged = true;
        }
    }
    // A drawing has at least one layer, and every object a layer of its own number.
    if (Tab_Layers.empty()) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1, Translation::dc_Layer() + u'0');
        Tab_Layers.Append(layer);
    }
    // The active layer is the one layer flagged active, as every other reader of the layers
    // (undo among them) expects.
    Actif_Layer = std::clamp<int64_t>(Actif_Layer, 0, Tab_Layers.LastIndex());
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i)
        Tab_Layers(i)->Fl_Actif = i == Actif_Layer;
    if (flagged && !model)
        setWindowTitle(WName + u'-' + Tab_Layers(Actif_Layer)->NameLayer);
    // A layer's range lies within the objects read: one that a damaged line puts beyond them is
    // brought back, and the finishing checks order the list again when the ranges do not add up.
    for (const auto& layer : Tab_Layers) {
        layer->first_object = std::clamp<int64_t>(layer->first_object, 1, Dim_Liste + 1);
        layer->nombre_object
            = std::clamp<int64_t>(layer->nombre_object, 0, Dim_Liste + 1 - layer->first_object);
    }
    layersDesObjets();
    // The layers' ranges count the dropped records: they are counted again from the objects, in
    // the new order of which the groups take their numbers.
    if (droppedRecords > 0) {
        if (suivi)
            groupes.Annule(Liste_Objet, Dim_Liste);
        Ordonne_Liste();
        Renum_Decompos_Groupe();
    } else {
        groupesFinis();
    }

    Lit_Reglages(stream, version, interactive, scrollX, scrollY, setup);
}

// The PDF of an annotated drawing, kept in its first record.
void WDessin::Lit_PDF_Stocke(vk::LineReader& stream)
{
    while (!Egal(Lit_Ligne(stream), QStringLiteral("String_Pdf"))) { }
    QStringList base64;
    for (QString line = Lit_Ligne(stream); !Egal(line, QStringLiteral("The_End")); line = Lit_Ligne(stream))
        base64 << line;
    Importe_PDF_Stocke(base64);
    for (int i = 0; i < 4; ++i)
        Lit_Ligne(stream);
}

// Layers up to the highest layer number of the objects, named "Layer" and their number, with the
// scale of the first object on them (one a layer can hold); a number no drawing can have is
// damage.
void WDessin::Layers_Des_Objets()
{
    for (int64_t i = 1; i <= Dim_Liste; ++i) {
        const Objet_Dessin& object = *Liste_Objet(i);
        if (object.Num_Layer < 0 || object.Num_Layer >= Max_Layers)
            throw vk::IOException(QStringLiteral("An object of the file lies on a layer that cannot exist"));
        while (Tab_Layers.LastIndex() < object.Num_Layer) {
            auto layer = std::make_shared<Layer>();
            const int64_t index = Tab_Layers.Count();
            layer->Init(
                Layer::Echelle_Valide(object.Ech_Obj), QStringLiteral("Layer") + QString::number(index));
            Tab_Layers.Append(layer);
        }
    }
}
