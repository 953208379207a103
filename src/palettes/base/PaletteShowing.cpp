/*
 * Keeps one shared waiting list, which Montre_Palette fills while a Demarrage_Palettes object
 * lives and which that object's destructor empties. Outside that span a call changes the widget's
 * visibility at once.
 */
#include "palettes/base/PaletteShowing.h"

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// While the program starts: the palettes to show when it has started, in the order asked.
struct Attente {
    bool demarrage = false;
    std::vector<QPointer<QWidget>> aMontrer;
};

Attente& attente()
{
    static Attente state;
    return state;
}

} // namespace

void Module1::Montre_Palette(QWidget* palette, bool visible)
{
    if (palette != nullptr)
        Montre_Palette(*palette, visible);
}

void Module1::Montre_Palette(QWidget& palette, bool visible)
{
    Attente& a = attente();
    // Dropping any earlier entry keeps a palette from waiting twice and lets a hide during
    // start-up cancel a show.
    std::erase_if(a.aMontrer, [&](const QPointer<QWidget>& p) { return p == &palette; });
    if (visible && a.demarrage)
        a.aMontrer.emplace_back(&palette);
    else
        palette.setVisible(visible);
}

Module1::Demarrage_Palettes::Demarrage_Palettes()
{
    attente().demarrage = true;
}

Module1::Demarrage_Palettes::~Demarrage_Palettes()
{
    Attente& a = attente();
    a.demarrage = false;
    // The list is moved out with the flag already down, so a Montre_Palette call made while a
    // palette is being shown acts at once and leaves the loop's vector alone.
    const std::vector<QPointer<QWidget>> waiting = std::move(a.aMontrer);
    a.aMontrer.clear();
    // A QPointer turns null when its widget is deleted, so a palette destroyed while waiting is
    // skipped.
    for (const QPointer<QWidget>& palette : waiting) {
        if (palette)
            palette->show();
    }
}
