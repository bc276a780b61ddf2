/*
 * Shows modal message boxes, or answers them from a process-wide test seam once a test has queued
 * an answer. The seam records each text and returns the queued answers first in, first out.
 */
#include "framework/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <deque>

namespace fw {
namespace {
struct SeamState {
  bool active = false;
  std::deque<int> answers;
  std::vector<String> shown;
};
SeamState& Seam() {
  static SeamState s;
  return s;
}
}  // namespace

void MessageBoxSeam::SetAnswerForTest(int answer) {
  Seam().active = true;
  Seam().answers.push_back(answer);
}

const std::vector<String>& MessageBoxSeam::ShownForTest() {
  return Seam().shown;
}

void MessageBoxSeam::ResetForTest() {
  // Assigning a fresh state clears the active flag, the answers and the recorded texts together.
  Seam() = SeamState();
}

bool MessageBoxSeam::Active() {
  return Seam().active;
}

int MsgBox(const String& text, int buttons, const String& title) {
  if (Seam().active) {
    Seam().shown.push_back(text);
    // An empty queue answers OK, so a test need queue only the answers that matter.
    if (Seam().answers.empty()) return kMsgOK;
    int answer = Seam().answers.front();
    Seam().answers.pop_front();
    return answer;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text));
  box.setTextFormat(Qt::PlainText);
  QMessageBox::StandardButtons set;
  QMessageBox::StandardButton escape;
  // Example: buttons 3 offers Yes, No and Cancel with Cancel as the escape. Any other unknown
  // value falls back to a single OK.
  switch (buttons) {
    case 1:
      set = QMessageBox::Ok | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case 3:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case 4:
      set = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      break;
    default:
      set = QMessageBox::Ok;
      escape = QMessageBox::Ok;
      break;
  }
  box.setStandardButtons(set);
  box.setEscapeButton(escape);
  switch (box.exec()) {
    case QMessageBox::Ok:
      return kMsgOK;
    case QMessageBox::Yes:
      return kMsgYes;
    case QMessageBox::No:
      return kMsgNo;
    case QMessageBox::Cancel:
      return kMsgCancel;
    default:
      // A result that matches no button is mapped to whatever the escape button would have
      // answered.
      return escape == QMessageBox::Ok ? kMsgOK : escape == QMessageBox::No ? kMsgNo : kMsgCancel;
  }
}

}  // namespace fw
