#pragma once

// What the user is told when a command is not built yet: "<command> is not available yet.", the
// command named as the user knows it (the menu item's text, the tool's name), never by the
// routine behind it. The menu bar names the command of a chosen item for the time it runs, so
// that whatever refuses on its way names what the user chose.

#include <QString>

namespace Module1 {

// The command the user chose, under the name the user knows it by, for the life of the object.
// Scopes nest: the innermost one names the command.
class Commande_Choisie {
public:
    explicit Commande_Choisie(const QString& nom);
    ~Commande_Choisie();
    Commande_Choisie(const Commande_Choisie&) = delete;
    Commande_Choisie& operator=(const Commande_Choisie&) = delete;

    // The name of the command being run; empty when none is.
    static QString Nom();

private:
    QString mPrecedent;
};

// Refuses a command that is not built yet: raises vk::NotAvailableException with the message
// above, in the user's language, which the error logger shows as it stands. `nom` names the
// command; empty names the command being run. The ellipsis that ends the text of an item
// opening a window ("Print...") is not part of the name.
[[noreturn]] void Non_Disponible(const QString& nom = QString());

} // namespace Module1
