// The maternity care package record of a claim: one row per claim, the values of the maternity
// screen as the texts it writes (dates "MM/dd/yyyy", flags "1"/"0", tick strings, ";" lists).
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

db::schema::Column text(const char *name) { return {s(name), Type::Text, {}, db::schema::kSchemaVersion}; }

const db::schema::Registrar kTables{
    {s("Medicare"), s("tbMedMaternity"),
     {text("IDNum"),          text("PrenatalDate"),   text("PrenatalVitalSigns"), text("PrenatalAscertain"), text("MenstrualHistLMP"),
      text("MenarcheAge"),    text("ObstetricHist"),  text("ObstetricRisk"),      text("MedSurgRisk"),       text("AdmDiagnosis"),
      text("BenefitsAvailment"), text("ExpectedDeliveryDate"), text("VisitDate"), text("AOG"),               text("Weight"),
      text("CR"),             text("RR"),             text("BP"),                 text("Temperature"),       text("DeliveryDate"),
      text("ObstetricIndex"), text("AOGbyLMP"),       text("DeliveryManner"),     text("Presentation"),      text("FetalOutcome"),
      text("Sex"),            text("BirthWeight"),    text("APGARScore"),         text("PostpartumDate"),    text("DCRDate"),
      text("PostpartumCare"), text("PospartumRemarks")},
     {s("IDNum")}},
};

} // namespace
