#include "framework/Speech.h"

#include "framework/EspeakSpeechOutput.h"

namespace fw {
namespace {
std::shared_ptr<SpeechOutput>& Slot() {
  static std::shared_ptr<SpeechOutput> output;
  return output;
}
}  // namespace

SpeechOutput::~SpeechOutput() = default;

void SpeechOutput::Install(std::shared_ptr<SpeechOutput> output) {
  Slot() = std::move(output);
}

SpeechOutput& SpeechOutput::Installed() {
  if (Slot() == nullptr) Slot() = std::make_shared<EspeakSpeechOutput>();
  return *Slot();
}

void Speak(const String& text, bool interrupt) {
  SpeechOutput::Installed().Speak(text, interrupt);
}

}  // namespace fw
