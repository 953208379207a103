// A large drawing of 100,000 texts (one to three lines of a few words, some turned, some
// filled): one full repaint onto an off-screen picture with the layouts cached, as the cached
// picture of a drawing window is rebuilt, and the same repaint when every text must first be
// laid out again (after a scaling, say); and the floor of the first, the same strings drawn
// through QPainter::drawText, alone and in turn with it (with their ratio); and a new size given
// to every text as the Text menu gives it, with the box following the lines that fitted it, beside
// the same restyle alone.

#include "BenchInTurn.h"
#include "BenchSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/attributes/Texte_Restyle.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/texts/Objet_String.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

const int textCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

// The texts style themselves in the front drawing window's scratch area: the program, the
// standard colours and a front drawing, made once.
void ensureApplication()
{
    vkbench::ensureProgram();
    static const bool made = [] {
        Module1::SetPalStandart();
        Module1::Cree_Reglages_Par_Defaut();
        if (!Module1::New_Dessin(false, true))
            throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
        return true;
    }();
    (void)made;
}

// The same drawing every run: a fixed seed.
const std::vector<std::shared_ptr<Objet_String>>& drawing()
{
    static auto& texts = *new std::vector<std::shared_ptr<Objet_String>>();
    if (!texts.empty())
        return texts;
    ensureApplication();
    const QString phrases[] = {
        QStringLiteral("Wall"),
        QStringLiteral("Door 90 x 210"),
        QStringLiteral("Section A-A\nscale 1:50"),
        QStringLiteral("Reinforced concrete slab, 200 mm thick, see detail 4"),
        QStringLiteral("Level +3.20\nfinished floor\nno slope"),
    };
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> place(0, drawingSize);
    std::uniform_real_distribution<double> width(20, 160);
    std::uniform_int_distribution<int> size(6, 14);
    texts.reserve(textCount);
    for (int i = 0; i < textCount; ++i) {
        auto text = std::make_shared<Objet_String>();
        text->Constructor(nullptr);
        const double x = place(random);
        const double y = place(random);
        text->LPointsX = { x, x + width(random) };
        text->LPointsY = { y, y + 10 };
        text->Texte = phrases[i % 5];
        text->Ep_Trait = size(random);
        text->mFont = QStringLiteral("DejaVu Sans");
        text->CLine = i % 20;
        text->Option1 = i % 7 == 0 ? 2 : 0;
        text->Option2 = i % 3;
        text->isRempli = i % 8 == 0;
        text->CFond = 3;
        text->angle = i % 6 == 0 ? 30.0 : 0.0;
        text->Min_Max();
        text->CreateST();
        texts.push_back(text);
    }
    return texts;
}

void repaint(const std::vector<std::shared_ptr<Objet_String>>& texts, QImage& picture)
{
    picture.fill(Qt::white);
    vk::Graphics g(&picture);
    for (const auto& text : texts)
        text->Dessine(g, 0, 0, 0.5, true);
}

// The picture, cleared white before each repaint, holds the texts.
void checkDrawn(benchmark::State& state, const QImage& picture)
{
    if (!vkbench::painted(picture, qRgba(255, 255, 255, 255)))
        state.SkipWithError("no text was drawn");
}

void BM_RepaintTexts(benchmark::State& state)
{
    const auto& texts = drawing();
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    repaint(texts, picture); // lays every text out once
    for (auto _ : state)
        repaint(texts, picture);
    checkDrawn(state, picture);
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_RepaintTexts)->Unit(benchmark::kMillisecond);

// The floor of BM_RepaintTexts: the same strings, line by line, through QPainter::drawText with
// the texts' fonts, sizes and colours, turned and filled as they are.
struct PlainTexts {
    std::vector<QFont> fonts;

    PlainTexts()
    {
        for (int size = 0; size <= 14; ++size) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setHintingPreference(QFont::PreferNoHinting);
            font.setPixelSize(std::max(1, size / 2)); // at zoom 0.5
            fonts.push_back(font);
        }
    }

    void draw(const std::vector<std::shared_ptr<Objet_String>>& texts, QImage& picture) const
    {
        picture.fill(Qt::white);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const auto& text : texts) {
            const QRectF box(QPointF(text->LPointsX(0), text->LPointsY(0)) * 0.5,
                QPointF(text->LPointsX(1), text->LPointsY(1)) * 0.5);
            p.save();
            if (text->angle != 0) {
                p.translate(box.center());
                p.rotate(-text->angle);
                p.translate(-box.center());
            }
            if (text->isRempli)
                p.fillRect(box, Module1::Tab_Couleurs(text->CFond).toQColor());
            const QFont& font = fonts[static_cast<size_t>(std::clamp<double>(text->Ep_Trait, 0, 14))];
            p.setFont(font);
            p.setPen(Module1::Tab_Couleurs(text->CLine).toQColor());
            const QFontMetricsF metrics(font);
            double y = box.top() + metrics.ascent();
            for (const QString& line : text->Texte.split(QLatin1Char('\n'))) {
                p.drawText(QPointF(box.left(), y), line);
                y += metrics.lineSpacing();
            }
            p.restore();
        }
    }
};

void BM_RepaintTextsPlainDrawText(benchmark::State& state)
{
    const auto& texts = drawing();
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    const PlainTexts plain;
    for (auto _ : state)
        plain.draw(texts, picture);
    checkDrawn(state, picture);
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_RepaintTextsPlainDrawText)->Unit(benchmark::kMillisecond);

// The repaint and its floor in turn, with their ratio.
void BM_RepaintTextsOverDrawText(benchmark::State& state)
{
    const auto& texts = drawing();
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    repaint(texts, picture);
    const PlainTexts plain;
    // Each of the two, untimed, leaves the texts on the picture.
    vkbench::inTurn(
        state, [&] { repaint(texts, picture); }, [&] { plain.draw(texts, picture); },
        [&] { checkDrawn(state, picture); });
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_RepaintTextsOverDrawText)->Unit(benchmark::kMillisecond);

void BM_LayOutAndRepaintTexts(benchmark::State& state)
{
    const auto& texts = drawing();
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& text : texts)
            text->fl_doCalcul = true;
        state.ResumeTiming();
        repaint(texts, picture);
    }
    checkDrawn(state, picture);
    // Each text was laid out again as it was drawn.
    if (std::any_of(texts.begin(), texts.end(), [](const auto& text) { return text->fl_doCalcul; }))
        state.SkipWithError("a text was drawn without its layout");
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_LayOutAndRepaintTexts)->Unit(benchmark::kMillisecond);

// Every text takes a new size (the sizes alternate between runs), as Text > Size restyles the
// selected texts, each drawn before as on screen: the restyle alone, and with the box following
// the lines that fitted it. The texts are checked afterwards to hold the size last given.
template <bool keepLines> void restyleSizes(benchmark::State& state)
{
    const auto& texts = drawing();
    WDessin& window = *Module1::Dessin_Courant;
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    double points = 12;
    for (auto _ : state) {
        state.PauseTiming();
        repaint(texts, picture);
        state.ResumeTiming();
        points = points == 12 ? 18 : 12;
        const auto size = [points](vk::StyledText& st, int64_t n) { st.SetSize(0, n, points); };
        for (const auto& text : texts) {
            if constexpr (keepLines)
                Texte_Restyle::Restyle_Lignes(window, *text, size);
            else
                Texte_Restyle::Restyle(window, *text, size);
        }
    }
    // The texts, one in a hundred read back, hold the new size and wait to be laid out again.
    vk::StyledText read;
    for (size_t i = 0; i < texts.size(); i += 100) {
        read.SetRTFData(texts[i]->mRTFData);
        if (read.StyleAt(0).Size != points || !texts[i]->fl_doCalcul) {
            state.SkipWithError("a text did not take the new size");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * textCount);
}
void BM_RestyleTextSizes(benchmark::State& state)
{
    restyleSizes<false>(state);
}
BENCHMARK(BM_RestyleTextSizes)->Unit(benchmark::kMillisecond);
void BM_RestyleTextSizesKeepingLines(benchmark::State& state)
{
    restyleSizes<true>(state);
}
BENCHMARK(BM_RestyleTextSizesKeepingLines)->Unit(benchmark::kMillisecond);

} // namespace
