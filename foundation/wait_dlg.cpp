#include "foundation/wait_dlg.h"

#include <algorithm>

namespace {
// The timer's interval is a 16-bit count of milliseconds; a longer pause is
// cut to it rather than wrapped round to a short or endless one.
constexpr std::int64_t kLongestInterval = 65535;
}  // namespace

std::unique_ptr<TwaitDlg> waitDlg;

TwaitDlg::TwaitDlg() : Form("waitDlg") {
  SetBorderStyle(TBorderStyle::bsNone);
  SetBorderIcons(0);
  SetBounds(0, 0, 0, 0);
  Timer1.SetEnabled(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TwaitDlg::Run(std::int32_t tenths) {
  if (tenths <= 0) return;
  Timer1.SetInterval(
      static_cast<int>(std::min<std::int64_t>(std::int64_t{tenths} * 100, kLongestInterval)));
  Timer1.SetEnabled(true);
  SetBounds(Left(), Top(), 0, 0);
  ShowModal();
}

void TwaitDlg::Timer1Timer() {
  Timer1.SetEnabled(false);
  SetModalResult(mrOk);
}

void Pause(std::int32_t tenths) {
  if (waitDlg) waitDlg->Run(tenths);
}
