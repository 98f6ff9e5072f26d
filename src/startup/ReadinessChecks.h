#pragma once
#include <QString>

namespace db {
class Connection;
}

// One-question checks of a claim that the main window answers.
namespace startup {

// True for an admission discharged on the day of admission or the next calendar day, and for
// any existing out-patient visit.
bool CheckAdmDate(db::Connection &c, const QString &IdNum);
// The claim's pulmonary-tuberculosis flag ("Y" when never stored), or "" without a computation.
QString GetPTB(db::Connection &c, const QString &IdNum);
// The claim's TB-DOTS flag; false without a row or a stored value.
bool isTBDotsPatient(db::Connection &c, const QString &IdNum);

} // namespace startup
