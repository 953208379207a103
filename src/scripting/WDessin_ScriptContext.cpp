// The binding table of the drawing window for user scripts (see the header): the table written
// from WDessin.h, with the members bound by hand over it.

#include "scripting/WDessin_ScriptContext.h"

#include "scripting/ScriptBinding.h"
#include "scripting/ScriptHandles.h"

#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace {

using namespace liaison;

// The context that a script reached last (one script runs at a time): the handles and the
// members that change the drawing outside the undo steps note it there.
Contexte_Script* Courant = nullptr;

// The members bound by hand (WDessin_ScriptLeftOut.txt says why each is), over the table written
// from WDessin.h.
const Table& TableComplete()
{
    static const Table table = [] {
        Table t;
        Membres_Generes(t);
        const auto methode = [&t](const char* name, int64_t count, Appel body) {
            Membre& m = t[QLatin1String(name)];
            m.formes.clear();
            m.formes[count] = std::move(body);
        };
        // The active layer: any layer of the drawing.
        t[QStringLiteral("Actif_Layer")].lire
            = [](WDessin& w) { return QVariant(static_cast<double>(w.Actif_Layer)); };
        t[QStringLiteral("Actif_Layer")].ecrire = [](WDessin& w, const QVariant& v) {
            const double n = Nombre(QStringLiteral("Actif_Layer"), v);
            if (!(n >= 0 && n <= static_cast<double>(w.Tab_Layers.LastIndex())) || n != std::trunc(n))
                throw vk::OutOfBoundsException(
                    QStringLiteral("Actif_Layer takes the number of a layer, from 0 to %1")
                        .arg(w.Tab_Layers.LastIndex()));
            w.Set_Activ_Layer(static_cast<int64_t>(n));
            Note_Changement();
        };
        // The view's offsets: a place the scroll bars can reach, as the zoom commands keep theirs;
        // one that is no number, or further, would leave the picture nothing to count from.
        const auto offset = [&t](const char* name, double WDessin::*field) {
            const QString key = QLatin1String(name);
            t[key].lire = [field](WDessin& w) { return QVariant(w.*field); };
            t[key].ecrire = [key, field](WDessin& w, const QVariant& v) {
                const double place = Nombre(key, v);
                if (!(std::fabs(place) <= 2e9))
                    throw vk::OutOfBoundsException(
                        key + QStringLiteral(" takes a number from -2000000000 to 2000000000"));
                w.*field = place;
                Note_Changement();
            };
        };
        offset("deltax", &WDessin::deltax);
        offset("deltay", &WDessin::deltay);
        methode("Group_Ayant", 1,
            [](WDessin& w, const Args&) { return QVariant(static_cast<double>(w.Group_Ayant(nullptr))); });
        // Lays hatch lines over the box widened by 5 and keeps the pieces inside object n; the
        // lines stay in the shared hatch-line lists for the script's next calls.
        methode("Hachure_Spline", 11, [](WDessin& w, const Args& a) {
            const int64_t n = a.n(10);
            if (n < 1 || n > w.Dim_Liste)
                throw vk::RuntimeException(
                    QStringLiteral("Hachure_Spline takes the number of an object, from 1 to %1")
                        .arg(w.Dim_Liste));
            w.Hachure_Spline(
                a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7), a.d(8), a.d(9), n);
            return QVariant();
        });
        methode("Selectionne_Objet", 2, [](WDessin& w, const Args& a) {
            if (a.n(0) >= 1 && a.n(0) <= w.Dim_Liste)
                w.Selectionne_Objet(a.n(0), a.b(1));
            return QVariant();
        });
        // The objects and the layers, as handles on their fields.
        methode("Liste_Objet", 1, [](WDessin& w, const Args& a) {
            const int64_t i = a.n(0);
            if (i < 1 || i > w.Dim_Liste)
                throw vk::OutOfBoundsException(
                    QStringLiteral("Liste_Objet takes the number of an object, from 1 to %1")
                        .arg(w.Dim_Liste));
            return Valeur(w.Liste_Objet(i));
        });
        methode("Tab_Layers", 1, [](WDessin& w, const Args& a) {
            const int64_t i = a.n(0);
            if (i < 0 || i > w.Tab_Layers.LastIndex())
                throw vk::OutOfBoundsException(
                    QStringLiteral("Tab_Layers takes the number of a layer, from 0 to %1")
                        .arg(w.Tab_Layers.LastIndex()));
            return QVariant::fromValue<QObject*>(new LayerScript(w.Tab_Layers(i)));
        });
        // Edit > Undo takes back the steps of the run only. Below them lie the user's: taken back
        // from inside the run, they were lost, as the run's one step gives back the drawing as
        // the run found it, not the steps before it.
        methode("_EditUndo_Action", 0, [](WDessin& w, const Args&) {
            if (Courant != nullptr && w.Array_UndoData.Count() <= Courant->UndoAtStart) {
                vk::ui().beep();
                return Valeur(true);
            }
            const bool done = w._EditUndo_Action();
            Note_Changement();
            return Valeur(done);
        });
        // Edit > Redo with nothing to redo only beeps: it is no change of the drawing, and the
        // run takes no step for it.
        methode("_EditRedo_Action", 0, [](WDessin& w, const Args&) {
            const bool redone = !w.Array_RedoData.empty() && !w.Fl_Create;
            const bool done = w._EditRedo_Action();
            if (redone)
                Note_Changement();
            return Valeur(done);
        });
        // The text file is always one the user picks in the file dialog.
        methode("ReadTextFile", 1, [](WDessin& w, const Args&) { return QVariant(w.ReadTextFile(true)); });
        methode("WriteTextFile", 2, [](WDessin& w, const Args& a) {
            w.WriteTextFile(true, a.s(1));
            return QVariant();
        });
        return t;
    }();
    return table;
}

const Membre& Trouve(const QString& name)
{
    const auto& t = TableComplete();
    const auto it = t.find(name);
    if (it == t.end())
        throw vk::RuntimeException(name + QStringLiteral(" is not known"));
    return it->second;
}

} // namespace

void liaison::Note_Changement()
{
    if (Courant != nullptr)
        Courant->Changed = true;
}

Contexte_Script::Contexte_Script(WDessin& drawing)
    : W(drawing)
{
}

QStringList Contexte_Script::Members() const
{
    QStringList names;
    for (const auto& entry : TableComplete())
        names.append(entry.first);
    return names;
}

bool Contexte_Script::IsMethod(const QString& name) const
{
    return !Trouve(name).lire;
}

QVariant Contexte_Script::Get(const QString& name)
{
    const Membre& m = Trouve(name);
    Courant = this;
    return m.lire ? m.lire(W) : QVariant();
}

void Contexte_Script::Set(const QString& name, const QVariant& value)
{
    const Membre& m = Trouve(name);
    Courant = this;
    if (!m.ecrire)
        throw vk::RuntimeException(name + QStringLiteral(" cannot be changed by a script"));
    m.ecrire(W, value);
}

QVariant Contexte_Script::Call(const QString& name, const QVariantList& arguments)
{
    const Membre& m = Trouve(name);
    const auto it = m.formes.find(arguments.size());
    if (it == m.formes.end()) {
        QStringList counts;
        for (const auto& forme : m.formes)
            counts.append(QString::number(forme.first));
        throw vk::RuntimeException(QStringLiteral("%1 takes %2 arguments, not %3")
                                       .arg(name, counts.join(QStringLiteral(" or ")))
                                       .arg(arguments.size()));
    }
    Courant = this;
    return it->second(W, Args(name, arguments));
}
