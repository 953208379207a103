// PENDING (user scripts): the stand-in body of the drawing-window member that the user scripts
// will provide: running the chosen script on the drawing. It does nothing; the user scripts
// replace this file.

#include "drawing/WDessin.h"

void WDessin::Call_RBScript() { }
