#pragma once

// Property-list drawings written by hand for the import's tests, and a fixture that opens them
// as the file-open entry does: the application object with its menu bar, the palettes the
// drawing's commands write to, default settings, a scripted user interface, numbers shown in the
// C locale and the error tags collected. The drawing windows an import opens go with the test.

#include "ApplicationAsFound.h"
#include "TestSupport.h"

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_FileOpen.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ScriptedUi.h"
#include "xmlimport/PCXML_State.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace plist {

// The XML of one value.
inline QString Num(double value)
{
    return QStringLiteral("<real>%1</real>").arg(vk::Str(value));
}
inline QString Int(int64_t value)
{
    return QStringLiteral("<integer>%1</integer>").arg(value);
}
inline QString Str(const QString& text)
{
    return QStringLiteral("<string>%1</string>").arg(text.toHtmlEscaped());
}
inline QString True()
{
    return QStringLiteral("<true/>");
}
inline QString False()
{
    return QStringLiteral("<false/>");
}
inline QString Data(const QByteArray& bytes)
{
    return QStringLiteral("<data>\n\t%1\n</data>").arg(QString::fromLatin1(bytes.toBase64()));
}
inline QString Dict(std::initializer_list<std::pair<QString, QString>> pairs)
{
    QString xml = QStringLiteral("<dict>");
    for (const auto& [key, value] : pairs)
        xml += QStringLiteral("\n<key>%1</key>%2").arg(key, value);
    return xml + QStringLiteral("</dict>");
}
inline QString Arr(const QStringList& values)
{
    return QStringLiteral("<array>") + values.join(QString()) + QStringLiteral("</array>");
}
inline QString Pt(double x, double y)
{
    return Dict({ { "x", Num(x) }, { "y", Num(y) } });
}
inline QString Rect(double left, double top, double right, double bottom)
{
    return Dict(
        { { "bottom", Num(bottom) }, { "left", Num(left) }, { "right", Num(right) }, { "top", Num(top) } });
}
inline QString Segment(double x1, double y1, double x2, double y2)
{
    return Dict({ { "a", Pt(x1, y1) }, { "b", Pt(x2, y2) } });
}

// The elements of an array, to compare with a list of cases.
template <class T> std::vector<T> v(const vk::Array<T>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

// A whole document: its tables by ID, its layer order. Every colour, attributes and list ID is
// a text; the helpers below write the common records.
struct Document {
    std::map<QString, QString> colors { { "1",
        Dict({ { "r", Num(0) }, { "g", Num(0) }, { "b", Num(0) } }) } };
    std::map<QString, QString> attributes { { "1",
        Dict({ { "penColorID", Str("1") }, { "fillColorID", Str("1") } }) } };
    std::map<QString, QString> objects;
    std::map<QString, QString> lists;
    std::map<QString, QString> layers;
    std::map<QString, QString> symbolDatas;
    std::map<QString, QString> hatches;
    std::map<QString, QString> dashes;
    std::map<QString, QString> ends;
    QStringList documentLayers;

    // An object record of that kind and attributes, with its bounds and variant.
    void object(const QString& id, int64_t kind, const QString& variant = Dict({}),
        const QString& bounds = Rect(0, 0, 0, 0), const QString& attributesID = QStringLiteral("1"))
    {
        objects[id] = Dict({ { "objectType", Int(kind) }, { "attributesID", Str(attributesID) },
            { "bounds", bounds }, { "variant", variant } });
    }
    void list(const QString& id, const QStringList& objectIDs)
    {
        QStringList items;
        for (const QString& object : objectIDs)
            items << Str(object);
        lists[id] = Arr(items);
    }
    // A layer of one list, read in the document's order.
    void layer(const QString& id, std::initializer_list<std::pair<QString, QString>> keys)
    {
        layers[id] = Dict(keys);
        documentLayers << id;
    }

    QString xml() const
    {
        const auto table = [](const std::map<QString, QString>& entries) -> QString {
            QString xml = QStringLiteral("<dict>");
            for (const auto& [id, value] : entries)
                xml += QStringLiteral("\n<key>%1</key>%2").arg(id, value);
            return xml + QStringLiteral("</dict>");
        };
        QStringList order;
        for (const QString& id : documentLayers)
            order << Int(id.toLongLong());
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE plist PUBLIC \"-//Test//DTD PLIST 1.0//EN\" \"plist.dtd\">\n"
                              "<plist version=\"1.0\">\n")
            + Dict({ { "colors", table(colors) }, { "attributes", table(attributes) },
                { "objects", table(objects) }, { "lists", table(lists) }, { "layers", table(layers) },
                { "symbolDatas", table(symbolDatas) }, { "hatches", table(hatches) },
                { "dashes", table(dashes) }, { "ends", table(ends) }, { "documentLayers", Arr(order) } })
            + QStringLiteral("\n</plist>\n");
    }
};

} // namespace plist

class PropertyListTest : public vktest::ApplicationTest {
protected:
    PropertyListTest()
    {
        Module1::SetPalStandart();
        Module1::Cree_Reglages_Par_Defaut();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Layers = vk::Ref<DialogLayers>::make();
        QLocale::setDefault(QLocale::c());
        vk::setErrorReporter([this](const std::exception* e, const QString& tag) {
            reported.append(tag);
            messages.append(e != nullptr ? QString::fromUtf8(e->what()) : QString());
        });
        // Every test starts from a run that has imported nothing.
        PCXML_class::PC_Dashes.reset();
        PCXML_class::PC_Ends.reset();
        PCXML_class::PC_PenSize = 0.75;
    }
    ~PropertyListTest() override
    {
        for (vk::Ref<WDessin>& window : opened)
            Module1::Abandonne_Fenetre_Dessin(window, nullptr);
        opened.clear();
        vk::setErrorReporter({});
        Module1::Dessin_Courant = nullptr;
        Module1::Dernier_Dessin = nullptr;
        Module1::Palette_Outils = nullptr;
        Module1::Palette_Attributs = nullptr;
        Module1::Palette_Edit = nullptr;
        Module1::Palette_Layers = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes the bytes as a file of that name and opens it as File > Open does; the new drawing,
    // or nil when none opened.
    vk::Ref<WDessin> open(const QByteArray& bytes, const QString& name = QStringLiteral("drawing.plist"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const vk::Ref<WDessin> before = Module1::Dernier_Dessin;
        Module1::Do_OpenFile(vk::FileRef(path));
        if (Module1::Dernier_Dessin == before || !Module1::Dernier_Dessin)
            return nullptr;
        opened.append(Module1::Dernier_Dessin);
        return Module1::Dernier_Dessin;
    }
    vk::Ref<WDessin> open(const plist::Document& document) { return open(document.xml().toUtf8()); }

    // The texts of the message boxes shown so far.
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& request : ui->requests())
            if (request.kind == vk::ScriptedUi::Kind::Message)
                texts << request.message.Message;
        return texts;
    }

    vk::ScopedUi ui;
    Vorkanda app;
    QTemporaryDir folder;
    QStringList reported;
    QStringList messages;
    QList<vk::Ref<WDessin>> opened;
};
