#pragma once

// The objects that a strip of the cached picture may show, found through the drawing's box
// index: those of the visible layers whose box meets the area about the strip, in the order the
// picture draws them. A strip that a scroll uncovers then looks at the objects near it instead of
// at every object of the drawing. Printing asks it for the objects of each tile of a plan in the
// same way.
//
// What the index cannot tell is how far a stroke stands out of its object's box: the strip
// reaches out by the widest stroke of the drawing's objects (texts aside), which the picture's
// rebuild notes as it walks them. The strips answer for that state of the drawing only: the
// picture drops this whenever it is rebuilt whole.
//
// The box index is brought in step at every query, which costs nothing while the drawing is
// unchanged. A rebuild of the whole picture finds its objects through it as well, its widest
// stroke and width known to the index without a walk over the drawing; and a rebuild for the
// same view of a drawing whose objects and layers are as they were (a change of the selection,
// of a colour setting) takes the objects the one before found, without asking the index.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Index_Boites;
class Objet_Dessin;
class WDessin;

class StripIndex {
public:
    // One object as the picture draws it: its place in Liste_Objet and its layer (the box
    // index numbers positions in 32 bits too).
    struct Entry {
        int32_t object;
        int32_t layer;
    };

    // For the drawing as it stands, with the widest stroke that a walk over its visible objects
    // found; the second form walks them itself.
    StripIndex(const WDessin& w, double widestStroke);
    explicit StripIndex(const WDessin& w);
    // For the drawing as it stands, with the widest stroke that the box index knows (of the
    // objects of every layer, which may only widen the strips); it keeps the last answer of
    // `before` (none: nothing), which it gives again for the same query while the box index and
    // the layers stay as they were.
    static std::shared_ptr<StripIndex> FromBoxes(WDessin& w, const std::shared_ptr<StripIndex>& before = {});
    // One that matches no drawing (the strips make their own anew) but keeps the last answer of
    // `before` for the next FromBoxes: what the picture holds once the drawing may have changed.
    static std::shared_ptr<StripIndex> Outdated(const std::shared_ptr<StripIndex>& before);

    // Whether the drawing's layers still run over the objects as when this was made.
    bool Matches(const WDessin& w) const;

    // The objects of the visible layers whose box meets the rectangle (in drawing units), as
    // Objet_Dessin::ObjetADessiner tells, layer after layer in Tab_Layers order, each layer's run
    // in list order: the order of drawing. The answer holds until the next query.
    const std::vector<Entry>& Query(WDessin& w, double left, double top, double right, double bottom);

    // The drawing's box index, in step with the drawing as its list and objects stand.
    const Index_Boites& Boxes(WDessin& w);

    // The widest stroke (Ep_Trait) of the visible objects other than texts.
    double WidestStroke() const { return mWidestStroke; }

    // The largest Ep_Trait of the drawing's objects, texts too (a text's is its size), or
    // nothing when some object's is not a number: how far a walk of the whole picture reaches.
    std::optional<double> WidestWidth(WDessin& w);

    // Widens `widest` to the object's stroke, unless it is a text, whose glyphs lie in its box.
    static void TakeStroke(double& widest, Objet_Dessin& o);

private:
    StripIndex() = default;
    // Takes the last answer of `before`.
    void TakeAnswer(const std::shared_ptr<StripIndex>& before);

    // What the layers were: for each, visible or not, its first object and its count; and the
    // length of the list.
    std::vector<int64_t> mLayout;
    double mWidestStroke = 0;
    std::vector<Entry> mFound;
    std::vector<int64_t> mPositions;
    // The query that mFound answers: its rectangle, the box index's version and the layers then.
    struct Answer {
        bool held = false;
        uint64_t version = 0;
        double left = 0, top = 0, right = 0, bottom = 0;
        std::vector<int64_t> layout;
    };
    Answer mAnswer;
};
