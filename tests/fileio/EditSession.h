#pragma once

// A long session of random edits, undos and redos on a drawing window, the edits made as the
// commands make them, with a plain model to compare each state with: the undo tests check the
// states against whole copies of the drawing, the save tests the files of repeat saves against
// whole writes.

#include "fileio/ClipboardFixture.h"

#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Objets.h"

#include <QBuffer>

#include <random>
#include <vector>

// A long session of edits, undos and redos on a drawing, compared after every step with a plain
// model that keeps the whole drawing file of every state: the window must show the same drawing,
// object for object, and save the same file.
class UndoSession : public ClipboardTest {
protected:
    QByteArray fichierDessin()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            vk::LineWriter stream(&buffer);
            WDessinProbe::write(*w, stream);
            stream.Commit();
        }
        return buffer.data();
    }

    int64_t au_hasard(int64_t first, int64_t last)
    {
        return std::uniform_int_distribution<int64_t>(first, last)(random);
    }

    // Nothing selected, without the repaint that Deselect_All asks for.
    void deselectionne()
    {
        for (const auto& object : w->Liste_Objet)
            object->isSelected = false;
        w->NbSelected = 0;
        w->Liste_Selected.ResizeTo(0);
    }
    void selectionne(std::initializer_list<int64_t> indexes)
    {
        deselectionne();
        for (const int64_t i : indexes)
            w->Selectionne_Objet(i, false);
    }
    void selectionneUn() { selectionne({ au_hasard(1, w->Dim_Liste) }); }

    // A new object on a random layer, filed at the top of that layer as a tool files it.
    void ajoute(double x, double y, bool takeUndo = true)
    {
        deselectionne();
        // The active layer as Set_Activ_Layer makes it, without the rulers it redraws.
        w->Actif_Layer = au_hasard(0, w->Tab_Layers.LastIndex());
        for (int64_t i = 0; i <= w->Tab_Layers.LastIndex(); ++i)
            w->Tab_Layers(i)->Fl_Actif = i == w->Actif_Layer;
        switch (au_hasard(0, 3)) {
        case 0:
            w->Add_Line(x, y, x + 20, y + 5, 1, 0, QString(), true, au_hasard(0, 1) == 1, false, 100);
            break;
        case 1:
            w->Add_Rect(x, y, x + 30, y + 20, 1, 0, 3, au_hasard(0, 1) == 1, 100, 100);
            w->Selectionne_Objet(w->Dim_Liste, false);
            break;
        case 2:
            w->Add_Arc(x, y, 15, 10, 0.5, 2, 1, 0, 3, false, true, false, false, 100, 100);
            break;
        default:
            w->Add_String(QStringLiteral("Text %1").arg(x), x, y, 12, 0, false, false, false, 0, 7,
                QStringLiteral("DejaVu Sans"), true, false, 0, 100, 100);
            break;
        }
        w->Update_Tab_Layers(takeUndo);
    }

    // One edit of a random kind, as the commands make it; some edits may record nothing (a
    // group of one, a change on a locked object). With `reordres` also the moves in the order
    // of the list (sent to the front or back, one step back) and a copy pasted.
    virtual void modifie()
    {
        const double x = static_cast<double>(au_hasard(0, 400));
        const double y = static_cast<double>(au_hasard(0, 400));
        const int64_t kind = w->Dim_Liste < 3 ? 0 : au_hasard(0, reordres ? 13 : 9);
        switch (kind) {
        case 10:
            selectionneUn();
            w->DoSendToFront();
            break;
        case 11:
            selectionneUn();
            w->DoSendToBack();
            break;
        case 12:
            selectionne({ au_hasard(1, w->Dim_Liste), au_hasard(1, w->Dim_Liste) });
            w->DoSendBackward();
            break;
        case 13:
            selectionne({ au_hasard(1, w->Dim_Liste), au_hasard(1, w->Dim_Liste) });
            w->Liste_Copy();
            w->_EditPaste_Action();
            break;
        case 0:
            ajoute(x, y);
            break;
        case 1:
            selectionneUn();
            w->Liste_Clear(true);
            break;
        case 2:
        case 3:
            selectionneUn();
            w->Liste_Move(x - 200, y - 200, false, true);
            break;
        case 4:
            selectionneUn();
            w->EpaisseurTrait_Change(static_cast<double>(au_hasard(1, 4)), true);
            break;
        case 5:
            selectionneUn();
            w->Pointille_Change(au_hasard(0, 1) == 1, true);
            break;
        case 6:
            selectionne({ au_hasard(1, w->Dim_Liste), au_hasard(1, w->Dim_Liste) });
            w->Group_Selection();
            break;
        case 7:
            selectionneUn();
            w->DoPutOnLayer(au_hasard(0, w->Tab_Layers.LastIndex()));
            break;
        default: {
            // A text edit: the text of the first text object after a random place.
            for (int64_t i = au_hasard(1, w->Dim_Liste); i <= w->Dim_Liste; ++i) {
                if (auto* text = dynamic_cast<Objet_String*>(w->Liste_Objet(i).get())) {
                    text->Texte += QStringLiteral("+");
                    text->Min_Max();
                    w->Empile_Undo();
                    break;
                }
            }
            break;
        }
        }
    }

    // What happens elsewhere before each step: nothing here.
    virtual void BeforeEachStep() { }

    // `steps` random steps (undo, redo or an edit), each checked against the model: the stacks
    // keep as many states as the model, and the drawing is the model's state (etat() of the
    // window, compared with the model's copy).
    template <class Etat, class Prend> void joue(int steps, Prend etat)
    {
        std::vector<Etat> undo { etat() };
        std::vector<Etat> redo;
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(step);
            BeforeEachStep();
            const int64_t choice = au_hasard(0, 9);
            bool stepped = false;
            bool recorded = false;
            if (choice < 2) {
                w->_EditUndo_Action();
                if (undo.size() > 1) {
                    redo.push_back(undo.back());
                    undo.pop_back();
                    stepped = true;
                }
            } else if (choice < 3) {
                w->_EditRedo_Action();
                if (!redo.empty()) {
                    undo.push_back(redo.back());
                    redo.pop_back();
                    stepped = true;
                }
            } else {
                const int64_t before = w->Array_UndoData.Count();
                modifie();
                recorded = w->Array_UndoData.Count() > before;
                if (recorded) {
                    undo.push_back(etat());
                    redo.clear();
                }
            }
            ASSERT_EQ(w->Array_UndoData.Count(), static_cast<int64_t>(undo.size()));
            ASSERT_EQ(w->Array_RedoData.Count(), static_cast<int64_t>(redo.size()));
            if (!recorded) {
                ASSERT_EQ(etat(), undo.back());
            }
            {
                int64_t next = 1;
                for (const auto& layer : w->Tab_Layers) {
                    ASSERT_EQ(layer->first_object, next) << choice;
                    next += layer->nombre_object;
                }
                ASSERT_EQ(next, w->Dim_Liste + 1) << choice;
            }
            if (stepped) {
                EXPECT_EQ(w->NbSelected, 0);
                for (int64_t i = 0; i <= w->Dim_Liste; ++i)
                    EXPECT_FALSE(w->Liste_Objet(i)->isSelected) << i;
            }
        }
        EXPECT_TRUE(reported.isEmpty())
            << reported.join(" ").toStdString() << messages.join(" ").toStdString();
    }

    // The session with the moves in the order and the pastes, on a drawing of more than three
    // blocks of records.
    void PlayWithReorders(unsigned seed)
    {
        reordres = true;
        random.seed(seed);
        secondeCouche();
        for (int64_t i = 0; i < 3 * Undo_Objets::Taille_Bloc + 20; ++i)
            ajoute(au_hasard(0, 400), au_hasard(0, 400), false);
        w->Reset_UndoData();
        joue<QByteArray>(250, [&] { return fichierDessin(); });
    }

    // A second layer, filed after the first.
    void secondeCouche()
    {
        auto second = std::make_shared<Layer>();
        second->Init(1, "Layer1");
        second->first_object = 1;
        w->Tab_Layers.Append(second);
    }

    std::mt19937 random { 41 };
    bool reordres = false;
};
