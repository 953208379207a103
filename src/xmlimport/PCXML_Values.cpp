// The value readers of the property-list import (see PCXML_Values.h).

#include "xmlimport/PCXML_Values.h"

#include "platform/base/Exceptions.h"
#include "platform/text/Numbers.h"

#include <cmath>
#include <limits>

namespace PCXML_class {

namespace {

// Turns record nodes into numbers, texts, flags and geometry. The point, rectangle and segment
// readers look keys up through PCValueForKey and convert the PCValeur it returns; number
// conversions end in Lit_Nombre. A missing node that is required raises here, while an absent key
// converts to 0, empty text or false. Node results point into the parsed tree, which must outlive
// them.
const PCNode& present(const PCNode* node, const char* what)
{
    if (node == nullptr)
        throw vk::NilObjectException(QStringLiteral("The record has no %1.").arg(QLatin1String(what)));
    return *node;
}

} // namespace

// Only the first child counts; if that is an element rather than text, its value is empty and so
// is the result.
QString Texte_Element(const PCNode* element)
{
    const PCNode* first = present(element, "element").FirstChild();
    if (first == nullptr)
        throw vk::NilObjectException(QStringLiteral("The element <%1> holds no text.").arg(element->name));
    return first->value;
}

bool Meme_Cle(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

double Lit_Nombre(const QString& text)
{
    // Only plain decimal numbers: the marks of other notations ("&h" ...) are not the format's.
    const QStringView view = QStringView(text).trimmed();
    // Tested after trimming, so leading blanks cannot hide the mark: " &h10" gives 0.
    if (view.startsWith(QLatin1Char('&')))
        return 0;
    return vk::Val(view);
}

int64_t Lit_Entier(const QString& text)
{
    const double value = std::trunc(Lit_Nombre(text));
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // The cutoff lies just under 2^63 (about 9.223e18), so the final cast always fits; 9.21e18
    // already gives the maximum.
    if (value >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

double PCValeur::Nombre() const
{
    return genre == Genre::Texte ? Lit_Nombre(texte) : 0.0;
}

int64_t PCValeur::Entier() const
{
    return genre == Genre::Texte ? Lit_Entier(texte) : 0;
}

QString PCValeur::Texte() const
{
    return genre == Genre::Texte ? texte : QString();
}

bool PCValeur::Booleen() const
{
    if (genre != Genre::Texte)
        return false;
    const QString word = texte.trimmed();
    // Mode 1 returns a childless element as markup, hence "<true/>"; "<false/>" matches no word,
    // starts with no number and so gives false.
    if (Meme_Cle(word, QStringLiteral("true")) || Meme_Cle(word, QStringLiteral("yes"))
        || Meme_Cle(word, QStringLiteral("<true/>")))
        return true;
    return Lit_Nombre(word) != 0;
}

PCValeur PCValueForKey(const PCNode* dictionary, const QString& key, int64_t mode)
{
    const PCNode& dict = present(dictionary, "dictionary");
    for (int64_t position = 0; position <= dict.ChildCount() - 1; position += 2) {
        const PCNode* keyElement = dict.Child(position);
        const PCNode* valueElement = dict.Child(position + 1);
        // Keys are read until one matches, so a childless key element raises if it comes before
        // the match and goes unnoticed after it.
        if (!Meme_Cle(Texte_Element(keyElement), key))
            continue;
        PCValeur result;
        if (mode == 1) {
            // With an odd number of children the last key has no partner: mode 1 raises, mode 2
            // reports it absent.
            if (valueElement == nullptr)
                throw vk::NilObjectException(QStringLiteral("The key \"%1\" has no value.").arg(key));
            result.genre = PCValeur::Genre::Texte;
            const PCNode* first = valueElement->FirstChild();
            // A childless <real/> yields the text "<real/>", which Nombre() reads as 0.
            result.texte = first != nullptr ? first->value : valueElement->ToString();
            return result;
        }
        if (mode == 2) {
            result.genre = valueElement != nullptr ? PCValeur::Genre::Noeud : PCValeur::Genre::Absent;
            result.noeud = valueElement;
            return result;
        }
    }
    return {};
}

QPointF ReadPCPoint(const PCNode* dictionary)
{
    const double x = PCValueForKey(dictionary, QStringLiteral("x"), 1).Nombre();
    const double y = PCValueForKey(dictionary, QStringLiteral("y"), 1).Nombre();
    return { x, y };
}

PCRect ReadPCRect(const PCNode* dictionary)
{
    const double bottom = PCValueForKey(dictionary, QStringLiteral("bottom"), 1).Nombre();
    const double left = PCValueForKey(dictionary, QStringLiteral("left"), 1).Nombre();
    const double right = PCValueForKey(dictionary, QStringLiteral("right"), 1).Nombre();
    const double top = PCValueForKey(dictionary, QStringLiteral("top"), 1).Nombre();
    // Differences may be negative: left 10 and right 4 store width -6, and right() gives 4 again.
    return { left, top, right - left, bottom - top };
}

PCRect ReadPCSegment(const PCNode* dictionary)
{
    const QPointF a
        = ReadPCPoint(&present(PCValueForKey(dictionary, QStringLiteral("a"), 2).Noeud(), "point a"));
    const QPointF b
        = ReadPCPoint(&present(PCValueForKey(dictionary, QStringLiteral("b"), 2).Noeud(), "point b"));
    // The direction from a to b survives in the signs: a (10, 20) and b (4, 50) give width -6,
    // height 30.
    return { a.x(), a.y(), b.x() - a.x(), b.y() - a.y() };
}

vk::Array<QPointF> ReadPCPoints(const PCNode* array)
{
    const PCNode& list = present(array, "point list");
    vk::Array<QPointF> points;
    // An element without children still adds a point, (0, 0), so positions match the file.
    for (int64_t i = 0; i <= list.ChildCount() - 1; ++i)
        points.Append(ReadPCPoint(list.Child(i)));
    return points;
}

vk::Array<double> ReadPCNumbers(const PCNode* array)
{
    const PCNode& list = present(array, "number list");
    vk::Array<double> numbers;
    // Unlike a mode 1 lookup, a childless element raises here; text without a leading number adds
    // 0.
    for (int64_t i = 0; i <= list.ChildCount() - 1; ++i)
        numbers.Append(Lit_Nombre(Texte_Element(list.Child(i))));
    return numbers;
}

} // namespace PCXML_class
