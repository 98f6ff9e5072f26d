/*
 * Decides whether a doctor's PhilHealth accreditation covers a claim, holding his validity period
 * first against the patient's admission and then against today. The two ends of the period arrive
 * as text and are parsed only after the empty and placeholder values are sorted out. The checks
 * run in a fixed order, and the first that fails settles the outcome. The caller gets only that
 * outcome; no doctor is taken off a grid here.
 */
#include "claims/entry/form1/Accreditation.h"

#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/DoctorLookups.h"

namespace claims::form1 {

AdmissionDate admissionDateOf(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // The last character picks the table: "1024" is looked up in tbPatient, "1024B" or a blank id
    // in tbOutPatient.
    const bool admission = !id.isEmpty() && id.back().isDigit();
    const db::Recordset rs = c.open(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?")
                                        .arg(admission ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient")),
                                    {id});
    AdmissionDate a;
    if (rs.isEmpty())
        return a;
    // Set before the date is examined, so that a caller can tell a patient with an unusable date
    // (found, when invalid) from an id that has no row.
    a.found = true;
    const QDateTime d = db::toDateTime(rs.value("AdmDate"));
    // 30 December 1899 is day zero of OLE dates, and unsetDate() also stands for no date; a value
    // on or before either leaves when invalid.
    if (d.isValid() && d.date() > QDate(1899, 12, 30) && d.date() > db::unsetDate())
        a.when = d;
    return a;
}

AccreditationOutcome checkDoctorAccreditation(db::Connection &c, const QString &idNum, const QString &doctorCode, const QString &doctorName,
                                              const QDate &today)
{
    using ui::Prompt;
    const QString reminders = QStringLiteral("REMINDERS!!");
    const AdmissionDate adm = admissionDateOf(c, idNum);
    // An id without a row keeps this day as its admission, so a period that starts later is
    // reported below as not covering the confinement.
    QDateTime a(QDate(1899, 12, 30), QTime(0, 0));
    if (adm.found) {
        // Comes before the doctor is looked up: without a usable admission date no period can be
        // judged, whoever the doctor is.
        if (!adm.when.isValid()) {
            Prompt::message(QStringLiteral("Invalid Admission Date! Please contact EDP personnel for assistance."), QString(), Prompt::Icon::Information);
            return AccreditationOutcome::Unchanged;
        }
        a = adm.when;
    }
    // e is the end of the validity period and f its start, both still text as the messages quote
    // them.
    const QString e = shared::CheckDoctorAccreditation(c, doctorCode);
    const QString f = shared::GetDoctorValidFrom(c, doctorCode);
    const QString name = doctorName.trimmed();
    if (e.isEmpty() || f.isEmpty()) {
        // A blank code means there is no doctor to judge, so the clerk gets no message and nothing
        // changes.
        if (doctorCode.isEmpty())
            return AccreditationOutcome::Unchanged;
        Prompt::message(QStringLiteral("Dr. ") + name + QStringLiteral(" is a Non-Philhealth Accredited. No Philhealth Validity Period found."),
                        reminders, Prompt::Icon::Warning);
        return AccreditationOutcome::DoctorRemoved;
    }
    // Compared as text before any parsing; one end with this value is enough to refuse the period.
    if (e == QLatin1String("1/1/1900") || f == QLatin1String("1/1/1900")) {
        Prompt::message(QStringLiteral("Invalid Validity Period! ") + QStringLiteral(" ") + f + QStringLiteral(" to ") + e + QStringLiteral(". ") +
                            QStringLiteral("Please Verify the Doctor's validation period in Build File."),
                        QString(), Prompt::Icon::Information);
        return AccreditationOutcome::DoctorRemoved;
    }
    const QDate from = shared::parseDate(f);
    const QDate to = shared::parseDate(e);
    // A period that is no date ("N/A", "31/31/2030") is no accreditation: the doctor is removed
    // as one whose period is not set, and the clerk is told which date is wrong.
    if (!from.isValid() || !to.isValid()) {
        // When both ends are unreadable, only the expiry date is named.
        const QString bad = !to.isValid() ? QStringLiteral("expiry date \"%1\"").arg(e) : QStringLiteral("valid-from date \"%1\"").arg(f);
        Prompt::message(QStringLiteral("Dr. %1 is not taken as PhilHealth accredited: the accreditation's %2 is not a date. "
                                       "Please correct the doctor's validity period in Build File.")
                            .arg(name, bad),
                        reminders, Prompt::Icon::Warning);
        return AccreditationOutcome::DoctorRemoved;
    }
    // This test is about the admission, not today. Failing it warns the clerk but leaves the
    // doctor in place, and the expiry checks below are not reached.
    if (QDateTime(from, QTime(0, 0)) > a || QDateTime(to, QTime(0, 0)) < a) {
        Prompt::message(QStringLiteral("Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. ") + name +
                            QStringLiteral(": ") + f + QStringLiteral(" to ") + e,
                        reminders, Prompt::Icon::Warning);
        return AccreditationOutcome::Unchanged;
    }
    // Days left until expiry: 0 on the last day, which still passes, and -3 three days after it. A
    // doctor whose period covered the admission is still refused once it has run out.
    const qint64 d = today.daysTo(to);
    if (d < 0) {
        Prompt::message(QStringLiteral("PhilHealth Accreditation License for Dr. ") + name + QStringLiteral(" was already expired : ") + e, reminders,
                        Prompt::Icon::Warning);
        return AccreditationOutcome::DoctorRemoved;
    }
    // The warning limit is a setting held as text. With 30, a doctor with 29 days left brings the
    // warning and one with 30 does not; with 0 there is none, since d is not negative here. The
    // outcome is the same either way.
    if (d < qint64(shared::val(shared::GetDaysToPromptPFExpiry(c))))
        Prompt::message(QStringLiteral("PhilHealth Accreditation License for Dr. ") + name + QStringLiteral(" will be expired on : ") + e, reminders,
                        Prompt::Icon::Warning);
    return AccreditationOutcome::SaveEnabled;
}

} // namespace claims::form1
