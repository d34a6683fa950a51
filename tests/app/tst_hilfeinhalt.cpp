// The help pages keep up with their windows: the pages of the main window and of
// the list window name every menu item the window shows, in the order of the menu,
// and every key of the window; every page names only keys its window has.
#include "TestFolder.h"
#include "admin/QuenErgListX.h"
#include "app/QuenAMain.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "platform/Hilfe.h"
#include "scoring/QuenRingzl_T.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextDocument>
#include <QtTest>

namespace {

// The text a reader sees on a compiled-in page, blanks collapsed.
QString seitenText(const QString& thema) {
    QFile f(QStringLiteral(":/help/") + thema);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    return doc.toPlainText().simplified();
}

QString seitenHtml(const QString& thema) {
    QFile f(QStringLiteral(":/help/") + thema);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString alsText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The keys a page names in its lists of menu items, buttons and keys: the list
// right after a heading with "Menü", "Tasten" or "Schaltflächen", its nested
// lists included, each key as the page writes it ("F9", "Umschalt+F5"). Keys in
// the running text, where a page also tells the keys of other windows, are not
// taken.
QStringList genannteTasten(const QString& html) {
    static const QRegularExpression kopf(QStringLiteral("<h2>((?:(?!</h2>).)*)</h2>\\s*<ul>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression liste(QStringLiteral("<(/?)ul>"));
    static const QRegularExpression taste(
        QStringLiteral("(?<![\\w+])(?:Umschalt\\+)?F\\d{1,2}\\b"));
    QStringList tasten;
    for (auto k = kopf.globalMatch(html); k.hasNext();) {
        const QRegularExpressionMatch m = k.next();
        const QString titel = alsText(m.captured(1));
        if (!titel.contains(QStringLiteral("Menü")) && !titel.contains(QStringLiteral("Tasten")) &&
            !titel.contains(QStringLiteral("Schaltflächen")))
            continue;
        int tiefe = 1;
        qsizetype ende = html.size();
        for (auto u = liste.globalMatch(html, m.capturedEnd()); tiefe > 0 && u.hasNext();) {
            const QRegularExpressionMatch n = u.next();
            tiefe += n.captured(1).isEmpty() ? 1 : -1;
            ende = n.capturedEnd();
        }
        const QString text = alsText(html.mid(m.capturedEnd(), ende - m.capturedEnd()));
        for (auto f = taste.globalMatch(text); f.hasNext();) {
            const QString t = f.next().captured(0);
            if (!tasten.contains(t))
                tasten << t;
        }
    }
    return tasten;
}

// The topic the window's F1 opens; empty when it has none.
QString hilfeThemaVon(QWidget* fenster) {
    QString thema;
    platform::setHilfeHookForTests([&](const QString& t) { thema = t; });
    for (QShortcut* s : fenster->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        if (s->key() == QKeySequence(Qt::Key_F1))
            emit s->activated();
    platform::setHilfeHookForTests({});
    return thema;
}

QString ohneKuerzel(QString text) {
    return text.remove(QLatin1Char('&')).simplified();
}

// The captions of the visible menu items, depth first in menu order.
void sammleMenue(const QList<QAction*>& aktionen, QStringList& texte) {
    for (QAction* a : aktionen) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        texte << ohneKuerzel(a->text());
        if (QMenu* unter = a->menu())
            sammleMenue(unter->actions(), texte);
    }
}

// The keys of a window as the page writes them ("Umschalt+F5").
QStringList tastenTexte(QWidget* fenster) {
    QList<QKeySequence> tasten;
    for (QAction* a : fenster->findChildren<QAction*>())
        if (!a->shortcut().isEmpty())
            tasten << a->shortcut();
    for (QShortcut* s : fenster->findChildren<QShortcut*>())
        tasten << s->key();
    QStringList texte;
    for (const QKeySequence& k : tasten) {
        QString t = k.toString(QKeySequence::PortableText);
        t.replace(QStringLiteral("Shift+"), QStringLiteral("Umschalt+"));
        if (!texte.contains(t))
            texte << t;
    }
    return texte;
}

// The captions that `seite` lacks or names out of order, searched from `ab` on.
QStringList fehlendInFolge(const QString& seite, const QString& ab, const QStringList& texte) {
    QStringList fehlend;
    qsizetype pos = seite.indexOf(ab);
    if (pos < 0) {
        fehlend << ab;
        pos = 0;
    }
    for (const QString& text : texte) {
        const qsizetype fund = seite.indexOf(text, pos);
        if (fund < 0) {
            fehlend << text;
            continue;
        }
        pos = fund + text.size();
    }
    return fehlend;
}

} // namespace

class TestHilfeinhalt : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_ordner = std::make_unique<TestFolder>();
        ResetEinstellungen();
        ProgrammStarten();
    }
    void cleanup() {
        ProgrammBeenden();
        m_ordner.reset();
    }

    void mainWindowPageNamesEveryMenuItem() {
        const QString seite = seitenText(TQuenForm1::hilfeThema());
        QVERIFY(!seite.isEmpty());
        QStringList texte;
        sammleMenue(QuenForm1->menuBar()->actions(), texte);
        QVERIFY(texte.contains(QStringLiteral("Sportjahr / Jahreswertung")));
        const QStringList fehlend =
            fehlendInFolge(seite, QStringLiteral("Das Menü des Hauptfensters Ende"), texte);
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QStringLiteral(" | "))));
    }

    void listWindowPageNamesEveryMenuItemAndKey() {
        TQuenErgListDlg* fenster = QuenErgListDlg;
        QVERIFY(fenster);
        const QString seite = seitenText(TQuenErgListDlg::hilfeThema());
        QVERIFY(!seite.isEmpty());
        QStringList texte;
        sammleMenue(fenster->MainMenu1->actions(), texte);
        QVERIFY(texte.contains(QStringLiteral("Kopfzeile bearbeiten")));
        QStringList fehlend = fehlendInFolge(seite, QStringLiteral("Menü und Tasten"), texte);
        const QStringList tasten = tastenTexte(fenster);
        QVERIFY(tasten.contains(QStringLiteral("F6")));
        QVERIFY(tasten.contains(QStringLiteral("Umschalt+F5")));
        for (const QString& taste : tasten)
            if (!seite.contains(taste))
                fehlend << taste;
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QStringLiteral(" | "))));
    }

    // A page that names a key its window lacks sends the scorer to a key that
    // does nothing.
    void everyPageNamesOnlyKeysOfItsWindow() {
        QVERIFY(genannteTasten(seitenHtml(TQuenRingzl_TlDlg::hilfeThema()))
                    .contains(QStringLiteral("F9")));
        QStringList fehler;
        for (QWidget* fenster : registeredForms()) {
            const QString thema = hilfeThemaVon(fenster);
            if (thema.isEmpty())
                continue;
            const QStringList tasten = tastenTexte(fenster);
            for (const QString& taste : genannteTasten(seitenHtml(thema)))
                if (!tasten.contains(taste))
                    fehler << fenster->objectName() + QStringLiteral(": ") + thema +
                                  QStringLiteral(" nennt ") + taste;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    // The check itself, on planted pages: the keys of the lists under a heading
    // of menu, keys or buttons are taken, the others not.
    void namedKeysAreTaken_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("tasten");
        QTest::newRow("Tastenliste")
            << QStringLiteral("<h2>Schaltflächen und Tasten</h2><ul><li><b>Reset F10</b></li>"
                              "<li>F1 und Umschalt+F5</li></ul>")
            << QStringList{QStringLiteral("F10"), QStringLiteral("F1"),
                           QStringLiteral("Umschalt+F5")};
        QTest::newRow("verschachtelt")
            << QStringLiteral("<h2>Menü</h2><ul><li>A<ul><li>B F4</li></ul></li><li>C F9</li></ul>"
                              "<p>mit F12 in der Ergebniseingabe</p>")
            << QStringList{QStringLiteral("F4"), QStringLiteral("F9")};
        QTest::newRow("andere Überschrift, Fließtext")
            << QStringLiteral("<h2>Übernahme</h2><ul><li>F3</li></ul><h2>Menü</h2><p>F2</p>"
                              "<ul><li>F5</li></ul><h2>Tasten</h2><ul><li>F 10</li></ul>")
            << QStringList{};
    }
    void namedKeysAreTaken() {
        QFETCH(QString, html);
        QFETCH(QStringList, tasten);
        QCOMPARE(genannteTasten(html), tasten);
    }

private:
    std::unique_ptr<TestFolder> m_ordner;
};

QTEST_MAIN(TestHilfeinhalt)
#include "tst_hilfeinhalt.moc"
