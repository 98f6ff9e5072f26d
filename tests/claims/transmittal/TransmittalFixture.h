/*
 * Sets up the transmittal screen's logic for tests without opening any real window. The fixture
 * fills a database, fixes the clock and builds a TransmittalReport over FakeWindows, which returns
 * prepared answers and keeps the requests it receives. Tests add claims with the helpers, load
 * them into the grid or the staging table, run the screen, then inspect the recorded requests or
 * compare dumps of the tables. ProcedureSpy can be placed around a stored procedure to watch its
 * calls or make one fail partway.
 */
#pragma once
// A database with the transmittal counter, two membership types, a signed-in clerk E01 and a
// helper that stores claims; the transmittal screen's logic over fake windows that record what
// they were asked to show.
#include "claims/transmittal/TransmittalReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QDateTime>

namespace transmittal_test {

using namespace claims::transmittal;

// Stands in for the screen's windows. A test sets validated and typedNumber before acting and
// reads the recorded lists and the shown count afterwards.
class FakeWindows : public TransmittalWindows {
public:
    bool validateUser(const QString &) override { return validated; }
    bool layOutLetter(const reports::ReportRequest &r) override
    {
        // Recorded before the hook runs, so onLayOut already finds this letter in the list.
        letters.append(r);
        if (onLayOut)
            onLayOut(r);
        return true;
    }
    void showLetter() override { ++shown; }
    void showBatchWindow(const BatchRequest &r) override { batches.append(r); }
    QString askTransmittalNumber() override { return typedNumber; }
    // Only the request is kept. The host is never called back, so a test that needs a choice made
    // must apply it itself.
    void showPicker(const PickerRequest &r, PickerHost &) override { pickers.append(r); }

    bool validated = true;
    QString typedNumber;
    int shown = 0;
    // Optional hook that runs while a letter is being laid out, letting a test inspect or change
    // state at that moment.
    std::function<void(const reports::ReportRequest &)> onLayOut;
    QVector<reports::ReportRequest> letters;
    QVector<BatchRequest> batches;
    QVector<PickerRequest> pickers;
};

// Records the calls of a procedure (and lets a test make one fail) while keeping its work.
class ProcedureSpy {
public:
    // The procedure must already be registered, because the result of the lookup is dereferenced.
    // original_ is a separate copy, so the wrapper registered below calls the real work and not
    // itself.
    ProcedureSpy(const QString &name) : name_(name), original_(*db::findProcedure(name))
    {
        // The wrapper captures this, so the spy must stay in place, neither copied nor moved,
        // while the procedure can be called.
        db::registerProcedure(name, [this](db::Connection &c, const QVariantList &a) {
            // Noted before the failure check, so a refused call is counted too. With no failWhen
            // set, every call goes through.
            calls.append(a);
            if (failWhen && failWhen(a))
                throw db::Error(QStringLiteral("refused for the test"));
            return original_(c, a);
        });
    }
    // Puts the real procedure back. Two spies on one name must be destroyed in reverse order, or
    // the wrapper of a destroyed spy would be registered again.
    ~ProcedureSpy() { db::registerProcedure(name_, original_); }
    QVector<QVariantList> calls;
    std::function<bool(const QVariantList &)> failWhen;

private:
    QString name_;
    db::Procedure original_;
};

// Owns the libraries and the screen under test, and offers helpers that write claims at the stages
// a transmittal takes them through.
class TransmittalFixture : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // The settings are global, so they start from defaults in case another test changed them.
        shared::hospital() = shared::HospitalSettings();
        shared::hospital().ClientName = QStringLiteral("SAMPLE");
        shared::session().UserValidated = true;
        TransmittalReportOption() = 2;
        db::Connection &c = conn();
        // The fixture's own counter and two membership types in place of those every database has.
        c.execute("DELETE FROM Medicare..tbMedIndexNumber");
        c.execute("DELETE FROM Medicare..tbMedMembershipType");
        // The number counters all start at different values, so a number seen in a test points to
        // the column it came from: 12 for TransNum, 5 for RefiledNum, 30 for TransNumFFS. YearNow
        // matches the year of the fixed clock.
        c.execute("INSERT INTO Medicare..tbMedIndexNumber (TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate, RefiledNumCaseRate, Sequence, "
                  "YearNow, IndexNumber) VALUES ('12', '5', '30', '40', '50', '60', '12', 2015, 0)");
        c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName, TransmittalAddress1, TransmittalAddress2) VALUES "
                  "(1, 'SSS', 'PHILHEALTH REGIONAL OFFICE IV-A', 'CALAMBA CITY'), (2, 'GSIS', 'PHILHEALTH GSIS DESK', 'MANILA')");
        c.execute("INSERT INTO Medicare..tbMedReportSignatory (Name, Capacity) VALUES ('Maria Santos', 'Hospital Administrator')");
        c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, CaseType) VALUES ('P1', 'PNEUMONIA', 1), ('P2', 'APPENDECTOMY', 2)");
        // With the default admission of 12/20/2014, claims are discharged on 12/23, which is 23
        // days before this date and in the previous year.
        c.setFixedNow(QDateTime(QDate(2015, 1, 15), QTime(9, 0)));
        claims_ = std::make_unique<suite::ClaimLibrary>(&c);
        types_ = std::make_unique<suite::MembershipTypeLibrary>();
        types_->setConnection(&c);
        screen_ = std::make_unique<TransmittalReport>(c, shared::hospital(), *claims_, *types_, windows_);
        screen_->employeeCode = QStringLiteral("E01");
        screen_->employeeName = QStringLiteral("ANA CLERK");
    }
    void TearDown() override
    {
        // The screen was built on the two libraries, so it goes first; the libraries were given
        // the connection, so they go before DbTest::TearDown.
        screen_.reset();
        claims_.reset();
        types_.reset();
        shared::hospital() = shared::HospitalSettings();
        DbTest::TearDown();
    }

    // A claim with its computation: an in-patient when the number is all digits.
    void claim(const QString &id, const QString &memberType = QStringLiteral("1"), const QString &package = QStringLiteral("1"),
               const QDate &admitted = QDate(2014, 12, 20))
    {
        db::Connection &c = conn();
        // Names follow from the number, so claim 1001 is PATIENT1001 with member number M-1001.
        // Discharge is three days after admission.
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, LastName, FirstName, MiddleName, MemberNumber, MemberType, AdmDate, dcrdate) "
                  "VALUES (?, ?, 'JUAN', 'S', ?, ?, ?, ?)",
                  {id, QStringLiteral("PATIENT") + id, QStringLiteral("M-") + id, memberType, QDateTime(admitted, QTime(8, 0)),
                   QDateTime(admitted.addDays(3), QTime(10, 0))});
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES (?, ?)", {id, package});
        // Only the last character is looked at: 1001 goes to tbPatient and 100B to tbOutPatient.
        // An empty number counts as an out-patient.
        const bool in = !id.isEmpty() && id.back().isDigit();
        c.execute(in ? "INSERT INTO Patient_Data..tbPatient (IDNum, AdmDate) VALUES (?, ?)" : "INSERT INTO Patient_Data..tbOutPatient (IDNum, AdmDate) VALUES (?, ?)",
                  {id, QDateTime(admitted, QTime(8, 0))});
    }
    // A claim already transmitted on a date with a number.
    void transmitted(const QString &id, const QDate &day, const QString &number, int batch = 1, const QString &letter = QStringLiteral("O"))
    {
        // The row must exist first, because the UPDATE below would otherwise change nothing and
        // report no error.
        claim(id);
        conn().execute("UPDATE Medicare..tbMedPatient SET TransDate = ?, TransBatch = ?, BatchType = ?, TagTransmittal = 1, TransmittalNum = ? WHERE IDNum = ?",
                       {QDateTime(day, QTime(0, 0)), batch, letter, number.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(number), id});
    }
    // Puts a claim in the staging table only; the claim itself has to be stored separately. The
    // default user matches the screen's employeeCode, and another value gives rows belonging to
    // someone else.
    void stage(const QString &id, const QString &user = QStringLiteral("E01"))
    {
        conn().execute("INSERT INTO Medicare..Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, Membertype, Casetype, "
                       "UserID) VALUES (?, ?, '', '1', '', '0', '1', '1', ?)",
                       {id, QStringLiteral("PATIENT") + id, user});
    }
    QString text(const QString &sql, const QVariantList &p = {}) { return conn().scalar(sql, p).toString(); }
    // Every row of the tables a transmittal writes, for before/after comparisons.
    QString dump()
    {
        QString out;
        // The fixed ORDER BY on the claim and staging tables keeps two dumps of the same data
        // identical. A NULL and an empty string both print as nothing, so a change from one to the
        // other does not show.
        for (const char *sql : {"SELECT IDNum, TransDate, TransBatch, BatchType, TagTransmittal, TransmittalNum, RefiledNum, IndexNumber, CaseRateType, "
                                "RefiledDate, TagRefiled, isPBEF FROM Medicare..tbMedPatient ORDER BY IDNum",
                                "SELECT IDNum, isRefiled, UserID, TransDate, TransBatch FROM Medicare..tbMedTransmittal ORDER BY IDNum, isRefiled",
                                "SELECT TransNum, RefiledNum, Sequence, YearNow FROM Medicare..tbMedIndexNumber",
                                "SELECT IdNum, UserID FROM Medicare..Medic_DumpTransmittal ORDER BY IdNum"}) {
            const db::Recordset rs = conn().open(QString::fromLatin1(sql));
            for (const QVariantList &r : rs.rows()) {
                QStringList cells;
                for (const QVariant &v : r)
                    cells << v.toString();
                out += cells.join('|') + '\n';
            }
            // Marks the end of each table, even an empty one, so that rows of neighbouring tables
            // cannot be mistaken for each other.
            out += "--\n";
        }
        return out;
    }
    // Puts the grid into a new batch holding these claims (as staged rows show them).
    void batchOf(const QStringList &ids)
    {
        screen_->ClearGrid();
        for (const QString &id : ids) {
            // The last row is the blank one to fill, and a new blank row is added after it. Two
            // claims therefore leave two filled rows and one blank row at the end.
            const int row = screen_->grid.rows() - 1;
            screen_->grid.setText(row, 1, id);
            screen_->grid.addRow();
        }
        screen_->grid.numberRows();
        screen_->strBatchMode = QStringLiteral("NEW");
    }

    // Declared before screen_, which refers to it: members are destroyed in reverse order, so the
    // fake windows outlast the screen even if TearDown did not reset it.
    FakeWindows windows_;
    std::unique_ptr<suite::ClaimLibrary> claims_;
    std::unique_ptr<suite::MembershipTypeLibrary> types_;
    std::unique_ptr<TransmittalReport> screen_;
};

} // namespace transmittal_test
