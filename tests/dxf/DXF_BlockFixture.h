#pragma once

// A target drawing for the block readers and the block placement, and block definitions made the
// way the block twins lay their objects out: in the file's own values, not scaled, y not negated.
// Each test starts from an empty DXF_Blocks and DXF_XRefs, DXF_Scale 1, model space read, hatches
// read, no problem noted; the drawing's first layer has colour 3.

#include "ApplicationAsFound.h"
#include "dxf/DxfOptionsKept.h"
#include "support/TestDrawing.h"

#include "common/Module1_Colors.h"

#include "dxf/DXF_SharedState.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <initializer_list>
#include <memory>
#include <utility>

namespace dxftest {

template <class Kind> std::shared_ptr<Kind> blockObject(int64_t colour = 7, double width = 0.01)
{
    auto o = std::make_shared<Kind>();
    o->Constructor(nullptr);
    o->CLine = colour;
    o->Ep_Trait = width;
    o->Ech_Obj = 1.0;
    o->Num_Layer = -1;
    return o;
}

inline std::shared_ptr<Objet_Dessin> line(double x1, double y1, double x2, double y2, int64_t colour = 7)
{
    auto o = blockObject<Objet_Line>(colour);
    o->LPointsX(0) = x1;
    o->LPointsY(0) = y1;
    o->LPointsX(1) = x2;
    o->LPointsY(1) = y2;
    return o;
}

// Centre, radius, and the start and end angles of the file, in degrees.
inline std::shared_ptr<Objet_Dessin> arc(double cx, double cy, double r, double start, double end)
{
    auto o = blockObject<Objet_Arc>();
    o->LPointsX.ResizeTo(2);
    o->LPointsY.ResizeTo(2);
    o->LPointsX(0) = cx;
    o->LPointsY(0) = cy;
    o->LPointsX(1) = r;
    o->LPointsY(1) = start;
    o->LPointsX(2) = end;
    o->LPointsY(2) = 0;
    return o;
}

// Centre and radii.
inline std::shared_ptr<Objet_Dessin> oval(double cx, double cy, double rx, double ry)
{
    auto o = blockObject<Objet_Oval>();
    o->LPointsX(0) = cx;
    o->LPointsY(0) = cy;
    o->LPointsX(1) = rx;
    o->LPointsY(1) = ry;
    return o;
}

inline std::shared_ptr<Objet_Dessin> polygon(
    std::initializer_list<std::pair<double, double>> points, bool filled = false, int64_t colour = 7)
{
    auto o = blockObject<Objet_Polygon>(colour);
    o->LPointsX.ResizeTo(-1);
    o->LPointsY.ResizeTo(-1);
    for (const auto& [x, y] : points) {
        o->LPointsX.Append(x);
        o->LPointsY.Append(y);
    }
    o->isRempli = filled;
    return o;
}

// A TEXT, ATTRIB or MTEXT of a block: height in Ep_Trait, minus the DXF rotation in angle, 0 or
// minus the attachment point in Option2.
inline std::shared_ptr<Objet_String> text(const QString& texte, const QString& font, double x, double y,
    double height, double angle = 0, int64_t option2 = 0, int64_t colour = 0)
{
    auto o = blockObject<Objet_String>(colour, height);
    o->Texte = texte;
    o->mFont = font;
    o->LPointsX(0) = x;
    o->LPointsY(0) = y;
    o->angle = angle;
    o->Option2 = option2;
    return o;
}

// An INSERT nested in a block, as its block twin leaves it.
inline std::shared_ptr<Objet_String> nested(const QString& name, double x = 0, double y = 0, double sx = 1,
    double sy = 1, double angle = 0, int64_t colour = -1)
{
    auto o = blockObject<Objet_String>(colour, 1.0);
    o->Texte = name;
    o->mFont = QStringLiteral("Insert_DXFBlock");
    o->CFond = 0;
    o->LPointsX(0) = x;
    o->LPointsY(0) = y;
    o->LPointsX(1) = sx;
    o->LPointsY(1) = sy;
    o->angle = angle;
    o->Num_Layer = 0;
    return o;
}

inline DXF_Module::DXF_Block& addBlock(const QString& name,
    std::initializer_list<std::shared_ptr<Objet_Dessin>> objects, double xo = 0, double yo = 0)
{
    auto block = std::make_shared<DXF_Module::DXF_Block>();
    block->LObjet.ResizeTo(-1);
    block->Name = name;
    block->xo = xo;
    block->yo = yo;
    for (const auto& o : objects)
        block->LObjet.Append(o);
    DXF_Module::DXF_Blocks.Append(block);
    return *block;
}

class BlockTest : public vktest::ApplicationTest {
protected:
    void SetUp() override
    {
        Module1::SetPalStandart();
        Module1::Points_Par_Metre = 72000 / 25.4;
        Module1::Dernier_Dessin = mDrawing;
        mDrawing->Tab_Layers(0)->Couleur = 3;
        mDrawing->w_Data_Prefs->echelle = 1;
        DXF_Module::DXF_Scale = 1;
        DXF_Module::DXF_LayerScale = 1;
        DXF_Module::Fl_DXF_ModelSpace = true;
        DXF_Module::Fl_DXF_PaperSpace = false;
        DXF_Module::Fl_DXF_Hatches = true;
        DXF_Module::Fl_DXF_InDimension = false;
        DXF_Module::DXF_Blocks.RemoveAll();
        DXF_Module::DXF_XRefs.RemoveAll();
        DXF_Module::Forget_DXF_Indexes();
        DXF_Module::DXF_Take_Problems();
    }
    void TearDown() override
    {
        DXF_Module::DXF_Blocks.RemoveAll();
        DXF_Module::DXF_XRefs.RemoveAll();
        DXF_Module::Forget_DXF_Indexes();
        DXF_Module::DXF_Take_Problems();
    }

    WDessin& w() { return *mDrawing; }
    int64_t placed() const { return mDrawing->Dim_Liste; }
    template <class Kind = Objet_Dessin> std::shared_ptr<Kind> object(int64_t i)
    {
        auto o = std::dynamic_pointer_cast<Kind>(mDrawing->Liste_Objet(i));
        EXPECT_TRUE(o) << "object " << i << " is not of the kind expected";
        return o;
    }

    // A placement with the defaults of a plain INSERT.
    void place(const QString& name, double x = 0, double y = 0, double sx = 1, double sy = 1,
        double angle = 0, int64_t colour = 3, double width = 0, int64_t columns = 1, double columnSpacing = 0,
        int64_t rows = 1, double rowSpacing = 0)
    {
        DXF_Module::Read_DXF_Block2(
            name, x, y, sx, sy, columns, columnSpacing, rows, rowSpacing, angle, 0, colour, width, true);
    }

    vktest::DxfOptionsKept mOptions;
    vktest::DrawingGlobals mGlobals;
    vk::Ref<WDessin> mDrawing = vktest::newDrawing();
};

} // namespace dxftest
