// The dictionary panel (dictWindow1, activity page 15). The child types one word into
// EditField2 and presses Return, Enter or the binoculars button (BevelButton1); safeSearcher
// filters the word (DictWordFilter, then the network status) and hands a word that passes to
// the panel's DICT client socket1, which shows its progress and the definitions in the text
// area EditField1 and finally the word in wordCopyText and its first letter in
// startLetterText. Refusals show only in wordCopyText.
#pragma once

#include <memory>

#include "accessories/DictSocket.h"
#include "framework/ContainerControl.h"

namespace pd {

class dictWindow : public fw::ContainerControl {
 public:
  dictWindow();
  ~dictWindow() override;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  void EditField2_Open();
  bool EditField2_KeyDown(const fw::String& key);
  void BevelButton1_Action();
  void BevelButton1_Open();

  void Event_Open() override;
  void Event_Deactivate() override;
  void Event_Close() override {}

  void safeSearcher();

  // The panel's DICT client; made in Event_Open.
  DictSocket* socket1() const { return socket1_.get(); }

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  std::unique_ptr<DictSocket> socket1_;
};

}  // namespace pd
