// Qt's own dialogs speak German.
#include "platform/Sprache.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

class TestSprache : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsAreGerman() {
        // Installs German texts for Qt's own widgets in the running application. The second call
        // also has to report success.
        QVERIFY(platform::deutscheQtTexte(*QCoreApplication::instance()));
        QVERIFY(platform::deutscheQtTexte(*QCoreApplication::instance())); // once is enough
        // The box is created after the texts are installed, so its buttons take their labels from
        // them.
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    }
};

QTEST_MAIN(TestSprache)
#include "tst_sprache.moc"
