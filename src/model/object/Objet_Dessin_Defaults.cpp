// Default operations of drawing objects: groups, the dash switch and its page-output test, and
// the operations that do nothing in the base (the box and point-list bases keep them for the
// operations only their kinds fill in).

#include "model/object/Objet_Dessin.h"

#include "model/styles/TPointille.h"

namespace {

// Shortest period a dash pattern needs to be written as a page dash; shorter ones draw solid.
constexpr double Periode_Minimale_Page = 0.1;

} // namespace

int64_t Objet_Dessin::LastGroupNumber()
{
    return Num_Group.empty() ? -1 : Num_Group(Num_Group.LastIndex());
}

void Objet_Dessin::APointille(bool dashed, const vk::Array<double>& values)
{
    Marque_Change();
    // Texts and pictures are never dashed, whatever is asked.
    const int64_t type = Return_type();
    if (type == Code_Objet::String || type == Code_Objet::Picture) {
        isPointille = false;
        return;
    }
    // Turning the dash off keeps the pattern's values for a later dash.
    if (dashed) {
        // A pattern shared with other objects (copies share their source's) is not changed for
        // them: this object gets a pattern of its own, of the same name.
        if (!SPointille) {
            SPointille = vk::Ref<TPointille>::makeInPool();
        } else if (SPointille.use_count() > 1) {
            const vk::Ref<TPointille> own = vk::Ref<TPointille>::makeInPool();
            own->Name = SPointille->Name;
            SPointille = own;
        }
        SPointille->Affecte(values);
        patternShareable = SPointille->FilterKeepsAsIs();
    }
    isPointille = dashed;
}

bool Objet_Dessin::Pointille_PS_Valide(double factor)
{
    return isPointille && SPointille && SPointille->Longueur() * factor >= Periode_Minimale_Page;
}

void Objet_Dessin::AArrow(const vk::Ref<TArrow>&, bool, bool) { }

void Objet_Dessin::AFont(const QString&) { }

void Objet_Dessin::AOption1(int64_t) { }

void Objet_Dessin::AOption2(int64_t) { }

void Objet_Dessin::Dessine(vk::Graphics&, int64_t, int64_t, double, bool) { }

void Objet_Dessin::Highlight(vk::Graphics&, int64_t, int64_t, double, bool) { }

void Objet_Dessin::Dessine_Poignees(vk::Graphics&, int64_t, int64_t, double) { }

// The base writes no record.
void Objet_Dessin::Fichier_Texte2(vk::LineWriter&) { }

void Objet_Dessin::Modifie(double, double) { }

void Objet_Dessin::Modifie_Contraint(double, double) { }

double Objet_Dessin::Affiche_Donnees(double, int64_t, int64_t, double, double, bool)
{
    return 0.0;
}

void Objet_Dessin::Lit_Data_EditPalet(double, double, double, double, bool, double) { }

int64_t Objet_Dessin::Return_type()
{
    return Code_Objet::Aucun;
}

QString Objet_Dessin::Return_Name()
{
    return QString();
}

QString Objet_Dessin::Return_As_String()
{
    return QString();
}
