/*
 * Answers whether a camera exists by setting up a new grabber, reading its error and closing it;
 * any error other than kNoVideoInput counts as a camera.
 */
#include "platform/camera/GrabberVideoInputProbe.h"

#include "platform/camera/VideoGrabber.h"

namespace pf {

int GrabberVideoInputProbe::InitVideo() {
  std::shared_ptr<VideoGrabber> grabber = VideoGrabber::New();
  grabber->InitGrabber();
  grabber->InitVideo();
  const int error = grabber->LastError();
  grabber->Close();
  return error == kNoVideoInput ? kNoVideoInput : 0;
}

}  // namespace pf
