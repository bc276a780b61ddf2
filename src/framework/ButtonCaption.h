// Framework-private: the caption of a button or check box as the toolkit shows it.
#pragma once

#include <QFont>
#include <QString>

#include "framework/Types.h"

namespace fw {

// The font from the designer's font settings. "System" (or an empty name) is the toolkit's own
// font; size 0 its default size.
QFont CaptionFont(const String& family, int size, bool bold, bool italic, bool underline);

// The caption shown as written: a single & would otherwise mark a keyboard accelerator.
QString CaptionText(const String& caption);

}  // namespace fw
