#include "platform/NumText.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::useCNumericLocale();
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Quendo"));
    w.show();
    return app.exec();
}
