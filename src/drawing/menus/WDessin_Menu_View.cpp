// The Window and Views menus' commands on the drawing: zooming, storing the current view under a
// name, and the drawing's working time.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "dialogs/options/Dialog_Name_View.h"
#include "drawing/render/View_stored.h"
#include "platform/base/Ticks.h"
#include "platform/ui/Ui.h"

bool WDessin::_MZoomIn_Action()
{
    DoZoomIn(2.0, true);
    return true;
}

bool WDessin::_MZoomOut_Action()
{
    DoZoomOut(0.5);
    return true;
}

bool WDessin::_MZoomDrawing_Action()
{
    DoZoomDrawing();
    return true;
}

bool WDessin::_MZoomObjects_Action()
{
    DoZoomObjects();
    return true;
}

// "View n", n one more than the number of stored views, or the next number that no stored view
// bears (letter case ignored).
QString WDessin::Nom_Vue_Proposee() const
{
    const auto nameFor = [](int64_t number) -> QString {
        return Translation::dc_View() + QLatin1Char(' ') + QString::number(number);
    };
    int64_t number = Views_stored.LastIndex() + 2;
    QString proposal = nameFor(number);
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& view : Views_stored) {
            if (view->name_view.compare(proposal, Qt::CaseInsensitive) == 0) {
                taken = true;
                proposal = nameFor(++number);
                break;
            }
        }
    }
    return proposal;
}

// The view-name window, shown without waiting, stores the view on OK.
bool WDessin::_MViews_Add_Action()
{
    Dialog_Name_View& window = Dialog_Name_View::Instance();
    window.TextField1.setText(Nom_Vue_Proposee());
    window.Show();
    return true;
}

// Shows the time the drawing's window has been active. The clock stops while the message is
// shown. Always false: nothing else answers the item.
bool WDessin::_WindowsInfo_Action()
{
    Cumule_Temps_Actif(vk::Ticks());
    const int64_t hours = Elapsed_Time / 3600;
    const int64_t rest = Elapsed_Time - 3600 * hours;
    const int64_t minutes = rest / 60;
    const int64_t seconds = rest - 60 * minutes;
    vk::ui().msgBox(Translation::dc_ElapsedTime().arg(hours).arg(minutes).arg(seconds));
    Debut_Temps_Actif(vk::Ticks());
    return false;
}
