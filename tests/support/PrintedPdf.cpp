/*
 * Runs the poppler command-line tools on a PDF through QProcess and reads their output: pdfinfo
 * gives the page count, and pdftoppm writes one page as a PNG that is loaded back as a 32-bit
 * image. PrintableAreaOnSheet reports where the printable area of Qt's PDF printer lies relative
 * to the sheet.
 */
#include "support/PrintedPdf.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace testing_support {

int PdfPageCount(const std::string& pdf) {
  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(pdf)});
  // The tool gets 20 seconds; a timeout, a missing pdfinfo or a nonzero exit all give -1.
  if (!info.waitForFinished(20000) || info.exitCode() != 0) return -1;
  const QRegularExpressionMatch m =
      QRegularExpression("Pages:\\s+(\\d+)\\n").match(QString::fromUtf8(info.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QImage RenderPdfPage(const std::string& pdf, int page) {
  QTemporaryDir dir;
  if (!dir.isValid()) return QImage();
  const QString out = dir.filePath("page");
  QProcess render;
  // Setting both -f and -l to `page` renders only that page; -singlefile makes pdftoppm write
  // `out` plus ".png" with no page-number suffix.
  render.start("pdftoppm", {"-png", "-r", "72", "-f", QString::number(page), "-l", QString::number(page),
                            "-singlefile", QString::fromStdString(pdf), out});
  if (!render.waitForFinished(20000) || render.exitCode() != 0) return QImage();
  // A missing file gives a null QImage, which stays null after the conversion.
  return QImage(out + ".png").convertToFormat(QImage::Format_RGB32);
}

QRect PrintableAreaOnSheet() {
  // The same printer set-up as a test job: PDF output with the printing system's defaults.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QRectF area = printer.pageRect(QPrinter::Point);
  const QRectF sheet = printer.paperRect(QPrinter::Point);
  // The offsets are rounded but the size is floored, so an area 559.7 points wide gives 559 and
  // never reaches past the printable area.
  return QRect(static_cast<int>(std::lround(area.left() - sheet.left())),
               static_cast<int>(std::lround(area.top() - sheet.top())), static_cast<int>(std::floor(area.width())),
               static_cast<int>(std::floor(area.height())));
}

}  // namespace testing_support
