// The sound settings dialog: its test buttons load the typed folder and play
// the right sound, O&K loads the chosen folder afresh, and the folder browser's
// choice is taken as the program needs it.
#include "ModalDriver.h"
#include "RecordingSound.h"
#include "RecordingUi.h"
#include "SoundDateien.h"
#include "admin/QuenEinstSoundPfad.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenSounds.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Focuses the field and selects its whole text with Ctrl+A, so the typed text replaces what stood
// there instead of being added to it, and every key passes through the widget's own key handling.
void tippe(QLineEdit* e, const QString& text) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
}

} // namespace

class TestSoundPfad : public QObject {
    Q_OBJECT
private slots:
    // Each row starts from reset settings and empty sound tables; cleanup frees the tables again,
    // so sounds loaded by one test are not there for the next.
    void init() {
        ResetEinstellungen();
        FreigebenSounds();
    }
    void cleanup() { FreigebenSounds(); }

    // knopf is the object name of the test button to click, dateien the sound files put into the
    // typed folder, gespielt the file whose content must be the only sound played, and ton the
    // radio index expected after the click; for example "ring 9.5" clicks ButtonZR, expects
    // S_9_5.wav and index 1.
    void testButtonPlaysItsSound_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("gespielt"); // empty: nothing is played
        QTest::addColumn<int>("ton");
        QTest::newRow("ring 9") << "ButtonGR" << alleSoundNamen() << "S_9.wav" << 0;
        QTest::newRow("ring 9.5") << "ButtonZR" << alleSoundNamen() << "S_9_5.wav" << 1;
        QTest::newRow("ring 9, empty folder") << "ButtonGR" << QStringList() << "" << 0;
        QTest::newRow("ring 9.5, empty folder") << "ButtonZR" << QStringList() << "" << 1;
        QTest::newRow("ring 9, only the miss sound")
            << "ButtonGR" << QStringList{"S_FS.wav"} << "" << 0;
        QTest::newRow("ring 9.5, whole rings only")
            << "ButtonZR" << alleSoundNamen().mid(101) << "" << 1;
    }
    void testButtonPlaysItsSound() {
        QFETCH(QString, knopf);
        QFETCH(QStringList, dateien);
        QFETCH(QString, gespielt);
        QFETCH(int, ton);
        // The tables hold another folder's sounds: a test must not play those.
        QTemporaryDir alt;
        // A second folder with all sounds, its ring files and S_9_5.wav resized to 30 bytes, is
        // loaded into the tables and stored as the setting, so that the dialog starts with an
        // older folder already in place.
        schreibeSounds(alt.path(), alleSoundNamen());
        for (int r = 1; r <= 10; ++r)
            QFile::resize(QDir(alt.path()).filePath(QString::asprintf("S_%d.wav", r)), 30);
        QFile::resize(QDir(alt.path()).filePath("S_9_5.wav"), 30);
        CnfDat.SoundAnzahl = uint8_t(LadeSounds(alt.path()));
        platform::toFeld(CnfDat.SoundPfad, alt.path());
        // The stored tone starts on the other button (ton 0 gives setting 1), so the check after
        // the click proves the button itself moved the radio group.
        CnfDat.TonEinstellung = uint8_t(1 - ton);
        // A raw byte copy of the whole settings record; after Cancel it must match exactly, so any
        // stored change to path, count or tone fails the test.
        const QByteArray vorher(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);

        QTemporaryDir ordner;
        schreibeSounds(ordner.path(), dateien);
        RecordingSound sound;
        TQuenEinstSoundPfadDlg d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
        QCOMPARE(d.RadioGroup1->itemIndex(), 1 - ton);
        tippe(d.EditPfadSound, ordner.path());
        QTest::mouseClick(d.findChild<QPushButton*>(knopf), Qt::LeftButton);

        // Only the clicked button's sound may be recorded; with an empty folder, or one lacking
        // that ring's file, nothing at all is played.
        QCOMPARE(sound.played, gespielt.isEmpty() ? QList<QByteArray>()
                                                  : QList<QByteArray>{soundInhalt(gespielt)});
        QCOMPARE(d.RadioGroup1->itemIndex(), ton);
        QVERIFY(d.isVisible());
        // The tables now hold the tested folder; the settings wait for O&K.
        QCOMPARE(SoundFehlschuss,
                 dateien.contains("S_FS.wav") ? soundInhalt("S_FS.wav") : QByteArray());
        QTest::mouseClick(d.ButtonAbbrechen, Qt::LeftButton);
        // Cancel must leave every byte of the settings as they were before the dialog opened.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat), vorher);
    }

    void okLoadsTheFolderAfresh() {
        // A test of a full folder filled the tables while SoundAnzahl stayed 0.
        QTemporaryDir voll;
        schreibeSounds(voll.path(), alleSoundNamen());
        QTemporaryDir wenig;
        schreibeSounds(wenig.path(), {"S_FS.wav", "S_10_0.wav"});
        RecordingSound sound;
        TQuenEinstSoundPfadDlg d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
        tippe(d.EditPfadSound, voll.path());
        QTest::mouseClick(d.ButtonGR, Qt::LeftButton);
        // The test click loaded the full folder but left the stored count at the value from init.
        QCOMPARE(CnfDat.SoundAnzahl, uint8_t(0));

        tippe(d.EditPfadSound, wenig.path());
        // O&K with the small folder typed must reload from that folder: the count becomes 2 for
        // its two files, and the ring 9 and 9.5 entries are empty again although the full folder
        // had filled them.
        QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(platform::fromFeld(CnfDat.SoundPfad), wenig.path());
        QCOMPARE(CnfDat.SoundAnzahl, uint8_t(2));
        QCOMPARE(CnfDat.TonEinstellung, uint8_t(0));
        QCOMPARE(SoundRingZehntel[10][0], soundInhalt("S_10_0.wav"));
        QVERIFY(SoundRing[9].isEmpty());
        QVERIFY(SoundRingZehntel[9][5].isEmpty());
    }

    void folderChoice_data() {
        QTest::addColumn<QString>("gewaehlt"); // empty: the user cancels
        QTest::addColumn<QString>("feld");
        // The root "/" stays as it is, while a drive root loses its trailing separator in either
        // form, so "C:/" and "C:\" both give "C:".
        QTest::newRow("root stays") << "/"
                                    << "/";
        QTest::newRow("folder") << "/home/verein/sounds"
                                << "/home/verein/sounds";
        QTest::newRow("drive root") << "C:/"
                                    << "C:";
        QTest::newRow("drive root, backslash") << "C:\\"
                                               << "C:";
        // With no name queued the browser yields nothing, and the field keeps the path stored
        // before.
        QTest::newRow("cancelled") << ""
                                   << "/vorher";
    }
    void folderChoice() {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, feld);
        platform::toFeld(CnfDat.SoundPfad, QStringLiteral("/vorher"));
        RecordingUi ui;
        if (!gewaehlt.isEmpty())
            ui.fileNames << gewaehlt;
        TQuenEinstSoundPfadDlg d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, kFensterFristMs));
        QTest::mouseClick(d.ButtonSoundPfad, Qt::LeftButton);
        // Exactly one directory chooser opens, with this caption.
        QCOMPARE(ui.fileDialogs.size(), 1);
        QCOMPARE(ui.fileDialogs[0].kind, QStringLiteral("dir"));
        QCOMPARE(ui.fileDialogs[0].caption,
                 QStringLiteral("Verzeichnis der Sound-Dateien auswählen"));
        QCOMPARE(d.EditPfadSound->text(), feld);
        // O&K stores the field's text as shown, so the setting matches the field in every row.
        QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
        QCOMPARE(platform::fromFeld(CnfDat.SoundPfad), feld);
    }
};

QTEST_MAIN(TestSoundPfad)
#include "tst_soundpfad.moc"
