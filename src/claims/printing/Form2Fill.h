#pragma once
#include "claims/printing/Form2Files.h"
#include "claims/printing/PrintSiteRules.h"
#include "platform/db/Money.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <memory>

namespace db {
class Recordset;
}
namespace report {
class Report;
}
namespace shared {
struct HospitalSettings;
}
namespace suite {
class ClaimLibrary;
}

// Filling claim form 2: the sections of the form each produce an ordered list of (position,
// value), which is then added to the opened report.
namespace claims::printing {

// The fee figures the doctor rows leave for the sheet's Part V report and the services-attachment flag.
struct Form2DoctorFigures {
    bool servicesAttached = false;
    shared::Money physicianPF, surgeonPF, anesthesiologistPF, totalPF;
    shared::Money hmoPhysician, hmoSurgeon, hmoAnesthesiologist;
    shared::Money amountPhysician, amountSurgeon, amountAnesthesiologist;
};

// (1-based parameter position, value), in the order the values are added.
using Form2Values = QVector<QPair<int, QVariant>>;

// The print state of one claim, started afresh for every claim printed, so that nothing of an
// earlier claim (diagnosis slots, case-rate codes, package amount, fees) reaches this one.
struct Form2Context {
    QString idNum;
    QDate admission;
    Form2Era era = Form2Era::Current;
    PrintSiteRules site;                     // what the hospital's site prints differently
    int printType = 3;
    bool hideDoctor = false;
    bool prePrinted = false;
    bool maternity = false;

    int diagnosisCount = 0;
    // The claim's diagnoses before this sheet's first: a current-era sheet n carries the claim's
    // diagnoses 9(n-1)+1 onward in its slots 1 to 9 (0 on every other sheet).
    int diagnosisOffset = 0;
    std::array<QString, 21> diagnosisDesc{}; // slots 1 to 20 (0 unused)
    std::array<QString, 21> diagnosisIcd{};
    std::array<QString, 11> laterality{};    // slots 1 to 10
    std::array<QString, 11> relatedOperation{};
    std::array<QString, 11> rvsCode{};
    std::array<QString, 11> operationDate{};
    QString firstIcdRvs, secondIcdRvs;
    shared::Money packageAmount;
    shared::Money totalDeduction;            // the patients' share, shown on Part V
    shared::Money totalMedicarePF;
    QString ptbFlag;
    bool servicesAttached = false;
    Form2DoctorFigures doctors;              // the fee figures of the sheet's doctor rows
};

// Position 29: the time of death of an expired patient (disposition exactly "E") as "hh:mm AP",
// else "n/a".
QString deathTimeText(const QString &disposition, const QVariant &deathDate);

// The confinement section of a current-era claim from its row of
// Medicare..Medic_GetConfinementInfo; nothing when the claim has no row.
Form2Values confinementValues(const db::Recordset &row);

// The claim-wide values (hospital, member, patient, confinement, charges, signatory, diagnoses,
// codes) of the claim open in `claim`. `fullForm` adds the positions of the full claim form 2.
// Reads the look-ups it needs; fills the context's diagnosis slots (from the sheet's offset on)
// and totals.
Form2Values claimValues(Form2Context &cx, const suite::ClaimLibrary &claim, bool fullForm, const shared::HospitalSettings &settings,
                        const QString &signedInName);

// Adds the values to the report's positions in order; a position the report lacks or a value it
// refuses is a report::Error naming the file and position.
void addValues(report::Report &report, const Form2Values &values);

} // namespace claims::printing
