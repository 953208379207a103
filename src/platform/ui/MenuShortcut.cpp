/*
 * Parses shortcut texts into key sequences and sets them on menu items. MenuShortcut peels
 * modifier words off the front one at a time, gives them the names Qt's portable format knows, and
 * joins them with the key that is left.
 */
#include "platform/ui/MenuShortcut.h"

#include <QAction>
#include <QList>
#include <QRegularExpression>

namespace vk {

QKeySequence MenuShortcut(const QString& text)
{
    static const QRegularExpression bareDigit(QStringLiteral("^[0-9]$"));
    if (bareDigit.match(text).hasMatch())
        return QKeySequence(QStringLiteral("Ctrl+") + text);
    static const QRegularExpression modifier(
        QStringLiteral("^(Ctrl|Control|Cmd|Command|Shift|Alt|Option|Meta)[+-]?"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList parts;
    QString rest = text.trimmed();
    for (;;) {
        // The joining sign is optional and at most one is taken: "Alt-Ctrl1" leaves "1", and
        // "Ctrl++" leaves "+" as the key. A modifier word that is the whole rest is not peeled off
        // but stays as the key.
        const QRegularExpressionMatch match = modifier.match(rest);
        if (!match.hasMatch() || match.capturedLength() == rest.size())
            break;
        QString word = match.captured(1).toLower();
        if (word == QLatin1String("cmd") || word == QLatin1String("command")
            || word == QLatin1String("control"))
            word = QStringLiteral("ctrl");
        else if (word == QLatin1String("option"))
            word = QStringLiteral("alt");
        word[0] = word[0].toUpper();
        parts << word;
        rest = rest.mid(match.capturedLength());
    }
    if (rest.isEmpty())
        return QKeySequence();
    parts << rest;
    return QKeySequence(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
}

void SetMenuShortcut(QAction* item, const QString& text)
{
    if (item == nullptr)
        return;
    item->setProperty("ShortcutText", text);
    QList<QKeySequence> keys;
    const QKeySequence key = MenuShortcut(text);
    if (!key.isEmpty())
        keys << key;
    // On many layouts "+" needs Shift; Ctrl+= reaches zoom in as well.
    if (key == QKeySequence(Qt::CTRL | Qt::Key_Plus))
        keys << QKeySequence(Qt::CTRL | Qt::Key_Equal);
    // Replaces whatever shortcuts the item had, so a text that gives no key clears them. The first
    // in the list is the primary one, which is why Ctrl+= is added after Ctrl++.
    item->setShortcuts(keys);
    item->setShortcutContext(Qt::ApplicationShortcut);
}

} // namespace vk
