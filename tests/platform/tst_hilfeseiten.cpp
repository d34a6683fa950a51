// The help topics compiled in under :/help/ form one web of pages: every link a
// reader can click in the help window leads to a page (and a mark on it) that is
// there, and every topic can be reached from the main window's page. No page names
// a key twice over ("Hilfe F1 (oder F1)").
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>
#include <functional>

namespace {

const QString kHilfe = QStringLiteral(":/help/");
const QString kStartseite = QStringLiteral("Quendo_1000_Sinn und_Zweck.html");

QUrl seitenUrl(const QString& thema) {
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(QStringLiteral("/help/") + thema);
    return url;
}

// What the help window's browser sees of a page: the targets of its links and
// the names of its marks, taken from the document it builds.
struct Seite {
    QStringList links;
    QSet<QString> marken;
};

Seite lies(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    Seite seite;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                seite.links << format.anchorHref();
            for (const QString& name : format.anchorNames())
                seite.marken.insert(name);
        }
    }
    return seite;
}

// The text of a compiled-in page; a null text when there is none.
QString inhalt(const QString& resource) {
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

using Lader = std::function<QString(const QString& resource)>;

// The links of the page `thema` that lead nowhere, resolved as the help window's
// browser resolves them: a relative link names a page that `lade` finds, and a
// mark after "#" must be on that page. Links to the web are not followed.
QStringList totLinks(const QString& thema, const Lader& lade = inhalt) {
    QStringList tot;
    const QUrl basis = seitenUrl(thema);
    for (const QString& link : lies(lade(kHilfe + thema)).links) {
        const QUrl ziel = basis.resolved(QUrl(link));
        if (ziel.scheme() != QStringLiteral("qrc"))
            continue;
        const QString html = lade(QLatin1Char(':') + ziel.path());
        if (html.isNull() || (ziel.hasFragment() && !lies(html).marken.contains(ziel.fragment())))
            tot << link;
    }
    return tot;
}

// The keys a text names twice over: a key ("F1", "Esc") right before a
// parenthesis that names it again, as "Hilfe F1 (oder F1)" or "Reset F10 (F10)".
QStringList doppelteTasten(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    static const QRegularExpression klammer(
        QStringLiteral("(?<!\\w)(F\\d{1,2}|Esc)\\s*\\(([^)]*)\\)"));
    QStringList doppelt;
    for (auto it = klammer.globalMatch(doc.toPlainText()); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRegularExpression nochmal(QStringLiteral("(?<!\\w)") + m.captured(1) +
                                         QStringLiteral("(?!\\w)"));
        if (m.captured(2).contains(nochmal))
            doppelt << m.captured(0);
    }
    return doppelt;
}

QStringList alleThemen() {
    return QDir(kHilfe).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

} // namespace

class TestHilfeseiten : public QObject {
    Q_OBJECT
private slots:
    void everyLinkFindsItsTarget() {
        const QStringList themen = alleThemen();
        QVERIFY(themen.contains(kStartseite));
        QStringList fehler;
        for (const QString& thema : themen) {
            QVERIFY2(!inhalt(kHilfe + thema).isEmpty(), qPrintable(thema));
            for (const QString& link : totLinks(thema))
                fehler << thema + QStringLiteral(" -> ") + link;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    // The check itself: on a planted page the broken links are caught and the
    // sound ones are not.
    void brokenLinksAreFound_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("tot");
        QTest::newRow("fehlende Seite")
            << QStringLiteral("<a href=\"Quendo_2999_Gibtesnicht.html\">x</a>"
                              "<a href=\"Quendo_2600_Training.html\">y</a>")
            << QStringList{QStringLiteral("Quendo_2999_Gibtesnicht.html")};
        QTest::newRow("Leerzeichen im Namen")
            << QStringLiteral("<a href=\"Quendo_1000_Sinn und_Zweck.html\">x</a>"
                              "<a href=\"Quendo_1000_Sinn%20und_Zweck.html\">y</a>"
                              "<a href=\"Quendo_1000_Sinn_und_Zweck.html\">z</a>")
            << QStringList{QStringLiteral("Quendo_1000_Sinn_und_Zweck.html")};
        QTest::newRow("Marken")
            << QStringLiteral("<a name=\"da\"></a><a href=\"#da\">x</a><a href=\"#weg\">y</a>"
                              "<a href=\"Quendo_2600_Training.html#weg\">z</a>")
            << QStringList{QStringLiteral("#weg"), QStringLiteral("Quendo_2600_Training.html#weg")};
        QTest::newRow("Unterordner")
            << QStringLiteral("<a href=\"../help/Quendo_2600_Training.html\">x</a>"
                              "<a href=\"bilder/Quendo_2600_Training.html\">y</a>")
            << QStringList{QStringLiteral("bilder/Quendo_2600_Training.html")};
        QTest::newRow("Web und Mail") << QStringLiteral("<a href=\"https://example.org/\">x</a>"
                                                        "<a href=\"mailto:a@b.de\">y</a>")
                                      << QStringList{};
    }
    void brokenLinksAreFound() {
        QFETCH(QString, html);
        QFETCH(QStringList, tot);
        const QString gepflanzt = QStringLiteral("Quendo_2998_Gepflanzt.html");
        const QString seite =
            QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>");
        const Lader lade = [&](const QString& resource) {
            return resource == kHilfe + gepflanzt ? seite : inhalt(resource);
        };
        QCOMPARE(totLinks(gepflanzt, lade), tot);
    }

    void noPageNamesAKeyTwice() {
        QStringList fehler;
        for (const QString& thema : alleThemen())
            for (const QString& stelle : doppelteTasten(inhalt(kHilfe + thema)))
                fehler << thema + QStringLiteral(": ") + stelle;
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    void doubledKeysAreFound_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("doppelt");
        QTest::newRow("oder F1") << QStringLiteral("<b>Hilfe F1</b> (oder F1) zeigt diese Seite.")
                                 << QStringList{QStringLiteral("F1 (oder F1)")};
        QTest::newRow("nur die Taste") << QStringLiteral("<b>Reset F10</b> (F10): neu anmelden")
                                       << QStringList{QStringLiteral("F10 (F10)")};
        QTest::newRow("Esc") << QStringLiteral("<b>Ende Esc</b> (oder Esc) beendet.")
                             << QStringList{QStringLiteral("Esc (oder Esc)")};
        QTest::newRow("andere Taste oder ohne")
            << QStringLiteral("<b>Hilfe</b> (oder F1); <b>Übernehmen+Ende F3</b> (auch Esc); "
                              "<b>Hilfe F1</b> (F10); <b>Anmeldeliste F 10</b> (Taste F10); "
                              "<b>Ende F2</b> (oder das Schließfeld)")
            << QStringList{};
    }
    void doubledKeysAreFound() {
        QFETCH(QString, html);
        QFETCH(QStringList, doppelt);
        QCOMPARE(doppelteTasten(html), doppelt);
    }

    void everyTopicIsReachableFromTheMainPage() {
        QSet<QString> erreicht{kStartseite};
        QStringList offen{kStartseite};
        while (!offen.isEmpty()) {
            const QString thema = offen.takeFirst();
            for (const QString& link : lies(inhalt(kHilfe + thema)).links) {
                const QUrl ziel = seitenUrl(thema).resolved(QUrl(link));
                if (ziel.scheme() != QStringLiteral("qrc"))
                    continue;
                const QString name = ziel.path().section(QLatin1Char('/'), -1);
                if (!erreicht.contains(name) && QFile::exists(kHilfe + name)) {
                    erreicht.insert(name);
                    offen << name;
                }
            }
        }
        QStringList fehlend;
        for (const QString& thema : alleThemen())
            if (!erreicht.contains(thema))
                fehlend << thema;
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(", ")));
    }
};

QTEST_MAIN(TestHilfeseiten)
#include "tst_hilfeseiten.moc"
