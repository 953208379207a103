#pragma once

// A fixture for the application object's tests: a fresh Vorkanda with its services replaced by
// recorders, a scripted user interface, an error reporter that records tags, and the
// application left as the test found it.

#include "ApplicationAsFound.h"
#include "TestSupport.h"
#include "app/Vorkanda.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"

#include <QStringList>

#include <gtest/gtest.h>

class VorkandaTest : public vktest::ApplicationTest {
private:
    vktest::PalettePlaces savedPalettePlaces;

protected:
    VorkandaTest()
    {
        Module1::Cree_Reglages_Par_Defaut();
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported.append(tag); });
        app.Service.Do_OpenFile = [this](const vk::FileRef& file) { opened.append(file.Name()); };
        app.Service.Demande_Version = [](const QString&) {};
    }
    ~VorkandaTest() override
    {
        vk::setErrorReporter({});
        // The windows go while the application object is there; the rest of the application
        // comes back after the fixture (ApplicationTest).
        Module1::Dessin_Courant = nullptr;
        Module1::Dernier_Dessin = nullptr;
    }

    // A drawing window opened as the program opens one, hidden; it becomes the front drawing.
    static vk::Ref<WDessin> drawing() { return Module1::New_Dessin(false, true); }

    vk::ScopedUi ui;
    Vorkanda app;
    QStringList reported; // tags handed to the error logger
    QStringList opened; // names handed to Do_OpenFile, in order
};
