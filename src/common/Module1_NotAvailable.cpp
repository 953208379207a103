/*
 * Keeps the running command's name in one static string, which each Commande_Choisie replaces and
 * its destructor restores, and which Non_Disponible falls back on for its message.
 */
#include "common/Module1_NotAvailable.h"

#include "app/translation/Translation.h"
#include "platform/base/Exceptions.h"

namespace Module1 {

namespace {

QString& nomCourant()
{
    static QString nom;
    return nom;
}

QString sansPointsDeSuspension(QString nom)
{
    nom = nom.trimmed();
    for (const QString& points : { QStringLiteral("..."), QStringLiteral("\u2026") }) {
        // The second trim drops a blank before the dots: "Print ..." gives "Print".
        if (nom.endsWith(points))
            return nom.chopped(points.size()).trimmed();
    }
    return nom;
}

} // namespace

Commande_Choisie::Commande_Choisie(const QString& nom)
    : mPrecedent(nomCourant())
{
    nomCourant() = nom;
}

Commande_Choisie::~Commande_Choisie()
{
    // Restoring the saved name relies on scopes ending in reverse order of creation.
    nomCourant() = mPrecedent;
}

QString Commande_Choisie::Nom()
{
    return nomCourant();
}

void Non_Disponible(const QString& nom)
{
    const QString commande = sansPointsDeSuspension(nom.isEmpty() ? nomCourant() : nom);
    throw vk::NotAvailableException(Translation::NotAvailableYet(commande));
}

} // namespace Module1
