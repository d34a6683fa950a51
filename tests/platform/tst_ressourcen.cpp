// The resources under resources/ are compiled into every program.
#include <QFile>
#include <QtTest>

class TestRessourcen : public QObject {
    Q_OBJECT
private slots:
    void helpTopicsAreCompiledIn() {
        QFile f(QStringLiteral(":/help/Quendo_2035_StammEinstellungenKlnamen.html"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Klassenbezeichnungen"));
    }
};

QTEST_GUILESS_MAIN(TestRessourcen)
#include "tst_ressourcen.moc"
