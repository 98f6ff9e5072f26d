/*
 * Checks the numbered values that the doctors' part of claim form 2 prints for one sheet: 53 to 59
 * for the physician, 60 to 66 for the surgeon, 67 to 72 for the anesthesiologist and 101 to 107
 * for the cardiologist, with some extra positions by site and admission date. Each role function
 * takes the sheet number as its index and returns position and value pairs. The functions share
 * one Form2DoctorFigures, in which the physician's call starts the sheet's total and the surgeon's
 * adds to it, so the physician comes first. Fees, dates and role rows come from callbacks, so no
 * database is needed.
 */
#include "claims/printing/Form2Doctors.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/HospitalSettings.h"

#include <gtest/gtest.h>
#include <map>

using namespace claims::printing;
using shared::Money;
using namespace shared::money_literals;

namespace {

// One admission date for each era set by settings(): before the forms date of January 1, 2013,
// between it and the ACR forms date of June 1, 2014, and after both.
const QDate kBeforeForms(2012, 6, 1), kMiddle(2013, 6, 1), kCurrent(2015, 1, 1);

shared::HospitalSettings settings()
{
    shared::HospitalSettings s;
    s.FormsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
    s.ACRFormsImplementationDate = QDateTime(QDate(2014, 6, 1), QTime(0, 0));
    return s;
}

PrintSiteRules rules(const char *code) { return printSiteRules(QString::fromLatin1(code)); }

// Sources answering from fixed tables, counting the role loads.
struct FakeSources {
    // Keyed by doctor code, while rows is keyed by role letter: "P", "A" or "C".
    std::map<QString, Money> pf, hmo, billed;
    QString operationDate;
    std::map<QString, std::vector<Form2RoleRow>> rows;
    // The callbacks hold a pointer to this object, so it must outlive the sources it returns.
    Form2DoctorSources sources()
    {
        Form2DoctorSources s;
        // A code without an entry gives no value at all, which is different from a fee of zero.
        s.medicarePF = [this](const QString &, const QString &code) -> std::optional<Money> {
            auto it = pf.find(code);
            return it == pf.end() ? std::nullopt : std::optional<Money>(it->second);
        };
        // An unknown code yields a default Money, so a test lists only the doctors with an amount.
        s.itemHMOAmount = [this](const QString &, const QString &code) { return hmo[code]; };
        s.itemAmount = [this](const QString &, const QString &code) { return billed[code]; };
        s.operationDate = [this](const QString &) { return operationDate; };
        s.roleRows = [this](const QString &, const QString &role) { return rows[role]; };
        return s;
    }
};

QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// The last value given at a position, or an invalid variant when none.
QVariant valueAt(const Form2Values &v, int position)
{
    QVariant out;
    for (const auto &p : v)
        if (p.first == position)
            out = p.second;
    return out;
}
// Needed beside valueAt() to tell a position that was written empty from one that was not written.
bool has(const Form2Values &v, int position)
{
    return std::any_of(v.begin(), v.end(), [&](const auto &p) { return p.first == position; });
}

} // namespace

TEST(Form2Doctors, DatePerformedRule)
{
    // January 1, 1900 stands for "no date": that day, earlier days and an invalid date all print
    // "n/a", and the next day is the first to print.
    EXPECT_EQ(form2DatePerformed(QDate(1900, 1, 1)), "n/a");
    EXPECT_EQ(form2DatePerformed(QDate(1899, 12, 31)), "n/a");
    EXPECT_EQ(form2DatePerformed(QDate()), "n/a");
    EXPECT_EQ(form2DatePerformed(QDate(1900, 1, 2)), "01/02/1900");
    EXPECT_EQ(form2DatePerformed(QDate(2015, 3, 9)), "03/09/2015");
}

TEST(Form2Doctors, PhysicianRowInOrderAndTwoSheetsClearTheMissingRoles)
{
    suite::ClaimDoctors d;
    // Physicians take the name before the code, surgeons and anesthesiologists the code before the
    // name. Both are strings, so a swap would compile.
    d.Physicians.Add(1, "DR. ANA REYES", "D01", "  ROUNDS  ", at(2015, 1, 2), 5000_php, 3000_php, 2000_php, "A-TEXT", "B-TEXT");
    d.Physicians.Add(2, "DR. BEN CRUZ", "D02", "VISITS", at(2015, 1, 3), 1000_php, 800_php, 200_php, "", "");
    d.Surgeons.Add(1, "S01", "DR. CARL LIM", "APPENDECTOMY", at(2015, 1, 2), 20000_php, 12000_php, 8000_php, "", "");
    FakeSources fake;
    // The same Medicare fees as on the claim lines, by doctor code; the totals below add up from
    // them.
    fake.pf = {{"D01", 3000_php}, {"D02", 800_php}, {"S01", 12000_php}};
    fake.operationDate = "01/02/2015";
    const auto src = fake.sources();
    const auto s = settings();
    const auto x = rules("X");
    Form2DoctorFigures f;

    const Form2Values p1 = physicianValues(f, d, 1, "C1", kCurrent, s, x, src);
    // The whole list is compared, so order counts too. The last text of the line prints at 54,
    // before the one ahead of it at 55, and the services at 56 keep their spaces.
    const Form2Values expected = {{53, "DR. ANA REYES"}, {54, "B-TEXT"}, {55, "A-TEXT"}, {56, "  ROUNDS  "}, {57, "5,000.00"}, {58, "3,000.00"}, {59, "2,000.00"}};
    EXPECT_EQ(p1, expected);
    const Form2Values s1 = surgeonValues(f, d, 1, "C1", kCurrent, s, x, src);
    EXPECT_EQ(valueAt(s1, 60), "DR. CARL LIM");
    EXPECT_EQ(valueAt(s1, 99), "01/02/2015");
    EXPECT_EQ(valueAt(s1, 93), "01/02/2015"); // the discharge notice's operation date
    // Physician 3,000 plus surgeon 12,000.
    EXPECT_EQ(f.totalPF, 15000_php);

    // sheet 2: a second physician, no surgeon
    physicianValues(f, d, 2, "C1", kCurrent, s, x, src);
    const Form2Values s2 = surgeonValues(f, d, 2, "C1", kCurrent, s, x, src);
    for (int p : {60, 61, 62, 63, 64, 65, 66, 99})
        EXPECT_EQ(valueAt(s2, p), "n/a") << p;
    EXPECT_FALSE(has(s2, 93)); // isAllowOperationDate off
    EXPECT_EQ(f.surgeonPF, Money());
    EXPECT_EQ(f.totalPF, 800_php);
    const Form2Values a2 = anesthesiologistValues(f, d, 2, "C1", kCurrent, s, x, src);
    for (int p : {67, 68, 69, 70, 71, 72, 100})
        EXPECT_EQ(valueAt(a2, p), "n/a") << p;
}

TEST(Form2Doctors, PlaceholderKeepsTheFiguresAndNoPhysicianClearsTheTotal)
{
    suite::ClaimDoctors d;
    d.Physicians.Add(1, "DR. ANA REYES", "D01", "", at(2015, 1, 2), 5000_php, 3000_php, 0_php, "", "");
    // Code 36M marks a line that only holds a place, so its name must not reach the form.
    d.Physicians.Add(2, "TO FOLLOW", "36M", "", QDateTime(), 0_php, 0_php, 0_php, "", "");
    FakeSources fake;
    fake.pf = {{"D01", 3000_php}};
    const auto src = fake.sources();
    const auto s = settings();
    const auto x = rules("X");
    Form2DoctorFigures f;
    physicianValues(f, d, 1, "C1", kCurrent, s, x, src);
    EXPECT_EQ(f.totalPF, 3000_php);
    // The placeholder prints "n/a" throughout but leaves the figures of sheet 1, 3,000 each, as
    // they were.
    const Form2Values p2 = physicianValues(f, d, 2, "C1", kCurrent, s, x, src);
    for (int p = 53; p <= 59; ++p)
        EXPECT_EQ(valueAt(p2, p), "n/a") << p;
    EXPECT_EQ(f.totalPF, 3000_php);
    EXPECT_EQ(f.physicianPF, 3000_php);
    // There is no third line at all, and unlike the placeholder this does reset both figures to
    // zero.
    physicianValues(f, d, 3, "C1", kCurrent, s, x, src);
    EXPECT_EQ(f.totalPF, Money());
    EXPECT_EQ(f.physicianPF, Money());
}

TEST(Form2Doctors, SeeAttachedByLengthSiteAndEra)
{
    // Lengths picked around the limits: at QAH 120 characters fit on the oldest claims but not
    // from the middle era on, while 138 are too long even for the oldest.
    const QString t120 = QString(120, 'x'), t138 = QString(138, 'y'), t111 = QString(111, 'z');
    struct Case {
        const char *site;
        QDate admission;
        QString text;
        bool attached;
    };
    const Case cases[] = {
        {"QAH", kBeforeForms, t120, false},
        {"QAH", kMiddle, t120, true},
        {"QAH", kBeforeForms, t138, true},
        {"QAH", kCurrent, "   " + QString(110, 'w') + "   ", false}, // only the length test trims
        {"X", kCurrent, t138, false},
    };
    FakeSources fake;
    const auto src = fake.sources();
    for (const Case &c : cases) {
        suite::ClaimDoctors d;
        d.Physicians.Add(1, "DR. A", "D01", c.text, at(2015, 1, 2), 1_php, 1_php, 0_php, "", "");
        // New figures for each case, so that an attachment flag set by one cannot show up in the
        // next.
        Form2DoctorFigures f;
        const Form2Values v = physicianValues(f, d, 1, "C1", c.admission, settings(), rules(c.site), src);
        EXPECT_EQ(f.servicesAttached, c.attached) << c.site << c.text.size();
        EXPECT_EQ(valueAt(v, 56), c.attached ? QString("SEE ATTACHED") : c.text) << c.site << c.text.size();
    }
    // the cardiologist applies 110 characters to every claim at QAH
    fake.rows["C"] = {{"DR. HEART", "C01", t111, "1234-5678", QDate(2013, 6, 2), 4000_php, 2000_php, 2000_php}};
    const auto src2 = fake.sources();
    Form2DoctorFigures f;
    const Form2Values c = cardiologistValues(f, 1, "C1", rules("QAH"), src2);
    EXPECT_EQ(valueAt(c, 103), "SEE ATTACHED");
    EXPECT_TRUE(f.servicesAttached);
    const Form2Values expected = {{101, "DR. HEART"}, {102, "1234-5678"}, {103, t111}, {104, "4,000.00"}, {105, "2,000.00"}, {106, "2,000.00"}, {107, "06/02/2013"}};
    // The same row at another site prints its services in full, whatever their length.
    EXPECT_EQ(cardiologistValues(f, 1, "C1", rules("X"), src2), expected);
    // a sheet beyond the cardiologists loaded
    for (int p = 101; p <= 107; ++p)
        EXPECT_EQ(valueAt(cardiologistValues(f, 2, "C1", rules("X"), src2), p), "n/a") << p;
}

TEST(Form2Doctors, TwepRemainingFeesOfAnOlderClaim)
{
    suite::ClaimDoctors d;
    d.Physicians.Add(1, "DR. A", "D01", "", at(2012, 6, 2), 5000_php, 3000_php, 0_php, "", "");
    d.Surgeons.Add(1, "S01", "DR. S", "", at(2012, 6, 2), 5000_php, 3000_php, 0_php, "", "");
    d.Anesthesiologists.Add(1, "A01", "DR. N", "", at(2012, 6, 2), 900_php, 500_php, 0_php, "", "");
    FakeSources fake;
    // No Medicare fees are given to the source, so the 3,000 used below is the one on the claim
    // line.
    fake.hmo = {{"D01", 1000_php}, {"S01", 1000_php}, {"A01", 250_php}};
    fake.billed = {{"D01", 1500_php}, {"S01", 1500_php}, {"A01", 150_php}};
    const auto src = fake.sources();
    const auto s = settings();
    const auto twep = rules("TWEP");
    Form2DoctorFigures f;
    const Form2Values p = physicianValues(f, d, 1, "C1", kBeforeForms, s, twep, src);
    // What is left of the actual fee: 5,000 - 3,000 - 1,000 HMO - 1,500 billed = -500. A negative
    // rest is printed and not cut to zero; 120 and 121 show the two amounts taken off.
    EXPECT_EQ(valueAt(p, 59), "-500.00");
    EXPECT_EQ(valueAt(p, 120), "1,000.00");
    EXPECT_EQ(valueAt(p, 121), "1,500.00");
    const Form2Values sv = surgeonValues(f, d, 1, "C1", kBeforeForms, s, twep, src);
    EXPECT_EQ(valueAt(sv, 66), "-500.00");
    EXPECT_EQ(valueAt(sv, 122), "1,000.00");
    EXPECT_EQ(valueAt(sv, 123), "1,500.00");
    const Form2Values a = anesthesiologistValues(f, d, 1, "C1", kBeforeForms, s, twep, src);
    EXPECT_EQ(valueAt(a, 124), "250.00");
    EXPECT_EQ(valueAt(a, 125), "150.00");
    // 66 is the surgeon's remaining fee; the anesthesiologist's call must not write it.
    EXPECT_FALSE(has(a, 66));
    // an empty row of the same era prints zero fees; a current-era claim prints the patient fee,
    // what PhilHealth leaves of the actual fee (whatever share the line kept beside it)
    const Form2Values empty = physicianValues(f, d, 2, "C1", kBeforeForms, s, twep, src);
    EXPECT_EQ(valueAt(empty, 120), "0.00");
    EXPECT_EQ(valueAt(empty, 121), "0.00");
    const Form2Values now = physicianValues(f, d, 1, "C1", kCurrent, s, twep, src);
    // 5,000 - 3,000. The HMO and billed amounts no longer count, and their positions 120 and 121
    // are not written.
    EXPECT_EQ(valueAt(now, 59), "2,000.00");
    EXPECT_FALSE(has(now, 120));
}

TEST(Form2Doctors, SiteRowsDatesAndOperationDate)
{
    suite::ClaimDoctors d;
    // Three physicians against one surgeon and two anesthesiologists, so the higher sheet numbers
    // reach past the end of some lists but not of others.
    for (int i = 1; i <= 3; ++i)
        d.Physicians.Add(i, "DR. P", QString("D0%1").arg(i), "", QDateTime(), 1_php, 1_php, 0_php, "", "");
    d.Surgeons.Add(1, "S01", "DR. S", "", at(2015, 2, 3), 1_php, 1_php, 0_php, "", "");
    d.Anesthesiologists.Add(1, "A01", "DR. N", "", QDateTime(), 1_php, 1_php, 0_php, "", "");
    d.Anesthesiologists.Add(2, "A02", "DR. M", "", QDateTime(), 1_php, 1_php, 0_php, "", "");
    FakeSources fake;
    fake.operationDate = "02/04/2015";
    // Only the first physician has a role row, which makes sheet 2 the case of a row that was not
    // loaded.
    fake.rows["P"] = {{"DR. P", "D01", "", "", QDate(2015, 2, 1), {}, {}, {}}};
    auto src = fake.sources();
    Form2DoctorFigures f;

    // TWQ caption at 94 by sheet; none on a sheet without a physician
    EXPECT_EQ(valueAt(physicianValues(f, d, 2, "C1", kCurrent, settings(), rules("TWQ"), src), 94), "Medical Fee");
    EXPECT_EQ(valueAt(physicianValues(f, d, 3, "C1", kCurrent, settings(), rules("TWQ"), src), 94), "Referral Date");
    EXPECT_FALSE(has(physicianValues(f, d, 4, "C1", kCurrent, settings(), rules("TWQ"), src), 94));

    // QAH: the physician's date performed from its role rows; a row not loaded reads "n/a"
    EXPECT_EQ(valueAt(physicianValues(f, d, 1, "C1", kCurrent, settings(), rules("QAH"), src), 109), "02/01/2015");
    EXPECT_EQ(valueAt(physicianValues(f, d, 2, "C1", kCurrent, settings(), rules("QAH"), src), 109), "n/a");
    // Position 109 needs both conditions, the QAH site and a claim of the newer forms; either one
    // missing leaves it unwritten.
    EXPECT_FALSE(has(physicianValues(f, d, 1, "C1", kBeforeForms, settings(), rules("QAH"), src), 109));
    EXPECT_FALSE(has(physicianValues(f, d, 1, "C1", kCurrent, settings(), rules("X"), src), 109));

    // 93: unwritten at QAH; the notice's date elsewhere; the stored date with the show-performed setting
    EXPECT_FALSE(has(surgeonValues(f, d, 1, "C1", kCurrent, settings(), rules("QAH"), src), 93));
    EXPECT_EQ(valueAt(surgeonValues(f, d, 1, "C1", kCurrent, settings(), rules("X"), src), 93), "02/04/2015");
    auto shown = settings();
    shown.IsAllowShowPerformedDate = true;
    // The surgeon's own date, February 3, replaces the operation date of February 4 from the
    // source.
    EXPECT_EQ(valueAt(surgeonValues(f, d, 1, "C1", kCurrent, shown, rules("X"), src), 93), "02/03/2015");
    fake.operationDate.clear();
    src = fake.sources();
    // With no operation date the position is still written, but empty.
    EXPECT_EQ(valueAt(surgeonValues(f, d, 1, "C1", kCurrent, settings(), rules("X"), src), 93), QString());
    auto operation = settings();
    operation.isAllowOperationDate = true;
    // With isAllowOperationDate on, 93 is written even at QAH and on a sheet without a surgeon.
    // The date is empty here, so the next check shows that the position exists.
    EXPECT_EQ(valueAt(surgeonValues(f, d, 2, "C1", kCurrent, operation, rules("QAH"), src), 93), QString());
    EXPECT_TRUE(has(surgeonValues(f, d, 2, "C1", kCurrent, operation, rules("QAH"), src), 93));

    // 100: the anesthesiologist's rows when any load; else the surgeon entry at the index
    EXPECT_EQ(valueAt(anesthesiologistValues(f, d, 1, "C1", kCurrent, settings(), rules("X"), src), 100), "02/03/2015");
    EXPECT_EQ(valueAt(anesthesiologistValues(f, d, 2, "C1", kCurrent, settings(), rules("X"), src), 100), "n/a");
    fake.rows["A"] = {{"DR. N", "A01", "", "", QDate(1900, 1, 1), {}, {}, {}}, {"DR. M", "A02", "", "", QDate(2015, 2, 5), {}, {}, {}}};
    src = fake.sources();
    // Once rows exist they decide alone: the 1900 date prints "n/a" and does not fall back to the
    // surgeon's 02/03/2015.
    EXPECT_EQ(valueAt(anesthesiologistValues(f, d, 1, "C1", kCurrent, settings(), rules("X"), src), 100), "n/a");
    EXPECT_EQ(valueAt(anesthesiologistValues(f, d, 2, "C1", kCurrent, settings(), rules("X"), src), 100), "02/05/2015");
}
