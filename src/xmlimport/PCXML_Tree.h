#pragma once

// The tree of a property-list file, as the import walks it: elements with their children in
// file order, and text nodes. Whitespace-only text between elements is dropped, comments and
// processing instructions too, so the children of a container are its elements and the only
// child of a scalar element that holds text is one text node.
//
// The parser reads the whole file before the import looks at it. It takes well-formed XML only,
// expands no external entity (an entity it cannot resolve is a refusal, not an empty text),
// bounds the expansion of internal ones and the nesting of elements: a file beyond those bounds
// is refused as not being XML, with the one message the import gives for that.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace PCXML_class {

struct PCNode;
using PCNodeRef = std::shared_ptr<const PCNode>;

struct PCNode {
    // Element name as written (prefix included); empty for a text node.
    QString name;
    // A text node's text, entities resolved; empty for an element.
    QString value;
    bool isText = false;
    std::vector<std::shared_ptr<PCNode>> children;

    int64_t ChildCount() const { return static_cast<int64_t>(children.size()); }
    // The child at an index from 0; null past the last.
    const PCNode* Child(int64_t index) const;
    // The first child, null for none.
    const PCNode* FirstChild() const { return Child(0); }
    // The node written out as XML text: an empty element as "<name/>".
    QString ToString() const;
};

// How deep elements may nest in a file the import takes.
inline constexpr int Profondeur_Max = 128;

// Parses the bytes into the document node (unnamed, its children the top-level elements).
// Raises vk::XMLException for a document that is not well-formed, that names an entity it does
// not define, or that nests deeper than Profondeur_Max.
PCNodeRef Parse_Document(const QByteArray& bytes);

} // namespace PCXML_class
