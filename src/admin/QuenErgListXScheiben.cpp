#include "admin/QuenErgListXScheiben.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "platform/TextCodec.h"
#include "platform/UiServices.h"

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

// The header in place, or the whole list after a removal; a failure is told.
void TQuenErgListXScheibenDlg::schreiben() {
    if (!m_modell.write())
        platform::fehler(platform::schreibFehlerText(ZintDat.ErgDateiPfad), this);
}
