// Every worker of the toolkit's thread pool kept busy: work given to the pool meanwhile stays
// queued and does not begin until Release (or the end of the scope).
#pragma once

#include <condition_variable>
#include <mutex>

namespace testing_support {

class BusyWorkerThreads {
 public:
  // The pool is held to one worker, which waits; returns once it waits.
  BusyWorkerThreads();
  // Releases the worker, waits for all the pool was given and gives the pool back its workers.
  ~BusyWorkerThreads();
  BusyWorkerThreads(const BusyWorkerThreads&) = delete;
  BusyWorkerThreads& operator=(const BusyWorkerThreads&) = delete;

  // The waiting worker goes on: the queued work begins.
  void Release();

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool waiting_ = false;
  bool released_ = false;
  int workers_ = 0;
};

}  // namespace testing_support
