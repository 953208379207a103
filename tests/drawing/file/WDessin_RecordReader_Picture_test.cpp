// Picture records: the angle by version, built-in names, named files and the question for a
// missing one, the program's picture folder, embedded pictures and a block the file ends in.

#include "fileio/DrawingWindowFixture.h"

#include "model/pictures/Objet_Picture.h"
#include "platform/text/Base64.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Picture.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

class PictureRecords : public DrawingWindowTest {
protected:
    // A picture record: its angle, then the lines after the opposite corner; closing lines after.
    static QStringList record(const QString& angle, const QStringList& lines)
    {
        return QStringList { "6", angle, "1", "1 60", "0", "0", "40", "30" } + lines
            + QStringList { "0", "0 0", "0", "0" };
    }
    Objet_Picture& image(int64_t i) { return objet<Objet_Picture>(i); }
    static QString png(QRgb colour)
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(colour);
        return vk::EncodeBase64(vk::Picture(image).ToData());
    }
};

TEST_F(PictureRecords, AngleByVersionAndBuiltInNames)
{
    ASSERT_TRUE(litTexte(fichier("4.1", 1, record("30", { "String_Pathname", "murh" }))));
    EXPECT_EQ(image(1).angle, 0);
    EXPECT_EQ(image(1).Texte, "murh");
    EXPECT_EQ(image(1).TrLine, 100); // a 4.1 colour line holds the index alone
    EXPECT_TRUE(image(1).MPict);

    w = nouvelleFenetre();
    ASSERT_TRUE(litTexte(fichier("4.2", 1, record("30", { "String_Pathname", "DSigma" }))));
    EXPECT_EQ(image(1).angle, 30);
    EXPECT_EQ(image(1).TrLine, 60);

    // Files up to 3.1 name the picture on the line after the corner.
    w = nouvelleFenetre();
    ASSERT_TRUE(litTexte(fichier("3.0", 1, record("0", { "DGamma" }))));
    EXPECT_EQ(image(1).Texte, "DGamma");
    EXPECT_EQ(scripted().beepCount(), 0);
}

// Two records naming the same missing file: one question; a cancelled question keeps the name
// on the placeholder, so that the drawing still refers to its picture.
TEST_F(PictureRecords, MissingFileIsAskedForOnce)
{
    QTemporaryDir folder;
    QImage(3, 3, QImage::Format_RGB32).save(folder.filePath("found.png"));
    scripted().answerFile(folder.filePath("found.png"));
    const QString missing = folder.filePath("gone.png");
    ASSERT_TRUE(litTexte(fichier("5.40", 2,
        record("0", { "String_Pathname", missing }) + record("0", { "String_Pathname", missing }))));
    EXPECT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(image(1).Texte, folder.filePath("found.png"));
    EXPECT_EQ(image(2).Texte, folder.filePath("found.png"));
    EXPECT_EQ(image(2).MPict->Width(), 3);

    w = nouvelleFenetre();
    ASSERT_TRUE(litTexte(fichier("5.40", 1, record("0", { "String_Pathname", missing }))));
    EXPECT_EQ(scripted().beepCount(), 1 + 2);
    EXPECT_EQ(image(1).Texte, missing);
    EXPECT_TRUE(image(1).MPict);
}

TEST_F(PictureRecords, NamesInTheProgramsPictureFolder)
{
    const vk::FileRef folder = vk::documentsFolder().Child("Vorkanda").Child("SoutPICT");
    QDir().mkpath(folder.NativePath());
    QImage(4, 4, QImage::Format_RGB32).save(folder.Child("wall.png").NativePath());
    ASSERT_TRUE(litTexte(fichier("5.40", 2,
        record("0", { "String_Pathname", ":SoutPICT:wall.png" })
            + record("0", { "String_Pathname", "SoutPICT/wall.png" }))));
    EXPECT_EQ(image(1).MPict->Width(), 4);
    EXPECT_EQ(image(2).MPict->Width(), 4);
    EXPECT_EQ(scripted().requests().size(), 0);
}

TEST_F(PictureRecords, EmbeddedPicturesByVersion)
{
    const QString pixels = png(qRgb(200, 10, 10));
    ASSERT_TRUE(litTexte(
        fichier("4.5", 1, record("0", { "String_Picture", pixels.left(20), pixels.mid(20), "The_End" }))));
    EXPECT_EQ(image(1).MPict->image().pixel(1, 1), qRgb(200, 10, 10));
    EXPECT_TRUE(image(1).Texte.isEmpty());

    QByteArray raw("\x01\0\0\0\x01\0\0\0", 8);
    raw += QByteArray("\x05\x06\x07", 3) + QByteArray(13, 'x');
    w = nouvelleFenetre();
    ASSERT_TRUE(
        litTexte(fichier("4.03", 1, record("0", { "String_Picture", vk::EncodeBase64(raw, 0), "The_End" }))));
    EXPECT_EQ(image(1).MPict->image().pixel(0, 0), qRgb(5, 6, 7));
}

// A drawing someone sent, whose pictures are SVG naming a picture of the user's by its path
// (embedded) or by its name beside the SVG (a picture file the drawing names): the user's
// picture is neither shown nor kept in the next save, which writes the pictures' pixels.
TEST_F(PictureRecords, AnSvgPictureShowsNoFileOfTheUsers)
{
    QTemporaryDir folder;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(folder.filePath("private.png")));
    const auto svg = [](const QString& address) {
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" height=\"8\">"
                              "<rect width=\"8\" height=\"8\" fill=\"#00ff00\"/>"
                              "<image width=\"8\" height=\"8\" xlink:href=\"%1\"/></svg>")
            .arg(address)
            .toUtf8();
    };
    QFile named(folder.filePath("plan.svg"));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.write(svg("private.png"));
    named.close();

    ASSERT_TRUE(litTexte(fichier("5.40", 2,
        record("0", { "String_Picture", vk::EncodeBase64(svg(folder.filePath("private.png"))), "The_End" })
            + record("0", { "String_Pathname", named.fileName() }))));
    for (int64_t i : { 1, 2 }) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(image(i).MPict);
        EXPECT_EQ(image(i).MPict->image().pixel(4, 4), qRgb(0, 255, 0));
    }
}

// A block the file ends in is a cut record: nothing of it stays, and no placeholder asks for
// a picture.
TEST_F(PictureRecords, TruncatedBlockEndsWithTheFile)
{
    QStringList lines { "6", "0", "1", "1 100", "0", "0", "40", "30", "String_Picture", "AAAA" };
    EXPECT_FALSE(litTexte(fichier("5.40", 1, lines)));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(scripted().beepCount(), 0);
    EXPECT_EQ(damage, QStringLiteral("the file ends inside it"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// An embedded PDF this build cannot show keeps its document, so that saving writes it back.
TEST_F(PictureRecords, EmbeddedPdfIsKept)
{
    ASSERT_TRUE(litTexte(fichier("5.40", 1, record("0", { "String_Pdf", "JVBERi0x", "LjQK", "The_End" }))));
    EXPECT_EQ(image(1).pdf_data, "JVBERi0x LjQK");
}

} // namespace
