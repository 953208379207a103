#pragma once

// The text: a styled, word-wrapped, multi-line text in a box (Objet_4Poignees) that may be
// turned about its centre. Type code 5.
//
// Two forms of the text live side by side: Texte, the plain characters, and mRTFData, the same
// text styled (runs of font, size, colour, bold/italic/underline; paragraph alignments) in RTF.
// The styled form is what is laid out and drawn. The object-wide attributes (mFont, Ep_Trait as
// the size, CLine/hexColorLine/TrLine as the colour, Option1, Option2) describe a uniformly
// styled text: CreateST rebuilds mRTFData from them and Texte. Editing in place keeps per-run
// differences in mRTFData only. A text made whole in one style (CreateRTF) holds its RTF implied
// (RTF_Texte): written from its characters and style when asked for.
//
// Box: LPointsX/LPointsY elements 0 and 1 are the top-left and bottom-right corners before the
// turn; the width is the line width the line breaking has, and drawing moves the bottom to the
// end of the text and widens the box to lmini when it is narrower.
//
// Layout: DoCalculSText measures the styled text once into mCaracteres, mTabPara and lmini (in
// the layout block, Mise_En_Page, beside the drawing's caches); it is valid while fl_doCalcul is
// false. Every change of the characters, styles, colour or sizes sets fl_doCalcul; the next
// drawing lays the text out again and clears it. A change of the box alone keeps the layout.
//
// Style code Option1: 2 bold, 3 italic, 4 underline, added (0, 2, 3, 4, 5, 6, 7, 9); any other
// value is plain. Alignment code Option2: 0 left, 1 centre, 2 right; any other value the default.
//
// Scratch: the styled-text work goes through the hidden text area mCachedTA of the front drawing
// window (Module1::Dessin_Courant); without a front window those operations change nothing.
//
// Sources: Objet_String.cpp (copy, setters, kind), Objet_String_Style.cpp (CreateST, Convertit),
// Objet_String_Layout.cpp (DoCalculSText, nbMotsPossibles, Calcul_Lx_Ly),
// Objet_String_Drawing.cpp (screen drawing, hit tests, Scale), Objet_String_PDF.cpp (drawing on
// a PDF page), Objet_String_Palettes.cpp (attributes and edit palettes), Objet_String_Record.cpp
// (drawing-file record, undo record, string form).

#include "common/Module1_NumberTexts.h"
#include "model/object/Objet_4Poignees.h"
#include "model/texts/Objet_String_RTF.h"
#include "platform/text/StyledText.h"

#include <algorithm>
#include <cstdint>

namespace vk {
class TextShapes;
} // namespace vk

// The metrics of one laid-out paragraph: per word, its ascent, its descent with the line gap and
// the running width of the paragraph up to the end of the word. The three arrays have one
// element per word; lg_cumul_mots never decreases.
class mStyledParagraph {
public:
    vk::Array<double> ds_mot;
    vk::Array<double> ht_mot;
    vk::Array<double> lg_cumul_mots;

    vk::TextAlignment textAlignt() const { return mTextAlignt; }
    void setTextAlignt(vk::TextAlignment alignment) { mTextAlignt = alignment; }

    virtual ~mStyledParagraph() = default;
    // How many whole words, from word `first` on, fit into `width` (a word ending exactly at
    // the width fits). lineWidth receives their width (left alone when none fits), descent and
    // ascent their largest ds_mot and ht_mot (those of word `first` when none fits). A `first`
    // beyond the last word is taken as the last word. Requires at least one word.
    virtual int64_t nbMotsPossibles(
        int64_t first, double width, double& lineWidth, double& descent, double& ascent);

private:
    vk::TextAlignment mTextAlignt = vk::TextAlignment::Default;
};

class Objet_String : public Objet_4Poignees {
public:
    // ---- Fields, in their declared order; fl_doCalcul, the layout out of date, is one of the
    // base's flags.

    // Font name of the whole text.
    QString mFont;
    // The styled text in RTF form.
    RTF_Texte mRTFData;
    // mRTFData read into style runs, with the RTF they were read from: kept between drawings (a
    // copy shares its source's) and read again only when mRTFData is no longer that RTF in the
    // same form. None until the first drawing.
    struct Styles_Lus {
        vk::StyledText runs;
        RTF_Texte rtf;
    };
    // Style and alignment codes, in 32 bits: files, undo states and callers give 64-bit numbers,
    // which Option_Tenue brings within them.
    int32_t Option1 = 0;
    int32_t Option2 = 0;
    // Every code in use is small; one beyond 32 bits becomes the nearest that fits, which carries
    // no style and no alignment either, as the code itself did.
    static int32_t Option_Tenue(int64_t option)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(option, INT32_MIN, INT32_MAX));
    }

    // What the layouts and drawings of the text computed and keep for the next ones. A text
    // that was never laid out nor drawn (most of the texts of a large file just read) has none of
    // it, so it lies in a block of its own, made with the first value written into it: the text
    // keeps one pointer for it.
    struct Mise_En_Page {
        // The width of the widest word of the last layout: the narrowest the box may be.
        double lmini = 0.0;
        // The largest descent of the runs' fonts: below the last base line the box reaches at
        // least that far, where a line pitch of the text's own leaves less below it.
        double descenteGlyphes = 0.0;
        // Outline of the text box in surface coordinates (Calcul_Lx_Ly): elements 1 to 4 the
        // corners, 0 the smallest and 5 the largest coordinate. Empty until the first outline
        // is computed, which gives both their six elements in one block.
        vk::Array<double> Lx;
        vk::Array<double> Ly;
        // The styled runs of mRTFData (see Styles_Lus).
        std::shared_ptr<Styles_Lus> mStyledCache;
        // The laid-out pieces of the last drawing on screen, drawn again without a new layout
        // while their text, font and size (the zoom's) stay; made at the first drawing.
        std::shared_ptr<vk::TextShapes> mShapes;
        // One entry per paragraph of the last layout.
        vk::Array<vk::Ref<mStyledParagraph>> mTabPara;
        // The laid-out text as single characters, line ends as line feeds (in one block of
        // their size).
        vk::Array<QChar> mCaracteres;
    };
    // Reading: the text's block, or one of the values a text without one holds (nothing laid out
    // nor drawn). Only read through it: its arrays are never copied out of it.
    const Mise_En_Page& Page() const { return mPage ? *mPage : Page_Vide; }
    // Writing: the text's block, made on first use.
    Mise_En_Page& Page_Ecrite()
    {
        if (!mPage) [[unlikely]]
            Cree_Page();
        return *mPage;
    }
    bool A_Une_Page() const { return mPage != nullptr; }

private:
    struct Libere_Page {
        void operator()(Mise_En_Page* block) const noexcept;
    };
    std::unique_ptr<Mise_En_Page, Libere_Page> mPage;
    void Cree_Page();
    static const Mise_En_Page Page_Vide;

public:
    // The plain text; a line break may be CR LF, a lone CR or a lone LF.
    QString Texte;

    // ---- Overrides, in the base's order.

    void Affiche_Attributs() override;
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    void AFont(const QString& fontName) override;
    void AOption1(int64_t option) override;
    void AOption2(int64_t option) override;
    bool Clic_On(double x, double y, double tolerance) override;
    bool Clic_OnText(double x, double y) override;
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // Whether the text line of a record (its line breaks written as the marker) is blank, so
    // that the reader drops the record unless its layer line ends with Mot_Texte_Blanc: nothing,
    // only blanks, or only line breaks.
    static bool Ligne_Texte_Vide(const QString& line);
    static constexpr const char* Mot_Texte_Blanc = "blank";
    // The word of the layer line that the text's own line pitch follows (OwnLinePitch).
    static constexpr const char* kLinePitchWord = "pitch";
    // Whether the text holds nothing but blanks and line breaks, or nothing at all: its record's
    // text line is blank.
    bool Texte_Blanc() const;
    // Whether the text has no character at all, which no reader keeps: the drawing file leaves
    // it out.
    bool Texte_Vide_En_Fichier() const;
    // Whether the characters show nothing: spaces and line breaks (CR or LF) alone, or none.
    // The in-place editors delete a text left so.
    static bool Blancs_Seuls(const QString& characters);
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // Every text, of whatever kind made from it, is a text to the callers that ask the code
    // (the drawing file looks for empty texts among the objects this way).
    int64_t Return_type() final;
    void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows) override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    QString Return_As_String() override;

    using Objet_4Poignees::Dessine;
    using Objet_4Poignees::Dessine_inPDF;

    // ---- The text's own operations.

    // The outline of the text box in surface coordinates into the layout block's Lx and Ly.
    virtual void Calcul_Lx_Ly(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, double rotation);
    // The text as the body of a PostScript string literal.
    virtual QString Convertit(const QString& source);
    // Rebuilds mRTFData from Texte and the object-wide attributes.
    virtual void CreateST();
    // Gives mRTFData the RTF CreateST writes, implied (written when asked for), without styling
    // the window's scratch area.
    void CreateRTF();
    // Does nothing.
    virtual void DessineNew(vk::Graphics& g, int64_t dx, int64_t dy, double zoom);
    // Lays the styled text out into the layout block's mCaracteres, mTabPara and lmini.
    virtual void DoCalculSText(vk::Graphics& g, const vk::StyledText& text);
    // Takes the text's own values back from an undo state, in the order WriteUndo appended
    // them (the common part follows them and is read by the undo state).
    void Lit_Undo(Undo_Data& data);

    // The distance from one base line to the next as a multiple of the largest size on the
    // line, as a text read from another program's file may set its lines; 0, the default: the
    // line pitch of the text's font. A new value lays the text out again at its next drawing.
    double OwnLinePitch() const { return Rares().pasLignes; }
    void SetOwnLinePitch(double pitch);

    // Read access for the drawing and for tests.
    double Lmini() const { return Page().lmini; }
    const vk::Array<QChar>& Caracteres() const { return Page().mCaracteres; }
};
