/*
 * Passes each request made through the services interface on to the Vorkanda object, its Service
 * member or the recent-files routines, keeping no state but the reference to the application. The
 * object registers itself on construction, so the application must outlive it.
 */
#include "app/application/ApplicationServices.h"

#include "app/Vorkanda.h"
#include "app/preferences/Module1_OpenRecent.h"

#include <QMdiArea>

ApplicationServices::ApplicationServices(Vorkanda& app)
    : mApp(app)
{
    application::Install(this);
}

// The test protects a successor: if A is installed, then B, destroying A finds B installed and
// leaves it there. Without it, B would be unregistered while still alive.
ApplicationServices::~ApplicationServices()
{
    if (application::Installed() == this)
        application::Install(nullptr);
}

QMdiArea* ApplicationServices::DrawingWindowArea() const
{
    return mApp.MDI_Area.data();
}

vk::Ref<WDessin> ApplicationServices::NewDrawing(bool show, bool plan)
{
    return mApp.Service.New_Dessin(show, plan);
}

void ApplicationServices::OpenDwgOrDxf(const vk::FileRef& file, const QString& extension)
{
    mApp.Service.Do_Open_DWg_DXF_File(file, extension);
}

vk::FileRef ApplicationServices::ConverterProgram() const
{
    return mApp.DXF_Converter();
}

bool ApplicationServices::RequestQuit()
{
    return mApp.Demande_Quitter();
}

void ApplicationServices::RefreshMenus()
{
    mApp.Event_MenuBarSelected();
}

void ApplicationServices::AddRecentFile(const vk::FileRef& file)
{
    Module1::Update_OpenRecent(file);
}

void ApplicationServices::SetRecentFileCount(int64_t count)
{
    Module1::Change_Nb_Files_OpenRecent(count);
}

void ApplicationServices::RefreshRecoveryCopies()
{
    mApp.RefreshRecoveryCopies(false);
}
