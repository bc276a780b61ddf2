// Styled text laid out at a fixed line width and drawn in blocks of whole lines, one block
// per printed page:
//
//   fw::StyledTextPrinter text(document, 492);
//   while (!text.AtEnd()) {
//     text.DrawBlock(page, 36, 36, 600);
//     if (!text.AtEnd()) start a new page;
//   }
//
// Lines wrap at word boundaries as in a styled text field (a word wider than the line breaks
// anywhere); each run keeps its font, pixel size, bold, italic, underline and colour. An empty
// text has no lines: AtEnd at once. (The classic name EOF is a C library macro.)
#pragma once

#include <memory>

#include "framework/Picture.h"
#include "framework/StyledDocument.h"

namespace fw {

class StyledTextPrinter {
 public:
  StyledTextPrinter(const StyledDocument& text, int width);
  ~StyledTextPrinter();
  StyledTextPrinter(const StyledTextPrinter&) = delete;
  StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

  // Draws onto `page` the next lines that fit into a block `height` high whose top-left
  // corner is (x, y), and moves past them. A block always takes at least one line, so a line
  // taller than the block still moves the text on: it is drawn cut at the block's bottom.
  // Nothing is drawn outside the block. Does nothing at the end.
  void DrawBlock(const PicturePtr& page, int x, int y, int height);

  // Every line has been drawn (at once for an empty text).
  bool AtEnd() const;
  // The lines of the laid-out text.
  int LineCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
