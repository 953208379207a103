// PENDING (command line and keyboard): the stand-in body of what the preferences reader uses of
// the command-line window. The command line replaces it.

#include "app/pending/Vorkanda_Pending_CommandLine.h"

namespace Module1 {

// PENDING: the command-line window does not exist yet.
void Montre_Command_Line() { }

} // namespace Module1
