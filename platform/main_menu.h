#pragma once

#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/keys.h"

class Form;
class MainMenu;
class QAction;
class QMenu;
class QMenuBar;

// The text of a shortcut as menus show it: "F3", "Ctrl+N", "Shift+Ctrl+F4",
// "Ins", "Del", "Enter"; empty for none.
std::string ShortCutToText(TShortCut shortCut);

// An entry of a main menu: one of the menus of the bar (made on the menu), or
// an item of a menu (made on its menu's entry). Items are members of their
// window class, like controls, and must not outlive their menu.
//
// The caption marks its accelerator with '&' ("&Ficheiro"); the caption "-"
// makes a separator. A command runs OnClick when a person chooses it or
// presses its shortcut key, while it and its menus are enabled and visible;
// a menu's own OnClick runs as it opens. Entries go before what they were made
// on (declared after it, they are destroyed first).
class MenuItem {
 public:
  MenuItem(MainMenu& menu, std::string name);
  MenuItem(MenuItem& parent, std::string name);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  MenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range for an index outside the items.
  MenuItem& Items(int index) const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsSeparator() const { return caption_ == "-"; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);

  // Enabled and visible, with every menu above it.
  bool Available() const;
  // Does what choosing the item does: runs OnClick when it is available and
  // opens no menu of its own.
  void Click();

  NotifyEvent OnClick;

 private:
  friend class MainMenu;
  friend class TestDriver;
  MenuItem(MainMenu* menu, MenuItem* parent, std::string name);
  void AddItem(MenuItem* item);
  void ApplyText();
  MenuItem* FindShortCut(TShortCut shortCut);

  MainMenu* menu_;
  MenuItem* parent_;
  std::string name_;
  std::vector<MenuItem*> items_;
  QAction* action_;
  QMenu* submenu_ = nullptr;
  std::string caption_;
  std::string hint_;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  TShortCut shortCut_ = 0;
};

// The menu bar of a form, above its client area. Its items' shortcut keys
// work anywhere in the form and come before the form's and the controls' own
// key handling.
class MainMenu {
 public:
  MainMenu(Form& form, std::string name);
  ~MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  // The main menu of a form, or nullptr.
  static MainMenu* Of(const Form& form);

  const std::string& Name() const { return name_; }
  Form& OwnerForm() const { return form_; }
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& Items(int index) const;
  // The entry with that object name anywhere in the menu, or nullptr.
  MenuItem* FindItem(const std::string& name) const;

  // A key pressed in the form: clicks the first available item with that
  // shortcut and answers true, or answers false and leaves the key alone.
  bool HandleShortCut(Word key, TShiftState shift);

 private:
  friend class MenuItem;
  void AddItem(MenuItem* item);

  Form& form_;
  std::string name_;
  QMenuBar* bar_;
  std::vector<MenuItem*> items_;
};
