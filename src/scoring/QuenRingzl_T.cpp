#include "scoring/QuenRingzl_T.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "machines/MachineComponent.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"
#include "scoring/FieldTyping.h"
#include "scoring/OwnedWindow.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRzNameGross.h"
#include "scoring/QuenRzSchussEdit.h"
#include "scoring/QuenRzSchussSchb.h"
#include "scoring/QuenScheibe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QValidator>
#include <functional>
#include <utility>

namespace {

// What the Disag telegrams told so far; kept for the whole run, not per opening.
struct DisagZustand {
    bool SerieKomplett = false;
    bool StartGemeldet = false;
    bool EndeGemeldet = false;
    int RestSchuesse = -1; // -1: not yet taken from the target
};
DisagZustand gDisag;

// The Disag target type of a strip type; any other strip type leaves it as it is.
void setzeScheibentyp(TRm3WinInitstring& e, int streifentyp) {
    static constexpr TRm3WinScheibenTyp kTyp[] = {stLG10, stLG5,  stLGES, stLP,
                                                  stZS,   stKK50, stGK10};
    if (streifentyp >= 0 && streifentyp < 7)
        e.SetScheibentyp(kTyp[streifentyp]);
}

// The reset button's caption after an error of a polled machine: it signs the
// machine on again.
QString signOnAgainCaption(int typ) {
    return typ == 2 ? QStringLiteral("Rika SAG 1\nneu anmelden")
                    : QStringLiteral("SAM 4000\nneu anmelden");
}

// A ring field refuses typing that gives no shot's value: the text stays as it was.
class ShotValidator : public QValidator {
public:
    ShotValidator(QObject* parent, std::function<bool()> zehntel)
        : QValidator(parent), m_zehntel(std::move(zehntel)) {}
    State validate(QString& text, int&) const override {
        return RingInputAllowed(text, m_zehntel()) ? Acceptable : Invalid;
    }

private:
    std::function<bool()> m_zehntel;
};

bool istDisag(int typ) {
    return typ == 0 || typ == 1;
}

QString portName() {
    return QStringLiteral("COM%1").arg(CnfDat.Schnittstelle + 1);
}

} // namespace

RingCounterTimings& TQuenRingzl_TlDlg::Zeiten() {
    static RingCounterTimings zeiten;
    return zeiten;
}

void TQuenRingzl_TlDlg::ResetDisagZustand() {
    gDisag = DisagZustand{};
}

TQuenRingzl_TlDlg::TQuenRingzl_TlDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenRingzl_TlDlg"));
    setWindowTitle(QStringLiteral("Ringzähler"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    baueMaschinengruppe();
    baueFelder();
    baueKnoepfe();
    baueTasten();
    for (int st = 0, n = 0; st < 10 && n < 3; ++st)
        if (!ZintDat.StreifentypNamen[st].isEmpty()) {
            ComboBoxStreifentyp->addItem(ZintDat.StreifentypNamen[st]);
            ++n;
        }
    baueLayout();
    ResetSerienWerte();
}

TQuenRingzl_TlDlg::~TQuenRingzl_TlDlg() {
    maschineSchliessen();
}

void TQuenRingzl_TlDlg::baueMaschinengruppe() {
    GroupBoxAWM = new QGroupBox(this);
    GroupBoxAWM->setObjectName(QStringLiteral("GroupBoxAWM"));
    CheckBoxScheibendrucker = new QCheckBox(QStringLiteral("Scheibenaufdruck "), GroupBoxAWM);
    CheckBoxScheibendrucker->setObjectName(QStringLiteral("CheckBoxScheibendrucker"));
    CheckBoxScheibendrucker->setToolTip(QStringLiteral("Drucker der Ringlesemaschine Ein/Aus"));
    ComboBoxStreifentyp = new QComboBox(GroupBoxAWM);
    ComboBoxStreifentyp->setObjectName(QStringLiteral("ComboBoxStreifentyp"));
    ComboBoxStreifentyp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    GroupBox3 = new QGroupBox(QStringLiteral("Schuss pro Scheibe"), GroupBoxAWM);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setToolTip(QStringLiteral("Einschüsse pro Scheibe"));
    LabelSSB = new QLabel(GroupBox3);
    LabelSSB->setObjectName(QStringLiteral("LabelSSB"));
    QFont fett = LabelSSB->font();
    fett.setBold(true);
    LabelSSB->setFont(fett);
    ButtonEdit = new QPushButton(QStringLiteral("Edit F2"), GroupBox3);
    ButtonEdit->setObjectName(QStringLiteral("ButtonEdit"));
    ButtonEdit->setToolTip(QStringLiteral("Neue Eingabe Schuss pro Scheibe"));
    // The window has no default button: Enter on a check box or the strip box
    // opens no prompt.
    ButtonEdit->setAutoDefault(false);
    CheckBoxScheibe = new QCheckBox(QStringLiteral("Scheibenspiegel &anzeigen"), GroupBoxAWM);
    CheckBoxScheibe->setObjectName(QStringLiteral("CheckBoxScheibe"));
    CheckBoxScheibe->setChecked(true);
    CheckBoxScheibe->setToolTip(QStringLiteral("Scheibenspiegelanzeige auf dem Monitor ein/aus"));
    CheckBoxNameWindow =
        new QCheckBox(QStringLiteral("Name in eigenem Fenster anzeigen"), GroupBoxAWM);
    CheckBoxNameWindow->setObjectName(QStringLiteral("CheckBoxNameWindow"));
    Label1 = new QLabel(GroupBoxAWM);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->hide();
}

void TQuenRingzl_TlDlg::baueFelder() {
    GroupBox2 = new QGroupBox(QStringLiteral("Ringe"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox1 = new QGroupBox(QStringLiteral("Teiler"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    for (int i = 0; i < 10; ++i) {
        auto* r = new QLineEdit(QStringLiteral("0 "), GroupBox2);
        r->setObjectName(QStringLiteral("Edit%1").arg(i + 4));
        r->setMaxLength(4);
        r->setValidator(new ShotValidator(r, [this] { return zehntel(); }));
        r->setFixedWidth(50);
        r->installEventFilter(this);
        // Without a machine a ring field takes one shot per key, never a paste.
        pasteAsTyping(r, [] { return CnfDat.Maschinentyp != 4; });
        connect(r, &QLineEdit::textChanged, this, [this, r] { ringfeldGeaendert(r); });
        EditRinge[i] = r;
    }
    EditRsum = new QLineEdit(QStringLiteral("  0"), GroupBox2);
    EditRsum->setObjectName(QStringLiteral("EditRsum"));
    EditRsum->setMaxLength(5);
    EditRsum->setFixedWidth(60);
    EditRsum->installEventFilter(this);
    pasteAsTyping(EditRsum);
    for (int i = 0; i < 10; ++i) {
        auto* t = new QLineEdit(QStringLiteral("0.0"), GroupBox1);
        t->setObjectName(QStringLiteral("EditT%1").arg(i + 1));
        t->setFixedWidth(80);
        t->installEventFilter(this);
        pasteAsTyping(t);
        t->setProperty("letzterText", t->text());
        connect(t, &QLineEdit::textEdited, this, [this, t] { teilerGeaendert(t); });
        EditTeiler[i] = t;
    }
}

void TQuenRingzl_TlDlg::baueKnoepfe() {
    auto knopf = [this](const char* name, const QString& text, const QString& hinweis,
                        void (TQuenRingzl_TlDlg::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hinweis);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    using D = TQuenRingzl_TlDlg;
    ButtonReset = knopf("ButtonReset", QStringLiteral("&Reset F10"),
                        QStringLiteral("Maschinen-Reset"), &D::ButtonResetClick);
    ButtonHilfe = knopf("ButtonHilfe", QStringLiteral("&Hilfe F1"), {}, &D::ButtonHilfeClick);
    ButtonInfo = knopf("ButtonInfo", QStringLiteral("&Info"),
                       QStringLiteral("Info über Einstellungen"), &D::ButtonInfoClick);
    ButtonUebernehmen = knopf("ButtonUebernehmen", QStringLiteral("Ü&bernehmen F4"),
                              QStringLiteral("Ergebnisse übernehmen"), &D::ButtonUebernehmenClick);
    ButtonErgLoeschen =
        knopf("ButtonErgLoeschen", QStringLiteral("Ergebnisse lö&schen F8"),
              QStringLiteral("Ergebnisse im Ringzähler löschen"), &D::ButtonErgLoeschenClick);
    ButtonNeuerTln = knopf("ButtonNeuerTln", QStringLiteral("Übernehmen+&neuer Teilnehmer F9"),
                           QStringLiteral("Ergebnisse übernehmen und Fokus auf neuen Teilnehmer "
                                          "setzen"),
                           &D::ButtonNeuerTlnClick);
    CancelBtn =
        knopf("CancelBtn", QStringLiteral("Übernehmen+&Ende F3"),
              QStringLiteral("Ergebnisse übernehmen und Ringzähler beenden"), &D::CancelBtnClick);
    connect(ButtonEdit, &QPushButton::clicked, this, &D::ButtonEditClick);
    connect(ComboBoxStreifentyp, &QComboBox::activated, this, &D::ComboBoxStreifentypChange);
    connect(CheckBoxScheibe, &QCheckBox::clicked, this, &D::CheckBoxScheibeClick);
    connect(CheckBoxScheibendrucker, &QCheckBox::clicked, this, &D::CheckBoxScheibendruckerClick);
    connect(CheckBoxNameWindow, &QCheckBox::clicked, this, &D::CheckBoxNameWindowClick);
}

// The rows of the window from the top. What the machine does not use is hidden
// and takes no room; the window is as large as its rows need.
void TQuenRingzl_TlDlg::baueLayout() {
    auto* schuss = new QHBoxLayout(GroupBox3);
    schuss->setContentsMargins(6, 0, 4, 2);
    schuss->addWidget(LabelSSB);
    schuss->addStretch();
    schuss->addWidget(ButtonEdit);
    auto* streifen = new QHBoxLayout;
    streifen->addWidget(CheckBoxScheibendrucker);
    streifen->addStretch();
    streifen->addWidget(ComboBoxStreifentyp);
    auto* maschine = new QVBoxLayout(GroupBoxAWM);
    maschine->setContentsMargins(6, 2, 6, 2);
    maschine->setSpacing(2);
    maschine->addWidget(Label1);
    maschine->addLayout(streifen);
    maschine->addWidget(GroupBox3);
    maschine->addWidget(CheckBoxNameWindow);
    maschine->addWidget(CheckBoxScheibe);

    // The fields of a series stand close, as tall as their text needs, so that
    // the window fits below result entry on a small screen.
    auto spalte = [](QGroupBox* gruppe) {
        auto* l = new QVBoxLayout(gruppe);
        l->setContentsMargins(6, 2, 6, 2);
        l->setSpacing(1);
        for (QWidget* feld : gruppe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            feld->setFixedHeight(feld->fontMetrics().height() + 4);
            l->addWidget(feld);
        }
        l->addStretch();
    };
    spalte(GroupBox2);
    spalte(GroupBox1);
    auto* felder = new QHBoxLayout;
    felder->addWidget(GroupBox2);
    felder->addWidget(GroupBox1);

    // A button's caption is shorter while the window is inactive: it keeps the
    // width of its longer caption, so the window does not change with activation.
    for (const Beschriftung& b : beschriftungen())
        b.knopf->setMinimumWidth(platform::widthShowingWhole(
            b.knopf, {platform::withoutShortcutMarks(QString::fromUtf8(b.aktiv)),
                      QString::fromUtf8(b.inaktiv)}));
    for (QPushButton* b : findChildren<QPushButton*>())
        knopfHoehe(b);
    auto* reihe1 = new QHBoxLayout;
    for (QPushButton* b : {ButtonReset, ButtonHilfe, ButtonInfo})
        reihe1->addWidget(b);
    auto* reihe2 = new QHBoxLayout;
    for (QPushButton* b : {ButtonUebernehmen, ButtonErgLoeschen})
        reihe2->addWidget(b);

    auto* fenster = new QVBoxLayout(this);
    fenster->setContentsMargins(4, 2, 4, 4);
    fenster->setSpacing(1);
    fenster->setSizeConstraint(QLayout::SetFixedSize);
    fenster->addWidget(GroupBoxAWM);
    fenster->addWidget(ButtonNeuerTln);
    fenster->addLayout(felder);
    fenster->addLayout(reihe1);
    fenster->addLayout(reihe2);
    fenster->addWidget(CancelBtn);
}

// A button as tall as its caption's lines, with a narrow frame: the counter's
// many rows of buttons stay low.
void TQuenRingzl_TlDlg::knopfHoehe(QPushButton* knopf) {
    const auto zeilen = knopf->text().count(u'\n') + 1;
    knopf->setFixedHeight(knopf->fontMetrics().height() * static_cast<int>(zeilen) + 6);
}

void TQuenRingzl_TlDlg::baueTasten() {
    platform::setzeHilfeThema(this, hilfeThema());
    using platform::fensterTaste;
    fensterTaste(this, Qt::Key_F2, [this] { ButtonEdit->click(); });
    fensterTaste(this, Qt::Key_F3, [this] { CancelBtn->click(); });
    fensterTaste(this, Qt::Key_F4, [this] { ButtonUebernehmen->click(); });
    fensterTaste(this, Qt::Key_F5, [this] {
        if (auto* e = eingabe())
            e->JwAddieren();
    });
    fensterTaste(this, Qt::Key_F8, [this] { ButtonErgLoeschen->click(); });
    fensterTaste(this, Qt::Key_F9, [this] {
        // Readings that come while a box of the take-over is open are counted
        // for the next participant, as those that come after it.
        const HeldReadings held(this);
        uebernehmen(false);
        ResetSerienWerte();
        SchussListe.clear();
        m_gezeichnet = 0;
        if (anzeigeSichtbar()) {
            anzeigeLeeren();
            SerienNr = 0;
        }
        ZeileHalten = true;
        if (auto* e = eingabe();
            e && m_handOver.handedOver().focus == ShooterHandOver::Focus::Number)
            platform::focusInWindow(e->EditSNr);
    });
    fensterTaste(this, Qt::Key_F10, [this] { ButtonReset->click(); });
    fensterTaste(this, Qt::Key_F11, [this] {
        CancelBtn->click();
        ZeigeModal(QuenTrainingDlg);
    });
}

// --- helpers -----------------------------------------------------------------

TQuenErgListXErgebniseingabeDlg* TQuenRingzl_TlDlg::eingabe() const {
    return qobject_cast<TQuenErgListXErgebniseingabeDlg*>(Formular(QuenErgListXErgebniseingabeDlg));
}

TQuenScheibeDlg* TQuenRingzl_TlDlg::anzeige() const {
    return qobject_cast<TQuenScheibeDlg*>(Formular(QuenScheibeDlg));
}

bool TQuenRingzl_TlDlg::anzeigeSichtbar() const {
    const TQuenScheibeDlg* a = anzeige();
    return a && a->isVisible();
}

void TQuenRingzl_TlDlg::anzeigeLeeren() {
    if (TQuenScheibeDlg* a = anzeige()) {
        a->ClearSchuesse();
        a->PaintScheibe();
    }
    m_gezeichnet = 0;
}

bool TQuenRingzl_TlDlg::zehntel() const {
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    return ErgKopf.Scheiben[t].Zehntelwertung != 0;
}

bool TQuenRingzl_TlDlg::teilerScheibe() const {
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    return ErgKopf.Scheiben[t].Teilereingabe >= 1;
}

// --- the machine -------------------------------------------------------------

void TQuenRingzl_TlDlg::maschineAnlegen() {
    if (m_maschine && m_maschinentyp == CnfDat.Maschinentyp)
        return;
    maschineSchliessen();
    m_maschine = createMachine(CnfDat.Maschinentyp, this);
    m_maschinentyp = CnfDat.Maschinentyp;
    if (!m_maschine)
        return;
    if (auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get())) {
        TRm3WinInitstring& e = disag->Einstellstring();
        e.SetTeilerauswertung(taZT);
        e.SetTeilergrenze(QStringLiteral("250"));
        e.SetScheibenschusszahl(QStringLiteral("1"));
        e.SetGesamtschusszahl(QStringLiteral("10"));
        e.SetZwischensummenschusszahl(QStringLiteral("0"));
        e.SetTeilermarkierung(false);
        e.SetScheibentext(QStringLiteral("Text"));
        disag->SetEditMitDaten(true);
        connect(disag, &MachineComponent::OnEdit, this, [this](int schussnr, QString& ringwert) {
            const HeldReadings held(this);
            Rm3WinCom1Edit(schussnr, ringwert);
        });
    } else if (auto* rika = qobject_cast<TRikaCom*>(m_maschine.get())) {
        rika->Einstellungen().SetTeiler(1000);
        rika->Einstellungen().SetZehntelwertung(zwZT);
    }
    connect(m_maschine.get(), &MachineComponent::OnData, this, &TQuenRingzl_TlDlg::readingArrived);
    connect(m_maschine.get(), &MachineComponent::OnError, this, &TQuenRingzl_TlDlg::errorArrived);
}

bool TQuenRingzl_TlDlg::maschineOeffnen() {
    if (!m_maschine)
        return false;
    m_maschine->SetPort(portName());
    if (m_maschine->Connected() || m_maschine->SetConnected(true))
        return true;
    platform::ui().beep();
    platform::ui().message(this, QStringLiteral("Ringzähler"),
                           QStringLiteral("Konnte ") + portName() +
                               QStringLiteral(" nicht öffnen!"),
                           platform::Icon::None, platform::Buttons::Ok);
    return false;
}

void TQuenRingzl_TlDlg::maschineSchliessen() {
    if (m_maschine && m_maschine->Connected())
        m_maschine->SetConnected(false);
}

void TQuenRingzl_TlDlg::MaschineEinstellen(int scheibe) {
    if (scheibe < 0 || scheibe > 14)
        return;
    _scheibe& s = ErgKopf.Scheiben[scheibe];
    if (s.Teilereingabe < 1) {
        int32_t grenze = 10;
        for (const _kombi& k : s.Kombinationen)
            if (k.Scheibe >= 0 && k.Scheibe < 15 && ErgKopf.Scheiben[k.Scheibe].Teilereingabe >= 1)
                grenze = std::max(grenze, ErgKopf.Scheiben[k.Scheibe].Teilergrenze);
        s.Teilergrenze = grenze;
    }
    if (auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get())) {
        const bool offen = disag->Connected();
        if (offen)
            disag->SetConnected(false);
        TRm3WinInitstring& e = disag->Einstellstring();
        e.SetRingauswertung(s.Zehntelwertung != 0 ? raZR : raGR);
        setzeScheibentyp(e, s.Streifentyp);
        e.SetScheibenschusszahl(QString::number(s.SchussProScheibe));
        e.SetScheibentext(QString());
        e.SetTeilergrenze(QString::number(s.Teilergrenze));
        if (offen)
            disag->SetConnected(true);
    } else if (auto* rika = qobject_cast<TRikaCom*>(m_maschine.get())) {
        TRikaConfig& e = rika->Einstellungen();
        const int k = s.Streifentyp == 0 ? 10 : s.Streifentyp == 1 ? 5 : 1;
        e.SetSchuss(static_cast<RikaSchuss>(std::clamp(s.SchussProScheibe - 1, 0, 4)));
        e.SetSerie(s.SchussProScheibe * k);
        e.SetTeiler(s.Teilergrenze);
        e.SetZehntelwertung(zwZT);
    }
}

void TQuenRingzl_TlDlg::SetStreifentyp(int st) {
    if (auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get())) {
        const bool offen = disag->Connected();
        if (offen)
            disag->SetConnected(false);
        TRm3WinInitstring& e = disag->Einstellstring();
        e.SetRingauswertung(zehntel() ? raZR : raGR);
        setzeScheibentyp(e, st);
        e.SetScheibenaufdruck(CheckBoxScheibendrucker->isChecked());
        if (offen)
            disag->SetConnected(true);
    } else if (auto* rika = qobject_cast<TRikaCom*>(m_maschine.get())) {
        TRikaConfig& e = rika->Einstellungen();
        e.SetSerie((e.Schuss() + 1) * (st == 1 ? 5 : st == 2 ? 1 : 10));
    }
}

// --- opening -----------------------------------------------------------------

void TQuenRingzl_TlDlg::showFor(QWidget* owner) {
    showOwnedBy(this, owner);
}

void TQuenRingzl_TlDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    const int typ = CnfDat.Maschinentyp;
    if (typ == 4)
        ErgKopf.Scheiben[t].SpiegelAnzeigen = 0;
    platform::focusField(EditRinge[0]);
    SchussProScheibe = ErgKopf.Scheiben[t].SchussProScheibe;
    LabelSSB->setText(QString::number(SchussProScheibe));
    ClearErgebnisse();
    ResetSerienWerte();
    SerienNr = 0;
    ScheibeEinrichten(t, true);
    if (CnfDat.ZeigeNameFenster < 1) {
        CheckBoxNameWindow->setChecked(false);
    } else {
        CheckBoxNameWindow->setChecked(true);
        CheckBoxNameWindowClick();
    }

    maschineAnlegen();
    static const char* const kTitel[] = {"Disag RMII", "Disag RMIII/RMIV", "Rika SAG1", "SAM 4000",
                                         "Betrieb ohne Ringlesemaschine"};
    GroupBoxAWM->setTitle(QString::fromLatin1(kTitel[std::clamp(typ, 0, 4)]));
    const bool maschine = typ >= 0 && typ < 4;
    ComboBoxStreifentyp->setEnabled(typ < 3);
    CheckBoxScheibe->setEnabled(maschine);
    CheckBoxScheibe->setVisible(maschine);
    GroupBox3->setVisible(typ < 3);
    ButtonReset->setVisible(typ < 3);
    // Enabled for the Disag machines, for the Rika SAG 1 once its port is open
    // (below): a machine used before in this run leaves nothing of its own.
    ButtonReset->setEnabled(istDisag(typ));
    // A sign-on offered after an error of the last opening is done by this one.
    if (signOnOffered()) {
        ButtonReset->setText(QStringLiteral("&Reset F10"));
        knopfHoehe(ButtonReset);
    }
    Label1->clear();
    Label1->hide();
    CheckBoxScheibendrucker->setVisible(maschine);
    CheckBoxScheibendrucker->setEnabled(istDisag(typ));
    if (istDisag(typ)) {
        CheckBoxScheibendrucker->setChecked(true);
        // The machine prints as the box shows, also when printing was switched
        // off in an earlier opening.
        if (auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get()))
            disag->Einstellstring().SetScheibenaufdruck(true);
        MaschineEinstellen(t);
        if (maschineOeffnen())
            QThread::msleep(static_cast<unsigned long>(Zeiten().openWaitMs));
    } else if (maschine) {
        const bool offen = maschineOeffnen();
        ButtonReset->setEnabled(typ == 2 && offen);
        MaschineEinstellen(t);
    } else {
        ComboBoxStreifentyp->hide();
        MaschineEinstellen(t);
        Label1->setText(
            QStringLiteral("Manuelle Ringeingabe\n\rmit Tasten 0-9,\n\r10 mit Taste '+' "
                           "oder 'ß',\n\rübernehmen mit 'Enter'"));
        Label1->show();
    }
    // Without a machine the instructions stand above the name box and keep their
    // room while the window is inactive and they are hidden; with a machine the
    // name box follows the shots per strip.
    QSizePolicy platz = Label1->sizePolicy();
    platz.setRetainSizeWhenHidden(typ == 4);
    Label1->setSizePolicy(platz);
    SchussListe.clear();
    m_gezeichnet = 0;
    ZeileHalten = false;
    platzieren();
    // Opened by the scorer, for the participant result entry shows: what the
    // machine sent while the counter was closed, or what waited at its closing
    // for the next participant, is counted now, into the emptied fields.
    handleReleased(m_handOver.opened());
}

void TQuenRingzl_TlDlg::platzieren() {
    QWidget* e = eingabe();
    if (!e)
        return;
    layout()->activate(); // the size of the rows just shown or hidden
    // Below result entry (its height is the counter's top), which stays
    // uncovered, and never below the screen's bottom.
    int top = outerGeometry(e).height();
    const int hoehe = outerGeometry(this).height();
    const int unten = screen() ? screen()->availableGeometry().bottom() : top + hoehe;
    if (top + hoehe > unten - 15)
        top = unten - hoehe - 15;
    move(10, std::max(top, 0));
}

void TQuenRingzl_TlDlg::ScheibeEinrichten(int t, bool anzeigeEinrichten) {
    if (t < 0 || t > 14)
        return;
    const _scheibe& s = ErgKopf.Scheiben[t];
    LabelSSB->setText(QString::number(s.SchussProScheibe));
    SchussProScheibe = s.SchussProScheibe;
    SerienNr = 0;
    if (anzeigeEinrichten) {
        TQuenScheibeDlg* a = anzeige();
        if (s.SpiegelAnzeigen > 0 && CnfDat.Maschinentyp < 4 && a) {
            CheckBoxScheibe->setChecked(true);
            a->Spiegeltyp = SpiegeltypAusStreifentyp(s.Streifentyp);
            a->RingSummeQuelle = [this] { return RingSumme; };
            a->showFor(this);
            anzeigeLeeren();
            SchussListe.clear();
            platform::activateWindowOf(this);
        } else {
            CheckBoxScheibe->setChecked(false);
        }
    }
    const bool waehlbar = s.Streifentyp <= 2;
    if (waehlbar)
        ComboBoxStreifentyp->setCurrentIndex(s.Streifentyp);
    ComboBoxStreifentyp->setVisible(waehlbar && CnfDat.Maschinentyp < 4);
}

// --- counting ----------------------------------------------------------------

int TQuenRingzl_TlDlg::BerechneRingsumme() {
    RingFelder f;
    for (int i = 0; i < 10; ++i)
        f[i] = EditRinge[i]->text();
    QString text;
    const int summe = ::BerechneRingsumme(f, zehntel(), &text);
    m_setzt = true;
    EditRsum->setText(text);
    m_setzt = false;
    return summe;
}

void TQuenRingzl_TlDlg::ClearErgebnisse() {
    SchussIndex = 0;
    m_setzt = true;
    for (QLineEdit* r : EditRinge)
        r->setText(QStringLiteral("0 "));
    for (QLineEdit* t : EditTeiler) {
        t->setText(QStringLiteral("0.0"));
        t->setProperty("letzterText", t->text());
    }
    m_setzt = false;
    BerechneRingsumme();
    TeilerWerte.fill(0);
}

void TQuenRingzl_TlDlg::ResetSerienWerte() {
    Zeile = 0;
    BesterTeiler = 1000001;
    if (TQuenScheibeDlg* a = anzeige()) {
        a->LetzteZeile = 0;
        a->LetzteZeileText = QStringLiteral("0");
    }
    RingSumme = 0;
}

void TQuenRingzl_TlDlg::Uebernehmen() {
    uebernehmen(true);
}

void TQuenRingzl_TlDlg::uebernehmen(bool fokusImZaehler) {
    SchussIndex = 0;
    TeilerWerte.fill(0);
    TQuenErgListXErgebniseingabeDlg* e = eingabe();
    if (e) {
        std::array<QString, 10> teiler;
        for (int i = 0; i < 10; ++i)
            teiler[i] = EditTeiler[i]->text();
        e->ZaehlerUebernahme(EditRsum->text(), teiler, isVisible());
    }
    if (isVisible()) {
        ClearErgebnisse();
        if (e) {
            if (CnfDat.JwBerechnung < 1)
                e->JwAddieren();
            e->MaskeGeaendert = 1;
            e->ErgMaskeAuslesen();
        }
        if (fokusImZaehler)
            platform::focusInWindow(EditRinge[0]);
        LabelSSB->setText(QString::number(SchussProScheibe));
    }
    if (!ZeileHalten && ++Zeile > 11)
        Zeile = 0;
}

// --- buttons -----------------------------------------------------------------

void TQuenRingzl_TlDlg::ButtonUebernehmenClick() {
    const HeldReadings held(this);
    Uebernehmen();
    SchussListe.clear();
    m_gezeichnet = 0;
}

void TQuenRingzl_TlDlg::CancelBtnClick() {
    // Closing takes over what the counter holds. What waits for the next
    // participant is not the participant's shown: it is kept for the next opening.
    if (anzeigeSichtbar()) {
        anzeigeLeeren();
        SerienNr = 0;
    }
    // Readings that came while a box of the take-over was open are counted after
    // it; they are this participant's too and are taken over before the window
    // closes.
    int handled = 0;
    do {
        handled = m_handledLater;
        const HeldReadings held(this);
        // The window closes: the focus stays where result entry has it.
        uebernehmen(false);
        SchussListe.clear();
        m_gezeichnet = 0;
    } while (m_handledLater != handled);
    // This closing has taken over already; hiding must not take over again.
    m_uebernommen = true;
    close();
    m_uebernommen = false;
}

void TQuenRingzl_TlDlg::ButtonNeuerTlnClick() {
    // Readings that come while a box of the take-over is open are counted for
    // the next participant, as those that come after it.
    const HeldReadings held(this);
    if (anzeigeSichtbar()) {
        anzeigeLeeren();
        SerienNr = 0;
        SchussIndex = 0;
    }
    uebernehmen(false);
    ResetSerienWerte();
    SchussListe.clear();
    m_gezeichnet = 0;
    ZeileHalten = true;
    if (auto* e = eingabe(); e && m_handOver.handedOver().focus == ShooterHandOver::Focus::Number)
        platform::focusInWindow(e->EditSNr);
}

void TQuenRingzl_TlDlg::ButtonErgLoeschenClick() {
    ClearErgebnisse();
    ResetSerienWerte();
    SerienNr = 0;
    platform::focusField(EditRinge[0]);
    LabelSSB->setText(QString::number(SchussProScheibe));
    if (auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get()); disag && disag->Connected())
        disag->Einstellstring().SetScheibenschusszahl(LabelSSB->text());
    ButtonReset->click();
    if (TQuenScheibeDlg* a = anzeige(); a && a->isVisible()) {
        for (int i = a->count() - 1; i >= 0; --i)
            a->DeleteSchuss(i);
        anzeigeLeeren();
        SerienNr = 0;
        SchussIndex = 0;
    }
    SchussListe.clear();
    m_gezeichnet = 0;
    ZeileHalten = true;
}

void TQuenRingzl_TlDlg::ButtonEditClick() {
    auto* prompt = qobject_cast<QDialog*>(Formular(QuenRzSchussSchbDlg));
    if (!prompt || prompt->exec() != QDialog::Accepted)
        return;
    const int n = std::max(1, static_cast<int>(platform::parseInt(LabelSSB->text()).value_or(1)));
    const int st = ErgKopf.Scheiben[std::clamp(ZintDat.EingabeScheibe, 0, 14)].Streifentyp;
    if (auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get()); disag && disag->Connected())
        disag->Einstellstring().SetScheibenschusszahl(LabelSSB->text());
    else if (auto* rika = qobject_cast<TRikaCom*>(m_maschine.get())) {
        rika->Einstellungen().SetSchuss(static_cast<RikaSchuss>(std::clamp(n - 1, 0, 4)));
        rika->Einstellungen().SetSerie(n * (st == 0 ? 10 : st == 1 ? 5 : 1));
    }
}

void TQuenRingzl_TlDlg::ButtonResetClick() {
    // The Disag machine gets its settings again; the Rika SAG 1 and the SAM 4000
    // are signed on again (after an error their port was closed), the Rika with
    // its settings. What the counter holds stays: the machine's next shots
    // continue the series.
    if (!m_maschine)
        return;
    maschineSchliessen();
    QThread::msleep(static_cast<unsigned long>(Zeiten().resetWaitMs));
    MaschineEinstellen(ZintDat.EingabeScheibe);
    if (!maschineOeffnen() || !signOnOffered())
        return;
    ButtonReset->setText(isActiveWindow() ? QStringLiteral("&Reset F10") : QStringLiteral("Reset"));
    knopfHoehe(ButtonReset);
    // The SAM's button is there only to sign it on again, as at the opening.
    if (CnfDat.Maschinentyp == 3) {
        ButtonReset->hide();
        ButtonReset->setEnabled(false);
    }
}

bool TQuenRingzl_TlDlg::signOnOffered() const {
    return ButtonReset->text().endsWith(QStringLiteral("neu anmelden"));
}

void TQuenRingzl_TlDlg::ButtonInfoClick() {
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    const _scheibe& s = ErgKopf.Scheiben[t];
    const int com = CnfDat.Schnittstelle + 1;
    QString maschine;
    switch (CnfDat.Maschinentyp) {
    case 0:
        maschine =
            QStringLiteral("Auswertmaschine: Disag RM II mit Win-Startdiskette an Com%1").arg(com);
        break;
    case 1:
        maschine =
            QStringLiteral("Auswertmaschine: Disag RM III/IV (RMIII mit Win-Startdiskette) an "
                           "Com%1")
                .arg(com);
        break;
    case 2:
        maschine = QStringLiteral("Auswertmaschine: Rika SAG 1an Com%1").arg(com);
        break;
    case 3:
        maschine = QStringLiteral("Auswertmaschine: SAM 4000 an Com%1").arg(com);
        break;
    default:
        maschine = QStringLiteral("Betrieb ohne Ringlesemaschine");
    }
    const QString jw = s.Teilereingabe >= 1
                           ? QString()
                           : QStringLiteral("Anzahl Serien für Jahreswertung: %1").arg(s.JwSerien);
    platform::info(QStringLiteral("%1\nErgebnisse des Ringzählers\nwerden in %2 gespeichert\n"
                                  "Scheibentyp: %3\nStreifentyp: %4\nSchuss pro Scheibe: %5\n"
                                  "Teilergrenze: %6\nBezugsteiler: %7\n%8\n%9")
                       .arg(maschine, platform::fromFeld(s.Scheibenname),
                            ScheibenspiegelName(s.Scheibenspiegel), StreifentypName(s.Streifentyp))
                       .arg(s.SchussProScheibe)
                       .arg(s.Teilergrenze)
                       .arg(s.Bezugsteiler)
                       .arg(jw, s.Zehntelwertung != 0 ? QStringLiteral("Zehntelringe ")
                                                      : QStringLiteral("Ganze Ringe ")),
                   this);
    platform::focusField(EditRinge[0]);
}

void TQuenRingzl_TlDlg::ButtonHilfeClick() {
    platform::zeigeHilfe(hilfeThema(), this);
}

void TQuenRingzl_TlDlg::ComboBoxStreifentypChange(int row) {
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    ErgKopf.Scheiben[t].Streifentyp = static_cast<uint8_t>(row);
    if (TQuenScheibeDlg* a = anzeige()) {
        a->Spiegeltyp = SpiegeltypAusStreifentyp(row);
        anzeigeLeeren();
    }
    SerienNr = 0;
    SetStreifentyp(row);
}

void TQuenRingzl_TlDlg::CheckBoxScheibeClick() {
    TQuenScheibeDlg* a = anzeige();
    if (!a)
        return;
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    a->Spiegeltyp = SpiegeltypAusStreifentyp(ErgKopf.Scheiben[t].Streifentyp);
    if (a->isVisible()) {
        anzeigeLeeren();
        SerienNr = 0;
        SchussIndex = 0;
    }
    if (CheckBoxScheibe->isChecked()) {
        a->RingSummeQuelle = [this] { return RingSumme; };
        a->showFor(this);
    } else {
        a->hide();
    }
}

void TQuenRingzl_TlDlg::CheckBoxScheibendruckerClick() {
    auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get());
    if (!disag)
        return;
    const bool offen = disag->Connected();
    disag->SetConnected(false);
    disag->Einstellstring().SetScheibenaufdruck(CheckBoxScheibendrucker->isChecked());
    if (offen)
        maschineOeffnen();
}

void TQuenRingzl_TlDlg::CheckBoxNameWindowClick() {
    auto* n = qobject_cast<TQuenRzNameGrossDlg*>(Formular(QuenRzNameGrossDlg));
    if (!n)
        return;
    if (CheckBoxNameWindow->isChecked()) {
        n->LabelNameGross->setText(ZintDat.AktuellerTlnName);
        n->showFor(this);
    } else {
        n->hide();
    }
}

// --- readings ------------------------------------------------------------------

// A take-over stores the record, and a failed store shows its box from inside
// the handler of the reading that completed the series, or of the button. The
// machine's next readings arrive while the box is open: handled there, they
// would run a second take-over under it and mix the series. They wait instead
// and are handled in their order once the box is closed and the handler is done.
TQuenRingzl_TlDlg::HeldReadings::HeldReadings(TQuenRingzl_TlDlg* counter) : m_counter(counter) {
    m_counter->m_handOver.hold();
}

TQuenRingzl_TlDlg::HeldReadings::~HeldReadings() {
    m_counter->m_handOver.unhold();
    m_counter->handleWaiting();
}

void TQuenRingzl_TlDlg::handleWaiting() {
    // In their order; while the readings wait, an error among them is told
    // (it ends no wait).
    while (const auto e = m_handOver.next()) {
        ++m_handledLater;
        m_handOver.hold();
        handleEvent(*e);
        m_handOver.unhold();
    }
}

void TQuenRingzl_TlDlg::handleReleased(const ShooterHandOver::Outcome& o) {
    if (o.released > 0)
        QMetaObject::invokeMethod(
            this, [this] { handleWaiting(); }, Qt::QueuedConnection);
}

void TQuenRingzl_TlDlg::readingArrived(const QString& text) {
    eventArrived(ShooterHandOver::reading(text, m_maschinentyp));
}

// The machine's error has its place among its readings: the readings before it
// are counted first, and its box never opens under another one.
void TQuenRingzl_TlDlg::errorArrived(int code) {
    eventArrived(ShooterHandOver::error(code));
}

void TQuenRingzl_TlDlg::eventArrived(const ShooterHandOver::Event& e) {
    if (!m_handOver.arrived(e))
        return;
    const HeldReadings held(this);
    handleEvent(e);
}

void TQuenRingzl_TlDlg::handleEvent(const ShooterHandOver::Event& e) {
    if (e.isError)
        MaschineError(e.code);
    else
        handleReading(e.text, e.machineType);
}

// Each reading is read as the machine that sent it wrote it, also when another
// machine was set up meanwhile (the settings changed while it waited).
void TQuenRingzl_TlDlg::handleReading(const QString& text, int maschinentyp) {
    if (!istDisag(maschinentyp)) {
        RahmenData(text, maschinentyp);
        return;
    }
    // The machine's request to check a shot is answered here, in its place
    // behind the shots before it: the prompt shows the shot as read.
    if (auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get());
        disag && rm3win::IstEditAnforderung(text) && disag->EditPending())
        disag->ProcessEdit();
    Rm3WinCom1Data(text);
}

// After F9 or "neuer Teilnehmer" the scorer types the next number: a reading
// handled now would move the focus into the counter (its take-over focuses the
// first ring field), the keys meant for the number would go there, and what it
// counts would go to the participant left. Every reading waits until result
// entry has the next participant, or until the scorer goes on in the counter
// with the shooter shown: a character typed into, or a click on, a ring or
// Teiler field. Nothing else is: a click on a button (a double click on
// "neuer Teilnehmer" hands over twice), a modifier or a shortcut, the window
// becoming active (Alt+Tab, the window manager, a closed box).
void TQuenRingzl_TlDlg::participantChosen() {
    handleReleased(m_handOver.participantChosen());
}

void TQuenRingzl_TlDlg::shotFieldInput(QObject* feld, QEvent* event) {
    if (!m_handOver.awaitingParticipant())
        return;
    const bool schussfeld =
        std::find(EditRinge.begin(), EditRinge.end(), feld) != EditRinge.end() ||
        std::find(EditTeiler.begin(), EditTeiler.end(), feld) != EditTeiler.end();
    if (!schussfeld)
        return;
    bool weiter = event->type() == QEvent::MouseButtonPress;
    if (event->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(event);
        const QString t = ke->text();
        // A character, not a key that moves, edits or closes, nor a shortcut;
        // J jumps to result entry's annual value.
        weiter = t.size() == 1 && t[0].isPrint() && !t[0].isSpace() &&
                 t.compare(QLatin1String("j"), Qt::CaseInsensitive) != 0 &&
                 !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
    if (weiter)
        handleReleased(m_handOver.sameShooterGoesOn());
}

bool TQuenRingzl_TlDlg::waitingShotsMayBeDropped(QWidget* over) {
    const int n = m_handOver.shotsWaiting();
    if (n > 0) {
        const QString text =
            (n == 1 ? QStringLiteral("im Ringzähler wartet noch 1 Schuss,\n\rder keinem Schützen "
                                     "zugeordnet ist!")
                    : QStringLiteral("im Ringzähler warten noch %1 Schüsse,\n\rdie keinem "
                                     "Schützen zugeordnet sind!")
                          .arg(n)) +
            QStringLiteral("\n\r(Ergebniseingabe: Teilnehmer wählen, dann Ringzähler F3)"
                           "\n\rProgramm trotzdem beenden ?");
        platform::ui().beep();
        if (platform::ui().message(over, QStringLiteral("Warnung"), text, platform::Icon::Warning,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
            return false;
    }
    m_handOver.ended();
    return true;
}

// While the counter waits for the next participant the scorer is at the
// window he works in (result entry's number): the machine's box stands over it,
// and the keys go back to it after the box, not to the counter, so the number
// typed next reaches the number field and the wait goes on.
QWidget* TQuenRingzl_TlDlg::fehlerFenster() {
    QWidget* aktiv = QApplication::activeWindow();
    if (m_handOver.awaitingParticipant() && isVisible() && aktiv && aktiv != this &&
        aktiv->isVisible())
        return aktiv;
    return this;
}

void TQuenRingzl_TlDlg::fehlerFensterZurueck(QWidget* fenster) {
    if (fenster != this && fenster->isVisible())
        platform::activateWindowOf(fenster);
}

void TQuenRingzl_TlDlg::Rm3WinCom1Data(const QString& text) {
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    if (gDisag.RestSchuesse < 0)
        gDisag.RestSchuesse = SchussProScheibe;
    switch (DisagTelegramArt(text)) {
    case DisagTelegram::Start:
        gDisag.StartGemeldet = true;
        if (teilerScheibe())
            gDisag.SerieKomplett = true; // each strip of a Teiler target is one take-over
        gDisag.EndeGemeldet = false;
        return;
    case DisagTelegram::StripEnd:
        gDisag.EndeGemeldet = true;
        return;
    case DisagTelegram::StripChange: {
        if (!gDisag.StartGemeldet)
            return;
        gDisag.StartGemeldet = false;
        if (gDisag.RestSchuesse < 1 || teilerScheibe())
            gDisag.RestSchuesse = SchussProScheibe;
        LabelSSB->setText(QString::number(gDisag.RestSchuesse));
        auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get());
        if (!disag)
            return;
        if (disag->Einstellstring().Scheibenschusszahl() != LabelSSB->text()) {
            disag->Einstellstring().SetScheibenschusszahl(LabelSSB->text());
        } else if (gDisag.SerieKomplett && !gDisag.EndeGemeldet) {
            // The machine gets its settings again, as after an opening, on the
            // line that stays open: closed, it would lose what the machine sends
            // meanwhile (the strip end that follows, the next strips of a fast
            // series) and the answers to an edit request still waiting to go out.
            disag->Reset();
        }
        return;
    }
    case DisagTelegram::Other:
        return;
    case DisagTelegram::Shot:
        break;
    }
    if (gDisag.SerieKomplett) {
        gDisag.SerieKomplett = false;
        BerechneRingsumme();
        ButtonUebernehmen->click();
        TeilerWerte.fill(0);
        ZeileHalten = false;
    }
    const DisagSchuss s = ReadDisagSchuss(text);
    const bool z = ErgKopf.Scheiben[t].Zehntelwertung != 0;
    // A shot without a Teiler (10001.0) never counts as the best one.
    if (s.hatTeiler && s.gelesenerTeiler > 0 && s.teilerZehntel() < BesterTeiler)
        BesterTeiler = s.teilerZehntel();
    QLineEdit* ring = EditRinge[SchussIndex];
    ring->setText(z ? QString::asprintf("%4.1f", static_cast<double>(s.ring))
                    : QString::number(s.ganz));
    platform::focusField(ring);
    m_setzt = true;
    EditTeiler[SchussIndex]->setText(QString::asprintf("%1.1f", static_cast<double>(s.teiler)));
    EditTeiler[SchussIndex]->setProperty("letzterText", EditTeiler[SchussIndex]->text());
    m_setzt = false;
    RingSumme += z ? s.ring : static_cast<float>(s.ganz);
    const int summe = BerechneRingsumme();
    if (TQuenScheibeDlg* a = anzeige(); a && a->isVisible()) {
        a->AddSchuss(static_cast<int>(s.x * 0.4), static_cast<int>(s.y * 0.4), s.ringZehntel(),
                     s.teilerHundertstel());
        a->SelectSchuss(SerienNr * 10 + SchussIndex);
        if (summe >= 1)
            a->ZeigeSerienWert(Zeile, summe, BesterTeiler, z);
    }
    if (++SchussIndex >= 10) {
        gDisag.SerieKomplett = true;
        SchussIndex = 0;
        ++SerienNr;
    }
    --gDisag.RestSchuesse;
}

void TQuenRingzl_TlDlg::Rm3WinCom1Edit(int schussnr, QString& ringwert) {
    auto* disag = qobject_cast<TRm3WinCom*>(m_maschine.get());
    const auto typ = disag ? disag->Einstellstring().Scheibentyp() : stLG10;
    if (typ == stLG10 || typ == stLG5) {
        platform::meldung(
            QStringLiteral("Schuss %1 ist möglicherweise fehlerhaft gelesen worden").arg(schussnr),
            this);
        return;
    }
    // The fields hold one series: another shot number touches none of them.
    if (schussnr < 1 || schussnr > 10)
        return;
    auto* prompt = qobject_cast<TQuenRzSchussEditDlg*>(Formular(QuenRzSchussEditDlg));
    if (!prompt)
        return;
    QLineEdit* ring = EditRinge[schussnr - 1];
    const QString vorher = ring->text();
    prompt->Label1->setText(QStringLiteral("Schuss Nr. %1 prüfen!").arg(schussnr));
    prompt->Vorbelegen(vorher);
    prompt->exec();
    const QString neu = prompt->MaskEdit1->text();
    // OK on the value as shown changes nothing: the shot keeps its ring with the
    // tenth and its Teiler, and the machine gets its own value back.
    if (TenthsFromText(neu) != TenthsFromText(vorher)) {
        ringwert = neu;
        ring->setText(neu);
        EditTeiler[schussnr - 1]->clear();
    }
    const int summe = BerechneRingsumme();
    if (TQuenScheibeDlg* a = anzeige(); a && a->isVisible() && summe > 0)
        a->ZeigeSerienWert(Zeile, summe, BesterTeiler, zehntel());
    platform::activateWindowOf(this);
}

void TQuenRingzl_TlDlg::RahmenData(const QString& text, int maschinentyp) {
    const bool sam = (maschinentyp < 0 ? CnfDat.Maschinentyp : maschinentyp) == 3;
    for (const machines::FrameShot& shot :
         sam ? machines::readSamFrame(text) : machines::readRikaFrame(text)) {
        bool frage = false;
        SchussListe.push_back(sam ? SamDaten(shot, &frage) : RikaDaten(shot, &frage));
        if (frage)
            platform::ui().beep();
    }
    verarbeiteRahmenSchuesse();
}

void TQuenRingzl_TlDlg::verarbeiteRahmenSchuesse() {
    // A full ten is shown like any series before it is taken over: the take-over
    // reads its Teiler from the fields, and its shots belong on the display.
    while (SchussListe.size() > 10) {
        zeigeRahmenSchuesse(10);
        Uebernehmen();
        SchussListe.erase(SchussListe.begin(), SchussListe.begin() + 10);
        m_gezeichnet = std::max(0, m_gezeichnet - 10);
    }
    zeigeRahmenSchuesse(SchussListe.size());
}

void TQuenRingzl_TlDlg::zeigeRahmenSchuesse(std::size_t anzahl) {
    TQuenScheibeDlg* a = anzeigeSichtbar() ? anzeige() : nullptr;
    m_setzt = true;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const _rikadaten& d = SchussListe[i];
        EditRinge[i]->setText(QString::number(d.Ring));
        TeilerWerte[i] = TeilerAufZehner(d.TeilerWert);
        // Only readings not drawn yet: every frame brings the whole queue again.
        if (a && static_cast<int>(i) >= m_gezeichnet)
            a->AddSchuss(static_cast<int>(d.X / 2.48), static_cast<int>(d.Y / 2.48), d.RingZehntel,
                         static_cast<int>(d.TeilerWert));
        if (d.TeilerWert > 0 && d.TeilerWert < BesterTeiler)
            BesterTeiler = static_cast<int>(d.TeilerWert);
    }
    if (a)
        m_gezeichnet = std::max(m_gezeichnet, static_cast<int>(anzahl));
    for (int i = 0; i < 10; ++i) {
        EditTeiler[i]->setText(QString::asprintf("%3.1f", TeilerWerte[i] * 0.01));
        EditTeiler[i]->setProperty("letzterText", EditTeiler[i]->text());
    }
    m_setzt = false;
    // The sum counts whole rings; on a tenths target it is in tenths, as shown.
    const int summe = BerechneRingsumme();
    if (a && summe > 0)
        a->ZeigeSerienWert(Zeile, summe, BesterTeiler, zehntel());
}

void TQuenRingzl_TlDlg::MaschineError(int fehler) {
    const int com = CnfDat.Schnittstelle + 1;
    const QString disag =
        QStringLiteral("Auswertmaschine Disag %1\nan COM%2")
            .arg(CnfDat.Maschinentyp == 0 ? QStringLiteral("RM II") : QStringLiteral("RM III/IV"))
            .arg(com);
    const QString polled = QStringLiteral("Ringlesemaschine %1\nan COM%2")
                               .arg(CnfDat.Maschinentyp == 2 ? QStringLiteral("Rika SAG 1")
                                                             : QStringLiteral("SAM 4000"))
                               .arg(com);
    QWidget* const fenster = fehlerFenster();
    if (fehler == MachineComponent::ErrorDisturbed) {
        // The machine speaks, but what it sends keeps failing the check: the
        // port stays open, and a reading that passes is read as usual (after the box).
        const HeldReadings held(this);
        platform::ui().beep();
        platform::fehler((istDisag(m_maschinentyp) ? disag : polled) +
                             QStringLiteral(": Übertragung gestört!"),
                         fenster);
        fehlerFensterZurueck(fenster);
        return;
    }
    maschineSchliessen();
    platform::ui().beep();
    switch (CnfDat.Maschinentyp) {
    case 0:
    case 1:
        platform::fehler(disag + QStringLiteral(" nicht gefunden!"), fenster);
        fehlerFensterZurueck(fenster);
        break;
    case 2:
    case 3:
        platform::fehler(polled + QStringLiteral(" nicht gefunden!"), fenster);
        fehlerFensterZurueck(fenster);
        // The button (and F10) signs the machine on again; the series in the
        // counter stays and the machine's next shots continue it.
        ButtonReset->setText(signOnAgainCaption(CnfDat.Maschinentyp));
        knopfHoehe(ButtonReset);
        ButtonReset->setEnabled(true);
        ButtonReset->show();
        ButtonReset->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

// --- typed input -------------------------------------------------------------

void TQuenRingzl_TlDlg::ringfeldGeaendert(QLineEdit* feld) {
    if (m_setzt)
        return;
    const auto v = platform::parseInt(feld->text().trimmed());
    if (v && *v >= 0 && *v <= 10) {
        BerechneRingsumme();
        EditRsum->setSelection(0, 3);
    }
}

void TQuenRingzl_TlDlg::teilerGeaendert(QLineEdit* feld) {
    const QString text = feld->text();
    if (text.trimmed().isEmpty() ||
        (TeilerInputAllowed(text) && !text.contains(QLatin1Char(' ')))) {
        feld->setProperty("letzterText", text);
        return;
    }
    const int pos = feld->cursorPosition();
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    const bool keineZahl =
        (punkt >= 0 && text.size() - punkt - 1 > 1) || !platform::parseScaled(text, 1).has_value();
    // Not a number: the last text comes back; a number out of range empties the field.
    feld->setText(keineZahl ? feld->property("letzterText").toString() : QString());
    if (keineZahl)
        feld->setCursorPosition(pos > 0 ? pos - 1 : 0);
    feld->setProperty("letzterText", feld->text());
}

bool TQuenRingzl_TlDlg::eventFilter(QObject* obj, QEvent* event) {
    shotFieldInput(obj, event);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* feld = qobject_cast<QLineEdit*>(obj);
    auto* ke = static_cast<QKeyEvent*>(event);
    if (!feld)
        return false;
    const bool ohneMaschine = CnfDat.Maschinentyp == 4;
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        BerechneRingsumme();
        if (ohneMaschine)
            ButtonUebernehmen->click();
        else
            focusNextPrevChild(true);
        return true;
    }
    const QString t = ke->text();
    const QChar c = t.isEmpty() ? QChar() : t[0];
    // Keys that edit or move rather than type (Backspace, Delete, arrows, Ctrl
    // with a key) pass to the field; pasting types through this filter.
    const bool steuerzeichen = isEditingKey(ke);
    if (!steuerzeichen && (c == QLatin1Char('J') || c == QLatin1Char('j'))) {
        if (auto* e = eingabe(); e && e->Feld(0, entry_row::Jw)->isVisible()) {
            platform::focusInWindow(e->Feld(0, entry_row::Jw));
        }
        return true;
    }
    const bool ringfeld = std::find(EditRinge.begin(), EditRinge.end(), feld) != EditRinge.end();
    const bool navigationsTaste =
        ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab || ke->key() == Qt::Key_Escape;
    const bool aendert =
        !t.isEmpty() || ke->key() == Qt::Key_Backspace || (ke->modifiers() & Qt::ControlModifier);
    if (ohneMaschine && ringfeld && !navigationsTaste && aendert) {
        // One key, one shot: the field takes it and the next field comes. Any
        // other key, Backspace, Delete and pasting included, changes nothing;
        // the caret keys still move.
        const auto schuss = steuerzeichen ? std::nullopt : HandSchuss(c);
        if (schuss) {
            feld->setText(*schuss);
            focusNextPrevChild(true);
        }
        return true;
    }
    if (steuerzeichen)
        return false;
    const bool dezimal = zehntel() || !(ringfeld || feld == EditRsum);
    if (c.isDigit() && c.unicode() < 0x80)
        return false;
    if (dezimal && c == QLatin1Char('.'))
        return false;
    if (dezimal && c == QLatin1Char(',')) {
        QKeyEvent punkt(QEvent::KeyPress, Qt::Key_Period, ke->modifiers(), QStringLiteral("."));
        QCoreApplication::sendEvent(feld, &punkt);
    }
    return true;
}

// --- window events -------------------------------------------------------------

void TQuenRingzl_TlDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    maschineSchliessen();
    m_handOver.closed();
    // What is still counted goes into the mask; result entry stores it on its
    // next occasion. What the machine sent and the counter has not counted yet
    // (it waits for the next participant, or comes in late) is kept for the
    // next opening.
    if (!m_uebernommen)
        ButtonUebernehmen->click();
}

void TQuenRingzl_TlDlg::closeEvent(QCloseEvent* event) {
    if (TQuenScheibeDlg* a = anzeige(); a && a->isVisible())
        a->hide();
    if (QWidget* n = Formular(QuenRzNameGrossDlg); n && n->isVisible())
        n->hide();
    CnfDat.ZeigeNameFenster = CheckBoxNameWindow->isChecked() ? 1 : 0;
    // Closing is always allowed and only hides the window. QDialog would reject()
    // here, which is Esc's click on CancelBtn: a second take-over, and the window
    // would stay.
    event->accept();
}

void TQuenRingzl_TlDlg::reject() {
    CancelBtn->click();
}

std::vector<TQuenRingzl_TlDlg::Beschriftung> TQuenRingzl_TlDlg::beschriftungen() const {
    return {{ButtonEdit, "E&dit F2", "Edit"},
            {ButtonReset, "&Reset F10", "Reset"},
            {ButtonInfo, "&Info", "Info"},
            {CancelBtn, "Übernehmen+&Ende F3", "Übernehmen+Ende"},
            {ButtonUebernehmen, "Ü&bernehmen F4", "Übernehmen"},
            {ButtonErgLoeschen, "Ergebnisse lö&schen F8", "Ergebnisse löschen"},
            {ButtonNeuerTln, "Übernehmen+&neuer Teilnehmer F9", "Übernehmen+neuer Teilnehmer"}};
}

void TQuenRingzl_TlDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    const bool aktiv = isActiveWindow();
    for (const Beschriftung& b : beschriftungen())
        if (b.knopf != ButtonReset || !signOnOffered())
            b.knopf->setText(QString::fromUtf8(aktiv ? b.aktiv : b.inaktiv));
    Label1->setVisible(aktiv && CnfDat.Maschinentyp == 4);
}
