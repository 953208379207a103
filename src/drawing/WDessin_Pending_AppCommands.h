#pragma once

// PENDING: what the stand-in bodies of WDessin_Pending_AppCommands.cpp record and how a test
// plays the parts of the drawing window that are not built yet (file reading, DWG export, PDF
// import, object creation). The subsystems that build those members replace the bodies, and
// this header goes with them.

#include "platform/FileRef.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class WDessin;

namespace WDessin_Pending {

// One call per line, in call order: "Deselect_All", "Ordonne_Liste", "UpDate_Coef_Zoom" ...
inline QStringList Journal;

// An object that Add_Rect or Add_Line made.
struct Objet_Cree {
    QString Genre; // "Rect" or "Line"
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Epaisseur = 0;
    int64_t Couleur = 0;
    QString Couleur_Hex;
    int64_t Couleur_Fond = 0;
    bool Rempli = false;
    bool Selectionne = false;
    bool Fleche_Debut = false, Fleche_Fin = false;
    int64_t Opacite = 0, Opacite_Fond = 0;
};
inline std::vector<Objet_Cree> Objets_Crees;

// The parts a test plays; unset, reading and exporting fail and the PDF imports raise.
inline std::function<bool(WDessin&, const vk::FileRef&)> Sur_Open_File;
inline std::function<bool(WDessin&)> Sur_DoSaveasDWGfile;
inline std::function<void(WDessin&, const vk::FileRef&)> Sur_ImportPDFtoAnnotate;
inline std::function<int64_t(WDessin&, const vk::FileRef&)> Sur_ImportPDFtoEdit;
// The save a test plays (Enregistre_Fichier with its three flags); unset, nothing is saved.
inline std::function<void(WDessin&, bool, bool, bool)> Sur_Enregistre_Fichier;

inline void Efface()
{
    Journal.clear();
    Objets_Crees.clear();
    Sur_Open_File = nullptr;
    Sur_DoSaveasDWGfile = nullptr;
    Sur_ImportPDFtoAnnotate = nullptr;
    Sur_ImportPDFtoEdit = nullptr;
    Sur_Enregistre_Fichier = nullptr;
}

} // namespace WDessin_Pending
