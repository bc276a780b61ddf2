/*
 * Tests FileType in two parts: marking a file with the type's MacType and MacCreator as file
 * attributes, which only succeeds where the file system keeps user attributes, and a name-keyed
 * registry. In the registry a later Register under the same Name replaces the earlier entry,
 * Register(nullptr) leaves it as it was, and ClearRegistry empties it so each test starts from
 * nothing.
 */
#include "framework/FileType.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/FolderItem.h"
#include "support/TestHome.h"

TEST(FileType, MarksFilesWhereAttributesAreKept) {
  fw::FileType pref;
  pref.Name = "pref";
  pref.MacType = "pref";
  pref.MacCreator = "????";
  const std::string path = testing_support::TestHome() + "/marked";
  std::ofstream(path) << "x";
  fw::FolderItem file(path);
  if (pref.MarkFile(file)) {
    EXPECT_EQ(file.Attribute(fw::FileType::kTypeAttribute), "pref");
    EXPECT_EQ(file.Attribute(fw::FileType::kCreatorAttribute), "????");
  } else {
    // A file system without user attributes: nothing is recorded, nothing fails.
    EXPECT_EQ(file.Attribute(fw::FileType::kTypeAttribute), "");
  }
  // A path with no file behind it cannot be marked, so MarkFile answers false.
  EXPECT_FALSE(pref.MarkFile(fw::FolderItem(testing_support::TestHome() + "/missing")));
}

TEST(FileType, RegistryFindsByNameAndReplacesDuplicates) {
  fw::FileType::ClearRegistry();
  auto first = std::make_shared<fw::FileType>();
  first->Name = "pref";
  first->MacCreator = "old!";
  auto second = std::make_shared<fw::FileType>();
  second->Name = "pref";
  second->MacCreator = "????";
  fw::FileType::Register(first);
  fw::FileType::Register(second);
  fw::FileType::Register(nullptr);
  ASSERT_NE(fw::FileType::Find("pref"), nullptr);
  EXPECT_EQ(fw::FileType::Find("pref")->MacCreator, "????");
  EXPECT_EQ(fw::FileType::Find("text"), nullptr);
  fw::FileType::ClearRegistry();
  EXPECT_EQ(fw::FileType::Find("pref"), nullptr);
}
