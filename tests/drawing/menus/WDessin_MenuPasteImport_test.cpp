// Paste special's roads and frame, and the import of a picture into the active layer.

#include "drawing/WindowEvents_TestSupport.h"

#include "app/menus/Menu.h"

#include "dialogs/document/DialImportPicture.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/files/LineStreams.h"
#include "platform/graphics/Picture.h"
#include "platform/text/Base64.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// The lines the drawing file holds for an object.
QStringList recordLines(Objet_Dessin& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        vk::LineWriter writer(&buffer);
        object.Fichier_Texte2(writer);
        writer.Commit();
    }
    return QString::fromLatin1(buffer.data()).split(QRegularExpression(QStringLiteral("[\r\n]+")));
}

class PasteSpecial : public WindowEvents {
protected:
    vktest::Kept option { Module1::PasteSpecial_Option };
    PasteSpecial()
    {
        Module1::PasteSpecial_Option = 0;
        // One rectangle (0, 0)-(40, 30) in the object clipboard.
        w().Add_Rect(0, 0, 40, 30, 1, 0, 0, false, 100, 100);
        w().Ordonne_Liste();
        w().NbSelected = 1;
        w().Liste_Selected.ResizeTo(1);
        w().Liste_Selected(1) = 1;
        w().Liste_Copy();
        w().Deselect_All(true);
    }
    // The user's part in the paste special window.
    void answer(const std::function<void(vk::WindowScript&)>& play)
    {
        play(ui.ui().answerWindow(QStringLiteral("DialOptionPasteSpecial")));
    }
    // Edit > Paste special, as the user opens the Edit menu and chooses it.
    void pasteSpecial()
    {
        Menu& bar = *app.Menus->Bar;
        bar.Refresh();
        QAction* item = bar.Item(QStringLiteral("EditPasteSpecial"));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }
    // A pointer move over the surface with no button held, then a click there.
    void moveAndClick(QPoint at)
    {
        QMouseEvent move(
            QEvent::MouseMove, at, w().Canvas1->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w().Canvas1, &move);
        QTest::mouseClick(w().Canvas1, Qt::LeftButton, Qt::NoModifier, at);
    }
    std::vector<double> corners(int64_t i) const
    {
        const Objet_Dessin& o = *w().Liste_Objet(i);
        return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    }
    const Objet_Dessin& frame() const { return *w().Liste_Objet(0); }
};

TEST_F(PasteSpecial, CancelChangesNothingButTheToolAndKeepsTheAnchor)
{
    tool(3, 256);
    answer([](vk::WindowScript& s) { s.check("CheckBox1").check("Pos_Ancrage(3)").press("PushButton2"); });
    const int64_t states = w().Array_UndoData.Count();
    pasteSpecial();
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(w().Dim_Liste, 1);
    EXPECT_EQ(w().Array_UndoData.Count(), states);
    EXPECT_FALSE(WDessinEventsProbe::PasteSpecial(w()));
    EXPECT_EQ(Module1::PasteSpecial_Ancrage, 3);
}

TEST_F(PasteSpecial, NoOptionIsAPlainPasteWithOneUndoStep)
{
    answer([](vk::WindowScript& s) {
        s.check("CheckBox1", false).check("CheckBox4", false).check("CheckBox2", false).press("PushButton1");
    });
    const int64_t states = w().Array_UndoData.Count();
    pasteSpecial();
    EXPECT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(w().NbSelected, 1);
    EXPECT_EQ(w().Array_UndoData.Count(), states + 1);
}

// "At mouse": the frame of the clipboard's box waits at the mouse by the anchor; nothing is
// pasted before the click.
TEST_F(PasteSpecial, AtMouseTheFrameIsPlacedByTheAnchor)
{
    w().Coef_Zoom = 2;
    w().deltax = 10;
    w().deltay = 20;
    QCursor::setPos(w().Canvas1->mapToGlobal(QPoint(300, 200)));
    if (w().Canvas1->mapFromGlobal(QCursor::pos()) != QPoint(300, 200))
        GTEST_SKIP() << "the platform does not move the mouse";
    const struct {
        int64_t anchor;
        double x0, y0, x1, y1;
    } cases[] = { { 0, 120, 65, 160, 95 }, { 1, 140, 80, 180, 110 }, { 4, 100, 50, 140, 80 } };
    for (const auto& c : cases) {
        answer([&](vk::WindowScript& s) {
            s.check("CheckBox1").check("CheckBox2", false);
            s.check(QStringLiteral("Pos_Ancrage(%1)").arg(c.anchor)).press("PushButton1");
        });
        pasteSpecial();
        EXPECT_EQ(Module1::PasteSpecial_Option, 1);
        EXPECT_TRUE(WDessinEventsProbe::PasteSpecial(w()));
        EXPECT_EQ(w().Dim_Liste, 1);
        EXPECT_EQ(frame().LPointsX(0), c.x0) << c.anchor;
        EXPECT_EQ(frame().LPointsY(0), c.y0) << c.anchor;
        EXPECT_EQ(frame().LPointsX(1), c.x1) << c.anchor;
        EXPECT_EQ(frame().LPointsY(1), c.y1) << c.anchor;
        WDessinEventsProbe::PasteSpecial(w()) = false;
    }
}

// In a workbook a turned page turns the frame: the clipboard's own box, a quarter turn about
// its centre. In a plan the same boxes leave it as it is.
TEST_F(PasteSpecial, ATurnedPageTurnsTheFrameInAWorkbookOnly)
{
    for (const bool plan : { false, true }) {
        w().Fl_Plan = plan;
        answer([](vk::WindowScript& s) {
            s.check("CheckBox1").check("CheckBox2").check("CheckBox3").press("PushButton1");
        });
        pasteSpecial();
        EXPECT_EQ(Module1::PasteSpecial_Option, 7);
        const double width = frame().LPointsX(1) - frame().LPointsX(0);
        const double height = frame().LPointsY(1) - frame().LPointsY(0);
        EXPECT_EQ(width, plan ? 40 : 30);
        EXPECT_EQ(height, plan ? 30 : 40);
        WDessinEventsProbe::PasteSpecial(w()) = false;
    }
}

TEST_F(PasteSpecial, TheThirdBoxCountsOnlyWithTheSecond)
{
    answer([](vk::WindowScript& s) {
        s.check("CheckBox2").check("CheckBox3").check("CheckBox2", false);
        s.check("CheckBox4").check("CheckBox1").check("CheckBox1", false).press("PushButton1");
    });
    pasteSpecial();
    EXPECT_EQ(Module1::PasteSpecial_Option, 0);
    EXPECT_EQ(ui.ui().unansweredCount(), 0);
}

// "At mouse": nothing is pasted until the click, which puts the chosen anchor of the objects
// where the pointer is.
TEST_F(PasteSpecial, AtMouseTheClickPlacesTheObjectsByTheAnchor)
{
    answer([](vk::WindowScript& s) {
        s.check("CheckBox1")
            .check("CheckBox2", false)
            .check("Pos_Ancrage(1)")
            .press("PushButton1"); // top left
    });
    pasteSpecial();
    EXPECT_EQ(w().Dim_Liste, 1);
    moveAndClick(QPoint(200, 150));
    ASSERT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(corners(2), (std::vector<double> { 200, 150, 240, 180 }));
    EXPECT_FALSE(WDessinEventsProbe::PasteSpecial(w()));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(' ').toStdString();
}

// At the mouse with the centre anchor and the scale question answered "Yes": the objects, drawn
// at 1/50 and pasted onto a layer at 1/100, come at half their size, centred on the click.
TEST_F(PasteSpecial, AtMouseAfterRescalingTheAnchorStaysOnTheClick)
{
    Module1::Palette_Outils->Liste_Copie(1)->Ech_Obj = 50;
    w().Tab_Layers(0)->Scale = 100;
    answer([](vk::WindowScript& s) {
        s.check("CheckBox1").check("CheckBox2", false).check("Pos_Ancrage(0)").press("PushButton1");
    });
    ui.ui().answerMessage(vk::MessageButton::Action); // the scale question, at the click
    pasteSpecial();
    moveAndClick(QPoint(250, 125));
    ASSERT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(corners(2), (std::vector<double> { 240, 117.5, 260, 132.5 }));
}

// "On the drawing" with the centre anchor pastes at once, centred on the page.
TEST_F(PasteSpecial, OnTheDrawingTheObjectsGoToTheAnchorOfThePage)
{
    w().Largeur_Dessin_initiale = 400;
    w().Hauteur_Dessin_initiale = 300;
    answer([](vk::WindowScript& s) {
        s.check("CheckBox4").check("CheckBox2", false).check("Pos_Ancrage(0)").press("PushButton1");
    });
    pasteSpecial();
    ASSERT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(corners(2), (std::vector<double> { 180, 135, 220, 165 }));
}

// "Through layers" with "Create missing layers": the objects keep their place and go to a new
// layer named after the one they were copied from.
TEST_F(PasteSpecial, ThroughLayersAMissingLayerIsCreated)
{
    w().Tab_Layers(0)->NameLayer = QStringLiteral("Walls"); // the copy came from "Layer0"
    answer([](vk::WindowScript& s) {
        s.check("CheckBox1", false).check("CheckBox2").check("CheckBox3").press("PushButton1");
    });
    pasteSpecial();
    ASSERT_EQ(w().Tab_Layers.Count(), 2);
    EXPECT_EQ(w().Tab_Layers(1)->NameLayer, QStringLiteral("Layer0"));
    ASSERT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(w().Liste_Objet(2)->Num_Layer, 1);
    EXPECT_EQ(corners(2), (std::vector<double> { 0, 0, 40, 30 }));
}

class ImportPicture : public WindowEvents {
protected:
    ImportPicture()
    {
        // Three layers of one line each; the first is active.
        while (w().Tab_Layers.LastIndex() < 2)
            w().New_Layer(true, true);
        for (int64_t layer = 0; layer <= 2; ++layer) {
            w().Actif_Layer = layer;
            w().Add_Line(0, 0, 10, 10, static_cast<double>(layer + 1), 7, false, false, false, 100);
        }
        w().Ordonne_Liste();
        w().Actif_Layer = 0;
        w().Reset_UndoData();
        photo = dir.filePath(QStringLiteral("photo.jpg"));
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(photo, "JPG");
    }
    // The user answers the options window with Return (by reference) or Escape (in the file);
    // `label` keeps the size it showed.
    void answerInFile(bool byReference)
    {
        scripted()
            .answerWindow(QStringLiteral("DialImportPicture"))
            .key(byReference ? Qt::Key_Return : Qt::Key_Escape);
        shownSize = std::make_unique<ShownSize>(label);
    }
    // Reads the size label of the options window as it comes on screen.
    class ShownSize : public QObject {
    public:
        explicit ShownSize(QString& label)
            : mLabel(label)
        {
            qApp->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("DialImportPicture"))
                mLabel = static_cast<DialImportPicture*>(watched)->Label5.text();
            return false;
        }

    private:
        QString& mLabel;
    };
    vk::ScriptedUi& scripted() { return ui.ui(); }

    QTemporaryDir dir;
    QString photo;
    QString label;
    std::unique_ptr<ShownSize> shownSize;
};

TEST_F(ImportPicture, APictureStoredInTheFileJoinsTheActiveLayer)
{
    scripted().answerFile(photo);
    answerInFile(false);
    EXPECT_TRUE(w()._FileImportPicture_Action());

    ASSERT_EQ(w().Dim_Liste, 4);
    auto* picture = dynamic_cast<Objet_Picture*>(w().Liste_Objet(2).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->LPointsX(0), 50);
    EXPECT_EQ(picture->LPointsY(0), 50);
    EXPECT_EQ(picture->LPointsX(1), 450);
    EXPECT_EQ(picture->LPointsY(1), 350);
    EXPECT_TRUE(picture->Texte.isEmpty());
    const QStringList lines = recordLines(*picture);
    EXPECT_TRUE(lines.contains(QStringLiteral("String_Picture")));
    EXPECT_TRUE(lines.contains(QStringLiteral("The_End")));
    EXPECT_EQ(w().Tab_Layers(0)->nombre_object, 2);
    EXPECT_EQ(w().Tab_Layers(1)->first_object, 3);
    EXPECT_EQ(w().Tab_Layers(2)->first_object, 4);
    EXPECT_EQ(w().Liste_Objet(3)->Ep_Trait, 2);
    EXPECT_EQ(w().NbSelected, 1);
    EXPECT_EQ(w().Liste_Selected(1), 2);
    EXPECT_TRUE(picture->isSelected);
    const auto opened = vk::Picture::Open(photo);
    EXPECT_EQ(
        label, QString::number(vk::EncodeBase64(opened->ToData(QStringLiteral("PNG")), 76).size() / 1000));
    EXPECT_EQ(w().Array_UndoData.Count(), 2);
    EXPECT_EQ(Module1::Dernier_Dossier.NativePath(), dir.path());
    EXPECT_EQ(scripted().unansweredCount(), 0);
    ASSERT_EQ(scripted().requests().size(), 2); // the file, then the options window
    EXPECT_EQ(scripted().requests()[1].title, "Imported picture...");
}

TEST_F(ImportPicture, AReferencedPictureKeepsItsPath)
{
    w().Actif_Layer = 2;
    scripted().answerFile(photo);
    answerInFile(true);
    EXPECT_TRUE(w()._FileImportPicture_Action());
    auto* picture = dynamic_cast<Objet_Picture*>(w().Liste_Objet(4).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Texte, photo);
    const QStringList lines = recordLines(*picture);
    const auto block = lines.indexOf(QStringLiteral("String_Pathname"));
    ASSERT_GE(block, 0);
    EXPECT_EQ(lines.value(block + 1), photo);
    EXPECT_EQ(w().Tab_Layers(2)->nombre_object, 2);
    EXPECT_EQ(w().Tab_Layers(1)->first_object, 2);
}

// Cancelling or a file that is no picture leaves the drawing, its undo history and its
// modified mark as they were; the unreadable file is reported.
TEST_F(ImportPicture, CancelAndUnreadableFilesChangeNothing)
{
    w().Add_Line(0, 0, 5, 5, 9, 7, false, false, false, 100);
    w().Empile_Undo();
    w()._EditUndo_Action();
    ASSERT_EQ(w().Array_RedoData.Count(), 1);
    const bool modified = w().Fl_Fichiermodifie;

    scripted().answerFile(QString());
    EXPECT_TRUE(w()._FileImportPicture_Action());
    EXPECT_EQ(scripted().beepCount(), 1);

    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    scripted().answerFile(broken);
    scripted().answerMessage(vk::MessageButton::Action);
    EXPECT_TRUE(w()._FileImportPicture_Action());
    EXPECT_EQ(scripted().requests().last().kind, vk::ScriptedUi::Kind::Message);

    EXPECT_EQ(w().Dim_Liste, 3);
    EXPECT_EQ(w().Array_UndoData.Count(), 1);
    EXPECT_EQ(w().Array_RedoData.Count(), 1);
    EXPECT_EQ(w().Fl_Fichiermodifie, modified);
    for (const auto& request : scripted().requests())
        EXPECT_NE(request.kind, vk::ScriptedUi::Kind::Window);
}

// The bytes of a literal, the zeros inside it included.
template <size_t N> QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

// Files of a few bytes whose headers claim pictures of gigabytes (100,000 pixels square, or the
// largest a GIF or a JPEG can say) are refused from their size, with the message of a file that is
// no picture, before any pixel is made; the drawing stays as it was.
TEST_F(ImportPicture, APictureHeaderClaimingGigabytesIsRefusedWithAMessage)
{
    const auto be32 = [](quint32 v) -> QByteArray {
        const char bytes[] = { char(v >> 24), char(v >> 16), char(v >> 8), char(v) };
        return QByteArray(bytes, 4);
    };
    const auto le16 = [](quint16 v) -> QByteArray {
        const char bytes[] = { char(v), char(v >> 8) };
        return QByteArray(bytes, 2);
    };
    const auto le32 = [&](quint32 v) -> QByteArray { return le16(quint16(v)) + le16(quint16(v >> 16)); };
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xffffffffu;
        for (const char b : bytes) {
            c ^= quint8(b);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const QByteArray ihdr = QByteArray("IHDR") + be32(100000) + be32(100000) + raw("\x08\x02\0\0\0");
    const QByteArray png = raw("\x89PNG\r\n\x1a\n") + be32(13) + ihdr
        + be32(crc(ihdr))
        + be32(2) + raw("IDAT\x78\x9c") + be32(0);
    const QByteArray bmp = QByteArray("BM") + le32(54) + le32(0) + le32(54) + le32(40) + le32(100000)
        + le32(100000) + le16(1) + le16(24) + le32(0) + le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0);
    const QByteArray gif = QByteArray("GIF89a") + le16(65535) + le16(65535) + raw("\0\0\0,\0\0\0\0")
        + le16(65535) + le16(65535) + raw("\0\x02\x02\x44\x01\0;");
    const QByteArray jpeg = raw("\xff\xd8\xff\xc0\0\x11\x08\xff\xff\xff\xff\x03"
                                "\x01\x11\0\x02\x11\0\x03\x11\0\xff\xd9");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = { { "huge.png", png }, { "huge.bmp", bmp }, { "huge.gif", gif }, { "huge.jpg", jpeg } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const qsizetype asked = scripted().requests().size();
        scripted().answerFile(path);
        scripted().answerMessage(vk::MessageButton::Action);
        EXPECT_TRUE(w()._FileImportPicture_Action());
        ASSERT_EQ(scripted().requests().size(), asked + 2) << "the file, then the message";
        EXPECT_EQ(scripted().requests().last().kind, vk::ScriptedUi::Kind::Message);
        EXPECT_TRUE(scripted().requests().last().message.Message.contains(QLatin1String(c.name)));
        EXPECT_EQ(w().Dim_Liste, 3);
        EXPECT_EQ(w().Array_UndoData.Count(), 1);
    }
}

} // namespace
