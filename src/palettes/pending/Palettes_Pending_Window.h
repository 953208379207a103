#pragma once

// PENDING (palettes not built yet): the window that stands in for a palette until that palette is
// built, so that every palette global holds a window: an empty tool window, hidden until shown,
// which the application hides, shows and closes with the built palettes. A global left nil is a
// palette that is not made; the program makes none of these stand-ins, tests do.

#include <QWidget>

class Palette_En_Attente : public QWidget {
public:
    Palette_En_Attente()
        : QWidget(nullptr, Qt::Tool)
    {
    }
};
