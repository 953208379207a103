// The built-in values of the resource tables and of the tool and window settings.

#include "app/tables/Vorkanda_Defaults.h"

#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "platform/base/ErrorGuard.h"

namespace Defauts {

void Remplit_Pointilles()
{
    static constexpr double valeurs[10][4]
        = { { 30, 15, 5, 15 }, { 40, 5, 5, 5 }, { 40, 10, 1, 10 }, { 40, 40, 0, 0 }, { 40, 20, 0, 0 },
              { 20, 20, 0, 0 }, { 10, 10, 0, 0 }, { 5, 5, 0, 0 }, { 2, 3, 0, 0 }, { 1, 20, 0, 0 } };
    for (int64_t i = 0; i < 10; ++i)
        Module1::Tab_Pointilles(i) = vk::Ref<TPointille>::make();
    for (int64_t i = 0; i < 10; ++i) {
        const double* v = valeurs[i];
        Module1::Tab_Pointilles(i)->Affecte({ v[0], v[1], v[2], v[3] });
    }
}

void Remplit_Fleches()
{
    // Entries 0 to 6 in the short form (a type above 10 is a filled head), 7 to 15 in full.
    struct Court {
        int64_t type, longueur;
        double angle;
    };
    static constexpr Court courts[7] = { { 1, 2, 0 }, { 11, 3, 0 }, { 2, 8, 25 }, { 2, 6, 15 }, { 12, 8, 25 },
        { 12, 8, 45 }, { 3, 6, -45 } };
    struct Complet {
        int64_t type, l1, l2;
        double angle;
        bool rempli;
        int64_t nombre, delta;
    };
    static constexpr Complet complets[9]
        = { { 5, 8, 8, 0, false, 1, 0 }, { 4, 6, 6, 0, false, 1, 0 }, { 6, 10, 10, 30, false, 1, 0 },
              { 6, 10, 10, 35, true, 1, 0 }, { 7, 12, 12, 25, false, 1, 0 }, { 7, 12, 0, 25, true, 1, 0 },
              { 2, 8, 8, 135, false, 3, 4 }, { 2, 8, 8, 45, false, 3, 4 }, { 3, 6, 6, -45, false, 3, 3 } };
    for (int64_t i = 0; i < 16; ++i)
        Module1::Tab_Arrows(i) = vk::Ref<TArrow>::make();
    for (int64_t i = 0; i < 7; ++i)
        Module1::Tab_Arrows(i)->Affecte(courts[i].type, courts[i].longueur, courts[i].angle);
    for (int64_t i = 0; i < 9; ++i) {
        const Complet& c = complets[i];
        Module1::Tab_Arrows(i + 7)->Affecte(c.type, c.l1, c.l2, c.angle, c.rempli, c.nombre, c.delta);
    }
}

void Remplit_Hachures()
{
    struct Simple {
        double angle, space1, space2;
        bool croise;
    };
    static constexpr Simple simples[9] = { { 45, 10, 0, false }, { 45, 10, 0, true }, { 45, 15, 5, false },
        { 45, 15, 0, true }, { 0, 10, 0, false }, { 0, 10, 4, true }, { 90, 10, 0, false },
        { 22.5, 10, 0, false }, { 22.5, 10, 0, true } };
    static constexpr double doubles[11][6] = { { 0, 10, 0, 90, 20, 0 }, { 0, 15, 2, 90, 30, 2 },
        { 45, 10, 2, 135, 10, 2 }, { 45, 15, 2, 0, 10, 0 }, { 0, 10, 2, 0, 0, 0 }, { 0, 8.5, 0, 25, 7.7, 0 },
        { 20, 10, 0, 35, 10, 0 }, { -75, 5, 0, 20, 15, 5 }, { 45, 20, 5, 45, 8, 4 }, { 90, 10, 5, 90, 3, 5 },
        { 45, 15, 2, 90, 10, 2 } };
    for (int64_t i = 0; i < 20; ++i)
        Module1::Tab_Hachures(i) = vk::Ref<THachure>::make();
    for (int64_t i = 0; i < 9; ++i)
        Module1::Tab_Hachures(i)->Affecte(
            simples[i].angle, simples[i].space1, simples[i].space2, simples[i].croise);
    for (int64_t i = 0; i < 11; ++i) {
        const double* v = doubles[i];
        Module1::Tab_Hachures(i + 9)->Affecte(v[0], v[1], v[2], v[3], v[4], v[5]);
    }
}

} // namespace Defauts

void Vorkanda::Init_Defaut()
{
    using namespace Module1;
    try {
        PTTA_Fleche->Affecte(2, 8, 25);
        LineSizePTTA = 0.25;
        TypePTTA = 1;
        TextSizePTTA = 12;

        // The list is the four defaults, also when the program starts again in one process.
        Tab_ConstrainAngles.RemoveAll();
        for (double angle : { 0.0, 45.0, 90.0, 135.0 })
            Tab_ConstrainAngles.Append(angle);

        Defauts::Remplit_Pointilles();
        Defauts::Remplit_Fleches();
        Defauts::Remplit_Hachures();
        Defauts::Remplit_Textures();

        const double epaisseurs[10] = { 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0 };
        for (int64_t i = 0; i < 10; ++i)
            Tab_LinesThickness(i) = epaisseurs[i];

        Ep_Hatch_Texture = 0.25;
        Mode_Coupe = 3;
        Fl_CutLines_Second = true;
        PasteSpecial_Option = 1;
        Gbl_Transparency = 0.9;
        Fl_LogSavedFiles = false;
        DialogLayers_Height = 410;
        Fl_Attir_Extremite = true;

        const int64_t tailles[10] = { 9, 10, 12, 14, 18, 20, 24, 36, 42, 0 };
        for (int64_t i = 0; i < 10; ++i)
            Tab_TextSizes(i) = tailles[i];

        ScrollBar_Speed = 40;

        // New texts are set in Helvetica until the user chooses a font, as the preferences
        // reader gives it for a file that names none: the texts of a first start get the font
        // that every later start gives them, and no text is made without one.
        if (Gbl_Data_Prefs)
            Gbl_Data_Prefs->s_DFName = QStringLiteral("Helvetica");

        Defauts::Ajoute_ComposedLines();
    }
    VK_CATCH("App1:Init_Defaut")
}
