// The creation of texts: a text object gets its box from the text measured once in its font,
// around the anchor that the caller gives (the anchor's y is the box's lower edge).

#include "drawing/creation/WDessin_Creation.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ByteHash.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// How a text's lines are measured: from the advances kept per font, which serve most lines of
// the common scripts but not every line, or by shaping them, which measures any.
enum class Mesure_Par { Avances, Formes };

// The text measured in its font; nothing when measured from the advances and one of its lines
// is not one they serve.
std::optional<Creation::MesureTexte> Mesure_Dans_Sa_Police(const QString& text, double size,
    const QString& font, bool bold, bool italic, bool underline, Mesure_Par par)
{
    // Measuring draws nothing: one pixel is enough, and the resolution, which the metrics
    // depend on, is every picture's. The one scratch picture serves every measure, each setting
    // all the font's attributes. It is kept to the end of the run, past the application object.
    static vk::Picture* const scratch = new vk::Picture(1, 1);
    vk::Graphics& g = scratch->Graphics();
    g.SetFontName(font);
    g.SetFontSize(size == 0 ? 1 : size);
    g.SetBold(bold);
    g.SetItalic(italic);
    g.SetUnderline(underline);
    const auto width = [&](const QString& line) -> std::optional<double> {
        return par == Mesure_Par::Avances ? g.KeptTextWidth(line) : g.TextWidth(line);
    };

    // CR LF and a lone CR break lines as LF does.
    const char16_t* const characters = reinterpret_cast<const char16_t*>(text.constData());
    if (std::none_of(
            characters, characters + text.size(), [](char16_t c) { return c == u'\n' || c == u'\r'; })) {
        const std::optional<double> w = width(text);
        if (!w)
            return std::nullopt;
        return Creation::MesureTexte { std::ceil(std::max(0.0, *w * 1.1)), g.TextHeight(), g.TextAscent(),
            1 };
    }
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList fields = lines.split(QLatin1Char('\n'));
    double w = 0;
    for (const QString& line : fields) {
        const std::optional<double> lineWidth = width(line);
        if (!lineWidth)
            return std::nullopt;
        w = std::max(w, *lineWidth * 1.1);
    }
    return Creation::MesureTexte { std::ceil(w), g.TextHeight(), g.TextAscent(),
        static_cast<int64_t>(fields.size()) };
}

struct Texte_Mesure {
    QString texte;
    double taille;
    QString police;
    bool gras;
    bool italique;
    bool souligne;
    friend bool operator==(const Texte_Mesure&, const Texte_Mesure&) = default;
};

// Hashed on the base instruction set, as a text is measured for each text of a file read (see
// ByteHash.h).
struct Hache_Texte_Mesure {
    size_t operator()(const Texte_Mesure& k) const
    {
        const auto bytes = [](const QString& s) {
            return vk::HashBytes(s.constData(), static_cast<size_t>(s.size()) * sizeof(QChar));
        };
        // -0 equals 0, so it hashes as 0.
        const double taille = k.taille == 0.0 ? 0.0 : k.taille;
        const uint64_t attributes = std::bit_cast<uint64_t>(taille)
            ^ (uint64_t(k.gras) | uint64_t(k.italique) << 1 | uint64_t(k.souligne) << 2);
        return bytes(k.texte) ^ (bytes(k.police) * 0x9e3779b97f4a7c15ULL)
            ^ (attributes * 0xc2b2ae3d27d4eb4fULL);
    }
};

// Enough for the labels and dimension values of a command; past it the measures start afresh.
constexpr size_t Mesures_Gardees_Max = 4096;

// The measures kept, found through one table of slots holding each entry's hash: a lookup reads
// the slot of its hash and goes to an entry only when the hash is the same, so a text not met
// before (every text of a file read, nearly) costs one read of the table. Open addressing with
// linear probing; the table is never more than half full.
class Mesures_Connues {
public:
    const Creation::MesureTexte* find(const Texte_Mesure& key, uint64_t hash) const
    {
        for (size_t i = hash & (Cases - 1);; i = (i + 1) & (Cases - 1)) {
            const Case& c = mCases[i];
            if (c.entree == 0)
                return nullptr;
            if (c.hash == hash) {
                const auto& [k, mesure] = mEntrees[c.entree - 1];
                if (k == key)
                    return &mesure;
            }
        }
    }
    void add(const Texte_Mesure& key, uint64_t hash, const Creation::MesureTexte& mesure)
    {
        if (mEntrees.size() >= Mesures_Gardees_Max)
            clear();
        mEntrees.emplace_back(key, mesure);
        size_t i = hash & (Cases - 1);
        while (mCases[i].entree != 0)
            i = (i + 1) & (Cases - 1);
        mCases[i] = { hash, static_cast<uint32_t>(mEntrees.size()) };
    }
    void clear()
    {
        std::fill(mCases.begin(), mCases.end(), Case {});
        mEntrees.clear();
    }

private:
    static constexpr size_t Cases = 2 * Mesures_Gardees_Max; // a power of two
    static_assert((Cases & (Cases - 1)) == 0);
    struct Case {
        uint64_t hash = 0;
        uint32_t entree = 0; // the entry's place + 1; 0: the slot is free
    };
    std::vector<Case> mCases = std::vector<Case>(Cases);
    std::vector<std::pair<Texte_Mesure, Creation::MesureTexte>> mEntrees;
};

} // namespace

namespace Creation {

// Shaping a text to measure it is the bulk of making a text object; a command that writes many
// labels measures the same few texts over and over. The measures of the texts shaped are kept
// while the installed fonts stay as they are.
MesureTexte Mesure_Texte(
    const QString& text, double size, const QString& font, bool bold, bool italic, bool underline)
{
    static Mesures_Connues known;
    static const bool watched = [] {
        if (qGuiApp)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { known.clear(); });
        return qGuiApp != nullptr;
    }();
    // A text whose lines the advances kept per font serve (nearly every text of a file read,
    // each a different one) is measured without shaping, and not kept here.
    if (const auto kept
        = Mesure_Dans_Sa_Police(text, size, font, bold, italic, underline, Mesure_Par::Avances))
        return *kept;
    if (!watched)
        return *Mesure_Dans_Sa_Police(text, size, font, bold, italic, underline, Mesure_Par::Formes);
    const Texte_Mesure key { text, size, font, bold, italic, underline };
    const uint64_t hash = Hache_Texte_Mesure()(key);
    if (const MesureTexte* found = known.find(key, hash))
        return *found;
    const MesureTexte mesure
        = *Mesure_Dans_Sa_Police(text, size, font, bold, italic, underline, Mesure_Par::Formes);
    known.add(key, hash, mesure);
    return mesure;
}

} // namespace Creation

void WDessin::Add_String(const QString& text, double x, double y, double size, int64_t alignment, bool bold,
    bool italic, bool underline, int64_t lineColour, int64_t fillColour, const QString& font, bool selected,
    bool filled, double angle, int64_t lineOpacity, int64_t fillOpacity)
{
    Add_String(text, x, y, size, alignment, bold, italic, underline, lineColour, QString(), fillColour,
        QString(), font, selected, filled, angle, lineOpacity, fillOpacity);
}

void WDessin::Add_String(const QString& text, double x, double y, double size, int64_t alignment, bool bold,
    bool italic, bool underline, int64_t lineColour, const QString& lineHex, int64_t fillColour,
    const QString& fillHex, const QString& font, bool selected, bool filled, double angle,
    int64_t lineOpacity, int64_t fillOpacity)
{
    try {
        const Creation::BoiteTexte box = Creation::Boite_Du_Texte(
            Creation::Mesure_Texte(text, size == 0 ? 1 : size, font, bold, italic, underline), x, y,
            alignment);
        Creation::Texte_Dans_Boite(*this, text, box.x0, box.y0, box.x1, box.y1, size, alignment, bold, italic,
            underline, lineColour, lineHex, fillColour, fillHex, font, selected, filled, angle, lineOpacity,
            fillOpacity);
    }
    VK_CATCH("WDessin:Add_String")
}

Creation::BoiteTexte Creation::Boite_Du_Texte(const MesureTexte& m, double x, double y, int64_t alignment)
{
    // The box holds the lines as measured, from the baseline of the last one at y and from x
    // by the alignment.
    const double width = m.largeur;
    const double h = m.hauteur;
    const double a = m.ascendante;
    const int64_t n = m.lignes;
    const double top = n > 1 ? y - h * static_cast<double>(n - 1) - a : y - a;
    // The width as the box from x holds it (x + width - x rounds).
    const double held = (x + width) - x;
    double left = x;
    if (alignment == 1)
        left = x - held * 0.5;
    else if (alignment == 2)
        left = x - held;
    return { left, top, left + width, y };
}

std::shared_ptr<Objet_String> Creation::MakeTextInBox(WDessin& w, const QString& text, double x0, double y0,
    double x1, double y1, double size, int64_t alignment, bool bold, bool italic, bool underline,
    int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    const QString& font, bool filled, double angle, int64_t lineOpacity, int64_t fillOpacity,
    const QString& rtf)
{
    try {
        // New, the text holds every default; its Constructor without a source would copy nothing.
        auto string = Objet_Du_Pool<Objet_String>();
        if (size == 0)
            size = 1;
        string->Texte = text;
        string->mFont = font;
        Creation::Couleur_Ligne(w, *string, lineColour, lineHex, lineOpacity);
        Creation::Remplissage(*string, fillColour, fillHex, filled, fillOpacity);
        string->Ep_Trait = size;
        string->Option2 = Objet_String::Option_Tenue(alignment);
        string->angle = angle;
        string->Option1 = (bold ? 2 : 0) + (italic ? 3 : 0) + (underline ? 4 : 0);
        string->LPointsX(0) = x0;
        string->LPointsY(0) = y0;
        string->LPointsX(1) = x1;
        string->LPointsY(1) = y1;
        if (rtf.isEmpty())
            string->CreateRTF();
        else
            string->mRTFData = rtf;
        return string;
    }
    VK_CATCH("WDessin:Add_String", nullptr)
}

void Creation::Texte_Dans_Boite(WDessin& w, const QString& text, double x0, double y0, double x1, double y1,
    double size, int64_t alignment, bool bold, bool italic, bool underline, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, const QString& font, bool selected,
    bool filled, double angle, int64_t lineOpacity, int64_t fillOpacity, const QString& rtf)
{
    std::shared_ptr<Objet_String> string
        = MakeTextInBox(w, text, x0, y0, x1, y1, size, alignment, bold, italic, underline, lineColour,
            lineHex, fillColour, fillHex, font, filled, angle, lineOpacity, fillOpacity, rtf);
    if (!string)
        return;
    try {
        Creation::Ajoute(w, std::move(string), selected);
    }
    VK_CATCH("WDessin:Add_String")
}
