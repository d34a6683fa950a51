// Every window the main menu opens, and the windows those open, under a window
// manager (openbox) as on a club's PC: where the window puts the focus into a text
// field holding a text, the first key the scorer types replaces that text, as in
// a field reached with Tab. The key goes through the X server to the window that
// has the keyboard focus, so the window's own activation decides where it lands.
#include "FensterBedienung.h"
#include "ListenBuilder.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "app/QuenAMain.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "platform/TextCodec.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QString kTitel = QStringLiteral("Vereinsmeisterschaft");

// A competition day: three participants in the master and one result list of
// today with their results.
void baueWettkampftag(const TestFolder& ordner) {
    const fixture::Tln tln[] = {
        fixture::Tln(1, QStringLiteral("Dörfler, Dora"), 1).mitKlasse(2).mitVerein("SV Tell"),
        fixture::Tln(2, QStringLiteral("Huber, Anna"), 1).mitKlasse(1),
        fixture::Tln(3, QStringLiteral("Maier, Josef")).mitKlasse(2),
    };
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, kTitel);
    std::memcpy(kopf.Scheiben, CnfDat.Scheiben, sizeof kopf.Scheiben);
    std::vector<_ergsatz> saetze;
    for (const fixture::Tln& t : tln) {
        StammTln[t.nr] = fixture::stammTln(t);
        _ergsatz s = fixture::ergSatz(t);
        s.Bloecke[0].Serien[0] = 90 + t.nr;
        s.Bloecke[0].JwErgebnis = 90 + t.nr;
        saetze.push_back(s);
    }
    QVERIFY(WriteStammTln(2, ZintDat.StammDbfPfad));
    ordner.write(QStringLiteral("Ze260307.erg"), fixture::ergListe(kopf, saetze));
}

// The command `name` of `fenster` as the scorer finds it: a menu command (an
// action, also one the menu does not show) or a button, enabled; none: nothing.
std::function<void()> befehl(QWidget* fenster, const QString& name) {
    if (auto* a = fenster->findChild<QAction*>(name); a && (a->isEnabled() || !a->isVisible()))
        return [a] { a->trigger(); };
    if (auto* b = fenster->findChild<QAbstractButton*>(name); b && b->isEnabled())
        return [b] { b->click(); };
    return {};
}

// The window is on top (no progress window of its opening above it) and active.
bool obenUndAktiv(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeModalWidget() == w; },
                           kFensterFristMs) &&
           waitUntilActive(w);
}

void schliesse(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

// The text fields of a window and what they hold.
QHash<QLineEdit*, QString> textfelder(QWidget* fenster) {
    QHash<QLineEdit*, QString> texte;
    for (QLineEdit* e : fenster->findChildren<QLineEdit*>())
        texte.insert(e, e->text());
    return texte;
}

struct Befund {
    QString fenster;
    QString feld;           // the text field with the focus when the window had opened
    QString vorher;         // its text then
    QString danach;         // its text after the key
    QStringList angehaengt; // other text fields whose text changed
    bool geoeffnet = false;
};

// The key goes to the window that has the X focus; the window is the active one
// with the focus in its field once its opening has settled.
void tippeUndPruefe(QWidget* w, const QString& zeichen, Befund& b) {
    b.geoeffnet = true;
    b.fenster = w->objectName();
    QVERIFY(obenUndAktiv(w));
    QTest::qWait(200); // the manager's own focus moves of the opening are done
    auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QHash<QLineEdit*, QString> vorher = textfelder(w);
    if (feld) {
        b.feld = feld->objectName();
        b.vorher = feld->text();
    }
    QVERIFY(xType(zeichen));
    if (feld)
        QTRY_VERIFY_WITH_TIMEOUT(feld->text() != b.vorher, kFensterFristMs);
    else
        QTest::qWait(200);
    if (feld)
        b.danach = feld->text();
    for (auto it = vorher.begin(); it != vorher.end(); ++it)
        if (it.key() != feld && it.key()->text() != it.value())
            b.angehaengt << it.key()->objectName() + u'=' + it.key()->text();
}

void oeffne(QWidget* von, QStringList weg, const QString& zeichen, Befund& b);

// Drives the window that the command opens, once it is on top. A progress
// window that its opening shows closes by itself: the window is driven a moment
// after that, when the opening has taken the computed result, not from inside
// the progress window's own event loop.
void treibe(const QStringList& weg, const QString& zeichen, Befund& b) {
    auto* timer = new QTimer;
    const QPointer<QWidget> vorher = QApplication::activeModalWidget();
    const auto frist = std::make_shared<QDeadlineTimer>(kFensterFristMs);
    const auto ruhig = std::make_shared<QElapsedTimer>();
    ruhig->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=, &b] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == QLatin1String("JwFsAnzeigeDlg"))
            ruhig->start();
        const bool neu = w && w != vorher && w->isVisible() &&
                         w->objectName() != QLatin1String("JwFsAnzeigeDlg");
        if (!frist->hasExpired() && (!neu || ruhig->elapsed() < 200))
            return;
        timer->stop();
        timer->deleteLater();
        if (!neu)
            return; // nothing opened: the test reports it
        driveModal(w, [&] {
            if (weg.isEmpty())
                tippeUndPruefe(w, zeichen, b);
            else
                oeffne(w, weg, zeichen, b);
            schliesse(w);
        });
    });
    timer->start();
}

// Opens the windows along `weg` (each a command of the window before, the first
// of the main window), types `zeichen` into the last and closes them again. A
// step "x:Keys" types keys into the window first (a participant's number), a
// step "zeile:n" chooses row n of its table.
void oeffne(QWidget* von, QStringList weg, const QString& zeichen, Befund& b) {
    while (weg.first().contains(u':')) {
        QVERIFY(obenUndAktiv(von));
        const QString vorab = weg.takeFirst();
        if (vorab.startsWith(QLatin1String("x:"))) {
            QVERIFY(xKeys(vorab.mid(2).split(u',')));
        } else { // "zeile:n": the row clicked in the window's table
            auto* tabelle = von->findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
            QVERIFY(tabelle && tabelle->model()->rowCount() > 0);
            tabelle->selectionModel()->select(
                tabelle->model()->index(vorab.section(u':', 1).toInt(), 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        QTest::qWait(300);
    }
    const QString schritt = weg.takeFirst();
    const std::function<void()> los = befehl(von, schritt);
    QVERIFY2(los, qPrintable(QStringLiteral("kein Befehl ") + schritt));
    treibe(weg, zeichen, b);
    los();
}

} // namespace

class TestFokusfelder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedKeyReplacesTheText_data();
    void typedKeyReplacesTheText();

private:
    std::optional<WindowManager> m_wm;
    std::unique_ptr<TestFolder> m_ordner;
    std::unique_ptr<RecordingUi> m_ui;
};

void TestFokusfelder::initTestCase() {
    QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) and "
                                      "xdotool");
    m_wm.emplace();
    QVERIFY2(m_wm->manages(), qPrintable(m_wm->fehler()));
    m_ordner = std::make_unique<TestFolder>();
    m_ui = std::make_unique<RecordingUi>();
    ResetEinstellungen();
    ProgrammStarten();
    CnfDat.Maschinentyp = 4; // no machine: training and the counter open no port
    baueWettkampftag(*m_ordner);
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
}

void TestFokusfelder::cleanupTestCase() {
    ProgrammBeenden();
    m_ui.reset();
    m_ordner.reset();
    m_wm.reset();
}

void TestFokusfelder::typedKeyReplacesTheText_data() {
    QTest::addColumn<QStringList>("weg");
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<QString>("feld");     // the text field with the focus; empty: none
    QTest::addColumn<QString>("erwartet"); // its text after the key; empty: the key alone
    const auto zeile = [](const char* name, const QStringList& weg, const char* zeichen,
                          const char* feld, const QString& erwartet = {}) {
        QTest::newRow(name) << weg << QString::fromUtf8(zeichen) << QString::fromUtf8(feld)
                            << erwartet;
    };
    zeile("Teilnehmer", {"ActionStammTeilnehmer"}, "q", "");
    zeile("Anmeldeliste", {"ActionDruckenanmeldeliste"}, "q", "");
    zeile("Bezeichnung der Ergebnislisten", {"ActionVGBezErgListen"}, "q", "Edit1");
    zeile("Scheiben und Kombinationen", {"ActionVGScheibenKombinationen"}, "q", "");
    zeile("Scheiben > Kombinationen", {"ActionVGScheibenKombinationen", "ButtonKombinationen"}, "q",
          "");
    zeile("Sortierte Ausgaben", {"ActionVGSortierteAusgaben"}, "q", "");
    zeile("Ergebniseingabe", {"ActionEinstErgeingabe"}, "q", "");
    zeile("Anzeige Vereinsname", {"ActionEinstAnzgVereinsname"}, "q", "");
    zeile("Sportjahr / Jahreswertung", {"ActionEinstSportjahrJW"}, "7", "MaskEditBgSpj");
    zeile("Ringlesemaschine", {"ActionEinstRLM"}, "q", "");
    zeile("Klassenbezeichnungen", {"ActionEinstKlassennamen"}, "q", "Edit1");
    zeile("Html-Ausgabe", {"ActionEinstHtml"}, "q", "");
    zeile("Sound-Einstellungen", {"Pfadfr1"}, "q", "EditPfadSound");
    zeile("Scheibenspiegel", {"Scheibenspiegel"}, "q", "");
    zeile("Anwendername", {"ActionEinstAnwendername"}, "q", "EditAnwenderName");
    zeile("Ergebnislisten", {"ActionErgebnislisten"}, "q", "");
    zeile("Ergebnislisten > Neu", {"ActionErgebnislisten", "Neu1"}, "q", "EditErgListName");
    zeile("Ergebnisliste", {"ActionErgebnislisten", "Bearbeiten1"}, "q", "");
    // The heading keeps its cursor at the start: the key is put before the title.
    zeile("Ergebnisliste > Kopfzeile", {"ActionErgebnislisten", "Bearbeiten1", "Kopfzeile1"}, "q",
          "Edit1", QStringLiteral("q") + kTitel);
    zeile("Ergebnisliste > Teilnehmer", {"ActionErgebnislisten", "Bearbeiten1", "Teilnehmer1"}, "q",
          "");
    zeile("Ergebnisliste > Scheiben",
          {"ActionErgebnislisten", "Bearbeiten1", "ScheibenundKombinationen1"}, "q", "");
    zeile(
        "Ergebnisliste > Scheiben > Kombinationen",
        {"ActionErgebnislisten", "Bearbeiten1", "ScheibenundKombinationen1", "ButtonKombinationen"},
        "q", "");
    zeile("Ergebnisliste > Ergebniseingabe",
          {"ActionErgebnislisten", "Bearbeiten1", "Ergebniseingabe1"}, "7", "EditSNr");
    zeile("Ergebnisliste > Ergebniseingabe > Teilnehmer",
          {"ActionErgebnislisten", "Bearbeiten1", "Ergebniseingabe1", "Teilnehmer1"}, "q", "");
    // Participant 1 has the target's annual result: its field is closed, the focus is in the
    // combined target's.
    zeile("Ergebnisliste > Ergebniseingabe > JW-Nachtrag",
          {"ActionErgebnislisten", "Bearbeiten1", "Ergebniseingabe1", "x:1,Tab", "JWNachtrag121"},
          "7", "EditK1");
    zeile("Ergebnisliste > Standardwertung",
          {"ActionErgebnislisten", "Bearbeiten1", "Standardwertung2"}, "q", "");
    zeile("Ergebnisliste > Komplettausgabe",
          {"ActionErgebnislisten", "Bearbeiten1", "Komplettausgabe1"}, "q", "");
    zeile("Ergebnisliste > Komplettausgabe > Profilnamen",
          {"ActionErgebnislisten", "Bearbeiten1", "Komplettausgabe1", "Profilnamen1"}, "q",
          "Edit1");
    zeile("Ergebnisliste > Anmeldeliste",
          {"ActionErgebnislisten", "Bearbeiten1", "AnmeldelisteF101"}, "q", "");
    zeile("Ergebnisliste > Info", {"ActionErgebnislisten", "Bearbeiten1", "ber1"}, "q", "");
    zeile("Ergebnislisten > Info", {"ActionErgebnislisten", "Info1"}, "q", "");
    zeile("Jahreswertung", {"ActionJahreswertung"}, "q", "");
    zeile("Jahreswertung > Einstellungen", {"ActionJahreswertung", "EinstellungenN1"}, "7",
          "MaskEditBgSpj");
    zeile("Jahreswertung > Sortierte Ausgabe", {"ActionJahreswertung", "SortieteAusgabe1"}, "7",
          "MaskEdit1");
    // The value of the list chosen is selected (its first eight characters, all of it here).
    zeile("Jahreswertung > Bearbeiten", {"ActionJahreswertung", "zeile:0", "Bearbeiten1"}, "7",
          "Edit1");
    zeile("Training", {"ActionTraining"}, "q", "");
    zeile("Info", {"ActionInfo"}, "q", "");
}

void TestFokusfelder::typedKeyReplacesTheText() {
    QFETCH(QStringList, weg);
    QFETCH(QString, zeichen);
    QFETCH(QString, erwartet);
    Befund b;
    oeffne(QuenForm1, weg, zeichen, b);
    QVERIFY(waitUntilActive(QuenForm1));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(b.geoeffnet);
    qInfo() << b.fenster << "Fokus" << b.feld << b.vorher << "->" << b.danach << b.angehaengt;
    QTEST(b.feld, "feld");
    if (!b.feld.isEmpty())
        QCOMPARE(b.danach, erwartet.isEmpty() ? zeichen : erwartet);
    QCOMPARE(b.angehaengt, QStringList());
}

QTEST_MAIN(TestFokusfelder)
#include "tst_fokusfelder_x11.moc"
