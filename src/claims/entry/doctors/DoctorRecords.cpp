/*
 * Loads one role's doctors for a claim into numbered entries and serves them through checked
 * access. The caller sets the claim number, loads, tests the result and then reads from 1 to
 * count(). Failures leave as DoctorRecordError carrying the role's name. The five accessors at the
 * end each hand out one program-wide record, so a load through one replaces what other users of
 * that role see.
 */
#include "claims/entry/doctors/DoctorRecords.h"

namespace claims::doctors {

const DoctorRoleRecord::Entry &DoctorRoleRecord::at(short i) const
{
    // Index 0 passes and gives the blank entry that load() does not fill. An index between count()
    // and 5 is not refused either, and may show a doctor of an earlier load.
    if (i < 0 || i > 5)
        throw DoctorRecordError(DoctorRecordError::Kind::IndexOutOfRange, source_, QStringLiteral("Subscript out of range"));
    return entries_[size_t(i)];
}

db::Connection &DoctorRoleRecord::programConnection() const
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw DoctorRecordError(DoctorRecordError::Kind::Database, source_, QStringLiteral("There is no database connection."));
    return *c;
}

bool DoctorRoleRecord::load(db::Connection &c)
{
    db::Recordset rs;
    try {
        rs = c.call(QStringLiteral("Medicare..Medic_DoctorInfo"), {idNum_, roleCode_});
    } catch (const db::Error &e) {
        throw DoctorRecordError(DoctorRecordError::Kind::Database, source_, e.message());
    }
    // Leaves before anything is changed, so the previous claim's doctors remain readable; callers
    // must test the result.
    if (rs.RecordCount() <= 0)
        return false;
    // Entries past the new count are not cleared, so count() is the limit for readers.
    count_ = short(rs.RecordCount());
    static const char *columns[] = {"DocCode", "DoctorName", "ServicePerformed", "DatePerformed", "ActualPF",
                                    "MedicarePF", "PatientPF", "TinNumber", "PHICNumber"};
    short n = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        ++n;
        // A sixth row raises the error after five entries have been filled, and count() already
        // holds the full number of rows. After an error the record needs a new successful load
        // before it is read.
        if (n > 5)
            throw DoctorRecordError(DoctorRecordError::Kind::IndexOutOfRange, source_, QStringLiteral("Subscript out of range"));
        // Checked before the entry is touched, so a row with a null leaves its own entry
        // unchanged. DocType is not among the checked columns.
        for (const char *col : columns)
            if (rs.isNull(QLatin1String(col)))
                throw DoctorRecordError(DoctorRecordError::Kind::InvalidNull, source_, QStringLiteral("Invalid use of Null"));
        Entry &e = entries_[size_t(n)];
        e.docType = rs.text("DocType").trimmed();
        e.docCode = rs.text("DocCode");
        e.docName = rs.text("DoctorName");
        e.services = rs.text("ServicePerformed");
        e.datePerformed = rs.toDate("DatePerformed");
        e.actual = rs.money("ActualPF");
        e.medicare = rs.money("MedicarePF");
        e.patient = rs.money("PatientPF");
        e.tin = rs.text("TinNumber");
        e.phic = rs.text("PHICNumber");
    }
    return true;
}

// Created on first use and kept until the program ends, with its last claim's doctors still in it.
clsPhysician &Physicians()
{
    static clsPhysician r;
    return r;
}
clsAnesthesiologist &Anesthesiologists()
{
    static clsAnesthesiologist r;
    return r;
}
clsCardiologist &Cardiologists()
{
    static clsCardiologist r;
    return r;
}
clsObstetrician &Obstetricians()
{
    static clsObstetrician r;
    return r;
}
clsPediatrician &Pediatricians()
{
    static clsPediatrician r;
    return r;
}

} // namespace claims::doctors
