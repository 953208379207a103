// The drawing window as construction leaves it: hidden, every field at its initial value, and
// nothing shared between two windows.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "support/TestDrawing.h"

#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Values written the same way for every type, so that one table compares them all.
QString show(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
QString show(int64_t v)
{
    return QString::number(v);
}
QString show(double v)
{
    return QString::number(v, 'g', 17);
}
QString show(const QString& v)
{
    return u'"' + v + u'"';
}
QString show(const vk::FileRef& v)
{
    return v.isValid() ? v.NativePath() : QStringLiteral("nil");
}
template <class T> QString show(T* v)
{
    return v ? QStringLiteral("object") : QStringLiteral("nil");
}
template <class T> QString show(const std::shared_ptr<T>& v)
{
    return show(v.get());
}
template <class T> QString show(const std::unique_ptr<T>& v)
{
    return show(v.get());
}
template <class T> QString show(const vk::Ref<T>& v)
{
    return show(v.get());
}
template <class T> QString show(const vk::Array<T>& values)
{
    QStringList parts;
    for (const T& v : values)
        parts << show(v);
    return u'[' + parts.join(u", ") + u']';
}

struct FieldCase {
    const char* field;
    QString actual;
    QString expected;
};

} // namespace

// Reads the window's private state for the tests (a friend of WDessin).
struct WDessinProbe {
    static std::vector<FieldCase> initialFields(const WDessin& w)
    {
        return {
            // Document content, file and undo state
            { "Liste_Objet", show(w.Liste_Objet), "[]" },
            { "Dim_Liste", show(w.Dim_Liste), "0" },
            { "Liste_Selected", show(w.Liste_Selected), "[0]" },
            { "Tab_Layers", show(w.Tab_Layers), "[]" },
            { "Layers_Layout", show(w.Layers_Layout), "[nil]" },
            { "Activ_Layout", show(w.Activ_Layout), "0" },
            { "Array_UndoData", show(w.Array_UndoData), "[]" },
            { "Undo_Layers_Layout", show(w.Undo_Layers_Layout), "[nil]" },
            { "Undo_Objet", show(w.Undo_Objet), "[nil]" },
            { "PictPath rows", show(w.PictPath.Count()), "0" },
            { "MyFile", show(w.MyFile), "nil" },
            { "WName", show(w.WName), "\"\"" },
            { "Is_WLibrary", show(w.Is_WLibrary), "false" },
            // View, display and rendering cache
            { "Coef_Zoom", show(w.Coef_Zoom), "0" },
            { "sensitivity", show(w.sensitivity), "3" },
            { "w_LineCap", show(w.w_LineCap), "1" },
            { "w_LineJoin", show(w.w_LineJoin), "3" },
            { "fl_Draw_NewHandle", show(w.fl_Draw_NewHandle), "true" },
            { "WP_NumLSelected", show(w.WP_NumLSelected), "-2" },
            { "WP_Coef_Zoom", show(w.WP_Coef_Zoom), "0" },
            { "WPict", show(w.WPict), "nil" },
            // Tool sequence and pointer state
            { "regPoly_nbSides", show(w.regPoly_nbSides), "6" },
            { "nbSeg", show(w.nbSeg), "2" },
            { "fl_AttrFreeLine", show(w.fl_AttrFreeLine), "-1" },
            { "Objet_Drag", show(w.Objet_Drag), "0" },
            { "NbPartsToDivide", show(w.NbPartsToDivide), "0" },
            { "Fl_ToolRotation", show(w.Fl_ToolRotation), "0" },
            // Snapping and constraint state
            { "Tab_Attir_PointX", show(w.Tab_Attir_PointX), "[-1, -1, -1]" },
            { "Tab_Attir_PointY", show(w.Tab_Attir_PointY), "[-1, -1, -1]" },
            { "Fl_SelectWALayers", show(w.Fl_SelectWALayers), "false" },
            { "Last_Attirant2", show(w.Last_Attirant2), "0" },
            // Scripting, printing and PDF state
            { "nb_pages_H", show(w.nb_pages_H), "-1" },
            { "nb_pages_V", show(w.nb_pages_V), "-1" },
            { "GlobalScript3", show(w.GlobalScript3), "0" },
            { "UserInput10", show(w.UserInput10), "\"\"" },
            { "Cahier_Intitule", show(w.Cahier_Intitule), "\"\"" },
            { "pdfGbl", show(w.pdfGbl), "nil" },
            { "Liste_PDFPages", show(w.Liste_PDFPages), "[]" },
            // Controls, made by the constructor with the window's frame
            { "Canvas1", show(w.Canvas1), "object" },
            { "TimerPeriodicSave", show(w.TimerPeriodicSave), "object" },
            { "Command_Input", show(w.Command_Input),
                "[object, object, object, object, object, object, object, object, object]" },
            { "data_Labels", show(w.data_Labels),
                "[object, object, object, object, object, object, object, object, object]" },
        };
    }

    static vk::Array<double>& alignmentX(WDessin& w) { return w.Tab_Attir_PointX; }
};

TEST(WDessin, IsConstructedHidden)
{
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;

    EXPECT_FALSE(w.isVisible());
    // Menus and the Window menu tell drawing windows apart from other widgets by their type.
    QWidget* asWidget = &w;
    EXPECT_EQ(qobject_cast<WDessin*>(asWidget), &w);
}

// The offscreen screen has a scale factor of 1, so only the anti-aliasing preference decides.
TEST(WDessin, PixelScaleFollowsTheAntiAliasingPreference)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    const bool saved = Module1::Fl_AntiAliasing;
    for (const auto& [antiAliasing, scale] : { std::pair { true, 2 }, std::pair { false, 1 } }) {
        Module1::Fl_AntiAliasing = antiAliasing;
        const vktest::ScopedDrawing wDrawing;
        WDessin& w = *wDrawing;
        EXPECT_EQ(w.hiDPI_scale, scale) << "anti-aliasing " << antiAliasing;
    }
    Module1::Fl_AntiAliasing = saved;
}

TEST(WDessin, FieldsStartAtTheirInitialValues)
{
    WDessin w;
    for (const FieldCase& c : WDessinProbe::initialFields(w))
        EXPECT_EQ(c.actual.toStdString(), c.expected.toStdString()) << c.field;
}

// The arrays are handles on shared storage: each window must get its own, or a change in one
// drawing would show in every other.
TEST(WDessin, TwoWindowsShareNoArray)
{
    const vktest::ScopedDrawing firstDrawing;
    WDessin& first = *firstDrawing;
    const vktest::ScopedDrawing secondDrawing;
    WDessin& second = *secondDrawing;

    first.Liste_Selected.Append(7);
    first.Layers_Layout.Append(nullptr);
    WDessinProbe::alignmentX(first)(1) = 5.0;

    EXPECT_EQ(show(second.Liste_Selected).toStdString(), "[0]");
    EXPECT_EQ(show(second.Layers_Layout).toStdString(), "[]");
    EXPECT_EQ(show(WDessinProbe::alignmentX(second)).toStdString(), "[-1, -1, -1]");
}

// ---- The window's settings records

namespace {

// Start-up's application defaults for one test, taken away again at its end.
class ReglagesApplication : public ::testing::Test {
protected:
    void SetUp() override { Module1::Cree_Reglages_Par_Defaut(); }
    void TearDown() override
    {
        Module1::Gbl_Data_Prefs = nullptr;
        Module1::Gbl_Data_Cote = nullptr;
    }
};

} // namespace

TEST_F(ReglagesApplication, StartUpMakesFreshDefaultRecords)
{
    const Data_Prefs* prefs = Module1::Gbl_Data_Prefs.get();
    const Data_Cote* cote = Module1::Gbl_Data_Cote.get();
    Module1::Gbl_Data_Prefs->echelle = 200;

    Module1::Cree_Reglages_Par_Defaut();

    EXPECT_NE(Module1::Gbl_Data_Prefs.get(), prefs);
    EXPECT_NE(Module1::Gbl_Data_Cote.get(), cote);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->echelle, 50.0);
    EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_TextSize, 10);
}

// The window copies the defaults into records of its own: later changes on either side stay
// on that side. The dash pattern is not part of the copy; the dimension-style set-up of a new
// drawing brings it.
TEST_F(ReglagesApplication, TheWindowCopiesTheApplicationSettingsIntoItsOwnRecords)
{
    Data_Prefs& prefs = *Module1::Gbl_Data_Prefs;
    Data_Cote& cote = *Module1::Gbl_Data_Cote;
    prefs.echelle = 100;
    prefs.unite = 1000;
    prefs.tools_In_Menu(3) = false;
    cote.Cote_TextSize = 14;
    cote.Cote_AdText_R = QStringLiteral("Rayon ");
    cote.Cote_Fleche->Affecte(15, 6, 30.0);
    cote.mPointille->Affecte({ 4, 4 });

    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    ASSERT_TRUE(w.w_Data_Prefs);
    ASSERT_TRUE(w.w_Data_Cote);
    EXPECT_NE(w.w_Data_Prefs, Module1::Gbl_Data_Prefs);
    EXPECT_NE(w.w_Data_Cote, Module1::Gbl_Data_Cote);
    EXPECT_NE(w.w_Data_Cote->Cote_Fleche, cote.Cote_Fleche);
    EXPECT_FALSE(w.w_Data_Prefs->tools_In_Menu.sharesStorageWith(prefs.tools_In_Menu));

    EXPECT_EQ(w.w_Data_Prefs->echelle, 100.0);
    EXPECT_EQ(w.w_Data_Prefs->unite, 1000.0);
    EXPECT_FALSE(w.w_Data_Prefs->tools_In_Menu(3));
    EXPECT_EQ(w.w_Data_Cote->Cote_TextSize, 14);
    EXPECT_EQ(w.w_Data_Cote->Cote_AdText_R, QStringLiteral("Rayon "));
    EXPECT_EQ(w.w_Data_Cote->Cote_Fleche->Type, 5);
    EXPECT_TRUE(w.w_Data_Cote->Cote_Fleche->fl_rempli);
    EXPECT_NE(w.w_Data_Cote->mPointille, cote.mPointille);
    EXPECT_EQ(show(w.w_Data_Cote->mPointille->valeurs).toStdString(), "[4, 4]");

    prefs.echelle = 7;
    prefs.tools_In_Menu(4) = false;
    cote.Cote_Fleche->Affecte(2, 40, 60.0);
    EXPECT_EQ(w.w_Data_Prefs->echelle, 100.0);
    EXPECT_TRUE(w.w_Data_Prefs->tools_In_Menu(4));
    EXPECT_EQ(w.w_Data_Cote->Cote_Fleche->Type, 5);
    EXPECT_EQ(w.w_Data_Cote->Cote_Fleche->Longueur1, 6.0);

    w.w_Data_Prefs->nb_virgule = 1;
    w.w_Data_Cote->Cote_Fleche->Type = 3;
    EXPECT_EQ(prefs.nb_virgule, 4);
    EXPECT_EQ(cote.Cote_Fleche->Type, 2);
}

// A window made before start-up has made the defaults (a tool, a test) still gets records,
// with the built-in defaults.
TEST(WDessin, WithoutApplicationDefaultsTheRecordsKeepTheBuiltInValues)
{
    ASSERT_FALSE(Module1::Gbl_Data_Prefs);
    ASSERT_FALSE(Module1::Gbl_Data_Cote);
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    ASSERT_TRUE(w.w_Data_Prefs);
    ASSERT_TRUE(w.w_Data_Cote);
    EXPECT_EQ(w.w_Data_Prefs->echelle, 50.0);
    EXPECT_EQ(w.w_Data_Prefs->tools_In_Menu.Count(), 40);
    EXPECT_EQ(w.w_Data_Cote->Cote_TextFont, QStringLiteral("System"));
}
