#pragma once

// The program's own texture blocks. The export writes each texture area as a block "Texture" n
// of LINE entities in file coordinates, with its base point at the origin, placed once by an
// INSERT at the origin with no scale, turn or grid. Such an insert is read back as the one
// texture area it was: its segments, the insert's layer, colour and width, and the dash of the
// block's lines. Any other insert of any block is placed as a block.

#include <QString>

#include <cstdint>

namespace DXF_Module {

// What an INSERT of the drawing gives, as read (x and y unscaled) and with its colour and width
// worked out as for the objects it places.
struct DXF_Texture_Insert {
    QString name;
    double x = 0, y = 0, sx = 1, sy = 1, angle = 0;
    double extrusion = 1; // -1: mirrored
    int64_t columns = 1, rows = 1;
    int64_t layer = 0;
    int64_t colour = 7;
    double width = 0.01;
    QString hexColour = QString(); // the custom colour text of colour -1
};

// Appends the texture area when the insert places a texture block of the program; false, with
// nothing done, for any other insert.
bool DXF_Place_Texture_Block(const DXF_Texture_Insert& insert);

} // namespace DXF_Module
