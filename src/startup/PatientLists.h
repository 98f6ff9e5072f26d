#pragma once
#include "platform/db/ListQuery.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetModel.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

// The logic of the main window's five patient lists: what each list asks the database, the
// filter codes, the claim column of each list, the row colours and the treatment flags.
namespace startup {

enum ListTab { TabInPatient = 0, TabOutPatient = 1, TabDischarge = 2, TabComputed = 3, TabPosted = 4 };

// The header row each list shows while it is empty.
QString listFormatString(int tab);
QString postedEmptyFormatString();     // the posted list's header after a search found nothing
QString confinementFormatString();     // the confinement sub-list

// The column of a list that holds the claim identifier (tab 2: the confinement sub-list's).
int claimColumn(int tab);
constexpr int kSubListClaimColumn = 3;
constexpr int kDischargedHospNumColumn = 2;
constexpr int kComputedFlagColumn = 6;

// Filter codes.
int registrationCode(bool past, bool current);                 // 2 past, 1 current, else 0
int sexCode(bool female, bool male, bool all);                 // 3 female, 2 male, 1 all, else 0
int postedPatientTypeCode(bool directFiler, bool outPatient, bool inPatient); // 3, 2, 1, else 0
int computedPatientTypeCode(bool outPatient, bool inPatient);  // 2, 1, else 0

// The out-patient list's key: a numeric text gets "B" appended (123 -> 123B).
QString outPatientSearchKey(const QString &text);
// True when the first non-blank character is a digit: the "ByID" procedures are used then.
bool searchesById(const QString &text);

// A stored procedure with its arguments.
struct ProcedureCall {
    QString procedure;
    QVariantList args;
};
ProcedureCall computedListCall(const QString &search, int sex, int patientType, bool computedToday);
ProcedureCall postedListCall(const QString &search, const QString &typeText, int typeIndex, int patientType, bool withPayments);

// Whether a claim's filing period nearly elapsed, as the main window's notice asks it: any one row
// of the nearly elapsed claims of every type (Medic_CheckNearlyElapsedClaims), so that the check
// costs the same however many admissions the hospital keeps.
bool anyNearlyElapsedClaim(db::Connection &c);

// The filters of the five tabs, as the window holds them.
struct ListFilters {
    QString search[5];
    int registration = 1;    // tab 1
    int sex[3] = {1, 1, 1};  // tabs 1, 2, 3
    int computedType = 1;    // tab 3
    bool computedToday = true;
    QString typeText = QStringLiteral("ALL"); // tab 4
    int typeIndex = 0;
    int postedType = 1;
    bool withPayments = false;
};

// The claim library's list members that fill tabs 0 to 2 and the confinement sub-list.
struct PatientListSource {
    std::function<db::Recordset(const QString &searchText, const db::PageRequest &)> confined;
    std::function<db::Recordset(const QString &searchKey, int registration, int sex, const db::PageRequest &)> outPatients;
    std::function<db::Recordset(const QString &searchText, int sex, const db::PageRequest &)> discharged;
    std::function<db::Recordset(const QString &hospNum)> confinements;
};
// The program's claim library.
PatientListSource claimLibraryListSource();

// Fetches the rows of a tab's list: the whole list, or what the request asks for (a page carries
// its key and colour flags after the list's columns; a count is one row).
db::Recordset fetchList(int tab, const ListFilters &filters, const PatientListSource &source, db::Connection &c,
                        const db::PageRequest &request = {});

// Reads a tab's list a page at a time in the list's order, each row with its colour (below),
// for the list model (ui::RecordsetModel::setPager).
class PatientListPager : public ui::RowPager {
public:
    PatientListPager(int tab, ListFilters filters, PatientListSource source, db::Connection &c);
    Page next(int limit) override;
    int count() override;

private:
    int tab_;
    ListFilters filters_;
    PatientListSource source_;
    db::Connection &c_;
    QVariantList after_; // the key of the last row read
};

// Row colours.
QColor lightBlue();  // a claim form 1 is in (confined and out-patient lists)
QColor paleBlue();   // the computed list's flag column reads "True"
QColor pink();       // the claim has a transmittal date
QColor lightYellow();// no transmittal date, and the claim is filed

// The colour of each row of a page of a tab's list, from the flags the page carries: light blue
// where a confined or out-patient claim has its claim form 1; on the computed list pale blue where
// the flag column reads "True"; on the computed and posted lists pink where the claim has a
// transmittal date, else light yellow where it is filed.
QVector<QColor> pageColours(int tab, const db::Recordset &page);

// The colour of each row of a confined or out-patient list: light blue where the claim has a
// claim form 1. (A page of the list carries what these two look up.)
QVector<QColor> papersCompleteColours(const db::Recordset &rows, int idColumn, db::Connection &c);
// The colour of each row of the computed (tab 3) or posted (tab 4) list: pale blue for the
// computed flag, then pink for a transmittal date or light yellow for a filed claim.
QVector<QColor> claimStatusColours(const db::Recordset &rows, int tab, db::Connection &c);

// The three treatment flags of a claim, read from and written to the claim's own table: an
// in-patient admission (ending in a digit) in Patient_Data..tbPatient, any other claim in
// Patient_Data..tbOutPatient.
enum class Treatment { Hemodialysis, Chemo, Radiotherapy };
struct TreatmentFlags {
    bool found = false;
    bool hemodialysis = false;
    bool chemo = false;
    bool radiotherapy = false;
};
TreatmentFlags readTreatmentFlags(db::Connection &c, const QString &idNum);
// Writes one flag; returns the rows changed (0 for an unknown claim or an empty identifier).
int writeTreatmentFlag(db::Connection &c, const QString &idNum, Treatment which, bool on);

// The hospital number of a claim (numeric: an admission, else an out-patient visit), or "".
QString selectedHospNum(db::Connection &c, const QString &idNum);

} // namespace startup
