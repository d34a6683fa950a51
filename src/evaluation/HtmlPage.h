#pragma once
// The frame that every HTML page of the outputs shares: the document head with
// the style sheet link, the centred heading of the user's name, the table start
// and the foot with the back link and the time of writing. Lines without their
// CR LF; data texts are escaped here.
#include <QDateTime>
#include <QString>
#include <QStringList>

// From the document type to the opening centred block and its " <h1>" line.
QStringList htmlPageHead(const QString& listenAnwender, const QString& cssName);
// The table's opening tag and " <tbody>".
QStringList htmlTableStart();
// From "</tbody>" to "</html>", stamped with `zeitpunkt`.
QStringList htmlPageFoot(const QDateTime& zeitpunkt);
// The file-name part of the active style sheet of the settings ("" when none).
QString htmlCssName();
