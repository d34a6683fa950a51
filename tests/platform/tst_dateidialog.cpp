// The real save dialog of the UI service, driven offscreen: a name typed
// without an extension gets the chosen type's, an existing file of that full
// name is only replaced after the dialog asked, and a change of the type acts on
// the dialog's own proposal only; the rule of the name.
#include "ModalDriver.h"
#include "platform/UiServices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

class TestDateiDialog : public QObject {
    Q_OBJECT
private slots:
    // The columns are the typed name, the filter list, the chosen filter, the rule for which typed
    // extensions are kept, and the expected full name. An empty expected name means no usable name
    // is left.
    void saveNameForType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<platform::KeptEnding>("kept");
        QTest::addColumn<QString>("ergebnis");
        using platform::KeptEnding;
        const QString stamm = QStringLiteral("csv-Dateii (*.csv);;QuenTlnStamm(*.dbf)");
        const QString stammCsv = QStringLiteral("csv-Dateii (*.csv)");
        const QString stammDbf = QStringLiteral("QuenTlnStamm(*.dbf)");
        const QString jw = QStringLiteral("Hypertext Markup Language(*.html);;Textdatei(*.txt);;"
                                          "csv-Datei(*.csv);;Dbase-Datei(*.dbf)");
        const QString text = QStringLiteral("Textdatei(*.txt)");
        const QString css = QStringLiteral("CascadingStyleSheed(*.css)");
        const QString alle = QStringLiteral("Alle Dateien (*)");
        // A name without an extension gets the chosen type's: "/x/liste" with the dBASE filter
        // gives "/x/liste.dbf".
        QTest::newRow("ohne Endung")
            << "/x/liste" << stamm << stammDbf << KeptEnding::ChosenType << "/x/liste.dbf";
        // A typed extension matches its type regardless of case, and the typed case is kept.
        QTest::newRow("eigene Endung gross")
            << "/x/liste.CSV" << stamm << stammCsv << KeptEnding::ChosenType << "/x/liste.CSV";
        QTest::newRow("eigene Endung gemischt")
            << "/x/liste.dBf" << stamm << stammDbf << KeptEnding::ChosenType << "/x/liste.dBf";
        // A typed extension is never replaced: with only the chosen type's own
        // kept, the other type's gets the chosen one appended ...
        QTest::newRow("andere Endung bleibt davor")
            << "/x/stamm_export.csv" << stamm << stammDbf << KeptEnding::ChosenType
            << "/x/stamm_export.csv.dbf";
        // ... and with every type's kept, it stays alone.
        QTest::newRow("Endung eines anderen Typs bleibt")
            << "/x/liste.HTML" << jw << text << KeptEnding::AnyType << "/x/liste.HTML";
        // With AnyType, ".DBF" matches the dBASE filter in the list and so stays, even though HTML
        // is chosen.
        QTest::newRow("LISTE.DBF mit HTML-Typ")
            << "/x/LISTE.DBF" << jw << "Hypertext Markup Language(*.html)" << KeptEnding::AnyType
            << "/x/LISTE.DBF";
        // ".doc" matches no filter in the list, so the chosen type's ".csv" is appended after it.
        QTest::newRow("fremde Endung bleibt davor") << "/x/liste.doc" << jw << "csv-Datei(*.csv)"
                                                    << KeptEnding::AnyType << "/x/liste.doc.csv";
        // Only an extension equal to a filter's pattern counts: ".htm" does not match "*.html", so
        // ".html" is appended.
        QTest::newRow("htm ist keine Endung")
            << "/x/a.htm" << jw << "Hypertext Markup Language(*.html)" << KeptEnding::AnyType
            << "/x/a.htm.html";
        // A default extension: any extension typed stays.
        QTest::newRow("jede Endung bleibt")
            << "/x/muster.txt" << css << css << KeptEnding::Any << "/x/muster.txt";
        // With Any, the default extension is appended only when the name has none.
        QTest::newRow("Endung angehängt")
            << "/x/muster" << css << css << KeptEnding::Any << "/x/muster.css";
        // A dot in a folder name is not an extension. Only the last path component is examined, so
        // ".csv" is appended.
        QTest::newRow("Punkt im Ordner")
            << "/x.dbf/liste" << stamm << stammCsv << KeptEnding::AnyType << "/x.dbf/liste.csv";
        QTest::newRow("Punkt im Ordner, jede Endung")
            << "/x.css/muster" << css << css << KeptEnding::Any << "/x.css/muster.css";
        // "Alle Dateien (*)" has no extension, so the default passed to saveNameForType ("txt") is
        // used. A typed extension still stays.
        QTest::newRow("Typ ohne Endung")
            << "/x/liste" << alle << alle << KeptEnding::AnyType << "/x/liste.txt";
        QTest::newRow("Typ ohne Endung, Name mit Endung")
            << "/x/liste.doc" << alle << alle << KeptEnding::AnyType << "/x/liste.doc";
        // What a person types by chance around a name is not part of it.
        QTest::newRow("Punkt am Ende")
            << "/x/liste." << jw << text << KeptEnding::AnyType << "/x/liste.txt";
        QTest::newRow("Punkte am Ende")
            << "/x/liste.." << stamm << stammDbf << KeptEnding::ChosenType << "/x/liste.dbf";
        QTest::newRow("Blank nach der Endung")
            << "/x/liste.txt " << jw << text << KeptEnding::AnyType << "/x/liste.txt";
        QTest::newRow("Blanks um den Namen")
            << "/x/  meine liste.csv\t " << jw << "csv-Datei(*.csv)" << KeptEnding::AnyType
            << "/x/meine liste.csv";
        QTest::newRow("Punkt und Blank am Ende")
            << "/x/liste. " << stamm << stammCsv << KeptEnding::ChosenType << "/x/liste.csv";
        QTest::newRow("Blank vor dem Punkt")
            << "/x/liste ." << stamm << stammCsv << KeptEnding::ChosenType << "/x/liste.csv";
        // Stripping happens first: "liste.csv " becomes "liste.csv". That name keeps ".csv" as
        // another type's extension and so gets ".dbf" appended.
        QTest::newRow("andere Endung mit Blank")
            << "/x/liste.csv " << stamm << stammDbf << KeptEnding::ChosenType << "/x/liste.csv.dbf";
        // Blanks inside folder names are kept; only the last component is trimmed.
        QTest::newRow("Blanks im Ordner bleiben")
            << "/x y /liste " << stamm << stammCsv << KeptEnding::ChosenType << "/x y /liste.csv";
        QTest::newRow("Typ ohne Endung, Punkt am Ende")
            << "/x/liste." << alle << alle << KeptEnding::AnyType << "/x/liste.txt";
        // A last component made only of blanks and dots leaves nothing, and the result is an empty
        // string.
        QTest::newRow("nur Blanks und Punkte")
            << "/x/ . " << stamm << stammCsv << KeptEnding::ChosenType << "";
    }
    void saveNameForType() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, typ);
        QFETCH(platform::KeptEnding, kept);
        QFETCH(QString, ergebnis);
        // The last argument is the fallback extension for a chosen filter that has none.
        QCOMPARE(platform::saveNameForType(name, filter, typ, kept, QStringLiteral("txt")),
                 ergebnis);
    }

    // A change of the type inside the dialog: what the dialog put into the name
    // field (its proposal) takes the new type's extension in place of the old
    // type's; what the user typed stays as typed.
    void typeChangeInTheDialog_data() {
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QString>("getippt"); // typed over the proposal unless empty
        QTest::addColumn<QString>("danach");  // the field after the change to dBASE
        QTest::newRow("Vorschlag mit Endung") << "liste.csv"
                                              << ""
                                              << "liste.dbf";
        // Only an extension equal to the old type's is swapped: a proposal without one, or with a
        // foreign one, is left alone.
        QTest::newRow("Vorschlag ohne Endung") << "liste"
                                               << ""
                                               << "liste";
        QTest::newRow("Vorschlag mit fremder Endung") << "liste.doc"
                                                      << ""
                                                      << "liste.doc";
        // Text the user typed is never changed, even when it carries the old type's extension.
        QTest::newRow("getippte Endung") << "liste.csv"
                                         << "LISTE.CSV"
                                         << "LISTE.CSV";
        QTest::newRow("getippt ohne Endung") << "liste.csv"
                                             << "neu"
                                             << "neu";
    }
    void typeChangeInTheDialog() {
        QFETCH(QString, vorschlag);
        QFETCH(QString, getippt);
        QFETCH(QString, danach);
        QTemporaryDir ordner;
        QString feldText;
        // The callback runs once the file dialog opens modally inside saveFileName. Everything it
        // checks must be done before reject returns control.
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            // These widgets are looked up by their object names inside the dialog. The QVERIFY
            // fails the test when they are not found.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* typen = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(name && typen);
            QCOMPARE(name->text(), vorschlag);
            if (!getippt.isEmpty()) {
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, getippt);
            }
            typen->setFocus();
            // Down in the combo box moves to the next filter, the dBASE one, which is second in
            // the list. The next line confirms the selection.
            QTest::keyClick(typen, Qt::Key_Down);
            QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("QuenTlnStamm(*.dbf)"));
            // The field text is stored here because the dialog is gone once reject has run.
            feldText = name->text();
            dialog->reject();
        });
        // The start path is the folder plus the proposal, which is how the proposal reaches the
        // name field.
        platform::ui().saveFileName(nullptr, QString(), QDir(ordner.path()).filePath(vorschlag),
                                    QStringLiteral("csv-Dateii (*.csv);;QuenTlnStamm(*.dbf)"),
                                    nullptr, platform::KeptEnding::ChosenType);
        // The comparison is made after saveFileName returns. A failing QVERIFY inside the callback
        // returns only from the callback.
        QCOMPARE(feldText, danach);
    }

    void defaultSuffixAndOverwriteQuestion_data() {
        QTest::addColumn<bool>("vorhanden"); // "muster.css" exists already
        QTest::addColumn<bool>("ersetzen");  // the answer to the overwrite question
        QTest::addColumn<bool>("gewaehlt");  // the dialog returns the name
        // A new file is saved without a question. An existing one is asked about, and a No answer
        // returns nothing.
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
            // The name is typed without an extension, so it only hits the existing "muster.css"
            // once "css" has been added.
            name->setText(QStringLiteral("muster"));
            if (vorhanden)
                onNextModal([&](QWidget* box) {
                    auto* frage = qobject_cast<QMessageBox*>(box);
                    gefragt = frage != nullptr;
                    if (frage)
                        frage->button(ersetzen ? QMessageBox::Yes : QMessageBox::No)->click();
                });
            QTest::keyClick(name, Qt::Key_Return);
            // After a No the dialog stays open. Rejecting it makes saveFileName return an empty
            // string.
            if (dialog->isVisible())
                dialog->reject(); // the user kept the file and cancels
        });
        const QString ergebnis =
            platform::ui().saveFileName(nullptr, QStringLiteral("Speichern unter"), ordner.path(),
                                        QStringLiteral("CascadingStyleSheed(*.css)"), nullptr,
                                        platform::KeptEnding::Any, QStringLiteral("css"));
        // The question appears exactly when the file already exists.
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
            // The signal is emitted as a user's pick would emit it, so whatever reacts to the
            // chosen filter sees the change.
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
        const QString ergebnis = platform::ui().saveFileName(
            nullptr, QString(), ordner.path(),
            QStringLiteral("csv-Dateii (*.csv);;QuenTlnStamm(*.dbf)"), &filter,
            platform::KeptEnding::ChosenType, QStringLiteral("dbf"));
        QVERIFY(gefragt);
        QCOMPARE(ergebnis, ziel);
        // The chosen filter is handed back through the pointer argument.
        QCOMPARE(filter, QStringLiteral("csv-Dateii (*.csv)"));
    }
};

QTEST_MAIN(TestDateiDialog)
#include "tst_dateidialog.moc"
