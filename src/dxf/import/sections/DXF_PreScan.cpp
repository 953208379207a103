// Before a DXF file is read: its extents from the header, then the options window, whose answers
// become the scales and the options of every reader.
//
// Only the header is read while it gives the extents; its $INSUNITS, the unit of the file's
// coordinates, preselects the window's unit (a file that names none is read in metres, and the
// window says that its exports then name none either). Many writers leave them
// unset (ezdxf writes 1e20 for the least and -1e20 for the greatest corner) or write none; the
// size line would then tell the user nothing, and a plan in millimetres taken as metres comes in
// a thousand times too large, its window showing an empty corner of it. For such a file the scan
// goes on through the ENTITIES section and the size line shows the span of its model-space
// entities' points (a circle's or an arc's with its radius). That span only sizes: it is no page,
// and no object is removed against it.
//
// A file the program wrote records the scale of its drawing on the VPORT table's first entry
// (DXF_OwnData.h), which the window proposes in place of 1: the drawing comes back at the scale
// it went out at, and the user may still type another. That entry is read on a stream of its
// own, from the file's start to the end of the first table: what follows (blocks, entities) is
// never read for it.
//
// DXF_Scale = N x (file units per metre) / Points_Par_Metre, so that a length d of the file
// becomes d / DXF_Scale drawing units: the real length drawn at 1 : N on paper at 72 drawing
// units per inch. Both scales are read from the scale field in the same way, the user's notation,
// as the OK button checks it.

#include "dxf/DXF_OwnData.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DialogDXF.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace DXF_Module {

namespace {

// Reads the x (group 10) and y (group 20) that follow a point variable; true with both.
bool Lit_Point(DXF_Stream& stream, double& x, double& y)
{
    Read_DXF_Pair(stream);
    if (DXF_Code.toInt() != 10)
        return false;
    x = DXF_Value.toDouble();
    Read_DXF_Pair(stream);
    if (DXF_Code.toInt() != 20)
        return false;
    y = DXF_Value.toDouble();
    return true;
}

// Extents that span something: finite, the least corner not beyond the greatest, wide or high.
bool Etendue_Utile(double minX, double minY, double maxX, double maxY)
{
    return std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY)
        && minX <= maxX && minY <= maxY && (minX < maxX || minY < maxY);
}

// The least and greatest x and y of points taken in, in file units.
struct Etendue {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void Ajoute(double x, double y, double margin = 0)
    {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(margin))
            return;
        minX = std::min(minX, x - margin);
        maxX = std::max(maxX, x + margin);
        minY = std::min(minY, y - margin);
        maxY = std::max(maxY, y + margin);
    }
};

// The points of one entity of the ENTITIES section, as the scan meets its pairs. Its 10/20 pair
// is a point, but for the kinds whose 10/20 is a placeholder (a POLYLINE's elevation, a HATCH's,
// a paper-space VIEWPORT); LINE, SOLID, TRACE and 3DFACE have further corners in 11 to 13. A
// circle or an arc spans its radius (40) about its centre. Points in an entity's own plane (OCS)
// with the extrusion (0, 0, -1), as mirroring leaves them, have x the other way.
class Entite_Balayee {
public:
    void Commence(const DXF_Line& kind)
    {
        mCorners = kind.is(QLatin1StringView("LINE")) ? 1
            : kind.is(QLatin1StringView("SOLID")) || kind.is(QLatin1StringView("TRACE"))
                || kind.is(QLatin1StringView("3DFACE"))
            ? 3
            : 0;
        mPoints = !(kind.is(QLatin1StringView("POLYLINE")) || kind.is(QLatin1StringView("HATCH"))
            || kind.is(QLatin1StringView("VIEWPORT")));
        mRound = kind.is(QLatin1StringView("CIRCLE")) || kind.is(QLatin1StringView("ARC"));
        mPlane = mRound || mCorners == 3 || kind.is(QLatin1StringView("LWPOLYLINE"))
            || kind.is(QLatin1StringView("INSERT")) || kind.is(QLatin1StringView("TEXT"));
        mSpan = Etendue();
        mRadius = 0;
        mPaper = mMirrored = false;
        std::fill(std::begin(mX), std::end(mX), std::numeric_limits<double>::quiet_NaN());
    }
    void Lit(int64_t code, const DXF_Line& value)
    {
        if (code >= 10 && code <= 10 + mCorners) {
            mX[code - 10] = value.toDouble();
        } else if (code >= 20 && code <= 20 + mCorners) {
            if (mPoints)
                mSpan.Ajoute(mX[code - 20], value.toDouble());
        } else if (code == 40 && mRound) {
            mRadius = std::abs(value.toDouble());
        } else if (code == 67) {
            mPaper = value.toInt() == 1;
        } else if (code == 230 && mPlane) {
            mMirrored = value.toDouble() < 0;
        }
    }
    void Termine(Etendue& span) const
    {
        if (mPaper || !(mSpan.minX <= mSpan.maxX))
            return;
        Etendue own = mSpan;
        if (mMirrored) {
            own.minX = -mSpan.maxX;
            own.maxX = -mSpan.minX;
        }
        span.Ajoute(own.minX, own.minY, mRadius);
        span.Ajoute(own.maxX, own.maxY, mRadius);
    }

private:
    Etendue mSpan;
    double mX[4] {};
    double mRadius = 0;
    int64_t mCorners = 0;
    bool mPoints = false, mRound = false, mPlane = false, mPaper = false, mMirrored = false;
};

// Reads on from where the header scan stopped to the end of the ENTITIES section (or of the file)
// and gives the span of the model-space entities' points; empty when there are none.
Etendue Etendue_Des_Entites(DXF_Stream& stream)
{
    Etendue span;
    bool sectionStart = false, inEntities = false;
    Entite_Balayee entity;
    while (!stream.EndOfFile()) {
        Read_DXF_Pair(stream);
        const int64_t code = DXF_Code.toInt();
        if (!inEntities) {
            if (code == 2 && sectionStart && DXF_Value.is(QLatin1StringView("ENTITIES"))) {
                inEntities = true;
                entity.Commence(DXF_Value);
            }
            sectionStart = code == 0 && DXF_Value.is(QLatin1StringView("SECTION"));
            continue;
        }
        if (code == 0) {
            entity.Termine(span);
            if (DXF_Value.is(QLatin1StringView("ENDSEC")))
                break;
            entity.Commence(DXF_Value);
        } else {
            entity.Lit(code, DXF_Value);
        }
    }
    // A file cut short ends inside its last entity, whose points count all the same (taking in an
    // entity's points twice changes nothing).
    if (inEntities)
        entity.Termine(span);
    return span;
}

// The scale N of 1 : N that the program recorded in `file` (the extended data of the program's
// application on a VPORT entry: SCALE, then the number in group 1040), one the options window
// takes; 0 when there is none. The reading stops at the end of the first table, at the start of
// a section other than the header, the classes or the tables, or at the end of the file.
double RecordedScale(const vk::FileRef& file)
{
    std::optional<DXF_Stream> opened;
    try {
        opened.emplace(DXF_Stream::openFile(file.NativePath()));
    } catch (const vk::IOException&) {
        return 0;
    }
    DXF_Stream& stream = *opened;
    bool sectionStart = false, inViewport = false, ours = false, scaleNext = false;
    while (!stream.EndOfFile()) {
        Read_DXF_Pair(stream);
        const int64_t code = DXF_Code.toInt();
        if (code == 0) {
            if (DXF_Value.is(QLatin1StringView("ENDTAB")))
                break;
            sectionStart = DXF_Value.is(QLatin1StringView("SECTION"));
            inViewport = DXF_Value.is(QLatin1StringView("VPORT"));
            ours = scaleNext = false;
            continue;
        }
        if (code == 2 && sectionStart
            && !(DXF_Value.is(QLatin1StringView("HEADER")) || DXF_Value.is(QLatin1StringView("CLASSES"))
                || DXF_Value.is(QLatin1StringView("TABLES"))))
            break;
        sectionStart = false;
        if (!inViewport)
            continue;
        if (code == 1001) {
            ours = DXF_Value.text().compare(QLatin1StringView(DXF_Own_Application), Qt::CaseInsensitive) == 0;
            scaleNext = false;
        } else if (ours && code == 1000) {
            scaleNext = DXF_Value.is(QLatin1StringView("SCALE"));
        } else if (scaleNext && code == 1040) {
            const double scale = DXF_Value.toDouble();
            return scale >= DialogDXF::Echelle_Min && scale <= DialogDXF::Echelle_Max ? scale : 0;
        } else {
            scaleNext = false;
        }
    }
    return 0;
}

} // namespace

bool Pre_Read_DXF_File()
{
    std::optional<DXF_Stream> opened;
    try {
        opened.emplace(DXF_Stream::openFile(DXF_File.NativePath()));
    } catch (const vk::IOException&) {
        return false;
    }
    DXF_Stream& stream = *opened;

    // Extents that the header does not give are 0, so that no object is removed against the
    // extents of an earlier import.
    DXF_ExtMinX = DXF_ExtMinY = DXF_ExtMaxX = DXF_ExtMaxY = 0;
    int points = 0;
    int unitRow = -1;
    // The file names no unit: no $INSUNITS, or 0.
    bool unitless = true;
    do {
        Read_DXF_Pair(stream);
        if (DXF_Code.toInt() != 9)
            continue;
        if (points < 2 && DXF_Value.is(QLatin1StringView("$EXTMIN"))) {
            if (Lit_Point(stream, DXF_ExtMinX, DXF_ExtMinY))
                ++points;
        } else if (points < 2 && DXF_Value.is(QLatin1StringView("$EXTMAX"))) {
            if (Lit_Point(stream, DXF_ExtMaxX, DXF_ExtMaxY))
                ++points;
        } else if (unitRow < 0 && DXF_Value.is(QLatin1StringView("$INSUNITS"))) {
            Read_DXF_Pair(stream);
            unitRow = DXF_Code.toInt() == 70 ? DialogDXF::Ligne_Unite(DXF_Value.toInt()) : 0;
            unitless = DXF_Code.toInt() != 70 || DXF_Value.toInt() == 0;
        }
    } while (!(DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("ENDSEC"))) && !stream.EndOfFile()
        && (points < 2 || unitRow < 0));
    const bool page = points == 2 && Etendue_Utile(DXF_ExtMinX, DXF_ExtMinY, DXF_ExtMaxX, DXF_ExtMaxY);
    if (!page) {
        // The size line shows the entities' span; the extents go back to 0 once it is closed.
        const Etendue span = Etendue_Des_Entites(stream);
        const bool spanned = span.minX <= span.maxX;
        DXF_ExtMinX = spanned ? span.minX : 0;
        DXF_ExtMinY = spanned ? span.minY : 0;
        DXF_ExtMaxX = spanned ? span.maxX : 0;
        DXF_ExtMaxY = spanned ? span.maxY : 0;
    }
    opened.reset();
    const double recorded = RecordedScale(DXF_File);

    DialogDXF& window = DialogDXF::Instance();
    if (recorded > 0)
        window.ProposeScale(recorded);
    // The unit the header names is the one the file's coordinates are in: the user need not know
    // it to have a plan of the right size, and may still choose another.
    if (unitRow > 0)
        window.PopupMenu1.setCurrentIndex(unitRow);
    // A file without a unit is read in the row offered, metres, and its exports name no unit
    // while the drawing keeps it; the window says so.
    window.Label7.setText(unitless ? Translation::dc_NoUnitInFile() : Translation::dc_choosescaleandunit());
    window.CheckBox3.setChecked(Fl_DXF_FromDWG);
    window.CheckBox3.setEnabled(Fl_DXF_FromDWG);
    window.CheckBox5.setChecked(Fl_DXF_ModelSpace);
    window.CheckBox6.setChecked(Fl_DXF_PaperSpace);
    window.Affiche_Dim();
    window.ShowModal();
    if (!window.IsOK) {
        // Cancel: nothing is imported, and the options stay as the last import left them.
        window.Close();
        Fl_DXF_Cancelled = true;
        return false;
    }

    DXF_RecordedScale = recorded;
    const double scale = window.Echelle();
    DXF_Scale = DialogDXF::En_Unites(scale / Module1::Points_Par_Metre, window.PopupMenu1.currentIndex());
    DXF_LTScale = DXF_Scale;
    Fl_DXF_InsideExtents = window.CheckBox1.isChecked();
    Fl_DXF_Hatches = window.CheckBox2.isChecked();
    Fl_DXF_ModelSpace = window.CheckBox5.isChecked();
    Fl_DXF_PaperSpace = window.CheckBox6.isChecked();
    Fl_DXF_ReadXRefs = window.CheckBox3.isChecked();
    Fl_DXF_DelEmptyLayers = window.CheckBox4.isChecked();
    DXF_LayerScale = scale > 0 ? scale : 1;
    Module1::Dernier_Dessin->w_Data_Prefs->echelle = DXF_LayerScale;
    Module1::Dernier_Dessin->w_Data_Prefs->unite = DialogDXF::Unite_Dessin(window.PopupMenu1.currentIndex());
    Module1::Dernier_Dessin->mFilePlacement.unitlessAs
        = unitless && window.PopupMenu1.currentIndex() == 0 ? DialogDXF::Unite_Dessin(0) : 0;

    // Without a page of the file's own, nothing lies outside one.
    if (!page)
        DXF_ExtMinX = DXF_ExtMinY = DXF_ExtMaxX = DXF_ExtMaxY = 0;
    DXF_ExtMinX /= DXF_Scale;
    DXF_ExtMaxX /= DXF_Scale;
    DXF_ExtMinY = -DXF_ExtMinY / DXF_Scale;
    DXF_ExtMaxY = -DXF_ExtMaxY / DXF_Scale;
    window.Close();
    return true;
}

} // namespace DXF_Module
