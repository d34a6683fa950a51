/*
 * Decodes an in-memory JPEG into an RGB888 QImage with libjpeg. A fatal library error jumps via
 * longjmp back to the setjmp point in decodeJpeg, which destroys the decompressor and returns a
 * null image. Library messages are silenced. The image being filled is a thread-local static so
 * that it survives the jump.
 */
#include "platform/JpegBild.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct Fehlerziel {
    // Must stay the first member: the library's err pointer to it is cast back to the whole
    // struct.
    jpeg_error_mgr mgr;
    std::jmp_buf sprung;
};

[[noreturn]] void fehlerAbbruch(j_common_ptr info) {
    // Resumes at the setjmp in decodeJpeg, which then yields 1.
    std::longjmp(reinterpret_cast<Fehlerziel*>(info->err)->sprung, 1);
}

// Keeps libjpeg from printing its warnings and error texts.
void keineMeldung(j_common_ptr) {}

} // namespace

QImage decodeJpeg(const QByteArray& jpeg) {
    if (jpeg.isEmpty())
        return {};
    jpeg_decompress_struct info;
    Fehlerziel fehler;
    info.err = jpeg_std_error(&fehler.mgr);
    fehler.mgr.error_exit = fehlerAbbruch;
    fehler.mgr.output_message = keineMeldung;
    // Everything that must survive a longjmp lives outside this frame's locals.
    static thread_local QImage bild;
    bild = QImage();
    // Nonzero only when reached through fehlerAbbruch's longjmp.
    if (setjmp(fehler.sprung)) {
        jpeg_destroy_decompress(&info);
        bild = QImage();
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Three bytes per pixel, matching Format_RGB888, so each scanline is read straight into the
    // image row.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    bild = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  QImage::Format_RGB888);
    // Null when the image memory cannot be allocated.
    if (bild.isNull()) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW zeile = bild.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage ergebnis = std::move(bild);
    bild = QImage();
    return ergebnis;
}

} // namespace platform
