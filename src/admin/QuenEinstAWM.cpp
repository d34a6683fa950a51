/*
 * Settings dialog for the ring reading machine: the machine type and the serial port, read from
 * and written to CnfDat, with the type names taken from ZintDat. FormShow() fills the type box and
 * the port box, and OkClick() writes the choice back, storing the port zero-based. The test and
 * search buttons probe ports through the three machine components made in buildControls, each
 * probe running under a busy cursor. The free helpers turn port names and machine replies into
 * numbers and display text.
 */
#include "admin/QuenEinstAWM.h"

#include "data/QuenEinstellungen.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"
#include "platform/Hilfe.h"
#include "platform/UiServices.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Type index that means no machine: it disables both probe buttons and is the fallback for a
// stored type out of range.
constexpr int kKeineMaschine = 4;
constexpr int kMaxCom = 128; // `Schnittstelle` is a signed byte: COM1 to COM128
const QString kSuchTitel = QStringLiteral("Info Maschinensuche");

// A function-local static holds the port-list override; while it is empty, fillPorts reads the
// platform port list.
std::function<QList<platform::ComPortEntry>()>& portSource() {
    static std::function<QList<platform::ComPortEntry>()> source;
    return source;
}

// The busy cursor for as long as a probe runs, restored on every way out.
struct BusyCursor {
    // The destructor restores the cursor on every way out of the block, returns included.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QString modellText(const QString& modell) {
    const QString m = AwmPlainText(modell);
    // A reply that is empty after filtering shows as "RM IV".
    return m.isEmpty() ? QStringLiteral("RM IV") : m;
}

} // namespace

// Reads the digits after "COM": "COM12" gives 12 and "COM3x" gives 3, while "COM", "com1" or
// "LPT1" give 0, which callers take as no port.
int AwmPortNumber(const QString& text) {
    if (!text.startsWith(QLatin1String("COM")))
        return 0;
    qsizetype end = 3;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const int n = text.mid(3, end - 3).toInt(&ok);
    return ok ? n : 0;
}

QString AwmPlainText(const QString& reply) {
    QString out;
    for (QChar c : reply) {
        const char16_t u = c.unicode();
        // Keeps characters from 0x20 up but drops the range 0x7F to 0x9F, so line endings and
        // control bytes never reach the message text.
        if (u >= 0x20 && !(u >= 0x7F && u <= 0x9F))
            out.append(c);
    }
    return out;
}

QString AwmRikaVersion(const QString& reply) {
    bool ok = false;
    int n = AwmPlainText(reply).trimmed().toInt(&ok);
    if (!ok)
        n = 100;
    // A reply of "123" gives "V1.23"; a reply that is not an integer falls back to 100 and shows
    // "V1.00".
    return QStringLiteral("V%1").arg(n * 0.01, 0, 'f', 2);
}

TQuenEinstAWMDlg::TQuenEinstAWMDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstAWMDlg"));
    setWindowTitle(QStringLiteral("Einstellung Ringlesemaschine"));
    buildControls();
    buildLayout();
    connect(ComboBoxAWMTyp, &QComboBox::currentIndexChanged, this,
            &TQuenEinstAWMDlg::ComboBoxAWMTypChange);
    connect(ButtonMaschTest, &QPushButton::clicked, this, &TQuenEinstAWMDlg::ButtonMaschTestClick);
    connect(ButtonMaschineSuchen, &QPushButton::clicked, this,
            &TQuenEinstAWMDlg::ButtonMaschineSuchenClick);
}

TQuenEinstAWMDlg::~TQuenEinstAWMDlg() = default;

// Replaces the port source used by fillPorts; an empty function restores the platform list.
void TQuenEinstAWMDlg::setPortListForTests(std::function<QList<platform::ComPortEntry>()> source) {
    portSource() = std::move(source);
}

void TQuenEinstAWMDlg::buildControls() {
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    Bevel1 = named(new QFrame(this), "Bevel1");
    Bevel1->setFrameShape(QFrame::StyledPanel);
    ComboBoxAWMTyp = named(new QComboBox(Bevel1), "ComboBoxAWMTyp");
    StaticText1 = named(new QLabel(QStringLiteral("Maschinentyp"), Bevel1), "StaticText1");
    StaticText2 = named(new QLabel(QStringLiteral("Schnittstelle"), Bevel1), "StaticText2");
    ComboBoxComnr = named(new QComboBox(Bevel1), "ComboBoxComnr");
    ButtonMaschineSuchen =
        named(new QPushButton(QStringLiteral("Maschine suchen"), Bevel1), "ButtonMaschineSuchen");
    ButtonMaschTest =
        named(new QPushButton(QStringLiteral("Maschinentest"), Bevel1), "ButtonMaschTest");
    // These buttons never become the default, so Enter does not start a probe.
    for (QPushButton* b : {ButtonMaschineSuchen, ButtonMaschTest})
        b->setAutoDefault(false);
    StaticText1->setBuddy(ComboBoxAWMTyp);
    StaticText2->setBuddy(ComboBoxComnr);
    // Each machine component is parented to the dialog and reused for every test and search.
    Rm3WinCom1 = named(new TRm3WinCom(this), "Rm3WinCom1");
    RikaCom1 = named(new TRikaCom(this), "RikaCom1");
    SamCom1 = named(new TSamCom(this), "SamCom1");
}

void TQuenEinstAWMDlg::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout(Bevel1);
    grid->addWidget(StaticText1, 0, 0);
    grid->addWidget(ComboBoxAWMTyp, 0, 1, 1, 2);
    grid->addWidget(StaticText2, 1, 0);
    grid->addWidget(ComboBoxComnr, 1, 1, 1, 2);
    grid->addWidget(ButtonMaschineSuchen, 2, 1);
    grid->addWidget(ButtonMaschTest, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    ComboBoxAWMTyp->setMinimumWidth(260);
    layout->addWidget(Bevel1);
    const DialogButtons b = addButtons(
        layout,
        {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), QStringLiteral("ButtonHilfe")},
        QStringLiteral("Quendo_2034_StammEinstellungenRLM.html"), false);
    OKBtn = b.ok;
    CancelBtn = b.abbrechen;
    ButtonHilfe = b.hilfe;
    // Tab order follows the dialog top to bottom, then OK, help and cancel.
    setTabOrder(ComboBoxAWMTyp, ComboBoxComnr);
    setTabOrder(ComboBoxComnr, ButtonMaschineSuchen);
    setTabOrder(ButtonMaschineSuchen, ButtonMaschTest);
    setTabOrder(ButtonMaschTest, OKBtn);
    setTabOrder(OKBtn, ButtonHilfe);
    setTabOrder(ButtonHilfe, CancelBtn);
}

void TQuenEinstAWMDlg::fillPorts() {
    ComboBoxComnr->clear();
    const QList<platform::ComPortEntry> ports =
        portSource() ? portSource()() : platform::comPortList();
    for (const platform::ComPortEntry& p : ports) {
        // Ports outside 1 to 128 are left out because Schnittstelle cannot store them.
        if (p.number >= 1 && p.number <= kMaxCom)
            ComboBoxComnr->addItem(p.displayText, p.name);
    }
    // A configured port that is not there now (an unplugged adapter) stays
    // offered, so that OK does not replace it.
    const int stored = CnfDat.Schnittstelle + 1;
    const QString name = QStringLiteral("COM%1").arg(stored);
    if (stored >= 1 && stored <= kMaxCom && ComboBoxComnr->findData(name) < 0) {
        // The stored port goes before the first entry with a higher number: COM1, COM4 with a
        // stored COM3 becomes COM1, COM3, COM4.
        int at = 0;
        while (at < ComboBoxComnr->count() &&
               AwmPortNumber(ComboBoxComnr->itemData(at).toString()) < stored)
            ++at;
        ComboBoxComnr->insertItem(at, name, name);
    }
    // When the stored number is out of range and no entry matches, findData gives -1 and no port
    // is selected.
    ComboBoxComnr->setCurrentIndex(ComboBoxComnr->findData(name));
}

void TQuenEinstAWMDlg::FormShow() {
    ComboBoxAWMTyp->clear();
    for (int i = 0; i < int(ZintDat.MaschinenNamen.size()); ++i) {
        if (!ZintDat.MaschinenNamen[i].isEmpty())
            ComboBoxAWMTyp->addItem(ZintDat.MaschinenNamen[i]);
    }
    const int typ = CnfDat.Maschinentyp;
    // A value a damaged file may hold means "no machine".
    ComboBoxAWMTyp->setCurrentIndex(typ >= 0 && typ < ComboBoxAWMTyp->count() ? typ
                                                                              : kKeineMaschine);
    // currentIndexChanged does not fire when the index stays the same, so the button states are
    // set directly.
    ComboBoxAWMTypChange(ComboBoxAWMTyp->currentIndex());
    fillPorts();
}

void TQuenEinstAWMDlg::OkClick() {
    // An empty type box (index -1) keeps the stored type.
    if (ComboBoxAWMTyp->currentIndex() >= 0)
        CnfDat.Maschinentyp = int8_t(ComboBoxAWMTyp->currentIndex());
    // No port chosen (none present, or a damaged stored value that matches
    // none) stores COM1: a port the machine windows can name.
    const int com = AwmPortNumber(selectedPort());
    // The stored value is zero-based: "COM3" stores 2.
    CnfDat.Schnittstelle = int8_t(com >= 1 && com <= kMaxCom ? com - 1 : 0);
}

QString TQuenEinstAWMDlg::selectedPort() const {
    return ComboBoxComnr->currentData().toString();
}

void TQuenEinstAWMDlg::ComboBoxAWMTypChange(int index) {
    // Every index other than the no-machine one enables both probe buttons.
    const bool maschine = index != kKeineMaschine;
    ButtonMaschTest->setEnabled(maschine);
    ButtonMaschineSuchen->setEnabled(maschine);
}

void TQuenEinstAWMDlg::ButtonMaschTestClick() {
    const QString port = selectedPort();
    const int index = ComboBoxAWMTyp->currentIndex();
    QString antwort, openError;
    bool gefunden = false;
    {
        BusyCursor busy;
        // Indexes 0 and 1 both probe through Rm3WinCom1; 2 uses RikaCom1 and 3 uses SamCom1.
        MachineComponent* m = index <= 1   ? static_cast<MachineComponent*>(Rm3WinCom1)
                              : index == 2 ? static_cast<MachineComponent*>(RikaCom1)
                              : index == 3 ? static_cast<MachineComponent*>(SamCom1)
                                           : nullptr;
        // There is no component for the no-machine index or beyond; the busy cursor is restored on
        // return.
        if (!m)
            return;
        m->SetPort(port);
        gefunden = m->TestOnWorker(antwort);
        // The open error is read inside the block, right after the probe that set it.
        openError = m->OpenError();
    }
    using platform::Icon;
    // A port that cannot be opened (or none chosen) is the port's error, not
    // an absent machine: the test ends with what the port said.
    if (!openError.isEmpty()) {
        platform::ui().message(this, QStringLiteral("Fehler"), openError, Icon::Error,
                               platform::Buttons::Ok);
        return;
    }
    QString text;
    bool ok = false;
    if (index <= 1) {
        ok = gefunden;
        text = ok ? QStringLiteral("Auswertmaschine Disag Modell %1\nan %2 gefunden!")
                        .arg(modellText(antwort), port)
                  : QStringLiteral("Auswertmaschine Disag \nan %1 nicht gefunden!").arg(port);
    } else if (index == 2) {
        // A Rika answer counts only when the reply is not empty.
        ok = gefunden && !antwort.isEmpty();
        text = ok ? QStringLiteral("Auswertmaschine Rika SAG Version %1\nan %2 gefunden!")
                        .arg(AwmRikaVersion(antwort), port)
                  : QStringLiteral("Auswertmaschine Rika SAG \nan %1 nicht gefunden!").arg(port);
    } else {
        ok = gefunden;
        text = ok ? QStringLiteral("Auswertmaschine SAM 4000\nan %1 gefunden!").arg(port)
                  : QStringLiteral("Auswertmaschine SAM 4000\nan %1 nicht gefunden!").arg(port);
    }
    // The title and icon follow the outcome: Info when found, Fehler otherwise.
    platform::ui().message(this, ok ? QStringLiteral("Info") : QStringLiteral("Fehler"), text,
                           ok ? Icon::Information : Icon::Error, platform::Buttons::Ok);
}

void TQuenEinstAWMDlg::ButtonMaschineSuchenClick() {
    int typ = -1;
    QString port, text;
    {
        BusyCursor busy;
        int durchlaeufe = 0;
        // The sweep over all ports is repeated once per non-empty machine name, and it ends at the
        // first answer.
        for (const QString& n : ZintDat.MaschinenNamen)
            durchlaeufe += n.isEmpty() ? 0 : 1;
        for (int d = 0; d < durchlaeufe && typ < 0; ++d) {
            for (int i = 0; i < ComboBoxComnr->count() && typ < 0; ++i) {
                port = ComboBoxComnr->itemData(i).toString();
                QString antwort;
                // A port that cannot be opened has no machine: the next one is tried.
                Rm3WinCom1->SetPort(port);
                // Each port is tried with Disag, then Rika, then SAM; the first that answers sets
                // typ and ends both loops.
                if (Rm3WinCom1->TestOnWorker(antwort)) {
                    typ = 1;
                    text = QStringLiteral("Disag Modell %1 an\n%2 gefunden !\n\nÜbernehmen ?")
                               .arg(modellText(antwort), port);
                    break;
                }
                RikaCom1->SetPort(port);
                if (RikaCom1->TestOnWorker(antwort) && !antwort.isEmpty()) {
                    typ = 2;
                    // The search shows the filtered Rika reply as it is, without the version
                    // format that AwmRikaVersion applies.
                    text =
                        QStringLiteral(
                            "Auswertmaschine Rika SAG Version %1\nan %2 gefunden!\n\nÜbernehmen ?")
                            .arg(AwmPlainText(antwort), port);
                    break;
                }
                SamCom1->SetPort(port);
                if (SamCom1->TestOnWorker(antwort)) {
                    typ = 3;
                    text =
                        QStringLiteral("Auswertmaschine SAM 4000\nan %1 gefunden!\n\nÜbernehmen ?")
                            .arg(port);
                    break;
                }
            }
        }
    }
    using platform::Icon;
    if (typ < 0) {
        platform::ui().message(this, kSuchTitel, QStringLiteral("Keine Maschine gefunden !"),
                               Icon::Error, platform::Buttons::Ok);
        return;
    }
    // Any answer but Yes leaves the settings as they were.
    if (platform::ui().message(this, kSuchTitel, text, Icon::None, platform::Buttons::YesNo) !=
        platform::Answer::Yes)
        return;
    // The result goes into CnfDat at once, before OK. Setting the type box also runs
    // ComboBoxAWMTypChange through its signal.
    CnfDat.Maschinentyp = int8_t(typ);
    ComboBoxAWMTyp->setCurrentIndex(typ);
    // Stored zero-based, as in OkClick.
    CnfDat.Schnittstelle = int8_t(AwmPortNumber(port) - 1);
    ComboBoxComnr->setCurrentIndex(ComboBoxComnr->findData(port));
}
