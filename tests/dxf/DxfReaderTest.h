#pragma once

// A fixture for the DXF readers: a new drawing as the import's target, the import's options as a
// new import has them (model space read, paper space not, hatches read, scale 1), one block
// definition being read, no converter, the problems list empty and the standard colours; all put
// back at the end.

#include "ApplicationAsFound.h"
#include "dxf/DxfOptionsKept.h"
#include "support/TestDrawing.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "dxf/import/sections/DXF_TextStyles.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"

#include <gtest/gtest.h>

#include <memory>

namespace vktest {

class DxfReaderTest : public ApplicationTest {
protected:
    DxfReaderTest()
    {
        using namespace DXF_Module;
        Module1::SetPalStandart(); // the colours that the texts' styled form names
        Module1::Points_Par_Metre = 2834.6456692913384;
        Module1::Dernier_Dessin = mDrawing;
        mFirst = mDrawing->Dim_Liste + 1;
        DXF_Scale = 1;
        DXF_LayerScale = 1;
        Fl_DXF_ModelSpace = true;
        Fl_DXF_PaperSpace = false;
        Fl_DXF_Hatches = true;
        DXF_Converter = vk::FileRef();
        DXF_Blocks.RemoveAll();
        DXF_Blocks.Append(std::make_shared<DXF_Block>());
        DXF_DimStyles.RemoveAll();
        DXF_LTypes.RemoveAll();
        DXF_LTypeNames.RemoveAll();
        DXF_NbLTypes = -1;
        DXF_LayerLTypeNames.RemoveAll();
        DXF_Forget_Gathered();
        DXF_Forget_Text_Styles();
        DXF_Forget_Linked_Columns();
        // The lookups' indexes follow the tables; tables refilled by another test are new to them.
        Forget_DXF_Indexes();
        DXF_Take_Problems();
    }
    ~DxfReaderTest() override
    {
        using namespace DXF_Module;
        DXF_Scale = 1;
        DXF_Converter = vk::FileRef();
        DXF_Blocks.RemoveAll();
        DXF_DimStyles.RemoveAll();
        DXF_LTypes.RemoveAll();
        DXF_LTypeNames.RemoveAll();
        DXF_NbLTypes = -1;
        DXF_Forget_Gathered();
        DXF_Forget_Text_Styles();
        // The lookups' indexes follow the tables; tables refilled by another test are new to them.
        Forget_DXF_Indexes();
        DXF_Take_Problems();
        Module1::Dernier_Dessin = nullptr;
    }

    WDessin& drawing() { return *mDrawing; }
    // The objects that the readers made in the drawing, in list order.
    int64_t made() const { return mDrawing->Dim_Liste + 1 - mFirst; }
    template <class Kind = Objet_Dessin> std::shared_ptr<Kind> object(int64_t i = 0) const
    {
        return std::dynamic_pointer_cast<Kind>(mDrawing->Liste_Objet(mFirst + i));
    }
    // The objects made in the block being defined.
    vk::Array<std::shared_ptr<Objet_Dessin>>& block() { return DXF_Module::DXF_Blocks(0)->LObjet; }
    template <class Kind = Objet_Dessin> std::shared_ptr<Kind> blockObject(int64_t i = 0)
    {
        return std::dynamic_pointer_cast<Kind>(block()(i));
    }

private:
    DxfOptionsKept mOptions;
    DrawingGlobals mGlobals;
    vk::Ref<WDessin> mDrawing = newDrawing();
    int64_t mFirst = 1;
};

// The pairs of a DXF text written as "code\nvalue\n..." (the tests' own short form).
inline DXF_Module::DXF_Stream dxf(const char* text)
{
    return DXF_Module::DXF_Stream { QByteArray(text) };
}

} // namespace vktest
