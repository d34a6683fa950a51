// The Disag receive buffer: the bytes of the line fed in pieces of every size,
// as the port delivers them, give the same telegrams and dropped lines as the
// bytes fed whole; each telegram then goes through the readers of the windows
// (kind, shot of the ring counter, shot of training, edit record).
#include "FuzzSupport.h"

#include "machines/Rm3WinCom.h"
#include "scoring/ShotReaders.h"

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rm3win::Empfangspuffer ganz;
    const QList<QString> telegramme = ganz.feed(bytes);
    const int verworfen = ganz.takeDropped();
    FUZZ_CHECK(ganz.size() <= rm3win::Empfangspuffer::MaxZeile);

    rm3win::Empfangspuffer stueckweise;
    QList<QString> stuecke;
    int verworfenStuecke = 0;
    uint64_t zufall = fuzz::inputHash(data, size);
    for (qsizetype pos = 0; pos < bytes.size();) {
        zufall = zufall * 6364136223846793005ull + 1442695040888963407ull;
        // Mostly short pieces, now and then a long one, as a serial line delivers.
        const qsizetype laenge =
            (zufall >> 60) == 0 ? qsizetype(zufall >> 40 & 0xFFF) + 1 : qsizetype(zufall >> 58) + 1;
        stuecke += stueckweise.feed(bytes.mid(pos, laenge));
        verworfenStuecke += stueckweise.takeDropped();
        FUZZ_CHECK(stueckweise.size() <= rm3win::Empfangspuffer::MaxZeile);
        pos += laenge;
    }
    FUZZ_CHECK(stuecke == telegramme);
    FUZZ_CHECK(verworfenStuecke == verworfen);
    FUZZ_CHECK(stueckweise.size() == ganz.size());

    for (const QString& t : telegramme) {
        FUZZ_CHECK(t.size() <= rm3win::Empfangspuffer::MaxZeile);
        switch (DisagTelegramArt(t)) {
        case DisagTelegram::Shot: {
            const DisagSchuss s = ReadDisagSchuss(t);
            s.ringZehntel();
            s.teilerHundertstel();
            s.teilerZehntel();
            rm3win::ParseSchuss(t);
            break;
        }
        default:
            break;
        }
        readDisagShot(t);
        rm3win::IstEditAnforderung(t);
        TeilerAusText(t);
    }
    return 0;
}
