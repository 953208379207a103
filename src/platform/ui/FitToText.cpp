#include "platform/ui/FitToText.h"

#include "platform/base/ErrorGuard.h"
#include "platform/ui/TitleWidth.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vk {

namespace {

// How far two neighbours may overlap and still count as one before the other: the places were
// drawn by hand and touch or overlap by a pixel or two here and there.
constexpr int Slack = 3;
// Tops this close stand in one row.
constexpr int RowTolerance = 4;
// Room kept between a text and the edges of its button or menu, beyond the style's frame.
constexpr int CaptionPadding = 4;
// The least room between two neighbours in a row once one of them has grown: two captions grown
// to their texts would otherwise read as one word ("withradius+").
constexpr int RowGap = 4;
// Room a grown window leaves free on its screen, for the frame and the screen's edges.
constexpr int ScreenMargin = 40;
// (QSize's own default is -1 by -1.)
constexpr QSize NoGrowth(0, 0);
// What the fitting has added to the window's size, for the heights the program sets later.
constexpr const char* GrownProperty = "vk_fit_grown";
// The widest texts a control may come to show (SetWidestTexts).
constexpr const char* WidestProperty = "vk_fit_widest";

// A caption as drawn: "&" marks the shortcut letter and is not shown, "&&" shows one "&".
QString Shown(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The width of a line in the font. Every new window measures the same captions in the same few
// fonts: the widths are kept by font, resolution and line (a few thousand at most), and dropped
// when the installed fonts change.
int LineWidth(const QFont& font, const QString& line)
{
    struct Key {
        QFont font;
        qreal dpi;
        QString line;
        bool operator==(const Key& other) const
        {
            return dpi == other.dpi && line == other.line && font == other.font;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept { return qHashMulti(0, k.font, k.dpi, k.line); }
    };
    constexpr size_t Kept = 4096;
    static std::unordered_map<Key, int, KeyHash> widths;
    // The application whose fonts the widths are of.
    static QPointer<QGuiApplication> watched;
    const QFontMetrics fm(font);
    if (qGuiApp == nullptr)
        return fm.horizontalAdvance(line);
    if (watched != qGuiApp) {
        widths.clear();
        watched = qGuiApp;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { widths.clear(); });
        QObject::connect(qGuiApp, &QObject::destroyed, [] { widths.clear(); });
    }
    Key key { font, fm.fontDpi(), line };
    if (const auto found = widths.find(key); found != widths.end())
        return found->second;
    const int width = fm.horizontalAdvance(line);
    if (widths.size() >= Kept)
        widths.clear();
    widths.emplace(std::move(key), width);
    return width;
}

// The width of the widest line of the text.
int Width(const QFont& font, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, LineWidth(font, line));
    return width;
}

// The width of the control's text, or of the widest of the texts it may come to show.
int Width(const QFont& font, const QString& text, const QWidget& control)
{
    int width = Width(font, text);
    for (const QString& other : control.property(WidestProperty).toStringList())
        width = std::max(width, Width(font, other));
    return width;
}

int Lines(const QString& text)
{
    return static_cast<int>(text.count(u'\n')) + 1;
}

// The height a line of the font needs to show whole: a pixel or two of the font's own leading
// may be cut without cutting a letter.
int LineHeight(const QFontMetrics& fm)
{
    return fm.ascent() + fm.descent() - 2;
}

QSize Growth(int neededWidth, int width, int neededHeight, int height)
{
    return { std::max(0, neededWidth - width), std::max(0, neededHeight - height) };
}

QSize LabelGrowth(const QLabel& label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return NoGrowth;
    if (label.wordWrap())
        return { 0, std::max(0, label.heightForWidth(label.width()) - label.height()) };
    const QFontMetrics fm(label.font());
    const QRect inside = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    const QString text = label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text())
        ? label.text()
        : QString();
    if (text.isEmpty()) {
        const QSize hint = label.sizeHint();
        return Growth(hint.width(), label.width(), 0, 0);
    }
    return Growth(
        Width(label.font(), text, label), inside.width(), LineHeight(fm) * Lines(text), inside.height());
}

QSize PushButtonGrowth(const QPushButton& button)
{
    if (button.text().isEmpty())
        return NoGrowth;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = button.autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect inside = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics fm(button.font());
    int needed = Width(button.font(), Shown(button.text())) + 2 * CaptionPadding;
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    return Growth(needed, inside.width(), LineHeight(fm), inside.height());
}

QSize ToolButtonGrowth(const QToolButton& button)
{
    if (button.text().isEmpty()
        || (!button.icon().isNull() && button.toolButtonStyle() == Qt::ToolButtonIconOnly)
        || button.arrowType() != Qt::NoArrow)
        return NoGrowth;
    const QFontMetrics fm(button.font());
    return Growth(Width(button.font(), Shown(button.text())) + 2 * CaptionPadding + 2, button.width(),
        LineHeight(fm) + 2, button.height());
}

// A check box or radio button: its mark, the room after it, and its caption.
QSize CheckGrowth(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return NoGrowth;
    const QFontMetrics fm(button.font());
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect inside = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    return Growth(
        Width(button.font(), Shown(button.text())) + 2, inside.width(), LineHeight(fm), inside.height());
}

QSize FieldGrowth(const QLineEdit& field)
{
    if (field.echoMode() != QLineEdit::Normal)
        return NoGrowth;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth
        = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect inside = field.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                             .marginsRemoved(field.textMargins());
    const QFontMetrics fm(field.font());
    // The field keeps two pixels each side and one for the cursor after the text.
    return Growth(
        Width(field.font(), field.text(), field) + 5, inside.width(), LineHeight(fm), inside.height());
}

QSize PopupGrowth(const QComboBox& popup)
{
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    option.currentText = popup.currentText();
    const QRect inside
        = popup.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup);
    const QFontMetrics fm(popup.font());
    int needed = Width(popup.font(), popup.currentText(), popup);
    if (const int row = popup.currentIndex(); row >= 0 && !popup.itemIcon(row).isNull())
        needed += popup.iconSize().width() + 4;
    return Growth(needed + CaptionPadding, inside.width(), LineHeight(fm), inside.height());
}

// A group box's title, in its frame.
QSize TitleGrowth(const QGroupBox& box)
{
    if (box.title().isEmpty())
        return NoGrowth;
    int needed = Width(box.font(), Shown(box.title())) + 16;
    if (box.isCheckable())
        needed += box.style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
    return Growth(needed, box.width(), 0, 0);
}

// A widget that holds controls placed by hand, which are fitted in turn.
bool IsHolder(const QWidget& w)
{
    if (qobject_cast<const QGroupBox*>(&w) != nullptr)
        return true;
    if (qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w)
        || qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w)
        || qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractScrollArea*>(&w)
        || qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QTabBar*>(&w)
        || qobject_cast<const QTabWidget*>(&w))
        return false;
    for (const QObject* child : w.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && !widget->isWindow())
            return true;
    }
    return false;
}

// The controls placed by hand in a holder; those never given a size are laid out by their
// holder's own code (the arrows of an up-down control) and left to it.
std::vector<QWidget*> Controls(const QWidget& holder)
{
    std::vector<QWidget*> controls;
    for (QObject* child : holder.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && widget->testAttribute(Qt::WA_Resized))
            controls.push_back(widget);
    }
    return controls;
}

QSize FitHolder(QWidget& holder, int minimumLeft, QSize size);

QSize TabsGrowth(QTabWidget& panel)
{
    QTabBar& bar = *panel.tabBar();
    // Every tab shows its whole title; the panel grows to hold them all.
    bar.setElideMode(Qt::ElideNone);
    panel.setElideMode(Qt::ElideNone);
    QSize growth = NoGrowth;
    // A page not shown yet keeps the size it had when last shown: every page takes the size of
    // the one in front.
    const QSize pageSize = panel.currentWidget() != nullptr ? panel.currentWidget()->size() : QSize();
    for (int page = 0; page < panel.count(); ++page) {
        if (QWidget* contents = panel.widget(page))
            growth = growth.expandedTo(FitHolder(*contents, 0, pageSize));
    }
    // Without eliding, the bar asks for the room of all its tabs at their full titles.
    growth.setWidth(std::max(growth.width(), bar.sizeHint().width() + 4 - panel.width()));
    if (bar.isVisible() || bar.height() > 0)
        growth.rheight() += std::max(0, bar.sizeHint().height() - bar.height());
    return growth;
}

QSize ControlGrowth(QWidget& control)
{
    if (auto* box = qobject_cast<QGroupBox*>(&control))
        return FitHolder(*box, 2, box->size()).expandedTo(TitleGrowth(*box));
    if (auto* panel = qobject_cast<QTabWidget*>(&control))
        return TabsGrowth(*panel);
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return LabelGrowth(*label);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return PushButtonGrowth(*button);
    if (const auto* button = qobject_cast<const QToolButton*>(&control))
        return ToolButtonGrowth(*button);
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return CheckGrowth(static_cast<const QAbstractButton&>(control));
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return FieldGrowth(*field);
    if (const auto* popup = qobject_cast<const QComboBox*>(&control))
        return PopupGrowth(*popup);
    if (IsHolder(control))
        return FitHolder(control, 0, control.size());
    return NoGrowth;
}

bool RightAligned(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && label->alignment().testFlag(Qt::AlignRight);
}

// Where a caption drawn without a frame (a label's, a check box's or a radio button's) shows its
// text across the control at the width `width`: its first and last columns from the control's
// left edge; none for any other control.
std::optional<std::pair<int, int>> CaptionSpan(const QWidget& control, int width)
{
    QString text;
    int left = 0;
    int room = width;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!label->pixmap().isNull() || label->wordWrap()
            || (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())))
            return std::nullopt;
        text = label->text();
        const QMargins m = label->contentsMargins() + QMargins(label->margin(), 0, label->margin(), 0);
        left = m.left();
        room = width - m.left() - m.right();
        const int shown = Width(label->font(), text);
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align.testFlag(Qt::AlignRight))
            left += room - shown;
        else if (align.testFlag(Qt::AlignHCenter))
            left += (room - shown) / 2;
        if (text.trimmed().isEmpty())
            return std::nullopt;
        return std::make_pair(left, left + shown - 1);
    }
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
        const auto& button = static_cast<const QAbstractButton&>(control);
        text = Shown(button.text());
        if (text.trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect.setWidth(width);
        const bool radio = qobject_cast<const QRadioButton*>(&control) != nullptr;
        left = button.style()
                   ->subElementRect(
                       radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button)
                   .left();
        return std::make_pair(left, left + Width(button.font(), text) - 1);
    }
    return std::nullopt;
}

struct Placed {
    QWidget* control;
    QRect was; // the place before fitting
    QSize growth = NoGrowth;
    int dx = 0; // how far its left edge moved right
    int dy = 0;
    int leftward = 0; // how much of its growth went to the left
    bool outside = false; // built beyond its holder's edges, kept there until shown
    // Where its caption shows at its grown width (CaptionSpan), once asked: the loops across
    // ask it of every pair of neighbours.
    mutable std::optional<std::optional<std::pair<int, int>>> span {};

    const std::optional<std::pair<int, int>>& captionSpan() const
    {
        if (!span)
            span = CaptionSpan(*control, was.width() + growth.width());
        return *span;
    }
    int newLeft() const { return was.left() + dx - leftward; }
    int newRight() const { return was.right() + dx + growth.width() - leftward; }
    // How far its right edge moved.
    int rightMoved() const { return dx + growth.width() - leftward; }
};

// Whether `a` stands before `b`, left of it or above it. A control built beyond its holder's
// edges is moved in later by the window's own code, by its built place: the controls inside do
// not push it, nor it them. Across, a control whose first half lies left of the other's left
// edge stands before it however far its end reaches under the other (a value's label widened
// beneath the field beside it): what it grows by would otherwise go under the other.
bool Before(const Placed& a, const Placed& b, bool horizontally)
{
    if (&a == &b || a.outside != b.outside)
        return false;
    if (!horizontally)
        return a.was.bottom() < b.was.top() + Slack;
    return a.was.right() < b.was.left() + Slack
        || (a.was.left() < b.was.left() && a.was.left() + a.was.width() / 2 < b.was.left());
}

// Side by side: their heights overlap by more than the slack of hand-drawn places.
bool OverlapVertically(const QRect& a, const QRect& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) >= Slack;
}

// Lays the controls of one area of a holder out again and says how much the area must grow.
// Controls that stand left of a control in its row push it right; those above it, where they
// overlap it across, push it down.
QSize FitControls(const std::vector<QWidget*>& controls, const QScreen* screen, int minimumLeft, QRect area)
{
    // No control grows wider than its screen leaves room for.
    const int widest
        = screen != nullptr ? screen->availableGeometry().width() - 2 * ScreenMargin : QWIDGETSIZE_MAX;
    std::vector<Placed> placed;
    for (QWidget* control : controls) {
        QSize growth = ControlGrowth(*control);
        growth.setWidth(std::clamp(widest - control->width(), 0, growth.width()));
        placed.push_back({ control, control->geometry(), growth });
        placed.back().outside = !control->geometry().intersects(area);
    }
    if (placed.empty())
        return NoGrowth;

    // Across: by left edges, one column at a time.
    std::vector<Placed*> order;
    for (Placed& p : placed)
        order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
        [](const Placed* a, const Placed* b) { return a->was.left() < b->was.left(); });
    for (size_t first = 0; first < order.size();) {
        size_t end = first;
        int column = 0;
        while (end < order.size() && order[end]->was.left() == order[first]->was.left()) {
            Placed& c = *order[end];
            for (const Placed& b : placed) {
                if (!Before(b, c, true) || !OverlapVertically(b.was, c.was))
                    continue;
                column = std::max(column, b.rightMoved());
                // Once either has grown, they keep the gap they had, at least a few pixels: what
                // grows from under it pushes it clear of its new end, and what stood against it
                // (or a pixel or two over it, as hand-drawn places do) stands apart.
                const int gap = c.was.left() - b.was.right() - 1;
                const bool bGrewRight = b.growth.width() > b.leftward;
                const bool cGrewRight = c.growth.width() > 0 && !RightAligned(*c.control);
                if (bGrewRight || (cGrewRight && gap > -Slack))
                    column = std::max(column, b.newRight() + 1 + std::max(gap, RowGap) - c.was.left());
                // Two captions side by side read as two words: their texts keep a few pixels
                // apart, however the font fills the places drawn for another.
                const auto& textB = b.captionSpan();
                const auto& textC = c.captionSpan();
                if (textB && textC)
                    column = std::max(
                        column, b.newLeft() + textB->second + 1 + RowGap - c.was.left() - textC->first);
            }
            ++end;
        }
        for (size_t i = first; i < end; ++i) {
            Placed& c = *order[i];
            c.dx = column;
            if (c.growth.width() > 0 && RightAligned(*c.control)) {
                int limit = minimumLeft;
                for (const Placed& b : placed) {
                    if (Before(b, c, true) && OverlapVertically(b.was, c.was))
                        limit = std::max(limit, b.newRight() + 1 + RowGap);
                }
                c.leftward = std::clamp(c.was.left() + c.dx - limit, 0, c.growth.width());
            }
        }
        first = end;
    }

    // Down: by tops, one row at a time, against what stands above in the new places across.
    std::stable_sort(order.begin(), order.end(),
        [](const Placed* a, const Placed* b) { return a->was.top() < b->was.top(); });
    for (size_t first = 0; first < order.size();) {
        size_t end = first;
        int row = 0;
        while (end < order.size() && order[end]->was.top() - order[first]->was.top() <= RowTolerance) {
            Placed& c = *order[end];
            for (const Placed& b : placed) {
                if (Before(b, c, false) && b.newLeft() <= c.newRight() && c.newLeft() <= b.newRight())
                    row = std::max(row, b.dy + b.growth.height());
            }
            ++end;
        }
        for (size_t i = first; i < end; ++i)
            order[i]->dy = row;
        first = end;
    }

    // The holder grows to hold its contents whole, with the margins they had on the right and
    // below (a control built across its edge comes wholly inside).
    int wasRight = 0;
    int wasBottom = 0;
    int right = 0;
    int bottom = 0;
    for (const Placed& p : placed) {
        // Hidden controls (those of another mode of the window) ask for no room.
        if (p.outside || p.control->isHidden())
            continue;
        wasRight = std::max(wasRight, p.was.right());
        wasBottom = std::max(wasBottom, p.was.bottom());
        right = std::max(right, p.newRight());
        bottom = std::max(bottom, p.was.bottom() + p.dy + p.growth.height());
    }
    // (The first column and row beyond the area.)
    const int areaRight = area.right() + 1;
    const int areaBottom = area.bottom() + 1;
    const int marginRight = std::max(0, areaRight - 1 - wasRight);
    const int marginBottom = std::max(0, areaBottom - 1 - wasBottom);
    const QSize growth(std::max(0, right + 1 + marginRight - areaRight),
        std::max(0, bottom + 1 + marginBottom - areaBottom));
    for (Placed& p : placed) {
        // What was built beyond the right or bottom edge stays beyond the grown one.
        if (p.outside && p.was.left() >= areaRight && p.was.left() < areaRight + growth.width())
            p.dx += areaRight + growth.width() - p.was.left();
        if (p.outside && p.was.top() >= areaBottom && p.was.top() < areaBottom + growth.height())
            p.dy += areaBottom + growth.height() - p.was.top();
        const QRect now(QPoint(p.newLeft(), p.was.top() + p.dy), p.was.size() + p.growth);
        if (now != p.was)
            p.control->setGeometry(now);
    }
    return growth;
}

QSize FitHolder(QWidget& holder, int minimumLeft, QSize size)
{
    if (holder.layout() != nullptr)
        return NoGrowth;
    return FitControls(Controls(holder), holder.screen(), minimumLeft, QRect(QPoint(0, 0), size));
}

// Where a control of a window fitted anew (FitToTextAnew) was built, and where the last fitting
// put it.
constexpr const char* BuiltProperty = "vk_fit_built";
constexpr const char* PlacedProperty = "vk_fit_placed";

// Every control that fitting `holder` places (FitHolder): its controls, and those of the holders
// and tab pages among them.
void ForEachFitted(QWidget& holder, const std::function<void(QWidget&)>& each)
{
    if (holder.layout() != nullptr)
        return;
    for (QWidget* control : Controls(holder)) {
        each(*control);
        if (auto* panel = qobject_cast<QTabWidget*>(control)) {
            for (int page = 0; page < panel->count(); ++page) {
                if (QWidget* contents = panel->widget(page))
                    ForEachFitted(*contents, each);
            }
        } else if (IsHolder(*control)) {
            ForEachFitted(*control, each);
        }
    }
}

// A control where the last fitting put it goes back to where it was built; one the window's own
// code has placed since (or never fitted) is built where it is now.
void BackToBuilt(QWidget& control)
{
    const QVariant placed = control.property(PlacedProperty);
    if (placed.isValid() && placed.toRect() == control.geometry())
        control.setGeometry(control.property(BuiltProperty).toRect());
    else
        control.setProperty(BuiltProperty, control.geometry());
}

void MarkPlaced(QWidget& control)
{
    control.setProperty(PlacedProperty, control.geometry());
}

// The columns of a strip above its lowest row: its controls that share a left edge (a value's
// label over its field).
struct Column {
    std::vector<size_t> members;
    QRect span; // the union of their places
};

std::vector<Column> Columns(const std::vector<QRect>& places, int bottomEdge)
{
    std::vector<Column> columns;
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].bottom() == bottomEdge)
            continue;
        auto column = std::find_if(columns.begin(), columns.end(),
            [&](const Column& c) { return c.span.left() == places[i].left(); });
        if (column == columns.end())
            column = columns.insert(columns.end(), Column {});
        column->members.push_back(i);
        column->span |= places[i];
    }
    std::sort(columns.begin(), columns.end(),
        [](const Column& a, const Column& b) { return a.span.left() < b.span.left(); });
    return columns;
}

// Where the columns of a strip that reach past `right` go: a row that does not fit wraps, from
// its first column that reaches past `right` on, into a row of its own below it, which lines up
// under the row's first column of the same height (a label over a field); the rows above it
// rise by the new row's height, so that what stands below them stays where it is and the strip
// grows upward. The strip's lowest row, on its bottom edge, and a row's first column never wrap,
// and the strip rises no higher than `highest`: what does not fit then stays past `right`. Says
// how far each control moves.
std::vector<QPoint> Wrapped(std::vector<QRect> places, int right, int highest)
{
    std::vector<QPoint> moved(places.size());
    if (places.empty())
        return moved;
    int bottomEdge = places.front().bottom();
    for (const QRect& r : places)
        bottomEdge = std::max(bottomEdge, r.bottom());
    // Each turn wraps at least one column to the left of where it stood.
    for (size_t turn = 0; turn < places.size(); ++turn) {
        const std::vector<Column> columns = Columns(places, bottomEdge);
        const auto past = std::find_if(columns.begin(), columns.end(), [&](const Column& c) {
            if (c.span.right() <= right)
                return false;
            return std::any_of(columns.begin(), columns.end(), [&](const Column& other) {
                return other.span.left() < c.span.left() && other.span.top() == c.span.top()
                    && other.span.bottom() == c.span.bottom();
            });
        });
        if (past == columns.end())
            break;
        const QRect row = past->span;
        const auto head = std::find_if(columns.begin(), past,
            [&](const Column& c) { return c.span.top() == row.top() && c.span.bottom() == row.bottom(); });
        const QPoint along(head->span.left() - row.left(), 0);
        const QPoint up(0, -(row.height() + RowGap));
        std::vector<bool> wraps(places.size(), false);
        for (auto c = past; c != columns.end(); ++c) {
            if (OverlapVertically(c->span, row)) {
                for (size_t i : c->members)
                    wraps[i] = true;
            }
        }
        std::vector<QPoint> by(places.size());
        int top = bottomEdge;
        for (size_t i = 0; i < places.size(); ++i) {
            // What does not wrap, in the row and above it, rises; the rows below stay.
            const bool above = places[i].bottom() != bottomEdge && places[i].top() <= row.bottom() - Slack;
            by[i] = wraps[i] ? along : (above ? up : QPoint());
            top = std::min(top, places[i].top() + by[i].y());
        }
        if (top < highest)
            break;
        for (size_t i = 0; i < places.size(); ++i) {
            places[i].translate(by[i]);
            moved[i] += by[i];
        }
    }
    return moved;
}

// How far an earlier fitting moved a control of a strip to another row (Wrapped): put back
// before the strip is laid out again at the window's width of the moment.
constexpr const char* WrappedProperty = "vk_fit_wrapped";

// The controls of a strip along the window's bottom edge, which the window's own code keeps at
// their distances to that edge: laid out as a window's controls are, then raised together by
// what they grew in height, so that the strip grows upward; what stood on the bottom edge stays
// on it. A row that reaches past `right` (the column the bar beside the strip takes) wraps
// (Wrapped), as long as the strip keeps to the window's lower half (`highest` its top), the
// drawing or whatever the window shows above the strip keeping the rest. What still reaches past
// `right` (a scroll bar pushed right, a row's first field) gives up what it was pushed by from
// its width. Says whether any control moved or grew, and the last column the lowest row needs:
// that of its last shown control but a scroll bar (which gives up its width); -1 when it has
// none.
struct StripFit {
    bool changed = false;
    int lowestRowEnd = -1;
};

StripFit FitStrip(const std::vector<QWidget*>& controls, const QScreen* screen, int right, int highest)
{
    std::vector<QRect> was;
    for (QWidget* control : controls) {
        was.push_back(control->geometry());
        const QPoint wrapped = control->property(WrappedProperty).toPoint();
        if (!wrapped.isNull())
            control->move(control->pos() - wrapped);
    }
    // The places in the rows the strip was built with.
    std::vector<QRect> built;
    QRect area;
    for (const QWidget* control : controls) {
        built.push_back(control->geometry());
        area |= control->geometry();
    }
    if (area.isEmpty())
        return {};
    area.setLeft(0);
    const int rise = FitControls(controls, screen, 0, area).height();
    std::vector<QRect> places;
    for (size_t i = 0; i < controls.size(); ++i) {
        QRect now = controls[i]->geometry().translated(0, -rise);
        // What stood on the bottom edge stays on it.
        if (built[i].bottom() == area.bottom())
            now.moveBottom(area.bottom());
        places.push_back(now);
    }
    const std::vector<QPoint> wrapped = Wrapped(places, right - RowGap, highest);
    StripFit fit;
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget& control = *controls[i];
        QRect now = places[i].translated(wrapped[i]);
        if (built[i].bottom() == area.bottom() && qobject_cast<QAbstractSlider*>(&control) == nullptr
            && !control.isHidden())
            fit.lowestRowEnd = std::max(fit.lowestRowEnd, now.right());
        if (now.right() > right)
            now.setRight(std::max(now.left(), right));
        if (now != control.geometry())
            control.setGeometry(now);
        control.setProperty(WrappedProperty, wrapped[i].isNull() ? QVariant() : QVariant(wrapped[i]));
        fit.changed = fit.changed || now != was[i];
    }
    return fit;
}

// Keeps a fitted window fitted: its showing or resizing (a palette opened out), a posted layout
// request from one of its holders (a caption changed) or a text the program put in a field fits
// it again. A keeper of a strip (FitStripToText) fits only the strip's controls.
class Keeper : public QObject {
public:
    explicit Keeper(QWidget& window, const QList<QWidget*>& strip = {}, const QWidget* beside = nullptr,
        std::function<void()> moved = {})
        : mWindow(&window)
        , mBeside(beside)
        , mMoved(std::move(moved))
    {
        for (QWidget* control : strip)
            mStrip.append(control);
        // Named before it joins the window, so that whoever watches the window's children knows
        // it from its first moment there: the window's controls are still where they were built.
        setObjectName(QStringLiteral("FitToText"));
        setParent(&window);
    }

    bool ofStrip() const { return !mStrip.isEmpty(); }

    void watch(QWidget& holder)
    {
        if (mHolders.contains(&holder))
            return;
        mHolders.insert(&holder);
        holder.installEventFilter(this);
        if (ofStrip()) {
            for (QWidget* control : strip())
                watchTexts(*control);
            return;
        }
        for (QWidget* control : Controls(holder)) {
            if (auto* panel = qobject_cast<QTabWidget*>(control)) {
                for (int page = 0; page < panel->count(); ++page) {
                    if (QWidget* contents = panel->widget(page))
                        watch(*contents);
                }
            } else if (!watchTexts(*control) && IsHolder(*control)) {
                watch(*control);
            }
        }
    }

    void fitNow();

    void setPlacer(std::function<void(const QRect&)> place) { mPlace = std::move(place); }
    const std::function<void(const QRect&)>& placer() const { return mPlace; }
    void fitAnew() { mAnew = true; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A caption changed, or the window came on screen with the texts its opening put in.
        if (watched == mWindow && event->type() == QEvent::Show)
            mShowing = true;
        // A new title is shown whole at once.
        if (watched == mWindow && event->type() == QEvent::WindowTitleChange)
            fitNow();
        if (event->type() == QEvent::LayoutRequest
            || (watched == mWindow && (event->type() == QEvent::Show || event->type() == QEvent::Resize)))
            fitLater();
        return QObject::eventFilter(watched, event);
    }

private:
    // A field's text put in by the program fits the window at once, a popup menu's new row once
    // the event loop runs. Says whether the control is one of them.
    bool watchTexts(QWidget& control)
    {
        if (auto* field = qobject_cast<QLineEdit*>(&control)) {
            connect(field, &QLineEdit::textChanged, this, [this, field] {
                if (!field->isModified())
                    fitNow();
            });
            return true;
        }
        if (auto* popup = qobject_cast<QComboBox*>(&control)) {
            connect(popup, &QComboBox::currentTextChanged, this, [this] { fitLater(); });
            return true;
        }
        return false;
    }

    std::vector<QWidget*> strip() const
    {
        std::vector<QWidget*> controls;
        for (const QPointer<QWidget>& control : mStrip) {
            if (control != nullptr)
                controls.push_back(control);
        }
        return controls;
    }

    void fitLater()
    {
        if (mPending)
            return;
        mPending = true;
        QTimer::singleShot(0, this, [this] {
            mPending = false;
            fitNow();
        });
    }

    void fitWindow();
    void fitTitleWhileFolded();
    void give(const QSize& size, int least, const QRect& before, const QSize& was);

    // The strip's lowest row never wraps: the window is never made narrower than it needs, with
    // the bar beside it, nor than the smallest width it was built with. A window narrower than
    // that widens to it.
    void keepLowestRow(int lowestRowEnd, int right)
    {
        if (lowestRowEnd < 0)
            return;
        if (!mBuiltMinimumWidth)
            mBuiltMinimumWidth = mWindow->minimumWidth();
        const int needed = lowestRowEnd + 1 + (mWindow->width() - 1 - right);
        const int smallest = std::max(*mBuiltMinimumWidth, needed);
        if (mWindow->minimumWidth() != smallest)
            mWindow->setMinimumWidth(smallest);
    }

    // The strip's last column: left of the bar beside it, shown or hidden, else the window's edge.
    int stripRight() const
    {
        const int edge = mWindow->width() - 1;
        return mBeside != nullptr ? std::min(edge, mBeside->x() - 1) : edge;
    }

    QPointer<QWidget> mWindow;
    QList<QPointer<QWidget>> mStrip;
    QPointer<const QWidget> mBeside;
    std::function<void()> mMoved;
    std::function<void(const QRect&)> mPlace;
    QSet<QWidget*> mHolders;
    std::optional<int> mBuiltMinimumWidth;
    // Each fitting starts from the places the controls were built at (FitToTextAnew).
    bool mAnew = false;
    bool mPending = false;
    bool mFitting = false;
    // The window has just come on screen, where its own code placed it: only kept inside.
    bool mShowing = false;
};

void Keeper::fitNow()
{
    if (mWindow == nullptr || mFitting)
        return;
    mFitting = true;
    vk::guardEvent(mWindow->objectName() + QStringLiteral(":FitToText"), [this] {
        watch(*mWindow);
        if (!ofStrip()) {
            fitWindow();
        } else {
            const int right = stripRight();
            const StripFit fit = FitStrip(strip(), mWindow->screen(), right, mWindow->height() / 2);
            keepLowestRow(fit.lowestRowEnd, right);
            if (fit.changed && mMoved)
                mMoved();
        }
    });
    mFitting = false;
    mShowing = false;
}

void Keeper::fitWindow()
{
    QWidget& window = *mWindow;
    // A window folded to its title bar shows nothing to fit but its title; its controls are
    // fitted when it opens out.
    if (window.property("vk_folded").toBool()) {
        fitTitleWhileFolded();
        return;
    }
    // Fitted anew, the window starts from its size as its own code sets it, without the growth.
    const QSize base = mAnew ? (window.size() - FittedGrowth(window)).expandedTo(NoGrowth) : window.size();
    if (mAnew)
        ForEachFitted(window, BackToBuilt);
    const QSize growth = FitHolder(window, 0, base);
    if (mAnew)
        ForEachFitted(window, MarkPlaced);
    QSize size = base + growth;
    const int titled = WidthShowingTitle(window, size.width());
    const bool grown = growth.width() > 0 || growth.height() > 0;
    if (!mAnew && !grown && titled <= size.width())
        return;
    // The room the controls need, kept from now on when they grew; the title's comes on top.
    int least = mAnew || grown ? size.width() : window.minimumWidth();
    size.setWidth(titled);
    const QRect before = window.frameGeometry();
    const QSize was = window.size();
    // Never past the screen: a text too long for any window (a file's path) stays cut rather than
    // push the window's buttons out of reach.
    if (const QScreen* screen = window.screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(ScreenMargin, ScreenMargin);
        size = size.boundedTo(room.expandedTo(base));
        least = std::min(least, size.width());
    }
    if (mAnew && size == was)
        return;
    window.setProperty(GrownProperty,
        (mAnew ? NoGrowth : FittedGrowth(window)) + QSize(size.width() - base.width(), growth.height()));
    give(size, least, before, was);
}

// Folded, the window keeps its height of a title bar and widens for its title alone.
void Keeper::fitTitleWhileFolded()
{
    QWidget& window = *mWindow;
    const QSize was = window.size();
    const int titled = WidthShowingTitle(window, was.width());
    if (titled <= was.width())
        return;
    window.setProperty(GrownProperty, FittedGrowth(window) + QSize(titled - was.width(), 0));
    give(QSize(titled, was.height()), window.minimumWidth(), window.frameGeometry(), was);
}

// The window takes its fitted size, no narrower from now on than `least` if it can be resized;
// on screen, it stays inside the screen.
void Keeper::give(const QSize& size, int least, const QRect& before, const QSize& was)
{
    QWidget& window = *mWindow;
    if (window.minimumSize() == window.maximumSize()) {
        window.setFixedSize(size);
    } else {
        // Later sizes the window's own code asks for keep the room its texts need across (the
        // next fitting widens it again for its title); a largest size the window was built with
        // gives way to them.
        window.setMinimumWidth(std::max(window.minimumWidth(), least));
        window.setMaximumSize(window.maximumSize().expandedTo(size));
        window.resize(size);
    }
    // A window on screen that has grown past its screen's edge comes back inside it.
    if (!window.isVisible() || window.size() == was)
        return;
    if (mPlace && !std::exchange(mShowing, false))
        mPlace(before);
    else
        MoveInsideScreen(window);
}

} // namespace

void FitToText(QWidget& window)
{
    auto* keeper = window.findChild<Keeper*>(QStringLiteral("FitToText"), Qt::FindDirectChildrenOnly);
    if (keeper == nullptr)
        keeper = new Keeper(window);
    keeper->fitNow();
}

void FitToTextAnew(QWidget& window)
{
    auto* keeper = window.findChild<Keeper*>(QStringLiteral("FitToText"), Qt::FindDirectChildrenOnly);
    if (keeper == nullptr)
        keeper = new Keeper(window);
    keeper->fitAnew();
    keeper->fitNow();
}

void FitStripToText(
    QWidget& window, const QList<QWidget*>& controls, const QWidget* beside, std::function<void()> moved)
{
    auto* keeper = window.findChild<Keeper*>(QStringLiteral("FitToText"), Qt::FindDirectChildrenOnly);
    if (keeper == nullptr)
        keeper = new Keeper(window, controls, beside, std::move(moved));
    keeper->fitNow();
}

void SetGrownPlacer(QWidget& window, std::function<void(const QRect& before)> place)
{
    auto* keeper = window.findChild<Keeper*>(QStringLiteral("FitToText"), Qt::FindDirectChildrenOnly);
    if (keeper == nullptr)
        keeper = new Keeper(window);
    keeper->setPlacer(std::move(place));
}

void PlaceGrown(QWidget& window, const QRect& before)
{
    if (!window.isVisible())
        return;
    const auto* keeper = window.findChild<Keeper*>(QStringLiteral("FitToText"), Qt::FindDirectChildrenOnly);
    if (keeper != nullptr && keeper->placer())
        keeper->placer()(before);
    else
        MoveInsideScreen(window);
}

void MoveInsideScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isWindow())
        return;
    const QRect free = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int dx = std::max(free.left() - frame.left(), std::min(0, free.right() - frame.right()));
    const int dy = std::max(free.top() - frame.top(), std::min(0, free.bottom() - frame.bottom()));
    if (dx != 0 || dy != 0)
        window.move(window.pos() + QPoint(dx, dy));
}

void SetWidestTexts(QWidget& control, const QStringList& texts)
{
    control.setProperty(WidestProperty, texts);
}

QSize FittedGrowth(const QWidget& window)
{
    return window.property(GrownProperty).toSize().expandedTo(QSize(0, 0));
}

} // namespace vk
