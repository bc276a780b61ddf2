/*
 * Holds the global pool to one worker parked on a condition variable; the constructor returns only
 * once that task waits, Release wakes it, and the destructor waits for the pool and restores the
 * saved thread count.
 */
#include "support/BusyWorkerThreads.h"

#include <QThreadPool>

namespace testing_support {

BusyWorkerThreads::BusyWorkerThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  // Earlier work is finished first, so the held task is the only one the pool runs.
  pool->waitForDone();
  workers_ = pool->maxThreadCount();
  pool->setMaxThreadCount(1);
  pool->start([this] {
    std::unique_lock<std::mutex> hold(lock_);
    waiting_ = true;
    changed_.notify_all();
    changed_.wait(hold, [this] { return released_; });
  });
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait(hold, [this] { return waiting_; });
}

BusyWorkerThreads::~BusyWorkerThreads() {
  Release();
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->waitForDone();
  pool->setMaxThreadCount(workers_);
}

void BusyWorkerThreads::Release() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    released_ = true;
  }
  changed_.notify_all();
}

}  // namespace testing_support
