// The folder picker over the platform's folder dialog.
#include "RecordingUi.h"
#include "platform/Bffolder.h"
#include "platform/UiServices.h"

#include <QStandardPaths>
#include <QtTest>

class TestBffolder : public QObject {
    Q_OBJECT
private slots:
    // Installs the recording fake as the UI service, so every Execute in this class goes to m_ui
    // instead of a real dialog. cleanupTestCase removes it again afterwards.
    void initTestCase() { platform::setUiServices(&m_ui); }
    void cleanupTestCase() { platform::setUiServices(nullptr); }
    // Both queues are emptied before each test. That way fileDialogs[0] is the test's own first
    // request, and an answer left queued by one test is never taken by the next.
    void init() {
        m_ui.fileDialogs.clear();
        m_ui.fileNames.clear();
    }

    void folderText_data();
    void folderText();
    void choice();
    void cancel();
    void root();

private:
    RecordingUi m_ui;
};

// A trailing separator is dropped after a folder ("C:\Daten\" gives "C:\Daten") but kept on a bare
// drive root ("C:\" stays). A path starting with two backslashes keeps its trailing one. Forward
// slashes are trimmed like backslashes.
void TestBffolder::folderText_data() {
    QTest::addColumn<QString>("ein");
    QTest::addColumn<QString>("aus");
    QTest::newRow("Laufwerk mit Ordner") << "C:\\Daten\\"
                                         << "C:\\Daten";
    QTest::newRow("Laufwerk allein") << "C:\\"
                                     << "C:\\";
    QTest::newRow("ohne Trenner") << "C:\\Daten"
                                  << "C:\\Daten";
    QTest::newRow("kein Laufwerk") << "\\\\srv\\x\\"
                                   << "\\\\srv\\x\\";
    QTest::newRow("Schrägstrich") << "D:/Quendo/"
                                  << "D:/Quendo";
}

void TestBffolder::folderText() {
    QFETCH(QString, ein);
    QFETCH(QString, aus);
    // The free function and the setter/getter pair must agree, so the text is already normalised
    // when SetSelectedDir stores it.
    QCOMPARE(BffolderDirText(ein), aus);
    TBffolder b;
    b.SetSelectedDir(ein);
    QCOMPARE(b.SelectedDir(), aus);
}

void TestBffolder::choice() {
    TBffolder b;
    b.Title = QStringLiteral("Ordner wählen");
    b.SetSelectedDir(QStringLiteral("/tmp/start"));
    // The queued name is what the fake returns as the user's choice for the next dialog request.
    m_ui.fileNames.enqueue(QStringLiteral("/tmp/gewaehlt"));
    QVERIFY(b.Execute());
    QCOMPARE(b.SelectedDir(), QStringLiteral("/tmp/gewaehlt"));
    QCOMPARE(m_ui.fileDialogs.size(), 1);
    QCOMPARE(m_ui.fileDialogs[0].kind, QStringLiteral("dir"));
    // No Caption is set yet, so Title becomes the dialog's caption.
    QCOMPARE(m_ui.fileDialogs[0].caption, QStringLiteral("Ordner wählen"));
    QCOMPARE(m_ui.fileDialogs[0].dir, QStringLiteral("/tmp/start"));
    // A caption, when set, is the dialog's caption.
    b.Caption = QStringLiteral("Sicherung");
    m_ui.fileNames.enqueue(QStringLiteral("/tmp/x"));
    QVERIFY(b.Execute());
    QCOMPARE(m_ui.fileDialogs[1].caption, QStringLiteral("Sicherung"));
    // The second dialog opens at the folder chosen in the first, so a successful Execute makes the
    // choice the new start folder.
    QCOMPARE(m_ui.fileDialogs[1].dir, QStringLiteral("/tmp/gewaehlt"));
}

void TestBffolder::cancel() {
    TBffolder b;
    b.SetSelectedDir(QStringLiteral("/tmp/alt"));
    // An empty answer stands for a cancelled dialog: Execute returns false and the previously
    // selected folder is kept.
    m_ui.fileNames.enqueue(QString());
    QVERIFY(!b.Execute());
    QCOMPARE(b.SelectedDir(), QStringLiteral("/tmp/alt"));
}

void TestBffolder::root() {
    TBffolder b;
    b.RootDir = rdMyDocuments;
    m_ui.fileNames.enqueue(QString());
    b.Execute();
    // With rdMyDocuments and no selected folder, the dialog opens at the documents location.
    QCOMPARE(m_ui.fileDialogs.last().dir,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The numeric values of these enumerators are pinned, so reordering the enum breaks this
    // check.
    QCOMPARE(int(rdUseSelectedDir), 57);
    QCOMPARE(int(rdComputersNearMe), 56);
    // A root with no path maps to an empty string.
    QCOMPARE(BffolderRootPath(rdCookies), QString());
}

QTEST_MAIN(TestBffolder)
#include "tst_Bffolder.moc"
