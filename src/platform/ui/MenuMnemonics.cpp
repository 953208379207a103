/*
 * Reads and writes the "&" marks in the texts of menu items. Unmarked does the one parse that the
 * text, place and letter queries share, and WithMnemonic writes plain text back in marked form.
 * PoseMnemonics builds on both to hand out free letters.
 */
#include "platform/ui/MenuMnemonics.h"

#include <QAction>

namespace vk {

namespace {

constexpr QChar kMark = QLatin1Char('&');

// The text without its marks, and the place in it of the letter marked (-1 none).
QString Unmarked(const QString& shown, qsizetype* place)
{
    QString text;
    text.reserve(shown.size());
    // An index into the unmarked text, set by the first mark alone: "R&&D &x" gives 4, although
    // the x stands at 6 in `shown`.
    qsizetype marked = -1;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i) != kMark) {
            text.append(shown.at(i));
            continue;
        }
        // A lone "&" at the end has nothing to mark and is dropped.
        if (i + 1 >= shown.size())
            break;
        // "&&" is a "&" of the text; "&" before any other character marks it.
        if (shown.at(i + 1) != kMark && marked < 0)
            marked = text.size();
        // Steps over the mark and takes the next character as it is, so the second "&" of a pair
        // is not read as a mark itself.
        text.append(shown.at(++i));
    }
    if (place != nullptr)
        *place = marked;
    return text;
}

bool StartsAWord(const QString& text, qsizetype i)
{
    return i == 0 || !text.at(i - 1).isLetterOrNumber();
}

} // namespace

QString MenuText(const QString& shown)
{
    return Unmarked(shown, nullptr);
}

QString MenuText(const QAction& item)
{
    return MenuText(item.text());
}

qsizetype MnemonicPlace(const QString& shown)
{
    qsizetype place = -1;
    Unmarked(shown, &place);
    return place;
}

QString WithMnemonic(const QString& text, qsizetype place)
{
    QString shown;
    shown.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == place)
            shown.append(kMark);
        shown.append(text.at(i));
        if (text.at(i) == kMark)
            shown.append(kMark);
    }
    return shown;
}

QChar MnemonicLetter(const QString& shown)
{
    qsizetype place = -1;
    const QString text = Unmarked(shown, &place);
    return place < 0 ? QChar() : text.at(place).toLower();
}

void PoseMnemonics(const QList<QAction*>& items, QSet<QChar> taken)
{
    // Letters in use are gathered from the whole list before any is handed out, so an early item
    // cannot take one that a later item already underlines.
    for (const QAction* item : items) {
        if (const QChar letter = MnemonicLetter(item->text()); !letter.isNull())
            taken.insert(letter);
    }
    for (QAction* item : items) {
        if (item->isSeparator() || MnemonicPlace(item->text()) >= 0)
            continue;
        const QString text = MenuText(*item);
        qsizetype chosen = -1;
        // A word's first letter reads best; any letter of the text serves after those.
        for (const bool wordStartsOnly : { true, false }) {
            // The test of `chosen` ends the search at the first hit and leaves the second pass
            // nothing to do. With "s" taken, "Save as" gets the "a" at 5, a word's start, not the
            // one at 1.
            for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
                const QChar letter = text.at(i).toLower();
                if (letter.isLetter() && !taken.contains(letter) && (!wordStartsOnly || StartsAWord(text, i)))
                    chosen = i;
            }
        }
        if (chosen < 0)
            continue;
        taken.insert(text.at(chosen).toLower());
        item->setText(WithMnemonic(text, chosen));
    }
}

} // namespace vk
