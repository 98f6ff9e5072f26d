/*
 * Lists the claim statuses of a period and opens the matching report. The caller sets StartDate
 * and EndDate before the first show, which runs LoadClaimStatus(); claimStatusRows() hands both
 * texts to the stored procedure and turns its result into rows. Print sends the same two texts,
 * not the rows on screen.
 */
#include "claims/transmittal/frmStatusofClaims.h"

#include "claims/transmittal/FollowUpGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace claims::transmittal;

namespace claims::transmittal {
QVector<ListRow> claimStatusRows(db::Connection &c, const QString &start, const QString &end)
{
    return rowsOf(c.call(QStringLiteral("Medicare..Medic_ClaimStatus"), {start, end}));
}
} // namespace claims::transmittal

frmStatusofClaims::frmStatusofClaims(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c)
{
    setObjectName(QStringLiteral("frmStatusofClaims"));
    setWindowTitle(QStringLiteral("Claim Status"));
    auto *frame = new QGroupBox(this);
    grdClaimStatus = newListGrid(QStringLiteral("grdClaimStatus"), frame);
    (new QVBoxLayout(frame))->addWidget(grdClaimStatus);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("List Of Claim Status"), this));
    v->addWidget(frame, 1);
    v->addLayout(buttons);
    resize(820, 440);
    ui::connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
    ui::loadOnShow(this, QStringLiteral("Claim Status"), [this] { return loaded_; }, [this] { LoadClaimStatus(); });
}

void frmStatusofClaims::LoadClaimStatus()
{
    // Set before the query, so the flag stays true even when the call throws.
    loaded_ = true;
    const QVector<ListRow> rows = claimStatusRows(c_, StartDate, EndDate);
    // An empty period leaves the grid disabled, with its headings still set below.
    grdClaimStatus->setEnabled(!rows.isEmpty());
    // The five widths pair with the five headings by position, so a column added to one list needs
    // its partner in the other.
    showRows(grdClaimStatus, rows, QStringLiteral("<Adm. Number |^Transmital Date |^Processed Date |^PHIC Received Date |^Reason Denied"),
             {1500, 2000, 2000, 2000, 4000});
}

void frmStatusofClaims::print()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reports::ReportRequest r;
    r.WhatReport = 41;
    r.StartDate = StartDate;
    r.EndDate = EndDate;
    // The wait cursor comes off before the report opens; otherwise it would cover the report
    // window too.
    QApplication::restoreOverrideCursor();
    report(r, this);
}
