// How start-up reaches the first-run assistant, which lives in a higher layer: the entry
// sequence links the parental hand-over here; tests may link one of their own. With nothing
// linked a first start shows no assistant.
#pragma once

#include <functional>

namespace pd {

class FirstRunLink {
 public:
  static void Link(std::function<void()> showModal);
  // Shows the linked assistant modally (returns when it has closed).
  static void ShowModal();
};

}  // namespace pd
