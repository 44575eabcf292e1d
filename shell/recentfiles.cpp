/*
 * Keeps the recent-file list as numbered keys in the settings store; storing does not look for
 * duplicates, so ask isRecentFile() first.
 */
#include "shell/recentfiles.h"

namespace recentfiles {

QString keyName(int k) {
    return QStringLiteral("RecentFile") + QString::number(k);
}

void storeRecentFile(platform::SettingsStore &store, const QString &name) {
    // Goes from the oldest place up, so a name is copied before it is overwritten: storing X over
    // A, B, C, D gives X, A, B, C.
    for (int k = maxEntries - 1; k >= 1; --k) {
        const QString v = store.value(section, keyName(k));
        // An empty value is not carried down, so the one below it stays.
        if (!v.isEmpty())
            store.setValue(section, keyName(k + 1), v);
    }
    store.setValue(section, keyName(1), name);
}

bool isRecentFile(const QStringList &entries, const QString &name) {
    return entries.contains(name, Qt::CaseSensitive);
}

QStringList namesToShow(const platform::SettingsStore &store) {
    QStringList names;
    if (store.value(section, keyName(1)).isEmpty())
        return names;
    for (int k = 1; k <= maxEntries; ++k) {
        const QString v = store.value(section, keyName(k));
        if (!v.isEmpty())
            names.append(v);
    }
    return names;
}

} // namespace recentfiles
