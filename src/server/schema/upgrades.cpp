// The ladder of upgrade steps: what adding columns cannot do, one numbered step per schema
// version, run in order by db::schema::ensure inside the upgrade's transaction on a database of
// the previous version (Schema.h says how to add one).
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;

// Version 2: amounts exact on PostgreSQL. Money columns were double precision there; they become
// numeric(18,2), each value rounded to the centavo. A value that is not a number (NaN, infinity)
// becomes NULL, which reads as zero. SQLite keeps REAL: nothing changes there.
void toVersion2(db::Connection &c)
{
    if (c.backend() != db::Backend::PostgreSQL)
        return;
    for (const db::schema::Table &t : db::schema::tables()) {
        QStringList money;
        for (const db::schema::Column &col : t.columns)
            if (col.type == Type::Money && col.since < 2)
                money << col.name;
        if (!money.isEmpty())
            db::schema::changeColumnTypes(c, t.database, t.name, money,
                                          QStringLiteral("CASE WHEN %1 IN ('NaN', 'Infinity', '-Infinity') THEN NULL ELSE round(%1::numeric, 2) END"));
    }
}

// Version 3: lines numbered per claim get unique keys. Two workstations saving one claim could
// store a line twice, and deleting a confinement in another hospital could renumber a row onto
// another's number. Rows that repeat a line of a claim's record are moved to the next free line
// number, so that nothing entered is lost; repeated rows of the reports' work tables, which each
// print fills afresh, are removed.
void toVersion3(db::Connection &c)
{
    const QString medicare = QStringLiteral("Medicare");
    db::schema::renumberDuplicates(c, medicare, QStringLiteral("tbMedicOutDischarges"), {QStringLiteral("IDNum"), QStringLiteral("DocID")},
                                   QStringLiteral("OrderNum"));
    db::schema::renumberDuplicates(c, medicare, QStringLiteral("tbPHICOtherHospital"), {QStringLiteral("Idnum"), QStringLiteral("MemberNumber")},
                                   QStringLiteral("OrderNum"));
    // Diagnosis line numbers are text; a repeated line is the same line saved twice.
    db::schema::removeDuplicates(c, medicare, QStringLiteral("tbMedDiagnosis"), {QStringLiteral("IDNum"), QStringLiteral("DiagID")});
    db::schema::removeDuplicates(c, medicare, QStringLiteral("tbMedRepCharges"), {QStringLiteral("IDNum"), QStringLiteral("UserID"), QStringLiteral("LineNo")});
    db::schema::removeDuplicates(c, medicare, QStringLiteral("tbMedRepChargesSummary"),
                                 {QStringLiteral("IDNum"), QStringLiteral("UserID"), QStringLiteral("CategoryOrder")});
}

// Version 4: one category column for revenue centres. A charge's category is read from
// Build_File..tbcoRevenueCode.PHICCategory alone; a category kept only in the older
// MedicareCategory column is copied there, so that no revenue centre loses its category. The old
// column stays in databases that have it and is no longer read.
void toVersion4(db::Connection &c)
{
    if (db::schema::storedColumnType(c, QStringLiteral("Build_File"), QStringLiteral("tbcoRevenueCode"), QStringLiteral("MedicareCategory")).isEmpty())
        return;
    c.execute(QStringLiteral("UPDATE Build_File..tbcoRevenueCode SET PHICCategory = TRIM(MedicareCategory) "
                             "WHERE COALESCE(TRIM(PHICCategory), '') = '' AND COALESCE(TRIM(MedicareCategory), '') <> ''"));
}

// Version 5: the sheets of claim form 2 printed. Form2Printed counted the entry screen's saves,
// so a claim looked printed whatever was printed; the count moves to Form2PrintCount, and
// Form2Printed becomes the text of the sheet numbers printed: "1" for a claim marked printed
// (its first sheet), empty otherwise.
void toVersion5(db::Connection &c)
{
    const QString type = db::schema::storedColumnType(c, QStringLiteral("Medicare"), QStringLiteral("tbMedPatient"), QStringLiteral("Form2Printed"));
    if (type.isEmpty() || type.contains(QLatin1String("text")) || type.contains(QLatin1String("char")))
        return;
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET Form2PrintCount = COALESCE(Form2Printed, 0)"));
    db::schema::changeColumnType(c, QStringLiteral("Medicare"), QStringLiteral("tbMedPatient"), QStringLiteral("Form2Printed"));
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET Form2Printed = CASE WHEN COALESCE(isForm2Printed, 0) = 1 THEN '1' ELSE '' END"));
}

// Version 6: insurer payments. The allocation columns take the names the payment screens use
// (RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, APVNum); a date kept only in the older PaymentDate
// column moves to DatePaid, the one that is read; a repeated order of a claim gets the claim's
// next free one, since a payment is addressed by claim and order.
void toVersion6(db::Connection &c)
{
    const QString medicare = QStringLiteral("Medicare"), payment = QStringLiteral("tbMedPayment");
    const QStringList from{QStringLiteral("RoomBoard"), QStringLiteral("Drugs"), QStringLiteral("XrayLabOthers"), QStringLiteral("ORAmount"),
                           QStringLiteral("APVNumber")};
    const QStringList to{QStringLiteral("RoomBoardAmt"), QStringLiteral("DrugAmt"), QStringLiteral("OthersAmt"), QStringLiteral("ORAmt"),
                         QStringLiteral("APVNum")};
    for (int i = 0; i < from.size(); ++i)
        db::schema::renameColumn(c, medicare, payment, from[i], to[i]);
    db::schema::changeColumnTypes(c, medicare, payment, to.mid(0, 4));
    if (!db::schema::storedColumnType(c, medicare, payment, QStringLiteral("PaymentDate")).isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPayment SET DatePaid = PaymentDate WHERE DatePaid IS NULL AND PaymentDate IS NOT NULL"));
    db::schema::renumberDuplicates(c, medicare, payment, {QStringLiteral("IDNum")}, QStringLiteral("PaymentOrder"));
}

const db::schema::UpgradeLadder kLadder{
    {2, "money columns exact to the centavo", &toVersion2},
    {3, "unique keys on the lines of a claim", &toVersion3},
    {4, "one category column for revenue centres", &toVersion4},
    {5, "the sheets of claim form 2 printed as text", &toVersion5},
    {6, "insurer payment columns named as the screens use them, repeated orders renumbered", &toVersion6},
};

} // namespace
