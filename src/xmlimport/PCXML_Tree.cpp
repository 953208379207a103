// The property-list tree and its parser (QXmlStreamReader): the reader resolves the entities a
// document defines itself, within its expansion limit, and never fetches an external one.

#include "xmlimport/PCXML_Tree.h"

#include "platform/base/Exceptions.h"

#include <QXmlStreamReader>

namespace PCXML_class {

namespace {

// An element being read: the node, mutable until its end tag.
struct Ouvert {
    std::shared_ptr<PCNode> node;
};

QString echappe(const QString& text)
{
    return text.toHtmlEscaped();
}

[[noreturn]] void refuse(const QString& why)
{
    throw vk::XMLException(why);
}

} // namespace

const PCNode* PCNode::Child(int64_t index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children[static_cast<size_t>(index)].get();
}

QString PCNode::ToString() const
{
    if (isText)
        return echappe(value);
    if (children.empty())
        return QLatin1Char('<') + name + QStringLiteral("/>");
    QString text = QLatin1Char('<') + name + QLatin1Char('>');
    for (const auto& child : children)
        text += child->ToString();
    return text + QStringLiteral("</") + name + QLatin1Char('>');
}

PCNodeRef Parse_Document(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    // A few kilobytes of expansion serve any real file; a document whose entities multiply
    // themselves ends here instead of filling the memory.
    reader.setEntityExpansionLimit(4096);
    auto document = std::make_shared<PCNode>();
    std::vector<Ouvert> pile { { document } };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (static_cast<int>(pile.size()) > Profondeur_Max)
                refuse(QStringLiteral("The elements nest more than %1 deep.").arg(Profondeur_Max));
            auto element = std::make_shared<PCNode>();
            element->name = reader.qualifiedName().toString();
            pile.back().node->children.push_back(element);
            pile.push_back({ element });
            break;
        }
        case QXmlStreamReader::EndElement:
            if (pile.size() > 1)
                pile.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            if (reader.isWhitespace())
                break;
            PCNode& parent = *pile.back().node;
            // Text cut by an entity or a CDATA section is one text node, as one text.
            if (!parent.children.empty() && parent.children.back()->isText) {
                parent.children.back()->value += reader.text();
            } else {
                auto text = std::make_shared<PCNode>();
                text->isText = true;
                text->value = reader.text().toString();
                parent.children.push_back(text);
            }
            break;
        }
        case QXmlStreamReader::EntityReference:
            refuse(QStringLiteral("The entity \"%1\" is not defined in the file.").arg(reader.name()));
        case QXmlStreamReader::Invalid:
            refuse(reader.errorString());
        default:
            break;
        }
    }
    if (reader.hasError())
        refuse(reader.errorString());
    if (document->children.empty())
        refuse(QStringLiteral("The file holds no element."));
    return document;
}

} // namespace PCXML_class
