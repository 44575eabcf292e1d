#pragma once

#include <QDialog>
#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

namespace platform {
class CheckBox;
class OptionButton;
} // namespace platform

// The modeless Find dialog; it deletes itself when closed.
class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget *parent = nullptr);

    QLabel *Label1() const { return m_Label1; }
    QLineEdit *Text1() const { return m_Text1; }
    platform::CheckBox *chkCase() const { return m_chkCase; }
    QGroupBox *Frame1() const { return m_Frame1; }
    platform::OptionButton *optDirection(int index) const { return m_optDirection.at(index); }
    QPushButton *cmdFind() const { return m_cmdFind; }
    QPushButton *cmdcancel() const { return m_cmdcancel; }

    // The main window area whose active child "&Find" searches.
    void setSearchArea(QMdiArea *area);

    void cmdFind_Click();
    void cmdcancel_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void Text1_Change();
    void optDirection_Click(int index);
    void chkCase_Click();

    QLabel *m_Label1 = nullptr;
    QLineEdit *m_Text1 = nullptr;
    platform::CheckBox *m_chkCase = nullptr;
    QGroupBox *m_Frame1 = nullptr;
    std::array<platform::OptionButton *, 2> m_optDirection{};
    QPushButton *m_cmdFind = nullptr;
    QPushButton *m_cmdcancel = nullptr;
    QPointer<QMdiArea> m_area;
};
