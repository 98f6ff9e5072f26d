/*
 * Checks the static rules of the claim entry logic on plain grids and data objects, with no
 * database or form. The diagnosis tests build a grid, fill lines by column position and ask the
 * logic whether a key may go through, how marks change and how written text splits into lines. The
 * charges test drives recomputation through the shared hospital settings, which it must put back
 * because they outlive the test. The last test pins the codes that option groups turn into.
 */
#include "claims/entry/EntryACRLogic.h"
#include "shared/HospitalSettings.h"

#include <gtest/gtest.h>

using claims::entry::EntryACRData;
using claims::entry::EntryACRLogic;
using claims::entry::entrySiteRules;
using ui::GridModel;

namespace {

// Row 0 stays free as the heading, and rows 1 to 25 carry their number in column 0. The 30 rows
// matter to the splitting test, which expects the logic to shrink the grid.
GridModel dxGrid()
{
    GridModel g;
    g.setCols(10);
    g.setRows(30);
    for (int r = 1; r <= 25; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    return g;
}

// Fills a line: final diagnosis, ICD, RVS, procedure, date, then the marks Left/Right/Both/NONE.
void line(GridModel &g, int row, const QStringList &cells)
{
    // Cell i lands in column i + 1 because column 0 holds the line number. Columns past the end of
    // the list are left as they were, so an empty list leaves a blank line.
    for (int i = 0; i < cells.size(); ++i)
        g.setTextMatrix(row, i + 1, cells[i]);
}

} // namespace

TEST(EntryACRDiagnosisRules, PreviousLineAndCurrentLineRulesInOrder)
{
    struct Case {
        QStringList previous; // line 1
        QStringList current;  // line 2
        int col;
        // An empty message stands for a key that is let through, since stop is compared with
        // whether this text is empty.
        QString message;
        // Where the rule sends the cursor. Both are -1 when it names no cell, which also happens
        // for a stop that concerns several blank cells at once.
        int row, colAfter;
    };
    const Case cases[] = {
        {{}, {}, 1, "Please complete the list above to proceed.", 1, 1},
        {{"", "", "R1", "PROC", "03/01/2024"}, {}, 2, "No Laterality. Please do not leave it blank else select NONE", 1, 2},
        {{"", "J18", "R1", "PROC", "03/01/2024", "X"}, {}, 3, "No Final Diagnosis. Please do not leave it blank else type N/A", 1, 2},
        {{"PNEU", "", "", "", ""}, {}, 4, "No ICD10-Code. Please do not leave it blank else type N/A", 1, 2},
        {{"PNEU", "J18", "R1", "", ""}, {}, 5, "Incomplete Procedure details. Please do not leave these blank else type N/A", 1, 5},
        {{"PNEU", "J18"}, {"", "", ""}, 4, "You can't proceed if the RVS is blank!", 2, 3},
        {{"PNEU", "J18"}, {"", "", "R1"}, 5, "You can't proceed if the Procedure is blank!", 2, 4},
        {{"PNEU", "J18"}, {"", "", "", "PROC", "D"}, 6, "You can't proceed if the RVS is blank.", 2, 3},
        {{"PNEU", "J18"}, {"", "", "R1", "", "D"}, 7, "You can't proceed if the Procedure is blank.", 2, 4},
        {{"PNEU", "J18"}, {"", "", "R1", "PROC", ""}, 8, "You can't proceed if Date of procedure is blank.", 2, 5},
        {{"PNEU", "J18"}, {"", "", "R1", "", ""}, 9, "You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure.", -1, -1},
        // A complete procedure line without a mark but with both codes passes.
        {{"PNEU", "J18", "R1", "PROC", "D"}, {}, 1, "", -1, -1},
        // Spaces count as filled for these rules.
        {{" ", "J18"}, {}, 1, "", -1, -1},
    };
    for (const Case &c : cases) {
        GridModel g = dxGrid();
        line(g, 1, c.previous);
        line(g, 2, c.current);
        const auto rule = EntryACRLogic::diagnosisKeyRule(g, 2, c.col);
        EXPECT_EQ(rule.message, c.message) << c.previous.join(",").toStdString() << " col " << c.col;
        EXPECT_EQ(rule.stop, !c.message.isEmpty());
        EXPECT_EQ(rule.row, c.row);
        EXPECT_EQ(rule.col, c.colAfter);
    }
    // On the first line a mark may be set with one procedure cell filled.
    GridModel g = dxGrid();
    line(g, 1, {"", "", "R1"});
    EXPECT_FALSE(EntryACRLogic::diagnosisKeyRule(g, 1, 6).stop);
    line(g, 3, {"", "", "R1"});
    line(g, 2, {"A", "B", "C", "D", "E", "X"});
    EXPECT_TRUE(EntryACRLogic::diagnosisKeyRule(g, 3, 6).stop);
}

TEST(EntryACRDiagnosisRules, MarksByKeyToggleAndByClickLeaveNone)
{
    GridModel g = dxGrid();
    EntryACRLogic::markByKey(g, 1, 6);
    EXPECT_EQ(g.TextMatrix(1, 6), "X");
    EntryACRLogic::markByKey(g, 1, 6);
    EXPECT_EQ(g.TextMatrix(1, 6), "");
    EntryACRLogic::markByKey(g, 1, 9);
    EXPECT_EQ(g.TextMatrix(1, 9), "X");
    EntryACRLogic::markByClick(g, 1, 6);
    EXPECT_EQ(g.TextMatrix(1, 6), "X");
    EXPECT_EQ(g.TextMatrix(1, 9), "X"); // a click keeps NONE
    EntryACRLogic::markByClick(g, 1, 7);
    EXPECT_EQ(g.TextMatrix(1, 6), "");
    EXPECT_EQ(g.TextMatrix(1, 7), "X");
    EntryACRLogic::markByClick(g, 1, 9); // NONE cannot be clicked
    EXPECT_EQ(g.TextMatrix(1, 9), "X");
}

TEST(EntryACRDiagnosisRules, FirstLineCompletenessOfTheSaveCheck)
{
    struct Case {
        QStringList cells;
        bool complete;
    };
    // A line is complete in one of two ways: diagnosis and ICD both filled, or RVS, procedure and
    // date filled together with a mark. The third case fails only for want of a mark; the fourth
    // passes because its ninth cell, NONE, counts as one.
    const Case cases[] = {
        {{"PNEU", "J18"}, true},
        {{"PNEU", ""}, false},
        {{"", "", "R1", "PROC", "D"}, false},
        {{"", "", "R1", "PROC", "D", "", "", "", "X"}, true},
        {{"PNEU", "", "R1", "PROC", "D", "X"}, true},
        {{"", "", "R1", "", "D", "X"}, false},
        {{}, false},
    };
    for (const Case &c : cases) {
        GridModel g = dxGrid();
        line(g, 1, c.cells);
        EXPECT_EQ(EntryACRLogic::firstDiagnosisRowComplete(g), c.complete) << c.cells.join(",").toStdString();
    }
}

TEST(EntryACRDiagnosisRules, WrittenDiagnosisSplitsIntoLines)
{
    EntryACRData d;
    d.geDx = dxGrid();
    EntryACRLogic::FillDiagnosisGridWithICD(d, QStringLiteral("Pneumonia (J18.9); Hypertension (I10)"));
    EXPECT_EQ(d.geDx.TextMatrix(1, 1), "Pneumonia");
    EXPECT_EQ(d.geDx.TextMatrix(1, 2), "J18.9");
    EXPECT_EQ(d.geDx.TextMatrix(2, 1), "Hypertension ");
    EXPECT_EQ(d.geDx.TextMatrix(2, 2), "I10");
    // The 30 rows shrink to the heading and five lines, although only two were filled.
    EXPECT_EQ(d.geDx.Rows(), 6);
    EXPECT_TRUE(d.WithICDFromText);

    EntryACRData f;
    f.geDx = dxGrid();
    // Without a closing parenthesis the rest of the text is taken as the code.
    EntryACRLogic::FillDiagnosisGridWithICD(f, QStringLiteral("Fracture (S72"));
    EXPECT_EQ(f.geDx.TextMatrix(1, 1), "Fracture ");
    EXPECT_EQ(f.geDx.TextMatrix(1, 2), "S72");

    EntryACRData p;
    p.geDx = dxGrid();
    EntryACRLogic::FillDiagnosisGrid(p, QStringLiteral("A;;B"));
    EXPECT_EQ(p.geDx.TextMatrix(1, 1), "A");
    EXPECT_EQ(p.geDx.TextMatrix(2, 1), "");
    EXPECT_EQ(p.geDx.TextMatrix(3, 1), "B");
    EXPECT_EQ(p.geDx.Rows(), 6);
}

TEST(EntryACRCharges, PatientColumnAndTotalsFollowTheSettings)
{
    struct Case {
        int ptb;             // 0 yes, 1 no
        bool allowCashMeds, cashMeds, entryCompute, directCompute;
        QString site;
        bool recomputed;
        QString total1, total3;
    };
    // Without PTB the entry setting decides, with PTB the direct one, and cash medicines, when
    // allowed and ticked, block both. Recomputed, column 3 adds up to -50 + 150 + 5 = 105;
    // otherwise the typed 2 + 5 = 7 stands. Column 1 gives 1000 + 150 + 500 = 1650, while QAH
    // leaves row 5 out of both totals: 1150 and 2.
    const Case cases[] = {
        {1, false, false, true, false, "", true, "1650.00", "105.00"},
        {1, false, false, false, false, "", false, "1650.00", "7.00"},
        {0, false, false, true, false, "", false, "1650.00", "7.00"},
        {0, false, false, false, true, "", true, "1650.00", "105.00"},
        {1, true, true, true, true, "", false, "1650.00", "7.00"},
        {1, true, true, true, true, "QAH", false, "1150.00", "2.00"},
    };
    for (const Case &c : cases) {
        auto &s = shared::hospital();
        // Fresh settings for each case keep a flag of the previous one from leaking in.
        s = shared::HospitalSettings{};
        s.isAllowCashMeds = c.allowCashMeds;
        s.isAllowEntryAutomaticCompute = c.entryCompute;
        s.isAllowDirectAutomaticCompute = c.directCompute;
        EntryACRData d;
        d.optPTB = c.ptb;
        d.chkCashMeds = c.cashMeds;
        d.geCharges.setCols(4);
        d.geCharges.setRows(7);
        d.geCharges.setTextMatrix(1, 1, "1,000.00");
        d.geCharges.setTextMatrix(1, 2, "1050");
        d.geCharges.setTextMatrix(1, 3, "2");
        d.geCharges.setTextMatrix(2, 1, "150");
        // Text that is no number counts as zero, so the patient's share of this row becomes the
        // full 150.00.
        d.geCharges.setTextMatrix(2, 2, "abc");
        d.geCharges.setTextMatrix(5, 1, "500");
        d.geCharges.setTextMatrix(5, 3, "5");
        EXPECT_EQ(EntryACRLogic::patientColumnRecomputed(d), c.recomputed);
        EntryACRLogic::recomputeCharges(d, entrySiteRules(c.site));
        EXPECT_EQ(d.geCharges.TextMatrix(6, 1), c.total1) << c.site.toStdString();
        EXPECT_EQ(d.geCharges.TextMatrix(6, 3), c.total3);
        if (c.recomputed) {
            EXPECT_EQ(d.geCharges.TextMatrix(1, 3), "-50.00");
            EXPECT_EQ(d.geCharges.TextMatrix(2, 3), "150.00");
            EXPECT_EQ(d.geCharges.TextMatrix(5, 3), "5"); // row e is never recomputed
        }
    }
    shared::hospital() = shared::HospitalSettings{};
}

TEST(EntryACRMappers, CodesOfTheOptionGroups)
{
    EntryACRData d;
    EXPECT_EQ(EntryACRLogic::GetSex(d), ""); // no sex chosen is stored unanswered, not as "M"
    EXPECT_EQ(EntryACRLogic::GetRelationship(d), "");
    EXPECT_EQ(EntryACRLogic::GetCondition(d), "");
    EXPECT_EQ(EntryACRLogic::GetCase(d), "");
    EXPECT_FALSE(EntryACRLogic::GetPTB(d));
    d.optPatSex = 1;
    d.optRel = 2;
    d.optCondition = 1;
    d.optCase = 3;
    // Zero means yes here, so an unanswered group must not be mistaken for it; the untouched
    // object above gives false.
    d.optPTB = 0;
    EXPECT_EQ(EntryACRLogic::GetSex(d), "F");
    EXPECT_EQ(EntryACRLogic::GetRelationship(d), "C");
    EXPECT_EQ(EntryACRLogic::GetCondition(d), "E");
    EXPECT_EQ(EntryACRLogic::GetCase(d), "D");
    EXPECT_TRUE(EntryACRLogic::GetPTB(d));
    EXPECT_EQ(EntryACRLogic::GetRelString("P"), "Parent");
    EXPECT_EQ(EntryACRLogic::GetCaseString("I"), "B");
    EXPECT_EQ(EntryACRLogic::GetCaseString("X"), "");
    EXPECT_EQ(EntryACRLogic::earResult(false, true, false), "R");
}
