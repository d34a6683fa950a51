/*
 * Adapts the target editor to the default target table: it gives the title and help topic, opens
 * the combination dialog modally and writes through the model. RadioGroupZehntelStamm is another
 * name for the base class's RadioGroupZehntelWahl.
 */
#include "admin/QuenVgScheiben.h"

#include "admin/SettingsFile.h"
#include "forms/QuenForms.h"

TQuenVgScheibenDlg::TQuenVgScheibenDlg(QWidget* parent)
    : TargetEditorWindow(TargetTable::Defaults, parent),
      RadioGroupZehntelStamm(RadioGroupZehntelWahl) {}

QString TQuenVgScheibenDlg::titel() const {
    return QStringLiteral("Vorgaben Scheiben und Kombinationen");
}

QString TQuenVgScheibenDlg::hilfeThema() const {
    return QStringLiteral("Quendo_2027_StammVorgabenScheibenKominationen.html");
}

void TQuenVgScheibenDlg::KombinationenOeffnen() {
    ZeigeModal(QuenVgSchbKbnDlg);
}

// The settings file is written whole; a failure is told.
void TQuenVgScheibenDlg::schreiben() {
    if (!m_modell.write())
        reportSettingsWriteFailure(this);
}
