#pragma once

// The pieces the binding table of the drawing window is made of, shared by the members bound by
// hand (WDessin_ScriptContext.cpp) and those written by tools/script_binding.py from WDessin.h
// (WDessin_ScriptTable.cpp in the build tree): the arguments of one call converted as a member's
// parameters ask, and one table entry.

#include "platform/base/Exceptions.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class WDessin;
class Objet_Dessin;
class Objet_Spline;

namespace liaison {

// The arguments of one call, converted as the member's parameters ask; a value of the wrong kind
// is a TypeMismatchException naming the argument.
class Args {
public:
    Args(const QString& name, const QVariantList& values)
        : mName(name)
        , mValues(values)
    {
    }
    int64_t count() const { return mValues.size(); }
    // A finite number.
    double d(int64_t i) const;
    // A whole number (the fraction dropped) within what the program's integers hold.
    int64_t n(int64_t i) const;
    bool b(int64_t i) const { return at(i).toBool(); }
    QString s(int64_t i) const { return at(i).toString(); }
    // An object of the drawing, given as the handle Liste_Objet(i) answers; never null.
    std::shared_ptr<Objet_Dessin> o(int64_t i) const;
    std::shared_ptr<Objet_Spline> spline(int64_t i) const;
    const Objet_Dessin& r(int64_t i) const;
    // Whether the values are of these kinds, one letter each as the forms write them: of two
    // forms of a method with as many arguments, the one the values fit is called.
    bool are(const char* kinds) const;

private:
    const QVariant& at(int64_t i) const { return mValues.at(static_cast<qsizetype>(i)); }
    QString mName;
    const QVariantList& mValues;
};

using Appel = std::function<QVariant(WDessin&, const Args&)>;

struct Membre {
    // A property when `lire` is set (writable with `ecrire`); otherwise a method whose forms are
    // told apart by their argument count.
    std::function<QVariant(WDessin&)> lire;
    std::function<void(WDessin&, const QVariant&)> ecrire;
    std::map<int64_t, Appel> formes;
};

using Table = std::map<QString, Membre>;

// A value written to a property of that kind (a finite number); TypeMismatchException when it is
// not one.
double Nombre(const QString& name, const QVariant& value);
int64_t Entier(const QString& name, const QVariant& value);

// What a member answers, as the script gets it.
inline QVariant Valeur(double v)
{
    return v;
}
inline QVariant Valeur(int64_t v)
{
    return static_cast<double>(v);
}
inline QVariant Valeur(bool v)
{
    return v;
}
inline QVariant Valeur(const QString& v)
{
    return v;
}
inline QVariant Valeur(const QStringList& v)
{
    return v;
}
QVariant Valeur(const std::shared_ptr<Objet_Dessin>& object);

// Set by the handles and the members that change the drawing without an undo step of their own:
// the run then becomes one step.
void Note_Changement();

// The members written from WDessin.h, and the members of it that a script does not reach, each
// with the reason (the generated file holds both).
void Membres_Generes(Table& table);
struct Omis {
    const char* nom;
    const char* raison;
};
const std::vector<Omis>& Membres_Omis();

} // namespace liaison
