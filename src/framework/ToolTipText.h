// Framework-private: help tags are plain text; text that Qt would take for markup is escaped.
#pragma once

#include <QString>
#include <QTextDocument>

#include "framework/Types.h"

namespace fw {

inline QString ToolTipText(const String& tag) {
  QString text = QString::fromStdString(tag);
  if (Qt::mightBeRichText(text)) return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
  return text;
}

}  // namespace fw
