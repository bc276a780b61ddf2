/*
 * Runs one Watcher, made on first use and owned by the application, holding each follower's
 * wake-up keyed by its address with the pointer's place at arming. Any pointer-motion event seen
 * by an application-wide filter, or a screen geometry change, fires all wake-ups; a half-second
 * poll, running only while some are armed, fires those whose recorded place differs. Each is
 * removed and posted through a zero timer, so it runs once.
 */
#include "platform/screen/PointerMotion.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <map>

namespace pf {
namespace {

constexpr int kSafetyPollMs = 500;

class Watcher : public QObject {
 public:
  Watcher() : QObject(qGuiApp) {
    qGuiApp->installEventFilter(this);
    poll_.setInterval(kSafetyPollMs);
    // Each tick fires only followers whose pointer left its recorded place; the rest keep waiting,
    // and an empty map stops the timer.
    connect(&poll_, &QTimer::timeout, this, [this] {
      const QPoint now = QCursor::pos();
      for (auto it = wakes_.begin(); it != wakes_.end();) {
        if (it->second.from != now) {
          Post(std::move(it->second.fn));
          it = wakes_.erase(it);
        } else {
          ++it;
        }
      }
      if (wakes_.empty()) poll_.stop();
    });
    auto watchScreen = [this](QScreen* screen) {
      if (screen != nullptr) connect(screen, &QScreen::geometryChanged, this, [this] { Fire(); });
    };
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    // Screens added later are watched too.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watchScreen);
  }

  void Arm(const void* follower, std::function<void()> wake) {
    // Each follower compares with the place the pointer had when it began to wait.
    wakes_[follower] = Wake{std::move(wake), QCursor::pos()};
    if (!poll_.isActive()) poll_.start();
  }

  void Disarm(const void* follower) {
    wakes_.erase(follower);
    if (wakes_.empty()) poll_.stop();
  }

  bool Armed(const void* follower) const { return wakes_.count(follower) != 0; }

  // Fires every follower regardless of its recorded place, leaving the map empty and the poll
  // stopped.
  void Fire() {
    std::map<const void*, Wake> due;
    due.swap(wakes_);
    poll_.stop();
    for (auto& [follower, wake] : due) Post(std::move(wake.fn));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // With nothing armed each event costs one check; no event is ever consumed.
    if (wakes_.empty()) return false;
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
    return false;
  }

 private:
  struct Wake {
    std::function<void()> fn;
    QPoint from;  // where the pointer was when the follower began to wait
  };

  // Not from inside the toolkit's event delivery: the follower may draw and move windows.
  void Post(std::function<void()> wake) { QTimer::singleShot(0, this, std::move(wake)); }

  std::map<const void*, Wake> wakes_;
  QTimer poll_;
};

Watcher* TheWatcher() {
  static QPointer<Watcher> watcher;
  // QPointer goes null if the application deletes the watcher, so another is made; with no
  // application none is made and the calls below do nothing or answer false.
  if (watcher == nullptr && qGuiApp != nullptr) watcher = new Watcher();  // owned by the application
  return watcher;
}

}  // namespace

void PointerMotion::WakeOnNextMotion(const void* follower, std::function<void()> wake) {
  if (Watcher* w = TheWatcher()) w->Arm(follower, std::move(wake));
}

void PointerMotion::Cancel(const void* follower) {
  if (Watcher* w = TheWatcher()) w->Disarm(follower);
}

bool PointerMotion::WakeDue(const void* follower) {
  Watcher* w = TheWatcher();
  return w != nullptr && w->Armed(follower);
}

void PointerMotion::SimulateMotionForTest() {
  if (Watcher* w = TheWatcher()) w->Fire();
}

}  // namespace pf
