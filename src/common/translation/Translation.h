#pragma once

// The program's named localised texts.
//
// Every text the program shows (menu titles and items, window titles, buttons, labels, help
// tags, message boxes, object kind names) comes from one accessor of this namespace, named
// after the text's constant: Translation::dc_OKButton(), Translation::dc_Layer() and so on.
// Each text has a full name, "Translation." followed by the constant ("Translation.dc_OKButton"),
// and a default text, the English text shown when no translation is available.
//
// An accessor looks its text up at every call: callers never keep a text, and code that must
// recognise a text shown earlier (a chosen menu item, a kind label) compares it with a fresh
// lookup of the same accessor. The result is returned as it stands, blanks at its ends and line
// breaks (CR or LF) included.
//
// The language argument is empty in every caller: it stands for the language of the user's
// system. A non-empty language is a tag such as "fr" or "fr-CA" and chooses that language.
// Translations come from catalogue files (TranslationCatalogue.h); the program ships none, so
// English, the default texts, is what it shows unless the user adds a catalogue.

#include <QString>
#include <QStringView>

#include <span>

namespace Translation {

#define VK_TRANSLATION_TEXT(constant, defaultText) QString constant(const QString& language = QString());
#include "common/translation/TranslationTexts.inc"
#undef VK_TRANSLATION_TEXT

// One named text: its full name and its default text.
struct NamedText {
    QStringView fullName;
    QStringView defaultText;
};

// Every named text.
std::span<const NamedText> allTexts();

// The lookup behind every accessor: the translation that the catalogue of `language` holds
// for `fullName`, else `defaultText` unchanged. A language's catalogue is read on its first
// lookup and kept for the rest of the run, so one name and language always give one text.
QString localizedText(QStringView fullName, QStringView defaultText, const QString& language);

} // namespace Translation
