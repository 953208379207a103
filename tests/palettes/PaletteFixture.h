#pragma once

// A hidden plan drawing with the attributes palette made after the built-in line-width table,
// numbers in the C locale, and a line (object 1) and a text (object 2) that tests select.

#include "drawing/DrawingFixture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/base/Ticks.h"

#include <QLocale>
#include <QTest>

#include <optional>

namespace vktest {

class AttributesFixture : public DrawingFixture {
protected:
    vktest::Kept settings { Module1::Fl_HelpTags, Module1::Ep_Hatch_Texture, Module1::Gbl_Transparency };
    AttributesFixture()
        : savedWidths(Module1::Tab_LinesThickness.Clone())
    {
        QLocale::setDefault(QLocale::c());
        Module1::Fl_Affiche_Attributs = false;
        Module1::Fl_HelpTags = true;
        Module1::Fl_App_Ready = true;
        Module1::Fl_Quitting = false;
        Module1::Quit_Ticks = vk::Ticks() - 1000;
        Module1::Ep_Hatch_Texture = 0.25;
        Module1::Gbl_Minimize_Delay = 1000;
        builtInWidths();
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        d->Add_Line(0, 0, 10, 10, 1, 7, false, false, false, 100);
        d->Add_String(QStringLiteral("t"), 0, 0, 12, 0, false, false, false, 7, 0,
            QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
        d->Array_UndoData.RemoveAll();
    }
    ~AttributesFixture() override
    {
        Module1::Tab_LinesThickness = savedWidths;
        Module1::Fl_Affiche_Attributs = false;
        Module1::Fl_HelpTags = true;
        QLocale::setDefault(QLocale::system());
    }

    static void builtInWidths()
    {
        const double widths[] = { 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0 };
        Module1::Tab_LinesThickness = vk::Array<double>(9);
        for (int64_t i = 0; i < 10; ++i)
            Module1::Tab_LinesThickness(i) = widths[i];
    }

    Attribut_Palette& p() { return *Module1::Palette_Attributs; }
    Objet_Dessin& object(int64_t i) { return *d->Liste_Objet(i); }
    int64_t undoSteps() const { return d->Array_UndoData.Count(); }

    // Plays the user in the next pop-up menu: the row tagged `tag` is chosen (-1: the menu is
    // dismissed). The rows of a menu made as a QMenu are tagged by their place.
    void inNextMenu(int64_t tag) { ui->answerMenu(tag < 0 ? std::nullopt : std::optional<int64_t>(tag)); }
    // The rows of the last pop-up menu shown.
    QList<vk::MenuRow> lastMenu() const
    {
        for (qsizetype i = ui->requests().size() - 1; i >= 0; --i) {
            if (ui->requests()[i].kind == vk::ScriptedUi::Kind::Menu)
                return ui->requests()[i].rows;
        }
        return {};
    }

    vk::Array<double> savedWidths;
};

} // namespace vktest
