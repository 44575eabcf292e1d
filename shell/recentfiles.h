#pragma once

#include "platform/settingsstore.h"

#include <QString>
#include <QStringList>

// The list of the last four distinct files opened or saved under a new name, newest first, kept in
// the settings store under "Recent Files" as "RecentFile1" (newest) to "RecentFile4".
namespace recentfiles {

inline const QString section = QStringLiteral("Recent Files");
inline constexpr int maxEntries = 4;

QString keyName(int k);

// Pushes the stored names one place down (the fourth drops off) and stores name as the newest.
void storeRecentFile(platform::SettingsStore &store, const QString &name);
// Whether name is one of the listed entries, letter case counting.
bool isRecentFile(const QStringList &entries, const QString &name);
// The names the File menus show, newest first; none while "RecentFile1" is empty.
QStringList namesToShow(const platform::SettingsStore &store);

} // namespace recentfiles
