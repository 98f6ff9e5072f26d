#pragma once
#include "claims/transmittal/TransmittalOptions.h"
#include "claims/transmittal/TransmittalSiteRules.h"
#include "reports/viewer/ReportRequest.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Money.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
class Recordset;
}
namespace shared {
struct HospitalSettings;
}
namespace suite {
class ClaimLibrary;
class MembershipTypeLibrary;
}

namespace claims::transmittal {

// The view the transmittal screen's grid shows, kept after the screen closes (the load sets 2).
int &TransmittalReportOption();

// What the claim picker uses of the screen that opened it.
class PickerHost {
public:
    virtual ~PickerHost() = default;
    virtual void setAdmNum(const QString &idNum) = 0;   // txtAdmNum
    virtual void AddForTransmittal() = 0;
    virtual bool addForTransmittalAccepted() const = 0; // blnAddForTransmittal
    virtual int GetRow(const QString &idNum) = 0;
    virtual void RemoveItem(int row) = 0;               // of the screen's grid
    virtual void RowNumber() = 0;
    virtual void AddPatientToGrid(QString &idNum) = 0;
    virtual const TransmittalGrid &Transmittal() const = 0; // flexMSHEntry
};

// What the picker is told before it opens.
struct PickerRequest {
    bool Refiled = false;
    int PatientType = 0;
    QString MemberType, MemberSubType; // membership-type sites
    QString CaseType, CaseTypeName;    // case-type sites
    bool isHemo = false, isVoluntary = false;
    TransmittalSiteRules site;         // what the hospital's site does differently
};

// What the batch window is told before it opens.
struct BatchRequest {
    int MedicType = 0;          // membership-type sites: combo position from 0
    QString TransMemType;
    int CaseType = 0;           // case-type sites
    bool isHemo = false, isVoluntary = false;
    QString CaseTypeName;
    QDate TransDate;
    int PatientType = 1;
    QString BatchType;
    bool DirectFile = false;
    bool OutRightDeduction = false;
    int Refiled = 0;
    bool TrackingNumber = false;
    int isPBEF = -1;            // -1: not set (outside the PBEF period)
};

// The windows the transmittal screen opens, given by the screen (tests give a fake).
class TransmittalWindows {
public:
    virtual ~TransmittalWindows() = default;
    // The access-code dialog when the setting asks for it; answers UserValidated.
    virtual bool validateUser(const QString &remarks) = 0;
    // Lays the letter out now (the caller's transaction still open) and then shows it modally.
    virtual bool layOutLetter(const reports::ReportRequest &request) = 0;
    virtual void showLetter() = 0;
    virtual void showBatchWindow(const BatchRequest &request) = 0;
    virtual QString askTransmittalNumber() = 0; // frmTransmittalNumEntry
    virtual void showPicker(const PickerRequest &request, PickerHost &host) = 0;
    virtual void focusAdmNum() {}
};

// The transmittal screen without its widgets: the option values, the grid, the screen state,
// the lists, staging, numbering and generation. Every change of several statements runs in
// one transaction; questions come before it and windows after it.
class TransmittalReport : public PickerHost {
public:
    TransmittalReport(db::Connection &connection, const shared::HospitalSettings &settings, suite::ClaimLibrary &claims,
                      suite::MembershipTypeLibrary &types, TransmittalWindows &windows);

    QString employeeCode, employeeName;
    TransmittalOptions opt;
    TransmittalGrid grid; // flexMSHEntry
    QStringList typeNames; // cmbType entries
    QString txtAdmNum;

    // Screen state.
    QString strBatchMode;
    bool blnBatchLoaded = false;
    bool blnGenerated = false;
    QString strIndexNumber;
    QString strTransmittalNum;
    bool blnHasInPatient = false, blnHasOutPatient = false;
    bool blnAddForTransmittal = false;

    // Buttons the logic switches.
    QString addCaption = QStringLiteral("&Add");
    bool addEnabled = false, deleteEnabled = false, pickerEnabled = true, generateEnabled = true;
    bool pbefFrameVisible = true;

    const TransmittalSiteRules &rules() const { return *rules_; }
    QString site() const;

    // --- Screen (load, layouts, search, rows) ---
    void load();
    void ClearGrid();
    void ClearGridNew();
    int SearchFromList(const QString &strAdmNum) const;
    void gridRowEntered(); // grid click, cell entered, focus
    void admNumChanged();
    void anotherBatch(); // cmdClear
    bool confirmClose();
    void setType(int index); // cmbType entry chosen (text and entry)

    // --- Views ---
    void caseTypeView(int n);
    void transTypeView(int n);
    void rerun(); // the handlers that re-run the current view
    void LoadList(const QDate &date, const QString &type, bool refiled);
    void LoadListPBEF(const QDate &date, const QString &type, bool refiled, int pbef);
    void selectPatientClass(int option); // optAll clicked (or selected by code)

    // --- Numbering ---
    QString TransNumber();
    // Why TransNumber drew no number, for the refusal of a transmittal that needs one.
    QString whyNoNumber();
    bool CheckYear(int transYear);
    int CheckTransmittalNum();
    QString GetTransmittalNum(const QString &idNum);
    bool GetClaimTransmittalNum(const QString &idNum);
    void LoadClaimIndexNumber(const QString &idNum);
    QString NewIndexNumber();

    // --- Staging ---
    void add(); // cmdAdd
    void AddForTransmittal() override;
    bool addForTransmittalAccepted() const override { return blnAddForTransmittal; }
    void AddPatientToGrid(QString &idNum) override;
    int GetRow(const QString &idNum) override;
    void RemoveItem(int row) override { grid.removeRow(row); }
    void RowNumber() override { grid.numberRows(); }
    void setAdmNum(const QString &idNum) override { txtAdmNum = idNum; }
    const TransmittalGrid &Transmittal() const override { return grid; }
    void deleteClaim(); // cmdDelete
    void openPicker();  // cmdForTransmittal
    bool GetPackageCaseType(const QString &code, const QString &idNum);
    void CheckIDNum(const QString &kind);
    bool isAdded(const QString &idNum);
    bool checkUserPatient(const QString &idNum);
    // The message for a claim already staged: in this clerk's batch, or whose other batch holds it.
    QString alreadyStaged(const QString &idNum);
    // The user staging the claim when it is not this clerk; empty when no one else stages it.
    QString stagedByAnother(const QString &idNum);
    // The message for a staged claim: `otherUser` stages it, or (empty) this clerk does.
    static QString stagedMessage(const QString &otherUser);
    QString checkIfTransmitted(const QString &idNum);
    // Whether the claim is already recorded in this filing (transmitted, or refiled in refiling
    // mode), with or without a number.
    bool isRecordedFiling(const QString &idNum);
    // A claim PhilHealth paid while in a transmittal is refused, naming its receipt: it stays in the
    // one it was filed and paid under (shared::keptInTransmittal). A paid claim in none is filed as
    // any. True when refused (the message shown).
    bool refusedAsPaid(const QString &idNum);
    bool CheckRow() const;
    shared::Money ClaimAmount() const;

    // --- Generation ---
    void generate();  // cmdGenerate
    void tentative(); // cmdGenerateNew
    bool ThereAreEntries() const;
    void InsertTransmittal(const QString &id, const QString &user, const QString &date, bool refiled, int batch);
    void InsertTransmittal_PBEF(const QString &id, const QString &user, const QString &date, bool refiled, int batch, int pbef);
    // The letter request of a generation (frmView's properties), built from the screen.
    reports::ReportRequest letterRequest(int count, const QString &number, bool tentative);

private:
    enum class Refusal { None, Ended };
    void showList(const db::Recordset &rs);
    // A list procedure's rows shown, with their numbers' claims noted, in one read.
    void showListRead(const QString &procedure, const QVariantList &args);
    // Notes the claims each of the list's numbers holds now.
    void noteBatch(const QStringList &numbers);
    bool entriesMatchClass();
    void afterList();
    void bindStaging(const QString &sql, const QVariantList &params, bool emptyRow);
    void writeClaimToGrid(bool briqMemberPath);
    // Writes a staged claim under the loaded batch's rows, as the batch's own (nothing when the
    // grid shows it already).
    void writeJoinedClaim(const QString &idNum);
    void closingStep();
    // The claims of the letter: the grid's rows of the chosen patient class; with `recorded`,
    // only those recorded by the generation.
    int letterCount(const QSet<QString> *recorded = nullptr) const;
    void clearNumberOf(const QString &entry);
    QString counterColumn() const;

    db::Connection &c_;
    const shared::HospitalSettings &s_;
    suite::ClaimLibrary &claims_;
    suite::MembershipTypeLibrary &types_;
    TransmittalWindows &windows_;
    const TransmittalSiteRules *rules_;
    bool lastViewTransType_ = false; // which option group set TransmittalReportOption last
    bool joiningLoadedBatch_ = false; // a claim being added to the batch on the grid: no list reload
    // The number each claim of the transmitted list carried when the list was read (by IDNum);
    // a claim not listed (a staged one) carried none.
    QHash<QString, QString> loadedNumbers_;
    // The claims each number of the transmitted list held when the list was read: a continuing
    // batch generates only while its number holds them still, so that no claim is counted in
    // two letters of one number.
    db::LoadedRows loadedBatch_;
};

// The claims a transmittal letter counts: the grid's non-blank rows of the chosen patient class
// (All every claim, I.P. the all-digit admission numbers, O.P. the others, Package none); with
// `recorded`, only those the generation recorded.
int letterCount(const TransmittalGrid &grid, int patientClassOption, const QSet<QString> *recorded = nullptr);

// The numbering rule of a counter: the number the text begins with (blanks skipped, 0 without a
// digit), its integer part plus 1, as plain digits.
QString advancedCounter(const QString &text);

} // namespace claims::transmittal
