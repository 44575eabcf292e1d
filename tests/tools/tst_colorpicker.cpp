/*
 * Drives the color picker window as a user would, with bar changes, mouse presses, typed fractions
 * and the clipboard, and reads the result back from the widgets. init() opens a window for each
 * data row and stores it in m_picker, the helpers look up its children by object name, and
 * cleanup() closes and deletes it, so bars and boxes start afresh every time. Many expected texts
 * come from the tools::color functions, so these tests check that the window is wired to that
 * arithmetic rather than the arithmetic itself.
 */
#include "platform/fonts.h"
#include "platform/scrollbar.h"
#include "tools/frmcolorbars.h"
#include "tools/tools.h"
#include "support/testsupport.h"
#include "toolwindowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using platform::ScrollBar;
using tools::frmColorBars;

using Bars = std::array<int, 3>;
// The alias is needed here: the macro would take the comma in std::array<int, 3> as a separator
// between two arguments.
Q_DECLARE_METATYPE(Bars)

namespace {

// Null if no picker or more than one is visible. It can also be called while the picker is open
// and then returns the window that is there.
frmColorBars *openPicker() {
    return qobject_cast<frmColorBars *>(
        toolwindowtest::showOnly(tools::showColorPicker, QStringLiteral("frmColorBars")));
}

} // namespace

class tst_ColorPicker : public QObject {
    Q_OBJECT

private:
    // Not owned: the window is deleted after it closes. The pointer is set by init() for each row,
    // and a test that closes the window has to set it again before using the helpers.
    frmColorBars *m_picker = nullptr;

    // Index 0, 1, 2 means red, green, blue, in the same order as box() and Bars; many checks pair
    // bar(i) with box(i).
    ScrollBar *bar(int i) const {
        static const char *names[] = {"VSbRed", "VSbGreen", "VSbBlue"};
        return m_picker->findChild<ScrollBar *>(QString::fromLatin1(names[i]));
    }
    // The boxes are numbered from 1, so index 0 is Text1. Text4 is the color line and is reached
    // through line().
    QLineEdit *box(int i) const {
        return m_picker->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 1));
    }
    QLineEdit *line() const { return m_picker->findChild<QLineEdit *>(QStringLiteral("Text4")); }
    Bars bars() const { return {bar(0)->barValue(), bar(1)->barValue(), bar(2)->barValue()}; }
    QStringList boxTexts() const { return {box(0)->text(), box(1)->text(), box(2)->text()}; }
    // Reads the color from the painted widget, so a swatch that was set but not drawn would fail.
    // The middle pixel keeps clear of any frame.
    QColor swatchShown() const {
        auto *swatch = m_picker->findChild<QLabel *>(QStringLiteral("txtColor"));
        const QImage image = swatch->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    // The bars are set one after another and the window follows each change, so texts are to be
    // compared only after the last one.
    void setBars(const Bars &values) {
        for (int i = 0; i < 3; ++i)
            bar(i)->setBarValue(values[i]);
    }

private Q_SLOTS:
    void initTestCase() { platform::installFontSubstitutions(); }

    // Runs before every data row. The window has to be active because the focus tests depend on
    // hasFocus(), which is true only inside the active window.
    void init() {
        m_picker = openPicker();
        QVERIFY(m_picker);
        QVERIFY(QTest::qWaitForWindowActive(m_picker));
    }

    void cleanup() { QVERIFY(toolwindowtest::closeAllWindows()); }

    void openingState() {
        QCOMPARE(m_picker->windowTitle(), QStringLiteral("   Tintory Picker"));
        QCOMPARE(bars(), (Bars{0, 0, 0}));
        QCOMPARE(boxTexts(), (QStringList{".0000", ".0000", ".0000"}));
        // The boxes stay disabled until a bar changes for the first time, which barsShowTheColor()
        // and firstStepEnablesTheBoxes() show from both sides.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!box(i)->isEnabled());
        QCOMPARE(line()->text(), QStringLiteral("Color 0.000000 0.000000 0.000000"));
        QCOMPARE(swatchShown(), QColor(0, 0, 0));
        // doit has three states: empty before any step press, 1 after a step that was applied and
        // 0 after one that was refused.
        QVERIFY(!m_picker->doit.has_value());
        QVERIFY(!(m_picker->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_picker->windowFlags() & Qt::WindowMinimizeButtonHint);

        // The bars run 510 at the top to 0 at the bottom, with the steps as given.
        QCOMPARE(bar(0)->orientation(), Qt::Vertical);
        // Minimum and maximum are reversed: the minimum end is at the top and holds the larger
        // number. Code that assumes barMin() is below barMax() would clamp wrongly.
        QCOMPARE(bar(0)->barMin(), 510);
        QCOMPARE(bar(0)->barMax(), 0);
        // The arrow step is larger than the track step here, 50 against 20; arrowAndTrackClicks()
        // builds on both numbers.
        QCOMPARE(bar(0)->smallChange(), 50);
        QCOMPARE(bar(0)->largeChange(), 20);
    }

    void barsShowTheColor_data() {
        QTest::addColumn<Bars>("values");
        QTest::addColumn<QColor>("swatch");
        QTest::addColumn<QStringList>("fractions");
        QTest::addColumn<QString>("colorLine");

        QTest::newRow("red at the top")
            << Bars{510, 0, 0} << QColor(255, 0, 0) << QStringList{"1.0000", ".0000", ".0000"}
            << "Color 1.000000 0.000000 0.000000";
        QTest::newRow("255, 51, 0")
            << Bars{255, 51, 0} << QColor(128, 26, 0) << QStringList{".5000", ".1000", ".0000"}
            << "Color 0.500000 0.100000 0.000000";
        QTest::newRow("1, 3, 509")
            << Bars{1, 3, 509} << QColor(0, 2, 254) << QStringList{".0020", ".0059", ".9980"}
            << "Color 0.001961 0.005882 0.998039";
    }
    void barsShowTheColor() {
        QFETCH(Bars, values);
        QFETCH(QColor, swatch);
        QFETCH(QStringList, fractions);
        QFETCH(QString, colorLine);

        setBars(values);
        QCOMPARE(boxTexts(), fractions);
        QCOMPARE(line()->text(), colorLine);
        QCOMPARE(swatchShown(), swatch);
        for (int i = 0; i < 3; ++i)
            QVERIFY(box(i)->isEnabled());
        // Turns the row's tag into a file name: "255, 51, 0" becomes 255-51-0, blanks to hyphens
        // first and then the commas dropped.
        testsupport::saveScreenshot(m_picker, QStringLiteral("colorpicker-%1")
                                                  .arg(QString::fromLatin1(QTest::currentDataTag())
                                                           .replace(QLatin1Char(' '), u'-')
                                                           .remove(QLatin1Char(','))));
    }

    // "1.0000", the widest fraction, stands inside its box with the inner margins the other
    // boxes show, every digit whole.
    void fractionsKeepTheirInnerMargins() {
        setBars({510, 0, 0});
        QCOMPARE(boxTexts(), (QStringList{"1.0000", ".0000", ".0000"}));
        // The columns of a box where its text is drawn, dark on the light box.
        auto inked = [](QLineEdit *box) {
            const QImage image = box->grab().toImage();
            QList<int> columns;
            for (int x = 0; x < image.width(); ++x) {
                // Only the middle half of the height is searched, which keeps the top and bottom
                // edges of the box out of the result.
                for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
                    if (image.pixelColor(x, y).lightness() < 100) {
                        // One dark pixel is enough, so each column is listed once and in rising
                        // order; the first and last entries are therefore the left and right ends
                        // of the text.
                        columns.append(x);
                        break;
                    }
                }
            }
            return columns;
        };
        const QList<int> one = inked(box(0));
        const QList<int> zero = inked(box(1));
        QVERIFY(!one.isEmpty() && !zero.isEmpty());
        // The left margin of 1.0000 may be at most one pixel narrower than that of .0000.
        QVERIFY2(one.constFirst() >= zero.constFirst() - 1,
                 qPrintable(
                     QStringLiteral("%1 against %2").arg(one.constFirst()).arg(zero.constFirst())));
        // width() - 1 is the last column of the box, so the left side is the free space to the
        // right of the text. It is held against the same left margin of .0000.
        QVERIFY(box(0)->width() - 1 - one.constLast() >= zero.constFirst() - 1);
        // One glyph more than ".0000", none of it scrolled out of sight.
        QVERIFY(one.constLast() - one.constFirst() > zero.constLast() - zero.constFirst());
    }

    void redPushedToTheTopByDragging() {
        ScrollBar *red = bar(0);
        // The thumb is located before the press, since it moves as soon as the drag begins.
        const QPoint thumb = testsupport::scrollBarPart(red, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(red, Qt::LeftButton, {}, thumb);
        // A y of -200 is far above the bar, so the value has to stop at the top end instead of
        // running past it.
        QTest::mouseMove(red, QPoint(thumb.x(), -200));
        // While the thumb is dragged the window follows already.
        QCOMPARE(red->barValue(), 510);
        QCOMPARE(box(0)->text(), QStringLiteral("1.0000"));
        QVERIFY(box(0)->isEnabled());
        QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(thumb.x(), -200));
        // Letting go of the thumb must not take the value back.
        QCOMPARE(line()->text(), QStringLiteral("Color 1.000000 0.000000 0.000000"));
        QCOMPARE(swatchShown(), QColor(255, 0, 0));
    }

    void stepButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<Bars>("start");
        QTest::addColumn<Bars>("expected");
        QTest::addColumn<int>("doit");

        const Qt::MouseButton left = Qt::LeftButton;
        // Command1 and Command3 are +1 and +10, Command2 and Command4 are -1 and -10. The last
        // column is the expected doit, and in the rows with 0 the expected bars equal the start.
        QTest::newRow("+1 at 504") << "Command1" << left << Bars{504, 0, 0} << Bars{509, 5, 5} << 1;
        QTest::newRow("+1 at 505") << "Command1" << left << Bars{505, 0, 0} << Bars{505, 0, 0} << 0;
        QTest::newRow("+10 at 449")
            << "Command3" << left << Bars{449, 0, 100} << Bars{500, 51, 151} << 1;
        QTest::newRow("+10 at 450")
            << "Command3" << left << Bars{450, 0, 0} << Bars{450, 0, 0} << 0;
        QTest::newRow("-1 at 5") << "Command2" << left << Bars{5, 100, 510} << Bars{0, 95, 505}
                                 << 1;
        QTest::newRow("-1 at 4") << "Command2" << left << Bars{4, 100, 510} << Bars{4, 100, 510}
                                 << 0;
        QTest::newRow("-1 at 3") << "Command2" << left << Bars{3, 100, 510} << Bars{3, 100, 510}
                                 << 0;
        QTest::newRow("-1 at 2") << "Command2" << left << Bars{2, 100, 510} << Bars{2, 100, 510}
                                 << 0;
        QTest::newRow("-10 at 65")
            << "Command4" << left << Bars{65, 65, 65} << Bars{14, 14, 14} << 1;
        QTest::newRow("-10 at 510")
            << "Command4" << left << Bars{510, 510, 510} << Bars{459, 459, 459} << 1;
        QTest::newRow("-10 at 64")
            << "Command4" << left << Bars{64, 200, 200} << Bars{64, 200, 200} << 0;
        // A push button by itself clicks only with the left button, so these two rows need the
        // picker to react to the press directly.
        QTest::newRow("right button steps too")
            << "Command1" << Qt::RightButton << Bars{100, 100, 100} << Bars{105, 105, 105} << 1;
        QTest::newRow("middle button steps too")
            << "Command4" << Qt::MiddleButton << Bars{510, 510, 510} << Bars{459, 459, 459} << 1;
    }
    void stepButtons() {
        QFETCH(QString, button);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(Bars, start);
        QFETCH(Bars, expected);
        QFETCH(int, doit);

        setBars(start);
        auto *step = m_picker->findChild<QPushButton *>(button);
        QVERIFY(step);
        // The step happens as the button goes down, before it is released.
        QTest::mousePress(step, mouseButton);
        QCOMPARE(bars(), expected);
        // Compared as an optional, so that an empty doit does not count as 0.
        QCOMPARE(m_picker->doit, std::optional<int>(doit));
        // The texts are worked out from the expected bars, not from those in the window, so a
        // wrong bar cannot confirm itself.
        const tools::color::ColorView view =
            tools::color::updateColor(expected[0], expected[1], expected[2]);
        QCOMPARE(boxTexts(), QStringList(view.fractions.begin(), view.fractions.end()));
        QCOMPARE(line()->text(), view.line);
        QTest::mouseRelease(step, mouseButton);
        QCOMPARE(bars(), expected); // one step per press
    }

    void firstStepEnablesTheBoxes() {
        // No setBars() call comes first: the boxes are still disabled here, and their .0000 texts
        // must nevertheless serve as the starting point of the step.
        QTest::mousePress(m_picker->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QCOMPARE(bars(), (Bars{5, 5, 5}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(box(i)->isEnabled());
    }

    void keyboardNeverSteps_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void keyboardNeverSteps() {
        QFETCH(int, key);
        setBars({100, 100, 100});
        auto *step = m_picker->findChild<QPushButton *>(QStringLiteral("Command1"));
        // The key is sent to the focused button, where Space would normally press it.
        step->setFocus();
        QVERIFY(step->hasFocus());
        QTest::keyClick(step, Qt::Key(key));
        QCOMPARE(bars(), (Bars{100, 100, 100}));
        // Still empty, not 0: the key did not even lead to a refused step.
        QVERIFY(!m_picker->doit.has_value());
    }

    void typedFraction_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");

        QTest::newRow("0.5") << "0.5" << 255;
        QTest::newRow("0.001") << "0.001" << 1;
        QTest::newRow("0.0009") << "0.0009" << 0;
        QTest::newRow("0.9995") << "0.9995" << 510;
        // 100 is the value the green bar starts with, so in the refused rows it means unchanged.
        QTest::newRow("1 refused") << "1" << 100;
        QTest::newRow("abc refused") << "abc" << 100;
        QTest::newRow("empty refused") << "" << 100;
        QTest::newRow("-0.2 refused") << "-0.2" << 100;
    }
    void typedFraction() {
        QFETCH(QString, typed);
        QFETCH(int, expected);

        // Three different values, so that a text applied to the wrong bar would show.
        setBars({200, 100, 300});
        QLineEdit *green = box(1);
        green->setFocus();
        QVERIFY(green->hasFocus());
        green->selectAll();
        QTest::keyClicks(green, typed);
        // Typing an empty string sends no keys at all, so the selected text is removed with
        // Backspace.
        if (typed.isEmpty())
            QTest::keyClick(green, Qt::Key_Backspace);
        // Typing alone applies nothing; leaving the box does.
        QCOMPARE(bar(1)->barValue(), 100);
        // Tab takes the focus away, and that is the moment when the typed text is applied or
        // refused.
        QTest::keyClick(green, Qt::Key_Tab);
        QVERIFY(!green->hasFocus());

        QCOMPARE(bars(), (Bars{200, expected, 300}));
        // Leaving the box also rewrites its text from the bar: 0.5 turns into .5000, and the
        // refused abc goes back to .1961 for 100.
        QCOMPARE(green->text(), tools::color::fractionText(expected));
        QCOMPARE(line()->text(), tools::color::colorLine(200, expected, 300));
    }

    void typedFractionThenStepPress() {
        // Pressing a step button takes the focus first, so the typed value is applied, then
        // stepped from.
        setBars({1, 1, 1});
        // The bars went to 1 first so that they change at all. That enables the boxes, which a new
        // window shows disabled, and a disabled box could not take the focus below.
        setBars({0, 0, 0});
        QLineEdit *red = box(0);
        red->setFocus();
        red->selectAll();
        QTest::keyClicks(red, QStringLiteral("0.5"));
        QTest::mousePress(m_picker->findChild<QPushButton *>(QStringLiteral("Command3")),
                          Qt::LeftButton);
        // 0.5 is 255 and the step adds 51, which gives 306; the other two go from 0 to 51.
        QCOMPARE(bars(), (Bars{306, 51, 51}));
    }

    void contextMenuIsNotLeavingTheBox() {
        setBars({0, 100, 0});
        QLineEdit *green = box(1);
        green->setFocus();
        green->selectAll();
        QTest::keyClicks(green, QStringLiteral("0.5"));
        // Stands in for the box's context menu: the focus leaves with the popup reason while the
        // user is still editing.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(green, &popup);
        // Neither is the bar set to 255 nor the text rewritten as .5000, so the edit can go on
        // afterwards.
        QCOMPARE(bar(1)->barValue(), 100);
        QCOMPARE(green->text(), QStringLiteral("0.5"));
    }

    void arrowAndTrackClicks_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("subControl");
        QTest::addColumn<int>("expected");

        // The upper arrow raises the value because the top of the bar is 510. 480 + 50 would be
        // 530 and is held at 510.
        QTest::newRow("upper arrow at 480 stops at 510")
            << 480 << int(QStyle::SC_ScrollBarSubLine) << 510;
        QTest::newRow("upper arrow at 100") << 100 << int(QStyle::SC_ScrollBarSubLine) << 150;
        // 30 - 50 would be negative and is held at 0.
        QTest::newRow("lower arrow at 30 stops at 0")
            << 30 << int(QStyle::SC_ScrollBarAddLine) << 0;
        // A click on the track moves by 20 towards the clicked side, so 100 becomes 120 above the
        // thumb and 80 below it.
        QTest::newRow("track above the thumb at 100")
            << 100 << int(QStyle::SC_ScrollBarSubPage) << 120;
        QTest::newRow("track below the thumb at 100")
            << 100 << int(QStyle::SC_ScrollBarAddPage) << 80;
    }
    void arrowAndTrackClicks() {
        QFETCH(int, start);
        QFETCH(int, subControl);
        QFETCH(int, expected);

        ScrollBar *blue = bar(2);
        // Set before the click point is worked out, because the track areas above and below the
        // thumb depend on where the thumb stands.
        blue->setBarValue(start);
        QTest::mouseClick(blue, Qt::LeftButton, {},
                          testsupport::scrollBarPart(blue, QStyle::SubControl(subControl)));
        QCOMPARE(blue->barValue(), expected);
        QCOMPARE(box(2)->text(), tools::color::fractionText(expected));
    }

    void copyPutsTheColorLineAsItStands() {
        setBars({255, 51, 0});
        // Known contents are put in first, so that text left over from an earlier copy cannot pass
        // the comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto *copy = m_picker->findChild<QPushButton *>(QStringLiteral("Command5"));
        QCOMPARE(copy->text(), QStringLiteral("Copy to Clipboard"));
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Color 0.500000 0.100000 0.000000"));

        // An edit of the line is copied as the user left it; the bars are not read.
        line()->setFocus();
        // Selecting everything makes the typed text replace the line instead of being added to it.
        line()->selectAll();
        QTest::keyClicks(line(), QStringLiteral("Color 0.1 0.2 0.3"));
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Color 0.1 0.2 0.3"));
        QCOMPARE(bars(), (Bars{255, 51, 0}));
    }

    void showingAgainKeepsTheWindow() {
        setBars({10, 20, 30});
        QPointer<frmColorBars> first(m_picker);
        tools::showColorPicker();
        // The picker has now been shown twice more. openPicker() would return null if a second
        // window had appeared, so this covers both the count and the identity.
        QCOMPARE(openPicker(), first.data());
        QCOMPARE(bars(), (Bars{10, 20, 30}));
    }

    void closeAndReopenStartsBlack_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("&Close") << true;
        QTest::newRow("close box") << false;
    }
    void closeAndReopenStartsBlack() {
        QFETCH(bool, byButton);
        setBars({10, 20, 30});
        // The closed window lives on until its deferred deletion is carried out, and the guarded
        // pointer makes both moments visible.
        QPointer<frmColorBars> first(m_picker);
        if (byButton) {
            auto *closeButton = m_picker->findChild<QPushButton *>(QStringLiteral("cmdClose"));
            QCOMPARE(closeButton->text(), QStringLiteral("&Close"));
            QTest::mouseClick(closeButton, Qt::LeftButton);
        } else {
            m_picker->close();
        }
        // Reopened before the closed one is gone: a fresh window all the same.
        m_picker = openPicker();
        QVERIFY(m_picker);
        // The old window still exists at this point, so the new one cannot have been given the
        // same address; the comparison would prove less after the deletion.
        QVERIFY(m_picker != first.data());
        // From here on first may be null, and the count of one at the end shows that the closed
        // window is really gone.
        toolwindowtest::flushDeletes();
        QVERIFY(first.isNull());
        QCOMPARE(bars(), (Bars{0, 0, 0}));
        QCOMPARE(line()->text(), QStringLiteral("Color 0.000000 0.000000 0.000000"));
        QVERIFY(!box(0)->isEnabled());
        QCOMPARE(testsupport::liveTopLevelWidgets().size(), 1);
    }

    void aboutMenuShowsTintory() {
        QAction *about = m_picker->findChild<QAction *>(QStringLiteral("mnuabout"));
        QVERIFY(about);
        QCOMPARE(about->text(), QStringLiteral("&About"));
        // About is a plain entry in the menu bar that acts when chosen and has no submenu.
        QVERIFY(!about->menu());
        QVERIFY(m_picker->menuBar()->actions().contains(about));
        about->trigger();
        about->trigger();
        QWidget *box = toolwindowtest::visibleNamed(QStringLiteral("AboutTintory")).value(0);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("About: Tintory Picker"));
        // Opening the about box must leave the picker open.
        QVERIFY(m_picker->isVisible());
    }

    void barLabelsStandLevel() {
        // "R", "G" and "B" start at the height their boxes share, whatever the boxes' heights.
        QList<int> tops;
        for (const char *name : {"lblRed", "lblGreen", "lblBlue"}) {
            auto *label = m_picker->findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(label);
            const QImage image = label->grab().toImage();
            // The corner pixel gives the label's background, and the first row with any other
            // color is the top of the letter.
            const QColor paper = image.pixelColor(0, 0);
            int top = -1;
            for (int y = 0; y < image.height() && top < 0; ++y) {
                for (int x = 0; x < image.width() && top < 0; ++x) {
                    if (image.pixelColor(x, y) != paper)
                        top = y;
                }
            }
            QVERIFY2(top >= 0, name);
            // Taken in window coordinates, because the labels need not start at the same height
            // themselves.
            tops << label->mapTo(m_picker, QPoint(0, top)).y();
        }
        QCOMPARE(tops[1], tops[0]);
        QCOMPARE(tops[2], tops[0]);
    }

    void layoutFitsItsTexts() {
        // No caption of the picker may be cut by its fixed box.
        const QList<QWidget *> children = m_picker->findChildren<QWidget *>();
        for (QWidget *child : children) {
            QString text;
            // The ampersand marks the shortcut letter and is not drawn, so it must not add to the
            // measured width.
            if (auto *label = qobject_cast<QLabel *>(child))
                text = label->text().remove(QLatin1Char('&'));
            else if (auto *button = qobject_cast<QPushButton *>(child))
                text = button->text().remove(QLatin1Char('&'));
            else if (auto *edit = qobject_cast<QLineEdit *>(child))
                text = edit->text();
            // Hidden widgets and those without text have nothing that could be cut off.
            if (text.isEmpty() || !child->isVisible())
                continue;
            // Line edits and buttons must leave 6 and 4 pixels of their width free, whereas a
            // label may use all of it.
            const int room = qobject_cast<QLineEdit *>(child)     ? child->width() - 6
                             : qobject_cast<QPushButton *>(child) ? child->width() - 4
                                                                  : child->width();
            QVERIFY2(child->fontMetrics().horizontalAdvance(text) <= room,
                     qPrintable(child->objectName() + QStringLiteral(": ") + text));
            QVERIFY2(child->fontMetrics().height() <= child->height(),
                     qPrintable(child->objectName()));
        }
        // Every control lies inside the window's client area.
        const QRect client = m_picker->centralWidget()->rect();
        for (QWidget *child : children) {
            // mapTo() below needs the central widget as an ancestor, so direct children of the
            // window, such as the menu bar and the central widget itself, are left out.
            if (!child->isVisible() || child->parentWidget() == m_picker)
                continue;
            const QRect r(child->mapTo(m_picker->centralWidget(), QPoint(0, 0)), child->size());
            QVERIFY2(client.contains(r), qPrintable(child->objectName()));
        }
    }
};

QTEST_MAIN(tst_ColorPicker)
#include "tst_colorpicker.moc"
