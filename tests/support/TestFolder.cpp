/*
 * Moves the process's current directory into a fresh temporary folder for the object's lifetime,
 * and back afterwards. read and write address files in that folder.
 */
#include "TestFolder.h"

#include <QFile>

TestFolder::TestFolder() : m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

// The body runs before m_dir is destroyed, so the old directory is current again before the
// temporary folder goes.
TestFolder::~TestFolder() {
    QDir::setCurrent(m_previous);
}

QByteArray TestFolder::read(const QString& name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QString testOutputDir() {
    QString d = qEnvironmentVariable("QUENDO_TEST_OUTPUT");
    if (d.isEmpty())
        d = QDir::temp().filePath(QStringLiteral("quendo-test-output"));
    QDir().mkpath(d);
    return d;
}
