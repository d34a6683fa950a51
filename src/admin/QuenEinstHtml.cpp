/*
 * HTML output settings. The constructor builds an explanation label, a button that writes the
 * sample style sheet, a line edit with a browse button for the active style sheet, and a check box
 * for copying it. FormShow sets the label text and loads CnfDat.AktivesCssFile and CssMitkopieren,
 * and OkClick stores them. The two file buttons act at once, writing a file or filling the edit,
 * without touching CnfDat. Only OK stores the edit's content.
 */
#include "admin/QuenEinstHtml.h"

#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// With autoDefault off, a button that gets the focus does not become the dialog's default, so
// Enter does not open a file dialog.
QPushButton* knopf(QWidget* parent, const char* name, const QString& text) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}

} // namespace

TQuenEinstHtmlDlg::TQuenEinstHtmlDlg(QWidget* parent) : SettingsDialog(parent) {
    setObjectName(QStringLiteral("QuenEinstHtmlDlg"));
    setWindowTitle(QStringLiteral("Einstellungen Html-Ausgabe"));
    auto* layout = new QVBoxLayout(this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    // The fixed width gives FormShow a known width at which to ask the label for its wrapped
    // height.
    Label1->setFixedWidth(460);
    layout->addWidget(Label1);

    auto* muster = new QGroupBox(QStringLiteral("Muster- css"), this);
    auto* musterLayout = new QHBoxLayout(muster);
    ButtonMusterCss = knopf(muster, "ButtonMusterCss", QStringLiteral("Speichern unter..."));
    musterLayout->addWidget(ButtonMusterCss);
    musterLayout->addStretch(1);
    layout->addWidget(muster);

    auto* aktiv = new QGroupBox(QStringLiteral("Aktives css-File"), this);
    auto* aktivLayout = new QHBoxLayout(aktiv);
    EditActvesCssFile = new QLineEdit(aktiv);
    EditActvesCssFile->setObjectName(QStringLiteral("EditActvesCssFile"));
    // QLineEdit cuts at 499 characters both typed text and text set by setText, so a longer path
    // from the browse button is shortened too.
    EditActvesCssFile->setMaxLength(499);
    aktivLayout->addWidget(EditActvesCssFile);
    ButtonAktivesCss = knopf(aktiv, "ButtonAktivesCss", QStringLiteral("Durchsuchen"));
    aktivLayout->addWidget(ButtonAktivesCss);
    layout->addWidget(aktiv);

    auto* html = new QGroupBox(QStringLiteral("Html - Ausgabe"), this);
    auto* htmlLayout = new QVBoxLayout(html);
    CheckBox1 = new QCheckBox(
        QStringLiteral(
            "Aktives css-File bei Erstellen einer Html-Seite immer in den Zielpfad mitkopieren"),
        html);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setLayoutDirection(Qt::RightToLeft); // the text stands left of the box
    htmlLayout->addWidget(CheckBox1, 0, Qt::AlignLeft);
    layout->addWidget(html);

    const DialogButtons b =
        addButtons(layout,
                   {QStringLiteral("ButtonOk"), QStringLiteral("ButtonAbbrechen"),
                    QStringLiteral("ButtonHilfe")},
                   QStringLiteral("Quendo_2045_StammEinstellungenHtml.html"));
    ButtonOk = b.ok;
    ButtonAbbrechen = b.abbrechen;
    ButtonHilfe = b.hilfe;

    // Both file buttons act immediately and do not close the dialog.
    connect(ButtonMusterCss, &QPushButton::clicked, this, [this] { ButtonMusterCssClick(); });
    connect(ButtonAktivesCss, &QPushButton::clicked, this, [this] { ButtonAktivesCssClick(); });
}

void TQuenEinstHtmlDlg::FormShow() {
    Label1->setText(QStringLiteral(
        "Mit 'Muster-css speichern unter' wird eine einfache css-Datei im angegebenen Pfad "
        "abgelegt, um eine Möglichkeit der Seitendarstellung aufzuzeigen.\nBeim Erstellen einer "
        "Html-Seite wird der im Editfeld 'Aktives css-File' angegebene Dateiname in die Seite "
        "eingebaut. Somit kann durch ändern der Muster.css (mit jedem beliebigen Texteditor) das "
        "Aussehen aller von diesem Programm erstellten Html-Seiten den eigenen Vorstellungen "
        "angepasst werden."));
    // The dialog's fixed size does not ask a wrapped label for its height at its
    // width, so the label asks for it itself; else the text's end is cut off.
    Label1->setMinimumHeight(Label1->heightForWidth(Label1->width()));
    EditActvesCssFile->setText(platform::fromFeld(CnfDat.AktivesCssFile));
    CheckBox1->setChecked(CnfDat.CssMitkopieren != 0);
}

void TQuenEinstHtmlDlg::ButtonMusterCssClick() {
    // The dialog gives a name typed without an extension the style sheet's before
    // it asks about overwriting, so an existing sheet is never replaced unasked;
    // an extension typed stays, as the default extension of a save dialog does.
    const QString pfad =
        platform::ui().saveFileName(this, QStringLiteral("Muster-css speichern unter"),
                                    platform::joinPath(platform::fromFeld(CnfDat.DatenpfadAusgaben),
                                                       QStringLiteral("QuenStandard.css")),
                                    QStringLiteral("CascadingStyleSheed(*.css)"), nullptr,
                                    platform::KeptEnding::Any, QStringLiteral("css"));
    // An empty path means the save dialog was cancelled, so nothing is written.
    if (pfad.isEmpty())
        return;
    // The wait cursor covers only the write. It is restored before any error box, so the box does
    // not show a busy cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int ok = WriteMusterCss(pfad);
    QApplication::restoreOverrideCursor();
    // WriteMusterCss returning 0 counts as failure and brings up the error box.
    if (!ok)
        platform::ui().message(this, QStringLiteral("Fehler"),
                               QStringLiteral("Fehler beim Erstellen der Datei\nPfad prüfen!"),
                               platform::Icon::None, platform::Buttons::Ok);
}

void TQuenEinstHtmlDlg::ButtonAktivesCssClick() {
    // The open dialog starts with no directory and lists only *.css files.
    const QString datei = platform::ui().openFileName(
        this, QStringLiteral("Cascading Style Sheets-File öffnen"), QString(),
        QStringLiteral("Cascading Style Sheet (*.css)"), nullptr);
    // A cancelled choice returns an empty name and leaves the edit unchanged.
    if (!datei.isEmpty())
        EditActvesCssFile->setText(datei);
}

void TQuenEinstHtmlDlg::OkClick() {
    // The edit's text is copied into the fixed CnfDat field only here, so Cancel discards a
    // browsed path.
    platform::toFeld(CnfDat.AktivesCssFile, EditActvesCssFile->text());
    CnfDat.CssMitkopieren = CheckBox1->isChecked() ? 1 : 0;
}
