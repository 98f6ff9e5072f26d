// The sample database as the program's own writers leave it: every sample claim opens in the
// computation window of its era and patient kind with its bill in the Actual HB column and no
// negative patient share, and a Save made without an edit leaves every stored amount as it was;
// each computed claim's doctor lines are its claim form 2's doctors with their fees;
// every sample payment's net is the one the payment window works out for it. Run on the sample
// settings whose claims fall in different eras.
#include "admin/caserates/CaseRateTables.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "shared/Receivables.h"
#include "payments/PaymentSiteRules.h"
#include "platform/db/CaseTypeCeilings.h"
#include "platform/db/Connection.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "shared/Eras.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/lookups/PackageLookups.h"
#include "support/ProgramState.h"
#include "support/SampleClerk.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using claims::computation::ComputationWindow;
using claims::computation::PatientKind;
using shared::Money;

const QString kPassword = QStringLiteral("sample-pass-1");

class SampleAsWrittenTest : public testing_support::ProgramStateTest {
protected:
    void TearDown() override
    {
        suite::setActiveUser(nullptr);
        ProgramStateTest::TearDown();
    }

    // The sample made with the settings, and the clerk signed in on it.
    void loadSample(const QString &settings)
    {
        db_->loadSample({kPassword, settings});
        resetProgramState();
        testing_support::signInSampleClerk(conn());
    }

    QStringList column(const QString &sql)
    {
        QStringList out;
        const db::Recordset rs = conn().open(sql);
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << rs.valueAt(r, 0).toString();
        return out;
    }

    // Every amount stored for a claim's computation and its statement of account, named by table,
    // row and column (a missing amount reads 0.00).
    QMap<QString, QString> storedAmounts(const QString &claim)
    {
        QMap<QString, QString> out;
        const auto read = [&](const QString &table, const QString &key, const QStringList &columns) {
            const db::Recordset rs = conn().open(QStringLiteral("SELECT %1, %2 FROM %3 WHERE IDNum = ?").arg(key, columns.join(QStringLiteral(", ")), table),
                                                 {claim});
            for (int r = 0; r < rs.RecordCount(); ++r) {
                const QString row = table + QLatin1Char(' ') + rs.valueAt(r, 0).toString();
                for (int c = 0; c < columns.size(); ++c)
                    out.insert(row + QLatin1Char(' ') + columns[c], Money::fromVariant(rs.valueAt(r, c + 1)).text());
            }
        };
        read(QStringLiteral("Medicare..tbMedActual"), QStringLiteral("IDNum"),
             {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatientRoomBoard",
              "PatientDrug", "PatientOthers", "PatientOR", "FirstCaseRate", "SecondCaseRate", "FirstPF", "SecondPF", "PackageAmount", "PackagePF"});
        read(QStringLiteral("Medicare..tbMedActualDoctor"), QStringLiteral("DoctorID || '/' || COALESCE(DocType, '')"), {"ActualPF", "MedicarePF"});
        read(QStringLiteral("Medicare..tbMedActualDoctor_Package"), QStringLiteral("DoctorID || '/' || COALESCE(DocType, '')"),
             {"ActualPF", "MedicarePF", "FirstPF", "SecondPF", "FirstCase", "SecondCase"});
        // The statement of account the save writes where the hospital slashes.
        read(QStringLiteral("Medicare..tbmedsoa"), QStringLiteral("COALESCE(Category, '') || '/' || COALESCE(ItemID, '')"), {"Amount", "PHICAmount"});
        read(QStringLiteral("Medicare..tbMedSOA_Package"), QStringLiteral("COALESCE(Category, '')"), {"FirstAmount", "SecondAmount"});
        return out;
    }

    // The claim's bill by category (1 room and board to 4 O.R.), from the bill of its kind.
    Money bill(const QString &claim, bool inPatient, int category)
    {
        return Money::fromVariant(conn().scalar(
            QStringLiteral("SELECT COALESCE(SUM(b.Amount), 0) FROM %1 b JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                           "WHERE b.IDNum = ? AND r.PHICCategory = ?")
                .arg(inPatient ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut")),
            {claim, QString::number(category)}));
    }

    // Opens every computed claim in its window and returns what is wrong with each.
    QStringList checkComputations()
    {
        QStringList wrong;
        const QStringList claims = column(QStringLiteral("SELECT IDNum FROM Medicare..tbMedActual ORDER BY IDNum"));
        EXPECT_GT(claims.size(), 40);
        for (const QString &claim : claims) {
            const bool out = conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {claim}).toInt() > 0;
            const QDateTime admitted = db::toDateTime(
                conn().scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(out ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient")),
                              {claim}));
            const shared::RatesEra era = shared::ratesEra(admitted.date(), shared::hospital().ACRFormsImplementationDate.date());
            if (era == shared::RatesEra::Unknown) {
                wrong << claim + QStringLiteral(": no admission or visit");
                continue;
            }
            const auto &profile = claims::computation::computationProfile(era, out ? PatientKind::OutPatient : PatientKind::InPatient);
            const QMap<QString, QString> before = storedAmounts(claim);
            ui::ScriptedPrompt prompt;
            ComputationWindow w(profile, claims::computation::computationSiteRules(shared::hospital()));
            w.setIdNum(claim);
            w.load();
            w.show();
            const QString where = claim + QLatin1Char(' ') + profile.windowName + QStringLiteral(": ");
            for (const QString &asked : prompt.texts())
                wrong << where + QStringLiteral("asked on opening: ") + asked;
            ui::EntryGrid *g = w.geCompute;
            Money billed;
            for (int r = 0; r < profile.rows.size(); ++r) {
                const int category = int(profile.rows[r]) + 1;
                const Money b = bill(claim, !out, category);
                billed += b;
                if (g->TextMatrix(r + 1, 1) != b.text())
                    wrong << where + QStringLiteral("Actual HB of %1 reads %2, its bill %3").arg(g->TextMatrix(r + 1, 0), g->TextMatrix(r + 1, 1), b.text());
                if (Money::readOrZero(g->TextMatrix(r + 1, 3)).isNegative())
                    wrong << where + QStringLiteral("Patient of %1 reads %2").arg(g->TextMatrix(r + 1, 0), g->TextMatrix(r + 1, 3));
            }
            Money whole;
            for (int k = 1; k <= 4; ++k)
                whole += bill(claim, !out, k);
            if (whole != billed)
                wrong << where + QStringLiteral("bill outside the window's rows: %1 of %2").arg((whole - billed).text(), whole.text());
            if (whole.isZero())
                wrong << where + QStringLiteral("no bill");
            // A Save without an edit (after the clerk's Enter on the first doctor's row).
            prompt.clear();
            ui::EntryGrid *doctors = w.fraDoctors->geDoctor;
            if (doctors->Rows() > 1 && !doctors->TextMatrix(1, claims::computation::fees::ColCode).isEmpty()) {
                QApplication::setActiveWindow(&w);
                const QRect cell = doctors->visualRect(doctors->model()->index(doctors->modelRow(1), claims::computation::fees::ColActual));
                QTest::mouseClick(doctors->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::keyClick(doctors, Qt::Key_Return);
            }
            // The sample site opens an in-patient's Save after slashing or a case rate picked
            // again; the save it then runs is the one checked here.
            w.cmdSave->setEnabled(true);
            w.cmdSave->click();
            if (!w.SavedEntry())
                wrong << where + QStringLiteral("not saved: ") + prompt.texts().join(QStringLiteral(" | "));
            const QMap<QString, QString> after = storedAmounts(claim);
            QStringList keys = before.keys() + after.keys();
            keys.removeDuplicates();
            for (const QString &k : keys)
                if (before.value(k, QStringLiteral("0.00")) != after.value(k, QStringLiteral("0.00")))
                    wrong << where + QStringLiteral("%1 was %2, saved %3").arg(k, before.value(k, QStringLiteral("(none)")), after.value(k, QStringLiteral("(none)")));
        }
        return wrong;
    }

    // Every computed claim computed again in the window of its era and kind with its own
    // choices: under the all-case-rate forms each stored case rate picked again with its
    // multiplier, as the look-up hands them; in the older eras the stored case type computed
    // afresh (another case type, then its own, each answered Yes to the question whether to
    // compute under it), the stored package picked again from the list and the stored operation
    // size ticked again. What is wrong: a category whose PhilHealth or patient share the window
    // works out otherwise than the stored one, to the centavo.
    QStringList checkRecomputations(int &computed)
    {
        QStringList wrong;
        const db::Recordset claims = conn().open(QStringLiteral(
            "SELECT a.IDNum, COALESCE(a.PackageID, '1'), COALESCE(a.PackageIDSecondary, '1'), COALESCE(a.FirstMultiplier, 1), COALESCE(a.SecondMultiplier, 1), "
            "a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR, a.PatientRoomBoard, a.PatientDrug, a.PatientOthers, a.PatientOR, "
            "COALESCE(a.CaseType, ''), COALESCE(a.OperationType, ''), COALESCE((SELECT p.isacr FROM Medicare..tbMedPackage p WHERE p.PackageID = a.PackageID), 0) "
            "FROM Medicare..tbMedActual a ORDER BY a.IDNum"));
        computed = 0;
        for (int i = 0; i < claims.RecordCount(); ++i) {
            const QString claim = claims.valueAt(i, 0).toString();
            const bool out = conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {claim}).toInt() > 0;
            const QDateTime admitted = db::toDateTime(
                conn().scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(out ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient")),
                              {claim}));
            const shared::RatesEra era = shared::ratesEra(admitted.date(), shared::hospital().ACRFormsImplementationDate.date());
            if (era == shared::RatesEra::Unknown)
                continue;
            ++computed;
            // The window of the oldest rates shows a claim's saved case type as saved, whatever is
            // clicked: it computes one afresh only on a claim not saved yet, which the claim
            // becomes here.
            const bool unsaved = era == shared::RatesEra::Pre2009;
            if (unsaved)
                conn().execute(QStringLiteral("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?"), {claim});
            const auto &profile = claims::computation::computationProfile(era, out ? PatientKind::OutPatient : PatientKind::InPatient);
            ui::ScriptedPrompt prompt;
            prompt.answer(ui::Prompt::Answer::Yes);
            ComputationWindow w(profile, claims::computation::computationSiteRules(shared::hospital()));
            w.setIdNum(claim);
            w.load();
            w.show();
            claims::computation::ComputationLogic &logic = w.logic();
            const QString package = claims.valueAt(i, 1).toString().trimmed();
            const QString caseType = claims.valueAt(i, 13).toString().trimmed();
            const QString operation = claims.valueAt(i, 14).toString().trimmed();
            const bool caseRate = era == shared::RatesEra::AllCaseRate && claims.valueAt(i, 15).toInt() == 1 && package != QLatin1String("1");
            QString how;
            if (caseRate) {
                how = QStringLiteral("case rates %1+%2").arg(package, claims.valueAt(i, 2).toString());
                for (int index = 0; index < 2; ++index) {
                    const QString picked = claims.valueAt(i, 1 + index).toString().trimmed();
                    if (picked.isEmpty() || picked == QLatin1String("1"))
                        continue;
                    const int multiplier = std::max(1, claims.valueAt(i, 3 + index).toInt());
                    w.setCaseRatePicker([&](int k, claims::computation::CaseRateHost &host) -> std::optional<QString> {
                        if (k == 0)
                            host.setFirstProcMultiplier(multiplier);
                        else
                            host.setSecondProcMultiplier(multiplier);
                        QString handed = QString::number(picked.toInt() - 1);
                        host.ComputePackage(k, handed);
                        return QString();
                    });
                    w.cmdLookPackage[index]->click();
                }
            } else {
                // The case type computed afresh: under the all-case-rate forms, where nothing is
                // PhilHealth's until a case rate is picked, any other case type; in the 2009-rate
                // windows another case type, then the claim's own, each answered Yes to the
                // question whether to compute under it; on a claim not saved, its own.
                const std::array<QRadioButton *, 4> options{w.optOrdinary, w.optIntensive, w.optCatastrophic, w.optD};
                const int own = shared::caseTypeIndex(caseType);
                how = QStringLiteral("case '%1' package %2 size '%3'").arg(caseType, package, operation);
                const bool allCaseRate = era == shared::RatesEra::AllCaseRate;
                if (own < 0)
                    wrong << claim + QStringLiteral(": stored case type '%1' is none the window offers").arg(caseType);
                int asked = own;
                for (int k = 0; own >= 0 && !unsaved && k < 4 && logic.SavedCaseType() == caseType && prompt.texts().isEmpty(); ++k)
                    if (k != own) {
                        options[k]->click();
                        asked = k;
                    }
                if (own >= 0 && !allCaseRate) {
                    options[own]->click();
                    asked = own;
                }
                const QString question = QStringLiteral("Do you want to compute under ") + claims::computation::caseTypeName(asked);
                if (own >= 0 && !unsaved && !prompt.texts().contains(question))
                    wrong << claim + QStringLiteral(": not computed afresh under ") + claims::computation::caseTypeName(asked);
                if (package != QLatin1String("1") && w.cmbPackage) {
                    int at = -1;
                    for (int k = 0; k < logic.packageList().size(); ++k)
                        if (logic.packageList()[k].packageId == package)
                            at = k;
                    if (at >= 0) {
                        w.cmbPackage->setCurrentIndex(at);
                        emit w.cmbPackage->activated(at);
                    } else {
                        how += QStringLiteral(" (not listed)");
                    }
                }
                const std::array<QRadioButton *, 3> sizes{w.optMinor, w.optMedium, w.optMajor};
                const int size = operation.toInt();
                if (size >= 1 && size <= 3 && sizes[size - 1])
                    sizes[size - 1]->click();
            }
            const QString where = claim + QLatin1Char(' ') + profile.windowName + QLatin1Char(' ') + how + QStringLiteral(": ");
            for (const claims::computation::ComputeRow &r : logic.rows()) {
                const int c = int(r.category);
                const Money phil = Money::fromVariant(claims.valueAt(i, 5 + c)), patient = Money::fromVariant(claims.valueAt(i, 9 + c));
                if (r.philHealth != phil || r.patient != patient)
                    wrong << where + QStringLiteral("%1 computes %2 / %3, stored %4 / %5")
                                         .arg(QString::fromLatin1(claims::computation::detail::kPhilHealthColumns[c]), r.philHealth.text(), r.patient.text(), phil.text(),
                                              patient.text());
            }
        }
        return wrong;
    }

    // Each claim's doctors' fees in their two homes, claim form 2's lines and the computation's
    // fee rows, as the program's writers leave them: fee rows only on a computed claim, and on a
    // computed claim the same doctors on both (also where one lists nobody) with the same actual
    // and PhilHealth fees, line by line (what claim form 2's save would change in the computation:
    // nothing), each claim form 2 line's three amounts making one fee.
    QStringList checkDoctorLines()
    {
        namespace homes = suite::fee_homes;
        QStringList wrong;
        for (const QString &claim : column(QStringLiteral("SELECT DISTINCT IDNum FROM Medicare..tbMedActualDoctor WHERE IDNum NOT IN "
                                                          "(SELECT IDNum FROM Medicare..tbMedActual) ORDER BY IDNum")))
            wrong << QStringLiteral("%1: the computation's fee rows of a claim never computed").arg(claim);
        for (const QString &claim : column(QStringLiteral("SELECT IDNum FROM Medicare..tbMedActual ORDER BY IDNum"))) {
            const QVector<homes::FeeLine> form2 = homes::storedLines(conn(), claim, homes::Home::ClaimForm);
            if (const QString refusal = homes::feeRefusal(form2, homes::Home::ClaimForm); !refusal.isEmpty())
                wrong << claim + QStringLiteral(": ") + refusal;
            if (!form2.isEmpty() && homes::storedLines(conn(), claim, homes::Home::Computation).isEmpty())
                wrong << QStringLiteral("%1: claim form 2 lists doctors, the computation none").arg(claim);
            const QString changes = homes::changesQuestion(homes::changesInOther(conn(), claim, homes::Home::ClaimForm, form2), homes::Home::ClaimForm);
            if (!changes.isEmpty())
                wrong << claim + QStringLiteral(": ") + changes;
        }
        return wrong;
    }

    // What is wrong with the packages: an active package or a claim's package that is not a
    // whole number as the case-rate maintenance numbers them, or a claim's package that no package
    // row has (none stored reads as no case rate).
    QStringList checkPackages()
    {
        QStringList wrong;
        for (const QString &id : column(QStringLiteral("SELECT PackageID FROM Medicare..tbMedPackage WHERE Status = 1 ORDER BY PackageID")))
            if (!admin::caserates::wholePackageNumber(id, nullptr))
                wrong << QStringLiteral("package ") + id;
        const db::Recordset claims = conn().open(
            QStringLiteral("SELECT a.IDNum, a.PackageID, a.PackageIDSecondary, (SELECT COUNT(*) FROM Medicare..tbMedPackage p WHERE p.PackageID = a.PackageID), "
                           "(SELECT COUNT(*) FROM Medicare..tbMedPackage p WHERE p.PackageID = a.PackageIDSecondary) FROM Medicare..tbMedActual a ORDER BY a.IDNum"));
        for (int r = 0; r < claims.RecordCount(); ++r)
            for (int k : {1, 2})
                if (!claims.valueAt(r, k).isNull() && (!admin::caserates::wholePackageNumber(claims.valueAt(r, k).toString(), nullptr) || claims.valueAt(r, k + 2).toInt() == 0))
                    wrong << claims.valueAt(r, 0).toString() + QStringLiteral(" under package ") + claims.valueAt(r, k).toString();
        return wrong;
    }

    // Every payment one payment of its categories, as the payment windows store one: its net what
    // they make less its tax, its tax at most them (shared::paymentFiguresRefusal).
    QStringList checkPayments()
    {
        QStringList wrong;
        const db::Recordset rs = conn().open(QStringLiteral("SELECT IDNum, ORNumber, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt "
                                                            "FROM Medicare..tbMedPayment ORDER BY IDNum, PaymentOrder"));
        EXPECT_GT(rs.RecordCount(), 10);
        for (int r = 0; r < rs.RecordCount(); ++r) {
            Money categories;
            for (int c = 4; c < 8; ++c)
                categories += Money::fromVariant(rs.valueAt(r, c));
            if (const QString why = shared::paymentFiguresRefusal(categories, Money::fromVariant(rs.valueAt(r, 2)), Money::fromVariant(rs.valueAt(r, 3)));
                !why.isEmpty())
                wrong << QStringLiteral("%1 %2: %3").arg(rs.valueAt(r, 0).toString(), rs.valueAt(r, 1).toString(), why);
        }
        return wrong;
    }
};

TEST_P(SampleAsWrittenTest, EveryClaimOpensAsItsBillAndSavesUnchanged)
{
    // The current settings hold claims of every era; under the case-rate settings the recent
    // claims open in the 2009-rate windows (the legacy settings differ only in the claim forms).
    for (const char *settings : {"current", "case-rate"}) {
        SCOPED_TRACE(settings);
        auto db = testing_support::TestDatabase::create(GetParam());
        db::setDefaultConnection(&db->conn());
        std::swap(db_, db);
        loadSample(QString::fromLatin1(settings));
        const QStringList doctorLines = checkDoctorLines();
        EXPECT_EQ(doctorLines, QStringList()) << doctorLines.join(QLatin1Char('\n')).toStdString();
        const QStringList computations = checkComputations();
        EXPECT_EQ(computations, QStringList()) << computations.join(QLatin1Char('\n')).toStdString();
        const QStringList packages = checkPackages();
        EXPECT_EQ(packages, QStringList()) << packages.join(QLatin1Char('\n')).toStdString();
        const QStringList payments = checkPayments();
        EXPECT_EQ(payments, QStringList()) << payments.join(QLatin1Char('\n')).toStdString();
        std::swap(db_, db);
        db::setDefaultConnection(&conn());
    }
}

// Every computation of the sample is the window's: each computed claim, in- and out-patient,
// computed again in the window of its era with its own choices, holds the stored PhilHealth and
// patient share of every category to the centavo; on each sample setting.
TEST_P(SampleAsWrittenTest, EveryComputationIsTheWindows)
{
    for (const char *settings : {"current", "eclaims", "case-rate", "legacy"}) {
        SCOPED_TRACE(settings);
        auto db = testing_support::TestDatabase::create(GetParam());
        db::setDefaultConnection(&db->conn());
        std::swap(db_, db);
        loadSample(QString::fromLatin1(settings));
        const QStringList doctorLines = checkDoctorLines();
        EXPECT_EQ(doctorLines, QStringList()) << doctorLines.join(QLatin1Char('\n')).toStdString();
        int computed = 0;
        const QStringList wrong = checkRecomputations(computed);
        EXPECT_EQ(wrong, QStringList()) << wrong.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(computed, 40);
        std::swap(db_, db);
        db::setDefaultConnection(&conn());
    }
}

INSTANTIATE_DB_TEST(SampleAsWrittenTest);

} // namespace
