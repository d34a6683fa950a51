// The participants master and the participants of the open list under a window
// manager (openbox), typed as a scorer types through the X server: where the
// program puts the focus into a field holding a text (the number it proposes, the
// name shown, the number a box refused), what the scorer types replaces that text.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "admin/QuenErgListXTln.h"
#include "admin/QuenStammTln.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "platform/TextCodec.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>
#include <optional>

using fixture::Tln;

namespace {

const QString kListe = QStringLiteral("Ze260307.erg");

// The field has the keyboard focus of the X server's focused window: the next
// key typed goes there.
bool imFokus(QWidget* feld) {
    return feld->window()->isActiveWindow() && QApplication::focusWidget() == feld;
}

// Keys by their X names ("Tab", "F6") and texts typed character by character,
// in the order given.
bool tippeFolge(const QStringList& folge) {
    static const QRegularExpression taste(QStringLiteral("^(Tab|F[0-9]+)$"));
    for (const QString& s : folge)
        if (!(taste.match(s).hasMatch() ? xKeys({s}) : xType(s)))
            return false;
    return true;
}

// Opens the window `d`, whose list has the focus first, types `folge` into it as
// the scorer does and closes it with F2 (the window takes the keys in order).
template <class Fenster> void tippeUndSchliesse(Fenster& d, const QStringList& folge) {
    wennSichtbar(&d, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(d.ListView1), kFensterFristMs);
        QVERIFY(tippeFolge(folge + QStringList{"F2"}));
        QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), kFensterFristMs);
    });
    d.exec();
}

// Answers the next box with Enter, as the scorer does once it shows, and keeps
// its text.
void bestaetigeBox(QStringList& texte) {
    onNextModal([&texte](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        texte << box->text();
        QVERIFY(waitUntilActive(box));
        QVERIFY(xKeys({QStringLiteral("Return")}));
    });
}

// The participant numbers the master file holds, and the master as it was.
QList<int> nummernInDatei(std::array<QString, kStammSlots>* namen) {
    const TStammTabelle vorher = StammTln;
    ResetStammTln();
    QList<int> nummern;
    if (ReadStammTlnDbf(ZintDat.StammDbfPfad) == 1)
        for (int nr = 1; nr < kStammSlots; ++nr)
            if (StammTln[nr].TlnNr > 0) {
                nummern << nr;
                (*namen)[static_cast<std::size_t>(nr)] = platform::fromFeld(StammTln[nr].Name);
            }
    StammTln = vorher;
    return nummern;
}

} // namespace

class TestParticipantFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void masterTypedOverWhatTheWindowShows_data();
    void masterTypedOverWhatTheWindowShows();
    void listTypedOverWhatTheWindowShows_data();
    void listTypedOverWhatTheWindowShows();
    void listNumberTypedAgainAfterItsBox_data();
    void listNumberTypedAgainAfterItsBox();

private:
    void listeSchreiben(const std::vector<_ergsatz>& saetze);
    std::vector<_ergsatz> listenSaetze() const;

    std::optional<WindowManager> m_wm;
    std::optional<TestFolder> m_dir;
    std::optional<FreshWindows> m_frisch;
};

void TestParticipantFocus::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
    m_wm.emplace();
    QVERIFY2(m_wm->manages(), qPrintable(m_wm->fehler()));
}

void TestParticipantFocus::cleanupTestCase() {
    m_wm.reset();
}

void TestParticipantFocus::init() {
    m_dir.emplace();
    m_frisch.emplace();
    CnfDat.VereinsnameAnzeigen = 1;
    ZintDat.AnwenderNameKopie = QStringLiteral("SV Test");
    ZintDat.StammDbfPfad = m_dir->file(QStringLiteral("QuenStammTln.dbf"));
    ZintDat.ErgDateiPfad = m_dir->file(kListe);
}

void TestParticipantFocus::cleanup() {
    m_frisch.reset();
    m_dir.reset();
}

void TestParticipantFocus::listeSchreiben(const std::vector<_ergsatz>& saetze) {
    ErgKopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    m_dir->write(kListe, fixture::ergListe(ErgKopf, saetze));
    ErgebnisListe.Clear();
    for (std::size_t i = 0; i < saetze.size(); ++i)
        ErgebnisListe.Add(saetze[i], static_cast<int>(i));
}

// Adler (3) and Zorn (13), the list the participants window opens on.
std::vector<_ergsatz> TestParticipantFocus::listenSaetze() const {
    _ergsatz a = fixture::ergSatz(Tln(3, "Adler, Anna", 1).mitVerein("SV A").mitKlasse(1));
    a.Bloecke[0].Serien[0] = 95;
    const _ergsatz z = fixture::ergSatz(Tln(13, "Zorn, Zeno").mitVerein("SV Z").mitKlasse(4));
    return {a, z};
}

void TestParticipantFocus::masterTypedOverWhatTheWindowShows_data() {
    QTest::addColumn<QStringList>("folge");  // keys and texts after the window opened
    QTest::addColumn<QList<int>>("nummern"); // the participants in the file afterwards
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("name");
    // The master holds 2 and 5: "Neuer Eintrag" proposes 1.
    QTest::newRow("Neuer Eintrag: the number typed over the proposal")
        << QStringList{"F4", "10", "Tab", "Tab", "Neu, Nora", "F6"} << QList<int>{2, 5, 10} << 10
        << "Neu, Nora";
    QTest::newRow("Bearbeiten: the name typed over the one shown")
        << QStringList{"F5", "Berg, Bert", "F6"} << QList<int>{2, 5} << 2 << "Berg, Bert";
}

// The scorer opens the master and types what the window asks for; the master file
// holds the participant under the number and the name he typed.
void TestParticipantFocus::masterTypedOverWhatTheWindowShows() {
    QFETCH(QStringList, folge);
    QFETCH(QList<int>, nummern);
    QFETCH(int, nr);
    QFETCH(QString, name);
    StammTln[2] = fixture::stammTln(Tln(2, "Berg, Bernd").mitVerein("SV B"));
    StammTln[5] = fixture::stammTln(Tln(5, "Ernst, Emil").mitAdresse("Weg 1", "12345", "Ort"));
    QVERIFY(WriteStammTln(2, ZintDat.StammDbfPfad));

    TStammTlnDlg d;
    tippeUndSchliesse(d, folge);
    if (QTest::currentTestFailed())
        return;
    std::array<QString, kStammSlots> namen;
    QCOMPARE(nummernInDatei(&namen), nummern);
    QCOMPARE(namen[static_cast<std::size_t>(nr)], name);
}

void TestParticipantFocus::listTypedOverWhatTheWindowShows_data() {
    QTest::addColumn<QStringList>("folge");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("verein");
    // "Neuer Eintrag" proposes 14 and keeps what Adler's row showed.
    QTest::newRow("Neuer Eintrag: the number typed over the proposal")
        << QStringList{"F4", "20", "Tab", "Tab", "Neu, Nora", "F6"} << 20 << "Neu, Nora"
        << "SV A";
    QTest::newRow("Bearbeiten: the name typed over the one shown")
        << QStringList{"F5", "Adler, Anton", "F6"} << 3 << "Adler, Anton"
        << "SV A";
}

// The scorer types into the list's participants window; the list file, written
// when the window closes, holds the participant under the number and the name he
// typed.
void TestParticipantFocus::listTypedOverWhatTheWindowShows() {
    QFETCH(QStringList, folge);
    QFETCH(int, nr);
    QFETCH(QString, name);
    QFETCH(QString, verein);
    std::vector<_ergsatz> saetze = listenSaetze();
    listeSchreiben(saetze);

    TQuenErgListXTlnDlg d;
    tippeUndSchliesse(d, folge);
    if (QTest::currentTestFailed())
        return;
    _ergsatz erwartet =
        fixture::ergSatz(Tln(nr, name, 1).mitVerein(verein).mitKlasse(nr == 3 ? 1 : 4));
    if (nr == 3) { // Adler, edited: his results stay
        erwartet.Bloecke[0].Serien[0] = 95;
        saetze[0] = erwartet;
    } else {
        saetze.push_back(erwartet);
    }
    QCOMPARE(m_dir->read(kListe), fixture::ergListe(ErgKopf, saetze));
}

void TestParticipantFocus::listNumberTypedAgainAfterItsBox_data() {
    QTest::addColumn<QString>("falsch"); // the number typed first
    QTest::addColumn<QString>("meldung");
    QTest::newRow("beyond the master") << "1420"
                                       << "Die Stamm-Nr. muss zwischen 1 und 999 liegen.";
    QTest::newRow("not a number") << "2o"
                                  << "'2o' ist kein gültiger Integerwert";
}

// A new participant's number mistyped; the scorer goes on to name and club and
// saves. After the box about the number he types the number again, and nothing
// else: it replaces the wrong one, and the club stays as typed.
void TestParticipantFocus::listNumberTypedAgainAfterItsBox() {
    QFETCH(QString, falsch);
    QFETCH(QString, meldung);
    std::vector<_ergsatz> saetze = listenSaetze();
    listeSchreiben(saetze);

    TQuenErgListXTlnDlg d;
    QStringList boxen;
    wennSichtbar(&d, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(d.ListView1), kFensterFristMs);
        QVERIFY(tippeFolge({"F4", falsch, "Tab", "Tab", "Neu, Nora", "Tab", "SV N"}));
        QTRY_COMPARE_WITH_TIMEOUT(d.EditVerein->text(), QStringLiteral("SV N"), kFensterFristMs);
        bestaetigeBox(boxen);
        QVERIFY(xKeys({QStringLiteral("F6")}));
        QTRY_COMPARE_WITH_TIMEOUT(boxen.size(), 1, kFensterFristMs);
        QTRY_VERIFY_WITH_TIMEOUT(imFokus(d.MaskEditSNr), kFensterFristMs);
        QVERIFY(tippeFolge({"20", "F6"}));
        QTRY_VERIFY_WITH_TIMEOUT(!d.EditName->isEnabled(), kFensterFristMs); // saved
        QVERIFY(xKeys({QStringLiteral("F2")}));
        QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), kFensterFristMs);
    });
    d.exec();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxen, QStringList{meldung});
    saetze.push_back(fixture::ergSatz(Tln(20, "Neu, Nora", 1).mitVerein("SV N").mitKlasse(4)));
    QCOMPARE(m_dir->read(kListe), fixture::ergListe(ErgKopf, saetze));
}

QTEST_MAIN(TestParticipantFocus)
#include "tst_participantfocus_x11.moc"
