// The layers window's class and frame: its controls, made once with the window at the places of
// its design (window coordinates, also for the controls inside the group boxes), their texts and
// tooltips, the handlers they are bound to, the colour picker, and the Qt events handed to the
// window's steps.

#include "palettes/layers/DialogLayers.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/layers/Layers_List.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/FitToText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// This is a namespace-scope object, so no layers window may be built during static initialisation,
// before it exists.
const QString Tag = QStringLiteral("DialogLayers:");

QFont Police(int size)
{
    QFont font = QApplication::font();
    font.setPointSize(size);
    return font;
}

// A control at its design place in window coordinates, inside `parent` (the window or a group
// box of it).
template <class W> W* Fait(QWidget& window, QWidget* parent, const char* name, const QRect& place)
{
    // The new control belongs to its parent, which deletes it. The place is turned from window to
    // parent coordinates by taking off the parent's position: CheckBox1 at (17, 271) in a group
    // box at (5, 261) lands at (12, 10). The group box must therefore already have its geometry,
    // and must sit directly in the window.
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    const QPoint origin = parent == &window ? QPoint() : parent->pos();
    w->setGeometry(place.translated(-origin));
    w->setFont(Police(11));
    return w;
}

QLabel* Etiquette(QWidget& window, QWidget* parent, const char* name, const QRect& place, const QString& text,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = Fait<QLabel>(window, parent, name, place);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A push button at its design place: its caption and tooltip, and its handler run through the
// error guard under the button's name.
struct Bouton {
    // The texts are kept as functions and not as strings, so they are fetched when the button is
    // made.
    const char* name;
    QRect place;
    QString (*caption)(const QString&);
    QString (*tooltip)(const QString&);
    void (DialogLayers::*pressed)();
};

// The buttons are written one after the other from `out`, which must have room for the whole list.
// The window's two calls start at mBoutons[0] and mBoutons[4], for four and three buttons.
void Fait_Boutons(
    DialogLayers& window, QWidget* parent, std::initializer_list<Bouton> boutons, QPushButton** out)
{
    for (const Bouton& b : boutons) {
        auto* button = Fait<QPushButton>(window, parent, b.name, b.place);
        button->setText(b.caption(QString()));
        button->setToolTip(b.tooltip(QString()));
        // In a dialog, an auto-default button could be pressed by Return typed in a field.
        button->setAutoDefault(false);
        // The tag and the member pointer are copied for the handler, because `b` is gone by the
        // time the button is clicked. The window can be held by reference: it is also the
        // connection's context, so the connection ends with it.
        const QString tag = Tag + QString::fromLatin1(b.name) + QStringLiteral(".Pressed");
        const auto pressed = b.pressed;
        QObject::connect(button, &QPushButton::clicked, &window,
            [&window, tag, pressed] { vk::guardEvent(tag, [&] { (window.*pressed)(); }); });
        *out++ = button;
    }
}

} // namespace

// ---- Colour picker

Layer_Color_Picker::Layer_Color_Picker(QWidget& owner)
    : mOwner(owner)
{
}

Layer_Color_Picker::~Layer_Color_Picker() = default;

// The dialog is made on the first call and reused afterwards, while its title, colour and options
// are set again each time, so HasAlpha may change between two calls. The four integers are not
// used.
void Layer_Color_Picker::Show(const QColor& colour, const QString& title, int, int, int, int)
{
    if (mPanel == nullptr) {
        // The owner window is the Qt parent and deletes the panel; the picker only keeps a pointer
        // to it.
        mPanel = new QColorDialog(&mOwner);
        mPanel->setObjectName(QStringLiteral("LayerColorPicker"));
        mPanel->setWindowFlag(Qt::Tool);
        // The panel is not modal, so the layers window can still be used while it is open.
        mPanel->setModal(false);
        // The callbacks are tested when the signal comes and not when it is connected, so they can
        // be set later and emptied again by the window's destructor.
        QObject::connect(mPanel, &QColorDialog::currentColorChanged, mPanel, [this](const QColor& picked) {
            if (!mMuet && ColorSelected)
                vk::guardEvent(
                    Tag + QStringLiteral("LayerColorPicker.ColorSelected"), [&] { ColorSelected(picked); });
        });
        QObject::connect(mPanel, &QDialog::finished, mPanel, [this](int) {
            if (Closed)
                vk::guardEvent(Tag + QStringLiteral("LayerColorPicker.Closed"), [this] { Closed(); });
        });
    }
    // A panel: every colour picked applies at once, and the panel stays until it is closed.
    mPanel->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog
        | (HasAlpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions()));
    mPanel->setWindowTitle(title);
    // setCurrentColor emits the same signal as a choice by the user. Without this flag, opening
    // the panel would apply its starting colour as if it had just been picked.
    mMuet = true;
    mPanel->setCurrentColor(colour);
    mMuet = false;
    mPanel->show();
    // The panel may already be open behind another window, where show() alone would not bring it
    // forward.
    mPanel->raise();
}

bool Layer_Color_Picker::IsShown() const
{
    return mPanel != nullptr && mPanel->isVisible();
}

// ---- The window

DialogLayers::DialogLayers()
    : Palette_Window(QStringLiteral("DialogLayers"), Qt::Tool)
    , mTimer(Tag + QStringLiteral("TimerMinimize"))
{
    // The order matters: the controls need the window's frame, the fitting needs the controls with
    // their texts, and the minimum height needs the growth that the fitting measured.
    Layout();
    CreateControls();
    vk::FitToText(*this);
    // The controls grew to their texts, and those below moved down by what grew above them: the
    // window is as much taller, so that the lowest keeps the room below it that it was given.
    setMinimumHeight(Hauteur + vk::FittedGrowth(*this).height());
    // Built hidden: opening it here places it and fills it before it shows.
    Event_Opening();
}

DialogLayers::~DialogLayers()
{
    // The controls go with the window's base: what they report on the way (a lost focus, an
    // emptied field) no longer reaches a window that is going.
    for (QWidget* control : findChildren<QWidget*>())
        control->blockSignals(true);
    // These are plain callbacks and not Qt signals, so blocking signals does not stop them. They
    // capture the window, and the list outlives this destructor body, since the base class deletes
    // it.
    if (mList) {
        mList->FocusLost = nullptr;
        mList->FocusReceived = nullptr;
        mList->SelectionChanged = nullptr;
        mList->CellAction = nullptr;
    }
    // The picker is a member and goes before the base class deletes its panel. The panel's signals
    // are blocked above, as it is a child of the window, so they cannot reach the picker after its
    // end.
    if (mPicker) {
        mPicker->ColorSelected = nullptr;
        mPicker->Closed = nullptr;
    }
}

// With Fl_Plan set the list is turned over, the last layer on top: when the last index is 4, row 0
// is layer 4 and row 3 is layer 1. The same formula turns a layer back into its row. The row is
// not checked, so it must exist.
int64_t DialogLayers::Calque_De_Ligne(const WDessin& w, int64_t row)
{
    return w.Fl_Plan ? w.Tab_Layers.LastIndex() - row : row;
}

void DialogLayers::Layout()
{
    setObjectName(QStringLiteral("DialogLayers"));
    setWindowTitle(Translation::dc_Layers());
    // Qt::CustomizeWindowHint drops the default decorations, leaving the title, close and minimise
    // hints listed here.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::CustomizeWindowHint);
    // The smallest and largest widths are equal, so only the height can be changed. The
    // constructor raises the smallest height once the controls have been fitted.
    setMinimumSize(Largeur, Hauteur);
    setMaximumSize(Largeur, 32000);
    // resizeEvent takes a resize for the user's when this counter is 0, so code that sets the
    // height itself raises it meanwhile. Being a counter, it also allows one such change inside
    // another.
    ++mHauteurProgramme;
    resize(Largeur, Hauteur);
    --mHauteurProgramme;
}

// The tooltips are emptied after both steps, because each step sets some. Fl_HelpTags is read here
// once, while the window is built.
void DialogLayers::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    // The tooltips stay only while help tags are on.
    if (!Module1::Fl_HelpTags) {
        for (QWidget* w : findChildren<QWidget*>())
            w->setToolTip(QString());
    }
}

// The layer list, its buttons and headings, the layer options and the page numbering.
void DialogLayers::_CreateControls0()
{
    QWidget& me = *this;
    // The list is made before the headings, whose places are computed from its columns.
    mList = Fait<Layers_List>(me, this, "ListBox1", { 0, 17, 308, 177 });
    mList->setToolTip(Translation::dc_ListLayer());
    mList->CellPressed = [this](int row, int column, int, int) { return ListBox1_CellPressed(row, column); };
    mList->CellAction = [this](int row, int column) { ListBox1_CellAction(row, column); };
    mList->DragReorderRows = [this](int row) { return ListBox1_DragReorderRows(row); };
    mList->CellKeyDown
        = [this](int row, int column, const QString& key) { return ListBox1_CellKeyDown(row, column, key); };
    mList->SelectionChanged = [this] { ListBox1_SelectionChanged(); };
    // Gaining and losing the focus share one handler, which is not told which of the two happened.
    mList->FocusReceived = [this] { ListBox1_FocusChanged(); };
    mList->FocusLost = [this] { ListBox1_FocusChanged(); };
    mList->PaintCellBackground = [this](vk::Graphics& g, int row, int column) {
        return ListBox1_PaintCellBackground(g, row, column);
    };

    Fait_Boutons(*this, this,
        { { "PushButton1", { 5, 203, 70, 20 }, Translation::dc_CNew, Translation::dc_NewLayer,
              &DialogLayers::PushButton1_Pressed },
            { "PushButton2", { 81, 203, 70, 20 }, Translation::dc_Delete, Translation::dc_DeleteLayer,
                &DialogLayers::PushButton2_Pressed },
            { "PushButton3", { 157, 203, 70, 20 }, Translation::dc_Up, Translation::dc_MoveLayerOn,
                &DialogLayers::PushButton3_Pressed },
            { "PushButton4", { 233, 203, 70, 20 }, Translation::dc_Down, Translation::dc_MoveLayerDown,
                &DialogLayers::PushButton4_Pressed } },
        &mBoutons[0]);

    // The headings stand over their columns, whose widths follow the list's font.
    const auto colonne = [this](int column) { return mList->x() + mList->ColumnLeft(column); };
    // In the window's arrays the index is one less than the number in the control's name:
    // mLabels[14] is "Label15" and mChamps[0] is "EditField1".
    mLabels[14] = Etiquette(me, this, "Label15", { 10, 1, 60, 16 }, Translation::dc_Name());
    // The heading is right-aligned and reaches over its column's left edge: it starts 19 pixels
    // before column 2 and, being 40 wide before fitting, ends 21 pixels after it.
    mLabels[15] = Etiquette(
        me, this, "Label16", { colonne(2) - 19, 1, 40, 16 }, Translation::dc_Scale(), Qt::AlignRight);
    mLabels[3] = Etiquette(me, this, "Label4", { colonne(4) + 7, 1, 12, 16 }, QStringLiteral("V"));
    mLabels[3]->setToolTip(Translation::dc_VisibleLayer());
    mLabels[16] = Etiquette(me, this, "Label17", { colonne(5) + 7, 1, 12, 16 }, QStringLiteral("C"));
    mLabels[16]->setToolTip(Translation::dc_LayerColourTag());

    auto* options = Fait<QGroupBox>(me, this, "GroupBox3", { 5, 261, 299, 57 });
    mGroupes[2] = options;
    mCoches[0] = Fait<QCheckBox>(me, options, "CheckBox1", { 17, 271, 250, 20 });
    mCoches[0]->setText(Translation::dc_Selectonalllayers());
    mCoches[1] = Fait<QCheckBox>(me, options, "CheckBox2", { 17, 293, 250, 20 });
    mCoches[1]->setText(Translation::dc_Attironalllayers());
    // toggled also fires when code changes the box, so the handler does not run for the user's
    // clicks alone.
    connect(mCoches[0], &QCheckBox::toggled, this, [this] {
        vk::guardEvent(Tag + QStringLiteral("CheckBox1.ValueChanged"), [this] { CheckBox1_ValueChanged(); });
    });
    connect(mCoches[1], &QCheckBox::toggled, this, [this] {
        vk::guardEvent(Tag + QStringLiteral("CheckBox2.ValueChanged"), [this] { CheckBox2_ValueChanged(); });
    });

    mLabels[4] = Etiquette(me, this, "Label5", { colonne(6) + 1, 1, 49, 16 }, Translation::dc_color());
    mLabels[4]->setToolTip(Translation::dc_ColorLayer());

    // The page numbering, outside the window until a notebook is in front.
    auto* pages = Fait<QGroupBox>(me, this, "GroupBox2", { 345, 261, 289, 165 });
    mGroupes[1] = pages;
    // The controls added to the box below stay hidden with it and appear when it is shown.
    pages->hide();
    mCoches[2] = Fait<QCheckBox>(me, pages, "CheckBox3", { 352, 273, 146, 20 });
    mCoches[2]->setText(Translation::dc_Numberpages());
    mCoches[3] = Fait<QCheckBox>(me, pages, "CheckBox4", { 506, 273, 120, 20 });
    mCoches[3]->setText(Translation::dc_exceptfirst());
    mLabels[8] = Etiquette(me, pages, "Label9", { 398, 300, 44, 18 }, Translation::dc_Texte2());
    mChamps[1] = Fait<QLineEdit>(me, pages, "EditField2", { 398, 322, 51, 22 });
    mChamps[1]->setText(QStringLiteral("Page "));
    mLabels[9] = Etiquette(me, pages, "Label10", { 461, 300, 55, 18 }, Translation::dc_First());
    mChamps[2] = Fait<QLineEdit>(me, pages, "EditField3", { 461, 322, 39, 22 });
    mChamps[2]->setText(QStringLiteral("1"));
    mLabels[10] = Etiquette(me, pages, "Label11", { 462, 374, 44, 18 }, Translation::dc_PositionPrompt());
    struct Position {
        QRect place;
        QString (*caption)(const QString&);
        QString (*tooltip)(const QString&);
    };
    // The order of the table is the stored position: 0 to 2 are top left, centre and right, 3 to 5
    // the same at the bottom. Moving an entry changes the meaning of every index after it.
    const Position positions[]
        = { { { 399, 353, 50, 20 }, Translation::dc_TopLeft, Translation::dc_HTopLeft },
              { { 462, 353, 50, 20 }, Translation::dc_TopCenter, Translation::dc_HTopCenter },
              { { 524, 353, 56, 20 }, Translation::dc_TopRight, Translation::dc_HTopRight },
              { { 399, 394, 56, 20 }, Translation::dc_BottomLeft, Translation::dc_HBottomLeft },
              { { 462, 394, 56, 20 }, Translation::dc_BottomCenter, Translation::dc_HBottomCenter },
              { { 524, 394, 56, 20 }, Translation::dc_BottomRight, Translation::dc_HBottomRight } };
    for (size_t i = 0; i < std::size(positions); ++i) {
        auto* radio = Fait<QRadioButton>(me, pages, "RadioButtonPosition", positions[i].place);
        // The six buttons share one object name, so this property is what tells them apart.
        radio->setProperty("Index", static_cast<int>(i));
        radio->setText(positions[i].caption(QString()));
        radio->setToolTip(positions[i].tooltip(QString()));
        radio->setFont(Police(10));
        mPositions[i] = radio;
    }
    // Bottom centre is the starting choice. Radio buttons with the same parent exclude each other,
    // so checking one releases the others.
    mPositions[4]->setChecked(true);
    mLabels[11] = Etiquette(me, pages, "Label12", { 528, 300, 55, 18 }, Translation::dc_Texte2());
    mChamps[3] = Fait<QLineEdit>(me, pages, "EditField4", { 528, 322, 51, 22 });
    // Return or Enter in a page-numbering field stores the window's values; the key still
    // reaches the field.
    for (int n : { 2, 3, 4 })
        mChamps[static_cast<size_t>(n - 1)]->installEventFilter(this);

    mLabels[12] = Etiquette(me, this, "Label13", { colonne(4) + 7, 2, 13, 15 }, QStringLiteral("P"));
    mLabels[12]->setToolTip(Translation::dc_LayerToPrint());
    mLabels[13] = Etiquette(me, this, "Label14", { colonne(3) + 7, 1, 12, 16 }, QStringLiteral("A"));
    mLabels[13]->setToolTip(Translation::dc_ActiveLayer());
}

// The collapse timer, the focus field, the layouts box, the fold triangle, the headings and the
// colour picker.
void DialogLayers::_CreateControls1()
{
    QWidget& me = *this;
    // The action is set before the timer is enabled; from then on it runs about once a second.
    mTimer.setAction([this] { TimerMinimize_Action(); });
    mTimer.setPeriod(1000);
    mTimer.setRunMode(vk::Timer::Multiple);
    mTimer.setEnabled(true);

    mChamps[4] = Fait<QLineEdit>(me, this, "EditField5", { 352, 47, 80, 22 });
    mChamps[4]->setFrame(false);
    mChamps[4]->hide();

    auto* layouts = Fait<QGroupBox>(me, this, "GroupBox1", { 5, 334, 299, 94 });
    mGroupes[0] = layouts;
    mLabels[7] = Etiquette(me, layouts, "Label8", { 72, 372, 3, 16 }, QStringLiteral(":"), Qt::AlignRight);
    mLabels[5]
        = Etiquette(me, layouts, "Label6", { 19, 345, 54, 16 }, Translation::dc_Display(), Qt::AlignRight);
    mLayouts = Fait<QComboBox>(me, layouts, "PopupMenu1", { 81, 344, 170, 26 });
    // The first entry is added and chosen before the signal is connected, since filling an empty
    // combo box already changes its index and would run the handler on a half-built window.
    mLayouts->addItem(Translation::dc_Nolayout());
    mLayouts->setCurrentIndex(0);
    mLayouts->setToolTip(Translation::dc_ListLayerLayout());
    connect(mLayouts, &QComboBox::currentIndexChanged, this, [this] {
        vk::guardEvent(
            Tag + QStringLiteral("PopupMenu1.SelectionChanged"), [this] { PopupMenu1_SelectionChanged(); });
    });
    mLabels[6]
        = Etiquette(me, layouts, "Label7", { 34, 373, 31, 16 }, Translation::dc_Name(), Qt::AlignRight);
    mChamps[0] = Fait<QLineEdit>(me, layouts, "EditField1", { 81, 372, 170, 22 });
    mChamps[0]->setToolTip(Translation::dc_NameLayout());
    // textChanged also follows a setText made by code, where textEdited would report typing only.
    connect(mChamps[0], &QLineEdit::textChanged, this, [this] {
        vk::guardEvent(Tag + QStringLiteral("EditField1.TextChanged"), [this] { EditField1_TextChanged(); });
    });
    Fait_Boutons(*this, layouts,
        { { "PushButton5", { 19, 399, 72, 20 }, Translation::dc_CNew, Translation::dc_NewLayout,
              &DialogLayers::PushButton5_Pressed },
            { "PushButton6", { 112, 399, 72, 20 }, Translation::dc_Update, Translation::dc_UpdateLayout,
                &DialogLayers::PushButton6_Pressed },
            { "PushButton7", { 205, 399, 72, 20 }, Translation::dc_Clear, Translation::dc_ClearLayout,
                &DialogLayers::PushButton7_Pressed } },
        &mBoutons[4]);

    mTriangle = Fait<QToolButton>(me, this, "DisclosureTriangle1", { 5, 231, 18, 18 });
    mTriangle->setCheckable(true);
    // It starts open, and is checked before the connection below so that the fold handler does not
    // run during construction.
    mTriangle->setChecked(true);
    mTriangle->setArrowType(Qt::DownArrow);
    mTriangle->setAutoRaise(true);
    mTriangle->setFocusPolicy(Qt::NoFocus);
    connect(mTriangle, &QToolButton::toggled, this, [this](bool open) {
        // The arrow is turned outside the guarded call, so it matches the button's state even if
        // the handler fails.
        mTriangle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        vk::guardEvent(Tag + QStringLiteral("DisclosureTriangle1.ValueChanged"),
            [this] { DisclosureTriangle1_ValueChanged(); });
    });

    mLabels[2] = Etiquette(me, this, "Label3", { 15, 245, 150, 20 }, Translation::dc_Optionscalques());
    mLabels[2]->hide();
    mLabels[0] = Etiquette(me, this, "Label1", { 17, 318, 166, 20 }, Translation::dc_Layerslayout_2P());
    mLabels[1] = Etiquette(me, this, "Label2", { 355, 245, 134, 20 }, Translation::dc_Optionspages());

    // Only the picker is made here; its colour dialog waits for the first Show.
    mPicker = std::make_unique<Layer_Color_Picker>(*this);
    mPicker->ColorSelected = [this](const QColor& colour) { LayerColorPicker_ColorSelected(colour); };
    mPicker->Closed = [this] { LayerColorPicker_Closed(); };
}

// ---- Qt events

void DialogLayers::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The first resize event of a window has no valid old size, so there is no difference to apply
    // to the controls.
    if (!HasControls() || !e->oldSize().isValid())
        return;
    // Going from 400 to 450 gives 50: the list becomes 50 taller and the other controls move down
    // by 50, which keeps the gaps between them. A change of width alone gives 0 and moves nothing.
    const int delta = e->size().height() - e->oldSize().height();
    if (mHauteurProgramme == 0) {
        // A resize by the user: the controls follow the bottom edge again.
        vk::guardEvent(Tag + QStringLiteral("Resizing"), [this] { Event_Resizing(); });
    }
    // mAncres is tested after Event_Resizing, which may set the controls to follow the bottom edge
    // again for this same event.
    if (mAncres && delta != 0) {
        for (QWidget* w : Suivent_Le_Bas()) {
            if (w == mList)
                w->resize(w->width(), w->height() + delta);
            else
                w->move(w->x(), w->y() + delta);
        }
    }
    // This step comes last, so it finds the controls at their new places. Like Event_Resizing, it
    // is left out while the code itself sets the height.
    if (mHauteurProgramme == 0)
        vk::guardEvent(Tag + QStringLiteral("Resized"), [this] { Event_Resized(); });
}
