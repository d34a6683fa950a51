// The master's export through Qt's own save dialog on an X display, typed and
// clicked as a person does (xdotool): the name gets the chosen type's extension,
// and the dialog asks about the very file that is then written.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "XServerInput.h"
#include "admin/QuenStammTln.h"
#include "data/QuenStammDaten.h"
#include "platform/UiServices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The program's own boxes are recorded; its file dialogs are the real ones.
class RealFileDialogs final : public platform::UiServices {
public:
    RealFileDialogs() : m_qt(platform::ui()) { platform::setUiServices(this); }
    ~RealFileDialogs() override { platform::setUiServices(nullptr); }
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;

    QStringList messages; // "title: text"

    platform::Answer message(QWidget*, const QString& title, const QString& text, platform::Icon,
                             platform::Buttons) override {
        messages << title + QStringLiteral(": ") + text;
        return platform::Answer::Ok;
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter) override {
        return m_qt.openFileName(parent, caption, dir, filter, selectedFilter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, QString* selectedFilter,
                         const QString& defaultSuffix) override {
        return m_qt.saveFileName(parent, caption, dir, filter, selectedFilter, defaultSuffix);
    }
    QString existingDirectory(QWidget* parent, const QString& caption,
                              const QString& dir) override {
        return m_qt.existingDirectory(parent, caption, dir);
    }
    std::optional<QColor> color(QWidget*, const QColor&) override { return std::nullopt; }
    bool printDialog(QWidget*, QPrinter*) override { return false; }
    void beep() override {}

private:
    platform::UiServices& m_qt;
};

QPushButton* acceptButton(QFileDialog* d) {
    auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*>())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// Answers the next question box with `antwort` by a click and keeps its text.
void beantworte(QStringList& fragen, QMessageBox::StandardButton antwort) {
    onNextModal([&fragen, antwort](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        fragen << box->text();
        QVERIFY(QTest::qWaitForWindowExposed(box, kFensterFristMs));
        QVERIFY(xClick(box->button(antwort)));
    });
}

} // namespace

class TestStammTlnX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typedPathInAnotherFolderTakesTheChosenType();

private:
    void imDialog(QFileDialog* d, const QString& ziel, QStringList& fragen);
};

void TestStammTlnX11::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
    // The file dialog keeps its last folder in Qt's settings: the test's own.
    QStandardPaths::setTestModeEnabled(true);
}

// The whole path of a file in a folder the dialog does not show, typed without an
// extension: with the preset CSV type the dialog asks about the CSV file (No);
// switched to dBASE it asks about the dBASE file, and that file is written.
void TestStammTlnX11::typedPathInAnotherFolderTakesTheChosenType() {
    TestFolder ordner;
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("dateien")));
    ordner.write(QStringLiteral("dateien/stamm_export.csv"), "alte csv");
    ordner.write(QStringLiteral("dateien/stamm_export.dbf"), "alte dbf");
    FreshWindows frisch;
    StammTln[1] = fixture::stammTln(fixture::Tln(1, QStringLiteral("Adler, Anna"), 1));
    ZintDat.StammDbfPfad = ordner.file(QStringLiteral("QuenStammTln.dbf"));
    const QString csv = ordner.file(QStringLiteral("dateien/stamm_export.csv"));
    const QString dbf = ordner.file(QStringLiteral("dateien/stamm_export.dbf"));

    RealFileDialogs ui;
    TStammTlnDlg d;
    QStringList fragen;
    wennSichtbar(&d, [&] {
        onNextModal([&](QWidget* w) {
            imDialog(qobject_cast<QFileDialog*>(w),
                     ordner.file(QStringLiteral("dateien/stamm_export")), fragen);
        });
        if (xKeys({QStringLiteral("alt+x")})) // "E&xport"
            QTRY_VERIFY_WITH_TIMEOUT(!ui.messages.isEmpty(), kFensterFristMs);
        d.done(QDialog::Rejected); // also when a step failed
    });
    d.exec();
    if (QTest::currentTestFailed())
        return;

    QVERIFY(!QFile::exists(csv + QStringLiteral(".dbf")));
    QCOMPARE(ui.messages, QStringList{QStringLiteral("Meldung: %1\ngespeichert!").arg(dbf)});
    QCOMPARE(ordner.read(QStringLiteral("dateien/stamm_export.csv")), QByteArray("alte csv"));
    QVERIFY(WriteStammTln(2, ordner.file(QStringLiteral("vergleich.dbf"))));
    QCOMPARE(ordner.read(QStringLiteral("dateien/stamm_export.dbf")),
             ordner.read(QStringLiteral("vergleich.dbf")));
    // Each question named the file it was about, with its folder.
    QCOMPARE(fragen.size(), 2);
    QVERIFY2(fragen[0].contains(QDir::toNativeSeparators(csv)), qPrintable(fragen[0]));
    QVERIFY2(fragen[1].contains(QDir::toNativeSeparators(dbf)), qPrintable(fragen[1]));
}

void TestStammTlnX11::imDialog(QFileDialog* d, const QString& ziel, QStringList& fragen) {
    QVERIFY(d);
    QVERIFY(QTest::qWaitForWindowExposed(d, kFensterFristMs));
    QVERIFY(d->directory() != QFileInfo(ziel).dir());
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* typ = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QPushButton* speichern = acceptButton(d);
    QVERIFY(name && typ && speichern);
    QCOMPARE(typ->currentText(), QStringLiteral("csv-Dateii (*.csv)"));

    QVERIFY(xClick(name));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), name, kFensterFristMs);
    QVERIFY(xType(ziel));
    QTRY_COMPARE_WITH_TIMEOUT(name->text(), ziel, kFensterFristMs);
    beantworte(fragen, QMessageBox::No);
    QVERIFY(xKeys({QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(fragen.size(), 1, kFensterFristMs);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), d, // No: the dialog stays
                              kFensterFristMs);

    QVERIFY(xClick(typ));
    QTRY_VERIFY_WITH_TIMEOUT(typ->view()->isVisible(), kFensterFristMs);
    QVERIFY(xKeys({QStringLiteral("Down"), QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(d->selectedNameFilter(), QStringLiteral("QuenTlnStamm(*.dbf)"),
                              kFensterFristMs);
    beantworte(fragen, QMessageBox::Yes);
    QVERIFY(xClick(speichern));
    QTRY_COMPARE_WITH_TIMEOUT(fragen.size(), 2, kFensterFristMs);
}

QTEST_MAIN(TestStammTlnX11)
#include "tst_stammtln_x11.moc"
