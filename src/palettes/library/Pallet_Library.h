#pragma once

// The symbol library palette: the folder tree of library files (ListBox1, a VolumeBrowser), the
// symbols of the library chosen there (ListBox2, one row per layer of the library drawing), a
// preview of the chosen symbol (Vue_Dessin) from which it is dragged into the front drawing, its
// scale ("Scale = 1/" and Label3, shown while a symbol is), "Put at the scale" (CheckBox1) for the drop, and three buttons: choose the
// folder, add the copied objects as a symbol, delete the chosen symbol.
//
// A library is an ordinary drawing file (".vrkd") whose layers are its symbols. The palette reads
// the chosen library into a drawing window of its own (Library_WDessin), made hidden, never the
// front drawing and never in the Window menu; a symbol is shown by making its layer the only
// visible one. Renaming a symbol, adding one and deleting one write the library file at once.
// Every name typed for a file stays inside its folder: a name with a separator, a NUL or "..",
// or one the file system rejects, is refused with a beep.
//
// The palette exists once (Module1::Palette_Library), made by the preferences reader; it hides
// rather than closes (but while the program quits, when it records its bounds for the
// preferences), is translucent at Gbl_Transparency while the mouse is outside it, and hands
// every key on to the front drawing (or to the snap and tools palettes with no drawing open).
//
// Sources: Pallet_Library.cpp (window, controls, events), Pallet_Library_Lists.cpp (opening,
// listing and renaming), Pallet_Library_Preview.cpp (preview and drag), Pallet_Library_Commands.cpp
// (the three buttons), VolumeBrowser.cpp (the folder tree), Library_Prompts.cpp (the two small
// windows of the add command).

#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"
#include "platform/files/FileRef.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class VolumeBrowser;
class WDessin;

namespace vk {
class Canvas;
class Graphics;
} // namespace vk

class Pallet_Library : public Palette_Window {
public:
    static constexpr int Largeur = 600;
    static constexpr int Hauteur = 200;

    Pallet_Library();
    ~Pallet_Library() override;

    // ---- Properties.
    vk::Ref<WDessin> Library_WDessin;
    bool Fl_Update_ListBox2 = false;
    vk::FileRef mfolder;
    int64_t previousSRIndex = -1;
    QString previousName;

    // ---- Controls.
    VolumeBrowser* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    vk::Canvas* Vue_Dessin = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QPushButton* BevelButton2 = nullptr;
    QPushButton* BevelButton3 = nullptr;

    // ---- Lists (opening a library, showing and renaming).
    void ListBox1_SelectionChanged();
    void ListBox1_CellAction(int64_t row);
    void ListBox2_SelectionChanged();
    void ListBox2_CellAction(int64_t row);
    void Affiche_Liste_Layer();

    // ---- Preview and drag.
    void Vue_Dessin_Paint(vk::Graphics& g);
    bool Vue_Dessin_MouseDown();
    // The drag's outline in the palette's coordinates for the front drawing `target`, and the
    // text it carries; an empty rectangle when nothing can be dragged.
    QRect Contour_Glisse(const WDessin& target) const;
    // Drags the chosen symbol with `outline` (nothing when it is empty); from its row, with the
    // outline under the pointer.
    void DragSymbol(const QRect& outline);
    void DragSymbolFromList();

    // ---- Buttons.
    void BevelButton1_Pressed();
    void BevelButton2_Pressed();
    void BevelButton3_Pressed();

    // ---- Window events.
    void Event_Opening();
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    // A key typed in the palette goes to the front drawing, or to the snap and tools palettes.
    bool Event_KeyDown(const QString& key) override;

    // The shown symbol's scale as Label3 shows it (the user's locale); 0 when it reads as none.
    double Echelle_Symbole() const;
    // A hidden library drawing window, empty, one page, no page outlines.
    static vk::Ref<WDessin> Nouveau_Dessin_Bibliotheque();
    // Whether `name` can name an item of a folder: not empty, no separator, no NUL, not "." or "..".
    static bool Nom_Sur(const QString& name);

private:
    void Vide_Bibliotheque();
    // Shows `scale` as the symbol's scale, or no scale line at all when it is empty.
    void Affiche_Echelle(const QString& scale);
    // Makes the library folder `folder` for the new library `library` when it is not there yet;
    // says why and gives false when the library cannot be written in it.
    bool MakeFolder(const QString& folder, const QString& library);
    // Writes the library drawing to `file` and lets go of the file again.
    void Ecrit_Bibliotheque(const vk::FileRef& file);
};

namespace Module1 {
// The one symbol library palette; made by the preferences reader.
inline vk::Ref<Pallet_Library> Palette_Library;
// Makes the palette (the preferences reader, at start-up).
void Cree_Library();
} // namespace Module1
