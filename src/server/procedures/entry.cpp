// Stored procedures of the claim form 2 entry screen of the current era.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/suite/MemberNumber.h"

#include <QStringList>

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

// Reads and writes the records behind the claim form 2 entry screen, through handlers that take a
// connection and a positional argument list and return a Recordset. Reads return the rows of their
// query, writes an empty Recordset. Where a claim may already have its row, the save asks exists()
// first and then runs an UPDATE or an INSERT. The confinement save takes its column order from
// confinementColumns(), and the member handlers pass the number through suite::memberNumberAsKept
// before matching it. The registrars at the end tie the handlers to procedure names, so names and
// argument positions are the contract with callers.
bool exists(Connection &c, const QString &sql, const QVariantList &params)
{
    return !c.open(sql, params).isEmpty();
}

// The confinement columns in the order of the save's 57 positions (position 1 is the claim).
const QStringList &confinementColumns()
{
    // Index i here is argument i + 1 of the save: isPatientReferred is argument 1 and
    // ReferredByHCIName, the 56th name, is argument 56. Adding, removing or moving a name shifts
    // the later values into other columns, so this list and the callers' argument order must
    // change together. The names go into the SQL text as they stand and must match the table's
    // columns, spellings such as TBDotsPackge included.
    static const QStringList cols = {
        QStringLiteral("isPatientReferred"), QStringLiteral("NameOfReferralHCI"), QStringLiteral("ReferralAddress"),
        QStringLiteral("ReferralReason"), QStringLiteral("PatientDisposition"), QStringLiteral("AccomodationType"),
        QStringLiteral("isHemoProcedure"), QStringLiteral("isPDProcedure"), QStringLiteral("isRLINACProcedure"),
        QStringLiteral("isRCOBALTProcedure"), QStringLiteral("isBTProcedure"), QStringLiteral("isBrachyProcedure"),
        QStringLiteral("isChemoProcedure"), QStringLiteral("isSDProcedure"), QStringLiteral("HemoProcedureDates"),
        QStringLiteral("PDProcedureDates"), QStringLiteral("RLINACProcedureDates"), QStringLiteral("RCOBALTProcedureDates"),
        QStringLiteral("BTProcedureDates"), QStringLiteral("BrachyProcedureDates"), QStringLiteral("ChemoProcedureDates"),
        QStringLiteral("SDProcedureDates"), QStringLiteral("ZBPCode"), QStringLiteral("ABPackageDayZero"),
        QStringLiteral("ABPackageDayThree"), QStringLiteral("ABPackageDaySeven"), QStringLiteral("ABPackageRIG"),
        QStringLiteral("ABPackageOthers"), QStringLiteral("MCPPackageFirst"), QStringLiteral("MCPPackageSecond"),
        QStringLiteral("MCPPackageThird"), QStringLiteral("MCPPackageFourth"), QStringLiteral("ENewbornCareIDON"),
        QStringLiteral("ENewbornCareEStSC"), QStringLiteral("ENewbornCareTCC"), QStringLiteral("ENewbornCareEP"),
        QStringLiteral("ENewbornCareWotN"), QStringLiteral("ENewbornCareVkA"), QStringLiteral("ENewbornCareBCGV"),
        QStringLiteral("ENewbornCareNsoMBfEBFI"), QStringLiteral("ENewbornCareHepaB"), QStringLiteral("TBDotsPackge"),
        QStringLiteral("NewbornCarePackge"), QStringLiteral("LaboratoryNumber"), QStringLiteral("LMPPackage"),
        QStringLiteral("CataractPreAuth"), QStringLiteral("LeftEyeIOLStickerNumber"), QStringLiteral("LeftEyeIOLExpiryDate"),
        QStringLiteral("RightEyeIOLStickerNumber"), QStringLiteral("RightEyeIOLExpiryDate"), QStringLiteral("NCPFilterCardNo"),
        QStringLiteral("IMRTProcedureDates"), QStringLiteral("isIMRTProcedure"), QStringLiteral("pReferredIHCPAccreCode"),
        QStringLiteral("NTPCardNo"), QStringLiteral("ReferredByHCIName")};
    return cols;
}

// Decides by prefix alone, case-sensitively, which columns are stored as 0 or 1. isIMRTProcedure
// and ENewbornCareEP are flags; IMRTProcedureDates and NewbornCarePackge are not and keep the
// value sent. A new column whose name starts with either prefix would have its value reduced to 0
// or 1.
bool isFlagColumn(const QString &c)
{
    return c.startsWith(QLatin1String("is")) || c.startsWith(QLatin1String("ENewbornCare"));
}

// Reduces a box's value to 1 or 0 through its text: "1", " 1 " and "TRUE" give 1, while other
// text, such as "2", "yes" or nothing at all, gives 0. A box left out is therefore stored as
// unticked, not as NULL.
QVariant flagValue(const QVariant &v)
{
    const QString t = db::valueText(v).trimmed();
    return (t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) ? 1 : 0;
}

// Medicare..Medic_SaveConfinementInfo: claim, then the 56 values; creates or replaces the row and
// keeps the columns it does not receive (hearing test, date of death).
Recordset saveConfinementInfo(Connection &c, const QVariantList &args)
{
    const QString id = argText(args, 0).trimmed();
    const QStringList &cols = confinementColumns();
    QVariantList values;
    for (int i = 0; i < cols.size(); ++i) {
        // value() yields an invalid variant past the end of the list instead of failing, so a
        // short argument list still fills each column: flags with 0, the others with that empty
        // variant.
        const QVariant v = args.value(i + 1);
        // The referral question is an answer, not a box: no answer stays no answer (NULL).
        const bool unanswered = cols[i] == QLatin1String("isPatientReferred") && db::valueText(v).trimmed().isEmpty();
        // The unanswered case must be tested before the flag case, because isPatientReferred also
        // carries the "is" prefix and flagValue would turn its missing answer into 0, a "no".
        values << (unanswered ? QVariant() : isFlagColumn(cols[i]) ? flagValue(v) : v);
    }
    // Both branches write the same columns from the same values. The UPDATE names just the listed
    // columns, which is how the ones the save does not receive survive; the INSERT leaves those to
    // the table's defaults.
    if (exists(c, QStringLiteral("SELECT IDNum FROM Medicare..tbMedConfinementInfo WHERE IDNum = ?"), {id})) {
        QStringList sets;
        for (const QString &col : cols)
            sets << col + QStringLiteral(" = ?");
        // The placeholders are filled by position: the SET values come first, and the claim goes
        // last for the WHERE clause. In the INSERT below the claim leads instead, since IDNum is
        // the first column there.
        QVariantList params = values;
        params << id;
        c.execute(QStringLiteral("UPDATE Medicare..tbMedConfinementInfo SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE IDNum = ?"),
                  params);
    } else {
        // One mark more than the listed columns, for IDNum: 56 names give 57 marks, matching the
        // claim plus the 56 values.
        QStringList marks(cols.size() + 1, QStringLiteral("?"));
        QVariantList params{id};
        params << values;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedConfinementInfo (IDNum, ") + cols.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                  params);
    }
    return {};
}

// Medicare..Medic_GetConfinementInfo: the claim's confinement record, the hearing test and its
// registry card number included.
Recordset getConfinementInfo(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT * FROM Medicare..tbMedConfinementInfo WHERE IDNum = ?"), {argText(args, 0).trimmed()});
}

// Medicare..Medic_SaveDiagnosis: the claim, the texts of lines 6 to 15, their codes, the texts of
// lines 16 to 20, their codes. Stores each non-empty line's text and code on its diagnosis line.
Recordset saveDiagnosis(Connection &c, const QVariantList &args)
{
    const QString id = argText(args, 0).trimmed();
    for (int n = 6; n <= 20; ++n) {
        const int descPos = n <= 15 ? 1 + (n - 6) : 21 + (n - 16);
        const int codePos = n <= 15 ? 11 + (n - 6) : 26 + (n - 16);
        const QString desc = argText(args, descPos);
        const QString code = argText(args, codePos);
        // A line is skipped when both parts are empty, so a row stored for it earlier stays as it
        // was. With one part filled, both are written, and the empty one replaces what was stored.
        if (desc.isEmpty() && code.isEmpty())
            continue;
        const QString diagId = QString::number(n);
        if (exists(c, QStringLiteral("SELECT DiagID FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"), {id, diagId}))
            c.execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET Diagnosis = ?, ICDCode = ? WHERE IDNum = ? AND DiagID = ?"),
                      {desc, code, id, diagId});
        else
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, ?, ?, ?)"),
                      {id, diagId, desc, code});
    }
    return {};
}

// Medicare..Medic_GetDiagnosis: a row when the medical records hold a final diagnosis for the claim
// (written or coded).
Recordset getDiagnosis(Connection &c, const QVariantList &args)
{
    const QString id = argText(args, 0).trimmed();
    // The callers' answer is whether a row comes back, not what it holds. UNION merges equal rows,
    // so a claim found in all three tables still gives one. The two history tables count when
    // their text is not blank; in tbMRDiagnosis the row's existence is enough.
    return c.open(QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatientHistory WHERE IDNum = ? AND COALESCE(FinalDiagnosis,'') <> '' "
                                 "UNION SELECT IDNum FROM Patient_Data..tbOutPatientHistory WHERE IDNum = ? AND COALESCE(Findings,'') <> '' "
                                 "UNION SELECT IDNum FROM Patient_Data..tbMRDiagnosis WHERE IDNum = ?"),
                  {id, id, id});
}

// A stored NULL remark comes back as empty text, while a claim without a remark row gives no row
// at all.
Recordset searchFooterRemarks(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT COALESCE(FooterRemarks,'') AS FooterRemarks FROM Medicare..tbMedFooterRemarks WHERE IDNum = ?"),
                  {argText(args, 0).trimmed()});
}

Recordset saveFooterRemarks(Connection &c, const QVariantList &args)
{
    const QString id = argText(args, 0).trimmed();
    // A claim that already has a row is updated even with empty text, which is how a remark is
    // cleared: the row stays, holding an empty remark.
    if (exists(c, QStringLiteral("SELECT IDNum FROM Medicare..tbMedFooterRemarks WHERE IDNum = ?"), {id}))
        c.execute(QStringLiteral("UPDATE Medicare..tbMedFooterRemarks SET FooterRemarks = ? WHERE IDNum = ?"), {argText(args, 1), id});
    // No remark where the claim has none stays no row.
    else if (!argText(args, 1).isEmpty())
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedFooterRemarks (IDNum, FooterRemarks) VALUES (?, ?)"), {id, argText(args, 1)});
    return {};
}


// A claim whose isPBEF is NULL gives no row, the same as an unknown claim, so callers must handle
// an empty result.
Recordset getPBEFInfo(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT COALESCE(isPBEF,'') AS isPBEF FROM Medicare..tbMedPatient WHERE IDNum = ? AND isPBEF IS NOT NULL"),
                  {argText(args, 0).trimmed()});
}

// Medicare..Medic_MemberInfo: a member of the member master with the place of its zip code.
Recordset memberInfo(Connection &c, const QVariantList &args)
{
    // The LEFT JOIN keeps a member whose zip code is blank or not in tbMedZipCode; Province is
    // then NULL. The member number is converted first, so that it is compared in the form the
    // tables hold.
    return c.open(QStringLiteral("SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, "
                                 "m.Street AS HouseStreet, m.Barangay AS Barangay, m.ZipCode AS ZipCode, z.Place AS Province, "
                                 "m.BirthDate AS BirthDate, m.EmployerNum AS EmployerNumber, m.MemberSex AS MemberSex "
                                 "FROM Medicare..tbMedMember m LEFT JOIN Medicare..tbMedZipCode z ON z.ZipCode = m.ZipCode "
                                 "WHERE m.MemberNumber = ?"),
                  {suite::memberNumberAsKept(c, argText(args, 0))});
}

// Matches the member through the same number conversion as memberInfo, so both reach the same row.
// An unknown number changes nothing, as no row is inserted.
Recordset updateMemberSex(Connection &c, const QVariantList &args)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedMember SET MemberSex = ? WHERE MemberNumber = ?"),
              {argText(args, 1).trimmed(), suite::memberNumberAsKept(c, argText(args, 0))});
    return {};
}

// Medicare..sp_Medic_UpdateQualityObjective: claim, user name, step, member number, employee code.
Recordset updateQualityObjective(Connection &c, const QVariantList &args)
{
    // Adds a new row at each call and updates none, so repeating a step leaves several rows. The
    // time comes from the connection's serverNow(), not from the caller's arguments.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedQualityObjective (IDNum, UserName, Step, MemberNumber, UserID, TransDate) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              {argText(args, 0), argText(args, 1), argText(args, 2), argText(args, 3), argText(args, 4), c.serverNow()});
    return {};
}

Recordset updatePatientFiledStatus(Connection &c, const QVariantList &args)
{
    // Any nonzero number is stored as 1, so 2 and -1 both mark the claim as filed and 0 unmarks
    // it.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isFiled = ? WHERE IDNum = ?"),
              {db::valueDouble(args.value(1)) != 0 ? 1 : 0, argText(args, 0)});
    return {};
}

// Medicare..Medic_CreateTempTable: empties the claim's charge work rows of the user.
Recordset createTempTable(Connection &c, const QVariantList &args)
{
    // Despite the procedure's name no table is created: the work table is shared, and the claim
    // and user together pick the rows to delete, leaving other users' rows for the same claim
    // alone.
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedTempCharges WHERE IDNum = ? AND UserID = ?"), {argText(args, 0), argText(args, 1)});
    return {};
}

// Medicare..Medic_AutoComputeCharges / ..OP: the claim's actual charges by category (1 room and
// board, 2 drugs, 3 x-ray/lab/others, 4 operating room) from the saved computation into the
// user's work rows.
Recordset autoComputeCharges(Connection &c, const QVariantList &args)
{
    const QString id = argText(args, 0);
    const QString user = argText(args, 1);
    // Clearing first keeps a second run from doubling the four categories. It also comes before
    // the check for a saved computation, so a claim without one ends with no work rows rather than
    // old amounts.
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedTempCharges WHERE IDNum = ? AND UserID = ?"), {id, user});
    db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(ActualRoomBoard,0) AS a1, COALESCE(ActualDrug,0) AS a2, "
                                             "COALESCE(ActualOthers,0) AS a3, COALESCE(ActualOR,0) AS a4 FROM Medicare..tbMedActual WHERE IDNum = ?"),
                              {id});
    if (rs.isEmpty())
        return {};
    // The category number also picks the column: k = 2 reads alias a2, ActualDrug, and stores it
    // as category 2. The aliases in the SELECT must therefore stay in category order. Each
    // category gets its row, even when its amount is 0.
    for (int k = 1; k <= 4; ++k)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedTempCharges (IDNum, UserID, Category, Amount) VALUES (?, ?, ?, ?)"),
                  {id, user, k, rs.money(QStringLiteral("a%1").arg(k)).toVariant()});
    return {};
}

// Medicare..Medic_GetICDDescription: the description of an ICD-10 code.
Recordset getICDDescription(Connection &c, const QVariantList &args)
{
    // Both sides are upper-cased, so a code typed as "a09" finds "A09". An unknown code gives no
    // row, and a code without a description gives empty text.
    return c.open(QStringLiteral("SELECT COALESCE(Description,'') AS Description FROM Build_File..tbIcdDiagMain WHERE UPPER(Code) = UPPER(?)"),
                  {argText(args, 0).trimmed()});
}

// The handlers have internal linkage, so other source files reach them through these
// registrations, not by function name. The objects are built during static initialization; their
// variable names need only be unique within this file, and gaps in the numbering have no effect.
const db::ProcedureRegistrar r1("Medicare..Medic_SaveConfinementInfo", &saveConfinementInfo);
const db::ProcedureRegistrar r2("Medicare..Medic_GetConfinementInfo", &getConfinementInfo);
const db::ProcedureRegistrar r3("Medicare..Medic_SaveDiagnosis", &saveDiagnosis);
const db::ProcedureRegistrar r4("Medicare..Medic_GetDiagnosis", &getDiagnosis);
const db::ProcedureRegistrar r6("Medicare..Medic_SearchFooterRemarks", &searchFooterRemarks);
const db::ProcedureRegistrar r7("Medicare..Medic_SaveFooterRemarks", &saveFooterRemarks);
const db::ProcedureRegistrar r10("Medicare..Medic_GetPBEFInfo", &getPBEFInfo);
const db::ProcedureRegistrar r12("Medicare..Medic_MemberInfo", &memberInfo);
const db::ProcedureRegistrar r13("Medicare..Medic_UpdateMemberSex", &updateMemberSex);
const db::ProcedureRegistrar r14("Medicare..sp_Medic_UpdateQualityObjective", &updateQualityObjective);
const db::ProcedureRegistrar r15("Medicare..Medic_UpdatePatientFiledStatus", &updatePatientFiledStatus);
const db::ProcedureRegistrar r16("Medicare..Medic_CreateTempTable", &createTempTable);
const db::ProcedureRegistrar r17("Medicare..Medic_AutoComputeCharges", &autoComputeCharges);
const db::ProcedureRegistrar r19("Medicare..Medic_GetICDDescription", &getICDDescription);
// The out-patient name runs the same handler as Medic_AutoComputeCharges, so a change to
// autoComputeCharges affects both.
const db::ProcedureRegistrar r18("Medicare..Medic_AutoComputeChargesOP", &autoComputeCharges);

} // namespace
