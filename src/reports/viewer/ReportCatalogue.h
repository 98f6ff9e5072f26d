#pragma once
#include "reports/viewer/ReportRequest.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}

namespace reports {

// The report window's catalogue: for each report code, the rows that say which file it opens
// (by variant, site and the form its preparation chose), with which caption, parameters,
// subreports, database name, and which remarks a print of it writes to the activity log.

constexpr int kAnyType = -1;

enum class ReportFolder { Common, Site };
enum class ClaimFormParameters { None, Full, Positions };

using RequestValue = std::function<QVariant(const ReportRequest &)>;

struct ParameterValue {
    QString name;        // compared with the designed name trimmed and in capitals
    RequestValue value;
    std::function<bool()> applies = {}; // empty: always; otherwise the parameter is filled only when true (site rules)
};

struct SubreportEntry {
    int slot = 1;        // 1 to 7
    QString name;
    QVector<ParameterValue> parameters;
    bool caseLogOn = false; // the code logs the subreport's tables on itself before the tail
};

struct ReportEntry {
    int code = 0;
    int reportType = kAnyType;  // the ReportType the row applies to
    QString site;               // the ClientName the row applies to (exact); empty for every site
    QString form;               // the form the code's preparation chose; empty for any
    QString caption;
    ReportFolder folder = ReportFolder::Common;
    QString file;
    bool hospitalTexts = false;
    QVector<ParameterValue> parameters;
    ClaimFormParameters claimForm = ClaimFormParameters::None;
    QVector<SubreportEntry> subreports;
    QString databaseName;       // empty: "Medicare"
    bool groupTreeHidden = false;
    QString printRemarks;       // activity-log remarks of a print; empty: the print-log table
    bool dateSignedStamp = false; // the report's date-signed stamp from DateSigned ("mm/dd/yyyy"; refused when no date)
};

// Values of one load that a code's preparation computes.
struct LoadState {
    QString databaseName = QStringLiteral("Medicare");
    QString form;
    // claim-form texts (code 2)
    QString admissionDate;   // "MM/dd/yyyy"
    QString confinement;
    QString admissionTime;   // "MM/dd/yyyy hh:mm am"
    QString dischargeTime;
    QString accountNumber;
};

// A code's own steps before its file is chosen; throws on failure.
using Preparation = std::function<void(const ReportRequest &, LoadState &, db::Connection &)>;

struct ExportOfferRule {
    QString site;            // empty: every site
    int code = 0;            // 0: every code
    int reportType = kAnyType;
    bool needsPaymentRegisterByDate = false;
};

class ReportCatalogue {
public:
    // The main report window's catalogue (frmView).
    static const ReportCatalogue &instance();
    // The second report window's catalogue (frmView2): the same machinery, its own codes.
    static const ReportCatalogue &second();
    // The third report window's catalogue (frmView3).
    static const ReportCatalogue &third();

    void add(ReportEntry entry) { entries_.append(std::move(entry)); }
    void setPreparation(int code, Preparation p);
    void addPrintRemarks(int code, int reportType, const QString &remarks);
    void addExportOffer(ExportOfferRule rule) { offers_.append(std::move(rule)); }

    bool knows(int code) const;
    // The first row of the code that fits the variant, the site and the prepared form.
    const ReportEntry *find(int code, int reportType, const QString &site, const QString &form) const;
    const Preparation *preparation(int code) const;
    // The remarks of the print-log table; empty when a print of this code writes no row.
    QString printRemarks(int code, int reportType) const;
    // How many times the tail offers the Excel copy for this request (the rules are separate
    // tests, so one request may be offered twice).
    int exportOffers(const ReportRequest &request, const QString &site) const;
    const QVector<ReportEntry> &entries() const { return entries_; }

private:
    QVector<ReportEntry> entries_;
    QHash<int, Preparation> preparations_;
    struct Remarks {
        int code;
        int reportType;
        QString text;
    };
    QVector<Remarks> remarks_;
    QVector<ExportOfferRule> offers_;
};

// The code families; each adds its rows (codes of later reports get their own function here).
void addStatementAndClaimFormCodes(ReportCatalogue &catalogue); // codes 1 and 2
void addPaymentReportCodes(ReportCatalogue &catalogue);         // codes 23, 24, 27, 55 and 92
void addClaimFollowUpCodes(ReportCatalogue &catalogue);          // codes 41, 51 and 62
void addCommonRules(ReportCatalogue &catalogue);                // export offers and the print log
void addTransmittalLetterCodes(ReportCatalogue &catalogue);     // codes 3 and 4
// The second window's families.
void addSecondViewerTransmittalCodes(ReportCatalogue &catalogue); // code 13
void addSecondViewerPaymentCodes(ReportCatalogue &catalogue);     // codes 15 and 30
// The third window's families.
void addThirdViewerPaymentCodes(ReportCatalogue &catalogue);      // codes 15, 16, 18 and its export offers

// The preparation of code 2: reads the site texts and chooses the claim form parts.
void prepareClaimFormParts(const ReportRequest &request, LoadState &state, db::Connection &connection);

} // namespace reports
