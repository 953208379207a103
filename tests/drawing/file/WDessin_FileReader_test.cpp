// Opening drawings: what the reader takes from each section, the repairs it makes, damaged
// files, and the round trip of a saved drawing.

#include "fileio/FileTestSupport.h"

#include "TestSupport.h"
#include "support/GlobalsAsFound.h"
#include "support/ManualClock.h"

#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "drawing/file/Module1_FileOpen.h"
#include "drawing/render/View_stored.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layout.h"
#include "model/pictures/Objet_Picture.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/FreedMemory.h"
#include "platform/files/UserFolders.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"
#include "platform/text/Base64.h"
#include "platform/text/Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

class ReaderTest : public FileTest {
protected:
    // Opens the file through the file-open entry; the window it opened, or nil.
    vk::Ref<WDessin> ouvre(const QString& name)
    {
        Module1::Dernier_Dessin = nullptr;
        Module1::Do_OpenVRKDFile(vk::FileRef(path(name)));
        return Module1::Dernier_Dessin;
    }

    // A drawing with non-default values in every section the file holds.
    vk::Ref<WDessin> dessinComplet()
    {
        auto w = nouveau(false);
        auto second = std::make_shared<Layer>();
        second->Init(20, QStringLiteral("Étage 2"));
        second->Couleur = -1;
        second->hexCouleur = QStringLiteral("&h00FF8800");
        second->Fl_Color = true;
        w->Tab_Layers.Append(second);
        auto a = segment(*w, 10, 20, 30, 40, 0);
        a->Ep_Trait = 0.25;
        a->CLine = -1;
        a->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
        a->TrLine = 40;
        a->APointille(true, vk::Array<double> { 6, 3, 1, 3, 2 });
        a->isGrouped = true;
        // Numbered as a reading renumbers groups, so that a saved copy matches byte for byte.
        a->Num_Group = vk::Array<int64_t> { 1, 2 };
        a->isLocked = true;
        a->FlecheD = vk::Ref<TArrow>::make();
        a->FlecheD->Affecte(5, 4, 6, 30, true, 3, 2);
        a->FlecheF = vk::Ref<TArrow>::make();
        a->FlecheF->Affecte(2, 8, 8, 45, false, 1, 0);
        auto b = segment(*w, 2834.6456692913384, 0.1 + 0.2, 50, 60, 1);
        b->Ech_Obj = 20;

        auto layout = std::make_shared<Layout>();
        layout->Name = QStringLiteral("Plans");
        layout->Activ_Layer = 1;
        layout->Tab_Num_Layers = vk::Array<int64_t> { 0, 1 };
        w->Layers_Layout.Append(layout);
        w->Activ_Layout = 0;
        auto view = std::make_shared<View_stored>();
        view->name_view = QStringLiteral("Détail A");
        view->deltaX_view = -12.5;
        view->deltaY_view = 7;
        view->zoom_View = 2.5;
        w->Views_stored.Append(view);

        Data_Prefs& p = *w->w_Data_Prefs;
        p.pas_Grille = 2.5;
        p.grid_Color = -1;
        p.grid_hexColor = QStringLiteral("&h00FF0000");
        p.unite = 1000;
        p.nb_virgule = 2;
        p.s_DFName = QStringLiteral("DejaVu Sans");
        Data_Cote& c = *w->w_Data_Cote;
        c.Cote_TextFont = QStringLiteral("Times New Roman");
        c.Cote_TextSize = 14;
        c.Cote_LineSize = 0.5;
        c.Cote_Frac_Denominator = 32;
        c.Cote_AdText_R = QStringLiteral("R = ");
        c.Cote_AdText_D = QStringLiteral("Ø ");
        c.Cote_Flag_RD_G = true;
        c.mPointille->Affecte({ 4, 2 });
        c.Cote_Fleche->Affecte(3, 7, 3, 22.5, true, 2, 1);
        w->Cahier_Intitule2 = QStringLiteral(" of 9");
        w->MySetupString = QStringLiteral("printer=Office\npaper=A3");
        w->fl_AttrFreeLine = 1;
        return w;
    }
};

// ---- Reading a hand-made file

TEST_F(ReaderTest, ObjectsAtNegativeCoordinatesMoveOntoTheSheet)
{
    const QByteArray record = "1\r\n1\r\n1\r\n7 100\r\n-20\r\n15\r\n80\r\n60\r\n0\r\n0 0\r\n0\r\n0\r\n";
    ecrit("h.vrkd", "VRKD\r\n5.40\r\n1\r\n" + record);
    auto w = ouvre("h.vrkd");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 1);
    const Objet_Dessin& line = *w->Liste_Objet(1);
    EXPECT_EQ(line.LPointsX(0), 0);
    EXPECT_EQ(line.LPointsY(0), 15);
    EXPECT_EQ(line.LPointsX(1), 100);
    EXPECT_EQ(line.LPointsY(1), 60);
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->Array_UndoData.Count(), 1);
    EXPECT_EQ(w->MyFile.Name(), QStringLiteral("h.vrkd"));
    EXPECT_TRUE(w->isVisible());
    // The window shrinks to the drawing, but not below its minimum size.
    EXPECT_EQ(w->size(), w->minimumSize());
    EXPECT_FALSE(DialogRead::Existe());
    EXPECT_EQ(ui->beepCount(), 0);

    w->Enregistre_Fichier(false, false, false);
    const QStringList l = lignes("h.vrkd");
    EXPECT_TRUE(l[3 + 12 + 2 + 15].startsWith(QStringLiteral("110 "))) << l[32].toStdString();
    EXPECT_TRUE(l[3 + 12 + 2 + 16].startsWith(QStringLiteral("70 "))) << l[33].toStdString();

    // The same record announced as one of five: two beeps, the label says so, the line is read.
    ecrit("cut.vrkd", "VRKD\r\n5.40\r\n5\r\n" + record);
    Module1::Dernier_Dessin = nullptr;
    auto cut = vk::Ref<WDessin>(Module1::New_Dessin(false, true));
    ASSERT_TRUE(cut->Open_File(vk::FileRef(path("cut.vrkd")), true));
    EXPECT_EQ(cut->Dim_Liste, 1);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_TRUE(DialogRead::Instance().Label1.text().contains(QStringLiteral("missing")));
}

// The memory of a drawing closed just before goes back once the program has been left alone,
// and a reading counts as work: the quiet starts again at its end, so that the return neither
// falls into the reading nor follows right after it.
TEST_F(ReaderTest, AReadingPutsOffTheReturnOfAClosedDrawingsMemory)
{
    const QByteArray bytes = "VRKD\r\n5.40\r\n1\r\n1\r\n1\r\n1\r\n7 100\r\n-20\r\n15\r\n80\r\n60\r\n0\r\n0 0\r\n0\r\n0\r\n";
    auto w = vk::Ref<WDessin>(Module1::New_Dessin(false, true));
    vktest::ManualClock clock;
    int returned = 0;
    vk::ReturnMemoryOfAGoneDrawingWhenIdle([&] { ++returned; });
    clock.advance(1400);
    ASSERT_TRUE(w->Open_File(bytes, vk::FileRef(path("opened.vrkd")), false));
    clock.advance(1400);
    EXPECT_EQ(returned, 0);
    clock.advance(200);
    EXPECT_EQ(returned, 1);
}

TEST_F(ReaderTest, BytesInMemoryReadAsTheFileTheyAreGivenFor)
{
    const QByteArray record = "1\r\n1\r\n1\r\n7 100\r\n-20\r\n15\r\n80\r\n60\r\n0\r\n0 0\r\n0\r\n0\r\n";
    ecrit("h.vrkd", "VRKD\r\n5.40\r\n1\r\n" + record);
    auto fromFile = vk::Ref<WDessin>(Module1::New_Dessin(false, true));
    ASSERT_TRUE(fromFile->Open_File(vk::FileRef(path("h.vrkd")), true));
    // Bound to a file that is not there: the bytes are what is read.
    auto fromBytes = vk::Ref<WDessin>(Module1::New_Dessin(false, true));
    ASSERT_TRUE(
        fromBytes->Open_File("VRKD\r\n5.40\r\n1\r\n" + record, vk::FileRef(path("elsewhere.vrkd")), true));
    EXPECT_EQ(fromBytes->MyFile.Name(), QStringLiteral("elsewhere.vrkd"));
    EXPECT_EQ(fromBytes->WName, QStringLiteral("elsewhere.vrkd"));
    ASSERT_EQ(fromBytes->Dim_Liste, 1);
    EXPECT_EQ(fromBytes->Liste_Objet(1)->LPointsX(1), fromFile->Liste_Objet(1)->LPointsX(1));
    EXPECT_EQ(fromBytes->Liste_Objet(1)->LPointsY(0), fromFile->Liste_Objet(1)->LPointsY(0));
    EXPECT_EQ(fromBytes->Array_UndoData.Count(), 1);
    EXPECT_EQ(ui->beepCount(), 0);

    // Bytes cut inside their objects open what was read, bound to no file, as a cut file does.
    auto cut = vk::Ref<WDessin>(Module1::New_Dessin(false, true));
    ASSERT_TRUE(cut->Open_File("VRKD\r\n5.40\r\n5\r\n" + record, vk::FileRef(path("cut.vrkd")), true));
    EXPECT_EQ(cut->Dim_Liste, 1);
    EXPECT_FALSE(cut->MyFile.isValid());
    EXPECT_EQ(ui->beepCount(), 2);
}

TEST_F(ReaderTest, TheWorkbookVersionLineAndTheModelFlag)
{
    auto book = nouveau(false);
    sauveSous(*book, "book");
    auto back = ouvre("book.vrkd");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Fl_Plan);
    EXPECT_TRUE(back->Cahier_Fl_NPage);
    EXPECT_TRUE(back->Cahier_Fl_Sauf1);
    EXPECT_EQ(back->Cahier_Intitule, QStringLiteral("Page "));
    EXPECT_EQ(back->Cahier_Number, 1);
    EXPECT_EQ(back->Cahier_Position, 4);
    EXPECT_EQ(back->WName, QStringLiteral("book.vrkd"));
    EXPECT_EQ(back->windowTitle(), QStringLiteral("book.vrkd-Page 1"));

    // A model opens untitled, so that saving it asks for a name.
    sauveSous(*book, "m", true);
    auto model = ouvre("m.mvrkd");
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->MyFile.isValid());
    EXPECT_TRUE(model->WName.startsWith(Translation::dc_defautfilename()));
}

// What the settings section repairs and how it reads older or shorter lines.
TEST_F(ReaderTest, SettingsLinesAreReadByTheirVersionAndRepaired)
{
    auto w = nouveau(true);
    w->w_Data_Prefs->unite = 10; // no unit the program knows
    w->w_Data_Prefs->nb_virgule = 3;
    w->w_Data_Cote->Cote_AdText_R = QStringLiteral("Rad = ");
    w->Layers_Layout.Append(std::make_shared<Layout>());
    w->Activ_Layout = 0;
    sauveSous(*w, "s");
    QStringList l = lignes("s.vrkd");
    EXPECT_TRUE(l[5 + 8].startsWith(QStringLiteral("0 20/QZ/Rad = /QZ/D = /QZ/0/QZ/")))
        << l[5 + 8].toStdString();
    // Zoom 0 reads as 1, an active layout past the list is the last one.
    QStringList width = l[5 + 15].split(' ');
    width[4] = QStringLiteral("0");
    l[5 + 15] = width.join(' ');
    l[l.size() - 3] = QStringLiteral("5");
    ecrit("s.vrkd", l.join("\r\n").toUtf8() + "\r\n");

    auto back = ouvre("s.vrkd");
    ASSERT_TRUE(back);
    const Data_Prefs& p = *back->w_Data_Prefs;
    EXPECT_EQ(p.pas_Grille, 0.001);
    EXPECT_EQ(p.unite, 1);
    EXPECT_EQ(p.unite_Angle, 2);
    EXPECT_EQ(p.nb_virgule, 6);
    EXPECT_EQ(p.frac_Denominator, 64);
    EXPECT_FALSE(p.fl_Affiche_Unite);
    EXPECT_EQ(back->w_Data_Cote->Cote_AdText_R, QStringLiteral("Rad = "));
    EXPECT_EQ(back->w_Data_Cote->Cote_AdText_D, QStringLiteral("D = "));
    EXPECT_EQ(back->Coef_Zoom, 1);
    EXPECT_EQ(back->Activ_Layout, 0);
}

// The angle unit's line, beside a length unit the program knows, keeps the three codes and reads
// anything else as degrees, numbers past every range included.
TEST_F(ReaderTest, AnAngleUnitThatIsNoCodeReadsAsDegrees)
{
    auto w = nouveau(true);
    w->w_Data_Prefs->unite = 1000;
    w->w_Data_Prefs->unite_Angle = 3;
    sauveSous(*w, "a");
    const QStringList saved = lignes("a.vrkd");
    int line = -1;
    for (int i = 0; i + 1 < saved.size() && line < 0; ++i)
        if (saved[i] == QStringLiteral("1000") && saved[i + 1] == QStringLiteral("3"))
            line = i + 1;
    ASSERT_GE(line, 0);
    const struct {
        const char* text;
        double unit;
    } cases[] = { { "1", 1 }, { "2", 2 }, { "3", 3 }, { "0", 2 }, { "4", 2 }, { "2.5", 2 }, { "-1", 2 },
        { "1e308", 2 }, { "-1e308", 2 }, { "inf", 2 }, { "-inf", 2 }, { "nan", 2 }, { "", 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList l = saved;
        l[line] = QString::fromLatin1(c.text);
        ecrit("a.vrkd", l.join("\r\n").toUtf8() + "\r\n");
        auto back = ouvre("a.vrkd");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->w_Data_Prefs->unite, 1000);
        EXPECT_EQ(back->w_Data_Prefs->unite_Angle, c.unit);
    }
}

// The dimension style's angle unit, accuracy and sign, text place, trailing zeros, turned text
// and tolerance come back with the drawing, after the four parts of the radius line that every
// reader knows; a file without them, or with a part out of its range, leaves the user's style.
TEST_F(ReaderTest, TheDimensionStyleComesBackWhole)
{
    auto w = nouveau(true);
    Data_Cote& c = *w->w_Data_Cote;
    c.Angle_Unite = 3;
    c.Angle_Nb_virgule = 7;
    c.Angle_AfficheU = false;
    c.Cote_Text_Pos = 2;
    c.Cote_Flag_nozero = true;
    c.Cote_Flag_Tournetexte = false;
    c.Cote_Tolerance = 2;
    c.Cote_Tolerance_String1 = QStringLiteral("+0.1 mm");
    c.Cote_Tolerance_String2 = QStringLiteral("-0.2");
    sauveSous(*w, "style");
    const QStringList l = lignes("style.vrkd");
    const QString radiusLine = l[5 + 8];
    // What a reader of the four parts alone reads: the prefixes and the side as before.
    const QString rest = radiusLine.mid(radiusLine.indexOf(u' ') + 1);
    EXPECT_EQ(rest.split(QStringLiteral("/QZ/")).mid(0, 4), (QStringList { "20", "R = ", "D = ", "0" }));

    const auto same = [](const Data_Cote& a, const Data_Cote& b) {
        EXPECT_EQ(a.Angle_Unite, b.Angle_Unite);
        EXPECT_EQ(a.Angle_Nb_virgule, b.Angle_Nb_virgule);
        EXPECT_EQ(a.Angle_AfficheU, b.Angle_AfficheU);
        EXPECT_EQ(a.Cote_Text_Pos, b.Cote_Text_Pos);
        EXPECT_EQ(a.Cote_Flag_nozero, b.Cote_Flag_nozero);
        EXPECT_EQ(a.Cote_Flag_Tournetexte, b.Cote_Flag_Tournetexte);
        EXPECT_EQ(a.Cote_Tolerance, b.Cote_Tolerance);
        EXPECT_EQ(a.Cote_Tolerance_String1, b.Cote_Tolerance_String1);
        EXPECT_EQ(a.Cote_Tolerance_String2, b.Cote_Tolerance_String2);
    };
    auto back = ouvre("style.vrkd");
    ASSERT_TRUE(back);
    {
        SCOPED_TRACE("saved with the parts");
        same(*back->w_Data_Cote, c);
        EXPECT_EQ(back->w_Data_Cote->Cote_AdText_R, QStringLiteral("R = "));
    }
    back->close();

    // The user's style, which a drawing opens with before its file gives its own.
    Data_Cote& user = *Module1::Gbl_Data_Cote;
    user.Angle_Unite = 1;
    user.Angle_Nb_virgule = 2;
    user.Cote_Text_Pos = 1;
    user.Cote_Tolerance = 1;
    user.Cote_Tolerance_String1 = QStringLiteral("±1");
    const struct {
        const char* name;
        QString line;
    } older[] = {
        { "four parts", radiusLine.section(QStringLiteral("/QZ/"), 0, 3) },
        { "out of range",
            QString(radiusLine)
                .replace(QStringLiteral("/QZ/0/QZ/3/QZ/7/QZ/"), QStringLiteral("/QZ/0/QZ/9/QZ/-1/QZ/")) },
    };
    for (const auto& o : older) {
        SCOPED_TRACE(o.name);
        QStringList edited = l;
        edited[5 + 8] = o.line;
        ASSERT_NE(edited[5 + 8], radiusLine);
        ecrit("older.vrkd", edited.join("\r\n").toUtf8() + "\r\n");
        auto opened = ouvre("older.vrkd");
        ASSERT_TRUE(opened);
        const Data_Cote& d = *opened->w_Data_Cote;
        EXPECT_EQ(d.Angle_Unite, 1);
        EXPECT_EQ(d.Angle_Nb_virgule, 2);
        if (std::string(o.name) == "four parts") {
            EXPECT_EQ(d.Cote_Text_Pos, 1);
            EXPECT_EQ(d.Cote_Tolerance, 1);
            EXPECT_EQ(d.Cote_Tolerance_String1, QStringLiteral("±1"));
        } else {
            EXPECT_EQ(d.Cote_Text_Pos, 2);
            EXPECT_EQ(d.Cote_Tolerance_String2, QStringLiteral("-0.2"));
        }
        EXPECT_EQ(d.Cote_AdText_D, QStringLiteral("D = "));
        opened->close();
    }
}

// Save, open and save again: the second file is the first, byte for byte, and the values read
// are those written (a font name with blanks included).
TEST_F(ReaderTest, ASavedDrawingReopensToTheSameFile)
{
    auto w = dessinComplet();
    sauveSous(*w, "full");
    const QByteArray first = octets("full.vrkd");

    auto back = ouvre("full.vrkd");
    ASSERT_TRUE(back);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
    ASSERT_EQ(back->Dim_Liste, 2);
    ASSERT_EQ(back->Liste_Objet(1)->Num_Group.Count(), 2);
    EXPECT_EQ(back->Liste_Objet(1)->Num_Group(0), 1);
    EXPECT_EQ(back->Liste_Objet(1)->Num_Group(1), 2);
    EXPECT_EQ(back->Liste_Objet(2)->LPointsX(0), 2834.6456692913384);
    EXPECT_EQ(back->Liste_Objet(2)->LPointsY(0), 0.1 + 0.2);
    EXPECT_EQ(back->w_Data_Cote->Cote_TextFont, QStringLiteral("Times New Roman"));
    EXPECT_EQ(back->w_Data_Cote->Cote_TextSize, 14);
    EXPECT_EQ(back->w_Data_Cote->Cote_Frac_Denominator, 32);
    EXPECT_EQ(back->w_Data_Cote->Cote_AdText_D, QStringLiteral("Ø "));
    EXPECT_EQ(back->MySetupString, QStringLiteral("printer=Office\npaper=A3"));
    EXPECT_EQ(back->Tab_Layers.Count(), 2);
    EXPECT_EQ(back->Tab_Layers(1)->NameLayer, QStringLiteral("Étage 2"));
    ASSERT_EQ(back->Views_stored.Count(), 1);
    EXPECT_EQ(back->Views_stored(0)->name_view, QStringLiteral("Détail A"));
    EXPECT_EQ(back->Cahier_Intitule2, QStringLiteral(" of 9"));

    ui->answerFile(path("again.vrkd"));
    back->Enregistre_Fichier(true, false, false);
    EXPECT_EQ(octets("again.vrkd"), first);
}

// A drawing reopens at the zoom and the scroll place it was saved with, also a place far below
// the page, which the new window has not measured before its first paint, and whatever sizes
// the window takes while it is shown.
TEST_F(ReaderTest, ADrawingReopensAtItsSavedZoomAndScrollPlace)
{
    auto w = nouveau();
    segment(*w, 100, 2600, 400, 2700);
    w->UpDate_Coef_Zoom(2, 0, 0);
    w->ScrollBar1->setMaximum(5000);
    w->ScrollBar2->setMaximum(5000);
    w->ScrollBar1->setValue(300);
    w->ScrollBar2->setValue(2400);
    ASSERT_EQ(w->deltay, -2400);
    sauveSous(*w, "scrolled");

    auto back = ouvre("scrolled.vrkd");
    ASSERT_TRUE(back);
    QCoreApplication::processEvents();
    back->resize(back->width() / 2, back->height() / 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(back->Coef_Zoom, 2);
    EXPECT_EQ(back->ScrollBar1->value(), 300);
    EXPECT_EQ(back->ScrollBar2->value(), 2400);
    EXPECT_EQ(back->deltax, -300);
    EXPECT_EQ(back->deltay, -2400);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

// Damaged copies of a real saved drawing: each either opens what is whole or opens nothing,
// and never hangs.
TEST_F(ReaderTest, DamagedFilesOpenNothingHalfRead)
{
    auto w = dessinComplet();
    sauveSous(*w, "good");
    ASSERT_TRUE(tags.isEmpty()) << messages.join(", ").toStdString();
    const QStringList good = lignes("good.vrkd");
    qsizetype layersAt = 0;
    while (layersAt + 1 < good.size() && !good[layersAt + 1].startsWith(QStringLiteral("Page 1\t")))
        ++layersAt;
    ASSERT_GT(layersAt, 3);
    const auto with = [&good](qsizetype at, const QString& line) -> QByteArray {
        QStringList l = good;
        l[at] = line;
        return l.join("\r\n").toUtf8() + "\r\n";
    };
    const struct {
        const char* name;
        QByteArray bytes;
        bool opens;
    } cases[] = {
        { "cut inside the layers", QByteArray(good.mid(0, layersAt + 2).join("\r\n").toUtf8() + "\r\n"), false },
        { "cut inside the settings", good.mid(0, layersAt + 9).join("\r\n").toUtf8(), false },
        { "absurd layer count", with(layersAt, "99999999999 0 0"), false },
        { "absurd object count", with(2, "999999999999"), false },
        { "negative layer count", with(layersAt, "-5 0 0"), false },
        { "absurd layout count", with(good.size() - 9, "2000000000"), false },
        { "absurd view count", with(good.size() - 6, "2000000000"), false },
        { "binary junk record", with(3, QString::fromLatin1("\x01\x02\xff junk")), false },
        { "object on an impossible layer", with(3 + 21, "4000000000"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tags.clear();
        ecrit("bad.vrkd", c.bytes);
        auto window = ouvre("bad.vrkd");
        EXPECT_EQ(bool(window), c.opens);
        if (!c.opens)
            expectToldCannotRead(QStringLiteral("bad.vrkd"));
        EXPECT_FALSE(DialogRead::Existe());
    }
}

// A file cut inside its object records opens with the objects read, says so, and is no longer
// the drawing's file: a later save asks for a name instead of replacing it with the part read.
TEST_F(ReaderTest, AFileCutInItsRecordsOpensWhatWasReadUnboundFromTheFile)
{
    auto w = nouveau(false);
    for (int i = 0; i < 6; ++i)
        segment(*w, 0, 10.0 * i, 100, 10.0 * i, 0);
    sauveSous(*w, "whole");
    const QStringList whole = lignes("whole.vrkd");
    // The header and the first three records of twelve lines each.
    const QByteArray cut = whole.mid(0, 3 + 3 * 12).join("\r\n").toUtf8() + "\r\n";
    ecrit("cut.vrkd", cut);
    const int64_t asked = ui->requests().size();

    auto back = ouvre("cut.vrkd");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Dim_Liste, 3);
    EXPECT_FALSE(back->MyFile.isValid());
    ASSERT_EQ(ui->requests().size(), asked + 1);
    const vk::ScriptedUi::Request& message = ui->requests().last();
    EXPECT_EQ(message.kind, vk::ScriptedUi::Kind::Message);
    EXPECT_EQ(message.message.Message, QStringLiteral("The file ends early: some objects are missing."));

    // Saving asks for a name; dismissed, the cut file stays as it was.
    back->Enregistre_Fichier(false, false, false);
    EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::SaveFile);
    EXPECT_EQ(octets("cut.vrkd"), cut);
}

// A text without a character, as the text tool leaves one, is saved with the drawing but not read
// back: the rest of the drawing opens, and the layers' ranges close over the gap.
TEST_F(ReaderTest, ATextWithoutCharactersIsDroppedAndTheRestOpens)
{
    auto w = nouveau(false);
    auto second = std::make_shared<Layer>();
    second->Init(1, QStringLiteral("Upper"));
    second->first_object = 1;
    w->Tab_Layers.Append(second);
    segment(*w, 0, 0, 10, 0, 0);
    auto empty = vk::Ref<Objet_String>::make();
    empty->Constructor(nullptr);
    empty->LPointsX(0) = 20;
    empty->LPointsY(0) = 20;
    empty->LPointsX(1) = 20;
    empty->LPointsY(1) = 30;
    empty->Min_Max();
    w->Liste_Objet.Append(empty);
    w->Dim_Liste += 1;
    w->Tab_Layers(0)->nombre_object += 1;
    w->Tab_Layers(1)->first_object += 1;
    segment(*w, 0, 5, 10, 5, 1);
    sauveSous(*w, "emptytext");
    ASSERT_TRUE(tags.isEmpty()) << messages.join(", ").toStdString();

    auto back = ouvre("emptytext.vrkd");
    ASSERT_TRUE(back);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(", ").toStdString();
    ASSERT_EQ(back->Dim_Liste, 2);
    EXPECT_EQ(back->Liste_Objet(1)->LPointsY(0), 0);
    EXPECT_EQ(back->Liste_Objet(2)->LPointsY(0), 5);
    ASSERT_EQ(back->Tab_Layers.Count(), 2);
    EXPECT_EQ(back->Tab_Layers(0)->first_object, 1);
    EXPECT_EQ(back->Tab_Layers(0)->nombre_object, 1);
    EXPECT_EQ(back->Tab_Layers(1)->first_object, 2);
    EXPECT_EQ(back->Tab_Layers(1)->nombre_object, 1);
    EXPECT_EQ(back->Liste_Objet(2)->Num_Layer, 1);
}

// Groups take new numbers, from 1, in the order of the list once it is read: equal numbers on
// one layer keep one new number, the same number on another layer makes another group. A
// dropped record puts the list in layer order before the numbers are given, as without it.
TEST_F(ReaderTest, GroupsTakeNewNumbersInTheOrderOfTheListRead)
{
    struct Case {
        bool dropped;
        // The new numbers of the objects at heights 0, 5 and 10.
        std::vector<int64_t> first, second, third;
    };
    const Case cases[] = { { false, { 1 }, { 2 }, { 1, 3 } }, { true, { 2 }, { 1 }, { 2, 3 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped);
        auto w = nouveau(false);
        auto second = std::make_shared<Layer>();
        second->Init(1, QStringLiteral("Upper"));
        second->first_object = 1;
        w->Tab_Layers.Append(second);
        // Out of layer order: the second object lies on the first layer.
        const std::pair<int64_t, std::vector<int64_t>> objects[]
            = { { 1, { 5 } }, { 0, { 7 } }, { 1, { 5, 9 } } };
        double height = 0;
        for (const auto& [layer, groups] : objects) {
            auto o = segment(*w, 0, height, 10, height, layer);
            o->isGrouped = true;
            for (const int64_t g : groups)
                o->Num_Group.Append(g);
            height += 5;
        }
        sauveSous(*w, "groups");
        ASSERT_TRUE(tags.isEmpty()) << messages.join(", ").toStdString();
        if (c.dropped) {
            // A text without a character, as older versions wrote one, first among the records.
            auto empty = vk::Ref<Objet_String>::make();
            empty->Constructor(nullptr);
            QStringList lines = lignes("groups.vrkd");
            lines[2] = QStringLiteral("4");
            QStringList record = empty->Return_As_String().split(QRegularExpression("\r\n|\r|\n"));
            if (!record.isEmpty() && record.last().isEmpty())
                record.removeLast();
            for (qsizetype k = record.size() - 1; k >= 0; --k)
                lines.insert(3, record[k]);
            ecrit("groups.vrkd", (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        }

        auto back = ouvre("groups.vrkd");
        ASSERT_TRUE(back);
        ASSERT_EQ(back->Dim_Liste, 3);
        std::vector<int64_t> numbers[3];
        for (int64_t i = 1; i <= 3; ++i) {
            const Objet_Dessin& o = *back->Liste_Objet(i);
            for (int64_t k = 0; k < o.Num_Group.Count(); ++k)
                numbers[static_cast<size_t>(o.LPointsY(0) / 5)].push_back(o.Num_Group(k));
        }
        EXPECT_EQ(numbers[0], c.first);
        EXPECT_EQ(numbers[1], c.second);
        EXPECT_EQ(numbers[2], c.third);
        EXPECT_EQ(back->Nb_groupe, 3);
        back->close();
    }
}

// The version is read with all its digits: a file of version 5.055 holds nested group numbers
// on one line, and each object keeps all six of them.
TEST_F(ReaderTest, AVersionOfThreeDecimalsKeepsNestedGroups)
{
    ASSERT_TRUE(
        QFile::copy(vktest::dataPath(QStringLiteral("records/groups_5.055.vrkd")), path("groups.vrkd")));
    auto w = ouvre("groups.vrkd");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_TRUE(w->Liste_Objet(1)->isGrouped);
    EXPECT_EQ(w->Liste_Objet(1)->Num_Group.Count(), 6);
}

// A composed line keeps its whole record through opening, a change undone (which rebuilds every
// object from the undo state) and saving: its model and options come back byte for byte.
TEST_F(ReaderTest, AComposedLineComesBackByteForByte)
{
    QFile fixture(vktest::dataPath(QStringLiteral("records/composed_line_with_model_5.40.vrkd")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    ecrit("composed.vrkd", original);
    auto w = ouvre("composed.vrkd");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 2);
    auto composed = std::dynamic_pointer_cast<Objet_ComposedLine>(w->Liste_Objet(2));
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->baseLength, 10);
    EXPECT_EQ(composed->largDrawnCL, 2.5);
    ASSERT_EQ(composed->optionObjects.Count(), 2);
    EXPECT_EQ(composed->optionObjects(1), 2);
    ASSERT_EQ(composed->listObjects.Count(), 2);
    EXPECT_TRUE(vk::isa<Objet_Rect>(composed->listObjects(1)));

    segment(*w, 5, 5, 6, 6);
    w->Empile_Undo();
    w->_EditUndo_Action();
    sauveSous(*w, "saved");
    const QByteArray record = original.mid(original.indexOf("1 15\r\n"));
    EXPECT_TRUE(octets("saved.vrkd").contains(record)) << octets("saved.vrkd").toStdString();
    EXPECT_TRUE(tags.isEmpty()) << tags.join(' ').toStdString();
}

// A file that ends after its records gets layers up to the highest layer number of its objects.
TEST_F(ReaderTest, AFileWithoutLayersGetsLayersFromItsObjects)
{
    QByteArray file = "VRKD\r\n5.40\r\n3\r\n";
    for (const char* layer : { "0", "2", "2" })
        file += QByteArray("1\r\n1\r\n3\r\n7 100\r\n0\r\n0\r\n5\r\n5\r\n0\r\n0 0\r\n0\r\n") + layer + "\r\n";
    ecrit("nolayers.vrkd", file);
    auto w = ouvre("nolayers.vrkd");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Tab_Layers.Count(), 3);
    EXPECT_EQ(w->Tab_Layers(1)->NameLayer, QStringLiteral("Layer1"));
    EXPECT_EQ(w->Tab_Layers(2)->NameLayer, QStringLiteral("Layer2"));
    EXPECT_EQ(w->Tab_Layers(2)->Scale, 3);
}

TEST_F(ReaderTest, AnEmptyDrawingKeepsItsPageSize)
{
    auto w = nouveau(true);
    sauveSous(*w, "empty");
    auto back = ouvre("empty.vrkd");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Largeur_Dessin_initiale, 595);
    EXPECT_EQ(back->Hauteur_Dessin_initiale, 842);
}

// A drawing whose rectangle reaches past its page (3.7 m to 10.8 m on a page 10.5 m wide at
// 1:50) opens wide enough to show the rectangle whole where the screen has the room: a window
// wider than that narrows to it with the rulers and the scroll bar beside, a narrower one (the
// size kept for drawing windows) widens to it. In a window too narrow for it, the scroll bar
// brings its right side into sight.
TEST_F(ReaderTest, EveryObjectOfAReopenedDrawingIsInSightOrInReach)
{
    const vktest::Kept kept { Module1::Dessin_Left, Module1::Dessin_Top, Module1::Dessin_Width,
        Module1::Dessin_Height };
    auto w = nouveau(true);
    const double metre = 1000 / 25.4 * 72 / 50;
    w->Add_Rect(3.7 * metre, 3.9 * metre, 10.8 * metre, 7.4 * metre, 1, 7, 0, false, 100, 100);
    w->Ordonne_Liste();
    sauveSous(*w, "reach");
    w->Fl_Fichiermodifie = false;
    w->close();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(screen.width(), 700);
    for (const int keptWidth : { 0, 400 }) {
        SCOPED_TRACE(keptWidth);
        Module1::Dessin_Left = screen.left() + 10;
        Module1::Dessin_Top = screen.top() + 10;
        Module1::Dessin_Width = keptWidth;
        Module1::Dessin_Height = keptWidth;
        auto back = ouvre("reach.vrkd");
        ASSERT_TRUE(back);
        ASSERT_EQ(back->Dim_Liste, 1);
        QCoreApplication::processEvents();
        const Objet_Dessin& rect = *back->Liste_Objet(1);
        ASSERT_GT(rect.Max_x, back->Largeur_Dessin_initiale) << "past the page";
        const QWidget& canvas = *back->Canvas1;
        // The right edge on the canvas, where the view stands.
        const auto rightEdge = [&] { return (rect.Max_x + back->deltax) * back->Coef_Zoom; };
        EXPECT_LE(rightEdge(), canvas.width()) << "the window is " << back->width() << " wide";
        EXPECT_LE(back->width(), rect.Max_x + 120) << "no wider than the drawing needs";
        EXPECT_TRUE(screen.contains(QRect(back->pos(), back->size())));

        for (const int width : { 300, 500 }) {
            SCOPED_TRACE(width);
            back->resize(width, back->height());
            QCoreApplication::processEvents();
            back->Canvas1->grab();
            QScrollBar& bar = *back->ScrollBar1;
            EXPECT_TRUE(bar.isVisibleTo(back.get()));
            bar.setValue(bar.maximum());
            EXPECT_LE(rightEdge(), canvas.width());
            EXPECT_GT(rightEdge(), 0);
        }
        back->Fl_Fichiermodifie = false;
        back->close();
    }
}

} // namespace

namespace {

// A file of the given version with no objects, one layer and each settings line that version
// holds, built as the program of that version wrote it.
QByteArray fichierDeVersion(double v, const QString& versionLine)
{
    QStringList l { "VRKD", versionLine, "0", "0 1 1" };
    l << (v >= 3.1 ? QStringLiteral("Plan\t1\t7\t1\t1\t0\t1\t0\t1\t\t100")
                   : QStringLiteral("Plan\t1\t7\t0\t0\t1\t1\t0"));
    // Layer names are in Windows-1252 up to 3.5: the bytes "\xC9tage" are "Étage".
    if (v <= 3.5)
        l[4].replace(QStringLiteral("Plan"), QStringLiteral("@@"));
    if (v >= 2) {
        l << "2.5 1 1 0 1 1 2 253 0"
          << "1000"
          << "2"
          << "3";
        if (v > 3.0)
            l << "32";
        l << "1"
          << "5 Arial 12 0 0.5 7 100 7 100 0 32 1"
          << "15 Name:x\t6\t3"
          << "0 20/QZ/R = /QZ/D = /QZ/0"
          << "1"
          << "0";
        if (v > 5.01)
            l << "3\t7.5\t3.9\t22.5\t1\t2\t1"
              << "DejaVu Serif";
        else
            l << "old line"
              << "old line";
        l << "1"
          << "4";
        if (v > 3.99)
            l << "700 0 0 0 2 1 0"
              << "500 0 0 0 0 1";
        else if (v > 2.1)
            l << "700"
              << "500";
        if (v > 2.101)
            l << "-1"
              << "-1";
        if (v > 4.401)
            l << "-1";
    }
    l << (v > 3.7 ? QStringLiteral("cHJpbnRlcj1Y") : QStringLiteral("printer=X")); // "printer=X"
    return l.join("\r\n").toUtf8().replace("@@", "\xC9tage") + "\r\n";
}

} // namespace

// Each version reads the lines it holds and leaves the rest at the new drawing's values; the
// printer setup at the end shows that every section before it was read in step.
TEST_F(ReaderTest, EachVersionReadsTheSectionsItHolds)
{
    const struct {
        double v;
        const char* line;
        bool settings, frac, arrow, pages, zoom;
    } cases[] = {
        { 5.4, "5.40", true, true, true, true, true },
        { 5.01, "5.01", true, true, false, true, true },
        { 4.0, "4.00", true, true, false, true, true },
        { 3.0, "3.00", true, false, false, true, false },
        { 2.1, "2.10", true, false, false, false, false },
        { 1.9, "1.90", false, false, false, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ecrit("v.vrkd", fichierDeVersion(c.v, QString::fromLatin1(c.line)));
        auto w = nouveau(true);
        const Data_Prefs defaults;
        const Data_Cote cote;
        ASSERT_TRUE(w->Open_File(vk::FileRef(path("v.vrkd")), false)) << messages.join(", ").toStdString();
        EXPECT_EQ(w->MySetupString, QStringLiteral("printer=X"));
        EXPECT_EQ(w->Tab_Layers(0)->NameLayer, c.v <= 3.5 ? QStringLiteral("Étage") : QStringLiteral("Plan"));
        EXPECT_EQ(w->w_Data_Prefs->unite, c.settings ? 1000 : defaults.unite);
        EXPECT_EQ(w->w_Data_Prefs->frac_Denominator, c.frac ? 32 : defaults.frac_Denominator);
        EXPECT_EQ(w->w_Data_Cote->Cote_TextFont, c.settings ? QStringLiteral("Arial") : cote.Cote_TextFont);
        EXPECT_EQ(w->w_Data_Cote->Cote_Fleche->Longueur1, c.arrow ? 7 : cote.Cote_Fleche->Longueur1);
        EXPECT_EQ(w->w_Data_Cote->Cote_Fleche->Angle, c.arrow ? 22.5 : cote.Cote_Fleche->Angle);
        EXPECT_EQ(w->w_Data_Prefs->s_DFName == QStringLiteral("DejaVu Serif"), c.arrow);
        EXPECT_EQ(w->Largeur_Dessin_initiale, c.pages ? 700 : 595);
        EXPECT_EQ(w->Coef_Zoom, c.zoom ? 2 : 1);
        EXPECT_EQ(ui->requests().size(), 0);
        w->close();
    }

    // A newer version warns, then reads as far as it knows.
    ecrit("v.vrkd", fichierDeVersion(5.41, QStringLiteral("5.41")));
    auto w = nouveau(true);
    EXPECT_TRUE(w->Open_File(vk::FileRef(path("v.vrkd")), false));
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().first().message.Message, Translation::dc_old_version());
    EXPECT_EQ(w->MySetupString, QStringLiteral("printer=X"));
}

// The progress bar moves in steps: at most 25 of them, or tenths of a bar of 3276.
TEST_F(ReaderTest, TheProgressBarIsBoundedAndMovesInSteps)
{
    const QByteArray record = "1\r\n1\r\n1\r\n7 100\r\n0\r\n0\r\n5\r\n5\r\n0\r\n0 0\r\n0\r\n0\r\n";
    for (const int count : { 100, 10000 }) {
        SCOPED_TRACE(count);
        ecrit("p.vrkd", "VRKD\r\n5.40\r\n" + QByteArray::number(count) + "\r\n" + record.repeated(count));
        auto w = nouveau(true);
        // The steps the user sees: each change of the bar's shown value.
        DialogRead& progress = DialogRead::Instance();
        int steps = 0;
        QObject::connect(&progress.ProgressBar1, &QProgressBar::valueChanged, [&steps] { ++steps; });
        ASSERT_TRUE(w->Open_File(vk::FileRef(path("p.vrkd")), true));
        EXPECT_EQ(w->Dim_Liste, count);
        EXPECT_EQ(progress.ProgressBar1.MaximumValue(), count > 3276 ? 3276 : count);
        EXPECT_EQ(progress.ProgressBar1.Value(), progress.ProgressBar1.MaximumValue());
        EXPECT_EQ(progress.ProgressBar1.value(), progress.ProgressBar1.maximum());
        EXPECT_GE(steps, 5);
        EXPECT_LE(steps, 30);
        progress.Close();
        w->close();
    }
}

// The layers' ranges after a reading: one layer takes the whole list; several keep the ranges
// of a recent file when their counts add up, and are regrouped otherwise.
TEST_F(ReaderTest, FinishingChecksMakeTheLayerRangesAgree)
{
    const struct {
        double version;
        std::vector<int64_t> counts;
        bool regrouped;
    } cases[] = {
        { 5.4, { 3, 4 }, false },
        { 5.4, { 3, 3 }, true },
        { 3.0, { 3, 4 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto w = nouveau(true);
        w->Tab_Layers.Append(std::make_shared<Layer>());
        for (int i = 0; i < 7; ++i)
            segment(*w, i, 0, i, 1, i < 3 ? 0 : 1);
        // The first object belongs to the second layer: a regrouping moves it there.
        const auto moved = w->Liste_Objet(1);
        moved->Num_Layer = 1;
        w->Tab_Layers(0)->nombre_object = c.counts[0];
        w->Tab_Layers(1)->first_object = 4;
        w->Tab_Layers(1)->nombre_object = c.counts[1];
        w->Fini_OpenFile(false, c.version);
        EXPECT_EQ(w->Dim_Liste, 7);
        EXPECT_EQ(w->Tab_Layers(0)->first_object, 1);
        EXPECT_EQ(w->Tab_Layers(0)->nombre_object, c.regrouped ? 2 : 3);
        EXPECT_EQ(w->Tab_Layers(1)->first_object, c.regrouped ? 3 : 4);
        EXPECT_EQ(w->Tab_Layers(1)->nombre_object, c.regrouped ? 5 : c.counts[1]);
        EXPECT_EQ(w->Liste_Objet(c.regrouped ? 3 : 1), moved);
        // A background reading leaves the undo history alone.
        EXPECT_EQ(w->Array_UndoData.Count(), 1);
    }

    auto single = nouveau(true);
    segment(*single, 0, 0, 1, 1);
    segment(*single, 0, 0, 2, 2);
    single->Tab_Layers(0)->first_object = 5;
    single->Tab_Layers(0)->nombre_object = 9;
    single->Set_Fichiermodifie(true);
    single->Fini_OpenFile(true, 5.4);
    EXPECT_EQ(single->Tab_Layers(0)->first_object, 1);
    EXPECT_EQ(single->Tab_Layers(0)->nombre_object, 2);
    EXPECT_EQ(single->Array_UndoData.Count(), 1);
    EXPECT_FALSE(single->Fl_Fichiermodifie);
    EXPECT_FALSE(single->isWindowModified());
}

// Texts that hold line breaks stay on their lines, so every later line of the file is read in
// its place; files with any line ends read the same.
TEST_F(ReaderTest, LineBreaksInTextsAndLineEndsOfOtherSystems)
{
    auto w = nouveau(true);
    auto view = std::make_shared<View_stored>();
    view->name_view = QStringLiteral("two\nlines");
    view->zoom_View = 3;
    w->Views_stored.Append(view);
    w->w_Data_Cote->Cote_TextFont = QStringLiteral("Bad\r\nFont");
    w->w_Data_Cote->Cote_AdText_R = QStringLiteral("R\n= ");
    w->MySetupString = QStringLiteral("paper=A4");
    sauveSous(*w, "breaks");
    auto back = ouvre("breaks.vrkd");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Views_stored.Count(), 1);
    EXPECT_EQ(back->Views_stored(0)->name_view, QStringLiteral("two lines"));
    EXPECT_EQ(back->Views_stored(0)->zoom_View, 3);
    EXPECT_EQ(back->w_Data_Cote->Cote_AdText_R, QStringLiteral("R = "));
    EXPECT_EQ(back->MySetupString, QStringLiteral("paper=A4"));

    QByteArray lone = octets("breaks.vrkd");
    lone.replace("\r\n", "\r");
    ecrit("mac.vrkd", lone);
    auto mac = ouvre("mac.vrkd");
    ASSERT_TRUE(mac);
    EXPECT_EQ(mac->MySetupString, QStringLiteral("paper=A4"));
}

// With Alt held at the end of an interactive reading, objects of no length go: a line whose two
// ends meet, and one whose length is not a number; the layers' ranges follow.
TEST_F(ReaderTest, AltHeldRemovesObjectsOfNoLength)
{
    auto w = nouveau(true);
    w->Tab_Layers.Append(std::make_shared<Layer>());
    segment(*w, 0, 0, 10, 0, 0);
    segment(*w, 5, 5, 5, 5, 0);
    segment(*w, 0, 0, 10, 10, 1);
    segment(*w, 0, 0, std::nan(""), 1, 1);
    QWidget receiver;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&receiver, &press);
    w->Fini_OpenFile(true, 5.4);
    QEvent deactivate(QEvent::ApplicationDeactivate); // forget the key
    QCoreApplication::sendEvent(qApp, &deactivate);

    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(1), 10);
    EXPECT_EQ(w->Liste_Objet(2)->LPointsY(1), 10);
    EXPECT_EQ(w->Tab_Layers(0)->first_object, 1);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 1);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 2);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 1);
}

// An annotated PDF travels in the first record: the count includes it, and the reader hands the
// PDF to the import through a private file that is gone afterwards.
TEST_F(ReaderTest, AnAnnotatedPdfTravelsInTheFirstRecord)
{
    auto w = nouveau(false);
    auto page = vk::Ref<Objet_Picture>::make();
    page->Constructor(nullptr);
    page->Texte = Marque_Page_PDF;
    page->pdf_data = QString::fromLatin1(QByteArray("%PDF-1.4 fake").toBase64());
    w->Liste_PDFPages.Append(page.shared());
    w->fl_AnnotatePDF = true;
    segment(*w, 1, 2, 3, 4);
    sauveSous(*w, "annotated");
    const QStringList l = lignes("annotated.vrkd");
    EXPECT_EQ(l.mid(1, 3), (QStringList { "5.40-AnnotatePDF", "2", "6" }));

    // What the record carries is no PDF: the reading says so, and the private file is gone.
    const QDir temporaries(vk::temporaryFolder().NativePath());
    const QStringList pattern { QStringLiteral("Temp_pdf.*") };
    const QStringList before = temporaries.entryList(pattern, QDir::Files);
    auto back = ouvre("annotated.vrkd");
    EXPECT_FALSE(back);
    expectToldCannotRead(QStringLiteral("annotated.vrkd"));
    EXPECT_TRUE(ui->requests().last().message.Explanation.contains(QStringLiteral("cannot be read as a PDF")))
        << ui->requests().last().message.Explanation.toStdString();
    EXPECT_EQ(temporaries.entryList(pattern, QDir::Files), before);
}

// The pictures of one file share one budget of memory. Those past it come in as the missing
// picture, told once and without a beep; an embedded one keeps its bytes and a linked one its
// name, so the next save writes them back as they came, and a later open with room reads them.
// An embedded picture that no reader can read keeps its bytes as well.
TEST_F(ReaderTest, PicturesPastTheMemoryOfTheFilesPicturesComeInMissingAndAreSavedAsTheyCame)
{
    const auto png = [](QRgb colour) {
        QImage image(64, 64, QImage::Format_RGB32); // 16 KB of pixels
        image.fill(colour);
        return vk::Picture(image).ToData();
    };
    const auto record = [](const QStringList& block) {
        return QStringList { "6", "0", "1", "1 100", "0", "0", "40", "30" } + block
            + QStringList { "0", "0 0", "0", "0" };
    };
    const auto embedded = [&](const QByteArray& bytes) {
        return record({ "String_Picture", vk::EncodeBase64(bytes, 0), "The_End" });
    };
    const QByteArray red = png(qRgb(255, 0, 0)), green = png(qRgb(0, 255, 0)), blue = png(qRgb(0, 0, 255));
    const QByteArray junk = "these bytes are no picture";
    ASSERT_TRUE(QImage::fromData(blue).save(path("linked.png")));
    ecrit("pictures.vrkd",
        (QStringList { "VRKD", "5.40", "5" } + embedded(red) + embedded(green)
            + record({ "String_Pathname", path("linked.png") }) + embedded(blue) + embedded(junk))
                .join("\r\n")
                .toUtf8()
            + "\r\n");

    vk::Ref<WDessin> w;
    {
        const vk::PictureBudget twoPictures(2 * 64 * 64 * 4 + 1000);
        w = ouvre("pictures.vrkd");
    }
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 5);
    const auto picture = [&](int64_t i) { return static_cast<Objet_Picture&>(*w->Liste_Objet(i)).MPict; };
    EXPECT_EQ(picture(1)->image().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(picture(2)->image().pixel(5, 5), qRgb(0, 255, 0));
    const QImage missing = MwRbHzSm()->image();
    for (int64_t i : { 3, 4, 5 }) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picture(i)->image(), missing);
    }
    EXPECT_EQ(static_cast<Objet_Picture&>(*w->Liste_Objet(3)).Texte, path("linked.png"));
    EXPECT_EQ(picture(4)->UnreadBytes(), blue);
    EXPECT_EQ(picture(5)->UnreadBytes(), junk);
    EXPECT_EQ(ui->beepCount(), 1) << "the picture that cannot be read";
    QStringList told;
    for (const auto& request : ui->requests())
        if (request.kind == vk::ScriptedUi::Kind::Message)
            told << request.message.Message;
    EXPECT_EQ(told, QStringList { "2 pictures of this drawing were not read." });

    w->Enregistre_Fichier(false, false, false);
    const QString saved = lignes("pictures.vrkd").join(QString());
    EXPECT_TRUE(saved.contains(vk::EncodeBase64(blue, 0)));
    EXPECT_TRUE(saved.contains(vk::EncodeBase64(junk, 0)));
    // The linked picture lies beside the drawing: it is named from there.
    EXPECT_TRUE(lignes("pictures.vrkd").contains(QStringLiteral("linked.png")));
    const vk::Ref<WDessin> again = ouvre("pictures.vrkd");
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Dim_Liste, 5);
    EXPECT_EQ(static_cast<Objet_Picture&>(*again->Liste_Objet(3)).MPict->image().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(static_cast<Objet_Picture&>(*again->Liste_Objet(4)).MPict->image().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(static_cast<Objet_Picture&>(*again->Liste_Objet(5)).MPict->UnreadBytes(), junk);
}

namespace {

// A picture file of one colour, its folder made.
void ecritPng(QRgb colour, const QString& file)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(image.save(file));
}

// The record of a picture linked by its name.
QStringList lienImage(const QString& name)
{
    return { "6", "0", "1", "1 100", "0", "0", "40", "30", "String_Pathname", name, "0", "0 0", "0", "0" };
}

} // namespace

// A picture linked by a relative name is looked for from the drawing's folder, not from the
// folder the program was started in, and keeps that name in the next save; a name leading out
// of the drawing's folder is asked for. Pictures of the same names in the working folder, of
// another colour, are not taken. A picture named by its whole path outside the drawing's folder
// is read from there.
TEST_F(ReaderTest, APictureLinkedByARelativeNameIsFoundBesideTheDrawingFromAnyWorkingFolder)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    for (const QString& name : { QStringLiteral("beside.png"), QStringLiteral("pictures/under.png") }) {
        ecritPng(qRgb(0, 0, 255), path(name));
        ecritPng(qRgb(255, 0, 0), elsewhere.filePath(name));
    }
    const QString outside = elsewhere.filePath(QStringLiteral("outside.png"));
    ecritPng(qRgb(255, 0, 0), outside);
    const QString out
        = QStringLiteral("../") + QDir(elsewhere.path()).dirName() + QStringLiteral("/outside.png");
    ecrit("linked.vrkd",
        (QStringList { "VRKD", "5.40", "4" } + lienImage("beside.png") + lienImage("pictures\\under.png")
            + lienImage(out) + lienImage(outside))
                .join("\r\n")
                .toUtf8()
            + "\r\n");

    const QString workingFolder = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    ui->answerFile(QString()); // the name that leads out of the folder: cancelled
    const vk::Ref<WDessin> w = ouvre("linked.vrkd");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Dim_Liste, 4);
    const auto picture
        = [&w](int64_t i) -> Objet_Picture& { return static_cast<Objet_Picture&>(*w->Liste_Objet(i)); };
    EXPECT_EQ(picture(1).MPict->image().pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(picture(2).MPict->image().pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(picture(3).MPict->image(), MwRbHzSm()->image());
    EXPECT_EQ(picture(4).MPict->image().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(ui->unansweredCount(), 0);
    // The objects hold the files' whole paths; a name not found stays as it was.
    EXPECT_EQ(picture(1).Texte, QFileInfo(path(QStringLiteral("beside.png"))).canonicalFilePath());
    EXPECT_EQ(picture(2).Texte, QFileInfo(path(QStringLiteral("pictures/under.png"))).canonicalFilePath());
    EXPECT_EQ(picture(3).Texte, out);
    EXPECT_EQ(picture(4).Texte, outside);

    w->Enregistre_Fichier(false, false, false);
    const QStringList saved = lignes("linked.vrkd");
    for (const QString& name : { QStringLiteral("beside.png"), QStringLiteral("pictures/under.png"), out, outside })
        EXPECT_TRUE(saved.contains(name)) << name.toStdString();
    EXPECT_EQ(picture(1).Texte, QFileInfo(path(QStringLiteral("beside.png"))).canonicalFilePath());
}

// Saved into another folder, a drawing whose pictures are linked by names relative to its own
// folder still names their files: a file inside the new folder by its path from there, one
// outside by its whole path. The copy opens with its pictures.
TEST_F(ReaderTest, PicturesLinkedByRelativeNamesKeepTheirFilesWhenTheDrawingIsSavedElsewhere)
{
    for (const QString& name : { QStringLiteral("beside.png"), QStringLiteral("pictures/under.png") })
        ecritPng(qRgb(0, 0, 255), path(name));
    ecrit("linked.vrkd",
        (QStringList { "VRKD", "5.40", "2" } + lienImage("beside.png") + lienImage("pictures\\under.png"))
                .join("\r\n")
                .toUtf8()
            + "\r\n");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString beside = QFileInfo(path(QStringLiteral("beside.png"))).canonicalFilePath();
    const QString under = QFileInfo(path(QStringLiteral("pictures/under.png"))).canonicalFilePath();
    const struct {
        QString target;
        QStringList names;
    } cases[] = {
        { path(QStringLiteral("pictures/copy.vrkd")), { beside, QStringLiteral("under.png") } },
        { elsewhere.filePath(QStringLiteral("copy.vrkd")), { beside, under } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const vk::Ref<WDessin> w = ouvre("linked.vrkd");
        ASSERT_TRUE(w);
        ASSERT_EQ(w->Dim_Liste, 2);
        ui->answerFile(c.target);
        w->Enregistre_Fichier(true, false, false);
        QFile saved(c.target);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(saved.readAll()).split(QStringLiteral("\r\n"));
        for (const QString& name : c.names)
            EXPECT_TRUE(lines.contains(name)) << name.toStdString();
        w->close();

        Module1::Dernier_Dessin = nullptr;
        Module1::Do_OpenVRKDFile(vk::FileRef(c.target));
        const vk::Ref<WDessin> copy = Module1::Dernier_Dessin;
        ASSERT_TRUE(copy);
        ASSERT_NE(copy.get(), w.get());
        ASSERT_EQ(copy->Dim_Liste, 2);
        for (int64_t i = 1; i <= 2; ++i)
            EXPECT_EQ(static_cast<Objet_Picture&>(*copy->Liste_Objet(i)).MPict->image().pixel(1, 1),
                qRgb(0, 0, 255));
        copy->close();
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Pictures imported by reference (File > Import picture, "by reference") from the drawing's own
// folder and below it are saved by their paths from that folder, one from elsewhere by its
// whole path: the folder moved or sent with its pictures opens with all of them, where the
// drawing held the old whole paths and every picture in the folder came back missing. A save
// into another folder names them from the new one.
TEST_F(ReaderTest, PicturesLinkedFromTheDrawingsFolderTravelWithTheFolder)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const struct {
        QString file;
        QRgb colour;
        QString written; // the name the drawing file gives it; empty: its whole path
    } pictures[] = {
        { path(QStringLiteral("project/beside.png")), qRgb(0, 0, 255), QStringLiteral("beside.png") },
        { path(QStringLiteral("project/photos/Ærø plan.png")), qRgb(0, 255, 0),
            QStringLiteral("photos/Ærø plan.png") },
        { elsewhere.filePath(QStringLiteral("logo.png")), qRgb(255, 0, 0), QString() },
    };
    // The import selects the picture, which the palettes show.
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    const auto palettes = qScopeGuard([] {
        Module1::Palette_Edit = nullptr;
        Module1::Palette_Attributs = nullptr;
    });
    const vk::Ref<WDessin> w = nouveau(false);
    for (const auto& p : pictures) {
        ecritPng(p.colour, p.file);
        ui->answerFile(p.file);
        ui->answerWindow(QStringLiteral("DialImportPicture")).key(Qt::Key_Return);
        ASSERT_TRUE(w->_FileImportPicture_Action());
    }
    ASSERT_EQ(w->Dim_Liste, 3);
    // Saved first beside the logo: the logo by its name, the others by their whole paths. The
    // save into the project folder then names each from there, not as the records kept from
    // this save did.
    ui->answerFile(elsewhere.filePath(QStringLiteral("first.vrkd")));
    w->Enregistre_Fichier(true, false, false);
    QFile first(elsewhere.filePath(QStringLiteral("first.vrkd")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QStringList firstLines = QString::fromUtf8(first.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(firstLines.contains(QStringLiteral("logo.png")));
    EXPECT_TRUE(firstLines.contains(pictures[0].file));
    sauveSous(*w, QStringLiteral("project/plan.vrkd"));
    const QStringList lines = lignes(QStringLiteral("project/plan.vrkd"));
    for (const auto& p : pictures) {
        const QString name = p.written.isEmpty() ? p.file : p.written;
        EXPECT_TRUE(lines.contains(name)) << name.toStdString();
    }
    // The drawing goes on naming the files by their whole paths.
    EXPECT_EQ(static_cast<Objet_Picture&>(*w->Liste_Objet(1)).Texte, pictures[0].file);
    w->close();

    ASSERT_TRUE(QDir().rename(path(QStringLiteral("project")), path(QStringLiteral("sent"))));
    QFile::remove(path(QStringLiteral("sent/plan.vrkd.bak")));
    const vk::Ref<WDessin> moved = ouvre(QStringLiteral("sent/plan.vrkd"));
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->Dim_Liste, 3);
    for (int64_t i = 1; i <= 3; ++i) {
        const auto& picture = static_cast<Objet_Picture&>(*moved->Liste_Objet(i));
        ASSERT_TRUE(picture.MPict) << i;
        EXPECT_EQ(picture.MPict->image().pixel(1, 1), pictures[i - 1].colour) << i;
    }
    EXPECT_EQ(static_cast<Objet_Picture&>(*moved->Liste_Objet(2)).Texte,
        QFileInfo(path(QStringLiteral("sent/photos/Ærø plan.png"))).canonicalFilePath());
    // Saved again where it now lies, it names them as before.
    moved->Enregistre_Fichier(false, false, false);
    const QStringList again = lignes(QStringLiteral("sent/plan.vrkd"));
    for (const auto& p : pictures) {
        const QString name = p.written.isEmpty() ? p.file : p.written;
        EXPECT_TRUE(again.contains(name)) << name.toStdString();
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}
