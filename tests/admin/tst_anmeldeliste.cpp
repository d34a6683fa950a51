// The printed master list and the registration list, read back from PDF.
#include "FreshWindows.h"
#include "PdfLesen.h"
#include "admin/QuenEinstAnmldListeDruck.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenSortliste.h"
#include "data/QuenStammDaten.h"
#include "platform/Clock.h"
#include "platform/PrintCanvas.h"
#include "platform/TextCodec.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>
#include <optional>

namespace {

// Clears master slot nr first, so a second call for the same number, as for 2 and 3 below, starts
// from an emptied slot. The address is derived from nr, with the postcode padded to three digits
// (4 gives 83004). The birth date is fixed, and both class fields get the same class.
void teilnehmer(int nr, const QString& name, const QString& verein = QString(), int klasse = 0,
                int geschlecht = 0) {
    _tln2& t = StammTln[nr];
    TlnSlotLeeren(t);
    t.TlnNr = nr;
    platform::toFeld(t.Name, name);
    platform::toFeld(t.Verein, verein);
    platform::toFeld(t.Strasse, QStringLiteral("Lindenweg %1").arg(nr));
    platform::toFeld(t.Plz, QStringLiteral("83%1").arg(nr, 3, 10, QLatin1Char('0')));
    platform::toFeld(t.Ort, QStringLiteral("Au"));
    platform::toFeld(t.Geburtsdatum, QStringLiteral("01.02.1990"));
    t.Geschlecht = static_cast<uint8_t>(geschlecht);
    t.Klasse = static_cast<uint8_t>(klasse);
    t.Klasse2 = static_cast<uint8_t>(klasse);
}

// Pads the number to three digits, so 7 gives "Schütze007, Max".
QString schuetze(int nr) {
    return QStringLiteral("Schütze%1, Max").arg(nr, 3, 10, QLatin1Char('0'));
}

// Adds participants 1..anzahl, all in class 1 and the same club. An anzahl of 0 adds none.
void viele(int anzahl) {
    for (int nr = 1; nr <= anzahl; ++nr)
        teilnehmer(nr, schuetze(nr), QStringLiteral("SG Au"), 1);
}

// The rows of a registration page: participant number and name in print order.
struct Zeilen {
    // Participant numbers, in the order the rows appear on the page.
    QList<int> nummern;
    QStringList namen;
    QString freieNummer; // a number alone in its row
};
// A row is a number, at least two spaces, then text up to the next run of two spaces or the line
// end. For example, "  12   Huber, Eva    SV Tell" gives 12 and "Huber, Eva", because single
// spaces inside a name are kept. A line holding only a number is taken as the free number, and the
// last such line wins. Any other line is ignored.
Zeilen zeilenVon(const QString& seite) {
    static const QRegularExpression zeile(QStringLiteral("^\\s*(\\d+)\\s{2,}(\\S.*?)(\\s{2,}|$)"));
    static const QRegularExpression frei(QStringLiteral("^\\s*(\\d+)\\s*$"));
    Zeilen z;
    for (const QString& l : seite.split(QLatin1Char('\n'))) {
        // The row pattern is tried first, so a line with a number and a name is never taken as the
        // free number.
        if (const auto m = zeile.match(l); m.hasMatch()) {
            z.nummern << m.captured(1).toInt();
            z.namen << m.captured(2);
        } else if (const auto f = frei.match(l); f.hasMatch()) {
            z.freieNummer = f.captured(1);
        }
    }
    return z;
}

// x of a printer position in points on the PDF page.
using platform::cutToInt;

// Only x is converted; y is passed as 0.
double xPunkte(double pixel) {
    return druckerZuPunkten(platform::printer(), {pixel, 0}).x();
}

} // namespace

// m_frisch is an optional so that init can build a fresh FreshWindows for every test. emplace
// destroys the previous one.
class TestAnmeldeliste : public QObject {
    Q_OBJECT
    std::optional<FreshWindows> m_frisch;
private slots:
    // Sets fixed settings for every test: a user name for the head, class names Klasse0..Klasse14
    // and group names Gruppe0..Gruppe14, classes chosen over groups, and the club shown. The clock
    // is fixed so that the printed date is the same on every run.
    void init() {
        m_frisch.emplace();
        platform::toFeld(CnfDat.AnwenderName, QStringLiteral("Schützengesellschaft Au"));
        for (int k = 0; k < 15; ++k) {
            platform::toFeld(CnfDat.Klassenbezeichnungen[k], QStringLiteral("Klasse%1").arg(k));
            platform::toFeld(CnfDat.Klassenbezeichnungen2[k], QStringLiteral("Gruppe%1").arg(k));
        }
        CnfDat.Klassensystem = 1;
        CnfDat.VereinsnameAnzeigen = 1;
        platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    }
    // Releases the fixed clock so it does not carry over into later tests.
    void cleanup() { platform::setClockForTests(std::nullopt); }

    // 32 participants fit on one sheet, so number 33 goes alone to sheet 2. Numbers 2 and 3 are
    // rewritten with sex codes 1 and 2, and both print Frau, while number 1 keeps code 0 and
    // prints Herr.
    void masterListOf33ParticipantsOnTwoSheets() {
        viele(33);
        teilnehmer(2, schuetze(2), QStringLiteral("SG Au"), 1, 1);
        teilnehmer(3, schuetze(3), QStringLiteral("SG Au"), 1, 2);
        const QString pdf = pdfPfad(QStringLiteral("stammliste.pdf"));
        druckeInPdf(pdf);
        QVERIFY(StammlisteDrucken());
        // Writes an image of sheet 1 next to the PDF so it can be looked at. Only the writing
        // itself is checked.
        QVERIFY(pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("stammliste-blatt1"))));

        QCOMPARE(pdfTitel(pdf), QStringLiteral("Stammteilnehmer"));
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 2);
        for (int s = 0; s < 2; ++s) {
            QVERIFY(seiten[s].contains(QStringLiteral("Schützengesellschaft Au")));
            QVERIFY(seiten[s].contains(QStringLiteral("Teilnehmerstamm")));
            QVERIFY(seiten[s].contains(QStringLiteral("07/03/2026")));
            QVERIFY(seiten[s].contains(platform::blattText(s + 1)));
            QVERIFY(seiten[s].contains(platform::fussText()));
        }
        // Each name stands on exactly one sheet: 1..32 on the first, 33 on the second, and 32 not
        // repeated there.
        for (int nr = 1; nr <= 33; ++nr)
            QVERIFY2(seiten[nr <= 32 ? 0 : 1].contains(schuetze(nr)), qPrintable(schuetze(nr)));
        QVERIFY(!seiten[1].contains(schuetze(32)));
        QVERIFY(
            seiten[0].contains(QRegularExpression(QStringLiteral("\\s1\\s+Herr\\s+Schütze001"))));
        QVERIFY(
            seiten[0].contains(QRegularExpression(QStringLiteral("\\s2\\s+Frau\\s+Schütze002"))));
        QVERIFY(
            seiten[0].contains(QRegularExpression(QStringLiteral("\\s3\\s+Frau\\s+Schütze003"))));
        QVERIFY(seiten[0].contains(
            QRegularExpression(QStringLiteral("Schütze001, Max\\s+Lindenweg 1\\s+83001\\s+Au"))));
        QVERIFY(seiten[0].contains(
            QRegularExpression(QStringLiteral("01.02.1990\\s+Klasse1\\s+SG Au"))));

        // The user's name is large on the first page, smaller and half a unit lower later.
        const auto woerter = pdfWoerter(pdf);
        // The same word is looked up on page 1 and on page 2, so the two headings can be compared
        // by height and top.
        const PdfWort* gross = findeWort(woerter, QStringLiteral("Schützengesellschaft"), 1);
        const PdfWort* klein = findeWort(woerter, QStringLiteral("Schützengesellschaft"), 2);
        QVERIFY(gross && klein);
        QVERIFY(gross->box.height() > 1.4 * klein->box.height());
        QVERIFY(klein->box.top() > gross->box.top());
        // Date and page number end one unit left of the right edge.
        const int xu = platform::printer().width() / 100;
        const double ende = xPunkte(platform::printer().width() - 3 * xu);
        QVERIFY(qAbs(findeWort(woerter, QStringLiteral("07/03/2026"), 1)->box.right() - ende) <
                1.0);
        QVERIFY(qAbs(findeWort(woerter, QStringLiteral("2"), 2)->box.right() - ende) < 1.0);
    }

    // Where the master list puts its texts, in units of width / 100 and height / 70:
    // two lines per participant, the head's title, date and page number, the footer.
    void masterListPositions() {
        // Participant 4 is a woman in class 2 with a distinct town, and 9 is a man in class 1.
        // Number 4 prints first, so its two lines sit at erste and zweiteZeile, and number 9
        // starts at naechster.
        teilnehmer(4, QStringLiteral("Huber, Eva"), QStringLiteral("SV Tell"), 2, 1);
        platform::toFeld(StammTln[4].Ort, QStringLiteral("Wasserburg"));
        teilnehmer(9, QStringLiteral("Zorn, Udo"), QStringLiteral("SG Au"), 1);
        const QString pdf = pdfPfad(QStringLiteral("stammliste-positionen.pdf"));
        druckeInPdf(pdf);
        QVERIFY(StammlisteDrucken());

        const QPrinter& drucker = platform::printer();
        const int breite = drucker.width(), xu = breite / 100, yu = drucker.height() / 70;
        const auto woerter = pdfWoerter(pdf);
        // A word's box is its text cell: the top at the font's ascent above the baseline.
        auto steht = [&](const char* wort, int xPx, int yPx, bool rechtsbuendig = false) {
            const PdfWort* w = findeWort(woerter, QString::fromUtf8(wort));
            if (!w)
                return false;
            const QPointF soll = druckerZuPunkten(drucker, QPointF(xPx, yPx));
            const double x = rechtsbuendig ? w->box.right() : w->box.left();
            // Allows half a point on the left edge (or on the right edge for right-aligned words)
            // and on the top.
            return qAbs(x - soll.x()) < 0.5 && qAbs(w->box.top() - soll.y()) < 0.5;
        };
        // With yu = 100 pixels: y1 = 400, titel = 480, erste = 750, zweiteZeile = 840 and
        // naechster = 940, so one participant takes 1.9 units.
        const int y1 = 2 * yu + 2 * yu; // the rule under the user's name
        const int titel = cutToInt(y1 + 0.8 * yu);
        const int erste = cutToInt(5 * yu + 2 * yu + 0.5 * yu);
        const int zweiteZeile = cutToInt(erste + 0.9 * yu);
        const int naechster = zweiteZeile + yu;
        struct Soll {
            const char* wort;
            int x;
            int y;
            bool rechts;
        };
        // Each entry is a word, its x and y in printer pixels, and whether its right edge is
        // checked. The date stands 0.8 units below the title and the page number 0.3 units below
        // the rule, and both end three units from the right edge. The footer's last word ends two
        // units from the right, with its top 0.8 units above the page bottom.
        const Soll soll[] = {
            {"Teilnehmerstamm", 12 * xu, titel, false},
            {"07/03/2026", breite - 3 * xu, cutToInt(titel + 0.8 * yu), true},
            {"1", breite - 3 * xu, cutToInt(y1 + 0.3 * yu), true}, // "Blatt 1"
            {"Frau", 16 * xu, erste, false},
            {"Huber,", 20 * xu, erste, false},
            {"Lindenweg", 44 * xu, erste, false},
            {"83004", 65 * xu, erste, false},
            {"Wasserburg", 72 * xu, erste, false},
            {"01.02.1990", 20 * xu, zweiteZeile, false},
            {"Klasse2", 32 * xu, zweiteZeile, false},
            {"SV", 72 * xu, zweiteZeile, false},
            {"Herr", 16 * xu, naechster, false},
            {"Zorn,", 20 * xu, naechster, false},
            {"Tölmanreiter", breite - 2 * xu, cutToInt(drucker.height() - yu + 0.2 * yu), true},
        };
        for (const Soll& s : soll)
            QVERIFY2(steht(s.wort, s.x, s.y, s.rechts), s.wort);
    }

    // The rows cover classes or groups, club shown or not, and class numbers 15 and 255. These
    // last two lie past the 15 names and must print an empty class.
    void masterListClassAndClub_data() {
        QTest::addColumn<int>("klassensystem");
        QTest::addColumn<int>("verein");
        QTest::addColumn<int>("klasse");
        QTest::addColumn<QString>("klassentext");
        QTest::newRow("Klassen, mit Verein") << 1 << 1 << 4 << "Klasse4";
        QTest::newRow("Gruppen, ohne Verein") << 0 << 0 << 4 << "Gruppe4";
        // An index past the named classes prints no class (and never the table behind).
        QTest::newRow("Klasse 15") << 1 << 1 << 15 << "";
        QTest::newRow("Klasse 255") << 0 << 1 << 255 << "";
    }
    // The entry's second line is whatever follows the birth date up to the line end: the class
    // name, then the club only when it is shown. simplified collapses the gaps between them.
    void masterListClassAndClub() {
        QFETCH(int, klassensystem);
        QFETCH(int, verein);
        QFETCH(int, klasse);
        QFETCH(QString, klassentext);
        CnfDat.Klassensystem = static_cast<uint8_t>(klassensystem);
        CnfDat.VereinsnameAnzeigen = static_cast<uint8_t>(verein);
        teilnehmer(7, QStringLiteral("Huber, Eva"), QStringLiteral("SV Tell"), klasse, 1);
        const QString pdf = pdfPfad(QStringLiteral("stammliste-klasse.pdf"));
        druckeInPdf(pdf);
        QVERIFY(StammlisteDrucken());
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 1);
        const QString zweiteZeile =
            seiten[0].section(QStringLiteral("01.02.1990"), 1).section('\n', 0, 0);
        QCOMPARE(zweiteZeile.simplified(),
                 (klassentext + (verein ? QStringLiteral(" SV Tell") : QString())).trimmed());
    }

    // With no participants, one sheet is still printed with its title and sheet number, but with
    // no entry line.
    void emptyMasterListIsJustItsHead() {
        const QString pdf = pdfPfad(QStringLiteral("stammliste-leer.pdf"));
        druckeInPdf(pdf);
        QVERIFY(StammlisteDrucken());
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 1);
        QVERIFY(seiten[0].contains(QStringLiteral("Teilnehmerstamm")));
        QVERIFY(seiten[0].contains(QStringLiteral("Blatt 1")));
        QVERIFY(!seiten[0].contains(QStringLiteral("Herr")));
    }

    // A page holds 42 rows in portrait and 28 in landscape. When the last page has room, the next
    // number stands alone in the following row. So 41 gives 42 as free, 42 fills the page and
    // shows none, 43 puts one row on page 2 with 44 free, and no participants print the free
    // number 1.
    void registrationListRowsAndFreeNumber_data() {
        QTest::addColumn<int>("orientierung");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("zeilenJeSeite");
        QTest::addColumn<QString>("frei"); // on the last page, "" when it is full
        QTest::newRow("hoch 41") << 0 << 41 << QList<int>{41} << "42";
        QTest::newRow("hoch 42") << 0 << 42 << QList<int>{42} << "";
        QTest::newRow("hoch 43") << 0 << 43 << QList<int>{42, 1} << "44";
        QTest::newRow("quer 28") << 1 << 28 << QList<int>{28} << "";
        QTest::newRow("quer 29") << 1 << 29 << QList<int>{28, 1} << "30";
        QTest::newRow("quer 84") << 1 << 84 << QList<int>{28, 28, 28} << "";
        QTest::newRow("leer") << 0 << 0 << QList<int>{0} << "1";
    }
    // Numbers must run from 1 across the pages without gaps, every page carries its sheet text,
    // and only the last page may show a free number.
    void registrationListRowsAndFreeNumber() {
        QFETCH(int, orientierung);
        QFETCH(int, anzahl);
        QFETCH(QList<int>, zeilenJeSeite);
        QFETCH(QString, frei);
        CnfDat.AnmeldelisteOrientierung = static_cast<uint8_t>(orientierung);
        viele(anzahl);
        const QString pdf = pdfPfad(QStringLiteral("anmeldeliste-zeilen.pdf"));
        druckeInPdf(pdf);
        QVERIFY(AnmeldelisteAusStammDrucken(QString()));
        // Printing straight from the master list leaves Sortliste empty afterwards.
        QVERIFY(Sortliste.empty());
        QCOMPARE(pdfTitel(pdf), QStringLiteral("Anmeldeliste"));
        QCOMPARE(platform::printer().pageLayout().orientation(),
                 orientierung ? QPageLayout::Landscape : QPageLayout::Portrait);

        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), zeilenJeSeite.size());
        int nr = 1;
        for (int s = 0; s < seiten.size(); ++s) {
            const Zeilen z = zeilenVon(seiten[s]);
            QCOMPARE(z.nummern.size(), zeilenJeSeite[s]);
            for (int n : z.nummern)
                QCOMPARE(n, nr++);
            QVERIFY(seiten[s].contains(platform::blattText(s + 1)));
            QCOMPARE(z.freieNummer, s + 1 == seiten.size() ? frei : QString());
        }
    }

    // The free number is one above the highest number, 7 + 1 = 8, even though alphabetical order
    // puts 5 in the last row.
    void freeNumberFollowsTheHighest() {
        teilnehmer(1, QStringLiteral("Abel, Max"));
        teilnehmer(2, QStringLiteral("Berg, Ida"));
        teilnehmer(7, QStringLiteral("Cramer, Leo"));
        CnfDat.AnmeldelisteSortierung = 1;
        teilnehmer(5, QStringLiteral("Zorn, Udo")); // last by name, not the highest number
        const QString pdf = pdfPfad(QStringLiteral("anmeldeliste-frei.pdf"));
        druckeInPdf(pdf);
        QVERIFY(AnmeldelisteAusStammDrucken(QString()));
        const Zeilen z = zeilenVon(pdfSeiten(pdf).value(0));
        QCOMPARE(z.nummern, (QList<int>{1, 2, 7, 5}));
        QCOMPARE(z.freieNummer, QStringLiteral("8"));
    }

    // The alphabetical row follows character codes: capitals before small letters, Ö after both, a
    // name before any longer name it begins, and the two equal names both kept.
    void registrationListOrder_data() {
        QTest::addColumn<int>("sortierung");
        QTest::addColumn<QStringList>("namen");
        const QStringList nachNummer{"Zorn, Udo", "dorn, Anna", "Özdemir, Ali", "Meier, Hans",
                                     "Abel, Max", "Meier",      "Meier, Hans",  "Zander, Paul"};
        QTest::newRow("nach Stamm-Nummern") << 0 << nachNummer;
        QTest::newRow("alphabetisch")
            << 1 << QStringList{"Abel, Max",    "Meier",     "Meier, Hans", "Meier, Hans",
                                "Zander, Paul", "Zorn, Udo", "dorn, Anna",  "Özdemir, Ali"};
    }
    // Numbers 10 + 3i give 10, 13, ..., 31, so the master order does not follow the names. The two
    // equal "Meier, Hans" entries are numbers 19 and 28. After sorting they land at positions 2
    // and 3 still in master order, which shows the sort is stable.
    void registrationListOrder() {
        QFETCH(int, sortierung);
        QFETCH(QStringList, namen);
        const QStringList stamm{"Zorn, Udo", "dorn, Anna", "Özdemir, Ali", "Meier, Hans",
                                "Abel, Max", "Meier",      "Meier, Hans",  "Zander, Paul"};
        for (int i = 0; i < stamm.size(); ++i)
            teilnehmer(10 + 3 * i, stamm[i]);
        CnfDat.AnmeldelisteSortierung = static_cast<uint8_t>(sortierung);

        const int anzahl = AnmeldelisteZeilen();
        QCOMPARE(anzahl, stamm.size());
        // AnmeldelisteZeilen returns the row count but leaves Sortliste one entry longer. The
        // printed list must then show the same names in the same order as the built one.
        QCOMPARE(static_cast<int>(Sortliste.size()), anzahl + 1);
        QStringList gebaut;
        for (int i = 0; i < anzahl; ++i)
            gebaut << Sortliste[i].Name;
        QCOMPARE(gebaut, namen);
        if (sortierung) // equal names keep their master order
            QVERIFY(Sortliste[2].TlnNr < Sortliste[3].TlnNr);

        const QString pdf = pdfPfad(QStringLiteral("anmeldeliste-reihenfolge.pdf"));
        druckeInPdf(pdf);
        QVERIFY(AnmeldelisteDrucken(anzahl, QString()));
        QCOMPARE(zeilenVon(pdfSeiten(pdf).value(0)).namen, namen);
    }

    // Names always start at 10 units. The class column moves with orientation and club: 56 or 35
    // units in portrait, 73 or 53 in landscape. An empty title leaves only the list's name in the
    // head.
    void registrationListTitleAndColumns_data() {
        QTest::addColumn<int>("orientierung");
        QTest::addColumn<int>("verein");
        QTest::addColumn<int>("klassensystem");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("nameBei");   // x of the name in units
        QTest::addColumn<int>("klasseBei"); // x of the class in units, 0: not printed
        QTest::addColumn<QString>("klassentext");
        QTest::newRow("hoch, Verein, Klassen") << 0 << 1 << 1 << "" << 10 << 56 << "Klasse3";
        QTest::newRow("hoch, ohne Verein, Klassen")
            << 0 << 0 << 1 << "Vereinsmeisterschaft 2026" << 10 << 35 << "Klasse3";
        QTest::newRow("quer, Verein, Gruppen") << 1 << 1 << 0 << "Pokal" << 10 << 73 << "Gruppe3";
        QTest::newRow("quer, ohne Verein, Gruppen") << 1 << 0 << 0 << "" << 10 << 53 << "Gruppe3";
    }
    // Units are width/100 and height/70 in portrait, and width/140 and height/50 in landscape.
    void registrationListTitleAndColumns() {
        QFETCH(int, orientierung);
        QFETCH(int, verein);
        QFETCH(int, klassensystem);
        QFETCH(QString, titel);
        QFETCH(int, nameBei);
        QFETCH(int, klasseBei);
        QFETCH(QString, klassentext);
        CnfDat.AnmeldelisteOrientierung = static_cast<uint8_t>(orientierung);
        CnfDat.VereinsnameAnzeigen = static_cast<uint8_t>(verein);
        CnfDat.Klassensystem = static_cast<uint8_t>(klassensystem);
        teilnehmer(12, QStringLiteral("Huber, Eva"), QStringLiteral("SV Tell"), 3);
        const QString pdf = pdfPfad(QStringLiteral("anmeldeliste-spalten.pdf"));
        druckeInPdf(pdf);
        QVERIFY(AnmeldelisteAusStammDrucken(titel));
        // Each combination writes its own image of page 1, named after its orientation and club
        // setting.
        const QString name = QStringLiteral("anmeldeliste-%1%2")
                                 .arg(orientierung ? "quer" : "hoch", verein ? "-verein" : "");
        QVERIFY(pdfSeiteAlsPng(pdf, 1, pdfPfad(name)));

        const QString seite = pdfSeiten(pdf).value(0);
        // From the main window the title is "Anmeldeliste " with an empty text.
        QVERIFY(seite.contains(QRegularExpression(QStringLiteral("(^|\\n)Anmeldeliste ?") +
                                                  QRegularExpression::escape(titel) +
                                                  QStringLiteral("\\s*\\n"))));
        // The club text appears only when the club is shown.
        QCOMPARE(seite.contains(QStringLiteral("SV Tell")), verein == 1);

        const int breite = platform::printer().width();
        const int xu = orientierung ? breite / 140 : breite / 100;
        const auto woerter = pdfWoerter(pdf);
        const PdfWort* nummer = findeWort(woerter, QStringLiteral("12"));
        const PdfWort* huber = findeWort(woerter, QStringLiteral("Huber,"));
        const PdfWort* klasse = findeWort(woerter, klassentext);
        QVERIFY(nummer && huber && klasse);
        QVERIFY(qAbs(huber->box.left() - xPunkte(nameBei * xu)) < 1.0);
        QVERIFY(qAbs(klasse->box.left() - xPunkte(klasseBei * xu)) < 1.0);
        // "%3d": the number stands right in a three-digit field from 5 units on.
        QVERIFY(nummer->box.left() > xPunkte(5 * xu) + 1.0);
        // The next free number sits in the following grid row.
        const PdfWort* frei = findeWort(woerter, QStringLiteral("13"));
        QVERIFY(frei);
        // With yu = 100, the first row's top is 500 + 150 = 650 pixels. The number, the name and
        // the class must all share that top within half a point.
        const int yu = platform::printer().height() / (orientierung ? 50 : 70);
        // The first row is written 5 units below the head's top line.
        const double ersteZeile =
            druckerZuPunkten(platform::printer(), {0, 5.0 * yu + cutToInt(1.5 * yu)}).y();
        for (const PdfWort* w : {nummer, huber, klasse})
            QVERIFY(qAbs(w->box.top() - ersteZeile) < 0.5);
        if (verein) {
            const PdfWort* sv = findeWort(woerter, QStringLiteral("SV"));
            QVERIFY(sv && qAbs(sv->box.left() - xPunkte(34 * xu)) < 1.0);
        }
        // One row is 1.5 units. It is measured as the difference between two converted points, so
        // the page offset cancels out. The free number 13 must sit exactly one such row below 12.
        const double zeile = druckerZuPunkten(platform::printer(), {0, 1.5 * yu}).y() -
                             druckerZuPunkten(platform::printer(), {0, 0}).y();
        QVERIFY(qAbs(frei->box.top() - nummer->box.top() - zeile) < 1.0);
    }

    // The ruled form: a rule under the user's name, one under the title and date
    // lines, then one per row. The outer lines run from the first rule, the
    // column lines from the second, all down to the last row's rule; column
    // lines beyond the printable width are cut off by the printer.
    void registrationListGrid_data() {
        QTest::addColumn<int>("orientierung");
        QTest::addColumn<int>("verein");
        QTest::addColumn<QList<int>>("spalten"); // x of the visible column lines in units
        QTest::newRow("hoch, Verein") << 0 << 1 << QList<int>{9, 33, 55, 72, 76, 91};
        QTest::newRow("hoch, ohne Verein") << 0 << 0 << QList<int>{9, 34, 34, 52, 56, 72, 88};
        QTest::newRow("quer, Verein") << 1 << 1 << QList<int>{9, 33, 55, 72, 76, 91, 106, 121, 136};
        QTest::newRow("quer, ohne Verein")
            << 1 << 0 << QList<int>{9, 34, 34, 52, 56, 72, 88, 104, 120, 136};
    }
    // Every line on page 1 is sorted into one of three kinds. A horizontal line must span from the
    // left to the right outer line and counts as a rule. A vertical line at the left or right edge
    // is an outer line running from the first rule to the last. Any other line is a column line
    // running from the second rule down.
    void registrationListGrid() {
        QFETCH(int, orientierung);
        QFETCH(int, verein);
        QFETCH(QList<int>, spalten);
        CnfDat.AnmeldelisteOrientierung = static_cast<uint8_t>(orientierung);
        CnfDat.VereinsnameAnzeigen = static_cast<uint8_t>(verein);
        const QString pdf = pdfPfad(QStringLiteral("anmeldeliste-raster.pdf"));
        druckeInPdf(pdf);
        QVERIFY(AnmeldelisteAusStammDrucken(QString()));

        const QPrinter& drucker = platform::printer();
        const int breite = drucker.width();
        const int xu = breite / (orientierung ? 140 : 100);
        const int yu = drucker.height() / (orientierung ? 50 : 70);
        // 42 rows in portrait and 28 in landscape, each with its own rule.
        const int zeilen = orientierung ? 28 : 42;
        // Rules in printer pixels: under the name, under the title and date, each row.
        QList<int> regelnSoll{cutToInt(1.5 * yu) + 2 * yu};
        regelnSoll << cutToInt(cutToInt(regelnSoll[0] + 0.8 * yu) + 0.8 * yu) + yu;
        for (int i = 0; i < zeilen; ++i)
            regelnSoll << cutToInt(regelnSoll.last() + 1.5 * yu);
        auto x = [&](double px) { return druckerZuPunkten(drucker, {px, 0}).x(); };
        auto y = [&](double px) { return druckerZuPunkten(drucker, {0, px}).y(); };
        // Lines are matched to a fifth of a point, much tighter than words.
        auto nah = [](double a, double b) { return qAbs(a - b) < 0.2; };
        // The outer lines stand 4 units from the left edge and 2 units from the right edge.
        const double links = x(4 * xu), rechts = x(breite - 2 * xu);
        const double y1 = y(regelnSoll[0]), y2 = y(regelnSoll[1]), unten = y(regelnSoll.last());

        QList<double> regeln, spaltenIst;
        int aussen = 0;
        for (const QLineF& l : pdfLinien(pdf, 1)) {
            const double x0 = qMin(l.x1(), l.x2()), x1 = qMax(l.x1(), l.x2());
            const double y0 = qMin(l.y1(), l.y2()), yE = qMax(l.y1(), l.y2());
            if (nah(y0, yE)) {
                QVERIFY(nah(x0, links) && nah(x1, rechts));
                regeln << y0;
            } else if (nah(x0, links) || nah(x0, rechts)) {
                QVERIFY(nah(x0, x1) && nah(y0, y1) && nah(yE, unten));
                ++aussen;
            } else {
                QVERIFY(nah(x0, x1) && nah(y0, y2) && nah(yE, unten));
                spaltenIst << x0;
            }
        }
        std::sort(regeln.begin(), regeln.end());
        // The counts must match exactly: 2 + rows horizontal rules, two outer lines, and the
        // listed column lines. An extra or missing line fails the test.
        QCOMPARE(regeln.size(), regelnSoll.size());
        for (int i = 0; i < regeln.size(); ++i)
            QVERIFY2(nah(regeln[i], y(regelnSoll[i])), qPrintable(QString::number(i)));
        QCOMPARE(aussen, 2);
        std::sort(spaltenIst.begin(), spaltenIst.end());
        QCOMPARE(spaltenIst.size(), spalten.size());
        for (int i = 0; i < spalten.size(); ++i)
            QVERIFY2(nah(spaltenIst[i], x(spalten[i] * xu)),
                     qPrintable(QString::number(spalten[i])));

        // The footer stands a fifth of a unit below the grid, ending at the right edge.
        const auto fussWoerter = pdfWoerter(pdf); // findeWort points into it
        const PdfWort* fuss = findeWort(fussWoerter, QStringLiteral("Tölmanreiter"));
        QVERIFY(fuss);
        QVERIFY(qAbs(fuss->box.top() - y(cutToInt(regelnSoll.last() + 0.2 * yu))) < 1.4);
        QVERIFY(qAbs(fuss->box.right() - rechts) < 1.0);
    }
};

// QTEST_MAIN provides main. The moc include is needed because the Q_OBJECT fixture is declared in
// this file.
QTEST_MAIN(TestAnmeldeliste)
#include "tst_anmeldeliste.moc"
