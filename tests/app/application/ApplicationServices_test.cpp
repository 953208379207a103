// What the floors below ask of the application: the application object's own answers while it
// lives, and none once it has gone.

#include "app/Vorkanda.h"
#include "common/AppServices.h"
#include "drawing/WDessin.h"

#include <QMdiArea>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ApplicationServices, AreTheApplicationsForAsLongAsItLives)
{
    ASSERT_EQ(application::Installed(), nullptr);
    QStringList asked;
    {
        Vorkanda app;
        ASSERT_NE(application::Installed(), nullptr);
        app.Service.New_Dessin = [&](bool show, bool plan) {
            asked.append(QStringLiteral("new %1 %2").arg(show).arg(plan));
            return vk::Ref<WDessin>();
        };
        app.Service.Do_Open_DWg_DXF_File = [&](const vk::FileRef& file, const QString& extension) {
            asked.append(QStringLiteral("open %1 %2").arg(file.Name(), extension));
        };
        app.Chemin_Convertisseur = QStringLiteral(VK_FAKE_CONVERTER);

        application::NewDrawing(false, true);
        application::OpenDwgOrDxf(vk::FileRef(QStringLiteral("/plans/site.dxf")), QStringLiteral(".dxf"));
        EXPECT_EQ(asked, QStringList({ QStringLiteral("new 0 1"), QStringLiteral("open site.dxf .dxf") }));
        ASSERT_TRUE(app.DXF_Converter().isValid());
        EXPECT_EQ(application::ConverterProgram().NativePath(), app.DXF_Converter().NativePath());
        EXPECT_EQ(application::DrawingWindowArea(), app.MDI_Area.data());
    }
    // Gone with it: what the floors below ask now reaches no application.
    EXPECT_EQ(application::Installed(), nullptr);
    asked.clear();
    EXPECT_FALSE(application::NewDrawing(true, true));
    application::OpenDwgOrDxf(vk::FileRef(QStringLiteral("/plans/site.dxf")), QStringLiteral(".dxf"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(application::ConverterProgram().isValid());
    EXPECT_EQ(application::DrawingWindowArea(), nullptr);
}

} // namespace
