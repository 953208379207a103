// Copy and paste through the Edit menu, over one object of every kind with every style its record
// holds: what is pasted into another drawing, and into a new one, is what was copied. Each pasted
// object has the record and the undo values of the object it came from, groups, fills, hatches,
// textures, dashes, heads, pictures and composed lines' models included; only what a paste gives
// every object (the layer it lands on, selected) differs, and the source drawing stays as it was.

#include "e2e/RunningProgram.h"

#include "fileio/EveryKind.h"
#include "model/layers/Layer.h"

#include <vector>

namespace {

using namespace everykind;

class ClipboardEveryKind : public vktest::RunningProgram { };

TEST_F(ClipboardEveryKind, EveryKindPastesUnchangedIntoAnotherDrawingAndIntoANewOne)
{
    WDessin& source = *Module1::Dessin_Courant;
    const double scale = source.Tab_Layers(0)->Scale;
    for (const Sorte& s : sortes) {
        vk::Ref<Objet_Dessin> o = s.fait(source);
        o->Num_Layer = 0;
        // At the scale of the layers it is pasted on (no question asked), and unlocked, as a paste
        // gives it anyway.
        o->Ech_Obj = scale;
        o->isLocked = false;
        o->Min_Max();
        source.Liste_Objet.Append(o);
        source.Dim_Liste += 1;
        source.Tab_Layers(0)->nombre_object += 1;
    }
    source.grab(); // painted, as the user sees it: the texts are laid out in their boxes
    ASSERT_TRUE(choose("EditSelectAll"));
    std::vector<QString> records;
    std::vector<QStringList> undo;
    for (int64_t i = 1; i <= source.Dim_Liste; ++i) {
        records.push_back(source.Liste_Objet(i)->Return_As_String());
        undo.push_back(valeursUndo(*source.Liste_Objet(i)));
    }
    ASSERT_TRUE(choose("EditCopy"));

    // A drawing that holds a line of its own: the paste comes after it, and a new drawing.
    ASSERT_TRUE(choose("CNewPlan"));
    WDessin& other = *Module1::Dessin_Courant;
    ASSERT_NE(&other, &source);
    other.Add_Line(0, 0, 50, 50, 1, 7, QString(), false, false, false, 100);
    other.Tab_Layers(0)->nombre_object += 1;
    const QString ownLine = other.Liste_Objet(1)->Return_As_String();
    ASSERT_TRUE(choose("EditPaste"));
    ASSERT_TRUE(choose("CNewPlan"));
    WDessin& fresh = *Module1::Dessin_Courant;
    ASSERT_NE(&fresh, &other);
    ASSERT_TRUE(choose("EditPaste"));

    const struct {
        const char* name;
        WDessin& drawing;
        int64_t before; // its own objects before the pasted ones
    } targets[] = { { "another drawing", other, 1 }, { "a new drawing", fresh, 0 } };
    for (const auto& t : targets) {
        SCOPED_TRACE(t.name);
        t.drawing.grab();
        ASSERT_EQ(t.drawing.Dim_Liste, t.before + source.Dim_Liste);
        EXPECT_EQ(t.drawing.NbSelected, source.Dim_Liste) << "the pasted objects are the selection";
        EXPECT_EQ(t.drawing.Tab_Layers(0)->nombre_object, t.drawing.Dim_Liste);
        for (size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE(sortes[k].nom);
            Objet_Dessin& pasted = *t.drawing.Liste_Objet(t.before + 1 + static_cast<int64_t>(k));
            EXPECT_TRUE(pasted.isSelected);
            EXPECT_EQ(pasted.Return_type(), source.Liste_Objet(static_cast<int64_t>(k) + 1)->Return_type());
            EXPECT_EQ(pasted.Return_As_String().toStdString(), records[k].toStdString());
            EXPECT_EQ(valeursUndo(pasted).join(u' ').toStdString(), undo[k].join(u' ').toStdString());
        }
    }
    EXPECT_EQ(other.Liste_Objet(1)->Return_As_String(), ownLine);
    for (int64_t i = 1; i <= source.Dim_Liste; ++i)
        EXPECT_EQ(source.Liste_Objet(i)->Return_As_String(), records[size_t(i - 1)]) << sortes[i - 1].nom;
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
