/*
 * Each helper reads one pointer at call time and either forwards to it or gives an empty answer.
 * The pointer is not owned, so whoever installs an object must take it away before that object
 * dies.
 */
#include "common/AppServices.h"

namespace application {

namespace {

Services* gInstalled = nullptr;

} // namespace

Services* Installed()
{
    return gInstalled;
}

void Install(Services* services)
{
    // The last call wins: a second object replaces the first, and null clears whichever one is
    // installed.
    gInstalled = services;
}

QMdiArea* DrawingWindowArea()
{
    return gInstalled ? gInstalled->DrawingWindowArea() : nullptr;
}

vk::Ref<WDessin> NewDrawing(bool show, bool plan)
{
    return gInstalled ? gInstalled->NewDrawing(show, plan) : vk::Ref<WDessin>();
}

void OpenDwgOrDxf(const vk::FileRef& file, const QString& extension)
{
    if (gInstalled)
        gInstalled->OpenDwgOrDxf(file, extension);
}

vk::FileRef ConverterProgram()
{
    return gInstalled ? gInstalled->ConverterProgram() : vk::FileRef();
}

bool RequestQuit()
{
    // False tells the caller that the run goes on.
    return gInstalled ? gInstalled->RequestQuit() : false;
}

void RefreshMenus()
{
    if (gInstalled)
        gInstalled->RefreshMenus();
}

void AddRecentFile(const vk::FileRef& file)
{
    if (gInstalled)
        gInstalled->AddRecentFile(file);
}

void SetRecentFileCount(int64_t count)
{
    if (gInstalled)
        gInstalled->SetRecentFileCount(count);
}

void RefreshRecoveryCopies()
{
    if (gInstalled)
        gInstalled->RefreshRecoveryCopies();
}

} // namespace application
