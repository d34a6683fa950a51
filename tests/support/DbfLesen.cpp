/*
 * Reads a dBASE file by running dbfread under /usr/bin/python3 on a script that prints the field
 * names and records as JSON, then fills a DbfGelesen from that output; a timeout, crash or nonzero
 * exit puts the reader's error text in fehler and leaves ok false.
 */
#include "DbfLesen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Strict cp1252 decoding makes any undecodable byte end the script with an error instead of a
// replaced character.
const char* kDbfLeser = R"(
import dbfread, json, sys
t = dbfread.DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict')
felder = [f.name for f in t.fields]
saetze = [[("" if v is None else str(v)) for v in r.values()] for r in t]
print(json.dumps({"felder": felder, "saetze": saetze}))
)";

QStringList texte(const QJsonArray& a) {
    QStringList r;
    for (const auto& v : a)
        r << v.toString();
    return r;
}

} // namespace

DbfGelesen LeseDbfUnabhaengig(const QString& pfad) {
    DbfGelesen r;
    QProcess p;
    // Debian's interpreter, where the package lives (not one first on PATH).
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromLatin1(kDbfLeser), pfad});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        r.fehler = QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        return r;
    }
    // Output that is not a JSON object yields empty lists with ok still true.
    const QJsonObject j = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    r.felder = texte(j[u"felder"].toArray());
    for (const auto& s : j[u"saetze"].toArray())
        r.saetze << texte(s.toArray());
    r.ok = true;
    return r;
}
