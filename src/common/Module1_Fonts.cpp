// The installed font families and the fonts the menus offer.

#include "common/Module1_Fonts.h"

#include "common/Module1_Globals.h"

#include <QFontDatabase>

namespace Module1 {

namespace {

// One name per family from names listed per face, in the system's order.
QStringList Familles_Des_Faces(const QStringList& faceNames)
{
    QStringList families;
    QString family;
    for (const QString& name : faceNames) {
        if (!families.isEmpty() && name.startsWith(family, Qt::CaseSensitive)) {
            const QString lastWord = name.section(QLatin1Char(' '), -1);
            const bool familyOfItsOwn = lastWord.compare(QLatin1String("Next"), Qt::CaseInsensitive) == 0
                || lastWord.compare(QLatin1String("New"), Qt::CaseInsensitive) == 0
                || lastWord.compare(QLatin1String("Neue"), Qt::CaseInsensitive) == 0;
            if (!familyOfItsOwn)
                continue;
        }
        families.append(name);
        family = name;
    }
    return families;
}

// The menus show the families alphabetically, whatever the letter case; names that differ only
// in case keep a fixed order.
bool Avant_Alphabetique(const QString& a, const QString& b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

} // namespace

void Init_Liste_Fonts(const QStringList& installedNames, Niveau_Noms_Polices level)
{
    const QStringList families
        = level == Niveau_Noms_Polices::Faces ? Familles_Des_Faces(installedNames) : installedNames;
    Liste_Fonts.RemoveAll();
    for (const QString& family : families)
        Liste_Fonts.Append(family);
    Liste_Fonts.Sort(Avant_Alphabetique);
}

void Init_Liste_Fonts()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        // Families the system keeps for its own use are not offered.
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    }
    Init_Liste_Fonts(families, Niveau_Noms_Polices::Familles);
}

bool Font_Exists(const QString& name)
{
    for (const QString& font : Liste_Fonts_Menu) {
        if (font.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace Module1
