#pragma once

// What the tests of the entity readers share: a target drawing whose layer 0 has colour 3, the
// import options at their defaults, one empty block definition, and a way to write DXF group
// pairs compactly ("8/0 10/0 20/0 0/ENDSEC": code/value, separated by blanks) and to check the
// objects a reader made.

#include "ApplicationAsFound.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/DxfOptionsKept.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace dxftest {

// The pairs written compactly, as the lines of a DXF file.
inline QByteArray pairs(const char* compact)
{
    QByteArray lines;
    for (const QByteArray& pair : QByteArray(compact).split(' ')) {
        if (pair.isEmpty())
            continue;
        const qsizetype slash = pair.indexOf('/');
        lines += pair.left(slash) + '\n' + pair.mid(slash + 1) + '\n';
    }
    return lines;
}

enum class Kind { Line, Arc, Oval, Polygon };

// An object as a test expects it. Empty point lists are not checked; a negative colour, width
// or scale is not checked.
struct Shape {
    Kind kind;
    std::vector<double> x = {};
    std::vector<double> y = {};
    int64_t colour = -1;
    double width = -1;
    int64_t layer = -2; // -2: not checked
    bool dashed = false;
};

inline const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Line:
        return "line";
    case Kind::Arc:
        return "arc";
    case Kind::Oval:
        return "oval";
    case Kind::Polygon:
        return "polygon";
    }
    return "?";
}

inline bool isKind(const Objet_Dessin& o, Kind kind)
{
    switch (kind) {
    case Kind::Line:
        return dynamic_cast<const Objet_Line*>(&o) != nullptr;
    case Kind::Arc:
        return dynamic_cast<const Objet_Arc*>(&o) != nullptr;
    case Kind::Oval:
        return dynamic_cast<const Objet_Oval*>(&o) != nullptr;
    case Kind::Polygon:
        return dynamic_cast<const Objet_Polygon*>(&o) != nullptr;
    }
    return false;
}

// Checks each object against its expected shape, points within `tolerance`. The objects of a
// block keep by layer and by block for their placement: they are checked as an insert without a
// colour or lineweight of its own places them on a layer of colour 7 without lineweight.
inline void expectShapes(const std::vector<std::shared_ptr<Objet_Dessin>>& objects,
    const std::vector<Shape>& shapes, double tolerance, const std::string& where, bool ofBlock = false)
{
    const auto colourOf = [ofBlock](const Objet_Dessin& o) {
        return ofBlock
                && (o.CLine == DXF_Module::DXF_Colour_ByBlock || o.CLine == DXF_Module::DXF_Colour_ByLayer)
            ? 7
            : o.CLine;
    };
    const auto widthOf
        = [ofBlock](const Objet_Dessin& o) { return ofBlock && o.Ep_Trait < 0 ? 0.01 : o.Ep_Trait; };
    ASSERT_EQ(objects.size(), shapes.size()) << where;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Objet_Dessin& o = *objects[i];
        const Shape& s = shapes[i];
        const std::string at = where + " object " + std::to_string(i);
        EXPECT_TRUE(isKind(o, s.kind)) << at << " is not a " << kindName(s.kind);
        if (!s.x.empty()) {
            ASSERT_EQ(o.LPointsX.Count(), static_cast<int64_t>(s.x.size())) << at;
            for (size_t k = 0; k < s.x.size(); ++k)
                EXPECT_NEAR(o.LPointsX(static_cast<int64_t>(k)), s.x[k], tolerance) << at << " x" << k;
        }
        if (!s.y.empty()) {
            ASSERT_EQ(o.LPointsY.Count(), static_cast<int64_t>(s.y.size())) << at;
            for (size_t k = 0; k < s.y.size(); ++k)
                EXPECT_NEAR(o.LPointsY(static_cast<int64_t>(k)), s.y[k], tolerance) << at << " y" << k;
        }
        if (s.colour >= 0) {
            EXPECT_EQ(colourOf(o), s.colour) << at;
        }
        if (s.width >= 0) {
            EXPECT_DOUBLE_EQ(widthOf(o), s.width) << at;
        }
        if (s.layer != -2) {
            EXPECT_EQ(o.Num_Layer, s.layer) << at;
        }
        EXPECT_EQ(o.isPointille, s.dashed) << at;
    }
}

// One case of a reader and its block twin: the same pairs read by both.
struct TwinCase {
    const char* name;
    const char* pairs;
    std::vector<Shape> inDrawing;
    std::vector<Shape> inBlock;
    double tolerance = 1e-9;
    const char* end = "0/ENDSEC"; // the pair after the entity, where both readers stop
};

// The values of an array, for comparisons.
inline std::vector<double> values(const vk::Array<double>& a)
{
    return std::vector<double>(a.begin(), a.end());
}

// The fixture: the harness of every reader test.
class EntityReaderTest : public vktest::ApplicationTest {
protected:
    void SetUp() override
    {
        Module1::Points_Par_Metre = 2834.6456692913384;
        w = vktest::newDrawing();
        Module1::Dernier_Dessin = w;
        Module1::Dessin_Courant = nullptr;
        w->Tab_Layers(0)->Couleur = 3;
        first = w->Dim_Liste + 1;
        DXF_Module::DXF_Scale = 1;
        DXF_Module::Fl_DXF_ModelSpace = true;
        DXF_Module::Fl_DXF_PaperSpace = false;
        DXF_Module::Fl_DXF_Hatches = true;
        DXF_Module::Fl_DXF_Visible = true;
        resetTables();
        DXF_Module::DXF_Blocks.Append(std::make_shared<DXF_Module::DXF_Block>());
        DXF_Module::DXF_Take_Problems();
    }
    void TearDown() override
    {
        resetTables();
        DXF_Module::DXF_Take_Problems();
        DXF_Module::DXF_Scale = 1;
        DXF_Module::DXF_Code = QStringLiteral("0");
        DXF_Module::DXF_Value = QString();
    }
    static void resetTables()
    {
        // The lookups' indexes follow the tables; a table refilled by another test is new to them.
        DXF_Module::Forget_DXF_Indexes();
        DXF_Module::DXF_Blocks.RemoveAll();
        DXF_Module::DXF_LTypes.RemoveAll();
        DXF_Module::DXF_LTypeNames.RemoveAll();
        DXF_Module::DXF_NbLTypes = -1;
        DXF_Module::DXF_LayerLTypeNames.RemoveAll();
    }

    // A line type of the LTYPE table.
    static void addLineType(const QString& name, std::initializer_list<double> lengths)
    {
        auto pattern = vk::Ref<TPointille>::make();
        pattern->Affecte(lengths);
        DXF_Module::DXF_LTypes.Append(pattern);
        DXF_Module::DXF_LTypeNames.Append(name);
        DXF_Module::DXF_NbLTypes = DXF_Module::DXF_LTypeNames.LastIndex();
    }

    // The objects the readers added to the drawing, in order.
    std::vector<std::shared_ptr<Objet_Dessin>> drawn() const
    {
        std::vector<std::shared_ptr<Objet_Dessin>> objects;
        for (int64_t i = first; i <= w->Dim_Liste; ++i)
            objects.push_back(w->Liste_Objet(i));
        return objects;
    }
    // The objects of the block definition.
    static std::vector<std::shared_ptr<Objet_Dessin>> inBlock()
    {
        std::vector<std::shared_ptr<Objet_Dessin>> objects;
        for (const auto& o : DXF_Module::DXF_Blocks(0)->LObjet)
            objects.push_back(o);
        return objects;
    }

    // Takes the objects the readers made out of the drawing and the block.
    void clearObjects()
    {
        w->Liste_Objet.ResizeTo(first - 1);
        w->Dim_Liste = first - 1;
        DXF_Module::DXF_Blocks(0)->LObjet.RemoveAll();
    }

    // Reads each case's pairs, followed by the end of the section, with the entity reader and
    // with its block twin, and checks what each made and where each stopped.
    // Each reader starts, as the sections call it, with its entity's "0"/name pair current.
    void expectTwins(const std::vector<TwinCase>& cases, QString (*entityReader)(DXF_Module::DXF_Stream&),
        void (*blockReader)(DXF_Module::DXF_Stream&, int64_t), const char* entity = "ENTITY");

    vktest::DxfOptionsKept mOptions;
    vktest::DrawingGlobals mGlobals;
    vk::Ref<WDessin> w;
    int64_t first = 1;
};

// The pair that names the entity, current when its reader is called.
inline void nameCurrent(const char* entity)
{
    DXF_Module::DXF_Code = QStringLiteral("0");
    DXF_Module::DXF_Value = QString::fromLatin1(entity);
}

inline void EntityReaderTest::expectTwins(const std::vector<TwinCase>& cases,
    QString (*entityReader)(DXF_Module::DXF_Stream&), void (*blockReader)(DXF_Module::DXF_Stream&, int64_t),
    const char* entity)
{
    for (const TwinCase& c : cases) {
        clearObjects();
        const QByteArray text = pairs(c.pairs) + pairs(c.end);
        DXF_Module::DXF_Stream forDrawing { text };
        nameCurrent(entity);
        const QString stop = QString::fromLatin1(c.end).mid(2);
        EXPECT_EQ(entityReader(forDrawing), stop) << c.name;
        expectShapes(drawn(), c.inDrawing, c.tolerance, std::string(c.name) + " (drawing)");
        DXF_Module::DXF_Stream forBlock { text };
        nameCurrent(entity);
        blockReader(forBlock, 0);
        EXPECT_EQ(DXF_Module::DXF_Code.toInt(), 0) << c.name;
        EXPECT_EQ(DXF_Module::DXF_Value.text(), stop) << c.name;
        expectShapes(inBlock(), c.inBlock, c.tolerance, std::string(c.name) + " (block)", true);
    }
}

} // namespace dxftest
