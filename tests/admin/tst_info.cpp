// The info window: its compiled-in picture decoded and stretched to the panel,
// and the user's name and data folder.
#include "ModalDriver.h"
#include "admin/QuenInfo.h"
#include "data/QuenEinstellungen.h"
#include "platform/TextCodec.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Compares each colour channel with a tolerance of 24 either way, so decoding and scaling may
// soften edges without failing the check; for example, a red of 210 against a wanted 200 passes,
// and 230 fails.
bool nahe(QRgb ist, QColor soll) {
    return std::abs(qRed(ist) - soll.red()) <= 24 && std::abs(qGreen(ist) - soll.green()) <= 24 &&
           std::abs(qBlue(ist) - soll.blue()) <= 24;
}
} // namespace

class TestInfo : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so the user name written by windowShowsPictureAndTexts does
    // not reach another test.
    void init() { ResetEinstellungen(); }

    void pictureIsDecodedFromResources() {
        const QImage bild = InfoBild();
        // The picture is expected at 480 by 160; the three samples below are taken in that size
        // before any scaling.
        QCOMPARE(bild.size(), QSize(480, 160));
        QVERIFY(nahe(bild.pixel(80, 70), Qt::black));             // mirror of the first target
        QVERIFY(nahe(bild.pixel(2, 2), Qt::white));               // background
        QVERIFY(nahe(bild.pixel(240, 152), QColor(200, 30, 30))); // band at the bottom
    }

    void windowShowsPictureAndTexts() {
        // The name is stored in the settings' field through the text codec; the label must show
        // the umlauts unchanged, so the conversion has to keep them both ways.
        platform::toFeld(CnfDat.AnwenderName, QStringLiteral("Schützengilde Höhenberg"));
        ZintDat.Datenverzeichnis = QStringLiteral("/daten/verein");
        TQuenInfoDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg, kFensterFristMs));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Info"));
        QStringList festeTexte;
        for (const QLabel* l : dlg.Panel1->findChildren<QLabel*>())
            festeTexte << l->text();
        QVERIFY(festeTexte.contains(QStringLiteral("Produktname: Quendo.exe ")));
        QVERIFY(festeTexte.contains(QStringLiteral("Version 04/2016")));
        QCOMPARE(dlg.StaticTextVersion->text(), QStringLiteral("Anwender"));
        QCOMPARE(dlg.StaticTextAnwender->text(), QStringLiteral("Schützengilde Höhenberg"));
        QCOMPARE(dlg.StaticTextPfad->text(), QStringLiteral("/daten/verein"));
        // Names from the settings are shown as they stand, never read as markup.
        QCOMPARE(dlg.StaticTextAnwender->textFormat(), Qt::PlainText);
        QCOMPARE(dlg.StaticTextPfad->textFormat(), Qt::PlainText);

        const QPixmap bild = dlg.Image1->pixmap();
        // The panel's content width, not the window width, decides the scale of the picture.
        const int breite = dlg.Panel1->contentsRect().width();
        QCOMPARE(bild.width(), breite);
        // The height keeps the 3:1 ratio in integer division: with a width of 300 the height must
        // be 160*300/480 = 100.
        QCOMPARE(bild.height(), 160 * breite / 480);
        // The picture sits at the panel's left and bottom content edges.
        QCOMPARE(dlg.Image1->geometry().left(), dlg.Panel1->contentsRect().left());
        QCOMPARE(dlg.Image1->geometry().bottom(), dlg.Panel1->contentsRect().bottom());
        // The sample point is scaled by the same factor, so at a width of 300 it moves from
        // (80,70) to (50,43).
        QVERIFY(nahe(bild.toImage().pixel(80 * breite / 480, 70 * breite / 480), Qt::black));

        QTest::mouseClick(dlg.OKButton, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
