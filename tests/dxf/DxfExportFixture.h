#pragma once

// A drawing to export, and the exported file read back: a hidden drawing window made as File >
// New makes one, objects of every kind put straight into its list, the file's groups as pairs,
// and the outside reader's audit of the file (ezdxf, installed for the tests).

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "dxf/export/DXF_Writer.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/ui/ScriptedUi.h"

#include "ApplicationAsFound.h"
#include "dxf/DxfOptionsKept.h"
#include "support/EzdxfReport.h"
#include "support/TestDrawing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace dxftest {

struct Group {
    QString code;
    QString value;
};

// The groups of a DXF file, its lines read as code page 1252 text.
inline std::vector<Group> groupsOf(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    std::vector<Group> groups;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        QByteArray code = lines[i];
        QByteArray value = lines[i + 1];
        code.chop(code.endsWith('\r') ? 1 : 0);
        value.chop(value.endsWith('\r') ? 1 : 0);
        groups.push_back({ QString::fromLatin1(code), QString::fromLatin1(value) });
    }
    return groups;
}

// The groups of every entity of the ENTITIES section, each from its 0 group on.
inline std::vector<std::vector<Group>> entitiesOf(const std::vector<Group>& groups)
{
    std::vector<std::vector<Group>> entities;
    bool inside = false;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.code == QLatin1String("2") && g.value == QLatin1String("ENTITIES") && i > 0)
            inside = true;
        else if (inside && g.code == QLatin1String("0") && g.value == QLatin1String("ENDSEC"))
            break;
        else if (inside && g.code == QLatin1String("0"))
            entities.push_back({ g });
        else if (inside && !entities.empty())
            entities.back().push_back(g);
    }
    return entities;
}

// The values of one code in a run of groups, in order.
inline QStringList valuesOf(const std::vector<Group>& groups, int code)
{
    QStringList values;
    for (const Group& g : groups)
        if (g.code == QString::number(code))
            values.append(g.value);
    return values;
}
inline QString valueOf(const std::vector<Group>& groups, int code)
{
    const QStringList values = valuesOf(groups, code);
    return values.isEmpty() ? QString() : values.first();
}

using vktest::ezdxfReport;

// An object of that kind with these points, as the drawing holds them.
template <class T> std::shared_ptr<T> shapeOf(std::initializer_list<std::pair<double, double>> points)
{
    auto object = std::make_shared<T>();
    object->LPointsX.ResizeTo(static_cast<int64_t>(points.size()) - 1);
    object->LPointsY.ResizeTo(static_cast<int64_t>(points.size()) - 1);
    int64_t i = 0;
    for (const auto& [x, y] : points) {
        object->LPointsX(i) = x;
        object->LPointsY(i) = y;
        ++i;
    }
    return object;
}

class DxfExport : public vktest::ApplicationTest {
protected:
    DxfExport()
    {
        Module1::SetPalStandart();
        Module1::Points_Par_Metre = 2834.6456692913384;
        vk::setErrorReporter([this](const std::exception* e, const QString& tag) {
            reported.append(
                tag + QStringLiteral(": ") + (e != nullptr ? QString::fromUtf8(e->what()) : QString()));
        });
        window = vktest::newDrawing();
        w().w_Data_Prefs->echelle = 2834.6456692913384; // one drawing unit is one file unit
        w().Tab_Layers(0)->NameLayer = QStringLiteral("Plan");
        w().Tab_Layers(0)->Couleur = 7;
        w().Tab_Layers(0)->Fl_Visible = true;
        DXF_Module::DXF_AllLayers = true;
    }
    ~DxfExport() override
    {
        vk::setErrorReporter({});
        window = nullptr;
    }

    WDessin& w() { return *window; }
    vk::ScriptedUi& scripted() { return ui.ui(); }

    // A layer appended to the drawing.
    int64_t addLayer(const QString& name, int64_t colour, bool visible)
    {
        auto layer = vk::Ref<Layer>::make();
        layer->NameLayer = name;
        layer->Couleur = colour;
        layer->Fl_Visible = visible;
        layer->Fl_AImprimer = true; // printed, as every layer the program makes
        w().Tab_Layers.Append(layer);
        return w().Tab_Layers.LastIndex();
    }

    template <class T> std::shared_ptr<T> add(std::shared_ptr<T> object, int64_t layer = 0)
    {
        object->Num_Layer = layer;
        object->Min_Max();
        w().Liste_Objet.Append(object);
        w().Dim_Liste = w().Liste_Objet.LastIndex();
        return object;
    }
    template <class T>
    static std::shared_ptr<T> withPoints(std::initializer_list<std::pair<double, double>> points)
    {
        return shapeOf<T>(points);
    }
    std::shared_ptr<Objet_Line> line(double x1, double y1, double x2, double y2, int64_t layer = 0)
    {
        return add(withPoints<Objet_Line>({ { x1, y1 }, { x2, y2 } }), layer);
    }
    std::shared_ptr<Objet_Arc> arc(double cx, double cy, double rx, double ry, double start, double sweep)
    {
        auto a = std::make_shared<Objet_Arc>();
        a->LPointsX.ResizeTo(2);
        a->LPointsY.ResizeTo(2);
        a->LPointsX(0) = cx;
        a->LPointsY(0) = cy;
        a->LPointsX(1) = rx;
        a->LPointsY(1) = start;
        a->LPointsX(2) = sweep;
        a->LPointsY(2) = ry;
        return add(a);
    }
    std::shared_ptr<Objet_Texture> texture(std::initializer_list<double> xy, int64_t layer = 0)
    {
        auto t = std::make_shared<Objet_Texture>();
        t->Tabx.RemoveAll();
        t->Taby.RemoveAll();
        for (auto it = xy.begin(); it != xy.end(); it += 2) {
            t->Tabx.Append(*it);
            t->Taby.Append(*(it + 1));
        }
        return add(t, layer);
    }
    static vk::Ref<TPointille> pattern(std::initializer_list<double> lengths)
    {
        auto p = vk::Ref<TPointille>::make();
        p->valeurs.RemoveAll();
        for (double v : lengths)
            p->valeurs.Append(v);
        return p;
    }

    // Exports the drawing and reads the file back.
    QByteArray exportBytes()
    {
        const QString path = folder.filePath(QStringLiteral("out.dxf"));
        QFile::remove(path);
        EXPECT_TRUE(DXF_Module::DXF_Write_File(w(), vk::FileRef(path)))
            << reported.join(QLatin1Char('\n')).toStdString();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    std::vector<Group> exportGroups() { return groupsOf(exportBytes()); }
    std::vector<std::vector<Group>> exportEntities() { return entitiesOf(exportGroups()); }
    QString outPath() const { return folder.filePath(QStringLiteral("out.dxf")); }

    // The file read by the program's own import, as File > Open runs it with one file unit per
    // drawing unit, into a new drawing; the import's problems are expected to be none.
    vk::Ref<WDessin> importBack(const QString& path, bool hatches)
    {
        const vk::Ref<WDessin> back = vktest::newDrawing();
        Module1::Dernier_Dessin = back;
        using namespace DXF_Module;
        DXF_File = vk::FileRef(path);
        DXF_Scale = DXF_LTScale = DXF_LayerScale = 1;
        Fl_DXF_ModelSpace = true;
        Fl_DXF_Hatches = hatches;
        Fl_DXF_PaperSpace = Fl_DXF_InXRef = false;
        Read_DXF_File();
        EXPECT_TRUE(DXF_Take_Problems().isEmpty());
        DXF_Blocks.ResizeTo(-1);
        DXF_LTypes.ResizeTo(-1);
        DXF_LTypeNames.ResizeTo(-1);
        DXF_LayerLTypeNames.ResizeTo(-1);
        return back;
    }

    vktest::DxfOptionsKept options;
    vktest::DrawingGlobals globals;
    vk::ScopedUi ui;
    QTemporaryDir folder;
    QStringList reported;
    vk::Ref<WDessin> window;
};

} // namespace dxftest
