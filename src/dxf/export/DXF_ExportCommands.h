#pragma once

// What the DXF and DWG export commands share.

class WDessin;

namespace DXF_Module {

// Sets DXF_AllLayers for an export of the window's drawing: true when every layer is visible or
// the user is not asked (a folder conversion); otherwise the answer of the scope window.
void Ask_Export_Scope(WDessin& window, bool askUser);

// Tells the user what the file just written left out of the drawing (its pictures, which a DXF
// file of the program cannot hold), in one message; says nothing when nothing was left out.
void Tell_What_Was_Left_Out();

} // namespace DXF_Module
