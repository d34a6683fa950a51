// The help pages of the main window and of the list window keep up with their
// windows: every menu item the window shows is named on its page, in the order of
// the menu, and every key of the window is named there too.
#include "TestFolder.h"
#include "admin/QuenErgListX.h"
#include "app/QuenAMain.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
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

private:
    std::unique_ptr<TestFolder> m_ordner;
};

QTEST_MAIN(TestHilfeinhalt)
#include "tst_hilfeinhalt.moc"
