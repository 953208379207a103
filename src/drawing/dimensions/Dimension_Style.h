#pragma once

// What every dimension builder takes from the dimension style besides its lengths: the text
// style flags of Cote_Option1, the text of an angle, and the style's arrow head lent to the
// attributes palette while dimension lines are made (the creation of a line copies the palette's
// heads).

#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>

class Data_Cote;
class TArrow;

namespace Cotation {

struct StyleTexte {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
};

// The sum of 2 for bold, 3 for italic and 4 for underline; 8 and any other sum that is none of
// these is plain.
StyleTexte Style_Texte(int64_t option1);

// The text of an angle of `degrees` (its size) in the style's unit and format.
QString Texte_Angle(const Data_Cote& style, double degrees);

// Puts the style's arrow head into the palette's ArrowBegin and ArrowEnd for its lifetime and
// gives the palette its own heads back when it ends, also when an error ends the dimension
// part-way: the user's choice of arrow heads is never lost.
class FlechesDuStyle {
public:
    explicit FlechesDuStyle(const Data_Cote& style);
    // The same with a head of the style's (an angular dimension's, a radius's).
    explicit FlechesDuStyle(const vk::Ref<TArrow>& styleHead);
    ~FlechesDuStyle();
    FlechesDuStyle(const FlechesDuStyle&) = delete;
    FlechesDuStyle& operator=(const FlechesDuStyle&) = delete;

private:
    void Rend() noexcept;

    vk::Ref<TArrow> mDebut;
    vk::Ref<TArrow> mFin;
};

} // namespace Cotation
