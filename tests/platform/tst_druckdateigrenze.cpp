// Printing into a PDF file on a full disk, for real: the print runs in a child
// process whose files may not grow past a limit, cut anywhere from its first byte
// to its trailer. The print reports the failure and the old file stays whole;
// with room it writes a whole PDF.
#include "PdfLesen.h"
#include "PosixWriteLimit.h"
#include "TestFolder.h"
#include "platform/FileIO.h"
#include "platform/PrintCanvas.h"

#include <QPrinter>
#include <QtTest>

class TestDruckDateigrenze : public QObject {
    Q_OBJECT

    // Three pages of text into the printer's file; the canvas's verdict.
    static int drucke() {
        platform::PrintCanvas c(platform::printer());
        if (!c.begin(QStringLiteral("Probe"), QPageLayout::Portrait))
            return 0;
        for (int seite = 0; seite < 3; ++seite) {
            if (seite > 0)
                c.newPage();
            for (int zeile = 0; zeile < 40; ++zeile)
                c.text(100, 100 + 80 * zeile,
                       QStringLiteral("Zeile %1 der Seite %2").arg(zeile).arg(seite));
        }
        return c.end() ? 1 : 0;
    }

private slots:
    // Cut at the first bytes and at forty places through the whole PDF (its time
    // stamp makes every print a little different, so no byte-exact sweep).
    void fullDisksKeepTheOldPdf() {
        TestFolder dir;
        const QString pdf = dir.file(QStringLiteral("liste.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(runWithWriteLimit(qint64(1) << 30, [] { return drucke(); }), 1);
        const qint64 groesse = dir.read(QStringLiteral("liste.pdf")).size();
        QVERIFY(groesse > 1000);
        const QByteArray alt = "%PDF-1.4 die alte Liste\n%%EOF\n";
        dir.write(QStringLiteral("liste.pdf"), alt);

        QList<qint64> grenzen = {0, 1, 2, 3};
        for (int k = 1; k < 40; ++k)
            grenzen.append(groesse * k / 40);
        grenzen.append(groesse - 200); // inside the trailer
        for (const qint64 grenze : grenzen) {
            QCOMPARE(runWithWriteLimit(grenze, [] { return drucke(); }), 0);
            QCOMPARE(dir.read(QStringLiteral("liste.pdf")), alt);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"liste.pdf"});
        }
        QCOMPARE(platform::printer().outputFileName(), pdf);

        QCOMPARE(runWithWriteLimit(qint64(1) << 30, [] { return drucke(); }), 1);
        QVERIFY(dir.read(QStringLiteral("liste.pdf")).startsWith("%PDF"));
        QVERIFY(pdfSeiten(pdf).value(2).contains(QStringLiteral("Zeile 39 der Seite 2")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"liste.pdf"});
    }
};

QTEST_MAIN(TestDruckDateigrenze)
#include "tst_druckdateigrenze.moc"
