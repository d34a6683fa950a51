#pragma once
// The result list that the result entry and ring counter tests type into.
// Four targets: whole rings (combined in slot 0 with the tenths target and in
// slot 2 with the Teiler target, factor 2.00), tenths and a default target,
// Teiler, Teiler with reference 10. Records: 1 Huber, an empty record, 2 Maier,
// 5 Schmid; or `anzahl` participants numbered from 1 with empty results.
#include "data/QuenErgebnisliste.h"

#include <QByteArray>
#include <QString>

namespace eingabeliste {

enum { Ringe = 0, Zehntel = 1, Teiler = 2, Bezug = 3 };
inline const QString kListe = QStringLiteral("Ze260307.erg");

QByteArray baueListe(int anzahl = 0);
// The int at field `feld` of block `scheibe` of record slot `slot` of a list file.
int32_t wertImSatz(const QByteArray& datei, int slot, int scheibe, int feld);
void setzeImSatz(QByteArray& datei, int slot, int scheibe, int feld, int32_t wert);

} // namespace eingabeliste
