// Photo-like JPEG files for the tests of pictures shown small (the home page's frames, the
// paintings drawer's preview): colour gradients and the sharp edges of a pattern of tiles, a
// red corner at the top left, and optionally the orientation tag a camera writes when it was
// held on its side.
#pragma once

#include <string>

#include "framework/Picture.h"

namespace testing_support {

// The JPEG bytes (quality 95) of a photo that shows `width` x `height` once its orientation tag
// is applied: `orientation` 1 (no tag written), 3 (turn half round), 5 (mirror across the
// diagonal from the top left), 6 (turn right), 7 (mirror across the other diagonal) or 8 (turn
// left), as a camera writes it. The picture stored is the shown one turned back, so every
// orientation shows the same picture.
std::string PhotoJpeg(int width, int height, int orientation = 1);

// The JPEG bytes (quality 95) of a photo of a camera's size that is small in bytes: sky over
// grass, each of one colour, with the red corner of PhotoJpeg at the top left (the top left sixth
// of each side). A 50-megapixel one is under 1 MB. Made once for each size in a process.
std::string PlainPhotoJpeg(int width, int height);
extern const fw::Color kPlainPhotoSky;
extern const fw::Color kPlainPhotoGrass;

// `jpeg` with its frame header (baseline or progressive) claiming `width` x `height`; its data
// stays that of the picture it was: a file that holds nothing of the size it declares.
std::string JpegDeclaring(std::string jpeg, int width, int height);

// How a picture drawn from a reduced decode differs from the same drawn from the whole picture,
// both of the same size. Where the whole one has a sharp edge the two may differ by up to a
// pixel's shift of the edge (nearest-pixel stretching picks one side of it, the reduced decode
// has averaged the two sides); everywhere else they must match. A pixel is at an edge when the
// whole one's 3 x 3 pixels around it span more than `far` in some channel. Over the pixels not
// at an edge: the mean of each pixel's largest channel difference (0 to 255), and the share of
// them whose largest difference is over `far` (0 to 1). Both at their largest (255 and 1) when a
// picture is missing, the sizes differ or no pixel is off an edge: what cannot be compared is
// never close enough.
struct PictureDifference {
  double mean = 255;
  double farShare = 1;
};
PictureDifference DifferenceOffEdges(const fw::PicturePtr& whole, const fw::PicturePtr& reduced, int far);

}  // namespace testing_support
