/*
 * Converts the designer's caption and font settings into toolkit objects.
 */
#include "framework/ButtonCaption.h"

#include <QApplication>

namespace fw {

QFont CaptionFont(const String& family, int size, bool bold, bool italic, bool underline) {
  QFont font = QApplication::font();
  if (!family.empty() && family != "System" && family != "SmallSystem") {
    font.setFamily(QString::fromStdString(family));
  }
  // Sizes are in pixels. A size of 0 or less gives 10 for "SmallSystem" and 12 otherwise.
  if (size > 0) {
    font.setPixelSize(size);
  } else if (family == "SmallSystem") {
    font.setPixelSize(10);
  } else {
    font.setPixelSize(12);
  }
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

QString CaptionText(const String& caption) {
  QString text = QString::fromStdString(caption);
  // Example: "Save & Quit" becomes "Save && Quit", which shows a single ampersand.
  text.replace("&", "&&");
  return text;
}

}  // namespace fw
