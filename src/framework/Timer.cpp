#include "framework/Timer.h"

#include <QTimer>

#include "framework/RecordBuilder.h"

namespace fw {

namespace {
// Deletes the toolkit timer, or, while it is still emitting its signal (an Action handler
// destroyed its own timer), disconnects it and lets it go once the emission is over.
struct ToolkitTimerDeleter {
  const int* ticksInProgress = nullptr;
  void operator()(QTimer* timer) const {
    if (ticksInProgress != nullptr && *ticksInProgress > 0) {
      QObject::disconnect(timer, nullptr, nullptr, nullptr);
      timer->deleteLater();
    } else {
      delete timer;
    }
  }
};
}  // namespace

struct Timer::Impl {
  int32_t mode = kModeOff;
  int32_t period = 1000;
  bool enabled = true;
  bool resting = false;
  int32_t index = kNoIndex;
  Object* owner = nullptr;
  // Ticks of the toolkit timer in progress (a handler may destroy its own timer), and a
  // flag that outlives the timer so a tick can tell whether its timer still exists.
  int toolkitTicks = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  // Last, so it goes first, while toolkitTicks still exists for its deleter.
  std::unique_ptr<QTimer, ToolkitTimerDeleter> qt;
};

const ClassInfo& Timer::Class() {
  static const ClassInfo info("Timer", &Object::Class(),
                              {Prop("Mode", &Timer::SetMode), Prop("Period", &Timer::SetPeriod),
                               Unwritten("Enabled", PropertyType::Boolean), Unwritten("TimerID")},
                              {Ev<void()>("Action")});
  return info;
}

Timer::Timer() : d_(std::make_unique<Impl>()) {
  d_->qt = std::unique_ptr<QTimer, ToolkitTimerDeleter>(new QTimer(), ToolkitTimerDeleter{&d_->toolkitTicks});
  d_->qt->setTimerType(Qt::PreciseTimer);
  QObject::connect(d_->qt.get(), &QTimer::timeout, [this, alive = d_->alive] {
    ++d_->toolkitTicks;
    Tick();
    if (*alive) --d_->toolkitTicks;
  });
}

Timer::~Timer() {
  *d_->alive = false;
  d_->qt->stop();
}

int32_t Timer::Mode() const {
  return d_->mode;
}

void Timer::SetMode(int32_t mode) {
  d_->mode = (mode == kModeSingle || mode == kModeMultiple) ? mode : kModeOff;
  Restart();
}

int32_t Timer::Period() const {
  return d_->period;
}

void Timer::SetPeriod(int32_t ms) {
  d_->period = ms < 1 ? 1 : ms;
  if (IsRunning()) Restart();
}

bool Timer::Enabled() const {
  return d_->enabled;
}

void Timer::SetEnabled(bool enabled) {
  d_->enabled = enabled;
  Restart();
}

void Timer::Reset() {
  if (IsRunning()) Restart();
}

bool Timer::IsRunning() const {
  return d_->qt->isActive();
}

void Timer::Rest() {
  if (!IsRunning()) return;
  d_->resting = true;
  d_->qt->stop();
}

void Timer::Wake() {
  if (d_->resting) Restart();
}

bool Timer::Resting() const {
  return d_->resting;
}

int32_t Timer::Index() const {
  return d_->index;
}
void Timer::SetIndex(int32_t index) {
  d_->index = index;
}
Object* Timer::OwnerWindow() const {
  return d_->owner;
}
void Timer::SetOwnerWindow(Object* window) {
  d_->owner = window;
}

bool Timer::FireForTest() {
  if (!IsRunning()) return false;
  if (d_->mode == kModeMultiple) d_->qt->start(d_->period);  // a real tick re-arms the countdown
  Tick();
  return true;
}

void Timer::Tick() {
  if (d_->mode == kModeSingle) {
    d_->mode = kModeOff;
    d_->qt->stop();
  }
  RaiseEvent<void>("Action");  // through the dispatch guard; may destroy this timer
}

void Timer::Restart() {
  d_->resting = false;
  if (d_->enabled && d_->mode != kModeOff) {
    d_->qt->start(d_->period);
  } else {
    d_->qt->stop();
  }
}

}  // namespace fw
