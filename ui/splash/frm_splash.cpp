#include "ui/splash/frm_splash.h"

#include "app/app_info.h"
#include "ui/platform/control_events.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_placement.h"
#include "ui/resources/resources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace brisko::ui {

namespace {

// The copy request shown at the foot of Frame1.
const char* const kWarning = QT_TRANSLATE_NOOP("frmSplash", "Please do not make illegal copies.");

// Designed outer size, and the height PrepareSplash trims it to.
constexpr int kDesignWidth = 6090;
constexpr int kDesignHeight = 5355;
constexpr int kPreparedHeight = 4830;

// A fixed dialog border is three pixels wide on every side; the designed
// places of the controls are measured from inside it.
constexpr int kBorderPixels = 3;

constexpr double kLargePointSize = 9.75;
constexpr double kSmallPointSize = 8.25;
constexpr double kSmallestPointSize = 6.0;

QFont SansSerif(double dblPointSize) {
    QFont font = QApplication::font();
    font.setPointSizeF(dblPointSize);
    font.setBold(false);
    return font;
}

// Desktop fonts differ in width, so labels of fixed size take the largest
// size up to their designed one at which every text of the group fits its box
// whole; one size for the group keeps lines that belong together alike.
void FitFont(std::initializer_list<QLabel*> lbls, double dblPointSize) {
    QFont font = SansSerif(dblPointSize);
    const auto fits = [&font](const QLabel* lbl) {
        const QFontMetrics metrics(font);
        const QSize box = lbl->contentsRect().size();
        return metrics.horizontalAdvance(lbl->text()) <= box.width() && metrics.height() <= box.height();
    };
    for (double dblSize = dblPointSize; dblSize > kSmallestPointSize; dblSize -= 0.25) {
        font.setPointSizeF(dblSize);
        if (std::all_of(lbls.begin(), lbls.end(), fits))
            break;
    }
    for (QLabel* lbl : lbls)
        lbl->setFont(font);
}

} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(u"frmSplash"_s);
    // Start-up quits when the main window closes; the splash closing first
    // must not look like the last window going away.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(QString::fromUtf8(kAppTitle));

    InitResources();
    CreateControls();

    // The design size, centred on the screen; PrepareSplash later trims the
    // height without moving the top.
    setFixedSize(TwipsSize(kDesignWidth, kDesignHeight));
    PlaceCentred(this, size());

    // Key preview: the window sees each key before the control that has focus.
    for (QWidget* ctl : findChildren<QWidget*>())
        ctl->installEventFilter(this);

    Form_Load();
}

void frmSplash::CreateControls() {
    Frame1 = new QFrame(this);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Place(Frame1, 120, 60, 5880, 4050);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(u"imgLogo"_s);
    imgLogo->setScaledContents(true);
    Place(imgLogo, 240, 240, 5355, 1785);
    // QIcon brings in logo@2x.png on high-DPI screens.
    imgLogo->setPixmap(QIcon(u":/brisko/splash/logo.png"_s).pixmap(QSize(360, 120), devicePixelRatioF()));

    const auto makeLabel = [this](const QString& strName) {
        auto* lbl = new QLabel(Frame1);
        lbl->setObjectName(strName);
        lbl->setTextFormat(Qt::PlainText);
        return lbl;
    };
    lblProductName = makeLabel(u"lblProductName"_s);
    lblProductName->setFont(SansSerif(kLargePointSize));
    lblVersion = makeLabel(u"lblVersion"_s);
    lblVersion->setFont(SansSerif(kLargePointSize));
    lblCopyright = makeLabel(u"lblCopyright"_s);
    Place(lblCopyright, 240, 2580, 5355, 255);
    lblCompany = makeLabel(u"lblCompany"_s);
    Place(lblCompany, 240, 3240, 5355, 255);
    lblWebSite = makeLabel(u"lblWebSite"_s);
    Place(lblWebSite, 240, 3480, 1695, 195);
    lblWebSite->setText(QString::fromLatin1(kAppWebSite));
    lblWarning = makeLabel(u"lblWarning"_s);
    Place(lblWarning, 2580, 3720, 3255, 195);
    lblWarning->setText(QCoreApplication::translate("frmSplash", kWarning));

    txtCountDown = new QLineEdit(this);
    txtCountDown->setObjectName(u"txtCountDown"_s);
    txtCountDown->setReadOnly(true);
    txtCountDown->setAlignment(Qt::AlignCenter);
    // Also the designed text, so the count-down ends even without PrepareSplash.
    txtCountDown->setText(u"4"_s);
    txtCountDown->hide();
    Place(txtCountDown, 4200, 4260, 555, 315);

    cmdOK = new QPushButton(QCoreApplication::translate("frmSplash", "OK"), this);
    cmdOK->setObjectName(u"cmdOK"_s);
    Place(cmdOK, 4920, 4260, 1035, 375);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

// Places a control at its designed twips; without a size the control sizes
// itself to its text.
void frmSplash::Place(QWidget* ctl, int lngLeft, int lngTop, int lngWidth, int lngHeight) {
    const QPoint ptOrigin = ctl->parentWidget() == this ? QPoint(kBorderPixels, kBorderPixels) : QPoint(0, 0);
    if (lngWidth < 0) {
        ctl->adjustSize();
        ctl->move(TwipsRect(lngLeft, lngTop, 0, 0).topLeft() + ptOrigin);
    } else {
        ctl->setGeometry(TwipsRect(lngLeft, lngTop, lngWidth, lngHeight).translated(ptOrigin));
    }
}

void frmSplash::Form_Load() {
    lblProductName->setText(QString::fromUtf8(kAppTitle));
    Place(lblProductName, 240, 2100);
    lblVersion->setText(QCoreApplication::translate("frmSplash", "Version %1.%2.%3")
                            .arg(kAppVersionMajor)
                            .arg(kAppVersionMinor)
                            .arg(kAppVersionRevision));
    Place(lblVersion, 240, 2340);
    lblCopyright->setText(QString::fromUtf8(kAppLegalCopyright));
    FitFont({lblCopyright}, kLargePointSize);
    lblCompany->setText(QString::fromUtf8(kAppCompanyName));
    FitFont({lblCompany, lblWebSite, lblWarning}, kSmallPointSize);
    Timer1->start();
}

void frmSplash::PrepareSplash() {
    txtCountDown->hide();
    txtCountDown->setText(u"4"_s);
    cmdOK->setEnabled(true);
    // Resizing keeps the top-left corner where it is.
    setFixedHeight(TwipsToPixelsY(kPreparedHeight));
}

void frmSplash::Timer1_Timer() {
    if (blnUnloaded)
        return;
    if (txtCountDown->text() == u"1"_s) {
        close();
        return;
    }
    txtCountDown->setText(QString::number(txtCountDown->text().toInt() - 1));
}

bool frmSplash::Form_KeyPress(const QKeyEvent* event) {
    // Only keys that type a character close the window (not Shift, not arrows).
    if (KeyAsciiOf(*event) == 0)
        return false;
    close();
    return true;
}

// A click is a left press and release both on Frame1's own surface: the logo
// and the labels lie on top of it and let their clicks through to it, so a
// point covered by one of them does not count.
bool frmSplash::Frame1_MouseEvent(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint pt = event->position().toPoint();
    const bool blnOnFreeArea = Frame1->rect().contains(pt) && Frame1->childAt(pt) == nullptr;
    if (event->type() == QEvent::MouseButtonPress) {
        blnFrame1Pressed = blnOnFreeArea;
        return blnOnFreeArea;
    }
    const bool blnClicked = blnFrame1Pressed && blnOnFreeArea;
    blnFrame1Pressed = false;
    if (blnClicked)
        close();
    return blnClicked;
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return Form_KeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (watched == Frame1)
            return Frame1_MouseEvent(static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys reach the window itself when no control has the focus.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyPress(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Tool windows are not always given the focus when they appear, and the
    // splash must hear the keys that close it.
    activateWindow();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    event->accept();
    // Only the first close unloads: a window that never reached the screen
    // gets a close event for every close(), and the main window is shown once.
    if (blnUnloaded)
        return;
    blnUnloaded = true;
    Timer1->stop();
    Q_EMIT Unloaded();
}

void frmSplash::paintEvent(QPaintEvent* /*event*/) {
    // The fixed dialog border: a raised edge inside the window's outline.
    QPainter painter(this);
    const QPalette& pal = palette();
    QRect rc = rect().adjusted(0, 0, -1, -1);
    painter.setPen(pal.color(QPalette::Shadow));
    painter.drawRect(rc);
    rc.adjust(1, 1, -1, -1);
    painter.setPen(pal.color(QPalette::Light));
    painter.drawLine(rc.topLeft(), rc.topRight());
    painter.drawLine(rc.topLeft(), rc.bottomLeft());
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(rc.bottomLeft(), rc.bottomRight());
    painter.drawLine(rc.topRight(), rc.bottomRight());
}

} // namespace brisko::ui
