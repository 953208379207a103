#pragma once

// What the tests of the kinds in the attributes and edit palettes share: the palettes and the
// settings they read put in place and taken away again, an edit palette left over from another
// object, the labels a display shows, and typing into the edit palette's fields.

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "support/TestDrawing.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace palettetest {

// Metres in drawing units (points).
inline constexpr double Metre = 2834.6456692913384;

// Numbers in the C locale, metres at their points, corner mode, the attributes palette passing
// changes to the drawing, and new edit and attributes palettes. A new front drawing is made
// unless the fixture made its own already (`nouveauDessin` false); with `calque1` it holds the
// layers "Base" and `calque1`, layer 0 active.
// The units as installe found them, for retire.
inline double& unitesTrouvees()
{
    static double trouvees = 0;
    return trouvees;
}

inline void installe(const char* calque1 = nullptr, bool nouveauDessin = true)
{
    QLocale::setDefault(QLocale::c());
    unitesTrouvees() = Module1::Points_Par_Metre;
    Module1::Points_Par_Metre = Metre;
    Module1::Fl_Edit_Centre = false;
    Module1::Fl_Affiche_Attributs = false;
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    if (nouveauDessin)
        Module1::Dessin_Courant = vktest::newDrawing();
    if (calque1 == nullptr)
        return;
    Module1::Dessin_Courant->Tab_Layers.RemoveAll();
    for (const char* name : { "Base", calque1 }) {
        auto layer = std::make_shared<Layer>();
        layer->NameLayer = QString::fromUtf8(name);
        Module1::Dessin_Courant->Tab_Layers.Append(layer);
    }
    Module1::Dessin_Courant->Actif_Layer = 0;
}

// Takes away what installe put in place, the front drawing included, puts the units back and
// leaves the modes and the locale as other tests expect them.
inline void retire()
{
    Module1::Points_Par_Metre = unitesTrouvees();
    Module1::Palette_Edit = nullptr;
    Module1::Palette_Attributs = nullptr;
    Module1::Dessin_Courant = nullptr;
    Module1::Fl_Edit_Centre = false;
    Module1::Fl_Affiche_Attributs = false;
    QLocale::setDefault(QLocale::system());
}

inline Edit_Palette& edit()
{
    return *Module1::Palette_Edit;
}

// Leaves the edit palette as another object's editing left it: the arrows shown, a segment of
// `polyEdit` being edited, and text typed into the first field but not yet read back.
inline void laisseEdition(const vk::Ref<Objet_Dessin>& polyEdit)
{
    edit().UpDownArrows1.Visible = true;
    edit().SegmentEdit = 3;
    edit().PolyEdit = polyEdit;
    edit().EditField1.Text = QStringLiteral("typed");
}

// A row of the labels a display is expected to show: the label and its text.
struct Libelle {
    const Edit_Palette_Label& label;
    const char* text;
};

// Types texts(i) into the i-th field (nothing into a field past the texts), runs `applique` as
// the drawing window reads the fields back, and empties the fields again.
template <class Applique>
void tape(std::initializer_list<Edit_Palette_Field*> fields, const QStringList& texts, Applique&& applique)
{
    qsizetype i = 0;
    for (Edit_Palette_Field* field : fields)
        field->Text = texts.value(i++);
    applique();
    for (Edit_Palette_Field* field : fields)
        field->Text.clear();
}

} // namespace palettetest
