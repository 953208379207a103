// The drawing of a text that the screen and the PDF page share: one layout, one placement of
// the lines, run by run.

#include "model/texts/Objet_String_Lines.h"

#include "common/DrawingWindowDoor.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Uniforme.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/text/StyledText.h"
#include "platform/ui/DesktopTextArea.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace TexteLignes {

namespace {

// The surface's state saved for the turn and the text styles, and restored on every way out.
class Etat_Sauve {
public:
    explicit Etat_Sauve(vk::Graphics& g)
        : mG(g)
    {
        mG.SaveState();
    }
    ~Etat_Sauve() { mG.RestoreState(); }
    Etat_Sauve(const Etat_Sauve&) = delete;
    Etat_Sauve& operator=(const Etat_Sauve&) = delete;

private:
    vk::Graphics& mG;
};

// Where the lines go: the view, the text's opacity, and the unturned box (its left and top edge
// and the width the lines break at, drawing units).
// The surface and the pieces are used only by a placement that draws: one that only answers
// where the lines end has neither.
struct Placement {
    vk::Graphics* g;
    double dx;
    double dy;
    double zoom;
    double transparence;
    double x0;
    double y0;
    double largeur;
    vk::TextShapes* shapes;
    // Where a placement that only answers notes the place of each space at which the box breaks
    // a line (in the laid-out characters); none for the others.
    std::vector<int64_t>* coupures = nullptr;

    double Ecran_X(double x) const { return (x + dx) * zoom; }
    double Ecran_Y(double y) const { return (y + dy) * zoom; }

    void Pose_Style(const vk::StyleRun& run) const
    {
        Pose_Style_Run(*g, run, zoom);
        g->SetTransparency(transparence);
    }
};

// How far a line of the given width moves right in the box: centred, right-aligned, or not.
double Decalage_Alignement(vk::TextAlignment alignment, double boxWidth, double lineWidth)
{
    switch (alignment) {
    case vk::TextAlignment::Center:
        return (boxWidth - lineWidth) / 2.0;
    case vk::TextAlignment::Right:
        return boxWidth - lineWidth;
    default:
        return 0.0;
    }
}

// The background: the turned corners as they are, drawn before the surface turns.
void Remplit(Objet_String& text, vk::Graphics& g, double dx, double dy, double zoom)
{
    vk::Array<double> points(10);
    points(0) = 0.0;
    for (int64_t i = 0; i <= 4; ++i) {
        points(2 * i + 1) = (text.Sommet(i).x() + dx) * zoom;
        points(2 * i + 2) = (text.Sommet(i).y() + dy) * zoom;
    }
    g.SetDrawingColor(Couleur_Fond(text));
    g.FillPolygon(points);
}

// How far below the last base line the box reaches: the line's descent, but at least its
// glyphs' where the text's own line pitch leaves less.
double BelowLastLine(const Objet_String& text, double descent)
{
    return text.OwnLinePitch() > 0 ? std::max(descent, text.Page().descenteGlyphes) : descent;
}

// One run, one paragraph, one word: the run's text in one piece. Answers the bottom of the line
// in drawing units; with `trace` false it only answers, drawing and styling nothing.
double Trace_Piece_Unique(Objet_String& text, const vk::StyledText& styled, const Placement& p, bool trace)
{
    double lineWidth = 0.0;
    double descent = 0.0;
    double ascent = 0.0;
    text.Page().mTabPara(0)->nbMotsPossibles(0, p.largeur, lineWidth, descent, ascent);
    const double baseline = p.y0 + ascent;
    descent = BelowLastLine(text, descent);
    if (trace) {
        const vk::StyleRun run = styled.StyleRunAt(0);
        p.Pose_Style(run);
        const double x = p.x0 + Decalage_Alignement(styled.ParagraphAt(0).Alignment, p.largeur, lineWidth);
        p.g->DrawText(*p.shapes, run.Text, p.Ecran_X(x), p.Ecran_Y(baseline));
    }
    return baseline + descent;
}

// Every other text: the characters in order, a line started whenever the words that fit are
// used up or a line feed ends the paragraph, a piece drawn whenever a run or a line ends. The
// space at which a line breaks is not drawn, and a final line feed starts no line. Answers the
// bottom of the last line in drawing units; with `trace` false it only follows the lines to it,
// drawing, styling and measuring nothing.
double Trace_Lignes(Objet_String& text, const vk::StyledText& styled, const Placement& p, bool trace)
{
    const vk::Array<QChar>& characters = text.Caracteres();
    const int64_t last = characters.LastIndex();
    const int64_t runCount = styled.StyleRunCount();

    double x = 0.0; // surface units
    double baseline = p.y0; // drawing units
    double lineWidth = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
    int64_t paragraph = -1;
    int64_t run = -1;
    int64_t runLast = -1;
    int64_t firstWord = 0;
    int64_t wordsThatFit = 0;
    int64_t spaces = 0;
    bool newLine = true;
    // The piece: a stretch of the characters, made into a string of its size when drawn.
    int64_t pieceStart = 0;
    int64_t pieceLength = 0;
    const auto add = [&](int64_t e) {
        if (pieceLength == 0)
            pieceStart = e;
        ++pieceLength;
    };

    // The piece as a string: one that is the whole text (a text of one line and one style) is
    // the text's own string, which the laid-out pieces kept between drawings then share instead
    // of holding a copy each.
    const auto pieceText = [&]() -> QString {
        const QString& whole = text.Texte;
        if (pieceStart == 0 && pieceLength == whole.size()
            && std::equal(whole.cbegin(), whole.cend(), characters.data()))
            return whole;
        return QString(characters.data() + pieceStart, pieceLength);
    };
    // Draws the piece, answers its width, and starts the next one.
    const auto tracePiece = [&] {
        double width = 0.0;
        if (trace && pieceLength > 0)
            width = p.g->DrawText(*p.shapes, pieceText(), x, p.Ecran_Y(baseline));
        pieceLength = 0;
        return width;
    };

    for (int64_t e = 0; e <= last; ++e) {
        if (newLine) {
            baseline += descent;
            if (paragraph < text.Page().mTabPara.LastIndex() && firstWord == 0)
                ++paragraph;
            spaces = 0;
            mStyledParagraph& metrics = *text.Page().mTabPara(paragraph);
            wordsThatFit = metrics.nbMotsPossibles(firstWord, p.largeur, lineWidth, descent, ascent);
            baseline += ascent;
            x = p.Ecran_X(p.x0 + Decalage_Alignement(metrics.textAlignt(), p.largeur, lineWidth));
            newLine = false;
        }
        // A layout older than the styled text may hold more characters than it has runs: the
        // last run then goes on.
        if (runLast < e && run + 1 < runCount) {
            x += tracePiece();
            ++run;
            runLast = styled.StyleRunRange(run).EndPosition() - 1;
            if (trace)
                p.Pose_Style(styled.StyleRunAt(run));
        }
        const QChar character = characters(e);
        if (character == u'\n') {
            tracePiece();
            if (e != last) {
                newLine = true;
                firstWord = 0;
            }
        } else if (character == u' ') {
            ++spaces;
            if (spaces == wordsThatFit) {
                tracePiece();
                if (p.coupures)
                    p.coupures->push_back(e);
                firstWord += spaces;
                newLine = true;
            } else {
                add(e);
            }
        } else {
            add(e);
        }
    }
    tracePiece();
    return baseline + BelowLastLine(text, descent);
}

bool Piece_Unique(const Objet_String& text, const vk::StyledText& styled)
{
    return styled.StyleRunCount() == 1 && text.Page().mTabPara.Count() == 1
        && text.Page().mTabPara(0)->lg_cumul_mots.Count() == 1;
}

double Place_Lignes(Objet_String& text, const vk::StyledText& styled, const Placement& p, bool trace)
{
    return Piece_Unique(text, styled) ? Trace_Piece_Unique(text, styled, p, trace)
                                      : Trace_Lignes(text, styled, p, trace);
}

} // namespace

void Pose_Style_Run(vk::Graphics& g, const vk::StyleRun& run, double zoom)
{
    g.SetFontName(run.Font);
    g.SetFontSize(static_cast<float>(run.Size * zoom));
    g.SetDrawingColor(Module1::Couleur_Affichee(run.TextColor));
    g.SetBold(run.Bold);
    g.SetItalic(run.Italic);
    g.SetUnderline(run.Underline);
}

namespace {

// Whether a drawing of the text draws anything: it has characters and styled text, and a front
// window lends the scratch text area. Otherwise a drawing changes nothing.
bool A_Dessiner(const Objet_String& text)
{
    return !text.Texte.isEmpty() && !text.mRTFData.isEmpty() && windowdoor::DrawnScratchTextArea() != nullptr;
}

// Whether the runs kept were read from the text's RTF as it is (an implied RTF is not written
// to tell).
bool Styles_A_Jour(const Objet_String& text)
{
    return text.Page().mStyledCache && text.Page().mStyledCache->rtf.Meme_Forme(text.mRTFData);
}

// Texts written alike (the same RTF in the same form, as a label repeated over a plan is) read
// their runs once, and lay out their pieces once for a given width: the runs last read from an
// RTF, and the pieces the first text drawn with them kept, wait here under that RTF for the next
// text written alike, which shares them as a copy shares its source's runs. Shared pieces stay
// right whoever draws them, since a piece is laid out again whenever its text, font or surface
// differs; the width the lines break at decides which pieces a text draws, so only a text of that
// width takes them. The places hold no text: they only wait for the runs and pieces while some
// text keeps them, and a text written otherwise takes the place over.
struct Deja_Lu {
    // The key of the RTF the runs were read from (Cle_Deja_Lu): another one is another RTF.
    size_t cle = 0;
    std::weak_ptr<Objet_String::Styles_Lus> styles;
    std::weak_ptr<vk::TextShapes> shapes;
    double largeur = 0.0;
};

// The key of an RTF, from its length, its style and its last characters (where the RTF of one
// text differs from another's: the first ones are the header every text writes alike).
size_t Cle_Deja_Lu(const RTF_Texte& rtf)
{
    const QStringView tenu(rtf.Tenu());
    return qHash(tenu.right(32), static_cast<size_t>(tenu.size()))
        ^ std::hash<const void*>()(rtf.Style().get());
}

// The place of an RTF by its key. Texts are drawn on the program's own thread.
std::array<Deja_Lu, 1024>& Places_Deja_Lu()
{
    static std::array<Deja_Lu, 1024> places;
    return places;
}

Deja_Lu& Place_Deja_Lu(size_t cle)
{
    return Places_Deja_Lu()[cle % Places_Deja_Lu().size()];
}

// The runs of the text's RTF (of that key): those read last from the same RTF when they are
// still kept, or read now (and kept waiting for the next text written alike when the RTF read
// whole).
void Lit_Styles(Objet_String& text, size_t cle)
{
    Deja_Lu& place = Place_Deja_Lu(cle);
    std::shared_ptr<Objet_String::Styles_Lus>& cache = text.Page_Ecrite().mStyledCache;
    if (place.cle == cle) {
        if (auto earlier = place.styles.lock(); earlier && earlier->rtf.Meme_Forme(text.mRTFData)) {
            cache = std::move(earlier);
            return;
        }
    }
    cache = std::make_shared<Objet_String::Styles_Lus>();
    try {
        // An implied RTF is read without being written out first, and one held as the bytes the
        // program writes for the text's characters in its attributes without the RTF reader.
        if (const auto& uniform = text.mRTFData.Style())
            cache->runs
                = vk::StyledText::ReadUniform(text.mRTFData.Tenu(), uniform->style, uniform->alignment);
        else if (const auto forme = Forme_Uniforme_De(text, text.mRTFData.Tenu()))
            cache->runs
                = vk::StyledText::ReadUniform(forme->characters, forme->style.style, forme->style.alignment);
        else
            cache->runs.SetRTFData(text.mRTFData.Rtf());
        cache->runs.ShareStrings(text.Texte, text.mFont);
    } catch (const vk::UnsupportedFormatException&) {
        // Drawn as its plain text, which the RTF does not tell: nothing to share.
        cache->runs.SetText(text.Texte);
        cache->rtf = text.mRTFData;
        return;
    }
    cache->rtf = text.mRTFData;
    place = { cle, cache, {}, 0.0 };
}

// The pieces the text keeps laid out for its lines broken at `width`: those of a text that shares
// its runs and breaks them at the same width, when there is one, or pieces of its own.
void Prend_Pieces(Objet_String& text, double width, size_t cle)
{
    Deja_Lu& place = Place_Deja_Lu(cle);
    Objet_String::Mise_En_Page& page = text.Page_Ecrite();
    const bool memesStyles = place.cle == cle && place.styles.lock() == page.mStyledCache;
    if (auto earlier = place.shapes.lock(); earlier && memesStyles && place.largeur == width) {
        page.mShapes = std::move(earlier);
        return;
    }
    page.mShapes = std::make_shared<vk::TextShapes>();
    if (memesStyles) {
        place.shapes = page.mShapes;
        place.largeur = width;
    }
}

// The box brought up to date for the layout, its width and then its height (down to one
// descent below the last baseline). Answers the width the lines break at.
double Ajuste_A_La_Mise_En_Page(Objet_String& text, const vk::StyledText& styled)
{
    double width = text.LPointsX(1) - text.LPointsX(0);
    if (width < text.Lmini()) {
        text.LPointsX(1) = text.LPointsX(0) + text.Lmini();
        width = text.Lmini();
    }
    const Placement mesure { nullptr, 0.0, 0.0, 1.0, 0.0, text.LPointsX(0), text.LPointsY(0), width,
        nullptr };
    text.LPointsY(1) = Place_Lignes(text, styled, mesure, false);
    text.Min_Max();
    text.Boite_Ajustee = 1; // after Min_Max, which clears it
    return width;
}

} // namespace

bool Trace_Texte(Objet_String& text, vk::Graphics& g, vk::PdfKit* pdf, int64_t dx, int64_t dy, double zoom)
{
    if (!A_Dessiner(text))
        return false;
    // The runs are read from the RTF once per text, not at every drawing. Damaged styled text
    // (reported when its record was read) is drawn as its plain text, and no paint raises.
    std::optional<size_t> cle;
    const auto cleDuTexte = [&] {
        if (!cle)
            cle = Cle_Deja_Lu(text.mRTFData);
        return *cle;
    };
    if (!Styles_A_Jour(text))
        Lit_Styles(text, cleDuTexte());
    vk::StyledText& styled = text.Page().mStyledCache->runs;
    if (text.fl_doCalcul) {
        text.DoCalculSText(g, styled);
        text.fl_doCalcul = false;
    }
    if (styled.StyleRunCount() == 0)
        return false;

    // The page surface carries the opacity of what it draws (the fill colour's alpha, the
    // text's transparency), as the screen does; the document's graphics states govern only the
    // document's own path verbs. So the opacity reaches the page once, and the states below
    // leave the document's path verbs in the text's opacities, as every kind does.
    // Every line takes at least one word once the box is as wide as the widest word. The box
    // is brought up to date before its background is filled and its centre turns the lines: the
    // fill covers the box the text is laid out in at this very drawing, not the box of the last
    // one.
    const double width = Ajuste_A_La_Mise_En_Page(text, styled);
    const double x = static_cast<double>(dx);
    const double y = static_cast<double>(dy);
    const double transparence = 100.0 - static_cast<double>(text.TrLine);
    if (!text.Page().mShapes)
        Prend_Pieces(text, width, cleDuTexte());
    text.Page().mShapes->Rewind();
    const Placement placement { &g, x, y, zoom, transparence, text.LPointsX(0), text.LPointsY(0), width,
        text.Page().mShapes.get() };

    if (text.isRempli) {
        if (pdf)
            Pose_Opacite_PDF(*pdf, text.TrFond);
        Remplit(text, g, x, y, zoom);
    }
    if (pdf)
        Pose_Opacite_PDF(*pdf, text.TrLine);

    const Etat_Sauve saved(g);
    if (text.angle != 0.0) {
        const double cx = ((text.LPointsX(0) + text.LPointsX(1)) / 2.0 + x) * zoom;
        const double cy = ((text.LPointsY(0) + text.LPointsY(1)) / 2.0 + y) * zoom;
        g.Rotate(text.angle / Geometrie::Degres_Par_Radian, cx, cy);
    }
    Place_Lignes(text, styled, placement, true);
    return true;
}

namespace {

// Whether a text to draw needs a layout first.
bool A_Mettre_En_Page(const Objet_String& text)
{
    return text.fl_doCalcul || !Styles_A_Jour(text);
}

// Whether the box of a text laid out is fitted to its layout already: one fitted and left alone
// since, which a fit again would give the same corners and bounds.
bool Ajustee_A_La_Mise_En_Page(const Objet_String& text)
{
    return text.Boite_Ajustee && !text.isSelected && !text.isModif;
}

} // namespace

bool Boite_Deja_Ajustee(const Objet_String& text)
{
    return !A_Dessiner(text) || (Ajustee_A_La_Mise_En_Page(text) && !A_Mettre_En_Page(text));
}

QString Texte_En_Lignes(Objet_String& text, std::vector<int64_t>* softWraps)
{
    Ajuste_Boite(text);
    if (!A_Dessiner(text) || !text.Page().mStyledCache || text.Page().mStyledCache->runs.StyleRunCount() == 0)
        return text.Texte;
    const vk::StyledText& styled = text.Page().mStyledCache->runs;
    std::vector<int64_t> coupures;
    const Placement suivi { nullptr, 0.0, 0.0, 1.0, 0.0, text.LPointsX(0), text.LPointsY(0),
        text.LPointsX(1) - text.LPointsX(0), nullptr, &coupures };
    Place_Lignes(text, styled, suivi, false);
    if (coupures.empty())
        return text.Texte;
    const vk::Array<QChar>& characters = text.Caracteres();
    QString lines(characters.data(), static_cast<qsizetype>(characters.Count()));
    // A break at the last character starts no line: the space that the box leaves over at the
    // end stays a space.
    for (const int64_t at : coupures)
        if (at + 1 < characters.Count()) {
            lines[static_cast<qsizetype>(at)] = QLatin1Char('\n');
            if (softWraps)
                softWraps->push_back(at);
        }
    return lines;
}

void Ajuste_Boite(Objet_String& text)
{
    if (!A_Dessiner(text))
        return;
    // Only a layout needs a surface to measure on: the text then draws itself once, out of
    // sight, which lays it out and fits its box.
    if (A_Mettre_En_Page(text)) {
        vk::Picture scratch(200, 200);
        text.Dessine(scratch.Graphics(), 0, 0, 1.0, true);
        return;
    }
    if (Ajustee_A_La_Mise_En_Page(text))
        return;
    // What goes wrong is reported as the drawing reports it.
    try {
        const vk::StyledText& styled = text.Page().mStyledCache->runs;
        if (styled.StyleRunCount() != 0)
            Ajuste_A_La_Mise_En_Page(text, styled);
    }
    VK_CATCH("Objet_String:Dessine")
}

void Oublie_Textes_Perdus()
{
    // A place whose runs are gone keeps no pieces either: those are laid out from the runs.
    for (Deja_Lu& place : Places_Deja_Lu())
        if (place.styles.expired())
            place = {};
}

} // namespace TexteLignes
