#include "ui/options/frm_options.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fwl/number_text.h>

#include "app/path_functions.h"
#include "app/preferences.h"
#include "ui/help/html_help.h"
#include "ui/options/options_functions.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/control_events.h"
#include "ui/platform/fitted_font.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/platform/placed_controls.h"
#include "ui/platform/read_only_box.h"
#include "ui/platform/twips.h"
#include "ui/platform/up_down.h"
#include "ui/platform/window_placement.h"

namespace brisko::ui {
namespace {

// The client area, in twips.
constexpr double kDesignWidth = 6405;
constexpr double kDesignHeight = 5865;

// Every text box and up-down of the dialog is one line high.
constexpr double kBoxHeight = 315;
constexpr double kPrecisionBoxWidth = 495;
constexpr double kUpDownWidth = 240;
constexpr double kThresholdBoxWidth = 2115;
constexpr double kCheckBoxHeight = 255;
// Labels reach to the control beside them; check boxes to the frame's edge,
// less a small gap.
constexpr double kGap = 60;

// The precisions and thresholds the up-downs can reach.
constexpr int kLeastStep = 0;
constexpr int kMostStep = 10;

const char* const kPathMessage = QT_TRANSLATE_NOOP("frmOptions", "Path is not valid.");

QLineEdit* PlaceBox(QWidget* parent, const char* name, double left, double top, double width) {
    return Place<QLineEdit>(parent, name, TwipsRect(left, top, width, kBoxHeight));
}

// A box an up-down steps: assistive tools meet the two as one spin button.
UpDownBox* PlaceUpDownBox(QWidget* parent, const char* name, double left, double top, double width) {
    return Place<UpDownBox>(parent, name, TwipsRect(left, top, width, kBoxHeight));
}

UpDown* PlaceUpDown(QWidget* parent, const char* name, double left, double top, QLineEdit* buddy) {
    auto* upDown = Place<UpDown>(parent, name, TwipsRect(left, top, kUpDownWidth, kBoxHeight));
    upDown->SetBuddy(buddy);
    upDown->SetRange(kLeastStep, kMostStep);
    upDown->setAccessibleName(buddy->accessibleName());
    return upDown;
}

QCheckBox* PlaceCheckBox(CaptionFrame* frame, const char* name, const QString& caption, double top) {
    constexpr double kLeft = 180;
    auto* check = Place<QCheckBox>(
        frame, name, TwipsRect(kLeft, top, PixelsToTwipsX(frame->width()) - kLeft - kGap, kCheckBoxHeight));
    check->setText(caption);
    return check;
}

// The exponent a hidden threshold box holds; it only ever holds whole numbers.
int ExponentOf(const QLineEdit* box) {
    return static_cast<int>(
        SettingFromText(ToLocal8Bit(box->text()), fwl::CurrentRegionalNumberSettings()).value_or(0));
}

} // namespace

frmOptions::frmOptions(Preferences& preferences, ListFormatter formatList, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_preferences(preferences)
    , m_formatList(std::move(formatList)) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QCoreApplication::translate("frmOptions", "Options"));
    setModal(true);
    setFixedSize(TwipsSize(kDesignWidth, kDesignHeight));
    CreateControls();
    ConnectEvents();
    LoadOptions();
    AddHelpKey(this, kHelpContextOptions);

    PlaceCentred(this, size());
    txtValue->setFocus();
}

void frmOptions::CreateControls() {
    fraDecPlaces =
        PlaceFrame(this, "fraDecPlaces", QCoreApplication::translate("frmOptions", "Decimal Places"),
                   TwipsRect(120, 180, 3915, 1155));
    lblValue = PlaceLabel(fraDecPlaces, "lblValue", QCoreApplication::translate("frmOptions", "Value:"),
                          TwipsRect(180, 360, 840 - 180, kCheckBoxHeight));
    txtValue = PlaceUpDownBox(fraDecPlaces, "txtValue", 840, 300, kPrecisionBoxWidth);
    txtValue->setAccessibleName(QCoreApplication::translate("frmOptions", "Value"));
    updValue = PlaceUpDown(fraDecPlaces, "updValue", 1320, 300, txtValue);
    lblResult = PlaceLabel(fraDecPlaces, "lblResult", QCoreApplication::translate("frmOptions", "Result:"),
                           TwipsRect(180, 720, 840 - 180, kCheckBoxHeight));
    txtResult = PlaceUpDownBox(fraDecPlaces, "txtResult", 840, 660, kPrecisionBoxWidth);
    txtResult->setAccessibleName(QCoreApplication::translate("frmOptions", "Result"));
    updResult = PlaceUpDown(fraDecPlaces, "updResult", 1335, 660, txtResult);
    lblFactor = PlaceLabel(fraDecPlaces, "lblFactor", QCoreApplication::translate("frmOptions", "Factor:"),
                           TwipsRect(2100, 360, 2760 - 2100, kCheckBoxHeight));
    txtFactor = PlaceUpDownBox(fraDecPlaces, "txtFactor", 2760, 300, kPrecisionBoxWidth);
    txtFactor->setAccessibleName(QCoreApplication::translate("frmOptions", "Factor"));
    lblOffset = PlaceLabel(fraDecPlaces, "lblOffset", QCoreApplication::translate("frmOptions", "Offset:"),
                           TwipsRect(2100, 720, 2760 - 2100, kCheckBoxHeight));
    txtOffset = PlaceUpDownBox(fraDecPlaces, "txtOffset", 2760, 660, kPrecisionBoxWidth);
    txtOffset->setAccessibleName(QCoreApplication::translate("frmOptions", "Offset"));
    // The names are crossed: updOffset sits beside txtFactor and drives it.
    updOffset = PlaceUpDown(fraDecPlaces, "updOffset", 3256, 300, txtFactor);
    updFactor = PlaceUpDown(fraDecPlaces, "updFactor", 3256, 660, txtOffset);

    fraScientificNotation = PlaceFrame(this, "fraScientificNotation",
                                       QCoreApplication::translate("frmOptions", "Scientific Notation"),
                                       TwipsRect(120, 1500, 6135, 1155));
    Label1 = PlaceLabel(
        fraScientificNotation, "Label1",
        QCoreApplication::translate("frmOptions", "Use scientific notation for numbers larger than"),
        TwipsRect(180, 300, 3660 - 180, kCheckBoxHeight));
    txtDisplaySciBig =
        PlaceUpDownBox(fraScientificNotation, "txtDisplaySciBig", 3660, 240, kThresholdBoxWidth);
    txtUseSciBig = PlaceBox(fraScientificNotation, "txtUseSciBig", 5340, 240, kPrecisionBoxWidth);
    // The hidden exponent boxes have names of their own: the display boxes
    // beside them carry the labels.
    txtUseSciBig->setAccessibleName(
        QCoreApplication::translate("frmOptions", "Exponent of the upper threshold"));
    updUseSciBig = PlaceUpDown(fraScientificNotation, "updUseSciBig", 5775, 240, txtUseSciBig);
    Label2 = PlaceLabel(
        fraScientificNotation, "Label2",
        QCoreApplication::translate("frmOptions", "Use scientific notation for numbers smaller than"),
        TwipsRect(180, 720, 3660 - 180, kCheckBoxHeight));
    txtDisplaySciSmall =
        PlaceUpDownBox(fraScientificNotation, "txtDisplaySciSmall", 3660, 660, kThresholdBoxWidth);
    txtUseSciSmall = PlaceBox(fraScientificNotation, "txtUseSciSmall", 5340, 660, kPrecisionBoxWidth);
    txtUseSciSmall->setAccessibleName(
        QCoreApplication::translate("frmOptions", "Exponent of the lower threshold"));
    updUseSciSmall = PlaceUpDown(fraScientificNotation, "updUseSciSmall", 5775, 660, txtUseSciSmall);
    txtDisplaySciBig->setAccessibleName(Label1->text());
    txtDisplaySciSmall->setAccessibleName(Label2->text());
    // Each label names its box for assistive tools too.
    lblValue->setBuddy(txtValue);
    lblResult->setBuddy(txtResult);
    lblFactor->setBuddy(txtFactor);
    lblOffset->setBuddy(txtOffset);
    Label1->setBuddy(txtDisplaySciBig);
    Label2->setBuddy(txtDisplaySciSmall);
    for (QLineEdit* box : {txtDisplaySciBig, txtDisplaySciSmall})
        MakeReadOnly(box);
    // The exponents are changed only with the up-downs. Their boxes are
    // hidden, so the keyboard reaches each up-down through the display box
    // it stands beside: that box takes its turn in the Tab order, after the
    // precision boxes, and its Up and Down keys step as the arrows do.
    for (QLineEdit* box : {txtUseSciBig, txtUseSciSmall})
        box->hide();
    for (QLineEdit* box : {txtDisplaySciBig, txtDisplaySciSmall})
        box->setFocusPolicy(Qt::StrongFocus);
    updUseSciBig->SetKeyBox(txtDisplaySciBig);
    updUseSciSmall->SetKeyBox(txtDisplaySciSmall);

    fraApplyFormatting = PlaceFrame(this, "fraApplyFormatting",
                                    QCoreApplication::translate("frmOptions", "Apply Formatting Changes"),
                                    TwipsRect(120, 2820, 6135, 1335));
    chkPreference = PlaceCheckBox(
        fraApplyFormatting, "chkPreference",
        QCoreApplication::translate("frmOptions", "To subsequent conversions (from this point forward)"),
        300);
    chkList =
        PlaceCheckBox(fraApplyFormatting, "chkList",
                      QCoreApplication::translate("frmOptions", "To all values and results in list"), 600);
    chkSelectedItem =
        PlaceCheckBox(fraApplyFormatting, "chkSelectedItem",
                      QCoreApplication::translate("frmOptions", "To selected value and result in list"), 900);
    chkPreference->setChecked(true);

    fraDefaultDirectory = PlaceFrame(this, "fraDefaultDirectory",
                                     QCoreApplication::translate("frmOptions", "Default Directory"),
                                     TwipsRect(120, 4320, 6135, 795));
    lblPath = PlaceLabel(fraDefaultDirectory, "lblPath", QCoreApplication::translate("frmOptions", "Path:"),
                         TwipsRect(180, 360, 660 - 180, kCheckBoxHeight));
    txtPath = PlaceBox(fraDefaultDirectory, "txtPath", 660, 300, 5295);
    txtPath->setAccessibleName(QCoreApplication::translate("frmOptions", "Path"));

    cmdOK = Place<QPushButton>(this, "cmdOK", TwipsRect(4200, 5340, 975, 375));
    cmdOK->setText(QCoreApplication::translate("frmOptions", "OK"));
    cmdOK->setDefault(true);
    cmdCancel = Place<QPushButton>(this, "cmdCancel", TwipsRect(5280, 5340, 975, 375));
    cmdCancel->setText(QCoreApplication::translate("frmOptions", "Cancel"));

    // The dialog takes a font its captions fit; labels then grow to the
    // font's line height, keeping their designed top.
    setFont(FontFittingCaptions(font(), findChildren<QWidget*>()));
    const int intLineHeight = QFontMetrics(font()).height();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->height() < intLineHeight)
            label->resize(label->width(), intLineHeight);
    }
}

void frmOptions::ConnectEvents() {
    for (QLineEdit* box : {txtValue, txtResult, txtFactor, txtOffset}) {
        OnFocusLost(box, [box] {
            const QString strCorrected = FromLocal8Bit(CorrectedPrecisionText(ToLocal8Bit(box->text())));
            if (strCorrected != box->text())
                box->setText(strCorrected);
        });
    }
    connect(txtUseSciBig, &QLineEdit::textChanged, this, &frmOptions::txtUseSciBig_Change);
    connect(txtUseSciSmall, &QLineEdit::textChanged, this, &frmOptions::txtUseSciSmall_Change);
    OnFocusLost(txtPath, [this] { txtPath_LostFocus(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOptions::LoadOptions() {
    txtValue->setText(QString::number(m_preferences.DecPlacesValue()));
    txtResult->setText(QString::number(m_preferences.DecPlacesResult()));
    txtFactor->setText(QString::number(m_preferences.DecPlacesFactor()));
    txtOffset->setText(QString::number(m_preferences.DecPlacesOffset()));
    txtUseSciBig->setText(QString::number(m_preferences.UseSciBig()));
    txtUseSciSmall->setText(QString::number(m_preferences.UseSciSmall()));
    txtPath->setText(FromLocal8Bit(m_preferences.DefaultDirectory()));
}

void frmOptions::txtUseSciBig_Change() {
    txtDisplaySciBig->setText(
        FromLocal8Bit(UpperThresholdText(ExponentOf(txtUseSciBig), fwl::CurrentRegionalNumberSettings())));
}

void frmOptions::txtUseSciSmall_Change() {
    txtDisplaySciSmall->setText(
        FromLocal8Bit(LowerThresholdText(ExponentOf(txtUseSciSmall), fwl::CurrentRegionalNumberSettings())));
}

void frmOptions::txtPath_LostFocus() {
    // The text stays and the focus goes on where the user sent it: OK
    // quietly keeps the stored folder when this one does not exist.
    if (!FolderExists(ToLocal8Bit(txtPath->text())))
        ShowMessage(this, QCoreApplication::translate("frmOptions", kPathMessage), MessageIcon::Information);
}

bool frmOptions::ReadBox(QLineEdit* txtBox, const QLabel* lblBox, uint8_t& bytValue) {
    const std::string strText = ToLocal8Bit(txtBox->text());
    const fwl::RegionalNumberSettings& settings = fwl::CurrentRegionalNumberSettings();
    if (const std::optional<uint8_t> setting = SettingFromText(strText, settings)) {
        bytValue = *setting;
        return true;
    }
    ShowMessage(this, PrecisionRefusalText(BoxNameOfLabel(lblBox->text()), strText, settings),
                MessageIcon::Information);
    txtBox->setFocus(Qt::OtherFocusReason);
    txtBox->selectAll();
    return false;
}

void frmOptions::cmdOK_Click() {
    const bool blnPreference = chkPreference->isChecked();
    const bool blnFormatList = chkList->isChecked() || chkSelectedItem->isChecked();

    // Every box that is going to be read is checked before anything
    // changes, so a refused box leaves the settings and the list as they were.
    uint8_t bytValue = 0;
    uint8_t bytResult = 0;
    uint8_t bytFactor = 0;
    uint8_t bytOffset = 0;
    if (blnPreference || blnFormatList) {
        if (!ReadBox(txtValue, lblValue, bytValue) || !ReadBox(txtResult, lblResult, bytResult))
            return;
    }
    if (blnPreference) {
        if (!ReadBox(txtFactor, lblFactor, bytFactor) || !ReadBox(txtOffset, lblOffset, bytOffset))
            return;
    }
    const auto bytUseSciBig = static_cast<uint8_t>(ExponentOf(txtUseSciBig));
    const auto bytUseSciSmall = static_cast<uint8_t>(ExponentOf(txtUseSciSmall));

    const std::string strPath = ToLocal8Bit(txtPath->text());
    if (FolderExists(strPath))
        m_preferences.SetDefaultDirectory(strPath);

    if (blnPreference) {
        m_preferences.SetDecPlacesValue(bytValue);
        m_preferences.SetDecPlacesResult(bytResult);
        m_preferences.SetDecPlacesFactor(bytFactor);
        m_preferences.SetDecPlacesOffset(bytOffset);
        m_preferences.SetUseSciBig(bytUseSciBig);
        m_preferences.SetUseSciSmall(bytUseSciSmall);
    }

    if (blnFormatList && m_formatList)
        m_formatList(chkList->isChecked(), bytValue, bytResult, bytUseSciBig, bytUseSciSmall);

    accept();
}

} // namespace brisko::ui
