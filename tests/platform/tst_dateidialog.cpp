// The real save dialog of the UI service, driven offscreen: a name typed
// without an extension gets the chosen type's, and an existing file of that
// full name is only replaced after the dialog asked; the rule of the name.
#include "ModalDriver.h"
#include "platform/UiServices.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

class TestDateiDialog : public QObject {
    Q_OBJECT
private slots:
    void saveNameForType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("ergebnis");
        const QString stamm = QStringLiteral("csv-Dateii (*.csv);;QuenTlnStamm(*.dbf)");
        const QString jw = QStringLiteral("Hypertext Markup Language(*.html);;Textdatei(*.txt);;"
                                          "csv-Datei(*.csv);;Dbase-Datei(*.dbf)");
        QTest::newRow("ohne Endung") << "/x/liste" << stamm << "QuenTlnStamm(*.dbf)"
                                     << "/x/liste.dbf";
        QTest::newRow("eigene Endung gross") << "/x/liste.CSV" << stamm << "csv-Dateii (*.csv)"
                                             << "/x/liste.CSV";
        QTest::newRow("eigene Endung gemischt") << "/x/liste.dBf" << stamm << "QuenTlnStamm(*.dbf)"
                                                << "/x/liste.dBf";
        QTest::newRow("andere Endung ersetzt")
            << "/x/stamm_export.csv" << stamm << "QuenTlnStamm(*.dbf)"
            << "/x/stamm_export.dbf";
        QTest::newRow("andere Endung gross ersetzt") << "/x/liste.HTML" << jw << "Textdatei(*.txt)"
                                                     << "/x/liste.txt";
        QTest::newRow("fremde Endung bleibt davor") << "/x/liste.doc" << jw << "csv-Datei(*.csv)"
                                                    << "/x/liste.doc.csv";
        QTest::newRow("Punkt im Ordner") << "/x.dbf/liste" << stamm << "csv-Dateii (*.csv)"
                                         << "/x.dbf/liste.csv";
        QTest::newRow("Typ ohne Endung") << "/x/liste"
                                         << "Alle Dateien (*)"
                                         << "Alle Dateien (*)"
                                         << "/x/liste.txt";
        QTest::newRow("Typ ohne Endung, Name mit Endung") << "/x/liste.doc"
                                                          << "Alle Dateien (*)"
                                                          << "Alle Dateien (*)"
                                                          << "/x/liste.doc";
        // What a person types by chance around a name is not part of it.
        QTest::newRow("Punkt am Ende") << "/x/liste." << jw << "Textdatei(*.txt)"
                                       << "/x/liste.txt";
        QTest::newRow("Punkte am Ende") << "/x/liste.." << stamm << "QuenTlnStamm(*.dbf)"
                                        << "/x/liste.dbf";
        QTest::newRow("Blank nach der Endung") << "/x/liste.txt " << jw << "Textdatei(*.txt)"
                                               << "/x/liste.txt";
        QTest::newRow("Blanks um den Namen")
            << "/x/  meine liste.csv\t " << jw << "csv-Datei(*.csv)"
            << "/x/meine liste.csv";
        QTest::newRow("Punkt und Blank am Ende") << "/x/liste. " << stamm << "csv-Dateii (*.csv)"
                                                 << "/x/liste.csv";
        QTest::newRow("Blank vor dem Punkt") << "/x/liste ." << stamm << "csv-Dateii (*.csv)"
                                             << "/x/liste.csv";
        QTest::newRow("andere Endung mit Blank ersetzt")
            << "/x/liste.csv " << stamm << "QuenTlnStamm(*.dbf)"
            << "/x/liste.dbf";
        QTest::newRow("Blanks im Ordner bleiben") << "/x y /liste " << stamm << "csv-Dateii (*.csv)"
                                                  << "/x y /liste.csv";
        QTest::newRow("Typ ohne Endung, Punkt am Ende") << "/x/liste."
                                                        << "Alle Dateien (*)"
                                                        << "Alle Dateien (*)"
                                                        << "/x/liste.txt";
        QTest::newRow("nur Blanks und Punkte") << "/x/ . " << stamm << "csv-Dateii (*.csv)"
                                               << "";
    }
    void saveNameForType() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, typ);
        QFETCH(QString, ergebnis);
        QCOMPARE(platform::saveNameForType(name, filter, typ, QStringLiteral("txt")), ergebnis);
    }

    void defaultSuffixAndOverwriteQuestion_data() {
        QTest::addColumn<bool>("vorhanden"); // "muster.css" exists already
        QTest::addColumn<bool>("ersetzen");  // the answer to the overwrite question
        QTest::addColumn<bool>("gewaehlt");  // the dialog returns the name
        QTest::newRow("new file") << false << false << true;
        QTest::newRow("existing file, replace") << true << true << true;
        QTest::newRow("existing file, keep") << true << false << false;
    }
    void defaultSuffixAndOverwriteQuestion() {
        QFETCH(bool, vorhanden);
        QFETCH(bool, ersetzen);
        QFETCH(bool, gewaehlt);
        QTemporaryDir ordner;
        const QString ziel = QDir(ordner.path()).filePath(QStringLiteral("muster.css"));
        if (vorhanden) {
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        bool gefragt = false;
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("muster"));
            if (vorhanden)
                onNextModal([&](QWidget* box) {
                    auto* frage = qobject_cast<QMessageBox*>(box);
                    gefragt = frage != nullptr;
                    if (frage)
                        frage->button(ersetzen ? QMessageBox::Yes : QMessageBox::No)->click();
                });
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject(); // the user kept the file and cancels
        });
        const QString ergebnis = platform::ui().saveFileName(
            nullptr, QStringLiteral("Speichern unter"), ordner.path(),
            QStringLiteral("CascadingStyleSheed(*.css)"), nullptr, QStringLiteral("css"));
        QCOMPARE(gefragt, vorhanden);
        QCOMPARE(ergebnis, gewaehlt ? ziel : QString());
    }

    // The extension follows the filter the user picks: "liste" with the CSV
    // filter asks about "liste.csv", not about the default "liste.dbf".
    void suffixFollowsTheChosenFilter() {
        QTemporaryDir ordner;
        const QString ziel = QDir(ordner.path()).filePath(QStringLiteral("liste.csv"));
        {
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        bool gefragt = false;
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            dialog->selectNameFilter(QStringLiteral("csv-Dateii (*.csv)"));
            emit dialog->filterSelected(QStringLiteral("csv-Dateii (*.csv)"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("liste"));
            onNextModal([&](QWidget* box) {
                auto* frage = qobject_cast<QMessageBox*>(box);
                gefragt = frage != nullptr;
                if (frage)
                    frage->button(QMessageBox::Yes)->click();
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        QString filter;
        const QString ergebnis =
            platform::ui().saveFileName(nullptr, QString(), ordner.path(),
                                        QStringLiteral("csv-Dateii (*.csv);;QuenTlnStamm(*.dbf)"),
                                        &filter, QStringLiteral("dbf"));
        QVERIFY(gefragt);
        QCOMPARE(ergebnis, ziel);
        QCOMPARE(filter, QStringLiteral("csv-Dateii (*.csv)"));
    }
};

QTEST_MAIN(TestDateiDialog)
#include "tst_dateidialog.moc"
