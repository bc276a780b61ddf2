// The dictionary panel's DICT client (socket1): looks one word up on the dictionary server
// and shows the progress and the definitions in the panel's text area (theField). The
// exchange itself is a DictConversation; this class connects it to a TCP connection and to
// the panel's controls.
//
// LookUp(word) abandons any look-up under way and starts a new one. A look-up always ends:
// with the server's goodbye ("221"), when the heading goes above the text and the main
// window's dictWindow1 shows the word in wordCopyText and its first letter, upper-cased, in
// startLetterText; or on the error path (refused connection, a close before the goodbye,
// DictServer::kNoProgressTimeoutMs without a byte, DictServer::kLookUpDeadlineMs since the
// request, more than DictServer::kMaxReplyBytes, a server that says it is unavailable, or
// Stop), which closes the connection and puts a short message (DictConversation::Problem) in
// dictWindow1's wordCopyText instead of "Looking...". Tests shorten the times with the
// connection's SetTimeout and SetDeadline.
#pragma once

#include "accessories/DictConversation.h"
#include "framework/TCPSocket.h"

namespace fw {
class EditField;
}

namespace pd {

class DictSocket : public fw::TCPSocket {
 public:
  // Connects to DictServer::kHost at DictServer::kPort, with its time-out, deadline and reply
  // limit.
  DictSocket();

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  void LookUp(const fw::String& word);
  // Ends a look-up under way with DictConversation::kStopped; otherwise only closes.
  void Stop();

  fw::EditField* theField = nullptr;

  int32_t numdefs() const { return conversation_.numdefs(); }
  const fw::String& query() const { return conversation_.query(); }
  bool receivingDefinition() const { return conversation_.receivingDefinition(); }
  bool finished() const { return conversation_.finished(); }

  static fw::String formatNicely(const fw::String& block) { return DictConversation::formatNicely(block); }

  void Event_Connected() override;
  void Event_DataAvailable() override;
  void Event_Error(int32_t code) override;

 private:
  // Sends what the conversation asks to send and shows what it shows, with any bytes that came
  // meanwhile, drawn once; ends the look-up when the conversation has finished.
  void Apply();
  // Sends what the conversation asks and puts its text in the field, not yet drawn; true when
  // the field changed.
  bool Step();
  bool PutInField(const fw::String& text);
  void ShowWordOnPanel();
  void ShowProblemOnPanel();
  DictConversation conversation_;
  uint64_t shownWrites_ = 0;
};

}  // namespace pd
