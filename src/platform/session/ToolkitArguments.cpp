#include "platform/session/ToolkitArguments.h"

namespace pf {

ToolkitArguments::ToolkitArguments(int argc, char** argv, const char* platformVariable) {
  for (int i = 0; i < argc; ++i) words_.emplace_back(argv[i] != nullptr ? argv[i] : "");
  if (platformVariable != nullptr) platform_ = platformVariable;
  // The toolkit reads "-platform name" (or "--platform name") among its arguments, over the
  // variable.
  for (size_t i = 1; i + 1 < words_.size(); ++i) {
    if (words_[i] == "-platform" || words_[i] == "--platform") platform_ = words_[++i];
  }
  // The toolkit takes an empty variable for none.
  if (platform_.empty()) {
    if (words_.empty()) words_.emplace_back("pippadoon");
    words_.insert(words_.begin() + 1, {"-platform", "xcb"});
    platform_ = "xcb";
  }
  for (std::string& word : words_) argv_.push_back(word.data());
  argc_ = static_cast<int>(words_.size());
  argv_.push_back(nullptr);
}

bool ToolkitArguments::X11() const {
  const std::string first = platform_.substr(0, platform_.find(';'));
  return first == "xcb" || first.rfind("xcb:", 0) == 0;
}

}  // namespace pf
