// The small settings dialogs with the user's keys through the X server: Enter on
// the button that has the focus presses that button, so a change left with
// A&bbrechen is not stored; Enter in a field still presses O&K.
#include "FensterBedienung.h"
#include "RecordingUi.h"
#include "XServerInput.h"
#include "admin/QuenEinstAnzg.h"
#include "admin/QuenEinstHtml.h"
#include "admin/QuenEinstVrName.h"
#include "admin/QuenVgAusgaben.h"
#include "admin/QuenVgErgList.h"
#include "data/QuenEinstellungen.h"
#include "platform/TextCodec.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

QByteArray bild(const _cnfdat& c) {
    return QByteArray(reinterpret_cast<const char*>(&c), sizeof c);
}

struct Fall {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> erzeuge;
    const char* abbrechen; // the object name of its "A&bbrechen"
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"Vorgabe Bezeichnung Ergebnislisten", [] { return std::make_unique<TQuenVgErgListDlg>(); },
         "CancelBtn"},
        {"Einstellung Ergebniseingabe", [] { return std::make_unique<TQuenEinstAnzgDlg>(); },
         "CancelBtn"},
        {"Einstellung Anzeige Vereinsname", [] { return std::make_unique<TQuenEinstVrNameDlg>(); },
         "CancelBtn"},
        {"Vorgaben Ausgabe", [] { return std::make_unique<TQuenVgAusgabenDlg>(); }, "CancelBtn"},
        {"Einstellungen Html-Ausgabe", [] { return std::make_unique<TQuenEinstHtmlDlg>(); },
         "ButtonAbbrechen"},
    };
    return f;
}

// Presses Tab until `ziel` has the keyboard focus, as the user does who watches
// the focus move (at most once around the dialog).
bool tabBis(QDialog& d, const std::function<bool(QWidget*)>& ziel) {
    for (int i = 0; i < 30; ++i) {
        if (QWidget* f = QApplication::focusWidget(); f && f->window() == &d && ziel(f))
            return true;
        const QWidget* vorher = QApplication::focusWidget();
        if (!xKeys({QStringLiteral("Tab")}) ||
            !QTest::qWaitFor([&] { return QApplication::focusWidget() != vorher; }, 5000))
            return false;
    }
    return false;
}

} // namespace

class TestEinstellungsDialogeX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(xServerInputAvailable(), "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb) "
                                          "and xdotool");
    }
    void init() {
        ResetEinstellungen();
        platform::toFeld(CnfDat.VorgabeBezeichnung, QStringLiteral("Vereinsmeisterschaft"));
        platform::toFeld(CnfDat.DatenpfadAusgaben, QStringLiteral("/alt/ausgaben"));
        platform::toFeld(CnfDat.AktivesCssFile, QStringLiteral("/alt/aktiv.css"));
    }

    void enterOnTheFocusedButton_data();
    void enterOnTheFocusedButton();
};

void TestEinstellungsDialogeX11::enterOnTheFocusedButton_data() {
    QTest::addColumn<int>("fall");
    QTest::addColumn<bool>("abbrechen"); // Tab to A&bbrechen, else Enter in the field
    for (int i = 0; i < int(faelle().size()); ++i)
        QTest::addRow("%s, Tab zu A&bbrechen, Enter", faelle()[i].name) << i << true;
    QTest::addRow("%s, Enter im Feld", faelle()[0].name) << 0 << false;
}

// The user changes the first field or box he reaches with Tab (a letter typed, a
// box switched with Space); then either Tab to "A&bbrechen" and Enter, which
// closes the dialog with the settings as they were, or Enter in the field, which
// presses the default "O&K" and stores the change.
void TestEinstellungsDialogeX11::enterOnTheFocusedButton() {
    QFETCH(int, fall);
    QFETCH(bool, abbrechen);
    RecordingUi ui;
    const QByteArray vorher = bild(CnfDat);
    auto d = faelle()[fall].erzeuge();
    auto* knopf = d->findChild<QPushButton*>(QString::fromLatin1(faelle()[fall].abbrechen));
    QVERIFY(knopf);
    int ergebnis = -1;
    wennSichtbar(d.get(), [&] {
        QVERIFY(tabBis(*d, [](QWidget* w) {
            return qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w);
        }));
        auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const QString alt = feld ? feld->text() : QString();
        QVERIFY(xKeys({feld ? QStringLiteral("x") : QStringLiteral("space")}));
        if (feld)
            QTRY_VERIFY(feld->text() != alt);
        if (abbrechen)
            QVERIFY(tabBis(*d, [knopf](QWidget* w) { return w == knopf; }));
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_VERIFY(!d->isVisible());
    });
    ergebnis = d->exec();
    QCOMPARE(ergebnis, int(abbrechen ? QDialog::Rejected : QDialog::Accepted));
    if (abbrechen)
        QCOMPARE(bild(CnfDat), vorher);
    else
        QVERIFY(platform::fromFeld(CnfDat.VorgabeBezeichnung) != "Vereinsmeisterschaft");
    QVERIFY(ui.messages.isEmpty());
}

QTEST_MAIN(TestEinstellungsDialogeX11)
#include "tst_einstellungsdialoge_x11.moc"
