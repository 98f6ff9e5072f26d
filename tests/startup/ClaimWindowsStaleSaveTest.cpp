// Every claim window at two workstations on the sample database: a window opened here, the same
// window at the other workstation (another program on its own connection) saving the claim with
// no edit or with a change, then this window's own change saved. A save there that changed
// nothing leaves this save going through; one that changed the claim refuses it, naming the
// change, and the window shows the claim as stored.
#include "SampleFixture.h"
#include "SamplePaymentEdit.h"
#include "StaleSaveCases.h"
#include "support/OtherProgram.h"

#include "claims/computation/ComputationProfile.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/slashing/WorkRows.h"
#include "claims/entry/ClaimLookups.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmPayment.h"
#include "platform/suite/OpenedClaim.h"
#include "shared/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace stale_save;
using claims::entry::Form1Member;
using claims::entry::PatInfo;
using claims::computation::ComputationWindow;
using claims::computation::PatientKind;
using shared::RatesEra;

// The other workstation's change: as the window shows it, as stored, and what the refusal names.
struct Change {
    QString shown, stored, named;
};

// A claim window open at one workstation.
struct ClaimWindow {
    std::shared_ptr<void> keep;
    std::function<void()> saveUnchanged;  // Save with no edit
    std::function<Change()> saveChange;   // the other workstation's change, saved
    std::function<void(int)> saveOwn;     // this workstation's first or second own change, saved
    std::function<QString()> shown;       // what the window shows of the other workstation's change
    std::function<void()> settle = {};    // a first save of the claim as the window stores it (default: Save with no edit)
};
using WindowOpener = std::function<ClaimWindow(db::Connection &)>;

struct Case {
    const char *window;
    WindowOpener open;
    std::function<QString(db::Connection &)> stored;    // the other workstation's change as stored
    std::function<QString(db::Connection &)> ownStored; // this workstation's change as stored
    QStringList own = {};                               // the two own values, where the change is a value
    // A window that saves a claim only once (the current era's in-patient computation, closed
    // once a case rate is stored): no save of it changes nothing, so it meets only a changed claim.
    bool savesOnce = false;
    QString namedOnce = {};
};

QString claimColumn(db::Connection &c, const QString &claim, const char *column)
{
    return scalar(c, QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {claim});
}

// The claim form 2 entry screens of every era and direct filing: the other workstation types the
// patient's last name, this one his first name.
template <class W>
WindowOpener entryScreen(const QString &claim, const QStringList &own, const QString &named = QStringLiteral("the last name is now \"DELA PAZ\""))
{
    return [claim, own, named](db::Connection &) {
        auto w = std::make_shared<W>(claims::entry::entrySiteRules(shared::hospital().ClientName));
        w->setIdNum(claim);
        w->show();
        w->ensureLoaded();
        QLineEdit **boxes = nullptr;
        if constexpr (std::is_same_v<W, frmEntryACR>)
            boxes = w->txtPatInfo.data();
        else
            boxes = w->patientFrame->txtPatInfo.data();
        ClaimWindow o;
        o.keep = w;
        o.saveUnchanged = [w] { w->cmdSave->click(); };
        o.saveChange = [w, boxes, named] {
            typeOver(boxes[PatInfo::LastName], "DELA PAZ");
            w->cmdSave->click();
            return Change{"DELA PAZ", "DELA PAZ", named};
        };
        o.saveOwn = [w, boxes, own](int which) {
            typeOver(boxes[PatInfo::FirstName], own[which]);
            w->cmdSave->click();
        };
        o.shown = [boxes] { return boxes[PatInfo::LastName]->text(); };
        return o;
    };
}

// Claim form 1 of the claim: the other workstation ticks another relationship, this one types the
// member's middle name. Its first save answers the relationship (the form stores none unanswered).
WindowOpener form1Window(const QString &claim, const QStringList &own)
{
    return [claim, own](db::Connection &c) {
        shared::session().Form1IdNum = shared::session().Form1HospNum = claim;
        shared::session().UserValidated = true;
        auto w = std::make_shared<frmForm1Entry>(nullptr, &c);
        w->show();
        const auto save = [w] {
            if (w->checkBeforeSave())
                w->SaveForm1();
        };
        ClaimWindow o;
        o.keep = w;
        o.saveUnchanged = save;
        o.settle = [w, save] {
            w->optRelative[1]->click();
            save();
        };
        o.saveChange = [w, save] {
            w->optRelative[2]->click();
            save();
            return Change{w->optRelative[2]->text(), "C", "the relationship"};
        };
        o.saveOwn = [w, save, own](int which) {
            typeOver(w->txtMember[Form1Member::MiddleName], own[which]);
            save();
        };
        o.shown = [w] {
            for (int i = 0; i < 4; ++i)
                if (w->optRelative[i]->isChecked())
                    return w->optRelative[i]->text();
            return QString();
        };
        return o;
    };
}

// The maternity care package screen: the other workstation types the age of menarche, this one
// ticks or clears the vital signs.
WindowOpener maternityScreen(const QString &claim)
{
    return [claim](db::Connection &) {
        shared::session().UserValidated = true;
        auto w = std::make_shared<frmMaternity>();
        w->setIdNum(claim);
        w->entry().hooks().verifyUser = [](const QString &) {};
        w->entry().hooks().showReport = [](const QString &) {};
        w->show();
        ClaimWindow o;
        o.keep = w;
        o.saveUnchanged = [w] { w->cmdSave->click(); };
        o.saveChange = [w] {
            typeOver(w->txtMenarcheAge, "15");
            w->cmdSave->click();
            return Change{"15", "15", "the age of menarche is now \"15\""};
        };
        o.saveOwn = [w](int) {
            w->chkVitalSigns->click();
            w->cmdSave->click();
        };
        o.shown = [w] { return w->txtMenarcheAge->text(); };
        return o;
    };
}

// A computation window of an era and patient kind: the other workstation ticks or clears "Late
// Submission"; this one saves its computation again, or with `recompute` clicks Recompute, which
// throws away the slashing of the claim the window showed.
WindowOpener computationWindow(RatesEra era, PatientKind kind, const QString &claim, bool recompute = false)
{
    return [era, kind, claim, recompute](db::Connection &) {
        const auto site = claims::computation::computationSiteRules(shared::hospital());
        auto w = std::make_shared<ComputationWindow>(claims::computation::computationProfile(era, kind), site);
        w->setIdNum(claim);
        w->show();
        QApplication::setActiveWindow(w.get());
        ClaimWindow o;
        o.keep = w;
        o.saveUnchanged = [w] { w->cmdSave->click(); };
        o.saveChange = [w] {
            w->chkLate->click();
            answerYes(); // a claim in a transmittal or paid: its money as this save computes it
            w->cmdSave->click();
            const QString late = w->chkLate->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            return Change{late, late, QStringLiteral("the late submission of the late filing mark is now \"%1\"").arg(late)};
        };
        if (recompute)
            o.saveOwn = [w](int) {
                answerYes(); // a claim in a batch: "... Do you want to Recompute?"
                w->cmdRecompute->click();
            };
        else
            o.saveOwn = [w](int) { w->cmdSave->click(); };
        o.shown = [w] { return w->chkLate->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
        return o;
    };
}

// The signed-in clerk's slashing work rows of the claim, gathered afresh from its charges as the
// slashing screen gathers them.
void gatherSlashing(db::Connection &c, const QString &claim)
{
    claims::slashing::WorkRows rows(c);
    rows.deleteUserRows(claim, QStringLiteral("CLERK01"));
    rows.insertItems(claim, QStringLiteral("CLERK01"), claims::slashing::Item::fromRecordset(rows.items(claim, QStringLiteral("CLERK01"))), {}, {}, false, {});
    rows.rebuildCompensable(claim, QStringLiteral("CLERK01"));
}

// Payment entry's Edit of the payment the sample made today under its receipt: the other
// workstation types the room and board, this one the APV number.
ClaimWindow paymentEdit(db::Connection &c)
{
    auto w = openPaymentEdit(c, QStringLiteral("CLERK01"));
    ClaimWindow o;
    o.keep = w;
    o.saveUnchanged = [w] { w->cmdSave->click(); };
    o.saveChange = [w, order = w->logic().PaymentOrder] {
        typeOver(w->txtRoomBoard, "100.00");
        QTest::keyClick(w->txtRoomBoard, Qt::Key_Tab);
        w->cmdSave->click();
        const QString amount = shared::Money::fromPesos(100).plainText();
        return Change{amount, amount, QStringLiteral("the room and board of payment %1 is now \"100.00\"").arg(order)};
    };
    o.saveOwn = [w](int which) {
        typeOver(w->txtAPVNum, which == 0 ? QStringLiteral("APV-0101") : QStringLiteral("APV-0202"));
        w->cmdSave->click();
    };
    o.shown = [w] { return shared::Money::readOrZero(w->txtRoomBoard->text()).plainText(); };
    return o;
}

class ClaimWindowsStaleSaveTest : public testing_support::SampleTest {
protected:
    bool sharedDatabase() const override { return true; }
};

TEST_P(ClaimWindowsStaleSaveTest, AnotherWorkstationsSaveOfTheClaimRefusesThisSaveOnlyWhenItChangedTheClaim)
{
    // A hospital that computes without slashing first: the computation windows save as they open.
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    const QString payment = paidUnderReceipt(conn());
    const auto column = [](const char *claim, const char *name) {
        return [claim, name](db::Connection &c) { return claimColumn(c, QLatin1String(claim), name); };
    };
    const auto entry = [&](const char *window, WindowOpener open, const char *claim) {
        return Case{window, std::move(open), column(claim, "LastName"), column(claim, "FirstName"), {"ANA MARIA", "ANA LUISA"}};
    };
    const QStringList firstNames{"ANA MARIA", "ANA LUISA"};
    // Each save of a computation logs a row: this workstation's save is the row it adds.
    const auto computation = [&](const char *window, RatesEra era, PatientKind kind, const char *claim) {
        return Case{window, computationWindow(era, kind, QLatin1String(claim)),
                    [claim](db::Connection &c) { return scalar(c, "SELECT LateSubmission FROM Medicare..tbMedLateSubmission WHERE IDNum = ?", {QLatin1String(claim)}); },
                    [claim](db::Connection &c) { return scalar(c, "SELECT COUNT(*) FROM Medicare..tbMedComputedLog WHERE IDNum = ?", {QLatin1String(claim)}); }};
    };
    // Recompute of every era, on the clerk's slashing of the claim gathered as this workstation's
    // window opens: Recompute deletes it and counts a save of the claim.
    const auto recompute = [&](const char *window, RatesEra era, PatientKind kind, const char *claim) {
        Case k = computation(window, era, kind, claim);
        k.open = [open = computationWindow(era, kind, QLatin1String(claim), true), claim, home = &conn()](db::Connection &c) {
            if (&c == home)
                gatherSlashing(c, QLatin1String(claim));
            return open(c);
        };
        k.ownStored = [claim](db::Connection &c) {
            return QStringLiteral("save %1, %2 slashing rows")
                .arg(suite::claimVersion(c, QLatin1String(claim)))
                .arg(scalar(c, "SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?", {QLatin1String(claim)}));
        };
        return k;
    };
    // This era's window saves a claim's computation once, while no case rate of it is stored:
    // what another workstation's first save makes stale.
    const auto once = [](Case k) {
        k.savesOnce = true;
        k.namedOnce = QStringLiteral("the computation was added");
        return k;
    };
    const auto firstComputation = [&](const char *window, PatientKind kind, const char *claim) {
        return once(computation(window, RatesEra::AllCaseRate, kind, claim));
    };
    // A case whose claim is not computed yet when its window first opens here: that window's
    // save is the claim's first.
    const auto fromItsFirstSave = [home = &conn()](Case k, const char *claim) {
        k.open = [open = std::move(k.open), claim, home, fresh = std::make_shared<bool>(true)](db::Connection &c) {
            if (&c == home && *fresh) {
                *fresh = false;
                c.execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?", {QLatin1String(claim)});
            }
            return open(c);
        };
        return k;
    };
    // The out-patient visits as their clerk leaves them before computing them: no computation,
    // and no charges on claim form 2 (the computation's save fills its rows a to d).
    conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum IN ('7035B', '7036B')");
    conn().execute("DELETE FROM Medicare..tbMedClaim WHERE IDNum IN ('7035B', '7036B')");
    const QVector<Case> cases = {
        entry("claim form 2 entry", entryScreen<frmEntryACR>("2400302", firstNames), "2400302"),
        entry("case-rate era entry", entryScreen<frmEntry>("1103001", firstNames), "1103001"),
        entry("legacy entry", entryScreen<frmOldEntry>("0908001", firstNames), "0908001"),
        entry("direct filing", entryScreen<frmDirect>("2400501D", firstNames, "is now \"DELA PAZ"), "2400501D"),
        {"claim form 1", form1Window("2400302", {"P.", "Q."}),
         [](db::Connection &c) { return scalar(c, "SELECT Relationship FROM Medicare..tbMedRelationship WHERE IDNum = '2400302'"); },
         [](db::Connection &c) {
             return scalar(c, "SELECT m.MiddleName FROM Medicare..tbMedMember m JOIN Medicare..tbMedForm1 f ON f.MemberNumber = m.MemberNumber "
                              "WHERE f.IDNum = '2400302'");
         },
         {"P.", "Q."}},
        {"maternity", maternityScreen("1102001"),
         [](db::Connection &c) { return scalar(c, "SELECT MenarcheAge FROM Medicare..tbMedMaternity WHERE IDNum = '1102001'"); },
         [](db::Connection &c) { return scalar(c, "SELECT PrenatalVitalSigns FROM Medicare..tbMedMaternity WHERE IDNum = '1102001'"); }},
        firstComputation("computation, in-patient", PatientKind::InPatient, "2400305"),
        firstComputation("computation, out-patient", PatientKind::OutPatient, "7035B"),
        // Computed without a case rate, from its first save on: that save stores what the next
        // opening reads back, so a save of it elsewhere with no edit changes nothing.
        fromItsFirstSave(computation("computation without a case rate, out-patient", RatesEra::AllCaseRate, PatientKind::OutPatient, "7035B"), "7035B"),
        computation("2009 computation, in-patient", RatesEra::Rates2009, PatientKind::InPatient, "1000601"),
        computation("2009 computation, out-patient", RatesEra::Rates2009, PatientKind::OutPatient, "1000602B"),
        computation("pre-2009 computation, in-patient", RatesEra::Pre2009, PatientKind::InPatient, "0800512"),
        computation("pre-2009 computation, out-patient", RatesEra::Pre2009, PatientKind::OutPatient, "0800620B"),
        once(recompute("computation's Recompute, in-patient", RatesEra::AllCaseRate, PatientKind::InPatient, "2400603")),
        once(recompute("computation's Recompute, out-patient", RatesEra::AllCaseRate, PatientKind::OutPatient, "7036B")),
        recompute("2009 computation's Recompute, in-patient", RatesEra::Rates2009, PatientKind::InPatient, "1000601"),
        recompute("2009 computation's Recompute, out-patient", RatesEra::Rates2009, PatientKind::OutPatient, "1000602B"),
        recompute("pre-2009 computation's Recompute, in-patient", RatesEra::Pre2009, PatientKind::InPatient, "0800512"),
        recompute("pre-2009 computation's Recompute, out-patient", RatesEra::Pre2009, PatientKind::OutPatient, "0800620B"),
        {"payment entry's Edit", paymentEdit,
         [payment](db::Connection &c) {
             return c.open("SELECT RoomBoardAmt FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {payment, kReceipt}).money("RoomBoardAmt").plainText();
         },
         [payment](db::Connection &c) { return scalar(c, "SELECT APVNum FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {payment, kReceipt}); },
         {"APV-0101", "APV-0202"}},
    };
    claims::lookups::setUserValidation([](const QString &) { return true; }); // Recompute's access code
    ui::ScriptedPrompt prompt;
    gPrompt = &prompt;
    const auto told = [&prompt] { return prompt.texts().join(QLatin1Char('|')); };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.window);
        // The claim as the window's own save stores it: what a save with no edit leaves as it is.
        if (!k.savesOnce) {
            ClaimWindow first = k.open(conn());
            first.settle ? first.settle() : first.saveUnchanged();
        }
        for (const bool changedThere : {false, true}) {
            if (k.savesOnce && !changedThere)
                continue;
            SCOPED_TRACE(changedThere ? "changed there" : "saved unchanged there");
            ClaimWindow here = k.open(conn());
            Change change;
            {
                auto other = otherWorkstation();
                testing_support::OtherProgram program(*other);
                ClaimWindow there = k.open(*other);
                if (changedThere)
                    change = there.saveChange();
                else
                    there.saveUnchanged();
            }
            prompt.clear();
            const QString before = k.ownStored(conn());
            here.saveOwn(changedThere ? 1 : 0);
            if (!changedThere) {
                EXPECT_FALSE(told().contains(kShownElsewhere)) << told().toStdString();
                EXPECT_NE(k.ownStored(conn()), before) << "this workstation's save not stored: " << told().toStdString();
                if (!k.own.isEmpty())
                    EXPECT_EQ(k.ownStored(conn()), k.own[0]);
                continue;
            }
            EXPECT_TRUE(told().contains(k.savesOnce ? k.namedOnce : change.named)) << told().toStdString();
            EXPECT_TRUE(told().contains(kShownElsewhere)) << told().toStdString();
            EXPECT_EQ(here.shown(), change.shown) << "shown again as stored";
            EXPECT_EQ(k.stored(conn()), change.stored) << "the other workstation's save stands";
            EXPECT_EQ(k.ownStored(conn()), before) << "nothing of this save stored";
        }
    }
    gPrompt = nullptr;
    claims::lookups::setUserValidation({});
}

INSTANTIATE_DB_TEST(ClaimWindowsStaleSaveTest);

} // namespace
