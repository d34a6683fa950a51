#include "admin/QuenErgListXScheiben.h"

#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "platform/TextCodec.h"

TQuenErgListXScheibenDlg::TQuenErgListXScheibenDlg(QWidget* parent)
    : TargetEditorWindow(TargetTable::OpenList, parent), RadioGroupZehntel(RadioGroupZehntelWahl) {}

QString TQuenErgListXScheibenDlg::titel() const {
    return QStringLiteral("Scheiben bearbeiten/ergänzen für %1")
        .arg(platform::fromFeld(ErgKopf.Kopfzeile));
}

QString TQuenErgListXScheibenDlg::hilfeThema() const {
    return QStringLiteral("Quendo_2172_ErgebnislisteEinstellungenScheibenKombi.html");
}

// The combinations window works on the stored targets: the one shown is stored first.
void TQuenErgListXScheibenDlg::KombinationenOeffnen() {
    ScheibeSpeichern();
    ZeigeModal(QuenErgListXSchbKbnDlg);
}

// The header in place, or the whole list after a removal; a failure is not reported.
void TQuenErgListXScheibenDlg::schreiben() {
    m_modell.write();
}
