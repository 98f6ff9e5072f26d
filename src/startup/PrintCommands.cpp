// The print commands of the main window: the claim form parts and the statement of accounts, and
// the claim form and report items of the Reports menu.
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "platform/db/Money.h"
#include "shared/Session.h"
#include "shared/lookups/ClaimLookups.h"
#include "shared/lookups/DoctorLookups.h"
#include "shared/lookups/PatientLookups.h"
#include "startup/CommandsCommon.h"
#include "startup/MainMenuTree.h"
#include "startup/ReadinessChecks.h"
#include "startup/Targets.h"

#include <QHash>
#include <cmath>

namespace startup {

using namespace commands_detail;

namespace {

// Puts the status text and the pointer back when a command ends, also when it fails.
struct StatusRestore {
    // Held by reference, so the guard must not outlive the host; each use is a local in the
    // function that received the host.
    const CommandHost &host;
    ~StatusRestore()
    {
        host.status(QString());
        host.busy(false);
    }
};

QString mainMenuCaption(const QString &item) { return mainMenuPath(item); }

// Gives an invalid QDate for empty text or any other layout; "03/15/2012" is read, "2012-03-15" is
// not. Both callers test isValid() before comparing, and must, since an invalid date has no
// meaningful place before or after an implementation date.
QDate readDate(const QString &mdy) { return QDate::fromString(mdy.trimmed(), QStringLiteral("MM/dd/yyyy")); }

void openView(const QString &target, const CommandHost &host, const QVector<QPair<QString, QVariant>> &properties, bool modal,
              const QString &caption)
{
    TargetCall call;
    call.target = target;
    call.parent = host.parent;
    call.modal = modal;
    call.caption = caption;
    call.properties = properties;
    Targets::open(call);
}

} // namespace

// Three doctors fit on a page, and adding 2 before the integer division rounds up: 3 doctors give
// 5 / 3 = 1 page, 4 give 6 / 3 = 2. With no doctors the result is still one page.
int acrPageCount(int doctorsWithFee) { return std::max(1, (doctorsWithFee + 2) / 3); }

// Reads role codes made of P, S or A and an optional number, and returns the largest number found.
// A bare letter counts as 1, so "P", "S2" and "A3" together give 3. Codes with another first
// letter, a non-numeric rest or a rank below 1 are passed over, and a claim with no usable code
// gives 0.
int acrHighestRoleRank(const QString &idNum)
{
    const db::Recordset rs = connection().open(QStringLiteral("SELECT DISTINCT DocType FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {idNum.trimmed()});
    int highest = 0;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString type = db::valueText(rs.valueAt(r, 0)).trimmed();
        if (type.isEmpty() || !QStringLiteral("PSA").contains(type.front()))
            continue;
        bool number = true;
        const int rank = type.size() == 1 ? 1 : type.mid(1).toInt(&number);
        if (number && rank >= 1)
            highest = std::max(highest, rank);
    }
    return highest;
}

// A claim for which the procedure returns no row gets two empty texts, so the form's totals print
// blank and the caller needs no special case.
ClaimTotals claimTotals(const QString &idNum)
{
    const db::Recordset rs = connection().call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum});
    if (rs.RecordCount() == 0)
        return {};
    return {rs.money(QStringLiteral("TotalMedicare")).displayOrBlank(), rs.money(QStringLiteral("TotalPF")).displayOrBlank()};
}

// ---------------------------------------------------------------------------------------------
// Claim form parts

void MainCommands::PrintComputedPart(Part part, const Selection &s, const CommandHost &host)
{
    // Indexed by the numeric value of Part, so these names must stay in the order of that enum. A
    // part added or moved there without the same change here would take the wrong caption or read
    // past the array.
    static const char *const items[] = {"mnuOldFormat", "mnuNewFormat", "mnuACRFormat", "mnuACRPreprinted", "mnuCSF_4"};
    const QString caption = mainMenuCaption(QString::fromLatin1(items[int(part)]));
    const QString claim = s.tabClaimWithoutPosted();
    const QString name = s.tab == ListPosted ? QString() : s.tabName();
    if (claim.isEmpty())
        return;
    host.busy(true);
    host.status(QStringLiteral("Gathering Data..."));
    // Declared before the work starts, so the early return below and any exception also clear the
    // status text and the busy pointer.
    const StatusRestore restore{host};

    QString user = employeeCode();
    // The old format runs under the signed-in user's code; the other parts prefer the user
    // recorded for the claim when there is one. Whichever is chosen goes unchanged to the
    // procedures, the calculator and the report's UserID, because the figures are prepared and
    // read under the same pair of claim and user.
    if (part != Part::OldFormat) {
        const QString claimUser = shared::GetClaimUserID(claim).trimmed();
        if (!claimUser.isEmpty())
            user = claimUser;
    }
    const bool numeric = isNumeric(claim);
    // Only the new format needs these two calls, and in this order: the work table is created for
    // the claim and user before the charges are computed into it. A numeric claim is an in-patient
    // admission; any other takes the OP procedure.
    if (part == Part::NewFormat) {
        db::Connection &c = connection();
        c.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {claim, user});
        c.call(numeric ? QStringLiteral("Medicare..Medic_AutoComputeCharges") : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"), {claim, user});
    }
    // The type normally follows the claim identifier: 1 for a numeric one, 2 otherwise. The old
    // format goes by the screen instead, and gives 2 only on the computed list with the
    // out-patient option set.
    int patientType = numeric ? 1 : 2;
    if (part == Part::OldFormat)
        patientType = s.tab == ListComputed && s.outPatientOption ? 2 : 1;
    suite::ActualChargesCalculator &charges = suite::ClaimLib().ActualCharges;
    charges.Prepare(claim, user);
    if (!charges.Compute(claim, user, patientType)) {
        // Nothing to print from: say so rather than leave the click unanswered.
        const QString item = caption.section(QStringLiteral(" > "), 1); // the path below "Reports"
        ui::Prompt::message(QStringLiteral("\"%1\" of claim %2 cannot be printed: the claim has no charges on its bill to compute.").arg(item, claim.trimmed()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, host.parent);
        return;
    }
    host.status(QStringLiteral("Generating Report"));

    const ClaimTotals totals = claimTotals(claim);
    const QString trimmed = claim.trimmed();
    QString hospNum, room;
    // The two tables are alternatives, as for the treatment flags: a numeric claim is looked up
    // among admissions, any other among out-patient visits, where the fixed text OPD stands in for
    // a room. If no row is found both values stay empty and the form is still printed.
    const db::Recordset rs =
        isNumeric(trimmed)
            ? connection().open(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data..tbPatient WHERE IDNum = ?"), {trimmed})
            : connection().open(QStringLiteral("SELECT HospNum, 'OPD' AS RoomID FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {trimmed});
    if (rs.RecordCount() > 0) {
        hospNum = rs.text(QStringLiteral("HospNum"));
        room = rs.text(QStringLiteral("RoomID"));
    }

    using Props = QVector<QPair<QString, QVariant>>;
    // The properties every computed part shares; each case below adds its own to the copy
    // returned. Captured by reference, so totals, user and name must be settled before the first
    // call.
    auto common = [&](int code) {
        return Props{{QStringLiteral("WhatReport"), code},        {QStringLiteral("UserID"), user},
                     {QStringLiteral("IdNum"), claim},            {QStringLiteral("PatientName"), name},
                     {QStringLiteral("TotalDeduction"), totals.deduction}, {QStringLiteral("TotalPF"), totals.professionalFee}};
    };
    switch (part) {
    case Part::OldFormat:
    case Part::NewFormat: {
        // At sites with this flag the new format goes to the second viewer under its own code,
        // with the common properties alone: neither hospital number nor room is passed.
        if (part == Part::NewFormat && host.site.newFormatOnSecondViewer) {
            openView(QStringLiteral("frmView2"), host, common(26), true, caption);
            break;
        }
        Props p = common(part == Part::OldFormat ? 8 : 2);
        p << qMakePair(QStringLiteral("HospNum"), QVariant(hospNum)) << qMakePair(QStringLiteral("RoomID"), QVariant(room));
        openView(QStringLiteral("frmView"), host, p, true, caption);
        break;
    }
    case Part::ACRComplete:
    case Part::ACRPreprinted: {
        // The lookup's value is a third of the doctor count, so it is multiplied back and rounded:
        // 1.33 gives 3.99, hence 4 doctors. Plain truncation would lose one.
        const int doctors = int(std::lround(shared::GetDoctorsWithPFCount(claim).toDouble() * 3));
        // The role rank can demand more pages than the number of doctors does. Two doctors need
        // one page by count, but if one of them holds rank 3 the result is max(1, 3) = 3 pages.
        const int pages = std::max(acrPageCount(doctors), acrHighestRoleRank(claim));
        // Each page is a separate opening of the viewer and covers three consecutive doctor
        // positions: page 1 asks for 1, 2 and 3, page 2 for 4, 5 and 6.
        for (int page = 1; page <= pages; ++page) {
            Props p = common(part == Part::ACRComplete ? 73 : 78);
            p << qMakePair(QStringLiteral("HospNum"), QVariant(hospNum)) << qMakePair(QStringLiteral("DocCount1"), QVariant(3 * page - 2))
              << qMakePair(QStringLiteral("DocCount2"), QVariant(3 * page - 1)) << qMakePair(QStringLiteral("DocCount3"), QVariant(3 * page))
              << qMakePair(QStringLiteral("RoomID"), QVariant(room));
            openView(QStringLiteral("frmView"), host, p, true, caption);
        }
        break;
    }
    case Part::SignatureForm45: {
        // A negative count is raised to 0 and the loop then runs at least once, so a claim without
        // physicians still gets one form. With 2 physicians the form opens twice, each time with
        // positions 1 to 3.
        const int physicians = std::max(0, int(shared::GetPhysicianCount(claim).toDouble()));
        for (int i = 0; i < std::max(1, physicians); ++i) {
            Props p = common(85);
            p << qMakePair(QStringLiteral("HospNum"), QVariant(hospNum)) << qMakePair(QStringLiteral("RoomID"), QVariant(room))
              << qMakePair(QStringLiteral("DocCount1"), QVariant(1)) << qMakePair(QStringLiteral("DocCount2"), QVariant(2))
              << qMakePair(QStringLiteral("DocCount3"), QVariant(3));
            openView(QStringLiteral("frmView"), host, p, true, caption);
        }
        break;
    }
    }
}

void MainCommands::ACRBlank(const CommandHost &host)
{
    openView(QStringLiteral("frmView"), host, {{QStringLiteral("WhatReport"), 74}}, true, mainMenuCaption(QStringLiteral("mnuACRFormatBlank")));
}

// Report 37 serves three forms in this class, told apart by MedicType: "5" here, "3" for the blank
// Part V and "2" for the standard one. Changing what the viewer does for 37 touches all three.
void MainCommands::Part4And5(const Selection &s, const CommandHost &host)
{
    // The member signs the figures printed, so the form is the selected row's claim (on the posted
    // tab too), not the claim an entry screen last made current; no row, no form. The form reads
    // the claim's whole benefit and share from the claim itself.
    const QString claim = s.tabClaim().trimmed();
    if (claim.isEmpty())
        return;
    const suite::ReportSignatory &signatory = suite::ClaimLib().Signatory;
    openView(QStringLiteral("frmView"), host,
             {{QStringLiteral("MedicType"), QStringLiteral("5")},
              {QStringLiteral("IdNum"), claim},
              {QStringLiteral("Signatory"), signatory.Name().toUpper()},
              {QStringLiteral("OffCap"), signatory.Capacity()},
              {QStringLiteral("WhatReport"), 37}},
             true, mainMenuCaption(QStringLiteral("mnuPart4and5")));
}

// Chooses the layout by today's server date, as no claim is involved in that choice. From the
// implementation date on, that day included, the second viewer prints the newer form; before it
// the older form is titled from the session's current claim, unless the site has no early Part V,
// in which case nothing opens.
void MainCommands::PartVBlank(const CommandHost &host)
{
    const shared::HospitalSettings &h = shared::hospital();
    const QString caption = mainMenuCaption(QStringLiteral("mnuPartVBlank"));
    if (h.ServerDate.date() >= h.FormsImplementationDate.date()) {
        openView(QStringLiteral("frmView2"), host, {{QStringLiteral("WhatReport"), 3}}, true, caption);
        return;
    }
    if (host.site.noEarlyPartV)
        return;
    const QString current = shared::session().CurrentIdNum;
    openView(QStringLiteral("frmView"), host,
             {{QStringLiteral("MedicType"), QStringLiteral("3")},
              {QStringLiteral("Title"), GetPTB(connection(), current)},
              {QStringLiteral("IdNum"), current},
              {QStringLiteral("WhatReport"), 37}},
             true, caption);
}

void MainCommands::PartVStandard(const Selection &s, const CommandHost &host)
{
    const QString caption = mainMenuCaption(QStringLiteral("mnuPartVStandard"));
    const QString claim = s.tabClaim();
    // Assigned before the empty test, so with no row chosen the session's current claim becomes
    // empty too. PartVBlank reads this same value for its title.
    shared::session().CurrentIdNum = claim;
    if (claim.isEmpty())
        return;
    const QDate admission = readDate(shared::GetAdmissionDate(claim));
    // Every branch needs the date: a claim without an admission prints nothing.
    if (!admission.isValid())
        return;
    const shared::HospitalSettings &h = shared::hospital();
    // The claim's admission date decides here, not today's date as in PartVBlank: a claim admitted
    // before the implementation date keeps the older form even when printed long after it.
    if (admission >= h.FormsImplementationDate.date()) {
        host.status(QStringLiteral("Generating Blank Part 4 And 5..."));
        const StatusRestore restore{host};
        if (h.IsAllowSeparatePart45) {
            openView(QStringLiteral("frmView2"), host, {{QStringLiteral("WhatReport"), 3}}, true, caption);
        } else {
            openView(QStringLiteral("PrintBlankForm"), host, {{QStringLiteral("FormType"), 4}}, true, caption);
        }
        return;
    }
    if (host.site.noEarlyPartV)
        return;
    openView(QStringLiteral("frmView"), host,
             {{QStringLiteral("MedicType"), QStringLiteral("2")},
              {QStringLiteral("Title"), GetPTB(connection(), claim)},
              {QStringLiteral("IdNum"), claim},
              {QStringLiteral("TotalPF"), QStringLiteral("0")},
              {QStringLiteral("WhatReport"), 37}},
             true, caption);
}

// Runs in a fixed order: clear the work rows for this claim and user, load them, show the report,
// clear them again. The viewer gets the same claim and user, which is how it finds the rows, so
// the second clearing has to wait until openView returns.
void MainCommands::PrintStatementOfAccounts(const Selection &s, const CommandHost &host)
{
    const QString claim = s.tabClaimWithoutPosted();
    if (claim.isEmpty())
        return;
    const QString user = employeeCode();
    db::Connection &c = connection();
    host.busy(true);
    host.status(QStringLiteral("Gathering Data..."));
    // The work rows exist only while the statement is on screen: cleared before they are
    // loaded, and again when the viewer has closed or the command failed on the way.
    struct ClearAfter {
        db::Connection &c;
        const QString &claim;
        const QString &user;
        const CommandHost &host;
        ~ClearAfter()
        {
            host.status(QString());
            // Destructors are noexcept by default, so an exception escaping from this call would
            // terminate the program, whether or not another error is already on its way up.
            try {
                c.call(QStringLiteral("Medic_ChargesClearTable"), {claim, user});
            } catch (const std::exception &) {
                // The error that ended the command is the one the clerk is shown.
            }
            host.busy(false);
        }
    };
    c.call(QStringLiteral("Medic_ChargesClearTable"), {claim, user});
    // Created before the load so that a load failing halfway is cleaned up as well. The guard
    // keeps references to claim and user, which are declared earlier and therefore outlive it.
    const ClearAfter clear{c, claim, user, host};
    // The identifier alone picks the procedure: a numeric claim is an admission, any other an
    // out-patient visit.
    c.call(isNumeric(claim) ? QStringLiteral("Medic_ChargesPatient") : QStringLiteral("Medic_ChargesPatientOP"), {claim, user});
    host.status(QStringLiteral("Generating Report"));
    openView(QStringLiteral("frmView"), host, {{QStringLiteral("WhatReport"), 1}, {QStringLiteral("IdNum"), claim}, {QStringLiteral("UserID"), user}},
             true, QStringLiteral("Statement of Accounts"));
}

// ---------------------------------------------------------------------------------------------
// Reports menu items

namespace {

// One row of the menu table. The family picks the case in printCommand, and the other fields
// matter only where that case reads them: variant becomes ReportType in families 1 to 6, and
// status is shown by family 7. Families 3, 4 and 6 pass their report code as a literal and family
// 5 passes none, so changing code in their rows alone has no effect.
struct PrintItem {
    int family;     // 1 to 8
    int code = 0;   // viewer code, or the print type of family 7
    int variant = 0;
    QString userId; // family 5: "" or "E" for the signed-in user's code
    const char *status = nullptr;
};

// Built once, on the first call, and never changed, so printCommand can keep a reference to a row.
// Fields left out of a row take the defaults above. For example, mnu_CF1_Complete is {1, 91, 2}:
// family 1 opens frmView with WhatReport 91 and ReportType 2.
const QHash<QString, PrintItem> &printItems()
{
    static const QHash<QString, PrintItem> items = {
        {QStringLiteral("mnu_SOACompleteVer1"), {2, 58, 1}},
        {QStringLiteral("mnu_SOACompleteVer2"), {2, 58, 4}},
        {QStringLiteral("mnu_SOACompleteVer3"), {2, 58, 6}},
        {QStringLiteral("mnuPHICSummaryVer1"), {3, 58, 2}},
        {QStringLiteral("mnuPHICSummaryVer2"), {3, 58, 5}},
        {QStringLiteral("mnuSOAMaternity"), {2, 58, 1}},
        {QStringLiteral("mnu_CF1_Template"), {1, 91, 1}},
        {QStringLiteral("mnu_CF1_Complete"), {1, 91, 2}},
        {QStringLiteral("mnu_CF2_Complete"), {8}},
        {QStringLiteral("mnuPPFNew"), {7, 4, 0, {}, "Generating Form II (Pre-printed)..."}},
        // The standard form already chooses its layout by the dates (type 8 is the TB-DOTS form).
        {QStringLiteral("mnuSFNew"), {7, 3, 0, {}, "Generating Form II..."}},
        {QStringLiteral("mnuMaternity"), {7, 5, 0, {}, "Generating Form II (Pre-printed)..."}},
        {QStringLiteral("mnuPPFormOld"), {7, 2, 0, {}, "Generating Form II..."}},
        {QStringLiteral("mnuStandardForm2"), {7, 1, 0, {}, "Generating Form II..."}},
        {QStringLiteral("mnuCF3MCP"), {6, 64, 3}},
        {QStringLiteral("mnuCF3NonMCP"), {6, 64, 4}},
        {QStringLiteral("mnuClaimForm3_NewPCR"), {1, 64, 6}},
        {QStringLiteral("mnuClaimForm3_NewMCP"), {1, 64, 7}},
        {QStringLiteral("mnu_CSFBlank"), {5, 86, 1, QString()}},
        {QStringLiteral("mnuCSF_Complete"), {5, 86, 2, QStringLiteral("E")}},
        {QStringLiteral("mnuCSF_123"), {2, 86, 3}},
        {QStringLiteral("mnu_CSFComplete_Preprinted"), {5, 86, 5, QStringLiteral("E")}},
        {QStringLiteral("mnuCF4Page1"), {4, 90, 1}},
        {QStringLiteral("mnuCF4Page2"), {4, 90, 2}},
        {QStringLiteral("mnu_CourseWard"), {1, 90, 3}},
        {QStringLiteral("mnu_DrugsMeds"), {1, 90, 4}},
    };
    return items;
}

const QHash<QString, MainCommands::Part> &partItems()
{
    static const QHash<QString, MainCommands::Part> items = {
        {QStringLiteral("mnuOldFormat"), MainCommands::Part::OldFormat},
        {QStringLiteral("mnuNewFormat"), MainCommands::Part::NewFormat},
        {QStringLiteral("mnuACRFormat"), MainCommands::Part::ACRComplete},
        {QStringLiteral("mnuACRPreprinted"), MainCommands::Part::ACRPreprinted},
        {QStringLiteral("mnuCSF_4"), MainCommands::Part::SignatureForm45},
    };
    return items;
}

void familyPrintForm2(const PrintItem &m, const Selection &s, const CommandHost &host, const QString &caption)
{
    if (s.tab != ListPosted) {
        // These formats print a posted claim only: say so rather than do nothing.
        ui::Prompt::message(QStringLiteral("Claim Form II prints the claim chosen in the \"5. Posted\" list. Open that list and choose the claim."),
                            caption, ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, host.parent);
        return;
    }
    const QString claim = s.cell(ListPosted, 4);
    suite::ClaimLibrary &lib = suite::ClaimLib();
    if (!lib.Open(claim))
        return;
    // The list is padded to five entries, the missing ones blank: with 3 diagnoses, i = 1 to 3 add
    // nothing and 4 and 5 are appended. This changes the list held by the shared claim library, so
    // it has to come after Open and before the form is opened.
    suite::DiagnosisList &final = lib.Diagnosis.FinalDiagnoses;
    for (int i = 1; i <= 5; ++i)
        if (final.Count() < i)
            final.Add(i, QString(), QString());
    host.status(QString::fromLatin1(m.status));
    const StatusRestore restore{host};
    TargetCall call;
    call.target = QStringLiteral("PrintForm2");
    call.parent = host.parent;
    call.caption = caption;
    call.set(QStringLiteral("IdNum"), claim.trimmed()).set(QStringLiteral("PrintType"), m.code).set(QStringLiteral("HideDoctor"), false);
    Targets::open(call);
    // Recorded after the form's opening has returned, so a claim that could not be opened, or a
    // form that failed with an exception, leaves no print record.
    lib.RecordClaimFormPrint(claim, employeeCode());
}

void familyEntryPrint(const Selection &s, const CommandHost &host)
{
    // The claim of the list showing: the computed or the posted list.
    QString claim;
    if (s.tab == ListComputed)
        claim = s.cell(ListComputed, 1);
    else if (s.tab == ListPosted)
        claim = s.cell(ListPosted, 4);
    if (claim.isEmpty())
        return;
    // Nothing happens for a claim with no readable admission date or one admitted before the ACR
    // forms took effect; an admission on the day itself passes. The session's current claim is
    // changed only after this test.
    const QDate admission = readDate(shared::GetAdmissionDate(claim));
    if (!admission.isValid() || admission < shared::hospital().ACRFormsImplementationDate.date())
        return;
    shared::session().CurrentIdNum = claim;
    TargetCall call;
    call.target = QStringLiteral("frmEntryACR");
    call.parent = host.parent;
    // Names the method to run on the entry window, so that this menu item goes to its print
    // action.
    call.method = QStringLiteral("cmdPrint_Click");
    call.set(QStringLiteral("IdNum"), claim);
    Targets::open(call);
}

} // namespace

namespace commands_detail {
const QStringList &printCommandNames()
{
    // Collected once from the two tables plus the three items printCommand compares by name. A new
    // table row is picked up by itself, but a new by-name item must be added both here and there.
    // The keys come from hashes, so the order of the list means nothing.
    static const QStringList names = [] {
        QStringList n = printItems().keys() + partItems().keys();
        n << QStringLiteral("mnuACRFormatBlank") << QStringLiteral("mnuPart4and5") << QStringLiteral("mnuPartVBlank");
        return n;
    }();
    return names;
}
} // namespace commands_detail

// Returns true when the item name is known, not when something was printed: family 2 without a
// selected claim opens nothing and still returns true. False tells the caller that the item does
// not belong to the print commands.
bool MainCommands::printCommand(const QString &item, const Selection &s, const CommandHost &host)
{
    if (const auto p = partItems().constFind(item); p != partItems().constEnd()) {
        PrintComputedPart(p.value(), s, host);
        return true;
    }
    if (item == QLatin1String("mnuACRFormatBlank")) {
        ACRBlank(host);
        return true;
    }
    if (item == QLatin1String("mnuPart4and5")) {
        Part4And5(s, host);
        return true;
    }
    if (item == QLatin1String("mnuPartVBlank")) {
        PartVBlank(host);
        return true;
    }
    const auto it = printItems().constFind(item);
    if (it == printItems().constEnd())
        return false;
    const PrintItem &m = it.value();
    const QString caption = mainMenuCaption(item);
    using Props = QVector<QPair<QString, QVariant>>;
    switch (m.family) {
    // No test for an empty claim here, unlike families 2, 3 and 4: the viewer opens even with no
    // row chosen.
    case 1: {
        // On the posted tab too the row's claim and name are taken.
        openView(QStringLiteral("frmView"), host,
                 Props{{QStringLiteral("WhatReport"), m.code},
                       {QStringLiteral("ReportType"), m.variant},
                       {QStringLiteral("UserID"), QString()},
                       {QStringLiteral("IdNum"), s.tabClaim()},
                       {QStringLiteral("PatientName"), s.tabName()}},
                 true, caption);
        break;
    }
    case 2: {
        const QString claim = s.tabClaim();
        if (claim.isEmpty())
            break;
        host.busy(true);
        host.status(QStringLiteral("Generating Report"));
        const StatusRestore restore{host};
        openView(QStringLiteral("frmView"), host,
                 Props{{QStringLiteral("WhatReport"), m.code}, {QStringLiteral("ReportType"), m.variant}, {QStringLiteral("IdNum"), claim}}, true,
                 caption);
        break;
    }
    case 3: {
        const QString claim = s.tabClaim();
        if (claim.isEmpty())
            break;
        // The only view in these commands opened with modal false, and it sets neither the status
        // text nor the busy pointer.
        openView(QStringLiteral("frmView"), host,
                 Props{{QStringLiteral("IdNum"), claim}, {QStringLiteral("WhatReport"), 58}, {QStringLiteral("ReportType"), m.variant}}, false,
                 caption);
        break;
    }
    case 4: {
        // The posted list's claim too, as the other claim form 4 items take it.
        const QString claim = s.tabClaim();
        const StatusRestore restore{host};
        if (!claim.isEmpty()) {
            host.busy(true);
            host.status(QStringLiteral("Gathering Data..."));
            openView(QStringLiteral("frmView"), host,
                     Props{{QStringLiteral("WhatReport"), 90},
                           {QStringLiteral("UserID"), employeeCode()},
                           {QStringLiteral("IdNum"), claim},
                           {QStringLiteral("ReportType"), m.variant}},
                     true, caption);
        }
        break;
    }
    case 5: {
        // The signatory window stands between the menu and the report, and receives the claim and
        // name as its Temp properties. The table's userId is a mere switch: empty for the blank
        // form, while "E" sends the signed-in user's code, never the letter itself.
        openView(QStringLiteral("frmLoadSignatory"), host,
                 Props{{QStringLiteral("TempPatientName"), s.tabName()},
                       {QStringLiteral("TempIDNum"), s.tabClaim()},
                       {QStringLiteral("UserID"), m.userId.isEmpty() ? QString() : employeeCode()},
                       {QStringLiteral("ReportType"), m.variant}},
                 true, caption);
        break;
    }
    case 6: {
        // Read from the computed list without looking at which tab is showing.
        const QString claim = s.cell(ListComputed, 1);
        if (claim.isEmpty())
            break;
        const shared::HospitalSettings &h = shared::hospital();
        // Today's server date decides, as for the blank Part V: from the implementation date on
        // the report is printed directly, before it the claim form 3 window opens with the name
        // and date taken from the same row.
        if (h.ServerDate.date() >= h.FormsImplementationDate.date()) {
            openView(QStringLiteral("frmView"), host,
                     Props{{QStringLiteral("ReportType"), m.variant}, {QStringLiteral("WhatReport"), 64}, {QStringLiteral("IdNum"), claim.trimmed()}},
                     true, caption);
        } else {
            openView(QStringLiteral("frmClaimForm3"), host,
                     Props{{QStringLiteral("IdNum"), claim.trimmed()},
                           {QStringLiteral("PatientName"), s.cell(ListComputed, 0).trimmed()},
                           {QStringLiteral("DCRDate"), s.cell(ListComputed, 3).trimmed()}},
                     true, caption);
        }
        break;
    }
    case 7: familyPrintForm2(m, s, host, caption); break;
    case 8: familyEntryPrint(s, host); break;
    default: return false;
    }
    return true;
}

} // namespace startup
