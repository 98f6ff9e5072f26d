#include "claims/entry/ClaimLookups.h"
#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

using namespace claims::doctors;
using testing_support::DbTest;

namespace {

class DoctorDialogsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto &c = conn();
        for (const char *id : {"D1", "D2", "D3"})
            c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'DOC', ?, '')", {id, id});
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES ('1001', 'D1', 'P', 1000, 800, 1)");
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES ('1001', 'D2', 'S', 5000, 3000, 2)");
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'CRUZ', 'ANA', 'B')");
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('1001', 'H1', ?, ?)",
                  {QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 4), QTime(8, 0))});
        claims::lookups::settings() = claims::lookups::EntrySettings{};
        shared::session().UserValidated = true;
    }
    ui::ScriptedPrompt prompt;
};

TEST_P(DoctorDialogsTest, OrderDialogStoresSlotCodesOfTheTypedOrders)
{
    frmDoctorType dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.load();
    EXPECT_EQ(dlg.txtPatientName->text(), " CRUZ, ANA B");
    EXPECT_EQ(dlg.txtAdmDate->text(), " 03/01/2024");
    EXPECT_EQ(dlg.txtIDNum->text(), " 1001");
    ASSERT_EQ(dlg.grdOrder->rowCount(), 2);
    EXPECT_EQ(dlg.grdOrder->item(0, 0)->text(), " 1");
    dlg.grdOrder->item(0, 5)->setText("12");
    dlg.grdOrder->item(1, 5)->setText("4");
    EXPECT_TRUE(dlg.cmdUpdate_Click());
    const db::Recordset rs = conn().open("SELECT DoctorID, DocType, OrderNum FROM Medicare..tbMedActualDoctor ORDER BY DoctorID");
    EXPECT_EQ(rs.valueAt(0, "DocType").toString(), "A4");
    EXPECT_EQ(rs.valueAt(0, "OrderNum").toInt(), 12);
    EXPECT_EQ(rs.valueAt(1, "DocType").toString(), "P2");

    // A refused access code writes nothing.
    claims::lookups::settings().isAllowUserVerification = true;
    claims::lookups::setUserValidation([](const QString &) { return false; });
    dlg.grdOrder->item(1, 5)->setText("2");
    EXPECT_FALSE(dlg.cmdUpdate_Click());
    EXPECT_EQ(conn().scalar("SELECT DocType FROM Medicare..tbMedActualDoctor WHERE DoctorID = 'D2'").toString(), "P2");
    claims::lookups::setUserValidation({});
}

TEST_P(DoctorDialogsTest, ServiceDatesPerDoctorTab)
{
    MemoryGrid fixed(25, 8);
    fixed.setTextMatrix(2, 1, "D2");
    fixed.setTextMatrix(5, 1, "D1");
    fixed.setTextMatrix(11, 1, "D3"); // beyond the tenth row: not taken
    frmDoctorServices dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.setGrdDoctors(&fixed);
    dlg.load();
    EXPECT_EQ(dlg.doctorCodes(), (QStringList{"D2", "D1"}));
    EXPECT_TRUE(dlg.SSTab->isTabVisible(1));
    EXPECT_FALSE(dlg.SSTab->isTabVisible(2));
    EXPECT_EQ(dlg.lblDrName[0]->text(), "DOC, D2");
    EXPECT_EQ(dlg.cmbPatientType->currentIndex(), 0);
    dlg.setDates(0, {"03/01/2024", "", "03/03/2024"});
    dlg.cmbPatientType->setCurrentIndex(1);
    EXPECT_TRUE(dlg.cmdSave_Click());
    const db::Recordset rs = conn().open("SELECT DateDischarges, OrderNum, GroupNum FROM Medicare..tbMedicOutDischarges WHERE DocID = 'D2' ORDER BY OrderNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valueAt(1, "OrderNum").toInt(), 3);
    EXPECT_EQ(rs.valueAt(0, "GroupNum").toInt(), 2);

    frmDoctorServices again(nullptr, &conn());
    again.setIdNum("1001");
    again.setGrdDoctors(&fixed);
    again.load();
    EXPECT_EQ(again.cmbPatientType->currentText(), "CHEMOTHERAPY");
    EXPECT_EQ(again.dates(0), (QStringList{"03/01/2024", "03/03/2024"}));
    again.grdDoctor[0]->setCurrentCell(0, 1);
    again.cmdDelete_Click(0);
    EXPECT_EQ(again.dates(0), (QStringList{"03/03/2024"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedicOutDischarges WHERE DocID = 'D2'").toInt(), 1);
}

TEST_P(DoctorDialogsTest, EarlierServiceDatesFormCopiesTheCallersGridOnlyWhenAsked)
{
    MemoryGrid fixed(25, 8);
    fixed.setTextMatrix(2, 1, "D2");
    fixed.setTextMatrix(2, 3, "5000");
    fixed.setTextMatrix(10, 7, "03/02/2024");
    fixed.setTextMatrix(11, 1, "D3"); // beyond the tenth row: not copied
    frmDoctorInclusiveDates dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.setGrdDoctors(&fixed);
    dlg.load();
    EXPECT_EQ(dlg.windowTitle(), "Form1");
    ASSERT_EQ(dlg.SSTab->count(), 4);
    EXPECT_EQ(dlg.SSTab->tabText(3), "Doctor 4");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(2, 1), ""); // the load copies nothing

    dlg.geDoctor_Init();
    dlg.SetGrid();
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(0, 4), "PhilHealth ");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(2, 1), "D2");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(2, 3), "5000");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(10, 7), "03/02/2024");
    EXPECT_EQ(dlg.geDoctors1.Rows(), 11);
    EXPECT_EQ(ServiceDoctors::keepDoctorRows(dlg.geDoctors1), QStringList{"D2"});
}

TEST_P(DoctorDialogsTest, FeeNoteShowsTheNursesText)
{
    conn().execute("INSERT INTO Medicare..tbMedDoctorsFee (IDNum, MedicalFees) VALUES ('1001', 'Line one\nLine two')");
    frmDoctorsFee dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.load();
    EXPECT_EQ(dlg.txtWrittenProc->toPlainText(), "Line one\nLine two");
    dlg.setIdNum("1002");
    dlg.load();
    EXPECT_EQ(dlg.txtWrittenProc->toPlainText(), "");
}

TEST_P(DoctorDialogsTest, PanelSavesWhatTheClerkSeesIntoBothDoctorLists)
{
    DoctorsPanel panel(nullptr, &conn());
    panel.screenValues = [] {
        FixedDoctorsGrid::ScreenValues v;
        v.idNum = "1001";
        return v;
    };
    panel.DoctorsGrid_Init();
    panel.DoctorsNewGrid_Init();
    // No stored doctors yet: the computation's fees show.
    ASSERT_EQ(panel.geDoctorsNew->Rows(), 3);
    EXPECT_EQ(panel.geDoctorsNew->TextMatrix(2, 0), "Surgeon");
    EXPECT_EQ(panel.geDoctorsNew->TextMatrix(2, 5), "2000.00");
    // The hidden grid holds an older doctor that the clerk no longer sees.
    panel.geDoctors->setTextMatrix(4, 1, "D3");
    panel.geDoctorsNew->setTextMatrix(2, 3, "6,000");
    panel.SaveDoctors();
    EXPECT_EQ(panel.geDoctors->TextMatrix(4, 1), "");
    EXPECT_EQ(panel.geDoctors->TextMatrix(1, 1), "D1");
    EXPECT_EQ(panel.geDoctors->TextMatrix(2, 1), "D2");
    EXPECT_EQ(panel.geDoctors->TextMatrix(2, 3), "6000.00");
    suite::ClaimDoctors doctors;
    panel.fillClaimDoctors(doctors);
    ASSERT_EQ(doctors.Physicians.Count(), 1);
    ASSERT_EQ(doctors.Surgeons.Count(), 1);
    EXPECT_EQ(doctors.Anesthesiologists.Count(), 0);
    EXPECT_DOUBLE_EQ(doctors.Surgeons.Item(1).ActualFee, 6000);
    const db::Recordset rs = conn().open("SELECT DocCode, DocType FROM Medicare..tbMedDoctors WHERE IDNum = '1001' ORDER BY OrderNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valueAt(1, "DocType").toString(), "S");
}

TEST_P(DoctorDialogsTest, PanelKeepsAScreensOwnFixedGridInLine)
{
    MemoryGrid screenGrid(FixedDoctorsGrid::kRows, 8);
    DoctorsPanel panel(nullptr, &conn());
    panel.setFixedGrid(&screenGrid);
    panel.screenValues = [] {
        FixedDoctorsGrid::ScreenValues v;
        v.idNum = "1001";
        return v;
    };
    panel.DoctorsGrid_Init();
    panel.DoctorsNewGrid_Init();
    EXPECT_EQ(screenGrid.TextMatrix(3, 0), "Cardiologist 1");
    screenGrid.setTextMatrix(13, 1, "D3");
    panel.chooseRole("Cardiologist"); // the current row is the first one: D1
    panel.SaveDoctors();
    EXPECT_EQ(screenGrid.TextMatrix(13, 1), "");
    EXPECT_EQ(screenGrid.TextMatrix(3, 1), "D1");
    EXPECT_EQ(screenGrid.TextMatrix(2, 1), "D2");
    EXPECT_EQ(panel.findChild<QObject *>("geDoctors"), nullptr);
}

INSTANTIATE_DB_TEST(DoctorDialogsTest);

} // namespace
