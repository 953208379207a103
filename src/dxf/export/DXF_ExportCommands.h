#pragma once

// What the DXF and DWG export commands share.

class WDessin;

namespace DXF_Module {

// Sets DXF_AllLayers for an export of the window's drawing: true when every layer is visible or
// the user is not asked (a folder conversion); otherwise the answer of the scope window.
void Ask_Export_Scope(WDessin& window, bool askUser);

} // namespace DXF_Module
