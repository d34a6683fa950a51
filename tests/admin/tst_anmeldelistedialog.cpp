// The registration list's print dialog, driven offscreen: it shows the stored
// options, "Drucken" stores them (also when the printer choice is cancelled),
// asks for the printer and prints the master titled by where it was opened
// from; "Abbrechen" and Esc store nothing; the help topic follows the opener.
#include "FreshWindows.h"
#include "ModalDriver.h"
#include "PdfLesen.h"
#include "RecordingUi.h"
#include "admin/QuenEinstAnmldListe.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenSortliste.h"
#include "data/QuenStammDaten.h"
#include "platform/Hilfe.h"
#include "platform/PrintCanvas.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <optional>

namespace {

// Sets up stammdata participant slot nr. The slot is emptied first so that no data from an earlier
// test survives. Only the number and the name are then set.
void teilnehmer(int nr, const char* name) {
    _tln2& t = StammTln[nr];
    TlnSlotLeeren(t);
    t.TlnNr = nr;
    platform::toFeld(t.Name, QString::fromUtf8(name));
}

} // namespace

// Each test function builds its own dialog on the stack. The dialog reads the settings and result
// blocks while it runs, so each test first sets the fields it depends on.
class TestAnmeldelisteDialog : public QObject {
    Q_OBJECT
    std::optional<FreshWindows> m_frisch;
    QString m_pdf;

private slots:
    void init() {
        // emplace destroys the previous FreshWindows before building a new one, so each test
        // function gets its own instance.
        m_frisch.emplace();
        teilnehmer(3, "Zorn, Udo");
        teilnehmer(8, "Abel, Max");
        // Printing goes to this PDF. The checks with QFile::exists expect the file to be missing
        // until the dialog prints.
        m_pdf = pdfPfad(QStringLiteral("anmeldeliste-dialog.pdf"));
        druckeInPdf(m_pdf);
    }

    void showsTheStoredOptions_data() {
        QTest::addColumn<int>("orientierung");
        QTest::addColumn<int>("sortierung");
        QTest::newRow("Hochformat, Nummern") << 0 << 0;
        QTest::newRow("Querformat, Namen") << 1 << 1;
    }
    // The stored bytes pick the checked radio buttons. For the values 0 and 1, itemIndex equals
    // the stored value.
    void showsTheStoredOptions() {
        QFETCH(int, orientierung);
        QFETCH(int, sortierung);
        CnfDat.AnmeldelisteOrientierung = static_cast<uint8_t>(orientierung);
        CnfDat.AnmeldelisteSortierung = static_cast<uint8_t>(sortierung);
        TQuenEinstAnmldListeDlg d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Einstellungen für Ausdruck Anmeldeliste"));
        QCOMPARE(d.RadioGroupOr->title(), QStringLiteral("Orientierung"));
        QCOMPARE(d.RadioGroupOr->button(0)->text(), QStringLiteral("Hochformat"));
        QCOMPARE(d.RadioGroupOr->button(1)->text(), QStringLiteral("Querformat"));
        QCOMPARE(d.RadioGroupSort->title(), QStringLiteral("Sortierung"));
        QCOMPARE(d.RadioGroupSort->button(0)->text(), QStringLiteral("nach Stamm-Nummern"));
        QCOMPARE(d.RadioGroupSort->button(1)->text(), QStringLiteral("alphabetisch nach Namen"));
        QCOMPARE(d.OKBtn->text(), QStringLiteral("Drucken"));
        QVERIFY(d.OKBtn->isDefault());
        QCOMPARE(d.CancelBtn->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(d.ButtonHilfe->text(), QStringLiteral("&Hilfe"));
        QCOMPARE(d.RadioGroupOr->itemIndex(), orientierung);
        QCOMPARE(d.RadioGroupSort->itemIndex(), sortierung);
        // Saves a grab of the dialog as a PNG next to the PDF. No check reads it.
        d.grab().save(pdfPfad(QStringLiteral("anmeldeliste-dialog.png")));
        d.close();
    }

    void printStoresAndPrints_data() {
        QTest::addColumn<int>("quelle");
        QTest::addColumn<bool>("drucker"); // the answer of the print dialog
        QTest::addColumn<QString>("titel");
        // quelle 0 gives the bare title. quelle 1 appends the Kopfzeile set in the test, giving
        // "Anmeldeliste Kreismeisterschaft 2026". In the cancelled row the title is never read.
        QTest::newRow("Hauptfenster") << 0 << true << "Anmeldeliste";
        QTest::newRow("Ergebnisliste") << 1 << true << "Anmeldeliste Kreismeisterschaft 2026";
        QTest::newRow("Drucker abgebrochen") << 0 << false << "";
    }
    void printStoresAndPrints() {
        QFETCH(int, quelle);
        QFETCH(bool, drucker);
        QFETCH(QString, titel);
        // The opener is read from ZintDat, and the Kopfzeile is the text that row 1 expects in its
        // title.
        ZintDat.AnmeldelisteQuelle = static_cast<uint8_t>(quelle);
        platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Kreismeisterschaft 2026"));
        RecordingUi ui;
        // Queues the single answer for the one print dialog that "Drucken" opens.
        ui.printAnswers << drucker;
        TQuenEinstAnmldListeDlg d;
        d.show();
        QTest::mouseClick(d.RadioGroupOr->button(1), Qt::LeftButton);
        QTest::mouseClick(d.RadioGroupSort->button(1), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Return); // "Drucken" is the default button

        // The dialog is accepted and the options are stored even when the printer choice is
        // cancelled. So storing happens before the printer is asked, and it does not depend on the
        // answer. The sort list is left empty in both cases.
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ui.printDialogs, 1);
        QCOMPARE(CnfDat.AnmeldelisteOrientierung, uint8_t(1));
        QCOMPARE(CnfDat.AnmeldelisteSortierung, uint8_t(1));
        QVERIFY(Sortliste.empty());
        // The PDF exists exactly when the print dialog was answered with true.
        QCOMPARE(QFile::exists(m_pdf), drucker);
        if (!drucker)
            return;
        // A stored orientation of 1 shows up as Landscape on the shared printer.
        QCOMPARE(platform::printer().pageLayout().orientation(), QPageLayout::Landscape);
        const QString seite = pdfSeiten(m_pdf).value(0);
        // The title must stand on its own line: either at the start of the text or after a
        // newline, and followed only by whitespace up to a newline.
        QVERIFY(seite.contains(QRegularExpression(QStringLiteral("(^|\\n)") + titel + "\\s*\\n")));
        // by name: Abel (8) before Zorn (3), then the next free number 9
        QVERIFY(seite.contains(QRegularExpression(QStringLiteral(
            "\\n\\s*8\\s+Abel, Max[^\\n]*\\n\\s*3\\s+Zorn, Udo[^\\n]*\\n\\s*9\\s*\\n"))));
    }

    void cancelStoresNothing_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Esc") << true;
    }
    // Querformat is clicked before cancelling. The later comparison with 0 therefore shows the
    // click was not stored, provided the block starts the test at 0.
    void cancelStoresNothing() {
        QFETCH(bool, esc);
        RecordingUi ui;
        TQuenEinstAnmldListeDlg d;
        d.show();
        QTest::mouseClick(d.RadioGroupOr->button(1), Qt::LeftButton);
        if (esc)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(CnfDat.AnmeldelisteOrientierung, uint8_t(0));
        QCOMPARE(ui.printDialogs, 0);
        QVERIFY(!QFile::exists(m_pdf));
    }

    void helpFollowsWhereItWasOpened_data() {
        QTest::addColumn<int>("quelle");
        QTest::addColumn<QString>("thema");
        QTest::newRow("Hauptfenster") << 0 << "Quendo_2022_StammDruckenAnmeldeliste.html";
        QTest::newRow("Ergebnisliste") << 1 << "Quendo_2150_ErgebnislisteAnmeldeliste.html";
    }
    void helpFollowsWhereItWasOpened() {
        QFETCH(int, quelle);
        QFETCH(QString, thema);
        QStringList gezeigt;
        // The hook records each help topic instead of opening help.
        platform::setHilfeHookForTests([&](const QString& t) { gezeigt << t; });
        ZintDat.AnmeldelisteQuelle = static_cast<uint8_t>(quelle);
        TQuenEinstAnmldListeDlg d;
        d.show();
        // F1 goes to the active window, so the dialog must be active before the key is sent.
        QVERIFY(waitUntilActive(&d));
        QTest::mouseClick(d.ButtonHilfe, Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_F1);
        // The hook is cleared before leaving, because the lambda refers to the local list gezeigt.
        platform::setHilfeHookForTests({});
        // The button and F1 each ask for the same topic once, so the topic appears twice.
        QCOMPARE(gezeigt, (QStringList{thema, thema}));
        QVERIFY(d.isVisible());
        // The topic must also exist as a Qt resource under :/help/.
        QVERIFY(QFile::exists(QStringLiteral(":/help/") + thema));
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnmeldelisteDialog)
#include "tst_anmeldelistedialog.moc"
