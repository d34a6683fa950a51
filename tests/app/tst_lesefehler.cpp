// A data folder whose reads fail partway (a share or a worn stick that answers a
// read reaching some byte with an error): the settings, the master or a list
// fails at a byte in its middle or at its first byte, every time or once (a share
// that reconnects), and a scorer's ordinary session follows through the program's
// own windows: start, a late entrant into the master, open the list, store a
// series, open and close the list's participants, end. Every file then is as it
// was (with the session's changes), or kept byte for byte under the name the user
// was told, and nothing of a participant or a setting is lost. The settings and
// the master may lie elsewhere behind links (a server, a stick), which stay.
#include "FensterBedienung.h"
#include "ListenBuilder.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListX.h"
#include "admin/QuenErgListXTln.h"
#include "admin/QuenStammTln.h"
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
#include <QMenuBar>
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

// The master of 60 participants as the program writes it (its class numbers as
// the club's settings have them).
QByteArray stamm(const TestFolder& ordner) {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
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
    QTest::addColumn<QString>("datei");   // the file whose reads fail; empty: none
    QTest::addColumn<qint64>("bei");      // at this byte of it
    QTest::addColumn<int>("mal");         // so many reads fail; -1: every one
    QTest::addColumn<bool>("verweise");   // settings and master lie behind links
    QTest::addColumn<bool>("bakVerweis"); // "<name>.bak" is a link to nothing
    QTest::newRow("every read whole") << QString() << qint64(-1) << -1 << false << false;
    QTest::newRow("settings, in the middle")
        << kEinstellungen << qint64(7000) << -1 << false << false;
    QTest::newRow("settings, first byte") << kEinstellungen << qint64(0) << -1 << false << false;
    QTest::newRow("master, in the middle") << kStamm << qint64(4096) << -1 << false << false;
    QTest::newRow("master, first byte") << kStamm << qint64(0) << -1 << false << false;
    QTest::newRow("list, in the middle") << kListe << qint64(32768) << -1 << false << false;
    QTest::newRow("list, first byte") << kListe << qint64(0) << -1 << false << false;
    // The file at the end of the links is kept beside itself and written anew
    // there; the links stay.
    QTest::newRow("settings behind links, first byte")
        << kEinstellungen << qint64(0) << -1 << true << false;
    QTest::newRow("master behind links, in the middle")
        << kStamm << qint64(4096) << -1 << true << false;
    // A link to nothing takes the name: the copy gets the next one.
    QTest::newRow("settings, first byte, a link named .bak")
        << kEinstellungen << qint64(0) << -1 << false << true;
    QTest::newRow("master, first byte, a link named .bak")
        << kStamm << qint64(0) << -1 << true << true;
    // A read that fails once and comes whole at the next try is no damaged file.
    QTest::newRow("settings fail once") << kEinstellungen << qint64(0) << 1 << false << false;
    QTest::newRow("master fails once") << kStamm << qint64(4096) << 1 << false << false;
    QTest::newRow("list fails once") << kListe << qint64(32768) << 1 << false << false;
    QTest::newRow("master behind links fails once") << kStamm << qint64(0) << 1 << true << false;
}

void TestLesefehler::sessionOverAFolderWhoseReadsFail() {
    QFETCH(QString, datei);
    QFETCH(qint64, bei);
    QFETCH(int, mal);
    QFETCH(bool, verweise);
    QFETCH(bool, bakVerweis);
#ifdef Q_OS_WIN
    if (verweise || bakVerweis)
        QSKIP("a link is a shortcut file there");
#endif
    TestFolder ordner;
    const QMap<QString, QByteArray> vorher = {
        {kEinstellungen, einstellungen()}, {kStamm, stamm(ordner)}, {kListe, liste()}};
    // Where each file's bytes lie: behind two links ("Quenstd.kfg" names
    // "zwischen/Quenstd.kfg", which names "../ablage/Quenstd.kfg"), or under its name.
    const auto ort = [&](const QString& n) {
        return verweise && n != kListe ? QStringLiteral("ablage/") + n : n;
    };
    if (verweise) {
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("ablage")));
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("zwischen")));
        for (const QString& n : {kEinstellungen, kStamm}) {
            QVERIFY(QFile::link(QStringLiteral("zwischen/") + n, ordner.file(n)));
            QVERIFY(QFile::link(QStringLiteral("../ablage/") + n,
                                ordner.file(QStringLiteral("zwischen/") + n)));
        }
    }
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        ordner.write(ort(it.key()), it.value());
    QCOMPARE(vorher[kListe].size(), 64624);
    const QString bakVerweisName = bakVerweis ? ort(datei) + QStringLiteral(".bak") : QString();
    if (bakVerweis)
        QVERIFY(QFile::link(QStringLiteral("nirgends"), ordner.file(bakVerweisName)));
    RecordingUi ui;
    if (!datei.isEmpty())
        platform::setReadFaultAt(ordner.file(datei), bei, mal);
    const bool unlesbar = !datei.isEmpty() && mal < 0;
    const bool listeGeht = !(unlesbar && datei == kListe);
    const bool stammGeht = !(unlesbar && datei == kStamm);

    // Start; a late entrant typed into the master under the lowest free number.
    ProgrammStarten();
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
    bool stammOffen = false;
    imFenster<TStammTlnDlg>([&](TStammTlnDlg* d) {
        stammOffen = true;
        QTest::keyClick(d, Qt::Key_F4);
        QCOMPARE(d->MaskEditSNr->text(), QString::number(stammGeht ? kTeilnehmer + 1 : 1));
        felder({"", "", QStringLiteral("Nachzügler, Nele")});
        QTest::keyClick(d, Qt::Key_F6);
        QTest::keyClick(d, Qt::Key_F2);
    });
    QVERIFY(waehle(QuenForm1->menuBar(), {"&Stamm", "Teilnehmer"}));
    QVERIFY(stammOffen);
    QVERIFY(aktiviere(QuenForm1));

    // The overview, the list opened with Enter.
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
    QCOMPARE(genannt, unlesbar ? QStringList{ordner.file(datei)} : QStringList());

    // The links stay, each naming the next.
    if (verweise) {
        for (const QString& n : {kEinstellungen, kStamm}) {
            QCOMPARE(QFileInfo(ordner.file(n)).symLinkTarget(),
                     QFileInfo(ordner.file(QStringLiteral("zwischen/") + n)).absoluteFilePath());
            QCOMPARE(QFileInfo(ordner.file(QStringLiteral("zwischen/") + n)).symLinkTarget(),
                     QFileInfo(ordner.file(ort(n))).absoluteFilePath());
            QVERIFY(!QFileInfo(ordner.file(ort(n))).isSymLink());
        }
    }
    if (bakVerweis) {
        QVERIFY(QFileInfo(ordner.file(bakVerweisName)).isSymLink());
        QVERIFY(!QFileInfo::exists(ordner.file(bakVerweisName)));
    }

    // Each file is as it was, or kept whole under the name the message gave it,
    // beside the file at the end of the links.
    QStringList kopien;
    for (const QString& unter : {QStringLiteral("."), QStringLiteral("ablage")})
        for (const QString& k :
             QDir(ordner.file(unter))
                 .entryList({QStringLiteral("*.bak")}, QDir::Files | QDir::System))
            if (QDir::cleanPath(unter + u'/' + k) != bakVerweisName)
                kopien << QDir::cleanPath(unter + u'/' + k);
    const QString kopie =
        ort(datei) + (bakVerweis ? QStringLiteral(".1.bak") : QStringLiteral(".bak"));
    QCOMPARE(kopien, unlesbar && datei != kListe ? QStringList{kopie} : QStringList());
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        const QString& n = it.key();
        const QByteArray jetzt = ordner.read(ort(n));
        if (kopien.contains(ort(n) +
                            (bakVerweis ? QStringLiteral(".1.bak") : QStringLiteral(".bak")))) {
            QCOMPARE(n, datei);
            QCOMPARE(ordner.read(kopie), it.value());
            QVERIFY2(ui.messages.constFirst().text.contains(ordner.file(kopie)),
                     qPrintable(ui.messages.constFirst().text));
            if (n == kStamm) {
                // The master written anew holds the late entrant alone.
                QCOMPARE(jetzt.size(), 322 + 149);
                QVERIFY(jetzt.mid(322).startsWith(
                    "  1Herr" + platform::toWin1252(QStringLiteral("Nachzügler"))));
            }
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
        } else if (n == kStamm) {
            // Every participant as he was, the late entrant after them (the count
            // in the header one more).
            QCOMPARE(jetzt.size(), it.value().size() + 149);
            QCOMPARE(jetzt.left(4), it.value().left(4));
            QCOMPARE(jetzt.mid(4, 4), QByteArray("\x3d\0\0\0", 4));
            QCOMPARE(jetzt.mid(8, it.value().size() - 8), it.value().mid(8));
            QVERIFY(jetzt.mid(it.value().size())
                        .startsWith(" 61Herr" + platform::toWin1252(QStringLiteral("Nachzügler"))));
        } else {
            QCOMPARE(jetzt, it.value());
        }
    }
}

QTEST_MAIN(TestLesefehler)
#include "tst_lesefehler.moc"
