/*
 * Defines the shared variables; zero stands until a phase sets them.
 */
#include "dxf/DXF_SharedState.h"

namespace DXF_Module {

double DXF_Scale = 0;
double DXF_LTScale = 0;
int64_t DXF_Handle = 0;

} // namespace DXF_Module
