#pragma once
// Decodes a JPEG image held in memory with libjpeg (the info window's picture).
#include <QByteArray>
#include <QImage>

namespace platform {

// The decoded picture as RGB; a null image when the data is no readable JPEG.
QImage decodeJpeg(const QByteArray& jpeg);

} // namespace platform
