/*
 * Implements the one-shot pointer wake-up with a single Watcher owned by the Qt application. Arm
 * stores the callback and the current pointer position and starts the half-second poll. Fire is
 * called by any of the application's pointer events, by a screen geometry change, or by a poll
 * that sees the pointer moved. Fire disarms the watcher and queues the callback on the event loop.
 * The static PointerMotion functions reach the watcher through TheWatcher, and they do nothing
 * before a QGuiApplication exists.
 */
#include "platform/PointerMotion.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace pf {
namespace {

constexpr int kSafetyPollMs = 500;

class Watcher : public QObject {
 public:
  Watcher() : QObject(qGuiApp) {
    qGuiApp->installEventFilter(this);
    poll_.setInterval(kSafetyPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] {
      // Compares against the position taken at Arm; the timer runs only while armed.
      if (QCursor::pos() != lastPos_) Fire();
    });
    auto watchScreen = [this](QScreen* screen) {
      if (screen != nullptr) connect(screen, &QScreen::geometryChanged, this, [this] { Fire(); });
    };
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    // Screens added after start are watched as well.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watchScreen);
  }

  void Arm(std::function<void()> wake) {
    wake_ = std::move(wake);
    lastPos_ = QCursor::pos();
    poll_.start();
  }

  void Disarm() {
    wake_ = nullptr;
    poll_.stop();
  }

  bool Armed() const { return static_cast<bool>(wake_); }

  void Fire() {
    if (!wake_) return;
    // The callback is moved out before Disarm clears wake_, so it survives the clear. Later events
    // find wake_ empty and do nothing until the next Arm.
    std::function<void()> wake = std::move(wake_);
    Disarm();
    // Not from inside the toolkit's event delivery: the follower may draw and move windows.
    QTimer::singleShot(0, this, std::move(wake));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // While disarmed, the filter returns at once, so watching every event of the application costs
    // little.
    if (!wake_) return false;
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::HoverMove:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::TabletMove:
      case QEvent::DragMove:
        Fire();
        break;
      default:
        break;
    }
    // Always returns false: events are only observed, never consumed, so the windows still receive
    // them.
    return false;
  }

 private:
  std::function<void()> wake_;
  QTimer poll_;
  QPoint lastPos_;
};

Watcher* TheWatcher() {
  static QPointer<Watcher> watcher;
  // The QPointer turns null if the application deletes the watcher, so a later call builds a new
  // one while an application exists.
  if (watcher == nullptr && qGuiApp != nullptr) watcher = new Watcher();  // owned by the application
  return watcher;
}

}  // namespace

void PointerMotion::WakeOnNextMotion(std::function<void()> wake) {
  if (Watcher* w = TheWatcher()) w->Arm(std::move(wake));
}

void PointerMotion::Cancel() {
  if (Watcher* w = TheWatcher()) w->Disarm();
}

bool PointerMotion::WakeDue() {
  Watcher* w = TheWatcher();
  return w != nullptr && w->Armed();
}

void PointerMotion::SimulateMotionForTest() {
  if (Watcher* w = TheWatcher()) w->Fire();
}

}  // namespace pf
