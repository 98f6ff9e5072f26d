// A workstation that is running while the system administrator saves Hospital Information at
// another: what it prints and sends afterwards carries the hospital's region and PhilHealth code as
// saved there, on a database whose hospital entered them before this workstation started and on a
// new one where they were entered only afterwards.
#include "admin/hospital/frmHospInfo.h"
#include "claims/entry/EntryACRLogic.h"
#include "claims/entry/frmForm1Entry.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "platform/report/Report.h"
#include "reports/catalogue/mandatory/MandatoryLogic.h"
#include "reports/viewer/ReportLoad.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/OtherProgram.h"
#include "support/PrintedTexts.h"
#include "support/ProgramReportFolder.h"
#include "support/ProgramState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

const QString kAdmission = QStringLiteral("2500001");
const QString kMember = QStringLiteral("19-012345678-9");

class RunningWorkstationHospitalTest : public testing_support::ProgramStateTest {
protected:
    bool sharedDatabase() const override { return true; }
    void TearDown() override
    {
        suite::EClaimsClient::setTransport({});
        ProgramStateTest::TearDown();
    }

    // Hospital Information saved at the other workstation, typed there key by key; an empty region
    // or code is left as it stands.
    void saveAtTheOtherWorkstation(db::Connection &other, const QString &region, const QString &code)
    {
        testing_support::OtherProgram there(other);
        shared::HospitalSettings theirs;
        shared::LoadStartupValues(other, theirs); // the other workstation's own start
        admin::frmHospInfo w(other, suite::ClaimLib().Hospital, theirs);
        w.show();
        using B = admin::frmHospInfo;
        auto retype = [](QLineEdit *box, const QString &text) {
            if (text.isEmpty())
                return;
            box->selectAll();
            QTest::keyClicks(box, text);
        };
        retype(w.txtHospInfo[B::HospitalName], QStringLiteral("SAN ISIDRO COMMUNITY HOSPITAL"));
        retype(w.txtStreet, QStringLiteral("Rizal St."));
        retype(w.txtMunicipality, QStringLiteral("Santa Cruz"));
        retype(w.txtProvince, QStringLiteral("Laguna"));
        retype(w.txtHospInfo[B::PCF], QStringLiteral("40"));
        retype(w.txtHospInfo[B::Beds], QStringLiteral("50"));
        retype(w.txtDohBeds, QStringLiteral("50"));
        retype(w.txtRegion, region);
        retype(w.txtHospInfo[B::Accreditation], code);
        // The online checks: the member's record on claim form 1, the tracking number on claim form 2.
        for (QCheckBox *box : w.chkPhase1)
            if (!box->isChecked())
                box->click();
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible()) << prompt.texts().join('|').toStdString();
    }

    // This workstation's start: the suite's libraries on its connection, the start-up values read.
    void start()
    {
        suite::libraries().useConnection(&conn());
        shared::LoadStartupValues(conn());
        shared::session().UserValidated = true;
    }

    // The admission of a patient who is the member, as the admitting module records it.
    void admit()
    {
        conn().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay, ZipCode) "
                       "VALUES ('P-0001', 'REYES', 'LORNA', 'CRUZ', 'F', ?, '12 Mabini St.', 'Poblacion', '4009')",
                       {QDateTime(QDate(1975, 4, 12), QTime(0, 0))});
        conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, MedicareType) VALUES (?, 'P-0001', ?, ?, 'W-1', 'MEM')",
                       {kAdmission, QDateTime(QDate(2025, 3, 3), QTime(9, 0)), QDateTime(QDate(2025, 3, 6), QTime(11, 0))});
        conn().execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('MEM', 'PHILHEALTH MEMBER', 1, '1', 1)");
    }

    // What this workstation prints and sends now: the front portion's region and accreditation
    // number, and the hospital code of the tracking-number request and of the member check.
    struct Seen {
        QString frontRegion, frontCode, trackingCode, memberCheckCode;
    };
    Seen seenHere()
    {
        Seen seen;
        testing_support::ProgramReportFolder folder;
        const QDate first(2025, 3, 1);
        reports::LoadedReport front = reports::openRequestedReport(
            reports::mandatory::portionRequest(reports::mandatory::Portion::Front, {first, first.addMonths(1).addDays(-1)}, true), conn());
        reports::pointTablesAtDatabase(front);
        const QStringList lines = testing_support::printedTexts(front.report->document());
        const auto after = [&](const char *caption) {
            const int at = lines.indexOf(QLatin1String(caption));
            return at < 0 ? QStringLiteral("(no \"%1\")").arg(QLatin1String(caption)) : lines.value(at + 1);
        };
        seen.frontRegion = after("Region:");
        seen.frontCode = after("Accreditation No.:");
        // A caption followed by nothing prints as the next caption.
        for (QString *v : {&seen.frontRegion, &seen.frontCode})
            if (v->endsWith(QLatin1Char(':')))
                v->clear();

        suite::EClaimsClient::setTransport([&](const QString &request, const suite::EClaimsClient &client) -> std::optional<QString> {
            (request == QLatin1String("mdr") ? seen.memberCheckCode : seen.trackingCode) = client.HospitalCode;
            return request == QLatin1String("mdr") ? QStringLiteral("MEMBER RECORD COMPLETE") : QStringLiteral("TN-0001");
        });
        claims::entry::EntryACRLogic entry(conn(), {});
        claims::entry::EntryACRData d;
        d.txtMemNumber = kMember;
        d.IdNum = kAdmission;
        entry.requestTrackingNumber(d);

        shared::session().Form1HospNum = QStringLiteral("P-0001");
        shared::session().Form1IdNum = kAdmission;
        frmForm1Entry form1(nullptr, &conn());
        form1.show();
        form1.cmbType->setCurrentIndex(0);
        form1.txtMemNumber->clear();
        QTest::keyClicks(form1.txtMemNumber, kMember);
        form1.optRelative[0]->click();
        form1.optPat[1]->click();
        form1.cmdCheckMDR_Click();
        suite::EClaimsClient::setTransport({});
        return seen;
    }

    ui::ScriptedPrompt prompt;
};

TEST_P(RunningWorkstationHospitalTest, PrintsAndSendsTheRegionAndCodeSavedAtAnotherWorkstation)
{
    // A database made without the sample: nobody has entered the hospital yet.
    ASSERT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedHospitalProfile")).toInt(), 0);
    struct Case {
        const char *name;
        const char *regionBefore, *codeBefore; // saved before this workstation starts ("": none entered)
        const char *region, *code;             // saved at the other workstation while it runs
    } cases[] = {
        {"entered on a new database after the start", "", "", "REGION IV-A", "H91234567"},
        {"changed after the start", "REGION IV-A", "H91234567", "REGION IV-B", "H95555555"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db_ = testing_support::TestDatabase::create(GetParam(), true, true);
        resetProgramState();
        admit();
        std::unique_ptr<db::Connection> other = otherWorkstation();
        saveAtTheOtherWorkstation(*other, QLatin1String(c.regionBefore), QLatin1String(c.codeBefore));
        start();
        EXPECT_EQ(shared::hospital().HospitalRegion, QLatin1String(c.regionBefore)) << "as start-up read it";

        saveAtTheOtherWorkstation(*other, QLatin1String(c.region), QLatin1String(c.code));
        const Seen seen = seenHere();
        EXPECT_EQ(seen.frontRegion, QLatin1String(c.region)) << "the mandatory report's front portion";
        EXPECT_EQ(seen.frontCode, QLatin1String(c.code)) << "the mandatory report's front portion";
        EXPECT_EQ(seen.trackingCode, QLatin1String(c.code)) << "the tracking-number request of claim form 2";
        EXPECT_EQ(seen.memberCheckCode, QLatin1String(c.code)) << "the member check of claim form 1 " << prompt.texts().join('|').toStdString();
    }
}

INSTANTIATE_DB_TEST(RunningWorkstationHospitalTest);

} // namespace
