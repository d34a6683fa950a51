/*
 * Sets up the combination editor on the default target table with its OK button name, help topic
 * and title.
 */
#include "admin/QuenVgSchbKbn.h"

#include <QPushButton>

TQuenVgSchbKbnDlg::TQuenVgSchbKbnDlg(QWidget* parent)
    : CombinationEditorWindow(
          TargetTable::Defaults, QStringLiteral("ButtonOK"),
          QStringLiteral("Quendo_2027_StammVorgabenScheibenKombiTeilerumrechnung.html"), parent),
      ButtonOK(OkButton) {}

QString TQuenVgSchbKbnDlg::titel() const {
    return QStringLiteral("Scheibenkombinationen");
}
