#pragma once

// The check that the object list and the layers' runs agree (see WDessin_LayerList.cpp), for
// the callers that receive a drawing whose list may have been worked on from outside: a user
// script's run, and the tests.

class WDessin;

// Whether the count is the list's and each layer's run of objects follows the one before and
// holds its own objects only. The start of an empty layer counts too when `emptyStarts` is set:
// a reading places it, a layer added since keeps the start it was made with.
bool Runs_Coherents(const WDessin& w, bool emptyStarts);
