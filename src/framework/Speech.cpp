/*
 * Keeps one shared speech output in a static slot. Installed fills the slot lazily from the system
 * maker, and aborts with a message when neither is set.
 */
#include "framework/Speech.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace fw {
namespace {
std::shared_ptr<SpeechOutput>& Slot() {
  static std::shared_ptr<SpeechOutput> output;
  return output;
}

std::function<std::shared_ptr<SpeechOutput>()>& SystemMaker() {
  static std::function<std::shared_ptr<SpeechOutput>()> make;
  return make;
}
}  // namespace

SpeechOutput::~SpeechOutput() = default;

void SpeechOutput::Install(std::shared_ptr<SpeechOutput> output) {
  Slot() = std::move(output);
}

void SpeechOutput::SetSystemMaker(std::function<std::shared_ptr<SpeechOutput>()> make) {
  SystemMaker() = std::move(make);
}

SpeechOutput& SpeechOutput::Installed() {
  // An output put in with Install wins; after Install(nullptr), the next call makes a fresh
  // default.
  if (Slot() == nullptr && SystemMaker()) Slot() = SystemMaker()();
  if (Slot() == nullptr) {
    std::fprintf(stderr, "pippadoon: SpeechOutput used before its implementation was installed\n");
    std::abort();
  }
  return *Slot();
}

void Speak(const String& text, bool interrupt) {
  // Each call looks the output up anew, so an Install takes effect from the next Speak.
  SpeechOutput::Installed().Speak(text, interrupt);
}

}  // namespace fw
