// PENDING (user scripts): the stand-in body of the routine that reads the user's scripts at
// start-up. It leaves the program in the state that the routine's absence gives: no scripts.

#include "app/pending/Vorkanda_Pending_UserScripts.h"

// PENDING: until the scripts are read the list stays empty.
void Module1::Load_Scripts() { }
