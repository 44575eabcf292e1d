#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace tools {

// The fixed texts and layout (in twips) of one About box.
struct AboutTexts {
    QString objectName;
    QString caption;
    QString title;       // Label1
    QString description; // Label2
    bool fixedBorder = false;
    QRect window;
    QRect label1, label2, label3, label4, image1, command1;
};

AboutTexts aboutZembrickTexts();
AboutTexts aboutHexmavenTexts();
AboutTexts aboutTintoryTexts();

// Each opens its About box modeless, or brings the one already open to the front.
void showAboutZembrick();
void showAboutHexmaven();
void showAboutTintory();

// A small information window naming a program or tool and its author; "OK" closes it.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(const AboutTexts &texts, QWidget *parent = nullptr);
};

} // namespace tools
