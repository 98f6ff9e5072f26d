#pragma once
// A database the last release wrote, kept with the tests (tests/fixtures/release-17), and what its
// readers print and send: the fixture of the maker that the release's own code runs once
// (KeptReleaseMaker.cpp) and of the tests that start this program on it (KeptReleaseTest.cpp).
#include "ClaimHomes.h"
#include "TestPaths.h"

#include "platform/suite/OutsideHomes.h"
#include "support/KeptDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace kept_release {

using namespace claim_homes;

inline const QString kKept = QStringLiteral(CLAIMS_SOURCE_DIR "/tests/fixtures/release-17");
inline const QStringList kProfiles{QStringLiteral("current"), QStringLiteral("eclaims"), QStringLiteral("case-rate"), QStringLiteral("legacy")};
// The claim the maker enters through claim form 2 of the current profile: computed, its claim
// form 2 not entered yet (the sample's VILLANUEVA), with purchases and examinations in the two boxes.
inline const QString kEnteredClaim = QStringLiteral("2400311");

inline QString keptPath(const QString &profile, const char *what) { return kKept + QLatin1Char('/') + profile + QLatin1String(what); }

class KeptReleaseFixture : public ClaimHomesTest {
protected:
    // The program started as the clerk, its windows' questions answered by default, the report files
    // where its windows find them; no setting changed.
    void start()
    {
        testing_support::signInAs(QStringLiteral("CLERK01"));
        ASSERT_TRUE(startProgram());
        folder_.emplace();
        ui::Prompt::setResponder([this](const ui::Prompt::Request &r) {
            told << r.text;
            ui::Prompt::Reply reply;
            reply.answer = r.defaultAnswer;
            reply.text = r.defaultText;
            return reply;
        });
    }

    // A date of `day` as the forms and the claim file may write it, made one text wherever it stands.
    static QString withoutDay(QString text, const QDate &day)
    {
        for (const char *format : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd", "MMMM d, yyyy", "MMMM dd, yyyy", "MMM d, yyyy", "MMM dd, yyyy", "dd-MMM-yy"})
            text.replace(day.toString(QString::fromLatin1(format)), QStringLiteral("<day printed>"));
        return text;
    }

    // Claim form 1 complete as Reports > Claim Form I > Complete prints it: the member, his employer
    // and the patient's relationship to him.
    QStringList claimForm1Printed(const QString &claim)
    {
        reports::ReportRequest r;
        r.WhatReport = 91;
        r.ReportType = 2;
        r.IdNum = claim;
        reports::LoadedReport page = reports::openRequestedReport(r, conn());
        if (!page.report)
            return {};
        reports::pointTablesAtDatabase(page);
        return printedTexts(*page.report);
    }

    // What the readers print and send of every claim and transmittal: the claim functions every
    // list, report and payment window reads (HospitalPart, ActualCharges, PatientPart), claim form 2
    // as printed, Part 4 and 5, row e as every form reads it, claim form 1 as printed (a claim that
    // has one), the underpayment letter's claim, payments and balance (a claim paid), and each
    // transmittal's claim file. Today's date (and `made`, the day the database was made) is one
    // text, since the forms print the day they are printed.
    QStringList readerFigures(const QDate &made, const QString &only = {})
    {
        const auto plain = [&](const QStringList &texts) {
            QString joined = texts.join(QStringLiteral(" | "));
            return withoutDay(withoutDay(joined, QDate::currentDate()), made);
        };
        QStringList out;
        const db::Recordset claims = conn().open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient UNION SELECT IDNum FROM Medicare..tbMedActual "
                                                                "ORDER BY 1"));
        for (const QVariantList &r : claims.rows()) {
            const QString claim = db::valueText(r[0]);
            if (!only.isEmpty() && claim != only)
                continue;
            const db::Recordset f = conn().open(QStringLiteral("SELECT HospitalPart(?) AS H, ActualCharges(?) AS A, PatientPart(?) AS P"), {claim, claim, claim});
            out << claim + QStringLiteral(" claim functions: ") + QStringList{f.money("H").text(), f.money("A").text(), f.money("P").text()}.join('|');
            const suite::outside_homes::Outside e = suite::outside_homes::read(conn(), claim);
            out << claim + QStringLiteral(" row e: ") + QStringList{e.actual.text(), e.hospital.text(), e.patient.text(), e.examinations.text()}.join('|');
            out << claim + QStringLiteral(" claim form 2 printed: ") + plain(claimForm2Printed(claim));
            out << claim + QStringLiteral(" part 4 and 5: ") + plain(part45(claim));
            if (conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {claim}).toInt() > 0)
                out << claim + QStringLiteral(" claim form 1 printed: ") + plain(claimForm1Printed(claim));
            if (conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?"), {claim}).toInt() > 0) {
                payments::ReasonLogic letter(conn(), QStringLiteral("CLERK01"));
                letter.IdNum = claim;
                letter.LoadList();
                out << claim + QStringLiteral(" underpayment letter: ")
                           + QStringList{letter.totalHospitalClaim.text(), letter.totalPayments.text(), letter.balanceCaption, letter.balance.text()}.join('|');
            }
        }
        const db::Recordset transmittals = conn().open(QStringLiteral("SELECT DISTINCT TransmittalNum FROM Medicare..tbMedPatient "
                                                                      "WHERE COALESCE(TransmittalNum, '') <> '' AND (? = '' OR IDNum = ?) ORDER BY 1"),
                                                       {QString(only.isNull() ? QStringLiteral("") : only), QString(only.isNull() ? QStringLiteral("") : only)});
        for (const QVariantList &r : transmittals.rows()) {
            const QString number = db::valueText(r[0]);
            QTemporaryDir folder;
            const auto outcome = claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(number, folder.path());
            QString file = QString(outcome.error).replace(QDir::toNativeSeparators(folder.path()), QStringLiteral("<folder>")).simplified();
            QFile xml(outcome.path);
            if (outcome.ok && xml.open(QIODevice::ReadOnly))
                file = QString::fromUtf8(xml.readAll()).simplified();
            out << QStringLiteral("transmittal %1 claim file: %2").arg(number, plain({file}));
        }
        return out;
    }

    // Each doctor's payment of each claim as the doctors' payment window (View Doctor, on the
    // payment's receipt) shows it: the receipt, the doctor, his payment, VAT, taxable fee, tax rate,
    // tax withheld and net; then what the payment entry counts paid to the doctors under the receipt.
    // The release's readers' file holds them where the maker that made it read them.
    static inline const QRegularExpression kDoctorPaymentLine{QStringLiteral("^\\S+ doctor(?:'s payment|s paid under) ")};
    QStringList doctorPaymentsShown()
    {
        QStringList out;
        const db::Recordset paid = conn().open(QStringLiteral("SELECT DISTINCT IDNum, ornumber FROM Medicare..tbMedDoctors "
                                                              "WHERE COALESCE(Payment, 0) <> 0 ORDER BY 1, 2"));
        for (const QVariantList &r : paid.rows()) {
            const QString claim = db::valueText(r[0]).trimmed(), receipt = db::valueText(r[1]).trimmed();
            const payments::PaymentSiteRules site = payments::paymentSiteRules(shared::hospital().ClientName);
            payments::DoctorPaymentLogic window(conn(), site, QStringLiteral("CLERK01"));
            window.IDNumber = claim;
            window.ORNumber = receipt;
            window.load();
            for (const payments::DoctorPaymentRow &d : std::as_const(window.rows))
                if (!d.payment.isZero())
                    out << QStringLiteral("%1 doctor's payment %2 %3: %4").arg(claim, receipt, d.doctorId.trimmed(),
                                                             QStringList{d.payment.text(), d.vat.text(), d.taxablePF.text(), QString::number(d.taxRate),
                                                                         d.withholdingTax.text(), d.net.text()}
                                                                 .join(QLatin1Char('|')));
            out << QStringLiteral("%1 doctors paid under %2: %3").arg(claim, receipt, payments::PaymentStore(conn(), site).SumDoctorPayments(claim, receipt).text());
        }
        return out;
    }

    static QStringList lines(const QByteArray &text)
    {
        QStringList out = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return out;
    }
    // The day the kept database was made, as its readers' file names it on its first line.
    static QDate madeOn(const QStringList &figures)
    {
        return QDate::fromString(figures.value(0).section(QLatin1Char(' '), -1), Qt::ISODate);
    }

    // The release's database of a profile, loaded into a new database of this test's backend (a
    // folder on SQLite, so that a second workstation reaches it), as that release left it.
    void loadKept(const QString &profile)
    {
        db_ = testing_support::TestDatabase::create(backend(), false, true);
        testing_support::loadDump(conn(), testing_support::readKeptFile(keptPath(profile, ".db.txt.qz")));
    }
    // What the release's readers printed and sent, with the day it was made first.
    QStringList keptFigures(const QString &profile) { return lines(testing_support::readKeptFile(keptPath(profile, ".readers.txt.qz"))); }
};

} // namespace kept_release
