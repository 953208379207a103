// The up and down arrows with nothing selected: in a plan they make the nearest visible layer
// above or below the active one, in a workbook they turn the sheet (hiding the current one and
// showing the next); with Alt in a plan they step through the layer layouts.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "platform/text/Numbers.h"

void WDessin::Touche_Calque(int64_t code)
{
    const bool up = code == 30;
    if (!up && code != 31)
        return;
    if (Module1::Is_Option_Key() && Fl_Plan) {
        // A drawing without layouts has nothing to step through.
        const int64_t last = Layers_Layout.LastIndex();
        if (last < 0)
            return;
        if (up)
            Activ_Layout = Activ_Layout > 0 && Activ_Layout <= last ? Activ_Layout - 1 : last;
        else
            Activ_Layout = Activ_Layout >= 0 && Activ_Layout < last ? Activ_Layout + 1 : 0;
        const Module1::WaitCursor waiting;
        if (Palettes_Fenetre::Porte_Calques* layers = Palettes_Fenetre::Calques())
            layers->Update_Menu_Layout(Layers_Layout(Activ_Layout)->Name);
        return;
    }
    const int64_t L = Tab_Layers.LastIndex();
    if (Fl_Plan) {
        int64_t k = Actif_Layer;
        if (up && Actif_Layer < L) {
            do
                k += 1;
            while (k < L && !Tab_Layers(k)->Fl_Visible);
        } else if (!up && Actif_Layer > 0) {
            do
                k -= 1;
            while (k > 0 && !Tab_Layers(k)->Fl_Visible);
        }
        if (k != Actif_Layer && Tab_Layers(k)->Fl_Visible)
            Active_Calque(k, true);
    } else if (up && Actif_Layer >= 1) {
        Active_Calque(Actif_Layer - 1, false);
    } else if (!up && Actif_Layer < L) {
        Active_Calque(Actif_Layer + 1, false);
    }
}

// Layer k becomes the active layer; a sheet of a workbook is shown in place of the old one.
void WDessin::Active_Calque(int64_t k, bool plan)
{
    Layer& old = *Tab_Layers(Actif_Layer);
    Layer& next = *Tab_Layers(k);
    old.Fl_Actif = false;
    next.Fl_Actif = true;
    if (!plan) {
        old.Fl_Visible = false;
        next.Fl_Visible = true;
    }
    Actif_Layer = k;
    setWindowTitle(WName + QLatin1Char('-') + next.NameLayer);
    Change_Echelle(next.Scale);
    Palettes_Fenetre::Ecrit_Echelle(next.Scale);
    Palettes_Fenetre::Affiche_Layers();
}
