/*
 * Checks how recent file names are kept in numbered keys of a settings store: a new name goes in
 * at the first key, older ones move down, and the one at the fourth key falls off. Most tests here
 * need no disk, since an in-memory store or a plain list of names stands in for the settings. The
 * last one writes through the QSettings-backed store and reads the result back by two other
 * routes.
 */
#include "platform/settingsstore.h"
#include "shell/recentfiles.h"
#include "support/testsupport.h"

#include <QSettings>
#include <QTest>

using platform::MemorySettingsStore;

class tst_RecentFiles : public QObject {
    Q_OBJECT

private:
    // Reads keys 1 to 4 in order and keeps the empty ones, so a comparison also proves at which
    // key each name sits.
    static QStringList stored(const platform::SettingsStore &store) {
        QStringList values;
        for (int k = 1; k <= 4; ++k)
            values.append(store.value(recentfiles::section, recentfiles::keyName(k)));
        return values;
    }

private Q_SLOTS:
    void storesNewestFirst_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("one") << QStringList{"/a"} << QStringList{"/a", "", "", ""};
        QTest::newRow("three") << QStringList{"/a", "/b", "/c"}
                               << QStringList{"/c", "/b", "/a", ""};
        // After four names the keys hold /D, /C, /B, /A; storing /E moves each down one place and
        // /A has no fifth key to go to.
        QTest::newRow("five drop the oldest")
            << QStringList{"/A", "/B", "/C", "/D", "/E"} << QStringList{"/E", "/D", "/C", "/B"};
    }

    void storesNewestFirst() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);

        MemorySettingsStore store;
        for (const QString &n : names)
            recentfiles::storeRecentFile(store, n);
        QCOMPARE(stored(store), expected);
        // A null QString equals an empty one, so this strips the "" padding: the names to show
        // hold no blanks for unused keys.
        expected.removeAll(QString());
        QCOMPARE(recentfiles::namesToShow(store), expected);
    }

    void emptyValueIsNotCarriedDown() {
        // A gap made outside the program: the value below the gap stays where it is.
        MemorySettingsStore store;
        store.setValue(recentfiles::section, QStringLiteral("RecentFile1"), QStringLiteral("/a"));
        store.setValue(recentfiles::section, QStringLiteral("RecentFile3"), QStringLiteral("/c"));
        recentfiles::storeRecentFile(store, QStringLiteral("/n"));
        // Worked from the bottom up: key 4 takes /c from key 3, key 3 keeps /c because key 2 is
        // empty, key 2 takes /a, and key 1 takes /n. That is why /c appears twice.
        QCOMPARE(stored(store), (QStringList{"/n", "/a", "/c", "/c"}));
    }

    void showsNothingWithoutNewestName() {
        MemorySettingsStore store;
        QVERIFY(recentfiles::namesToShow(store).isEmpty());
        store.setValue(recentfiles::section, QStringLiteral("RecentFile2"), QStringLiteral("/b"));
        // A name at key 2 does not count while key 1 is empty.
        QVERIFY(recentfiles::namesToShow(store).isEmpty());
    }

    void isRecentFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");

        QTest::newRow("listed") << "/tmp/b.rwx" << true;
        QTest::newRow("other letter case") << "/TMP/B.RWX" << false;
        QTest::newRow("not listed") << "/tmp/z.rwx" << false;
        QTest::newRow("design caption is no name") << "RecentFile4" << false;
    }

    void isRecentFile() {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QCOMPARE(recentfiles::isRecentFile({"/tmp/a.rwx", "/tmp/b.rwx"}, name), listed);
    }

    void realStoreUsesTheApplicationsSection() {
        // Comes before the first store is created, and the result is kept because the final check
        // needs its path.
        const auto settingsDir = testsupport::isolateSettings();
        platform::QSettingsStore store;
        recentfiles::storeRecentFile(store, QStringLiteral("/x/one.rwx"));
        recentfiles::storeRecentFile(store, QStringLiteral("/x/two.rwx"));
        // A second store object has to find the names, so they cannot merely live inside the first
        // one.
        platform::QSettingsStore again;
        QCOMPARE(recentfiles::namesToShow(again), (QStringList{"/x/two.rwx", "/x/one.rwx"}));
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zembrick"),
                      QStringLiteral("zembrick"));
        QCOMPARE(raw.value(QStringLiteral("Recent Files/RecentFile1")).toString(),
                 QStringLiteral("/x/two.rwx"));
        // Proves that the settings file lies in the isolated folder and not among the user's own
        // settings.
        QVERIFY(raw.fileName().startsWith(settingsDir->path()));
    }
};

QTEST_GUILESS_MAIN(tst_RecentFiles)
#include "tst_recentfiles.moc"
