#include "platform/SaveName.h"

#include <QRegularExpression>
#include <algorithm>

namespace platform {
namespace {

// The length of the extension of `typen` that `name` ends with (the dot
// included), the longest one; 0 when it ends with none.
qsizetype endingOf(const QString& name, const QStringList& typen) {
    qsizetype laenge = 0;
    for (const QString& typ : typen)
        for (const QString& endung : typeExtensions(typ))
            if (name.endsWith(u'.' + endung, Qt::CaseInsensitive))
                laenge = std::max(laenge, endung.size() + 1);
    return laenge;
}

// The file name part of a path (after its last "/").
QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The typed file name without blanks around it and without dots at its end
// (Windows drops them too, so "liste." and "liste" are one file there); the
// folder stays as it is. Empty when nothing of the name remains.
QString typedName(const QString& path) {
    const qsizetype trenner = path.lastIndexOf(u'/');
    QString datei = path.mid(trenner + 1);
    for (QString vorher; datei != vorher;) {
        vorher = datei;
        datei = datei.trimmed();
        while (datei.endsWith(u'.'))
            datei.chop(1);
    }
    return datei.isEmpty() ? QString() : path.left(trenner + 1) + datei;
}

} // namespace

QStringList typeExtensions(const QString& typ) {
    static const QRegularExpression muster(QStringLiteral("\\*\\.([^\\s;()*?]+)"));
    QStringList endungen;
    const qsizetype klammer = typ.lastIndexOf(u'(');
    auto treffer = muster.globalMatch(klammer < 0 ? typ : typ.mid(klammer));
    while (treffer.hasNext())
        endungen << treffer.next().captured(1);
    return endungen;
}

QString saveNameForType(const QString& eingabe, const QString& filter, const QString& typ,
                        KeptEnding kept, const QString& defaultSuffix) {
    const QString name = typedName(eingabe);
    if (name.isEmpty())
        return name;
    const bool hatEndung = fileNameOf(name).contains(u'.');
    const QStringList eigene = typeExtensions(typ);
    if (eigene.isEmpty())
        return defaultSuffix.isEmpty() || hatEndung ? name : name + u'.' + defaultSuffix;
    if (endingOf(name, {typ}) > 0)
        return name;
    switch (kept) {
    case KeptEnding::AnyType:
        if (endingOf(name, filter.split(QStringLiteral(";;"))) > 0)
            return name;
        break;
    case KeptEnding::Any:
        if (hatEndung)
            return name;
        break;
    case KeptEnding::ChosenType:
        break;
    }
    return name + u'.' + eigene.first();
}

QString nameForChangedType(const QString& name, const QString& alterTyp, const QString& neuerTyp) {
    const qsizetype alt = endingOf(name, {alterTyp});
    const QStringList neu = typeExtensions(neuerTyp);
    if (alt == 0 || neu.isEmpty())
        return name;
    return name.chopped(alt) + u'.' + neu.first();
}

} // namespace platform
