/*
 * Wraps the Qt application clipboard: text passes through as Qt strings, pictures go out as an
 * image composed with their mask and come back as a framework picture.
 */
#include "framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "framework/PictureImpl.h"

namespace fw {

String Clipboard::Text() const {
  return QGuiApplication::clipboard()->text().toStdString();
}

void Clipboard::SetText(const String& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool Clipboard::TextAvailable() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

void Clipboard::SetPicture(const PicturePtr& pic) {
  if (pic == nullptr) {
    // A nil picture clears the clipboard rather than leaving its old content in place.
    QGuiApplication::clipboard()->clear();
    return;
  }
  QGuiApplication::clipboard()->setImage(PictureWithAlpha(*pic));
}

bool Clipboard::PictureAvailable() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasImage();
}

PicturePtr Clipboard::Picture() const {
  QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) return nullptr;
  // Whether the clipboard image carries an alpha channel is passed on to the picture built from
  // it.
  return PictureFromImage(image, image.hasAlphaChannel());
}

}  // namespace fw
