/*
 * Builds result-list and master records from Tln values and writes them as raw struct bytes. Every
 * struct is zeroed first, so fields left unset and the padding bytes are zero. anhaengen copies
 * each struct's memory as it stands, so the file follows the host's layout and byte order.
 * alsSatz0601 maps a record to the older layout, and dosSatz builds a fixed 148-byte record of the
 * DOS participants file.
 */
#include "ListenBuilder.h"

#include "platform/TextCodec.h"

#include <cstring>

namespace fixture {

namespace {
// Appends the struct's bytes exactly as they lie in memory, sizeof(T) of them.
template <typename T> void anhaengen(QByteArray& d, const T& satz) {
    d.append(reinterpret_cast<const char*>(&satz), sizeof satz);
}
} // namespace

_ergkopf ergKopf(const QString& kennung, const QString& titel) {
    _ergkopf k;
    // memset rather than value initialisation, so the padding bytes are zero as well.
    std::memset(&k, 0, sizeof k);
    platform::toFeld(k.Kennung, kennung);
    platform::toFeld(k.Kopfzeile, titel);
    return k;
}

_ergsatz ergSatz(const Tln& t) {
    _ergsatz s;
    std::memset(&s, 0, sizeof s);
    s.TlnNr = t.nr;
    platform::toFeld(s.Name, t.name);
    s.Geschlecht = static_cast<uint8_t>(t.geschlecht);
    platform::toFeld(s.Geburtsdatum, t.geburtsdatum);
    platform::toFeld(s.Verein, t.verein);
    s.Klasse2 = static_cast<uint8_t>(t.klasse2);
    s.Klasse = static_cast<uint8_t>(t.klasse);
    return s;
}

_tln2 stammTln(const Tln& t) {
    _tln2 s;
    std::memset(&s, 0, sizeof s);
    s.TlnNr = t.nr;
    platform::toFeld(s.Name, t.name);
    platform::toFeld(s.Strasse, t.strasse);
    platform::toFeld(s.Plz, t.plz);
    platform::toFeld(s.Ort, t.ort);
    s.Geschlecht = static_cast<uint8_t>(t.geschlecht);
    platform::toFeld(s.Geburtsdatum, t.geburtsdatum);
    platform::toFeld(s.Verein, t.verein);
    s.Klasse2 = static_cast<uint8_t>(t.klasse2);
    s.Klasse = static_cast<uint8_t>(t.klasse);
    return s;
}

QByteArray ergListe(const _ergkopf& kopf, const std::vector<_ergsatz>& saetze) {
    QByteArray d;
    anhaengen(d, kopf);
    for (const _ergsatz& s : saetze)
        anhaengen(d, s);
    return d;
}

_ergsatz0601 alsSatz0601(const _ergsatz& satz) {
    _ergsatz0601 alt;
    std::memset(&alt, 0, sizeof alt);
    // Copies the fields in front of Bloecke as raw bytes, which relies on both layouts matching up
    // to that point.
    std::memcpy(&alt, &satz, offsetof(_ergsatz, Bloecke));
    for (int k = 0; k < 15; ++k) {
        _ergblock0601& b = alt.Bloecke[k];
        // Shot i of block k gets 100000 + 1000*k + i, so block 2, shot 5 holds 102005. The pattern
        // lets a test spot a converted record that still carries these values.
        for (int i = 0; i < 360; ++i)
            b.Einzelwerte[i] = 100000 + 1000 * k + i;
        std::memcpy(b.Serien, satz.Bloecke[k].Serien, sizeof b.Serien);
        b.JwErgebnis = satz.Bloecke[k].JwErgebnis;
        std::memcpy(b.Teiler, satz.Bloecke[k].Teiler, sizeof b.Teiler);
    }
    return alt;
}

QByteArray ergListe0601(const _ergkopf& kopf, const std::vector<_ergsatz0601>& saetze) {
    QByteArray d;
    anhaengen(d, kopf);
    for (const _ergsatz0601& s : saetze)
        anhaengen(d, s);
    return d;
}

QByteArray dosSatz(int nr, const QByteArray& name, const QByteArray& anrede, int klasse,
                   const QByteArray& ort, const QByteArray& geb) {
    const auto pad = [](const QByteArray& text, int width) {
        return text.leftJustified(width, ' ', true);
    };
    // 148 blanks. Each field is padded or cut to its width by pad, so replace never changes the
    // length; the class takes the last byte, 147.
    QByteArray r(148, ' ');
    // The number is stored little-endian in bytes 0 and 1: 300 gives 0x2C, 0x01. Only the low 16
    // bits are kept.
    r[0] = static_cast<char>(nr & 0xFF);
    r[1] = static_cast<char>((nr >> 8) & 0xFF);
    r.replace(20, 25, pad(name, 25));
    r.replace(70, 25, pad("Weg 1", 25));
    r.replace(95, 7, pad("83022", 7));
    r.replace(102, 25, pad(ort, 25));
    r.replace(127, 4, pad(anrede, 4));
    r.replace(137, 10, pad(geb, 10));
    r[147] = static_cast<char>(klasse);
    return r;
}

} // namespace fixture
