// The attributes a user gives a selected object through the attributes palette of the running
// program, saved with the drawing and read back when it is opened again.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/Module1_Globals.h"
#include "model/arcs/Objet_Arc.h"
#include "model/styles/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/tools/Tools_Palette.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

class AttributesSaved : public vktest::RunningProgram {
protected:
    // Replaces the field's text as a user does (all selected, typed over) and validates it.
    void retype(QLineEdit& field, const QString& text)
    {
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        user.type(field, text);
    }
    // A click on the dash and arrow swatch at x, choosing the menu row tagged `tag`.
    void pressSwatch(int x, int64_t tag)
    {
        ui->answerMenu(tag);
        QTest::mouseClick(&Module1::Palette_Attributs->CDottedLine, Qt::LeftButton, {}, QPoint(x, 8));
        settle();
    }
    static QString head(const vk::SlimRef<TArrow>& arrow) { return arrow ? arrow->Fichier_Texte() : QString(); }

    road::User user;
};

TEST_F(AttributesSaved, FillOpacitiesAndArrowHeadsFromThePaletteAreReadBack)
{
    // A quarter arc of radius 100 about (450, 200), drawn with the arc tool, selected with a click
    // on its curve.
    WDessin& w = user.drawing();
    user.chooseTool(Tools_Palette::Outil_Arc);
    user.drag(QPoint(450, 200), QPoint(550, 200));
    user.drag(QPoint(550, 200), QPoint(450, 300));
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(QPoint(700, 500));
    user.click(QPoint(521, 271));
    ASSERT_EQ(w.NbSelected, 1);
    auto* arc = dynamic_cast<Objet_Arc*>(w.Liste_Objet(w.Liste_Selected(1)).get());
    ASSERT_NE(arc, nullptr);
    ASSERT_FALSE(arc->isRempli);
    Attribut_Palette& palette = *Module1::Palette_Attributs;
    ASSERT_TRUE(palette.fl_ObjectWithArrow);

    QTest::mouseClick(&palette.CheckBox1, Qt::LeftButton);
    settle();
    retype(palette.Tr_F_TextField, QStringLiteral("40"));
    retype(palette.Tr_L_TextField, QStringLiteral("65"));
    pressSwatch(5, 3);
    pressSwatch(palette.CDottedLine.width() - 5, 13);
    EXPECT_EQ(ui->unansweredCount(), 0);

    const QString start = Module1::Tab_Arrows(3)->Fichier_Texte();
    const QString end = Module1::Tab_Arrows(13)->Fichier_Texte();
    ASSERT_NE(start, end);
    const auto expectKept = [&](const Objet_Arc& a, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(a.isRempli);
        EXPECT_EQ(a.TrFond, 40);
        EXPECT_EQ(a.TrLine, 65);
        EXPECT_EQ(head(a.FlecheD()), start);
        EXPECT_EQ(head(a.FlecheF()), end);
    };
    expectKept(*arc, "in the drawing");

    QTemporaryDir folder;
    saveCloseAndReopen(folder.filePath(QStringLiteral("attributes.vrkd")));
    if (HasFatalFailure())
        return;
    WDessin& back = *Module1::Dessin_Courant;
    ASSERT_EQ(back.Dim_Liste, 1);
    const auto* reopened = dynamic_cast<const Objet_Arc*>(back.Liste_Objet(1).get());
    ASSERT_NE(reopened, nullptr);
    expectKept(*reopened, "reopened");
    back.Fl_Fichiermodifie = false;
    back.close();
    settle();
}

} // namespace
