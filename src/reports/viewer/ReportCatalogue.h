#pragma once
#include "reports/viewer/ReportRequest.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include "platform/report/ReportError.h"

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

struct LoadState;
using RequestValue = std::function<QVariant(const ReportRequest &)>;
// A value that also sees what the load's preparation found (a fetched row, a footer); an
// invalid QVariant leaves the parameter unfilled.
using StateValue = std::function<QVariant(const ReportRequest &, const LoadState &)>;

struct ParameterValue {
    QString name;        // compared with the designed name trimmed and in capitals
    RequestValue value;
    std::function<bool()> applies = {}; // empty: always; otherwise the parameter is filled only when true (site rules)
    StateValue fromState = {};          // when set, used in place of `value`
    // A date the report selects by ("the start date"): the report refuses to run, with its caption
    // and this name in the message, when the value is not a date (never run with a blank or
    // broken one). Empty: not checked.
    QString date = {};
};

// The parameter as a date the report needs, named `what` in a refusal.
inline ParameterValue dateParameter(ParameterValue p, const char *what)
{
    p.date = QString::fromLatin1(what);
    return p;
}

// "DIRECTFILERS": "1" where the hospital collects the direct filers' claims (it takes PhilHealth's
// payments for them), else "0"; a report that lists what the hospital is owed leaves a direct
// filer's claim out on "0".
ParameterValue directFilersParameter();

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
    bool hospitalNameOnly = false; // with hospitalTexts: the name text alone, no address text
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
    QString caption;         // the caption of a row that has none of its own (a caption from the request)
    // claim-form texts (code 2)
    QString admissionDate;   // "MM/dd/yyyy"
    QString confinement;
    QString admissionTime;   // "MM/dd/yyyy hh:mm am"
    QString dischargeTime;
    QString accountNumber;
    // a row the preparation fetched (code 21's statement row), by column name in capitals
    QVariantMap row;
    QString footer;          // the statement footer (code 21)
    // Parameter values the preparation read from the database (a patient row, a signatory),
    // filled by name after the entry's own parameters.
    QVector<QPair<QString, QVariant>> preparedParameters;
};

// A code's own steps before its file is chosen; throws on failure.
using Preparation = std::function<void(const ReportRequest &, LoadState &, db::Connection &)>;

struct ExportOfferRule {
    QString site;            // empty: every site
    int code = 0;            // 0: every code
    int reportType = kAnyType;
    bool needsPaymentRegisterByDate = false;
};

// What a report window keeps of its own beside its codes: the caption it shows before a code
// sets one (and after it closes), and how a failed load is told (the failure's description after
// the prefix, with the information icon or none).
struct WindowRules {
    QString designCaption = QStringLiteral("Form1");
    QString errorPrefix;
    bool informationIcon = false;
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
    void setWindowRules(WindowRules rules) { rules_ = std::move(rules); }
    const WindowRules &windowRules() const { return rules_; }

    bool knows(int code) const;
    // Whether some row of the code fits the variant and the site, whatever form the preparation
    // would choose: a variant that opens nothing is refused before the preparation writes.
    bool hasVariant(int code, int reportType, const QString &site) const;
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
    WindowRules rules_;
};

// The code families; each adds its rows (codes of later reports get their own function here).
void addStatementAndClaimFormCodes(ReportCatalogue &catalogue); // codes 1 and 2
void addPaymentReportCodes(ReportCatalogue &catalogue);         // codes 23, 24, 27, 55 and 92
void addClaimFollowUpCodes(ReportCatalogue &catalogue);          // codes 41, 51 and 62
void addPharmacyChargeCodes(ReportCatalogue &catalogue);         // code 60
void addCommonRules(ReportCatalogue &catalogue);                // export offers and the print log
void addClaimListCodes(ReportCatalogue &catalogue);             // codes 37 to 40, 42 to 50, 52 to 54 and 56
void addSummarizedStatementCodes(ReportCatalogue &catalogue);   // codes 57 and 58
void addClaimFormPartCodes(ReportCatalogue &catalogue);         // codes 59, 61 and 63
void addAllCaseRateFormCodes(ReportCatalogue &catalogue);       // codes 64, 72 to 74, 78, 85, 86, 89 to 91 and 93
void addCensusAndMoneyCodes(ReportCatalogue &catalogue);        // codes 65 to 71, 75 to 77, 79 to 82, 87 and 88
void addTransmittalLetterCodes(ReportCatalogue &catalogue);     // codes 3 and 4
void addPeriodReportCodes(ReportCatalogue &catalogue);          // codes 5 to 22 and 25 to 36 (23, 24, 27: payments)
// The second window's families.
void addSecondViewerTransmittalCodes(ReportCatalogue &catalogue); // code 13
void addSecondViewerFollowUpLetterCodes(ReportCatalogue &catalogue); // code 29

// The error of a request whose code or variant opens no report file, naming the three.
report::Error noReportFor(const ReportRequest &request);
void addSecondViewerPaymentCodes(ReportCatalogue &catalogue);     // codes 15 and 30
void addSecondViewerFormCodes(ReportCatalogue &catalogue);        // codes 1 to 4, 19, 26 and 38
void addSecondViewerPeriodCodes(ReportCatalogue &catalogue);      // codes 5 to 12, 14, 16 to 18, 20 to 25, 27, 28, 31 to 37, 39, 40
void addSecondViewerRules(ReportCatalogue &catalogue);            // caption, load error and export offers
// The third window's families.
void addThirdViewerPaymentCodes(ReportCatalogue &catalogue);      // codes 15, 16, 18 and its export offers
void addThirdViewerCodes(ReportCatalogue &catalogue);             // codes 1 to 13, 17, 19 to 26; caption and load error

// The preparation of code 2: reads the site texts and chooses the claim form parts.
void prepareClaimFormParts(const ReportRequest &request, LoadState &state, db::Connection &connection);

} // namespace reports
