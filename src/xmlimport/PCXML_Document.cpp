// The entry of the property-list import and its document level: the parse, the walk of the root
// dictionary that files each section into its table, and the colours turned into palette
// indexes before any object is read.

#include "xmlimport/PCXML_Import.h"

#include "common/Module1_Colors.h"
#include "common/translation/Translation.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/ui/Ui.h"
#include "xmlimport/PCXML_Values.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace PCXML_class {

namespace {

// One channel of a colour record: the fraction times 255, cut toward zero, kept within 0..255.
int canal(const PCNode* record, const char* key)
{
    const double value = PCValueForKey(record, QLatin1String(key), 1).Nombre() * 255.0;
    if (!(value > 0))
        return 0;
    return static_cast<int>(std::trunc(std::min(value, 255.0)));
}

void Convertit_Couleurs(const PCTable& records)
{
    PC_Colors.emplace();
    for (int64_t i = 0; i < records.Count(); ++i) {
        const auto& [id, record] = records.Entree(i);
        PC_Colors->SetValue(id, Module1::Return_Color_Index(ReadPCColor(record.get())));
    }
}

// The root keys of a drawing's property list: the layer order and the sections.
constexpr const char* kDrawingKeys[] = { "documentLayers", "colors", "attributes", "lists", "objects",
    "layers", "symbolDatas", "hatches", "dashes", "ends" };

// The root dictionary of the document when it is a drawing's: a dictionary that names at least
// one of the drawing's sections with a dictionary or an array. Null for any other property list
// (a program's settings, an empty one) and any other XML.
const PCNode* DrawingDictionary(const PCNode& document)
{
    const PCNode* root = document.FirstChild();
    const PCNode* dictionary = root != nullptr ? root->FirstChild() : nullptr;
    if (dictionary == nullptr || !Meme_Cle(dictionary->name, QStringLiteral("dict")))
        return nullptr;
    for (int64_t position = 0; position + 1 < dictionary->ChildCount(); position += 2) {
        const PCNode* keyElement = dictionary->Child(position);
        const PCNode* value = dictionary->Child(position + 1);
        if (!Meme_Cle(keyElement->name, QStringLiteral("key"))
            || (!Meme_Cle(value->name, QStringLiteral("array")) && !Meme_Cle(value->name, QStringLiteral("dict"))))
            continue;
        const QString key = Texte_Element(keyElement);
        for (const char* drawingKey : kDrawingKeys) {
            if (Meme_Cle(key, QLatin1String(drawingKey)))
                return dictionary;
        }
    }
    return nullptr;
}

} // namespace

void LoadPCFile(const vk::FileRef& file)
{
    QFile source(file.NativePath());
    if (!source.open(QIODevice::ReadOnly))
        throw vk::IOException(QStringLiteral("The file \"%1\" cannot be read.").arg(file.Name()));
    const QByteArray bytes = source.readAll();
    source.close();
    const vk::PictureBudget pictures;
    const int64_t heldBefore = vk::PictureBudget::HeldBack();
    if (ReadPCDocument(bytes, file.DisplayName()))
        BuildPCDrawing();
    Signale_Images_Retenues(vk::PictureBudget::HeldBack() - heldBefore);
}

bool ReadPCDocument(const QByteArray& bytes, const QString& name)
{
    PCNodeRef document;
    try {
        document = Parse_Document(bytes);
    } catch (const vk::XMLException&) {
        vk::ui().msgBox(Translation::dc_NotAnXmlFile(), vk::MessageIcon::Caution);
        return false;
    }
    if (DrawingDictionary(*document) == nullptr) {
        vk::ui().beep();
        vk::ui().beep();
        vk::ui().msgBox(Translation::dc_NotADrawingOfThisProgram().arg(name), vk::MessageIcon::Caution);
        return false;
    }
    PC_FileName = name;
    // The sections filed before the damage are no part of the next file's drawing.
    auto damaged = qScopeGuard(Vide_Tables);
    const bool loaded = LoadPCDocument(*document);
    damaged.dismiss();
    return loaded;
}

bool LoadPCDocument(const PCNode& document)
{
    const PCNode* dictionary = DrawingDictionary(document);
    if (dictionary == nullptr)
        return false;

    struct Section {
        const char* key;
        std::optional<PCTable>* table;
    };
    const Section sections[] = { { "attributes", &PC_Attributes }, { "lists", &PC_Lists },
        { "objects", &PC_Objects }, { "layers", &PC_Layers }, { "symbolDatas", &PC_SymbolDatas },
        { "hatches", &PC_Hatches }, { "dashes", &PC_Dashes }, { "ends", &PC_Ends } };

    for (int64_t position = 0; position <= dictionary->ChildCount() - 1; position += 2) {
        const PCNode* keyElement = dictionary->Child(position);
        if (!Meme_Cle(keyElement->name, QStringLiteral("key")))
            continue;
        const QString key = Texte_Element(keyElement);
        const PCNode* value = dictionary->Child(position + 1);
        if (value == nullptr)
            throw vk::NilObjectException(QStringLiteral("The root key \"%1\" has no value.").arg(key));
        if (!Meme_Cle(value->name, QStringLiteral("array")) && !Meme_Cle(value->name, QStringLiteral("dict")))
            continue;
        if (Meme_Cle(key, QStringLiteral("documentLayers"))) {
            LoadPCDocumentLayers(value);
        } else if (Meme_Cle(key, QStringLiteral("colors"))) {
            Convertit_Couleurs(ReadPCDict(value, QStringLiteral("colours")));
        } else {
            for (const Section& section : sections) {
                if (Meme_Cle(key, QLatin1String(section.key))) {
                    *section.table = ReadPCDict(value, QLatin1String(section.key));
                    break;
                }
            }
        }
    }
    return true;
}

void LoadPCDocumentLayers(const PCNode* array)
{
    PC_DocumentLayers.clear();
    for (int64_t i = 0; i <= array->ChildCount() - 1; ++i)
        PC_DocumentLayers.append(Texte_Element(array->Child(i)));
}

PCTable ReadPCDict(const PCNode* dictionary, const QString& name)
{
    PCTable table(name);
    for (int64_t position = 0; position <= dictionary->ChildCount() - 1; position += 2) {
        const QString id = Texte_Element(dictionary->Child(position));
        std::shared_ptr<const PCNode> value;
        if (position + 1 < dictionary->ChildCount())
            value = dictionary->children[static_cast<size_t>(position + 1)];
        table.SetValue(id, std::move(value));
    }
    return table;
}

vk::Color ReadPCColor(const PCNode* record)
{
    const int red = canal(record, "r");
    const int green = canal(record, "g");
    const int blue = canal(record, "b");
    return vk::Color(red, green, blue);
}

} // namespace PCXML_class
