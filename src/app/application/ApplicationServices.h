#pragma once

// The application's side of the door below it (common/AppServices.h): the application object's
// answers to what the floors below ask. Each Vorkanda makes one and installs it for as long as
// it is the application object.

#include "common/AppServices.h"

class Vorkanda;

class ApplicationServices final : public application::Services {
public:
    // Installs the services of `app`; they go again with this object, when they are still the
    // installed ones.
    explicit ApplicationServices(Vorkanda& app);
    ~ApplicationServices();
    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;

    QMdiArea* DrawingWindowArea() const override;
    vk::Ref<WDessin> NewDrawing(bool show, bool plan) override;
    void OpenDwgOrDxf(const vk::FileRef& file, const QString& extension) override;
    vk::FileRef ConverterProgram() const override;
    bool RequestQuit() override;
    void RefreshMenus() override;
    void AddRecentFile(const vk::FileRef& file) override;
    void SetRecentFileCount(int64_t count) override;
    void RefreshRecoveryCopies() override;

private:
    Vorkanda& mApp;
};
