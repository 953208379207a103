#pragma once

// What the tests of the text share: a text object made the way the text tool makes one.
//
// nouveauTexte needs a front drawing window (CreateST styles the text in its scratch area), so
// use it inside a modeltest::DessinTest.

#include "model/texts/Objet_String.h"
#include "platform/base/Ref.h"

#include <QRectF>
#include <QString>

#include <cstdint>

namespace stringtest {

// Defaults, the characters, the box (top-left and bottom-right corners), the size, font and the
// style and alignment codes; then Min_Max and CreateST. The layout is left to the first drawing.
inline vk::Ref<Objet_String> nouveauTexte(const QString& texte, const QRectF& box, double size = 12.0,
    const QString& font = QStringLiteral("DejaVu Sans"), int64_t option1 = 0, int64_t option2 = 0)
{
    auto t = vk::Ref<Objet_String>::make();
    t->Constructor(nullptr);
    t->Texte = texte;
    t->LPointsX = vk::Array<double> { box.left(), box.right() };
    t->LPointsY = vk::Array<double> { box.top(), box.bottom() };
    t->Ep_Trait = size;
    t->mFont = font;
    t->Option1 = option1;
    t->Option2 = option2;
    t->Min_Max();
    t->CreateST();
    return t;
}

} // namespace stringtest
