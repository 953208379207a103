/*
 * Exchanges the parallel tool's settings between Module1 and a window with a static and a dynamic
 * page. Event_Opening loads both pages whichever one is shown, and Ecrit_Reglages, run by OK
 * before the window hides, stores both, so what was typed on the hidden page is kept too. The
 * three offset rules are radio buttons made in the constructor and found again by rule number
 * through radioButton_offset. The shown page is itself a setting: its index becomes Mode_Parallel.
 */
#include "dialogs/construction/DialogParallelTool.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/construction/Parallel_Sides.h"
#include "dialogs/construction/Unit_Lengths.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// One name serves all three buttons; the rule number given as index tells them apart.
constexpr const char* kRadioOffset = "radioButton_offset";

void Selectionne_Champ(QLineEdit& field)
{
    field.selectAll();
    field.setFocus();
}

} // namespace

DialogParallelTool::DialogParallelTool()
    : Dialog_Choice(QStringLiteral("DialogParallelTool"), Translation::dc_MParallels(),
        Dialog_Frame { 349, 281, false, true })
{
    TabPanel1.setTabText(0, Translation::dc_parallels_mode_static());
    TabPanel1.setTabText(1, Translation::dc_parallels_mode_dynamic());
    // The buttons of the offset rules stand one under the other in the order 1, 2, 0.
    const struct {
        int64_t rule;
        QString text;
        int top;
    } rules[] = {
        { 1, Translation::dc_single_offset(), 92 },
        { 2, Translation::dc_muliple_offset(), 118 },
        { 0, Translation::dc_interactive_offset(), 144 },
    };
    // No member holds these buttons; later code reaches them by name and rule, so each rule from 0
    // to 2 needs its button here.
    for (const auto& r : rules)
        Make<QRadioButton>(QString::fromLatin1(kRadioOffset), { 30, r.top, 280, 20 }, &GroupBox1, r.rule)
            .setText(r.text);

    // A no-break space keeps the title non-empty without showing any text.
    for (QGroupBox* box : { &GroupBox1, &GroupBox2, &GroupBox3 })
        box->setTitle(QStringLiteral("\u00A0"));
    CheckBox1.setText(Translation::dc_Parallelin());
    CheckBox2.setText(Translation::dc_Parallelout());
    CheckBox3.setText(Translation::dc_new_objects_on_AL());
    for (QLabel* label : { &Label1, &Label4, &Label8 })
        label->setText(Translation::dc_Number());
    for (QLabel* label : { &Label5, &Label9 })
        label->setText(Translation::dc_Distance());
    Label2.setText(Translation::dc_decalage());
    for (QLabel* label : { &Label1, &Label2, &Label4, &Label5, &Label8, &Label9 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* unit : { &Label3, &Label6, &Label7 }) {
        QFont font = unit->font();
        font.setPointSize(10);
        unit->setFont(font);
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QLineEdit* field : { &EditField1, &EditField2, &EditField3, &EditField4, &TextField1, &TextField2 })
        vk::BlackOnWhite(*field);
    // The function given last runs before IsOK is set and the window hides; Cancel does not call
    // it.
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton(),
        [this] { Ecrit_Reglages(); });
    connect(&TabPanel1, &QTabWidget::currentChanged, this, [this] {
        vk::guardEvent(QStringLiteral("DialogParallelTool:TabPanel1_PanelChanged"),
            [this] { TabPanel1_PanelChanged(); });
    });
}

QRadioButton& DialogParallelTool::radioButton_offset(int64_t rule) const
{
    return Control<QRadioButton>(QString::fromLatin1(kRadioOffset), rule);
}

void DialogParallelTool::Event_Opening()
{
    this->Place_Pres_Des_Outils();
    const Data_Prefs& prefs = Reglages_Unite();
    const QString unit = Module1::Str_Unite(prefs.unite);
    for (QLabel* label : { &Label3, &Label6, &Label7 })
        label->setText(unit);
    Affiche_Cote(
        { CheckBox1, EditField1, EditField2 }, Module1::Nb_Parallel1, Module1::Dist_Parallel1, prefs);
    Affiche_Cote(
        { CheckBox2, EditField3, EditField4 }, Module1::Nb_Parallel2, Module1::Dist_Parallel2, prefs);
    TextField1.setText(vk::Str(Module1::Nb_Offset));
    Affiche_Longueur(TextField2, Module1::Valeur_Offset, prefs);
    // A rule that no button stands for (a damaged preferences file) becomes interactive at once.
    if (Module1::Type_Offset < 0 || Module1::Type_Offset > 2)
        Module1::Type_Offset = 0;
    // The lookup needs a rule that has a button, hence the range check before it.
    radioButton_offset(Module1::Type_Offset).setChecked(true);
    CheckBox3.setChecked(Module1::Fl_Parallel_ActiveLayer);
    // A mode that names no page leaves the first one shown.
    TabPanel1.setCurrentIndex(static_cast<int>(std::clamp<int64_t>(Module1::Mode_Parallel, 0, 1)));
    // currentChanged is sent only when the index really changes, so the starting field is selected
    // and focused by a direct call.
    TabPanel1_PanelChanged();
}

void DialogParallelTool::TabPanel1_PanelChanged()
{
    Selectionne_Champ(TabPanel1.currentIndex() == 0 ? EditField1 : TextField1);
}

void DialogParallelTool::Ecrit_Reglages()
{
    const Data_Prefs& prefs = Reglages_Unite();
    Lit_Cote({ CheckBox1, EditField1, EditField2 }, Module1::Nb_Parallel1, Module1::Dist_Parallel1, prefs);
    Lit_Cote({ CheckBox2, EditField3, EditField4 }, Module1::Nb_Parallel2, Module1::Dist_Parallel2, prefs);
    // If none of the buttons is checked, Type_Offset keeps its value.
    for (int64_t rule = 0; rule <= 2; ++rule) {
        if (radioButton_offset(rule).isChecked())
            Module1::Type_Offset = rule;
    }
    // A typed -2 is stored as 1, but 0 stays 0.
    const int64_t count = vk::ToInteger(vk::CDbl(TextField1.text()));
    Module1::Nb_Offset = count < 0 ? 1 : count;
    Module1::Valeur_Offset = Lit_Longueur(TextField2.text(), prefs);
    // Has to follow the reading of the radio buttons, because it overrides them: single offset
    // chosen with a length of 0 ends as rule 0. The length itself is still stored as read, and the
    // next opening shows an empty field for it.
    if (Module1::Valeur_Offset <= 0.0)
        Module1::Type_Offset = 0;
    Module1::Fl_Parallel_ActiveLayer = CheckBox3.isChecked();
    Module1::Mode_Parallel = TabPanel1.currentIndex();
}
