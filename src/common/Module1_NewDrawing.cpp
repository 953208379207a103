#include "common/Module1_NewDrawing.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/ErrorGuard.h"

#include <QPointer>

namespace Module1 {

namespace {

// The window as a shared reference. The last reference deletes it later, from the event loop,
// since it may go inside one of the window's own events; a window Qt has already deleted (its
// frame closed it) is not deleted again.
vk::Ref<WDessin> Reference_Fenetre(WDessin* window)
{
    QPointer<WDessin> alive(window);
    return vk::Ref<WDessin>(std::shared_ptr<WDessin>(window, [alive](WDessin*) {
        if (alive)
            alive->deleteLater();
    }));
}

} // namespace

vk::Ref<WDessin> New_Dessin(bool show, bool plan)
{
    // Counted before anything else, so that the window's opening event names it by its number.
    Nb_Dessins += 1;
    const vk::Ref<WDessin> previous = Dessin_Courant;
    try {
        const vk::Ref<WDessin> window = Reference_Fenetre(new WDessin);
        // The opening event makes the window Dessin_Courant, which takes the window's shared
        // reference: it exists only once the constructor has returned, so the event is raised
        // here, right after construction, and not by the constructor.
        Dessin_Courant = window;
        try {
            window->Open_Controls();
            window->Event_Opening();
            window->Init_Dessin(plan);
            window->Init_Data_Cote();
            if (show) {
                window->show();
                window->UpdateWPictAndRedraw();
            }
        } catch (...) {
            // A half-made window is no drawing: the front drawing stays the one it was.
            if (Dessin_Courant == window)
                Dessin_Courant = previous;
            throw;
        }
        return window;
    }
    VK_CATCH("Module1:New_Dessin", vk::Ref<WDessin>())
}

} // namespace Module1
