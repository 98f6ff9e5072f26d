/*
 * Lists, searches, loads and saves case-rate packages, converting between the stored total and the
 * two fees the clerk enters. Amount is the sum of both fees: reading takes PF off it to get the
 * hospital fee, and saving writes the sum back. LoadPackageRow notes the package's state and its
 * identifier, and an update compares against that note if SelectedPackageID is the same package.
 * The caller sets SelectedPackageID itself; while it is empty, a save adds a package.
 */
#include "admin/caserates/PackageMaintenance.h"

#include "admin/caserates/CaseRateTables.h"
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"

#include <algorithm>

namespace admin::caserates {

namespace {

using shared::Money;

// Pick::None becomes 0 just like the second choice. This matters for zBenefit and allowSecondCR,
// which a complete entry may leave unchosen.
int flag(Pick p) { return p == Pick::First ? 1 : 0; }
// The result is one of the two choices and not None, so a loaded package shows every pair as
// chosen.
Pick pickOf(bool first) { return first ? Pick::First : Pick::Second; }

} // namespace

db::Recordset PackageMaintenance::LoadPackageGrid()
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT PackageID, Package, Amount, PF FROM Medicare..tbMedPackage WHERE PackageID IS NOT NULL"));
    QVector<std::pair<qint64, int>> listed;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        qint64 n = 0;
        // "31" is listed; "30" is too low, and "5_A" is not a whole number.
        if (wholePackageNumber(db::valueText(rs.valueAt(r, 0)), &n) && n > 30)
            listed.append({n, r});
    }
    // Sorted here by value because identifiers are text, where "100" would come before "31". Equal
    // numbers, such as "31" and "031", fall back to their row index.
    std::sort(listed.begin(), listed.end());
    db::Recordset out({QStringLiteral("PackageID"), QStringLiteral("Package"), QStringLiteral("Hospital"), QStringLiteral("PF")});
    for (const auto &[n, r] : listed) {
        // An Amount of 1500.00 with a PF of 600.00 is listed as a hospital fee of 900.00.
        const Money amount = Money::fromVariant(rs.valueAt(r, 2)), pf = Money::fromVariant(rs.valueAt(r, 3));
        out.addRow({rs.valueAt(r, 0), rs.valueAt(r, 1), (amount - pf).text(), pf.text()});
    }
    return out;
}

db::Recordset PackageMaintenance::search(const QString &text)
{
    // Packages whose Status or isacr is NULL are left out by the comparisons, while a NULL
    // canMultiple is returned as 0.
    const db::Recordset rs = c_.open(QStringLiteral("SELECT PackageID, Package, Amount, PF, COALESCE(canMultiple, 0) AS canMultiple FROM Medicare..tbMedPackage "
                                                    "WHERE Status = 1 AND isacr = 1 AND UPPER(COALESCE(Package, '')) LIKE UPPER(?) ESCAPE '\\' "
                                                    "ORDER BY Package, PackageID"),
                                     {db::likeLiteral(text) + QLatin1Char('%')});
    db::Recordset out({QStringLiteral("PackageID"), QStringLiteral("Package"), QStringLiteral("Hospital"), QStringLiteral("PF"), QStringLiteral("canMultiple")});
    for (const QVariantList &r : rs.rows()) {
        const Money amount = Money::fromVariant(r[2]), pf = Money::fromVariant(r[3]);
        out.addRow({r[0], r[1], (amount - pf).text(), pf.text(), r[4]});
    }
    return out;
}

std::optional<PackageEntry> PackageMaintenance::LoadPackageRow(const QString &packageId)
{
    // Remembered even if the package turns out not to exist; save uses it to tell whether loaded_
    // belongs to the selected package.
    loadedId_ = packageId;
    loaded_ = db::LoadedRows(packageSubject(packageId), kPackageRowsLock, [packageId](db::Connection &c) { return packageRecord(c, packageId); });
    std::optional<PackageEntry> entry;
    // The entry and the note are read in one transaction so that both show the same state. If
    // another save fell between them, the note would hold values the clerk had not seen, and the
    // later check would miss the change.
    c_.readTransaction([&] {
        entry = readRow(packageId);
        loaded_.note(c_);
    });
    return entry;
}

std::optional<PackageEntry> PackageMaintenance::readRow(const QString &packageId)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT Package, Amount, PF, Status, Type, IsAllowSlashing, isZBenefit, isAllowSecondCR "
                                                    "FROM Medicare..tbMedPackage WHERE PackageID = ?"),
                                     {packageId});
    if (rs.isEmpty())
        return std::nullopt;
    PackageEntry e;
    e.name = rs.text(QStringLiteral("Package"));
    const Money pf = rs.money(QStringLiteral("PF"));
    e.pf = pf.plainText();
    // Derived from Amount rather than read from MedRoomBoard, though save writes both columns.
    e.hospital = (rs.money(QStringLiteral("Amount")) - pf).plainText();
    e.status = pickOf(rs.toBool(QStringLiteral("Status")));
    // A type other than "S", an empty one included, shows as the second choice.
    e.type = pickOf(rs.text(QStringLiteral("Type")) == QLatin1String("S"));
    e.allowSlashing = pickOf(rs.toBool(QStringLiteral("IsAllowSlashing")));
    e.zBenefit = pickOf(rs.toBool(QStringLiteral("isZBenefit")));
    e.allowSecondCR = pickOf(rs.toBool(QStringLiteral("isAllowSecondCR")));
    return e;
}

bool PackageMaintenance::IsPackageEntryComplete(const PackageEntry &e)
{
    // zBenefit and allowSecondCR are not asked for, so an entry without them can be saved.
    return !e.name.trimmed().isEmpty() && !e.pf.trimmed().isEmpty() && !e.hospital.trimmed().isEmpty() && e.status != Pick::None
           && e.type != Pick::None && e.allowSlashing != Pick::None;
}

PackageSaveResult PackageMaintenance::save(const PackageEntry &e)
{
    if (!IsPackageEntryComplete(e))
        return {false, QStringLiteral("Fill up all necessary details.")};
    // Fees are typed digit by digit; pasted text is read by the program's one reader, which
    // refuses what is not an amount, a negative fee and one too large to store.
    const struct {
        const QString &text;
        const char *box, *caption;
    } fees[] = {{e.hospital, "txtHospital", "Hospital Care Institution Fee"}, {e.pf, "txtPF", "Professional Fee"}};
    Money read[2];
    // The hospital fee is read first, so when both fees are wrong its box is the one named in the
    // result.
    for (int i = 0; i < 2; ++i) {
        const ui::Typed<Money> fee = ui::readAmount(fees[i].text, QString::fromLatin1(fees[i].caption), ui::BlankIs::Refused, false);
        if (!fee)
            return {false, fee.refusal, QString::fromLatin1(fees[i].box)};
        read[i] = *fee;
    }
    const Money hospital = read[0], pf = read[1];
    // The case rate is their sum, which must itself be an amount that can be stored.
    if ((hospital + pf).centavos() > ui::kMaxTypedCentavos)
        return {false,
                QStringLiteral("Hospital Care Institution Fee and Professional Fee together are more than a case rate can be (at most %1).")
                    .arg(Money::fromCentavos(ui::kMaxTypedCentavos).display()),
                QStringLiteral("txtHospital")};
    // The order must match the placeholders of both statements below. PackageID is the last
    // placeholder in each, so each appends it to these shared values.
    const QVariantList values{e.name.trimmed(), hospital.toVariant(), pf.toVariant(), (hospital + pf).toVariant(), flag(e.status),
                              e.type == Pick::First ? QStringLiteral("S") : QStringLiteral("M"), flag(e.allowSlashing), flag(e.zBenefit),
                              flag(e.allowSecondCR)};
    if (SelectedPackageID.isEmpty()) {
        c_.transaction([&] {
            // Taken before NextPackageID reads the highest number, and held through the INSERT, so
            // two workstations adding at once cannot draw the same number.
            lockNumbering(c_);
            c_.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (Package, MedRoomBoard, PF, Amount, Status, Type, IsAllowSlashing, isZBenefit, "
                                      "isAllowSecondCR, PackageID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       QVariantList(values) << QString::number(NextPackageID(c_)));
        });
        return {true, e.name + QStringLiteral(" has been added.")};
    }
    int updated = 0;
    // Another workstation's save of the package since it was loaded here is never undone.
    db::LoadedRows unloaded(packageSubject(SelectedPackageID), kPackageRowsLock, {});
    // If the selected package is not the one last loaded, loaded_ describes a different package,
    // so an instance with nothing noted is used instead.
    db::LoadedRows &check = loadedId_ == SelectedPackageID ? loaded_ : unloaded;
    try {
        check.save(c_, [&] {
            updated = c_.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET Package = ?, MedRoomBoard = ?, PF = ?, Amount = ?, Status = ?, "
                                                "Type = ?, IsAllowSlashing = ?, isZBenefit = ?, isAllowSecondCR = ? WHERE PackageID = ?"),
                                 QVariantList(values) << SelectedPackageID);
        });
    } catch (const db::RowsChangedError &e) {
        // The explanation goes back as the result's message; no dialog is opened here.
        PackageSaveResult r{false, ui::rowsChangedText(e)};
        // A changed package can be shown again as it is stored now; a deleted one has nothing left
        // to load.
        r.reload = !e.deleted();
        return r;
    }
    // The check let the save through but no row had this identifier, so nothing was written.
    if (updated == 0)
        return {false, QStringLiteral("Package %1 no longer exists: it was deleted at another workstation. Nothing was saved.").arg(SelectedPackageID)};
    return {true, e.name + QStringLiteral(" has been updated.")};
}

} // namespace admin::caserates
