// A picture being read on a worker thread (PictureFile::ReadToShowAhead): the thread that began
// the read goes on meanwhile, may ask whether the read is over, and takes the picture once.
#pragma once

#include <functional>

#include "framework/Picture.h"

namespace fw {

class PictureAhead {
 public:
  // No read at all: over already, and the picture is nil.
  PictureAhead();
  // `take` gives the picture, waiting for the read when needed; `over` answers without waiting.
  PictureAhead(std::function<PicturePtr()> take, std::function<bool()> over);

  // True once the read has ended: Take then answers at once.
  bool Over() const;
  // The picture read (nil when the file was refused), waiting for the read when it is not over,
  // or reading there and then when no worker has begun it yet. Once only, on the thread that
  // began the read; later calls answer nil.
  PicturePtr Take();

 private:
  std::function<PicturePtr()> take_;
  std::function<bool()> over_;
};

}  // namespace fw
