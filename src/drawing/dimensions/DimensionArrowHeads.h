#pragma once

// The creation methods take a new line's or arc's arrow heads from the attributes palette. While
// a dimension's objects are made the palette holds the dimension style's head at both ends; the
// user's own heads are kept aside and given back when the scope ends, on every way out,
// an exception included, so a failed dimension never leaves the palette with the style's heads.

#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/Ref.h"

class PaletteArrowsAsStyle {
public:
    explicit PaletteArrowsAsStyle(const vk::Ref<TArrow>& styleHead)
        : mBegin(vk::Ref<TArrow>::make())
        , mEnd(vk::Ref<TArrow>::make())
    {
        const vk::Ref<Attribut_Palette>& palette = Module1::Palette_Attributs;
        mBegin->Affecte_avec(palette->ArrowBegin);
        mEnd->Affecte_avec(palette->ArrowEnd);
        try {
            palette->ArrowBegin->Affecte_avec(styleHead);
            palette->ArrowEnd->Affecte_avec(styleHead);
        } catch (...) {
            giveBack();
            throw;
        }
    }
    ~PaletteArrowsAsStyle() { giveBack(); }
    PaletteArrowsAsStyle(const PaletteArrowsAsStyle&) = delete;
    PaletteArrowsAsStyle& operator=(const PaletteArrowsAsStyle&) = delete;

private:
    void giveBack() noexcept
    {
        const vk::Ref<Attribut_Palette>& palette = Module1::Palette_Attributs;
        restore(palette ? palette->ArrowBegin : nullptr, mBegin);
        restore(palette ? palette->ArrowEnd : nullptr, mEnd);
    }
    // A head the palette no longer holds has nothing to get back.
    static void restore(const vk::Ref<TArrow>& head, const vk::Ref<TArrow>& saved) noexcept
    {
        if (head)
            head->Affecte_avec(saved);
    }

    vk::Ref<TArrow> mBegin;
    vk::Ref<TArrow> mEnd;
};
