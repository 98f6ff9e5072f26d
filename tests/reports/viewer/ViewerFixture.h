/*
 * Sets up the surroundings in which the viewer tests open reports, and gives them helpers to build
 * a request and to read back parameters and drawn texts. SetUp copies the report files into a
 * temporary program folder, then fills the program-wide settings, services and signed-in user, and
 * finally seeds one claim. TearDown clears that shared state again before the database goes. A
 * derived fixture calls the base SetUp before adding its own rows, and has to change withClaim_ or
 * withSample_ before that call, since they are read only there.
 */
#pragma once
#include "TestPaths.h"
#include "platform/db/Connection.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"
#include "support/ReportFiles.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace viewer_test {

// The texts a rendered report draws, in drawing order.
inline QStringList texts(const report::Document &doc)
{
    QStringList out;
    // Empty texts are dropped, and each remaining element is one whole draw operation, so a search
    // in the list has to name the complete text.
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && !op.text.isEmpty())
                out << op.text;
    return out;
}

// The value a parameter of a loaded report got; an invalid QVariant when it was left unfilled.
inline QVariant filled(report::Report &rpt, const char *name)
{
    // An undeclared name gives a text and not an invalid QVariant; otherwise a misspelt name would
    // pass a check that the parameter was left unfilled.
    report::ParameterFieldDefinition *p = rpt.parameter(QString::fromLatin1(name));
    if (!p)
        return QStringLiteral("<not declared>");
    return p->hasCurrentValue() ? p->currentValue() : QVariant();
}

// A request of a code and variant for claim 1001 over March 2024.
inline reports::ReportRequest marchRequest(int code, int type)
{
    reports::ReportRequest r;
    r.WhatReport = code;
    r.ReportType = type;
    r.IdNum = QStringLiteral("1001");
    r.StartDate = QStringLiteral("03/01/2024");
    r.EndDate = QStringLiteral("03/31/2024");
    return r;
}

// A program folder with the report files, a signed-in clerk, a sample hospital and one claim
// (in-patient 1001, admitted 10 March 2024) with its bill, computed benefits and doctors.
class ViewerFixture : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The sample first: on PostgreSQL it comes with a connection of its own, which the
        // clerk's account below is made on.
        if (withSample_)
            db_->loadSample(server::SampleOptions{QStringLiteral("sample-pass-1")});
        ASSERT_TRUE(folder_.isValid());
        QDir src(QStringLiteral(CLAIMS_SOURCE_DIR "/reports"));
        QDir().mkpath(folder_.filePath("REPORTS"));
        // Only plain files are listed, so the site folders are not copied here; tests that need
        // them call copySiteFolders().
        for (const QString &f : src.entryList(QDir::Files))
            QFile::copy(src.filePath(f), folder_.filePath("REPORTS/" + f));
        reports::resetViewerServices();
        // The folder is looked up at each call through this fixture, so the services must be reset
        // before the fixture is destroyed.
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
        shared::hospital() = shared::HospitalSettings();
        shared::hospital().HospitalName = QStringLiteral("SAMPLE GENERAL HOSPITAL");
        shared::hospital().HospitalAddress = QStringLiteral("1 Sample Street, Sample City");
        shared::hospital().FormsImplementationDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        auto user = std::make_unique<suite::UserAccount>(&conn());
        suite::UserInfo info;
        info.EmployeeID = QStringLiteral("E042");
        info.LastName = QStringLiteral("CLERK");
        info.FirstName = QStringLiteral("ANA");
        user->signInAs(info);
        // Ownership passes on here. The account was made on the test's connection, so TearDown
        // drops it before the database is closed.
        suite::setActiveUser(std::move(user));
        // Takes the place of the print dialog: each print goes to a PDF of its own, print1.pdf,
        // then print2.pdf, and returning true lets the printing go on.
        report::ReportViewer::setPrinterChooser([this](QPrinter &printer, QWidget *) {
            ++prints_;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder_.filePath(QStringLiteral("print%1.pdf").arg(prints_)));
            return true;
        });
        if (withClaim_)
            seedClaim();
    }
    void TearDown() override
    {
        report::ReportViewer::setPrinterChooser({});
        // SetUp installs no save chooser; clearing it covers a test that has set one.
        report::ReportViewer::setSaveFileChooser({});
        suite::setActiveUser(nullptr);
        reports::resetViewerServices();
        shared::hospital() = shared::HospitalSettings();
        DbTest::TearDown();
    }

    void seedClaim()
    {
        db::Connection &c = conn();
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, AdmDate, dcrdate) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {"1001", "H-77", "DELA CRUZ", "JUAN", "SANTOS", QDateTime(QDate(2024, 3, 10), QTime(8, 15)), QDateTime(QDate(2024, 3, 14), QTime(16, 5))});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID) VALUES (?, ?, ?, ?, ?, ?)",
                  {"1001", "H-77", "ACC-9", QDateTime(QDate(2024, 3, 10), QTime(8, 15)), QDateTime(QDate(2024, 3, 14), QTime(16, 5)), "W-201"});
        // In each category the actual charge is the benefit plus the patient's part: 4,000 = 3,000
        // + 1,000 for the room, 2,500.50 = 2,000 + 500.50 for drugs and 1,200 = 1,000 + 200 for
        // others.
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, "
                  "MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PackageID) VALUES (?, 4000, 2500.5, 1200, 0, 3000, 2000, 1000, 0, "
                  "1000, 500.5, 200, 0, ?)",
                  {"1001", "1"});
        c.execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES ('RB', 'ROOM CHARGES', '1'), "
                  "('PH', 'PHARMACY', '2'), ('LB', 'LABORATORY', '3')");
        // The bill has to agree with the actual charges above: pharmacy 2,000.50 + 500 = 2,500.50,
        // and 7,700.50 in all. Change the two together.
        c.execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES "
                  "('1001', 'R1', 'RB', 4000, 4), ('1001', 'P1', 'PH', 2000.5, 10), ('1001', 'P2', 'PH', 500, 2), ('1001', 'L1', 'LB', 1200, 3)");
        c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, PhilHealthNum) VALUES ('D1', 'REYES', 'MARIA', '1234-5678')");
        // The fee splits the same way, 3,000 = 2,400 + 600, and the claimed 8,400 in the ledger
        // test rests on this 2,400.
        c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF, MedicarePF, PatientPF, ServicePerformed) VALUES "
                  "('1001', 'D1', 'P', 3000, 2400, 600, 'Daily visits')");
        c.execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('1001', '1', 'PNEUMONIA', 'J18.9')");
    }

    QString reportFolder() const { return folder_.filePath("REPORTS"); }
    // The site folders too (REPORTS/<site>/).
    void copySiteFolders() { testing_support::copyReportFiles(folder_.path()); }

    // QTemporaryDir deletes the folder with the fixture, so printed files can be examined only
    // during the test.
    QTemporaryDir folder_;
    int prints_ = 0;
    bool withClaim_ = true;
    bool withSample_ = false; // the sample database in place of the schema alone
};

} // namespace viewer_test
