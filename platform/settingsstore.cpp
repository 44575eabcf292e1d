/*
 * Keeps strings by section and key, either persistently through QSettings or in nested maps. Each
 * persistent call opens its own QSettings object and drops it on return, so the group it begins
 * never carries over into the next call.
 */
#include "platform/settingsstore.h"

#include <QSettings>

namespace platform {

namespace {

QSettings applicationSettings() {
    // QSettings can be neither copied nor moved: the object is built directly in the caller's
    // variable, which needs this to stay an unnamed return value.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zembrick"),
                     QStringLiteral("zembrick"));
}

} // namespace

QString QSettingsStore::value(const QString &section, const QString &key) const {
    QSettings settings = applicationSettings();
    settings.beginGroup(section);
    return settings.value(key).toString();
}

void QSettingsStore::setValue(const QString &section, const QString &key, const QString &value) {
    QSettings settings = applicationSettings();
    settings.beginGroup(section);
    settings.setValue(key, value);
}

QString MemorySettingsStore::value(const QString &section, const QString &key) const {
    // QMap::value() gives an empty default for an unknown section or key and, unlike operator[] in
    // setValue(), inserts nothing.
    return m_sections.value(section).value(key);
}

void MemorySettingsStore::setValue(const QString &section, const QString &key,
                                   const QString &value) {
    m_sections[section][key] = value;
}

} // namespace platform
