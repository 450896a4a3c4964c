/*
 * Builds a form's menu bar from Qt actions and submenus and runs the items' handlers. A map from
 * window to menu lets one application-wide event filter hand a key press to the menu of the window
 * it arrives in. Choosing an item queues its Click, while a shortcut or an opening submenu calls
 * Click at once; Click then fires OnClick if the item and its parents are available. Each item
 * enters the list of its menu or parent item when built and leaves it when destroyed, so that
 * owner must outlive it.
 */
#include "platform/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/form.h"
#include "platform/qt_support.h"

namespace {
constexpr TColor kMenuColor = 0x80000004;
constexpr TColor kMenuTextColor = 0x80000007;

// Holds a menu from its constructor to its destructor, keyed by the form's widget. Being local to
// the function, the map is built on first use.
std::unordered_map<const QWidget*, MainMenu*>& Menus() {
  static std::unordered_map<const QWidget*, MainMenu*> menus;
  return menus;
}

std::string KeyName(Word key) {
  // VK_F1 + 4 gives "F5". A key without a name gives an empty text, which ShortCutToText takes as
  // nothing to show.
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
  switch (key) {
    case VK_BACK:
      return "BkSp";
    case VK_TAB:
      return "Tab";
    case VK_RETURN:
      return "Enter";
    case VK_ESCAPE:
      return "Esc";
    case VK_SPACE:
      return "Space";
    case VK_PRIOR:
      return "PgUp";
    case VK_NEXT:
      return "PgDn";
    case VK_END:
      return "End";
    case VK_HOME:
      return "Home";
    case VK_LEFT:
      return "Left";
    case VK_UP:
      return "Up";
    case VK_RIGHT:
      return "Right";
    case VK_DOWN:
      return "Down";
    case VK_INSERT:
      return "Ins";
    case VK_DELETE:
      return "Del";
    default:
      return {};
  }
}

// Gives each key press, where it first arrives, to the main menu of its
// window before anything else sees it, as the old forms did with menu
// shortcuts.
class ShortCutFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* window = widget->window();
    // Qt passes an unused key press on to the parent widgets, and each of them would bring it
    // through this filter again. Without this test one press could be tried several times.
    if (!IsWhereKeyArrives(widget)) return false;
    const auto found = Menus().find(window);
    if (found == Menus().end()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Word code = VirtualKeyFromQt(key->key());
    // True ends the event here, so the focused control does not also receive a key that belongs to
    // a menu item.
    return code != 0 && found->second->HandleShortCut(code, ShiftFromQt(key->modifiers()));
  }
};

// One filter serves all the menus; a second one would look up each press twice. The application
// object must exist by now, since it owns the filter.
void InstallShortCutFilter() {
  static bool installed = false;
  if (installed) return;
  // Filters installed later run first: this one precedes the controls' key
  // handling, which the first control installed.
  QCoreApplication::instance()->installEventFilter(
      new ShortCutFilter(QCoreApplication::instance()));
  installed = true;
}
}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  const std::string key = KeyName(ShortCutKey(shortCut));
  if (key.empty()) return {};
  std::string text;
  // Shift and Ctrl with F5 give "Shift+Ctrl+F5", whatever order the flags were combined in.
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scAlt) text += "Alt+";
  return text + key;
}

MenuItem::MenuItem(MainMenu& menu, std::string name) : MenuItem(&menu, nullptr, std::move(name)) {
  // Runs after the private constructor has finished, because AddItem needs the action created
  // there.
  menu.AddItem(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name)
    : MenuItem(parent.menu_, &parent, std::move(name)) {
  parent.AddItem(this);
}

MenuItem::MenuItem(MainMenu* menu, MenuItem* parent, std::string name)
    : menu_(menu), parent_(parent), name_(std::move(name)), action_(new QAction(menu->bar_)) {
  action_->setObjectName(QString::fromStdString(name_));
  // The action is the context of both the connection and the queued call. The destructor deletes
  // it, so a click still waiting then is dropped instead of reaching a destroyed item.
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    // After the menu has closed, so a handler may do anything, open a
    // window included.
    QMetaObject::invokeMethod(
        action_, [this] { Click(); }, Qt::QueuedConnection);
  });
}

MenuItem::~MenuItem() {
  if (parent_ != nullptr) {
    std::erase(parent_->items_, this);
  } else {
    std::erase(menu_->items_, this);
  }
  delete submenu_;
  delete action_;
}

MenuItem& MenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Item de menu inexistente");
  return *items_[static_cast<std::size_t>(index)];
}

void MenuItem::AddItem(MenuItem* item) {
  // The first child turns a plain item into a submenu; later children reuse it.
  if (submenu_ == nullptr) {
    submenu_ = new QMenu(menu_->bar_);
    // A menu's own OnClick runs as it opens, so it can ready its items.
    QObject::connect(submenu_, &QMenu::aboutToShow, submenu_, [this] { Click(); });
    action_->setMenu(submenu_);
  }
  items_.push_back(item);
  submenu_->addAction(item->action_);
}

void MenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  action_->setSeparator(IsSeparator());
  ApplyText();
}

void MenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  ApplyText();
}

void MenuItem::ApplyText() {
  // A separator is a line only; some styles would write its text on it.
  if (IsSeparator()) {
    action_->setText(QString());
    return;
  }
  QString text = ToQString(caption_);
  // The keys are shown as text and not given to Qt as a shortcut; ShortCutFilter is what acts on
  // them. "Abrir" with Ctrl+F5 becomes "Abrir", a tab and "Ctrl+F5".
  const std::string keys = ShortCutToText(shortCut_);
  // QMenu shows what follows a tab as the shortcut column.
  if (!keys.empty()) text += QChar('\t') + ToQString(keys);
  action_->setText(text);
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  action_->setEnabled(enabled);
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  // An unchecked item is not checkable either, so choosing it does not make Qt tick it by itself.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

void MenuItem::SetVisible(bool visible) {
  visible_ = visible;
  action_->setVisible(visible);
}

void MenuItem::SetHint(const std::string& hint) {
  hint_ = hint;
  action_->setStatusTip(ToQString(hint));
  action_->setToolTip(ToQString(hint));
}

bool MenuItem::Available() const {
  // The walk goes up to the top menu because a shortcut can reach an item whose menu is closed: an
  // enabled item under a disabled or hidden menu must not run.
  for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
    if (!item->enabled_ || !item->visible_ || item->IsSeparator()) return false;
  }
  return true;
}

void MenuItem::Click() {
  // Tested here as well because a queued click may arrive after the item has been disabled or
  // hidden.
  if (Available()) Fire(OnClick);
}

MenuItem* MenuItem::FindShortCut(TShortCut shortCut) {
  // An unavailable match does not end the search, so another item with the same shortcut can still
  // take the key.
  if (shortCut_ == shortCut && Available()) return this;
  for (MenuItem* item : items_) {
    if (MenuItem* found = item->FindShortCut(shortCut)) return found;
  }
  return nullptr;
}

MainMenu::MainMenu(Form& form, std::string name)
    : form_(form), name_(std::move(name)), bar_(new QMenuBar(form.Widget())) {
  InstallShortCutFilter();
  bar_->setObjectName(QString::fromStdString(name_));
  // Keeps the bar inside the window on platforms that would move it to a system-wide one, so the
  // height given to the form holds.
  bar_->setNativeMenuBar(false);
  bar_->setFont(ToQFont(TFont()));
  // The system's menu colours, not the form's; a disabled menu is grey.
  QPalette palette = bar_->palette();
  palette.setColor(QPalette::Window, ToQColor(kMenuColor));
  palette.setColor(QPalette::Button, ToQColor(kMenuColor));
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, ToQColor(kMenuTextColor));
    palette.setColor(QPalette::Inactive, role, ToQColor(kMenuTextColor));
    palette.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
  }
  bar_->setPalette(palette);
  bar_->setAutoFillBackground(true);
  Menus()[form.Widget()] = this;
  // The bar's height is its font's, whatever the menus it will hold.
  QAction probe(QStringLiteral("X"));
  bar_->addAction(&probe);
  const int height = bar_->sizeHint().height();
  bar_->removeAction(&probe);
  form.SetMenuBar(bar_, height);
}

MainMenu::~MainMenu() {
  Menus().erase(form_.Widget());
  // The form lets go of the bar before it is deleted, so it is not left with a dangling pointer.
  form_.SetMenuBar(nullptr, 0);
  delete bar_;
}

MainMenu* MainMenu::Of(const Form& form) {
  const auto found = Menus().find(form.Widget());
  return found != Menus().end() ? found->second : nullptr;
}

MenuItem& MainMenu::Items(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Menu inexistente");
  return *items_[static_cast<std::size_t>(index)];
}

void MainMenu::AddItem(MenuItem* item) {
  items_.push_back(item);
  bar_->addAction(item->action_);
}

MenuItem* MainMenu::FindItem(const std::string& name) const {
  // A stack filled in reverse gives menu order, each item before its children: A with A1 and A2,
  // then B, is searched as A, A1, A2, B. The first match wins.
  std::vector<MenuItem*> pending(items_.rbegin(), items_.rend());
  while (!pending.empty()) {
    MenuItem* item = pending.back();
    pending.pop_back();
    if (item->Name() == name) return item;
    pending.insert(pending.end(), item->items_.rbegin(), item->items_.rend());
  }
  return nullptr;
}

bool MainMenu::HandleShortCut(Word key, TShiftState shift) {
  const TShortCut shortCut = ShortCut(key, shift);
  for (MenuItem* item : items_) {
    if (MenuItem* found = item->FindShortCut(shortCut)) {
      found->Click();
      // Leaves the loop at once, since the handler may have added or removed items and so changed
      // the list being walked.
      return true;
    }
  }
  return false;
}
