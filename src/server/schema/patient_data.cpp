// The tables of the suite's patient registry (Patient_Data) that this program reads and writes:
// patients, admissions, out-patient visits, their medical records and the hospital's name.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // Patients of the hospital.
    {s("Patient_Data"), s("tbMaster"),
     {{s("HospNum"), Type::Text},
      {s("LastName"), Type::Text},
      {s("FirstName"), Type::Text},
      {s("MiddleName"), Type::Text},
      {s("Sex"), Type::Text},
      {s("BirthDate"), Type::Date},
      {s("HouseStreet"), Type::Text},
      {s("Barangay"), Type::Text},
      {s("ZipCode"), Type::Text},
      {s("Province"), Type::Text},
      {s("SSSGSIS"), Type::Text},
      {s("Own_PHICMemberNumber"), Type::Text}},
     {s("HospNum")},
     // The main window's lists come in the order of the upper-cased names and read a page at a
     // time after the last row read: this index starts a page (or a search by the start of the
     // last name) where it should and stops it after its rows.
     {{s("LastName")}, {s("HospNum")}, {s("UPPER(COALESCE(LastName, ''))"), s("UPPER(COALESCE(FirstName, ''))"), s("HospNum")}},
     {}},
    // In-patient admissions (IDNum ends in a digit).
    {s("Patient_Data"), s("tbPatient"),
     {{s("IDNum"), Type::Text},
      {s("HospNum"), Type::Text},
      {s("AccountNum"), Type::Text},
      {s("AdmDate"), Type::Date},
      {s("DcrDate"), Type::Date},
      {s("Age"), Type::Text},
      {s("Condition"), Type::Text},
      {s("AttendingDoctor1"), Type::Text},
      {s("BillingDate"), Type::Date},
      {s("MedicareType"), Type::Text},
      {s("Used_PHICMemberNumber"), Type::Text},
      {s("RoomID"), Type::Text},
      {s("IsHemodialysis"), Type::Bool, 0},
      {s("IsChemo"), Type::Bool, 0},
      {s("IsRadiotherapy"), Type::Bool, 0},
      // The billing's endorsement: an invoice number, and whether billing allows an adjustment
      // (NULL: not said); read and cleared by the computation's save.
      {s("InvoiceNumber"), Type::Text},
      {s("isAdjust"), Type::Bool}},
     {s("IDNum")},
     // (HospNum, DcrDate): a patient's confinements and whether each is still open, for the lists;
     // (DcrDate, IDNum, AdmDate): all the nearly-elapsed notice reads, as the main window opens.
     {{s("HospNum")}, {s("IDNum")}, {s("DcrDate")}, {s("AdmDate")}, {s("HospNum"), s("DcrDate")}, {s("DcrDate"), s("IDNum"), s("AdmDate")}},
     {}},
    // Out-patient visits (IDNum ends in "B").
    {s("Patient_Data"), s("tbOutPatient"),
     {{s("IDNum"), Type::Text},
      {s("HospNum"), Type::Text},
      {s("AccountNum"), Type::Text},
      {s("AdmDate"), Type::Date},
      {s("DcrDate"), Type::Date},
      {s("Age"), Type::Text},
      {s("AttendingDoctor1"), Type::Text},
      {s("HemoNum"), Type::Text},
      {s("IsHemodialysis"), Type::Bool, 0},
      {s("ERNum"), Type::Text},
      {s("MedicareType"), Type::Text},
      {s("Used_PHICMemberNumber"), Type::Text},
      {s("IsChemo"), Type::Bool, 0},
      {s("IsRadiotherapy"), Type::Bool, 0},
      // The billing's endorsement: an invoice number, and whether billing allows an adjustment
      // (NULL: not said); read and cleared by the computation's save.
      {s("InvoiceNumber"), Type::Text},
      {s("isAdjust"), Type::Bool},
      // When billing closed the visit's bill (the computation's late-submission check).
      {s("BillingDate"), Type::Date, {}, 6}},
     {s("IDNum")},
     {{s("HospNum")}, {s("IDNum")}, {s("AdmDate")}, {s("DcrDate")}, {s("DcrDate"), s("IDNum"), s("AdmDate")}},
     {}},
    // Medical records: the history of a confinement or visit, and its coded diagnoses and procedures.
    {s("Patient_Data"), s("tbPatientHistory"),
     {{s("IDNum"), Type::Text},
      {s("AdmDiagnosis"), Type::Text},
      {s("FinalDiagnosis"), Type::Text},
      {s("Procedures"), Type::Text}},
     {s("IDNum")},
     {{s("IDNum")}},
     {}},
    {s("Patient_Data"), s("tbOutPatientHistory"),
     {{s("IDNum"), Type::Text},
      {s("Findings"), Type::Text},
      {s("DiagnosisID1"), Type::Text},
      {s("AdmDiagnosis"), Type::Text},
      {s("Procedures"), Type::Text}},
     {},
     {{s("IDNum")}},
     {}},
    {s("Patient_Data"), s("tbMRDiagnosis"),
     {{s("IDNum"), Type::Text},
      {s("LineNum"), Type::Int, 0},
      {s("ICDCode"), Type::Text},
      {s("ICDDiagnosis"), Type::Text},
      {s("ICDDescription"), Type::Text}},
     {},
     {{s("IDNum")}},
     {}},
    {s("Patient_Data"), s("tbMRProcedure"),
     {{s("IDNum"), Type::Text},
      {s("LineNum"), Type::Int, 0},
      {s("ICDCode"), Type::Text},
      {s("Description"), Type::Text}},
     {},
     {{s("IDNum")}},
     {}},
    // The suite's log of changes to a patient's information.
    {s("Patient_Data"), s("tbAdmPatientInfoUpdate"),
     {{s("Hospnum"), Type::Text},
      {s("IDNum"), Type::Text},
      {s("TransDate"), Type::Date},
      {s("UserID"), Type::Text},
      {s("Remarks"), Type::Text},
      {s("Module"), Type::Text},
      {s("Version"), Type::Text}},
     {},
     {{s("IDNum")}},
     {}},
    // The admitting packages (newborn and other packages).
    {s("Patient_Data"), s("tbAdmPackage"),
     {{s("code"), Type::Text},
      {s("Description"), Type::Text}},
     {s("code")},
     {},
     {}},
    // Company accounts (the charge-to-company check of the computation).
    {s("Patient_Data"), s("tbCompanyAccount"),
     {{s("AccountNum"), Type::Text},
      {s("Company"), Type::Text}},
     {s("AccountNum")},
     {},
     {}},
    {s("Patient_Data"), s("tbRoom"),
     {{s("RoomID"), Type::Text},
      {s("RoomClass"), Type::Text}},
     {s("RoomID")},
     {},
     {}},
    // The hospital's name and address, and the client site code (ClientName).
    {s("Patient_Data"), s("tbHospitalInfo"),
     {{s("Company"), Type::Text},
      {s("Address1"), Type::Text},
      {s("ClientName"), Type::Text}},
     {},
     {},
     {}},
};

} // namespace
