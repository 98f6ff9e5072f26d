// Stored procedures of a claim's attending doctors: the claim's doctor rows, the computation's
// doctor lines and fees, the doctors' order, the out-patient service dates and the fee note.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/DoctorFee.h"
#include "platform/db/Procedures.h"
#include "platform/suite/PaidDoctors.h"
#include "shared/DoctorGridLayouts.h"

#include <QRegularExpression>

namespace {
using db::argMoney;
using db::argInt;
using db::argText;
using db::Connection;
using db::Recordset;

// "P2" -> "P", "OB4" -> "OB": the role of a slot code.
QString baseType(const QString &docType)
{
    QString t = docType.trimmed();
    while (!t.isEmpty() && t.back().isDigit())
        t.chop(1);
    return t;
}

QString roleName(const QString &docType)
{
    const QString t = baseType(docType);
    if (t == QLatin1String("P"))
        return QStringLiteral("Physician");
    if (t == QLatin1String("S"))
        return QStringLiteral("Surgeon");
    if (t == QLatin1String("A"))
        return QStringLiteral("Anesthesiologist");
    if (t == QLatin1String("C"))
        return QStringLiteral("Cardiologist");
    if (t == QLatin1String("OB"))
        return QStringLiteral("Obstetrician");
    if (t == QLatin1String("PD"))
        return QStringLiteral("Pediatrician");
    if (t == QLatin1String("R"))
        return QStringLiteral("Referral");
    return {};
}

// The doctor master's display name: "Last, First Middle".
const char *kDoctorName =
    "TRIM(COALESCE(d.LastName,'') || ', ' || COALESCE(d.FirstName,'') || ' ' || COALESCE(d.MiddleName,''))";

QString cleanName(const QString &name)
{
    QString n = name.simplified();
    if (n == QLatin1String(","))
        return {};
    if (n.startsWith(QLatin1String(", ")))
        n = n.mid(2);
    if (n.endsWith(QLatin1Char(',')))
        n.chop(1);
    return n;
}

// A doctor saved again on his own stored line keeps the name the line holds (the doctor master's
// only where it holds none) and the date performed with its time of day where the grid, which
// shows the day alone, shows the same day (an unset date and none read alike).
void keepStoredLine(const Recordset &line, QString &name, QVariant &performed)
{
    const QString storedName = line.text("DoctorName").trimmed();
    if (!storedName.isEmpty())
        name = line.text("DoctorName");
    auto day = [](const QDateTime &t) { return t.isValid() && t.date().year() > 1900 ? t.date() : QDate(); };
    const QVariant stored = line.value(QStringLiteral("DatePerformed"));
    if (day(db::toDateTime(stored)) == day(db::toDateTime(performed)))
        performed = stored;
}

// The claim's stored doctor rows: 'ALL' or the rows of one role ('P' gives P, P2, P3, P4).
Recordset medicDoctorInfo(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0);
    const QString role = argText(args, 1).trimmed();
    const Recordset rows = c.open(QStringLiteral("SELECT m.DocType, m.DocCode, %1 AS DoctorName, m.ActualPF, m.MedicarePF, m.PatientPF, "
                                                 "m.ServicePerformed, m.DatePerformed, d.TinNumber, d.PhilHealthNum, m.DoctorName AS StoredName "
                                                 "FROM Medicare..tbMedDoctors m LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = DoctorFileCode(m.DocCode) "
                                                 "WHERE m.IDNum = ? ORDER BY m.OrderNum, m.DocType")
                                      .arg(QLatin1String(kDoctorName)),
                                  {idNum});
    Recordset out({QStringLiteral("Specialization"), QStringLiteral("DocType"), QStringLiteral("DocCode"), QStringLiteral("DoctorName"),
                   QStringLiteral("ActualPF"), QStringLiteral("MedicarePF"), QStringLiteral("PatientPF"), QStringLiteral("ServicePerformed"),
                   QStringLiteral("DatePerformed"), QStringLiteral("TinNumber"), QStringLiteral("PHICNumber")});
    for (const QVariantList &r : rows.rows()) {
        const QString type = db::valueText(r[0]).trimmed();
        if (role.compare(QLatin1String("ALL"), Qt::CaseInsensitive) != 0 && baseType(type) != role)
            continue;
        QDateTime performed = db::toDateTime(r[7]);
        if (!performed.isValid())
            performed = db::unsetDateTime();
        QString name = cleanName(db::valueText(r[2]));
        if (name.isEmpty())
            name = db::valueText(r[10]).trimmed();
        // the fees as entered (an actual fee of 0.00: none), the patient's share as forms read it
        const shared::Money actual = shared::Money::fromVariant(r[3]), philHealth = shared::Money::fromVariant(r[4]);
        out.addRow({roleName(type), type, db::valueText(r[1]), name, actual.toVariant(), philHealth.toVariant(),
                    shared::doctorFee(actual, philHealth, shared::Money::fromVariant(r[5])).patient.toVariant(), db::valueText(r[6]), performed,
                    db::valueText(r[8]), db::valueText(r[9])});
    }
    return out;
}

// One doctor row of a claim, as the entry screen's doctors grid sends it.
// Arguments: claim, doctor code, services, date performed (a date, or text as typed), actual,
// PhilHealth and patient fees, order number, type code ("P", "S", ...). The row is stored with
// the slot of its rank among the claim's doctors of that role ("P", "P2", "P3", ...), as the
// claim object keeps them.
Recordset medicSaveDoctors(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0);
    const QString code = argText(args, 1);
    const QString base = baseType(argText(args, 8));
    const int order = argInt(args, 7);
    QDateTime performed = db::toDateTime(args.value(3));
    if (!performed.isValid())
        performed = db::unsetDateTime();
    const Recordset existing = c.open(QStringLiteral("SELECT DocCode, DocType, OrderNum FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {idNum});
    QString docType;
    QStringList taken;
    for (const QVariantList &r : existing.rows()) {
        const QString t = db::valueText(r[1]).trimmed();
        if (db::valueText(r[0]) == code && int(db::valueDouble(r[2])) == order && baseType(t) == base)
            docType = t;
        else if (baseType(t) == base)
            taken << t;
    }
    if (docType.isEmpty()) {
        for (int rank = 1; docType.isEmpty(); ++rank) {
            const QString candidate = rank == 1 ? base : base + QString::number(rank);
            if (!taken.contains(candidate))
                docType = candidate;
        }
    }
    QString name = cleanName(db::valueText(c.scalar(QStringLiteral("SELECT %1 FROM Build_File..tbCoDoctor d WHERE d.DoctorID = DoctorFileCode(?)").arg(QLatin1String(kDoctorName)),
                                                    {code.trimmed()})));
    QVariant when = performed;
    const Recordset same = c.open(QStringLiteral("SELECT DoctorName, DatePerformed FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ? AND OrderNum = ?"),
                                  {idNum, code, order});
    if (!same.isEmpty())
        keepStoredLine(same, name, when);
    const QVariantList values{argText(args, 2),           when,  argMoney(args, 4).toVariant(), argMoney(args, 5).toVariant(),
                              argMoney(args, 6).toVariant(), order, docType,                       name};
    const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET ServicePerformed = ?, DatePerformed = ?, ActualPF = ?, "
                                           "MedicarePF = ?, PatientPF = ?, OrderNum = ?, DocType = ?, DoctorName = ? "
                                           "WHERE IDNum = ? AND DocCode = ? AND OrderNum = ?"),
                            values + QVariantList{idNum, code, order});
    if (n == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (ServicePerformed, DatePerformed, ActualPF, MedicarePF, PatientPF, OrderNum, "
                                 "DocType, DoctorName, IDNum, DocCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  values + QVariantList{idNum, code});
    return {};
}

// The fixed-row doctors grid that saved a claim's rows: the one of the claim's generation of
// forms, by its admission date (in-patient, out-patient or direct-filing row, the first found)
// and the hospital's forms dates. A claim without an admission date uses the current grid.
const shared::DoctorGridLayout &doctorGridOfClaim(Connection &c, const QString &idNum)
{
    const Recordset adm = c.open(QStringLiteral("SELECT AdmDate, 1 AS src FROM Patient_Data..tbPatient WHERE IDNum = ? "
                                                "UNION ALL SELECT AdmDate, 2 AS src FROM Patient_Data..tbOutPatient WHERE IDNum = ? "
                                                "UNION ALL SELECT AdmDate, 3 AS src FROM Medicare..tbMedPatient WHERE IDNum = ? ORDER BY src"),
                                 {idNum, idNum, idNum});
    QDate admission;
    for (const QVariantList &r : adm.rows()) {
        admission = db::toDateTime(r.value(0)).date();
        if (admission.isValid())
            break;
    }
    if (!admission.isValid())
        return shared::currentDoctorGrid();
    const Recordset dates = c.open(QStringLiteral("SELECT FormsImplementationDate, ACRFormsImplementationDate FROM Medicare..tbMedHospital LIMIT 1"));
    if (dates.rows().isEmpty())
        return shared::currentDoctorGrid();
    const QVariantList &d = dates.rows().first();
    return shared::doctorGridLayout(shared::formsEra(admission, db::toDateTime(d.value(0)).date(), db::toDateTime(d.value(1)).date()));
}

// One row of a role of the fixed-row doctors grid: claim, doctor code, services, date performed,
// actual, PhilHealth and patient fees, grid row. The row's slot holds the doctor; a row without
// a doctor removes the slot's doctor from the claim. A slot whose doctor has a recorded payment
// keeps him (suite::PaidDoctorError).
Recordset saveRoleRow(Connection &c, const QVariantList &args, const QString &base)
{
    const QString idNum = argText(args, 0);
    const QString code = argText(args, 1).trimmed();
    const int row = argInt(args, 7);
    const QString slot = doctorGridOfClaim(c, idNum).docType(row);
    if (slot.isEmpty() || baseType(slot) != base)
        throw db::Error(QStringLiteral("Row %1 of the doctors grid is not a %2 row.").arg(row).arg(roleName(base)));
    // A paid doctor's line is neither emptied nor given to another doctor.
    suite::refuseGivingAwayPaidSlot(c, idNum, slot, code);
    if (code.isEmpty()) {
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocType = ?"), {idNum, slot});
        return {};
    }
    QDateTime performed = db::toDateTime(args.value(3));
    if (!performed.isValid())
        performed = db::unsetDateTime();
    QString name = cleanName(db::valueText(c.scalar(QStringLiteral("SELECT %1 FROM Build_File..tbCoDoctor d WHERE d.DoctorID = DoctorFileCode(?)").arg(QLatin1String(kDoctorName)),
                                                    {code})));
    QVariant when = performed;
    const Recordset same = c.open(QStringLiteral("SELECT DoctorName, DatePerformed FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocType = ? AND DocCode = ?"),
                                  {idNum, slot, code});
    if (!same.isEmpty())
        keepStoredLine(same, name, when);
    const QVariantList values{code, name, argText(args, 2), when, argMoney(args, 4).toVariant(), argMoney(args, 5).toVariant(),
                              argMoney(args, 6).toVariant()};
    const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET DocCode = ?, DoctorName = ?, ServicePerformed = ?, DatePerformed = ?, "
                                           "ActualPF = ?, MedicarePF = ?, PatientPF = ? WHERE IDNum = ? AND DocType = ?"),
                            values + QVariantList{idNum, slot});
    if (n == 0) {
        const int order = int(db::valueDouble(c.scalar(QStringLiteral("SELECT COALESCE(MAX(OrderNum), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {idNum}))) + 1;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (DocCode, DoctorName, ServicePerformed, DatePerformed, ActualPF, MedicarePF, "
                                 "PatientPF, IDNum, DocType, OrderNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  values + QVariantList{idNum, slot, order});
    }
    return {};
}

Recordset medicSavePhysicianInfo(Connection &c, const QVariantList &args) { return saveRoleRow(c, args, QStringLiteral("P")); }
Recordset medicSaveSurgeonInfo(Connection &c, const QVariantList &args) { return saveRoleRow(c, args, QStringLiteral("S")); }
Recordset medicSaveCardiologistInfo(Connection &c, const QVariantList &args) { return saveRoleRow(c, args, QStringLiteral("C")); }
Recordset medicSaveAnesthesiologistInfo(Connection &c, const QVariantList &args) { return saveRoleRow(c, args, QStringLiteral("A")); }
Recordset medicSaveObstetricianInfo(Connection &c, const QVariantList &args) { return saveRoleRow(c, args, QStringLiteral("OB")); }
Recordset medicSavePediatricianInfo(Connection &c, const QVariantList &args) { return saveRoleRow(c, args, QStringLiteral("PD")); }

// The professional fees of the claim's benefit computation, one row per doctor line; after the
// patient's part, the fee's share under the first and the second case rate (from the line's
// case-rate split, 0 without one) and the role tag as stored.
Recordset medicGetDoctorPF(Connection &c, const QVariantList &args)
{
    const Recordset rows = c.open(QStringLiteral("SELECT a.DocType, a.DoctorID, %1 AS DoctorName, COALESCE(a.ActualPF,0) AS Amount, "
                                                 "COALESCE(a.MedicarePF,0) AS Medicare, "
                                                 "(SELECT COALESCE(SUM(p.FirstCase),0) FROM Medicare..tbMedActualDoctor_Package p WHERE p.IDNum = a.IDNum "
                                                 "AND p.DoctorID = a.DoctorID AND COALESCE(p.DocType,'') = COALESCE(a.DocType,'')) AS FirstCase, "
                                                 "(SELECT COALESCE(SUM(p.SecondCase),0) FROM Medicare..tbMedActualDoctor_Package p WHERE p.IDNum = a.IDNum "
                                                 "AND p.DoctorID = a.DoctorID AND COALESCE(p.DocType,'') = COALESCE(a.DocType,'')) AS SecondCase "
                                                 "FROM Medicare..tbMedActualDoctor a "
                                                 "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = DoctorFileCode(a.DoctorID) WHERE a.IDNum = ? ORDER BY a.OrderNum, a.DocType")
                                      .arg(QLatin1String(kDoctorName)),
                                  {argText(args, 0)});
    Recordset out({QStringLiteral("Specialization"), QStringLiteral("DoctorID"), QStringLiteral("DoctorName"), QStringLiteral("Amount"),
                   QStringLiteral("Medicare"), QStringLiteral("Patient"), QStringLiteral("FirstCase"), QStringLiteral("SecondCase"),
                   QStringLiteral("DocType")});
    for (const QVariantList &r : rows.rows()) {
        const shared::Money amount = shared::Money::fromVariant(r[3]);
        const shared::Money medicare = shared::Money::fromVariant(r[4]);
        // the actual fee as entered (0.00: none), the patient's part as forms read it
        out.addRow({roleName(db::valueText(r[0])), db::valueText(r[1]), cleanName(db::valueText(r[2])), amount.toVariant(), medicare.toVariant(),
                    shared::computedDoctorFee(amount, medicare).patient.toVariant(), shared::Money::fromVariant(r[5]).toVariant(), shared::Money::fromVariant(r[6]).toVariant(),
                    db::valueText(r[0])});
    }
    return out;
}

Recordset feeOf(Connection &c, const QVariantList &args, const char *column)
{
    const Recordset rs = c.open(QStringLiteral("SELECT SUM(COALESCE(%1,0)) AS Amount, COUNT(*) AS n FROM Medicare..tbMedActualDoctor "
                                               "WHERE IDNum = ? AND DoctorID = ?")
                                    .arg(QLatin1String(column)),
                                {argText(args, 0), argText(args, 1)});
    Recordset out({QStringLiteral("Amount")});
    if (rs.toInt("n") > 0)
        out.addRow({rs.money(QStringLiteral("Amount")).toVariant()});
    return out;
}

Recordset medicGetPF(Connection &c, const QVariantList &args) { return feeOf(c, args, "ActualPF"); }
Recordset medicGetMedicarePF(Connection &c, const QVariantList &args) { return feeOf(c, args, "MedicarePF"); }

Recordset medicListActualDoctor(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT DocType, DoctorID, ActualPF, MedicarePF FROM Medicare..tbMedActualDoctor WHERE IDNum = ? "
                                 "ORDER BY OrderNum, DocType"),
                  {argText(args, 0)});
}

// The doctors of a claim with their order numbers, for the doctor order dialog.
Recordset medicGetDoctorType(Connection &c, const QVariantList &args)
{
    const Recordset rows = c.open(QStringLiteral("SELECT a.DoctorID, %1 AS DoctorName, COALESCE(a.ActualPF,0) AS Amount, "
                                                 "COALESCE(a.MedicarePF,0) AS Medicare, a.OrderNum FROM Medicare..tbMedActualDoctor a "
                                                 "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = DoctorFileCode(a.DoctorID) WHERE a.IDNum = ? ORDER BY a.OrderNum, a.DocType")
                                      .arg(QLatin1String(kDoctorName)),
                                  {argText(args, 0)});
    Recordset out({QStringLiteral("DoctorID"), QStringLiteral("DoctorName"), QStringLiteral("Amount"), QStringLiteral("Medicare"),
                   QStringLiteral("OrderNum")});
    for (const QVariantList &r : rows.rows())
        out.addRow({db::valueText(r[0]), cleanName(db::valueText(r[1])), shared::Money::fromVariant(r[2]).text(),
                    shared::Money::fromVariant(r[3]).text(), QString::number(db::valueDouble(r[4]), 'f', 0)});
    return out;
}

Recordset medicUpdateDoctorType(Connection &c, const QVariantList &args)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActualDoctor SET DocType = ?, OrderNum = ? WHERE IDNum = ? AND DoctorID = ?"),
              {argText(args, 2).trimmed(), argInt(args, 3), argText(args, 0), argText(args, 1).trimmed()});
    return {};
}

// One out-patient service date: claim, date text, row number, doctor code, patient type.
Recordset medicSaveOPServices(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0);
    const QString date = argText(args, 1);
    const int order = argInt(args, 2);
    const QString doc = argText(args, 3);
    const int group = argInt(args, 4);
    const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedicOutDischarges SET DateDischarges = ?, GroupNum = ? "
                                           "WHERE IDNum = ? AND DocID = ? AND OrderNum = ?"),
                            {date, group, idNum, doc, order});
    if (n == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedicOutDischarges (IDNum, DocID, DateDischarges, OrderNum, GroupNum) VALUES (?, ?, ?, ?, ?)"),
                  {idNum, doc, date, order, group});
    return {};
}

Recordset medicGetDoctorsFee(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT COALESCE(MedicalFees,'') AS MedicalFees FROM Medicare..tbMedDoctorsFee WHERE IDNum = ?"), {argText(args, 0)});
}

const db::ProcedureRegistrar r1("Medicare..Medic_DoctorInfo", &medicDoctorInfo);
const db::ProcedureRegistrar r2("Medicare..Medic_SaveDoctors", &medicSaveDoctors);
const db::ProcedureRegistrar r3("Medicare..Medic_GetDoctorPF", &medicGetDoctorPF);
const db::ProcedureRegistrar r4("Medicare..Medic_GetPF", &medicGetPF);
const db::ProcedureRegistrar r5("Medicare..Medic_GetMedicarePF", &medicGetMedicarePF);
const db::ProcedureRegistrar r6("Medicare..Medic_ListActualDoctor", &medicListActualDoctor);
const db::ProcedureRegistrar r7("Medicare..Medic_GetDoctorType", &medicGetDoctorType);
const db::ProcedureRegistrar r8("Medicare..Medic_UpdateDoctorType", &medicUpdateDoctorType);
const db::ProcedureRegistrar r9("Medicare..Medic_SaveOPServices", &medicSaveOPServices);
const db::ProcedureRegistrar r10("Medicare..Medic_GetDoctorsFee", &medicGetDoctorsFee);
const db::ProcedureRegistrar r11("Medicare..Medic_SavePhysicianInfo", &medicSavePhysicianInfo);
const db::ProcedureRegistrar r12("Medicare..Medic_SaveSurgeonInfo", &medicSaveSurgeonInfo);
const db::ProcedureRegistrar r13("Medicare..Medic_SaveCardiologistInfo", &medicSaveCardiologistInfo);
const db::ProcedureRegistrar r14("Medicare..Medic_SaveAnesthesiologistInfo", &medicSaveAnesthesiologistInfo);
const db::ProcedureRegistrar r15("Medicare..Medic_SaveObstetricianInfo", &medicSaveObstetricianInfo);
const db::ProcedureRegistrar r16("Medicare..Medic_SavePediatricianInfo", &medicSavePediatricianInfo);
} // namespace
