#pragma once

// The arrow heads of the kinds that carry a start head (FlecheD) and an end head (FlecheF): the
// segment and the composed line, the arc, and the point-list kinds. One routine gives them
// their heads, so that every kind keeps heads of its own and never holds another's.

#include "platform/base/IndexedRef.h"
#include "platform/base/Ref.h"
#include "platform/base/SlimRef.h"

class TArrow;

// Gives `head` the values of `arrow`: nil, or a head of type 0, removes the head; otherwise the
// head (made when there is none) takes a copy of arrow's values. A later call overwrites the
// values of the head already held, so holders of that head see the change. For the kinds'
// references to heads, vk::SlimRef and vk::IndexedRef.
template <class Head> void Affecte_Fleche(Head& head, const vk::Ref<TArrow>& arrow);

// The body of AArrow for those kinds: the start head when atStart, the end head when atEnd;
// with both set, each end gets its own copy.
template <class Head>
void Affecte_Fleches(Head& start, Head& end, const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd);

// Scales the heads a kind holds with the object: a head has one size along the line, whatever
// its direction, so it takes the mean of the two factors.
void Echelle_Fleches(
    const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end, double factorX, double factorY);
