#include "claims/entry/EntryFrames.h"

#include "claims/entry/EntryWidgets.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace claims::entry {

using namespace widgets;

QPushButton *entryButton(const QString &text, const QString &name)
{
    auto *b = named(new QPushButton(text), name);
    b->setAutoDefault(false);
    return b;
}

QGroupBox *optionsFrame(const QString &title, const QString &name, std::initializer_list<QWidget *> items)
{
    auto *box = named(new QGroupBox(title), name);
    auto *l = new QHBoxLayout(box);
    l->setContentsMargins(6, 2, 6, 2);
    for (QWidget *w : items)
        l->addWidget(w);
    return box;
}

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

void showPlaceOfZip(QLineEdit *zip, QLineEdit *place)
{
    if (zip->text().isEmpty())
        place->clear();
    else if (suite::PostalCodeLib().FindZipCode(zip->text()))
        place->setText(suite::PostalCodeLib().Place());
}

// ---------------------------------------------------------------------------------------------
// Patient frame

PatientFrame::PatientFrame(const PatientFrameOptions &options, QWidget *parent) : QGroupBox(QStringLiteral("&Patient Information"), parent)
{
    setObjectName(QStringLiteral("fraPatInfo"));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(6, 2, 6, 4);
    g->setVerticalSpacing(2);
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        txtPatInfo[i] = edit(idx("txtPatInfo", i));
    txtPatInfo[PatInfo::OwnPin]->hide();
    txtPatInfo[PatInfo::Place]->setReadOnly(true);
    cmdFindZip = entryButton(QStringLiteral("..."), QStringLiteral("cmdFindZip"));
    dtpAdm = dateEdit(QStringLiteral("dtpAdm"));
    dtpDcr = dateEdit(QStringLiteral("dtpDcr"));
    dpAdmTime = timeEdit(QStringLiteral("dpAdmTime"));
    dpDcrTime = timeEdit(QStringLiteral("dpDcrTime"));
    cmbType = named(new QComboBox, QStringLiteral("cmbType"));
    txtDays = edit(QStringLiteral("txtDays"));
    Frame3 = named(new QGroupBox(QStringLiteral("   Conf.")), QStringLiteral("Frame3"));
    {
        auto *l = new QHBoxLayout(Frame3);
        l->setContentsMargins(6, 2, 6, 2);
        l->addWidget(txtDays);
        l->addWidget(buddyLabel(QStringLiteral("Days"), txtDays));
    }
    int r = 0;
    g->addWidget(buddyLabel(QStringLiteral("&Admission No."), txtPatInfo[PatInfo::AdmissionNo]), r, 0);
    g->addWidget(txtPatInfo[PatInfo::AdmissionNo], r, 1);
    g->addWidget(buddyLabel(QStringLiteral("&Hospital No."), txtPatInfo[PatInfo::HospitalNo]), r, 2);
    g->addWidget(txtPatInfo[PatInfo::HospitalNo], r, 3);
    ++r;
    g->addWidget(buddyLabel(QStringLiteral("&Last Name"), txtPatInfo[PatInfo::LastName]), r, 0);
    g->addWidget(txtPatInfo[PatInfo::LastName], r, 1);
    g->addWidget(buddyLabel(QStringLiteral("&First Name"), txtPatInfo[PatInfo::FirstName]), r, 2);
    g->addWidget(txtPatInfo[PatInfo::FirstName], r, 3);
    g->addWidget(buddyLabel(QStringLiteral("&Middle Name"), txtPatInfo[PatInfo::MiddleName]), r, 4);
    g->addWidget(txtPatInfo[PatInfo::MiddleName], r, 5);
    ++r;
    g->addWidget(buddyLabel(QStringLiteral("&Street"), txtPatInfo[PatInfo::Street]), r, 0);
    g->addWidget(txtPatInfo[PatInfo::Street], r, 1);
    g->addWidget(buddyLabel(QStringLiteral("&Barangay"), txtPatInfo[PatInfo::Barangay]), r, 2);
    g->addWidget(txtPatInfo[PatInfo::Barangay], r, 3);
    g->addWidget(buddyLabel(QStringLiteral("&Zip Code"), txtPatInfo[PatInfo::ZipCode]), r, 4);
    {
        auto *zip = new QHBoxLayout;
        zip->addWidget(txtPatInfo[PatInfo::ZipCode]);
        zip->addWidget(cmdFindZip);
        zip->addWidget(txtPatInfo[PatInfo::Place], 2);
        g->addLayout(zip, r, 5);
    }
    ++r;
    g->addWidget(buddyLabel(QStringLiteral("Date Admi&tted"), dtpAdm), r, 0);
    g->addWidget(dtpAdm, r, 1);
    g->addWidget(buddyLabel(QStringLiteral("T&ime Admitted"), dpAdmTime), r, 2);
    g->addWidget(dpAdmTime, r, 3);
    g->addWidget(buddyLabel(QStringLiteral("A&ge"), txtPatInfo[PatInfo::Age]), r, 4);
    g->addWidget(txtPatInfo[PatInfo::Age], r, 5);
    ++r;
    g->addWidget(buddyLabel(QStringLiteral("Date &Discharged"), dtpDcr), r, 0);
    g->addWidget(dtpDcr, r, 1);
    g->addWidget(buddyLabel(QStringLiteral("Tim&e Discharged"), dpDcrTime), r, 2);
    g->addWidget(dpDcrTime, r, 3);
    g->addWidget(buddyLabel(QStringLiteral("T&ype"), cmbType), r, 4);
    g->addWidget(cmbType, r, 5);
    ++r;

    optPatMale = radio(QStringLiteral("Male"), QStringLiteral("optPatMale"));
    optPatFemale = radio(QStringLiteral("Female"), QStringLiteral("optPatFemale"));
    const QString rels[] = {options.selfCaption, QStringLiteral("Spouse"), QStringLiteral("Child"), QStringLiteral("Parent")};
    for (int i = 0; i < 4; ++i)
        optRel[i] = radio(rels[i], idx("optRel", i));
    optCondition = {radio(QStringLiteral("Discharged"), idx("optCondition", 0)), radio(QStringLiteral("Expired"), idx("optCondition", 1))};
    const char *cases[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        optCase[i] = radio(QString::fromLatin1(cases[i]), idx("optCase", i));
    optPTBYes = radio(QStringLiteral("Yes"), QStringLiteral("optPTBYes"));
    optPTBNo = radio(QStringLiteral("No"), QStringLiteral("optPTBNo"));
    optPS = {radio(QStringLiteral("PAY"), idx("optPS", 0)), radio(QStringLiteral("SERVICE"), idx("optPS", 1))};
    optionRow = new QHBoxLayout;
    optionRow->addWidget(optionsFrame(QStringLiteral("Sex"), QStringLiteral("fraPatSex"), {optPatMale, optPatFemale}));
    auto *fraRelationship = optionsFrame(QStringLiteral("&Relationship"), QStringLiteral("fraRelationship"), {optRel[0], optRel[1], optRel[2], optRel[3]});
    optionRow->addWidget(fraRelationship);
    optionRow->addWidget(fraCondition = optionsFrame(QStringLiteral("&Condition"), QStringLiteral("fraCondition"), {optCondition[0], optCondition[1]}));
    optionRow->addWidget(fraCase = optionsFrame(QStringLiteral("Cas&e"), QStringLiteral("fraCase"), {optCase[0], optCase[1], optCase[2], optCase[3]}));
    optionRow->addWidget(optionsFrame(QStringLiteral("&PTB"), QStringLiteral("fraPTB"), {optPTBYes, optPTBNo}));
    optionRow->addWidget(fraPayOrService = optionsFrame(QString(), QStringLiteral("QELT_0"), {optPS[0], optPS[1]}));
    optionRow->addWidget(Frame3);
    fraPayOrService->hide();
    g->addLayout(optionRow, r, 0, 1, 6);

    for (QRadioButton *o : optRel)
        connect(o, &QRadioButton::clicked, this, &PatientFrame::relationshipClicked);
    ui::connect(txtPatInfo[PatInfo::ZipCode], &QLineEdit::textEdited, this, [this] { showPlaceOfZip(txtPatInfo[PatInfo::ZipCode], txtPatInfo[PatInfo::Place]); });
    ui::connect(cmdFindZip, &QPushButton::clicked, this, [this] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(txtPatInfo[PatInfo::ZipCode]->text().trimmed(), this);
        if (zip.isEmpty())
            return;
        txtPatInfo[PatInfo::ZipCode]->setText(zip);
        showPlaceOfZip(txtPatInfo[PatInfo::ZipCode], txtPatInfo[PatInfo::Place]);
    });
}

bool PatientFrame::selfChosen() const { return optRel[Relation::Self]->isChecked(); }

void PatientFrame::show(const EntryData &d)
{
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        txtPatInfo[i]->setText(d.txtPatInfo[i]);
    setDate(dtpAdm, d.dtpAdm.date());
    setDate(dtpDcr, d.dtpDcr.date());
    dpAdmTime->setTime(d.dpAdmTime.isValid() ? d.dpAdmTime : QTime(0, 0));
    dpDcrTime->setTime(d.dpDcrTime.isValid() ? d.dpDcrTime : QTime(0, 0));
    dtpAdm->setEnabled(d.dtpAdmEnabled);
    dtpDcr->setEnabled(d.dtpDcrEnabled);
    dpAdmTime->setEnabled(d.dpAdmTimeEnabled);
    dpDcrTime->setEnabled(d.dpDcrTimeEnabled);
    txtDays->setText(d.txtDays);
    setOption(std::array<QRadioButton *, 2>{optPatMale, optPatFemale}, d.optPatSex);
    setOption(optRel, d.optRel);
    setOption(optCondition, d.optCondition);
    fraCondition->setEnabled(d.fraConditionEnabled);
    setOption(optCase, d.optCase);
    fraCase->setEnabled(d.fraCaseEnabled);
    setOption(std::array<QRadioButton *, 2>{optPTBYes, optPTBNo}, d.optPTB);
    if (cmbType->count() != d.memberTypes.size()) {
        cmbType->clear();
        cmbType->addItems(d.memberTypes);
    }
    cmbType->setCurrentIndex(d.cmbTypeIndex);
    setOption(optPS, d.optPS);
    fraPayOrService->setVisible(d.fraPayOrServiceVisible);
}

void PatientFrame::collect(EntryData &d) const
{
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        d.txtPatInfo[i] = txtPatInfo[i]->text();
    d.dtpAdm = QDateTime(dateOf(dtpAdm), QTime(0, 0));
    d.dpAdmTime = dpAdmTime->time();
    d.dtpDcr = QDateTime(dateOf(dtpDcr), QTime(0, 0));
    d.dpDcrTime = dpDcrTime->time();
    d.txtDays = txtDays->text();
    d.optPatSex = optPatFemale->isChecked() ? Sex::Female : optPatMale->isChecked() ? Sex::Male : -1;
    d.optRel = optionIndex(optRel);
    d.optCondition = optionIndex(optCondition);
    d.optCase = optionIndex(optCase);
    d.optPTB = optPTBNo->isChecked() ? YesNo::No : optPTBYes->isChecked() ? YesNo::Yes : -1;
    d.cmbTypeIndex = cmbType->currentIndex();
    d.cmbTypeText = cmbType->currentText();
    d.optPS = optionIndex(optPS);
}

// ---------------------------------------------------------------------------------------------
// Member tab

MemberTab::MemberTab(const MemberTabOptions &options, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmMain_0"));
    auto *l = new QGridLayout(this);
    auto *fraMember = named(new QGroupBox(QStringLiteral("&Member Information")), QStringLiteral("fraMember"));
    txtMemNumber = edit(QStringLiteral("txtMemNumber"));
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        txtMember[i] = edit(idx("txtMember", i));
    txtMember[MemberInfo::Place]->setReadOnly(true);
    cmdMemberList = entryButton(QStringLiteral("..."), QStringLiteral("cmdMemberList"));
    cmdMemFindZip = entryButton(QStringLiteral("..."), QStringLiteral("cmdMemFindZip"));
    dtpBday = dateEdit(QStringLiteral("dtpBday"));
    {
        auto *g = new QGridLayout(fraMember);
        auto *number = new QHBoxLayout;
        number->addWidget(txtMemNumber);
        number->addWidget(cmdMemberList);
        g->addWidget(buddyLabel(QStringLiteral("Philhealth #"), txtMemNumber), 0, 0);
        g->addLayout(number, 0, 1);
        g->addWidget(buddyLabel(QStringLiteral("Birthdate"), dtpBday), 0, 2);
        g->addWidget(dtpBday, 0, 3);
        g->addWidget(buddyLabel(QStringLiteral("Last Name"), txtMember[MemberInfo::LastName]), 1, 0);
        g->addWidget(txtMember[MemberInfo::LastName], 1, 1);
        g->addWidget(buddyLabel(QStringLiteral("First Name"), txtMember[MemberInfo::FirstName]), 1, 2);
        g->addWidget(txtMember[MemberInfo::FirstName], 1, 3);
        g->addWidget(buddyLabel(QStringLiteral("Middle Name"), txtMember[MemberInfo::MiddleName]), 2, 0);
        g->addWidget(txtMember[MemberInfo::MiddleName], 2, 1);
        g->addWidget(buddyLabel(QStringLiteral("Street"), txtMember[MemberInfo::Street]), 2, 2);
        g->addWidget(txtMember[MemberInfo::Street], 2, 3);
        g->addWidget(buddyLabel(QStringLiteral("Barangay"), txtMember[MemberInfo::Barangay]), 3, 0);
        g->addWidget(txtMember[MemberInfo::Barangay], 3, 1);
        g->addWidget(buddyLabel(QStringLiteral("ZipCode"), txtMember[MemberInfo::ZipCode]), 3, 2);
        auto *zip = new QHBoxLayout;
        zip->addWidget(txtMember[MemberInfo::ZipCode]);
        zip->addWidget(cmdMemFindZip);
        zip->addWidget(txtMember[MemberInfo::Place], 2);
        g->addLayout(zip, 3, 3);
    }
    fraUpdate = named(new QGroupBox(QStringLiteral("Update Admitting Medicare Type")), QStringLiteral("Frame1"));
    txtMedCode = edit(QStringLiteral("txtMedCode"));
    txtMedCode->setMaximumWidth(60);
    cmdHelp = entryButton(QStringLiteral("..."), QStringLiteral("cmdHelp"));
    txtMedDescription = edit(QStringLiteral("txtMedDescription"));
    txtMedDescription->setReadOnly(true);
    cmdUpdateMedicare = entryButton(QStringLiteral("Update"), QStringLiteral("cmdUpdateMedicare"));
    {
        auto *h = new QHBoxLayout(fraUpdate);
        h->addWidget(txtMedCode);
        h->addWidget(cmdHelp);
        h->addWidget(txtMedDescription, 1);
        h->addWidget(cmdUpdateMedicare);
    }
    fraUpdate->setVisible(options.admittingTypeFrame);
    optOptions = {radio(QStringLiteral("Employed"), idx("optOptions", 0)), radio(QStringLiteral("Pensioner"), idx("optOptions", 1)),
                  radio(QStringLiteral("Self Employed"), idx("optOptions", 2))};
    fraTrans = optionsFrame(QStringLiteral("SSS -Transmittal Category"), QStringLiteral("fraTrans"), {optOptions[0], optOptions[1], optOptions[2]});
    fraTrans->hide();
    auto *fraEmployer = named(new QGroupBox(QStringLiteral("&Employer Information")), QStringLiteral("fraEmployer"));
    txtEmplrNumber = edit(QStringLiteral("txtEmplrNumber"));
    cmdEmployerList = entryButton(QStringLiteral("..."), QStringLiteral("cmdEmployerList"));
    {
        auto *g = new QGridLayout(fraEmployer);
        auto *number = new QHBoxLayout;
        number->addWidget(txtEmplrNumber);
        number->addWidget(cmdEmployerList);
        g->addWidget(buddyLabel(QStringLiteral("Employer #"), txtEmplrNumber), 0, 0);
        g->addLayout(number, 0, 1);
        g->addWidget(buddyLabel(QStringLiteral("Employer"), txtMember[MemberInfo::Employer]), 1, 0);
        g->addWidget(txtMember[MemberInfo::Employer], 1, 1);
        g->addWidget(buddyLabel(QStringLiteral("Address"), txtMember[MemberInfo::EmployerAddress]), 2, 0);
        g->addWidget(txtMember[MemberInfo::EmployerAddress], 2, 1);
    }
    optDC = {radio(QStringLiteral("Pay to the Doctor"), idx("optDC", 0)), radio(QStringLiteral("Pay to the Chief"), idx("optDC", 1))};
    fraPayee = named(new QGroupBox, QStringLiteral("QELT_1"));
    {
        auto *v = new QVBoxLayout(fraPayee);
        v->addWidget(optDC[0]);
        v->addWidget(optDC[1]);
    }
    fraPayee->hide();
    l->addWidget(fraMember, 0, 0, 1, 2);
    l->addWidget(fraUpdate, 1, 0);
    l->addWidget(fraTrans, 1, 1);
    l->addWidget(fraEmployer, 2, 0);
    l->addWidget(fraPayee, 2, 1);
    l->setRowStretch(3, 1);

    ui::connect(txtMember[MemberInfo::ZipCode], &QLineEdit::textEdited, this,
                [this] { showPlaceOfZip(txtMember[MemberInfo::ZipCode], txtMember[MemberInfo::Place]); });
    ui::connect(cmdMemFindZip, &QPushButton::clicked, this, [this] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(QString(), this);
        if (zip.isEmpty())
            return;
        txtMember[MemberInfo::ZipCode]->setText(zip);
        showPlaceOfZip(txtMember[MemberInfo::ZipCode], txtMember[MemberInfo::Place]);
    });
    ui::connect(txtEmplrNumber, &QLineEdit::editingFinished, this, [this] {
        if (txtEmplrNumber->isModified()) {
            txtEmplrNumber->setModified(false);
            employerLookup();
        }
    });
    ui::connect(cmdEmployerList, &QPushButton::clicked, this, [this] {
        const QString number = suite::EmployerListLib().PickEmployer(this);
        if (number.isEmpty())
            return;
        txtEmplrNumber->setText(number);
        employerLookup();
    });
}

void MemberTab::memberLookup(bool patientIsMember)
{
    suite::ClaimMember &m = suite::ClaimLib().Member;
    if (!m.Open(txtMemNumber->text())) {
        if (!patientIsMember)
            for (int i = MemberInfo::LastName; i <= MemberInfo::Place; ++i)
                txtMember[i]->clear();
        dtpBday->setFocus();
        return;
    }
    txtMemNumber->setText(m.MemberNumber);
    txtMember[MemberInfo::LastName]->setText(m.LastName);
    txtMember[MemberInfo::FirstName]->setText(m.FirstName);
    txtMember[MemberInfo::MiddleName]->setText(m.MiddleName);
    txtMember[MemberInfo::Street]->setText(m.Street);
    txtMember[MemberInfo::Barangay]->setText(m.Barangay);
    txtMember[MemberInfo::ZipCode]->setText(m.ZipCode);
    txtMember[MemberInfo::Place]->setText(m.Place());
    setDate(dtpBday, m.BirthDate);
    txtEmplrNumber->setText(m.Employer.EmployerNumber);
    txtMember[MemberInfo::Employer]->setText(m.Employer.Name);
    txtMember[MemberInfo::EmployerAddress]->setText(m.Employer.Address);
}

void MemberTab::employerLookup()
{
    suite::ClaimEmployer &e = suite::ClaimLib().Member.Employer;
    if (!txtEmplrNumber->text().isEmpty() && e.Open(txtEmplrNumber->text())) {
        txtEmplrNumber->setText(e.EmployerNumber);
        txtMember[MemberInfo::Employer]->setText(e.Name);
        txtMember[MemberInfo::EmployerAddress]->setText(e.Address);
    } else {
        txtMember[MemberInfo::Employer]->clear();
        txtMember[MemberInfo::EmployerAddress]->clear();
    }
}

void MemberTab::show(const EntryData &d)
{
    txtMemNumber->setText(d.txtMemNumber);
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        txtMember[i]->setText(d.txtMember[i]);
    txtEmplrNumber->setText(d.txtEmplrNumber);
    setDate(dtpBday, d.dtpBday);
    setOption(optOptions, d.optOptions);
    optOptions[TransmittalCategory::SelfEmployed]->setText(d.optOptions2Caption);
    fraTrans->setTitle(d.fraTransCaption);
    fraTrans->setVisible(d.fraTransVisible);
    txtMedCode->setText(d.txtMedCode);
    txtMedDescription->setText(d.txtMedDescription);
    setOption(optDC, d.optDC);
    fraPayee->setVisible(d.fraPayOrServiceVisible);
}

void MemberTab::collect(EntryData &d) const
{
    d.txtMemNumber = txtMemNumber->text();
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        d.txtMember[i] = txtMember[i]->text();
    d.txtEmplrNumber = txtEmplrNumber->text();
    d.dtpBday = dateOf(dtpBday);
    d.optOptions = optionIndex(optOptions);
    d.txtMedCode = txtMedCode->text();
    d.txtMedDescription = txtMedDescription->text();
    d.optDC = optionIndex(optDC);
}

} // namespace claims::entry
