#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <QVariant>

namespace reports {

// The request properties of the report window: what a caller writes before it shows the window.
// Each request starts from these defaults (the window resets them when it closes), so a value
// of one request never leaks into the next one.
struct ReportRequest {
    int WhatReport = 0;       // report code, 1 to 93
    int ReportType = 0;       // variant within a code
    bool Direct = false;      // print as soon as the report is shown
    QString CaptionName;      // option caption printed on transmittal letters
    QString IdNum;
    QString HospNum;
    QString PatientName;
    QString PatientType;
    QString RoomID;
    QString TotalDeduction;   // as formatted by the caller
    QString TotalPF;
    QString DocCount, SurCount, Anecount;
    QString Sur2Count;        // position of the second surgeon
    QString strtype;          // programme or list type text (codes 39, 40 and 42)
    int DocCount1 = 0, DocCount2 = 0, DocCount3 = 0;
    QString SignatoryID;
    QString DoctorID;
    QString UserID;           // employee code whose work rows the report reads
    QString StartDate, EndDate;
    QString ReportDate;
    QString Month;
    int YearNumber = 0;
    int PreviousMonth = 0;
    QString MedicType;
    QString Agency;
    QString Category;
    QString CompanyID, Company;
    QString RevenueID;
    QString StartCount, PageCount;
    QString PrepareBy, CheckedBy;
    QString FinancialReportFormat; // "OLD" or "NEW"
    QString FinanceReport;    // "A", "U", "P", "R"
    QString TransmittalNum;
    QString Address1, Address2;
    QString CaseTypeName;
    QString Title;
    QString UserName;
    QString Signatory, OffCap, DateSigned;
    QString TrackingNumber;
    bool isHemo = false, isVoluntary = false;
    bool Refiled = false;
    int iswHB = 0;            // reads back as its text
    int ReportOption = 0;
    QString ORNumber;
    QString APVNumber;
    bool PaymentByAPV = false;
    bool PaymentRegisterByDate = false;
    shared::Money BenefitDrug, BenefitOthers;
    int Pensioner = 0, SelfEmployed = 0, TransmittAll = 0;
    // The third window's receipt summary (code 16).
    QString MemberType;
    shared::Money TotalORAmount;
    // A direct filer's waiver (third window code 14): the kind's code ("CO", "CH", "CA", "OPD"),
    // the receipt, its amount and whether it is one receipt, the dates or period of treatment,
    // the number of sessions and the examinations.
    QString WaiverType;
    bool isSingleOR = false;
    shared::Money AmountVariousOR;
    QString RefNum;
    QString TransDate;
    QString Session;
    QString ExamNameVarious;
    // The petty-cash voucher's print values (second window code 30).
    QString Patient, PayFor, DateNow, Entry, ORandDate, DatePrint;
    shared::Money Amount;
};

} // namespace reports
