#pragma once
#include "claims/printing/Form2Fill.h"
#include "claims/printing/PrintSiteRules.h"

#include <QDate>
#include <functional>
#include <optional>
#include <vector>

namespace suite {
class ClaimDoctors;
}

// The doctor rows of claim form 2: one row per role (physician, surgeon, anesthesiologist,
// cardiologist), each filled with the n-th doctor of its role or printed empty ("n/a").
namespace claims::printing {

// One doctor of a role as the database keeps it (the role records of the entry screens).
struct Form2RoleRow {
    QString name, code, services, phicNumber;
    QDate datePerformed;
    shared::Money actual, medicare, patient;
};

// What the doctor rows read beside the claim object. The defaults read the program's database;
// tests replace them.
struct Form2DoctorSources {
    // The PhilHealth fee stored for a doctor of the claim; none when the claim has no such row.
    std::function<std::optional<shared::Money>(const QString &idNum, const QString &doctorCode)> medicarePF;
    // The HMO share and the billed amount of a doctor's fee item.
    std::function<shared::Money(const QString &idNum, const QString &doctorCode)> itemHMOAmount;
    std::function<shared::Money(const QString &idNum, const QString &doctorCode)> itemAmount;
    // The operation date of the ward's discharge notice ("MM/dd/yyyy" or "").
    std::function<QString(const QString &idNum)> operationDate;
    // The stored rows of a role ("P", "A", "C"); empty when none load.
    std::function<std::vector<Form2RoleRow>(const QString &idNum, const QString &role)> roleRows;
};
Form2DoctorSources defaultForm2DoctorSources();

// "MM/dd/yyyy", or "n/a" for a date never set or on or before 1 January 1900.
QString form2DatePerformed(const QDate &date);

// The rule of the services text where the site attaches them: "SEE ATTACHED" when the trimmed
// text is longer than `limit` characters (flag set), else the text as stored.
QString form2ServicesText(const QString &services, int limit, bool &attached);

// The rows of sheet `index` (1-based). `admission` is the claim's admission date; `idNum` the claim
// the fillers look up; `site` what the hospital's site prints differently. The physician row runs
// first: it starts the sheet's figures.
Form2Values physicianValues(Form2DoctorFigures &f, const suite::ClaimDoctors &d, int index, const QString &idNum, const QDate &admission,
                            const shared::HospitalSettings &s, const PrintSiteRules &site, const Form2DoctorSources &src);
Form2Values surgeonValues(Form2DoctorFigures &f, const suite::ClaimDoctors &d, int index, const QString &idNum, const QDate &admission,
                          const shared::HospitalSettings &s, const PrintSiteRules &site, const Form2DoctorSources &src);
Form2Values anesthesiologistValues(Form2DoctorFigures &f, const suite::ClaimDoctors &d, int index, const QString &idNum, const QDate &admission,
                                   const shared::HospitalSettings &s, const PrintSiteRules &site, const Form2DoctorSources &src);
Form2Values cardiologistValues(Form2DoctorFigures &f, int index, const QString &idNum, const PrintSiteRules &site, const Form2DoctorSources &src);

} // namespace claims::printing
