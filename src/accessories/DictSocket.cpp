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

void DictSocket::Event_Error(int32_t /*code*/) {
  conversation_.Failed();
  Close();
}

void DictSocket::Apply() {
  if (conversation_.FieldWrites() != shownWrites_) {
    shownWrites_ = conversation_.FieldWrites();
    if (theField != nullptr) {
      theField->SetText(conversation_.FieldText());
      fw::RedrawNow(*theField);
    }
  }
  if (conversation_.Done()) {
    Close();
    ShowWordOnPanel();
    return;
  }
  Write(conversation_.TakeOutgoing());
}

void DictSocket::ShowWordOnPanel() {
  fw::Window& main = MainWindowLink::Get();
  const fw::String& word = conversation_.query();
  PanelMember<fw::StaticText>(main, "dictWindow1", "wordCopyText").SetText(word);
  PanelMember<fw::StaticText>(main, "dictWindow1", "startLetterText").SetText(fw::Uppercase(fw::Left(word, 1)));
}

}  // namespace pd
