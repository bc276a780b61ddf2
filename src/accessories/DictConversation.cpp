#include "accessories/DictConversation.h"

#include <vector>

#include "framework/OutsideText.h"
#include "framework/Text.h"
#include "framework/TextDecoding.h"

namespace pd {
namespace {

const fw::String kCRLF = "\r\n";
const fw::String kSeparator = "\r-----------------\r\r";
const fw::String kLookingUp = "Looking Up Word...";
const fw::String kFinding = "Finding Definition...";
// The ceiling of the text area less room for the heading the goodbye puts above the
// definitions (a word fits in one command line) and for the line that says they were cut.
constexpr size_t kMaxDefinitionCharacters =
    fw::OutsideText::kMaxCharacters - 2 * DictConversation::kMaxCommandLineBytes;

// The definitions as the text area may show them (fw::OutsideText): a longer reply keeps its
// beginning and ends with a line that says the rest was cut.
fw::String FitForTextArea(const fw::String& definitions) {
  fw::OutsideText::Fitted fitted = fw::OutsideText::Fit(definitions, kMaxDefinitionCharacters);
  if (!fitted.cut) return fitted.text;
  return fitted.text + "\r" + DictConversation::kCutLine + "\r";
}

bool BeginsWith(const fw::String& s, const fw::String& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// A reply line whose three-digit code says the command failed (4xx or 5xx).
bool IsFailureReply(const fw::String& line) {
  if (line.size() < 3) return false;
  if (line[0] != '4' && line[0] != '5') return false;
  if (line[1] < '0' || line[1] > '9' || line[2] < '0' || line[2] > '9') return false;
  return line.size() == 3 || line[3] == ' ';
}

// "420" (temporarily unavailable) or "421" (shutting down): the server serves nothing now and
// closes the connection; the word was never looked up.
bool IsUnavailableReply(const fw::String& line) {
  return IsFailureReply(line) && (BeginsWith(line, "420") || BeginsWith(line, "421"));
}

// Splits at every CR LF; a text that ends with CR LF has an empty last line.
std::vector<fw::String> SplitLines(const fw::String& text) {
  std::vector<fw::String> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(kCRLF, start);
    if (end == fw::String::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + kCRLF.size();
  }
}

}  // namespace

bool DictConversation::IsAtom(const fw::String& word) {
  if (word.empty()) return false;
  for (unsigned char c : word) {
    if (c <= ' ' || c == 0x7f || c == '"' || c == '\'' || c == '\\') return false;
  }
  return true;
}

fw::String DictConversation::DefineCommand(const fw::String& word) {
  fw::String argument;
  if (IsAtom(word)) {
    argument = word;
  } else {
    argument = "\"";
    for (char c : word) {
      if (c == '"' || c == '\\') argument += '\\';
      argument += c;
    }
    argument += "\"";
  }
  return "DEFINE ! " + argument + kCRLF;
}

bool DictConversation::FitsCommandLine(const fw::String& word) {
  // The quoted form is at most twice the word plus the quotes: skip building it for a huge word.
  if (word.size() > kMaxCommandLineBytes) return false;
  return DefineCommand(word).size() <= kMaxCommandLineBytes;
}

fw::String DictConversation::formatNicely(const fw::String& block) {
  const std::vector<fw::String> lines = SplitLines(block);
  size_t lastTerminator = fw::String::npos;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == ".") lastTerminator = i;
  }
  fw::String result;
  bool atBoundary = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    const fw::String& line = lines[i];
    if (line == ".") {
      atBoundary = true;
      continue;
    }
    const bool afterLastTerminator = lastTerminator == fw::String::npos || i > lastTerminator;
    if (atBoundary && (BeginsWith(line, "151") || (afterLastTerminator && BeginsWith(line, "250")))) {
      result += kSeparator;
    } else {
      result += line + "\r";
    }
    atBoundary = false;
  }
  return result;
}

const fw::String DictConversation::kNotAvailable = "The dictionary is not available.";
const fw::String DictConversation::kNoAnswer = "The dictionary did not answer.";
const fw::String DictConversation::kConnectionLost = "Lost the dictionary connection.";
const fw::String DictConversation::kTooLong = "The answer was too long.";
const fw::String DictConversation::kStopped = "The look-up was stopped.";

void DictConversation::Start(const fw::String& word) {
  *this = DictConversation();
  query_ = word;
  started_ = true;
}

void DictConversation::Connected() {
  connected_ = true;
  Show(kLookingUp);
}

void DictConversation::Failed(Failure why) {
  if (finished_) return;
  switch (why) {
    case Failure::kStopped:
      Fail(kStopped);
      return;
    case Failure::kTooMuch:
      Fail(kTooLong);
      return;
    case Failure::kNoConnection:
      Fail(kNotAvailable);
      return;
    case Failure::kSilence:
      // Silence while connecting is a server that cannot be reached.
      Fail(connected_ ? kNoAnswer : kNotAvailable);
      return;
    case Failure::kClosed:
      // A refused connection comes as a close before the connection was made.
      Fail(connected_ ? kConnectionLost : kNotAvailable);
      return;
  }
}

void DictConversation::Fail(const fw::String& problem) {
  finished_ = true;
  receivingDefinition_ = false;
  problem_ = problem;
  if (fieldText_ == kLookingUp || fieldText_ == kFinding) Show("");
}

fw::String DictConversation::TakeOutgoing() {
  fw::String out;
  out.swap(outgoing_);
  return out;
}

void DictConversation::Show(const fw::String& text) {
  fieldText_ = text;
  ++fieldWrites_;
}

void DictConversation::NotFound() {
  Show("Not Found.");
  outgoing_ += "QUIT" + kCRLF;
}

void DictConversation::Receive(const fw::String& bytes) {
  if (finished_) return;
  buffer_ += bytes;
  size_t start = 0;
  while (!finished_ && !waiting_) {
    const size_t end = buffer_.find(kCRLF, start);
    if (end == fw::String::npos) break;
    const fw::String line = buffer_.substr(start, end - start);
    if (receivingDefinition_) {
      CollectDefinitionLine(line);
    } else {
      HandleLine(line);
      if (waiting_) break;  // the line stays at the head of the buffer
    }
    start = end + kCRLF.size();
  }
  if (finished_) {
    buffer_.clear();  // what follows the goodbye (or an unavailable server) is read and dropped
  } else {
    buffer_.erase(0, start);
  }
}

void DictConversation::HandleLine(const fw::String& line) {
  if (BeginsWith(line, "220 ")) {
    Show(kLookingUp);
    outgoing_ += DefineCommand(query_);
  } else if (BeginsWith(line, "150 ")) {
    numdefs_ = fw::ToInteger(fw::Val(fw::NthField(line, " ", 2)));
    Show(kFinding);
    receivingDefinition_ = true;
    block_.clear();
    terminators_ = 0;
    atBoundary_ = true;
  } else if (IsUnavailableReply(line)) {
    Fail(kNotAvailable);
  } else if (BeginsWith(line, "552") || IsFailureReply(line)) {
    NotFound();
  } else if (BeginsWith(line, "221 ")) {
    Show("Here is what " + query_ + " means...\r" + fieldText_);
    finished_ = true;
    done_ = true;
  } else {
    waiting_ = true;
  }
}

void DictConversation::CollectDefinitionLine(const fw::String& line) {
  if (atBoundary_ && terminators_ >= numdefs_ && BeginsWith(line, "250")) {
    block_ += line + kCRLF;
    Show(FitForTextArea(fw::WithoutDirectionControls(fw::ValidUtf8(formatNicely(block_)))));
    block_.clear();
    receivingDefinition_ = false;
    outgoing_ += "QUIT" + kCRLF;
    return;
  }
  if (atBoundary_ && IsFailureReply(line)) {
    block_.clear();
    receivingDefinition_ = false;
    if (IsUnavailableReply(line)) {
      Fail(kNotAvailable);
    } else {
      NotFound();
    }
    return;
  }
  block_ += line + kCRLF;
  if (line == ".") {
    ++terminators_;
    atBoundary_ = true;
  } else {
    atBoundary_ = false;
  }
}

}  // namespace pd
