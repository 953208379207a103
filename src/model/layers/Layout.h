#pragma once

// A named layer layout: the layers of a drawing to show and the one to make active, which the
// user switches to with one command. The drawing window keeps its layouts in Layers_Layout.
//
// The drawing file keeps one line per layout (Fichier_Texte / Lit_Fichier): fields joined by
// tabs
//   name, Activ_Layer, U (the last index of Tab_Num_Layers, -1 when empty), entry 0 .. entry U
// with the name in UTF-8 (Windows-1252 in files up to version 3.5). The record has no escaping:
// the writer, like the layers window for a typed name, makes each tab or line break of the name
// a blank (Layer::Nettoie_Nom).

#include "platform/base/Array.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class Layout {
public:
    // Runs Constructor.
    Layout();

    QString Name;
    // Index in Tab_Layers of the layer the layout makes active.
    int64_t Activ_Layer = 0;
    // Indices in Tab_Layers of the layers the layout shows.
    vk::Array<int64_t> Tab_Num_Layers;

    // Empty name, Activ_Layer 0, no entries.
    void Constructor();
    // The record line, without its line end; empty after a failure.
    QString Fichier_Texte();
    // Reads the bytes of a record line of a drawing file of the given version and appends its
    // entries to Tab_Num_Layers. The count of field 3 decides how many entries are read; entries
    // the line lacks read as 0. A count beyond what the line's bytes could hold (two a field) is
    // damage: then only the entries the line holds are read, so memory stays within the file's size.
    void Lit_Fichier(const QByteArray& line, double version);
};
