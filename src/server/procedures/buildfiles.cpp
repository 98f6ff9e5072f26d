// The procedures of the build-file windows: the operating-room and supplies lists of the charge-item
// classification, the not-covered marks of each item file, the classification's change log, and
// the doctors' accreditation lists.
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Procedures.h"
#include "platform/suite/ReferenceFileLibrary.h"

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

// The operating-room items: the other-revenue items of the operating-room section, classified as
// other-revenue items. Arguments: the search text, then optionally a page request (db::PageRequest).
Recordset buildOR(Connection &c, const QVariantList &a)
{
    const suite::ItemSource source{QStringLiteral("Build_File..tbCoOtherRevenue"), QStringLiteral("OtherRevenueID"), QStringLiteral("Description"),
                                   QStringLiteral("SectionID"), QStringLiteral("OR")};
    return suite::classifiedItems(c, source, QStringLiteral("OTH"), argText(a, 0), db::PageRequest::fromArguments(a, 1));
}

// The supplies: the central-supply items of the reference files, classified with the drugs and
// supplies. Arguments as the operating-room items.
Recordset buildSupplies(Connection &c, const QVariantList &a)
{
    const suite::ItemSource source{QStringLiteral("Build_File..tbCoReferenceItem"), QStringLiteral("ItemID"), QStringLiteral("Description"),
                                   QStringLiteral("Section"), QStringLiteral("CS")};
    return suite::classifiedItems(c, source, QStringLiteral("INV"), argText(a, 0), db::PageRequest::fromArguments(a, 1));
}

// The not-covered mark of an item file (item code, type or category code).
template <const char *Section>
Recordset markNotCovered(Connection &c, const QVariantList &a)
{
    suite::classifyItem(c, QString::fromLatin1(Section), argText(a, 0), QStringLiteral("N"), argText(a, 1));
    return {};
}

constexpr char kCT[] = "CT", kINV[] = "INV", kHS[] = "HS", kLB[] = "LB", kNU[] = "NU", kPT[] = "PT", kPA[] = "PA", kXR[] = "XR",
               kUS[] = "US", kOTH[] = "OTH", kREV[] = "REV";

// A change of an item's classification (item code, section code, employee code, remarks), stamped
// with the server's time and the item's description as it stands.
Recordset insertBuildFileLog(Connection &c, const QVariantList &a)
{
    const QString code = argText(a, 0).trimmed();
    const QVariant description = c.scalar(QStringLiteral("SELECT COALESCE((SELECT MIN(Description) FROM Build_File..tbCoReferenceItem WHERE ItemID = ?), "
                                                         "(SELECT MIN(Description) FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = ?), "
                                                         "(SELECT MIN(ItemName) FROM Build_File..tbcoRevenueCode WHERE RevenueID = ?))"),
                                          {code, code, code});
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs_BuildFile (Code, SectionID, Description, UserID, Remarks, TransDate) VALUES (?, ?, ?, ?, ?, ?)"),
              {code, argText(a, 1).trimmed(), description.isNull() ? QVariant(QString()) : description, argText(a, 2).trimmed(), argText(a, 3),
               c.serverNow()});
    return {};
}

// The changes of a section (value, section code, mode "1" by employee number or "2" on the day
// "mm/dd/yyyy"): Code, Description, Change Date, User Name, Remarks, oldest first. A section is
// the code its rows were logged under; the Others ("OT") also take the rows of other-revenue
// items, whatever section they were logged under, and those of the operating room ("OR"); the
// revenue centres ("RC") take the rows logged under the item's own code, which no other section
// shows.
Recordset getBuildFileLog(Connection &c, const QVariantList &a)
{
    const QString value = argText(a, 0).trimmed();
    const QString section = argText(a, 1).trimmed();
    const QString mode = argText(a, 2).trimmed();
    Recordset out({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Change Date"), QStringLiteral("User Name"),
                   QStringLiteral("Remarks")});
    QString where;
    QVariantList params;
    if (section == QLatin1String("OT")) {
        where = QStringLiteral("(l.SectionID IN ('OT', 'OR') OR l.Code IN (SELECT OtherRevenueID FROM Build_File..tbCoOtherRevenue))");
    } else if (section == QLatin1String("RC")) {
        where = QStringLiteral("(l.SectionID = 'RC' OR l.SectionID = l.Code)");
    } else {
        where = QStringLiteral("l.SectionID = ? AND l.SectionID <> l.Code");
        params << section;
    }
    if (mode == QLatin1String("1")) {
        where += QStringLiteral(" AND l.UserID = ?");
        params << value;
    } else if (mode == QLatin1String("2")) {
        const QDate day = QDate::fromString(value, QStringLiteral("MM/dd/yyyy"));
        if (!day.isValid())
            return out;
        where += QStringLiteral(" AND l.TransDate >= ? AND l.TransDate < ?");
        params << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(1), QTime(0, 0));
    } else {
        return out;
    }
    const Recordset rs = c.open(QStringLiteral("SELECT l.Code, l.Description, l.TransDate, l.UserID, p.LastName, p.FirstName, l.Remarks "
                                               "FROM Medicare..tbMedLogs_BuildFile l LEFT OUTER JOIN Password..tbpasswordmain p ON p.EmployeeId = l.UserID "
                                               "WHERE %1 ORDER BY l.TransDate, l.LogID")
                                    .arg(where),
                                params);
    for (const QVariantList &r : rs.rows()) {
        const QString last = r[4].toString().trimmed(), first = r[5].toString().trimmed();
        QString name = last.isEmpty() ? first : (first.isEmpty() ? last : last + QStringLiteral(", ") + first);
        if (name.isEmpty())
            name = r[3].toString();
        const QDateTime when = db::toDateTime(r[2]);
        out.addRow({r[0], r[1], when.isValid() ? when.date().toString(QStringLiteral("MM/dd/yyyy")) : QString(), name, r[6]});
    }
    return out;
}

const char *const kDoctorName = "TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, ''))";

// The doctors (search text, mode "Code": by the start of the code; "Name": by the start of
// "LAST, FIRST MIDDLE"; empty: by either): Code, Doctor's Name, Accreditation No., Valid Until,
// Specialization, by name.
Recordset loadDoctors(Connection &c, const QVariantList &a)
{
    const QString text = argText(a, 0).trimmed();
    const QString mode = argText(a, 1).trimmed();
    const QString pattern = db::likeLiteral(text) + QLatin1Char('%');
    const QString byCode = QStringLiteral("UPPER(d.DoctorID) LIKE UPPER(?) ESCAPE '\\'");
    const QString byName = QStringLiteral("UPPER(%1) LIKE UPPER(?) ESCAPE '\\'").arg(QLatin1String(kDoctorName));
    QString where;
    QVariantList params;
    if (mode == QLatin1String("Code")) {
        where = byCode;
        params << pattern;
    } else if (mode == QLatin1String("Name")) {
        where = byName;
        params << pattern;
    } else {
        where = QStringLiteral("(%1 OR %2)").arg(byCode, byName);
        params << pattern << pattern;
    }
    const Recordset rs = c.open(QStringLiteral("SELECT d.DoctorID, %1 AS DocName, COALESCE(d.PhilHealthNum, '') AS PHICNum, d.PHICExpireDate, "
                                               "COALESCE(d.Specialization, '') AS Specialization FROM Build_File..tbcoDoctor d "
                                               "WHERE d.DoctorID IS NOT NULL AND %2 ORDER BY DocName, d.DoctorID")
                                    .arg(QLatin1String(kDoctorName), where),
                                params);
    Recordset out({QStringLiteral("Code"), QStringLiteral("Doctor's Name"), QStringLiteral("Accreditation No."), QStringLiteral("Valid Until"),
                   QStringLiteral("Specialization")});
    for (const QVariantList &r : rs.rows()) {
        const QDateTime until = db::toDateTime(r[3].toString().trimmed());
        const bool shown = until.isValid() && until.date().year() > 1900;
        out.addRow({r[0], r[1], r[2], shown ? until.date().toString(QStringLiteral("MM/dd/yyyy")) : QString(), r[4]});
    }
    return out;
}

// One doctor by code: PHICNum, PHICValidTo, PHICValidFrom (dates; NULL when the stored text is
// not a date), DocName, Specialization, code.
Recordset loadDoctorsInfo(Connection &c, const QVariantList &a)
{
    const Recordset rs = c.open(QStringLiteral("SELECT d.DoctorID, %1 AS DocName, COALESCE(d.PhilHealthNum, '') AS PHICNum, d.PHICValidFrom, "
                                               "d.PHICExpireDate, COALESCE(d.Specialization, '') AS Specialization FROM Build_File..tbcoDoctor d "
                                               "WHERE d.DoctorID = DoctorFileCode(?)")
                                    .arg(QLatin1String(kDoctorName)),
                                {argText(a, 0).trimmed()});
    Recordset out({QStringLiteral("PHICNum"), QStringLiteral("PHICValidTo"), QStringLiteral("PHICValidFrom"), QStringLiteral("DocName"),
                   QStringLiteral("Specialization"), QStringLiteral("code")});
    auto date = [](const QVariant &v) {
        const QDateTime dt = db::toDateTime(v.toString().trimmed());
        return dt.isValid() ? QVariant(dt.date()) : QVariant(QMetaType(QMetaType::QDate));
    };
    for (const QVariantList &r : rs.rows())
        out.addRow({r[2], date(r[4]), date(r[3]), r[1], r[5], r[0]});
    return out;
}

const db::ProcedureRegistrar kBuildOR("Medicare..MedicBuild_OR", &buildOR);
const db::ProcedureRegistrar kBuildSupplies("Medicare..MedicBuild_Supplies", &buildSupplies);
const db::ProcedureRegistrar kCTScan("MedicUpdate_CTScanNonMed", &markNotCovered<kCT>);
const db::ProcedureRegistrar kDrugs("MedicUpdate_DrugsSuppliesNonMed", &markNotCovered<kINV>);
const db::ProcedureRegistrar kHeart("MedicUpdate_HeartStationNonMed", &markNotCovered<kHS>);
const db::ProcedureRegistrar kLab("MedicUpdate_LaboratoryNonMed", &markNotCovered<kLB>);
const db::ProcedureRegistrar kNuclear("MedicUpdate_NuclearNOnMed", &markNotCovered<kNU>);
const db::ProcedureRegistrar kTherapy("MedicUpdate_PTNonMed", &markNotCovered<kPT>);
const db::ProcedureRegistrar kRespiratory("MedicUpdate_RespiratoryNonMed", &markNotCovered<kPA>);
const db::ProcedureRegistrar kXray("MedicUpdate_XrayNonMed", &markNotCovered<kXR>);
const db::ProcedureRegistrar kUltrasound("MedicUpdate_UltrasoundNonMed", &markNotCovered<kUS>);
const db::ProcedureRegistrar kOthers("MedicUpdate_OthersNonMed", &markNotCovered<kOTH>);
const db::ProcedureRegistrar kRevenue("MedicUpdate_RevenueCentersNonMed", &markNotCovered<kREV>);
const db::ProcedureRegistrar kInsertLog("Medicare..Medic_InsertBuildFileLog", &insertBuildFileLog);
const db::ProcedureRegistrar kGetLog("Medicare..Medic_GetBuildFileLog", &getBuildFileLog);
const db::ProcedureRegistrar kLoadDoctors("Medicare..Medic_LoadDoctors", &loadDoctors);
const db::ProcedureRegistrar kLoadDoctorsInfo("Medicare..Medic_LoadDoctorsInfo", &loadDoctorsInfo);

} // namespace
