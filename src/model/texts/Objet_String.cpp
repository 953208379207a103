// The text: copy, attribute setters, kind and name.

#include "model/texts/Objet_String.h"

#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"

#include "platform/base/BlockPool.h"

#include <cmath>
#include <memory>
#include <new>

const Objet_String::Mise_En_Page Objet_String::Page_Vide {};

void Objet_String::Cree_Page()
{
    void* block = vk::BlockPool::allocate(sizeof(Mise_En_Page));
    mPage.reset(new (block) Mise_En_Page());
}

void Objet_String::Libere_Page::operator()(Mise_En_Page* block) const noexcept
{
    block->~Mise_En_Page();
    vk::BlockPool::deallocate(block, sizeof(Mise_En_Page));
}

// The copy takes the text's own attributes, styles them uniformly and then takes the source's
// styled text over that, so that per-run styles survive. The layout is not copied: the copy is
// laid out afresh when first drawn.
void Objet_String::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_4Poignees::Constructor(source);
        const auto* text = Source_Du_Genre<Objet_String>(source);
        if (!text)
            return;
        mFont = text->mFont;
        Option1 = text->Option1;
        Option2 = text->Option2;
        angle = text->angle;
        Texte = text->Texte;
        // The copy takes the source's styled form as it is, so restyling it from the attributes
        // first would be undone at once; it keeps the runs already read from that form, and lays
        // itself out at its first drawing.
        mRTFData = text->mRTFData;
        Ecrit_Rare(&Champs_Rares::pasLignes, text->OwnLinePitch());
        if (text->Page().mStyledCache || A_Une_Page())
            Page_Ecrite().mStyledCache = text->Page().mStyledCache;
        fl_doCalcul = true;
    }
    VK_CATCH("Objet_String:Constructor")
}

// The three setters change only the attribute: the styled text keeps its runs until the caller
// runs CreateST.
void Objet_String::AFont(const QString& fontName)
{
    Marque_Change();
    mFont = fontName;
}

void Objet_String::AOption1(int64_t option)
{
    Marque_Change();
    Option1 = Option_Tenue(option);
}

void Objet_String::AOption2(int64_t option)
{
    Marque_Change();
    Option2 = Option_Tenue(option);
}

void Objet_String::SetOwnLinePitch(double pitch)
{
    // A pitch that is no length is none: the font's.
    if (!(pitch > 0) || !std::isfinite(pitch))
        pitch = 0.0;
    if (pitch == OwnLinePitch())
        return;
    Marque_Change();
    Ecrit_Rare(&Champs_Rares::pasLignes, pitch);
    Range_Rares();
    fl_doCalcul = true;
}

int64_t Objet_String::Return_type()
{
    return Code_Objet::String;
}

QString Objet_String::Return_Name()
{
    return Translation::dc_Text();
}

void Objet_String::DessineNew(vk::Graphics&, int64_t, int64_t, double) { }
