#pragma once

// What a user script reaches of the drawing window it runs in: the members the program keeps
// for scripts (its number and text variables, the answers of the input window, the dragged
// points), the creation methods in both their forms, the query and editing methods made for
// scripts, the selection's own editing commands (select, move, colours, width, fill),
// Do_Command_Line, the drawing's counts, its objects and layers (Liste_Objet(i), Tab_Layers(i),
// handles on their fields), the active layer, selecting all, clearing, a new layer and the zoom
// commands. Names are found without regard to letter case. Nothing else of the program is
// reachable: no file but the one the user picks in the text-file dialogs, no other window, no
// process. The counts (Dim_Liste, NbSelected) are read-only: a script that rewrote them would
// leave the object list and the layers disagreeing.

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

private:
    WDessin& W;
};
