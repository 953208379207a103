// Fuzzing of the DXF block readers and the block placement: any bytes, read as the BLOCKS
// section of a DXF file and then as its ENTITIES section into a new hidden drawing, the way an
// import reads them. Every INSERT of the bytes is also read on its own by the INSERT reader, so
// that the placement is reached whatever the entity dispatch does with it. The sanitizers and
// libFuzzer catch crashes, memory errors, undefined behaviour, hangs and runaway memory; the
// harness adds that the drawing's object list stays whole and that every placed object lies
// within the range of numbers.
//
// Before the bytes are read, the harness defines a block "K" that holds one object of every kind
// a block can hold, laid out as the block twins lay them out, so that an INSERT of "K" in the
// bytes places each kind under whatever transform the bytes give.

#include "FuzzSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

template <class Kind>
std::shared_ptr<Kind> blockObject(std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    auto o = std::make_shared<Kind>();
    o->Constructor(nullptr);
    o->CLine = 256;
    o->Ep_Trait = 0.01;
    o->Num_Layer = -1;
    o->LPointsX = vk::Array<double>(xs);
    o->LPointsY = vk::Array<double>(ys);
    return o;
}

std::shared_ptr<Objet_String> blockText(const QString& text, const QString& font, double x, int64_t option2)
{
    auto t = blockObject<Objet_String>({ x, 0 }, { 2, 0 });
    t->Texte = text;
    t->mFont = font;
    t->Ep_Trait = 2.5;
    t->angle = -30;
    t->Option2 = option2;
    return t;
}

// One object of every kind a block holds.
void defineEveryKind()
{
    auto block = std::make_shared<DXF_Module::DXF_Block>();
    block->Name = QStringLiteral("K");
    block->LObjet.ResizeTo(-1);
    block->LObjet.Append(blockObject<Objet_Line>({ 0, 10 }, { 0, 5 }));
    block->LObjet.Append(blockObject<Objet_Oval>({ 1, 2 }, { 1, 3 }));
    block->LObjet.Append(blockObject<Objet_Arc>({ 0, 4, 90 }, { 0, 30, 0 }));
    auto round = blockObject<Objet_Polygon>({}, {});
    for (int i = 0; i <= 18; ++i) {
        round->LPointsX.Append(10 * std::cos(i * 0.35));
        round->LPointsY.Append(10 * std::sin(i * 0.35));
    }
    block->LObjet.Append(round);
    const QString marker = QStringLiteral("Def_Hachure_Vorkanda_QZ");
    block->LObjet.Append(blockText(marker, marker, 2, 0));
    auto hatch = blockObject<Objet_Texture>({ 0, 0 }, { 0, 0 });
    hatch->Tabx = { 0, 1, 0, 1 };
    hatch->Taby = { 0, 0, 1, 1 };
    block->LObjet.Append(hatch);
    block->LObjet.Append(blockText(QStringLiteral("Label\nsecond"), QStringLiteral("DejaVu Sans"), 0, 0));
    block->LObjet.Append(blockText(QStringLiteral("one\ntwo"), QStringLiteral("DejaVu Sans"), 0, -5));
    DXF_Module::DXF_Blocks.Append(block);
}

void startImport()
{
    using namespace DXF_Module;
    DXF_Scale = 1;
    DXF_LTScale = 1;
    DXF_LayerScale = 1;
    Fl_DXF_ModelSpace = true;
    Fl_DXF_PaperSpace = false;
    Fl_DXF_Hatches = true;
    Fl_DXF_InDimension = false;
    Fl_DXF_InXRef = false;
    DXF_Blocks.RemoveAll();
    DXF_XRefs.RemoveAll();
    DXF_NbLTypes = -1;
    DXF_NbLayers = 0;
    DXF_Take_Problems();
}

// Each INSERT of the bytes, read by the INSERT reader; the name it returns is the next pair.
void readInserts(const QByteArray& bytes)
{
    using namespace DXF_Module;
    DXF_Stream stream(bytes);
    Read_DXF_Pair(stream);
    while (!stream.EndOfFile()) {
        if (DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("INSERT")))
            DXF_Value = Read_DXF_Insert(stream);
        else
            Read_DXF_Pair(stream);
    }
}

void check(const WDessin& w, const QByteArray& bytes)
{
    if (w.Dim_Liste != w.Liste_Objet.LastIndex())
        vkfuzz::Echec("the object count and the object list differ", bytes);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Dessin* o = w.Liste_Objet(i).get();
        if (o == nullptr)
            vkfuzz::Echec("an empty entry in the object list", bytes);
        if (!std::isfinite(o->Min_x) || !std::isfinite(o->Min_y) || !std::isfinite(o->Max_x)
            || !std::isfinite(o->Max_y))
            vkfuzz::Echec("a placed object lies beyond the range of numbers", bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WDessin& w = vkfuzz::Dessin_Vide();
    startImport();
    defineEveryKind();
    {
        DXF_Module::DXF_Stream stream(bytes);
        DXF_Module::Read_DXF_Blocks(stream);
        DXF_Module::Read_DXF_Entities(stream);
    }
    readInserts(bytes);
    check(w, bytes);
    startImport();
    return 0;
}
