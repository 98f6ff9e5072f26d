/*
 * Two dialogs built in code. The first takes a start and an end month, has logic_ generate the
 * figures for them, and opens the report on request; the second collects two free texts.
 * Generation runs on the GUI thread, so the progress callback both moves the bar and lets the
 * window repaint. Printing passes no dates and does not generate first, so the two buttons are
 * independent steps.
 */
#include "claims/transmittal/frmGenerateQO.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace claims::transmittal;

frmGenerateQO::frmGenerateQO(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmGenerateQO"));
    setWindowTitle(QStringLiteral("Form1"));
    auto picker = [this](const char *name) {
        auto *d = new QDateEdit(QDate::currentDate(), this);
        d->setObjectName(QString::fromLatin1(name));
        // Only month and year are shown, yet the date keeps a day: opened on 17 March 2024 the
        // picker reads 3/2024, and date() still returns the 17th, which generate() passes on.
        d->setDisplayFormat(QStringLiteral("M/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    dtpStartDate = picker("dtpStartDate");
    dtpEndDate = picker("dtpEndDate");
    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    // A range of 0 to 0 would turn the bar into a busy indicator; 0 to 1 keeps it plainly empty
    // until the first callback brings the real total.
    pb1->setRange(0, 1);
    pb1->setValue(0);
    pb1->hide();
    cmdGenerate = new QPushButton(QStringLiteral("GENERATE"), this);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdPrint = new QPushButton(QStringLiteral("PRINT"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdclose = new QPushButton(QStringLiteral("EXIT"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Start Month"), dtpStartDate);
    form->addRow(QStringLiteral("End Month"), dtpEndDate);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdclose);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(pb1);
    v->addLayout(buttons);
    ui::connect(cmdGenerate, &QPushButton::clicked, this, [this] { generate(); });
    ui::connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    ui::connect(cmdclose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmGenerateQO::generate()
{
    pb1->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Cursor and bar are put back when the scope ends, also when logic_.generate throws. Override
    // cursors stack, so one left behind would stay on the whole application.
    struct Restore {
        QProgressBar *bar;
        ~Restore()
        {
            QApplication::restoreOverrideCursor();
            bar->hide();
        }
    } restore{pb1};
    // The bar moves one step per month generated.
    logic_.generate(dtpStartDate->date(), dtpEndDate->date(), [this](int done, int total) {
        // The range goes first because QProgressBar ignores a value outside it: a 2 against the
        // initial 0 to 1 would be dropped.
        pb1->setRange(0, total);
        pb1->setValue(done);
        // Repaints the bar during the run. User input is held back in the queue, so a second click
        // on GENERATE or a click on EXIT cannot be handled in the middle of it.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void frmGenerateQO::print()
{
    reports::ReportRequest r;
    r.WhatReport = 51;
    report(r, this);
}

frmReasonsQualityObj::frmReasonsQualityObj(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReasonsQualityObj"));
    setWindowTitle(QStringLiteral("Reason for Quality Objective"));
    txtClericalErrors = new QPlainTextEdit(this);
    txtClericalErrors->setObjectName(QStringLiteral("txtClericalErrors"));
    txtAdditionalDoc = new QPlainTextEdit(this);
    txtAdditionalDoc->setObjectName(QStringLiteral("txtAdditionalDoc"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Clerical Errors"), this));
    v->addWidget(txtClericalErrors);
    v->addWidget(new QLabel(QStringLiteral("Additional Documents"), this));
    v->addWidget(txtAdditionalDoc);
    v->addWidget(cmdOK, 0, Qt::AlignRight);
    // The texts are copied before accept() closes the dialog, so the getters are ready when the
    // caller goes on. Leaving the dialog without OK leaves them as they were.
    ui::connect(cmdOK, &QPushButton::clicked, this, [this] {
        clericalError_ = txtClericalErrors->toPlainText();
        additionalDocuments_ = txtAdditionalDoc->toPlainText();
        accept();
    });
}
