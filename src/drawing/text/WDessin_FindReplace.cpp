// Finding and replacing in the plain characters of the text objects, layer by layer. Letter
// case is ignored. A found text is selected and brought to the middle of the view; a replacement
// is made in the text's styled form at the same place as in its characters, as typing over the
// found word would: the new word takes the style of the word's first character, and every style
// after it moves with its characters; lines that fitted the text's box stay whole, the box widened
// by what they grew. One undo state covers a whole replacement.

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "drawing/attributes/Texte_Restyle.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/StyledText.h"

#include <vector>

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
    Palettes_Fenetre::Affiche_Layers();
}

// Each text object of the layers that take part, from index start on, layer by layer, until
// visit answers true; the index it stopped at, or 0.
template <class Visit> int64_t Chaque_Texte(WDessin& w, int64_t option, int64_t start, Visit&& visit)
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
        const int64_t found
            = Chaque_Texte(*this, option, start, [&](Layer& layer, int64_t n, Objet_String& text) {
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
        const appmenus::RefreshBatch batch;
        const Module1::WaitCursor waiting;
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
            if (found < 1 || found > Dim_Liste
                || dynamic_cast<Objet_String*>(Liste_Objet(found).get()) == nullptr)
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
            Selection::ShowCount(*this, Num_Displayed);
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
    // Where each replacement goes in the text as it is when its turn comes; the scan goes on
    // after the inserted text and never searches it.
    QString t = text->Texte;
    std::vector<qsizetype> places;
    if (k > 0 && k <= t.size()) {
        qsizetype p = 0;
        while (p <= t.size() - k) {
            if (Egal_A(t, p, find)) {
                t.replace(p, k, replacement);
                places.push_back(p);
                p += replacement.size();
            } else {
                ++p;
            }
        }
    }
    if (places.empty())
        return false;

    // The styled form changes at the same places, so that the styles after a replacement move
    // with their characters. A text read without its styled form gets it from its own attributes
    // first; a styled form that does not hold these very characters takes them whole, in the
    // style of its first character.
    if (text->mRTFData.isEmpty())
        text->CreateST();
    vk::StyledText styled;
    styled.SetRTFData(text->mRTFData.Rtf());
    if (styled.Text().size() != text->Texte.size())
        styled.Replace(0, styled.Length(), text->Texte);
    for (const qsizetype p : places)
        styled.Replace(p, k, replacement);

    if (!Fl_Fichiermodifie)
        Marque_Modification(true);
    // Lines that fitted the box stay whole, as after a change of size: the box follows them.
    vk::StyledText old;
    old.SetRTFData(text->mRTFData.Rtf());
    const double before = Texte_Restyle::Ligne_La_Plus_Large(*text, old);
    text->Marque_Change();
    text->Texte = t;
    text->mRTFData = styled.RTFData();
    text->fl_doCalcul = true;
    if (before <= text->LPointsX(1) - text->LPointsX(0))
        Texte_Restyle::Suit_Les_Lignes(*text, before, Texte_Restyle::Ligne_La_Plus_Large(*text, styled));
    if (!text->isSelected)
        Selectionne_Objet(index, false);
    return true;
}
