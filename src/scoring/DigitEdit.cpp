/*
 * Builds the digit inputs of live scoring: digitEdit names a new line edit and hands it to
 * setDigitPlaces, which sets the input's pattern, maximum length and width together from the same
 * count of places.
 */
#include "scoring/DigitEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

QLineEdit* digitEdit(QWidget* parent, const QString& name, int places) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    setDigitPlaces(e, places, false);
    return e;
}

void setDigitPlaces(QLineEdit* e, int places, bool tenth) {
    const QString muster = QStringLiteral("[0-9 ]{0,%1}").arg(places) +
                           (tenth ? QStringLiteral("(\\.[0-9]?)?") : QString());
    e->setMaxLength(places + (tenth ? 2 : 0));
    // Deletes the validator of an earlier call, so that calling this again for the same input
    // leaves only the new one.
    delete e->validator();
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), e));
    e->setFixedWidth(24 + 12 * (places + (tenth ? 2 : 0)));
}
