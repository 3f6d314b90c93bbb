#pragma once
// The game's settings file as a test reads and writes it.
//
// QSettings keeps a file's contents for the whole process and reads the file
// again only when its size or time stamp has changed. The game rewrites the
// file by itself, and a rewrite of the same size within one tick of the file
// system's clock (tmpfs ticks coarsely) would leave a QSettings on the real
// path with what the test wrote before. So every TestStore works on a copy
// at a path never used before, and writes it back when it goes, if it
// changed anything.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class TestStore {
public:
    TestStore()
        : m_strFile(QSettings(QStringLiteral("Tamberly"), QStringLiteral("Orbwire")).fileName()),
          m_original(Contents(m_strFile)) {
        static QTemporaryDir copies;
        static int nCopies = 0;
        m_strCopy = copies.filePath(QStringLiteral("copy-%1.conf").arg(++nCopies));
        if (QFile::exists(m_strFile)) QFile::copy(m_strFile, m_strCopy);
        m_pSettings = std::make_unique<QSettings>(m_strCopy, QSettings::IniFormat);
    }
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    ~TestStore() {
        m_pSettings->sync();
        m_pSettings.reset();
        const QByteArray now = Contents(m_strCopy);
        QFile::remove(m_strCopy);
        if (now == m_original) return;
        QDir().mkpath(QFileInfo(m_strFile).absolutePath());
        QFile file(m_strFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(now);
    }

    QSettings* operator->() const { return m_pSettings.get(); }
    // The real file's name.
    QString fileName() const { return m_strFile; }

private:
    static QByteArray Contents(const QString& strFile) {
        QFile file(strFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString m_strFile;
    QByteArray m_original;
    QString m_strCopy;
    std::unique_ptr<QSettings> m_pSettings;  // on the copy
};
