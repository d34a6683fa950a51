#include "scoring/DigitEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

QLineEdit* digitEdit(QWidget* parent, const QString& name, int places) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(places);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9 ]{0,%1}").arg(places)), e));
    e->setFixedWidth(24 + 12 * places);
    return e;
}
