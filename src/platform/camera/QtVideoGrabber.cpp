/*
 * Drives a Qt Multimedia camera through the host's callbacks. InitVideo picks a device, Prepare
 * builds the camera, sink and capture session once, and Play starts the camera. The sink's frame
 * signal sets a flag that Poll consumes to put the newest frame, scaled, into the output window's
 * backdrop; GrabPicture reads the same frame on demand. Close, also run by the destructor, tears
 * the pipeline down so that a later Prepare can build it again.
 */
#include "platform/camera/QtVideoGrabber.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <type_traits>

#include "platform/camera/CameraModule.h"
#include "platform/camera/LinuxVideoInputProbe.h"

namespace pf {

// Holds the Qt objects behind the pointer; the device is set by InitVideo and SetSettings, and the
// other members exist only between Prepare and Stop.
struct QtVideoGrabber::Impl {
  std::optional<QCameraDevice> device;
  std::unique_ptr<QCamera> camera;
  std::unique_ptr<QVideoSink> sink;
  std::unique_ptr<QMediaCaptureSession> session;
  // Set by the sink's signal on the event loop and cleared by Poll, so each frame updates the
  // backdrop at most once.
  bool newFrame = false;

  QImage Frame() const {
    if (sink == nullptr) return {};
    const QVideoFrame frame = sink->videoFrame();
    // Before the camera delivers anything the frame is invalid, which gives a null image that
    // Scaled turns into nil.
    return frame.isValid() ? frame.toImage() : QImage();
  }
  void Stop() {
    if (camera != nullptr) camera->stop();
    // The session was given the camera and the sink, so it is destroyed before either of them.
    session.reset();
    sink.reset();
    camera.reset();
    // Cleared so that a frame flagged before Close is not shown after a later Prepare.
    newFrame = false;
  }
};

namespace {

// The picture of `image` at the rectangle's size; nil without an image or a size.
fw::PicturePtr Scaled(const VideoGrabberHost& host, const QImage& image, const IntegerRect& rect) {
  // The image is stretched to the exact rectangle without keeping its aspect ratio: a 640x480
  // frame for a 320x320 rectangle becomes 320x320.
  if (image.isNull() || rect.Width <= 0 || rect.Height <= 0) return nullptr;
  return host.PictureFromImage(
      image.scaled(rect.Width, rect.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

QtVideoGrabber::QtVideoGrabber(const VideoGrabberHost& host) : host_(host), d_(std::make_unique<Impl>()) {}

QtVideoGrabber::~QtVideoGrabber() {
  Close();
}

void QtVideoGrabber::InitGrabber() {
  // Only clears the error; no device is touched until InitVideo.
  lastError_ = 0;
}

// Sound is never recorded.
void QtVideoGrabber::InitSound() {}

void QtVideoGrabber::InitVideo() {
  // An earlier device is forgotten, so after a failed InitVideo the settings are empty, there is
  // no maximum size, and Prepare builds nothing.
  d_->device.reset();
  // The Video4Linux scan comes first, so Qt's multimedia back end is not asked for devices when no
  // capture node exists.
  if (LinuxVideoInputProbe().InitVideo() == kNoVideoInput) {
    lastError_ = kNoVideoInput;
    return;
  }
  const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
  if (cameras.isEmpty()) {
    lastError_ = kNoVideoInput;
    return;
  }
  const QCameraDevice preferred = QMediaDevices::defaultVideoInput();
  // A null default means the system names none, and the first listed camera is taken instead.
  d_->device = preferred.isNull() ? cameras.front() : preferred;
}

void QtVideoGrabber::OutputToWindow(fw::Window& window) {
  output_ = &window;
}

fw::String QtVideoGrabber::Settings() const {
  return d_->device ? d_->device->id().toStdString() : fw::String();
}

void QtVideoGrabber::SetSettings(const fw::String& settings) {
  // Without a device a stored id cannot bring a camera back; an empty text keeps the current
  // device.
  if (!d_->device || settings.empty()) return;
  const QByteArray id = QByteArray::fromStdString(settings);
  for (const QCameraDevice& camera : QMediaDevices::videoInputs()) {
    // Ids are compared byte for byte; an id no listed camera has leaves the current device in
    // place.
    if (camera.id() == id) {
      d_->device = camera;
      return;
    }
  }
}

std::optional<IntegerRect> QtVideoGrabber::MaximumVideoSize() const {
  if (!d_->device) return std::nullopt;
  // Chosen by area, and on a tie the earlier format stays; a device with no formats gives a zero
  // rectangle, not nothing.
  IntegerRect largest;
  for (const QCameraFormat& format : d_->device->videoFormats()) {
    const QSize size = format.resolution();
    if (size.width() * size.height() > largest.Width * largest.Height) {
      largest.Width = size.width();
      largest.Height = size.height();
    }
  }
  return largest;
}

void QtVideoGrabber::Prepare(bool /*forPreview*/, bool /*forRecord*/) {
  // Builds the pipeline only once until Close, and nothing without a device; both arguments are
  // ignored.
  if (!d_->device || d_->camera != nullptr) return;
  d_->camera = std::make_unique<QCamera>(*d_->device);
  d_->sink = std::make_unique<QVideoSink>();
  d_->session = std::make_unique<QMediaCaptureSession>();
  d_->session->setCamera(d_->camera.get());
  d_->session->setVideoSink(d_->sink.get());
  // The lambda keeps a raw Impl pointer; the connection's context is the sink, so it ends when
  // Stop resets the sink, while the Impl still exists.
  Impl* d = d_.get();
  QObject::connect(d_->sink.get(), &QVideoSink::videoFrameChanged, d_->sink.get(),
                   [d](const QVideoFrame&) { d->newFrame = true; });
}

// Play starts the camera; the preview needs no separate start.
void QtVideoGrabber::StartPreview() {}

void QtVideoGrabber::Play() {
  // Does nothing before Prepare.
  if (d_->camera != nullptr) d_->camera->start();
}

void QtVideoGrabber::Poll() {
  // With no window the flag stays set, so the frame is shown once a window is given.
  if (!d_->newFrame || output_ == nullptr) return;
  d_->newFrame = false;
  // A nil picture, from a null frame or an empty current rectangle, leaves the backdrop as it was.
  if (fw::PicturePtr picture = Scaled(host_, d_->Frame(), current_)) host_.SetBackdrop(*output_, picture);
}

fw::PicturePtr QtVideoGrabber::GrabPicture(const IntegerRect& rect, int /*depth*/) {
  // Reads the newest frame whether or not it was flagged, and leaves the flag alone; the depth is
  // ignored.
  return Scaled(host_, d_->Frame(), rect);
}

void QtVideoGrabber::Close() {
  // Can run more than once because Stop checks each pointer; dropping the window stops Poll from
  // drawing.
  d_->Stop();
  output_ = nullptr;
}

}  // namespace pf

// The camera module's one export (CameraModule::kNewGrabberName).
extern "C" __attribute__((visibility("default"))) pf::VideoGrabber* pippadoon_camera_new_grabber(
    const pf::VideoGrabberHost* host) {
  // No grabber is made without both callbacks, since Scaled and Poll call them unchecked.
  if (host == nullptr || host->PictureFromImage == nullptr || host->SetBackdrop == nullptr) return nullptr;
  try {
    return new pf::QtVideoGrabber(*host);
  } catch (...) {
    return nullptr;  // nothing may leave the module through a C function
  }
}
// The build fails if the export's signature differs from the pointer type the program casts the
// looked-up symbol to.
static_assert(std::is_same_v<decltype(&pippadoon_camera_new_grabber), pf::CameraModule::NewGrabberFunction>);
