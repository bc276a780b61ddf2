// The dictionary panel against a real dictd on loopback, serving a small database that the
// test builds with dictfmt: a hit, a miss, a word with two definitions and a word with an
// apostrophe (sent as a quoted string).
#include <gtest/gtest.h>

#include <string>

#include "accessories/dictWindow.h"
#include "framework/EditField.h"
#include "framework/StaticText.h"
#include "support/DictdServer.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;
using testing_support::MainWindowOptions;
using testing_support::DictdServer;
using testing_support::WaitUntil;

const std::string kSep = "\r-----------------\r\r";

class DictdLookup : public MainWindowFixture {
 protected:
  DictdLookup() : MainWindowFixture(MainWindowOptions::RunningDesk()) {}
  pd::dictWindow& Dictionary() { return Control<pd::dictWindow>("dictWindow1"); }

  void SetUp() override {
    if (DictdServer::DictdPath().empty() || DictdServer::DictfmtPath().empty()) {
      GTEST_SKIP() << "dictd and dictfmt are not installed (scripts/install-deps --tests installs them)";
    }
    MainWindowFixture::SetUp();
    ASSERT_TRUE(dictd_.Start({{"apple", "A round fruit.\n250 grams of flour is not an apple.\n..leading dots"},
                              {"apple", "A tech company."},
                              {"pear", "A green fruit."},
                              {"don't", "Do not."}}))
        << dictd_.Problem();
    auto& socket = *Dictionary().socket1();
    socket.SetAddress("127.0.0.1");
    socket.SetPort(dictd_.Port());
  }

  // Looks `word` up as the child does and answers the text area once the look-up ended.
  std::string LookUp(const std::string& word) {
    auto& field = In<fw::EditField>(Dictionary(), "EditField2");
    field.SetText(word);
    field.SetFocus();
    testing_support::PressReturn();
    auto& socket = *Dictionary().socket1();
    EXPECT_TRUE(WaitUntil([&] { return socket.finished() && !socket.IsConnected(); }, 10000)) << word;
    EXPECT_EQ(In<fw::StaticText>(Dictionary(), "wordCopyText").Text(), word);
    return In<fw::EditField>(Dictionary(), "EditField1").Text();
  }

  DictdServer dictd_;
};

TEST_F(DictdLookup, HitMissTwoDefinitionsAndAnApostrophe) {
  EXPECT_EQ(LookUp("pear"), "Here is what pear means...\r" + kSep + "pear\rA green fruit.\r" + kSep + "\r");
  EXPECT_EQ(In<fw::StaticText>(Dictionary(), "startLetterText").Text(), "P");

  EXPECT_EQ(LookUp("plum"), "Here is what plum means...\rNot Found.");

  EXPECT_EQ(LookUp("apple"), "Here is what apple means...\r" + kSep +
                                 "apple\rA round fruit.\r250 grams of flour is not an apple.\r..leading dots\r" + kSep +
                                 "apple\rA tech company.\r" + kSep + "\r");

  EXPECT_EQ(LookUp("don't"), "Here is what don't means...\r" + kSep + "don't\rDo not.\r" + kSep + "\r");
  EXPECT_EQ(In<fw::StaticText>(Dictionary(), "startLetterText").Text(), "D");
}

}  // namespace
