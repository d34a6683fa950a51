/*
 * Shows a fixed-size progress window whose label and bar are set from queued worker reports;
 * Starten and Beenden bracket the run, and while it runs reject and closeEvent refuse every way
 * out but Beenden's accept.
 */
#include "annual/ui/QuenJwFsAnzeige.h"

#include "platform/FormHilfen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

TJwFsAnzeigeDlg::TJwFsAnzeigeDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("JwFsAnzeigeDlg"));
    setWindowTitle(QStringLiteral("Jahreswertung"));
    // A caption without any button: the window goes when the computation ends.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(292, 63);

    StaticText1 = platform::plainLabel(this, QStringLiteral("StaticText1"));
    StaticText1->setGeometry(8, 4, 273, 28);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(5, 38, 281, 14);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
}

void TJwFsAnzeigeDlg::Starten() {
    m_laeuft = true;
}

void TJwFsAnzeigeDlg::Beenden() {
    // Cleared before accept so the window can be closed normally afterwards.
    m_laeuft = false;
    accept();
}

void TJwFsAnzeigeDlg::ZeigeDatei(const QString& titel) {
    StaticText1->setText(titel);
}

void TJwFsAnzeigeDlg::ZeigeFortschritt(int position, int maximum) {
    // Maximum first, as QProgressBar ignores a value outside its current range; a maximum of 0
    // gives a busy bar.
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
}

void TJwFsAnzeigeDlg::reject() {
    if (!m_laeuft)
        QDialog::reject();
}

void TJwFsAnzeigeDlg::closeEvent(QCloseEvent* event) {
    if (m_laeuft)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
