#include "framework/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace fw {
namespace {
// Read once: a family installed while the program runs does not move the others.
const QStringList& Families() {
  static const QStringList families = [] {
    QStringList all = QFontDatabase::families();
    all.removeDuplicates();
    std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) {
      int c = a.compare(b, Qt::CaseInsensitive);
      return c != 0 ? c < 0 : a < b;
    });
    return all;
  }();
  return families;
}
}  // namespace

int FontCount() {
  return static_cast<int>(Families().size());
}

String Font(int index) {
  if (index < 0 || index >= FontCount()) return String();
  return Families().at(index).toStdString();
}

}  // namespace fw
