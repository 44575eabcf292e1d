/*
 * Builds three small information windows from plain data and keeps at most one pointer to each. A
 * text function fills an AboutTexts, the AboutBox constructor turns it into labels, a picture and
 * a button, and a show function hands the window to theOne() and showOrRaise(). The constructor
 * holds everything the boxes share, so a difference between them belongs in their AboutTexts.
 * Layout numbers stay in twips until the platform helpers are given them.
 */
#include "tools/aboutbox.h"

#include "platform/formbuilder.h"
#include "platform/geometry.h"
#include "tools/appicon.h"
#include "tools/onewindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace tools {

using platform::designFont;
using platform::placed;

namespace {

// Packs four numbers into a QRect without converting them, so the result is still in twips and
// must not reach a QWidget geometry call directly.
QRect twips(int left, int top, int width, int height) {
    return {left, top, width, height};
}

// The font is needed for more than drawing: its line height in pixels is the least height the
// label may have. A box that is too low grows downwards, with its left, top and width unchanged; a
// box that is high enough keeps its size.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                 const QRect &geometry) {
    auto *label = placed(new QLabel(text, parent), name, geometry);
    label->setFont(font);
    label->setAutoFillBackground(true);
    // The boxes were drawn for a font whose lines were shorter; keep every line whole.
    const int lineHeight = QFontMetrics(font).height();
    if (label->height() < lineHeight)
        label->resize(label->width(), lineHeight);
    return label;
}

} // namespace

// The values are matched to the members of AboutTexts by position alone: four texts, the border
// flag, then the rectangles for the window, Label1 to Label4, the image and the button. Since the
// rectangles share one type, swapping two of them still compiles and only shows on screen.
AboutTexts aboutZembrickTexts() {
    return {QStringLiteral("AboutZembrick"),
            QStringLiteral("About:  Zembrick"),
            QStringLiteral("Zembrick    *  Beta Ver. 1  *"),
            QStringLiteral("A Q'n'D program to create and modify RWX files. "),
            true,
            twips(3390, 3600, 5940, 1875),
            twips(1200, 225, 3885, 360),
            twips(1350, 780, 4155, 180),
            twips(1620, 1260, 1590, 285),
            twips(3255, 1260, 930, 255),
            twips(255, 750, 855, 825),
            twips(4695, 1230, 990, 405)};
}

AboutTexts aboutHexmavenTexts() {
    return {QStringLiteral("AboutHexmaven"),
            QStringLiteral("About:  Hexmaven Builder"),
            QStringLiteral("Hexmaven Builder  * Beta Ver. 1 *"),
            QStringLiteral("A Q'n'D program to create RWX prototypes."),
            false,
            twips(3390, 3585, 5925, 1890),
            twips(750, 225, 4800, 360),
            twips(1470, 765, 4155, 195),
            twips(1740, 1290, 1590, 285),
            twips(3405, 1305, 930, 255),
            twips(255, 765, 855, 825),
            twips(4710, 1230, 990, 405)};
}

AboutTexts aboutTintoryTexts() {
    return {QStringLiteral("AboutTintory"),
            QStringLiteral("About: Tintory Picker"),
            QStringLiteral("Tintory Picker   Ver. 1.0"),
            QStringLiteral("A Q'n'D program to create  RWX Color codes. "),
            false,
            twips(3390, 3585, 5940, 1890),
            twips(1305, 240, 3885, 360),
            twips(1380, 810, 4155, 180),
            twips(1650, 1290, 1590, 285),
            twips(3285, 1290, 930, 255),
            twips(240, 735, 855, 825),
            twips(4725, 1260, 990, 405)};
}

// Qt::CustomizeWindowHint switches off the default window decorations, so only the hints listed
// beside it are requested. With fixedBorder that is a bare title bar, which leaves the OK button
// as the way to close the box offered here; otherwise the system, minimize, maximize and close
// controls are added.
AboutBox::AboutBox(const AboutTexts &texts, QWidget *parent)
    : QWidget(parent, texts.fixedBorder
                          ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                Qt::WindowCloseButtonHint) {
    setObjectName(texts.objectName);
    setWindowTitle(texts.caption);
    setWindowIcon(appIcon());

    platform::setBackColor(this, QColor(224, 224, 224));

    addLabel(this, QStringLiteral("Label1"), texts.title,
             designFont({.points = 13.5, .bold = true}), texts.label1);
    QLabel *label2 = addLabel(this, QStringLiteral("Label2"), texts.description,
                              designFont({.bold = true}), texts.label2);
    label2->setWordWrap(true);
    addLabel(this, QStringLiteral("Label3"), QStringLiteral("Brought to you by "),
             designFont({.bold = true}), texts.label3);
    addLabel(this, QStringLiteral("Label4"), QStringLiteral("Drevanko"),
             designFont({.points = 9.75, .bold = true, .italic = true}), texts.label4);

    auto *image = placed(new QLabel(this), QStringLiteral("Image1"), texts.image1);
    image->setScaledContents(true);
    // The picture is square but its box need not be. Drawing it at the longer side, the width for
    // 855 by 825 twips, means that scaling to the label only shrinks it and does not blur it by
    // enlarging.
    image->setPixmap(appIconPixmap(qMax(image->width(), image->height())));

    auto *ok = placed(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command1"),
                      texts.command1);
    ok->setFont(designFont({.bold = true}));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    // The window rectangle goes through no placed() call, so it is converted from twips here.
    const QRect window = platform::twipsRect(texts.window.left(), texts.window.top(),
                                             texts.window.width(), texts.window.height());
    move(window.topLeft());
    // A fixed size stops the user from resizing the box; resize() only sets the size it starts
    // with.
    if (texts.fixedBorder)
        setFixedSize(window.size());
    else
        resize(window.size());
}

namespace {

// A QPointer does not own its box and turns null when the box is destroyed, so a later call cannot
// reach a deleted window. One pointer for each box lets different About boxes be open side by
// side.
QPointer<AboutBox> aboutZembrick;
QPointer<AboutBox> aboutHexmaven;
QPointer<AboutBox> aboutTintory;

} // namespace

void showAboutZembrick() {
    // The box is made without a parent, so no other window deletes it along with its own children.
    platform::showOrRaise(theOne(aboutZembrick, [] { return new AboutBox(aboutZembrickTexts()); }));
}

void showAboutHexmaven() {
    platform::showOrRaise(theOne(aboutHexmaven, [] { return new AboutBox(aboutHexmavenTexts()); }));
}

void showAboutTintory() {
    platform::showOrRaise(theOne(aboutTintory, [] { return new AboutBox(aboutTintoryTexts()); }));
}

} // namespace tools
