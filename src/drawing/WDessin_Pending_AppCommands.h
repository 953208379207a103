#pragma once

// PENDING: what the stand-in bodies of WDessin_Pending_AppCommands.cpp record and how a test
// plays the parts of the drawing window that are not built yet (file reading, DWG export, PDF
// import). The subsystems that build those members replace the bodies, and this header goes
// with them.
// plays the parts of the drawing window that are not built yet (DWG export, PDF import, object
// creation). The subsystems that build those members replace the bodies, and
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

// The parts a test plays; unset, reading and exporting fail and the PDF imports raise.
inline std::function<bool(WDessin&, const vk::FileRef&)> Sur_Open_File;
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

// The parts a test plays; unset, exporting fails and the PDF imports raise.
inline std::function<bool(WDessin&)> Sur_DoSaveasDWGfile;
inline std::function<void(WDessin&, const vk::FileRef&)> Sur_ImportPDFtoAnnotate;
inline std::function<int64_t(WDessin&, const vk::FileRef&)> Sur_ImportPDFtoEdit;

// The objects themselves, made on the active layer and appended (WDessin_Pending_ForTools.cpp).
void Cree_Rect(WDessin& w, double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity);
void Cree_Line(WDessin& w, double x1, double y1, double x2, double y2, double width, int64_t colour,
    const QString& colourHex, bool selected, bool arrowStart, bool arrowEnd, int64_t opacity);
// The selection frame at index 0 of a new drawing's object list, and no object after it.
void Cree_Cadre_Selection(WDessin& w);

inline void Efface()
{
    Journal.clear();
    Sur_Open_File = nullptr;
    Objets_Crees.clear();
    Sur_DoSaveasDWGfile = nullptr;
    Sur_ImportPDFtoAnnotate = nullptr;
    Sur_ImportPDFtoEdit = nullptr;
}

} // namespace WDessin_Pending
