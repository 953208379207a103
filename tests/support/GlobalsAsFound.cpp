#include "support/GlobalsAsFound.h"

#include "common/ErrorLog.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/export/DXF_Entities.h"
#include "dxf/export/DXF_WriterState.h"
#include "dxf/import/DXF_ConverterTime.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/entities/DXF_HatchAssociation.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Ellipse_Solvers.h"
#include "geometry/intersections/Geometrie_Decoupe.h"
#include "model/settings/Data_Cote.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "palettes/library/Pallet_Library.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Clock.h"
#include "platform/ui/Ui.h"
#include "xmlimport/PCXML_State.h"

#include <QLocale>
#include <QRect>

#include <cmath>
#include <concepts>
#include <functional>

namespace vktest {

namespace {

QString shown(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
QString shown(int64_t value)
{
    return QString::number(value);
}
QString shown(int value)
{
    return QString::number(value);
}
QString shown(double value)
{
    return QString::number(value, 'g', 17);
}
QString shown(const QString& value)
{
    return u'"' + value + u'"';
}
QString shown(const vk::Color& value)
{
    return QStringLiteral("RGB(%1, %2, %3, %4)")
        .arg(value.Red)
        .arg(value.Green)
        .arg(value.Blue)
        .arg(value.Alpha);
}
QString shown(const QLocale& value)
{
    return value.name();
}
QString shown(const void* value)
{
    return value ? QStringLiteral("0x%1").arg(quintptr(value), 0, 16) : "nil";
}
template <class T> QString shown(const vk::Ref<T>& value)
{
    return shown(static_cast<const void*>(value.get()));
}
template <class T> QString shown(const vk::Array<T>& value)
{
    if (value.isNil())
        return QStringLiteral("nil");
    QStringList elements;
    for (int64_t i = 0; i <= value.LastIndex() && i < 12; ++i)
        elements << shown(value(i));
    if (value.Count() > 12)
        elements << QStringLiteral("... (%1 elements)").arg(value.Count());
    return u'[' + elements.join(QStringLiteral(", ")) + u']';
}

template <class T> bool same(const T& a, const T& b)
{
    return a == b;
}
// NaN as found is still as found.
bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
template <class T> bool same(const vk::Array<T>& a, const vk::Array<T>& b)
{
    if (a.isNil() || b.isNil())
        return a.isNil() && b.isNil();
    if (a.Count() != b.Count())
        return false;
    for (int64_t i = 0; i <= a.LastIndex(); ++i)
        if (!same(a(i), b(i)))
            return false;
    return true;
}

// An array is its handle, which other holders share, and the elements it had.
template <class T> T copyOf(const T& value)
{
    return value;
}
template <class T> vk::Array<T> copyOf(const vk::Array<T>& value)
{
    return value.isNil() ? value : value.Clone();
}
template <class T> void putBackInto(T& place, T&, const T& value)
{
    place = value;
}
template <class T> void putBackInto(vk::Array<T>& place, vk::Array<T>& found, const vk::Array<T>& value)
{
    putBackArray(place, found, value);
}

template <class T> class Found : public GlobalAsFound {
public:
    Found(const char* name, T& place)
        : GlobalAsFound(QString::fromLatin1(name))
        , mPlace(place)
        , mFound(place)
        , mValue(copyOf(place))
    {
    }
    void putBack() override { putBackInto(mPlace, mFound, mValue); }

protected:
    T& mPlace;
    T mFound;
    T mValue;
};

// A setting also tells how it changed.
template <class T> class SettingFound : public Found<T> {
public:
    using Found<T>::Found;
    QString change() const override
    {
        if (same(this->mPlace, this->mValue))
            return {};
        return QStringLiteral("%1 at start, %2 now").arg(shown(this->mValue), shown(this->mPlace));
    }
};

// A settings record: the object and what it held, since the program writes into the record the
// global points to.
template <class R> class RecordFound : public GlobalAsFound {
public:
    RecordFound(const char* name, vk::Ref<R>& place)
        : GlobalAsFound(QString::fromLatin1(name))
        , mPlace(place)
        , mFound(place)
    {
        if (mFound) {
            mValue = vk::Ref<R>::make();
            mValue->Affecte(mFound);
        }
    }
    void putBack() override
    {
        mPlace = mFound;
        if (mFound)
            mFound->Affecte(mValue);
    }

private:
    vk::Ref<R>& mPlace;
    vk::Ref<R> mFound;
    vk::Ref<R> mValue;
};

// What the program gives through a function only.
template <class T> class ReadFound : public GlobalAsFound {
public:
    ReadFound(const char* name, std::function<T()> read, std::function<void(const T&)> write)
        : GlobalAsFound(QString::fromLatin1(name))
        , mRead(std::move(read))
        , mWrite(std::move(write))
        , mValue(mRead())
    {
    }
    QString change() const override
    {
        const T now = mRead();
        return now == mValue ? QString()
                             : QStringLiteral("%1 at start, %2 now").arg(shown(mValue), shown(now));
    }
    void putBack() override
    {
        if (mWrite && !(mRead() == mValue))
            mWrite(mValue);
    }

private:
    std::function<T()> mRead;
    std::function<void(const T&)> mWrite;
    T mValue;
};

using List = std::vector<std::unique_ptr<GlobalAsFound>>;

template <class T> void add(List& list, const char* name, T& place)
{
    list.push_back(std::make_unique<Found<T>>(name, place));
}
template <class T> void addSetting(List& list, const char* name, T& place)
{
    list.push_back(std::make_unique<SettingFound<T>>(name, place));
}

#define VK_FOUND(list, space, global) add(list, #space "::" #global, space::global)
#define VK_SETTING(list, space, global) addSetting(list, #space "::" #global, space::global)

// What the program changes itself as a test drives it, put back without a word. Each group says
// who changes it.
void addRestored(List& list)
{
    using namespace Module1;
    // A start-up, a quit and the closing of the last window.
    VK_FOUND(list, Module1, Fl_Quitting);
    VK_FOUND(list, Module1, Quit_Ticks);
    VK_FOUND(list, Module1, Fl_App_Ready);
    // The drawing windows: every new or opened drawing, every window brought to the front.
    VK_FOUND(list, Module1, Dessin_Courant);
    VK_FOUND(list, Module1, Dernier_Dessin);
    VK_FOUND(list, Module1, Nb_Dessins);
    VK_FOUND(list, Module1, Nb_Fenetres_Dessin);
    // The palettes, made by a start-up, and the places and sizes their windows write back when
    // they open, move or close; where drawing windows open, from a start-up's palettes.
    VK_FOUND(list, Module1, Palette_Outils);
    VK_FOUND(list, Module1, Palette_Edit);
    VK_FOUND(list, Module1, Palette_Attributs);
    VK_FOUND(list, Module1, Palette_Text);
    VK_FOUND(list, Module1, Palette_Layers);
    VK_FOUND(list, Module1, Palette_LittleLayers);
    VK_FOUND(list, Module1, Palette_MousePosition);
    VK_FOUND(list, Module1, Palette_Attir);
    VK_FOUND(list, Module1, Palette_LittleAttir);
    VK_FOUND(list, Module1, Palette_ComposedLines);
    VK_FOUND(list, Module1, Palette_Library);
    VK_FOUND(list, Module1, Palette_ScriptTools);
    for (int64_t* place : { &Left_Tools_Palette, &Top_Tools_Palette, &Left_Attir_Palette, &Top_Attir_Palette,
             &Left_Attribut_Palette, &Top_Attribut_Palette, &Left_Edit_Palette, &Top_Edit_Palette,
             &Left_Text_Palette, &Top_Text_Palette, &Left_DialogLayers, &Top_DialogLayers,
             &Left_WMousePosition, &Top_WMousePosition, &Left_Pallet_Library, &Top_Pallet_Library,
             &Left_ScriptTools, &Top_ScriptTools, &Left_Composed_Lines, &Top_Composed_Lines,
             &Command_Line_Left, &Command_Line_Top, &ScriptEdit_Left, &ScriptEdit_Top, &DialogLayers_Height,
             &Pallet_Library_Width, &Pallet_Library_Height, &Dessin_Left, &Dessin_Top, &Dessin_Width,
             &Dessin_Height, &Places_Screen_Width, &Places_Screen_Height })
        add(list, "a window's place or size", *place);
    VK_FOUND(list, Module1, Place_Dessins);
    // The palettes' fold delay, which the preferences' commands switch; the palettes' reaction to
    // the mouse, cleared around every dialog.
    VK_FOUND(list, Module1, Gbl_Minimize_Delay);
    VK_FOUND(list, Module1, Fl_PaletteFocus);
    // The settings records, which every preferences window and a start-up write into.
    list.push_back(std::make_unique<RecordFound<Data_Prefs>>("Module1::Gbl_Data_Prefs", Gbl_Data_Prefs));
    list.push_back(std::make_unique<RecordFound<Data_Cote>>("Module1::Gbl_Data_Cote", Gbl_Data_Cote));
    // The colour table, the drawing mode, "use tools one time" and the snap toggles, which the
    // colour windows, the preferences, the tools menu and the snap palette switch.
    VK_FOUND(list, Module1, Tab_Couleurs);
    VK_FOUND(list, Module1, Fl_ClicClic);
    VK_FOUND(list, Module1, Fl_BackToArrow);
    VK_FOUND(list, Module1, Fl_Attir_Grille);
    VK_FOUND(list, Module1, Fl_Attir_Extremite);
    VK_FOUND(list, Module1, Fl_Attir_Centre);
    VK_FOUND(list, Module1, Fl_Attir_Intersection);
    VK_FOUND(list, Module1, Fl_Attir_Perpendiculaire);
    VK_FOUND(list, Module1, Fl_Attir_Tangente);
    // The pointer: the cursor of the tool chosen, and every press, drag and snap.
    VK_FOUND(list, Module1, Curseur_Courant);
    VK_FOUND(list, Module1, Curseur_Affiche);
    VK_FOUND(list, Module1, XClic);
    VK_FOUND(list, Module1, YClic);
    VK_FOUND(list, Module1, XClic_Pixel);
    VK_FOUND(list, Module1, YClic_Pixel);
    VK_FOUND(list, Module1, X_Precedent);
    VK_FOUND(list, Module1, Y_Precedent);
    VK_FOUND(list, Module1, Time_Last_Clic);
    VK_FOUND(list, Module1, Last_MouseX);
    VK_FOUND(list, Module1, Last_MouseY);
    VK_FOUND(list, Module1, Fl_Action_En_Cours);
    VK_FOUND(list, Module1, Attir_Distance);
    // Every paint: its colours, its handles, the button being drawn; the attributes palette
    // showing the selection, which puts a line width that none of its rows has into the last
    // row of the widths.
    VK_FOUND(list, Module1, Fl_DarkMode);
    VK_FOUND(list, Module1, Taille_Poignee);
    VK_FOUND(list, Module1, Demi_Poignee);
    VK_FOUND(list, Module1, Couleur_Icone);
    VK_FOUND(list, Module1, Fl_Affiche_Attributs);
    VK_FOUND(list, Module1, Tab_LinesThickness);
    // Every file opened or saved: the recent files and the last folder; the composed-line styles
    // a drawing brings; the constraint angles that an isometric grid puts aside.
    VK_FOUND(list, Module1, Tab_OpenRecent);
    VK_FOUND(list, Module1, Dernier_Dossier);
    VK_FOUND(list, Module1, Tab_ComposedLines);
    VK_FOUND(list, Module1, Tab_ConstrainAngles);
    VK_FOUND(list, Module1, Tab_ConstrainAngles_Saved);
    // Whether the hatch and texture windows open as table editors, which every command that
    // opens them sets first.
    VK_FOUND(list, Module1, Fl_Edit_Table);
    // The working state of the hatch and texture makers, of the geometry (intersections, the
    // cursor, cuts, angular dimensions, the ellipse solvers), of the DXF reader and writer and
    // of the XML import: every use sets it.
    VK_FOUND(list, Module1, Tab_Texture_X);
    VK_FOUND(list, Module1, Tab_Texture_Y);
    {
        using namespace Geometrie;
        for (double* place : { &X_Inter1, &Y_Inter1, &X_Inter2, &Y_Inter2, &X_Curseur, &Y_Curseur, &X_Depart,
                 &Y_Depart, &X1_CoteAng, &Y1_CoteAng, &X2_CoteAng, &Y2_CoteAng, &X3_CoteAng, &Y3_CoteAng,
                 &X4_CoteAng, &Y4_CoteAng, &X_Sommet_CoteAng, &Y_Sommet_CoteAng, &Angle1_CoteAng,
                 &Angle2_CoteAng, &X_Coupe1, &Y_Coupe1, &X_Coupe2, &Y_Coupe2, &Inters_Oval::IOO_A1,
                 &Inters_Oval::IOO_B1, &Inters_Oval::IOO_XC1, &Inters_Oval::IOO_YC1, &Inters_Oval::IOO_A2,
                 &Inters_Oval::IOO_B2, &Inters_Oval::IOO_XC2, &Inters_Oval::IOO_YC2, &Inters_Oval::IOO_X,
                 &Inters_Oval::IOO_Y, &Tang_Oval::TO_A, &Tang_Oval::TO_B, &Tang_Oval::TO_XC,
                 &Tang_Oval::TO_YC, &Tang_Oval::TO_Angle, &Tang_Oval::TO_X, &Tang_Oval::TO_Y,
                 &Tang_Oval::TO_PX, &Tang_Oval::TO_PY, &Perp_Oval::PO_A, &Perp_Oval::PO_B, &Perp_Oval::PO_XC,
                 &Perp_Oval::PO_YC, &Perp_Oval::PO_Angle, &Perp_Oval::PO_X, &Perp_Oval::PO_Y,
                 &Perp_Oval::PO_PX, &Perp_Oval::PO_PY, &Perp_Oval::PO_C2 })
            add(list, "the geometry's working state", *place);
        VK_FOUND(list, Geometrie, Tab_X_Inter);
        VK_FOUND(list, Geometrie, Tab_Y_Inter);
        VK_FOUND(list, Geometrie, TabEquaDroite);
    }
    {
        using namespace DXF_Module;
        VK_FOUND(list, DXF_Module, DXF_Scale);
        VK_FOUND(list, DXF_Module, DXF_LTScale);
        VK_FOUND(list, DXF_Module, DXF_Handle);
        VK_FOUND(list, DXF_Module, DXF_Own_Source);
        VK_FOUND(list, DXF_Module, DXF_MaxX);
        VK_FOUND(list, DXF_Module, DXF_MaxY);
        VK_FOUND(list, DXF_Module, DXF_AllLayers);
        VK_FOUND(list, DXF_Module, DXF_LineTypes);
        VK_FOUND(list, DXF_Module, DXF_NbLineTypes);
        VK_FOUND(list, DXF_Module, DXF_NumTexture);
        VK_FOUND(list, DXF_Module, DXF_TextureRecordBase);
        VK_FOUND(list, DXF_Module, DXF_Points);
        VK_FOUND(list, DXF_Module, DXF_Drawn);
        VK_FOUND(list, DXF_Module, DXF_Lineweight_Unit);
        VK_FOUND(list, DXF_Module, DXF_File);
        VK_FOUND(list, DXF_Module, DXF_Converter);
        VK_FOUND(list, DXF_Module, Fl_DXF_FromDWG);
        VK_FOUND(list, DXF_Module, Fl_DXF_Cancelled);
        VK_FOUND(list, DXF_Module, DXF_ExtMinX);
        VK_FOUND(list, DXF_Module, DXF_ExtMinY);
        VK_FOUND(list, DXF_Module, DXF_ExtMaxX);
        VK_FOUND(list, DXF_Module, DXF_ExtMaxY);
        VK_FOUND(list, DXF_Module, DXF_LTypes);
        VK_FOUND(list, DXF_Module, DXF_LTypeNames);
        VK_FOUND(list, DXF_Module, DXF_NbLTypes);
        VK_FOUND(list, DXF_Module, DXF_Blocks);
        VK_FOUND(list, DXF_Module, DXF_DimStyles);
        VK_FOUND(list, DXF_Module, DXF_NbLayers);
        VK_FOUND(list, DXF_Module, DXF_LayerLTypeNames);
        VK_FOUND(list, DXF_Module, DXF_XRefs);
        VK_FOUND(list, DXF_Module, Fl_DXF_Visible);
        VK_FOUND(list, DXF_Module, Fl_DXF_InDimension);
        VK_FOUND(list, DXF_Module, Fl_DXF_InXRef);
        VK_FOUND(list, DXF_Module, DXF_XRefName);
        VK_FOUND(list, DXF_Module, DXF_ConvLayer);
        VK_FOUND(list, DXF_Module, DXF_LimMaxX);
        VK_FOUND(list, DXF_Module, DXF_LimMaxY);
        VK_FOUND(list, DXF_Module, DXF_MinX);
        VK_FOUND(list, DXF_Module, DXF_MinY);
        VK_FOUND(list, DXF_Module, DXF_UCSAngle);
        VK_FOUND(list, DXF_Module, DXF_CurrentLayer);
        VK_FOUND(list, DXF_Module, DXF_Metric);
        VK_FOUND(list, DXF_Module, DXF_OutsidePage);
        VK_FOUND(list, DXF_Module, DXF_LayersDeleted);
        VK_FOUND(list, DXF_Module, DXF_Entity_Handle);
        // The group pair being read (DXF_Code, DXF_Value) is left out: each read of a pair sets
        // both before anything reads them.
    }
    {
        using namespace PCXML_class;
        VK_FOUND(list, PCXML_class, PC_Attributes);
        VK_FOUND(list, PCXML_class, PC_Lists);
        VK_FOUND(list, PCXML_class, PC_Objects);
        VK_FOUND(list, PCXML_class, PC_Layers);
        VK_FOUND(list, PCXML_class, PC_SymbolDatas);
        VK_FOUND(list, PCXML_class, PC_Colors);
        VK_FOUND(list, PCXML_class, PC_Hatches);
        VK_FOUND(list, PCXML_class, PC_Dashes);
        VK_FOUND(list, PCXML_class, PC_Ends);
        VK_FOUND(list, PCXML_class, PC_DocumentLayers);
        VK_FOUND(list, PCXML_class, PC_FileName);
        VK_FOUND(list, PCXML_class, PC_PenSize);
        VK_FOUND(list, PCXML_class, PC_PenAlpha);
        VK_FOUND(list, PCXML_class, PC_PenColor);
        VK_FOUND(list, PCXML_class, PC_FillAlpha);
        VK_FOUND(list, PCXML_class, PC_FillColor);
        VK_FOUND(list, PCXML_class, PC_HasFillPattern);
        VK_FOUND(list, PCXML_class, PC_Texture);
        VK_FOUND(list, PCXML_class, PC_Hachure);
    }
    // The default locale, which the number-reading tests switch.
    list.push_back(std::make_unique<ReadFound<QLocale>>(
        "the default locale", [] { return QLocale(); },
        [](const QLocale& locale) { QLocale::setDefault(locale); }));
}

// The settings: a test that changes one puts it back.
void addSettings(List& list)
{
    using namespace Module1;
    // Palette behaviour and display.
    VK_SETTING(list, Module1, Fl_Tools_Retractable);
    VK_SETTING(list, Module1, Fl_Layers_Expanded);
    VK_SETTING(list, Module1, Gbl_Transparency);
    VK_SETTING(list, Module1, Fl_Library_Drawing);
    VK_SETTING(list, Module1, Fl_AntiAliasing);
    VK_SETTING(list, Module1, Fl_HelpTags);
    VK_SETTING(list, Module1, Fl_HideScrollBars);
    VK_SETTING(list, Module1, Mode_Display);
    VK_SETTING(list, Module1, Fl_Edit_Centre);
    VK_SETTING(list, Module1, Fl_Printing);
    VK_SETTING(list, Module1, ScrollBar_Speed);
    VK_SETTING(list, Module1, Couleur_Noir);
    VK_SETTING(list, Module1, Couleur_Blanc);
    VK_SETTING(list, Module1, Couleur_Gris);
    VK_SETTING(list, Module1, Couleur_GrisClair);
    VK_SETTING(list, Module1, Couleur_GrisFonce);
    // Units.
    VK_SETTING(list, Module1, Points_Par_Metre);
    // Tool options.
    VK_SETTING(list, Module1, Valeur_Chanfrein);
    VK_SETTING(list, Module1, Valeur_Conge);
    VK_SETTING(list, Module1, Chanfrein_Type);
    VK_SETTING(list, Module1, Conge_Type);
    VK_SETTING(list, Module1, Mode_Coupe);
    VK_SETTING(list, Module1, Fl_CutLines_Second);
    VK_SETTING(list, Module1, Fl_Scissor_Cut2);
    VK_SETTING(list, Module1, Fl_Vectorize);
    VK_SETTING(list, Module1, Mode_Parallel);
    VK_SETTING(list, Module1, Nb_Parallel1);
    VK_SETTING(list, Module1, Dist_Parallel1);
    VK_SETTING(list, Module1, Nb_Parallel2);
    VK_SETTING(list, Module1, Dist_Parallel2);
    VK_SETTING(list, Module1, Type_Offset);
    VK_SETTING(list, Module1, Nb_Offset);
    VK_SETTING(list, Module1, Valeur_Offset);
    VK_SETTING(list, Module1, Fl_Parallel_ActiveLayer);
    VK_SETTING(list, Module1, Fl_Scale_TextSize);
    VK_SETTING(list, Module1, Fl_Scale_Arrows);
    VK_SETTING(list, Module1, PasteSpecial_Option);
    VK_SETTING(list, Module1, PasteSpecial_Ancrage);
    VK_SETTING(list, Module1, PTTA_Fleche);
    VK_SETTING(list, Module1, TextFontPTTA);
    VK_SETTING(list, Module1, TypePTTA);
    VK_SETTING(list, Module1, TextSizePTTA);
    VK_SETTING(list, Module1, LineSizePTTA);
    // Files and lists.
    VK_SETTING(list, Module1, Nb_Files_OpenRecent);
    VK_SETTING(list, Module1, Tab_Scripts);
    VK_SETTING(list, Module1, Tab_Form_Command);
    VK_SETTING(list, Module1, Liste_Fonts);
    VK_SETTING(list, Module1, Liste_Fonts_Menu);
    VK_SETTING(list, Module1, Fl_LogSavedFiles);
    VK_SETTING(list, Module1, Fl_DWG_Converter);
    VK_SETTING(list, Module1, Fl_ConvertingFiles);
    // Resource tables.
    VK_SETTING(list, Module1, Tab_Arrows);
    VK_SETTING(list, Module1, Tab_Hachures);
    VK_SETTING(list, Module1, Tab_Pointilles);
    VK_SETTING(list, Module1, Tab_Textures);
    VK_SETTING(list, Module1, Tab_TextSizes);
    VK_SETTING(list, Module1, Ep_Hatch_Texture);
    // The error log's address, the DXF import's options and the converter's time limit.
    VK_SETTING(list, ErrorLog, Adresse_Support);
    {
        using namespace DXF_Module;
        VK_SETTING(list, DXF_Module, DXF_LayerScale);
        VK_SETTING(list, DXF_Module, Fl_DXF_ModelSpace);
        VK_SETTING(list, DXF_Module, Fl_DXF_PaperSpace);
        VK_SETTING(list, DXF_Module, Fl_DXF_Hatches);
        VK_SETTING(list, DXF_Module, Fl_DXF_ReadXRefs);
        VK_SETTING(list, DXF_Module, Fl_DXF_InsideExtents);
        VK_SETTING(list, DXF_Module, Fl_DXF_DelEmptyLayers);
        VK_SETTING(list, DXF_Module, DXF_Converter_Limit_Ms);
    }
    // The clock and the user interface that the program follows: a test that installs its own
    // takes it away again.
    list.push_back(std::make_unique<ReadFound<const void*>>(
        "the installed clock", [] { return static_cast<const void*>(vk::installedClock()); },
        [](const void* clock) { vk::setClock(static_cast<vk::Clock*>(const_cast<void*>(clock))); }));
    list.push_back(std::make_unique<ReadFound<const void*>>(
        "the user interface", [] { return static_cast<const void*>(&vk::ui()); }, nullptr));
}

#undef VK_FOUND
#undef VK_SETTING

void putBackAll(const List& list)
{
    for (const auto& global : list)
        global->putBack();
}

} // namespace

GlobalsAsFound::GlobalsAsFound()
{
    addRestored(mRestored);
    addSettings(mSettings);
}

GlobalsAsFound::~GlobalsAsFound() = default;

QStringList GlobalsAsFound::changedSettings() const
{
    QStringList changed;
    for (const auto& global : mSettings)
        if (const QString change = global->change(); !change.isEmpty())
            changed << global->name() + QStringLiteral(": ") + change;
    return changed;
}

SettingsKept::SettingsKept()
{
    addSettings(mSettings);
}

SettingsKept::~SettingsKept()
{
    putBackAll(mSettings);
}

void GlobalsAsFound::putBack()
{
    putBackAll(mRestored);
    putBackAll(mSettings);
}

} // namespace vktest
