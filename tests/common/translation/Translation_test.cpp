#include "common/translation/Translation.h"

#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Accessor = QString (*)(const QString&);

struct DefaultCase {
    const char* name;
    Accessor accessor;
    QByteArray utf8;
};

// Texts whose defaults are easy to get wrong: line breaks, blanks at the ends, quotes,
// apostrophes, letters beyond ASCII, names that differ from their neighbours only in case.
// Expected bytes are written out so that the source encoding cannot hide a fault.
const DefaultCase defaultCases[] = {
    { "dc_OKButton", Translation::dc_OKButton, "OK" },
    { "dc_Dontsave", Translation::dc_Dontsave, "Don't save" },
    { "dc_About", Translation::dc_About, "About Vorkanda..." },
    { "dc_Data", Translation::dc_Data, "Data : " },
    { "dc_Arrowtype", Translation::dc_Arrowtype, "Arrow type : " },
    { "dc_Drawingmode", Translation::dc_Drawingmode, "Drawing mode : " },
    { "dc_Circlescenter", Translation::dc_Circlescenter, "Center " },
    { "dc_Cshift", Translation::dc_Cshift, "& shift =" },
    { "dc_mmeters", Translation::dc_mmeters, "millimeters" },
    { "dc_Accu0", Translation::dc_Accu0, "X" },
    { "dc_accu1", Translation::dc_accu1, "X.X" },
    { "dc_Layerslayout_2P", Translation::dc_Layerslayout_2P, "Layer's layouts : " },
    { "dc_Anglesingrades", Translation::dc_Anglesingrades, "Angles in grades :" },
    { "dc_Enterangles", Translation::dc_Enterangles,
        "Only enter angles between 0\xC2\xB0 and 180\xC2\xB0. Beyond 180\xC2\xB0 the angles entered will "
        "automatically be added to 180\xC2\xB0.\n" },
    { "dc_Arrowtool", Translation::dc_Arrowtool,
        "Arrow tool (Esc)\rTo select, move or modify objects.\rOr, with the Alt key, to move "
        "points." },
    { "dc_ParallelsTool", Translation::dc_ParallelsTool,
        "Parallels (M)\nClick with Alt key held down to display options.\nHolding the Alt key "
        "down when starting to draw Lines, Rectangles, Ovals and Polygons, will draw parallel figures as "
        "specified in the Parallels options." },
    { "dc_Backcolor", Translation::dc_Backcolor,
        "Back color.\rPress and hold the mouse button to modify the color." },
    { "dc_FileAuthorisationRead", Translation::dc_FileAuthorisationRead,
        "You can not read this file.\rCheck the authorizations!" },
    { "dc_Objects", Translation::dc_Objects, "Objects : " },
    { "dc_Chercher", Translation::dc_Chercher, "Find :" },
    { "dc_Menu_UnLock", Translation::dc_Menu_UnLock, "UnLock" },
    { "dc_ListLayer", Translation::dc_ListLayer,
        "List of layers, use the buttons to add or delete a layer, or to change the order of layers. You "
        "can also change the order of the layer with the mouse, just click and drag a layer." },
    { "dc_Menu_Outils", Translation::dc_Menu_Outils, "\"Tools\" menu..." },
    { "dc_traducteur", Translation::dc_traducteur, "\xC2\xA0" },
    { "dc_ScaleTo", Translation::dc_ScaleTo, " to" },
    { "dc_Saved_Files", Translation::dc_Saved_Files, "Saved Files " },
    { "dc_ErrorWritingFile", Translation::dc_ErrorWritingFile, "The file could not be written." },
    { "dc_circle_3pts", Translation::dc_circle_3pts, "Circle by 3 points" },
    { "dc_Bezier", Translation::dc_Bezier, "B\xC3\xA9zier" },
    // The reading window's steps, as a damaged file leaves them on screen.
    { "dc_ReadingHeader", Translation::dc_ReadingHeader, "Reading the header\xE2\x80\xA6" },
    { "dc_ReadingObjects", Translation::dc_ReadingObjects, "Reading the objects\xE2\x80\xA6" },
    { "dc_pdfImport1", Translation::dc_pdfImport1, "objects, equivalent to " },
    { "dc_pdfimport2", Translation::dc_pdfimport2, " lines, imported in " },
    { "dc_TextWStool", Translation::dc_TextWStool,
        "Text with spline and line tool.\nClick with Alt key held down to display options." },
    { "dc_helpFontDialog", Translation::dc_helpFontDialog,
        "If you click with the Alt key down in a checkbox, all fonts will be selected or unselected. "
        "0123456789" },
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(Translation, DefaultTextsAreExact)
{
    for (const DefaultCase& c : defaultCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.accessor(QString()).toUtf8(), c.utf8);
    }
    EXPECT_EQ(Translation::dc_Bezier().size(), 6);
    // The about window replaces the first "xxx" by the version.
    EXPECT_TRUE(Translation::dc_Version().startsWith(QStringLiteral("Version xxx - ")));
    // The first layer of a new drawing and the DXF reader compose the same name.
    EXPECT_EQ(Translation::dc_Layer() + QStringLiteral("0"), QStringLiteral("Layer0"));
}

// English puts no blank before an exclamation or a question mark ("Enter a value > 0!"), where
// French typography does.
TEST(Translation, NoDefaultTextPutsABlankBeforeAnExclamationOrQuestionMark)
{
    static const QRegularExpression blankBefore(QStringLiteral("\\s[!?]"));
    for (const Translation::NamedText& text : Translation::allTexts())
        EXPECT_FALSE(text.defaultText.toString().contains(blankBefore))
            << text.fullName.toString().toStdString();
}

TEST(Translation, TableHoldsEveryTextOnceUnderItsFullName)
{
    const auto texts = Translation::allTexts();
    EXPECT_EQ(texts.size(), 830u);
    QSet<QString> foldedNames;
    for (const Translation::NamedText& text : texts) {
        const QString fullName = text.fullName.toString();
        SCOPED_TRACE(fullName.toStdString());
        EXPECT_TRUE(fullName.startsWith(QStringLiteral("Translation.dc_")));
        // No two names may differ only in case.
        EXPECT_FALSE(foldedNames.contains(fullName.toLower()));
        foldedNames.insert(fullName.toLower());
        EXPECT_FALSE(text.defaultText.isEmpty());
        EXPECT_LE(text.defaultText.toUtf8().size(), 228);
    }
}

TEST(Translation, CatalogueOfTheLanguageReplacesSomeTextsAndKeepsTheOthers)
{
    // "qx" is a language of its own, so the catalogue is read for the first time here.
    const QString folder = vk::userDataFolder().Child(QStringLiteral("translations")).NativePath();
    writeFile(folder + QStringLiteral("/qx.catalogue"),
        "# a test catalogue\r\n"
        "Translation.dc_OKButton\tD'accord\r\n"
        "Translation.dc_MOther\tAutre\\r\\n...\n"
        "Translation.dc_NoSuchText\tnever asked for\r"
        "a damaged line without a tab\n"
        "Translation.dc_CancelButton\t\n");

    EXPECT_EQ(Translation::dc_OKButton(QStringLiteral("qx")), QStringLiteral("D'accord"));
    EXPECT_EQ(Translation::dc_MOther(QStringLiteral("qx")), QStringLiteral("Autre\r\n..."));
    // Missing and empty translations leave the default text; a text sharing its default with a
    // translated one stays separate.
    EXPECT_EQ(Translation::dc_CancelButton(QStringLiteral("qx")), QStringLiteral("Cancel"));
    EXPECT_EQ(Translation::dc_Other(QStringLiteral("qx")), QStringLiteral("Other..."));
    EXPECT_EQ(Translation::dc_Apply(QStringLiteral("qx")), QStringLiteral("Apply"));
    // A regional language falls back on its general catalogue.
    EXPECT_EQ(Translation::dc_OKButton(QStringLiteral("qx-ZZ")), QStringLiteral("D'accord"));

    // A text stays the same for the whole run, so that texts compared with earlier ones match.
    writeFile(folder + QStringLiteral("/qx.catalogue"), "Translation.dc_OKButton\tChanged\n");
    EXPECT_EQ(Translation::dc_OKButton(QStringLiteral("qx")), QStringLiteral("D'accord"));

    // The system's language has no catalogue here: every text is its default.
    EXPECT_EQ(Translation::dc_OKButton(), QStringLiteral("OK"));
}
