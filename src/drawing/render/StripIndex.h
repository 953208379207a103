#pragma once

// The objects that a strip of the cached picture may show: the boxes of the visible layers'
// objects, in the order the picture draws them, filed in a uniform grid of cells. A strip that
// a scroll uncovers then looks at the objects near it instead of at every object of the drawing.
//
// The index is made from the drawing as it stands and answers for that state only: the picture
// drops it whenever it is rebuilt whole, and makes it anew at the next strip.
// (When the drawing keeps one box index of its own for picking and snapping, the strips query
// that one instead: see WDessin::drawSceneArea.)

#include <cstdint>
#include <vector>

class Objet_Dessin;
class WDessin;

class StripIndex {
public:
    // One object as the picture draws it: its place in Liste_Objet, its layer, and whether it is
    // a text.
    struct Entry {
        int64_t object;
        int64_t layer;
        bool text;
    };

    // Files the objects of the visible layers, layer after layer in Tab_Layers order, each
    // layer's run in list order: the order of the entries is the order of drawing.
    explicit StripIndex(const WDessin& w);

    // Whether the drawing's layers still run over the objects as when the index was made.
    bool Matches(const WDessin& w) const;

    // The entries whose box, widened by the objects' visible margin, may meet the rectangle (in
    // drawing units), in the order of drawing. Every object whose box meets it is among them.
    const std::vector<uint32_t>& Query(double left, double top, double right, double bottom);

    const Entry& At(uint32_t k) const { return mEntries[k]; }
    // Takes the box of a text's entry anew after a strip drew it: a text's box grows when it is
    // laid out. (Texts are looked at by every query, so their boxes file in no cell.)
    void Renew(uint32_t k, const Objet_Dessin& o);
    // The widest stroke (Ep_Trait) of the objects other than texts.
    double WidestStroke() const { return mWidestStroke; }
    size_t Count() const { return mEntries.size(); }

private:
    struct Box {
        double left, top, right, bottom;
    };
    std::vector<Entry> mEntries;
    // What the layers were: for each, visible or not, its first object and its count; and the
    // length of the list.
    std::vector<int64_t> mLayout;
    std::vector<Box> mBoxes;
    // Cells in rows, each listing its entries: mCellStart[c] .. mCellStart[c + 1] in mCellEntries.
    std::vector<uint32_t> mCellStart;
    std::vector<uint32_t> mCellEntries;
    // Entries looked at by every query: boxes over many cells, boxes without finite bounds, and
    // texts, whose box a drawing may still widen.
    std::vector<uint32_t> mEverywhere;
    double mLeft = 0, mTop = 0, mCellW = 1, mCellH = 1;
    double mWidestStroke = 0;
    int64_t mColumns = 0, mRows = 0;
    // Per entry: the number of the last query that took it, so that a query takes it once.
    std::vector<uint32_t> mSeen;
    uint32_t mQuery = 0;
    std::vector<uint32_t> mFound;

    static Box boxOf(const Objet_Dessin& o);
    bool cellRange(const Box& b, int64_t& c0, int64_t& r0, int64_t& c1, int64_t& r1) const;
};
