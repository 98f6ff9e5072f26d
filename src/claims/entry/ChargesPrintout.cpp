/*
 * Gathers a claim's charges into work rows for the signed-in user, shows the report on them and
 * clears them again. A failed gathering ends the command before the viewer opens.
 */
#include "claims/entry/ChargesPrintout.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/Numbers.h"

#include <QApplication>
#include <QLabel>

namespace claims::entry {

void printCharges(QWidget *window, QLabel *status, const QString &idNum)
{
    db::Connection &c = *db::defaultConnection();
    const QString user = shared::signedInEmployeeCode();
    const QString title = QStringLiteral("Medicare");
    // The status line and the pointer come back however the command ends.
    struct Restore {
        QLabel *status;
        bool cursor = true;
        // Qt stacks override cursors, so the flag makes sure the one set here is removed once,
        // although both the normal path and the destructor call this.
        void pointer()
        {
            if (cursor)
                QApplication::restoreOverrideCursor();
            cursor = false;
        }
        ~Restore()
        {
            pointer();
            status->clear();
        }
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Restore restore{status};
    status->setText(QStringLiteral("Gathering Data..."));
    const bool gathered = ui::guard(ui::Failure{QStringLiteral("The charges could not be gathered:\n"), title}, [&] {
        // Clearing first keeps rows left by an interrupted run out of this report.
        c.call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {idNum, user});
        c.call(shared::isNumericText(idNum.trimmed()) ? QStringLiteral("Medicare..Medic_ChargesPatient") : QStringLiteral("Medicare..Medic_ChargesPatientOP"),
               {idNum, user});
    });
    if (!gathered)
        return;
    status->setText(QStringLiteral("Generating Report"));
    // The wait cursor would otherwise stay over the modal viewer until it closes.
    restore.pointer();
    {
        reports::frmView view(window);
        view.WhatReport = 1;
        view.IdNum = idNum;
        view.UserID = user;
        view.exec();
    }
    status->clear();
    // Runs only after the viewer has closed, as exec blocks until then.
    ui::guard(ui::Failure{QStringLiteral("The charges' work rows could not be cleared:\n"), title},
              [&] { c.call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {idNum, user}); });
}

} // namespace claims::entry
