/*
 * Converts between decimal texts and integers scaled by a power of ten, so amounts never pass
 * through floating point. parseScaled splits a text into whole and fraction digits and combines
 * them as whole * 10^decimals + fraction. parseInt and formatScaled build on the same scaling.
 * leadingInt reads the numeric prefix of a byte buffer the way atoi does, but bounded by a length
 * and clamped to int.
 */
#include "platform/NumText.h"

#include <clocale>
#include <limits>

namespace platform {

std::optional<std::int64_t> parseScaled(QStringView text, int decimals) {
    text = text.trimmed();
    // decimals is kept within 0..9 so that 10^decimals stays far below the 10^15 limit used next.
    if (text.isEmpty() || decimals < 0 || decimals > 9)
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    constexpr std::int64_t kLimit = 1'000'000'000'000'000LL;
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    // The whole part is bounded so that whole * scale + fraction stays below the limit.
    const std::int64_t wholeLimit = kLimit / scale;
    std::int64_t whole = 0;
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' || c == u',') {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        anyDigit = true;
        const int d = c.unicode() - u'0';
        if (!point) {
            whole = whole * 10 + d;
            // With 2 decimals wholeLimit is 10^13, so "9999999999999" still parses, while a 14th
            // digit is rejected as soon as it is read, before whole can grow further.
            if (whole >= wholeLimit)
                return std::nullopt;
        } else if (fracDigits < decimals) {
            frac = frac * 10 + d;
            ++fracDigits;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // Fewer fraction digits than asked are padded: "4.1" with 2 decimals gives frac 1, then 10, so
    // 4 * 100 + 10 = 410.
    for (int k = fracDigits; k < decimals; ++k)
        frac *= 10;
    const std::int64_t v = whole * scale + frac;
    return negative ? -v : v;
}

std::optional<std::int64_t> parseInt(QStringView text) {
    text = text.trimmed();
    if (text.contains(u'.') || text.contains(u','))
        return std::nullopt;
    return parseScaled(text, 0);
}

int leadingInt(const char* text, qsizetype length) {
    qsizetype i = 0;
    while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::int64_t v = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -v : v);
}

QString formatScaled(std::int64_t value, int decimals) {
    if (decimals <= 0)
        return QString::number(value);
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    const bool negative = value < 0;
    // The magnitude is taken in unsigned arithmetic and the sign is written separately, so (-5, 2)
    // gives a = 5 and prints "-0.05", which a signed whole part of 0 could not carry.
    const std::uint64_t a =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const QString frac =
        QString::number(a % static_cast<std::uint64_t>(scale)).rightJustified(decimals, u'0');
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(a / static_cast<std::uint64_t>(scale))
        .arg(frac);
}

void useCNumericLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace platform
