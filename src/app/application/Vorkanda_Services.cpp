// The services the application object calls on other subsystems: the openers, new drawings,
// the clipboard picture reader and the version request. The object calls them only through
// Vorkanda::Service, so tests can stand in for them.

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_FileOpen.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "dxf/import/DXF_Import.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/VectorShapes.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

void Vorkanda::Services_Par_Defaut()
{
    Service.New_Dessin = [](bool show, bool plan) { return Module1::New_Dessin(show, plan); };

    Service.Test_and_Open = &Module1::Test_and_Open;
    Service.Do_OpenFile = &Module1::Do_OpenFile;
    Service.Do_OpenVRKDFile = &Module1::Do_OpenVRKDFile;
    Service.Do_Open_DWg_DXF_File = &DXF_Module::Do_Open_DWg_DXF_File;

    Service.Lit_Dessin
        = [](WDessin& window, const vk::FileRef& file) { return window.Open_File(file, false); };
    Service.Exporte_DWG = [](WDessin& window) { return window.DoSaveasDWGfile(false); };
    Service.Importe_PDF_Annote
        = [](WDessin& window, const vk::FileRef& file) { window.ImportPDFtoAnnotate(file); };
    Service.Importe_PDF_Edite
        = [](WDessin& window, const vk::FileRef& file) { return window.ImportPDFtoEdit(file); };

    Service.Lit_Image_Vectorielle = &vk::ReadSvgPicture;
    Service.A_Des_Formes = [](const std::shared_ptr<vk::Picture>& picture) {
        return picture != nullptr && picture->Objects != nullptr;
    };

    // The scratch drawing: hidden, filled from the picture, copied from and put away again,
    // without a question and whatever drawings are open.
    Service.Copie_Image_Vectorielle = [this](const std::shared_ptr<vk::Picture>& picture) {
        const vk::Ref<WDessin> previous = Module1::Dessin_Courant;
        vk::Ref<WDessin> scratch = Service.New_Dessin(false, true);
        if (!scratch)
            return;
        scratch->ImportPicture(picture);
        // The new objects join their layer's run, so that selecting everything reaches them.
        scratch->Ordonne_Liste();
        scratch->Select_All();
        scratch->Liste_Copy();
        Module1::Abandonne_Fenetre_Dessin(scratch, previous);
    };

    Service.Demande_Version = [](const QString& url) {
        auto* downloader = new FileDownloader;
        downloader->Send(QStringLiteral("GET"), url, FileDownloader::Delai_Secondes);
    };

    // Drawing windows in the frame, then those open as windows of their own.
    Service.Fenetres_Dessin = [this]() {
        QList<WDessin*> windows;
        if (MDI_Area) {
            for (QMdiSubWindow* sub : MDI_Area->subWindowList(QMdiArea::CreationOrder)) {
                if (auto* window = qobject_cast<WDessin*>(sub->widget()))
                    windows.append(window);
            }
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<WDessin*>(widget);
            if (window != nullptr && window->isVisible() && !windows.contains(window))
                windows.append(window);
        }
        return windows;
    };
}
