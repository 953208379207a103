#pragma once

// The value readers every reader of the import takes values out of a record with: the lookup of
// one key in a dictionary node, its conversions, and the point, rectangle, segment, point list
// and number list of a record. They keep no state and catch nothing.
//
// A dictionary node pairs its children by position: 0 and 1, 2 and 3 ... are key and value,
// whatever the elements are named; keys compare without regard to letter case, and the first
// pair whose key matches wins. The text of an element is the value of its first child; asking
// for the text of a missing node or of an element without children raises NilObjectException.
//
// Numbers are always read with "." as the decimal mark, whatever the user's locale: the format
// writes them so.

#include "xmlimport/PCXML_Tree.h"

#include "platform/base/Array.h"

#include <QPointF>
#include <QString>

#include <cstdint>

namespace PCXML_class {

// What a lookup gives: nothing, a text, or a node.
struct PCValeur {
    enum class Genre { Absent, Texte, Noeud };
    Genre genre = Genre::Absent;
    QString texte;
    const PCNode* noeud = nullptr;

    // The leading number of the text ("12abc" 12, none 0); absent gives 0.
    double Nombre() const;
    // The same number as a whole number, cut toward zero and held within 64 bits; absent 0.
    int64_t Entier() const;
    // The text; absent gives the empty text.
    QString Texte() const;
    // True for the words true and yes, an empty true element's markup and a number other than
    // 0; absent gives false.
    bool Booleen() const;
    // The node; absent or a text gives none.
    const PCNode* Noeud() const { return genre == Genre::Noeud ? noeud : nullptr; }
};

// A rectangle as the format keeps it: left, top, width and height, edges never reordered.
struct PCRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The text of an element (the value of its first child). NilObjectException for a missing
// node or an element without children.
QString Texte_Element(const PCNode* element);

// Whether two keys are equal, letter case ignored.
bool Meme_Cle(const QString& a, const QString& b);

// The number a text begins with, "." as decimal mark; 0 when it begins with none.
double Lit_Nombre(const QString& text);
// That number as a whole number, cut toward zero; 0 for not-a-number, the 64-bit limits beyond.
int64_t Lit_Entier(const QString& text);

// Mode 1: the value's text (an element without children gives its markup); mode 2: the value
// element; any other mode: absent. A key the dictionary does not hold: absent.
PCValeur PCValueForKey(const PCNode* dictionary, const QString& key, int64_t mode);

// "x" and "y"; a missing one is 0.
QPointF ReadPCPoint(const PCNode* dictionary);
// "bottom", "left", "right" and "top"; a missing one is 0.
PCRect ReadPCRect(const PCNode* dictionary);
// The points "a" and "b" as left/top and right/bottom; NilObjectException without one of them.
PCRect ReadPCSegment(const PCNode* dictionary);
// Every element of the array read as a point, in order.
vk::Array<QPointF> ReadPCPoints(const PCNode* array);
// The number of every element of the array, in order.
vk::Array<double> ReadPCNumbers(const PCNode* array);

} // namespace PCXML_class
