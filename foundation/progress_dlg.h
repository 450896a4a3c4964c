#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/gauge.h"

// The game's progress window: shown without waiting while loading, saving
// or building a league, and repainted at each step of the work.
class TprogressDlg : public Form {
 public:
  TprogressDlg();

  Gauge gaugeProgress{*this, "gaugeProgress"};
};

extern std::unique_ptr<TprogressDlg> progressDlg;

// The routines do nothing when the window does not exist (a headless run).
void OpenProgressWindow(const std::string& caption, std::int32_t maximum);
void SetProgressPosition(std::int32_t position);
void CloseProgressWindow();

inline void ShowProgress(const std::string& caption, std::int32_t maximum) {
  OpenProgressWindow(caption, maximum);
}
inline void SetProgress(std::int32_t position) { SetProgressPosition(position); }
inline void CloseProgress() { CloseProgressWindow(); }
