#pragma once

// The groups that the readers of one-line texts (TEXT, ATTRIB, ATTDEF) and of MTEXT read alike.

#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityGroups.h"

#include <QString>

#include <cstdint>

namespace DXF_Module {

// A text's style (group 7), insertion point (10, 20) and height (40), the point and the height
// converted for the target as the entity's lengths are.
struct DXF_Text_Place {
    // Group 7: the name kept by the readers' table of repeated names, which holds it until a later
    // text names another style; none when the text names none.
    const QString* style = nullptr;
    double x = 0, y = 0, height = 0;
    bool heightGiven = false;

    // The style's name, empty when the text names none.
    const QString& styleName() const
    {
        static const QString none;
        return style ? *style : none;
    }

    // Takes the current pair when its code is one of these groups.
    bool take(int64_t code, DXF_Entity& e)
    {
        switch (code) {
        case 7: {
            // The texts of a file name a few styles over and over.
            static DXF_Repeated_Name styles;
            style = &styles.of(DXF_Value);
            return true;
        }
        case 10:
            x = e.x();
            return true;
        case 20:
            y = e.y();
            return true;
        case 40:
            height = e.x();
            heightGiven = true;
            return true;
        default:
            return false;
        }
    }
};

} // namespace DXF_Module
