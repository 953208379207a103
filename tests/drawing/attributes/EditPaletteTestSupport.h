#pragma once

// The edit palette shown beside a real window (SelectionTest): points and angles in drawing
// units and degrees, the C locale, no close confirmation pending, the scripted user interface;
// objects shown in it as a click shows them, and values typed into its fields.

#include "drawing/SelectionTestSupport.h"

#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/Ticks.h"
#include "platform/ui/ScriptedUi.h"

#include <QLocale>
#include <QTest>

#include <memory>

namespace edittest {

class EditPaletteTest : public seltest::SelectionTest {
protected:
    EditPaletteTest()
    {
        auto scripted = std::make_unique<vk::ScriptedUi>();
        ui = scripted.get();
        previousUi = vk::setUi(std::move(scripted));
        app.Menus->WindowsEdit->setChecked(true);
        Module1::Fl_Edit_Centre = false;
        QLocale::setDefault(QLocale::c());
        Data_Prefs& prefs = *w->w_Data_Prefs;
        prefs.unite = -1;
        prefs.echelle = 1;
        prefs.nb_virgule = 2;
        prefs.unite_Angle = 2;
        prefs.fl_invert_Y_axis = false;
        w->dx_origine = w->dy_origine = 0;
        if (w->Tab_Layers.LastIndex() < 0)
            layer(true, true);
        w->Actif_Layer = 0;
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        // No close confirmation just happened: the palette may be cleared.
        savedQuitTicks = Module1::Quit_Ticks;
        Module1::Quit_Ticks = vk::Ticks() - 1000;
        pal().Efface_Donnees(false);
        pal().show();
    }
    ~EditPaletteTest() override
    {
        Module1::Fl_Edit_Centre = false;
        Module1::Quit_Ticks = savedQuitTicks;
        Module1::Palette_Attributs = nullptr;
        QLocale::setDefault(QLocale::system());
        vk::setUi(std::move(previousUi));
    }

    static Edit_Palette& pal() { return *Module1::Palette_Edit; }

    // The object appended and selected with display, as a click selects it.
    template <class T> std::shared_ptr<T> shown(std::shared_ptr<T> o, int64_t onLayer = 0)
    {
        o->Ech_Obj = 1;
        add(o, onLayer);
        w->Selectionne_Objet(w->Liste_Objet.LastIndex(), true);
        return o;
    }

    static void type(QWidget& field, const QString& text)
    {
        field.setFocus();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    static QStringList rowNames()
    {
        QStringList names;
        for (const Edit_Palette_Label* l : { &pal().Label1, &pal().Label2, &pal().Label3, &pal().Label4,
                 &pal().Label5, &pal().Label6, &pal().Label7, &pal().Label20 })
            names << l->Text.value();
        return names;
    }

    // The values the rows show.
    static QStringList shownValues()
    {
        QStringList values;
        for (const Edit_Palette_Label* l : { &pal().Label8, &pal().Label9, &pal().Label10, &pal().Label11,
                 &pal().Label12, &pal().Label13, &pal().Label14, &pal().Label21 })
            values << l->Text.value();
        return values;
    }

    vk::ScriptedUi* ui = nullptr;
    std::unique_ptr<vk::Ui> previousUi;
    int64_t savedQuitTicks = 0;
};

} // namespace edittest
