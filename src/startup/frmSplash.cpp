/*
 * Serves as one dialog with two modes, picked by formType_: start-up progress, or a lock screen
 * when the type is "StandBy". The constructor builds all the widgets with the lock-screen ones
 * hidden, and load() then arranges them for the mode. A caller sets startLogo and unlock first,
 * then calls setFormType, which runs load() again. In the lock mode, a true result from unlock is
 * what accepts the dialog, while reject() and closeEvent() turn other ways out away.
 */
#include "startup/frmSplash.h"

#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace startup {

frmSplash::frmSplash(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("PhilHealth Claims"));
    // No close box: the lock screen is left only by signing in.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    // The stretches keep the contents in the middle when the lock screen covers the screen.
    layout->addStretch(1);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setMinimumSize(360, 120);
    imgLogo->setText(QStringLiteral("<h2>PhilHealth Claims</h2>"));
    layout->addWidget(imgLogo);

    lblLoad = new QLabel(loadingText(), this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    layout->addWidget(lblLoad);

    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setTextVisible(false);
    layout->addWidget(pb);

    lblLocked = new QLabel(QStringLiteral("The program is locked. Click UNLOCK and sign in to go on."), this);
    lblLocked->setObjectName(QStringLiteral("lblLocked"));
    lblLocked->setAlignment(Qt::AlignCenter);
    lblLocked->hide();
    layout->addWidget(lblLocked);

    cmdExit = new QPushButton(QStringLiteral("EXIT"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->hide();
    layout->addWidget(cmdExit, 0, Qt::AlignCenter);
    layout->addStretch(1);
    ui::connect(cmdExit, &QPushButton::clicked, this, &frmSplash::cmdExit_Click);

    // formType_ is still empty and startLogo false here, so this pass gives the start-up layout
    // without the picture.
    load();
}

void frmSplash::setFormType(const QString &type)
{
    formType_ = type;
    load();
}

void frmSplash::load()
{
    const bool standBy = formType_ == QLatin1String("StandBy");
    if (startLogo) {
        const QPixmap logo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("STARTLOGO.JPG")));
        // A missing or unreadable picture gives a null pixmap, and the text heading set in the
        // constructor stays.
        if (!logo.isNull())
            imgLogo->setPixmap(logo);
    }
    if (!standBy) {
        pb->setMinimum(0);
        pb->setMaximum(12);
        pb->setValue(0);
        return;
    }
    setWindowTitle(QStringLiteral("PhilHealth Claims - Locked"));
    lblLoad->hide();
    pb->hide();
    lblLocked->show();
    cmdExit->setText(QStringLiteral("UNLOCK"));
    cmdExit->show();
}

void frmSplash::cmdExit_Click()
{
    if (formType_ == QLatin1String("StandBy")) {
        // Calling an empty std::function throws, so with no unlock installed the click does
        // nothing.
        if (unlock && unlock())
            accept();
        return; // a failed sign-in keeps the lock screen
    }
    // EXIT after a failed start-up.
    done(QDialog::Rejected);
}

// While cmdExit is hidden the start-up is still running and Escape is dropped. The button itself
// ends the dialog through done(), which does not pass through this override.
void frmSplash::reject()
{
    // Escape neither leaves the lock screen nor skips the start-up.
    if (formType_ == QLatin1String("StandBy") || !cmdExit->isVisible())
        return;
    QDialog::reject();
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    if (formType_ == QLatin1String("StandBy") && result() != QDialog::Accepted) {
        event->ignore();
        return;
    }
    // The base handler calls reject() on a visible dialog and ignores the event if it stays open,
    // so closing during start-up is refused too.
    QDialog::closeEvent(event);
}

} // namespace startup
