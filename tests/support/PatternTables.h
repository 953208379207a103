#pragma once

// The dash, hatch and texture tables as the program's start fills them, the width of hatch and
// texture lines at its built-in 0.25 and the fixed colours as the start sets them, for the life
// of the object; what the test found comes back afterwards.

#include "app/tables/Vorkanda_Defaults.h"
#include "common/Module1_Globals.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"

namespace vktest {

class BuiltInPatternTables {
public:
    BuiltInPatternTables()
        : mDashes(Module1::Tab_Pointilles)
        , mHatches(Module1::Tab_Hachures)
        , mTextures(Module1::Tab_Textures)
        , mWidth(Module1::Ep_Hatch_Texture)
        , mEditTable(Module1::Fl_Edit_Table)
        , mDark(Module1::Fl_DarkMode)
        , mBlack(Module1::Couleur_Noir)
        , mWhite(Module1::Couleur_Blanc)
        , mGrey(Module1::Couleur_Gris)
    {
        Module1::Tab_Pointilles = vk::Array<vk::Ref<TPointille>>(9);
        Module1::Tab_Hachures = vk::Array<vk::Ref<THachure>>(19);
        Module1::Tab_Textures = vk::Array<vk::Ref<TTexture>>(Defauts::Nb_Textures_Defaut - 1);
        Defauts::Remplit_Pointilles();
        Defauts::Remplit_Hachures();
        Defauts::Remplit_Textures();
        Module1::Ep_Hatch_Texture = 0.25;
        Module1::Fl_DarkMode = false;
        // As the program's start sets them.
        Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
        Module1::Couleur_Gris = vk::Color::RGB(127, 127, 127);
    }
    ~BuiltInPatternTables()
    {
        Module1::Tab_Pointilles = mDashes;
        Module1::Tab_Hachures = mHatches;
        Module1::Tab_Textures = mTextures;
        Module1::Ep_Hatch_Texture = mWidth;
        Module1::Fl_Edit_Table = mEditTable;
        Module1::Fl_DarkMode = mDark;
        Module1::Couleur_Noir = mBlack;
        Module1::Couleur_Blanc = mWhite;
        Module1::Couleur_Gris = mGrey;
    }
    BuiltInPatternTables(const BuiltInPatternTables&) = delete;
    BuiltInPatternTables& operator=(const BuiltInPatternTables&) = delete;

private:
    vk::Array<vk::Ref<TPointille>> mDashes;
    vk::Array<vk::Ref<THachure>> mHatches;
    vk::Array<vk::Ref<TTexture>> mTextures;
    double mWidth;
    bool mEditTable;
    bool mDark;
    vk::Color mBlack;
    vk::Color mWhite;
    vk::Color mGrey;
};

} // namespace vktest
