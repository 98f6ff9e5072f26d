/*
 * Builds the window that lists pairs of members kept under two forms of one PhilHealth number,
 * with advice on settling them above the list. The constructor creates the label, grid and button
 * and then calls reload, which asks suite::membersKeptApart for the pairs, keeps them in pairs_
 * and fills the label and grid from them. The widgets must therefore exist before the first
 * reload. The advice and the one-line description of a member are free functions, so they can be
 * used without the window.
 */
#include "admin/records/MembersToReconcile.h"

#include "admin/WindowParts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "shared/dialogs/PickerGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

QString membersToReconcileAdvice()
{
    return QStringLiteral("Decide whose number it is. To move a claim to the other member, open the claim's claim form 2 "
                          "(Data Entry), type the other member's number as shown here in the member's number box and save: "
                          "the claim, its claim form 1, the patient's relationship to the member and its confinements in other "
                          "hospitals take him. A member no claim names can then be deleted (Data Entry, Delete Member). "
                          "This list stays under Delete Member, Members to Reconcile, while any pair is left.");
}

QString keptMemberLine(const QString &number, const QString &name, const QStringList &claims)
{
    // Both markers are filled in one arg call, so a "%1" inside a number or name is not replaced
    // again. Number 123 without a name and with claims 7 and 9 gives "123  (no name), claims 7,
    // 9".
    QString line = QStringLiteral("%1  %2").arg(number, name.isEmpty() ? QStringLiteral("(no name)") : name);
    line += claims.isEmpty() ? QStringLiteral(", no claim") : QStringLiteral(", claims %1").arg(claims.join(QStringLiteral(", ")));
    return line;
}

frmMembersToReconcile::frmMembersToReconcile(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c)
{
    setObjectName(QStringLiteral("frmMembersToReconcile"));
    setWindowTitle(QStringLiteral("Members to Reconcile"));
    lblAdvice = new QLabel(this);
    lblAdvice->setObjectName(QStringLiteral("lblAdvice"));
    lblAdvice->setWordWrap(true);
    flexPairs = shared::dialogs::makeGrid(this, QStringLiteral("flexPairs"));
    shared::dialogs::setHeadings(flexPairs, QStringLiteral("<Member # |<Name of Member |<Claims"));
    flexPairs->horizontalHeader()->setStretchLastSection(true);
    cmdClose = commandButton(QStringLiteral("&Close"), "cmdClose", this);
    auto *root = new QVBoxLayout(this);
    root->addWidget(lblAdvice);
    root->addWidget(flexPairs, 1);
    root->addLayout(commandRow({}, {cmdClose}));
    ui::resizeWithinScreen(this, QSize(760, 480));
    ui::connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    reload();
}

void frmMembersToReconcile::reload()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pairs_ = suite::membersKeptApart(c_);
    QApplication::restoreOverrideCursor();
    lblAdvice->setText(pairs_.isEmpty() ? QStringLiteral("No PhilHealth number is kept under two forms with a different member under each: "
                                                         "there is nothing to reconcile.")
                                        : QStringLiteral("Each PhilHealth number below was stored by an earlier version in two forms, with "
                                                         "a different member under each. Both are kept as they were, and each claim shows "
                                                         "the member it was filed with.\n\n") +
                                              membersToReconcileAdvice());
    // Going through zero rows deletes the items of the previous read, so the refill starts from
    // blank cells.
    flexPairs->setRowCount(0);
    // Two rows per pair and one blank row between pairs, none after the last: 2 pairs take 5 rows,
    // with members in rows 0, 1, 3 and 4. Without the separate case, no pairs would give -1.
    flexPairs->setRowCount(pairs_.isEmpty() ? 0 : int(pairs_.size() * 3 - 1));
    const auto put = [this](int row, const QString &number, const QString &name, const QStringList &claims) {
        // The quotes are part of the cell text, so blanks at either end of a stored number can be
        // seen.
        const QStringList cells{QStringLiteral("\"%1\"").arg(number), name.isEmpty() ? QStringLiteral("(no name)") : name,
                                claims.isEmpty() ? QStringLiteral("no claim") : claims.join(QStringLiteral(", "))};
        for (int col = 0; col < cells.size(); ++col)
            flexPairs->setItem(row, col, new QTableWidgetItem(cells[col]));
    };
    for (int i = 0; i < pairs_.size(); ++i) {
        const suite::MemberKeptApart &p = pairs_[i];
        put(i * 3, p.storedAs, p.storedName, p.storedClaims);
        put(i * 3 + 1, p.keptUnder, p.keptName, p.keptClaims);
    }
    // Measured after the cells are filled, since the widths come from their contents.
    flexPairs->resizeColumnsToContents();
}

} // namespace admin
