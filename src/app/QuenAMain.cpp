/*
 * Builds and runs the program's main window. The constructor creates the menus and tool bar from
 * QAction objects made by aktion. Items that open another window are registered through oeffnet,
 * so each show can enable them only while that window exists. Tool buttons mirror their action's
 * enabled state. On every show the window refreshes those states and the training menu item, and
 * draws the user name from CnfDat.AnwenderName as caption and as large centred text. Closing can
 * be refused by the ring counter. Otherwise it emits geschlossen.
 */
#include "app/QuenAMain.h"

#include "admin/QuenEinstAnmldListeDruck.h"
#include "app/QuenEinstAnwender.h"
#include "app/QuenForms.h"
#include "data/QuenEinstellungen.h"
#include "platform/Farben.h"
#include "platform/Hilfe.h"
#include "platform/PrintCanvas.h"
#include "platform/Screen.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"
#include "scoring/QuenRingzl_T.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shared by the central area and the name text's background, so the text box blends into the
// surface behind it.
const QColor kSilber(0xC0, 0xC0, 0xC0);
constexpr std::uint32_t kMemoFarbe = 7569538; // Windows colour value
constexpr int kKeineMaschine = 4;             // `Maschinentyp` without a machine

// A tool button's picture; disabled it is grey and faint, so that a command the
// program does not offer does not look as if it could be clicked.
QIcon werkzeugBild(const QString& pfad) {
    // Converting to ARGB32 lets each scan line be read as an array of QRgb values in the loop
    // below.
    const QImage farbig = QImage(pfad).convertToFormat(QImage::Format_ARGB32);
    QImage grau = farbig;
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            // Maps grey 0..255 into the lighter range 128..255 and cuts alpha to two fifths.
            // Example: grey 200 and alpha 255 become 228 and 102.
            const int g = 128 + qGray(zeile[x]) / 2;
            zeile[x] = qRgba(g, g, g, qAlpha(zeile[x]) * 2 / 5);
        }
    }
    QIcon icon(QPixmap::fromImage(farbig));
    // Qt uses the Disabled pixmap on its own whenever the button is disabled, so werkzeug only has
    // to switch the enabled state.
    icon.addPixmap(QPixmap::fromImage(grau), QIcon::Disabled);
    return icon;
}
} // namespace

TQuenForm1::TQuenForm1() {
    setObjectName(QStringLiteral("QuenForm1"));
    setToolTip(QStringLiteral("Quendo.exe - eine Software für den Schießsport"));

    QMenuBar* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));

    // Ende sits directly on the menu bar rather than in a submenu. It is connected plainly, so
    // FensterAktionenFreigeben never disables it.
    ActionEnde = aktion(QStringLiteral("ActionEnde"), QStringLiteral("&Ende"));
    connect(ActionEnde, &QAction::triggered, this, &TQuenForm1::ActionEndeExecute);
    menu->addAction(ActionEnde);

    Stamm1 = menu->addMenu(QStringLiteral("&Stamm"));
    Stamm1->setObjectName(QStringLiteral("Stamm1"));
    ActionStammTeilnehmer =
        aktion(QStringLiteral("ActionStammTeilnehmer"), QStringLiteral("Teilnehmer"));
    // oeffnet, unlike a plain connect, also makes the item depend on the existence of the window
    // in StammTlnDlg.
    oeffnet(ActionStammTeilnehmer, StammTlnDlg, &TQuenForm1::ActionStammTeilnehmerExecute);
    Stamm1->addAction(ActionStammTeilnehmer);

    Drucken1 = Stamm1->addMenu(QStringLiteral("Drucken"));
    Drucken1->setObjectName(QStringLiteral("Drucken1"));
    ActionDruckenanmeldeliste =
        aktion(QStringLiteral("ActionDruckenanmeldeliste"), QStringLiteral("Anmeldeliste"));
    oeffnet(ActionDruckenanmeldeliste, QuenEinstAnmldListeDlg,
            &TQuenForm1::ActionDruckenanmeldelisteExecute);
    ActionDruckListeStammTln =
        aktion(QStringLiteral("ActionDruckListeStammTln"), QStringLiteral("Liste Stammteilnehmer"));
    // Printing the master list opens no window, so it is connected plainly and stays enabled.
    connect(ActionDruckListeStammTln, &QAction::triggered, this,
            &TQuenForm1::ActionDruckListeStammTlnExecute);
    AdressetikettenStammTeilnehmer1 = aktion(QStringLiteral("AdressetikettenStammTeilnehmer1"),
                                             QStringLiteral("Adressetiketten Stamm-Teilnehmer"));
    // The address-label item is created but hidden, disabled and connected to nothing.
    AdressetikettenStammTeilnehmer1->setVisible(false);
    AdressetikettenStammTeilnehmer1->setEnabled(false);
    Drucken1->addActions(
        {ActionDruckenanmeldeliste, ActionDruckListeStammTln, AdressetikettenStammTeilnehmer1});

    Vorgaben1 = Stamm1->addMenu(QStringLiteral("Vorgaben"));
    Vorgaben1->setObjectName(QStringLiteral("Vorgaben1"));
    ActionVGBezErgListen = aktion(QStringLiteral("ActionVGBezErgListen"),
                                  QStringLiteral("Bezeichnung der Ergebnislisten"));
    oeffnet(ActionVGBezErgListen, QuenVgErgListDlg, &TQuenForm1::ActionVGBezErgListenExecute);
    ActionVGScheibenKombinationen = aktion(QStringLiteral("ActionVGScheibenKombinationen"),
                                           QStringLiteral("Scheiben und Kombinationen"));
    oeffnet(ActionVGScheibenKombinationen, QuenVgScheibenDlg,
            &TQuenForm1::ActionVGScheibenKombinationenExecute);
    ActionVGSortierteAusgaben =
        aktion(QStringLiteral("ActionVGSortierteAusgaben"), QStringLiteral("Sortierte Ausgaben"));
    oeffnet(ActionVGSortierteAusgaben, QuenVgAusgabenDlg,
            &TQuenForm1::ActionVGSortierteAusgabenExecute);
    Vorgaben1->addActions(
        {ActionVGBezErgListen, ActionVGScheibenKombinationen, ActionVGSortierteAusgaben});

    Einstellungen1 = Stamm1->addMenu(QStringLiteral("Einstellungen"));
    Einstellungen1->setObjectName(QStringLiteral("Einstellungen1"));
    ActionEinstErgeingabe =
        aktion(QStringLiteral("ActionEinstErgeingabe"), QStringLiteral("Ergebniseingabe"));
    oeffnet(ActionEinstErgeingabe, QuenEinstAnzgDlg, &TQuenForm1::ActionEinstErgeingabeExecute);
    ActionEinstAnzgVereinsname =
        aktion(QStringLiteral("ActionEinstAnzgVereinsname"), QStringLiteral("Anzeige Vereinsname"));
    oeffnet(ActionEinstAnzgVereinsname, QuenEinstVrNameDlg,
            &TQuenForm1::ActionEinstAnzgVereinsnameExecute);
    ActionEinstSportjahrJW = aktion(QStringLiteral("ActionEinstSportjahrJW"),
                                    QStringLiteral("Sportjahr / Jahreswertung"));
    oeffnet(ActionEinstSportjahrJW, QuenJwBereichDlg, &TQuenForm1::ActionEinstSportjahrJWExecute);
    ActionEinstRLM = aktion(QStringLiteral("ActionEinstRLM"), QStringLiteral("Ringlesemaschine"));
    oeffnet(ActionEinstRLM, QuenEinstAWMDlg, &TQuenForm1::ActionEinstRLMExecute);
    ActionEinstKlassennamen =
        aktion(QStringLiteral("ActionEinstKlassennamen"), QStringLiteral("Klassenbezeichnungen"));
    oeffnet(ActionEinstKlassennamen, QuenLKlassenlDlg, &TQuenForm1::ActionEinstKlassennamenExecute);
    ActionEinstHtml = aktion(QStringLiteral("ActionEinstHtml"), QStringLiteral("Html-Ausgabe"));
    oeffnet(ActionEinstHtml, QuenEinstHtmlDlg, &TQuenForm1::ActionEinstHtmlExecute);
    Pfadfr1 = aktion(QStringLiteral("Pfadfr1"), QStringLiteral("Sound-Einstellungen"));
    oeffnet(Pfadfr1, QuenEinstSoundPfadDlg, &TQuenForm1::Pfadfr1Click);
    // Pfadfr1 stays registered with its window but is hidden, so it cannot be chosen from the
    // menu.
    Pfadfr1->setVisible(false);
    Scheibenspiegel = aktion(QStringLiteral("Scheibenspiegel"), QStringLiteral("Scheibenspiegel"));
    oeffnet(Scheibenspiegel, QuenEinstColSSpiegelDlg, &TQuenForm1::ScheibenspiegelClick);
    ActionEinstAnwendername =
        aktion(QStringLiteral("ActionEinstAnwendername"), QStringLiteral("Anwendername"));
    // The user-name dialog belongs to this window (EinstAnwenderDlg), so its item is not tied to a
    // form variable.
    connect(ActionEinstAnwendername, &QAction::triggered, this,
            &TQuenForm1::ActionEinstAnwendernameExecute);
    Einstellungen1->addActions({ActionEinstErgeingabe, ActionEinstAnzgVereinsname,
                                ActionEinstSportjahrJW, ActionEinstRLM, ActionEinstKlassennamen,
                                ActionEinstHtml, Pfadfr1, Scheibenspiegel,
                                ActionEinstAnwendername});

    ActionErgebnislisten =
        aktion(QStringLiteral("ActionErgebnislisten"), QStringLiteral("Erge&bnislisten"));
    oeffnet(ActionErgebnislisten, FormErgebnisListen, &TQuenForm1::ActionErgebnislistenExecute);
    ActionJahreswertung =
        aktion(QStringLiteral("ActionJahreswertung"), QStringLiteral("&Jahreswertung"));
    oeffnet(ActionJahreswertung, QuenJahreswertungDlg, &TQuenForm1::ActionJahreswertungExecute);
    // ActionTraining is placed in no menu and is reached through ToolButton3. The menu bar gets
    // Training1, which calls the same handler but is enabled only by TrainingMenueFreigeben.
    ActionTraining = aktion(QStringLiteral("ActionTraining"), QStringLiteral("Training"));
    oeffnet(ActionTraining, QuenTrainingDlg, &TQuenForm1::ActionTrainingExecute);
    Training1 = aktion(QStringLiteral("Training1"), QStringLiteral("Training"));
    connect(Training1, &QAction::triggered, this, &TQuenForm1::ActionTrainingExecute);
    ActionInfo = aktion(QStringLiteral("ActionInfo"), QStringLiteral("&Info"));
    oeffnet(ActionInfo, QuenInfoDlg, &TQuenForm1::ActionInfoExecute);
    ActionHilfe1 = aktion(QStringLiteral("ActionHilfe1"), QStringLiteral("&Hilfe F1"));
    connect(ActionHilfe1, &QAction::triggered, this, &TQuenForm1::ActionHilfe1Execute);
    // These top-level items follow Ende and the Stamm menu on the menu bar.
    menu->addActions(
        {ActionErgebnislisten, ActionJahreswertung, Training1, ActionInfo, ActionHilfe1});

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    // The 32-pixel icons sit on buttons fixed at 39 by 38 pixels in werkzeug.
    ToolBar1->setIconSize(QSize(32, 32));
    ToolButton1 = werkzeug(QStringLiteral("ToolButton1"), ActionEnde,
                           QStringLiteral("Programm beenden"), QStringLiteral("ende"));
    ToolButton2 = werkzeug(QStringLiteral("ToolButton2"), ActionErgebnislisten,
                           QStringLiteral("Ergebnislisten"), QStringLiteral("ergebnislisten"));
    ToolButton3 = werkzeug(QStringLiteral("ToolButton3"), ActionTraining,
                           QStringLiteral("Training"), QStringLiteral("training"));
    ToolButton4 = werkzeug(QStringLiteral("ToolButton4"), ActionJahreswertung,
                           QStringLiteral("Jahreswertung"), QStringLiteral("jahreswertung"));
    ToolButton5 = werkzeug(QStringLiteral("ToolButton5"), ActionInfo, QStringLiteral("Info"),
                           QStringLiteral("info"));
    ToolButton6 = werkzeug(QStringLiteral("ToolButton6"), ActionHilfe1, QStringLiteral("Hilfe"),
                           QStringLiteral("hilfe"));

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    QPalette hintergrund = flaeche->palette();
    hintergrund.setColor(QPalette::Window, kSilber);
    flaeche->setPalette(hintergrund);
    flaeche->setAutoFillBackground(true);

    Memo1 = new QTextEdit(flaeche);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    // Disabling keeps the name text from taking focus or a selection. That is why the loop below
    // also sets the Disabled palette group, which would otherwise show the text greyed.
    Memo1->setEnabled(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont schrift(QStringLiteral("Georgia"));
    schrift.setBold(true);
    schrift.setPixelSize(35);
    Memo1->setFont(schrift);
    QPalette memoFarben = Memo1->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        memoFarben.setColor(gruppe, QPalette::Base, kSilber);
        memoFarben.setColor(gruppe, QPalette::Text, platform::windowsFarbe(kMemoFarbe));
    }
    Memo1->setPalette(memoFarben);
    // The height fits two lines of the 35-pixel font plus 16 pixels. With both scroll bars off,
    // text beyond two lines does not scroll into view.
    Memo1->setFixedHeight(QFontMetrics(schrift).lineSpacing() * 2 + 16);
    auto* layout = new QVBoxLayout(flaeche);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    layout->addStretch(1);
    setCentralWidget(flaeche);

    // This dialog is created here with the main window as parent, not through ErzeugeFormulare.
    EinstAnwenderDlg = new TQuenEinstAnwenderDlg(this);
    platform::setzeHilfeThema(this, hilfeThema());

    const QSize bildschirm = platform::bildschirmGroesse();
    // The window takes nine tenths of the screen and is centred. Example: on 1920 by 1080 it
    // becomes 1728 by 972 at (96, 54).
    resize(bildschirm.width() * 9 / 10, bildschirm.height() * 9 / 10);
    move((bildschirm.width() - width()) / 2, (bildschirm.height() - height()) / 2);
}

// Every action is parented to the main window, which therefore owns it.
QAction* TQuenForm1::aktion(const QString& name, const QString& text) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    return a;
}

// The tool button takes its icon from the resource path :/icons/<bild>.png, greyed for the
// disabled state by werkzeugBild.
QToolButton* TQuenForm1::werkzeug(const QString& name, QAction* a, const QString& hinweis,
                                  const QString& bild) {
    // The button runs the action and follows its enabled state; the picture stays
    // on the button, so that the menu bar shows the action's caption.
    auto* knopf = new QToolButton(ToolBar1);
    knopf->setObjectName(name);
    knopf->setIcon(werkzeugBild(QStringLiteral(":/icons/%1.png").arg(bild)));
    knopf->setAccessibleName(hinweis); // what screen readers announce
    knopf->setFixedSize(39, 38);
    // A disabled button offers nothing, so it shows no hint either.
    const auto freigeben = [knopf, hinweis](bool an) {
        knopf->setEnabled(an);
        knopf->setToolTip(an ? hinweis : QString());
    };
    // Applies the action's current state once, because enabledChanged only reports later changes.
    freigeben(a->isEnabled());
    connect(knopf, &QToolButton::clicked, a, &QAction::trigger);
    connect(a, &QAction::enabledChanged, knopf, freigeben);
    ToolBar1->addWidget(knopf);
    return knopf;
}

template <class T>
void TQuenForm1::oeffnet(QAction* a, T* const& formVariable, void (TQuenForm1::*h)()) {
    connect(a, &QAction::triggered, this, h);
    m_fensterAktionen.emplace_back(a, &formVariable);
}

// Runs on every show of the main window. Each registered item is enabled only when
// FormularZuVariable returns a window for its stored address.
void TQuenForm1::FensterAktionenFreigeben() {
    // A command whose window is not part of the program stays disabled.
    for (const auto& [a, variable] : m_fensterAktionen)
        a->setEnabled(FormularZuVariable(variable) != nullptr);
}

void TQuenForm1::TrainingMenueFreigeben() {
    // Without a machine the menu offers no training; the tool button still does.
    Training1->setEnabled(Formular(QuenTrainingDlg) && CnfDat.Maschinentyp != kKeineMaschine);
}

// The same name goes to the caption and to Memo1.
void TQuenForm1::AnwenderNameAnzeigen() {
    const QString name = platform::fromFeld(CnfDat.AnwenderName);
    setWindowTitle(name);
    Memo1->setPlainText(name);
    // Centring is applied after setPlainText, because replacing the text resets the block formats.
    // Selecting the whole document centres every line.
    QTextCursor alles(Memo1->document());
    alles.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    alles.mergeBlockFormat(mitte);
}

// States and name are refreshed before the base call, so the window is already current when it
// first appears.
void TQuenForm1::showEvent(QShowEvent* event) {
    FensterAktionenFreigeben();
    TrainingMenueFreigeben();
    AnwenderNameAnzeigen();
    QMainWindow::showEvent(event);
}

void TQuenForm1::closeEvent(QCloseEvent* event) {
    // Nothing is written here: the settings are written when the program ends.
    // Only shots the ring counter keeps for a participant not chosen yet are
    // asked about: after the program they belong to nobody.
    if (auto* zaehler = qobject_cast<TQuenRingzl_TlDlg*>(Formular(QuenRingzl_TlDlg));
        zaehler && !zaehler->waitingShotsMayBeDropped(this)) {
        // Ignoring the event keeps the window open, and geschlossen is not emitted.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    emit geschlossen();
}

void TQuenForm1::ActionEndeExecute() {
    close();
}

void TQuenForm1::ActionStammTeilnehmerExecute() {
    ZeigeModal(StammTlnDlg);
}

void TQuenForm1::ActionDruckenanmeldelisteExecute() {
    ZintDat.AnmeldelisteQuelle = 0; // opened from the main window, not from a list
    ZeigeModal(QuenEinstAnmldListeDlg);
}

void TQuenForm1::ActionDruckListeStammTlnExecute() {
    // The master list is printed only when the print dialog is confirmed. The result of
    // StammlisteDrucken goes to reportPrintFailure.
    if (platform::ui().printDialog(this, &platform::printer()))
        platform::reportPrintFailure(StammlisteDrucken(), this);
}

void TQuenForm1::ActionVGBezErgListenExecute() {
    ZeigeModal(QuenVgErgListDlg);
}
void TQuenForm1::ActionVGScheibenKombinationenExecute() {
    ZeigeModal(QuenVgScheibenDlg);
}
void TQuenForm1::ActionVGSortierteAusgabenExecute() {
    ZeigeModal(QuenVgAusgabenDlg);
}
void TQuenForm1::ActionEinstErgeingabeExecute() {
    ZeigeModal(QuenEinstAnzgDlg);
}
void TQuenForm1::ActionEinstAnzgVereinsnameExecute() {
    ZeigeModal(QuenEinstVrNameDlg);
}
void TQuenForm1::ActionEinstSportjahrJWExecute() {
    ZeigeModal(QuenJwBereichDlg);
}

void TQuenForm1::ActionEinstRLMExecute() {
    ZeigeModal(QuenEinstAWMDlg);
    // The machine dialog can change Maschinentyp, so the training menu item is re-evaluated right
    // after it closes.
    TrainingMenueFreigeben();
}

void TQuenForm1::ActionEinstKlassennamenExecute() {
    ZeigeModal(QuenLKlassenlDlg);
}
void TQuenForm1::ActionEinstHtmlExecute() {
    ZeigeModal(QuenEinstHtmlDlg);
}

void TQuenForm1::ActionEinstAnwendernameExecute() {
    // The caption and large text are refreshed only on OK; the dialog's OK has already stored the
    // name through SetzeAnwenderName.
    if (EinstAnwenderDlg->exec() == QDialog::Accepted)
        AnwenderNameAnzeigen();
}

void TQuenForm1::Pfadfr1Click() {
    ZeigeModal(QuenEinstSoundPfadDlg);
}
void TQuenForm1::ScheibenspiegelClick() {
    ZeigeModal(QuenEinstColSSpiegelDlg);
}
void TQuenForm1::ActionErgebnislistenExecute() {
    ZeigeModal(FormErgebnisListen);
}
void TQuenForm1::ActionJahreswertungExecute() {
    ZeigeModal(QuenJahreswertungDlg);
}
void TQuenForm1::ActionTrainingExecute() {
    ZeigeModal(QuenTrainingDlg);
}
void TQuenForm1::ActionInfoExecute() {
    ZeigeModal(QuenInfoDlg);
}
void TQuenForm1::ActionHilfe1Execute() {
    // Help opens on the main window's topic, the same one set for the window in the constructor.
    platform::zeigeHilfe(hilfeThema(), this);
}
