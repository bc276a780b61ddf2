/*
 * Wraps a one-shot read: Over counts a missing check as over, and Take empties its function before
 * calling it, so later calls answer nil.
 */
#include "framework/PictureAhead.h"

#include <utility>

namespace fw {

PictureAhead::PictureAhead() = default;

PictureAhead::PictureAhead(std::function<PicturePtr()> take, std::function<bool()> over)
    : take_(std::move(take)), over_(std::move(over)) {}

bool PictureAhead::Over() const {
  return !over_ || over_();
}

PicturePtr PictureAhead::Take() {
  if (!take_) return nullptr;
  std::function<PicturePtr()> take = std::move(take_);
  take_ = nullptr;
  return take();
}

}  // namespace fw
