/*
 * Checks the entry screen of the earliest claim forms, from the placing of single doctor lines up
 * to loading, saving and printing whole claims. The plain tests work on placing tables and grid
 * models without a database. The LegacyEntryTest cases move the era dates so that stays before
 * 2010 count as legacy, load a claim through EntryLegacyLogic into EntryLegacyData, edit that data
 * as the clerk would, and compare the result with the tables or with a second load. A
 * ScriptedPrompt is created before the logic runs, so it collects the messages and supplies the
 * answers.
 */
#include "EntryFixture.h"

#include "claims/entry/doctors/DoctorPlacing.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "claims/entry/legacy/EntryLegacyLogic.h"
#include "shared/DoctorGridLayouts.h"

using claims::entry::EntryLegacyData;
using claims::entry::EntryLegacyLogic;
using claims::entry::PatInfo;

namespace {

// Rows of doctor lines by the earliest forms' tables, in the order the lines come.
TEST(LegacyPlacing, LinesTakeTheRowsOfTheirTypeAndOrdinal)
{
    using namespace claims::doctors;
    // Line types go in as they come, and rows holds the expected grid row for each type at the
    // same index; 0 means the line gets no row.
    struct Case {
        const char *name;
        const QVector<PlacingRule> &rules;
        QStringList types;
        QVector<int> rows;
    };
    // Roles stand three rows apart, so the nth doctor of a role is at 3 * (n - 1) + 1, 2 or 3 for
    // P, S or A: the third physician is at 7. On an admission a bare letter takes the next
    // ordinal, but a numbered type must match its own: S5 as the first surgeon line gets 0, while
    // S2 as the second gets 5.
    const Case cases[] = {
        {"admission, every role to the fourth", legacyPlacing(), {"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"admission, fifth doctors in the unlabelled rows", legacyPlacing(), {"P", "P", "P", "P", "P", "S5", "A5"}, {1, 4, 7, 10, 13, 0, 0}},
        // An S3 as the first surgeon line has no row: it is not placed over another doctor's.
        {"admission, S3 first", legacyPlacing(), {"S3", "S2"}, {0, 5}},
        // On a visit only the role letter counts: P2, S2 and A2 are the second to fourth physicians.
        {"visit, the role letter alone", legacyVisitPlacing(), {"P", "S", "A", "P2", "S2", "A2"}, {1, 2, 3, 4, 7, 10}},
        {"visit, surgeons by ordinal", legacyVisitPlacing(), {"S", "S", "S", "S", "S"}, {2, 5, 8, 11, 0}},
        {"visit, a fifth physician in the unlabelled row", legacyVisitPlacing(), {"P", "P", "P", "P", "P"}, {1, 4, 7, 10, 13}},
    };
    for (const Case &c : cases) {
        // Placing depends on the lines already seen, so every case starts with a fresh object;
        // sharing one would carry the ordinals over.
        DoctorPlacing placing(c.rules);
        QVector<int> rows;
        for (const QString &t : c.types)
            rows << placing.place(t);
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

// The grid of the earliest forms: twelve labelled rows a role apart, three unlabelled rows that
// nothing stores and the clerk cannot type into; physicians 3 and 4 are their procedure's.
TEST(LegacyDoctorGrid, RowsLabelsAndSavers)
{
    const shared::DoctorGridLayout &g = shared::legacyDoctorGrid();
    // Compares addresses, not contents: the early era has to hand out this very layout object.
    EXPECT_EQ(&shared::doctorGridLayout(shared::FormsEra::Early), &g);
    ui::GridModel grid;
    claims::doctors::FixedDoctorsGrid::init(grid, true, 10000, g);
    // One header row plus fifteen doctor rows, five for each of the three roles.
    ASSERT_EQ(grid.Rows(), 16);
    // The labels are compared exactly, including the space after "Surgeon 1 ". Row 12 is the
    // fourth anesthesiologist: 3 * 3 + 3.
    const std::pair<int, const char *> labels[] = {{1, "Physician 1"}, {2, "Surgeon 1 "}, {3, "Anesthesiologist 1"}, {7, "Physician 3"},
                                                   {12, "Anesthesiologist 4"}, {13, ""}, {15, ""}};
    for (const auto &[row, label] : labels)
        EXPECT_EQ(grid.TextMatrix(row, 0), label) << row;
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(grid.isCellEditable(r, 1), r < 13) << r;
    // The two savers must split the physician rows without overlap: 1 and 4 go with the claim
    // object, 7 and 10 with the procedure. Surgeons have all four labelled rows with the claim
    // object.
    EXPECT_EQ(g.rowsOfRole("P", shared::DoctorRowSaver::RoleProcedure), (QVector<int>{7, 10}));
    EXPECT_EQ(g.rowsOfRole("P", shared::DoctorRowSaver::ClaimObject), (QVector<int>{1, 4}));
    EXPECT_EQ(g.rowsOfRole("S", shared::DoctorRowSaver::ClaimObject), (QVector<int>{2, 5, 8, 11}));
    // The unlabelled rows still have a document type: the fifth anesthesiologist is at 4 * 3 + 3 =
    // 15, although nothing is saved from there.
    EXPECT_EQ(g.rowOfDocType("A5"), 15);

    struct Width {
        int grid;
        QVector<int> widths;
    };
    // The columns do not all grow in step with the grid: from 10000 to 10005 only the seventh
    // changes, from 6000 to 6005, while at 10015 every column is wider. At 10000 they add up to
    // 17725, more than the grid itself.
    const Width widths[] = {{10000, {2000, 1000, 3725, 1000, 1000, 1000, 6000, 2000}}, {10005, {2000, 1000, 3725, 1000, 1000, 1000, 6005, 2000}},
                            {10015, {2004, 1002, 3733, 1002, 1002, 1002, 6007, 2004}}};
    for (const Width &w : widths)
        EXPECT_EQ(claims::doctors::FixedDoctorsGrid::columnWidths(w.grid, true), w.widths) << w.grid;
}

// The medical records' codes: a code whose line has no diagnosis joins the line above.
TEST(LegacyHistoryCodes, OrphanCodesJoinTheLineAbove)
{
    struct Case {
        const char *name;
        QStringList texts; // diagnosis texts of lines 1..n
        QStringList codes;
        QStringList expected; // code cells of lines 1..n
    };
    const Case cases[] = {
        {"no texts", {"", "", "", ""}, {"A1", "B2", "C3", "D4"}, {" A1 B2", " C3", " D4", ""}},
        {"texts in lines 1 and 2", {"X", "Y", "", ""}, {"A1", "B2", "C3", "D4"}, {"A1", "B2 C3", " D4", ""}},
    };
    for (const Case &c : cases) {
        ui::GridModel g;
        g.setCols(3);
        g.setRows(6);
        for (int i = 0; i < c.texts.size(); ++i)
            g.setTextMatrix(i + 1, 1, c.texts[i]);
        // Codes are fed from the top down, because a code can move to the row above and must find
        // there what the earlier codes left.
        for (int k = 0; k < c.codes.size(); ++k)
            claims::entry::historyCodeJoinsRowAbove(g, k + 1, c.codes[k]);
        QStringList got;
        for (int i = 1; i <= c.expected.size(); ++i)
            got << g.TextMatrix(i, 2);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// The earliest forms end on 1 January 2010 here. Claim 0901 is a stored in-patient claim of that
// era; 0902 an admission never entered whose computation saved doctor lines; 0903B a visit
// never entered.
class LegacyEntryTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        auto &c = conn();
        // Runs after the base SetUp, which resets the hospital settings, and before claim 0901 is
        // stored, so that its save already sees the era dates.
        setOlderEras();
        const char *doctors[][3] = {{"D1", "CRUZ", "ANA"}, {"D2", "REYES", "BEN"}, {"D3", "LIM", "CARL"}, {"D4", "TAN", "DINA"}, {"D5", "GO", "ED"}};
        for (const auto &doc : doctors)
            c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, ?, ?, '')",
                      {QString::fromLatin1(doc[0]), QString::fromLatin1(doc[1]), QString::fromLatin1(doc[2])});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES ('0901', 'H1', ?, ?, '40', '1', 'SSS-E'), ('0902', 'H1', ?, ?, '40', '1', 'SSS-E')",
                  {QDateTime(QDate(2009, 3, 1), QTime(9, 0)), QDateTime(QDate(2009, 3, 4), QTime(10, 0)),
                   QDateTime(QDate(2005, 3, 1), QTime(8, 0)), QDateTime(QDate(2005, 3, 5), QTime(10, 0))});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType) VALUES ('0903B', 'H1', ?, ?, 'SSS-E')",
                  {QDateTime(QDate(2009, 6, 2), QTime(7, 0)), QDateTime(QDate(2009, 6, 2), QTime(9, 0))});
        storeOlderClaim(QStringLiteral("0901"), QDateTime(QDate(2009, 3, 1), QTime(9, 0)), QDateTime(QDate(2009, 3, 4), QTime(10, 0)),
                        QStringLiteral("CRUZ, ANA"), [](suite::ClaimLibrary &claim) {
                            // For surgeons the code comes before the name, the reverse of the
                            // physician call in storeOlderClaim. The fees again add up: 2400 +
                            // 3600 = 6000.
                            claim.Doctors.Surgeons.Add(1, QStringLiteral("D2"), QStringLiteral("REYES, BEN"), QStringLiteral("HERNIORRHAPHY"),
                                                       QDateTime(QDate(2009, 3, 2), QTime(0, 0)), 6000_php, 2400_php, 3600_php, {}, {});
                        });
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType) VALUES ('0901', 'H1', 'I')");
        computationListsItsDoctors(QStringLiteral("0901"));
    }

    // Gives an admission a computation with doctor lines but no stored claim, the state a prefill
    // starts from. Each entry is "DocType=DoctorID" and must contain the equals sign, since both
    // halves are read by index. OrderNum keeps the order of the list, which decides the ordinals
    // when the lines are placed.
    void lines(const QString &idNum, const QStringList &typesAndDoctors)
    {
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType, isPTB) VALUES (?, 'H1', 'C', 'Y')", {idNum});
        for (int i = 0; i < typesAndDoctors.size(); ++i) {
            const QStringList p = typesAndDoctors[i].split('=');
            conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) "
                           "VALUES (?, ?, ?, 1500, 1200, ?)",
                           {idNum, p[1], p[0], i + 1});
        }
    }

    // Counterpart of loaded() for the earliest forms; the returned data outlives the logic object
    // that filled it.
    EntryLegacyData loadedLegacy(const QString &id)
    {
        EntryLegacyLogic logic(conn(), {});
        EntryLegacyData d;
        d.IdNum = id;
        shared::session().CurrentIdNum = id;
        logic.load(d);
        return d;
    }

};

// Opens 0901 as SetUp stored it and expects no message at all. The figures follow from there: 1 to
// 4 March is 3 days, 2400 is Medicare's part of the surgeon's fee, and the 1000 of room charges is
// the whole total in row 6.
TEST_P(LegacyEntryTest, StoredClaimOpensInTheErasShapes)
{
    ui::ScriptedPrompt prompt;
    const EntryLegacyData d = loadedLegacy("0901");
    ASSERT_EQ(d.geDx.Rows(), 20);
    EXPECT_EQ(d.geDx.TextMatrix(5, 0), "5");
    EXPECT_EQ(d.geDx.TextMatrix(6, 0), "");
    EXPECT_EQ(d.geDx.TextMatrix(1, 1), "PNEUMONIA");
    EXPECT_EQ(d.geDoctors.Rows(), 16);
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 1), "D1");
    EXPECT_EQ(d.geDoctors.TextMatrix(2, 1), "D2");
    EXPECT_EQ(d.geDoctors.TextMatrix(2, 4), "2400");
    EXPECT_EQ(d.optCase, claims::entry::CaseType::B);
    EXPECT_EQ(d.txtDays, "3");
    EXPECT_FALSE(d.dtpAdmEnabled);
    EXPECT_FALSE(d.dpDcrTimeEnabled);
    EXPECT_EQ(d.geCharges.TextMatrix(6, 0), "TOTAL");
    EXPECT_EQ(d.geCharges.TextMatrix(6, 1), "1000.00");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// Each line brings 1500 actual and 1200 Medicare, so the patient's share must come out as 300.00.
// The stay from 03/01 to 03/05 becomes the service text of physicians: the first gets "DAILY
// VISIT" before the dates, the second the dates alone, and the surgeon nothing.
TEST_P(LegacyEntryTest, PrefillPlacesTheComputationsDoctorsWithTheStayAsServices)
{
    ui::ScriptedPrompt prompt;
    lines("0902", {"P=D1", "S=D2", "A=D3", "P2=D4", "P3=D5", "S3=D3"});
    const EntryLegacyData d = loadedLegacy("0902");
    const std::pair<int, const char *> placed[] = {{1, "D1"}, {2, "D2"}, {3, "D3"}, {4, "D4"}, {7, "D5"}};
    for (const auto &[row, code] : placed)
        EXPECT_EQ(d.geDoctors.TextMatrix(row, 1), code) << row;
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 3), "1500.00");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 4), "1200.00");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 5), "300.00");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 6), "DAILY VISIT 03/01/2005-03/05/2005");
    EXPECT_EQ(d.geDoctors.TextMatrix(4, 6), "03/01/2005-03/05/2005");
    EXPECT_EQ(d.geDoctors.TextMatrix(2, 6), "");
    EXPECT_EQ(d.optCase, claims::entry::CaseType::C);
    // "S3" as the second surgeon line has no row: told once, written nowhere.
    for (int r = 1; r <= 15; ++r)
        EXPECT_FALSE(r != 3 && d.geDoctors.TextMatrix(r, 1) == "D3") << r;
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("D3 (S3)")) << prompt.texts().first().toStdString();
}

// A prefilled admission saved: physicians 3 and 4 (rows 7 and 10) go to their procedure, the
// others to the claim object, quotes stay text; the claim reopens as saved.
TEST_P(LegacyEntryTest, PrefilledClaimSavesAndReopensWithEveryLabelledRow)
{
    ui::ScriptedPrompt prompt;
    lines("0902", {"P=D1", "S=D2", "A=D3", "P2=D4", "P3=D5"});
    EntryLegacyLogic logic(conn(), {});
    EntryLegacyData d = loadedLegacy("0902");
    // Drops what the load may have said, so that the text shown on a failed save is the save's
    // own.
    prompt.clear();
    // Row 10 is the fourth physician, 3 * 3 + 1, and so is stored as P4. The cells are set in the
    // model directly, which is why the patient's share has to be written by hand.
    d.geDoctors.setTextMatrix(10, 1, "D2");
    d.geDoctors.setTextMatrix(10, 3, "1,250.50");
    d.geDoctors.setTextMatrix(10, 5, "1,250.50"); // the patient's share follows the actual fee
    d.geDoctors.setTextMatrix(10, 6, "O'BRIEN'S TECHNIQUE");
    d.geDoctors.setTextMatrix(10, 7, "3/5/2005");
    d.txtFooter = "PATIENT'S COPY";
    // Row 7 lies below the numbered diagnosis lines, yet its text has to survive the save and the
    // reopening.
    d.geDx.setTextMatrix(7, 1, "ANEMIA");
    prompt.answer(ui::Prompt::Answer::Yes); // the computation's fees follow claim form 2's
    ASSERT_EQ(logic.save(d), EntryLegacyLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(storedDoctors("0902"), (QStringList{"A=D3", "P=D1", "P2=D4", "P3=D5", "P4=D2", "S=D2"}));
    // The typed "1,250.50" must lose its thousands separator on the way to the table and keep its
    // cents.
    EXPECT_EQ(conn().scalar("SELECT ActualPF FROM Medicare..tbMedDoctors WHERE IDNum = '0902' AND DocType = 'P4'").toDouble(), 1250.5);

    // Without the reset, the second load could be served by what the libraries still hold from the
    // save instead of by the tables.
    suite::resetLibraries();
    const EntryLegacyData r = loadedLegacy("0902");
    EXPECT_EQ(r.geDoctors.TextMatrix(7, 1), "D5");
    EXPECT_EQ(r.geDoctors.TextMatrix(10, 1), "D2");
    EXPECT_EQ(r.geDoctors.TextMatrix(10, 6), "O'BRIEN'S TECHNIQUE");
    // The date typed as 3/5/2005 comes back with two-digit month and day.
    EXPECT_EQ(r.geDoctors.TextMatrix(10, 7), "03/05/2005");
    EXPECT_EQ(r.geDoctors.TextMatrix(4, 1), "D4");
    EXPECT_EQ(r.txtFooter, "PATIENT'S COPY");
    EXPECT_EQ(r.geDx.TextMatrix(7, 1), "ANEMIA");
    EXPECT_EQ(r.optCase, claims::entry::CaseType::C);
}

// A computation's fifth surgeon and physician show in the unlabelled rows 14 and 13, where the
// clerk cannot type; a claim stores four of each role, so the save stores the labelled rows alone
// and the claim reopens with the unlabelled rows empty.
TEST_P(LegacyEntryTest, FifthDoctorsShowReadOnlyInTheUnlabelledRowsAndAreNotStored)
{
    ui::ScriptedPrompt prompt;
    // Ten lines, five surgeons and five physicians. Each number matches its ordinal, so S5 gets
    // row 14 and P5 row 13 and no message appears, unlike the S3 that comes second in the prefill
    // test. Row 15 stays empty because there is no anesthesiologist.
    lines("0902", {"P=D1", "S=D2", "S2=D3", "S3=D4", "S4=D5", "S5=D1", "P2=D2", "P3=D3", "P4=D4", "P5=D5"});
    EntryLegacyLogic logic(conn(), {});
    EntryLegacyData d = loadedLegacy("0902");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    const std::pair<int, const char *> placed[] = {{11, "D5"}, {13, "D5"}, {14, "D1"}, {15, ""}};
    for (const auto &[row, code] : placed) {
        EXPECT_EQ(d.geDoctors.TextMatrix(row, 1), code) << row;
        EXPECT_EQ(d.geDoctors.isCellEditable(row, 1), row < 13) << row;
    }

    prompt.answer(ui::Prompt::Answer::Yes); // the computation's fees follow claim form 2's
    ASSERT_EQ(logic.save(d), EntryLegacyLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    // Eight of the ten lines are stored: S5 and P5 are missing, and their doctors D1 and D5 appear
    // only through their labelled rows.
    EXPECT_EQ(storedDoctors("0902"), (QStringList{"P=D1", "P2=D2", "P3=D3", "P4=D4", "S=D2", "S2=D3", "S3=D4", "S4=D5"}));
    suite::resetLibraries();
    const EntryLegacyData r = loadedLegacy("0902");
    EXPECT_EQ(r.geDoctors.TextMatrix(11, 1), "D5");
    EXPECT_EQ(r.geDoctors.TextMatrix(10, 1), "D4");
    for (int row = 13; row <= 15; ++row)
        EXPECT_EQ(r.geDoctors.TextMatrix(row, 1), "") << row;
}

// A save is all or nothing. The new name and remark are valid, but the date in row 5, the second
// surgeon, has month 13 and day 45, so the save stops with one message naming that row. The tables
// must keep the old name, the two old doctors and no remark, while the form data keeps what the
// clerk typed.
TEST_P(LegacyEntryTest, ASaveFailingHalfWayStoresNothingAndNamesTheField)
{
    ui::ScriptedPrompt prompt;
    EntryLegacyLogic logic(conn(), {});
    EntryLegacyData d = loadedLegacy("0901");
    d.txtPatInfo[PatInfo::LastName] = "CHANGED";
    d.txtFooter = "NEW REMARK";
    d.geDoctors.setTextMatrix(5, 1, "D4");
    d.geDoctors.setTextMatrix(5, 7, "13/45/2009");
    ASSERT_EQ(logic.save(d), EntryLegacyLogic::Outcome::Stopped);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("Surgeon 2")) << prompt.texts().first().toStdString();
    EXPECT_EQ(d.txtPatInfo[PatInfo::LastName], "CHANGED");
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '0901'").toString(), "SANTOS");
    EXPECT_EQ(storedDoctors("0901"), (QStringList{"P=D1", "S=D2"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedFooterRemarks WHERE IDNum = '0901'").toInt(), 0);
}

// The paper and the maternity box choose the print type; the print stores first and records one
// claim form 2 print.
TEST_P(LegacyEntryTest, PrintStoresRecordsAndPrintsTheChosenType)
{
    ui::ScriptedPrompt prompt;
    struct Case {
        int paper;
        bool maternity;
        int type;
    };
    // The type starts at 3, with 1 added for pre-printed paper and 2 for maternity, so a
    // pre-printed maternity claim is 3 + 1 + 2 = 6.
    const Case cases[] = {{claims::entry::FormPaper::Printed, false, 3},
                          {claims::entry::FormPaper::PrePrinted, false, 4},
                          {claims::entry::FormPaper::Printed, true, 5},
                          {claims::entry::FormPaper::PrePrinted, true, 6}};
    // COALESCE turns a claim with no recorded print into 0, so the check at the end can compare
    // with the count before plus the four prints of the loop.
    const int before = conn().scalar("SELECT COALESCE(MAX(Form2PrintCount), 0) FROM Medicare..tbMedPatient WHERE IDNum = '0901'").toInt();
    int printed = 0;
    for (const Case &c : cases) {
        EntryLegacyLogic logic(conn(), {});
        QList<int> types;
        // The hook stands in for the real printing and notes each type it is given; comparing the
        // whole list also proves that print calls it exactly once.
        logic.hooks().printForm2 = [&](const QString &id, int type, bool hide) {
            EXPECT_EQ(id, "0901");
            EXPECT_FALSE(hide);
            types << type;
        };
        EntryLegacyData d = loadedLegacy("0901");
        d.OptPrint = c.paper;
        d.chkMaternity = c.maternity;
        d.txtIllnessCode = "ILL-1";
        ASSERT_EQ(logic.print(d), EntryLegacyLogic::Outcome::Printed) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(types, QList<int>{c.type}) << c.type;
        EXPECT_EQ(claims::printing::IsMaternityClaim, c.maternity);
        ++printed;
        suite::resetLibraries();
    }
    // The illness code was set only in the form data, so finding it in the table shows that print
    // stored the claim.
    EXPECT_EQ(conn().scalar("SELECT IllnessCode FROM Medicare..tbMedPatient WHERE IDNum = '0901'").toString(), "ILL-1");
    EXPECT_EQ(conn().scalar("SELECT COALESCE(MAX(Form2PrintCount), 0) FROM Medicare..tbMedPatient WHERE IDNum = '0901'").toInt(), before + printed);
}

// TEST_P cases run only once their suite is instantiated; this line does that for LegacyEntryTest.
INSTANTIATE_DB_TEST(LegacyEntryTest);

} // namespace
