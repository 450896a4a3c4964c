/*
 * Draws the parts that list controls share: the sunken edge as two nested bevels, and a row's text
 * and focus frame on the row's canvas.
 */
#include "platform/list_painting.h"

#include <QImage>

#include "platform/qt_support.h"

void DrawSunkenEdge(QPainter& painter, const QRect& rect) {
  DrawBevel(painter, rect, clGray, clWhite);
  DrawBevel(painter, rect.adjusted(1, 1, -1, -1), clBlack, clSilver);
}

void DrawPlainRow(TCanvas& canvas, const TRect& rect, const std::string& text,
                  TOwnerDrawState state) {
  // Selection wins over the disabled grey when both bits are set.
  if ((state & odSelected) != 0) {
    canvas.Brush().Color = clHighlight;
    canvas.Font().SetColor(clHighlightText);
  } else if ((state & odDisabled) != 0) {
    canvas.Font().SetColor(DisabledTextColor(canvas.Font().Color(), canvas.Brush().Color));
  }
  canvas.FillRect(rect);
  canvas.TextOut(rect.Left + 2, rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2, text);
}

void DrawFocusFrame(TCanvas& canvas, const TRect& rect) {
  if (canvas.Target() == nullptr) return;
  canvas.Flush();
  QPainter painter(canvas.Target());
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  // Qt's outline reaches one pixel past the given width and height, so a row 10 pixels high is
  // passed as 9.
  painter.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}
