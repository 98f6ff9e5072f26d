/*
 * Shows the month's patient figures in editable boxes and drives a logic object that holds the
 * same values and does the work. An action follows one path: take() copies the boxes into the
 * logic, the logic runs its step, display() copies the result back and, except after a date
 * change, focusRefused() moves to a box the logic refused. The order matters, because display()
 * overwrites whatever was typed and not yet taken. Printing hands the logic's run to `runner`.
 */
#include "reports/catalogue/frmMonthlySummary.h"

#include "platform/ui/DateBoxes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "reports/catalogue/ReportRunner.h"
#include "shared/dialogs/PickerGrid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace reports::catalogue {

frmMonthlySummary::frmMonthlySummary(db::Connection &c, const QString &site, const QDate &today, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmMonthlySummary"));
    setWindowTitle(QString());
    auto *grid = new QGridLayout(this);
    int row = 0;
    // The object name is what focusRefused() later finds the box by, so it must match the name the
    // logic puts in `refused`.
    const auto box = [this](const char *name) {
        auto *b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    // Places a label and its box on the next grid row; `row` is shared by reference and moves on
    // here.
    const auto line = [&](QLabel *label, QWidget *w) {
        label->setBuddy(w);
        grid->addWidget(label, row, 0);
        grid->addWidget(w, row++, 1);
    };
    lblTitle = new QLabel(QStringLiteral("Summary of Activities for the Month"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    dtDate = new ui::DateBox(this);
    dtDate->setObjectName(QStringLiteral("dtDate"));
    line(lblTitle, dtDate);
    lblFirst = new QLabel(QStringLiteral("Number of Patients Remaining Forwarded From Previous month :"), this);
    lblFirst->setObjectName(QStringLiteral("lblFirst"));
    txtPrevMo = box("txtPrevMo");
    line(lblFirst, txtPrevMo);
    txtAdmitted = box("txtAdmitted");
    line(new QLabel(QStringLiteral("Number of Patients Admitted For The Month:"), this), txtAdmitted);
    grid->addWidget(new QLabel(QStringLiteral("Number of Patients Discharge For The Month:"), this), row++, 0, 1, 2);
    txtNHIP = box("txtNHIP");
    line(new QLabel(QStringLiteral("      A. NHIP   TOTAL"), this), txtNHIP);
    txtDischaged = box("txtDischaged");
    line(new QLabel(QStringLiteral("      B. NON - NHIP   NN"), this), txtDischaged);
    txtTotalDischaged = box("txtTotalDischaged");
    line(new QLabel(QStringLiteral("Number of Patients Discharge For The Month:"), this), txtTotalDischaged);
    txtRemaining = box("txtRemaining");
    line(new QLabel(QStringLiteral("Number of Patients Remaining To Be Forwarded To The Succceeding Month :"), this), txtRemaining);
    Label8 = new QLabel(MonthlySummaryLogic::directorCaption(site), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    txtDirector = new QLineEdit(this);
    txtDirector->setObjectName(QStringLiteral("txtDirector"));
    line(Label8, txtDirector);
    auto *bottom = new QHBoxLayout;
    progBar1 = new QProgressBar(this);
    progBar1->setObjectName(QStringLiteral("progBar1"));
    cmdGenerate = new QPushButton(QStringLiteral("&Generate"), this);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    bottom->addWidget(progBar1, 1);
    for (QPushButton *b : {cmdGenerate, cmdPrint, cmdExit}) {
        // Without this a push button of the dialog would answer Enter, which txtPrevMo uses to
        // work out the remaining patients.
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    grid->addLayout(bottom, row, 0, 1, 2);

    // The logic gets its date before it is cleared and shown. The signals are connected further
    // down, so this first display starts no step.
    logic_.date = today;
    logic_.ClearText();
    display();
    // The lambda keeps this pointer, so the connection must live as long as the window. The answer
    // of runReport is dropped: printing does not close this dialog.
    db::Connection *connection = &c;
    runner = [this, connection](const ReportRun &run) { runReport(run, *connection, windowTitle(), this); };

    ui::connect(dtDate, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        // display() sets the date too; without this check its own change would start another round
        // of take and display.
        if (showing_)
            return;
        take();
        logic_.dateChanged(d);
        display();
    });
    shared::dialogs::onEnter(txtPrevMo, [this] {
        take();
        ui::guard(QStringLiteral("The remaining patients"), [this] { logic_.remaining(); }, this);
        display();
        focusRefused();
    });
    ui::connect(cmdGenerate, &QPushButton::clicked, this, &frmMonthlySummary::generate);
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmMonthlySummary::print);
    ui::connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    ui::resizeWithinScreen(this, sizeHint());
}

void frmMonthlySummary::take()
{
    logic_.date = dtDate->date();
    logic_.txtPrevMo = txtPrevMo->text();
    logic_.txtAdmitted = txtAdmitted->text();
    logic_.txtNHIP = txtNHIP->text();
    logic_.txtDischaged = txtDischaged->text();
    logic_.txtTotalDischaged = txtTotalDischaged->text();
    logic_.txtRemaining = txtRemaining->text();
    logic_.txtDirector = txtDirector->text();
}

void frmMonthlySummary::display()
{
    showing_ = true;
    dtDate->setDate(logic_.date);
    txtPrevMo->setText(logic_.txtPrevMo);
    txtAdmitted->setText(logic_.txtAdmitted);
    txtNHIP->setText(logic_.txtNHIP);
    txtDischaged->setText(logic_.txtDischaged);
    txtTotalDischaged->setText(logic_.txtTotalDischaged);
    txtRemaining->setText(logic_.txtRemaining);
    txtDirector->setText(logic_.txtDirector);
    // The maximum goes first, as QProgressBar ignores a value above its current maximum.
    progBar1->setMaximum(logic_.progressMaximum);
    progBar1->setValue(logic_.progressValue);
    cmdPrint->setEnabled(logic_.printEnabled);
    showing_ = false;
}

void frmMonthlySummary::generate()
{
    take();
    // All three buttons are off while the logic works. Generate and Exit are switched on again
    // below; Print comes back through display(), and only if the logic allows it.
    for (QPushButton *b : {cmdGenerate, cmdPrint, cmdExit})
        b->setEnabled(false);
    // Stays false when the step fails, so the closing message appears only after a successful run.
    bool done = false;
    ui::guard(QStringLiteral("Generate"), [&] { done = logic_.generate(); }, this);
    cmdGenerate->setEnabled(true);
    cmdExit->setEnabled(true);
    display();
    focusRefused();
    if (done)
        ui::Prompt::message(QStringLiteral("Finished Processing..."), QStringLiteral("Message"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok,
                            ui::Prompt::Answer::Ok, this);
}

void frmMonthlySummary::print()
{
    take();
    const ReportRun run = logic_.print();
    display();
    focusRefused();
    if (!run.isEmpty())
        runner(run);
}

void frmMonthlySummary::focusRefused()
{
    if (logic_.refused.isEmpty())
        return;
    if (auto *box = findChild<QLineEdit *>(logic_.refused)) {
        box->setFocus();
        box->selectAll();
    }
    // Cleared once used, so the next step does not pull the focus back to this box.
    logic_.refused.clear();
}

} // namespace reports::catalogue
