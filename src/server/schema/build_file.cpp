// The tables of the suite's reference files (Build_File) that this program reads: doctors,
// ICD-10 codes, reference items, revenue centres, laboratory exams and the build-file setting.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // Doctors with their PhilHealth accreditation.
    {s("Build_File"), s("tbcoDoctor"),
     {{s("DoctorID"), Type::Text},
      {s("LastName"), Type::Text},
      {s("FirstName"), Type::Text},
      {s("MiddleName"), Type::Text},
      {s("Specialization"), Type::Text},
      {s("PhilHealthNum"), Type::Text},
      {s("PHICValidFrom"), Type::Text}, // text holding a date; may also hold "NULL" or a blank masked date
      {s("PHICExpireDate"), Type::Text}, // the same
      {s("PMCC"), Type::Text},
      {s("PHICClaimGroup"), Type::Text},
      {s("Status"), Type::Text},
      {s("TinNumber"), Type::Text},
      // the doctor's VAT registration (non-zero: fees carry VAT) and withholding-tax rate in percent
      {s("VAT"), Type::Int, 0, 6},
      {s("TaxWithheld"), Type::Real, 0, 6}},
     {s("DoctorID")},
     {{s("LastName")}},
     {}},
    {s("Build_File"), s("tbIcdDiagMain"),
     {{s("Code"), Type::Text},
      {s("Description"), Type::Text},
      {s("AllowasPrimary"), Type::Bool, 1},
      {s("AllowCauseOfDeath"), Type::Bool, 1},
      {s("Status"), Type::Text}},
     {s("Code")},
     {},
     {}},
    // The reference files' items by section.
    // The classification window reads a section's list a page at a time in the order of the
    // descriptions: the second index walks it.
    {s("Build_File"), s("tbCoReferenceItem"),
     {{s("Section"), Type::Text},
      {s("ItemID"), Type::Text},
      {s("Description"), Type::Text}},
     {s("Section"), s("ItemID")},
     {{s("Section"), s("COALESCE(Description, '')"), s("ItemID")}},
     {}},
    // Revenue centres and the PhilHealth category of their charges ("1" room and board, "2" drugs,
    // "3" x-ray/lab/others, "4" operating room, "0" professional fees, not a hospital charge):
    // shared::chargeCategory reads it. (Versions before 4 also had a MedicareCategory column.)
    {s("Build_File"), s("tbcoRevenueCode"),
     {{s("RevenueID"), Type::Text},
      {s("ItemName"), Type::Text},
      {s("LGRP"), Type::Text},
      {s("PHICCategory"), Type::Text},
      {s("LocationID"), Type::Text}},
     {},
     {},
     {}},
    {s("Build_File"), s("tbCoLabExam"),
     {{s("LabExamID"), Type::Text},
      {s("MedicareType"), Type::Text}},
     {s("LabExamID")},
     {},
     {}},
    {s("Build_File"), s("tbcoBuildFileSetting"),
     {{s("isAllowUserVerification"), Type::Bool, 0}},
     {},
     {},
     {}},
};

} // namespace
