// A new drawing window made ready: an empty plan or workbook of one page at zoom 1, with its
// reserved selection frame, its cached picture and its base undo state, not modified.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "pdf/printing/PrinterSetup.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Ui.h"

#include <QScrollBar>

#include <cmath>

namespace {

// The window's bounds: those kept in the preferences, else what the palettes leave beside them,
// else the whole area where drawing windows stand, always inside that area.
QRect Cadre_Nouveau_Dessin()
{
    QRect kept = Module1::Place_Libre_Dessins();
    if (Module1::Dessin_Width > 0 && Module1::Dessin_Height > 0)
        kept = QRect(static_cast<int>(Module1::Dessin_Left), static_cast<int>(Module1::Dessin_Top),
            static_cast<int>(Module1::Dessin_Width), static_cast<int>(Module1::Dessin_Height));
    return Module1::Cadre_Dans_Zone(kept, Module1::Zone_Dessins());
}

void Refresh_Fenetre_Calques()
{
    if (Palettes_Fenetre::Porte_Calques* layers = Palettes_Fenetre::Calques())
        layers->Update();
}

} // namespace

void WDessin::Init_Dessin(bool plan)
{
    // False when the window had to be closed for want of memory.
    const bool made = [&]() -> bool {
        try {
            setGeometry(Cadre_Nouveau_Dessin());
            Place_Controles();
            Fl_Plan = plan;
            if (!plan) {
                if (!Tab_Layers.empty())
                    Tab_Layers(0)->NameLayer = QStringLiteral("Page 1");
                Cahier_Fl_NPage = true;
                Cahier_Fl_Sauf1 = true;
                Cahier_Intitule = QStringLiteral("Page ");
                Cahier_Number = 1;
                Cahier_Position = 4;
            }

            // The drawing starts the size of one printed page. A window whose opening had no page
            // size from the printer takes the default page.
            if (PageW <= 0 || PageH <= 0) {
                const PrinterSetup setup;
                PageW = static_cast<double>(setup.Width());
                PageH = static_cast<double>(setup.Height());
            }
            Largeur_Dessin = Largeur_Dessin_initiale = static_cast<int64_t>(std::trunc(PageW));
            Hauteur_Dessin = Hauteur_Dessin_initiale = static_cast<int64_t>(std::trunc(PageH));
            if (ScrollBar1)
                ScrollBar1->setSingleStep(static_cast<int>(Module1::ScrollBar_Speed));
            if (ScrollBar2)
                ScrollBar2->setSingleStep(static_cast<int>(Module1::ScrollBar_Speed));

            Calcul_hiDPI_scale();
            const int64_t canvasWidth = Canvas1 ? Canvas1->width() : width();
            const int64_t canvasHeight = Canvas1 ? Canvas1->height() : height();
            WPict = vk::Picture::Create(std::max<int64_t>(canvasWidth, 1) * hiDPI_scale,
                std::max<int64_t>(canvasHeight, 1) * hiDPI_scale);
            if (!WPict) {
                vk::ui().beep();
                vk::ui().msgBox(Translation::dc_NotEnoughMemory(), vk::MessageIcon::Caution);
                close();
                return false;
            }
            WPict->Graphics().SetAntiAliased(Module1::Fl_AntiAliasing);

            // Position 0 of the object list: the selection frame, a dashed rectangle that is no
            // drawing object.
            NumStringEdit = 0;
            auto frame = vk::Ref<Objet_Rect>::make();
            frame->Constructor(nullptr);
            frame->Num_Layer = Actif_Layer;
            frame->CLine = 250;
            frame->Rares_Ecrits().hexColorLine.clear();
            const bool layerColour = Actif_Layer >= 0 && Actif_Layer <= Tab_Layers.LastIndex()
                && Tab_Layers(Actif_Layer)->Fl_Color;
            if (layerColour) {
                frame->CLine = Tab_Layers(Actif_Layer)->Couleur;
                frame->Rares_Ecrits().hexColorLine = Tab_Layers(Actif_Layer)->hexCouleur;
            }
            frame->CFond = 0;
            frame->isRempli = false;
            frame->TrLine = 100;
            frame->TrFond = 100;
            frame->Ep_Trait = 0;
            frame->Ech_Obj = w_Data_Prefs->echelle;
            frame->Min_Max();
            frame->APointille(true, vk::Array<double> { 10, 10 });
            Liste_Objet.RemoveAll();
            Liste_Objet.Append(frame);
            Dim_Liste = 0;

            NbSelected = 0;
            Nb_groupe = 0;
            deltax = 0;
            deltay = 0;
            dx_origine = 0;
            dy_origine = 0;
            Refresh_Fenetre_Calques();
            NbPartsToDivide = 2;
            MySetupString.clear();
            Update_Menus_Font();

            Reset_UndoData();
            Set_Fichiermodifie(false);

            if (Module1::Fl_Library_Drawing)
                hide();
            else if (Canvas7)
                Canvas7->update();
            UpDate_Coef_Zoom(1, 0, 0);
            w_mode_display = Module1::Mode_Display;
            return true;
        }
        VK_CATCH("WDessin:Init_Dessin", true)
    }();
    // A window closed for want of memory is no drawing: its maker gets none.
    if (!made)
        throw vk::OutOfMemoryException(QStringLiteral("No picture could be made for the new drawing"));
}
