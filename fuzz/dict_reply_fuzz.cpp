// Fuzz target: what a dictionary server sends. The input's first byte picks the size of the
// pieces the socket hands over; the rest is the server's bytes, fed to one look-up as they
// come. Nothing may crash, trip a sanitizer or hang; the text area's text is valid UTF-8 and
// always keeps to the rule for text from outside, however long the reply; and handing the
// same bytes over in other pieces shows the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "accessories/DictConversation.h"
#include "framework/OutsideText.h"
#include "framework/TextDecoding.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string LookUp(const std::string& bytes, size_t piece) {
  pd::DictConversation c;
  c.Start("fox");
  c.Connected();
  // The shown text is checked after each of the first 64 pieces, then after every power of two
  // of pieces, and after the last: checking it after every piece made a long reply in small
  // pieces quadratic in the check alone.
  for (size_t at = 0, pieces = 1; at < bytes.size(); at += piece, ++pieces) {
    c.Receive(bytes.substr(at, piece));
    (void)c.TakeOutgoing();
    const bool last = at + piece >= bytes.size();
    if (pieces > 64 && (pieces & (pieces - 1)) != 0 && !last) continue;
    const std::string& shown = c.FieldText();
    Check(!fw::OutsideText::Fit(shown).cut);
    Check(fw::ValidUtf8(shown) == shown);
  }
  return c.FieldText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 64;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  Check(LookUp(bytes, piece) == LookUp(bytes, bytes.size() + 1));
  return 0;
}
