#pragma once

#include <QMap>
#include <QString>

namespace platform {

// A per-user store of string values by section and key, for one application.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // A missing value reads as the empty string.
    virtual QString value(const QString &section, const QString &key) const = 0;
    virtual void setValue(const QString &section, const QString &key, const QString &value) = 0;
};

// The real store: QSettings of the application "zembrick".
class QSettingsStore : public SettingsStore {
public:
    QString value(const QString &section, const QString &key) const override;
    void setValue(const QString &section, const QString &key, const QString &value) override;
};

// A store held in memory, for logic that must not touch the user's settings.
class MemorySettingsStore : public SettingsStore {
public:
    QString value(const QString &section, const QString &key) const override;
    void setValue(const QString &section, const QString &key, const QString &value) override;

private:
    QMap<QString, QMap<QString, QString>> m_sections;
};

} // namespace platform
