#pragma once

// frmAbout: the About box. It shows the program's icon, title, version,
// copyright line and the version of the loaded conversion data, a short
// description and a copyright notice under an etched rule, with OK (Enter and
// Esc) and "System Info...", which starts the system information tool named
// in the machine-wide registry (read only) or says that there is none.
//
// Open it modally (exec()); controls carry their names as objectName.

#include <QDialog>

#include <functional>
#include <string>

#include <fwl/registry_api.h>

class QLabel;
class QPushButton;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

// Starts the program at a path on its own, not waiting for it; false when it
// cannot be started.
using ProgramStarter = std::function<bool(const QString& strPath)>;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(const Preferences& preferences, QWidget* parent = nullptr);

    // Starts the system information tool: the program named by the value
    // "PATH" of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, or
    // else "MSINFO32.EXE" in the folder named by the value "MSINFO" of
    // HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools Location. When
    // neither is there or the start fails, says so in a message.
    void StartSysInfo();

    // Reads the text value strValueName of the key strKeyName below hKeyRoot,
    // opened for reading only. True with the text (a terminating zero
    // dropped) when it can be read; false with "" otherwise.
    static bool GetKeyValue(fwl::HKEY hKeyRoot, const std::string& strKeyName,
                            const std::string& strValueName, std::string& strKeyValue);

    // Replaces the way programs are started (tests); an empty function
    // restores QProcess::startDetached. Returns the starter that was in use.
    static ProgramStarter SetProgramStarter(ProgramStarter starter);
    // The real start, by QProcess::startDetached.
    static bool StartDetached(const QString& strPath);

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
