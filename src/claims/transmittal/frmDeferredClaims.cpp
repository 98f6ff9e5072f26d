/*
 * Two dialogs deal with claims returned to the hospital: one records the return of a single claim,
 * the other lists the returned claims. The first reads the claim whose number was set beforehand
 * into its boxes, and writes the date, remarks and reason back once the supervisor check passes. A
 * write that clashes with another workstation's fills the same boxes again, so loading has to work
 * on a dialog already in use. The list fills its grid from one procedure call and keeps the rows
 * it shows.
 */
#include "claims/transmittal/frmDeferredClaims.h"

#include "claims/transmittal/FollowUpGrid.h"
#include "claims/transmittal/NearlyElapsedClaimsLogic.h"
#include "platform/db/Connection.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/StatusText.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace claims::transmittal;

frmDeferredClaims::frmDeferredClaims(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmDeferredClaims"));
    setWindowTitle(QStringLiteral("Returned to Hopital Claims"));
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblName = label("lblName");
    lblIDNum = label("lblIDNum");
    lblAdmDate = label("lblAdmDate");
    lblDcrDate = label("lblDcrDate");
    // A return recorded without a date shows blank and keeps no date.
    dtpRTH = rthDate_ = new ui::DateBox(this);
    rthDate_->setBlankable();
    dtpRTH->setObjectName(QStringLiteral("dtpRTH"));
    txtRTHReason = new QLineEdit(this);
    txtRTHReason->setObjectName(QStringLiteral("txtRTHReason"));
    txtRTHRemarks = new QLineEdit(this);
    txtRTHRemarks->setObjectName(QStringLiteral("txtRTHRemarks"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Patient Name:"), lblName);
    form->addRow(QStringLiteral("Admission #   :"), lblIDNum);
    form->addRow(QStringLiteral("Adm. Date     :"), lblAdmDate);
    form->addRow(QStringLiteral("Dcr. Date       :"), lblDcrDate);
    form->addRow(QStringLiteral("Date Returned  :"), dtpRTH);
    form->addRow(QStringLiteral("Reason/s          :"), txtRTHReason);
    form->addRow(QStringLiteral("Remark/s         :"), txtRTHRemarks);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttons);
    resize(460, 260);

    // save() calls through this member at the moment of saving, so a caller can put another check
    // in its place after construction.
    validate = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    typed_ = new ui::TypedWork(this, QStringLiteral("the return to the hospital"));
    // Close ends the dialog as rejected, while save() ends it as accepted; a caller can tell the
    // two apart by the dialog's result.
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (typed_->mayLeave())
            reject();
    });
    ui::loadOnShow(this, QStringLiteral("Returned to Hopital Claims"), [this] { return loaded_; }, [this] { load(); });
}

// Runs again from save() after a clash, so the remarks and the button caption are reset before the
// recorded return, if there is one, fills them.
void frmDeferredClaims::load()
{
    loaded_ = true;
    // Today is only the proposal for a claim with no return recorded; a recorded return replaces
    // it below, with its own date or with blank.
    dtpRTH->setDate(today());
    const DeferredClaimsLogic::Header h = logic_.LoadInfo(idNum_);
    lblName->setText(h.name);
    lblIDNum->setText(h.idNum);
    lblAdmDate->setText(h.admDate);
    lblDcrDate->setText(h.dcrDate);
    const auto [reason, recorded] = logic_.LoadReturn(idNum_);
    // The reason is shown whether or not a return is recorded; date, remarks and the "&Update"
    // caption depend on the record.
    txtRTHReason->setText(reason);
    txtRTHRemarks->clear();
    cmdSave->setText(QStringLiteral("&Save"));
    if (recorded) {
        // The box's minimum date stands for blank: a return stored without a date is set to it,
        // and save() turns a blank box back into a null QDate instead of storing the minimum date.
        dtpRTH->setDate(recorded->date.isValid() ? recorded->date : dtpRTH->minimumDate());
        txtRTHRemarks->setText(recorded->remarks);
        cmdSave->setText(QStringLiteral("&Update"));
    }
    // Comes last, so that the values just loaded, not those before them, count as the saved state.
    typed_->markSaved();
}

void frmDeferredClaims::save()
{
    // The dialog closes whether the supervisor allowed the save or not; a save refused over a
    // return saved at another workstation keeps it open, showing that return.
    struct Close {
        QDialog *d;
        ui::TypedWork *typed;
        bool keepOpen = false;
        // Runs on leaving save(), after the refused check as well as after the write, because the
        // object is declared ahead of both.
        ~Close()
        {
            if (keepOpen)
                return;
            typed->markSaved(); // saved, or refused by the supervisor: the dialog closes either way
            d->accept();
        }
    } close{this, typed_};
    if (!validate(QStringLiteral("Save - Deferred Claims")))
        return;
    try {
        logic_.UpdateRTH(idNum_, rthDate_->isBlank() ? QDate() : dtpRTH->date(), txtRTHRemarks->text(), txtRTHReason->text());
    } catch (const db::RowsChangedError &e) {
        // Set before the message and the reload, so the dialog stays open even if one of them
        // throws.
        close.keepOpen = true;
        ui::showRowsChanged(e, this);
        load();
        return;
    }
    // Still runs with the dialog open; it closes when the local object is destroyed at the end of
    // the method.
    ui::reportSaved(QStringLiteral("Return to hospital of %1 saved.").arg(idNum_.trimmed()));
}

frmRTHList::frmRTHList(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c)
{
    setObjectName(QStringLiteral("frmRTHList"));
    setWindowTitle(QStringLiteral("Returned To Hospital"));
    grdRTH = newListGrid(QStringLiteral("grdRTH"), this);
    cmdExit = new QToolButton(this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto *v = new QVBoxLayout(this);
    v->addWidget(grdRTH, 1);
    v->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(760, 400);
    ui::connect(cmdExit, &QToolButton::clicked, this, [this] { reject(); });
    ui::loadOnShow(this, QStringLiteral("Returned To Hospital"), [this] { return loaded_; }, [this] { LoadGrid(); });
}

void frmRTHList::LoadGrid()
{
    loaded_ = true;
    rows_ = ClaimNoticeGrid::rows(c_.call(QStringLiteral("Medicare..Medic_CheckRTHClaims")));
    // With no returned claim the grid is disabled, not hidden, and showRows still gets the empty
    // list.
    grdRTH->setEnabled(!rows_.isEmpty());
    showRows(grdRTH, rows_, ClaimNoticeGrid::format(), ClaimNoticeGrid::widths());
}
