/*
 * Holds the target display's rules as plain functions plus the ScheibeModel shot list. The list's
 * operations return the former highlight so the window redraws just the two affected holes. The
 * placement functions clamp stored geometry against a given screen size.
 */
#include "scoring/ScheibeModel.h"

#include "platform/NumText.h"

#include <algorithm>

int spiegeltypForStreifentyp(int streifentyp) {
    switch (streifentyp) {
    case 0:
    case 1:
    case 2:
        return kFaceLuftgewehr;
    case 3:
        return kFaceLuftpistole;
    case 4:
        return kFaceZimmerstutzen;
    case 5:
        return kFaceKK50;
    case 6:
        return kFaceKK100;
    default:
        return kFaceNone;
    }
}

int colourIndexForWert(int wert) {
    // A misread value from a machine (negative, or beyond 10.9 rings) must not
    // reach past the colour table.
    return std::clamp(wert / 10, 0, 10);
}

QString serienWertText(int serienSumme, bool zehntel) {
    return zehntel ? QString::asprintf("%3.1f", serienSumme * 0.1) : QString::number(serienSumme);
}

QString ringSummeText(float ringSumme, bool zehntel) {
    return zehntel ? QString::asprintf("%3.1f", double(ringSumme))
                   : QString::number(int(ringSumme));
}

// Hundredths 1234 and tenths 123 both give "  12.3".
QString besterTeilerText(int besterTeiler, bool inTenths) {
    return QString::asprintf("%6.1f", besterTeiler * (inTenths ? 0.1 : 0.01));
}

int ScheibeModel::add(const SchussDaten_t& schuss) {
    const int alt = MarkierterSchuss;
    Schuesse.push_back(schuss);
    MarkierterSchuss = count() - 1;
    return alt;
}

int ScheibeModel::select(int index) {
    const int alt = MarkierterSchuss;
    MarkierterSchuss = (index >= 0 && index < count()) ? index : -1;
    return alt;
}

bool ScheibeModel::remove(int index) {
    if (index < 0 || index >= count())
        return false;
    Schuesse.erase(Schuesse.begin() + index);
    // The highlight index is not shifted; it is only pulled back to the last shot when it now lies
    // past the end.
    if (Schuesse.empty())
        MarkierterSchuss = -1;
    else if (MarkierterSchuss >= count())
        MarkierterSchuss = count() - 1;
    return true;
}

void ScheibeModel::clear() {
    Schuesse.clear();
    MarkierterSchuss = -1;
}

DisplayPlacement displayPlacement(int edge, int left, int top, QSize frame, QSize screen) {
    DisplayPlacement p{};
    p.edge = edge < 100 ? 100 : std::min(edge, screen.height());
    const int outerW = p.edge + frame.width();
    const int outerH = p.edge + frame.height();
    // Keeps the window 25 px above and 10 px left of the screen's far edges; a negative stored
    // value is not raised.
    p.top = std::min(top, screen.height() - outerH - 25);
    p.left = std::min(left, screen.width() - outerW - 10);
    // On a 1080 px high screen the outer size is capped at 1026.
    p.maxOuter = int(0.95 * screen.height());
    return p;
}

QSize squareOuterSize(QSize proposed, QSize frame) {
    int w = proposed.width();
    int h = proposed.height();
    if (h > w)
        w = h - frame.height() + frame.width();
    else if (h < w)
        h = w - frame.width() + frame.height();
    return {w, h};
}

int shotCountFromText(const QString& text, int max) {
    // Unparseable text counts as 1, and "99" with max 30 gives 30.
    const std::int64_t n = platform::parseInt(text.trimmed()).value_or(1);
    return int(std::clamp<std::int64_t>(n, 1, max));
}

NameWindowPlacement nameWindowPlacement(const int32_t (&stored)[4], QSize screen) {
    const int sw = screen.width();
    const int sh = screen.height();
    NameWindowPlacement p{stored[0], stored[1], stored[2], stored[3]};
    // On a 1920x1080 screen, top outside 0..1060 becomes 0, left outside 1..1900 becomes 960,
    // height outside 21..540 becomes 108, and width outside 100..1920 becomes 960.
    if (p.top < 0 || p.top > sh - 20)
        p.top = 0;
    if (p.left < 1 || p.left > sw - 20)
        p.left = sw / 2;
    if (p.height < 21 || p.height > sh / 2)
        p.height = sh / 10;
    if (p.width < 100 || p.width > sw)
        p.width = sw / 2;
    return p;
}
