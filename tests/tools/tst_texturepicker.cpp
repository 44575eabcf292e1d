/*
 * Exercises the texture picker window end to end through real mouse and key events, then checks
 * what its lists, labels, preview and clipboard show. The controls form a chain: a drive picks a
 * folder, the folder fills the file list, and a chosen file sets two labels, the preview and the
 * text that gets copied. A fresh picker is opened before a test and the windows are closed after
 * it, while one folder of sample pictures is made once and shared. A few tests skip the chain and
 * call the path and bitmap helpers in the texture namespace directly.
 */
#include "platform/fonts.h"
#include "tools/dirlist.h"
#include "tools/drivelist.h"
#include "tools/filelist.h"
#include "tools/frmtexture.h"
#include "tools/texturefiles.h"
#include "tools/tools.h"
#include "support/testsupport.h"
#include "toolwindowtest.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <sys/stat.h>

using namespace tools;

namespace {

// Calling this while a picker is already open must give back that same widget, which
// showingAgainKeepsTheSelection relies on. After a close it yields a new one.
QWidget *openPicker() {
    return toolwindowtest::showOnly(tools::showTexturePicker, QStringLiteral("frmtexture"));
}

// Four quadrants, so that a stretched preview shows each in its own quarter.
QImage quadrants(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer halves put the odd column or row in the right or bottom part: a 7 by 5 image
            // has 3 columns on the left, 4 on the right, 2 rows above and 3 below.
            const bool right = x >= w / 2;
            const bool bottom = y >= h / 2;
            image.setPixelColor(x, y,
                                bottom ? (right ? QColor(255, 255, 255) : QColor(0, 0, 255))
                                       : (right ? QColor(0, 255, 0) : QColor(255, 0, 0)));
        }
    }
    return image;
}

// A single colour means the sample point doesn't matter, so a test can read the middle of the
// preview and know which file it came from.
QImage filled(const QColor &color) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Keeps the rows in display order, so comparing the result with an expected list checks the
// sorting as well as the contents.
QStringList rowTexts(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// Qt Test runs initTestCase and cleanupTestCase once, and init and cleanup around each test
// function and each of its data rows. Slots ending in _data supply the rows for the slot of the
// same name.
class tst_TexturePicker : public QObject {
    Q_OBJECT

private:
    // Points at the picker of the current test and isn't owned here. A test that closes the window
    // must assign a new one before using the helpers below, since they all search from this
    // pointer.
    QWidget *m_picker = nullptr;
    // Shared by the whole run and deleted with this object. Tests that change or break files make
    // their own temporary folder instead, so that the expected listings here stay true.
    QTemporaryDir m_fixture;
    QString m_programFile;

    // The children are looked up by object name on each call rather than stored, so the helpers
    // keep working after closingAndReopeningStartsAgain swaps the window.
    DriveList *drive() const { return m_picker->findChild<DriveList *>(QStringLiteral("Drive1")); }
    DirList *dir() const { return m_picker->findChild<DirList *>(QStringLiteral("Dir1")); }
    FileList *files() const { return m_picker->findChild<FileList *>(QStringLiteral("File1")); }
    // Three labels matter to the tests: "Open" carries the preview, "Label2" the bare file name,
    // and the hidden "Label1" the full path.
    QLabel *label(const char *name) const {
        return m_picker->findChild<QLabel *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const {
        return m_picker->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // The path comes back as the temporary folder gives it, while the picker reports cleaned
    // paths, so comparisons pass this through QDir::cleanPath first.
    QString fixture(const QString &name = {}) const {
        return name.isEmpty() ? m_fixture.path() : m_fixture.filePath(name);
    }

    // The preview as the user sees it, sampled at a fraction of its inside.
    QColor previewAt(qreal fx, qreal fy) const {
        QLabel *preview = label("Open");
        const QImage shown = preview->grab().toImage();
        // The grab includes the label's frame; measuring from the contents rectangle keeps samples
        // near an edge off the border.
        const QRect inside = preview->contentsRect();
        // Fractions must stay below 1. With an inside width of 200, 0.98 lands on offset 196, but
        // 1.0 would give 200, one pixel past the last.
        return shown.pixelColor(inside.left() + int(fx * inside.width()),
                                inside.top() + int(fy * inside.height()));
    }
    // A null pixmap stands both for nothing chosen yet and for a file that failed to load; the
    // tests tell these apart by the text in Label2.
    bool previewEmpty() const { return label("Open")->pixmap().isNull(); }

    void clickFile(const QString &name, bool twice = false) {
        const QList<QListWidgetItem *> found = files()->findItems(name, Qt::MatchExactly);
        // The name must match exactly one row, so a missing file stops here with its name in the
        // message instead of clicking at a meaningless point.
        QVERIFY2(found.size() == 1, qPrintable(name));
        // Item rectangles are in viewport coordinates, and item views receive their mouse events
        // there, so the clicks below go to the viewport rather than to the list itself.
        const QPoint at = files()->visualItemRect(found.first()).center();
        // A double click is a click, then a second press that the system reports as double.
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(files()->viewport(), Qt::LeftButton, {}, at);
    }
    void doubleClickFolder(const QString &text) {
        const QList<QListWidgetItem *> found = dir()->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        // Rows run from the root downwards, so when an ancestor and a subfolder share a name, the
        // last match is the deeper one.
        const QPoint at = dir()->visualItemRect(found.last()).center();
        QTest::mouseClick(dir()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dir()->viewport(), Qt::LeftButton, {}, at);
    }

private Q_SLOTS:
    void initTestCase() {
        platform::installFontSubstitutions();
        QVERIFY(m_fixture.isValid());
        // The top folder must hold exactly three bitmaps: several tests compare the full listing,
        // and movingBetweenFolders counts 3 rows. Another .bmp added here would break them.
        QVERIFY(filled(QColor(200, 40, 40)).save(fixture(QStringLiteral("stone3.bmp")), "BMP"));
        QVERIFY(quadrants(8, 8).save(fixture(QStringLiteral("BRICK.BMP")), "BMP"));
        QFile damaged(fixture(QStringLiteral("damaged.bmp")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("BM\x10\x00\x00\x00 this is no picture at all");
        damaged.close();
        // The text file and the PNG below are there to be left out: the file list must not show
        // them, even though the PNG is a valid picture.
        QFile notes(fixture(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        QVERIFY(filled(Qt::gray).save(fixture(QStringLiteral("photo.png")), "PNG"));
        QVERIFY(QDir(fixture()).mkpath(QStringLiteral("sub")));
        QVERIFY(QDir(fixture()).mkpath(QStringLiteral("Alpha")));
        QVERIFY(filled(QColor(120, 80, 40)).save(fixture(QStringLiteral("sub/wood.bmp")), "BMP"));

        // One picture in the program's own folder, where the picker opens.
        m_programFile = QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral("zz-tst-texturepicker.BMP"));
        // Guarantees that the opening folder lists at least one file, so openingState can't pass
        // on an empty list. It lies outside the temporary folder, hence the removal in
        // cleanupTestCase.
        QVERIFY(filled(Qt::yellow).save(m_programFile, "BMP"));
    }

    void cleanupTestCase() { QFile::remove(m_programFile); }

    void init() {
        m_picker = openPicker();
        QVERIFY(m_picker);
        // Focus and key tests need an active window: before activation QApplication::focusWidget()
        // may still be null.
        QVERIFY(QTest::qWaitForWindowActive(m_picker));
    }

    // A window left open would be handed to the next test with its old folder and selection, so
    // failing to close them fails the test.
    void cleanup() { QVERIFY(toolwindowtest::closeAllWindows()); }

    void openingState() {
        const QString programFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());
        QCOMPARE(m_picker->windowTitle(), QStringLiteral("   BMP Texture Picker"));
        QCOMPARE(drive()->drive(), texture::driveOf(programFolder));
        QCOMPARE(drive()->currentText(), drive()->drive());
        QCOMPARE(drive()->itemText(0), QStringLiteral("/"));
        QCOMPARE(dir()->path(), programFolder);
        QCOMPARE(files()->path(), programFolder);
        QVERIFY(rowTexts(files()).contains(QStringLiteral("zz-tst-texturepicker.BMP")));
        // The program's folder may contain other bitmaps, so the listing is compared with what the
        // helper finds instead of with a fixed list.
        QCOMPARE(rowTexts(files()), texture::bmpNames(programFolder));
        QVERIFY(files()->selectedItems().isEmpty());
        QCOMPARE(label("Label2")->text(), QString());
        QVERIFY(previewEmpty());
        QCOMPARE(label("Label1")->text(), QStringLiteral("Label1"));
        // The label keeps its placeholder text and stays hidden, yet it later receives the full
        // path, which other tests read from it.
        QVERIFY(!label("Label1")->isVisible());
        QCOMPARE(button("Command1")->text(), QStringLiteral("C&opy to Clipboard"));
        QCOMPARE(button("Command2")->text(), QStringLiteral("Close"));
    }

    void tabOrderStartsAtClose() {
        // Focus begins on Close, so the first Tab wraps round to Command1. Five presses visit the
        // five controls and end on Close again.
        QCOMPARE(QApplication::focusWidget(), button("Command2"));
        const QList<QWidget *> expected{button("Command1"), files(), dir(), drive(),
                                        button("Command2")};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void copyBeforeAnySelectionIsEmpty() {
        // Known text goes in first, so that an empty clipboard afterwards proves the button wrote
        // an empty name rather than doing nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void fixtureFolderListsItsBmpFiles() {
        // Setting the folder from code must drive the file list just as a double click does; most
        // tests below depend on this shortcut.
        dir()->setPath(fixture());
        QCOMPARE(files()->path(), QDir::cleanPath(fixture()));
        QCOMPARE(rowTexts(files()), (QStringList{"BRICK.BMP", "damaged.bmp", "stone3.bmp"}));
        QVERIFY(files()->selectedItems().isEmpty());
        // The folder list: the root, every ancestor, the folder itself, then its subfolders.
        QStringList expectedRows{"/"};
        // Skipping empty parts drops the piece before the leading slash, as the root is already in
        // the list. For /tmp/x the rows become "/", "tmp", "x", "Alpha", "sub".
        expectedRows += QDir::cleanPath(fixture()).split(u'/', Qt::SkipEmptyParts);
        expectedRows += QStringList{"Alpha", "sub"};
        QCOMPARE(rowTexts(dir()), expectedRows);
        QCOMPARE(dir()->currentItem()->text(), QFileInfo(fixture()).fileName());
    }

    void selectingAFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");

        QTest::newRow("stone3.bmp")
            << "stone3.bmp" << true << QColor(200, 40, 40) << QColor(200, 40, 40);
        QTest::newRow("capital letters, stretched")
            << "BRICK.BMP" << true << QColor(255, 0, 0) << QColor(255, 255, 255);
        // The colours are left invalid because they aren't compared when no picture is expected.
        QTest::newRow("damaged picture") << "damaged.bmp" << false << QColor() << QColor();
    }
    void selectingAFile() {
        QFETCH(QString, name);
        QFETCH(bool, picture);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);

        dir()->setPath(fixture());
        // Something on show first, so that a failed load visibly clears it.
        clickFile(QStringLiteral("BRICK.BMP"));
        // When BRICK.BMP is the file under test, another one is selected in between, so that the
        // last click is a real change of selection and not a repeat.
        if (name == QLatin1String("BRICK.BMP"))
            clickFile(QStringLiteral("stone3.bmp"));
        clickFile(name);

        // The labels follow the chosen file even when it can't be loaded, so these checks and the
        // copy at the end also hold for the damaged picture.
        QCOMPARE(label("Label1")->text(), QDir::cleanPath(fixture()) + u'/' + name);
        QCOMPARE(label("Label2")->text(), name);
        QCOMPARE(previewEmpty(), !picture);
        if (picture) {
            // Sampling close to two opposite corners shows that the picture is stretched:
            // BRICK.BMP is 8 by 8 pixels, and unscaled it would not reach both corners of a larger
            // label.
            QCOMPARE(previewAt(0.02, 0.02), topLeft);
            QCOMPARE(previewAt(0.98, 0.98), bottomRight);
            testsupport::saveScreenshot(m_picker, QStringLiteral("texturepicker-%1").arg(name));
        }
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), name);
    }

    // A name that looks like markup is shown as the file list shows it, and copied as it is.
    void nameShownAsPlainText() {
        QTemporaryDir folder;
        const QString name = QStringLiteral("<b>bold.bmp");
        QVERIFY(filled(QColor(200, 40, 40)).save(folder.filePath(name), "BMP"));
        dir()->setPath(folder.path());
        QCOMPARE(rowTexts(files()), QStringList{name});
        clickFile(name);

        QLabel *label2 = label("Label2");
        QCOMPARE(label2->text(), name);
        // Every character is drawn, the tag included, and none of it in bold.
        const QFontMetrics metrics(label2->font());
        // The text property returns the raw string even when a label renders it as markup, so the
        // width is checked too: with the tag swallowed, the hint would cover just "bold.bmp".
        QVERIFY(label2->sizeHint().width() >= metrics.horizontalAdvance(name));
        QTextDocument tip;
        // Tool tips may be read as rich text, so the tip is rendered as HTML and must give back
        // the full name. An unescaped "<b>" would vanish and leave "bold.bmp".
        tip.setHtml(label2->toolTip());
        QCOMPARE(tip.toPlainText(), name);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), name);
    }

    // A picture cut off after its first bytes shows nothing, not the one shown before it.
    void cutOffPictureClearsThePreview() {
        QTemporaryDir folder;
        QVERIFY(filled(QColor(200, 40, 40))
                    .save(folder.filePath(QStringLiteral("a-whole.bmp")), "BMP"));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(quadrants(64, 64).save(&buffer, "BMP"));
        QFile cut(folder.filePath(QStringLiteral("b-cut.bmp")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // The file and info headers take 54 bytes, so 60 leave a valid header and 6 bytes of
        // pixels, two of the 4096. A decoder could accept the size and return a mostly blank
        // image, which must not be shown.
        cut.write(bytes.left(60));
        cut.close();

        dir()->setPath(folder.path());
        // The whole picture has to be on show first; otherwise an empty preview after the second
        // click would prove nothing.
        clickFile(QStringLiteral("a-whole.bmp"));
        QCOMPARE(previewAt(0.5, 0.5), QColor(200, 40, 40));
        clickFile(QStringLiteral("b-cut.bmp"));
        QVERIFY(previewEmpty());
        QCOMPARE(label("Label2")->text(), QStringLiteral("b-cut.bmp"));
    }

    void bitmapCutShort_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cutShort");

        auto encoded = [](const QImage &image, const char *format) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format);
            return bytes;
        };
        // BMP rows are padded to 4 bytes. Here 7 pixels take 21 bytes, padded to 24, so 5 rows and
        // the 54 header bytes make 174.
        const QByteArray rgb = encoded(quadrants(7, 5), "BMP");
        const QByteArray indexed =
            encoded(quadrants(9, 3).convertToFormat(QImage::Format_Indexed8), "BMP");
        const QByteArray mono =
            encoded(quadrants(13, 4).convertToFormat(QImage::Format_Mono), "BMP");
        QTest::newRow("whole 24-bit picture") << rgb << false;
        // The missing byte is only padding of the last stored row, yet the picture already counts
        // as cut short: the test is on length, not on lost pixels.
        QTest::newRow("24-bit picture short of one byte") << rgb.chopped(1) << true;
        QTest::newRow("whole 8-bit picture") << indexed << false;
        // Nine one-byte pixels are padded to 12, so removing 12 bytes takes away exactly one row.
        QTest::newRow("8-bit picture without its last row") << indexed.chopped(12) << true;
        QTest::newRow("whole 1-bit picture") << mono << false;
        // Thirteen pixels need 2 bytes, padded to 4, so again it is a padding byte that goes.
        QTest::newRow("1-bit picture short of one byte") << mono.chopped(1) << true;
        // Twenty bytes end inside the info header, before the picture's full layout can be read.
        QTest::newRow("header cut off") << rgb.left(20) << true;
        QTest::newRow("first 60 bytes") << encoded(quadrants(64, 64), "BMP").left(60) << true;
        // Data that isn't a bitmap, and no data at all, give false. So false means "not a
        // shortened bitmap", not "a readable picture".
        QTest::newRow("a PNG picture") << encoded(quadrants(7, 5), "PNG") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }

    void bitmapCutShort() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cutShort);
        QCOMPARE(texture::bitmapCutShort(bytes), cutShort);
    }

    void previewFillsTheImage() {
        dir()->setPath(fixture());
        clickFile(QStringLiteral("BRICK.BMP"));
        // The points are the centres of the four quarters, well away from the seams, so smoothing
        // between colours while stretching can't affect them.
        QCOMPARE(previewAt(0.25, 0.25), QColor(255, 0, 0));
        QCOMPARE(previewAt(0.75, 0.25), QColor(0, 255, 0));
        QCOMPARE(previewAt(0.25, 0.75), QColor(0, 0, 255));
        QCOMPARE(previewAt(0.75, 0.75), QColor(255, 255, 255));
    }

    void keyboardMovesTheSelection() {
        dir()->setPath(fixture());
        clickFile(QStringLiteral("BRICK.BMP"));
        QTest::keyClick(files(), Qt::Key_Down);
        // The damaged file sits between the two good ones in the listing, so moving down by key
        // passes from a picture to an empty preview and back to a picture.
        QCOMPARE(label("Label2")->text(), QStringLiteral("damaged.bmp"));
        QVERIFY(previewEmpty());
        QTest::keyClick(files(), Qt::Key_Down);
        QCOMPARE(label("Label2")->text(), QStringLiteral("stone3.bmp"));
        QCOMPARE(previewAt(0.5, 0.5), QColor(200, 40, 40));
    }

    void focusAloneChoosesNothing() {
        dir()->setPath(fixture());
        // Focus can give a list a current row without selecting it; the picker must not take that
        // for a choice.
        files()->setFocus();
        QTest::keyClick(m_picker, Qt::Key_Shift);
        QCOMPARE(label("Label2")->text(), QString());
        QVERIFY(previewEmpty());
    }

    void doubleClickLoadsThePictureAgain() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stone3.bmp"));
        QVERIFY(filled(QColor(200, 40, 40)).save(path, "BMP"));
        dir()->setPath(folder.path());
        clickFile(QStringLiteral("stone3.bmp"));
        QCOMPARE(previewAt(0.5, 0.5), QColor(200, 40, 40));

        // The file changes on disk; a double click reads it once more.
        QVERIFY(filled(QColor(30, 160, 60)).save(path, "BMP"));
        // The row is already selected, so no change of selection can trigger the load. The old
        // colour would still show if the picture weren't read from disk again.
        clickFile(QStringLiteral("stone3.bmp"), true);
        QCOMPARE(previewAt(0.5, 0.5), QColor(30, 160, 60));
        QCOMPARE(label("Label2")->text(), QStringLiteral("stone3.bmp"));
        QCOMPARE(label("Label1")->text(),
                 QDir::cleanPath(folder.path()) + QStringLiteral("/stone3.bmp"));
    }

    void movingBetweenFolders() {
        dir()->setPath(fixture());
        clickFile(QStringLiteral("stone3.bmp"));

        doubleClickFolder(QStringLiteral("sub"));
        QCOMPARE(dir()->path(), QDir::cleanPath(fixture(QStringLiteral("sub"))));
        QCOMPARE(rowTexts(files()), QStringList{"wood.bmp"});
        QVERIFY(files()->selectedItems().isEmpty());
        // The name stays what it was until another file is chosen.
        QCOMPARE(label("Label2")->text(), QStringLiteral("stone3.bmp"));
        clickFile(QStringLiteral("wood.bmp"));
        QCOMPARE(label("Label1")->text(),
                 QDir::cleanPath(fixture()) + QStringLiteral("/sub/wood.bmp"));

        // Back up to an ancestor with the keyboard.
        const QList<QListWidgetItem *> up =
            dir()->findItems(QFileInfo(fixture()).fileName(), Qt::MatchExactly);
        // The folder's own name appears among its ancestors' rows while "sub" is open; Return on
        // that row must act like a double click on it.
        QVERIFY(!up.isEmpty());
        dir()->setFocus();
        dir()->setCurrentItem(up.last());
        QTest::keyClick(dir(), Qt::Key_Return);
        QCOMPARE(dir()->path(), QDir::cleanPath(fixture()));
        QCOMPARE(rowTexts(files()).size(), 3);
    }

    void rootFolder() {
        dir()->setPath(fixture());
        doubleClickFolder(QStringLiteral("/"));
        QCOMPARE(dir()->path(), QStringLiteral("/"));
        QCOMPARE(rowTexts(files()), texture::bmpNames(QStringLiteral("/")));
        QCOMPARE(dir()->item(0)->text(), QStringLiteral("/"));
        // Expects a Unix-like system, where the root has a tmp folder.
        QVERIFY(rowTexts(dir()).contains(QStringLiteral("tmp")));
    }

    void folderThatCannotBeListed_data() {
        QTest::addColumn<bool>("removed");
        QTest::newRow("removed") << true;
        QTest::newRow("no permission") << false;
    }
    void folderThatCannotBeListed() {
        QFETCH(bool, removed);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("shut"));
        // The subfolder and the bitmap give the folder something to show, so the empty results
        // further down come from its being unreadable, not from its being empty.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
        QVERIFY(filled(Qt::red).save(folder + QStringLiteral("/a.bmp"), "BMP"));
        if (removed) {
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            QFile::setPermissions(folder, QFileDevice::Permissions());
            // Some users, root among them, can read a folder whatever its permissions say. The
            // folder is known to hold two entries, so a non-empty listing means the case can't be
            // set up.
            if (!QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
                // Access is given back before skipping, as QTemporaryDir must be able to list the
                // folder to delete it.
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
                QSKIP("this user reads every folder");
            }
        }
        dir()->setPath(folder);
        QCOMPARE(dir()->path(), QDir::cleanPath(folder));
        QCOMPARE(files()->count(), 0);
        // The folder itself is still the last row, so "inner" was not listed beneath it.
        QCOMPARE(dir()->item(dir()->count() - 1)->text(), QStringLiteral("shut"));
        QCOMPARE(label("Label2")->text(), QString());
        // Needed for the temporary folder's clean-up, as above; after the "removed" row there is
        // nothing to change and the call merely fails.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }

    void changingTheDriveCarriesThrough() {
        // Any root stands in for a second drive here; the chain is what counts.
        const QString otherDrive = QDir::cleanPath(fixture());
        // One call on the drive list has to reach both others: the folder list takes the drive as
        // its path, and the file list then shows that folder's bitmaps.
        drive()->setDrive(otherDrive);
        QCOMPARE(drive()->currentText(), otherDrive);
        QCOMPARE(dir()->path(), otherDrive);
        QCOMPARE(rowTexts(files()), (QStringList{"BRICK.BMP", "damaged.bmp", "stone3.bmp"}));

        // Back on "/", the folder list goes to the current directory, which lies on it.
        drive()->setDrive(QStringLiteral("/"));
        QCOMPARE(dir()->path(), QDir::cleanPath(QDir::currentPath()));
    }

    void showingAgainKeepsTheSelection() {
        dir()->setPath(fixture());
        clickFile(QStringLiteral("stone3.bmp"));
        // The guarded pointer turns null if the window is destroyed, so a replacement picker can't
        // pass for the first one.
        QPointer<QWidget> first(m_picker);
        QCOMPARE(openPicker(), first.data());
        QCOMPARE(dir()->path(), QDir::cleanPath(fixture()));
        QCOMPARE(label("Label2")->text(), QStringLiteral("stone3.bmp"));
        QCOMPARE(files()->selectedItems().value(0)->text(), QStringLiteral("stone3.bmp"));
        QVERIFY(!previewEmpty());
    }

    void closingAndReopeningStartsAgain_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Close") << true;
        QTest::newRow("close box") << false;
    }
    void closingAndReopeningStartsAgain() {
        QFETCH(bool, byButton);
        dir()->setPath(fixture());
        clickFile(QStringLiteral("stone3.bmp"));
        QPointer<QWidget> first(m_picker);
        if (byButton)
            QTest::mouseClick(button("Command2"), Qt::LeftButton);
        else
            m_picker->close();
        // Closing deletes the window through a deferred delete, so pending deletions must run
        // before the pointer can be checked. From here m_picker dangles until it is assigned
        // below.
        toolwindowtest::flushDeletes();
        QVERIFY(first.isNull());

        m_picker = openPicker();
        QVERIFY(m_picker);
        QCOMPARE(dir()->path(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
        QCOMPARE(label("Label2")->text(), QString());
        QVERIFY(previewEmpty());
        QVERIFY(files()->selectedItems().isEmpty());
    }

    void fullPath_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("full");
        QTest::newRow("a folder") << "/srv/textures"
                                  << "/srv/textures/stone3.bmp";
        // Simply joining folder, slash and name would give "//stone3.bmp" for the root.
        QTest::newRow("the root: one slash") << "/"
                                             << "/stone3.bmp";
        QTest::newRow("a mount point") << "/media/usb"
                                       << "/media/usb/stone3.bmp";
    }
    void fullPath() {
        QFETCH(QString, folder);
        QFETCH(QString, full);
        QCOMPARE(texture::fullPath(folder, QStringLiteral("stone3.bmp")), full);
    }

    void bmpNamesMatchAnyLetterCase() {
        QTemporaryDir folder;
        // Three names qualify. The others fail by a longer suffix, a second suffix, a leading dot
        // that hides the file, no dot at all, or a suffix one letter short.
        const QStringList names{"b.bmp",     "A.BMP",       "c.Bmp", "d.bmpx",
                                "e.bmp.txt", ".hidden.bmp", "bmp",   "x.bm"};
        for (const QString &name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A directory must be left out even though its name ends in .bmp.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.bmp")));
        // A pipe under a picture's name is no file to read.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.bmp"))).constData(),
                     0600),
            0);
        QCOMPARE(texture::bmpNames(folder.path()), (QStringList{"A.BMP", "b.bmp", "c.Bmp"}));
    }

    void driveOfAFolder() {
        QCOMPARE(texture::driveRoots().value(0), QStringLiteral("/"));
        QCOMPARE(texture::driveOf(QStringLiteral("/")), QStringLiteral("/"));
        const QString folder = QDir::cleanPath(fixture());
        const QString drive = texture::driveOf(folder);
        QVERIFY(texture::driveRoots().contains(drive));
        // The slash after the drive matters: /media/usb is the drive of /media/usb/x, but not of
        // /media/usb2/x, although the plain text is a prefix of both.
        QVERIFY(drive == QLatin1String("/") || folder.startsWith(drive + u'/'));
    }
};

// Creates the QApplication that widgets need and runs the slots. As the class is declared in this
// source file, its moc output has to be included here too.
QTEST_MAIN(tst_TexturePicker)
#include "tst_texturepicker.moc"
