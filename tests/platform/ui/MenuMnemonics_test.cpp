#include "platform/ui/MenuMnemonics.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(MenuMnemonics, TheTextAnItemIsKnownByLeavesOutTheMarkOnly)
{
    struct Case {
        const char* shown;
        const char* text;
        qsizetype place;
    };
    const Case cases[] = {
        { "&Open", "Open", 0 },
        { "Save &as", "Save as", 5 },
        { "R&&D", "R&D", -1 },
        { "R&&&D", "R&D", 2 },
        { "Plain", "Plain", -1 },
        { "End&", "End", -1 },
        { "", "", -1 },
    };
    for (const Case& c : cases) {
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(vk::MenuText(shown), QString::fromUtf8(c.text)) << c.shown;
        EXPECT_EQ(vk::MnemonicPlace(shown), c.place) << c.shown;
        if (c.place >= 0 || !shown.endsWith(QLatin1Char('&'))) {
            EXPECT_EQ(vk::WithMnemonic(QString::fromUtf8(c.text), c.place), shown) << c.shown;
        }
    }
}

// Word starts first, then any letter; a letter an item holds already is not given again; an item
// whose letters are all taken goes without.
TEST(MenuMnemonics, EachItemTakesAFreeLetterTheFirstOfAWordWhenItCan)
{
    std::vector<std::unique_ptr<QAction>> owned;
    QList<QAction*> items;
    for (const char* text : { "Save", "Save as", "Sa&ve all", "Sea", "-", "A&&B", "aaa", "Étage" }) {
        owned.push_back(std::make_unique<QAction>(QString::fromUtf8(text)));
        owned.back()->setSeparator(QLatin1String(text) == QLatin1String("-"));
        items << owned.back().get();
    }
    vk::PoseMnemonics(items, { QLatin1Char('e') });
    QStringList shown;
    for (const QAction* item : items)
        shown << item->text();
    EXPECT_EQ(shown,
        (QStringList { "&Save", "Save &as", "Sa&ve all", "Sea", "-", "A&&&B", "aaa", QString::fromUtf8("&Étage") }));
}

} // namespace
