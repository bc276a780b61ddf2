// A speech output for tests: remembers every request, speaks nothing.
#pragma once

#include <vector>

#include "framework/Speech.h"

namespace fw {

class RecordingSpeechOutput : public SpeechOutput {
 public:
  struct Request {
    String text;
    bool interrupt = false;
    bool operator==(const Request&) const = default;
  };

  void Speak(const String& text, bool interrupt) override { requests_.push_back({text, interrupt}); }
  const std::vector<Request>& Requests() const { return requests_; }
  void Clear() { requests_.clear(); }

 private:
  std::vector<Request> requests_;
};

}  // namespace fw
