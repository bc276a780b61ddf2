// A timer placed on a window: raises its Action event after Period milliseconds, once or
// repeatedly. Not a control: it has no rectangle and nothing to draw.
//
// Mode 0 is off, 1 fires once, 2 fires repeatedly. The countdown starts when Mode is set
// to 1 or 2, and every such assignment starts it afresh, also when Mode already had that
// value: code that "starts" a running timer (a launcher button's MouseEnter) pushes its next
// action one full period away, as the classic framework did. Setting Period while the timer
// runs starts the countdown afresh with the new period. The first Action comes one Period
// after the start, never at once. A single-shot timer sets its Mode to 0 just before its
// Action, so the handler may start it again. A handler may stop, restart or change its own
// timer, and may destroy it. Actions run through the dispatch guard: an exception in a
// handler is reported and the timer goes on.
//
// Period 1 is allowed: the timer then runs as a precise 1 ms toolkit timer, which the
// program keeps running only while it needs it (the big cursor follower).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Object.h"

namespace fw {

class Timer : public Object {
 public:
  enum Modes : int32_t { kModeOff = 0, kModeSingle = 1, kModeMultiple = 2 };

  Timer();
  ~Timer() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  int32_t Mode() const;
  // 0 stops; 1 or 2 starts the countdown afresh. Other values are treated as 0.
  void SetMode(int32_t mode);
  int32_t Period() const;
  // Milliseconds; values below 1 are taken as 1. Restarts the countdown while running.
  void SetPeriod(int32_t ms);
  // A disabled timer does not run whatever its Mode; enabling it starts the countdown
  // afresh when Mode is not 0. Timers are enabled when created.
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Starts the countdown afresh without changing Mode (nothing when the timer is off).
  void Reset();
  // The timer is counting down to its next Action.
  bool IsRunning() const;
  // Lets a running timer sleep without changing Mode: no Action until Wake (or until Mode or
  // Enabled is set). A follower that has nothing to follow rests this way, so an idle
  // program does not wake up every millisecond.
  void Rest();
  // Starts the countdown again after Rest; nothing when the timer is not resting.
  void Wake();
  bool Resting() const;

  // Per-placement settings: the element index in a control array (kNoIndex for none; not
  // a record key) and the window the timer was placed on, set when it is registered there.
  int32_t Index() const;
  void SetIndex(int32_t index);
  Object* OwnerWindow() const;
  void SetOwnerWindow(Object* window) override;

  // Runs one tick exactly as the toolkit timer would: a single-shot timer turns itself off
  // first, a repeating one starts its next countdown, then Action is raised. A timer that
  // is not running does not tick: returns false and raises nothing.
  bool FireForTest();

 private:
  void Tick();
  void Restart();
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
