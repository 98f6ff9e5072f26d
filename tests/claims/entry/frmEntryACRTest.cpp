/*
 * Drives the claim entry screen as a clerk would, through its real widgets, and checks what it
 * shows, asks and stores. Most tests take the same path: set the claim number, load with
 * ensureLoaded() or show(), change controls, click Save, then read the database through conn() or
 * reopen the claim in a second form. A ScriptedPrompt stands in for the message boxes, so an empty
 * text list means that nothing was asked or refused. Claim 1001 is the admission and 2001B the
 * out-patient visit. The hospital settings and the session are shared objects outside the form.
 */
#include "EntryFixture.h"

#include "claims/entry/frmEntryACR.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/EntryGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QApplication>
#include <QDialog>
#include <QTimer>

// Each test starts from the data the base fixture prepares plus one ICD-10 code, H25.9, which the
// tests that save visit 2001B type as its diagnosis.
class frmEntryACRTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        // A skip in the base SetUp ends only the base function, so control still comes back here.
        // Without this check the insert would run for a test that has already been skipped.
        if (IsSkipped())
            return;
        // the visit's cataract code is on the hospital's ICD-10 list
        conn().execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description) VALUES ('H25.9', 'SENILE CATARACT, UNSPECIFIED')");
    }
};

// Controls are looked up by object name, with array members named by their index, as in optRel_3.
// Renaming a control or shifting an index breaks this lookup even though the member variables
// still compile.
TEST_P(frmEntryACRTest, NamedControlsAndTheLoadedClaim)
{
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    // The claim number reaches the shared session as soon as it is set, before anything is loaded.
    EXPECT_EQ(shared::session().CurrentIdNum, "1001");
    // Loads the claim without showing the window, so most tests need no visible form.
    form.ensureLoaded();
    EXPECT_EQ(form.windowTitle(), "PhilHealth Data Entry");
    for (const char *name : {"txtPatInfo_0", "txtPatInfo_10", "optRel_3", "optCase_0", "cmbType", "txtDays", "geDx", "geCharges",
                             "geDoctors", "geDx2", "cmdSave", "cmdPrintClaim", "cmdChkMDR", "cmbpackage_1", "cmbPackageID_0",
                             "chkProcedure_8", "txtNHSRegCardNo", "optRepresentativeRel_5", "fraPrint", "chkMaternity", "stMed",
                             "Frame1", "lblMember_10", "Label20", "Label21", "fraDx_0", "lblMemNum"})
        EXPECT_NE(form.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form.stMed->count(), 6);
    EXPECT_EQ(form.stMed->tabText(5), "&6. Consent to APRs");
    EXPECT_EQ(form.txtPatInfo[2]->text(), "SANTOS");
    EXPECT_EQ(form.txtDays->text(), "3");
    EXPECT_TRUE(form.optRel[1]->isChecked());
    EXPECT_EQ(form.cmbType->currentText(), "SSS");
    EXPECT_EQ(form.geDx->TextMatrix(0, 9), "NONE");
    EXPECT_EQ(form.geDx->TextMatrix(2, 3), "44950");
    // Row 6 is the total of the charge rows, not a row of its own; the edit tests below rely on it
    // being recomputed.
    EXPECT_EQ(form.geCharges->TextMatrix(6, 1), "4050.50");
    EXPECT_FALSE(form.dtpAdm->isEnabled());
    // The form is never shown here, so isVisible() would be false for every control. isVisibleTo()
    // asks whether the button would appear if the form did.
    EXPECT_FALSE(form.cmdChkMDR->isVisibleTo(&form));
}

// The marks in columns 6 and 7 exclude each other: Enter on an empty one sets it and clears its
// neighbour, and Enter on a set one clears it. A line can therefore end with neither mark.
TEST_P(frmEntryACRTest, EnterOnALateralityColumnTogglesItsMark)
{
    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    ASSERT_EQ(form.geDx->TextMatrix(2, 7), "X"); // stored as Right
    form.geDx->setRow(2);
    form.geDx->setCol(6);
    form.geDx->pressEnter();
    EXPECT_EQ(form.geDx->TextMatrix(2, 6), "X");
    EXPECT_EQ(form.geDx->TextMatrix(2, 7), "");
    // The column is set again so that the second Enter does not depend on where the first one left
    // the cursor.
    form.geDx->setCol(6);
    form.geDx->pressEnter();
    EXPECT_EQ(form.geDx->TextMatrix(2, 6), "");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

TEST_P(frmEntryACRTest, TransmittalCategoryFrameNamesTheMemberTypeAtLoad)
{
    // The site's rules go in through the constructor, so they are in place before the load fills
    // the frame titles and option captions. The other tests use the default rules.
    frmEntryACR form(claims::entry::entrySiteRules("TWQ"));
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    EXPECT_EQ(form.fraTrans->title(), "SSS - Transmittal Category");
    EXPECT_EQ(form.optOptions[2]->text(), "Self Employed");
}

TEST_P(frmEntryACRTest, StoredProcedureDoesNotOverwriteTheFirstDiagnosisLine)
{
    conn().execute("INSERT INTO Medicare..tbMedConfinementInfo (IDNum, isHemoProcedure, HemoProcedureDates) VALUES ('1001', 1, '03/01/2024')");
    // The line's date, 03/02/2024, differs on purpose from the procedure's 03/01/2024. Were the
    // load to copy the procedure's date into the line, the check on column 5 would fail.
    conn().execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '90935', RelatedOperation = 'HEMODIALYSIS', DateOfOperation = '03/02/2024' "
                   "WHERE IDNum = '1001' AND DiagID = '1'");
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    EXPECT_TRUE(form.chkProcedure[0]->isChecked());
    EXPECT_EQ(form.txtProcedures[0]->text(), "03/01/2024");
    EXPECT_EQ(form.geDx->TextMatrix(1, 3), "90935");
    EXPECT_EQ(form.geDx->TextMatrix(1, 4), "HEMODIALYSIS");
    EXPECT_EQ(form.geDx->TextMatrix(1, 5), "03/02/2024");
    // The clerk's own tick writes the line as before.
    form.chkProcedure[0]->setChecked(false);
    // Unticking by hand does clear the line, which shows that the write is held back for the load
    // only.
    EXPECT_EQ(form.geDx->TextMatrix(1, 3), "");
    form.chkProcedure[1]->setChecked(true);
    EXPECT_EQ(form.txtProcedures[1]->text(), "03/01/2024-03/06/2024; 03/07/2024-03/12/2024");
    EXPECT_EQ(form.geDx->TextMatrix(1, 3), "J18.9");
    // Compared with the box rather than a literal, so the line has to carry the same dates as the
    // box beside the tick.
    EXPECT_EQ(form.geDx->TextMatrix(1, 5), form.txtProcedures[1]->text());
}

// Each block below changes one control and checks the controls that depend on it at once, with no
// save in between.
TEST_P(frmEntryACRTest, ClinicalRulesAsTheClerkWorks)
{
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    form.optDisposition[5]->setChecked(true);
    EXPECT_FALSE(form.txtReferringHCI->isReadOnly());
    form.txtReferringHCI->setText("CITY HOSPITAL");
    // Moving to another disposition locks the referring hospital and also empties it, so a name
    // typed for the earlier choice cannot stay behind in a locked box.
    form.optDisposition[0]->setChecked(true);
    EXPECT_TRUE(form.txtReferringHCI->isReadOnly());
    EXPECT_EQ(form.txtReferringHCI->text(), "");

    // Choosing a referral makes the accreditation code required: its label stays red until the box
    // has text.
    form.optReferred[0]->setChecked(true);
    EXPECT_TRUE(form.Label20->property("markedRed").toBool());
    EXPECT_TRUE(form.txtReferredIHCPAccreCode->isEnabled());
    form.txtReferredIHCPAccreCode->setText("A1");
    EXPECT_FALSE(form.Label20->property("markedRed").toBool());

    form.chkNewbornCP[2]->setChecked(true);
    form.chkNHSTLeftEarP->setChecked(true);
    // The two marks for the same ear exclude each other, so setting the second takes the first
    // away.
    form.chkNHSTLeftEarR->setChecked(true);
    EXPECT_FALSE(form.chkNHSTLeftEarP->isChecked());
    form.txtNHSRegCardNo->setText("REG");
    // Unticking the newborn item empties the card number, clears the ear marks and disables them,
    // so no detail outlives the item it belongs to.
    form.chkNewbornCP[2]->setChecked(false);
    EXPECT_EQ(form.txtNHSRegCardNo->text(), "");
    EXPECT_FALSE(form.chkNHSTLeftEarR->isChecked());
    EXPECT_FALSE(form.chkNHSTLeftEarR->isEnabled());

    form.optRepresentativeRel[0]->setChecked(true);
    EXPECT_TRUE(form.optResonForSigning[0]->isChecked());
    EXPECT_FALSE(form.txtRelationshipDescription->isEnabled());
    form.optRepresentativeRel[4]->setChecked(true);
    EXPECT_TRUE(form.txtRelationshipDescription->isEnabled());

    // An empty required field is noticed while typing: the frame turns red, and the form keeps
    // both a completeness flag and the name of the missing field.
    form.txtDays->setText("");
    EXPECT_TRUE(form.Frame3->property("markedRed").toBool());
    EXPECT_FALSE(form.RequiredFieldsComplete);
    EXPECT_EQ(form.MissingFieldName, "(Confinement Days)");
}

TEST_P(frmEntryACRTest, ChargesGridRecomputesAfterTheClerksEdit)
{
    // The recompute after an edit depends on this shared hospital setting, so it is switched on
    // before the form is built.
    shared::hospital().isAllowEntryAutomaticCompute = true;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.show();
    // Key events go to whichever widget has the focus, and that needs a shown, active window with
    // the charges tab in front.
    QApplication::setActiveWindow(&form);
    form.stMed->setCurrentIndex(2);
    form.geCharges->setFocus();
    form.geCharges->setRow(3);
    form.geCharges->setCol(2);
    // The first key goes to the grid and opens the cell editor, which takes the focus; the
    // remaining keys and Return go to that editor. "1" and then "00" give 100.00.
    QTest::keyClicks(form.geCharges, "1");
    QTest::keyClicks(QApplication::focusWidget(), "00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form.geCharges->TextMatrix(3, 2), "100.00");
    EXPECT_EQ(form.geCharges->TextMatrix(3, 3), "200.00");
    // The other rows of column 2 add up to 3000.00, so 100.00 in row 3 makes the total 3100.00.
    // Column 3 of row 3 was not typed either; its 200.00 comes from the recompute.
    EXPECT_EQ(form.geCharges->TextMatrix(6, 2), "3100.00");
    EXPECT_TRUE(form.geCharges->isCellEditable(1, 1)); // an admission's room and board may be edited
    EXPECT_FALSE(form.geCharges->isCellEditable(6, 1));
    // The form is still open here, so its question on closing is switched off.
    form.SkipCloseQuestion = true;
}

// One form goes through three steps: a refused save, a cancel answered with No, and a save that
// succeeds. The answer has to be queued before the click that asks the question.
TEST_P(frmEntryACRTest, SaveMarksTheFailedFieldAndCloseAsks)
{
    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    form.txtMemNumber->clear();
    form.cmdSave->click();
    EXPECT_EQ(prompt.texts(), QStringList{"Philhealth Number is required."});
    EXPECT_TRUE(form.lblMemNum->property("markedRed").toBool());

    prompt.clear();
    prompt.answer(ui::Prompt::Answer::No);
    form.show();
    form.cmdCancel->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompt.texts(), QStringList{"Are you sure to close this form?"});

    form.txtMemNumber->setText("M-1");
    prompt.clear();
    form.cmdSave->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_FALSE(form.isVisible()); // a save closes without the question
    // Exactly one log row, although Save was clicked twice: the refused attempt must leave no
    // entry.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Data Entry/CF2: Save 1001 Data'").toInt(), 1);
}

TEST_P(frmEntryACRTest, UnattendedPrintLoadsTheClaimHiddenAndPrints)
{
    ui::ScriptedPrompt prompt;
    QVector<claims::printing::Form2PrintRequest> requests;
    // Replaces the printer with one that only records each request, so the test can inspect what
    // would be printed.
    claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &r) { requests << r; });
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    // Called with no load beforehand, so the print handler has to load the claim itself and keep
    // the window hidden.
    form.cmdPrint_Click();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(requests.size(), 1) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(requests[0].idNum, "1001");
    EXPECT_EQ(requests[0].printType, 3); // "Printed", "#1", no maternity
    EXPECT_TRUE(form.SkipCloseQuestion);

    // Another claim set on the same hidden screen is loaded afresh.
    form.setIdNum(QStringLiteral("2001B"));
    form.ensureLoaded();
    EXPECT_TRUE(form.txtPatInfo[2]->text() == "SANTOS");
    // (the visit's dates are its record's, shut, where the admission's were the admission's)
    EXPECT_FALSE(form.dtpAdm->isEnabled());
    // The last name is SANTOS for claim 1001 as well, and its admission date is shut too, so this
    // note is what tells a fresh load of the visit from leftovers of the first claim.
    const QLabel *note = form.findChild<QLabel *>(QStringLiteral("lblFactsFollow"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->text().contains(QStringLiteral("visit's record"))) << note->text().toStdString();
}

// The screen must notice that the stored claim changed after it was loaded. It then saves nothing,
// names what changed and reloads, so the next save starts from the current data.
TEST_P(frmEntryACRTest, ASaveAfterAnotherWorkstationsSaveShowsTheClaimAsStoredNow)
{
    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    {
        // A second claim object plays the other workstation. It opens and saves after the form has
        // loaded, which makes the form's copy out of date.
        suite::ClaimLibrary other(&conn());
        ASSERT_TRUE(other.Open(QStringLiteral("1001")));
        other.PatientLastName = QStringLiteral("REYES");
        other.Save();
    }
    form.txtPatInfo[2]->setText(QStringLiteral("STALE"));
    form.cmdSave->click();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("Another workstation saved Claim 1001 after this window showed it, so your changes were not "
                                                  "saved: the last name is now \"REYES\"."))
        << prompt.texts().first().toStdString();
    EXPECT_EQ(form.txtPatInfo[2]->text(), "REYES");
    // The form held "STALE" when Save was clicked, so finding REYES proves that the refused save
    // wrote nothing over the other one.
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "REYES");

    // The reloaded screen saves.
    prompt.clear();
    form.txtPatInfo[2]->setText(QStringLiteral("SANTOS"));
    form.cmdSave->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "SANTOS");
}

// A new same-day out-patient visit saved with only what the clerk chose: the times shown are the
// times stored, choices not made are stored empty, and the reopened claim shows and saves them so.
TEST_P(frmEntryACRTest, SameDayVisitSavesOnlyWhatTheClerkChoseAndReopensAsSaved)
{
    ui::ScriptedPrompt prompt;
    {
        // This form lives in its own block and is gone before the claim is reopened, so the second
        // form can show only what was stored.
        frmEntryACR form;
        form.setIdNum(QStringLiteral("2001B"));
        form.ensureLoaded();
        EXPECT_FALSE(form.dpDcrTime->isEnabled());
        EXPECT_EQ(form.dpAdmTime->time(), QTime(7, 45));
        EXPECT_EQ(form.dpDcrTime->time(), QTime(11, 0)); // when the visit's record says it ended
        for (auto *o : form.optDisposition)
            EXPECT_FALSE(o->isChecked());
        form.geDx->setTextMatrix(1, 1, QStringLiteral("SENILE CATARACT"));
        form.geDx->setTextMatrix(1, 2, QStringLiteral("H25.9"));
        form.cmdSave->click();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    }
    const db::Recordset claim = conn().open("SELECT AdmDate, dcrdate FROM Medicare..tbMedPatient WHERE IDNum = '2001B'");
    ASSERT_EQ(claim.RecordCount(), 1);
    // The stored value joins the date and the time box: 2 May 2024 with 07:45 for the admission
    // and 11:00 for the discharge.
    EXPECT_EQ(claim.toDateTime("AdmDate"), QDateTime(QDate(2024, 5, 2), QTime(7, 45)));
    EXPECT_EQ(claim.toDateTime("dcrdate"), QDateTime(QDate(2024, 5, 2), QTime(11, 0)));
    // Nothing of the confinement chosen: no record of it is written.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedConfinementInfo WHERE IDNum = '2001B'").toInt(), 0);

    frmEntryACR again;
    again.setIdNum(QStringLiteral("2001B"));
    again.ensureLoaded();
    for (auto *o : again.optDisposition)
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    for (auto *o : again.optAccomodation)
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    for (auto *c : again.chkNewbornCP)
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(again.dpDcrTime->time(), QTime(11, 0));
    // The clerk's own choice is stored as chosen.
    again.optDisposition[0]->setChecked(true);
    again.optAccomodation[1]->setChecked(true);
    again.cmdSave->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    const db::Recordset info = conn().open("SELECT PatientDisposition, AccomodationType, NewbornCarePackge, TBDotsPackge, isPatientReferred FROM "
                                           "Medicare..tbMedConfinementInfo WHERE IDNum = '2001B'");
    ASSERT_EQ(info.RecordCount(), 1);
    EXPECT_EQ(info.text("PatientDisposition") + info.text("AccomodationType"), "IN");
    for (const char *column : {"NewbornCarePackge", "TBDotsPackge"})
        EXPECT_EQ(info.text(QString::fromLatin1(column)), "") << column;
    // Now that a confinement record exists, the choices left open must still read as open. The
    // referral is checked for NULL, because a stored 0 would count as an answer.
    EXPECT_TRUE(info.isNull("isPatientReferred"));
}

// The consent's "Date Signed" is blank until a date is stored or picked: a signer chosen with the
// box left as it opened stores no date (never the day the screen was opened), and reopens blank.
TEST_P(frmEntryACRTest, AConsentDateNobodyEnteredIsNeverStored)
{
    ui::ScriptedPrompt prompt;
    // A lambda rather than a value, because the column is read again after each save.
    const auto signedAt = [this] { return conn().scalar("SELECT AprDateSigned FROM Medicare..tbMedPatient WHERE IDNum = '1001'"); };
    {
        frmEntryACR form;
        form.setIdNum(QStringLiteral("1001"));
        form.ensureLoaded();
        EXPECT_TRUE(form.dtpConsentDateSigned->isBlank()) << form.dtpConsentDateSigned->text().toStdString();
        // The signer is chosen but the date box is not touched: the signer must be stored as P
        // while the date stays NULL.
        form.OptConsentSB[0]->click();
        form.cmdSave->click();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    }
    EXPECT_EQ(conn().scalar("SELECT APRSignedBy FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "P");
    EXPECT_TRUE(signedAt().isNull()) << signedAt().toString().toStdString();
    {
        frmEntryACR form;
        form.setIdNum(QStringLiteral("1001"));
        form.ensureLoaded();
        EXPECT_TRUE(form.dtpConsentDateSigned->isBlank());
        EXPECT_TRUE(form.OptConsentSB[0]->isChecked());
        form.dtpConsentDateSigned->setDateTime(QDateTime(QDate(2024, 3, 4), QTime(9, 30)));
        form.cmdSave->click();
    }
    EXPECT_EQ(db::toDateTime(signedAt()), QDateTime(QDate(2024, 3, 4), QTime(9, 30)));
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    // A third form reads the date back, so the time of day, 09:30, has to survive the save and the
    // reload as well.
    EXPECT_EQ(form.dtpConsentDateSigned->dateTime(), QDateTime(QDate(2024, 3, 4), QTime(9, 30)));
}

// A stored visit whose locked discharge time reads midnight (the visit's time unknown) still
// saves: only its day is held against the admission.
TEST_P(frmEntryACRTest, ALockedDischargeTimeIsNotHeldAgainstTheAdmissionTime)
{
    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("2001B"));
    form.ensureLoaded();
    form.geDx->setTextMatrix(1, 1, QStringLiteral("SENILE CATARACT"));
    form.geDx->setTextMatrix(1, 2, QStringLiteral("H25.9"));
    // The visit was admitted at 07:45 the same day, so midnight lies before the admission. The
    // save passes because both fall on 2 May 2024.
    form.dpDcrTime->setTime(QTime(0, 0));
    form.cmdSave->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_FALSE(form.isVisible());
}

// Parameterized tests are expanded when the test run starts, not at this line, so the cases
// defined below it run for the same parameters.
INSTANTIATE_DB_TEST(frmEntryACRTest);

TEST_P(frmEntryACRTest, MedicalRecordsAndTypePickerButtonsOpenTheirDialogs)
{
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.ensureLoaded();
    const QString before = form.txtMedCode->text();

    QStringList opened;
    auto closeNextDialog = [&opened] {
        // A modal dialog blocks the click that opens it, so its closing is queued beforehand. The
        // zero timer fires inside the dialog's own event loop. If no dialog opens, nothing is
        // added to the list and the comparison at the end fails.
        QTimer::singleShot(0, [&opened] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                // The class name comes from the object at run time, so the test needs none of the
                // dialogs' headers.
                opened << QString::fromLatin1(w->metaObject()->className());
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->reject();
            }
        });
    };
    closeNextDialog();
    form.Command1->click();
    closeNextDialog();
    form.cmdHelp->click();
    closeNextDialog();
    form.cmdMedDiag_Click(); // the button is enabled only for claims with medical records
    EXPECT_EQ(opened, QStringList({"frmProcedures", "frmMedType", "frmDiagnosis"}));
    // A cancelled picker changes nothing.
    EXPECT_EQ(form.txtMedCode->text(), before);
}

// Amounts typed with grouping commas read as written, add up to the centavo and are stored and
// shown back exactly; a total box refuses a text that is not a whole amount.
TEST_P(frmEntryACRTest, GroupedAmountsTypedIntoTheAmountFieldsAreStoredExactly)
{
    ui::ScriptedPrompt prompt;
    frmEntryACR form;
    form.setIdNum(QStringLiteral("1001"));
    form.show();
    QApplication::setActiveWindow(&form);
    form.stMed->setCurrentIndex(2);
    // Types an amount as a clerk would: the first character opens the cell editor, the rest goes
    // to the editor, and Return commits it.
    auto type = [&](int row, int col, const char *text) {
        form.geCharges->setFocus();
        form.geCharges->setRow(row);
        form.geCharges->setCol(col);
        QTest::keyClicks(form.geCharges, QString::fromLatin1(text).left(1));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text).mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    type(3, 2, "1,234.50");
    type(1, 3, "0.10");
    type(2, 3, "0.20");
    EXPECT_EQ(form.geCharges->TextMatrix(3, 2), "1234.50");
    // The other rows of column 2 hold 3000.00, so 1,234.50 gives 4234.50. Had the comma cut the
    // number short, the total would show it.
    EXPECT_EQ(form.geCharges->TextMatrix(6, 2), "4234.50");
    EXPECT_EQ(form.geCharges->TextMatrix(6, 3), "0.30");

    // Sent to a box by hand to stand for the clerk leaving it, which is when its text is checked.
    QFocusEvent leave(QEvent::FocusOut);
    // Read by the one reader of typed amounts: grouping that is not in threes and exponents are no
    // numbers either. Refused as the clerk leaves the box, it shows what it held again.
    const QString held = form.txtTotalDrugs->text();
    // "inf", "1e400" and "1e9" are forms a general number parser may accept, and "1,2,3" would
    // become 123 if commas were simply dropped. Each must be refused with one message, hence five
    // in all.
    for (const char *refused : {"inf", "1e400", "12abc", "1,2,3", "1e9"}) {
        form.txtTotalDrugs->setFocus();
        form.txtTotalDrugs->selectAll();
        QTest::keyClicks(form.txtTotalDrugs, QString::fromLatin1(refused));
        QApplication::sendEvent(form.txtTotalDrugs, &leave);
        EXPECT_EQ(form.txtTotalDrugs->text(), held) << refused;
    }
    EXPECT_EQ(prompt.texts(), QStringList(5, "Please enter numbers only."));
    // A text that reaches the save without leaving the box is refused there, naming the box.
    prompt.clear();
    // Set from code with no leave event, so the check on leaving the box never runs and the save
    // has to catch the text itself.
    form.txtTotalDrugs->setText("1,2,3");
    form.cmdSave->click();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains(claims::entry::EntryACRLogic::outsideDrugsField())) << prompt.texts().first().toStdString();
    EXPECT_TRUE(form.isVisible());
    prompt.clear();
    form.txtTotalDrugs->setText("1,250.50");
    QApplication::sendEvent(form.txtTotalDrugs, &leave);
    form.txtTotalLab->setText("1,000,000.05");
    QApplication::sendEvent(form.txtTotalLab, &leave);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();

    form.cmdSave->click();
    ASSERT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    // Reads one stored amount as Money, so the comparisons below are made on amounts and not on
    // formatted text.
    auto stored = [&](const char *sql) { return shared::Money::fromVariant(conn().scalar(QString::fromLatin1(sql))); };
    EXPECT_EQ(stored("SELECT MedOthers FROM Medicare..tbMedClaim WHERE IDNum = '1001'"), 1234.50_php);
    EXPECT_EQ(stored("SELECT PatientRoomBoard + PatientDrugs FROM Medicare..tbMedClaim WHERE IDNum = '1001'"), 0.30_php);
    EXPECT_EQ(stored("SELECT DrugsOutside FROM Medicare..tbMedActual WHERE IDNum = '1001'"), 1250.50_php);
    EXPECT_EQ(stored("SELECT LabOutside FROM Medicare..tbMedActual WHERE IDNum = '1001'"), 1000000.05_php);
    // the two boxes are row e, the patient's (no hospital claim typed), with its examinations part
    EXPECT_EQ(stored("SELECT ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = '1001'"), 1001250.55_php);
    // Each of the two outside columns takes both boxes: 1,250.50 + 1,000,000.05 = 1,001,250.55.
    // The laboratory amount checked next is a part of that sum, not an addition to it.
    EXPECT_EQ(stored("SELECT PatientOutside FROM Medicare..tbMedClaim WHERE IDNum = '1001'"), 1001250.55_php);
    EXPECT_EQ(stored("SELECT LabOutside FROM Medicare..tbMedClaim WHERE IDNum = '1001'"), 1000000.05_php);

    frmEntryACR again;
    again.setIdNum(QStringLiteral("1001"));
    again.ensureLoaded();
    EXPECT_EQ(again.geCharges->TextMatrix(3, 2), "1234.50");
    EXPECT_EQ(again.geCharges->TextMatrix(6, 3), "0.30") << "rows a to d: 0.30; the purchases made outside are no charges";
    EXPECT_TRUE(again.geCharges->isRowHidden(again.geCharges->modelRow(5))) << "the grid shows no row e";
    // The total boxes drop a trailing zero, 1250.5, while the grid keeps two decimals. The amount
    // is the same.
    EXPECT_EQ(again.txtTotalDrugs->text(), "1250.5");
    EXPECT_EQ(again.txtTotalLab->text(), "1000000.05");
    again.SkipCloseQuestion = true;
}
