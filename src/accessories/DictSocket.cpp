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
  // The request goes out first: the server works on it while the panel draws this step.
  const bool ended = conversation_.finished();
  if (!ended) Write(conversation_.TakeOutgoing());
  if (conversation_.FieldWrites() != shownWrites_) {
    shownWrites_ = conversation_.FieldWrites();
    ShowInField(conversation_.FieldText());
  }
  if (ended) {
    Close();
    if (conversation_.Done()) {
      ShowWordOnPanel();
    } else {
      ShowProblemOnPanel();
    }
  }
}

// Each step shows at once. A step that repeats the text already there draws nothing; the
// goodbye's heading above the definitions is inserted alone, so a long definition is not put in
// and laid out a second time.
void DictSocket::ShowInField(const fw::String& text) {
  if (theField == nullptr) return;
  const fw::String shown = theField->Text();
  if (text == shown) return;
  const size_t headingLength = text.size() - shown.size();
  if (!shown.empty() && text.size() > shown.size() && text.compare(headingLength, fw::String::npos, shown) == 0) {
    theField->SetSelStart(0);
    theField->SetSelText(text.substr(0, headingLength));
    theField->SetSelStart(0);  // where a new text leaves the insertion point
  } else {
    theField->SetText(text);
  }
  fw::DrawChangesNow(*theField);
}

void DictSocket::ShowProblemOnPanel() {
  MainWindowLink::ShowDictionaryProblem(conversation_.Problem());
}

void DictSocket::ShowWordOnPanel() {
  MainWindowLink::ShowDictionaryWord(conversation_.query());
}

}  // namespace pd
