#include "scoring/QuenErgListXErgebniseingabe.h"

#include "admin/QuenErgListX.h"
#include "admin/QuenErgListXTlnZeigen.h"
#include "admin/SettingsFile.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "forms/QuenForms.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"
#include "scoring/CaptionPanel.h"
#include "scoring/FieldTyping.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenRzNameGross.h"
#include "scoring/QuenScheibe.h"
#include "scoring/RingCounterRules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

const char* const kFilter = "feldFilter";   // FieldFilter of a number field
const char* const kLaenge = "tippLaenge";   // how many characters typing may give
const char* const kLetzter = "letzterText"; // last accepted text of a Teiler field
const char* const kZeile = "maskenZeile";   // row of a mask field (0 = Panel1)
const char* const kChild = "maskenChild";   // child index of a mask field
const QColor kFokusGrund(0, 128, 128);
const QColor kFokusText(255, 255, 0);

// A series or Teiler field in the focus colours, or in the info colour of a
// field without the focus.
void setzeFeldFarbe(QLineEdit* feld, bool fokus) {
    QPalette p = feld->palette();
    p.setColor(QPalette::Base,
               fokus ? kFokusGrund : QApplication::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text,
               fokus ? kFokusText : QApplication::palette().color(QPalette::WindowText));
    feld->setPalette(p);
}

bool istAktivierung(QEvent* event) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Series and Teiler fields carry "Edit" in their names; annual-result fields do not.
bool istEditFeld(const QObject* o) {
    return o->objectName().contains(QLatin1String("Edit")) && o->property(kZeile).isValid();
}

QString feldName(int zeile, int child) {
    if (zeile == 0) {
        if (child < entry_row::Serien)
            return QStringLiteral("Edit%1").arg(child + 2);
        if (child == entry_row::Jw)
            return QStringLiteral("JM1");
        if (child == entry_row::JwLabel)
            return QStringLiteral("LabelJW1");
        return QStringLiteral("EditTeiler%1").arg(child - entry_row::Teiler + 1);
    }
    if (child < entry_row::Serien)
        return QStringLiteral("EditKE%1S%2").arg(zeile).arg(child + 1);
    if (child == entry_row::Jw)
        return QStringLiteral("JM%1").arg(zeile + 1);
    if (child == entry_row::JwLabel)
        return QStringLiteral("LabelJW%1").arg(zeile + 1);
    return QStringLiteral("EditKE%1T%2").arg(zeile).arg(child - entry_row::Teiler + 1);
}

} // namespace

TQuenErgListXErgebniseingabeDlg::TQuenErgListXErgebniseingabeDlg(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("QuenErgListXErgebniseingabeDlg"));
    setWindowTitle(QStringLiteral("Ergebniseingabe"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    baueMenue();
    baueKopf();
    baueZeilen();
    verbinde();
    MainMenu1->setGeometry(0, 0, 762, MainMenu1->sizeHint().height());
    setFixedSize(762, 206 + MainMenu1->sizeHint().height());
    move(5, 5);
    ComboScheibenIndex.fill(-1);
    farbenSetzen();
}

void TQuenErgListXErgebniseingabeDlg::baueMenue() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto aktion = [this](const char* name, const QString& text, QKeySequence taste,
                         void (TQuenErgListXErgebniseingabeDlg::*handler)()) {
        return platform::menuAction(this, MainMenu1, name, text, taste, handler);
    };
    using D = TQuenErgListXErgebniseingabeDlg;
    Ende1 = aktion("Ende1", QStringLiteral("&Ende "), {}, &D::Ende1Click);
    Teilnehmer1 =
        aktion("Teilnehmer1", QStringLiteral("Teilnehmer F2"), Qt::Key_F2, &D::Teilnehmer1Click);
    RingzhlerRinglesemaschineF31 =
        aktion("RingzhlerRinglesemaschineF31", QStringLiteral("Ringzähler F3"), Qt::Key_F3,
               &D::RingzhlerRinglesemaschineF31Click);
    JWaddierenF51 = aktion("JWaddierenF51", QStringLiteral("JW addieren F5"), Qt::Key_F5,
                           &D::JWaddierenF51Click);
    NeuerTlnF91 =
        aktion("NeuerTlnF91", QStringLiteral("Neuer Tln F9"), Qt::Key_F9, &D::NeuerTlnF91Click);
    TrainingF111 =
        aktion("TrainingF111", QStringLiteral("Training F11"), Qt::Key_F11, &D::TrainingF111Click);
    JWNachtrag121 = aktion("JWNachtrag121", QStringLiteral("JW-&Nachtrag F12"), Qt::Key_F12,
                           &D::JWNachtrag121Click);
    // F1 comes from the help topic below; the item shows the key.
    Hilfe1 = aktion("Hilfe1", QStringLiteral("&Hilfe F1"), {}, &D::Hilfe1Click);
    platform::setzeHilfeThema(this, hilfeThema());
}

void TQuenErgListXErgebniseingabeDlg::baueKopf() {
    const int y0 = MainMenu1->sizeHint().height();
    auto* nr = new QLabel(QStringLiteral("Nr:"), this);
    nr->setGeometry(8, y0 + 10, 24, 21);
    EditSNr = new QLineEdit(this);
    EditSNr->setObjectName(QStringLiteral("EditSNr"));
    // Typing gives at most three digits; a number set by the program shows whole.
    EditSNr->setProperty(kLaenge, 3);
    QFont fett = EditSNr->font();
    fett.setBold(true);
    EditSNr->setFont(fett);
    EditSNr->setToolTip(QStringLiteral("Teilnehmernummer"));
    EditSNr->setProperty(kFilter, static_cast<int>(FieldFilter::Rings));
    EditSNr->setGeometry(32, y0 + 8, 44, 24);

    auto text = [&](const char* name, int x, int w) {
        auto* l = platform::plainLabel(this, QString::fromLatin1(name));
        l->setFont(fett);
        l->setGeometry(x, y0 + 10, w, 21);
        return l;
    };
    StaticTextName = text("StaticTextName", 88, 220);
    StaticTextVerein = text("StaticTextVerein", 312, 180);
    StaticTextKlasse = text("StaticTextKlasse", 496, 110);

    ComboBoxScheiben = new QComboBox(this);
    ComboBoxScheiben->setObjectName(QStringLiteral("ComboBoxScheiben"));
    ComboBoxScheiben->setMaxVisibleItems(15);
    ComboBoxScheiben->setToolTip(QStringLiteral("Auswahl einer Scheibe"));
    // No focus by the wheel: a wheel turned over the box must not change the target.
    ComboBoxScheiben->setFocusPolicy(Qt::StrongFocus);
    ComboBoxScheiben->setGeometry(610, y0 + 8, 146, 24);
}

void TQuenErgListXErgebniseingabeDlg::baueZeilen() {
    const int y0 = MainMenu1->sizeHint().height();
    Panel1 = new CaptionPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, y0 + 40, 762, 30);
    baueZeile(Panel1, 0);

    auto* kombiniert = new QLabel(QStringLiteral("kombiniert mit"), this);
    kombiniert->setGeometry(8, y0 + 72, 120, 16);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, y0 + 88, 200, 5 * 23 + 2);
    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(200, y0 + 88, 562, 5 * 23 + 2);
    for (int k = 0; k < 5; ++k) {
        PanelK[k] = new CaptionPanel(Panel2, Qt::AlignLeft);
        PanelK[k]->setObjectName(QStringLiteral("PanelK%1").arg(k + 1));
        PanelK[k]->setGeometry(0, 1 + k * 23, 200, 23);
        KombiSchalter[k] = new QCheckBox(PanelK[k]);
        KombiSchalter[k]->setObjectName(QStringLiteral("CheckBoxKomb%1").arg(k));
        KombiSchalter[k]->setChecked(true);
        KombiSchalter[k]->setToolTip(QStringLiteral("Kombination Ein/Aus"));
        KombiSchalter[k]->setGeometry(176, 4, 15, 17);
        KombiSchalter[k]->hide();
        PanelKE[k] = new CaptionPanel(Panel3);
        PanelKE[k]->setObjectName(QStringLiteral("PanelKE%1").arg(k + 1));
        PanelKE[k]->setGeometry(0, 1 + k * 23, 562, 23);
    }
    for (int k = 0; k < 5; ++k)
        baueZeile(PanelKE[k], k + 1);
    // Enter and Tab go from the main row through the combination rows; the
    // switches come last.
    QWidget* vorher = m_felder[5][entry_row::Teiler + 2];
    for (QCheckBox* c : KombiSchalter) {
        setTabOrder(vorher, c);
        vorher = c;
    }
}

void TQuenErgListXErgebniseingabeDlg::baueZeile(CaptionPanel* panel, int zeile) {
    const int hoehe = panel->height() - 4;
    for (int c = 0; c < entry_row::Fields; ++c) {
        QWidget* w;
        if (c == entry_row::JwLabel) {
            auto* l = new QLabel(QStringLiteral("JW"), panel);
            l->setGeometry(zeile == 0 ? 680 : 480, 2, 20, hoehe);
            w = l;
        } else {
            auto* e = new QLineEdit(QStringLiteral("   "), panel);
            if (c < entry_row::Serien)
                e->setGeometry(4 + c * 39, 2, 37, hoehe);
            else if (c == entry_row::Jw)
                e->setGeometry(zeile == 0 ? 700 : 500, 2, 48, hoehe);
            else
                e->setGeometry(4 + (c - entry_row::Teiler) * 56, 2, 53, hoehe);
            if (c == entry_row::Jw)
                e->setToolTip(QStringLiteral("Ergebnis Jahreswertung"));
            // Typing is limited by the key filter; a value the program sets
            // (filled from the record or added up) is shown whole.
            e->setProperty(kLaenge, c >= entry_row::Teiler ? 6 : 3);
            e->installEventFilter(this);
            pasteAsTyping(e);
            w = e;
        }
        w->setObjectName(feldName(zeile, c));
        w->setProperty(kZeile, zeile);
        w->setProperty(kChild, c);
        w->hide();
        m_felder[zeile][c] = w;
    }
}

void TQuenErgListXErgebniseingabeDlg::verbinde() {
    EditSNr->installEventFilter(this);
    pasteAsTyping(EditSNr);
    ComboBoxScheiben->installEventFilter(this);
    for (QCheckBox* c : KombiSchalter)
        c->installEventFilter(this);
    connect(ComboBoxScheiben, &QComboBox::activated, this,
            &TQuenErgListXErgebniseingabeDlg::ComboBoxScheibenChange);
    for (auto& zeile : m_felder) {
        for (int c = entry_row::Teiler; c < entry_row::Fields; ++c) {
            auto* e = static_cast<QLineEdit*>(zeile[c]);
            connect(e, &QLineEdit::textEdited, this, [this, e] { EditTeiler4Change(e); });
        }
        // Every edit of a field marks the mask, however the focus came there:
        // back from the ring counter into the field it had, or into an
        // annual-result field, which marks nothing on entering.
        for (QWidget* w : zeile)
            if (auto* e = qobject_cast<QLineEdit*>(w))
                connect(e, &QLineEdit::textEdited, this, [this] { markEdited(); });
    }
}

CaptionPanel* TQuenErgListXErgebniseingabeDlg::Zeilenpanel(int zeile) const {
    return zeile == 0 ? Panel1 : PanelKE[zeile - 1];
}

QWidget* TQuenErgListXErgebniseingabeDlg::Feld(int zeile, int child) const {
    return m_felder[zeile][child];
}

// --- texts between the fields and the mask ---------------------------------

void TQuenErgListXErgebniseingabeDlg::maskeAusFeldern() {
    for (int z = 0; z <= EntryMask::KombiRows; ++z)
        for (int c = 0; c < entry_row::Fields; ++c)
            if (auto* e = qobject_cast<QLineEdit*>(m_felder[z][c]))
                m_maske.row(z).texts[c] = e->text();
}

void TQuenErgListXErgebniseingabeDlg::felderAusMaske() {
    m_setzt = true;
    for (int z = 0; z <= EntryMask::KombiRows; ++z)
        for (int c = 0; c < entry_row::Fields; ++c)
            if (auto* e = qobject_cast<QLineEdit*>(m_felder[z][c])) {
                const QString& t = m_maske.row(z).texts[c];
                if (e->text() != t)
                    e->setText(t);
                e->setProperty(kLetzter, t);
            }
    m_setzt = false;
}

// --- the mask ----------------------------------------------------------------

void TQuenErgListXErgebniseingabeDlg::ErgMaskeAufbauen() {
    m_maske.build(ZintDat.EingabeScheibe);
    JWaddierenF51->setEnabled(m_maske.canAddJw());
    for (int z = 0; z <= EntryMask::KombiRows; ++z) {
        const EntryRow& r = m_maske.row(z);
        Zeilenpanel(z)->setCaption(r.caption);
        for (int c = 0; c < entry_row::Fields; ++c) {
            QWidget* w = m_felder[z][c];
            w->setVisible(r.fieldVisible(c));
            auto* e = qobject_cast<QLineEdit*>(w);
            if (!e)
                continue;
            if (c < entry_row::Serien)
                e->setProperty(kLaenge, r.serieLength);
            else if (c == entry_row::Jw)
                e->setProperty(kLaenge, r.jwLength);
            const FieldFilter f = c >= entry_row::Teiler ? FieldFilter::Decimal : r.serieFilter;
            e->setProperty(kFilter, static_cast<int>(f));
        }
        if (z > 0) {
            PanelK[z - 1]->setCaption(r.title);
            PanelK[z - 1]->setToolTip(r.hint);
            KombiSchalter[z - 1]->setVisible(r.inUse());
        }
    }
    KombiSchalterSetzen();
    felderAusMaske();
    farbenSetzen();
}

void TQuenErgListXErgebniseingabeDlg::ErgMaskeFuellen() {
    if (AktuellerSatz < 0 || AktuellerSatz >= ErgebnisListe.Count())
        return;
    const _ergsatz& r = ErgebnisListe[AktuellerSatz];
    if (!zaehlerSichtbar())
        RingzhlerRinglesemaschineF31->setEnabled(true);
    EditSNr->setText(QString::number(r.TlnNr));
    const QString name = platform::fromFeld(r.Name);
    ZintDat.AktuellerTlnName = name;
    if (auto* n = qobject_cast<TQuenRzNameGrossDlg*>(Formular(QuenRzNameGrossDlg));
        n && n->isVisible())
        n->LabelNameGross->setText(name);
    StaticTextName->setText(CnfDat.TlnNameAnzeigen > 0 ? name : QString());
    StaticTextVerein->setText(CnfDat.VereinsnameAnzeigen > 0 ? platform::fromFeld(r.Verein)
                                                             : QString());
    StaticTextKlasse->setText(KlasseText(r));
    m_maske.fill(r);
    felderAusMaske();
    farbenSetzen();
}

void TQuenErgListXErgebniseingabeDlg::ErgMaskeLoeschen() {
    if (zaehlerSichtbar()) {
        // Its closing takes over what it still holds; the values below overwrite it.
        zaehler()->close();
        RingzhlerRinglesemaschineF31->setEnabled(false);
    }
    StaticTextName->clear();
    StaticTextVerein->clear();
    StaticTextKlasse->clear();
    maskeAusFeldern();
    m_maske.clear();
    felderAusMaske();
    farbenSetzen();
}

bool TQuenErgListXErgebniseingabeDlg::ErgMaskeAuslesen() {
    return maskeSpeichern(true, true, false) == Speicherung::Gespeichert;
}

TQuenErgListXErgebniseingabeDlg::Speicherung
TQuenErgListXErgebniseingabeDlg::maskeSpeichern(bool zaehlerFragen, bool fehlerMelden,
                                                bool wechsel) {
    // The counter's results are no part of the mask: a change asks about them
    // also when the mask holds nothing to store.
    if (MaskeGeaendert < 1 && !wechsel)
        return Speicherung::Gespeichert;
    // The question is about the counter's results, once for each change: the
    // store that completes a participant change (the new participant's mask, as
    // the focus moves on from the number) does not ask again what the scorer has
    // just answered for the same change. The change itself keeps the answer for
    // that store.
    if (zaehlerFragen &&
        !(wechsel ? m_zaehlerFrageBeantwortet : std::exchange(m_zaehlerFrageBeantwortet, false))) {
        const bool fragt = zaehlerHaeltErgebnisse();
        if (!RingzaehlerPruefen(1)) {
            zaehlerFrageVerneint();
            return Speicherung::Abgelehnt;
        }
        m_zaehlerFrageBeantwortet = fragt;
    }
    if (MaskeGeaendert < 1)
        return Speicherung::Gespeichert;
    if (AktuellerSatz < 0 || AktuellerSatz >= ErgebnisListe.Count()) {
        statistikAnzeigen();
        return Speicherung::Gespeichert;
    }
    if (CnfDat.JwBerechnung < 1)
        jwAddieren();
    maskeAusFeldern();
    // Stored under the target the mask was built for, whatever the box shows.
    _ergsatz& satz = ErgebnisListe[AktuellerSatz];
    const _ergsatz vorher = satz;
    m_maske.readBack(satz);
    felderAusMaske();
    if (!WriteErgebnisSatz(ZintDat.ErgDateiPfad, AktuellerSatz)) {
        // The list in memory keeps what the file holds (rankings and printouts
        // read it); the values stay in the mask and it stays marked, so the next
        // occasion tries again.
        satz = vorher;
        if (fehlerMelden)
            platform::fehler(platform::schreibFehlerText(), this);
        return Speicherung::Fehler;
    }
    MaskeGeaendert = 0;
    statistikAnzeigen();
    return Speicherung::Gespeichert;
}

bool TQuenErgListXErgebniseingabeDlg::MaskeFreigeben(bool zaehlerFragen) {
    // Leaving a participant is a change; with nobody in the mask there is none.
    switch (maskeSpeichern(zaehlerFragen, false, AktuellerSatz >= 0)) {
    case Speicherung::Gespeichert:
        return true;
    case Speicherung::Abgelehnt:
        return false;
    case Speicherung::Fehler:
        break;
    }
    const QString text = platform::schreibFehlerText() +
                         QStringLiteral("\n\rDie Ergebnisse von Nr. %1 sind nicht gespeichert!\n\r"
                                        "Ergebnisse verwerfen ?")
                             .arg(ErgebnisListe[AktuellerSatz].TlnNr);
    if (platform::ui().message(this, QStringLiteral("Fehler"), text, platform::Icon::Warning,
                               platform::Buttons::YesNo) != platform::Answer::Yes)
        return false;
    // Dropped knowingly: the mask shows what the file holds again.
    MaskeGeaendert = 0;
    ErgMaskeFuellen();
    return true;
}

// A participant or target change that did not happen: the number shows the
// participant in the mask again and the focus goes into the mask, where no
// store is tried on entering.
void TQuenErgListXErgebniseingabeDlg::wechselAbgelehnt() {
    if (AktuellerSatz >= 0 && AktuellerSatz < ErgebnisListe.Count())
        EditSNr->setText(QString::number(ErgebnisListe[AktuellerSatz].TlnNr));
    zeigeScheibenzeile();
    fokusAufNaechsteSerie();
}

// The field the next series goes into: the first Teiler field of a Teiler
// target, else the lowest series (the first empty one while one is empty).
void TQuenErgListXErgebniseingabeDlg::fokusAufNaechsteSerie() {
    maskeAusFeldern();
    platform::focusField(
        m_felder[0][m_maske.mainRow().teiler ? entry_row::Teiler : m_maske.lowestSerie()]);
}

// The counter's question answered No: nothing changes, the row of the current
// target shows again, and the scorer is at the counter's take-over button (in the
// counter's window, which becomes the active one) to assign its results first.
void TQuenErgListXErgebniseingabeDlg::zaehlerFrageVerneint() {
    zeigeScheibenzeile();
    if (zaehlerSichtbar())
        platform::focusInWindow(zaehler()->ButtonUebernehmen);
}

void TQuenErgListXErgebniseingabeDlg::TeilerSortieren(int zeile) {
    maskeAusFeldern();
    ::TeilerSortieren(m_maske.row(zeile));
    felderAusMaske();
}

// --- participant and target --------------------------------------------------

void TQuenErgListXErgebniseingabeDlg::EditSNrExit() {
    // After a hand-over the number shown is the participant left: leaving it
    // untouched (Tab, a click into the mask) chooses nobody, and the shots that
    // wait for the next participant keep waiting.
    if (nummerUnberuehrtNachUebergabe())
        return;
    const int n = LeadingNumber(EditSNr->text());
    ZintDat.NachtragTlnNr = n;
    if (n < 1 || n > 999) {
        if (!MaskeFreigeben()) {
            wechselAbgelehnt();
            return;
        }
        AktuellerSatz = -1;
        MaskeGeaendert = 0;
        ErgMaskeLoeschen();
        if (zaehler())
            zaehler()->ResetSerienWerte();
        return;
    }
    const int i = RecordIndexOfTln(n);
    if (i < 0) {
        platform::info(QStringLiteral("Nr. %1 nicht vorhanden!").arg(n), this);
        // The number stays selected: the corrected one typed next replaces it.
        platform::focusField(EditSNr);
        // This runs while the field is being left (Enter or Tab), and the field's
        // own handling of that, which comes next, drops the selection: it is
        // made again behind it.
        QMetaObject::invokeMethod(
            EditSNr,
            [this] {
                if (focusWidget() == EditSNr)
                    EditSNr->selectAll();
            },
            Qt::QueuedConnection);
        return;
    }
    // What the mask still holds is stored before another record fills it.
    if (!MaskeFreigeben()) {
        wechselAbgelehnt();
        return;
    }
    JWNachtrag121->setEnabled(Formular(QuenErgListXJwNachtragDlg) != nullptr);
    MaskeGeaendert = 1;
    AktuellerSatz = i;
    if (CnfDat.BeiTlnWechsel < 1) {
        ZintDat.EingabeScheibe = 0;
        zeigeScheibenzeile();
        ErgMaskeAufbauen();
        if (zaehlerSichtbar()) {
            zaehler()->ScheibeEinrichten(ZintDat.EingabeScheibe, true);
            zaehler()->MaschineEinstellen(ZintDat.EingabeScheibe);
        }
    }
    ZintDat.NachtragTlnNr = n;
    ErgMaskeFuellen();
    KombiSchalterSetzen();
    if (CnfDat.Maschinentyp == 4)
        NaechstesFeld(true);
    if (zaehler()) {
        zaehler()->ResetSerienWerte();
        zaehler()->participantChosen();
    }
}

void TQuenErgListXErgebniseingabeDlg::zeigeScheibenzeile() {
    for (int row = 0; row < ComboBoxScheiben->count(); ++row)
        if (ComboScheibenIndex[row] == ZintDat.EingabeScheibe) {
            ComboBoxScheiben->setCurrentIndex(row);
            return;
        }
}

void TQuenErgListXErgebniseingabeDlg::ComboBoxScheibenChange(int row) {
    // A target change asks its own question; what was answered before is no
    // answer for the next participant change.
    m_zaehlerFrageBeantwortet = false;
    if (!RingzaehlerPruefen(3)) {
        zaehlerFrageVerneint();
        return;
    }
    if (row < 0 || row >= 15 || ComboScheibenIndex[row] < 0)
        return;
    // The question above was the counter's: the mask is stored without it.
    if (!MaskeFreigeben(false)) {
        wechselAbgelehnt();
        return;
    }
    ZintDat.EingabeScheibe = ComboScheibenIndex[row];
    ErgMaskeAufbauen();
    if (AktuellerSatz < 0)
        return;
    MaskeGeaendert = 1;
    ErgMaskeFuellen();
    if (TQuenRingzl_TlDlg* z = zaehler(); z && z->isVisible()) {
        z->MaschineEinstellen(ZintDat.EingabeScheibe);
        z->ScheibeEinrichten(ZintDat.EingabeScheibe, true);
        z->ResetSerienWerte();
        z->ZeileHalten = true;
        z->RingSumme = 0;
    }
    if (auto* a = qobject_cast<TQuenScheibeDlg*>(Formular(QuenScheibeDlg)); a && a->isVisible()) {
        a->ClearSchuesse();
        a->PaintScheibe();
    }
}

void TQuenErgListXErgebniseingabeDlg::Teilnehmer1Click() {
    ZintDat.TlnAuswahlIndex = AktuellerSatz < 1 ? 0 : AktuellerSatz;
    MaskeGeaendert = 1;
    if (!MaskeFreigeben()) {
        wechselAbgelehnt();
        return;
    }
    // The chooser asks its own question below.
    m_zaehlerFrageBeantwortet = false;
    if (!RingzaehlerPruefen(2)) {
        zaehlerFrageVerneint();
        return;
    }
    auto* waehler = qobject_cast<TQuenErgListXTlnZeigenDlg*>(Formular(QuenErgListXTlnZeigenDlg));
    if (!waehler)
        return;
    waehler->AuswahlNr = -1;
    waehler->exec();
    // A chooser closed any other way than by OK has chosen nobody.
    const int nr = waehler->AuswahlNr;
    const int i = nr >= 1 ? RecordIndexOfTln(nr) : -1;
    if (i < 0)
        return;
    AktuellerSatz = i;
    MaskeGeaendert = 1;
    ZintDat.NachtragTlnNr = nr;
    if (CnfDat.BeiTlnWechsel < 1) {
        ZintDat.EingabeScheibe = 0;
        zeigeScheibenzeile();
        ErgMaskeAufbauen();
        if (TQuenRingzl_TlDlg* z = zaehler(); z && z->isVisible()) {
            z->LabelSSB->setText(
                QString::number(ErgKopf.Scheiben[ZintDat.EingabeScheibe].SchussProScheibe));
            z->MaschineEinstellen(ZintDat.EingabeScheibe);
        }
    }
    JWNachtrag121->setEnabled(Formular(QuenErgListXJwNachtragDlg) != nullptr);
    ErgMaskeFuellen();
    // The number shows the participant chosen here: the focus that moves on
    // from it is no scorer leaving a typed number, which would choose him a
    // second time, with the number's set-up of the counter.
    if (m_fokus == EditSNr)
        m_fokus = nullptr;
    // Into the main row where the next series goes: the counter's take-over
    // writes into a focused series field, so a filled one would be overwritten.
    fokusAufNaechsteSerie();
    if (zaehler())
        zaehler()->participantChosen();
}

// --- keys and menu -----------------------------------------------------------

void TQuenErgListXErgebniseingabeDlg::NaechstesFeld(bool vorwaerts) {
    focusNextPrevChild(vorwaerts);
    if (CnfDat.JwBerechnung < 1)
        jwAddieren();
}

int TQuenErgListXErgebniseingabeDlg::fokusFeldHauptzeile() const {
    QWidget* f = QApplication::focusWidget();
    for (int c = 0; c <= entry_row::Jw; ++c)
        if (m_felder[0][c] == f)
            return c;
    return -1;
}

void TQuenErgListXErgebniseingabeDlg::JwAddieren() {
    // An annual value added on the scorer's key is his entry like a typed one:
    // it is stored on the next occasion.
    if (jwAddieren())
        markEdited();
}

bool TQuenErgListXErgebniseingabeDlg::jwAddieren() {
    maskeAusFeldern();
    const EntryMask vorher = m_maske;
    m_maske.addJw(CnfDat.JwSummierung, fokusFeldHauptzeile());
    felderAusMaske();
    return maskeAnders(vorher);
}

bool TQuenErgListXErgebniseingabeDlg::zaehlerHaeltErgebnisse() const {
    QWidget* fenster = Formular(QuenRingzl_TlDlg);
    if (!fenster || !fenster->isVisible())
        return false;
    int summe = 0;
    for (const char* name : {"EditRsum", "EditT1", "EditT2", "EditT3"})
        if (auto* e = fenster->findChild<QLineEdit*>(QLatin1String(name)))
            summe += LeadingNumber(e->text());
    return summe >= 1;
}

bool TQuenErgListXErgebniseingabeDlg::RingzaehlerPruefen(int modus) {
    if (!zaehlerHaeltErgebnisse())
        return true;
    static const char* const kFrage[] = {
        "Ergebniseingabe trotzdem beenden ?", "Teilnehmer   trotzdem wechseln ?",
        "Teilnehmer trotzdem wechseln ?", "Scheibe trotzdem wechseln ?"};
    const int m = std::clamp(modus, 0, 3);
    const QString text =
        QStringLiteral("im Ringzähler stehen noch Ergebnisse,\n\rdie %1 zugeordnet sind!\n\r%2")
            .arg(m == 3 ? QStringLiteral("keiner Scheibe") : QStringLiteral("keinem Schützen"),
                 QString::fromLatin1(kFrage[m]));
    platform::ui().beep();
    if (platform::ui().message(this, QStringLiteral("Warnung"), text, platform::Icon::Warning,
                               platform::Buttons::YesNo) != platform::Answer::Yes)
        return false;
    if (m == 0 && zaehler())
        zaehler()->ClearErgebnisse();
    return true;
}

void TQuenErgListXErgebniseingabeDlg::KombiSchalterSetzen() {
    for (QCheckBox* c : KombiSchalter) {
        if (CnfDat.FallweiseKombination == 0)
            c->setChecked(false);
        else if (CnfDat.FallweiseKombination == 1)
            c->setChecked(true);
    }
}

void TQuenErgListXErgebniseingabeDlg::SerieUebernehmen(int zeile) {
    if (!zaehlerSichtbar())
        return;
    maskeAusFeldern();
    if (EntryMask::takeSerie(m_maske.row(zeile), zaehler()->EditRsum->text()) >= 0)
        markEdited();
    felderAusMaske();
}

void TQuenErgListXErgebniseingabeDlg::ZaehlerUebernahme(const QString& summe,
                                                        const std::array<QString, 10>& teiler,
                                                        bool sichtbar) {
    maskeAusFeldern();
    const auto vorher = m_maske;
    EntryRow& h = m_maske.mainRow();
    const _scheibe& t = ErgKopf.Scheiben[m_maske.scheibe()];
    if (!h.teiler) {
        int aktiv = -1;
        for (int c = 0; c < entry_row::Serien; ++c)
            if (focusWidget() == m_felder[0][c])
                aktiv = c;
        TakeIntoMainRow(m_maske, aktiv, summe);
    } else {
        BesteTeilerUebernehmen(h.texts, teiler, t.Teilergrenze, 1.0, t.Bezugsteiler);
        h.carryTeilerFrom(vorher.row(0));
    }
    for (int n = 1; n <= EntryMask::KombiRows; ++n) {
        EntryRow& z = m_maske.row(n);
        if (!z.inUse() || !KombiSchalter[n - 1]->isChecked())
            continue;
        const _scheibe& s = ErgKopf.Scheiben[z.scheibe];
        if (z.teiler) {
            BesteTeilerUebernehmen(z.texts, teiler, s.Teilergrenze,
                                   t.Kombinationen[z.slot].Teilerfaktor * 0.01, s.Bezugsteiler);
            z.carryTeilerFrom(vorher.row(n));
        } else if (sichtbar) {
            EntryMask::takeSerie(z, summe);
        }
    }
    if (maskeAnders(vorher))
        markEdited();
    felderAusMaske();
    // A take-over that took no series over leaves the focus where it is: after
    // F9 in the number, its text selected for the next one typed.
    if (!h.teiler && isVisible() && h.texts != vorher.row(0).texts)
        platform::focusField(m_felder[0][m_maske.lowestSerie()]);
}

TQuenRingzl_TlDlg* TQuenErgListXErgebniseingabeDlg::zaehler() const {
    return qobject_cast<TQuenRingzl_TlDlg*>(Formular(QuenRingzl_TlDlg));
}

bool TQuenErgListXErgebniseingabeDlg::nummerUnberuehrtNachUebergabe() const {
    const TQuenRingzl_TlDlg* z = zaehler();
    return z && z->awaitingParticipant() && !EditSNr->isModified();
}

bool TQuenErgListXErgebniseingabeDlg::zaehlerSichtbar() const {
    const TQuenRingzl_TlDlg* z = zaehler();
    return z && z->isVisible();
}

void TQuenErgListXErgebniseingabeDlg::statistikAnzeigen() {
    if (auto* liste = qobject_cast<TQuenErgListDlg*>(Formular(QuenErgListDlg)))
        liste->StatistikAnzeigen();
}

void TQuenErgListXErgebniseingabeDlg::Ende1Click() {
    close();
}

void TQuenErgListXErgebniseingabeDlg::RingzhlerRinglesemaschineF31Click() {
    if (m_maske.mainRow().teiler)
        platform::focusField(m_felder[0][entry_row::Teiler]);
    else {
        maskeAusFeldern();
        platform::focusField(m_felder[0][m_maske.lowestSerie()]);
    }
    TQuenRingzl_TlDlg* z = zaehler();
    if (!z)
        return;
    if (z->isVisible()) {
        z->MaschineEinstellen(ZintDat.EingabeScheibe);
    } else {
        // A window of this modal one, or it would take no mouse and no key.
        z->showFor(this);
    }
    platform::activateWindowOf(z);
}

void TQuenErgListXErgebniseingabeDlg::JWaddierenF51Click() {
    JwAddieren();
    QWidget* f = QApplication::focusWidget();
    if (f && f->parentWidget() == Panel1)
        return;
    if (LetztesFeld)
        platform::focusField(LetztesFeld);
}

void TQuenErgListXErgebniseingabeDlg::NeuerTlnF91Click() {
    if (!zaehlerSichtbar())
        platform::focusField(EditSNr);
}

void TQuenErgListXErgebniseingabeDlg::TrainingF111Click() {
    if (zaehlerSichtbar())
        zaehler()->CancelBtn->click();
    ZeigeModal(QuenTrainingDlg);
}

void TQuenErgListXErgebniseingabeDlg::JWNachtrag121Click() {
    const int nr = ZintDat.NachtragTlnNr;
    bool bekannt = false;
    for (const _tln2& t : StammTln)
        if (t.TlnNr == nr) {
            bekannt = true;
            break;
        }
    if (!bekannt) {
        platform::meldung(QStringLiteral("Tln mit Nr. %1 ist im Stamm nicht bekannt!").arg(nr),
                          this);
        return;
    }
    // What was typed is stored before the supplement writes into the list file,
    // and the record is read back afterwards, so neither overwrites the other.
    if (zaehlerSichtbar())
        zaehler()->close();
    ErgMaskeAuslesen();
    if (MaskeGeaendert > 0 && AktuellerSatz >= 0)
        return;
    ZeigeModal(QuenErgListXJwNachtragDlg);
    RereadRecord(ZintDat.ErgDateiPfad, AktuellerSatz);
    ErgMaskeFuellen();
}

void TQuenErgListXErgebniseingabeDlg::Hilfe1Click() {
    platform::zeigeHilfe(hilfeThema(), this);
}

// --- window events -----------------------------------------------------------

void TQuenErgListXErgebniseingabeDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowTitle(QStringLiteral("Ergebniseingabe %1").arg(platform::fromFeld(ErgKopf.Kopfzeile)));
    // The class label holds every class name whole; the target box and the
    // window move and grow with it.
    QStringList klassen;
    for (int k = 0; k < 15; ++k)
        klassen << Klassenname(CnfDat.Klassenbezeichnungen, k);
    platform::growToTexts(this, {{StaticTextKlasse, klassen}});
    AktuellerSatz = -1;
    MaskeGeaendert = 0;
    LetztesFeld = nullptr;
    m_fokus = nullptr;
    ComboScheibenIndex.fill(-1);
    ComboBoxScheiben->clear();
    for (int s = 0; s < 15; ++s) {
        const _scheibe& sch = ErgKopf.Scheiben[s];
        if (sch.Scheibenname[0] == '\0' || sch.Anwaehlbar == 0)
            continue;
        ComboScheibenIndex[ComboBoxScheiben->count()] = s;
        ComboBoxScheiben->addItem(platform::fromFeld(sch.Scheibenname));
    }
    EditSNr->clear();
    StaticTextName->clear();
    StaticTextVerein->clear();
    StaticTextKlasse->clear();
    if (!std::count(ComboScheibenIndex.begin(), ComboScheibenIndex.end(), ZintDat.EingabeScheibe))
        ZintDat.EingabeScheibe = 0;
    zeigeScheibenzeile();
    RingzhlerRinglesemaschineF31->setEnabled(false);
    JWaddierenF51->setEnabled(false);
    JWNachtrag121->setEnabled(false);
    ErgMaskeAufbauen();
    ErgMaskeLoeschen();
    platform::focusField(EditSNr);
    TrainingF111->setEnabled(CnfDat.Maschinentyp != 4 && Formular(QuenTrainingDlg) != nullptr);
}

void TQuenErgListXErgebniseingabeDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    const SettingsWriteOccasion schliessen;
    ErgMaskeAuslesen();
    if (zaehlerSichtbar())
        zaehler()->CancelBtn->click();
    saveSettings(this);
}

void TQuenErgListXErgebniseingabeDlg::reject() {
    if (!RingzaehlerPruefen(0))
        return;
    // A Yes above empties the counter, so storing the mask asks nothing more.
    if (!MaskeFreigeben()) {
        wechselAbgelehnt();
        return;
    }
    QDialog::reject();
}

void TQuenErgListXErgebniseingabeDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    const bool aktiv = isActiveWindow();
    Teilnehmer1->setText(aktiv ? QStringLiteral("Teilnehmer F2") : QStringLiteral("Teilnehmer "));
    RingzhlerRinglesemaschineF31->setText(aktiv ? QStringLiteral("Ringzähler F3")
                                                : QStringLiteral("Ringzähler Ende F3 "));
    TrainingF111->setText(aktiv ? QStringLiteral("Training F11") : QStringLiteral("Training "));
    JWNachtrag121->setText(aktiv ? QStringLiteral("JW-&Nachtrag F12")
                                 : QStringLiteral("JW-&Nachtrag"));
}

void TQuenErgListXErgebniseingabeDlg::EditEnter(QLineEdit* feld) {
    setzeFeldFarbe(feld, true);
    markEdited();
}

void TQuenErgListXErgebniseingabeDlg::markEdited() {
    MaskeGeaendert = 1;
    // The scorer works on this participant now: leaving him is a change of its own.
    m_zaehlerFrageBeantwortet = false;
}

bool TQuenErgListXErgebniseingabeDlg::maskeAnders(const EntryMask& vorher) const {
    for (int n = 0; n <= EntryMask::KombiRows; ++n)
        if (m_maske.row(n).texts != vorher.row(n).texts)
            return true;
    return false;
}

void TQuenErgListXErgebniseingabeDlg::EditExit(QLineEdit* feld) {
    setzeFeldFarbe(feld, false);
    const QString ohne = QString(feld->text()).remove(QLatin1Char(' '));
    if (ohne != feld->text()) {
        m_setzt = true;
        feld->setText(ohne);
        m_setzt = false;
    }
    LetztesFeld = feld;
}

void TQuenErgListXErgebniseingabeDlg::EditTeiler4Change(QLineEdit* feld) {
    if (m_setzt)
        return;
    if (TeilerInputAllowed(feld->text())) {
        feld->setProperty(kLetzter, feld->text());
        return;
    }
    const int pos = feld->cursorPosition();
    feld->setText(feld->property(kLetzter).toString());
    feld->setCursorPosition(pos > 0 ? pos - 1 : 0);
}

void TQuenErgListXErgebniseingabeDlg::betreten(QWidget* w) {
    if (w == EditSNr || w == ComboBoxScheiben)
        ErgMaskeAuslesen();
    else if (istEditFeld(w))
        EditEnter(static_cast<QLineEdit*>(w));
}

void TQuenErgListXErgebniseingabeDlg::verlassen(QWidget* w) {
    if (w == EditSNr)
        EditSNrExit();
    else if (istEditFeld(w))
        EditExit(static_cast<QLineEdit*>(w));
}

// Every series and Teiler field in the info colour, the one this window keeps
// the focus in (if any) in the focus colours: a refilled mask carries no marks
// of the participant before.
void TQuenErgListXErgebniseingabeDlg::farbenSetzen() {
    for (const auto& zeile : m_felder)
        for (QWidget* w : zeile)
            if (istEditFeld(w))
                setzeFeldFarbe(static_cast<QLineEdit*>(w), w == m_fokus);
}

bool TQuenErgListXErgebniseingabeDlg::feldTaste(QLineEdit* feld, QKeyEvent* ke) {
    const QVariant f = feld->property(kFilter);
    if (!f.isValid() || isEditingKey(ke))
        return false; // not a character: keys to move and edit pass
    const QChar c = ke->text()[0];
    const bool dezimal = static_cast<FieldFilter>(f.toInt()) == FieldFilter::Decimal;
    const bool ziffer = c.isDigit() && c.unicode() < 0x80;
    if (!ziffer && !(dezimal && (c == QLatin1Char('.') || c == QLatin1Char(','))))
        return true;
    // Typing stops at the field's length; a longer value set by the program stays.
    const QVariant laenge = feld->property(kLaenge);
    if (laenge.isValid() && feld->text().size() - feld->selectedText().size() >= laenge.toInt())
        return true;
    if (c == QLatin1Char(',')) {
        QKeyEvent punkt(QEvent::KeyPress, Qt::Key_Period, ke->modifiers(), QStringLiteral("."));
        QCoreApplication::sendEvent(feld, &punkt);
        return true;
    }
    return false;
}

bool TQuenErgListXErgebniseingabeDlg::eventFilter(QObject* obj, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Enter on the number shown after a hand-over (a second Enter meant
            // for the counter's button) chooses nobody: the number stays, selected,
            // for the next one typed.
            if (obj == EditSNr && nummerUnberuehrtNachUebergabe()) {
                EditSNr->selectAll();
                return true;
            }
            NaechstesFeld(true);
            return true;
        }
        if (ke->text() == QLatin1String("J") || ke->text() == QLatin1String("j")) {
            if (m_felder[0][entry_row::Jw]->isVisible())
                platform::focusField(m_felder[0][entry_row::Jw]);
            return true;
        }
        if (auto* e = qobject_cast<QLineEdit*>(obj))
            return feldTaste(e, ke);
        return false;
    }
    case QEvent::FocusIn: {
        // The control the window had gets the focus back (after another window
        // or a popup): nothing was left or entered.
        auto* w = static_cast<QWidget*>(obj);
        if (w == m_fokus)
            return false;
        // The focus went to another control while another window was active:
        // the control left is left now.
        if (const QPointer<QWidget> vorher = std::exchange(m_fokus, nullptr)) {
            verlassen(vorher);
            if (m_fokus || QApplication::focusWidget() != w)
                return false; // its handler moved the focus on
        }
        m_fokus = w;
        betreten(w);
        return false;
    }
    case QEvent::FocusOut:
        // Another window becoming active takes the focus but the window keeps
        // its control; a control never entered is not left.
        if (istAktivierung(event) || obj != m_fokus)
            return false;
        m_fokus = nullptr;
        verlassen(static_cast<QWidget*>(obj));
        return false;
    case QEvent::Wheel:
        return obj == ComboBoxScheiben && !ComboBoxScheiben->hasFocus();
    default:
        return false;
    }
}
