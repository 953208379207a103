/*
 * Turns a layer into its tab-joined line of the drawing file and back, and sets its starting
 * values. Reading finds fields by position, counted from 1, so the order in which Fichier_Texte
 * joins them must match the numbers used in Lit_Fichier. Reading assigns in place, so a member it
 * skips keeps what Init or an earlier read left there.
 */
#include "model/layers/Layer.h"

#include "model/object/Record_Fields.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace {

QString drapeau(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Leaves mFileLineweight as it was, as well as Trans.
void Layer::Init(double scale, const QString& name)
{
    try {
        Couleur = 7;
        hexCouleur.clear();
        Fl_Visible = true;
        Fl_Color = false;
        Fl_Actif = false;
        Fl_AImprimer = true;
        Scale = scale;
        NameLayer = name;
        first_object = 1;
        nombre_object = 0;
    }
    VK_CATCH("Layer:Init")
}

QString Layer::Nettoie_Nom(const QString& name)
{
    return Champ_Sur_Une_Ligne(name);
}

QString Layer::Fichier_Texte()
{
    try {
        const QChar tab = QLatin1Char('\t');
        // The optional lineweight comes last, so leaving it out shifts no other field.
        return Nettoie_Nom(NameLayer) + tab + vk::Str(Scale) + tab + vk::Str(Couleur) + tab
            + drapeau(Fl_Actif) + tab + drapeau(Fl_Visible) + tab + drapeau(Fl_Color) + tab
            + vk::Str(first_object) + tab + vk::Str(nombre_object) + tab + drapeau(Fl_AImprimer) + tab
            + Champ_Sur_Une_Ligne(hexCouleur) + tab + vk::Str(Trans)
            + (HasFileLineweight() ? tab + vk::Str(mFileLineweight) : QString());
    }
    VK_CATCH("Layer:Fichier_Texte", QString())
}

double Layer::Echelle_Valide(double scale)
{
    // The finite test is needed for infinity, which passes the comparison with 0; 50 stays 50,
    // while 0 and -2 give 1.
    return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

void Layer::Lit_Fichier(const QByteArray& line, double version)
{
    try {
        const Record_Fields fields(line);
        NameLayer = fields.Texte(1, version > 3.5);
        // Layer scales divide in unit conversions: a damaged record (a missing or unreadable field
        // reads as 0) gets the neutral scale instead.
        Scale = Echelle_Valide(fields.Nombre(2));
        // Files before version 2 keep their three flags in fields 6 to 8; their colour is lost.
        int64_t flags = 4;
        if (version >= 2.0) {
            Couleur = fields.Entier(3);
        } else {
            Couleur = 255;
            flags = 6;
        }
        Fl_Actif = fields.Drapeau(flags);
        Fl_Visible = fields.Drapeau(flags + 1);
        Fl_Color = fields.Drapeau(flags + 2);
        if (version < 3.1)
            return;
        first_object = fields.Entier(7);
        nombre_object = fields.Entier(8);
        Fl_AImprimer = fields.Drapeau(9);
        hexCouleur = fields.Texte(10);
        if (fields.Count() > 10)
            Trans = fields.Entier(11);
        // The file's lineweight: a standard weight, or -3, -2, -1 (default, by block, by layer).
        if (fields.Count() > 11) {
            const double weight = fields.Nombre(12);
            // The range excludes -1000, so an accepted weight makes HasFileLineweight true and is
            // written out again; a rejected one leaves the member unchanged.
            if (std::isfinite(weight) && weight >= -3 && weight <= 211)
                mFileLineweight = weight;
        }
    }
    VK_CATCH("Layer:Lit_Fichier")
}
