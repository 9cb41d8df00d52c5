#pragma once

// frmSplash: the window shown at start while the main window loads hidden
// behind it. It shows the logo, the program's title, version, copyright and
// maker, and counts Timer1's one-second ticks down in the hidden box
// txtCountDown ("4", "3", "2", "1"), closing itself on the fourth tick. A key
// that types a character anywhere in the window, a click on the free area of
// Frame1 or the OK button close it sooner.
//
// However it closes, it emits Unloaded() exactly once (start-up connects it to
// showing the main window) and then deletes itself, so create it with new and
// hold it in a QPointer if you need to look at it later. Closing it never ends
// the application: it does not count as a window whose closing quits.
//
// Positions are the designed twips, converted with the screen's DPI; the
// controls carry their design names as objectName.

#include <QWidget>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QTimer;

namespace brisko::ui {

class frmSplash : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Start-up calls this right after show(): the count-down restarts at "4",
    // OK is enabled, and the window is trimmed to 4830 twips high with its top
    // edge kept, which cuts off the strip below OK.
    void PrepareSplash();

Q_SIGNALS:
    void Unloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    void Form_Load();
    void Timer1_Timer();
    bool Form_KeyPress(const QKeyEvent* event);
    bool Frame1_MouseEvent(const QMouseEvent* event);
    void Place(QWidget* ctl, int lngLeft, int lngTop, int lngWidth = -1, int lngHeight = -1);

    QFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblWebSite = nullptr;
    QLabel* lblWarning = nullptr;
    QLineEdit* txtCountDown = nullptr;
    QPushButton* cmdOK = nullptr;
    QTimer* Timer1 = nullptr;

    bool blnFrame1Pressed = false;
    bool blnUnloaded = false;
};

} // namespace brisko::ui
