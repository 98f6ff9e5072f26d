/*
 * Lists the claims that can go into a transmittal and passes the picked ones to the host screen.
 * The constructor loads the list and marks the rows already on the host's grid; a changed period
 * loads and marks it again. Each row keeps a state as text in a hidden column: "0" not picked, "1"
 * picked here, "2" already on the host's grid. Clicks switch a row between "0" and "1" and tell
 * the host at once, and Close hands over the rows still at "1". Row numbers in the methods count
 * from 1, while the table widget counts from 0.
 */
#include "claims/transmittal/frmForTransmittal.h"

#include "platform/db/Connection.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::transmittal {

using ui::Prompt;

frmForTransmittal::frmForTransmittal(const PickerRequest &request, PickerHost &host, QWidget *parent)
    : QDialog(parent), request_(request), host_(host)
{
    setObjectName(QStringLiteral("frmForTransmittal"));
    setWindowTitle(QStringLiteral("List of Patient For Transmittal"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblMemberType = new QLabel(this);
    lblMemberType->setObjectName(QStringLiteral("lblMemberType"));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Adm #"), QStringLiteral("Dcr. Date")});
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    // The server's date is used when there is a default connection, so a wrong workstation clock
    // does not shift the period; otherwise the local date serves.
    txtSearch->setAccessibleName(QStringLiteral("Search")); // what the search box beside it names
    // The period starts at today: the list opens with every claim ready, whatever its discharge.
    const QDate today = db::defaultConnection() ? db::defaultConnection()->serverToday() : QDate::currentDate();
    dtpStartDate = new QDateEdit(today, this);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpEndDate = new QDateEdit(today, this);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    // Named by the period they bound: their captions are "From" and "to".
    dtpStartDate->setAccessibleName(QStringLiteral("Period, from"));
    dtpEndDate->setAccessibleName(QStringLiteral("Period, to"));
    for (QDateEdit *d : {dtpStartDate, dtpEndDate}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    top->addWidget(lblMemberType);
    top->addWidget(cmbSearch);
    top->addWidget(txtSearch, 1);
    top->addWidget(new QLabel(QStringLiteral("From"), this));
    top->addWidget(dtpStartDate);
    top->addWidget(new QLabel(QStringLiteral("to"), this));
    top->addWidget(dtpEndDate);
    outer->addLayout(top);
    Frame5 = new QGroupBox(QStringLiteral("SSS -Type"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *fl = new QHBoxLayout(Frame5);
    const char *subtypes[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] = new QRadioButton(QLatin1String(subtypes[i]), Frame5);
        optOptions[i]->setObjectName(QStringLiteral("optOptions%1").arg(i));
        fl->addWidget(optOptions[i]);
    }
    outer->addWidget(Frame5);
    grdForTransmittal = new QTableWidget(this);
    grdForTransmittal->setObjectName(QStringLiteral("grdForTransmittal"));
    grdForTransmittal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdForTransmittal->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdForTransmittal->verticalHeader()->hide();
    grdForTransmittal->setColumnCount(6);
    grdForTransmittal->setHorizontalHeaderLabels({QString(), QStringLiteral("Adm #"), QStringLiteral("Patient Name"), QStringLiteral("Confinement Date"),
                                                  QStringLiteral("Member Number"), QString()});
    // Column 5 holds the state that state() reads and setState() writes; column 0 shows the marker
    // for it.
    grdForTransmittal->setColumnHidden(5, true);
    grdForTransmittal->resizeColumnsToContents(); // whole headings while the list is empty
    outer->addWidget(grdForTransmittal, 1);
    lblListNote = new QLabel(this);
    lblListNote->setObjectName(QStringLiteral("lblListNote"));
    lblListNote->setWordWrap(true);
    outer->addWidget(lblListNote);
    auto *legend = new QLabel(QStringLiteral("Click to select patient ready for transmittal:  [ ] Not for Transmittal   [x] For Transmittal   [*] Already Ready"), this);
    outer->addWidget(legend);
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    outer->addWidget(cmdExit, 0, Qt::AlignRight);

    const TransmittalSiteRules &rules = request_.site;
    // Member types count from 1: "2" gives the second type's name. Text that is no number becomes
    // 0 and, like a code beyond the list, leaves the name empty. With case types the name is not
    // looked up at all.
    if (!rules.caseTypeCombo) {
        const suite::MembershipTypeList &types = suite::MembershipTypeLib().Types();
        const int code = request_.MemberType.trimmed().toInt();
        typeName_ = code >= 1 && code <= types.Count() ? types.Item(code).TypeName : QString();
    }
    Frame5->setVisible(false);
    // Needs a type name, which is only filled when the site does not use case types, so the
    // subtype frame stays hidden on a case type site.
    if (rules.subtypeLayout && (typeName_ == QLatin1String("SSS") || typeName_ == QLatin1String("GSIS"))) {
        Frame5->setVisible(true);
        const bool gsis = typeName_ == QLatin1String("GSIS");
        Frame5->setTitle(gsis ? QStringLiteral("GSIS-Type") : QStringLiteral("SSS-Type"));
        optOptions[2]->setText(gsis ? QStringLiteral("Indigent") : QStringLiteral("Self Employed"));
        const QString sub = request_.MemberSubType;
        // "S" and "I" share the third button, whose caption was chosen just above: "I" for GSIS
        // checks "Indigent". An unknown subtype gives -1 and checks nothing.
        const int which = sub == QLatin1String("E") ? 0 : sub == QLatin1String("P") ? 1 : (sub == QLatin1String("S") || sub == QLatin1String("I")) ? 2 : -1;
        if (which >= 0)
            optOptions[which]->setChecked(true);
    }
    // The caption has to be set before showListNote(), which reads the type's name from it, and
    // the list loaded before CompareGrid(), which marks its rows.
    lblMemberType->setText(rules.caseTypeCombo ? request_.CaseTypeName : typeName_);
    LoadGrid();
    CompareGrid();
    showListNote(false);

    ui::connect(grdForTransmittal, &QTableWidget::cellClicked, this, [this](int row, int) { clickRow(row + 1); });
    // Typed text is turned to capitals before the search. The blocker keeps setText() from firing
    // this handler again, so one change leads to one search.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            QSignalBlocker b(txtSearch);
            txtSearch->setText(t.toUpper());
        }
        search(txtSearch->text());
    });
    // The third choice is the discharge date, which is chosen with the two date boxes; the text
    // box is hidden for it.
    ui::connect(cmbSearch, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) { txtSearch->setVisible(i != 2); });
    ui::connect(dtpStartDate, &QDateEdit::editingFinished, this, [this] { periodChanged(false); });
    ui::connect(dtpEndDate, &QDateEdit::editingFinished, this, [this] { periodChanged(true); });
    ui::connect(cmdExit, &QPushButton::clicked, this, &frmForTransmittal::closePicker);
}

// Counts one more than the table has, as if a heading row were row 0: three claims give 4, and
// loops run from 1 to rows() - 1.
int frmForTransmittal::rows() const { return grdForTransmittal->rowCount() + 1; }

// A row without a state cell gives an empty string, which matches none of the three states, so a
// click on it changes nothing.
QString frmForTransmittal::state(int row) const
{
    const QTableWidgetItem *i = grdForTransmittal->item(row - 1, 5);
    return i ? i->text() : QString();
}

// Writes the state and its marker together so that they cannot disagree: "1" shows [x], "2" shows
// [*], anything else [ ]. The table owns the new items and deletes those they replace.
void frmForTransmittal::setState(int row, const QString &state)
{
    grdForTransmittal->setItem(row - 1, 5, new QTableWidgetItem(state));
    auto *marker = new QTableWidgetItem(state == QLatin1String("1") ? QStringLiteral("[x]") : state == QLatin1String("2") ? QStringLiteral("[*]") : QStringLiteral("[ ]"));
    grdForTransmittal->setItem(row - 1, 0, marker);
}

// Fills up to five columns; the sixth is left to CompareGrid(). An empty result returns at once
// and leaves the table as it is, rows included, so a caller that reloads has to blank the old
// cells first.
void frmForTransmittal::bind(const db::Recordset &rs)
{
    if (rs.isEmpty())
        return;
    grdForTransmittal->setRowCount(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r)
        for (int c = 0; c < 5 && c < rs.fieldCount(); ++c)
            grdForTransmittal->setItem(r, c, new QTableWidgetItem(rs.valueAt(r, c).toString()));
    grdForTransmittal->resizeColumnsToContents();
}

// Loads the list without a period. The subtype layout is tested first and wins over case types;
// the other two layouts choose their procedure by whether claims are being refiled.
void frmForTransmittal::LoadGrid()
{
    const TransmittalSiteRules &rules = request_.site;
    db::Connection &c = *db::defaultConnection();
    if (rules.subtypeLayout)
        bind(c.call(QStringLiteral("Medicare..Medic_GetForTransmittal"), {request_.MemberType, request_.MemberSubType}));
    else if (rules.caseTypeCombo)
        bind(c.call(request_.Refiled ? QStringLiteral("Medicare..Medic_GetForRefiledTransmittal_New") : QStringLiteral("Medicare..Medic_GetForTransmittal_New"),
                    {request_.CaseType, QString::number(request_.PatientType)}));
    else
        bind(c.call(request_.Refiled ? QStringLiteral("Medicare..Medic_GetForRefiledTransmittal") : QStringLiteral("Medicare..Medic_GetForTransmittal"),
                    {request_.MemberType, QString::number(request_.PatientType)}));
}

// Same choice of layout as LoadGrid(), with the period's two dates in place of the patient type.
// The subtype layout calls the same procedure with the same arguments as before, so the dates do
// not narrow its list.
void frmForTransmittal::LoadGridByPeriod()
{
    const TransmittalSiteRules &rules = request_.site;
    db::Connection &c = *db::defaultConnection();
    const QString start = dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    const QString end = dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    if (rules.subtypeLayout)
        bind(c.call(QStringLiteral("Medicare..Medic_GetForTransmittal"), {request_.MemberType, request_.MemberSubType}));
    else if (rules.caseTypeCombo)
        bind(c.call(request_.Refiled ? QStringLiteral("Medicare..Medic_GetForRefiledTransmittalByPeriod_New")
                                     : QStringLiteral("Medicare..Medic_GetForTransmittalByPeriod_New"),
                    {request_.CaseType, start, end}));
    else
        bind(c.call(request_.Refiled ? QStringLiteral("Medicare..Medic_GetForRefiledTransmittalByPeriod") : QStringLiteral("Medicare..Medic_GetForTransmittalByPeriod"),
                    {request_.MemberType, start, end}));
}

// Sets each row's state by looking up its admission number on the host's grid, with spaces trimmed
// on both sides. It writes only "0" or "2"; "1" comes from a click. After a reload, a row picked
// earlier therefore shows "2" if the host's grid holds it and "0" if not.
void frmForTransmittal::CompareGrid()
{
    const TransmittalGrid &screen = host_.Transmittal();
    for (int r = 1; r < rows(); ++r) {
        const QTableWidgetItem *i = grdForTransmittal->item(r - 1, 1);
        const QString id = i ? i->text().trimmed() : QString();
        QString st = QStringLiteral("0");
        for (int s = 1; s < screen.rows() && !id.isEmpty(); ++s)
            if (!screen.text(s, 1).trimmed().isEmpty() && screen.text(s, 1).trimmed() == id)
                st = QStringLiteral("2");
        // A blanked row gets the state "0" but no marker, so no empty [ ] appears beside a line
        // without a claim.
        if (!id.isEmpty())
            setState(r, st);
        else
            grdForTransmittal->setItem(r - 1, 5, new QTableWidgetItem(st));
    }
}

// Switches a claim between picked and not picked, and keeps the host in step. Rows without an
// admission number or a member number are ignored, which also covers the blank rows a reload can
// leave.
void frmForTransmittal::clickRow(int row)
{
    const QTableWidgetItem *idItem = grdForTransmittal->item(row - 1, 1);
    const QTableWidgetItem *member = grdForTransmittal->item(row - 1, 4);
    if (!idItem || !member || idItem->text().isEmpty() || member->text().isEmpty())
        return;
    const QString id = idItem->text().trimmed();
    const QString st = state(row);
    if (st == QLatin1String("0")) {
        // The number has to be set before the add, which takes no argument. The row is marked only
        // if the host accepted the claim; after a refusal it stays at "0" and can be clicked
        // again.
        host_.setAdmNum(id);
        host_.AddForTransmittal();
        if (host_.addForTransmittalAccepted())
            setState(row, QStringLiteral("1"));
    } else if (st == QLatin1String("1")) {
        setState(row, QStringLiteral("0"));
        // The host's row is looked up at the time of removal, since earlier removals may have
        // moved it. A result of 0 or less means there is nothing to remove; RowNumber() is called
        // either way.
        if (const int r = host_.GetRow(id); r > 0)
            host_.RemoveItem(r);
        host_.RowNumber();
    } else if (st == QLatin1String("2")) {
        Prompt::message(QStringLiteral("Patient already selected!"), QString());
    }
}

// Goes to the first row whose name or admission number begins with the text: "SAN" stops at the
// first name starting with SAN. Case counts, and the text arrives in capitals. An empty text
// matches the first row that has a cell; with no match the current row stays.
void frmForTransmittal::search(const QString &text)
{
    const int col = cmbSearch->currentIndex() == 0 ? 2 : cmbSearch->currentIndex() == 1 ? 1 : -1;
    if (col < 0)
        return;
    for (int r = 0; r < grdForTransmittal->rowCount(); ++r) {
        const QTableWidgetItem *i = grdForTransmittal->item(r, col);
        if (i && i->text().startsWith(text, Qt::CaseSensitive)) {
            grdForTransmittal->setCurrentCell(r, col);
            grdForTransmittal->scrollToItem(i, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// Reloads the list for the chosen period. Start and end may be the same day; an end before the
// start is refused, the date box just edited is set to today, and the list is left untouched.
bool frmForTransmittal::periodChanged(bool endPicker)
{
    if (dtpEndDate->date() < dtpStartDate->date()) {
        if (endPicker) {
            Prompt::message(QStringLiteral("Invalid Date! End period must be higher or equal the start period."), QStringLiteral("NOTIFICATION"),
                            Prompt::Icon::Critical);
            dtpEndDate->setDate(QDate::currentDate());
        } else {
            Prompt::message(QStringLiteral("Invalid Date, Start period must be lower or equal the end period."), QStringLiteral("NOTIFICATION"),
                            Prompt::Icon::Critical);
            dtpStartDate->setDate(QDate::currentDate());
        }
        return false;
    }
    // Needed because bind() leaves the table alone when nothing is found: without this, the former
    // period's claims would still be listed under the new dates. Rows beyond an empty result stay
    // as blank lines.
    for (int r = 0; r < grdForTransmittal->rowCount(); ++r)
        for (int c = 0; c < grdForTransmittal->columnCount(); ++c)
            grdForTransmittal->setItem(r, c, new QTableWidgetItem(QString()));
    LoadGridByPeriod();
    CompareGrid();
    // The subtype layout did not filter by date, so its note must not name a period.
    showListNote(!request_.site.subtypeLayout);
    return true;
}

// Builds the sentence under the list from the type, the period and the kind of claims. For type
// SSS without a period it begins "Listed: the claims of membership type SSS that are computed and
// not yet transmitted".
void frmForTransmittal::showListNote(bool byPeriod)
{
    const QString name = lblMemberType->text().trimmed();
    const QString whose = name.isEmpty() ? QString()
                                         : request_.site.caseTypeCombo ? QStringLiteral(" of case type %1").arg(name)
                                                                       : QStringLiteral(" of membership type %1").arg(name);
    const QString state = request_.Refiled ? QStringLiteral("transmitted and not yet refiled") : QStringLiteral("computed and not yet transmitted");
    const QString period = byPeriod ? QStringLiteral(" discharged from %1 to %2").arg(dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy")),
                                                                                     dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy")))
                                    : QString();
    // Counts admission numbers instead of rows, as a period without claims can leave blank rows in
    // the table.
    int listed = 0;
    for (int r = 0; r < grdForTransmittal->rowCount(); ++r)
        if (const QTableWidgetItem *i = grdForTransmittal->item(r, 1); i && !i->text().trimmed().isEmpty())
            ++listed;
    // The three parts are filled in by one arg() call, so a percent sign and digit inside a type
    // name are not taken for a placeholder.
    QString note = QStringLiteral("Listed: the claims%1%2 that are %3 (a claim PhilHealth paid stays in the transmittal it was paid under).")
                       .arg(whose, period, state);
    if (!byPeriod && !request_.site.subtypeLayout)
        note += QStringLiteral(" Change From or to to list only those discharged in that period.");
    if (listed == 0)
        note = (request_.Refiled ? QStringLiteral("No claim is listed: a claim comes here once it is transmitted, until it is refiled. ")
                                 : QStringLiteral("No claim is listed: a claim comes here once its computation is saved (Automatic Computation), "
                                                  "until it is transmitted. "))
               + note;
    lblListNote->setText(note);
}

// Hands over the rows still at "1"; those at "2" are on the host's grid already. The number's cell
// is used without a null check because clickRow() gives "1" only to a row that has one.
void frmForTransmittal::closePicker()
{
    for (int r = 1; r < rows(); ++r)
        if (state(r) == QLatin1String("1")) {
            QString id = grdForTransmittal->item(r - 1, 1)->text();
            host_.AddPatientToGrid(id);
        }
    accept();
}

} // namespace claims::transmittal
