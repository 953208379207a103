#pragma once

// What a user script reaches of the drawing window it runs in: its public members, methods and
// fields alike, as tools/script_binding.py writes them from WDessin.h, with a few bound by hand
// over them (the objects and layers as handles, Liste_Objet(i) and Tab_Layers(i), the active
// layer, the text-file pair). Names are found without regard to letter case. What a script does
// not reach, and why, is the list WDessin_ScriptLeftOut.txt and the kinds of arguments no script
// gives: no file but the one the user picks in the text-file dialogs, no process, no network, no
// other window. The counts (Dim_Liste, NbSelected) and the fields the program keeps in step with
// them are read-only: a script that rewrote them would leave the object list and the layers
// disagreeing.

#include "platform/script/ScriptEngine.h"

class WDessin;

class Contexte_Script : public vk::ScriptContext {
public:
    explicit Contexte_Script(WDessin& drawing);

    QStringList Members() const override;
    bool IsMethod(const QString& name) const override;
    QVariant Get(const QString& name) override;
    void Set(const QString& name, const QVariant& value) override;
    QVariant Call(const QString& name, const QVariantList& arguments) override;

    // Set when the run changed the drawing through a handle or a command that takes no undo
    // step of its own; the caller makes the run one step.
    bool Changed = false;
    // The drawing's undo steps as the run began: the script's Edit > Undo takes back the run's
    // own steps, never the user's below them.
    int64_t UndoAtStart = 0;

private:
    WDessin& W;
};
