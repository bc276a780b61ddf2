/*
 * Turns a StyledDocument's runs into the string form (one header line, then one record per run)
 * and back, and trims runs before display. Append merges a run into the previous one when the
 * styles match, while Parse keeps every record as a run of its own. Serialize and Parse share one
 * record layout; Parse reads records until the input ends and refuses the whole string at the
 * first record that breaks the layout.
 */
#include "framework/StyledDocument.h"

#include <charconv>
#include <cstdio>

#include "framework/OutsideText.h"

namespace fw {

namespace {
constexpr std::string_view kHeader = "PippadoonStyledText 1\n";
constexpr size_t kMaxFontBytes = 1024;
constexpr int kMaxSize = 10000;

// Reads a decimal number ending at `stop` from data at pos.
bool ReadNumber(const String& data, size_t& pos, char stop, size_t& out) {
  // The digits must be non-empty, at most 12 long and reach exactly to `stop`; on success pos
  // moves past the stop character, on failure it is left where it was.
  size_t end = data.find(stop, pos);
  if (end == String::npos || end == pos || end - pos > 12) return false;
  auto [ptr, ec] = std::from_chars(data.data() + pos, data.data() + end, out);
  if (ec != std::errc() || ptr != data.data() + end) return false;
  pos = end + 1;
  return true;
}

bool ReadWord(const String& data, size_t& pos, char stop, String& out) {
  size_t end = data.find(stop, pos);
  // At most 8 bytes, enough for a style of up to three letters or a six-digit colour, so longer
  // words fail here.
  if (end == String::npos || end == pos || end - pos > 8) return false;
  out = data.substr(pos, end - pos);
  pos = end + 1;
  return true;
}
}  // namespace

void StyledDocument::Append(const StyledRun& run) {
  if (run.text.empty()) return;
  // Empty runs are skipped, so every run Append keeps has text; a run in the same style as the
  // last one extends it instead of adding another.
  if (!runs.empty() && runs.back().SameStyle(run)) {
    runs.back().text += run.text;
  } else {
    runs.push_back(run);
  }
}

String StyledDocument::PlainText() const {
  String text;
  for (const auto& r : runs) text += r.text;
  return text;
}

String StyledDocument::Serialize() const {
  String out(kHeader);
  for (const auto& r : runs) {
    String style;
    if (r.bold) style += 'b';
    if (r.italic) style += 'i';
    if (r.underline) style += 'u';
    if (style.empty()) style = "-";
    char color[8];
    // Six uppercase hex digits plus the terminator fill the 8-byte buffer; Parse reads either
    // letter case back.
    std::snprintf(color, sizeof color, "%06X", static_cast<unsigned>(r.color.Hex()));
    // Example: font "Arial", size 14, bold and underline, Hex() 0x336699, text "Hi" give "5 14 bu
    // 336699 2\nArialHi\n"; font and text are found by their byte counts, so they may hold spaces
    // or line ends.
    out += std::to_string(r.font.size()) + ' ' + std::to_string(r.size) + ' ' + style + ' ' + color + ' ' +
           std::to_string(r.text.size()) + '\n' + r.font + r.text + '\n';
  }
  return out;
}

std::optional<StyledDocument> StyledDocument::Parse(const String& data, Refusal* why) {
  Refusal ignored = Refusal::kNone;
  Refusal& refusal = why != nullptr ? *why : ignored;
  // Preset so that every early return below reports a malformed string; only the run cap and
  // success overwrite it.
  refusal = Refusal::kNotStyledText;
  if (data.compare(0, kHeader.size(), kHeader) != 0) return std::nullopt;
  StyledDocument doc;
  size_t pos = kHeader.size();
  while (pos < data.size()) {
    size_t fontBytes = 0, size = 0, textBytes = 0;
    String style, color;
    if (!ReadNumber(data, pos, ' ', fontBytes) || fontBytes > kMaxFontBytes) return std::nullopt;
    if (!ReadNumber(data, pos, ' ', size) || size == 0 || size > kMaxSize) return std::nullopt;
    if (!ReadWord(data, pos, ' ', style) || !ReadWord(data, pos, ' ', color)) return std::nullopt;
    if (!ReadNumber(data, pos, '\n', textBytes)) return std::nullopt;
    // Checked by subtraction so that a huge count cannot wrap the sums.
    if (textBytes > data.size() - pos || fontBytes > data.size() - pos - textBytes) return std::nullopt;
    // The byte right after font and text must exist and be the record's closing line end.
    if (pos + fontBytes + textBytes >= data.size() || data[pos + fontBytes + textBytes] != '\n') {
      return std::nullopt;
    }
    StyledRun run;
    run.font = data.substr(pos, fontBytes);
    run.text = data.substr(pos + fontBytes, textBytes);
    run.size = static_cast<int>(size);
    if (style != "-") {
      size_t i = 0;
      // The letters must come in b, i, u order with none repeated: "bu" sets bold and underline,
      // while for "ub" only the final u matches, leaving i at 1 of 2, and it is refused below.
      for (char flag : {'b', 'i', 'u'}) {
        bool on = i < style.size() && style[i] == flag;
        if (on) ++i;
        (flag == 'b' ? run.bold : flag == 'i' ? run.italic : run.underline) = on;
      }
      if (i != style.size()) return std::nullopt;
    }
    if (color.size() != 6) return std::nullopt;
    uint32_t rgb = 0;
    auto [ptr, ec] = std::from_chars(color.data(), color.data() + 6, rgb, 16);
    if (ec != std::errc() || ptr != color.data() + 6) return std::nullopt;
    run.color = Color::FromHex(rgb);
    // Skips font, text and the closing line end to the next record's first number.
    pos += fontBytes + textBytes + 1;
    doc.runs.push_back(std::move(run));
    // Checked after the push, so exactly kMaxRuns runs still parse and the next one is refused.
    if (doc.runs.size() > kMaxRuns) {
      refusal = Refusal::kTooManyRuns;
      return std::nullopt;
    }
  }
  refusal = Refusal::kNone;
  return doc;
}

bool StyledDocument::FitForScreen() {
  OutsideText rule;
  // Each run's text goes to the same rule in order; at the first run where the rule reports a cut,
  // that run is shortened to `kept` bytes and every later run is removed, this run as well when
  // nothing of it is kept.
  for (size_t i = 0; i < runs.size(); ++i) {
    const size_t kept = rule.Take(runs[i].text);
    if (!rule.Cut()) continue;
    runs[i].text.resize(kept);
    runs.resize(kept > 0 ? i + 1 : i);
    return true;
  }
  return false;
}

}  // namespace fw
