// Saving again: a save copies the records that its last save kept for the objects unchanged since,
// and its file must be, byte for byte, the file that writing every object gives. The session
// makes the edits of the commands between saves; the table holds the records that depend on
// something their objects' marks do not follow.

#include "fileio/EditSession.h"

#include "fileio/Records_Sauves.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/pictures/Objet_Picture.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "platform/graphics/Picture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

namespace {

class SaveAgain : public UndoSession {
protected:
    SaveAgain() { reordres = true; }

    // File > Save (Save as at the first): the file's bytes.
    QByteArray sauve(bool saveAs = false)
    {
        if (saveAs)
            scripted().answerFile(folder.filePath("plan.vrkd"));
        w->Enregistre_Fichier(saveAs, false, false);
        QFile file(folder.filePath("plan.vrkd"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    const Records_Sauves* gardes() const { return WDessinProbe::records(*w); }

    // The active layer, as Set_Activ_Layer makes it without the rulers it redraws.
    void active(int64_t layer)
    {
        w->Actif_Layer = layer;
        for (int64_t i = 0; i <= w->Tab_Layers.LastIndex(); ++i)
            w->Tab_Layers(i)->Fl_Actif = i == layer;
    }
    // An object appended, selected and filed at the end of the active layer, as a tool files it.
    void pose(const std::shared_ptr<Objet_Dessin>& object, bool takeUndo = true)
    {
        deselectionne();
        object->Num_Layer = static_cast<int32_t>(w->Actif_Layer);
        object->Min_Max();
        w->Liste_Objet.Append(object);
        w->Dim_Liste += 1;
        w->Selectionne_Objet(w->Dim_Liste, false);
        w->Update_Tab_Layers(takeUndo);
    }
    std::shared_ptr<Objet_Picture> image(double x, double y)
    {
        QImage pixels(3, 2, QImage::Format_ARGB32);
        pixels.fill(QColor(10, static_cast<int>(au_hasard(0, 255)), 30));
        auto picture = std::make_shared<Objet_Picture>();
        picture->Constructor(nullptr);
        picture->LPointsX = vk::Array<double> { x, x + 30 };
        picture->LPointsY = vk::Array<double> { y, y + 20 };
        picture->MPict = std::make_shared<vk::Picture>(pixels);
        return picture;
    }
    void hachure()
    {
        auto hatch = std::make_shared<THachure>();
        hatch->Affecte(static_cast<double>(au_hasard(0, 90)), 5, 0, 0, 0, 0);
        w->Affecte_Hatch_Texture(hatch, nullptr, 1, 0.5);
    }
    // Swaps the layer at `from` with the next one, as the layers window's drag does.
    void echangeCouches(int64_t from)
    {
        w->ChangeNumLayer(from, from + 1);
        std::swap(w->Tab_Layers(from), w->Tab_Layers(from + 1));
        w->Ordonne_Liste();
        w->Update_SelectedListe();
        w->Empile_Undo();
    }

    // The session's own edits beside the undo session's: turns, colours, transparencies, locks,
    // ungrouping, hatches, pictures, new, deleted and reordered layers.
    void modifie() override
    {
        if (w->Dim_Liste < 3) {
            UndoSession::modifie();
            return;
        }
        switch (au_hasard(0, 24)) {
        case 0:
            selectionneUn();
            w->DoRotate(static_cast<double>(au_hasard(1, 30)) / 10.0, false, false);
            break;
        case 1:
            selectionne({ au_hasard(1, w->Dim_Liste), au_hasard(1, w->Dim_Liste) });
            w->ColorLine_Change(au_hasard(0, 30), QString(), true);
            break;
        case 2:
            // The fill's transparency is written straight into the selected objects.
            selectionneUn();
            w->Transparency_Fond_Change(au_hasard(0, 100));
            break;
        case 3:
            selectionneUn();
            if (au_hasard(0, 1) == 0)
                w->Lock_Selection();
            else
                w->UnLock_Selection();
            break;
        case 4:
            selectionneUn();
            w->UnGroup_Selection();
            break;
        case 5:
            selectionneUn();
            hachure();
            break;
        case 6:
            active(au_hasard(0, w->Tab_Layers.LastIndex()));
            pose(image(static_cast<double>(au_hasard(0, 400)), static_cast<double>(au_hasard(0, 400))));
            break;
        case 7:
            w->New_Layer(true, au_hasard(0, 1) == 0);
            w->Empile_Undo();
            break;
        case 8: {
            // The smallest layer but the active one goes, with its objects.
            int64_t smallest = -1;
            for (int64_t i = 0; i <= w->Tab_Layers.LastIndex(); ++i)
                if (i != w->Actif_Layer
                    && (smallest < 0
                        || w->Tab_Layers(i)->nombre_object < w->Tab_Layers(smallest)->nombre_object))
                    smallest = i;
            if (smallest >= 0 && w->Tab_Layers.Count() > 2)
                w->Delete_Layer(smallest, true);
            break;
        }
        case 9:
            if (w->Delete_Layers_Without_Object() > 0)
                w->Empile_Undo();
            break;
        case 10:
            if (w->Tab_Layers.Count() > 1)
                echangeCouches(au_hasard(0, w->Tab_Layers.LastIndex() - 1));
            break;
        case 11:
            // A text emptied, which the file then leaves out.
            for (int64_t i = au_hasard(1, w->Dim_Liste); i <= w->Dim_Liste; ++i) {
                if (auto* text = dynamic_cast<Objet_String*>(w->Liste_Objet(i).get())) {
                    text->Texte = QStringLiteral(" ");
                    text->Min_Max();
                    w->Empile_Undo();
                    break;
                }
            }
            break;
        default:
            UndoSession::modifie();
            break;
        }
    }

    QTemporaryDir folder;
};

// A session of edits, undos and redos on a few thousand objects, saved every few steps, the
// selection sometimes still there: each file is the whole write of its drawing, and the saves
// copy the records of what did not change.
TEST_F(SaveAgain, EachSaveOfASessionIsTheWholeWriteOfItsDrawing)
{
    random.seed(17);
    secondeCouche();
    for (int64_t i = 0; i < 2000; ++i)
        ajoute(au_hasard(0, 4000), au_hasard(0, 4000), false);
    for (int64_t i = 0; i < 6; ++i) {
        active(au_hasard(0, 1));
        pose(image(au_hasard(0, 4000), au_hasard(0, 4000)), false);
        selectionneUn();
        hachure();
    }
    deselectionne();
    w->Reset_UndoData();
    ASSERT_EQ(sauve(true), fichierDessin());
    ASSERT_NE(gardes(), nullptr);
    EXPECT_EQ(gardes()->Repris(), 0);

    int64_t taken = 0;
    int64_t records = 0;
    for (int save = 0; save < 60; ++save) {
        SCOPED_TRACE(save);
        for (int64_t steps = au_hasard(1, 4); steps > 0; --steps) {
            const int64_t choice = au_hasard(0, 9);
            if (choice == 0)
                w->_EditUndo_Action();
            else if (choice == 1)
                w->_EditRedo_Action();
            else
                modifie();
        }
        if (au_hasard(0, 2) == 0)
            deselectionne();
        const QByteArray saved = sauve();
        ASSERT_NE(gardes(), nullptr);
        ASSERT_EQ(saved, fichierDessin());
        ASSERT_EQ(gardes()->Ecrits() + gardes()->Repris(), gardes()->Count());
        taken += gardes()->Repris();
        records += gardes()->Count();
    }
    EXPECT_GT(taken, records * 3 / 4) << "most records are copied";
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString() << messages.join(" ").toStdString();
}

// A write with no records to keep (the recovery copy's) goes object by object into its stream,
// where a save keeps the records in memory first: the same bytes, the empty texts left out of the
// header's count, the records and the layers' runs alike, on either layer.
TEST_F(SaveAgain, AWriteWithNothingToKeepIsTheSaveBitForBit)
{
    secondeCouche();
    for (int64_t i = 0; i < 40; ++i)
        ajoute(au_hasard(0, 400), au_hasard(0, 400), false);
    int64_t blanks = 0;
    for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
        if (auto* text = dynamic_cast<Objet_String*>(w->Liste_Objet(i).get()); text != nullptr && i % 2 == 0) {
            text->Texte.clear();
            ++blanks;
        }
    }
    ASSERT_GT(blanks, 1);
    ASSERT_GT(w->Tab_Layers(1)->nombre_object, 0);
    w->Reset_UndoData();
    const QByteArray written = fichierDessin();
    EXPECT_EQ(written, sauve(true));
    EXPECT_EQ(written.split('\n').value(2).trimmed().toLongLong(), w->Dim_Liste - blanks)
        << "the header counts the empty texts";
}

// What a save writes again: nothing of an unchanged drawing; the object moved; a new object
// where a deleted one lay in the list; an object whose fields a command wrote while it was
// selected; every record after a failed save, or when the file's head differs (a model).
TEST_F(SaveAgain, ASaveWritesAgainOnlyWhatChangedSinceTheLastSaveKept)
{
    for (int64_t i = 0; i < 300; ++i)
        ajoute(au_hasard(0, 400), au_hasard(0, 400), false);
    deselectionne();
    w->Reset_UndoData();
    sauve(true);
    const int64_t count = gardes()->Count();

    EXPECT_EQ(sauve(), fichierDessin());
    EXPECT_EQ(gardes()->Ecrits(), 0);
    EXPECT_EQ(gardes()->Repris(), count);

    selectionne({ 10 });
    w->Liste_Move(5, 5, false, true);
    deselectionne();
    EXPECT_EQ(sauve(), fichierDessin());
    EXPECT_EQ(gardes()->Ecrits(), 1);

    // The object at 20 goes and a new one takes the end of its layer.
    selectionne({ 20 });
    w->Liste_Clear(true);
    ajoute(7, 7);
    deselectionne();
    EXPECT_EQ(sauve(), fichierDessin());
    EXPECT_EQ(gardes()->Ecrits(), 1);
    EXPECT_EQ(gardes()->Count(), count);

    // A command writes the selection's fields directly; the selection then goes.
    selectionne({ 30 });
    w->Transparency_Fond_Change(30);
    deselectionne();
    EXPECT_EQ(sauve(), fichierDessin());
    EXPECT_EQ(gardes()->Ecrits(), 1);

    // A save that fails on a record keeps nothing: the next writes every record.
    w->Add_Line(1, 2, 3, 4, 1, 0, QString(), false, false, false, 100);
    Objet_Dessin& broken = *w->Liste_Objet(w->Dim_Liste);
    broken.LPointsY = vk::Array<double> { 0 };
    w->Enregistre_Fichier(false, false, false);
    EXPECT_EQ(gardes(), nullptr);
    EXPECT_EQ(reported, QStringList { "WDessin:Enregistre_Fichier" });
    reported.clear();
    broken.LPointsY = vk::Array<double> { 2, 4 };
    EXPECT_EQ(sauve(), fichierDessin());
    EXPECT_EQ(gardes()->Ecrits(), count + 1);

    scripted().answerFile(folder.filePath("modele.mvrkd"));
    w->Enregistre_Fichier(true, false, true);
    EXPECT_EQ(gardes()->Ecrits(), count + 1) << "a model's head is another key";
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// Records that hold what their objects' marks do not follow are written again at every save:
// each case changes such a thing after a save, and the next set of records must be the whole
// write.
TEST_F(SaveAgain, RecordsThatDependOnMoreThanTheirObjectAreWrittenAgain)
{
    const auto rect = [](double x) {
        auto r = std::make_shared<Objet_Rect>();
        r->Constructor(nullptr);
        r->LPointsX = vk::Array<double> { x, x + 30 };
        r->LPointsY = vk::Array<double> { 10, 30 };
        r->Min_Max();
        return r;
    };
    struct Cas {
        const char* name;
        std::function<std::shared_ptr<Objet_Dessin>()> make;
        std::function<void(Objet_Dessin&)> change;
    };
    const std::vector<Cas> cases {
        // The commands write the selection's fields directly.
        { "a selected object", [&] { return rect(0); },
            [](Objet_Dessin& o) {
                o.isSelected = true;
                o.TrFond = 40;
            } },
        { "a composed line whose model changed",
            [&] {
                auto line = std::make_shared<Objet_ComposedLine>();
                line->Constructor(nullptr);
                line->LPointsX = vk::Array<double> { 0, 100 };
                line->LPointsY = vk::Array<double> { 0, 0 };
                line->listObjects.Append(vk::Ref<Objet_Dessin>(rect(0)));
                line->optionObjects.Append(0);
                line->baseLength = 20;
                return std::shared_ptr<Objet_Dessin>(line);
            },
            [](Objet_Dessin& o) {
                auto& model = *dynamic_cast<Objet_ComposedLine&>(o).listObjects(0);
                model.CLine = 5;
                model.Marque_Change();
            } },
        // Saving a texture edited as a drawing rewrites the table's entry in place.
        { "a shape filled with a texture of the application's table, the texture edited",
            [&] {
                auto texture = vk::Ref<TTexture>::make();
                texture->New_Line(0, 0, 5, 5);
                texture->PasdeduplicationX = 10;
                texture->PasdeduplicationY = 10;
                auto r = rect(0);
                r->Affecte_Texture(texture, 1, 0.25);
                return std::shared_ptr<Objet_Dessin>(r);
            },
            [](Objet_Dessin& o) { o.Rares().mType_Texture->New_Line(1, 2, 3, 4); } },
    };
    const Records_Sauves::Cle key { false, QStringLiteral("4.1"), QStringLiteral("/plans") };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        vk::Array<std::shared_ptr<Objet_Dessin>> objects { rect(0), rect(10), c.make(), rect(20) };
        const int64_t count = objects.LastIndex();
        std::vector<int64_t> leftOut;
        const Records_Sauves first = Records_Sauves::Ecrit(nullptr, key, objects, count, leftOut, true);
        c.change(*objects(2));
        const Records_Sauves again = Records_Sauves::Ecrit(&first, key, objects, count, leftOut, true);
        const Records_Sauves whole = Records_Sauves::Ecrit(nullptr, key, objects, count, leftOut, false);
        EXPECT_EQ(again.Octets(), whole.Octets());
        EXPECT_NE(again.Octets(), first.Octets()) << "the change shows in the record";
        EXPECT_EQ(again.Ecrits(), 1);
        EXPECT_EQ(again.Repris(), 2);
    }
}

} // namespace
