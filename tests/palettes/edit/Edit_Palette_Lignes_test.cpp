// The edit palette's rows by number, as the drawing kinds fill and read them.

#include "drawing/DrawingFixture.h"
#include "palettes/edit/Edit_Palette.h"

#include <stdexcept>

namespace {

using EditPaletteRows = vktest::DrawingFixture;

// Each row's caption, value and entry field are the controls the palette lays out in that row.
TEST_F(EditPaletteRows, RowsReachTheControlsOfTheirRow)
{
    Edit_Palette& p = *Module1::Palette_Edit;
    // The rows are reached through the interface the drawing kinds use, while the checks look at
    // the palette's own controls.
    Palette_Affichage::Lignes_Edition& rows = p;
    // The control numbers follow the row numbers only up to row 7. Row 8 goes with EditField9,
    // since EditField8 belongs to no row, and rows 10 and 11 have a caption and a value but no
    // entry field.
    const struct {
        int64_t row;
        Edit_Palette_Label* caption;
        Edit_Palette_Label* value;
        Edit_Palette_Field* field;
    } cases[] = {
        { 1, &p.Label1, &p.Label8, &p.EditField1 },
        { 2, &p.Label2, &p.Label9, &p.EditField2 },
        { 3, &p.Label3, &p.Label10, &p.EditField3 },
        { 4, &p.Label4, &p.Label11, &p.EditField4 },
        { 5, &p.Label5, &p.Label12, &p.EditField5 },
        { 6, &p.Label6, &p.Label13, &p.EditField6 },
        { 7, &p.Label7, &p.Label14, &p.EditField7 },
        { 8, &p.Label20, &p.Label21, &p.EditField9 },
        { 9, &p.Label24, &p.Label17, &p.EditField10 },
        { 10, &p.Label27, &p.Label26, nullptr },
        { 11, &p.Label25, &p.Label18, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The row number is part of each text, so a text that lands in another row's control does
        // not match: row 3 must read c3, v3 and e3.
        const QString n = QString::number(c.row);
        rows.Ecrit_Legende(c.row, QStringLiteral("c") + n);
        rows.Ecrit_Valeur(c.row, QStringLiteral("v") + n);
        EXPECT_EQ(c.caption->Text.value(), QStringLiteral("c") + n);
        EXPECT_EQ(c.value->Text.value(), QStringLiteral("v") + n);
        EXPECT_EQ(rows.Valeur_Montree(c.row), QStringLiteral("v") + n);
        if (c.field == nullptr) {
            // A row without an entry field raises when its entry is read, and does not give an
            // empty text that could pass for an empty entry.
            EXPECT_THROW(rows.Texte_Entree(c.row), std::out_of_range);
            continue;
        }
        c.field->Text = QStringLiteral("e") + n;
        EXPECT_EQ(rows.Texte_Entree(c.row), QStringLiteral("e") + n);
        // Hidden comes first and shown second, so both changes are seen whatever the field's state
        // was, and the field ends up shown.
        for (const bool shown : { false, true }) {
            rows.Montre_Entree(c.row, shown);
            EXPECT_EQ(static_cast<bool>(c.field->Visible), shown);
            EXPECT_EQ(rows.Entree_Montree(c.row), shown);
        }
    }
    // Checked after the loop, once all eleven rows have been written.
    EXPECT_EQ(p.Label16.Text.value(), QString()) << "no row writes the counter";

    rows.Ecrit_Titre(QStringLiteral("Line"));
    EXPECT_EQ(p.Label15.Text.value(), QStringLiteral("Line"));
    for (const bool shown : { true, false }) {
        rows.Fleches_Points_Visibles(shown);
        rows.Boutons_Points_Visibles(shown);
        EXPECT_EQ(static_cast<bool>(p.UpDownArrows1.Visible), shown);
        EXPECT_EQ(static_cast<bool>(p.BevelButton1.Visible), shown);
        EXPECT_EQ(static_cast<bool>(p.BevelButton2.Visible), shown);
    }
}

// A row beyond the palette's rows is an error, not a write into some other control.
TEST_F(EditPaletteRows, RowsOutsideThePaletteRaise)
{
    Palette_Affichage::Lignes_Edition& rows = *Module1::Palette_Edit;
    // Rows count from 1 to 11, so 0 and 12 are the nearest numbers outside on either side.
    for (const int64_t row : { int64_t { 0 }, int64_t { -1 }, int64_t { 12 } }) {
        SCOPED_TRACE(row);
        EXPECT_THROW(rows.Ecrit_Legende(row, QStringLiteral("x")), std::out_of_range);
        EXPECT_THROW(rows.Ecrit_Valeur(row, QStringLiteral("x")), std::out_of_range);
        EXPECT_THROW(rows.Valeur_Montree(row), std::out_of_range);
        EXPECT_THROW(rows.Montre_Entree(row, true), std::out_of_range);
    }
    // Row 10 is a valid row for a caption and a value, but it has no entry field to ask about.
    EXPECT_THROW(rows.Entree_Montree(10), std::out_of_range);
}

} // namespace
