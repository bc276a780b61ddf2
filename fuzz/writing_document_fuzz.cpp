// Fuzz target: a writing file as it comes from the user's folder. The input is read as the
// styled-text form; what reads must save to a text that reads to the same runs, keep to the
// run cap, and, held to the rule for text from outside, keep its beginning and pass the rule
// unchanged a second time. The rule itself runs on the raw input too: what it keeps is a
// beginning of the input that passes the rule again unchanged, and it is cut exactly when the
// input does not keep to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/OutsideText.h"
#include "framework/StyledDocument.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SameRuns(const fw::StyledDocument& a, const fw::StyledDocument& b) {
  if (a.runs.size() != b.runs.size()) return false;
  for (size_t i = 0; i < a.runs.size(); ++i) {
    if (a.runs[i].text != b.runs[i].text || !a.runs[i].SameStyle(b.runs[i])) return false;
  }
  return true;
}

void CheckRule(const std::string& text) {
  const fw::OutsideText::Fitted fitted = fw::OutsideText::Fit(text);
  Check(fitted.cut == (fitted.text.size() < text.size()));
  Check(text.compare(0, fitted.text.size(), fitted.text) == 0);
  const fw::OutsideText::Fitted again = fw::OutsideText::Fit(fitted.text);
  Check(!again.cut && again.text == fitted.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CheckRule(input);

  fw::StyledDocument::Refusal why = fw::StyledDocument::Refusal::kNone;
  std::optional<fw::StyledDocument> doc = fw::StyledDocument::Parse(input, &why);
  if (!doc) {
    Check(why != fw::StyledDocument::Refusal::kNone);
    return 0;
  }
  Check(why == fw::StyledDocument::Refusal::kNone && doc->runs.size() <= fw::StyledDocument::kMaxRuns);
  const std::optional<fw::StyledDocument> reread = fw::StyledDocument::Parse(doc->Serialize());
  Check(reread && SameRuns(*doc, *reread));

  const std::string plain = doc->PlainText();
  fw::StyledDocument fitted = *doc;
  const bool cut = fitted.FitForScreen();
  const std::string shown = fitted.PlainText();
  Check(cut == (shown.size() < plain.size()));
  Check(plain.compare(0, shown.size(), shown) == 0);
  Check(!fw::OutsideText::Fit(shown).cut);
  Check(!fitted.FitForScreen());
  return 0;
}
