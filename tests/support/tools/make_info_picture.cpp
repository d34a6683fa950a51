// Draws the info window's picture: three ring target faces above a red band.
// Run once at development time; its output is committed as resources/images/QuenInfo.jpg.
//   make_info_picture <output.jpg>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_info_picture <output.jpg>\n");
        return 2;
    }
    QImage bild(480, 160, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 140, 480, 20, QColor(200, 30, 30));
    for (int mitte : {80, 240, 400}) {
        const QPointF m(mitte, 70);
        // Rings 1..10 at equal steps; the black mirror covers rings 4..10.
        for (int ring = 1; ring <= 10; ++ring) {
            const double r = 66.0 * (11 - ring) / 10.0;
            p.setBrush(ring >= 4 ? Qt::black : Qt::white);
            p.setPen(QPen(ring >= 4 ? Qt::white : Qt::black, 1.2));
            p.drawEllipse(m, r, r);
        }
    }
    p.end();
    return bild.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
