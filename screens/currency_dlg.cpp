/*
 * Asks for the currency of a new game in a modal window and answers its index in CurrencyTable.
 * Run rebuilds the combo box in table order at each call, so the item index and the table index
 * are the same number.
 */
#include "screens/currency_dlg.h"

#include <algorithm>
#include <string>

#include "foundation/settings.h"
#include "league/currency.h"

namespace {
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 120;
constexpr std::size_t kMaxRememberedName = 20;
}  // namespace

std::unique_ptr<TcurrencyDlg> currencyDlg;

TcurrencyDlg::TcurrencyDlg() : Form("currencyDlg") {
  SetCaption("Dinheiro");
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, true);

  Label1.SetCaption("Com que moeda vai querer jogar?");
  Label1.SetBounds(16, 14, kClientWidth - 32, 18);
  comboCurrency.SetBounds(16, 40, kClientWidth - 32, 22);
  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetBounds((kClientWidth - 90) / 2, kClientHeight - 35, 90, 25);
  OKBtn.SetDefault(true);
}

std::size_t TcurrencyDlg::Run() {
  // Only the first 20 characters count in the comparison below; a shorter or empty name passes
  // through unchanged.
  const std::string remembered = ReadLastCurrency().substr(0, kMaxRememberedName);
  comboCurrency.Items().Clear();
  // The first currency is offered when the remembered name matches none in the table.
  int chosen = 0;
  for (std::size_t i = 0; i < CurrencyTable.size(); ++i) {
    comboCurrency.Items().Add(CurrencyTable[i].Name);
    if (CurrencyTable[i].Name == remembered) chosen = static_cast<int>(i);
  }
  comboCurrency.SetItemIndex(chosen);
  ShowModal();
  // Only OK closes the window, so a choice is always there.
  return static_cast<std::size_t>(std::max(comboCurrency.ItemIndex(), 0));
}
