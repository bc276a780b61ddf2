#include "framework/Speak.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace fw {
namespace {
std::function<void(const String&, bool)>& Speaker() {
  static std::function<void(const String&, bool)> speaker;
  return speaker;
}
}  // namespace

void Speak(const String& text, bool interrupt) {
  if (Speaker()) {
    Speaker()(text, interrupt);
    return;
  }
  const QString program = QStandardPaths::findExecutable("spd-say");
  if (program.isEmpty() || text.empty()) return;
  // Arguments go to the program directly, never through a shell; "--" ends the options so
  // a text starting with "-" is spoken, not read as one.
  QStringList arguments;
  if (interrupt) arguments << "--cancel";
  arguments << "--" << QString::fromStdString(text);
  QProcess::startDetached(program, arguments);
}

void SetSpeakerForTesting(std::function<void(const String&, bool)> speaker) {
  Speaker() = std::move(speaker);
}

}  // namespace fw
