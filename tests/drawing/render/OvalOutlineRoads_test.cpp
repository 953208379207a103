// An oval keeps the outline a hit test made: after each command that changes its geometry or
// its box (on a real window: moves, drags, turns, mirrors, scales, the edit palette, a script,
// undo and redo), it draws exactly what a fresh oval of the new geometry draws, never the
// outline of the geometry it had.

#include "drawing/attributes/EditPaletteTestSupport.h"

#include "model/boxes/Objet_Oval.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/graphics/Graphics.h"
#include "scripting/TScript.h"

#include <QImage>

#include <functional>

namespace {

class OvalOutlineRoads : public edittest::EditPaletteTest {
protected:
    OvalOutlineRoads()
    {
        w->Tab_Layers(0)->Scale = 1;
        Module1::Palette_ScriptTools = vk::Ref<ScriptTools>::make();
    }
    ~OvalOutlineRoads() override { Module1::Palette_ScriptTools = nullptr; }

    // The window's oval, drawn alone, anti-aliased, on white.
    static QImage drawn(Objet_Oval& oval)
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        vk::Graphics g(&image);
        g.SetAntiAliased(true);
        oval.Dessine(g, 0, 0, 1.0, false);
        return image;
    }

    // A new oval of the same geometry and style whose outline is made from that geometry now.
    static QImage drawnFresh(Objet_Oval& oval)
    {
        auto fresh = vk::Ref<Objet_Oval>::make();
        fresh->Constructor(Reference_Lue(oval));
        fresh->Min_Max();
        fresh->Pose_Contour(fresh->Contour_Polygone(Objet_Oval::Pas_Contour));
        fresh->isSelected = oval.isSelected;
        return drawn(*fresh);
    }

    Objet_Oval& oval() const { return static_cast<Objet_Oval&>(*w->Liste_Objet(w->Dim_Liste)); }

    void runScript(const QString& source)
    {
        TScript s;
        s.FlRunImmediatly = true;
        s.Source = source;
        Module1::Palette_ScriptTools->LFlRunImmediatly = true;
        Module1::Palette_Outils->Tool_Selected = -2000;
        w->Init_GlobalScript();
        s.ExecuteScript();
    }

};

TEST_F(OvalOutlineRoads, AChangedOvalDrawsTheOutlineOfItsNewGeometry)
{
    const struct {
        const char* road;
        std::function<void()> change;
    } roads[] = {
        { "move", [this] { w->Liste_Move(17, -9, false, true); } },
        { "handle drag",
            [this] {
                Objet_Oval& o = oval();
                o.isModif = true;
                o.SetHandle(1, -1);
                o.Modifie(o.Sommet(1).x() + 30, o.Sommet(1).y() + 12);
                o.isModif = false;
            } },
        { "turn", [this] { w->DoRotate(0.4, false, false); } },
        { "mirror", [this] { w->DoMirrorH(); } },
        { "scale", [this] { w->DoScale(1.3, 0.7, false, false); } },
        { "edit palette",
[] { type(pal().EditField3, QStringLiteral("+25")); } },
        { "script", [this] { runScript(QStringLiteral("Liste_Move(-11, 23, false, true);")); } },
        { "undo",
            [this] {
                w->Liste_Move(40, 5, false, true);
                drawn(oval());
                w->_EditUndo_Action();
            } },
        { "redo",
            [this] {
                w->Liste_Move(40, 5, false, true);
                w->_EditUndo_Action();
                drawn(oval());
                w->_EditRedo_Action();
            } },
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        w->Liste_Clear(false);
        w->Add_Oval(90, 80, 250, 170, 1.5, 7, 3, true, 100, 100);
        oval().angle = 20;
        oval().Min_Max();
        oval().APointille(true, vk::Array<double> { 6, 3 });
        oval().Ech_Obj = 1;
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        w->Selectionne_Objet(w->Dim_Liste, true);
        w->Reset_UndoData();
        const QImage before = drawn(oval());
        EXPECT_EQ(before, drawnFresh(oval()));
        ASSERT_TRUE(oval().Polygone_Contour()) << "a hit test keeps its outline";

        r.change();
        ASSERT_GE(w->Dim_Liste, 1);
        const QImage after = drawn(oval());
        EXPECT_NE(after, before) << "the road changed nothing";
        EXPECT_EQ(after, drawnFresh(oval()));
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

} // namespace
