#include "ui/about/frm_about.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

#include "app/app_info.h"
#include "app/path_functions.h"
#include "app/preferences.h"
#include "ui/help/html_help.h"
#include "ui/platform/fitted_font.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/platform/placed_controls.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_placement.h"
#include "ui/resources/resources.h"

namespace brisko::ui {
namespace {

// The client area, in twips.
constexpr double kDesignWidth = 5730;
constexpr double kDesignHeight = 4155;

constexpr double kSmallestPointSize = 6.0;

// The description names the system the program was built for.
#ifdef Q_OS_WIN
const char* const kDescription = QT_TRANSLATE_NOOP(
    "frmAbout", "Brisko is a quick and easy to use unit converter tool for Windows based operating systems.");
#else
const char* const kDescription = QT_TRANSLATE_NOOP(
    "frmAbout", "Brisko is a quick and easy to use unit converter tool for Linux based operating systems.");
#endif
const char* const kDescription2 =
    QT_TRANSLATE_NOOP("frmAbout", "Brisko supports most common and many not so common units of measure.");
const char* const kDisclaimer = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Warning: this program is protected by copyright law. Copying or passing on this program, or any "
    "part of it, without the permission of the copyright holder is not allowed and may be punished "
    "under the law.");
const char* const kSysInfoUnavailable =
    QT_TRANSLATE_NOOP("frmAbout", "System Information Is Unavailable At This Time");

// Where the system information tool is registered.
constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kSysInfoValue[] = "PATH";
constexpr char kSysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kSysInfoLocationValue[] = "MSINFO";
constexpr char kSysInfoProgram[] = "MSINFO32.EXE";

// The longest value text read, in bytes.
constexpr size_t kValueBufferSize = 1024;

// Desktop system information tools, the first one found on the PATH is
// started when no registered tool is known: KDE's Info Center, the About
// page of GNOME Settings, Xfce's About window and hardinfo in its two
// generations.
struct DesktopTool {
    const char* program;
    const char* argument; // nullptr: started without arguments
};
constexpr DesktopTool kDesktopSysInfoTools[] = {
    {"kinfocenter", nullptr}, {"gnome-control-center", "info-overview"},
    {"xfce4-about", nullptr}, {"hardinfo2", nullptr},
    {"hardinfo", nullptr},
};

ProgramStarter& Starter() {
    static ProgramStarter starter;
    return starter;
}

ProgramFinder& Finder() {
    static ProgramFinder finder;
    return finder;
}

QString FindProgram(const QString& strName) {
    const ProgramFinder& finder = Finder();
    return finder ? finder(strName) : QStandardPaths::findExecutable(strName);
}

bool Start(const QString& strProgram, const QStringList& arguments) {
    const ProgramStarter& starter = Starter();
    return starter ? starter(strProgram, arguments) : frmAbout::StartDetached(strProgram, arguments);
}

// The etched rule across the box: a grey line over a white one two pixels
// wide, one pixel lower and starting one pixel further right.
class EtchedRule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(0, 0, width(), 1, QColor(0x80, 0x80, 0x80));
        painter.fillRect(1, 1, width() - 1, 2, Qt::white);
    }
};

// A label whose text is set later, read from its top-left corner.
QLabel* PlaceTextLabel(QWidget* parent, const char* name, double left, double top, double width,
                       double height, bool blnWordWrap = false) {
    auto* label = PlaceLabel(parent, name, QString(), TwipsRect(left, top, width, height));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(blnWordWrap);
    return label;
}

} // namespace

frmAbout::frmAbout(const Preferences& preferences, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setFixedSize(TwipsSize(kDesignWidth, kDesignHeight));
    InitResources();
    CreateControls();
    Form_Load(preferences);
    AddHelpKey(this, kHelpContextAbout);

    PlaceCentred(this, size());
}

void frmAbout::CreateControls() {
    picIcon = Place<QLabel>(this, "picIcon", TwipsRect(180, 240, 540, 540));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(QIcon(QStringLiteral(":/brisko/icon.png")).pixmap(QSize(32, 32), devicePixelRatioF()));

    lblTitle = PlaceTextLabel(this, "lblTitle", 1050, 180, 3885, 225);
    lblVersion = PlaceTextLabel(this, "lblVersion", 1080, 480, 3885, 225);
    lblCopyright = PlaceTextLabel(this, "lblCopyright", 1050, 780, 3915, 225);
    lblDataVersion = PlaceTextLabel(this, "lblDataVersion", 1050, 1080, 3915, 225);
    lblDescription = PlaceTextLabel(this, "lblDescription", 1080, 1560, 3885, 390, true);
    lblDescription->setText(QCoreApplication::translate("frmAbout", kDescription));
    lblDescription2 = PlaceTextLabel(this, "lblDescription2", 1080, 2100, 3885, 390, true);
    lblDescription2->setText(QCoreApplication::translate("frmAbout", kDescription2));

    // The rule runs from 90,2685 to 5654,2700 and is drawn inside this strip.
    Line1 = Place<EtchedRule>(this, "Line1", TwipsRect(90, 2685, 5654 - 90, 60));
    Line1->setMinimumHeight(3);

    lblDisclaimer = PlaceTextLabel(this, "lblDisclaimer", 255, 2865, 3870, 1185, true);
    lblDisclaimer->setText(QCoreApplication::translate("frmAbout", kDisclaimer));

    cmdOK = Place<QPushButton>(this, "cmdOK", TwipsRect(4320, 3180, 1260, 345));
    cmdOK->setText(QCoreApplication::translate("frmAbout", "OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdSysInfo = Place<QPushButton>(this, "cmdSysInfo", TwipsRect(4320, 3660, 1245, 345));
    cmdSysInfo->setText(QCoreApplication::translate("frmAbout", "&System Info..."));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    cmdOK->setFocus();
}

void frmAbout::Form_Load(const Preferences& preferences) {
    const QString strTitle = QString::fromUtf8(kAppTitle);
    setWindowTitle(QCoreApplication::translate("frmAbout", "About %1").arg(strTitle));
    lblTitle->setText(strTitle);
    lblVersion->setText(QCoreApplication::translate("frmAbout", "Version %1.%2.%3")
                            .arg(kAppVersionMajor)
                            .arg(kAppVersionMinor)
                            .arg(kAppVersionRevision));
    lblCopyright->setText(QString::fromUtf8(kAppLegalCopyright));
    lblDataVersion->setText(QCoreApplication::translate("frmAbout", "Conversion Data Version: %1")
                                .arg(FromLocal8Bit(preferences.DataVersion())));
    setFont(FontFittingCaptions(font(), findChildren<QWidget*>(), kSmallestPointSize));
}

void frmAbout::StartSysInfo() {
    std::string strSysInfoPath;
    if (!GetKeyValue(fwl::HKEY_LOCAL_MACHINE, kSysInfoKey, kSysInfoValue, strSysInfoPath)) {
        if (GetKeyValue(fwl::HKEY_LOCAL_MACHINE, kSysInfoLocationKey, kSysInfoLocationValue,
                        strSysInfoPath)) {
            strSysInfoPath += '/';
            strSysInfoPath += kSysInfoProgram;
            if (!FileExists(strSysInfoPath))
                strSysInfoPath.clear();
        }
    }
    if (!strSysInfoPath.empty() && Start(FromLocal8Bit(strSysInfoPath), {}))
        return;
    if (strSysInfoPath.empty() && StartDesktopSysInfo())
        return;
    ShowMessage(this, QCoreApplication::translate("frmAbout", kSysInfoUnavailable), MessageIcon::None);
}

bool frmAbout::StartDesktopSysInfo() {
    for (const DesktopTool& tool : kDesktopSysInfoTools) {
        const QString strPath = FindProgram(QString::fromLatin1(tool.program));
        if (strPath.isEmpty())
            continue;
        QStringList arguments;
        if (tool.argument != nullptr)
            arguments.append(QString::fromLatin1(tool.argument));
        return Start(strPath, arguments);
    }
    return false;
}

bool frmAbout::GetKeyValue(fwl::HKEY hKeyRoot, const std::string& strKeyName, const std::string& strValueName,
                           std::string& strKeyValue) {
    strKeyValue.clear();
    fwl::HKEY hKey = nullptr;
    // Read access only: below HKEY_LOCAL_MACHINE a normal user is refused
    // any right that writes, and the key would not open at all.
    if (fwl::RegOpenKeyEx(hKeyRoot, strKeyName.c_str(), 0, fwl::KEY_READ, &hKey) != fwl::ERROR_SUCCESS)
        return false;
    std::array<char, kValueBufferSize> buffer{};
    fwl::DWORD dwType = 0;
    auto dwSize = static_cast<fwl::DWORD>(buffer.size());
    const fwl::LONG lngResult = fwl::RegQueryValueEx(hKey, strValueName.c_str(), nullptr, &dwType,
                                                     reinterpret_cast<fwl::BYTE*>(buffer.data()), &dwSize);
    fwl::RegCloseKey(hKey);
    if (lngResult != fwl::ERROR_SUCCESS)
        return false;
    strKeyValue.assign(buffer.data(), dwSize);
    if (!strKeyValue.empty() && strKeyValue.back() == '\0')
        strKeyValue.pop_back();
    return true;
}

ProgramStarter frmAbout::SetProgramStarter(ProgramStarter starter) {
    return std::exchange(Starter(), std::move(starter));
}

ProgramFinder frmAbout::SetProgramFinder(ProgramFinder finder) {
    return std::exchange(Finder(), std::move(finder));
}

bool frmAbout::StartDetached(const QString& strPath, const QStringList& arguments) {
    return QProcess::startDetached(strPath, arguments);
}

} // namespace brisko::ui
