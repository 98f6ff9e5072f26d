// The transmittal screen's load, layouts, views and numbering (the staging and generation
// commands are in TransmittalStaging.cpp and TransmittalGeneration.cpp).
#include "claims/transmittal/TransmittalReport.h"

#include "platform/db/Digits.h"
#include "platform/db/Connection.h"
#include "platform/db/RowLock.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"

#include <cmath>

namespace claims::transmittal {

using ui::Prompt;

// One value for the whole process, shared by every report object. It is handed out by reference so
// that the views can assign to it, and it starts at 2, the transmitted list.
int &TransmittalReportOption()
{
    static int option = 2;
    return option;
}

// Gives the counter that follows the one in the text. "41" gives "42", and so does " 41-A", since
// reading stops at the first character that is not a digit. Empty text, or text without a leading
// number, reads as 0 and gives "1". Leading zeros are not kept: "0099" gives "100".
QString advancedCounter(const QString &text)
{
    // The leading number: blanks skipped, an optional sign, digits and a decimal part.
    int i = 0;
    const QString t = text;
    while (i < t.size() && t.at(i).isSpace())
        ++i;
    int start = i;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        ++i;
    while (i < t.size() && shared::isAsciiDigit(t.at(i)))
        ++i;
    // The slice ends before a decimal point, so "41.7" counts on from 41.
    const qlonglong value = t.mid(start, i - start).toLongLong();
    return QString::number(value + 1);
}

// The site rules are looked up from the client name at once, so rules() can be used before load()
// runs; load() looks them up again.
TransmittalReport::TransmittalReport(db::Connection &connection, const shared::HospitalSettings &settings, suite::ClaimLibrary &claims,
                                     suite::MembershipTypeLibrary &types, TransmittalWindows &windows)
    : c_(connection), s_(settings), claims_(claims), types_(types), windows_(windows), rules_(&transmittalSiteRules(settings.ClientName))
{
}

QString TransmittalReport::site() const { return s_.ClientName; }

// --- Screen ---

void TransmittalReport::load()
{
    // This comes first because the picker, the type names and the first view below all depend on
    // the site's rules.
    rules_ = &transmittalSiteRules(s_.ClientName);
    pickerEnabled = !rules().hidesPicker;
    TransmittalReportOption() = 2;
    lastViewTransType_ = false;
    opt.caseTypeOption = 2;
    opt.transTypeOption = 5;
    opt.subtypeOption = 0;
    opt.transDate = QDate::currentDate();
    addEnabled = false;
    deleteEnabled = s_.IsAllowDeleteTransmittal;
    pbefFrameVisible = true;
    typeNames.clear();
    // Sites with the case type combo fill the type list from the case type table, the others from
    // the membership types. The position in typeNames is what typeNumber() later turns into a
    // code, so the order of the names matters.
    if (rules().caseTypeCombo) {
        const db::Recordset rs = c_.open(QStringLiteral("SELECT Code, Name FROM Medicare..tbCaseType ORDER BY Code"));
        for (const QVariantList &r : rs.rows())
            typeNames << r.at(1).toString();
    } else {
        const suite::MembershipTypeList &list = types_.Types();
        // Item() counts from 1, while typeNames counts from 0.
        for (int i = 1; i <= list.Count(); ++i)
            typeNames << list.Item(i).TypeName;
    }
    txtAdmNum.clear();
    strIndexNumber.clear();
    blnGenerated = false;
    // The combo's text and entry, then "&All": each re-runs the view; the last leaves the
    // transmitted list of today's date for the type shown.
    opt.typeText = rules().caseTypeCombo ? QStringLiteral("Medical") : typeNames.value(0);
    // indexOf gives -1 when the table has no "Medical" entry, and an empty membership list gives
    // -1 as well; typeNumber() is then "0".
    opt.typeIndex = rules().caseTypeCombo ? int(typeNames.indexOf(opt.typeText)) : (typeNames.isEmpty() ? -1 : 0);
    opt.patientClassOption = 0;
    strBatchMode.clear();
    // The option was set to 2 above, so this reads the transmitted list. The view sets
    // strBatchMode itself, which is why clearing it beforehand does not last.
    caseTypeView(TransmittalReportOption());
}

void TransmittalReport::setType(int index)
{
    opt.typeIndex = index;
    // value() gives empty text for an index outside the list, so a cleared combo is accepted here.
    opt.typeText = typeNames.value(index);
    strBatchMode.clear();
    rerun();
}

// Remembers which claims each listed number holds, so that a later check can tell whether the
// batch changed after it was shown. The reader passed to LoadedRows captures the numbers, the
// filing kind and the refiled flag by value, because it can run after this call has returned and
// after the user has switched to the other filing.
void TransmittalReport::noteBatch(const QStringList &numbers)
{
    const bool refiled = opt.refiled;
    const QString kind = refiled ? QStringLiteral("Refiling number") : QStringLiteral("Transmittal number");
    // Taken under the generations' lock, which the generation holds when it checks.
    loadedBatch_ = db::LoadedRows(numbers.size() == 1 ? QStringLiteral("%1 %2").arg(kind, numbers.first()) : QStringLiteral("the transmitted list"),
                                  QString(), [numbers, refiled, kind](db::Connection &c) {
                                      const QString column = refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
                                      db::ShownRows rows;
                                      for (const QString &n : numbers) {
                                          // The column name is one of the two literals above, and
                                          // the number itself is bound. The order by IDNum makes
                                          // the joined text comparable: the same claims give the
                                          // same text on each read.
                                          const db::Recordset rs = c.open(
                                              QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE %1 = ? ORDER BY IDNum").arg(column), {n});
                                          QStringList ids;
                                          for (const QVariantList &r : rs.rows())
                                              ids << r[0].toString().trimmed();
                                          rows << db::ShownRecord{QStringLiteral("%1 %2").arg(kind, n), {{QStringLiteral("the list of its claims"), ids.join(QStringLiteral(", "))}}};
                                      }
                                      return rows;
                                  });
    // A list whose claims carry no number has nothing to compare, so no read is made.
    if (!numbers.isEmpty())
        loadedBatch_.note(c_);
}

// Starts an empty batch. The remembered numbers and the noted batch go with the rows, since they
// describe claims the grid no longer shows. The format has six columns; setCols adds a seventh,
// and columns 4 to 6 are then hidden. The hiding has to follow layout(), which resets the widths.
void TransmittalReport::ClearGrid()
{
    loadedNumbers_.clear();
    loadedBatch_.forget();
    grid.layout(QStringLiteral("># |<Adm. # |<Patient Name |<Member Name |<Case Type |<Tracking No."), 2);
    grid.setCols(7);
    for (int col : {4, 5, 6})
        grid.setWidth(col, 0);
}

// The counterpart of ClearGrid for sites with the claim layout: the format already has seven
// columns, and just column 4 is hidden, so the confinement date and claims columns stay in view.
void TransmittalReport::ClearGridNew()
{
    loadedNumbers_.clear();
    loadedBatch_.forget();
    grid.layout(QStringLiteral("># |<Adm. # |<Patient Name |<Member Name |< |<Confinement Date |< Claims"), 2);
    grid.setWidth(4, 0);
}

// Gives the grid row of an admission number, or 0 when it is not listed; 0 is free for this
// because it is the header row. Both sides are trimmed, and the first match wins. A blank number
// matches a blank entry row, so callers need to rule that out first.
int TransmittalReport::SearchFromList(const QString &strAdmNum) const
{
    const QString id = strAdmNum.trimmed();
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.text(r, 1).trimmed() == id)
            return r;
    return 0;
}

void TransmittalReport::gridRowEntered()
{
    // The last row is treated as the entry row for a new claim, so the button adds there and
    // changes on the rows above. Adding needs a typed number; deleting is off on the entry row
    // whatever the setting says.
    if (grid.currentRow() == grid.rows() - 1) {
        addCaption = QStringLiteral("&Add");
        addEnabled = !txtAdmNum.isEmpty();
        deleteEnabled = false;
    } else {
        addCaption = QStringLiteral("&Change");
        addEnabled = true;
        deleteEnabled = s_.IsAllowDeleteTransmittal;
    }
}

void TransmittalReport::admNumChanged()
{
    // In the Change state the button stays as gridRowEntered() left it, whatever is typed.
    if (addCaption == QLatin1String("&Add"))
        addEnabled = !txtAdmNum.isEmpty();
}

void TransmittalReport::anotherBatch()
{
    // The user is validated before the question is asked. Refusing at either step returns before
    // the batch mode or the grid is touched.
    if (!windows_.validateUser(QStringLiteral("Created another batch for transmittal")))
        return;
    if (Prompt::message(QStringLiteral("Do you want enter another batch? Yes/No"), QString(), Prompt::Icon::None, Prompt::Buttons::YesNo,
                        Prompt::Answer::Yes)
        != Prompt::Answer::Yes)
        return;
    strBatchMode = QStringLiteral("NEW");
    opt.showTransmitted = false;
    rules().claimLayout ? ClearGridNew() : ClearGrid();
}

bool TransmittalReport::confirmClose()
{
    // Once a generation has been done the window closes without asking.
    if (blnGenerated)
        return true;
    return Prompt::message(QStringLiteral("Are sure to close Transmittal Report windows?"), QStringLiteral("MESSAGE"), Prompt::Icon::Question,
                           Prompt::Buttons::YesNo, Prompt::Answer::No)
           == Prompt::Answer::Yes;
}

// --- Views ---

void TransmittalReport::rerun()
{
    // Both views store their choice in the same shared option, so the number alone does not tell
    // which one ran last; this flag does.
    if (lastViewTransType_)
        transTypeView(TransmittalReportOption());
    else
        caseTypeView(TransmittalReportOption());
}

void TransmittalReport::selectPatientClass(int option)
{
    // At these sites I.P. and O.P. go together with programme 3 (Other). The view is run again
    // just when that changes the programme; with 3 already chosen the class is stored and the grid
    // stays as it is.
    if (rules().everyProgramme && (option == 1 || option == 2)) {
        opt.patientClassOption = option;
        if (opt.programmeOption != 3) {
            opt.programmeOption = 3;
            rerun();
        }
        return;
    }
    opt.patientClassOption = option;
    rerun();
}

// Reads staged claims into the grid. An empty result returns early and leaves the grid as the
// caller laid it out, with its single blank row. With emptyRow a blank row for the next claim is
// added at the end.
void TransmittalReport::bindStaging(const QString &sql, const QVariantList &params, bool emptyRow)
{
    const db::Recordset rs = c_.open(sql, params);
    if (rs.isEmpty())
        return;
    grid.bind(rs.columns(), rs.rows());
    if (emptyRow)
        grid.addRow();
    // bind() has set each width to 1 again, so the working columns from 4 on are hidden anew; the
    // claim layout keeps 5 and 6 visible.
    for (int col = 4; col < grid.cols(); ++col)
        grid.setWidth(col, rules().claimLayout && (col == 5 || col == 6) ? 1 : 0);
    // Runs after addRow() so that the entry row gets its number too: three claims and the blank
    // row are numbered 1 to 4.
    grid.numberRows();
}

void TransmittalReport::caseTypeView(int n)
{
    // A value that only the other option group knows runs that group's view.
    if (n == 5) {
        // This cannot loop: transTypeView() hands back just 0 and 3, and 5 is neither of them.
        transTypeView(n);
        return;
    }
    lastViewTransType_ = false;
    pickerEnabled = !rules().hidesPicker;
    // Assumes a new batch for now; showList() clears the mode again when the date already has
    // transmitted claims.
    strBatchMode = QStringLiteral("NEW");
    ClearGrid();
    generateEnabled = true;
    TransmittalReportOption() = n;
    opt.caseTypeOption = n;
    const bool pbef = opt.pbefPeriod(s_);
    if (n == 2) {
        pickerEnabled = false;
        // Inside the PBEF period the list needs a PBEF choice. Without one nothing is read, and
        // the cleared grid stays.
        if (pbef) {
            if (opt.pbefOption >= 0)
                LoadListPBEF(opt.transDate, opt.typeNumber(), opt.refiled, opt.pbefNumber());
        } else {
            LoadList(opt.transDate, opt.typeNumber(), opt.refiled);
        }
        return;
    }
    QString sql = QStringLiteral("SELECT ");
    // The values are bound by position, so each one has to be appended in the same order as its
    // question mark enters the text.
    QVariantList params;
    if (pbef) {
        sql += QStringLiteral("a.IdNum AS \"Adm. #\", a.PatientName AS \"Patient Name\", a.MemberName AS \"Member Name\", a.PackageID, a.TrackingNumber, "
                              "a.isRefiled, a.MemberType, a.Casetype FROM Medicare..Medic_DumpTransmittal a "
                              "LEFT JOIN Medicare..tbMedPatient b ON a.IdNum = b.IDNum WHERE ");
        // The joined patient row, alias b, exists just in this PBEF form of the query. A direct
        // batch is picked by a DirectIdnum ending in D, except at sites with the full staging row,
        // which filter on the PBEF flag in both cases.
        if (!rules().fullStagingRow && opt.direct) {
            sql += QStringLiteral("COALESCE(b.DirectIdnum, '') LIKE ? AND ");
            params << QStringLiteral("%D");
        } else {
            sql += QStringLiteral("COALESCE(b.isPBEF, '0') = ? AND ");
            params << opt.pbefFilter();
        }
    } else {
        sql += QStringLiteral("a.IdNum AS \"Adm. #\", a.PatientName AS \"Patient Name\", a.MemberName AS \"Member Name\", a.PackageID, a.TrackingNumber, "
                              "a.isRefiled, a.MemberType, a.Casetype FROM Medicare..Medic_DumpTransmittal a WHERE ");
    }
    // A direct batch is not narrowed by member type or case type; it takes the claims without a
    // tracking number that match the refiled flag.
    if (opt.direct) {
        sql += QStringLiteral("COALESCE(a.TrackingNumber, '') = '' AND a.isRefiled = ?");
        params << opt.refiledFlag();
    } else {
        // A claim with no case type counts as '1', so it shows under option 0 and not under option
        // 1. Option 3 adds neither condition and shows both kinds.
        if (n == 0)
            sql += QStringLiteral("COALESCE(a.Casetype, '1') = '1' AND ");
        else if (n == 1)
            sql += QStringLiteral("COALESCE(a.Casetype, '1') = '2' AND ");
        sql += QStringLiteral("COALESCE(a.TrackingNumber, '') = '' AND a.MemberType = ? AND a.isRefiled = ?");
        params << opt.typeNumber() << opt.refiledFlag();
    }
    if (rules().hemoFrame) {
        sql += QStringLiteral(" AND a.ishemo = ?");
        params << (opt.hemo ? 1 : 0);
    }
    if (opt.alphabetical)
        sql += QStringLiteral(" ORDER BY a.PatientName");
    // The limit has to follow the ordering in the SQL. With the alphabetical choice it keeps the
    // first ten names; without it the database decides which ten come back.
    if (rules().stagingTopTen)
        sql += QStringLiteral(" LIMIT 10");
    bindStaging(sql, params, true);
}

// Shows staged claims split by package: option 1 takes those whose PackageID is '1' or missing,
// option 2 the rest. Options 0 and 3 belong to the case type view, and what remains falls through
// to the transmitted list.
void TransmittalReport::transTypeView(int n)
{
    if (n == 0 || n == 3) {
        caseTypeView(n);
        return;
    }
    lastViewTransType_ = true;
    pickerEnabled = !rules().hidesPicker;
    strBatchMode = QStringLiteral("NEW");
    ClearGrid();
    generateEnabled = true;
    TransmittalReportOption() = n;
    opt.transTypeOption = n;
    QString sql = QStringLiteral("SELECT IdNum AS \"Adm. #\", PatientName AS \"Patient Name\", MemberName AS \"Member Name\", PackageID, TrackingNumber, "
                                 "isRefiled, MemberType FROM Medicare..Medic_DumpTransmittal WHERE ");
    QVariantList params;
    // Selecting "&Case Rate" by code runs its click first (the transmitted list of the date).
    auto selectCaseRate = [&](bool on) {
        // caseTypeView(2) overwrites the last-view flag, the shared option and the picker state,
        // so they are set back for this view afterwards. The list it loads stays in the grid if
        // the staging query below finds nothing.
        if (on && opt.patientClassOption != 3) {
            opt.patientClassOption = 3;
            caseTypeView(2);
            lastViewTransType_ = true;
            TransmittalReportOption() = n;
            opt.transTypeOption = n;
            pickerEnabled = !rules().hidesPicker;
            generateEnabled = true;
        } else if (!on && opt.patientClassOption == 3) {
            // Leaving Case Rate clears the class to none without running a view; patientClass()
            // then gives 1.
            opt.patientClassOption = -1;
        }
    };
    const QString type = opt.typeNumber();
    bool filtered = true;
    if (rules().fullStagingRow) {
        // With no type chosen the number is "0"; these sites then use type "1".
        const QString qeltType = type == QLatin1String("0") ? QStringLiteral("1") : type;
        // Type 3 takes the filter for claims without a package whatever n is, so option 2 gives
        // the same rows as option 1 for it.
        if (type == QLatin1String("3") || n == 1) {
            selectCaseRate(false);
            sql += QStringLiteral("COALESCE(PackageID, '1') = '1' AND COALESCE(TrackingNumber, '') = '' AND MemberType = ?");
            params << (type == QLatin1String("3") ? type : qeltType);
        } else if (n == 2) {
            selectCaseRate(true);
            sql += QStringLiteral("COALESCE(PackageID, '1') <> '1' AND COALESCE(TrackingNumber, '') = '' AND MemberType = ?");
            params << qeltType;
        } else {
            filtered = false;
        }
        if (filtered) {
            // These sites show each user the claims staged under their own employee code.
            sql += QStringLiteral(" AND isRefiled = ? AND UserID = ?");
            params << opt.refiledFlag() << employeeCode;
        }
    } else if (n == 1 || n == 2) {
        selectCaseRate(n == 2);
        sql += n == 1 ? QStringLiteral("COALESCE(PackageID, '1') = '1'") : QStringLiteral("COALESCE(PackageID, '1') <> '1'");
        sql += QStringLiteral(" AND COALESCE(TrackingNumber, '') = '' AND MemberType = ? AND isRefiled = ?");
        params << type << opt.refiledFlag();
    } else {
        filtered = false;
    }
    // The test for 5 is needed besides the filter flag: with type 3 at a full staging row site a
    // filter has been built even for 5, and it is dropped here in favour of the transmitted list.
    if (n == 5 || !filtered) {
        pickerEnabled = false;
        LoadList(opt.transDate, opt.typeNumber(), opt.refiled);
        return;
    }
    if (rules().hemoFrame) {
        sql += QStringLiteral(" AND ishemo = ?");
        params << (opt.hemo ? 1 : 0);
    }
    if (opt.alphabetical)
        sql += QStringLiteral(" ORDER BY PatientName");
    if (rules().transTypeTopTen)
        sql += QStringLiteral(" LIMIT 10");
    // This read just decides whether the grid is replaced; bindStaging() runs the same query again
    // to fill it.
    const db::Recordset rs = c_.open(sql, params);
    if (rs.isEmpty())
        return; // the list (or the empty layout) stays
    // Clearing also forgets the numbers and the noted batch of a transmitted list that
    // selectCaseRate may have loaded, so they do not linger behind staged claims.
    ClearGrid();
    bindStaging(sql, params, false);
}

void TransmittalReport::LoadList(const QDate &date, const QString &type, bool refiled)
{
    rules().claimLayout ? ClearGridNew() : ClearGrid();
    QString proc;
    // The procedures take their arguments by position: date text, type, order flag, patient class,
    // programme letter.
    QVariantList args{date.toString(QStringLiteral("MM/dd/yyyy")), type, opt.orderFlag(), opt.patientClass(), opt.programmeLetter()};
    if (rules().newLists) {
        proc = refiled ? QStringLiteral("MedicTransmittalRefiled_List_New") : QStringLiteral("MedicTransmittal_List_New");
    } else {
        proc = refiled ? QStringLiteral("MedicTransmittalRefiled_List") : QStringLiteral("MedicTransmittal_List");
        // Just the older procedures get the subtype as a sixth argument; the new ones above are
        // called with five.
        if (rules().subtypeListArgument)
            args << opt.listSubtype();
    }
    showListRead(proc, args);
}

void TransmittalReport::LoadListPBEF(const QDate &date, const QString &type, bool refiled, int pbef)
{
    rules().claimLayout ? ClearGridNew() : ClearGrid();
    QString proc;
    QVariantList args{date.toString(QStringLiteral("MM/dd/yyyy")), type, opt.orderFlag(), opt.patientClass(), opt.programmeLetter()};
    if (rules().newLists) {
        proc = refiled ? QStringLiteral("MedicTransmittalRefiled_List_New_PBEF") : QStringLiteral("MedicTransmittal_List_New_PBEF");
        // The order of the last two arguments depends on the procedure: the new lists take the
        // PBEF number before the subtype, the branch below the subtype before the number. Mixing
        // them up would still pass the same count of arguments.
        args << QString::number(pbef) << opt.listSubtype();
    } else if (rules().subtypeListArgument) {
        proc = refiled ? QStringLiteral("MedicTransmittalRefiled_List_PBEF") : QStringLiteral("MedicTransmittal_List_PBEF");
        args << opt.listSubtype() << QString::number(pbef);
    } else {
        proc = refiled ? QStringLiteral("MedicTransmittalRefiled_List_PBEF") : QStringLiteral("MedicTransmittal_List_PBEF");
        args << QString::number(pbef);
    }
    showListRead(proc, args);
}

void TransmittalReport::showListRead(const QString &procedure, const QVariantList &args)
{
    // The list and the claims its numbers hold, read at one moment: a Generate is checked against
    // the batch as the grid shows it.
    c_.readTransaction([&] { showList(c_.call(procedure, args)); });
}

// A date's transmitted claims in the grid (a new batch when there are none), then the commands.
void TransmittalReport::showList(const db::Recordset &rs)
{
    // A date without transmitted claims starts a new batch: the blank layout with its single row
    // numbered 1.
    if (rs.isEmpty()) {
        rules().claimLayout ? ClearGridNew() : ClearGrid();
        grid.setText(1, 0, QStringLiteral("1"));
        strBatchMode = QStringLiteral("NEW");
        blnBatchLoaded = false;
    } else {
        grid.bind(rs.columns(), rs.rows());
        // Column 4 holds the claim's number of the filing (transmittal or refiling) as read.
        loadedNumbers_.clear();
        QStringList numbers;
        for (int r = 1; r < grid.rows(); ++r) {
            const QString number = grid.text(r, 4).trimmed();
            // Keyed by admission number, so the number a claim had when it was read can be looked
            // up later even if the grid rows move.
            loadedNumbers_.insert(grid.text(r, 1).trimmed(), number);
            // Collects each number once, in the order of the rows: claims numbered 12, 12, 15 give
            // 12 and 15.
            if (!number.isEmpty() && !numbers.contains(number))
                numbers << number;
        }
        // Called while the read transaction of showListRead() is open, so the noted claims match
        // the rows just bound.
        noteBatch(numbers);
        // Added after the loop above, so the blank entry row is not recorded as a claim.
        grid.addRow();
        // Cuts the grid to the row number and the first four fields. The filing number in column 4
        // is kept as data but hidden.
        grid.setCols(5);
        grid.setWidth(4, 0);
        blnBatchLoaded = true;
        strBatchMode.clear();
    }
    afterList();
}

// Puts the cursor on the last row, ready for the next claim, with the caption and delete state
// that gridRowEntered() gives that row. addEnabled is left as it was.
void TransmittalReport::afterList()
{
    grid.numberRows();
    grid.setCurrentRow(grid.rows() - 1);
    addCaption = QStringLiteral("&Add");
    deleteEnabled = false;
}

// --- Numbering ---

QString TransmittalReport::counterColumn() const
{
    // Names the counter to draw from. With split counters the transaction type picks it, and any
    // type other than 1 or 2, such as the 5 that load() sets, gives an empty name, which
    // TransNumber() and whyNoNumber() both test for.
    if (rules().splitCounters) {
        if (opt.transTypeOption == 1)
            return opt.refiled ? QStringLiteral("RefiledNumFFS") : QStringLiteral("TransNumFFS");
        if (opt.transTypeOption == 2)
            return opt.refiled ? QStringLiteral("RefiledNumCaseRate") : QStringLiteral("TransNumCaseRate");
        return {};
    }
    return opt.refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransNum");
}

// Draws the next number, or gives empty text when none can be drawn. The two schemes differ in
// what they hand out. The year counter advances first: a Sequence of 41 is stored as 42 and gives
// the server's year, a dash and 42. The plain counters hand out the stored value and then advance:
// 41 is given and 42 is stored.
QString TransmittalReport::TransNumber()
{
    // The counter row is read and advanced under its lock: no number is given twice.
    QString number;
    c_.transaction([&] {
        const db::Recordset rs = db::openLocked(c_, QStringLiteral("SELECT Sequence, YearNow, TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, "
                                                                   "TransNumCaseRate, RefiledNumCaseRate FROM Medicare..tbMedIndexNumber"));
        if (rules().yearCounter) {
            // This return leaves just the lambda, so the number stays empty for the caller.
            if (rs.isEmpty())
                return;
            const QString seq = rs.text(QStringLiteral("Sequence"));
            CheckYear(rs.toInt(QStringLiteral("YearNow")));
            // The number carries the server's year; the sequence runs on across years.
            const QString next = advancedCounter(seq);
            number = QString::number(c_.serverNow().date().year()) + QStringLiteral("-") + next;
            // The update has no WHERE clause, since the table is treated as holding a single
            // counter row.
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedIndexNumber SET Sequence = ?"), {next});
            return;
        }
        const QString column = counterColumn();
        if (column.isEmpty())
            return; // KUVAs without a fee-for-service or case-rate choice: nothing drawn
        // With no counter row the text is empty and the update below has no row to change.
        const QString current = rs.isEmpty() ? QString() : rs.text(column);
        number = current;
        // The counter's name is one of the fixed columns above, never input.
        c_.execute(QStringLiteral("UPDATE Medicare..tbMedIndexNumber SET %1 = ?").arg(column), {advancedCounter(current)});
    });
    return number;
}

// Puts into words why TransNumber() came back empty, going through the causes in turn: no counter
// chosen, no counter row, and, when neither holds, a counter without a number. It draws nothing
// itself.
QString TransmittalReport::whyNoNumber()
{
    if (!rules().yearCounter && counterColumn().isEmpty())
        return QStringLiteral("choose \"Fee For Service\" or \"Case Rate\" first, since each has a counter of its own");
    if (c_.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedIndexNumber")).toInt() == 0)
        return QStringLiteral("the database holds no transmittal counter (Medicare..tbMedIndexNumber); restart the program, which installs it");
    return QStringLiteral("the transmittal counter (%1 of Medicare..tbMedIndexNumber) holds no number")
        .arg(rules().yearCounter ? QStringLiteral("Sequence") : counterColumn());
}

// Brings the stored year up to the server's year and tells whether it already matched.
// TransNumber() calls it inside its transaction for the update and does not use the answer.
bool TransmittalReport::CheckYear(int transYear)
{
    const int year = c_.serverNow().date().year();
    if (transYear == year)
        return true;
    c_.execute(QStringLiteral("UPDATE Medicare..tbMedIndexNumber SET YearNow = ?"), {year});
    return false;
}

// Counts the different transmittal numbers already given on the chosen date for the current type,
// class and programme. The refiled flag decides which date, batch and tag columns are compared.
int TransmittalReport::CheckTransmittalNum()
{
    const QDateTime from(opt.transDate, QTime(0, 0)), to(opt.transDate, QTime(23, 59, 59));
    const QString dateCol = opt.refiled ? QStringLiteral("RefiledDate") : QStringLiteral("TransDate");
    const QString batchCol = opt.refiled ? QStringLiteral("RefiledBatch") : QStringLiteral("TransBatch");
    const QString tagCol = opt.refiled ? QStringLiteral("TagRefiled") : QStringLiteral("TagTransmittal");
    QString sql;
    // The two ends of the day come first because the date range holds the first question marks in
    // both queries; the other values are appended in the order of their conditions.
    QVariantList params{from, to};
    if (rules().caseTypeCombo) {
        const int pos = opt.typeIndex;
        // Positions 1 and 2 share case rate type '2' and are told apart by package and member
        // type, which needs the join to the table with PackageID. Other positions use type '1' and
        // no join.
        const bool joined = pos == 1 || pos == 2;
        sql = QStringLiteral("SELECT COALESCE(A.TransmittalNum, '') AS TransmittalNum FROM Medicare..tbMedPatient A "
                             "LEFT JOIN Medicare..tbMedClaim C ON A.IDNum = C.IDNum ");
        if (joined)
            sql += QStringLiteral("LEFT JOIN Medicare..tbMedActual d ON A.IDNum = d.IDNum ");
        sql += QStringLiteral("WHERE A.%1 BETWEEN ? AND ? AND COALESCE(A.CaseRateType, '1') = ? AND COALESCE(A.%2, 1) = ? AND COALESCE(A.BatchType, 'O') = ? "
                              "AND A.%3 = 1 AND COALESCE(A.TransmittalNum, '') <> ''")
                   .arg(dateCol, batchCol, tagCol);
        params << (joined ? QStringLiteral("2") : QStringLiteral("1")) << opt.patientClass() << opt.programmeLetter();
        // The two conditions split the claims without overlap: member type 5 without a package, or
        // with package '1', belongs to position 2, and the other claims to position 1.
        if (pos == 1)
            sql += QStringLiteral(" AND (A.MemberType <> '5' OR (COALESCE(d.PackageID, '1') <> '1' AND A.MemberType = '5'))");
        else if (pos == 2)
            sql += QStringLiteral(" AND COALESCE(d.PackageID, '1') = '1' AND A.MemberType = '5'");
        // Grouping folds the claims of one number into one row, so the record count is the number
        // of transmittals: five claims under two numbers count as 2.
        sql += QStringLiteral(" GROUP BY A.TransmittalNum");
    } else {
        sql = QStringLiteral("SELECT COALESCE(TransmittalNum, '') AS TransmittalNum FROM Medicare..tbMedPatient WHERE %1 BETWEEN ? AND ? AND MemberType = ? "
                             "AND COALESCE(%2, 1) = ? AND COALESCE(BatchType, 'O') = ? AND %3 = 1 AND COALESCE(TransmittalNum, '') <> ''")
                  .arg(dateCol, batchCol, tagCol);
        params << opt.typeNumber() << opt.patientClass() << opt.programmeLetter();
        if (rules().subtypeLayout) {
            sql += QStringLiteral(" AND TransMemberType = ?");
            // Outside SSS and GSIS the letter is empty, so the condition then asks for an empty
            // TransMemberType.
            params << opt.subtypeLetter();
        }
        sql += QStringLiteral(" GROUP BY TransmittalNum");
    }
    return c_.open(sql, params).RecordCount();
}

QString TransmittalReport::GetTransmittalNum(const QString &idNum)
{
    const QVariant v = c_.scalar(QStringLiteral("SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    const QString n = v.toString();
    // strTransmittalNum changes just when a number is found; for a claim without one it keeps the
    // earlier value while the call returns empty text.
    if (!n.isEmpty())
        strTransmittalNum = n;
    return n;
}

// Tells whether the claim already has a number for the current filing, so the same claim can
// answer differently once the refiled flag changes. A null or blank result counts as no number.
bool TransmittalReport::GetClaimTransmittalNum(const QString &idNum)
{
    const QString column = opt.refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
    const QVariant v = c_.scalar(QStringLiteral("SELECT COALESCE(%1, '') FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(column), {idNum.trimmed()});
    return !v.isNull() && !v.toString().trimmed().isEmpty();
}

void TransmittalReport::LoadClaimIndexNumber(const QString &idNum)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(IndexNumber, '') AS IndexNumber FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    // An unknown claim leaves strIndexNumber as it was, while a known claim without an index
    // number sets it to empty.
    if (!rs.isEmpty())
        strIndexNumber = rs.text(QStringLiteral("IndexNumber"));
}

QString TransmittalReport::NewIndexNumber()
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_GetIndexNumber"), {opt.transDate.toString(QStringLiteral("MM/dd/yyyy"))});
    // Empty text tells the caller that the procedure returned no row.
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IndexNumber"));
}

} // namespace claims::transmittal
