// PENDING: stand-in bodies of the members that the shape tools' finishing steps call and whose
// own subsystems are not built yet. The comment before each names the topic that owns it.

#include "drawing/WDessin.h"

// ---- PENDING: Text editing and find/replace. The plain text editor does not open; the text
// waits, empty, at NumStringEdit.
void WDessin::EditString_NoStyled(double) { }
