#pragma once
// Reads a dBASE file back with an independent reader (Debian's python3-dbfread,
// which scripts/packages.sh installs), so a test checks what another program
// sees in the file and not what our own writer meant to write.
#include <QList>
#include <QString>
#include <QStringList>

struct DbfGelesen {
    bool ok = false;
    QString fehler;            // the reader's error output when !ok
    QStringList felder;        // field names in file order
    QList<QStringList> saetze; // every record, numbers as Python prints them, None as ""
};

DbfGelesen LeseDbfUnabhaengig(const QString& pfad);
