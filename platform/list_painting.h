#pragma once

// Private to the platform layer: the drawing that list boxes and combo boxes
// share.

#include <QPainter>
#include <QRect>
#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/list_items.h"

// The width of the sunken edge of a list or combo box.
constexpr int kListEdge = 2;

// The sunken edge of the old three-dimensional controls, just inside `rect`.
void DrawSunkenEdge(QPainter& painter, const QRect& rect);

// A row that nobody draws: its text on the canvas's brush, in the highlight
// colours when selected and grey when disabled.
void DrawPlainRow(TCanvas& canvas, const TRect& rect, const std::string& text,
                  TOwnerDrawState state);

// The dotted frame of the row that has the focus, inverting what lies under it.
void DrawFocusFrame(TCanvas& canvas, const TRect& rect);
