#include "framework/LocaleTime.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace fw {

String LocaleLongTime(const Date& date) {
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  // "t" (and its longer forms) is the time zone; drop it with the blank before it. Quoted
  // literal text is kept as it is.
  static const QRegularExpression zone(QStringLiteral("\\s*(?<!')\\bt+\\b(?!')"));
  format.remove(zone);
  format = format.trimmed();
  if (format.isEmpty()) format = QStringLiteral("HH:mm:ss");
  const QTime time(date.Hour(), date.Minute(), date.Second());
  return QLocale::system().toString(time, format).toStdString();
}

}  // namespace fw
