#include "common/translation/Translation.h"

#include "common/translation/TranslationCatalogue.h"

#include <QHash>

#include <memory>

namespace Translation {

namespace {

#define VK_TRANSLATION_TEXT(constant, defaultText) NamedText { u"Translation." #constant, defaultText },
constexpr NamedText namedTexts[] = {
#include "common/translation/TranslationTexts.inc"
};
#undef VK_TRANSLATION_TEXT

// The catalogue of each language asked for so far. Read once and kept for the run, so that a
// text compared with one shown earlier is the same text; texts are looked up on the main
// thread only.
const Catalogue& catalogueFor(const QString& language)
{
    static QHash<QString, std::shared_ptr<const Catalogue>> catalogues;
    auto found = catalogues.constFind(language);
    if (found == catalogues.cend())
        found = catalogues.insert(
            language, std::make_shared<const Catalogue>(loadCatalogue(catalogueFolders(), language)));
    return **found;
}

} // namespace

std::span<const NamedText> allTexts()
{
    return namedTexts;
}

QString localizedText(QStringView fullName, QStringView defaultText, const QString& language)
{
    if (const QString* translation = catalogueFor(language).find(fullName))
        return *translation;
    return defaultText.toString();
}

#define VK_TRANSLATION_TEXT(constant, defaultText)                                                           \
    QString constant(const QString& language)                                                                \
    {                                                                                                        \
        return localizedText(u"Translation." #constant, defaultText, language);                              \
    }
#include "common/translation/TranslationTexts.inc"
#undef VK_TRANSLATION_TEXT

} // namespace Translation
