#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/keys.h"

// The game's main window: maximised, green, without controls, showing a
// background picture of IMAGENS. The whole game runs inside its first mouse
// movement; then it closes, and closing it ends the program.
class TmainWindow : public Form {
 public:
  TmainWindow();

  void Start();
  void GoOn();
  void KeyDown(Word& key, TShiftState shift);
  void FormActivate();
  void FormPaint();
  void FormCloseQuery(bool& canClose);
  void Exit();

  // The game has been started from this window.
  bool Started = false;
  // The full name of the background picture in use; empty when none.
  std::string BackgroundPictureName;

 private:
  void PickBackgroundPicture();

  TBitmap background_;
  bool running_ = false;
};

extern std::unique_ptr<TmainWindow> mainWindow;
