// Fuzzing of user scripts: any text, run as a script that runs at once (as the scripts palette
// runs one) in a drawing that holds every kind of object, opened from a file as the user opens
// one into a window of its own. A script is the user's, but it may come from anybody: whatever
// it does, the program must not crash, hang or corrupt the drawing. The sanitizers and
// libFuzzer catch crashes, memory errors, undefined behaviour, hangs and runaway memory (a
// script's own runaway loop is the watchdog's, with a short limit here); the harness adds that
// the drawing's object list, layers and selection agree after the run, that the drawing can
// still be drawn, saved and opened again with its objects and layers, and that the run is at
// most one undo step, which gives back every layer and object as they were (the view, which no
// undo step keeps, may have changed).

#include "FuzzSupport.h"

#include "app/module1/Module1_NewDrawing.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/Timer.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Canvas.h"
#include "platform/script/ScriptEngine.h"
#include "platform/ui/ScriptedUi.h"
#include "scripting/TScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray& drawingFile()
{
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(VK_FUZZ_SEEDS_DIR "/every_kind_5.40.vrkd"));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzz: cannot read %s\n", qPrintable(file.fileName()));
            std::abort();
        }
        return file.readAll();
    }();
    return bytes;
}

// The drawing as the records of its layers and objects tell it.
QByteArray Etat(WDessin& w)
{
    QString text;
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
        text += w.Tab_Layers(i)->Fichier_Texte() + u'\n';
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        text += w.Liste_Objet(i)->Return_As_String() + u'\n';
    return text.toUtf8();
}

// The texts without a character, which a script may make (Add_String with an empty text) and
// the reader drops, as it drops every empty text.
int64_t Textes_Vides(const WDessin& w)
{
    int64_t count = 0;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const auto* text = dynamic_cast<const Objet_String*>(w.Liste_Objet(i).get());
        count += text != nullptr && text->Texte.isEmpty() ? 1 : 0;
    }
    return count;
}

// A window of its own for each input, the drawing read into it as File > Open reads one: a script
// may set any of the window's fields, which no later input may find.
vk::Ref<WDessin> Ouvre()
{
    vk::ScopedUi ui;
    vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    if (!window
        || !window->Open_File(
            drawingFile(), vk::FileRef(QDir::temp().filePath(QStringLiteral("drawing.vrkd"))), true)) {
        std::fprintf(stderr, "fuzz: the drawing the scripts run in does not open\n");
        std::abort();
    }
    return window;
}

// Closes the window without its save question and without quitting as the last window would.
void Ferme(vk::Ref<WDessin>& window)
{
    vk::ScopedUi ui;
    for (vk::Timer* timer :
        { window->TimerPeriodicSave.get(), window->TimerKeypressed.get(), window->TimerHideScrollBar.get() })
        if (timer)
            timer->setRunMode(vk::Timer::Off);
    window->Fl_Fichiermodifie = false;
    const int64_t windows = Module1::Nb_Fenetres_Dessin;
    Module1::Nb_Fenetres_Dessin = 0;
    window->close();
    Module1::Nb_Fenetres_Dessin = windows - 1;
    Module1::Dessin_Courant = nullptr;
    Module1::Dernier_Dessin = nullptr;
    window = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The palettes a run shows the selection it leaves in, as the program has them.
    if (!Module1::Palette_Edit) {
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vk::Ref<WDessin> window = Ouvre();
    WDessin& w = *window;
    Module1::Dessin_Courant = window;
    // A text is fitted to its layout when it is first drawn, as the user sees it once opened;
    // the drawing compared is the one an undo step gives back, every object made again from its
    // undo record (which tells an absent arrow head from the one the reader keeps by the other
    // head's values only), as after a move of everything undone.
    if (w.Canvas1)
        w.Canvas1->grab();
    {
        vk::ScopedUi ui;
        w.Array_UndoData.Append(w.Enregistre_Undo(true));
        w.Select_All();
        w.Liste_Move(1, 0, false, false);
        w.Array_UndoData.Append(w.Enregistre_Undo(true));
        w._EditUndo_Action();
        w.Deselect_All(true);
    }
    w.Array_RedoData.RemoveAll();
    const QByteArray before = Etat(w);
    const int64_t undo = w.Array_UndoData.Count();
    {
        vk::ScopedUi ui;
        // A runaway script is stopped soon; what an earlier input left in the engine goes.
        vk::ScriptEngine::TimeLimitMs = 300;
        w.RbScript1->Reset();
        TScript script;
        script.FlRunImmediatly = true;
        script.Source = QString::fromUtf8(bytes);
        script.ExecuteScript();
    }
    if (!vkfuzz::Dessin_Entier(w, false))
        vkfuzz::Echec("after the script the drawing's objects, layers and selection disagree", bytes);
    if (w.Canvas1)
        w.Canvas1->grab();
    if (w.Array_UndoData.Count() > undo + 1)
        vkfuzz::Echec("the script's run took more than one undo step", bytes);
    if (w.Array_UndoData.Count() == undo + 1) {
        vk::ScopedUi ui;
        w._EditUndo_Action();
    }
    const QByteArray after = Etat(w);
    if (after != before)
        vkfuzz::Echec(
            "the script changed the drawing beyond what its undo step gives back", bytes, before, after);
    // What the script left, given back by Edit > Redo, is saved as the user would save it (which
    // ends the undo history), and opens again whole.
    if (w.Array_RedoData.Count() == 1) {
        vk::ScopedUi ui;
        w._EditRedo_Action();
    }
    const QByteArray saved = vkfuzz::Sauve(w, QStringLiteral("run.vrkd"));
    if (saved.isEmpty())
        vkfuzz::Echec("after the script the drawing cannot be saved", bytes);
    {
        vkfuzz::Lecture again = vkfuzz::Lit(saved, QStringLiteral("run.vrkd"));
        const bool whole = again.complete && again.signalements == 0
            && again.fenetre->Dim_Liste == w.Dim_Liste - Textes_Vides(w)
            && again.fenetre->Tab_Layers.LastIndex() == w.Tab_Layers.LastIndex();
        vkfuzz::Libere(again);
        Module1::Dessin_Courant = window;
        if (!whole)
            vkfuzz::Echec("the drawing the script left does not open again as it was saved", bytes, saved);
    }

    Ferme(window);
    return 0;
}
