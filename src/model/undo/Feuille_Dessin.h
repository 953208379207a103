#pragma once

// The sheet a drawing is laid out on: its size, how it falls onto printed pages and the printer
// setup. The drawing's file keeps all of it, so an undo state keeps it too: an undo of the
// Drawing size command (whose fit to the objects also moves them) gives back the size with the
// objects, and an undo of a later command leaves a size or a page setup set before it alone.

#include <QString>

#include <cstdint>

struct Feuille_Dessin {
    int64_t largeur = 0; // Largeur_Dessin_initiale
    int64_t hauteur = 0; // Hauteur_Dessin_initiale
    double pagesH = 0; // nb_pages_H
    double pagesV = 0; // nb_pages_V
    bool unePage = false; // fl_onePage
    int64_t printDx = 0; // Print_dx
    int64_t printDy = 0; // Print_dy
    double pageW = 0; // PageW
    double pageH = 0; // PageH
    double pageWm = 0; // PageW_m
    double pageHm = 0; // PageH_m
    QString setup; // MySetupString

    friend bool operator==(const Feuille_Dessin&, const Feuille_Dessin&) = default;
};
