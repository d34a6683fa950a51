/*
 * Applies the complete output window's print profile rules to the settings in CnfDat: reading
 * number fields, listing profile names and taking over edited names.
 */
#include "evaluation/PrintProfiles.h"

#include "data/QuenEinstellungen.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cstring>
#include <utility>

int profileNumber(const QString& text, int hoechstens) {
    const auto zahl = platform::parseInt(QStringView(text).trimmed());
    // The clamp keeps a huge number from overflowing int, and text that is no number gives 1. "  0
    // " gives 1, and "7" with hoechstens 5 gives 5.
    int wert = zahl ? static_cast<int>(std::clamp<std::int64_t>(*zahl, -1, 1000)) : 1;
    wert = std::max(wert, 1);
    return hoechstens > 0 ? std::min(wert, hoechstens) : wert;
}

QStringList usedProfileNames() {
    QStringList namen;
    for (int p = 0; p < 5; ++p) {
        // When the profiles are compacted as takeOverProfileNames leaves them, a name's position
        // in this list is its profile index.
        const QString name = platform::fromFeld(CnfDat.Druckprofile[p].Profilname);
        if (!name.isEmpty())
            namen << name;
        else if (p == 0)
            namen << QStringLiteral("Standard");
    }
    return namen;
}

void takeOverProfileNames(const std::array<QString, 5>& namen) {
    _druckprofil* profile = CnfDat.Druckprofile;
    for (int i = 0; i < 5; ++i) {
        platform::toFeld(profile[i].Profilname, namen[static_cast<std::size_t>(i)]);
        if (profile[i].Profilname[0] == '\0')
            std::memset(&profile[i], 0, sizeof profile[i]);
    }
    // Each pass moves an emptied profile one step back while the named ones keep their order: the
    // names {"",A,"",B,""} end as {A,B,"","",""}.
    for (int n = 4; n >= 1; --n)
        for (int j = 0; j < n; ++j)
            if (profile[j].Profilname[0] == '\0')
                std::swap(profile[j], profile[j + 1]);
    if (profile[0].Profilname[0] == '\0')
        platform::toFeld(profile[0].Profilname, QStringLiteral("Standardprofil"));
}
