#pragma once

// The tool items of the drawing canvas's right-click menu, as the choice handler recognises
// them. The items carry only their text, so the menu and the handler must form the texts the
// same way: a tool variant's text is the tool's name, one blank and the variant's name.

#include <QString>

#include <cstdint>
#include <optional>

namespace ContextMenu_Outils {

// "Line" + "2 tips" gives "Line 2 tips".
QString Texte_Variante(const QString& outil, const QString& variante);

// What a chosen text asks for: a tool number, or nothing at all (the separator's "-").
struct Choix_Outil {
    bool separateur = false;
    int64_t outil = -1;
};

// Compares `text` with the tool-item texts in the menu's order, each text looked up afresh at
// its comparison; the first equal one decides. No value when the text is no tool item.
std::optional<Choix_Outil> Outil_Du_Texte(const QString& text);

} // namespace ContextMenu_Outils
