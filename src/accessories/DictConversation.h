// One look-up on a DICT server (RFC 2229) as a plain exchange of bytes, apart from any socket:
// the dictionary's client feeds it what the server sends and sends what it asks to send, and
// shows FieldText() in the dictionary's text area.
//
//   Start(word)   a new look-up: every earlier state is dropped
//   Connected()   shows "Looking Up Word..."
//   Receive(b)    handles every complete reply line in the bytes so far, in order:
//     "220 "  greeting: "Looking Up Word...", send "DEFINE ! <word>" CR LF
//     "150 "  definitions follow: numdefs from the reply, "Finding Definition...", then the
//             definitions are collected up to the status line after the numdefs-th
//             terminator ("." alone on a line), shown through formatNicely and held to the
//             rule for text from outside (fw::OutsideText: a longer reply keeps its beginning
//             and ends with the line kCutLine), and "QUIT" is sent
//     "420", "421"  the server is unavailable (temporarily, or shutting down; also where a
//             status line is due after a definition): the look-up fails as kNotAvailable,
//             nothing is sent (the server closes the connection) and nothing later is read
//     "552" and every other 4xx or 5xx reply (also where a status line is due after a
//             definition): "Not Found.", send "QUIT"
//     "221 "  the server's goodbye: the heading "Here is what <word> means..." goes above the
//             text and the look-up is done; nothing later is read
//     any other line waits where it is (the socket's no-progress time-out then ends the look-up)
//   Failed(why)   the connection could not be made, broke, went silent, ran out of time or sent
//                 too much, or the look-up was stopped: finished, with Problem() the status
//                 line's message
//
// A look-up that fails takes its own progress text ("Looking Up Word...", "Finding
// Definition...") out of the text area, so nothing there claims it is still going on; a
// definition already shown stays.
//
// Bytes from the server are read as UTF-8; sequences that are not are shown as U+FFFD.
// Lines in FieldText end with a carriage return alone, as text fields hold them.
#pragma once

#include <cstdint>

#include "framework/Types.h"

namespace pd {

class DictConversation {
 public:
  // The longest command line RFC 2229 allows, its CR LF included.
  static constexpr size_t kMaxCommandLineBytes = 1024;
  // The last line of a reply that was too long to show whole.
  static constexpr const char* kCutLine = "(The rest of this answer was cut off: it was too long to show.)";

  // "DEFINE ! " and the word, as an atom when it is one and otherwise as a quoted string with
  // '"' and '\' escaped, then CR LF.
  static fw::String DefineCommand(const fw::String& word);
  // The word is an RFC 2229 atom: no space, control character, quote or backslash.
  static bool IsAtom(const fw::String& word);
  // DefineCommand(word) fits in one command line.
  static bool FitsCommandLine(const fw::String& word);
  // The display text of a definition block (the lines after a "150" reply, up to and with the
  // status line): a "." line is dropped; a "151" line right at the start or right after a "."
  // line, and a "250" line right after the last "." line, become a separator
  // (CR, 17 "-", CR, CR); every other line is kept and ends with CR.
  static fw::String formatNicely(const fw::String& block);

  // How a look-up ended without the server's goodbye, as the connection saw it.
  enum class Failure {
    kNoConnection,  // refused, unknown host, no network module
    kSilence,       // nothing arrived for the connection's no-progress time, or the look-up
                    // outlasted its deadline
    kClosed,        // the server closed the connection or it broke
    kTooMuch,       // the replies grew beyond the connection's limit
    kStopped,       // the panel stopped showing while the look-up was under way
  };
  // The status line's messages for a look-up that ended without the goodbye.
  static const fw::String kNotAvailable;  // no connection, or the server said it is unavailable
  static const fw::String kNoAnswer;
  static const fw::String kConnectionLost;
  static const fw::String kTooLong;
  static const fw::String kStopped;

  void Start(const fw::String& word);
  void Connected();
  void Receive(const fw::String& bytes);
  // Ends a look-up under way; a look-up already finished stays as it ended.
  void Failed(Failure why);

  // Start was called and the look-up has not finished.
  bool UnderWay() const { return started_ && !finished_; }
  // The status line's message when the look-up ended without the goodbye; empty otherwise.
  const fw::String& Problem() const { return problem_; }

  const fw::String& query() const { return query_; }
  int32_t numdefs() const { return numdefs_; }
  bool receivingDefinition() const { return receivingDefinition_; }
  // True after the server's goodbye, a failure, or an unavailable server.
  bool finished() const { return finished_; }
  // True after the server's goodbye (the look-up ended as it should).
  bool Done() const { return done_; }

  // What the text area shows, and a counter that changes whenever that text was written.
  const fw::String& FieldText() const { return fieldText_; }
  uint64_t FieldWrites() const { return fieldWrites_; }
  // The bytes to send now, removed from the queue.
  fw::String TakeOutgoing();

 private:
  void HandleLine(const fw::String& line);
  void CollectDefinitionLine(const fw::String& line);
  void Show(const fw::String& text);
  void NotFound();
  void Fail(const fw::String& problem);

  fw::String query_;
  bool started_ = false;
  bool connected_ = false;
  fw::String problem_;
  int32_t numdefs_ = 0;
  bool receivingDefinition_ = false;
  bool finished_ = false;
  bool done_ = false;
  bool waiting_ = false;  // an unrecognised reply heads the buffer
  fw::String buffer_;
  fw::String block_;       // the definitions collected so far
  int32_t terminators_ = 0;
  bool atBoundary_ = true;  // the next definition line follows a "150" reply or a "." line
  fw::String fieldText_;
  uint64_t fieldWrites_ = 0;
  fw::String outgoing_;
};

}  // namespace pd
