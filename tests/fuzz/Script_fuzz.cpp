// Fuzzing of user scripts: any text, run as a script that runs at once (as the scripts palette
// runs one) in a drawing that holds every kind of object, read from a file as File > Open reads
// one. The run keeps one hidden drawing window and reads the drawing into it again for each
// input that does not find it as read (see Ouvre), with the window's fields that a script may
// set put back as the first reading left them, and the script engine reset for each input (put
// back as it was made, or made anew where a run left what cannot be put back), so that no input
// finds what an earlier one left (making and closing a window per input took a third of its
// time, making an engine per input another). A
// script is the user's, but it may come from anybody: whatever it does, the program must not
// crash, hang or corrupt the drawing. The sanitizers and libFuzzer catch crashes, memory errors,
// undefined behaviour, hangs and runaway memory (a script's own runaway loop is the watchdog's,
// with a short limit here); the harness adds that the drawing's object list, layers and
// selection agree after the run, that the drawing can still be drawn (one input in 64), saved and
// opened again with its objects and layers (each run that changed the drawing), and that the run
// is at most one undo step, which gives back every layer and object as they were (the view, which
// no undo step keeps, may have changed).

#include "FuzzSupport.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/script/ScriptEngine.h"
#include "platform/ui/ScriptedUi.h"
#include "scripting/TScript.h"
#include "scripting/WDessin_ScriptContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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

// The harness's own view of the run's window as its scripts see it (the run has one window).
Contexte_Script& Contexte(WDessin& w)
{
    static Contexte_Script context(w);
    return context;
}

// What a script reaches of the window by its fields, as the first reading left them.
struct Champ {
    QString name;
    QVariant value;
    bool settable = false;
};
std::vector<Champ>& Champs()
{
    static std::vector<Champ> fields;
    return fields;
}

// The fields of a gesture under way that a script can only read, but which its methods change (a
// click's drag of an object among them): as the first reading left them.
struct Geste {
    double coefZoom = 0;
    int64_t objetDrag = 0;
    int64_t numStringEdit = 0;
    int64_t refPerpPoly = 0;
};

// The fields a script reaches: the first call keeps them as the first reading of the drawing left
// them, each later call sets back those that are not so. True when every field is then as kept
// (a field a script only reads cannot be set back; a reading puts it back).
bool Remet_Champs(WDessin& w)
{
    vk::ScriptContext& context = Contexte(w);
    static Geste geste;
    static bool kept = false;
    if (!kept) {
        kept = true;
        geste = { w.WP_Coef_Zoom, w.Objet_Drag, w.NumStringEdit, w.Ref_Perp_Poly };
        for (const QString& name : context.Members()) {
            if (context.IsMethod(name))
                continue;
            Champ field{ name, context.Get(name) };
            try {
                context.Set(name, field.value);
                field.settable = true;
            } catch (const vk::RuntimeException&) {
                // Read-only to a script.
            }
            Champs().push_back(field);
        }
        return true;
    }
    w.WP_Coef_Zoom = geste.coefZoom;
    w.Objet_Drag = geste.objetDrag;
    w.NumStringEdit = geste.numStringEdit;
    w.Ref_Perp_Poly = geste.refPerpPoly;
    bool intact = true;
    for (const Champ& field : Champs()) {
        if (context.Get(field.name) == field.value)
            continue;
        if (field.settable) {
            try {
                context.Set(field.name, field.value);
                continue;
            } catch (const vk::RuntimeException&) {
                // The drawing may not take it yet (a layer that the reading makes again): the call
                // after the reading sets it.
            }
        }
        intact = false;
    }
    return intact;
}

// Whether every field a script reaches is as the first reading left it: an input must find
// nothing an earlier one left, else what it finds could not be shown again by itself.
void Champs_Intacts(WDessin& w)
{
    vk::ScriptContext& context = Contexte(w);
    for (const Champ& field : Champs()) {
        if (context.Get(field.name) != field.value) {
            std::fprintf(stderr, "fuzz: the window's %s, which an earlier input changed, is not put back\n",
                qPrintable(field.name));
            std::abort();
        }
    }
}

// What a reading sets of the window beyond its objects, layers and fields, and a script may change.
struct Reste {
    int64_t selected = 0;
    int64_t groups = 0;
    int64_t activeLayer = 0;
    int64_t layouts = 0;
    int64_t views = 0;
    int64_t pdfPages = 0;
    int64_t undo = 0;
    int64_t redo = 0;
    bool operator==(const Reste&) const = default;
};
Reste Reste_De(const WDessin& w)
{
    return { w.NbSelected, w.Nb_groupe, w.Actif_Layer, w.Layers_Layout.Count(), w.Views_stored.Count(),
        w.Liste_PDFPages.Count(), w.Array_UndoData.Count(), w.Array_RedoData.Count() };
}

// The drawing the scripts run in, as its last reading left it, with its undo steps readied.
struct Lu {
    QByteArray etat; // its layers and objects (Etat)
    Reste reste;
    vk::Ref<Data_Prefs> prefs = vk::Ref<Data_Prefs>::make(); // the settings the file gave
    vk::Ref<WDessin> fenetre; // the run's hidden window
    bool intact = false; // the last input left the window so
};
Lu& Dernier_Lu()
{
    static Lu lu;
    return lu;
}

// The drawing the scripts run in, read again into the run's hidden window as File > Open reads
// one: every object, layer and setting as the file has them, and the fields a script may set as
// the first reading left them, before the reading (which may depend on them) and after it. A
// run that left the window as its reading did, by every measure of it here (its layers and
// objects, checked after each run, its fields, settings, selection, groups, views, layouts and
// undo steps), leaves it to the next input unread: the reading and the undo steps readied after
// it took half of each input. An input that paints the drawing reads it, and paints it first.
WDessin& Ouvre(bool peint)
{
    Lu& lu = Dernier_Lu();
    if (lu.intact && !peint && Module1::Dernier_Dessin == lu.fenetre) {
        WDessin& w = *lu.fenetre;
        w.w_Data_Prefs->Affecte(lu.prefs);
        if (Remet_Champs(w) && Reste_De(w) == lu.reste)
            return w;
    }
    lu.intact = false;
    WDessin& w = vkfuzz::Dessin_Vide();
    lu.fenetre = Module1::Dernier_Dessin;
    if (!Champs().empty())
        Remet_Champs(w);
    vkfuzz::Lecture reading = vkfuzz::Lit(drawingFile(), QStringLiteral("drawing.vrkd"));
    if (!reading.complete) {
        std::fprintf(stderr, "fuzz: the drawing the scripts run in does not open\n");
        std::abort();
    }
    Remet_Champs(w);
    Champs_Intacts(w);
    lu.prefs->Affecte(w.w_Data_Prefs);
    // A text is fitted to its layout when it is first drawn, as the user sees it once opened;
    // the drawing compared is the one an undo step gives back, every object made again from its
    // undo record (which tells an absent arrow head from the one the reader keeps by the other
    // head's values only), as after a move of everything undone.
    if (peint && w.Canvas1)
        w.Canvas1->grab();
    {
        vk::ScopedUi ui;
        w.Empile_Undo();
        w.Select_All();
        w.Liste_Move(1, 0, false, false);
        w.Empile_Undo();
        w._EditUndo_Action();
        w.Deselect_All(true);
    }
    w.Array_RedoData.RemoveAll();
    lu.etat = Etat(w);
    lu.reste = Reste_De(w);
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The palettes a run shows the selection it leaves in, as the program has them.
    if (!Module1::Palette_Edit) {
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    }
    // The drawing is painted, before the run and after it, for one input in 64 (painting the
    // whole drawing twice took a third of each input): what a script can leave that only a
    // painting meets is met as well, over many inputs.
    static uint64_t inputs = 0;
    const bool peint = inputs++ % 64 == 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WDessin& w = Ouvre(peint);
    Lu& lu = Dernier_Lu();
    vk::Ref<WDessin> window = Module1::Dernier_Dessin;
    Module1::Dessin_Courant = window;
    vk::ScriptEngine::TimeLimitMs = 300;
    // What an earlier input left in the engine goes: its variables, its changes to the language's
    // own objects, the engine itself after a run the watchdog stopped.
    w.RbScript1->Reset();
    // The tool is the one the first input found: a tool an earlier input chose (the symmetry's
    // axis, waiting for its click) made a later click draw what the later input alone did not.
    static const int64_t tool = Module1::Palette_Outils->Tool_Selected;
    Module1::Palette_Outils->Tool_Selected = tool;
    const QByteArray& before = lu.etat;
    const int64_t undo = w.Array_UndoData.Count();
    {
        vk::ScopedUi ui;
        // A runaway script is stopped soon.
        TScript script;
        script.FlRunImmediatly = true;
        script.Source = QString::fromUtf8(bytes);
        script.ExecuteScript();
    }
    if (!vkfuzz::Dessin_Entier(w, false))
        vkfuzz::Echec("after the script the drawing's objects, layers and selection disagree", bytes);
    if (peint && w.Canvas1)
        w.Canvas1->grab();
    if (w.Array_UndoData.Count() > undo + 1)
        vkfuzz::Echec("the script's run took more than one undo step", bytes);
    const bool changed = w.Array_UndoData.Count() == undo + 1;
    if (changed) {
        vk::ScopedUi ui;
        w._EditUndo_Action();
    }
    const QByteArray after = Etat(w);
    if (after != before)
        vkfuzz::Echec(
            "the script changed the drawing beyond what its undo step gives back", bytes, before, after);
    // A run that took no step, and whose drawing is saved and read again below by no sample,
    // leaves the drawing as it was read: the next input may run in it (Ouvre).
    lu.intact = !changed && !peint;
    // What the script left, given back by Edit > Redo, is saved as the user would save it (which
    // ends the undo history), and opens again whole. A run that left the drawing as it was
    // leaves the drawing just read: its save is that of every other such run, made on the inputs
    // painted only.
    if (changed || peint) {
        if (w.Array_RedoData.Count() == 1) {
            vk::ScopedUi ui;
            w._EditRedo_Action();
        }
        const QByteArray saved = vkfuzz::Sauve(w, QStringLiteral("run.vrkd"));
        if (saved.isEmpty())
            vkfuzz::Echec("after the script the drawing cannot be saved", bytes);
        const int64_t objects = w.Dim_Liste - Textes_Vides(w);
        const int64_t layers = w.Tab_Layers.LastIndex();
        // Read into the window the scripts run in, its fields as the first reading left them,
        // as into a window of its own.
        Remet_Champs(w);
        vkfuzz::Lecture again = vkfuzz::Lit(saved, QStringLiteral("run.vrkd"));
        // A script may place an object so far away that the move of the drawing onto the sheet
        // would cost the others their digits: the reading leaves it out and says how many.
        const int64_t leftOut = objects - again.fenetre->Dim_Liste;
        const bool farOnesTold = leftOut > 0 && again.signalements == again.messages.size()
            && again.messages == QStringList { Translation::dc_ObjectsFarOrNoNumber().arg(leftOut) };
        const bool whole = again.complete && (again.signalements == 0 ? leftOut == 0 : farOnesTold)
            && again.fenetre->Tab_Layers.LastIndex() == layers;
        vkfuzz::Libere(again);
        if (!whole)
            vkfuzz::Echec("the drawing the script left does not open again as it was saved", bytes, saved);
    }
    Module1::Dessin_Courant = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
