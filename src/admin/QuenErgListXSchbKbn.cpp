/*
 * Opens the shared combination editor on the open list's target table, passing its OK button's
 * name and help topic, and titles the window with the list's heading.
 */
#include "admin/QuenErgListXSchbKbn.h"

#include "data/QuenErgebnisliste.h"
#include "platform/TextCodec.h"

#include <QPushButton>

TQuenErgListXSchbKbnDlg::TQuenErgListXSchbKbnDlg(QWidget* parent)
    : CombinationEditorWindow(
          TargetTable::OpenList, QStringLiteral("OKBtn"),
          QStringLiteral(
              "Quendo_2173_ErgebnislisteEinstellungenScheibenKombiTeilerumrechnung.html"),
          parent),
      OKBtn(OkButton) {
    OKBtn->setDefault(true);
}

QString TQuenErgListXSchbKbnDlg::titel() const {
    return QStringLiteral("Scheibenkombinationen für %1")
        .arg(platform::fromFeld(ErgKopf.Kopfzeile));
}
