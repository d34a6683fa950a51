/*
 * Runs the training window: one machine component, chosen by CnfDat.Maschinentyp, delivers
 * readings that the TrainingGrid model `Grid` turns into the ring table, the Teiler list and shots
 * for the target display. The controls edit the training settings in CnfDat; leaving an edit,
 * clicking a box or choosing a strip type reads them back with EinstellungenLesen and hands them
 * to the machine with MaschineEinstellen, which closes the port and reopens it so that the
 * settings are sent. FormShow on a show that is not spontaneous keeps the settings in range, fills
 * the controls and opens the port; FormHide closes every port and the display. `LeseDaten` is set
 * while a reading is applied, so that the cell changes it causes play no sound and select no shot.
 */
#include "scoring/QuenTraining.h"

#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "machines/RikaCom.h"
#include "machines/Rm3WinCom.h"
#include "machines/SamCom.h"
#include "platform/FormHilfen.h"
#include "platform/Hilfe.h"
#include "platform/Screen.h"
#include "platform/SoundOutput.h"
#include "platform/UiServices.h"
#include "platform/WindowFocus.h"
#include "scoring/DigitEdit.h"
#include "scoring/QuenScheibe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {
const QString kHilfe = QStringLiteral("Quendo_2600_Training.html");

// The numbering of CnfDat.Maschinentyp used throughout this window.
enum Typ { kDisagRm2 = 0, kDisagRm3 = 1, kRika = 2, kSam = 3 };

TRm3WinScheibenTyp disagScheibentyp(int streifentyp, TRm3WinScheibenTyp bisher) {
    static const TRm3WinScheibenTyp typen[] = {stLG10, stLG5, stLGES, stLP, stZS, stKK50, stGK10};
    // A strip type outside 0 to 6 keeps the target type the init string already has.
    return streifentyp >= 0 && streifentyp < 7 ? typen[streifentyp] : bisher;
}

TQuenScheibeDlg* anzeige() {
    // The form registered as QuenScheibeDlg is cast without a check; a null form stays null and
    // every caller tests it.
    return static_cast<TQuenScheibeDlg*>(Formular(QuenScheibeDlg));
}
} // namespace

TQuenTrainingDlg::TQuenTrainingDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuenTrainingDlg"));
    setWindowTitle(QStringLiteral("Training"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildComponents();
    buildControls();
    buildLayout();
    connectControls();
    const QSize screen = platform::bildschirmGroesse();
    move(15, screen.height() / 2 - height() / 2);
    platform::setzeHilfeThema(this, kHilfe);
}

TQuenTrainingDlg::~TQuenTrainingDlg() = default;

void TQuenTrainingDlg::buildComponents() {
    Rm3WinCom1 = new TRm3WinCom(this);
    TRm3WinInitstring& e = Rm3WinCom1->Einstellstring();
    // Start values for the components; FormShow overwrites the ones MaschineEinstellen sets before
    // a port is opened.
    e.SetTeilerauswertung(taZT);
    e.SetTeilergrenze(QStringLiteral("250"));
    e.SetScheibenschusszahl(QStringLiteral("1"));
    e.SetGesamtschusszahl(QStringLiteral("10"));
    e.SetZwischensummenschusszahl(QStringLiteral("0"));
    e.SetTeilermarkierung(false);
    e.SetScheibentext(QStringLiteral("Text"));
    RikaCom1 = new TRikaCom(this);
    RikaCom1->Einstellungen().SetTeiler(1000);
    RikaCom1->Einstellungen().SetZehntelwertung(zwZT);
    SamCom1 = new TSamCom(this);
}

void TQuenTrainingDlg::buildControls() {
    // No button of the window becomes the default when it gets the focus, so Enter in an edit does
    // not press, for example, the clear button.
    const auto knopf = [this](const char* name, const QString& text, const QString& hinweis) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hinweis);
        b->setAutoDefault(false);
        return b;
    };
    ButtonDeleteAll = knopf("ButtonDeleteAll", QStringLiteral("&Löschen F8"),
                            QStringLiteral("Alle  Ring+Teilerergebnisse löschen"));
    ButtonReset = knopf("ButtonReset", QStringLiteral("&Reset F10"),
                        QStringLiteral("Reset der Ringlesemaschine"));
    GroupBox1 = new QGroupBox(QStringLiteral("Ringe"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2 = new QGroupBox(QStringLiteral("Teiler"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    ListBoxTeiler = new QListWidget(GroupBox2);
    ListBoxTeiler->setObjectName(QStringLiteral("ListBoxTeiler"));
    ListBoxTeiler->setToolTip(QStringLiteral("Teilerergebnisse"));
    QFont fest(QStringLiteral("Courier New"));
    fest.setStyleHint(QFont::Monospace);
    ListBoxTeiler->setFont(fest);

    GroupBoxAWM = new QGroupBox(QStringLiteral("AWMasch"), this);
    GroupBoxAWM->setObjectName(QStringLiteral("GroupBoxAWM"));
    ComboBoxStreifentyp = new QComboBox(GroupBoxAWM);
    ComboBoxStreifentyp->setObjectName(QStringLiteral("ComboBoxStreifentyp"));
    ComboBoxStreifentyp->setToolTip(QStringLiteral("Streifen / Scheibentyp einstellen"));
    StaticText4 = new QLabel(QStringLiteral("Schuss pro Scheibe (1-5)"), GroupBoxAWM);
    StaticText4->setObjectName(QStringLiteral("StaticText4"));
    MaskEditSchussProScheibe =
        digitEdit(GroupBoxAWM, QStringLiteral("MaskEditSchussProScheibe"), 2);
    CheckBoxDruck = new QCheckBox(QStringLiteral("Scheibenaufdruck "), GroupBoxAWM);
    CheckBoxDruck->setObjectName(QStringLiteral("CheckBoxDruck"));
    CheckBoxDruck->setToolTip(QStringLiteral("Drucker der Ringlesemaschine Ein/Aus"));
    StaticText1 = new QLabel(QStringLiteral("Teilergrenze (100 - 8000)"), GroupBoxAWM);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    MaskEditTlGr = digitEdit(GroupBoxAWM, QStringLiteral("MaskEditTlGr"), 4);

    ButtonEnde =
        knopf("ButtonEnde", QStringLiteral("&Ende Esc"), QStringLiteral("Training beenden"));
    ButtonHilfe =
        knopf("ButtonHilfe", QStringLiteral("&Hilfe"), QStringLiteral("Hilfe für Trainig"));
    CheckBoxScheibe = new QCheckBox(QStringLiteral("Scheibenspiegel &anzeigen"), this);
    CheckBoxScheibe->setObjectName(QStringLiteral("CheckBoxScheibe"));
    CheckBoxScheibe->setChecked(true);
    CheckBoxZehntel = new QCheckBox(QStringLiteral("1/10 Ringe"), this);
    CheckBoxZehntel->setObjectName(QStringLiteral("CheckBoxZehntel"));

    // The grid starts with the model's start column count; zeigeGitter adds columns as the model
    // grows.
    StringGrid1 = new QTableWidget(TrainingGrid::kRows, TrainingGrid::kStartColumns, GroupBox1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(38);
    StringGrid1->verticalHeader()->setDefaultSectionSize(19);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setFont(fest);
    // A plain grid of readings: Tab and Shift+Tab move on to the next control
    // (the arrow keys move between its cells), so the buttons and settings are
    // reached by keys.
    StringGrid1->setTabKeyNavigation(false);
}

void TQuenTrainingDlg::buildLayout() {
    auto* ringe = new QVBoxLayout(GroupBox1);
    ringe->addWidget(StringGrid1);
    // The twelve rows are always shown whole, with room for the horizontal
    // scroll bar that columns beyond the fifth bring.
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Height of all rows plus the frame on both sides plus the horizontal scroll bar; twelve rows
    // of 19 px, a 1 px frame and a 17 px bar give 228 + 2 + 17 = 247.
    StringGrid1->setMinimumHeight(TrainingGrid::kRows * StringGrid1->rowHeight(0) +
                                  2 * StringGrid1->frameWidth() +
                                  StringGrid1->horizontalScrollBar()->sizeHint().height());
    // The viewport's resizes are caught in eventFilter to widen the columns.
    StringGrid1->viewport()->installEventFilter(this);
    auto* teiler = new QVBoxLayout(GroupBox2);
    teiler->addWidget(ListBoxTeiler);
    auto* awm = new QGridLayout(GroupBoxAWM);
    awm->addWidget(ComboBoxStreifentyp, 0, 0, 1, 2);
    awm->addWidget(StaticText4, 1, 0);
    awm->addWidget(MaskEditSchussProScheibe, 1, 1);
    awm->addWidget(StaticText1, 2, 0);
    awm->addWidget(MaskEditTlGr, 2, 1);
    awm->addWidget(CheckBoxDruck, 3, 0, 1, 2);

    auto* oben = new QHBoxLayout;
    oben->addWidget(ButtonDeleteAll);
    oben->addWidget(ButtonReset);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(GroupBox1, 3);
    mitte->addWidget(GroupBox2, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(ButtonEnde);
    unten->addWidget(ButtonHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(mitte, 1);
    layout->addWidget(GroupBoxAWM);
    layout->addWidget(CheckBoxScheibe);
    layout->addWidget(CheckBoxZehntel);
    layout->addLayout(unten);
    // The window opens at least 242 x 459, larger if the layout needs more.
    resize(sizeHint().expandedTo(QSize(242, 459)));
    // Tab goes through the window as it is laid out, top to bottom.
    const QList<QWidget*> reihenfolge = {
        ButtonDeleteAll, ButtonReset,         StringGrid1,
        ListBoxTeiler,   ComboBoxStreifentyp, MaskEditSchussProScheibe,
        MaskEditTlGr,    CheckBoxDruck,       CheckBoxScheibe,
        CheckBoxZehntel, ButtonEnde,          ButtonHilfe};
    // Each widget is chained to the one before it, so the list gives the whole Tab order.
    for (qsizetype i = 1; i < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

bool TQuenTrainingDlg::eventFilter(QObject* watched, QEvent* event) {
    // The first five columns share the grid's width.
    if (watched == StringGrid1->viewport() && event->type() == QEvent::Resize)
        StringGrid1->horizontalHeader()->setDefaultSectionSize(
            std::max(38, StringGrid1->viewport()->width() / TrainingGrid::kStartColumns));
    return QDialog::eventFilter(watched, event);
}

void TQuenTrainingDlg::connectControls() {
    connect(Rm3WinCom1, &MachineComponent::OnData, this, &TQuenTrainingDlg::Rm3WinCom1Data);
    connect(RikaCom1, &MachineComponent::OnData, this, &TQuenTrainingDlg::RikaCom1Data);
    connect(SamCom1, &MachineComponent::OnData, this, &TQuenTrainingDlg::SamCom1Data);
    // Each component's error reaches MaschineFehler with that component, which decides the machine
    // name and whether the port is closed.
    for (MachineComponent* m :
         {static_cast<MachineComponent*>(Rm3WinCom1), static_cast<MachineComponent*>(RikaCom1),
          static_cast<MachineComponent*>(SamCom1)})
        connect(m, &MachineComponent::OnError, this,
                [this, m](int fehler) { MaschineFehler(m, fehler); });

    connect(ButtonDeleteAll, &QPushButton::clicked, this, &TQuenTrainingDlg::ButtonDeleteAllClick);
    connect(ButtonReset, &QPushButton::clicked, this, &TQuenTrainingDlg::ButtonResetClick);
    // Only Ende reads the controls before closing; Esc closes without reading them, so only values
    // taken when an edit was left or a box clicked are kept.
    connect(ButtonEnde, &QPushButton::clicked, this, [this] {
        EinstellungenLesen();
        accept();
    });
    connect(ButtonHilfe, &QPushButton::clicked, this,
            [this] { platform::zeigeHilfe(kHilfe, this); });
    connect(ComboBoxStreifentyp, &QComboBox::activated, this,
            &TQuenTrainingDlg::ComboBoxStreifentypChange);
    const auto einstellen = [this] {
        EinstellungenLesen();
        MaschineEinstellen();
    };
    platform::beimVerlassen(MaskEditSchussProScheibe, [this, einstellen] {
        einstellen();
        // After the settings are read, the edit shows the value as stored, so a count that
        // trainingShotsFromText changed is shown as changed.
        MaskEditSchussProScheibe->setText(QString::number(CnfDat.TrainingSchussProScheibe));
    });
    platform::beimVerlassen(MaskEditTlGr, [this, einstellen] {
        einstellen();
        MaskEditTlGr->setText(QString::number(CnfDat.TrainingTeilergrenze));
    });
    connect(CheckBoxDruck, &QCheckBox::clicked, this, einstellen);
    // A change of the tenth rings also computes the sums again, because they depend on it.
    connect(CheckBoxZehntel, &QCheckBox::clicked, this, [this, einstellen] {
        einstellen();
        SummenBerechnen();
    });
    // toggled, not clicked, so code that ticks the box also shows or hides the display unless its
    // signals are blocked.
    connect(CheckBoxScheibe, &QCheckBox::toggled, this, [this](bool an) {
        if (TQuenScheibeDlg* d = anzeige()) {
            if (an)
                d->showFor(this);
            else
                d->hide();
        }
    });
    // A click selects a cell (also the current one again, to hear it once
    // more); the arrow keys select the cell they move to.
    connect(StringGrid1, &QTableWidget::cellPressed, this,
            [this](int row, int column) { StringGrid1SelectCell(column, row); });
    // With a mouse button down the change comes from a click that cellPressed already handles, so
    // it is skipped here to select the cell only once.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            StringGrid1SelectCell(column, row);
    });
    platform::fensterTaste(this, Qt::Key_F8, [this] { ButtonDeleteAllClick(); });
    platform::fensterTaste(this, Qt::Key_F10, [this] { ButtonResetClick(); });
    platform::fensterTaste(this, Qt::Key_Escape, [this] { close(); });
}

MachineComponent* TQuenTrainingDlg::maschine() const {
    switch (CnfDat.Maschinentyp) {
    case kDisagRm2:
    case kDisagRm3:
        return Rm3WinCom1;
    case kRika:
        return RikaCom1;
    case kSam:
        return SamCom1;
    // An unknown machine type has no component; each caller skips the port work then.
    default:
        return nullptr;
    }
}

QString TQuenTrainingDlg::portText() const {
    // Schnittstelle counts from 0, the port name from 1: 0 gives "COM1".
    return QStringLiteral("COM%1").arg(int(CnfDat.Schnittstelle) + 1);
}

bool TQuenTrainingDlg::oeffne(MachineComponent* component) {
    component->SetPort(portText());
    // A port that cannot be opened beeps, shows a message with the port name and returns false.
    if (component->SetConnected(true))
        return true;
    platform::ui().beep();
    platform::ui().message(
        this, QString(), QStringLiteral("Konnte ") + portText() + QStringLiteral(" nicht öffnen!"),
        platform::Icon::None, platform::Buttons::Ok);
    return false;
}

void TQuenTrainingDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, does not set everything up again.
    if (!event->spontaneous())
        FormShow();
}

void TQuenTrainingDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TQuenTrainingDlg::FormShow() {
    // The settings are kept to what the machine takes before it is set up.
    if (CnfDat.TrainingSchussProScheibe < 1 || CnfDat.TrainingSchussProScheibe > 5)
        CnfDat.TrainingSchussProScheibe = 1;
    CnfDat.TrainingTeilergrenze = clampTrainingTeilergrenze(CnfDat.TrainingTeilergrenze);
    ComboBoxStreifentyp->clear();
    // Strip types 0 to 5 are offered; a type with an empty name is not added.
    for (int i = 0; i <= 5; ++i)
        if (const QString name = StreifentypName(i); !name.isEmpty())
            ComboBoxStreifentyp->addItem(name);
    // A stored index past the end of the list starts again at the first entry.
    if (CnfDat.TrainingStreifentyp >= ComboBoxStreifentyp->count())
        CnfDat.TrainingStreifentyp = 0;
    ComboBoxStreifentyp->setCurrentIndex(CnfDat.TrainingStreifentyp);
    MaskEditSchussProScheibe->setText(QString::number(CnfDat.TrainingSchussProScheibe));
    MaskEditTlGr->setText(QString::number(CnfDat.TrainingTeilergrenze));
    CheckBoxDruck->setChecked(CnfDat.TrainingScheibenaufdruck != 0);
    CheckBoxZehntel->setChecked(CnfDat.TrainingZehntel != 0);

    // The machine gets its settings before the port is opened, since opening sends them.
    MaschineEinstellen();
    resetKnopfNormal();
    ButtonReset->setEnabled(true);
    if (MachineComponent* m = maschine()) {
        // The port is closed first, so that even an open port is opened anew with the current
        // settings.
        m->SetConnected(false);
        // A port that cannot be opened leaves Reset disabled until a later open succeeds.
        if (!oeffne(m))
            ButtonReset->setEnabled(false);
    }
    GroupBoxAWM->setTitle(MaschinenName(CnfDat.Maschinentyp));

    const int typ = CnfDat.Maschinentyp;
    CheckBoxDruck->setEnabled(typ == kDisagRm2 || typ == kDisagRm3);
    // Shots per card can be set only for the two Disag types and Rika.
    StaticText4->setEnabled(typ <= kRika);
    MaskEditSchussProScheibe->setEnabled(typ <= kRika);

    // Each opening starts with an empty grid and Teiler list.
    ButtonDeleteAllClick();
    TQuenScheibeDlg* d = anzeige();
    // The display takes the face of the strip type before it may be shown.
    if (d)
        d->Spiegeltyp = spiegeltypForStreifentyp(CnfDat.TrainingStreifentyp);
    if (CnfDat.TrainingScheibenspiegel >= 1) {
        // Signals are blocked so that the toggled handler does not show the display; it is shown
        // here, emptied, and the focus is given back to the training window.
        const QSignalBlocker still(CheckBoxScheibe);
        CheckBoxScheibe->setChecked(true);
        if (d) {
            d->showFor(this);
            d->ClearSchuesse();
            platform::activateWindowOf(this);
        }
    } else {
        // Signals are not blocked here, so unticking the box also hides a display that is showing.
        CheckBoxScheibe->setChecked(false);
    }
}

void TQuenTrainingDlg::FormHide() {
    for (MachineComponent* m :
         {static_cast<MachineComponent*>(Rm3WinCom1), static_cast<MachineComponent*>(RikaCom1),
          static_cast<MachineComponent*>(SamCom1)})
        m->SetConnected(false);
    // The box is read before the display is closed, because the display's own hide unticks this
    // box.
    CnfDat.TrainingScheibenspiegel = CheckBoxScheibe->isChecked() ? 1 : 0;
    if (TQuenScheibeDlg* d = anzeige()) {
        if (d->isVisible())
            d->close();
        d->ClearSchuesse();
    }
}

void TQuenTrainingDlg::EinstellungenLesen() {
    // An empty list gives index -1, which is stored as 0.
    CnfDat.TrainingStreifentyp = uint8_t(std::max(0, ComboBoxStreifentyp->currentIndex()));
    CnfDat.TrainingSchussProScheibe =
        uint8_t(trainingShotsFromText(MaskEditSchussProScheibe->text()));
    CnfDat.TrainingScheibenaufdruck = CheckBoxDruck->isChecked() ? 1 : 0;
    CnfDat.TrainingZehntel = CheckBoxZehntel->isChecked() ? 1 : 0;
    CnfDat.TrainingTeilergrenze = trainingTeilergrenzeFromText(MaskEditTlGr->text());
}

void TQuenTrainingDlg::MaschineEinstellen() {
    const int schuss = CnfDat.TrainingSchussProScheibe;
    switch (CnfDat.Maschinentyp) {
    case kDisagRm2:
    case kDisagRm3: {
        // Settings are changed only with the port closed, and the port is opened again only if it
        // was open before.
        const bool offen = Rm3WinCom1->Connected();
        Rm3WinCom1->SetConnected(false);
        TRm3WinInitstring& e = Rm3WinCom1->Einstellstring();
        e.SetScheibentyp(disagScheibentyp(CnfDat.TrainingStreifentyp, e.Scheibentyp()));
        e.SetScheibenschusszahl(QString::number(schuss));
        e.SetScheibenaufdruck(CnfDat.TrainingScheibenaufdruck != 0);
        e.SetRingauswertung(CnfDat.TrainingZehntel >= 1 ? raZR : raGR);
        e.SetScheibentext(QString());
        e.SetTeilergrenze(QString::number(CnfDat.TrainingTeilergrenze));
        if (offen) {
            QThread::msleep(300); // the machine needs the pause before the port opens again
            oeffne(Rm3WinCom1);   // opening sends the whole settings telegram
        }
        break;
    }
    case kRika: {
        const bool offen = RikaCom1->Connected();
        RikaCom1->SetConnected(false);
        TRikaConfig& e = RikaCom1->Einstellungen();
        const int typ = CnfDat.TrainingStreifentyp;
        // Shot counts outside 1 to 5 are clamped before they become an index: 3 shots give index
        // 2.
        e.SetSchuss(RikaSchuss(std::clamp(schuss, 1, 5) - 1));
        // The series is the shot count times 5 for strip type 1, times 1 for type 2 and times 10
        // otherwise: 2 shots with type 0 give 20, with type 1 give 10.
        e.SetSerie(schuss * (typ == 1 ? 5 : typ == 2 ? 1 : 10));
        e.SetTeiler(CnfDat.TrainingTeilergrenze); // above 6500 the machine keeps its value
        e.SetZehntelwertung(CnfDat.TrainingZehntel < 1 ? zwZT : zwZRT);
        if (offen)
            oeffne(RikaCom1); // opening sends all five settings
        break;
    }
    case kSam:
        // SAM takes no settings from here; an open port is only reopened.
        if (SamCom1->Connected()) {
            SamCom1->SetConnected(false);
            oeffne(SamCom1);
        }
        break;
    default:
        break;
    }
}

void TQuenTrainingDlg::SummenBerechnen() {
    Grid.computeSums(CnfDat.TrainingZehntel != 0);
    zeigeGitter();
}

void TQuenTrainingDlg::zeigeGitter() {
    const QStringList teiler = Grid.teilerTexts();
    // The list is rebuilt only when its length differs from the model's list.
    if (ListBoxTeiler->count() != teiler.size()) {
        ListBoxTeiler->clear();
        ListBoxTeiler->addItems(teiler);
    }
    if (StringGrid1->columnCount() != Grid.columnCount())
        StringGrid1->setColumnCount(Grid.columnCount());
    for (int c = 0; c < Grid.columnCount(); ++c)
        for (int r = 0; r < TrainingGrid::kRows; ++r) {
            const QString text = Grid.cell(c, r);
            QTableWidgetItem* item = StringGrid1->item(r, c);
            // An empty cell that has no item yet gets none, so untouched cells create no items.
            if (!item && text.isEmpty())
                continue;
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                StringGrid1->setItem(r, c, item);
            }
            // Text is set only when it changed, so unchanged cells cause no repaint.
            if (item->text() != text)
                item->setText(text);
        }
}

void TQuenTrainingDlg::zeigeLesung(const TrainingReading& lesung) {
    // The model asks for a number of beeps for each reading, played before the grid is shown.
    for (int i = 0; i < lesung.questionBeeps; ++i)
        platform::ui().beep();
    zeigeGitter();
    // A negative column means the reading moves no cell; setCurrentCell takes the row first.
    if (lesung.focus.x() >= 0)
        StringGrid1->setCurrentCell(lesung.focus.y(), lesung.focus.x());
    TQuenScheibeDlg* d = anzeige();
    // Shots are added only to a visible display; shots read while it is hidden are not drawn
    // later.
    if (!d || !d->isVisible())
        return;
    for (const TrainingReading::DisplayShot& s : lesung.shots) {
        d->AddSchuss(s.schuss.X, s.schuss.Y, s.schuss.Wert, s.schuss.Teiler);
        if (s.select >= 0)
            d->SelectSchuss(s.select);
    }
}

void TQuenTrainingDlg::Rm3WinCom1Data(const QString& text) {
    // Set for the whole update, so that the cell change that zeigeLesung makes does not select a
    // shot or play a sound.
    LeseDaten = true;
    zeigeLesung(Grid.readDisag(text, CnfDat.TrainingZehntel != 0, CnfDat.TrainingTeilergrenze));
    SummenBerechnen();
    LeseDaten = false;
}

void TQuenTrainingDlg::RikaCom1Data(const QString& frame) {
    RikaCom1->SetConnected(false); // its polling ends; reopening sends the settings again
    LeseDaten = true;
    zeigeLesung(Grid.readRika(frame, CnfDat.TrainingZehntel != 0, CnfDat.TrainingTeilergrenze));
    SummenBerechnen();
    LeseDaten = false;
    // The port is opened again for the next card, and the settings go out with it.
    oeffne(RikaCom1);
}

void TQuenTrainingDlg::SamCom1Data(const QString& frame) {
    LeseDaten = true;
    zeigeLesung(Grid.readSam(frame, CnfDat.TrainingZehntel != 0, CnfDat.TrainingTeilergrenze,
                             ComboBoxStreifentyp->currentIndex()));
    SummenBerechnen();
    LeseDaten = false;
}

void TQuenTrainingDlg::ButtonDeleteAllClick() {
    Grid.clear();
    // Signals are blocked so that clearing and moving to the first cell do not select a shot or
    // play a sound.
    const QSignalBlocker still(StringGrid1);
    StringGrid1->clearContents();
    ListBoxTeiler->clear();
    StringGrid1->setColumnCount(TrainingGrid::kStartColumns);
    StringGrid1->setCurrentCell(0, 0);
    StringGrid1->setFocus();
    if (TQuenScheibeDlg* d = anzeige(); d && d->isVisible()) {
        d->ClearSchuesse();
        d->PaintScheibe();
    }
}

void TQuenTrainingDlg::resetKnopfNormal() {
    ButtonReset->setText(QStringLiteral("&Reset F10"));
    ButtonDeleteAll->setText(QStringLiteral("&Löschen F8"));
    ButtonDeleteAll->show();
}

void TQuenTrainingDlg::ButtonResetClick() {
    resetKnopfNormal();
    if (MachineComponent* m = maschine()) {
        m->SetConnected(false);
        // The port stays closed 500 ms for the Disag types and 300 ms for the others before it is
        // opened again.
        QThread::msleep(CnfDat.Maschinentyp <= kDisagRm3 ? 500 : 300);
        // A port that cannot be opened is reported like at the opening.
        ButtonReset->setEnabled(oeffne(m));
    }
    // Readings after a reset go on in the model's first empty column.
    Grid.restartAtFirstEmptyColumn();
}

void TQuenTrainingDlg::MaschineFehler(MachineComponent* component, int fehler) {
    static const char* const namen[] = {"Disag RM II", "Disag RM III / RM IV", "Rika SAG 1",
                                        "SAM 4000"};
    static const char* const knoepfe[] = {"Disag RM II", "Disag RM III RM IV", "Rika SAG 1",
                                          "SAM 4000"};
    int typ = CnfDat.Maschinentyp;
    // The name follows the component that failed: Rika and SAM by their component, the Disag
    // component as RM II only when type 0 is set, else as RM III. A Rm3WinCom1 error with type 2
    // set thus names "Disag RM III / RM IV".
    if (component == RikaCom1)
        typ = kRika;
    else if (component == SamCom1)
        typ = kSam;
    else if (typ != kDisagRm2)
        typ = kDisagRm3;
    // A machine whose telegrams or frames keep failing the check speaks: its
    // port stays open, and a reading that passes is read as usual.
    const bool gestoert = fehler == MachineComponent::ErrorDisturbed;
    // Only an error other than a disturbed transfer closes the port.
    if (!gestoert)
        component->SetConnected(false);
    platform::ui().beep();
    platform::ui().message(this, QStringLiteral("Fehler"),
                           QStringLiteral("Auswertmaschine %1\nan COM%2%3")
                               .arg(QString::fromLatin1(namen[typ]))
                               .arg(int(CnfDat.Schnittstelle) + 1)
                               .arg(gestoert ? QStringLiteral(": Übertragung gestört!")
                                             : QStringLiteral(" nicht gefunden!")),
                           platform::Icon::Error, platform::Buttons::Ok);
    if (gestoert)
        return;
    // The reset button covers the clear button and offers to register the machine anew.
    ButtonDeleteAll->hide();
    ButtonReset->setText(
        QStringLiteral("%1 neu &anmelden F10").arg(QString::fromLatin1(knoepfe[typ])));
    ButtonReset->setEnabled(true);
}

void TQuenTrainingDlg::ComboBoxStreifentypChange() {
    // The face before and after the change are compared, so that the display is emptied only when
    // the face really changes.
    const int alt = spiegeltypForStreifentyp(CnfDat.TrainingStreifentyp);
    EinstellungenLesen();
    MaschineEinstellen();
    const int neu = spiegeltypForStreifentyp(CnfDat.TrainingStreifentyp);
    if (TQuenScheibeDlg* d = anzeige()) {
        d->Spiegeltyp = neu;
        if (alt != neu) {
            d->ClearSchuesse();
            d->PaintScheibe();
        }
    }
}

void TQuenTrainingDlg::StringGrid1SelectCell(int column, int row) {
    // Only rows 0 to 9 stand for shots, and nothing reacts while a reading is applied.
    if (LeseDaten || row < 0 || row >= 10 || column < 0)
        return;
    if (TQuenScheibeDlg* d = anzeige())
        d->SelectSchuss(column * 10 + row);
    // The sound for the cell's text plays only when CnfDat.SoundAnzahl is above 0.
    if (CnfDat.SoundAnzahl > 0)
        platform::spieleSound(soundForCell(Grid.cell(column, row), CheckBoxZehntel->isChecked()));
}
