/*
 * Checks the registered file types: their order and properties, the dialog filters made from their
 * names, and the type found for a file name. The fixture runs both initialisers before each test,
 * because the groups and lookups rest on what they register.
 */
#include "common/FileTypes.h"

#include <gtest/gtest.h>

namespace {

class FileTypesTest : public ::testing::Test {
protected:
    FileTypesTest()
    {
        Init_FileTypes();
        Init_FileTypes_Drawing();
    }
    static QStringList names(const QList<FileTypeRef>& list)
    {
        QStringList n;
        for (const FileTypeRef& t : list)
            n << t->Name;
        return n;
    }
};

TEST_F(FileTypesTest, TheGroupsHoldTheirTypesInOrder)
{
    EXPECT_EQ(names(FileTypes_All()),
        (QStringList { "Document DXF", "*.*", "text/plain", "image", "Document DWG", "application/pdf" }));
    EXPECT_EQ(names(FileTypes_Drawing_All()), (QStringList { "Document VRKD", "Modele MVRKD" }));
    EXPECT_EQ(FileType_PDF()->MacType, "PDF");
    EXPECT_EQ(FileType_PDF()->UTI, "com.adobe.pdf");
    EXPECT_EQ(FileType_PDF()->ConformsTo, "public.composite-content, public.data");
    EXPECT_EQ(FileType_DXF()->ConformsTo, ", public.data");
    EXPECT_TRUE(FileType_VRKD()->Imported);
    EXPECT_TRUE(FileType_Text()->MIMEType.isEmpty());
    EXPECT_EQ(FileType_Text()->ExtensionList().size(), 18);
    // Two calls must give the same object, not two equal ones.
    EXPECT_EQ(FileType_Image(), FileType_Image());
}

TEST_F(FileTypesTest, ADialogFilterOffersTheExtensionsOfTheTypesItNames)
{
    const QList<vk::FileFilter> image = FileTypes::Filters(QStringLiteral("image"));
    ASSERT_EQ(image.size(), 1);
    EXPECT_EQ(
        image[0].Extensions, (QStringList { "jpe", "jpeg", "jpg", "gif", "pict", "pic", "pct", "bmp" }));
    EXPECT_EQ(FileTypes::Filters(*FileType_DXF())[0].Extensions, (QStringList { "dxf", "DXF" }));

    // The Open command's own text: only the types registered under those names are offered.
    const QList<vk::FileFilter> open = FileTypes::Filters(QStringLiteral("VRKD;MVRKD;DXF;*.*"));
    // The types are registered as "Document VRKD", "Modele MVRKD" and "Document DXF", so the short
    // words match none of them. Only "*.*" is left, whose empty extension list sets no restriction
    // by extension.
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].Name, "*.*");
    EXPECT_TRUE(open[0].Extensions.isEmpty());
}

// The answer is the type's Name, or an empty string if no extension matches exactly. So "plan.PDF"
// finds nothing while "site.DXF" is found, since that type lists both "dxf" and "DXF".
TEST_F(FileTypesTest, AFileHasTheTypeOfItsExtensionWithItsCase)
{
    const struct {
        const char* file;
        const char* type;
    } cases[] = {
        { "plan.pdf", "application/pdf" },
        { "plan.PDF", "" },
        { "photo.png", "" },
        { "photo.jpg", "image" },
        { "site.DXF", "Document DXF" },
        { "house.vrkd", "Document VRKD" },
        { "part.MVRKD", "Modele MVRKD" },
        { "notes.txt", "text/plain" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTypes::TypeOf(QString::fromLatin1(c.file)), QString::fromLatin1(c.type)) << c.file;
}

} // namespace
