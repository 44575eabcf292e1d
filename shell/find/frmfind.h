#pragma once

#include <QDialog>
#include <QPointer>

#include <array>

class QLineEdit;
class QMdiArea;
class QPushButton;

namespace platform {
class CheckBox;
class OptionButton;
} // namespace platform

// The modeless Find dialog; it deletes itself when closed. Its controls carry the names the
// program knows them by as their objectNames ("Text1", "chkCase", "optDirection(0)", "cmdFind").
class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget *parent = nullptr);

    // What Find searches for, and whether case must match: the Find command fills them in.
    QLineEdit *findWhatBox() const { return m_findWhat; }
    platform::CheckBox *matchCaseBox() const { return m_matchCase; }

    // The main window area whose active child "&Find" searches.
    void setSearchArea(QMdiArea *area);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadSearchState();
    void enableFind();
    void findNext();
    // Stores the text and the case choice, then closes.
    void cancel();

    QLineEdit *m_findWhat = nullptr;                       // Text1
    platform::CheckBox *m_matchCase = nullptr;             // chkCase
    std::array<platform::OptionButton *, 2> m_direction{}; // optDirection: Up, Down
    QPushButton *m_findButton = nullptr;                   // cmdFind
    QPushButton *m_cancelButton = nullptr;                 // cmdcancel
    QPointer<QMdiArea> m_area;
};
