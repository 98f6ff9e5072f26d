// The process-wide state of the platform and shared libraries, and of the process itself, that
// tests change: put back around every test (support/ProcessState.h).
#include "support/ProcessState.h"

#include "platform/db/Connection.h"
#include "platform/db/NewRates.h"
#include "platform/db/Procedures.h"
#include "platform/report/ReportViewer.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/suite/PickerDialog.h"
#include "platform/suite/Suite.h"
#include "platform/suite/SuiteComponents.h"
#include "platform/suite/SuiteServices.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserStore.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/AccountWindows.h"
#include "shared/lookups/LookupValues.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QProcessEnvironment>
#include <QSettings>
#include <cstdio>
#include <gtest/gtest.h>
#include <ctime>

namespace testing_support {

namespace {

// A message that no test script answers fails the running test, naming it, and takes its default
// answer (an input box: Cancel) instead of waiting for a click that never comes.
ui::Prompt::Reply unattendedAnswer(const ui::Prompt::Request &r)
{
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "A message that no test script answers, answered with its default: \"" << r.title.toStdString() << "\" "
                      << r.text.toStdString();
    else
        std::fprintf(stderr, "A message that no test script answers, answered with its default: \"%s\" %s\n", qPrintable(r.title),
                     qPrintable(r.text));
    return ui::Prompt::Reply{r.input ? ui::Prompt::Answer::Cancel : r.defaultAnswer, {}};
}

// What the process held before the first test: the values that later ones are put back to.
struct Started {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString folder = QDir::currentPath();
    QLocale locale;
    QString organization = QCoreApplication::organizationName();
    QString application = QCoreApplication::applicationName();
    QString displayName = QGuiApplication::applicationDisplayName();
    QVariantMap settings = settingsNow();
    int passwordRounds = suite::UserStore::defaultRounds();
    db::ProcedureRegistry procedures = db::procedureRegistry();

    static QVariantMap settingsNow()
    {
        QSettings s;
        QVariantMap values;
        for (const QString &key : s.allKeys())
            values.insert(key, s.value(key));
        return values;
    }
};

const Started &started()
{
    static const Started s;
    return s;
}

void resetProcess()
{
    const Started &s = started();
    const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
    bool zoneChanged = false;
    for (const QString &name : now.keys()) {
        if (!s.environment.contains(name)) {
            qunsetenv(name.toLocal8Bit().constData());
            zoneChanged |= name == QLatin1String("TZ");
        }
    }
    for (const QString &name : s.environment.keys()) {
        const QString value = s.environment.value(name);
        if (!now.contains(name) || now.value(name) != value) {
            qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
            zoneChanged |= name == QLatin1String("TZ");
        }
    }
    if (zoneChanged)
        tzset();
    if (QDir::currentPath() != s.folder)
        QDir::setCurrent(s.folder);
    QLocale::setDefault(s.locale);
    QCoreApplication::setOrganizationName(s.organization);
    QCoreApplication::setApplicationName(s.application);
    QGuiApplication::setApplicationDisplayName(s.displayName);
    // The settings file is written only when a test changed it.
    if (Started::settingsNow() != s.settings) {
        QSettings settings;
        settings.clear();
        for (auto it = s.settings.begin(); it != s.settings.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void resetPlatformAndShared()
{
    resetProcess();

    // The prompt seam: no test's script, the unattended answers.
    ui::Prompt::setResponder({});
    ui::Prompt::setUnattendedResponder(&unattendedAnswer);
    ui::setStatusSink({});
    ui::setSavedSink({});
    ui::setStatusText(QString());
    ui::setCalculatorStarter({});

    // The printer and export seams.
    report::ReportViewer::setPrinterChooser({});
    report::ReportViewer::setDefaultPrinterName(QString());
    report::ReportViewer::setSaveFileChooser({});

    // The suite: its libraries (and what they cached), the signed-in user and its seams.
    suite::resetLibraries();
    suite::setActiveUser(nullptr);
    suite::SuiteClasses() = suite::SuiteServices{};
    suite::UserAccount::setSignIn({});
    suite::UserStore::setDefaultRounds(started().passwordRounds);
    suite::PickerDialog::setAutoResponder({});
    suite::EClaimsClient::setTransport({});
    suite::EClaims() = suite::EClaimsClient{};
    suite::clsCF4::setHandler({});
    suite::PatientResultsViewer::setHandler({});
    db::setDefaultConnection(nullptr);
    // The stored procedures: a fake a test registered gives way to the program's own.
    db::restoreProcedureRegistry(started().procedures);

    // The shared settings, session and look-ups.
    shared::hospital() = shared::HospitalSettings{};
    shared::session() = shared::Session{};
    shared::lookupContext() = shared::LookupContext{};
    shared::NewRates() = shared::clsNewRates{};
    for (QString *text : {&shared::PatientBirthDate, &shared::DischargeDate, &shared::PatientRelationship, &shared::ClaimRVSCode,
                          &shared::ClaimIllnessCode, &shared::PTBFlag, &shared::ClaimUserID, &shared::Form2SessionDates,
                          &shared::Form2PayServiceText, &shared::Form2PayeeText})
        text->clear();
    shared::ORAmount = QStringLiteral("0");
    for (shared::Money *amount : {&shared::PhysicianMedicarePF, &shared::SurgeonMedicarePF, &shared::AnesthesiologistMedicarePF,
                                  &shared::TotalMedicarePF, &shared::RateMaxDailyVisit, &shared::RateDailyVisit,
                                  &shared::RateSurgeonBelow500, &shared::RateSurgeonUp500, &shared::RateAnesBelow500,
                                  &shared::RateAnesUp500})
        *amount = shared::Money();
    frmPatientAccount::setPrintHandler({});
}

const ProcessStateReset registered(1, &resetPlatformAndShared);

} // namespace

} // namespace testing_support
