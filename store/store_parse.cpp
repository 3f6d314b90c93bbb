#include "store_parse.h"

#include "scratch_leftovers.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

const QLatin1String kScratchPrefix("orbwire-");

// The session's runtime folder is private and in memory, where the syncs
// QSettings makes cost nothing; then the temporary folder.
QStringList ScratchParents() {
    QStringList parents;
    const QString strRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(strRuntime)) parents << strRuntime;
    parents << QDir::tempPath();
    return parents;
}

// Once a run, before its first copy: what killed games left there.
void RemoveKilledGamesCopies() {
    static const bool bDone = [] {
        for (const QString& strParent : ScratchParents())
            RemoveScratchLeftovers(strParent, kScratchPrefix, kLeftoverSeconds);
        return true;
    }();
    (void)bDone;
}

// A folder of its own holding the text as a file, gone with the object.
// Every copy has a new path, so QSettings' per-path cache never hands back
// an earlier copy's entries.
class ScratchCopy {
public:
    ScratchCopy(const QByteArray& text, const QString& strNearFile) {
        RemoveKilledGamesCopies();
        QStringList templates;
        for (const QString& strParent : ScratchParents())
            templates << strParent + QLatin1Char('/') + kScratchPrefix + QLatin1String("XXXXXX");
        if (!strNearFile.isEmpty()) templates << strNearFile + QLatin1String(".XXXXXX");
        for (const QString& strTemplate : templates) {
            m_pDir = std::make_unique<QTemporaryDir>(strTemplate);
            if (m_pDir->isValid() && Write(text)) return;
        }
        m_pDir.reset();
    }
    bool IsValid() const { return m_pDir != nullptr; }
    QString FileName() const { return m_pDir->filePath(QStringLiteral("store.conf")); }

    std::optional<QByteArray> Text() const {
        QFile file(FileName());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

private:
    bool Write(const QByteArray& text) const {
        QFile file(FileName());
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
    }
    std::unique_ptr<QTemporaryDir> m_pDir;
};

}  // namespace

std::optional<ParsedStore> ParseStoreText(const QByteArray& text, const QString& strNearFile) {
    const ScratchCopy copy(text, strNearFile);
    if (!copy.IsValid()) return std::nullopt;
    const QSettings settings(copy.FileName(), QSettings::IniFormat);
    ParsedStore parsed;
    parsed.bFormatError = settings.status() == QSettings::FormatError;
    for (const QString& key : settings.allKeys()) parsed.values.insert(key, settings.value(key));
    return parsed;
}

std::optional<QByteArray> StoreTextWithChanges(const QByteArray& text, const StoreValues& changes,
                                               const QString& strNearFile) {
    const ScratchCopy copy(text, strNearFile);
    if (!copy.IsValid()) return std::nullopt;
    {
        QSettings settings(copy.FileName(), QSettings::IniFormat);
        for (auto it = changes.begin(); it != changes.end(); ++it) settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() == QSettings::AccessError) return std::nullopt;
    }
    return copy.Text();
}
