#pragma once
// A fresh temporary data folder that is the current directory for one test,
// restored and removed afterwards (the program addresses its files in the folder
// it was started in).
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Folder for files that a person may want to look at after a test run
// ($QUENDO_TEST_OUTPUT, else the temp folder); created if missing.
QString testOutputDir();
