#include "EntryFixture.h"

#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "claims/entry/frmEntryACR.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/EntryGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>

using claims::doctors::DoctorsNewGrid::saveDoctors;

namespace {

class frmEntryACRDoctorsTest : public EntryTest {};

// The codes of a claim object's doctor list, empty entries left out.
template <typename List>
QStringList codesOf(const List &list)
{
    QStringList out;
    for (int i = 1; i <= list.Count(); ++i)
        if (!list.Item(i).DoctorCode.trimmed().isEmpty())
            out << list.Item(i).DoctorCode;
    return out;
}

TEST_P(frmEntryACRDoctorsTest, ASaveStoresTheDoctorsTheClerkSeesInBothPlaces)
{
    for (const char *id : {"D001", "D002", "D003", "D009"})
        conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'DOC', ?, '')", {id, id});
    // The claim's stored doctor rows: its physician and a cardiologist.
    ui::GridModel stored;
    claims::doctors::DoctorsNewGrid::init(stored, false);
    stored.setRows(3);
    const QStringList physician{"Physician", "D001", "DOC, D001", "1500", "900", "600", "DAILY VISIT", ""};
    const QStringList cardiologist{"Cardiologist", "D009", "DOC, D009", "800", "500", "300", "ECG", "03/02/2024"};
    for (int c = 0; c < 8; ++c) {
        stored.setTextMatrix(1, c, physician[c]);
        stored.setTextMatrix(2, c, cardiologist[c]);
    }
    saveDoctors(conn(), "1001", stored);

    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    // The covered grid holds the claim object's physician and the claim's stored cardiologist.
    EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D001");
    EXPECT_EQ(form.geDoctors->TextMatrix(3, 1), "D009");
    EXPECT_EQ(form.geDoctors->TextMatrix(3, 6), "ECG");
    EXPECT_EQ(form.geDoctors->TextMatrix(3, 7), "03/02/2024");
    ui::EntryGrid *g = form.doctorsPanel->geDoctorsNew;
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 1), "D009");

    // The clerk makes the second row a surgeon and adds an anesthesiologist.
    g->setTextMatrix(2, 0, "Surgeon");
    g->setTextMatrix(2, 1, "D002");
    g->setTextMatrix(2, 2, "DOC, D002");
    g->setTextMatrix(2, 3, "2,000");
    g->setTextMatrix(2, 5, "1,500"); // the patient's share follows the actual fee
    g->setRows(4);
    const QStringList anes{"Anesthesiologist", "D003", "DOC, D003", "700", "700", "0", "GA", ""};
    for (int c = 0; c < 8; ++c)
        g->setTextMatrix(3, c, anes[c]);
    // The claim is computed: the doctors added on claim form 2 are asked about for its computation.
    prompt.answer(ui::Prompt::Answer::Yes);
    form.cmdSave->click();
    ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join("|").toStdString();
    for (const char *added : {"DOC, D002 (D002): not on the computation; added", "DOC, D003 (D003): not on the computation; added"})
        EXPECT_TRUE(prompt.texts().first().contains(QLatin1String(added))) << added;

    // The cardiologist the clerk wrote over stays stored: only Remove Doctor deletes a doctor.
    const db::Recordset rs = conn().open("SELECT DocCode, DocType FROM Medicare..tbMedDoctors WHERE IDNum = '1001' ORDER BY OrderNum, DocCode");
    QStringList rows;
    for (int i = 0; i < rs.RecordCount(); ++i)
        rows << rs.valueAt(i, "DocCode").toString() + " " + rs.valueAt(i, "DocType").toString();
    EXPECT_EQ(rows, (QStringList{"D001 P", "D002 S", "D009 C", "D003 A"}));

    suite::ClaimLibrary claim(&conn());
    ASSERT_TRUE(claim.Open(QStringLiteral("1001")));
    EXPECT_EQ(codesOf(claim.Doctors.Physicians), QStringList{"D001"});
    EXPECT_EQ(codesOf(claim.Doctors.Surgeons), QStringList{"D002"});
    EXPECT_EQ(codesOf(claim.Doctors.Anesthesiologists), QStringList{"D003"});
    EXPECT_EQ(claim.Doctors.Surgeons.Item(1).ActualFee, shared::Money::fromPesos(2000));
}

// Every heading of the doctors grid is whole as the doctors tab shows it ("PhilHealth" among the
// fees).
TEST_P(frmEntryACRDoctorsTest, EveryHeadingOfTheDoctorsGridIsWhole)
{
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.show();
    form.stMed->setCurrentIndex(claims::entry::EntryPage::Doctors);
    QApplication::processEvents();
    QHeaderView *header = form.doctorsPanel->geDoctorsNew->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        SCOPED_TRACE(header->model()->headerData(c, Qt::Horizontal).toString().toStdString());
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
    }
    form.SkipCloseQuestion = true;
}

// A fee of the doctors grid that is no amount stops the save, named, instead of storing 0.00.
TEST_P(frmEntryACRDoctorsTest, AFeeThatIsNoAmountStopsTheSaveNamingItsCell)
{
    conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'DOC', 'D001', '')");
    auto storedFees = [&] {
        return conn().open("SELECT DocCode, MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = '1001' ORDER BY DocCode").rows();
    };
    const auto before = storedFees();
    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.show();
    ui::EntryGrid *g = form.doctorsPanel->geDoctorsNew;
    const QStringList physician{"Physician", "D001", "DOC, D001", "1500", "12abc", "600", "DAILY VISIT", ""};
    for (int c = 0; c < 8; ++c)
        g->setTextMatrix(1, c, physician[c]);
    form.cmdSave->click();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("PhilHealth, Physician: \"12abc\" is not an amount")) << prompt.texts().first().toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(storedFees(), before);
    form.SkipCloseQuestion = true;
}

TEST_P(frmEntryACRDoctorsTest, AClaimNotLoadedCompletelyIsNotSavedOverTheStoredOne)
{
    // The claim's doctor rows cannot be read, so the load stops partway.
    conn().execute("DROP TABLE Medicare..tbMedDoctors");
    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    ASSERT_FALSE(prompt.texts().filter("The claim could not be loaded completely.").isEmpty()) << prompt.texts().join("|").toStdString();
    const int logs = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt();
    prompt.clear();
    form.cmdSave->click();
    EXPECT_TRUE(prompt.asked("This claim was not loaded completely, so it is not saved. Close this window and open the claim again."))
        << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), logs);
}

INSTANTIATE_DB_TEST(frmEntryACRDoctorsTest);

} // namespace
