// Writing a texture edited as a model drawing back into its entry of the texture table: the
// repeat steps from the frame rectangle, one pattern line per line object measured from the
// rectangle's first defining corner. Only the entry in memory changes; the table reaches the disk
// with the preferences, written whole at every quit.
//
// The shapes filled with a texture of the table hold that entry itself. The edited texture is
// therefore a new entry, not the old one refilled: what is filled from now on takes it, and the
// shapes filled before keep the texture they were drawn with, as shapes read from a file do, so
// that no open drawing changes behind the user's back. The window's closing has the attributes
// palette's pick follow the entry.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/hatching/TextureEditing.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TTexture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <cmath>

void WDessin::DoSaveTexture()
{
    try {
        // The entry's index follows the name's first twenty characters; a text that is no
        // index in the table names no entry, and reading it fails below.
        const double valeur = std::trunc(vk::Val(WName.mid(Edition_Texture::Prefixe_Nom.size())));
        const bool dansLaTable = valeur >= 0.0 && valeur <= static_cast<double>(Module1::Tab_Textures.LastIndex());
        const int64_t index = dansLaTable ? static_cast<int64_t>(valeur) : -1;
        // The new entry starts as a copy of the old one, with pattern lines of its own.
        const auto nouvelle = vk::Ref<TTexture>::make(*Module1::Tab_Textures(index));
        TTexture& texture = *nouvelle;
        texture.TabLines = vk::Array<TLine>();

        bool cadre = false;
        double rx = 0.0;
        double ry = 0.0;
        // The last rectangle in the list gives both the steps and the origin.
        for (int64_t i = 1; i <= Dim_Liste; ++i) {
            const std::shared_ptr<Objet_Dessin>& objet = Liste_Objet(i);
            if (!std::dynamic_pointer_cast<Objet_Rect>(objet))
                continue;
            cadre = true;
            rx = objet->LPointsX(0);
            ry = objet->LPointsY(0);
            texture.PasdeduplicationX = objet->LPointsX(1) - rx;
            texture.PasdeduplicationY = objet->LPointsY(1) - ry;
        }
        if (!cadre) {
            vk::ui().beep();
            vk::ui().beep();
            vk::ui().msgBox(Translation::dc_TextureFrameNotFound());
            return;
        }
        for (int64_t i = 1; i <= Dim_Liste; ++i) {
            const std::shared_ptr<Objet_Dessin>& objet = Liste_Objet(i);
            if (!std::dynamic_pointer_cast<Objet_Line>(objet))
                continue;
            texture.New_Line(objet->LPointsX(0) - rx, objet->LPointsY(0) - ry, objet->LPointsX(1) - rx,
                objet->LPointsY(1) - ry);
        }
        Module1::Tab_Textures(index) = nouvelle;
    }
    VK_CATCH("WDessin:DoSaveTexture")
}
