// Labels that show a text from a file (a participant's name and club, a class,
// a target's name) show it as it stands: a name holding markup is neither bold
// nor laid out as HTML, whichever window shows it.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "annual/QuenJahreswertungDaten.h"
#include "annual/ui/QuenErgListXJwNachtrag.h"
#include "annual/ui/QuenJwNachtrag.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "platform/TextCodec.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRzNameGross.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

namespace {

// Each row names a window, one of its labels and the text that label must show. The test writes a
// master file and a result list that carry these marked-up texts, opens the window as its opener
// leaves it, finds the label by object name, and checks its text and its plain format. Every row
// makes its own folder, fresh windows and recording UI, so no row sees another's data or messages.
const QString kName = QStringLiteral("<b>Huber</b>, Anna");
const QString kVerein = QStringLiteral("<h1>SV</h1> Nord");
const QString kKlasse = QStringLiteral("<i>Schüler</i>");
const QString kScheibe = QStringLiteral("<u>Luftgewehr</u>");
const QString kKombiniert = QStringLiteral("<hr>LG <i>Teiler</i>");

// The enum is stored in each data row as an int, and labelsShowTextsAsTheyStand turns it back with
// Fenster(fenster).
enum Fenster { Ergebniseingabe, NameGross, ErgListXJwNachtrag, JwNachtrag };

// Participant 2 of master and list carries the texts above, target 0 the target
// name, combined with target 1.
void schreibeDaten(const TestFolder& dir) {
    fixture::stammMitTeilnehmern(3);
    // The name is overwritten after stammMitTeilnehmern has built the master, so the builder's
    // default name does not replace it.
    platform::toFeld(StammTln[2].Name, kName);
    fixture::setzeJwPeriode(QStringLiteral("01.01.16"), QStringLiteral("31.12.16"));
    CnfDat.VereinsnameAnzeigen = 1;
    // Class slot 3 is the one the list's participant points at through mitKlasse(3) below.
    platform::toFeld(CnfDat.Klassenbezeichnungen[3], kKlasse);
    platform::toFeld(CnfDat.Scheiben[0].Scheibenname, kScheibe);
    platform::toFeld(CnfDat.Scheiben[1].Scheibenname, kKombiniert);
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    std::copy(std::begin(CnfDat.Scheiben), std::end(CnfDat.Scheiben), std::begin(kopf.Scheiben));
    // Every combination slot of target 0 is cleared to -1 first, and then only slot 0 points at
    // target 1, so LabelK1 shows kKombiniert and no later slot has a target.
    for (_kombi& k : kopf.Scheiben[0].Kombinationen)
        k.Scheibe = -1;
    kopf.Scheiben[0].Kombinationen[0].Scheibe = 1;
    std::vector<_ergsatz> saetze;
    saetze.push_back(fixture::ergSatz(fixture::Tln(1, QStringLiteral("Meier, Max"))));
    saetze.push_back(fixture::ergSatz(fixture::Tln(2, kName).mitVerein(kVerein).mitKlasse(3)));
    dir.write(QStringLiteral("Ze160301.erg"), fixture::ergListe(kopf, saetze));
    ZintDat.ErgDateiPfad = dir.file(QStringLiteral("Ze160301.erg"));
    // This loads the written list into the program's memory, where result entry and the supplement
    // dialogs read it from.
    QCOMPARE(ReadErgebnisliste(ZintDat.ErgDateiPfad), 1);
    ZintDat.EingabeScheibe = 0;
    ZintDat.AktuelleScheibe = 0;
    // These two select participant 2 for the supplement dialogs and the large-name window, which
    // do not take a number typed by the user.
    ZintDat.NachtragTlnNr = 2;
    ZintDat.AktuellerTlnName = kName;
}

// Opens the window as its opener leaves it, participant 2 chosen.
std::unique_ptr<QWidget> oeffne(Fenster f) {
    switch (f) {
    case Ergebniseingabe: {
        auto e = std::make_unique<TQuenErgListXErgebniseingabeDlg>();
        if (zeigeAktiv(e.get())) {
            // selectAll makes the typed "2" replace whatever the number field already holds, so
            // participant 2 is the one that gets chosen.
            e->EditSNr->selectAll();
            felder({QStringLiteral("2")});
        }
        return e;
    }
    case NameGross: {
        auto n = std::make_unique<TQuenRzNameGrossDlg>();
        n->show();
        return n;
    }
    case ErgListXJwNachtrag: {
        auto d = std::make_unique<TQuenErgListXJwNachtragDlg>();
        d->show();
        return d;
    }
    case JwNachtrag: {
        // The edit dialog offers the period's collected lists, so they have to be gathered before
        // it is constructed.
        SammleJwErgebnislisten();
        auto d = std::make_unique<TQuenJwNachtragDlg>();
        d->show();
        return d;
    }
    }
    return {};
}

} // namespace

class TestDateiTexte : public QObject {
    Q_OBJECT
private slots:
    void labelsShowTextsAsTheyStand_data();
    void labelsShowTextsAsTheyStand();
};

void TestDateiTexte::labelsShowTextsAsTheyStand_data() {
    QTest::addColumn<int>("fenster");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ergebniseingabe Name") << int(Ergebniseingabe) << "StaticTextName" << kName;
    QTest::newRow("Ergebniseingabe Verein")
        << int(Ergebniseingabe) << "StaticTextVerein" << kVerein;
    QTest::newRow("Ergebniseingabe Klasse")
        << int(Ergebniseingabe) << "StaticTextKlasse" << kKlasse;
    QTest::newRow("Name groß") << int(NameGross) << "LabelNameGross" << kName;
    QTest::newRow("Nachtrag Teilnehmer")
        << int(ErgListXJwNachtrag) << "LabelTln" << QStringLiteral("Nr. 2  ") + kName;
    QTest::newRow("Nachtrag Hauptscheibe")
        << int(ErgListXJwNachtrag) << "LabelHauptscheibe" << kScheibe;
    QTest::newRow("Nachtrag kombinierte Scheibe")
        << int(ErgListXJwNachtrag) << "LabelK1" << kKombiniert;
    QTest::newRow("JW bearbeiten Teilnehmer")
        << int(JwNachtrag) << "Label1" << QStringLiteral("Nr. 2  ") + kName;
    QTest::newRow("JW bearbeiten Scheibe")
        << int(JwNachtrag) << "Label2"
        << QStringLiteral("Ergebnis Jahreswertung %1:").arg(kScheibe);
}

void TestDateiTexte::labelsShowTextsAsTheyStand() {
    QFETCH(int, fenster);
    QFETCH(QString, label);
    QFETCH(QString, text);
    TestFolder dir;
    FreshWindows frisch;
    RecordingUi ui;
    schreibeDaten(dir);
    const std::unique_ptr<QWidget> w = oeffne(Fenster(fenster));
    // The label is looked up by its object name, so the names in the data rows must match the
    // dialogs' widget names exactly.
    auto* l = w->findChild<QLabel*>(label);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    // Qt reads a label's text as markup unless the label is told it is plain.
    QCOMPARE(l->textFormat(), Qt::PlainText);
    // Any message box raised while loading the data or opening the window fails the row.
    QVERIFY(ui.messages.isEmpty());
}

QTEST_MAIN(TestDateiTexte)
#include "tst_dateitexte.moc"
