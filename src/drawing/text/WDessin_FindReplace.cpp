// Finding and replacing in the plain characters of the text objects, layer by layer. Letter
// case is ignored. A found text is selected and brought to the middle of the view; a replacement
// rebuilds the text's styled form from the new characters, each old style run kept on its old
// character positions. One undo state covers a whole replacement.

#include "app/menus/Menu.h"
#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/DesktopTextArea.h"

#include <QScopeGuard>

namespace {

// Whether the layer is searched: 2 the active and the visible layers, 3 all, else the active one.
bool Participe(const Layer& layer, int64_t option)
{
    if (option == 2)
        return layer.Fl_Actif || layer.Fl_Visible;
    if (option == 3)
        return true;
    return layer.Fl_Actif;
}

bool Egal_A(const QString& text, qsizetype at, const QString& find)
{
    return QStringView(text).mid(at, find.size()).compare(find, Qt::CaseInsensitive) == 0;
}

void Rafraichit_Calques()
{
    if (Module1::Palette_Layers)
        Module1::Palette_Layers->Affiche_Layers();
}

// Each text object of the layers that take part, from index start on, layer by layer, until
// visit answers true; the index it stopped at, or 0.
template <class Visit>
int64_t Chaque_Texte(WDessin& w, int64_t option, int64_t start, Visit&& visit)
{
    for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l) {
        Layer& layer = *w.Tab_Layers(l);
        if (!Participe(layer, option))
            continue;
        const int64_t last = layer.first_object + layer.nombre_object - 1;
        for (int64_t n = std::max(layer.first_object, start); n <= last; ++n) {
            auto* text = dynamic_cast<Objet_String*>(w.Liste_Objet(n).get());
            if (text != nullptr && visit(layer, n, *text))
                return n;
        }
    }
    return 0;
}

} // namespace

int64_t WDessin::FindText(const QString& search, int64_t start, int64_t option)
{
    try {
        Deselect_All(true);
        const int64_t found = Chaque_Texte(*this, option, start, [&](Layer& layer, int64_t n, Objet_String& text) {
            const QString& t = text.Texte;
            bool match = false;
            for (qsizetype p = 0; p <= t.size() - search.size() && !match; ++p)
                match = Egal_A(t, p, search);
            if (!match)
                return false;
            if (!layer.Fl_Visible) {
                layer.Fl_Visible = true;
                Rafraichit_Calques();
            }
            Selectionne_Objet(n, true);
            const double cx = (text.LPointsX(0) + text.LPointsX(1)) / 2;
            const double cy = (text.LPointsY(0) + text.LPointsY(1)) / 2;
            const double width = Canvas1 != nullptr ? Canvas1->width() : 0;
            const double height = Canvas1 != nullptr ? Canvas1->height() : 0;
            UpDate_Coef_Zoom(1.0, cx - width / Coef_Zoom / 2, cy - height / Coef_Zoom / 2);
            return true;
        });
        if (found > 0)
            return found;
        return start - 1;
    }
    VK_CATCH("WDessin:FindText", int64_t { 0 })
}

bool WDessin::ReplaceText(const QString& find, const QString& replacement, int64_t option, int64_t found)
{
    try {
        // Each text replaced joins the selection; the menus are brought up to date once.
        const Menu_RefreshBatch batch;
        Module1::Set_App_MouseCursor(QCursor(Qt::WaitCursor));
        Module1::Curseur_Affiche = -1;
        // The tool's cursor comes back however the replacement ends.
        const auto cursor = qScopeGuard([this] { Update_Mouse_Cursor(); });
        // An empty find string would match everywhere without end: there is nothing to replace.
        if (find.isEmpty())
            return false;
        const int64_t k = find.size();
        const QString by = replacement.isEmpty() ? QStringLiteral(" ") : replacement;
        bool replaced = false;
        if (option == 4) {
            // The text found, whatever is selected now; nothing when it is no text any more.
            if (found < 1 || found > Dim_Liste || dynamic_cast<Objet_String*>(Liste_Objet(found).get()) == nullptr)
                return false;
            replaced = ReplaceText_2(found, k, find, by);
        } else {
            Deselect_All(true);
            Chaque_Texte(*this, option, 1, [&](Layer& layer, int64_t n, Objet_String&) {
                if (!ReplaceText_2(n, k, find, by))
                    return false;
                replaced = true;
                if (!layer.Fl_Visible && Fl_Plan) {
                    layer.Fl_Visible = true;
                    Rafraichit_Calques();
                }
                return false;
            });
        }
        if (replaced) {
            Empile_Undo();
            Num_Displayed = NbSelected;
            if (Module1::Palette_Edit)
                Module1::Palette_Edit->Update_NbSelected(NbSelected, NbSelected);
            WP_NbSelected = -1;
            UpdateWPictAndRedraw();
        }
        return replaced;
    }
    VK_CATCH("WDessin:ReplaceText", false)
}

bool WDessin::ReplaceText_2(int64_t index, int64_t k, const QString& find, const QString& replacement)
{
    auto text = std::dynamic_pointer_cast<Objet_String>(Liste_Objet(index));
    if (!text)
        throw vk::IllegalCastException(QStringLiteral("Object %1 is not a text").arg(index));
    QString t = text->Texte;
    bool replaced = false;
    if (k > 0 && k <= t.size()) {
        qsizetype p = 0;
        while (p <= t.size() - k) {
            if (Egal_A(t, p, find)) {
                t = t.left(p) + replacement + t.mid(p + k);
                p += replacement.size();
                replaced = true;
            } else {
                ++p;
            }
        }
    }
    if (!replaced)
        return false;
    if (!Fl_Fichiermodifie)
        Marque_Modification(true);
    text->Texte = t;
    vk::StyledText& rebuilt = lTextEdit->StyledText();
    rebuilt.SetText(t);
    vk::StyledText& old = mCachedTA->StyledText();
    old.SetRTFData(text->mRTFData);
    for (int64_t i = 0; i < old.StyleRunCount(); ++i) {
        const vk::TextRange range = old.StyleRunRange(i);
        const vk::StyleRun run = old.StyleRunAt(i);
        rebuilt.SetBold(range.StartPos, range.Length, run.Bold);
        rebuilt.SetFont(range.StartPos, range.Length, run.Font);
        rebuilt.SetItalic(range.StartPos, range.Length, run.Italic);
        rebuilt.SetSize(range.StartPos, range.Length, run.Size);
        rebuilt.SetTextColor(range.StartPos, range.Length, run.TextColor);
        rebuilt.SetUnderline(range.StartPos, range.Length, run.Underline);
    }
    text->mRTFData = rebuilt.RTFData();
    text->fl_doCalcul = true;
    if (!text->isSelected)
        Selectionne_Objet(index, false);
    return true;
}
