#include "framework/TextDecoding.h"

#include <QString>

namespace fw {

String ValidUtf8(const String& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

}  // namespace fw
