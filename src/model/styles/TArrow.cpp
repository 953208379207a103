#include "model/styles/TArrow.h"

#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

TArrow::TArrow()
{
    Constructor();
}

void TArrow::Constructor()
{
    Type = 0;
    Longueur1 = 0.0;
    Longueur2 = 0.0;
    Angle = 0.0;
    fl_rempli = false;
    Nombre = 1;
    Delta = 0.0;
}

void TArrow::Affecte(int64_t type, int64_t length, double angle)
{
    Longueur1 = static_cast<double>(length);
    Longueur2 = static_cast<double>(length);
    Angle = angle;
    Nombre = 1;
    Delta = 0.0;
    // The short form carries "filled" in the kind code: 11 to 17 are the filled kinds.
    fl_rempli = type > 10;
    Type = fl_rempli ? type - 10 : type;
}

void TArrow::Affecte(int64_t type, int64_t length1, int64_t length2, double angle, bool filled,
    int64_t number, int64_t spacing)
{
    Type = type;
    Longueur1 = static_cast<double>(length1);
    Longueur2 = static_cast<double>(length2);
    Angle = angle;
    fl_rempli = filled;
    Nombre = number;
    Delta = static_cast<double>(spacing);
}

void TArrow::Affecte_avec(const vk::Ref<TArrow>& source)
{
    try {
        if (!source) {
            Constructor();
            return;
        }
        Type = source->Type;
        Longueur1 = source->Longueur1;
        Longueur2 = source->Longueur2;
        Angle = source->Angle;
        fl_rempli = source->fl_rempli;
        Nombre = source->Nombre;
        Delta = source->Delta;
    }
    VK_CATCH("TArrow:Affecte_avec")
}

void TArrow::ScaleArrow(double factor)
{
    Longueur1 *= factor;
    Longueur2 *= factor;
    Delta *= factor;
}

QString TArrow::Fichier_Texte()
{
    try {
        const QChar tab = QLatin1Char('\t');
        return vk::Str(Type) + tab + vk::Str(Longueur1) + tab + vk::Str(Longueur2) + tab + vk::Str(Angle)
            + tab + (fl_rempli ? QStringLiteral("1") : QStringLiteral("0")) + tab + vk::Str(Nombre) + tab
            + vk::Str(Delta);
    }
    VK_CATCH("TArrow:Fichier_Texte", QString())
}

// The undo form keeps the lengths and the spacing whole: they go into the Double column, so that
// undoing a scaled head gives back the head it was, not one cut to whole units.
void TArrow::Enregistre_Undo(const vk::Ref<Undo_Data>& data)
{
    try {
        Undo_Data& state = *data;
        state.Ajoute_Integer(Type);
        state.Ajoute_Double(Angle);
        state.Ajoute_Double(Longueur1);
        state.Ajoute_Double(Longueur2);
        state.Ajoute_Integer(Nombre);
        state.Ajoute_Double(Delta);
        state.Ajoute_Boolean(fl_rempli);
    }
    VK_CATCH("TArrow:Enregistre_Undo")
}

// A failure reaches the caller: a state read on past a head it could not read would fill the
// objects after it with values of other fields.
void TArrow::Lit_Undo(const vk::Ref<Undo_Data>& data, int64_t type, int64_t& doublePosition,
    int64_t& integerPosition, int64_t& booleanPosition)
{
    const Undo_Data& state = *data;
    Type = type;
    Angle = state.Lit_Double(doublePosition);
    Longueur1 = state.Lit_Double(doublePosition);
    Longueur2 = state.Lit_Double(doublePosition);
    Nombre = state.Lit_Integer(integerPosition);
    Delta = state.Lit_Double(doublePosition);
    fl_rempli = state.Lit_Boolean(booleanPosition);
}
