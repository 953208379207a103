// Fonts and text of the graphics context.

#include "platform/graphics/FontNames.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/TextAdvances.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace vk {

namespace {

constexpr double DefaultFontSize = 12;
// The largest font, in pixels, that is set as it is: the font engines hold sizes and measures in
// 16 bits (an ascent beyond 16,384 pixels comes out negative, and a size from 65,536 pixels on
// gets a stand-in font of a fixed size), so a larger text is set smaller and scaled.
constexpr double Largest_Font_Pixels = 8192;

const QRegularExpression& lineEnds()
{
    static const QRegularExpression pattern(QStringLiteral("\r\n|\r|\n"));
    return pattern;
}

bool hasLineEnd(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The font size in units of the surface: one point is one unit.
double sizeInUnits(double size, Graphics::FontUnits unit)
{
    if (!(size > 0))
        return DefaultFontSize;
    switch (unit) {
    case Graphics::FontUnits::Inch:
        return size * 72;
    case Graphics::FontUnits::Millimeter:
        return size * 72 / 25.4;
    case Graphics::FontUnits::Default:
    case Graphics::FontUnits::Pixel:
    case Graphics::FontUnits::Point:
        break;
    }
    return size;
}

bool onApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// The font equal to `font` that the program's own thread made before, or `font` itself, kept
// from now on: the texts styled alike share one font, and so do the pieces they keep laid out,
// instead of a copy each. The store is never destroyed, as a font must not outlive the
// application's font cache at exit; it starts over when full (the zoom makes a size a step).
// Other threads take their fonts as made.
QFont sharedFont(const QFont& font)
{
    if (!onApplicationThread())
        return font;
    static auto* const made = new QSet<QFont>();
    const auto found = made->constFind(font);
    if (found != made->constEnd())
        return *found;
    if (made->size() >= 256)
        made->clear();
    made->insert(font);
    return font;
}

// The raw font of a glyph run as the last piece kept holds it when both draw through the same
// font engine (which is all that draws their glyphs), or `font` itself, kept from now on: every
// run laid out brings a raw font object of its own, which each text's kept pieces would
// otherwise hold one of. Never destroyed, for the reason sharedFont gives; other threads keep
// their runs' fonts as made.
QRawFont sharedRawFont(const QRawFont& font)
{
    if (!onApplicationThread())
        return font;
    static auto* const last = new QRawFont();
    if (!(*last == font))
        *last = font;
    return *last;
}

// The doubles that hold `glyphs` glyph indexes after a shape's coordinates.
size_t indexRoom(size_t glyphs)
{
    return (glyphs * sizeof(quint32) + sizeof(double) - 1) / sizeof(double);
}

void chopTrailingSpaces(QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    line.truncate(end);
}

} // namespace

bool IsSystemFontName(const QString& name)
{
    return name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0;
}

bool IsShapeFontName(const QString& name)
{
    return name.size() > 4 && name.endsWith(QLatin1String(".shx"), Qt::CaseInsensitive);
}

QString FontFamilyOf(const QString& name)
{
    if (IsSystemFontName(name))
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return IsShapeFontName(name) ? QStringLiteral("Helvetica") : name;
}

// Each font setter marks the font stale only when its value changes: a text that sets again the
// font the one before set (most texts of a file read) finds it standing, without the key's check.
void Graphics::SetFontName(const QString& name)
{
    if (mState.fontName == name)
        return;
    mState.fontName = name;
    mStale |= StaleFont;
}

void Graphics::SetFontSize(double size)
{
    if (mState.fontSize == size)
        return;
    mState.fontSize = size;
    mStale |= StaleFont;
}

void Graphics::SetFontUnit(FontUnits unit)
{
    mState.fontUnit = unit;
    mStale |= StaleFont;
}

void Graphics::SetBold(bool on)
{
    if (mState.bold == on)
        return;
    mState.bold = on;
    mStale |= StaleFont;
}

void Graphics::SetItalic(bool on)
{
    if (mState.italic == on)
        return;
    mState.italic = on;
    mStale |= StaleFont;
}

void Graphics::SetUnderline(bool on)
{
    if (mState.underline == on)
        return;
    mState.underline = on;
    mStale |= StaleFont;
}

void Graphics::ensureFont()
{
    if (!(mStale & StaleFont) && mMetrics)
        return;
    // Set again as it was (a text object styling each of its runs): the font stands.
    const FontKey key { mState.fontName, mState.fontSize, mState.fontUnit, mState.bold, mState.italic,
        mState.underline };
    if (mMetrics && key == mFontKey) {
        mStale &= ~StaleFont;
        return;
    }
    // The font before stands aside, and comes back when asked for again.
    tradeFonts();
    if (mMetrics && key == mFontKey) {
        mStale &= ~StaleFont;
        return;
    }
    mFontKey = key;
    QFont font(FontFamilyOf(mState.fontName));
    font.setBold(mState.bold);
    font.setItalic(mState.italic);
    font.setUnderline(mState.underline);
    // Unhinted outlines: the same text lays out alike on screen, on pictures and in PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt turns points into pixels at the device's resolution; undo that so that the size
    // counts in units of the surface.
    const int dpi = mDevice->logicalDpiY();
    const double size = sizeInUnits(mState.fontSize, mState.fontUnit);
    mFontScale = 1;
    while (size / mFontScale > Largest_Font_Pixels)
        mFontScale *= 2;
    font.setPointSizeF(size / mFontScale * 72.0 / (dpi > 0 ? dpi : 72));
    mFont = sharedFont(font);
    mMetrics.emplace(mFont, mDevice);
    mAdvances.reset();
    mLineMetrics.reset();
    mStale &= ~StaleFont;
    mFontApplied = false;
}

void Graphics::tradeFonts()
{
    if (!mMetrics)
        return;
    if (!mOtherFont)
        mOtherFont = MadeFont {};
    std::swap(mFontKey, mOtherFont->key);
    std::swap(mFont, mOtherFont->font);
    std::swap(mFontScale, mOtherFont->scale);
    std::swap(mMetrics, mOtherFont->metrics);
    std::swap(mAdvances, mOtherFont->advances);
    std::swap(mLineMetrics, mOtherFont->lineMetrics);
    std::swap(mFontApplied, mOtherFont->applied);
}

void Graphics::prepareText()
{
    prepareStroke();
    ensureFont();
    if (!mFontApplied) {
        mPainter->setFont(mFont);
        mFontApplied = true;
        if (mOtherFont)
            mOtherFont->applied = false;
    }
}

QStringList Graphics::textLines(const QString& text, double wrapWidth, bool condense)
{
    ensureFont();
    if (condense && wrapWidth > 0) {
        QString oneLine = text;
        oneLine.replace(lineEnds(), QStringLiteral(" "));
        return { mMetrics->elidedText(oneLine, Qt::ElideRight, wrapWidth / mFontScale) };
    }
    const QStringList pieces = hasLineEnd(text) ? text.split(lineEnds()) : QStringList { text };
    if (!(wrapWidth > 0))
        return pieces;

    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& piece : pieces) {
        if (piece.isEmpty()) {
            lines.append(piece);
            continue;
        }
        QTextLayout layout(piece, mFont, mDevice);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth / mFontScale);
            QString part = piece.mid(line.textStart(), line.textLength());
            chopTrailingSpaces(part);
            lines.append(part);
        }
        layout.endLayout();
    }
    return lines;
}

void Graphics::DrawText(const QString& text, double x, double baselineY, double wrapWidth, bool condense)
{
    prepareText();
    if (mFontScale != 1) {
        // The smaller font drawn larger, about the start of the first base line.
        mPainter->save();
        mPainter->translate(x, baselineY);
        mPainter->scale(mFontScale, mFontScale);
        const double lineHeight = mMetrics->lineSpacing();
        double y = 0;
        for (const QString& line : textLines(text, wrapWidth, condense)) {
            mPainter->drawText(QPointF(0, y), line);
            y += lineHeight;
        }
        mPainter->restore();
        return;
    }
    if (!(wrapWidth > 0) && !hasLineEnd(text)) {
        mPainter->drawText(QPointF(x, baselineY), text);
        return;
    }
    const double lineHeight = mMetrics->lineSpacing();
    double y = baselineY;
    for (const QString& line : textLines(text, wrapWidth, condense)) {
        mPainter->drawText(QPointF(x, y), line);
        y += lineHeight;
    }
}

bool Graphics::shapeFromAdvances(TextShapes::Shape& shape, const QString& text)
{
    // The advances place glyphs from the left, as a line of the characters they serve is laid out
    // but in a layout turned right to left.
    if (mPainter->layoutDirection() == Qt::RightToLeft || text.isEmpty())
        return false;
    TextAdvances* advances = keptAdvances();
    if (!advances)
        return false;
    const auto glyphs = static_cast<size_t>(text.size());
    std::unique_ptr<double[]> places(new double[glyphs + indexRoom(glyphs)]);
    QRawFont font;
    const std::optional<double> width = advances->Glyphs(
        text, mDevice, reinterpret_cast<quint32*>(places.get() + glyphs), places.get(), font);
    if (!width)
        return false;
    shape.glyphCount = static_cast<uint32_t>(glyphs);
    shape.levelled = true;
    shape.level = 0;
    shape.places = std::move(places);
    shape.runs.clear();
    shape.runs.push_back({ sharedRawFont(font), static_cast<int>(glyphs), false, false, false });
    shape.width = *width;
    return true;
}

void Graphics::shapeByLayout(TextShapes::Shape& shape, const QString& text)
{
    // Laid out as the painter lays out a line of text, its glyphs placed about the baseline.
    // The layout keeps the glyphs it shaped for the line: without, its end lets go of them
    // and the glyph runs shape the line a second time.
    QTextLayout layout(text, mFont, mDevice);
    QTextOption option;
    option.setTextDirection(mPainter->layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const double ascent = line.isValid() ? line.ascent() : 0.0;
    shape.runs.clear();
    const QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
    size_t glyphs = 0;
    bool levelled = true;
    double level = 0;
    for (const QGlyphRun& run : runs) {
        const QList<QPointF> positions = run.positions();
        const qsizetype count = std::min(run.glyphIndexes().size(), positions.size());
        for (qsizetype i = 0; i < count; ++i) {
            const double y = positions[i].y() - ascent;
            if (glyphs == 0 && i == 0)
                level = y;
            else if (std::memcmp(&y, &level, sizeof y) != 0)
                levelled = false;
        }
        glyphs += static_cast<size_t>(count);
    }
    // The coordinates, then the glyph indexes in the doubles that follow.
    const size_t coordinates = (levelled ? 1 : 2) * glyphs;
    shape.glyphCount = static_cast<uint32_t>(glyphs);
    shape.levelled = levelled;
    shape.level = level;
    shape.places.reset(glyphs == 0 ? nullptr : new double[coordinates + indexRoom(glyphs)]);
    double* xs = shape.places.get();
    double* ys = levelled ? nullptr : xs + glyphs;
    auto* indexes = reinterpret_cast<quint32*>(xs + coordinates);
    size_t k = 0;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> glyphIndexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qsizetype count = std::min(glyphIndexes.size(), positions.size());
        for (qsizetype i = 0; i < count; ++i, ++k) {
            indexes[k] = glyphIndexes[i];
            xs[k] = positions[i].x();
            if (ys)
                ys[k] = positions[i].y() - ascent;
        }
        shape.runs.push_back({ sharedRawFont(run.rawFont()), static_cast<int>(count), run.overline(),
            run.underline(), run.strikeOut() });
    }
    shape.width = TextWidthOfMany(text);
}

double Graphics::DrawText(TextShapes& shapes, const QString& text, double x, double baselineY)
{
    // Every piece has its place in the shapes, drawn from them or not.
    if (shapes.mNext >= shapes.mShapes.size())
        shapes.mShapes.resize(shapes.mNext + 1);
    TextShapes::Shape& shape = shapes.mShapes[shapes.mNext++];
    ensureFont();
    if (!mRasterEngine || hasLineEnd(text) || mFontScale != 1) {
        DrawText(text, x, baselineY);
        return TextWidthOfMany(text);
    }
    prepareText();
    // Kept glyphs land on the very pixels of DrawText's only on an unturned, unscaled surface,
    // and without the lines that DrawText draws under or through the text.
    if (mPainter->deviceTransform().type() > QTransform::TxTranslate || mFont.underline() || mFont.strikeOut()
        || mFont.overline()) {
        mPainter->drawText(QPointF(x, baselineY), text);
        return TextWidthOfMany(text);
    }
    const int dpi = mDevice->logicalDpiY();
    if (shape.dpi != dpi || shape.text != text || shape.font != mFont) {
        if (!shapeFromAdvances(shape, text))
            shapeByLayout(shape, text);
        shape.text = text;
        shape.font = mFont;
        shape.dpi = dpi;
        ++shapes.mLayouts;
    }
    // The glyph run lends the shape's glyphs, and their places made whole, for the drawing only.
    const QPointF at(x, baselineY);
    QVarLengthArray<QPointF, 64> positions(static_cast<qsizetype>(shape.glyphCount));
    const double* xs = shape.places.get();
    for (uint32_t k = 0; k < shape.glyphCount; ++k)
        positions[k] = QPointF(xs[k], shape.levelled ? shape.level : xs[shape.glyphCount + k]);
    size_t first = 0;
    for (const TextShapes::GlyphRun& run : shape.runs) {
        mGlyphRun.setRawFont(run.font);
        mGlyphRun.setRawData(shape.glyphs() + first, positions.data() + first, run.count);
        mGlyphRun.setOverline(run.overline);
        mGlyphRun.setUnderline(run.underline);
        mGlyphRun.setStrikeOut(run.strikeOut);
        mPainter->drawGlyphRun(at, mGlyphRun);
        first += static_cast<size_t>(run.count);
    }
    mGlyphRun.setRawData(nullptr, nullptr, 0);
    return shape.width;
}

double Graphics::TextWidth(const QString& text)
{
    ensureFont();
    if (!hasLineEnd(text))
        return mMetrics->horizontalAdvance(text) * mFontScale;
    double widest = 0;
    for (const QString& line : text.split(lineEnds()))
        widest = std::max(widest, mMetrics->horizontalAdvance(line));
    return widest * mFontScale;
}

double Graphics::TextWidthOfMany(const QString& text)
{
    if (const std::optional<double> kept = KeptTextWidth(text))
        return *kept;
    return TextWidth(text);
}

TextAdvances* Graphics::keptAdvances()
{
    ensureFont();
    if (!mAdvances || mAdvances->Stale()) {
        // The advances are kept for the program's own thread.
        if (!onApplicationThread())
            return nullptr;
        mAdvances = TextAdvances::Of(mFont, mDevice);
    }
    return mAdvances.get();
}

std::optional<double> Graphics::KeptTextWidth(const QString& text)
{
    TextAdvances* advances = keptAdvances();
    if (!advances)
        return std::nullopt;
    // A line end is no character the advances serve.
    const std::optional<double> width = advances->Width(text, mDevice);
    if (width && mFontScale != 1)
        return *width * mFontScale;
    return width;
}

const Graphics::LineMetrics& Graphics::lineMetrics()
{
    ensureFont();
    const std::optional<uint64_t> fonts = TextAdvances::FontsGeneration();
    if (!mLineMetrics || !fonts || mLineMetrics->fontsGeneration != *fonts)
        mLineMetrics = LineMetrics { fonts.value_or(0), mMetrics->lineSpacing() * mFontScale,
            mMetrics->ascent() * mFontScale };
    return *mLineMetrics;
}

double Graphics::TextHeight()
{
    return lineMetrics().spacing;
}

double Graphics::TextHeight(const QString& text, double wrapWidth)
{
    return static_cast<double>(textLines(text, wrapWidth, false).size()) * TextHeight();
}

double Graphics::FontAscent()
{
    return lineMetrics().ascent;
}

} // namespace vk
