/*
 * Lays a StyledDocument out once in a Qt text document at a fixed width, records each line's
 * vertical span, then hands those lines out block by block. The constructor fills Impl::lines in
 * document order; DrawBlock advances Impl::next through them, so each call continues where the
 * last one stopped.
 */
#include "framework/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/EditFieldWidget.h"
#include "framework/PictureImpl.h"

namespace fw {
namespace {

// The program's line ends (single CRs) as the paragraph breaks of a text document.
QString DocumentText(const String& text) {
  QString t = QString::fromStdString(text);
  // Pairs are replaced first, so CR LF becomes one break rather than two; the cursor turns each
  // line feed into a new block.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

// A laid-out line's top and bottom in document coordinates.
struct Line {
  double top;
  double bottom;
};

}  // namespace

struct StyledTextPrinter::Impl {
  // Metrics come from an image, like the page the text is drawn on, not from a screen.
  QImage metrics{1, 1, QImage::Format_RGB32};
  QTextDocument document;
  int width = 0;
  std::vector<Line> lines;
  // Index of the first line not yet drawn.
  size_t next = 0;
};

StyledTextPrinter::StyledTextPrinter(const StyledDocument& text, int width) : d_(std::make_unique<Impl>()) {
  d_->width = std::max(width, 1);
  QTextDocument& doc = d_->document;
  doc.documentLayout()->setPaintDevice(&d_->metrics);
  // No margin, so line positions start at 0 and the text begins at the block's x.
  doc.setDocumentMargin(0);
  doc.setUndoRedoEnabled(false);
  QTextCursor cursor(&doc);
  for (const StyledRun& run : text.runs) cursor.insertText(DocumentText(run.text), EditFieldWidget::FormatOf(run));
  doc.setTextWidth(d_->width);
  if (doc.isEmpty()) return;
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const double blockTop = layout->blockBoundingRect(b).top();
    QTextLayout* lines = b.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      // line.y() is relative to its own block, so the block's top is added.
      d_->lines.push_back({blockTop + line.y(), blockTop + line.y() + line.height()});
    }
  }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::AtEnd() const {
  return d_->next >= d_->lines.size();
}

int StyledTextPrinter::LineCount() const {
  return static_cast<int>(d_->lines.size());
}

void StyledTextPrinter::DrawBlock(const PicturePtr& page, int x, int y, int height) {
  if (AtEnd() || page == nullptr || height <= 0) return;
  const std::vector<Line>& lines = d_->lines;
  const double top = lines[d_->next].top;
  size_t end = d_->next + 1;  // the first line always goes, whatever its height
  while (end < lines.size() && lines[end].bottom - top <= height) ++end;
  const double shown = std::min<double>(lines[end - 1].bottom - top, height);
  d_->next = end;

  QPainter painter(&PictureImage(*page));
  // The clip keeps the partly fitting next line, and anything outside the block, off the page.
  painter.setClipRect(QRectF(x, y, d_->width, shown));
  // Maps document y `top` onto page y.
  painter.translate(x, y - top);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, top, d_->width, shown);
  // Text whose format sets no colour of its own is drawn black.
  context.palette.setColor(QPalette::Text, Qt::black);
  d_->document.documentLayout()->draw(&painter, context);
}

}  // namespace fw
