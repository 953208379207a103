#include "app/menus/Menu.h"

#include "app/Vorkanda.h"
#include "app/menus/Menu_AppCommands.h"
#include "app/menus/Menu_ItemClasses.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/MenuMnemonics.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace {

QPointer<Menu> gMainMenuBar;
uint64_t gMenuSerials = 0;

const char autoEnabledProperty[] = "AutoEnabled";
const char kindProperty[] = "MenuItemKind";

struct MenuItemRow {
    const char* name;
    const char* parent;
    QString (*localised)(const QString&);
    const char* literal;
    const char* shortcut;
    bool autoEnabled;
    MenuItemKind kind;
    bool submenu;
};

const MenuItemRow menuItemRows[] = {
#include "app/menus/Menu_Items.inc"
};

} // namespace

Menu::Menu()
    : mSerial(++gMenuSerials)
{
    gMainMenuBar = this;
    Build();
    // From here on the widgets' notices keep the holders known: the application's filter sees
    // every item added to or removed from any widget.
    for (size_t place = 0; place < mLive.size(); ++place)
        mHolders[place] = static_cast<int>(mLive[place]->associatedObjects().size());
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

Menu::~Menu()
{
    if (gMainMenuBar == this)
        gMainMenuBar = nullptr;
    // The items go after the tables that their connections write to.
    for (QAction* item : mLive) {
        if (item != nullptr)
            disconnect(item, nullptr, this, nullptr);
    }
}

void Menu::Build()
{
    // A key shared by two items would fire neither of them; the first item in menu order keeps
    // it and the later one is shown without a shortcut.
    QSet<QKeySequence> keysTaken;
    for (const MenuItemRow& row : menuItemRows) {
        const QString text
            = row.localised != nullptr ? row.localised(QString()) : QString::fromUtf8(row.literal);
        const char* shortcut = row.shortcut;
        if (*shortcut != '\0') {
            const QKeySequence key = vk::MenuShortcut(QString::fromLatin1(shortcut));
            if (keysTaken.contains(key))
                shortcut = "";
            keysTaken.insert(key);
        }
        Make(QString::fromLatin1(row.name), QString::fromLatin1(row.parent), text, shortcut, row.autoEnabled,
            row.kind, row.submenu);
    }
    Pose_Mnemoniques(keysTaken);
    // The palette items' check marks say whether their palettes are shown.
    for (const char* name : { "WindowsTools", "WindowAttribut", "WindowsEdit", "WindowsAttirances",
             "WindowsMouseposition", "WindowsLayers", "WindowScript", "WindowsText", "WindowsComposedLines",
             "WindowsLibrary", "WindowsCommandLine" })
        Item(QString::fromLatin1(name))->setCheckable(true);
}

void Menu::Pose_Mnemoniques(const QSet<QKeySequence>& keysTaken)
{
    // A title's letter is none that an item takes with Alt as its shortcut.
    QSet<QChar> altLetters;
    for (const QKeySequence& key : keysTaken) {
        if (key.count() == 1 && key[0].keyboardModifiers() == Qt::AltModifier
            && QChar(key[0].key()).isLetter())
            altLetters.insert(QChar(key[0].key()).toLower());
    }
    vk::PoseMnemonics(actions(), altLetters);
    for (const QPointer<QAction>& item : mOrder) {
        if (item->menu() != nullptr)
            UnderlineItemLetters(item->menu());
    }
}

void Menu::UnderlineItemLetters(QMenu* menu)
{
    // The bar's own items and the Text menu's styles and alignments take letters; the entries
    // added for what the user named (files, drawings, layers, fonts, views, layouts) do not, but
    // a letter their text marks is not given again.
    QList<QAction*> fixed;
    QSet<QChar> taken;
    for (QAction* item : menu->actions()) {
        if (mPlaces.contains(item) || dynamic_cast<FontStyle*>(item) != nullptr
            || dynamic_cast<FontPos*>(item) != nullptr)
            fixed.append(item);
        else if (const QChar letter = vk::MnemonicLetter(item->text()); !letter.isNull())
            taken.insert(letter);
    }
    vk::PoseMnemonics(fixed, taken);
}

QAction* Menu::Make(const QString& name, const QString& parent, const QString& text, const char* shortcut,
    bool autoEnabled, MenuItemKind kind, bool submenu)
{
    QMenu* parentMenu = parent.isEmpty() ? nullptr : Submenu(parent);
    if (!parent.isEmpty() && parentMenu == nullptr)
        throw vk::NilObjectException(QStringLiteral("The menu bar has no menu %1").arg(parent));
    QAction* item = nullptr;
    if (submenu) {
        auto* menu = new QMenu(text, parentMenu != nullptr ? static_cast<QWidget*>(parentMenu) : this);
        menu->setObjectName(name);
        item = menu->menuAction();
        // Opening any menu brings the enabled states up to date first, and gives a letter again to
        // an item whose text was changed since.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            vk::guardEvent(QStringLiteral("App1:MenuSelected"), [this, menu] {
                UnderlineItemLetters(menu);
                Refresh();
            });
        });
    } else {
        // A separator is an item whose text is "-"; Qt draws a separator's text, so it has none.
        const bool separator = text == QLatin1String("-");
        item = new QAction(separator ? QString() : text, parentMenu);
        item->setSeparator(separator);
    }
    item->setObjectName(name);
    item->setProperty(autoEnabledProperty, autoEnabled);
    item->setProperty(kindProperty, static_cast<int>(kind));
    item->setMenuRole(QAction::NoRole);
    if (*shortcut != '\0')
        vk::SetMenuShortcut(item, QString::fromLatin1(shortcut));
    if (parentMenu != nullptr)
        parentMenu->addAction(item);
    else
        addAction(item);
    const int place = static_cast<int>(mOrder.size());
    mByName.insert(name, item);
    mPlaces_By_Name.insert(name, place);
    mPlaces.insert(item, place);
    mOrder.append(item);
    mFacts.push_back({ name.toCaseFolded(), autoEnabled, kind == MenuItemKind::Quit,
        WDessin::Bind(name) != nullptr, item->isSeparator(), submenu });
    mLive.push_back(item);
    mHolders.push_back(0);
    mShown.push_back(-1);
    mAnswered.push_back(-1);
    mFirst_Holder.push_back(parentMenu != nullptr ? static_cast<QObject*>(parentMenu) : this);
    // Any change of the item, whoever makes it, may change the state it shows.
    connect(item, &QAction::changed, this, [this, place] { mShown[static_cast<size_t>(place)] = -1; });
    connect(item, &QObject::destroyed, this, [this, place, item] {
        mLive[static_cast<size_t>(place)] = nullptr;
        mPlaces.remove(item); // another item may be made at its address
    });

    if (!submenu && !item->isSeparator()) {
        connect(item, &QAction::triggered, this, [item, kind](bool checked) {
            // The check mark is the program's: undo Qt's flip before any command reads it.
            if (item->isCheckable())
                item->setChecked(!checked);
            // The quit item starts the quit sequence through the application's own connection.
            if (kind == MenuItemKind::Quit)
                return;
            Dispatch(item->objectName());
        });
    }
    return item;
}

QAction* Menu::Item(const QString& name) const
{
    QAction* item = mByName.value(name);
    if (item == nullptr || item->associatedObjects().isEmpty())
        return nullptr;
    return item;
}

QMenu* Menu::Submenu(const QString& name) const
{
    QAction* item = Item(name);
    return item != nullptr ? item->menu() : nullptr;
}

bool Menu::AutoEnabled(const QAction* item)
{
    return item != nullptr && item->property(autoEnabledProperty).toBool();
}

MenuItemKind Menu::Kind(const QAction* item)
{
    return item != nullptr ? static_cast<MenuItemKind>(item->property(kindProperty).toInt())
                           : MenuItemKind::Plain;
}

bool Menu::Dispatch(const QString& name)
{
    // The front drawing window answers the names it binds itself (its own connections run its
    // command); the application answers the rest.
    if (Module1::Dessin_Courant && WDessin::Bind(name) != nullptr)
        return true;
    return Menu_AppCommands::Run(name);
}

QAction* Menu::Held(int place) const
{
    if (place < 0 || static_cast<size_t>(place) >= mLive.size())
        return nullptr;
    QAction* item = mLive[static_cast<size_t>(place)];
    if (item == nullptr)
        return nullptr;
    const int holders = mHolders[static_cast<size_t>(place)];
    if (holders < 0)
        return item->associatedObjects().isEmpty() ? nullptr : item;
    return holders > 0 ? item : nullptr;
}

void Menu::Note_Holder(const QObject* widget, const QEvent* event)
{
    const auto* notice = static_cast<const QActionEvent*>(event);
    const auto found = mPlaces.constFind(notice->action());
    if (found == mPlaces.cend())
        return;
    const auto place = static_cast<size_t>(*found);
    // Only the widget the item was made in is followed: the item goes with it, so the count of its
    // notices holds while the item lives. Held by any other widget too, which may go without a
    // notice, the item is asked whenever it matters.
    if (mHolders[place] < 0)
        return;
    if (widget != mFirst_Holder[place]) {
        if (event->type() == QEvent::ActionAdded)
            mHolders[place] = -1;
        return;
    }
    mHolders[place] += event->type() == QEvent::ActionAdded ? 1 : -1;
}

bool Menu::Answered(size_t place)
{
    if (mAnswered[place] < 0)
        mAnswered[place] = Menu_AppCommands::Answers(mFacts[place].foldedName) ? 1 : 0;
    return mAnswered[place] == 1;
}

void Menu::Refresh()
{
    if (mRefreshing)
        return;
    mRefreshing = true;
    // However the refresh ends, the items take the states found so far and the next refresh runs.
    const auto refreshed = qScopeGuard([this] {
        Apply_Pending();
        mRefreshing = false;
    });
    const bool frontDrawing = Module1::Dessin_Courant != nullptr;
    // What the application answered holds until a handler is registered or the application changes.
    if (const uint64_t stamp = Menu_AppCommands::Stamp(); stamp != mAnswered_Stamp) {
        std::fill(mAnswered.begin(), mAnswered.end(), -1);
        mAnswered_Stamp = stamp;
    }
    mPending.assign(static_cast<size_t>(mOrder.size()), -1);
    for (size_t place = 0; place < mFacts.size(); ++place) {
        const Facts& facts = mFacts[place];
        if (facts.separator)
            continue;
        const bool enabled = facts.autoEnabled
            && (facts.submenu || facts.quit || (frontDrawing && facts.boundByDrawing) || Answered(place));
        mPending[place] = enabled ? 1 : 0;
    }
    Vorkanda* application = nullptr;
    try {
        application = &App();
    } catch (const vk::NilObjectException&) {
        // A bar without the application object (a tool or a test): the reset alone.
    }
    if (application != nullptr)
        application->Event_MenuBarSelected();
}

void Menu::Enable(QAction* item, bool enabled)
{
    if (item == nullptr)
        return;
    if (mRefreshing) {
        const auto found = mPlaces.constFind(item);
        if (found != mPlaces.cend() && static_cast<size_t>(*found) < mPending.size()) {
            mPending[static_cast<size_t>(*found)] = enabled ? 1 : 0;
            return;
        }
    }
    item->setEnabled(enabled);
}

void Menu::Enable_At(int place, bool enabled)
{
    if (place < 0 || static_cast<size_t>(place) >= mLive.size())
        return;
    if (mRefreshing && static_cast<size_t>(place) < mPending.size())
        mPending[static_cast<size_t>(place)] = enabled ? 1 : 0;
    else if (QAction* item = mLive[static_cast<size_t>(place)])
        item->setEnabled(enabled);
}

void Menu::Apply_Pending()
{
    const std::vector<signed char> pending = std::move(mPending);
    mPending.clear();
    for (size_t place = 0; place < pending.size() && place < mLive.size(); ++place) {
        // An item known to show the state already is not touched: QAction::setEnabled would do
        // nothing for it, after reading it.
        if (pending[place] < 0 || pending[place] == mShown[place])
            continue;
        QAction* item = mLive[place];
        if (item == nullptr)
            continue;
        const bool enabled = pending[place] == 1;
        item->setEnabled(enabled);
        // The state asked is the one shown unless the item is hidden or in a group, where Qt
        // shows another; any later change of the item forgets it.
        mShown[place] = item->isEnabled() == enabled && item->isVisible() && item->actionGroup() == nullptr
            ? pending[place]
            : -1;
    }
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
        || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt alone is the program's: the bar does not take the focus at its release.
        if (key->key() == Qt::Key_Alt)
            return false;
        // F10 in the frame (a drawing, the frame itself) opens the first menu.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_F10
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && widget != nullptr
            && widget->window() == window() && !actions().isEmpty()) {
            vk::guardEvent(QStringLiteral("App1:MenuSelected"), [this] {
                Refresh();
                setActiveAction(actions().constFirst());
            });
            return true;
        }
    }
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)
        Note_Holder(watched, event);
    // A key press is first offered as a shortcut override; the shortcut map matches the key
    // against the enabled items right after, so the states are brought up to date here.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)
            && !key->isAutoRepeat())
            vk::guardEvent(QStringLiteral("App1:MenuSelected"), [this] { Refresh(); });
    }
    return QMenuBar::eventFilter(watched, event);
}

Menu* MainMenuBar()
{
    if (gMainMenuBar == nullptr)
        new Menu;
    return gMainMenuBar;
}

Menu* ExistingMenuBar()
{
    return gMainMenuBar;
}

void Menu_Enable(QAction* item, bool enabled)
{
    if (gMainMenuBar != nullptr)
        gMainMenuBar->Enable(item, enabled);
    else if (item != nullptr)
        item->setEnabled(enabled);
}

QAction* Menu_Item(const QString& name)
{
    if (gMainMenuBar == nullptr)
        throw vk::NilObjectException(QStringLiteral("There is no menu bar"));
    return gMainMenuBar->Item(name);
}
