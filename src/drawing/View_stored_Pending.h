#pragma once

// PENDING: the stored view comes with the stored views of scene rendering (its menu, showing and
// storing a view); until then it is the record the drawing file writes and reads.

#include <QString>

class View_stored {
public:
    QString name_view;
    double deltaX_view = 0.0; // scroll position, drawing units
    double deltaY_view = 0.0;
    double zoom_View = 0.0;
};
