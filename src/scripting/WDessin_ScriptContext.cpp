// The binding table of the drawing window for user scripts (see the header).

#include "scripting/WDessin_ScriptContext.h"

#include "scripting/ScriptHandles.h"

#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

// The arguments of one call, converted as the member's parameters ask.
class Args {
public:
    Args(const QString& name, const QVariantList& values)
        : mName(name)
        , mValues(values)
    {
    }
    int64_t count() const { return mValues.size(); }
    double d(int64_t i) const
    {
        bool ok = false;
        const double v = at(i).toDouble(&ok);
        if (!ok)
            throw vk::TypeMismatchException(
                QStringLiteral("argument %1 of %2 is not a number").arg(i + 1).arg(mName));
        return v;
    }
    int64_t n(int64_t i) const
    {
        const double v = d(i);
        if (!std::isfinite(v) || std::fabs(v) > 9.0e15)
            throw vk::TypeMismatchException(
                QStringLiteral("argument %1 of %2 is not a whole number").arg(i + 1).arg(mName));
        return static_cast<int64_t>(std::trunc(v));
    }
    bool b(int64_t i) const { return at(i).toBool(); }
    QString s(int64_t i) const { return at(i).toString(); }

private:
    const QVariant& at(int64_t i) const { return mValues.at(static_cast<qsizetype>(i)); }
    QString mName;
    const QVariantList& mValues;
};

using Appel = std::function<QVariant(WDessin&, const Args&)>;

// The context whose member is being reached (one script runs at a time): the members that change
// the drawing outside the undo steps note it there.
Contexte_Script* Courant = nullptr;

bool& Modifie()
{
    return Courant->Changed;
}

// Makes `context` the current one for the time of one member's use.
class Use {
public:
    explicit Use(Contexte_Script* context)
        : mPrevious(Courant)
    {
        Courant = context;
    }
    ~Use() { Courant = mPrevious; }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    Contexte_Script* mPrevious;
};

struct Membre {
    // A property when `lire` is set (writable with `ecrire`); otherwise a method whose forms are
    // told apart by their argument count.
    std::function<QVariant(WDessin&)> lire;
    std::function<void(WDessin&, const QVariant&)> ecrire;
    std::map<int64_t, Appel> formes;
};

double Nombre(const QString& name, const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok)
        throw vk::TypeMismatchException(name + QStringLiteral(" takes a number"));
    return v;
}

const std::map<QString, Membre>& Table()
{
    static const std::map<QString, Membre> table = [] {
        std::map<QString, Membre> t;
        const auto nombre = [&t](const char* name, double WDessin::*field) {
            const QString n = QLatin1String(name);
            t[n].lire = [field](WDessin& w) { return QVariant(w.*field); };
            t[n].ecrire = [field, n](WDessin& w, const QVariant& v) { w.*field = Nombre(n, v); };
        };
        const auto texte = [&t](const char* name, QString WDessin::*field) {
            t[QLatin1String(name)].lire = [field](WDessin& w) { return QVariant(w.*field); };
            t[QLatin1String(name)].ecrire
                = [field](WDessin& w, const QVariant& v) { w.*field = v.toString(); };
        };
        const auto compte = [&t](const char* name, int64_t WDessin::*field) {
            t[QLatin1String(name)].lire
                = [field](WDessin& w) { return QVariant(static_cast<double>(w.*field)); };
        };
        const auto methode = [&t](const char* name, int64_t count, Appel body) {
            t[QLatin1String(name)].formes[count] = std::move(body);
        };
        const auto rien = [](auto&& f) {
            return [f](WDessin& w, const Args& a) {
                f(w, a);
                return QVariant();
            };
        };

        nombre("GlobalScript1", &WDessin::GlobalScript1);
        nombre("GlobalScript2", &WDessin::GlobalScript2);
        nombre("GlobalScript3", &WDessin::GlobalScript3);
        nombre("GlobalScript4", &WDessin::GlobalScript4);
        nombre("GlobalScript5", &WDessin::GlobalScript5);
        nombre("GlobalScript6", &WDessin::GlobalScript6);
        nombre("GlobalScript7", &WDessin::GlobalScript7);
        nombre("GlobalScript8", &WDessin::GlobalScript8);
        nombre("GlobalScript9", &WDessin::GlobalScript9);
        nombre("GlobalScript10", &WDessin::GlobalScript10);
        texte("GblScriptString1", &WDessin::GblScriptString1);
        texte("GblScriptString2", &WDessin::GblScriptString2);
        texte("GblScriptString3", &WDessin::GblScriptString3);
        texte("GblScriptString4", &WDessin::GblScriptString4);
        texte("GblScriptString5", &WDessin::GblScriptString5);
        texte("UserInput1", &WDessin::UserInput1);
        texte("UserInput2", &WDessin::UserInput2);
        texte("UserInput3", &WDessin::UserInput3);
        texte("UserInput4", &WDessin::UserInput4);
        texte("UserInput5", &WDessin::UserInput5);
        texte("UserInput6", &WDessin::UserInput6);
        texte("UserInput7", &WDessin::UserInput7);
        texte("UserInput8", &WDessin::UserInput8);
        texte("UserInput9", &WDessin::UserInput9);
        texte("UserInput10", &WDessin::UserInput10);
        nombre("Firstx", &WDessin::Firstx);
        nombre("Firsty", &WDessin::Firsty);
        nombre("Lastx", &WDessin::Lastx);
        nombre("Lasty", &WDessin::Lasty);
        nombre("BoundRectMinx", &WDessin::BoundRectMinx);
        nombre("BoundRectMiny", &WDessin::BoundRectMiny);
        nombre("BoundRectMaxx", &WDessin::BoundRectMaxx);
        nombre("BoundRectMaxy", &WDessin::BoundRectMaxy);
        nombre("dx_origine", &WDessin::dx_origine);
        nombre("dy_origine", &WDessin::dy_origine);
        nombre("deltax", &WDessin::deltax);
        nombre("deltay", &WDessin::deltay);
        compte("Dim_Liste", &WDessin::Dim_Liste);
        compte("NbSelected", &WDessin::NbSelected);
        t[QStringLiteral("Coef_Zoom")].lire = [](WDessin& w) { return QVariant(w.Coef_Zoom); };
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
            Modifie() = true;
        };

        methode("Add_Line", 10, rien([](WDessin& w, const Args& a) {
            w.Add_Line(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.b(6), a.b(7), a.b(8), a.n(9));
        }));
        methode("Add_Line", 11, rien([](WDessin& w, const Args& a) {
            w.Add_Line(
                a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.s(6), a.b(7), a.b(8), a.b(9), a.n(10));
        }));
        methode("Add_Rect", 10, rien([](WDessin& w, const Args& a) {
            w.Add_Rect(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.n(6), a.b(7), a.n(8), a.n(9));
        }));
        methode("Add_Rect", 12, rien([](WDessin& w, const Args& a) {
            w.Add_Rect(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.s(6), a.n(7), a.s(8), a.b(9),
                a.n(10), a.n(11));
        }));
        methode("Add_Oval", 10, rien([](WDessin& w, const Args& a) {
            w.Add_Oval(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.n(6), a.b(7), a.n(8), a.n(9));
        }));
        methode("Add_Oval", 12, rien([](WDessin& w, const Args& a) {
            w.Add_Oval(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.s(6), a.n(7), a.s(8), a.b(9),
                a.n(10), a.n(11));
        }));
        methode("Add_RRect", 12, rien([](WDessin& w, const Args& a) {
            w.Add_RRect(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.n(7), a.n(8), a.b(9),
                a.n(10), a.n(11));
        }));
        methode("Add_RRect", 14, rien([](WDessin& w, const Args& a) {
            w.Add_RRect(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.n(7), a.s(8), a.n(9),
                a.s(10), a.b(11), a.n(12), a.n(13));
        }));
        methode("Add_Arc", 15, rien([](WDessin& w, const Args& a) {
            w.Add_Arc(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.n(7), a.n(8), a.b(9), a.b(10),
                a.b(11), a.b(12), a.n(13), a.n(14));
        }));
        methode("Add_Arc", 17, rien([](WDessin& w, const Args& a) {
            w.Add_Arc(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.n(7), a.s(8), a.n(9), a.s(10),
                a.b(11), a.b(12), a.b(13), a.b(14), a.n(15), a.n(16));
        }));
        methode("Add_Polygon", 9, rien([](WDessin& w, const Args& a) {
            w.Add_Polygon(a.d(0), a.d(1), a.d(2), a.n(3), a.n(4), a.b(5), a.b(6), a.n(7), a.n(8));
        }));
        methode("Add_Polygon", 13, rien([](WDessin& w, const Args& a) {
            w.Add_Polygon(a.d(0), a.d(1), a.d(2), a.n(3), a.s(4), a.n(5), a.s(6), a.b(7), a.b(8), a.b(9),
                a.b(10), a.n(11), a.n(12));
        }));
        methode("Add_Spline", 11, rien([](WDessin& w, const Args& a) {
            w.Add_Spline(
                a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.n(6), a.b(7), a.b(8), a.n(9), a.n(10));
        }));
        methode("Add_Spline", 15, rien([](WDessin& w, const Args& a) {
            w.Add_Spline(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.n(5), a.s(6), a.n(7), a.s(8), a.b(9),
                a.b(10), a.b(11), a.b(12), a.n(13), a.n(14));
        }));
        methode("Add_String", 16, rien([](WDessin& w, const Args& a) {
            w.Add_String(a.s(0), a.d(1), a.d(2), a.d(3), a.n(4), a.b(5), a.b(6), a.b(7), a.n(8), a.n(9),
                a.s(10), a.b(11), a.b(12), a.d(13), a.n(14), a.n(15));
        }));
        methode("Add_String", 18, rien([](WDessin& w, const Args& a) {
            w.Add_String(a.s(0), a.d(1), a.d(2), a.d(3), a.n(4), a.b(5), a.b(6), a.b(7), a.n(8), a.s(9),
                a.n(10), a.s(11), a.s(12), a.b(13), a.b(14), a.d(15), a.n(16), a.n(17));
        }));
        methode("Add_PointToPolygon", 2,
            rien([](WDessin& w, const Args& a) { w.Add_PointToPolygon(a.d(0), a.d(1)); }));
        methode("AddArrowAtLastObject", 3,
            rien([](WDessin& w, const Args& a) { w.AddArrowAtLastObject(a.n(0), a.b(1), a.b(2)); }));
        methode("Do_Command_Line", 1, rien([](WDessin& w, const Args& a) { w.Do_Command_Line(a.s(0)); }));
        methode("Global_x", 1, [](WDessin& w, const Args& a) { return QVariant(w.Global_x(a.d(0))); });
        methode("Global_y", 1, [](WDessin& w, const Args& a) { return QVariant(w.Global_y(a.d(0))); });
        methode("Object_ColorLine", 1, [](WDessin& w, const Args& a) {
            return QVariant(static_cast<double>(w.Object_ColorLine(a.n(0))));
        });
        methode("Object_LayerNumber", 1, [](WDessin& w, const Args& a) {
            return QVariant(static_cast<double>(w.Object_LayerNumber(a.n(0))));
        });
        methode("All_Visible_Objects", 0,
            [](WDessin& w, const Args&) { return QVariant(static_cast<double>(w.All_Visible_Objects())); });
        methode("Group_Ayant", 1,
            [](WDessin& w, const Args&) { return QVariant(static_cast<double>(w.Group_Ayant(nullptr))); });
        methode("BoundRectLastObject", 0, rien([](WDessin& w, const Args&) { w.BoundRectLastObject(); }));
        methode("Return_Surface_Object", 2,
            [](WDessin& w, const Args& a) { return QVariant(w.Return_Surface_Object(a.n(0), a.d(1))); });
        methode("Selectionne_Objet_From", 2,
            rien([](WDessin& w, const Args& a) { w.Selectionne_Objet_From(a.n(0), a.n(1)); }));
        methode("XValueObjet_Point", 3,
            [](WDessin& w, const Args& a) { return QVariant(w.XValueObjet_Point(a.n(0), a.n(1), a.d(2))); });
        methode("YValueObjet_Point", 3,
            [](WDessin& w, const Args& a) { return QVariant(w.YValueObjet_Point(a.n(0), a.n(1), a.d(2))); });
        methode("Fly_On", 8, [](WDessin& w, const Args& a) {
            return QVariant(w.Fly_On(a.n(0), a.n(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7)));
        });
        methode("ProlongAndCutLines", 6, rien([](WDessin& w, const Args& a) {
            w.ProlongAndCutLines(a.d(0), a.d(1), a.d(2), a.d(3), a.n(4), a.n(5));
        }));
        // Lays hatch lines over the box widened by 5 and keeps the pieces inside object n; the
        // lines stay in the shared hatch-line lists for the script's next calls.
        methode("Hachure_Spline", 11, rien([](WDessin& w, const Args& a) {
            const int64_t n = a.n(10);
            if (n < 1 || n > w.Dim_Liste)
                throw vk::RuntimeException(
                    QStringLiteral("Hachure_Spline takes the number of an object, from 1 to %1")
                        .arg(w.Dim_Liste));
            w.Hachure_Spline(
                a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7), a.d(8), a.d(9), n);
        }));
        methode("Transparency_Fond_Change", 1,
            rien([](WDessin& w, const Args& a) { w.Transparency_Fond_Change(a.n(0)); }));
        methode("Transparency_Line_Change", 1,
            rien([](WDessin& w, const Args& a) { w.Transparency_Line_Change(a.n(0)); }));
        // The selection's own editing commands, as the menus and palettes give them.
        methode("Selectionne_Objet", 2, rien([](WDessin& w, const Args& a) {
            if (a.n(0) >= 1 && a.n(0) <= w.Dim_Liste)
                w.Selectionne_Objet(a.n(0), a.b(1));
        }));
        methode("Liste_Move", 4,
            rien([](WDessin& w, const Args& a) { w.Liste_Move(a.d(0), a.d(1), a.b(2), a.b(3)); }));
        methode("ColorLine_Change", 3,
            rien([](WDessin& w, const Args& a) { w.ColorLine_Change(a.n(0), a.s(1), a.b(2)); }));
        methode("ColorFond_Change", 3,
            rien([](WDessin& w, const Args& a) { w.ColorFond_Change(a.n(0), a.s(1), a.b(2)); }));
        methode("EpaisseurTrait_Change", 2,
            rien([](WDessin& w, const Args& a) { w.EpaisseurTrait_Change(a.d(0), a.b(1)); }));
        methode("Rempli_Change", 2, rien([](WDessin& w, const Args& a) { w.Rempli_Change(a.b(0), a.b(1)); }));
        methode("Group_Selection", 0, rien([](WDessin& w, const Args&) { w.Group_Selection(); }));
        methode("Deselect_All", 1, rien([](WDessin& w, const Args& a) { w.Deselect_All(a.b(0)); }));
        methode("UpdateWPictAndRedraw", 0, rien([](WDessin& w, const Args&) { w.UpdateWPictAndRedraw(); }));
        // The objects and the layers, as handles on their fields.
        methode("Liste_Objet", 1, [](WDessin& w, const Args& a) {
            const int64_t i = a.n(0);
            if (i < 1 || i > w.Dim_Liste)
                throw vk::OutOfBoundsException(
                    QStringLiteral("Liste_Objet takes the number of an object, from 1 to %1")
                        .arg(w.Dim_Liste));
            return QVariant::fromValue<QObject*>(new ObjetScript(w.Liste_Objet(i), Modifie()));
        });
        methode("Tab_Layers", 1, [](WDessin& w, const Args& a) {
            const int64_t i = a.n(0);
            if (i < 0 || i > w.Tab_Layers.LastIndex())
                throw vk::OutOfBoundsException(
                    QStringLiteral("Tab_Layers takes the number of a layer, from 0 to %1")
                        .arg(w.Tab_Layers.LastIndex()));
            return QVariant::fromValue<QObject*>(new LayerScript(w.Tab_Layers(i), Modifie()));
        });
        methode("Select_All", 0, rien([](WDessin& w, const Args&) { w.Select_All(); }));
        methode("Liste_Clear", 1, rien([](WDessin& w, const Args& a) {
            w.Liste_Clear(a.b(0));
            Modifie() = true;
        }));
        methode("New_Layer", 2, rien([](WDessin& w, const Args& a) {
            w.New_Layer(a.b(0), a.b(1));
            Modifie() = true;
        }));
        methode("DoZoomIn", 2, rien([](WDessin& w, const Args& a) { w.DoZoomIn(a.d(0), a.b(1)); }));
        methode("DoZoomOut", 1, rien([](WDessin& w, const Args& a) { w.DoZoomOut(a.d(0)); }));
        methode("DoZoomDrawing", 0, rien([](WDessin& w, const Args&) { w.DoZoomDrawing(); }));
        methode("DoZoomObjects", 0, rien([](WDessin& w, const Args&) { w.DoZoomObjects(); }));
        methode("Init_GlobalScript", 0, rien([](WDessin& w, const Args&) { w.Init_GlobalScript(); }));
        // The text file is always one the user picks in the file dialog.
        methode("ReadTextFile", 1, [](WDessin& w, const Args&) { return QVariant(w.ReadTextFile(true)); });
        methode("WriteTextFile", 2, rien([](WDessin& w, const Args& a) { w.WriteTextFile(true, a.s(1)); }));
        return t;
    }();
    return table;
}

const Membre& Trouve(const QString& name)
{
    const auto& t = Table();
    const auto it = t.find(name);
    if (it == t.end())
        throw vk::RuntimeException(name + QStringLiteral(" is not known"));
    return it->second;
}

} // namespace

Contexte_Script::Contexte_Script(WDessin& drawing)
    : W(drawing)
{
}

QStringList Contexte_Script::Members() const
{
    QStringList names;
    for (const auto& entry : Table())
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
    return m.lire ? m.lire(W) : QVariant();
}

void Contexte_Script::Set(const QString& name, const QVariant& value)
{
    const Membre& m = Trouve(name);
    const Use use(this);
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
    const Use use(this);
    return it->second(W, Args(name, arguments));
}
