/*
 * Dialog that enters a supplementary annual value for the participant ZintDat.NachtragTlnNr on the
 * entry target and on each target combined with it. On each show started by the program, FormShow
 * reads the settings' period into ZeitraumVon and ZeitraumBis. It asks HatFreienPlatz about every
 * target and enables only the fields whose target has a free place. m_zeilenScheibe records which
 * target each combination row stands for. OKBtnClick walks the main field and those rows, stores
 * each parsed value with SpeichereNachtrag, and reports a write error once before closing.
 */
#include "annual/ui/QuenErgListXJwNachtrag.h"

#include "annual/JwNachtrag.h"
#include "annual/QuenJahreswertungDaten.h"
#include "annual/ui/JwWertEdit.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/ButtonRow.h"
#include "platform/Farben.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The field of a target with a free place: light green.
constexpr uint32_t kFreiFarbe = 0x2DFF2D;

// A raised, styled frame: one holds the main target, two more hold the combination names and the
// combination fields side by side.
QFrame* panel(QWidget* parent, const char* name) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::StyledPanel);
    p->setFrameShadow(QFrame::Raised);
    return p;
}

} // namespace

TQuenErgListXJwNachtragDlg::TQuenErgListXJwNachtragDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenErgListXJwNachtragDlg"));
    setWindowTitle(QStringLiteral("Nachtrag Jahreswertung"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Every row starts unused (-1), so OKBtnClick skips any row that FormShow never filled.
    m_zeilenScheibe.fill(-1);
    baueSteuerelemente();
    baueLayout();
    connect(OKBtn, &QPushButton::clicked, this, &TQuenErgListXJwNachtragDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    platform::enterWechseltFeld(this, {OKBtn, CancelBtn});
    platform::setzeHilfeThema(this, hilfeThema()); // F1
}

// Creates the five combination label and field pairs in a loop and also keeps them under their
// LabelK and EditK names. FormShow and OKBtnClick use the arrays, indexed by row.
void TQuenErgListXJwNachtragDlg::baueSteuerelemente() {
    // Participant, target names and the period's dates come from the files.
    auto label = [](QWidget* parent, const char* name, const QString& text = QString()) {
        return platform::plainLabel(parent, QString::fromLatin1(name), text);
    };
    auto edit = [](QWidget* parent, const char* name) {
        auto* e = new TJwWertEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(50);
        e->setAutoFillBackground(true);
        return e;
    };
    LabelTln = label(this, "LabelTln");
    QFont fett = LabelTln->font();
    fett.setBold(true);
    LabelTln->setFont(fett);

    Panel1 = panel(this, "Panel1");
    LabelHauptscheibe = label(Panel1, "LabelHauptscheibe");
    LabelHauptscheibe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1 = edit(Panel1, "Edit1");

    Label2 = label(this, "Label2", QStringLiteral("kombiniert mit:"));
    Panel2 = panel(this, "Panel2");
    Panel4 = panel(this, "Panel4");
    const char* labelNamen[5] = {"LabelK1", "LabelK2", "LabelK3", "LabelK4", "LabelK5"};
    const char* editNamen[5] = {"EditK1", "EditK2", "EditK3", "EditK4", "EditK5"};
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = label(Panel2, labelNamen[i]);
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_edits[i] = edit(Panel4, editNamen[i]);
    }
    LabelK1 = m_labels[0], LabelK2 = m_labels[1], LabelK3 = m_labels[2], LabelK4 = m_labels[3],
    LabelK5 = m_labels[4];
    EditK1 = m_edits[0], EditK2 = m_edits[1], EditK3 = m_edits[2], EditK4 = m_edits[3],
    EditK5 = m_edits[4];

    // The note under the fields gets its text in FormShow; word wrap and a minimum width keep the
    // long sentence readable.
    Label1 = label(this, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(360);
}

void TQuenErgListXJwNachtragDlg::baueLayout() {
    auto* haupt = new QHBoxLayout(Panel1);
    haupt->addWidget(LabelHauptscheibe, 1);
    haupt->addWidget(Edit1);

    auto* namen = new QVBoxLayout(Panel2);
    auto* werte = new QVBoxLayout(Panel4);
    for (int i = 0; i < 5; ++i) {
        // A row keeps its height while its field is hidden, so label and field stay level.
        m_labels[i]->setFixedHeight(Edit1->sizeHint().height());
        namen->addWidget(m_labels[i]);
        QSizePolicy p = m_edits[i]->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        m_edits[i]->setSizePolicy(p);
        werte->addWidget(m_edits[i]);
    }
    // Names in Panel2 and fields in Panel4 form two columns. Row i of each lines up only because
    // of the fixed label height and the kept size of hidden fields.
    auto* kombi = new QHBoxLayout;
    kombi->addWidget(Panel2, 1);
    kombi->addWidget(Panel4);

    // The buttons are made here, after every field, as the last stops of the tab order.
    const platform::ButtonRow knoepfe =
        platform::buttonRow(this, {{QStringLiteral("OK"), QStringLiteral("OKBtn")},
                                   {QStringLiteral("Abbrechen"), QStringLiteral("CancelBtn")}});
    OKBtn = knoepfe[0];
    CancelBtn = knoepfe[1];

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTln);
    layout->addWidget(Panel1);
    layout->addWidget(Label2);
    layout->addLayout(kombi);
    layout->addWidget(Label1);
    layout->addStretch(1);
    layout->addLayout(knoepfe.layout);
}

void TQuenErgListXJwNachtragDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show started by the program refills the dialog; a spontaneous one from the window
    // system keeps what was typed.
    if (!event->spontaneous())
        FormShow();
}

void TQuenErgListXJwNachtragDlg::SetZeitraum() {
    const auto von = JwDatumZahl(platform::fromFeld(CnfDat.JwVonDatum));
    const auto bis = JwDatumZahl(platform::fromFeld(CnfDat.JwBisDatum));
    // A bound that is no date gives an empty period, as in the annual ranking.
    ZeitraumVon = von && bis ? *von : 1;
    ZeitraumBis = von && bis ? *bis : 0;
}

int TQuenErgListXJwNachtragDlg::HatFreienPlatz(int scheibe) const {
    // JwFreierPlatz gives an empty result when no list of the period has room, which maps to 1;
    // callers therefore test for 0 to mean a free place.
    return JwFreierPlatz(ZeitraumVon, ZeitraumBis, JwNachtragZielAusGlobalen(scheibe)).isEmpty()
               ? 1
               : 0;
}

void TQuenErgListXJwNachtragDlg::zeigeFrei(TJwWertEdit* edit, bool frei) {
    // Colour and enabled state go together. A field without a free place is disabled and shown in
    // the button colour, so it cannot be typed in and OKBtnClick skips it.
    QPalette p = edit->palette();
    p.setColor(QPalette::Base,
               frei ? platform::windowsFarbe(kFreiFarbe) : palette().color(QPalette::Button));
    edit->setPalette(p);
    edit->setEnabled(frei);
}

void TQuenErgListXJwNachtragDlg::FormShow() {
    for (int i = 0; i < 5; ++i) {
        m_labels[i]->clear();
        m_edits[i]->hide();
        m_zeilenScheibe[i] = -1;
    }
    // The entry target is kept in 0..14, e.g. 20 becomes 14 and -1 becomes 0. OKBtnClick clamps
    // the same way, so it stores for the target shown here.
    const int t = std::clamp(ZintDat.EingabeScheibe, 0, 14);
    LabelTln->setText(JwNachtragTlnText(ZintDat.NachtragTlnNr).value_or(QString()));
    LabelHauptscheibe->setText(platform::fromFeld(CnfDat.Scheiben[t].Scheibenname));
    SetZeitraum();
    Edit1->clear();
    // Each target's search reads the period's lists.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    zeigeFrei(Edit1, HatFreienPlatz(t) == 0);
    if (Edit1->isEnabled())
        platform::focusField(Edit1);

    int zeile = 0;
    // Each combination with a valid target index fills the next row, and an invalid one is skipped
    // without using a row. Combination names come from ErgKopf, while the main target's name comes
    // from CnfDat.
    for (const _kombi& k : ErgKopf.Scheiben[t].Kombinationen) {
        if (k.Scheibe < 0 || k.Scheibe > 14)
            continue;
        m_zeilenScheibe[zeile] = k.Scheibe;
        m_labels[zeile]->setText(platform::fromFeld(ErgKopf.Scheiben[k.Scheibe].Scheibenname));
        m_edits[zeile]->clear();
        m_edits[zeile]->show();
        zeigeFrei(m_edits[zeile], HatFreienPlatz(k.Scheibe) == 0);
        ++zeile;
    }
    QGuiApplication::restoreOverrideCursor();
    Label1->setText(
        QStringLiteral("Das Ergebnis wird an die jeweils erste freie Stelle einer Ergebnisliste "
                       "gespeichert, die innerhalb des eingestellten Jahreswertungszeitraums ( %1 "
                       "bis %2 ) erstellt wurde !")
            .arg(platform::fromFeld(CnfDat.JwVonDatum), platform::fromFeld(CnfDat.JwBisDatum)));
    bool einFeld = Edit1->isEnabled();
    // OK is enabled only if at least one field, main or combination, has a free place.
    for (int i = 0; i < zeile; ++i)
        einFeld = einFeld || m_edits[i]->isEnabled();
    OKBtn->setEnabled(einFeld);
    // When the main field is locked, the focus goes to the first open combination field instead.
    if (!Edit1->isEnabled())
        for (int i = 0; i < zeile; ++i)
            if (m_edits[i]->isEnabled()) {
                platform::focusField(m_edits[i]);
                break;
            }
    // The wrapped note got its text only now; the window's least size does not
    // count the lines it wraps into, so the window takes the height its rows need
    // at its width, or the rows above the note would be pressed onto each other.
    layout()->activate();
    resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
}

void TQuenErgListXJwNachtragDlg::OKBtnClick() {
    // Each field is stored on its own, so a write error on one does not stop the others; the error
    // box is shown once at the end.
    bool fehler = false;
    auto speichere = [&](TJwWertEdit* edit, int scheibe) {
        // A field without a free place, or left empty, stores nothing.
        if (scheibe < 0 || !edit->isEnabled() || edit->isHidden())
            return;
        const TJwNachtragZiel ziel = JwNachtragZielAusGlobalen(scheibe);
        // The text is parsed with ziel.teiler; text that yields no value stores nothing.
        const auto wert = JwNachtragWertAusText(edit->text(), ziel.teiler);
        // Only Schreibfehler counts as a failure; any other JwNachtragErgebnis is passed over
        // without a message.
        if (wert && SpeichereNachtrag(ZeitraumVon, ZeitraumBis, ziel, *wert) ==
                        JwNachtragErgebnis::Schreibfehler)
            fehler = true;
    };
    speichere(Edit1, std::clamp(ZintDat.EingabeScheibe, 0, 14));
    for (int i = 0; i < 5; ++i)
        speichere(m_edits[i], m_zeilenScheibe[i]);
    if (fehler)
        platform::fehler(platform::schreibFehlerText(), this);
    // The dialog closes as accepted even after a write error.
    accept();
}
