// The rules that every era's claim form 2 entry screen shares and that work on its values alone:
// the code mappers, the charges grid's patient column and totals, the print type, and the
// program-wide values the diagnosis saver leaves for printing.
#include "claims/entry/EntryLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"

#include <QLocale>

namespace claims::entry {

EntryLogic::EntryLogic(db::Connection &connection, const EntrySiteRules &site, const EntryLoadRules &loadRules)
    : db_(connection), site_(site), loadRules_(loadRules)
{
}

void EntryLogic::storedDiagnosisShown(EntryData &, const QString &, int) {}

QDateTime parseDateTimeText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    static const char *formats[] = {"MM/dd/yyyy hh:mm:ss AP", "MM/dd/yyyy h:mm:ss AP", "M/d/yyyy h:mm:ss AP",
                                    "MM/dd/yyyy hh:mm AP",    "MM/dd/yyyy HH:mm:ss",   "M/d/yyyy H:mm:ss",
                                    "MM/dd/yyyy HH:mm",       "yyyy-MM-dd HH:mm:ss",   "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy-MM-dd HH:mm",       "yyyy-MM-dd"};
    for (const char *f : formats) {
        const QDateTime v = QLocale::c().toDateTime(t, QString::fromLatin1(f));
        if (v.isValid())
            return v;
    }
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy"}) {
        const QDate d = QLocale::c().toDate(t, QString::fromLatin1(f));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return {};
}

QDateTime EntryLogic::now() const
{
    return hooks_.now ? hooks_.now() : QDateTime::currentDateTime();
}

QStringList &EntryLogic::diagnosisDescriptions()
{
    static QStringList values = QStringList(QVector<QString>(15).toList());
    return values;
}

QStringList &EntryLogic::diagnosisCodes()
{
    static QStringList values = QStringList(QVector<QString>(15).toList());
    return values;
}

QString EntryLogic::GetSex(const EntryData &d) { return sexCode(d.optPatSex); }

void EntryLogic::showStoredAnswers(EntryData &d, const QString &sex, const QString &relationship, const QString &condition)
{
    d.optPatSex = sexOption(sex);
    // The claim of the member himself is stored with the empty code: it opens on "Self".
    d.optRel = relationship.isEmpty()                ? Relation::Self
               : relationship == QLatin1String("S") ? Relation::Spouse
               : relationship == QLatin1String("C") ? Relation::Child
               : relationship == QLatin1String("P") ? Relation::Parent
                                                    : -1;
    d.optCondition = condition == QLatin1String("D") ? Condition::Discharged : condition == QLatin1String("E") ? Condition::Expired : -1;
}

QString EntryLogic::GetRelationship(const EntryData &d)
{
    switch (d.optRel) {
    case 1: return QStringLiteral("S");
    case 2: return QStringLiteral("C");
    case 3: return QStringLiteral("P");
    default: return {};
    }
}

QString EntryLogic::GetCondition(const EntryData &d)
{
    switch (d.optCondition) {
    case 0: return QStringLiteral("D");
    case 1: return QStringLiteral("E");
    default: return {};
    }
}

QString EntryLogic::GetCase(const EntryData &d)
{
    switch (d.optCase) {
    case 0: return QStringLiteral("O");
    case 1: return QStringLiteral("I");
    case 2: return QStringLiteral("C");
    case 3: return QStringLiteral("D");
    // No option chosen: the code the claim had, even one the options do not list, so that a save
    // never blanks it (and the printed form never shows another case for it).
    default: return d.storedCaseCode;
    }
}

bool EntryLogic::GetPTB(const EntryData &d)
{
    return d.optPTB == YesNo::Yes;
}

QString EntryLogic::GetRelString(const QString &code)
{
    if (code == QLatin1String("S"))
        return QStringLiteral("Spouse");
    if (code == QLatin1String("C"))
        return QStringLiteral("Child");
    if (code == QLatin1String("P"))
        return QStringLiteral("Parent");
    return {};
}

QString EntryLogic::GetCaseString(const QString &code)
{
    if (code == QLatin1String("O"))
        return QStringLiteral("A");
    if (code == QLatin1String("I"))
        return QStringLiteral("B");
    if (code == QLatin1String("C"))
        return QStringLiteral("C");
    if (code == QLatin1String("D"))
        return QStringLiteral("D");
    return {};
}

void EntryLogic::copyPatientToMember(EntryData &d)
{
    if (d.optRel != Relation::Self)
        return;
    const std::pair<int, int> pairs[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    for (const auto &[member, patient] : pairs)
        if (d.txtMember[member].isEmpty())
            d.txtMember[member] = d.txtPatInfo[patient];
}

bool EntryLogic::patientColumnRecomputed(const EntryData &d)
{
    const auto &s = shared::hospital();
    if (d.optPTB == YesNo::Yes)
        return s.isAllowDirectAutomaticCompute;
    if (s.isAllowCashMeds && d.chkCashMeds)
        return false;
    return s.isAllowEntryAutomaticCompute;
}

void EntryLogic::recomputeCharges(EntryData &d, const EntrySiteRules &site)
{
    ui::GridModel &g = d.geCharges;
    // Rows that follow the computation keep its patient's share.
    if (patientColumnRecomputed(d) && !d.chargesFollowComputation) {
        for (int r = 1; r <= 4; ++r)
            g.setTextMatrix(r, 3, (shared::Money::readOrZero(g.TextMatrix(r, 1)) - shared::Money::readOrZero(g.TextMatrix(r, 2))).text());
    }
    outsideByCaseRate(d);
    sumChargeTotals(g, chargesTotalRows(d, site));
}

int EntryLogic::chargesTotalRows(const EntryData &d, const EntrySiteRules &site)
{
    // Row e stays out of the totals where it is the purchases made outside, and at the site that
    // keeps ticked cash medicines out of them.
    return !d.outsideInCharges || (site.cashMedsOutsideTotal && d.chkCashMeds) ? 4 : 5;
}

void EntryLogic::outsideByCaseRate(EntryData &d)
{
    // Under a case rate row e carries no PhilHealth part: the patient's is all of it; nor has it
    // where it is the purchases made outside.
    if (d.outsideCaseRate.isEmpty() && d.outsideInCharges)
        return;
    ui::GridModel &g = d.geCharges;
    g.setTextMatrix(5, 2, shared::Money().text());
    g.setTextMatrix(5, 3, shared::Money::readOrZero(g.TextMatrix(5, 1)).text());
}

void EntryLogic::sumChargeTotals(ui::GridModel &g, int lastRow)
{
    for (int c = 1; c <= 3; ++c) {
        shared::Money total;
        for (int r = 1; r <= lastRow; ++r)
            total += shared::Money::readOrZero(g.TextMatrix(r, c));
        g.setTextMatrix(6, c, total.text());
    }
}

void EntryLogic::showValidation(const Validation &v)
{
    if (v.ok() || v.message.isEmpty())
        return;
    ui::Prompt::message(v.message, QStringLiteral("Medicare"), ui::Prompt::Icon::None, ui::Prompt::Buttons::Ok);
}

EntryLogic::PrintChoice EntryLogic::printChoice(const EntryData &d)
{
    PrintChoice c;
    c.prePrinted = d.OptPrint == FormPaper::PrePrinted;
    c.hideDoctor = d.chkHideDoctor != 0;
    const int page = d.optHemo == FormSheet::First ? 1 : d.optHemo == FormSheet::Second ? 2 : 3;
    if (page == 1) {
        c.setsMaternity = true;
        c.maternity = d.chkMaternity;
        c.printType = c.prePrinted ? (d.chkMaternity ? 6 : 4) : (d.chkMaternity ? 5 : 3);
    } else if (page == 2) {
        c.printType = c.prePrinted ? 9 : 10;
    } else {
        c.printType = c.prePrinted ? 11 : 12;
    }
    return c;
}

} // namespace claims::entry
