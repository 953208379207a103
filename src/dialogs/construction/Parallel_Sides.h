#pragma once

// What the two parallels windows share: a side of the parallels (in / left or out / right) is a
// tick, a count field and a spacing field. A side is shown ticked when its count times its
// spacing is above 0, its count only when above 0 and its spacing only when above 0. Read back, a
// ticked side whose count or spacing reads as 0 is switched off, an unticked side counts 0, the
// count is the typed number cut toward zero and the spacing the typed length made positive,
// stored whether or not the side is ticked.

#include <QCheckBox>
#include <QLineEdit>

#include <cstdint>

class Data_Prefs;

struct Cote_Paralleles {
    QCheckBox& Coche;
    QLineEdit& Nombre;
    QLineEdit& Distance;
};

void Affiche_Cote(const Cote_Paralleles& side, int64_t count, double spacing, const Data_Prefs& prefs);
void Lit_Cote(const Cote_Paralleles& side, int64_t& count, double& spacing, const Data_Prefs& prefs);

// A length field showing a stored length above 0, and nothing otherwise.
void Affiche_Longueur(QLineEdit& field, double length, const Data_Prefs& prefs);
