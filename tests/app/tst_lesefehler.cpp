// A data folder whose reads fail partway (a share or a worn stick that answers a
// read reaching some byte with an error): the settings, the master or a list
// fails at a byte in its middle or at its first byte, and a scorer's ordinary
// session follows through the program's own windows: start, open the list, store
// a series, open and close the list's participants, end. Every file then is as it
// was, or kept byte for byte under the name the user was told, and nothing of a
// participant or a setting is lost.
#include "FensterBedienung.h"
#include "ListenBuilder.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListX.h"
#include "admin/QuenErgListXTln.h"
#include "app/QuenAMain.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "scoring/QuenErgListXErgebniseingabe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>

namespace {

const QString kEinstellungen = QStringLiteral("Quenstd.kfg");
const QString kStamm = QStringLiteral("QuenStammTln.dbf");
const QString kListe = QStringLiteral("Ze990101.erg");
constexpr int kTeilnehmer = 60;

// A club's settings with their second half set apart from the defaults (output
// and sound folders, shot colours, a print profile), so a file read short shows.
QByteArray einstellungen() {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    platform::toFeld(CnfDat.AnwenderName, QStringLiteral("SV Lesefehler"));
    CnfDat.Maschinentyp = 4;
    platform::toFeld(CnfDat.DatenpfadAusgaben, QStringLiteral("/ausgaben/des/vereins"));
    platform::toFeld(CnfDat.SoundPfad, QStringLiteral("/klaenge/des/vereins"));
    for (uint32_t k = 0; k < 12; ++k)
        CnfDat.SchussFarben[k] = 0x102030 + k;
    platform::toFeld(CnfDat.Druckprofile[4].Profilname, QStringLiteral("Vereinsprofil"));
    const QByteArray bild(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
    ResetEinstellungen();
    return bild;
}

// The bytes with [pos, pos + n) left out.
QByteArray ohne(const QByteArray& d, std::size_t pos, std::size_t n) {
    return d.left(qsizetype(pos)) + d.mid(qsizetype(pos + n));
}

QString name(int nr) {
    return QStringLiteral("Teilnehmer %1, Nr").arg(nr);
}

// The master of 60 participants as the program writes it.
QByteArray stamm(const TestFolder& ordner) {
    ResetStammTln();
    for (int nr = 1; nr <= kTeilnehmer; ++nr)
        StammTln[nr] = fixture::stammTln(fixture::Tln(nr, name(nr)).mitVerein("SV"));
    const QString pfad = ordner.file(QStringLiteral("stamm.tmp"));
    if (WriteStammTln(2, pfad) != 1)
        return QByteArray();
    const QByteArray d = ordner.read(QStringLiteral("stamm.tmp"));
    QFile::remove(pfad);
    ResetStammTln();
    return d;
}

// A list of the same 60 participants with one ring target.
QByteArray liste() {
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    platform::toFeld(kopf.Scheiben[0].Scheibenname, QStringLiteral("Luftgewehr"));
    kopf.Scheiben[0].Anwaehlbar = 1;
    kopf.Scheiben[0].SchussProScheibe = 1;
    kopf.Scheiben[0].JwSerien = 4;
    kopf.Scheiben[0].Teilergrenze = 500;
    for (_kombi& k : kopf.Scheiben[0].Kombinationen)
        k = {-1, {}, 100};
    kopf.SatzAnzahl = kTeilnehmer;
    std::vector<_ergsatz> saetze;
    for (int nr = 1; nr <= kTeilnehmer; ++nr)
        saetze.push_back(fixture::ergSatz(fixture::Tln(nr, name(nr)).mitVerein("SV")));
    return fixture::ergListe(kopf, saetze);
}

} // namespace

class TestLesefehler : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void sessionOverAFolderWhoseReadsFail_data();
    void sessionOverAFolderWhoseReadsFail();
};

void TestLesefehler::cleanup() {
    platform::setReadFaultAt(QString(), -1);
    ProgrammBeenden();
}

void TestLesefehler::sessionOverAFolderWhoseReadsFail_data() {
    QTest::addColumn<QString>("datei"); // the file whose reads fail; empty: none
    QTest::addColumn<qint64>("bei");    // at this byte of it
    QTest::newRow("every read whole") << QString() << qint64(-1);
    QTest::newRow("settings, in the middle") << kEinstellungen << qint64(7000);
    QTest::newRow("settings, first byte") << kEinstellungen << qint64(0);
    QTest::newRow("master, in the middle") << kStamm << qint64(4096);
    QTest::newRow("master, first byte") << kStamm << qint64(0);
    QTest::newRow("list, in the middle") << kListe << qint64(32768);
    QTest::newRow("list, first byte") << kListe << qint64(0);
}

void TestLesefehler::sessionOverAFolderWhoseReadsFail() {
    QFETCH(QString, datei);
    QFETCH(qint64, bei);
    TestFolder ordner;
    const QMap<QString, QByteArray> vorher = {
        {kEinstellungen, einstellungen()}, {kStamm, stamm(ordner)}, {kListe, liste()}};
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        ordner.write(it.key(), it.value());
    QCOMPARE(vorher[kListe].size(), 64624);
    RecordingUi ui;
    if (!datei.isEmpty())
        platform::setReadFaultAt(ordner.file(datei), bei);
    const bool listeGeht = datei != kListe;

    // Start, the overview, the list opened with Enter.
    ProgrammStarten();
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
    bool listeOffen = false;
    bool teilnehmerOffen = false;
    imFenster<TFormErgebnisListen>([&](TFormErgebnisListen* o) {
        QCOMPARE(o->ListView1->topLevelItemCount(), 1);
        if (listeGeht) {
            imFenster<TQuenErgListDlg>([&](TQuenErgListDlg* l) {
                listeOffen = true;
                QCOMPARE(ErgebnisListe.Count(), kTeilnehmer);
                // A series for the first participant, stored on to the next.
                imFenster<TQuenErgListXErgebniseingabeDlg>([](TQuenErgListXErgebniseingabeDlg* e) {
                    QCOMPARE(fokus(), e->EditSNr);
                    felder({"1"});
                    // With a machine set (the defaults) the target comes first.
                    if (fokus() == e->ComboBoxScheiben)
                        felder({""});
                    QCOMPARE(fokus(), e->Feld(0, 0));
                    felder({"95"});
                    QTest::keyClick(e, Qt::Key_F9); // stored, on to the next number
                    QCOMPARE(fokus(), e->EditSNr);
                    QTest::keyClick(fokus(), Qt::Key_Escape);
                });
                QTest::keyClick(l, Qt::Key_F3);
                // The list's participants, opened and closed.
                imFenster<TQuenErgListXTlnDlg>([&](TQuenErgListXTlnDlg* t) {
                    teilnehmerOffen = true;
                    QTest::keyClick(t, Qt::Key_F2);
                });
                QVERIFY(aktiviere(l));
                QTest::keyClick(l, Qt::Key_F9);
                QVERIFY(aktiviere(l));
                QTest::keyClick(l, Qt::Key_F2);
            });
        }
        QTest::keyClick(o->ListView1, Qt::Key_Return);
        QVERIFY(aktiviere(o));
        QTest::keyClick(o, Qt::Key_F2);
    });
    QTest::mouseClick(QuenForm1->ToolButton2, Qt::LeftButton);
    QCOMPARE(listeOffen, listeGeht);
    QCOMPARE(teilnehmerOffen, listeGeht);
    QuenForm1->ActionEnde->trigger();
    ProgrammBeenden();
    platform::setReadFaultAt(QString(), -1);

    // The user was told of the file that could not be read, and of no other.
    QStringList genannt;
    for (const RecordingUi::Message& m : ui.messages) {
        QCOMPARE(m.title, QStringLiteral("Fehler"));
        QVERIFY2(m.text.startsWith(QStringLiteral("Fehler beim Einlesen der Datei\n")),
                 qPrintable(m.text));
        genannt << m.text.section(u'\n', 1, 1);
    }
    QCOMPARE(genannt, datei.isEmpty() ? QStringList() : QStringList{ordner.file(datei)});

    // Each file is as it was, or kept whole under the name the message gave it.
    const QStringList kopien = QDir(ordner.path()).entryList({QStringLiteral("*.bak")});
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        const QString& n = it.key();
        const QByteArray jetzt = ordner.read(n);
        if (kopien.contains(n + QStringLiteral(".bak"))) {
            QCOMPARE(n, datei);
            QCOMPARE(ordner.read(n + QStringLiteral(".bak")), it.value());
            QVERIFY(ui.messages.constFirst().text.contains(ordner.file(n + ".bak")));
        } else if (n == kListe && listeGeht) {
            // The stored series is the list's one change.
            QCOMPARE(jetzt.size(), it.value().size());
            const auto* satz = reinterpret_cast<const _ergsatz*>(jetzt.constData() + 1984);
            QCOMPARE(satz->Bloecke[0].Serien[0], 95);
            QCOMPARE(ohne(jetzt, 1984 + offsetof(_ergsatz, Bloecke), sizeof(_ergblock)),
                     ohne(it.value(), 1984 + offsetof(_ergsatz, Bloecke), sizeof(_ergblock)));
        } else if (n == kEinstellungen) {
            // Result entry stores where the name window stands.
            QCOMPARE(ohne(jetzt, offsetof(_cnfdat, NameFensterPosition),
                          sizeof CnfDat.NameFensterPosition),
                     ohne(it.value(), offsetof(_cnfdat, NameFensterPosition),
                          sizeof CnfDat.NameFensterPosition));
        } else {
            QCOMPARE(jetzt, it.value());
        }
    }
    QCOMPARE(kopien.size(), datei == kEinstellungen ? 1 : 0);
}

QTEST_MAIN(TestLesefehler)
#include "tst_lesefehler.moc"
