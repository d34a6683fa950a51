// The small settings dialogs, driven offscreen: what O&K stores into the
// settings block (and nothing else), that A&bbrechen and Esc store nothing,
// that every opening shows the block afresh, and their help topics.
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "SoundDateien.h"
#include "admin/QuenEinstAnzg.h"
#include "admin/QuenEinstHtml.h"
#include "admin/QuenEinstSoundPfad.h"
#include "admin/QuenEinstVrName.h"
#include "admin/QuenVgAusgaben.h"
#include "admin/QuenVgErgList.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenSounds.h"
#include "platform/Clock.h"
#include "platform/Hilfe.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Copies every byte of the struct, padding included, so a byte comparison catches a change
// anywhere in the block.
QByteArray bild(const _cnfdat& c) {
    return QByteArray(reinterpret_cast<const char*>(&c), sizeof c);
}

// A text field as the program writes it: the bytes, then NULs to the end.
template <std::size_t N> void feld(char (&f)[N], const QByteArray& bytes) {
    // Copies at most N-1 bytes, so the last byte always stays NUL. For example, with N=4 the input
    // "abcdef" becomes "abc" and a NUL.
    std::memset(f, 0, N);
    std::memcpy(f, bytes.constData(), std::min<std::size_t>(bytes.size(), N - 1));
}

// Created in initTestCase and deleted in cleanupTestCase. The Sound case's lambdas in the static
// case list read it.
QTemporaryDir* gSoundOrdner = nullptr;

// Every byte of the block set, the dialogs' fields at valid values.
void fuelleBlock() {
    ResetEinstellungen();
    auto* p = reinterpret_cast<unsigned char*>(&CnfDat);
    // Byte i gets (i*37+11) truncated to 8 bits; for example, i=7 gives 270, which becomes 14. The
    // varied values mean that any field a dialog writes by mistake changes a byte. The fields the
    // dialogs show are then set to valid values.
    for (std::size_t i = 0; i < sizeof CnfDat; ++i)
        p[i] = static_cast<unsigned char>(i * 37 + 11);
    // The literal is split so that the hex escape ends before the 'b'. Otherwise 'b', being a hex
    // digit, would be read as part of the escape.
    feld(CnfDat.VorgabeBezeichnung, "X. \xDC"
                                    "bungsschiessen");
    CnfDat.BeiTlnWechsel = 0;
    CnfDat.TlnNameAnzeigen = 1;
    CnfDat.TlnKlasseAnzeigen = 0;
    CnfDat.JwBerechnung = 1;
    CnfDat.JwSummierung = 0;
    CnfDat.FallweiseKombination = 2;
    CnfDat.VereinsnameAnzeigen = 0;
    CnfDat.NamenReihenfolgeVorgabe = 0;
    feld(CnfDat.DatenpfadAusgaben, "/alt/ausgaben");
    feld(CnfDat.AktivesCssFile, "/alt/aktiv.css");
    CnfDat.CssMitkopieren = 1;
    feld(CnfDat.SoundPfad, "/alt/sounds");
    CnfDat.SoundAnzahl = 0;
    CnfDat.TonEinstellung = 0;
    ZintDat.NamenReihenfolge = 0;
}

// Finds a control by object name. A missing control ends the run with qFatal rather than returning
// null, so callers use the result directly.
template <typename T> T* kind(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("control %s missing", name);
    return w;
}

// Clicks the middle of a button's text, which lies at its leading edge when a
// layout makes the control wider than its text.
void klick(QAbstractButton* b) {
    // With a width of 300 and a hint width of 80, mitte is 40. The click lands at x=40 left to
    // right, and at x=260 right to left.
    const int mitte = std::min(b->width(), b->sizeHint().width()) / 2;
    const int x = b->layoutDirection() == Qt::RightToLeft ? b->width() - mitte : mitte;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x, b->height() / 2));
}
void klickItem(QDialog& d, const char* gruppe, int item) {
    klick(kind<platform::RadioGroup>(d, gruppe)->button(item));
}
// Select-all and Delete clear the old text first, so the typed text replaces it. Key events pass
// through any input limit the control sets.
void tippe(QLineEdit* e, const QString& text) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// One settings dialog under test. ok, abbrechen and hilfeKnopf are button object names, because
// the dialogs name their buttons differently.
struct Fall {
    const char* name;
    QString titel;
    QString hilfe; // empty: the help button does nothing
    // Builds a new dialog on every call, so each test starts from a fresh one.
    std::function<std::unique_ptr<QDialog>()> erzeuge;
    const char* ok;
    const char* abbrechen;
    const char* hilfeKnopf;
    std::function<void(QDialog&, RecordingUi&)> bediene; // changes every control
    // Applied to copies of both blocks, it turns them into what O&K must leave behind.
    std::function<void(_cnfdat&, _zintdat&)> erwartet;   // what O&K stores
};

// Built once. Other tests pick cases by index (1 Ergebniseingabe, 3 Ausgaben, 4 Html, 5 Sound), so
// the order of the entries matters.
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"Bezeichnung", QStringLiteral("Vorgabe Bezeichnung Ergebnislisten"),
         QStringLiteral("Quendo_2026_StammVorgabenBezErglisten.html"),
         [] { return std::make_unique<TQuenVgErgListDlg>(); }, "OKBtn", "CancelBtn", "HelpBtn",
         [](QDialog& d, RecordingUi&) {
             tippe(kind<QLineEdit>(d, "Edit1"), QStringLiteral("Kreismeisterschaft Ä"));
         },
         [](_cnfdat& c, _zintdat&) { feld(c.VorgabeBezeichnung, "Kreismeisterschaft \xC4"); }},
        {"Ergebniseingabe", QStringLiteral("Einstellung Ergebniseingabe"),
         QStringLiteral("Quendo_2031_StammEinstellungenErgeingabe.html"),
         [] { return std::make_unique<TQuenEinstAnzgDlg>(); }, "OKBtn", "CancelBtn", "HelpBtn",
         [](QDialog& d, RecordingUi&) {
             // Each click moves a control away from the value fuelleBlock set. For example,
             // BeiTlnWechsel goes from 0 to item 1, and both checkboxes toggle.
             klickItem(d, "RadioGroup3", 1);
             klick(kind<QCheckBox>(d, "CheckBoxTlnName"));
             klick(kind<QCheckBox>(d, "CheckBoxTlnKlasse"));
             klickItem(d, "RadioGroup1", 0);
             klickItem(d, "RadioGroup2", 2);
             klickItem(d, "RadioGroup4", 0);
         },
         [](_cnfdat& c, _zintdat&) {
             c.BeiTlnWechsel = 1;
             c.TlnNameAnzeigen = 0;
             c.TlnKlasseAnzeigen = 1;
             c.JwBerechnung = 0;
             c.JwSummierung = 2;
             c.FallweiseKombination = 0;
         }},
        {"Vereinsname", QStringLiteral("Einstellung Anzeige Vereinsname"),
         QStringLiteral("Quendo_2032_StammEinstellungenAnzeigeVrname.html"),
         [] { return std::make_unique<TQuenEinstVrNameDlg>(); }, "OKBtn", "CancelBtn", "HelpBtn",
         [](QDialog& d, RecordingUi&) { klick(kind<QCheckBox>(d, "CheckBox1")); },
         [](_cnfdat& c, _zintdat&) { c.VereinsnameAnzeigen = 1; }},
        {"Ausgaben", QStringLiteral("Vorgaben Ausgabe"),
         QStringLiteral("Quendo_2028_StammVorgabenScheibenSortierteAusgaben.html"),
         [] { return std::make_unique<TQuenVgAusgabenDlg>(); }, "OKBtn", "CancelBtn", "HelpBtn",
         [](QDialog& d, RecordingUi& ui) {
             // The directory name is scripted before the button is clicked. The directory dialog
             // must start at the stored path.
             klickItem(d, "RadioGroup1", 1);
             ui.fileNames << QStringLiteral("/neu/ausgaben");
             klick(kind<QPushButton>(d, "Button2"));
             QCOMPARE(ui.fileDialogs.last().kind, QStringLiteral("dir"));
             QCOMPARE(ui.fileDialogs.last().dir, QStringLiteral("/alt/ausgaben"));
         },
         [](_cnfdat& c, _zintdat& z) {
             // This choice is also written into ZintDat.NamenReihenfolge, which the test compares
             // separately.
             c.NamenReihenfolgeVorgabe = 1;
             z.NamenReihenfolge = 1;
             feld(c.DatenpfadAusgaben, "/neu/ausgaben");
         }},
        {"Html", QStringLiteral("Einstellungen Html-Ausgabe"),
         QStringLiteral("Quendo_2045_StammEinstellungenHtml.html"),
         [] { return std::make_unique<TQuenEinstHtmlDlg>(); }, "ButtonOk", "ButtonAbbrechen",
         "ButtonHilfe",
         [](QDialog& d, RecordingUi& ui) {
             // The file name for the open dialog is queued before the click that asks for it.
             ui.fileNames << QStringLiteral("/neu/stil.css");
             klick(kind<QPushButton>(d, "ButtonAktivesCss"));
             QCOMPARE(ui.fileDialogs.last().kind, QStringLiteral("open"));
             QCOMPARE(ui.fileDialogs.last().caption,
                      QStringLiteral("Cascading Style Sheets-File öffnen"));
             QCOMPARE(ui.fileDialogs.last().filter,
                      QStringLiteral("Cascading Style Sheet (*.css)"));
             klick(kind<QCheckBox>(d, "CheckBox1"));
         },
         [](_cnfdat& c, _zintdat&) {
             feld(c.AktivesCssFile, "/neu/stil.css");
             c.CssMitkopieren = 0;
         }},
        {"Sound", QStringLiteral("Sound-Einstgellungen"), QString(),
         [] { return std::make_unique<TQuenEinstSoundPfadDlg>(); }, "ButtonOk", "ButtonAbbrechen",
         "ButtonHilfe1",
         [](QDialog& d, RecordingUi&) {
             // The typed folder holds the two wav files written in initTestCase.
             tippe(kind<QLineEdit>(d, "EditPfadSound"), gSoundOrdner->path());
             klickItem(d, "RadioGroup1", 1);
         },
         [](_cnfdat& c, _zintdat&) {
             feld(c.SoundPfad, gSoundOrdner->path().toLocal8Bit());
             c.TonEinstellung = 1;
             // 2 is the number of sound files written into the folder.
             c.SoundAnzahl = 2;
         }},
    };
    return f;
}

std::unique_ptr<QDialog> zeige(const Fall& fall) {
    auto d = fall.erzeuge();
    d->show();
    // Waits up to kFensterFristMs for the window to be exposed, and aborts the run if it is not.
    if (!QTest::qWaitForWindowExposed(d.get(), kFensterFristMs))
        qFatal("window not shown");
    return d;
}

// Names the first differing byte, so a failure says which field moved.
void vergleiche(const QByteArray& ist, const QByteArray& soll) {
    // Both arrays come from bild of the same struct, so they have the same length.
    for (qsizetype i = 0; i < soll.size(); ++i)
        if (ist.at(i) != soll.at(i))
            QFAIL(qPrintable(QString::asprintf("byte %lld is %d, expected %d", qlonglong(i),
                                               uchar(ist.at(i)), uchar(soll.at(i)))));
}

} // namespace

class TestEinstellungsDialoge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        gSoundOrdner = new QTemporaryDir();
        // Writes two sound files into the temporary folder and fixes the test clock.
        schreibeSounds(gSoundOrdner->path(), {"S_FS.wav", "S_9.wav"});
        platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(9, 5)));
    }
    void cleanupTestCase() {
        delete gSoundOrdner;
        platform::setClockForTests(std::nullopt);
    }
    void init() { fuelleBlock(); }
    // FreigebenSounds runs after each test.
    void cleanup() { FreigebenSounds(); }

    void okStoresItsFieldsOnly_data() {
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("ende"); // "ok", "abbrechen", "esc"
        // Three rows per case, so the six cases give 18 rows.
        for (int i = 0; i < int(faelle().size()); ++i) {
            const char* n = faelle()[i].name;
            QTest::addRow("%s O&K", n) << i << "ok";
            QTest::addRow("%s A&bbrechen", n) << i << "abbrechen";
            QTest::addRow("%s Esc", n) << i << "esc";
        }
    }
    void okStoresItsFieldsOnly() {
        QFETCH(int, fall);
        QFETCH(QString, ende);
        const Fall& f = faelle()[fall];
        RecordingUi ui;
        // vorher keeps the raw block for the reopen check. soll and sollZ become the expected
        // blocks, and they change only on O&K.
        const QByteArray vorher = bild(CnfDat);
        _cnfdat soll = CnfDat;
        _zintdat sollZ = ZintDat;

        auto d = zeige(f);
        QCOMPARE(d->windowTitle(), f.titel);
        f.bediene(*d, ui);
        if (ende == "ok") {
            klick(kind<QPushButton>(*d, f.ok));
            QCOMPARE(d->result(), int(QDialog::Accepted));
            f.erwartet(soll, sollZ);
        } else {
            if (ende == "esc")
                QTest::keyClick(d.get(), Qt::Key_Escape);
            else
                klick(kind<QPushButton>(*d, f.abbrechen));
            QCOMPARE(d->result(), int(QDialog::Rejected));
        }
        QVERIFY(!d->isVisible());
        // Comparing the whole block byte by byte fails on any field that the case does not expect
        // to change.
        vergleiche(bild(CnfDat), bild(soll));
        QCOMPARE(ZintDat.NamenReihenfolge, sollZ.NamenReihenfolge);
        // None of the cases may show a message.
        QVERIFY(ui.messages.isEmpty());

        // The same dialog object is shown again and confirmed untouched. This must give back the
        // original block, so each showing reloads the controls from the block and drops the edits
        // made before cancelling.
        if (ende != "ok") {
            // The next opening shows the block again, not what was typed before.
            d->show();
            klick(kind<QPushButton>(*d, f.ok));
            vergleiche(bild(CnfDat), vorher);
        }
    }

    void beiTlnWechselOutOfRangeIsShownAndStoredAsOne_data() {
        QTest::addColumn<int>("gespeichert");
        QTest::newRow("5") << 5;
        QTest::newRow("255") << 255;
    }
    // An out-of-range value such as 5 shows item 1. Cancelling keeps the raw 5, and O&K stores 1.
    void beiTlnWechselOutOfRangeIsShownAndStoredAsOne() {
        QFETCH(int, gespeichert);
        CnfDat.BeiTlnWechsel = uint8_t(gespeichert);
        auto d = zeige(faelle()[1]);
        auto* gruppe = kind<platform::RadioGroup>(*d, "RadioGroup3");
        QCOMPARE(gruppe->itemIndex(), 1);
        QVERIFY(gruppe->button(1)->isChecked());
        klick(kind<QPushButton>(*d, "CancelBtn"));
        QCOMPARE(int(CnfDat.BeiTlnWechsel), gespeichert);
        d->show();
        klick(kind<QPushButton>(*d, "OKBtn"));
        QCOMPARE(int(CnfDat.BeiTlnWechsel), 1);
    }

    void radioGroupWithoutSelectionKeepsTheStoredByte_data() {
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("wert");
        QTest::newRow("JwBerechnung")
            << 1 << "RadioGroup1" << int(offsetof(_cnfdat, JwBerechnung)) << 7;
        QTest::newRow("JwSummierung")
            << 1 << "RadioGroup2" << int(offsetof(_cnfdat, JwSummierung)) << 3;
        QTest::newRow("FallweiseKombination")
            << 1 << "RadioGroup4" << int(offsetof(_cnfdat, FallweiseKombination)) << 200;
        QTest::newRow("NamenReihenfolgeVorgabe")
            << 3 << "RadioGroup1" << int(offsetof(_cnfdat, NamenReihenfolgeVorgabe)) << 2;
        QTest::newRow("TonEinstellung")
            << 5 << "RadioGroup1" << int(offsetof(_cnfdat, TonEinstellung)) << 255;
    }
    // A value none of the group's items stands for, such as JwBerechnung 7, leaves no button
    // checked (itemIndex -1). O&K then leaves that byte as it was.
    void radioGroupWithoutSelectionKeepsTheStoredByte() {
        QFETCH(int, fall);
        QFETCH(QString, gruppe);
        QFETCH(int, offset);
        QFETCH(int, wert);
        // offset points at a one-byte field, so the value is written and read back as a single
        // byte.
        auto* byte = reinterpret_cast<uint8_t*>(&CnfDat) + offset;
        *byte = uint8_t(wert);
        auto d = zeige(faelle()[fall]);
        auto* g = d->findChild<platform::RadioGroup*>(gruppe);
        QVERIFY(g);
        QCOMPARE(g->itemIndex(), -1);
        klick(kind<QPushButton>(*d, faelle()[fall].ok));
        QCOMPARE(int(*byte), wert);
    }

    void typedTextsStopAtTheirLimit_data() {
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("zeichen");
        QTest::newRow("VorgabeBezeichnung")
            << 0 << "Edit1" << int(offsetof(_cnfdat, VorgabeBezeichnung)) << 99;
        QTest::newRow("DatenpfadAusgaben")
            << 3 << "Edit1" << int(offsetof(_cnfdat, DatenpfadAusgaben)) << 499;
        QTest::newRow("AktivesCssFile")
            << 4 << "EditActvesCssFile" << int(offsetof(_cnfdat, AktivesCssFile)) << 499;
        QTest::newRow("SoundPfad")
            << 5 << "EditPfadSound" << int(offsetof(_cnfdat, SoundPfad)) << 499;
    }
    void typedTextsStopAtTheirLimit() {
        QFETCH(int, fall);
        QFETCH(QString, edit);
        QFETCH(int, offset);
        QFETCH(int, zeichen);
        const Fall& f = faelle()[fall];
        auto d = zeige(f);
        auto* e = d->findChild<QLineEdit*>(edit);
        QVERIFY(e);
        QString lang;
        // Builds zeichen+20 letters cycling from a to z; for example, zeichen 99 gives 119
        // letters. The edit must keep only the first 99.
        for (int i = 0; i < zeichen + 20; ++i)
            lang += QChar('a' + i % 26);
        tippe(e, lang);
        QCOMPARE(e->text(), lang.left(zeichen));
        klick(kind<QPushButton>(*d, f.ok));
        const char* feld = reinterpret_cast<const char*>(&CnfDat) + offset;
        // The stored field must hold exactly those letters followed by a NUL, so zeichen+1 bytes
        // are compared.
        QCOMPARE(QByteArray(feld, zeichen + 1), lang.left(zeichen).toLatin1() + '\0');
    }

    void helpButtonsOpenTheirTopic() {
        QStringList gezeigt;
        platform::setHilfeHookForTests([&](const QString& t) { gezeigt << t; });
        for (const Fall& f : faelle()) {
            gezeigt.clear();
            auto d = zeige(f);
            klick(kind<QPushButton>(*d, f.hilfeKnopf));
            QTest::keyClick(d.get(), Qt::Key_F1);
            // Cases with an empty topic record nothing. All others record their topic twice: once
            // for the button and once for F1.
            QCOMPARE(gezeigt, f.hilfe.isEmpty() ? QStringList() : QStringList({f.hilfe, f.hilfe}));
            QVERIFY(d->isVisible());
            if (!f.hilfe.isEmpty())
                QVERIFY2(QFile::exists(":/help/" + f.hilfe), qPrintable(f.hilfe));
        }
        // Cleared because the hook refers to the local list gezeigt.
        platform::setHilfeHookForTests(nullptr);
    }

    void sampleStyleSheetIsWritten() {
        const QString datei = QStringLiteral("QuenStandard.css");
        QTemporaryDir ordner;
        RecordingUi ui;
        // The scripted answer saves into the temporary folder.
        ui.fileNames << QDir(ordner.path()).filePath(datei);
        const QByteArray vorher = bild(CnfDat);
        auto d = zeige(faelle()[4]);
        klick(kind<QPushButton>(*d, "ButtonMusterCss"));

        QCOMPARE(ui.fileDialogs.size(), 1);
        QCOMPARE(ui.fileDialogs[0].kind, QStringLiteral("save"));
        QCOMPARE(ui.fileDialogs[0].caption, QStringLiteral("Muster-css speichern unter"));
        // The save dialog starts with the file name joined to the stored Ausgaben path.
        QCOMPARE(ui.fileDialogs[0].dir, QStringLiteral("/alt/ausgaben/QuenStandard.css"));
        QCOMPARE(ui.fileDialogs[0].filter, QStringLiteral("CascadingStyleSheed(*.css)"));
        // A name typed without an extension becomes a .css before overwriting is
        // asked; an extension typed stays ("muster.txt" is not "muster.txt.css").
        QCOMPARE(ui.fileDialogs[0].suffix, QStringLiteral("css"));
        QCOMPARE(ui.fileDialogs[0].kept, platform::KeptEnding::Any);
        QVERIFY(ui.messages.isEmpty());
        QFile f(QDir(ordner.path()).filePath(datei));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The written file must match MusterCssText() byte for byte.
        QCOMPARE(f.readAll(), MusterCssText());
        // The sample does not become the active style sheet by itself.
        QCOMPARE(kind<QLineEdit>(*d, "EditActvesCssFile")->text(),
                 QStringLiteral("/alt/aktiv.css"));
        QVERIFY(d->isVisible());
        // Writing the sample leaves the dialog open and the block unchanged.
        vergleiche(bild(CnfDat), vorher);
    }

    void styleSheetExplanationShownWhole() {
        auto d = zeige(faelle()[4]);
        const QLabel* l = kind<QLabel>(*d, "Label1");
        QVERIFY(l->text().endsWith(QStringLiteral("den eigenen Vorstellungen angepasst werden.")));
        // The label must be at least as tall as its text needs at its width, so no line is cut
        // off.
        QVERIFY2(
            l->height() >= l->heightForWidth(l->width()),
            qPrintable(
                QStringLiteral("%1 < %2").arg(l->height()).arg(l->heightForWidth(l->width()))));
    }

    // A regular file named "datei" stands where the folder would be, so the file beneath it cannot
    // be created.
    void sampleStyleSheetFailureIsReported() {
        QTemporaryDir ordner;
        const QString keinOrdner = QDir(ordner.path()).filePath("datei");
        QFile blocker(keinOrdner);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a regular file where a folder should be
        blocker.close();
        RecordingUi ui;
        ui.fileNames << keinOrdner + "/QuenStandard.css";
        auto d = zeige(faelle()[4]);
        klick(kind<QPushButton>(*d, "ButtonMusterCss"));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].title, QStringLiteral("Fehler"));
        QCOMPARE(ui.messages[0].text,
                 QStringLiteral("Fehler beim Erstellen der Datei\nPfad prüfen!"));
        QCOMPARE(ui.messages[0].icon, platform::Icon::None);
        QCOMPARE(ui.messages[0].buttons, platform::Buttons::Ok);
        // After the error, no override cursor is left set.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void sampleStyleSheetCancelledWritesNothing() {
        QTemporaryDir ordner;
        // The start folder is set to the empty temporary folder, so any file written there after
        // the cancel would show up.
        feld(CnfDat.DatenpfadAusgaben, ordner.path().toLocal8Bit());
        RecordingUi ui; // no file name scripted: the user cancels
        auto d = zeige(faelle()[4]);
        klick(kind<QPushButton>(*d, "ButtonMusterCss"));
        QCOMPARE(ui.fileDialogs.size(), 1);
        QVERIFY(ui.messages.isEmpty());
        QVERIFY(QDir(ordner.path()).isEmpty());
    }
};

QTEST_MAIN(TestEinstellungsDialoge)
#include "tst_einstellungsdialoge.moc"
