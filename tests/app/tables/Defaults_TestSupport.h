#pragma once

// Puts the resource tables back as the module creates them, before any start-up step.

#include "common/Module1_Globals.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"

namespace vktest {

// The tables as the module creates them, before any start-up step has run.
inline void Tables_Au_Depart()
{
    using namespace Module1;
    Tab_ConstrainAngles = vk::Array<double>();
    Tab_ConstrainAngles_Saved = vk::Array<double>();
    Tab_Pointilles = vk::Array<vk::Ref<TPointille>>(9);
    Tab_Arrows = vk::Array<vk::Ref<TArrow>>(15);
    Tab_Hachures = vk::Array<vk::Ref<THachure>>(19);
    Tab_Textures = vk::Array<vk::Ref<TTexture>>(35);
    Tab_LinesThickness = vk::Array<double>(9);
    Tab_TextSizes = vk::Array<int64_t>(9);
    Tab_ComposedLines = vk::Array<vk::Ref<Objet_ComposedLine>>();
    PTTA_Fleche = vk::Ref<TArrow>::make();
}

} // namespace vktest
