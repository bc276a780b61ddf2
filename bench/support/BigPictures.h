// Large picture files for the benches of the home page's frames and the paintings drawer: what a
// parent copies from a camera, and a small file that only declares a large picture.
#pragma once

#include <string>

namespace bench_support {

// A JPEG photo of `width` x `height` at quality 90, as a camera writes one (a 4000 x 3000 one is
// about 5 MB): colour gradients with grain over the edges of a pattern of tiles, so that the
// decoder has the work of a real photo. The same bytes for the same size every time.
std::string PhotoJpeg(int width, int height);

// The first `bytes` bytes of a JPEG of one colour that declares `width` x `height`, and its
// end-of-image marker: a file that only declares a large picture. Up to 16 Mi pixels it passes
// the checks made before decoding, and the decoder fills the picture that its data does not
// reach; over that it is refused for its little data.
std::string DeclaredJpeg(int width, int height, int bytes);

}  // namespace bench_support
