// Selection by criteria: the objects of the searched layers (or of the rectangle drawn with the
// mouse) that match the kinds and attributes ticked in the criteria window join the selection;
// groups end wholly selected or wholly unselected.

#include "drawing/WDessin.h"

#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/selectfindpaste/DialogSelectSpecial.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QAction>
#include <QLocale>

using namespace Selection;

namespace {

// The cast also accepts classes derived from Kind, so one object may answer to several kinds.
template <class Kind> bool Est(const Objet_Dessin& o)
{
    return dynamic_cast<const Kind*>(&o) != nullptr;
}

} // namespace

// Works by elimination: a criterion can only reject, and what no test rejects matches. It changes
// nothing in the object, so the live preview of the rectangle can call it at each step too.
bool WDessin::OKSelectSpecial(int64_t index)
{
    try {
        Objet_Dessin& o = *Liste_Objet(index);
        const DialogSelectSpecial& criteria = DialogSelectSpecial::Instance();
        // The field as typed, read the way the user's locale writes numbers.
        const double width = vk::CDbl(criteria.EditField1.text(), QLocale());
        // A grouped object is judged by this one box, before its kind or attributes are looked at,
        // so the members of a group get the same answer here.
        if (o.isGrouped)
            return criteria.CheckBox15.isChecked();
        if (Est<Objet_Picture>(o))
            return false;
        const std::pair<bool (*)(const Objet_Dessin&), bool> kinds[] = {
            { Est<Objet_Line>, criteria.CheckBox1.isChecked() },
            { Est<Objet_Rect>, criteria.CheckBox2.isChecked() },
            { Est<Objet_RRect>, criteria.CheckBox3.isChecked() },
            { Est<Objet_Oval>, criteria.CheckBox4.isChecked() },
            { Est<Objet_Polygon>, criteria.CheckBox5.isChecked() },
            { Est<Objet_String>, criteria.CheckBox6.isChecked() },
            { Est<Objet_Texture>, criteria.CheckBox7.isChecked() },
            { Est<Objet_Arc>, criteria.CheckBox8.isChecked() },
            { Est<Objet_Spline>, criteria.CheckBox14.isChecked() },
        };
        // Every row is tried, without stopping at the first kind that fits: an object answering to
        // two kinds needs both boxes ticked. A kind absent from the table is not rejected here.
        for (const auto& [isKind, ticked] : kinds) {
            if (isKind(o) && !ticked)
                return false;
        }
        // Exact comparison, with no tolerance: a typed 1 does not match a stored 1.01.
        if (criteria.CheckBox9.isChecked() && o.Ep_Trait != width)
            return false;
        if (criteria.CheckBox10.isChecked() && o.CLine != criteria.LColor)
            return false;
        // The radio button gives the wanted state: checked keeps objects whose isPointille is
        // true, unchecked those where it is false.
        if (criteria.CheckBox16.isChecked() && o.isPointille != criteria.RadioButton8.isChecked())
            return false;
        // Keeps only objects of null size or with an unusable coordinate. NaN carries through an
        // addition, so testing the sum covers all four values at once.
        if (criteria.CheckBox17.isChecked()) {
            const double sum = o.LPointsX(0) + o.LPointsY(0) + o.LPointsX(1) + o.LPointsY(1);
            if (!o.Taille_Nulle() && !vk::Str(sum).toUpper().contains(QStringLiteral("NAN")))
                return false;
        }
        if (criteria.CheckBox11.isChecked() && (!o.isRempli || o.CFond != criteria.FColor))
            return false;
        // Font and size restrict texts alone; with these boxes ticked, a line or a rectangle can
        // still match.
        if (auto* text = dynamic_cast<Objet_String*>(&o)) {
            // With no font row chosen (the text palette's font is not offered) no text matches.
            if (criteria.CheckBox12.isChecked()
                && (criteria.PopupMenu1.currentIndex() < 0
                    || text->mFont.compare(criteria.PopupMenu1.currentText(), Qt::CaseInsensitive) != 0))
                return false;
            // For a text, the size is compared with Ep_Trait, the same field that CheckBox9
            // compares with the typed width.
            if (criteria.CheckBox13.isChecked() && o.Ep_Trait != static_cast<double>(criteria.LTextSize))
                return false;
        }
        return true;
    }
    VK_CATCH("WDessin:OKSelectSpecial", false)
}

// Adds to the selection already there, then drops incomplete groups, including those selected
// before the call. The palettes and the count come last, since they must show what is left after
// that removal.
void WDessin::DoSelectSpecial()
{
    try {
        // While this flag is set, the live rectangle preview filters objects through
        // OKSelectSpecial.
        Fl_SelectSpecial = false;
        const bool inRectangle = DialogSelectSpecial::Instance().RadioButton5.isChecked();
        const Cadre cadre(vk::Ref<Objet_Dessin>(Liste_Objet(0)));
        Objets_Examines(*this, Fl_AttirWALayers).Parcours([&](int64_t i, Objet_Dessin& o) {
            if (inRectangle && !cadre.Contient(o))
                return true;
            // An object already selected has its entry in Liste_Selected; going on would list and
            // count it twice.
            if (o.isSelected)
                return true;
            if (OKSelectSpecial(i)) {
                o.isSelected = true;
                NbSelected += 1;
                Liste_Selected.Append(i);
            }
            return true;
        });
        // A group keeps none of its members selected while one of them stays unselected. The
        // members of each group are counted once, not searched for every selected member.
        Groupes incomplete;
        // Walks the whole list rather than the examined layers, so a member on another layer or
        // outside the rectangle also makes its group incomplete. If group 7 holds objects 3, 4 and
        // 9 and only 3 and 4 are selected, object 9 enters 7 here and both leave below.
        for (int64_t j = 1; j <= Dim_Liste; ++j) {
            Objet_Dessin& o = *Liste_Objet(j);
            if (o.isGrouped && !o.isSelected)
                incomplete.Ajoute(o.LastGroupNumber());
        }
        // Retire_De_Selection closes up the list and lowers NbSelected itself; the callback must
        // touch neither and only clears the object's flag, which would otherwise disagree with the
        // list.
        Retire_De_Selection([&](int64_t& entry) {
            Objet_Dessin& o = *Liste_Objet(entry);
            if (!o.isGrouped || !incomplete.Contient(o.LastGroupNumber()))
                return false;
            o.isSelected = false;
            return true;
        });
        Update_Menus_Font();
        UpdateWPictAndRedraw();
        // Closed only now, as OKSelectSpecial reads the window's controls for each object during
        // the walk.
        DialogSelectSpecial::Instance().Close();
        if (NbSelected > 0) {
            Expand_Attribut_and_Edit_Palette();
            // The palettes show the last entry of the list; NbSelected is its index because
            // entries are numbered from 1.
            Objet_Dessin& last = *Liste_Objet(Liste_Selected(NbSelected));
            QAction* editItem = WindowsEdit();
            if (editItem != nullptr && editItem->isChecked() && Palettes_Fenetre::Edition() != nullptr) {
                Change_Echelle(Affichage_Palettes::Donnees(*this, last));
                Num_Displayed = NbSelected;
            }
            Affichage_Palettes::Attributs(last);
            String_Selected();
        }
        Selection::ShowCount(*this, Num_Displayed);
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:DoSelectSpecial")
}
