/*
 * Keeps one table from site code to behaviour flags and answers look-ups in it. A site starts with
 * the struct's defaults, all false, and makeTable switches on just its departures.
 */
#include "claims/transmittal/TransmittalSiteRules.h"

#include <QHash>

namespace claims::transmittal {

namespace {

QHash<QString, TransmittalSiteRules> makeTable()
{
    QHash<QString, TransmittalSiteRules> t;
    // Indexing creates the entry with its defaults. A later insertion may move entries, so each
    // reference is finished with before the next site is added.
    auto &qelt = t[QStringLiteral("QELT")];
    qelt.caseTypeCombo = qelt.hemoFrame = qelt.newLists = qelt.stagingUserId = qelt.fullStagingRow = qelt.userStagingOnly = true;
    auto &gux = t[QStringLiteral("GUX")];
    gux.caseTypeCombo = gux.newLists = gux.transTypeTopTen = true;
    t[QStringLiteral("BLUVET")].newLists = true;
    t[QStringLiteral("TOLA")].hidesPicker = true;
    auto &qah = t[QStringLiteral("QAH")];
    qah.everyProgramme = qah.qualityObjective = qah.receivedMessage = true;
    t[QStringLiteral("TWQ")].subtypeLayout = true;
    t[QStringLiteral("TWQL")].subtypeListArgument = true;
    t[QStringLiteral("BRIQ")].claimLayout = true;
    auto &kuva = t[QStringLiteral("KUVA")];
    kuva.stagingTopTen = kuva.transTypeTopTen = kuva.stagingUserId = kuva.emptyTrackingNumber = kuva.letterUserName = true;
    t[QStringLiteral("KUVAs")].splitCounters = true;
    t[QStringLiteral("YOKRA")].yearCounter = t[QStringLiteral("YOKRA")].programmeLetterType = true;
    t[QStringLiteral("ZELQA")].printsSeveralNumbers = true;
    t[QStringLiteral("TWEP")].typedLetterNumber = true;
    return t;
}

} // namespace

const TransmittalSiteRules &transmittalSiteRules(const QString &site)
{
    static const QHash<QString, TransmittalSiteRules> table = makeTable();
    static const TransmittalSiteRules none;
    // constFind adds nothing for an unknown code, which gets the all-false rules. Keys match
    // exactly, so KUVA and KUVAs are separate sites.
    auto it = table.constFind(site);
    return it == table.constEnd() ? none : it.value();
}

} // namespace claims::transmittal
