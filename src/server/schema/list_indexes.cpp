// The indexes the main window's patient lists and its nearly-elapsed notice read by.
//
// The lists come in the order of the upper-cased last and first names and the number, and are
// read a page at a time after the last row read: the name index lets a page (and a search by the
// start of the last name) begin where it should and stop after its rows.
//
// The notice looks at every claim discharged in a fortnight once as the main window opens: the
// discharge-date and claim indexes hold every column it reads, so it reads a few index pages
// instead of a row here and there across the tables.
#include "platform/db/Schema.h"

namespace {

using db::schema::Registrar;

QString s(const char *t) { return QString::fromLatin1(t); }

const Registrar kListIndexes{
    {s("Patient_Data"), s("tbMaster"), {}, {}, {{s("UPPER(COALESCE(LastName, ''))"), s("UPPER(COALESCE(FirstName, ''))"), s("HospNum")}}},
    // A patient's confinements and whether each is still open; confinements by discharge date.
    {s("Patient_Data"), s("tbPatient"), {}, {}, {{s("HospNum"), s("DcrDate")}, {s("DcrDate"), s("IDNum"), s("AdmDate")}}},
    // Visits by discharge date (today's and still open ones, the notice).
    {s("Patient_Data"), s("tbOutPatient"), {}, {}, {{s("DcrDate"), s("IDNum"), s("AdmDate")}}},
    // A claim's transmittal date and patient, by the claim.
    {s("Medicare"), s("tbMedPatient"), {}, {}, {{s("IDNum"), s("TransDate"), s("HospNum")}}},
};

} // namespace
