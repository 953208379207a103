// Closing a drawing window: the close request, which writes an edited texture or composed-line
// model back into its table, asks whether a modified drawing is to be saved and turns the
// closing of the last window into a quit; and the closing itself, which gives up the window's
// place as front drawing and its Window-menu entry.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/AppServices.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/translation/Translation.h"
#include "drawing/layers/Menu_LayersLayout.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TTexture.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/composed/Composed_Lines_Model.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"
#include "scripting/Command_Line.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>


namespace {

const QString& prefixeTexture()
{
    static const QString prefix = QStringLiteral("Edit texture number ");
    return prefix;
}

// A question about the drawing in `window`, which the box stands over: the drawing has come to
// the front first (a quit asks about each drawing in turn, most of them behind the one in front).
vk::MessageButton demande(WDessin& window, vk::MessageIcon icon, const QString& message,
    const QString& explanation, const QString& action, const QString& alternate, const QString& cancel)
{
    vk::MessageDialog box;
    box.About = &window;
    box.Icon = icon;
    box.Message = message;
    box.Explanation = explanation;
    box.ActionCaption = action;
    box.AlternateCaption = alternate;
    box.CancelCaption = cancel;
    return vk::ui().showMessage(box);
}

// The question about a texture or composed-line model closed while it is edited: whether to
// store it in its table (Action), close it without storing (Alternate) or keep it open (Cancel).
// The question is the texture table's or the composite line styles' (`texture` false).
vk::MessageButton demandeStockage(WDessin& window, bool texture, bool appQuitting)
{
    const QString question = texture ? (appQuitting ? Translation::dc_StoreTextureBeforeQuitting()
                                                    : Translation::dc_StoreTextureBeforeClosing())
                                     : (appQuitting ? Translation::dc_StoreStyleBeforeQuitting()
                                                    : Translation::dc_StoreStyleBeforeClosing());
    return demande(window, vk::MessageIcon::Caution, question.arg(window.WName),
        Translation::dc_IfNotStoredTableStays(), Translation::dc_Store(), Translation::dc_DontStore(),
        Translation::dc_CancelButton());
}

// The texture that the attributes palette picked from the table, when a texture window stored an
// edited texture in its place (a new entry: `avant` is the table before): the next fill takes
// the edited texture, as the chooser shows it.
void Pioche_Suit_Texture(const vk::Array<vk::Ref<TTexture>>& avant)
{
    if (!Module1::Palette_Attributs)
        return;
    Attribut_Palette& palette = *Module1::Palette_Attributs;
    for (int64_t i = 0; i <= std::min(avant.LastIndex(), Module1::Tab_Textures.LastIndex()); ++i) {
        if (palette.mType_Texture && palette.mType_Texture == avant(i)
            && Module1::Tab_Textures(i) != avant(i)) {
            palette.mType_Texture = Module1::Tab_Textures(i);
            palette.FondTexture.Invalidate();
            return;
        }
    }
}

// The palettes whose Window-menu items are checked show again, the composed-lines palette aside.
void remontrePalettes()
{
    using namespace Module1;
    const struct {
        appmenus::WindowItem item;
        QWidget* palette;
    } palettes[] = {
        { appmenus::WindowItem::kEdit, Palette_Edit.get() },
        { appmenus::WindowItem::kLayers, Palette_Layers.get() },
        { appmenus::WindowItem::kSnap, Palette_Attir.get() },
        { appmenus::WindowItem::kMousePosition, Palette_MousePosition.get() },
        { appmenus::WindowItem::kAttributes, Palette_Attributs.get() },
        { appmenus::WindowItem::kText, Palette_Text.get() },
        { appmenus::WindowItem::kTools, Palette_Outils.get() },
        { appmenus::WindowItem::kLibrary, Palette_Library.get() },
        { appmenus::WindowItem::kScripts, Palette_ScriptTools.get() },
    };
    for (const auto& p : palettes) {
        if (p.palette != nullptr && appmenus::IsChecked(p.item))
            p.palette->show();
    }
    // The command-line window too, while its item is checked.
    if (appmenus::IsChecked(appmenus::WindowItem::kCommandLine))
        Module1::Command_Line().Show();
}

} // namespace

bool WDessin::Event_CancelClosing(bool appQuitting)
{
    if (!appQuitting && Module1::Nb_Fenetres_Dessin == 1) {
        // Closing the last listed drawing quits; the quit asks this window again.
        application::RequestQuit();
        return true;
    }
    // A text still being typed belongs to the drawing that is asked about.
    Termine_Edition_Texte();
    // A notebook takes the page numbering from the layers window while that window is open; a
    // numbering typed there and not yet confirmed makes the drawing one to save.
    if (!Fl_Plan && appmenus::IsChecked(appmenus::WindowItem::kLayers) && Module1::Palette_Layers
        && Module1::Palette_Layers->Lit_Numerotation(*this))
        Marque_Modification(false);
    Module1::Fl_PaletteFocus = false;
    // Cancel keeps the window open, and a quit under way stops: its palettes come back.
    const auto reste = [appQuitting] {
        if (appQuitting)
            remontrePalettes();
        Module1::Fl_PaletteFocus = true;
        return true;
    };
    if (WName.startsWith(prefixeTexture())) {
        ComeForwardToBeAsked();
        const vk::MessageButton answer = demandeStockage(*this, true, appQuitting);
        if (answer == vk::MessageButton::Cancel)
            return reste();
        if (answer == vk::MessageButton::Action) {
            const vk::Array<vk::Ref<TTexture>> avant = Module1::Tab_Textures.Clone();
            DoSaveTexture();
            Pioche_Suit_Texture(avant);
        }
    } else if (const int64_t style = Style_Modele_Ligne_Composee(*this); style >= 0) {
        ComeForwardToBeAsked();
        const vk::MessageButton answer = demandeStockage(*this, false, appQuitting);
        // A model refused on Store keeps its window, and the user's drawing, open.
        if (answer == vk::MessageButton::Cancel
            || (answer == vk::MessageButton::Action && !Enregistre_Modele_Ligne_Composee(style)))
            return reste();
        if (Module1::Palette_ComposedLines)
            Module1::Palette_ComposedLines->Retour_Modele(style);
    } else {
        // An untitled drawing without objects has nothing to keep; one with a file of its own
        // does: its objects deleted and its settings changed are changes to that file.
        if ((Dim_Liste > 0 || MyFile.isValid()) && Fl_Fichiermodifie) {
            ComeForwardToBeAsked();
            const vk::MessageButton answer = demande(*this, vk::MessageIcon::Note,
                (appQuitting ? Translation::dc_SaveChangesBeforeQuitting()
                             : Translation::dc_SaveChangesBeforeClosing())
                    .arg(WName),
                Translation::dc_IfNotSavedChangesLost(), Translation::dc_Save(), Translation::dc_Dontsave(),
                Translation::dc_CancelButton());
            bool keep = answer == vk::MessageButton::Cancel;
            if (answer == vk::MessageButton::Action) {
                Enregistre_Fichier(false, false, false);
                // A save given up (its file dialog cancelled) or failed keeps the window, and
                // its changes, open.
                keep = Fl_Fichiermodifie;
            }
            if (keep) {
                Deselect_All(true);
                Module1::Selectionne_Outil(Module1::Outil_Fleche);
                if (appQuitting)
                    remontrePalettes();
                Module1::Fl_PaletteFocus = true;
                return true;
            }
        }
        if (MyFile && !Module1::Fl_ConvertingFiles)
            application::AddRecentFile(MyFile);
    }
    Module1::Fl_PaletteFocus = true;
    if (appQuitting)
        Module1::Quit_Ticks = vk::Ticks();
    return false;
}

// The model of a composed line becomes style `style`: the explanatory layer 1 goes, the first
// object is the base line, and the other objects are kept measured from its first point. A model
// that cannot be taken (layer 1 active, no base line first, nothing besides it) is refused before
// the drawing changes, with what is wrong and how to mend it: the user can close again.
bool WDessin::Enregistre_Modele_Ligne_Composee(int64_t style)
{
    const auto refuse = [this](const QString& why) {
        vk::ui().beep();
        demande(*this, vk::MessageIcon::Caution, Translation::dc_StyleCannotBeStored().arg(WName), why,
            Translation::dc_OKButton(), QString(), QString());
        return false;
    };
    const bool explications = Tab_Layers.LastIndex() >= 1;
    if (explications && Actif_Layer == 1)
        return refuse(Translation::dc_StyleActiveLayerExplanations());
    // The objects that stay once layer 1 has gone, in list order.
    std::vector<int64_t> gardes;
    for (int64_t i = 1; i <= Dim_Liste; ++i) {
        if (!explications || Liste_Objet(i)->Num_Layer != 1)
            gardes.push_back(i);
    }
    if (gardes.empty() || !vk::isa<Objet_Line>(Liste_Objet(gardes.front())))
        return refuse(Translation::dc_StyleFirstObjectNotRedLine());
    if (gardes.size() < 2)
        return refuse(Translation::dc_StyleOnlyRedLine());
    if (explications && !Delete_Layer(1, false))
        return false;
    const int64_t last = Module1::Tab_ComposedLines.LastIndex();
    // A style number beyond the next free one (the table shrank meanwhile) makes a new style.
    const bool replaces = style >= 0 && style <= last;
    const std::shared_ptr<Objet_Dessin>& baseLine = Liste_Objet(1);
    auto composed = vk::Ref<Objet_ComposedLine>::make();
    composed->Constructor(nullptr);
    composed->baseLength = std::round(baseLine->Longueur_Objet(1));
    const double x0 = baseLine->LPointsX(0);
    const double y0 = baseLine->LPointsY(0);
    for (int64_t position = 2; position <= Dim_Liste; ++position) {
        // The copy is moved, whatever its lock: the lock guards the user's edits, not this
        // re-basing of the model on its origin.
        vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(vk::Ref<Objet_Dessin>(Liste_Objet(position)));
        const bool locked = copy->isLocked;
        copy->isLocked = false;
        copy->Deplace(-x0, -y0);
        copy->isLocked = locked;
        composed->listObjects.Append(copy);
        const int64_t k = position - 2;
        int64_t option = 1;
        if (replaces && Module1::Tab_ComposedLines(style)
            && k <= Module1::Tab_ComposedLines(style)->optionObjects.LastIndex())
            option = Module1::Tab_ComposedLines(style)->optionObjects(k);
        composed->optionObjects.Append(option);
    }
    Composed_Lines* palette = Module1::Palette_ComposedLines.get();
    if (replaces) {
        Module1::Tab_ComposedLines(style) = composed;
        if (palette != nullptr && style < palette->nbCLCanvas)
            palette->CLCanvas(style).update();
    } else {
        Module1::Tab_ComposedLines.Append(composed);
        if (palette != nullptr)
            palette->Update();
    }
    return true;
}

void WDessin::Event_Closing()
{
    try {
        if (Module1::Fl_Quitting)
            return;
        if (Module1::Dessin_Courant.get() == this) {
            if (vk::Ticks() - Module1::Quit_Ticks > 30) {
                if (appmenus::IsChecked(appmenus::WindowItem::kLayers) && Module1::Palette_Layers)
                    Module1::Palette_Layers->Efface_Layers();
                if (Module1::Outil_Courant() != Module1::Outil_Ligne_Composee)
                    Module1::Selectionne_Outil(Module1::Outil_Fleche);
            }
            Module1::Dessin_Courant = nullptr;
        }
        Dim_Liste = 0;
        NbSelected = 0;
        Records_Derniere_Sauvegarde = nullptr;
        MWindows::Retire(*this);
        // A closed window is no longer the latest one made: nothing holds it, and it goes.
        if (Module1::Dernier_Dessin.get() == this)
            Module1::Dernier_Dessin = nullptr;
        // The Layer layouts menu falls back to its disabled "No layout" (not while quitting).
        if (!Module1::Fl_Quitting) {
            QMenu* menu = appmenus::FindSubmenu(QStringLiteral("MenuLayersLayout"));
            if (menu != nullptr) {
                const QList<QAction*> items = menu->actions();
                for (QAction* item : items) {
                    menu->removeAction(item);
                    item->deleteLater();
                }
                auto* none = new Menu_LayersLayout(Translation::dc_Nolayout(), QVariant(), menu);
                none->setEnabled(false);
                menu->addAction(none);
            }
        }
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
    }
    VK_CATCH("WDessin:Close")
}
