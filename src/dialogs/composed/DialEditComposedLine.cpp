/*
 * Shows a composed-line style at two lengths and lets the user change the option code of each of
 * its objects. The opener sets lComposedLine and then calls updateDial, which sizes the canvases
 * and fills the rows under mRemplit, so that filling is not taken for a user's click. A later tick
 * goes through itemChanged to ListBox1_CellAction, which writes the code into the style and
 * repaints the second canvas from it. The buttons only set a flag and hide the window, leaving the
 * style and the flags for the opener to read.
 */
#include "dialogs/composed/DialEditComposedLine.h"

#include "common/Module1_Painting.h"
#include "common/translation/Translation.h"
#include "model/composed/Objet_ComposedLine.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"

#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Largeur = 330;
constexpr int Hauteur = 440;

// A cell without an item counts as unticked.
bool Coche(const QTableWidget& list, int row, int column)
{
    const QTableWidgetItem* item = list.item(row, column);
    return item != nullptr && item->checkState() == Qt::Checked;
}

} // namespace

DialEditComposedLine::DialEditComposedLine()
    : Dialog_Single(QStringLiteral("DialEditComposedLine"), Translation::dc_CLAttributes(),
        Dialog_Frame { Largeur, Hauteur, true, false })
{
    Label1.setText(Translation::dc_Definition());
    Button3.setText(Translation::dc_Edit());
    Label2.setText(QStringLiteral("L ="));
    // A starting value that matches the 90 pixel width Canvas1 is made with; updateDial replaces
    // it with the style's own length.
    Label3.setText(Translation::dc_PixelsCount().arg(90));
    Label4.setText(Translation::dc_Objects());
    Label7.setText(Translation::dc_ComposedType());
    Label8.setText(Translation::dc_ComposedAdapted());
    Label9.setText(Translation::dc_ComposedRepeated());
    Label5.setText(Translation::dc_Result());
    // The factor in the user's notation, as every number the windows show.
    Label6.setText(Translation::dc_With22L().replace(QStringLiteral("2.2"), vk::DisplayStr(2.2, QLocale())));
    Button1.setText(Translation::dc_OKButton());
    Button2.setText(Translation::dc_CancelButton());

    ListBox1.setColumnCount(3);
    ListBox1.setColumnWidth(0, 100);
    ListBox1.setColumnWidth(1, 50);
    ListBox1.setColumnWidth(2, 50);
    ListBox1.horizontalHeader()->hide();
    ListBox1.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1.verticalHeader()->hide();
    ListBox1.setShowGrid(true);
    ListBox1.setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1.setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox1.setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1.setDragEnabled(false);
    ListBox1.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // itemChanged fires for changes made by code as well as by the user, hence the test of
    // mRemplit.
    QObject::connect(&ListBox1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (mRemplit)
            return;
        vk::guardEvent(QStringLiteral("DialEditComposedLine:ListBox1"),
            [this, item] { ListBox1_CellAction(item->row(), item->column()); });
    });

    // Both canvases share one paint handler; the pointer is captured by value, so each keeps its
    // own canvas after the loop.
    for (vk::Canvas* canvas : { &Canvas1, &Canvas2 }) {
        canvas->setFocusPolicy(Qt::NoFocus);
        canvas->Paint
            = [this, canvas](vk::Graphics& g, const vk::Array<QRect>&) { Canvas_Paint(*canvas, g); };
    }

    SetDefaultButton(Button1);
    SetCancelButton(Button2);
    setTabOrder(&ListBox1, &Button1);
    setTabOrder(&Button1, &Button2);
    setTabOrder(&Button2, &Button3);
    OnPressed(Button1, [this] { Button1_Pressed(); });
    OnPressed(Button2, [this] { Button2_Pressed(); });
    OnPressed(Button3, [this] { Button3_Pressed(); });
}

void DialEditComposedLine::updateDial()
{
    // Stays set until the rows are complete: otherwise each setItem or check state could reach
    // ListBox1_CellAction while the second box of the row is still missing, and overwrite the
    // stored code.
    mRemplit = true;
    ListBox1.setRowCount(0);
    if (!lComposedLine) {
        mRemplit = false;
        return;
    }
    const double L = lComposedLine->baseLength;
    // Converting a double that does not fit an int is undefined, so non-finite lengths become 0
    // and the others are held to 0..30000 before the fraction is dropped.
    const auto entier
        = [](double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0, 30000.0)) : 0; };
    Canvas1.resize(entier(L), Canvas1.height());
    Canvas2.resize(entier(2.2 * L), Canvas2.height());
    // For L = 100 the canvases are 100 and 220 wide and the window 352, which puts Button1 at x =
    // 66 and Button2 at 206. At 90 or less the window width and the buttons are left as they are.
    if (L > 90) {
        const int W = entier(2.2 * L + 132);
        setFixedWidth(W);
        // The width is read back after the change, so the buttons are centred on the width the
        // window really took.
        const int shown = width();
        Button1.move(static_cast<int>(shown / 2.0 - 110), Button1.y());
        Button2.move(static_cast<int>(shown / 2.0 + 30), Button2.y());
        Button3.move(Canvas1.x() + Canvas1.width() + 20, Button3.y());
    }
    for (int64_t i = 0; i <= lComposedLine->listObjects.LastIndex(); ++i) {
        const int row = ListBox1.rowCount();
        ListBox1.insertRow(row);
        auto* name = new QTableWidgetItem(lComposedLine->listObjects(i)->Return_Name());
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ListBox1.setItem(row, 0, name);
        // The option list may be shorter than the object list; an object without an entry is shown
        // with both boxes clear.
        const int64_t code
            = i <= lComposedLine->optionObjects.LastIndex() ? lComposedLine->optionObjects(i) : 0;
        for (int column = 1; column <= 2; ++column) {
            auto* box = new QTableWidgetItem();
            box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Column 1 stands for bit 1 and column 2 for bit 2: code 2 ticks only the second box,
            // code 3 ticks both.
            const bool on = column == 1 ? (code == 1 || code == 3) : (code == 2 || code == 3);
            box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            ListBox1.setItem(row, column, box);
        }
    }
    Label3.setText(Translation::dc_PixelsCount().arg(vk::DisplayStr(L, QLocale())));
    mRemplit = false;
}

void DialEditComposedLine::Canvas_Paint(vk::Canvas& canvas, vk::Graphics& g)
{
    if (!lComposedLine)
        return;
    Objet_ComposedLine& style = *lComposedLine;
    // The model line runs the full width at mid-height: on a 198 x 70 canvas, from (0, 35) to
    // (198, 35). These points belong to the style both canvases share, so they must be set at each
    // painting, before Dessine.
    style.LPointsX(0) = 0.0;
    style.LPointsY(0) = canvas.height() / 2.0;
    style.LPointsX(1) = canvas.width();
    style.LPointsY(1) = canvas.height() / 2.0;
    int64_t offset = 0;
    Module1::Draw_Fond_Bouton(false, g, offset);
    style.Dessine(g, 0, 0, 1.0, true);
}

void DialEditComposedLine::ListBox1_CellAction(int row, int column)
{
    // Column 0 holds the name and has no box. The row is checked against optionObjects, the array
    // written below, rather than against the rows of the list.
    if (column <= 0 || !lComposedLine || row < 0 || row > lComposedLine->optionObjects.LastIndex())
        return;
    // The code is rebuilt from both boxes, so changing one keeps the other's bit: ticking the
    // second while the first is ticked gives 1 + 2 = 3.
    const int64_t code = (Coche(ListBox1, row, 1) ? 1 : 0) + (Coche(ListBox1, row, 2) ? 2 : 0);
    lComposedLine->optionObjects(row) = code;
    Canvas2.update();
}

void DialEditComposedLine::Button1_Pressed()
{
    IsOK = true;
    hide();
}

// Escape and the close box arrive here too, through the cancel button set in the constructor.
void DialEditComposedLine::Button2_Pressed()
{
    IsOK = false;
    hide();
}

void DialEditComposedLine::Button3_Pressed()
{
    // IsOK is not touched here, so the opener has to test isEdit separately to tell this ending
    // from a cancel.
    isEdit = true;
    hide();
}
