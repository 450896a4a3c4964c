#pragma once

#include "league/match_row.h"

class TCanvas;

// Replays the drawing steps of a match-day row on `canvas`, in order, in
// Arial of the picture's size; the canvas's pen, brush and font are left
// changed.
void PaintRow(TCanvas& canvas, const RowPicture& picture);
