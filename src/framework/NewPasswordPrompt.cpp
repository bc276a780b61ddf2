/*
 * Implements the new-password prompt either as a dialog or, once a test has set answers, as a
 * replay of those answers. Both paths judge entries with Problem. The dialog has only an OK
 * button. Refused entries show the problem, clear both fields and keep the dialog open; only
 * acceptable entries store the password and accept.
 */
#include "framework/NewPasswordPrompt.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fw {
namespace {
// Process-wide test state: the queued tries, the problems of refused tries and the number of calls
// to Ask.
struct Seam {
  bool active = false;
  std::vector<std::pair<String, String>> tries;
  std::vector<String> problems;
  int asked = 0;
};
Seam& TheSeam() {
  static Seam seam;
  return seam;
}

class PromptDialog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  // Ignoring the close event and making reject do nothing removes every way out except accepting.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
  void reject() override {}  // Escape does not skip the step
};
}  // namespace

String NewPasswordPrompt::Problem(const String& password, const String& confirmation) {
  // Checks run in order: an empty password is reported before an empty confirmation. For example
  // ("abc", "") gives kEmptyConfirmation, and ("a", "b") gives kDifferent.
  if (password.empty()) return kEmptyPassword;
  if (confirmation.empty()) return kEmptyConfirmation;
  if (password != confirmation) return kDifferent;
  return "";
}

String NewPasswordPrompt::Ask(const String& title, const String& prompt) {
  Seam& seam = TheSeam();
  if (seam.active) {
    ++seam.asked;
    // Every call replays the whole list from the start, and the problems of each refused pair are
    // appended again.
    for (const auto& [password, confirmation] : seam.tries) {
      String problem = Problem(password, confirmation);
      if (problem.empty()) return password;
      seam.problems.push_back(problem);
    }
    return "";
  }

  // The customized title hint leaves out the window's close button.
  PromptDialog dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setModal(true);
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(QString::fromStdString(prompt));
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* form = new QFormLayout();
  auto* first = new QLineEdit();
  auto* second = new QLineEdit();
  first->setEchoMode(QLineEdit::Password);
  second->setEchoMode(QLineEdit::Password);
  form->addRow("Password:", first);
  form->addRow("Again:", second);
  layout->addLayout(form);
  auto* problem = new QLabel();
  problem->setStyleSheet("color: #b00000");
  layout->addWidget(problem);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  layout->addWidget(buttons);
  String accepted;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    String a = first->text().toStdString();
    String b = second->text().toStdString();
    String why = Problem(a, b);
    if (why.empty()) {
      accepted = a;
      dialog.accept();
      return;
    }
    problem->setText(QString::fromStdString(why));
    // Both fields are emptied so the user types the pair afresh, starting in the first one.
    first->clear();
    second->clear();
    first->setFocus();
  });
  // The window only closes with acceptable entries, or when the program quits meanwhile
  // (then the answer is "").
  dialog.exec();
  // Stays "" unless the accept handler stored acceptable entries before the dialog ended.
  return accepted;
}

void NewPasswordPrompt::SetAnswersForTest(std::vector<std::pair<String, String>> tries) {
  TheSeam().active = true;
  TheSeam().tries = std::move(tries);
}

const std::vector<String>& NewPasswordPrompt::ProblemsShownForTest() {
  return TheSeam().problems;
}

int NewPasswordPrompt::AskedForTest() {
  return TheSeam().asked;
}

void NewPasswordPrompt::ResetForTest() {
  TheSeam() = Seam{};
}

}  // namespace fw
