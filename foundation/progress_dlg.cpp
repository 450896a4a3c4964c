/*
 * Runs one shared progress window beside a long computation. The caller opens it with a maximum,
 * reports positions as it works and closes it at the end. As the caller does not return to the
 * message loop in between, the painting is forced from here.
 */
#include "foundation/progress_dlg.h"

#include <algorithm>

#include "foundation/utilities.h"
#include "platform/application.h"

namespace {
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 40;
constexpr int kGaugeLeft = 5;
constexpr int kGaugeTop = 8;
constexpr int kGaugeHeight = 24;
}  // namespace

std::unique_ptr<TprogressDlg> progressDlg;

TprogressDlg::TprogressDlg() : Form("progressDlg") {
  SetDialogFrame(kClientWidth, kClientHeight);
  gaugeProgress.SetBounds(kGaugeLeft, kGaugeTop, kClientWidth - 2 * kGaugeLeft, kGaugeHeight);
  gaugeProgress.SetForeColor(clNavy);
}

void OpenProgressWindow(const std::string& caption, std::int32_t maximum) {
  if (!progressDlg) return;
  TprogressDlg& window = *progressDlg;
  CenterOnScreen(window, kCenterOnScreen);
  window.gaugeProgress.SetBounds(kGaugeLeft, kGaugeTop, window.ClientWidth() - 2 * kGaugeLeft,
                                 kGaugeHeight);
  window.SetCaption(caption);
  // Goes back to 0 first, so that the last position of an earlier use is not measured against the
  // new maximum.
  window.gaugeProgress.SetProgress(0);
  window.gaugeProgress.SetMaxValue(std::max<std::int32_t>(0, maximum));
  window.Show();
  // The caller computes without returning to the message loop: the window
  // must appear now.
  Application::ProcessPaintMessages();
  window.Repaint();
}

void SetProgressPosition(std::int32_t position) {
  if (!progressDlg) return;
  Gauge& gauge = progressDlg->gaugeProgress;
  // Read before the position changes, for the comparison below: with a maximum of 1000, going from
  // 500 to 501 stays at 50 percent and repaints nothing.
  const int shown = gauge.PercentDone();
  gauge.SetProgress(position);
  // Repainting every step would cost more than the work it shows.
  if (gauge.PercentDone() != shown && gauge.Showing()) gauge.Repaint();
}

void CloseProgressWindow() {
  if (progressDlg) progressDlg->Close();
}
