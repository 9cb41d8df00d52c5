#pragma once

// frmAbout: the About box. It shows the program's icon, title, version,
// copyright line and the version of the loaded conversion data, a short
// description and a copyright notice under an etched rule, with OK (Enter and
// Esc) and "System Info...", which starts the system information tool named
// in the machine-wide registry (read only), else the desktop's own tool
// found on the PATH, or says that there is none.
//
// Open it modally (exec()); controls carry their names as objectName.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <string>

#include <fwl/registry_api.h>

class QLabel;
class QPushButton;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

// Starts the program at a path with these arguments on its own, not waiting
// for it; false when it cannot be started.
using ProgramStarter = std::function<bool(const QString& strPath, const QStringList& arguments)>;
// The path of the program of that name on the PATH; "" when there is none.
using ProgramFinder = std::function<QString(const QString& strName)>;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(const Preferences& preferences, QWidget* parent = nullptr);

    // Starts the system information tool: the program named by the value
    // "PATH" of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, or
    // else "MSINFO32.EXE" in the folder named by the value "MSINFO" of
    // HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools Location. When
    // neither is set, starts the desktop's own system information tool
    // found on the PATH (StartDesktopSysInfo). When none of them can be
    // started, says so in a message.
    void StartSysInfo();
    // Starts the first of the known desktop system information tools that
    // is found on the PATH; false when none is found or it cannot start.
    static bool StartDesktopSysInfo();

    // Reads the text value strValueName of the key strKeyName below hKeyRoot,
    // opened for reading only. True with the text (a terminating zero
    // dropped) when it can be read; false with "" otherwise.
    static bool GetKeyValue(fwl::HKEY hKeyRoot, const std::string& strKeyName,
                            const std::string& strValueName, std::string& strKeyValue);

    // Replaces the way programs are started (tests); an empty function
    // restores QProcess::startDetached. Returns the starter that was in use.
    static ProgramStarter SetProgramStarter(ProgramStarter starter);
    // Replaces the search of the PATH (tests); an empty function restores
    // QStandardPaths::findExecutable. Returns the finder that was in use.
    static ProgramFinder SetProgramFinder(ProgramFinder finder);
    // The real start, by QProcess::startDetached with an argument list, so
    // no shell reads the path.
    static bool StartDetached(const QString& strPath, const QStringList& arguments = {});

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblDataVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDescription2 = nullptr;
    QWidget* Line1 = nullptr; // the etched rule, both of its lines
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    void CreateControls();
    void Form_Load(const Preferences& preferences);
};

} // namespace brisko::ui
