// The indexes the main window's patient lists read by. The lists come in the order of the
// upper-cased last and first names and the number, and are read a page at a time after the last
// row read: the name index lets a page (and a search by the start of the last name) begin where
// it should and stop after its rows.
#include "platform/db/Schema.h"

namespace {

using db::schema::Registrar;

QString s(const char *t) { return QString::fromLatin1(t); }

const Registrar kListIndexes{
    {s("Patient_Data"), s("tbMaster"), {}, {}, {{s("UPPER(COALESCE(LastName, ''))"), s("UPPER(COALESCE(FirstName, ''))"), s("HospNum")}}},
    // A patient's confinements, and whether each is still open, without reading the admissions.
    {s("Patient_Data"), s("tbPatient"), {}, {}, {{s("HospNum"), s("DcrDate")}}},
    // Today's and still open out-patient visits.
    {s("Patient_Data"), s("tbOutPatient"), {}, {}, {{s("DcrDate")}}},
};

} // namespace
