// The libjpeg decoder: colours in the right channel order, grey pictures as RGB,
// and anything that is no JPEG as a null image.
#include "platform/JpegBild.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

// Encodes the picture as JPEG at quality 95 into memory, so the decoder gets the bytes a file
// would hold. The result of save is not checked: a failed encoding would hand the decoder an empty
// array.
QByteArray alsJpeg(const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPG", 95);
    return daten;
}

// JPEG is lossy, so each channel may differ by up to 12. Red 230 read back as 219 passes, 217
// fails. Alpha is not compared.
bool nahe(QRgb ist, QColor soll) {
    return std::abs(qRed(ist) - soll.red()) <= 12 && std::abs(qGreen(ist) - soll.green()) <= 12 &&
           std::abs(qBlue(ist) - soll.blue()) <= 12;
}

} // namespace

class TestJpegBild : public QObject {
    Q_OBJECT
private slots:
    void decodesColourAndGrey_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("colour") << QImage::Format_RGB32;
        QTest::newRow("grey") << QImage::Format_Grayscale8;
    }
    void decodesColourAndGrey() {
        QFETCH(QImage::Format, format);
        // A blue field with a red 16x16 square in its top-left corner. Its red and blue channels
        // differ by about 200, so swapped channels cannot pass the tolerance.
        QImage quelle(64, 48, QImage::Format_RGB32);
        quelle.fill(QColor(20, 90, 220));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                quelle.setPixelColor(x, y, QColor(230, 40, 30));
        // The grey row converts only after filling. Its expected pixels are therefore grey values,
        // and the decoder must give them back in all three RGB channels.
        quelle = quelle.convertToFormat(format);

        const QImage bild = platform::decodeJpeg(alsJpeg(quelle));
        QCOMPARE(bild.size(), QSize(64, 48));
        // One pixel inside the red square and one deep in the blue field.
        QVERIFY(nahe(bild.pixel(4, 4), quelle.pixelColor(4, 4)));
        QVERIFY(nahe(bild.pixel(50, 40), quelle.pixelColor(50, 40)));
    }

    void noJpegGivesNullImage_data() {
        QTest::addColumn<QByteArray>("daten");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("kein Bild");
        // A JPEG start with nothing after it: the decoder must still give a null image, not a
        // partial one.
        QTest::newRow("JPEG marker only") << QByteArray("\xFF\xD8\xFF\xE0", 4);
    }
    void noJpegGivesNullImage() {
        QFETCH(QByteArray, daten);
        QVERIFY(platform::decodeJpeg(daten).isNull());
    }
};

QTEST_GUILESS_MAIN(TestJpegBild)
#include "tst_jpegbild.moc"
