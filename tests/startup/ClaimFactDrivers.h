#pragma once
// What the drivers of the claim's facts kept in more than one table (the case type, the PTB
// answer, the member facts, the dates of the stay) share: the claim form 2 and computation
// windows' options as the clerk reads and clicks them, and claim form 2's print as its sheets
// carry it.
#include "ClaimValuesDrivers.h"

#include "claims/entry/frmForm1Entry.h"
#include "support/PrintedTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>

namespace claim_facts_test {

using claim_homes::Entry;
using claim_homes::Filed;
using claim_homes::Road;
using claim_values_test::Fixture;
using claim_values_test::Outcome;
using claim_values_test::Reader;
using claim_values_test::Writer;
using shared::Money;
using namespace shared::money_literals;

inline QString text(Fixture &f, const char *sql, const QString &claim) { return stale_save::scalar(f.conn(), sql, {claim}); }
inline QString claimOf(const claim_homes::Road &k) { return QString::fromLatin1(k.claim); }
inline bool directFiler(const claim_homes::Road &k) { return claimOf(k).endsWith(QLatin1Char('D')); }

// A driver over every era's roads (ClaimHomes.h's, the direct filer's too) with its leading home,
// whose computation changes the value where the road has a computation window.
inline claim_values_test::Driver overEveryRoad(std::function<QString(Fixture &, const Road &)> stored)
{
    claim_values_test::Driver d;
    d.roads = [] { return claim_homes::roads(); };
    d.applies = [](const Road &k, Filed, Writer w) { return w != Writer::Computation || k.computation.has_value(); };
    d.stored = std::move(stored);
    d.unchanged[Writer::ClaimForm2] = [](Fixture &f, const Road &k) { f.saveEntry(k.entry(claimOf(k)), claimOf(k)); };
    return d;
}

// The window's option buttons of a group named `name_0`, `name_1`, ... (claim form 2's optCase_0).
inline std::vector<QRadioButton *> options(QWidget &w, const QString &name, int count)
{
    std::vector<QRadioButton *> out;
    for (int i = 0; i < count; ++i)
        out.push_back(w.findChild<QRadioButton *>(QStringLiteral("%1_%2").arg(name).arg(i)));
    return out;
}
inline int checked(const std::vector<QRadioButton *> &group)
{
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i] && group[i]->isChecked())
            return int(i);
    return -1;
}
// An option clicked as the clerk clicks it (a shut option takes no click).
inline void click(QRadioButton *option)
{
    ASSERT_TRUE(option);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Claim form 2's note naming what another record holds of the claim; empty when hidden.
inline QString factsNote(const Entry &e)
{
    auto *note = e.window->findChild<QLabel *>(QStringLiteral("lblFactsFollow"));
    return note && !note->isHidden() ? note->text() : QString();
}

// What a printed sheet draws from the items of its report file that show a parameter: each drawn
// text or check box with its item's line of the file (an item the file hides on this claim draws
// nothing). The page as the clerk reads it, found by the file's own items.
struct Drawn {
    QString item;       // the item's line of the report file ("field 352 799 96 10 {?HospitalClaimOutside} ...")
    report::DrawOp op;  // what it drew
};
inline QVector<Drawn> drawnFrom(const report::Report &sheet, const QString &parameter)
{
    static const QRegularExpression where(QStringLiteral("^(.*) line (\\d+)$"));
    const QRegularExpression shows(QStringLiteral("\\?%1(?![A-Za-z0-9_])").arg(QRegularExpression::escape(parameter)), QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QStringList> files;
    QVector<Drawn> out;
    for (const auto &page : const_cast<report::Report &>(sheet).document().pages)
        for (const report::DrawOp &op : page) {
            if (op.kind != report::DrawOp::Kind::Text && op.kind != report::DrawOp::Kind::Checkbox)
                continue;
            const QRegularExpressionMatch m = where.match(op.source);
            if (!m.hasMatch())
                continue;
            const QString name = m.captured(1);
            if (!files.contains(name)) {
                QFile file(QFileInfo(sheet.path()).dir().filePath(name));
                files.insert(name, file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')) : QStringList());
            }
            const QString item = files.value(name).value(m.captured(2).toInt() - 1).trimmed();
            if (shows.match(item).hasMatch())
                out << Drawn{item, op};
        }
    return out;
}
// The text claim form 2's printed sheets draw at the place of a parameter (the first sheet that
// draws one); none when no sheet draws it. A check box reads "ticked" or "".
inline std::optional<QString> printedValue(Fixture &f, const QString &claim, const char *parameter)
{
    for (const auto &sheet : f.claimForm2Sheets(claim))
        for (const Drawn &d : drawnFrom(*sheet, QString::fromLatin1(parameter)))
            return d.op.kind == report::DrawOp::Kind::Checkbox ? (d.op.checked ? QStringLiteral("ticked") : QString()) : d.op.text.trimmed();
    return std::nullopt;
}

// The texts of a printed report right after a fixed caption ("Case type:"); none without it.
inline std::optional<QString> printedAfter(const QStringList &texts, const QString &caption)
{
    const qsizetype at = texts.indexOf(caption);
    if (at < 0 || at + 1 >= texts.size())
        return std::nullopt;
    return texts[at + 1].trimmed();
}

// An attribute of the claim's element of the claim file of its transmittal ("CF1", "pMemberPin");
// none while the claim is not transmitted.
inline std::optional<QString> claimFileValue(Fixture &f, const QString &claim, const char *element, const char *attribute)
{
    const std::optional<QVector<claimfile_test::Element>> file = f.claimFile(claim);
    if (!file)
        return std::nullopt;
    bool ours = false;
    for (const claimfile_test::Element &e : *file) {
        if (e.path.endsWith(QLatin1String("/CLAIM")))
            ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
        else if (ours && e.path.endsWith(QLatin1Char('/') + QLatin1String(element)))
            return e.attr(QString::fromLatin1(attribute));
    }
    ADD_FAILURE() << "the claim file of claim " << claim.toStdString() << " has no " << element;
    return QString();
}

// Claim form 1 complete (Reports > Claim Form I > Complete) of the claim: its texts.
inline QStringList claimForm1Printed(Fixture &f, const QString &claim)
{
    reports::ReportRequest r;
    r.WhatReport = 91;
    r.ReportType = 2;
    r.IdNum = claim;
    r.UserID = QStringLiteral("CLERK01");
    reports::LoadedReport page = reports::openRequestedReport(r, f.conn(), reports::ReportCatalogue::instance());
    if (!page.report)
        return {};
    reports::pointTablesAtDatabase(page);
    return testing_support::printedTexts(page.report->document());
}

// Claim form 1's window on the claim, opened as the main window's Data Entry > PhilHealth Form 1
// Entry opens it; closed (with its close button) when the holder goes.
struct ClaimForm1 {
    explicit ClaimForm1(const QString &claim) : form(frmForm1Entry::openFromMainWindow(claim)) {}
    ~ClaimForm1()
    {
        if (frmForm1Entry *open = frmForm1Entry::openInstance(); open && open->isVisible())
            open->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmForm1Entry *form;
};

} // namespace claim_facts_test
