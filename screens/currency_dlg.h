#pragma once

#include <cstddef>
#include <memory>

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"

// The currency of a new game, the one last played with offered first.
class TcurrencyDlg : public Form {
 public:
  TcurrencyDlg();

  // Answers the index of the chosen CurrencyTable entry.
  std::size_t Run();

  Label Label1{*this, "Label1"};
  ComboBox comboCurrency{*this, "comboCurrency"};
  BitBtn OKBtn{*this, "OKBtn"};
};

extern std::unique_ptr<TcurrencyDlg> currencyDlg;
