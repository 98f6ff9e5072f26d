/*
 * Shows one claim with its receipt dates and saves the dates as edited. The caller sets the claim
 * id before the first show, because load() uses it both to open the claim and to ask logic_ for
 * the receipt. A save passes the supervisor check first and then goes to logic_. typed_ keeps
 * track of unsaved edits: load() and a successful save mark the dates as saved, and Exit asks it
 * before closing.
 */
#include "claims/transmittal/frmPHICReceived.h"

#include "claims/PatientHeader.h"
#include "platform/db/Recordset.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/RowsChanged.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace claims::transmittal;

namespace {
QDateEdit *picker(const char *name, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return d;
}
} // namespace

frmPHICReceived::frmPHICReceived(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmPHICReceived"));
    setWindowTitle(QStringLiteral("PHIC RECEIVED"));
    auto *info = new QGroupBox(QStringLiteral(" Patient Information"), this);
    auto *form = new QFormLayout(info);
    // Caption i belongs to values[i] in load(), so the two lists must keep the same order and
    // length.
    const char *captions[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    for (int i = 0; i < 6; ++i) {
        lblPatInfo[i] = new QLabel(info);
        lblPatInfo[i]->setObjectName(QStringLiteral("lblPatInfo%1").arg(i));
        form->addRow(QString::fromLatin1(captions[i]), lblPatInfo[i]);
    }
    auto *received = new QGroupBox(QStringLiteral("PHIC Received"), this);
    dtpDateReceived = picker("dtpDateReceived", received);
    fraRefiled = new QFrame(received);
    // The picker is a child of the frame, so hiding or showing fraRefiled takes the date and its
    // captions along.
    dtpRefiledDateReceived = picker("dtpRefiledDateReceived", fraRefiled);
    auto *refiledForm = new QFormLayout(fraRefiled);
    refiledForm->addRow(new QLabel(QStringLiteral("REFILED CLAIMS"), fraRefiled));
    refiledForm->addRow(QStringLiteral("Re-filed Date Received"), dtpRefiledDateReceived);
    auto *rf = new QFormLayout(received);
    rf->addRow(QStringLiteral("Date Received"), dtpDateReceived);
    rf->addRow(fraRefiled);
    fraRefiled->hide();
    CmdSave = new QPushButton(QStringLiteral("Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(cmdExit);
    auto *v = new QVBoxLayout(this);
    v->addWidget(info);
    v->addWidget(received);
    v->addLayout(buttons);

    validate = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    ui::connect(CmdSave, &QPushButton::clicked, this, [this] { save(); });
    typed_ = new ui::TypedWork(this, QStringLiteral("the dates received"));
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] {
        // When mayLeave() returns false the window stays open with the typed dates in place.
        if (typed_->mayLeave())
            reject();
    });
    ui::loadOnShow(this, QStringLiteral("PHIC RECEIVED"), [this] { return loaded_; }, [this] { load(); });
}

// Runs on the first show and again after a refused save, so it sets the dates and the refiled
// state anew each time.
void frmPHICReceived::load()
{
    loaded_ = true;
    suite::ClaimLibrary &claim = suite::ClaimLib();
    // Open gets a copy, so the call cannot alter idNum_, which the receipt lookup and later saves
    // still need.
    QString id = idNum_;
    // If the claim does not open, the labels keep their text, but the receipt dates below are
    // loaded all the same.
    if (claim.Open(id)) {
        const claims::PatientHeader h = claims::patientHeader(claim);
        const QString values[] = {h.name, h.hospNum, h.confinement, h.member, h.memberNumber, h.claimDateText()};
        for (int i = 0; i < 6; ++i)
            lblPatInfo[i]->setText(QLatin1Char(' ') + values[i]);
    }
    const PHICReceivedLogic::Received r = logic_.LoadReceivedInfo(idNum_);
    refiled_ = r.refiled;
    // The stored dates show for every claim; today only where none is stored.
    dtpDateReceived->setDate(r.stored.isValid() ? r.stored : today());
    dtpRefiledDateReceived->setDate(r.refiledStored.isValid() ? r.refiledStored : today());
    fraRefiled->setVisible(refiled_);
    // Comes last, so that the dates just filled in, including a default of today, do not count as
    // the user's typing.
    typed_->markSaved();
}

// A failed check returns with nothing written and the typed dates still on screen.
void frmPHICReceived::save()
{
    if (!validate(QStringLiteral("Save PHIC Received")))
        return;
    try {
        // Both dates are passed even while the refiled frame is hidden; the second is then the one
        // load() put there.
        logic_.save(idNum_, dtpDateReceived->date(), dtpRefiledDateReceived->date());
        // Reached only when the save did not throw, so after a failure of another kind the dates
        // still count as unsaved.
        typed_->markSaved();
    } catch (const db::RowsChangedError &e) {
        // Saved at another workstation meanwhile: the claim's receipt as stored now.
        ui::showRowsChanged(e, this);
        // Replaces the typed dates with the stored ones, so the next save starts from the current
        // receipt.
        load();
    }
}
