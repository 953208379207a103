#pragma once

// The door from the floors below the application (the drawing window, the palettes, the windows,
// the file readers and writers) to the application object: what they ask of it, as a small
// interface that the application implements and installs for as long as it lives
// (app/application/ApplicationServices.h). The helpers below are what callers call. While no
// application is installed (a test that makes a drawing window without one, a tool), each does
// nothing and answers as a program without an application would: no frame, no converter, no new
// window.

#include "platform/base/Ref.h"
#include "platform/files/FileRef.h"

#include <QString>

#include <cstdint>

class QMdiArea;
class WDessin;

namespace application {

class Services {
public:
    // The frame's area that holds the drawing windows; nullptr when the program runs without
    // its frame.
    virtual QMdiArea* DrawingWindowArea() const = 0;
    // A new drawing window of the user's, shown or hidden, a plan or a workbook; nil when it
    // could not be made.
    virtual vk::Ref<WDessin> NewDrawing(bool show, bool plan) = 0;
    // Opens a DWG or DXF file in a new window; `extension` is the end of its name (".dwg").
    virtual void OpenDwgOrDxf(const vk::FileRef& file, const QString& extension) = 0;
    // The DXF/DWG converter program; nil when there is none.
    virtual vk::FileRef ConverterProgram() const = 0;
    // The request to quit, as the frame's close box makes it; whether the run ends.
    virtual bool RequestQuit() = 0;
    // Brings the menus' states and lists up to date for the front drawing, as when the menu bar
    // opens.
    virtual void RefreshMenus() = 0;
    // The file of a drawing window that closes goes into the recent-files list; and the number
    // of files that list keeps, as the user sets it.
    virtual void AddRecentFile(const vk::FileRef& file) = 0;
    virtual void SetRecentFileCount(int64_t count) = 0;
    // Brings the recovery copies of the drawings with changes up to date (at the periodic
    // save's moments), without taking a text being typed from its editor.
    virtual void RefreshRecoveryCopies() = 0;

protected:
    ~Services() = default;
};

// The installed services, or nullptr; Install(nullptr) takes them away.
Services* Installed();
void Install(Services* services);

QMdiArea* DrawingWindowArea();
vk::Ref<WDessin> NewDrawing(bool show, bool plan);
void OpenDwgOrDxf(const vk::FileRef& file, const QString& extension);
vk::FileRef ConverterProgram();
bool RequestQuit();
void RefreshMenus();
void AddRecentFile(const vk::FileRef& file);
void SetRecentFileCount(int64_t count);
void RefreshRecoveryCopies();

} // namespace application
