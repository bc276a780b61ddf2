#include "accessories/DictSocket.h"

#include "accessories/DictServer.h"
#include "app/MainWindowLink.h"
#include "framework/EditField.h"
#include "framework/RedrawNow.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "layout/MemberLookup.h"

namespace pd {

const fw::ClassInfo& DictSocket::Class() {
  static const fw::ClassInfo info("DictSocket", &fw::TCPSocket::Class(), {}, {});
  return info;
}

DictSocket::DictSocket() {
  SetAddress(DictServer::kHost);
  SetPort(DictServer::kPort);
  SetTimeout(DictServer::kNoProgressTimeoutMs);
  SetDeadline(DictServer::kLookUpDeadlineMs);
  SetMaxReceiveBytes(DictServer::kMaxReplyBytes);
}

void DictSocket::LookUp(const fw::String& word) {
  Close();  // a look-up under way is abandoned: its connection raises nothing more
  conversation_.Start(word);
  shownWrites_ = conversation_.FieldWrites();
  Connect();
}

void DictSocket::Event_Connected() {
  conversation_.Connected();
  Apply();
}

void DictSocket::Event_DataAvailable() {
  conversation_.Receive(ReadAll());
  Apply();
}

void DictSocket::Stop() {
  if (conversation_.UnderWay()) {
    conversation_.Failed(DictConversation::Failure::kStopped);
    Apply();
  }
  Close();
}

void DictSocket::Event_Error(int32_t code) {
  using Failure = DictConversation::Failure;
  Failure why = Failure::kNoConnection;
  if (code == kErrorTimedOut) {
    why = Failure::kSilence;
  } else if (code == kErrorLostConnection) {
    why = Failure::kClosed;
  } else if (code == kErrorReplyTooLarge) {
    why = Failure::kTooMuch;
  }
  conversation_.Failed(why);
  Apply();
}

void DictSocket::Apply() {
  bool changed = Step();
  // Bytes that came while this step was laid out belong to the same batch: the goodbye, say,
  // that the server sends at once after the definitions that asked for QUIT. They are handled
  // before anything is drawn, so the definitions are laid out and drawn once, not once without
  // the heading and again with it.
  if (!conversation_.finished() && TakeArrived()) {
    conversation_.Receive(ReadAll());
    changed = Step() || changed;
  }
  if (changed && theField != nullptr) fw::DrawChangesNow(*theField);
  if (conversation_.finished()) {
    Close();
    if (conversation_.Done()) {
      ShowWordOnPanel();
    } else {
      ShowProblemOnPanel();
    }
  }
}

bool DictSocket::Step() {
  // The request goes out first: the server works on it while the panel lays this step out.
  if (!conversation_.finished()) Write(conversation_.TakeOutgoing());
  if (conversation_.FieldWrites() == shownWrites_) return false;
  shownWrites_ = conversation_.FieldWrites();
  return PutInField(conversation_.FieldText());
}

// Each batch of bytes is shown at once: what it changed in the window is drawn before the handler
// returns, and nothing else (the scroll bar only when its range changed, the frame never). A step
// that repeats the text already there changes nothing; the goodbye's heading above the
// definitions is inserted alone, so a long definition is not put in and laid out a second time.
bool DictSocket::PutInField(const fw::String& text) {
  if (theField == nullptr) return false;
  const fw::String shown = theField->Text();
  if (text == shown) return false;
  const size_t headingLength = text.size() - shown.size();
  if (!shown.empty() && text.size() > shown.size() && text.compare(headingLength, fw::String::npos, shown) == 0) {
    theField->SetSelStart(0);
    theField->SetSelText(text.substr(0, headingLength));
    theField->SetSelStart(0);  // where a new text leaves the insertion point
  } else {
    theField->SetText(text);
  }
  return true;
}

void DictSocket::ShowProblemOnPanel() {
  MainWindowLink::ShowDictionaryProblem(conversation_.Problem());
}

void DictSocket::ShowWordOnPanel() {
  MainWindowLink::ShowDictionaryWord(conversation_.query());
}

}  // namespace pd
