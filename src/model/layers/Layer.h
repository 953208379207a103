#pragma once

// One layer of a drawing. Its position in the drawing window's Tab_Layers is its layer number,
// the Num_Layer of its objects; it holds the run first_object .. first_object + nombre_object - 1
// of the drawing's object list.
//
// A new layer has every field zero, false or empty but Trans (100) and mFileLineweight (none);
// Init gives it the defaults of a layer in use. The drawing file keeps one line per layer
// (Fichier_Texte / Lit_Fichier): eleven fields joined by tabs
//   name, Scale, Couleur, Fl_Actif, Fl_Visible, Fl_Color, first_object, nombre_object,
//   Fl_AImprimer, hexCouleur, Trans
// and a twelfth, mFileLineweight, for a layer read from a DXF file only, with flags as "1"/"0"
// and the name in UTF-8. Older files hold fewer fields (see Lit_Fichier).
//
// A name or custom colour holding a tab or a line break would break the record: the writer puts
// a blank in their place, and a typed name goes through Nettoie_Nom before it is stored.

#include <QByteArray>
#include <QString>

#include <cstdint>

class Layer {
public:
    QString NameLayer;
    // Palette index, or -1 for the custom colour in hexCouleur.
    int64_t Couleur = 0;
    QString hexCouleur;
    bool Fl_Visible = false;
    bool Fl_Actif = false;
    // Printed: as a page of a notebook drawing; in a plan, a layer not printed is shown on screen
    // only (Hors_Papier).
    bool Fl_AImprimer = false;
    // Colour mode: the objects are drawn with the layer colour and the opacity Trans.
    bool Fl_Color = false;
    // The n of the layer's scale 1/n.
    double Scale = 0.0;
    // Opacity of colour mode, 0 to 100 (opaque).
    int64_t Trans = 100;
    // The lineweight of a DXF or DWG file's layer (group 370: hundredths of a millimetre, -3
    // the reader's default), which its objects drawn at that weight follow; -1000 for a layer
    // of the program's own, which has none. The record's twelfth field, written only when held.
    double mFileLineweight = kNoFileLineweight;
    static constexpr double kNoFileLineweight = -1000;
    bool HasFileLineweight() const { return mFileLineweight != kNoFileLineweight; }
    // 1-based position of the layer's first object in the object list.
    int64_t first_object = 0;
    int64_t nombre_object = 0;

    // A layer or layout name as the user typed it, made fit for the drawing file: each tab and
    // line break becomes a blank. The layers window passes typed names through it.
    static QString Nettoie_Nom(const QString& name);
    // A scale as a layer may hold it: a damaged value (not a positive finite number, which
    // unit conversions would divide by) becomes the neutral scale 1.
    static double Echelle_Valide(double scale);

    // Whether the layer stays off paper (print, a print into a PDF file, the picture export) in a
    // drawing that is a plan (`plan`) or a notebook: a plan's layer that is not printed, as a DXF
    // file's layers not plotted and its dimensions' definition points come in.
    bool Hors_Papier(bool plan) const { return plan && !Fl_AImprimer; }

    // The record line, without its line end; empty after a failure.
    QString Fichier_Texte();
    // The defaults of a layer in use: black, visible, printed, inactive, not in colour mode, the
    // given scale and name, an empty run starting at 1. Trans is kept.
    void Init(double scale, const QString& name);
    // Fills the layer from the bytes of a record line of a drawing file of the given version
    // (5.4 for "5.40"). Fields the version does not hold keep their values, so Init comes first.
    // The name is UTF-8 above version 3.5, Windows-1252 up to it. Missing fields read as empty,
    // 0 or false; nothing is reported for a short or damaged line. A scale that is not a
    // positive finite number reads as 1.
    void Lit_Fichier(const QByteArray& line, double version);
};
