#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace claims::doctors;
using testing_support::DbTest;

namespace {

// The doctor master of the test database with a scripted picker.
struct ScriptedLookup : MasterDoctorLookup {
    QStringList picks;
    QStringList searches;
    ScriptedLookup()
    {
        picker = [this](const QString &search) {
            searches << search;
            return picks.isEmpty() ? QString() : picks.takeFirst();
        };
    }
};

// A doctor master whose server has gone away.
struct FailingLookup : DoctorLookup {
    bool FindDoctor(const QString &) override { throw db::Error(QStringLiteral("server gone")); }
    QString DoctorCode() const override { return {}; }
    QString DoctorName() const override { return {}; }
    QString PickDoctor(const QString &) override { return QStringLiteral("D1"); }
};

class DoctorsPanelTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        auto &c = conn();
        for (const char *id : {"D1", "D2", "D3"})
            c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'DOC', ?, '')", {id, id});
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES ('1001', 'D1', 'P', 1000, 800, 1)");
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES ('1001', 'D2', 'S', 5000, 3000, 2)");
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'CRUZ', 'ANA', 'B')");
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('1001', 'H1', ?, ?)",
                  {QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 4), QTime(8, 0))});
        shared::hospital() = shared::HospitalSettings{};
    }
    void TearDown() override
    {
        setDoctorLookup(nullptr);
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }

    // A panel over a screen's own fixed-row grid, as the entry screen builds it.
    struct Screen {
        QWidget host;
        ui::EntryGrid *fixed = new ui::EntryGrid;
        DoctorsPanel *panel;
        explicit Screen(db::Connection &c) : panel(new DoctorsPanel(&host, &c))
        {
            fixed->setObjectName(QStringLiteral("geDoctors"));
            panel->useFixedGrid(*fixed);
            panel->screenValues = [] {
                FixedDoctorsGrid::ScreenValues v;
                v.idNum = QStringLiteral("1001");
                v.caseType = 1;
                v.days = QStringLiteral("3");
                return v;
            };
        }
    };
    ui::ScriptedPrompt prompt;
};

TEST_P(DoctorsPanelTest, FixedGridLiesCoveredUnderTheVisibleGridWithItsOwnLayout)
{
    for (const bool showDate : {false, true}) {
        SCOPED_TRACE(showDate);
        shared::hospital().IsAllowShowPerformedDate = showDate;
        Screen s(conn());
        s.panel->DoctorsGrid_Init();
        s.panel->DoctorsNewGrid_Init();
        s.panel->resize(900, 400);
        s.host.resize(900, 400);
        s.host.show();
        QApplication::processEvents();

        // Live and in the same place, but the clerk sees geDoctorsNew there.
        ui::EntryGrid *fixed = s.fixed;
        EXPECT_TRUE(fixed->isVisible());
        EXPECT_EQ(fixed->geometry(), s.panel->geDoctorsNew->geometry());
        QWidget *top = s.panel->childAt(fixed->geometry().center());
        EXPECT_TRUE(top == s.panel->geDoctorsNew || s.panel->geDoctorsNew->isAncestorOf(top));
        // Both grids are entry grids: the screen's own under the panel, the clerk's over it.
        EXPECT_EQ(s.panel->findChild<ui::EntryGrid *>("geDoctors"), fixed);
        EXPECT_EQ(s.panel->findChild<ui::EntryGrid *>("geDoctorsNew"), s.panel->geDoctorsNew);

        EXPECT_EQ(fixed->Rows(), 25);
        EXPECT_EQ(fixed->Cols(), 8);
        EXPECT_EQ(fixed->TextMatrix(0, 4), "PhilHealth ");
        EXPECT_EQ(fixed->TextMatrix(2, 0), "Surgeon 1 ");
        EXPECT_EQ(fixed->TextMatrix(24, 0), "Pediatrician 4");
        // u = 11805 / 10, a half to even: 1180.
        const int expected[] = {2360, 1180, 4445, 1180, 1180, 1180, 7085, showDate ? 2360 : 0};
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(fixed->ColWidth(c), expected[c]) << c;
        EXPECT_EQ(fixed->isColumnHidden(7), !showDate);
        EXPECT_EQ(fixed->isCellEditable(1, 7), showDate);
        EXPECT_FALSE(fixed->isCellEditable(1, 2));
        EXPECT_TRUE(fixed->isCellEditable(1, 6));
        EXPECT_EQ(fixed->columnMaxLength(1), 10);
        EXPECT_EQ(fixed->columnMaxLength(6), 500);
        EXPECT_EQ(fixed->columnMaxLength(7), 10);
        EXPECT_EQ(fixed->columnType(4), ui::EntryGrid::Amount);
        EXPECT_EQ(fixed->columnType(6), ui::EntryGrid::Code);
        EXPECT_TRUE(fixed->isColumnLookup(1));
        EXPECT_FALSE(fixed->isColumnLookup(6));
    }
}

// The fixed-row grid as the clerk types in it: a code the doctors' file holds fills the row with
// the doctor and his fees on the claim's computation; Enter in Actual gives the PhilHealth fee by
// the daily ceiling; the look-up request picks another doctor; a code nobody holds, the picker
// choosing nobody, is refused as the cell is left, and the row keeps its doctor.
TEST_P(DoctorsPanelTest, FixedGridEventsRunTheFixedRowRules)
{
    ScriptedLookup lookup;
    setDoctorLookup(&lookup);
    Screen s(conn());
    s.host.resize(900, 400);
    s.panel->resize(900, 400);
    s.host.show();
    QApplication::setActiveWindow(&s.host);
    s.panel->DoctorsGrid_Init();
    ui::EntryGrid *g = s.fixed;
    s.fixed->raise(); // the screen's own grid, as the older screens show it alone
    const auto type = [g](int row, int col, const QString &text) {
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(row);
        g->setCol(col);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };

    type(2, 1, "d2");
    EXPECT_EQ(g->TextMatrix(2, 1), "D2");
    EXPECT_EQ(g->TextMatrix(2, 2), "DOC, D2");
    EXPECT_EQ(g->TextMatrix(2, 3), "5000.00") << "his fees on the claim's computation";
    EXPECT_EQ(g->TextMatrix(2, 4), "3000.00");
    // Enter in Actual: case B, 3 days, 2500 gives PhilHealth 1800.00.
    type(2, 3, "2500");
    EXPECT_EQ(g->TextMatrix(2, 4), "1800.00");

    // The look-up request on a row with a doctor picks another.
    g->setRow(2);
    g->setCol(1);
    lookup.picks = {"D3"};
    emit g->LookupRequest();
    EXPECT_EQ(g->TextMatrix(2, 1), "D3");
    EXPECT_EQ(g->TextMatrix(2, 2), "DOC, D3");

    // A code nobody holds, the picker searched with it and closed: refused, the row kept.
    prompt.clear();
    type(2, 1, "ZZ");
    EXPECT_EQ(lookup.searches.last(), "ZZ");
    EXPECT_EQ(prompt.texts(), QStringList{"No doctor has the code \"ZZ\". The row keeps Dr. DOC, D3."});
    EXPECT_EQ(g->TextMatrix(2, 1), "D3");
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
}

TEST_P(DoctorsPanelTest, DatabaseErrorsOfTheDoctorCommandsAreShownNotThrown)
{
    Screen s(conn());
    s.panel->DoctorsGrid_Init();
    s.panel->DoctorsNewGrid_Init();
    FailingLookup failing;
    setDoctorLookup(&failing);
    s.panel->geDoctorsNew->setRow(1);
    s.panel->geDoctorsNew->setCol(1);
    s.panel->geDoctorsNew->setTextMatrix(1, 1, QString());
    s.fixed->setRow(1);
    s.fixed->setCol(1);
    s.panel->geDoctorsNew_LookupRequest();
    s.panel->geDoctors_LookupRequest();
    // A code typed: the grid's own look-up fails, told as the cell's.
    ASSERT_TRUE(s.fixed->beginEdit(QStringLiteral("XX")));
    EXPECT_FALSE(s.fixed->commitEdit());
    ASSERT_EQ(prompt.texts().size(), 3);
    for (const QString &t : prompt.texts())
        EXPECT_TRUE(t.endsWith("server gone")) << t.toStdString();
    EXPECT_TRUE(prompt.texts().last().startsWith("Code, Physician 1 could not be looked up")) << prompt.texts().last().toStdString();
    s.fixed->dropEdit();

    // The dialogs' reads fail: each command says so and the screen goes on.
    setDoctorLookup(nullptr);
    prompt.clear();
    conn().execute("DROP TABLE Medicare..tbMedDoctorsFee");
    conn().execute("DROP TABLE Medicare..tbMedActualDoctor");
    QTimer guard; // a dialog that opened after all is closed again
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    guard.start(200);
    s.panel->cmdMD->click();
    s.panel->cmdOrder->click();
    s.panel->cmdServicesEntry->click();
    const QStringList texts = prompt.texts();
    ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith("The doctor's fee note could not be opened: "));
    EXPECT_TRUE(texts[1].startsWith("The doctors' order was not updated: "));
    EXPECT_TRUE(texts[2].startsWith("The doctors could not be reloaded: "));
    EXPECT_TRUE(texts[3].startsWith("The service dates could not be opened: "));
    EXPECT_EQ(s.fixed->TextMatrix(1, 0), "Physician 1"); // the grid was laid out again
    EXPECT_EQ(s.fixed->Rows(), 25);
}

TEST_P(DoctorsPanelTest, ServiceDatesListTheDoctorsTheClerkSees)
{
    Screen s(conn());
    s.panel->DoctorsGrid_Init();
    s.panel->DoctorsNewGrid_Init(); // D1 physician, D2 surgeon from the computation
    s.fixed->setTextMatrix(3, 1, "D3"); // an older doctor no longer on the visible grid
    QStringList codes;
    QTimer::singleShot(0, [&] {
        if (auto *dlg = qobject_cast<frmDoctorServices *>(QApplication::activeModalWidget())) {
            codes = dlg->doctorCodes();
            dlg->reject();
        }
    });
    s.panel->cmdServicesEntry->click();
    EXPECT_EQ(codes, (QStringList{"D1", "D2"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(DoctorsPanelTest, AddedRowsKeepTheLockedColumnsAndTheFeeAndLengthLimits)
{
    Screen s(conn());
    s.panel->DoctorsNewGrid_Init();
    ui::EntryGrid *g = s.panel->geDoctorsNew;
    s.host.resize(900, 400);
    s.host.show();
    QApplication::setActiveWindow(&s.host);
    s.panel->chooseRole("Physician");
    ASSERT_EQ(DoctorsNewGrid::addDoctor(*g), DoctorsNewGrid::AddResult::Added);
    const int r = g->Rows() - 1;
    ASSERT_EQ(r, 3);
    for (int c : {0, 2, 7})
        EXPECT_FALSE(g->isCellEditable(r, c)) << c;
    EXPECT_EQ(g->columnMaxLength(1), 10);
    EXPECT_EQ(g->columnMaxLength(6), 500);

    // Typing on the locked name cell opens no editor; on the code cell it does.
    g->setFocus();
    g->setRow(r);
    g->setCol(2);
    QTest::keyClick(g, Qt::Key_X);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(r, 2), "");
    g->setCol(1);
    QTest::keyClick(g, Qt::Key_X);
    EXPECT_TRUE(g->isEditing());
    EXPECT_NE(g->viewport()->findChild<QLineEdit *>(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(g->TextMatrix(r, 1), "");

    // A fee typed with grouping is kept as its amount; a text that is not an amount is refused in
    // its cell (the clerk is told, nothing is stored, Escape leaves the edit); ten characters at
    // most: the eleventh key is refused naming the cell, and the ten typed are the fee.
    const struct {
        QString typed, cell;
        bool refused;
        int told;
    } fees[] = {{"1,500.50", "1500.50", false, 0}, {"12a", "1500.50", true, 1}, {"12345678901", "1234567890.00", false, 1}};
    for (const auto &[typed, cell, refused, told] : fees) {
        prompt.clear();
        g->setRow(r);
        g->setCol(4);
        QTest::keyClicks(g, typed.left(1));
        QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(r, 4), cell) << typed.toStdString();
        EXPECT_EQ(prompt.texts().size(), told) << typed.toStdString() << ": " << prompt.texts().join('|').toStdString();
        if (told && !refused && !prompt.texts().isEmpty())
            EXPECT_TRUE(prompt.texts()[0].startsWith(g->cellName(r, 4) + " takes at most 10 characters")) << prompt.texts()[0].toStdString();
        if (refused) {
            EXPECT_TRUE(g->isEditing()) << typed.toStdString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    }

    // Pasted, a figure longer than the column takes is refused naming the cell, never cut into
    // another number; one that fits is read as typed.
    for (const auto &[pasted, cell, refused] : {std::tuple{QStringLiteral("12345678901"), QStringLiteral("1234567890.00"), true},
                                                std::tuple{QStringLiteral("2,500.25"), QStringLiteral("2500.25"), false}}) {
        prompt.clear();
        g->setRow(r);
        g->setCol(4);
        QTest::keyClick(g, Qt::Key_F2);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        if (refused) {
            ASSERT_EQ(prompt.texts().size(), 1) << pasted.toStdString();
            EXPECT_TRUE(prompt.texts()[0].startsWith(g->cellName(r, 4) + " takes at most 10 characters")) << prompt.texts()[0].toStdString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
        }
        EXPECT_EQ(g->TextMatrix(r, 4), cell) << pasted.toStdString();
    }

    // With the performed date shown the column takes typing, up to 50 characters.
    shared::hospital().IsAllowShowPerformedDate = true;
    s.panel->DoctorsNewGrid_Init();
    EXPECT_TRUE(g->isCellEditable(1, 7));
    EXPECT_EQ(g->columnMaxLength(7), 50);
}

INSTANTIATE_DB_TEST(DoctorsPanelTest);

} // namespace
