// Report codes 3 and 4 (the transmittal letters) and the second window's code 13 (the TB-DOTS
// transmittal letter).
#include "platform/suite/UserAccount.h"
#include "reports/viewer/ReportCatalogue.h"
#include "shared/HospitalSettings.h"

namespace reports {

namespace {

using R = const ReportRequest &;

// The returned test reads ClientName each time it is called. The catalogue is built only once, so
// comparing here instead would freeze the answer at that moment. The list is captured by copy
// because the argument is gone by the time the test runs. The comparison is exact, including case.
std::function<bool()> atSites(QStringList sites)
{
    return [sites] { return sites.contains(shared::hospital().ClientName); };
}
// The exact opposite of atSites for the same list, so a pair of parameters using one of each is
// never both on or both off; an empty ClientName counts as not listed.
std::function<bool()> exceptSites(QStringList sites)
{
    return [sites] { return !sites.contains(shared::hospital().ClientName); };
}

// Stores which member to read, not its value, so one row serves every request. Without a third
// argument, applies stays an empty std::function, which must be tested before it is called, since
// calling an empty one throws.
ParameterValue text(const char *name, QString ReportRequest::*member, std::function<bool()> applies = {})
{
    return {QString::fromLatin1(name), [member](R r) { return QVariant(r.*member); }, std::move(applies)};
}

// The letter's form: direct filing, refiling, or the ordinary letter; at QELT (code 4) the case
// type, at GUX (code 4) the hospital-bill letters.
void chooseLetter(const ReportRequest &r, LoadState &state, db::Connection &)
{
    // The form set here is what ReportCatalogue::find compares with the rows, so each text must
    // equal, letter for letter, a form registered below for that code and site.
    const QString site = shared::hospital().ClientName;
    // Only the exact text "Medical" gives the medical form; an empty case type or "MEDICAL" gives
    // the surgical one. Direct and Refiled play no part in this branch.
    if (r.WhatReport == 4 && site == QLatin1String("QELT")) {
        state.form = r.CaseTypeName == QLatin1String("Medical") ? QStringLiteral("medical") : QStringLiteral("surgical");
        return;
    }
    // The hospital-bill choice comes before the direct one: with iswHB at 1, a direct request
    // still gets "hb" or "hb-refiled". Any other iswHB value goes on to the ordinary choice below.
    if (r.WhatReport == 4 && site == QLatin1String("GUX") && r.iswHB == 1) {
        state.form = r.Refiled ? QStringLiteral("hb-refiled") : QStringLiteral("hb");
        return;
    }
    // Direct wins when both flags are set. Code 3 reaches this line at every site, code 4 wherever
    // neither branch above applied.
    state.form = r.Direct ? QStringLiteral("direct") : (r.Refiled ? QStringLiteral("refiled") : QStringLiteral("plain"));
}

// An empty site makes the row fit all sites. The form, by contrast, is filled by every caller
// here, so such a row is found only after chooseLetter has set the same form.
ReportEntry letter(int code, const QString &site, const QString &form, ReportFolder folder, const QString &file, const QVector<ParameterValue> &params)
{
    ReportEntry e;
    e.code = code;
    e.site = site;
    e.form = form;
    e.caption = QStringLiteral("TRANSMITTAL REPORT");
    e.folder = folder;
    e.file = file;
    e.hospitalTexts = true;
    e.parameters = params;
    e.dateSignedStamp = true;
    return e;
}

} // namespace

void addTransmittalLetterCodes(ReportCatalogue &c)
{
    // One list serves all three forms of code 3. The functions in it run when a value is asked
    // for, and those with a site condition are evaluated against the site of that moment.
    const QVector<ParameterValue> code3 = {
        text("ADDRESS1", &ReportRequest::Address1),
        text("ADDRESS2", &ReportRequest::Address2),
        text("MEDICTYPE", &ReportRequest::MedicType, exceptSites({QStringLiteral("QELT")})),
        {QStringLiteral("CASETYPENAME"),
         [](R r) {
             // At QELT this composed text takes the place of MEDICTYPE, which is left out there.
             // Patient type "1" with case type "Medical" gives "FEE FOR SERVICE MEDICAL"; any
             // other patient type gives "CASE RATE MEDICAL". An empty case type leaves a trailing
             // blank.
             return QVariant((r.PatientType == QLatin1String("1") ? QStringLiteral("FEE FOR SERVICE") : QStringLiteral("CASE RATE")) + QStringLiteral(" ") +
                             r.CaseTypeName.toUpper());
         },
         atSites({QStringLiteral("QELT")})},
        {QStringLiteral("ISHEMO"), [](R r) { return QVariant(r.isHemo); }, atSites({QStringLiteral("QELT")})},
        {QStringLiteral("ISVOLUNTARY"), [](R r) { return QVariant(r.isVoluntary); }, atSites({QStringLiteral("QELT")})},
        text("TRACKINGNUMBER", &ReportRequest::TrackingNumber, atSites({QStringLiteral("GUX")})),
        text("PATIENTTYPE", &ReportRequest::PatientType, atSites({QStringLiteral("HUQ"), QStringLiteral("TWQ"), QStringLiteral("GUX")})),
        text("TITLE", &ReportRequest::Title),
        text("SIGNATORY", &ReportRequest::Signatory),
        text("USERID", &ReportRequest::UserID),
        text("@STRUSERID", &ReportRequest::UserID),
        text("OFFICIALCAPACITY", &ReportRequest::OffCap),
        text("DATESIGNED", &ReportRequest::DateSigned),
        text("OPTCAPTION", &ReportRequest::CaptionName),
        text("PATIENTCOUNT", &ReportRequest::StartCount),
        {QStringLiteral("HOSPITALADDRESS"), [](R) { return QVariant(shared::hospital().HospitalAddress); }},
        {QStringLiteral("REFILED"), [](R r) { return QVariant(r.Refiled); }, [] { return shared::hospital().isAllowTransmittalRefiled; }},
        {QStringLiteral("USERNAME"),
         [](R) {
             suite::UserAccount *u = suite::ActiveUser();
             return QVariant(u ? u->EmployeeName() : QString());
         },
         atSites({QStringLiteral("KUVA")})},
        text("TRANSMITTALNUM", &ReportRequest::TransmittalNum, atSites({QStringLiteral("BRIQ"), QStringLiteral("TWEP"), QStringLiteral("ZELQA"), QStringLiteral("KUVA")})),
    };
    c.setPreparation(3, &chooseLetter);
    // These three forms are all that chooseLetter can set for code 3, so one of the rows fits at
    // any site.
    c.add(letter(3, {}, QStringLiteral("direct"), ReportFolder::Common, QStringLiteral("Transmittal3LongPaper.rpt"), code3));
    c.add(letter(3, {}, QStringLiteral("plain"), ReportFolder::Site, QStringLiteral("Transmittal3.rpt"), code3));
    c.add(letter(3, {}, QStringLiteral("refiled"), ReportFolder::Site, QStringLiteral("Transmittal3Refiled.rpt"), code3));

    // Unlike in code 3, the case type is passed as the request holds it and at every site, QELT
    // included.
    const QVector<ParameterValue> code4 = {
        text("ADDRESS1", &ReportRequest::Address1),
        text("ADDRESS2", &ReportRequest::Address2),
        text("MEDICTYPE", &ReportRequest::MedicType, exceptSites({QStringLiteral("QELT")})),
        text("TITLE", &ReportRequest::Title),
        text("SIGNATORY", &ReportRequest::Signatory),
        text("USERID", &ReportRequest::UserID),
        text("@STRUSERID", &ReportRequest::UserID),
        text("OFFICIALCAPACITY", &ReportRequest::OffCap),
        text("DATESIGNED", &ReportRequest::DateSigned),
        text("OPTCAPTION", &ReportRequest::CaptionName),
        text("PATIENTCOUNT", &ReportRequest::StartCount),
        text("CASETYPENAME", &ReportRequest::CaseTypeName),
    };
    c.setPreparation(4, &chooseLetter);
    // For code 4 at QELT, chooseLetter sets only these two forms, so the rows without a site
    // further down are not reached from there.
    c.add(letter(4, QStringLiteral("QELT"), QStringLiteral("medical"), ReportFolder::Common, QStringLiteral("Transmittal5Medical.rpt"), code4));
    c.add(letter(4, QStringLiteral("QELT"), QStringLiteral("surgical"), ReportFolder::Common, QStringLiteral("Transmittal5Surgical.rpt"), code4));
    // With iswHB at 1 and Refiled set, GUX gets Transmittal5RefiledwithHB.rpt; with iswHB at 0 the
    // form is "refiled" and the row without a site gives Transmittal5Refiled.rpt.
    c.add(letter(4, QStringLiteral("GUX"), QStringLiteral("hb"), ReportFolder::Site, QStringLiteral("Transmittal5withHB.rpt"), code4));
    c.add(letter(4, QStringLiteral("GUX"), QStringLiteral("hb-refiled"), ReportFolder::Site, QStringLiteral("Transmittal5RefiledwithHB.rpt"), code4));
    c.add(letter(4, {}, QStringLiteral("direct"), ReportFolder::Site, QStringLiteral("Transmittal5Direct.rpt"), code4));
    c.add(letter(4, {}, QStringLiteral("plain"), ReportFolder::Site, QStringLiteral("Transmittal5.rpt"), code4));
    c.add(letter(4, {}, QStringLiteral("refiled"), ReportFolder::Site, QStringLiteral("Transmittal5Refiled.rpt"), code4));
}

void addSecondViewerTransmittalCodes(ReportCatalogue &c)
{
    // This row goes into the second window's own catalogue, where codes are numbered separately:
    // code 13 of the third window is another report. No form is set, so the row fits whatever form
    // the load state carries, and it needs no preparation.
    ReportEntry e;
    e.code = 13;
    e.caption = QStringLiteral("TRANSMITTAL REPORT");
    e.file = QStringLiteral("TransmittalTBDots.rpt");
    e.hospitalTexts = true;
    e.parameters = {text("TITLE", &ReportRequest::Title), text("SIGNATORY", &ReportRequest::Signatory), text("OFFICIALCAPACITY", &ReportRequest::OffCap),
                    text("@STRUSERID", &ReportRequest::UserID)};
    c.add(e);
}

} // namespace reports
