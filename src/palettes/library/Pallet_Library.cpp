// The symbol library palette's window: its controls, its hidden library drawing, where it opens,
// its close rule (which records its bounds), its translucency and the keys it hands on.

#include "palettes/library/Pallet_Library.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/library/VolumeBrowser.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/FitToText.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Makes a left-aligned caption at 10 points. The window is the label's Qt parent and deletes it,
// so the caller keeps a plain pointer. font() is read into a copy, which has to be set back to
// take effect.
QLabel* Etiquette(QWidget& window, const QString& name, const QRect& place, const QString& text)
{
    auto* label = new QLabel(text, &window);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Owned by the window in the same way as the labels; the caller connects the click.
QPushButton* Bouton(QWidget& window, const QString& name, const QRect& place, const QString& text)
{
    auto* button = new QPushButton(text, &window);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

// The symbols' list, whose rows are dragged into a drawing as the preview is.
class SymbolList : public QListWidget {
public:
    // DragOnly lets rows leave the list but accepts no drop, so the rows keep the order of the
    // layers they stand for.
    SymbolList(Pallet_Library& palette)
        : QListWidget(&palette)
        , mPalette(palette)
    {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    // Replaces Qt's own item drag and does not call the base class: the palette builds the drag
    // itself, so the list's row data is never what is carried. With no current row nothing starts.
    void startDrag(Qt::DropActions) override
    {
        vk::guardEvent(QStringLiteral("Pallet_Library:ListBox2_Drag"), [this] {
            if (currentItem() != nullptr)
                mPalette.DragSymbolFromList();
        });
    }

private:
    // The palette is also this list's Qt parent and deletes it, so the list does not own what it
    // refers to.
    Pallet_Library& mPalette;
};

} // namespace

Pallet_Library::Pallet_Library()
    : Palette_Window(QStringLiteral("Pallet_Library"), Qt::Tool)
{
    setObjectName(QStringLiteral("Pallet_Library"));
    setWindowTitle(Translation::dc_Vorkanda_Library_Name());
    // CustomizeWindowHint turns off the default title bar hints, so the window gets just the
    // buttons named here.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    resize(Largeur, Hauteur);
    // The opening size is also the smallest one: the controls below are placed at fixed
    // coordinates within 600 x 200 and would be cut off in a smaller window.
    setMinimumSize(Largeur, Hauteur);

    ListBox1 = new VolumeBrowser(this);
    ListBox1->setGeometry(20, 14, 250, 165);
    ListBox2 = new SymbolList(*this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(282, 14, 137, 165);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    Vue_Dessin = new vk::Canvas(this, QStringLiteral("Pallet_Library:Vue_Dessin"));
    Vue_Dessin->setObjectName(QStringLiteral("Vue_Dessin"));
    Vue_Dessin->setGeometry(431, 14, 149, 166);
    Vue_Dessin->setFocusPolicy(Qt::NoFocus);
    Label1 = Etiquette(*this, QStringLiteral("Label1"), { 282, 182, 40, 16 }, Translation::dc_Scale());
    Label2 = Etiquette(*this, QStringLiteral("Label2"), { 322, 182, 22, 16 }, QStringLiteral("= 1/"));
    Label3 = Etiquette(*this, QStringLiteral("Label3"), { 346, 182, 30, 16 }, QString());
    CheckBox1 = new QCheckBox(Translation::dc_Scaling(), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(430, 182, 150, 16);
    BevelButton1 = Bouton(*this, QStringLiteral("BevelButton1"), { 20, 182, 20, 16 }, QStringLiteral("..."));
    BevelButton1->setFocusPolicy(Qt::NoFocus);
    BevelButton2 = Bouton(*this, QStringLiteral("BevelButton2"), { 52, 182, 20, 16 }, QStringLiteral("+"));
    BevelButton3 = Bouton(*this, QStringLiteral("BevelButton3"), { 381, 182, 20, 16 }, QStringLiteral("-"));
    // There is no symbol to delete until ListBox1_SelectionChanged has opened a library, which is
    // where the button is enabled.
    BevelButton3->setEnabled(false);
    Affiche_Echelle(QString());

    // Wraps a handler without arguments so that it runs through vk::guardEvent under its own tag.
    // The tag is captured as a bare pointer, so pass string literals only: the connection outlives
    // this constructor.
    const auto guard = [](const char* tag, auto body) {
        return [tag, body] { vk::guardEvent(QString::fromLatin1(tag), body); };
    };
    QObject::connect(ListBox1, &QTreeWidget::itemSelectionChanged, this,
        guard("Pallet_Library:ListBox1_SelectionChanged", [this] { ListBox1_SelectionChanged(); }));
    // itemChanged reports a change in any column, and only column 0 holds the name that can be
    // edited. The wrapper above passes no arguments, so this handler calls guardEvent itself in
    // order to keep the item.
    QObject::connect(ListBox1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0)
            vk::guardEvent(QStringLiteral("Pallet_Library:ListBox1_CellAction"),
                [this, item] { ListBox1_CellAction(ListBox1->RowOf(item)); });
    });
    QObject::connect(ListBox1, &QTreeWidget::itemDoubleClicked, this,
        guard("Pallet_Library:ListBox1_DoublePressed", [this] { ListBox1->DoublePressed(); }));
    QObject::connect(ListBox2, &QListWidget::itemSelectionChanged, this,
        guard("Pallet_Library:ListBox2_SelectionChanged", [this] { ListBox2_SelectionChanged(); }));
    // The signal gives an item while the rename works on a layer index, so the item is turned into
    // its row, which is the same number.
    QObject::connect(ListBox2, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        vk::guardEvent(QStringLiteral("Pallet_Library:ListBox2_CellAction"),
            [this, item] { ListBox2_CellAction(ListBox2->row(item)); });
    });
    QObject::connect(BevelButton1, &QPushButton::clicked, this,
        guard("Pallet_Library:BevelButton1", [this] { BevelButton1_Pressed(); }));
    QObject::connect(BevelButton2, &QPushButton::clicked, this,
        guard("Pallet_Library:BevelButton2", [this] { BevelButton2_Pressed(); }));
    QObject::connect(BevelButton3, &QPushButton::clicked, this,
        guard("Pallet_Library:BevelButton3", [this] { BevelButton3_Pressed(); }));
    Vue_Dessin->Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Vue_Dessin_Paint(g); };
    Vue_Dessin->MouseDown = [this](int64_t, int64_t) { return Vue_Dessin_MouseDown(); };
    Vue_Dessin->KeyDown = [](const QString& key) { return Petites_Palettes::Touche(key); };

    vk::FitToText(*this);
    ListBox1->Event_Opening();
    // Called by the constructor itself, so the library drawing exists and the bounds are set
    // before the palette is handed out. The list handlers use Library_WDessin without testing it.
    Event_Opening();
}

Pallet_Library::~Pallet_Library() = default;

// Makes the drawing under Fl_Library_Drawing, which is up only while the window is being created.
// The result can be null, hence the test before its preferences are touched.
vk::Ref<WDessin> Pallet_Library::Nouveau_Dessin_Bibliotheque()
{
    vk::Ref<WDessin> w;
    {
        Module1::Fl_Library_Drawing = true;
        // Lowers the flag when the inner block ends, by an exception too; left up, it would still
        // be set when the next ordinary drawing is made.
        const auto opened = qScopeGuard([] { Module1::Fl_Library_Drawing = false; });
        w = Module1::Ouvre_Fenetre_Dessin(Module1::Genre_Fenetre::Bibliotheque, false, true);
    }
    if (w && w->w_Data_Prefs)
        w->w_Data_Prefs->fl_DessinePage = false;
    return w;
}

void Pallet_Library::Event_Opening()
{
    Library_WDessin = Nouveau_Dessin_Bibliotheque();
    // A width or height of 0 means that no bounds are remembered, and the size and place set so
    // far stay.
    if (Module1::Pallet_Library_Width != 0 && Module1::Pallet_Library_Height != 0) {
        setGeometry(static_cast<int>(Module1::Left_Pallet_Library),
            static_cast<int>(Module1::Top_Pallet_Library), static_cast<int>(Module1::Pallet_Library_Width),
            static_cast<int>(Module1::Pallet_Library_Height));
    }
    // Remembered bounds may lie on a screen that is no longer connected. Only the position is
    // reset then; the size is kept.
    if (!Module1::Is_On_Screen(x(), y(), width(), height()))
        move(4, 57);
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
}

// Records the bounds at each close request, before the shared rule decides between hiding and
// closing, so the globals are up to date in both cases.
bool Pallet_Library::Event_CancelClosing(bool appQuitting)
{
    Module1::Left_Pallet_Library = pos().x();
    Module1::Top_Pallet_Library = pos().y();
    Module1::Pallet_Library_Width = width();
    Module1::Pallet_Library_Height = height();
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(*this, appQuitting, appmenus::WindowItem::kLibrary);
}

// The window turns opaque only while Fl_PaletteFocus is set. Leaving restores Gbl_Transparency
// without that test, so clearing the flag while the pointer is inside cannot leave the palette
// opaque.
void Pallet_Library::Event_MouseEnter()
{
    if (Module1::Fl_PaletteFocus)
        Module1::SetTransparency(*this, 1.0F);
}

void Pallet_Library::Event_MouseExit()
{
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
}

// The preview's KeyDown calls the same function, so a key does the same whichever of the two
// receives it.
bool Pallet_Library::Event_KeyDown(const QString& key)
{
    return Petites_Palettes::Touche(key);
}

// Reads the label back with the locale that wrote it: under a French locale "2,5" gives 2.5. A
// blank label does not parse and gives 0, and the isfinite test turns a text such as "nan" or
// "inf", which does parse, into 0 too.
double Pallet_Library::Echelle_Symbole() const
{
    bool ok = false;
    const double scale = QLocale().toDouble(Label3->text(), &ok);
    return ok && std::isfinite(scale) ? scale : 0.0;
}

// Looks at the text alone: "Doors" and "a.b" pass, "a/b", "a\b" and ".." do not. Both separators
// are refused on every platform. Whether the name is already taken is for the caller to test.
bool Pallet_Library::Nom_Sur(const QString& name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

// Palette_Library is assigned only after the constructor has returned, so code that runs during
// construction must not reach the palette through it.
void Module1::Cree_Library()
{
    Palette_Library = vk::Ref<Pallet_Library>::make();
}
