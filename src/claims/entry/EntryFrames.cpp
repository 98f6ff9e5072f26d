/*
 * Builds three reusable parts of the claim entry screens (patient frame, member and employer
 * sections, print options) and moves their values to and from an EntryData. showValues writes the
 * plain values into the controls and collectValues reads them back; in the first two parts
 * applying_ is set meanwhile, so that filling a zip code does not overwrite the stored place. The
 * member sections also look up members and employers through ClaimLib. There member_ and employer_
 * remember what was last shown, so that an unknown number empties only boxes that still show the
 * former record. noteLoaded sets that starting point after a load, and boxesShowTheirRecords is
 * the check before a save.
 */
#include "claims/entry/EntryFrames.h"

#include "claims/entry/EntryWidgets.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ReadOnlyText.h"
#include "platform/ui/ScreenFit.h"
#include "shared/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace claims::entry {

using namespace widgets;

namespace {

// The label has no parent yet: the layout or box it is put into takes it over. An object name is
// set only when one is given, so plain captions stay unnamed.
QLabel *label(const QString &text, const QString &name = {})
{
    auto *l = new QLabel(text);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}


// The layout is installed on the box itself, so addWidget also makes the box the parent and owner
// of the widgets. Radio buttons given to one box thereby become siblings, and Qt lets just one of
// them be chosen at a time.
void fill(QGroupBox *box, std::initializer_list<QWidget *> ws)
{
    auto *l = new QHBoxLayout(box);
    l->setContentsMargins(6, 2, 6, 2);
    for (QWidget *w : ws)
        l->addWidget(w);
}

QGroupBox *group(const QString &title, const QString &name, std::initializer_list<QWidget *> ws)
{
    auto *box = named(new QGroupBox(title), name);
    fill(box, ws);
    return box;
}

// A typed zip code fills its place box when the zip-code library knows it; an emptied one
// empties it; an unknown one leaves it.
void connectZip(QLineEdit *zip, QLineEdit *place, const bool &applying)
{
    // textChanged also fires for a text set by code, so a zip code put in by a picker fills the
    // place like a typed one. The flag is captured by reference: it must be a member that lives as
    // long as the zip box, and it is read anew at each change. While it is set, the place stays as
    // the caller fills it.
    ui::connect(zip, &QLineEdit::textChanged, zip, [zip, place, &applying] {
        if (applying)
            return;
        if (zip->text().isEmpty())
            place->clear();
        else if (suite::PostalCodeLib().FindZipCode(zip->text()))
            place->setText(suite::PostalCodeLib().Place());
    });
}

// The note under the options naming what another record holds of the claim, and where it changes.
QString factsFollowNote(const EntryData &d)
{
    // Builds at most two sentences: one for the case type and the PTB answer together or for
    // either alone, one for the dates. With both computation flags and datesFollowRecord set and
    // an IdNum of "123B", the second sentence names the visit's record; "123" would name the
    // admission's. With no flag set the text is empty, and showFacts then hides the label.
    QStringList out;
    if (d.caseFollowsComputation && d.ptbFollowsComputation)
        out << QStringLiteral("The case type and the PTB answer are this claim's computation's: change them in the computation window.");
    else if (d.caseFollowsComputation)
        out << QStringLiteral("The case type is this claim's computation's: change it in the computation window.");
    else if (d.ptbFollowsComputation)
        out << QStringLiteral("The PTB answer is this claim's computation's: change it in the computation window.");
    // The dates' sentence stands apart from the chain above because the dates may follow their
    // record whether or not the computation holds the other facts.
    if (d.datesFollowRecord)
        out << (d.IdNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("The dates are the visit's record's.")
                                                            : QStringLiteral("The dates are the admission's record's."));
    return out.join(QLatin1Char(' '));
}

// The order of the two buttons must match their enum, since index 0 means the first: Male before
// Female, Yes before No.
void setTwoOptions(QRadioButton *first, QRadioButton *second, int index)
{
    setOption(std::array<QRadioButton *, 2>{first, second}, index);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Patient frame

EntryPatientFrame::EntryPatientFrame(const Options &options, QWidget *parent)
    : QGroupBox(QStringLiteral("&Patient Information"), parent), options_(options)
{
    // The controls are created whatever the options say, and the unwanted ones hidden further
    // down. That lets showValues, collectValues and showEnables use them without asking which
    // screen they are on.
    setObjectName(QStringLiteral("fraPatInfo"));
    auto *pg = new QGridLayout(this);
    pg->setContentsMargins(6, 2, 6, 4);
    pg->setVerticalSpacing(2);
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        txtPatInfo[i] = edit(idx("txtPatInfo", i));
    // The claim is the one the screen was opened on: its number is shown, not edited.
    txtPatInfo[PatInfo::AdmissionNo]->setReadOnly(true);
    // The captions stand in PatInfo order, first the eleven boxes, then the five captions without
    // a box in txtPatInfo. The loop below runs to CaptionCount, so a name added to PatInfo needs
    // its caption here at the same position.
    const char *captions[] = {"&Admission No.", "&Hospital No.", "&Last Name", "Street", "&Barangay", "&Zip Code", "Place",
                              "A&ge", "&First Name", "&Middle Name", "Patient PIN ", "T&ype", "Date Admi&tted",
                              "T&ime Admitted", "Days", "Date &Discharged"};
    for (int i = 0; i < PatInfo::CaptionCount; ++i)
        lblPatInfo[i] = label(QString::fromLatin1(captions[i]), idx("lblPatInfo", i));
    cmdFindZip = button(QStringLiteral("..."), QStringLiteral("cmdFindZip"));
    UpDownAge = named(new QSpinBox, QStringLiteral("UpDownAge"));
    // The box rests at 0 and serves only as a pair of arrows beside the age text. Its range has to
    // reach below and above 0, or one of the arrows would produce no change to react to.
    UpDownAge->setRange(-1000000, 1000000);
    UpDownAge->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDownAge->setMaximumWidth(20);
    // Without a focus policy the arrows stay out of the tab order, and a click on them leaves the
    // focus where it was.
    UpDownAge->setFocusPolicy(Qt::NoFocus);
    dtpAdm = dateEdit(QStringLiteral("dtpAdm"));
    dtpDcr = dateEdit(QStringLiteral("dtpDcr"));
    dpAdmTime = timeEdit(QStringLiteral("dpAdmTime"));
    dpDcrTime = timeEdit(QStringLiteral("dpDcrTime"));
    dpbdate_5 = dateEdit(QStringLiteral("dpbdate_5"));
    cmbType = named(new QComboBox, QStringLiteral("cmbType"));
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    // An editable combo can show a text that is not in its list, such as "NON-PHIC". The read-only
    // line edit keeps the clerk from typing one, and NoInsert keeps such a text from joining the
    // list.
    if (options.typeEditable) {
        cmbType->setEditable(true);
        cmbType->setInsertPolicy(QComboBox::NoInsert);
        cmbType->lineEdit()->setReadOnly(true);
    }
    chkFiled = named(new QCheckBox(QStringLiteral("Already Filed")), QStringLiteral("chkFiled"));
    txtDays = edit(QStringLiteral("txtDays"));
    // The days caption goes into this small frame beside its box, so the grid below does not place
    // it.
    Frame3 = group(QStringLiteral("   Conf."), QStringLiteral("Frame3"), {txtDays, lblPatInfo[PatInfo::DaysCaption]});

    // Alt with the underlined letter of a caption moves to its field.
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        lblPatInfo[i]->setBuddy(txtPatInfo[i]);
    // These captions have no box in txtPatInfo, so the loop above does not reach them and their
    // fields are named here.
    const std::pair<int, QWidget *> buddies[] = {{PatInfo::TypeCaption, cmbType},
                                                 {PatInfo::DateAdmittedCaption, dtpAdm},
                                                 {PatInfo::TimeAdmittedCaption, dpAdmTime},
                                                 {PatInfo::DaysCaption, txtDays},
                                                 {PatInfo::DateDischargedCaption, dtpDcr}};
    for (const auto &[i, field] : buddies)
        lblPatInfo[i]->setBuddy(field);
    // "Place" and the first "Patient PIN " caption have no place of their own on the screen.
    for (int i : {PatInfo::Place, PatInfo::OwnPin}) {
        // A label left out of the layout still needs a parent, so that it is deleted with the
        // frame and can never come up as a window of its own.
        lblPatInfo[i]->setParent(this);
        lblPatInfo[i]->hide();
    }

    int r = 0;
    pg->addWidget(lblPatInfo[PatInfo::AdmissionNo], r, 0);
    pg->addWidget(txtPatInfo[PatInfo::AdmissionNo], r, 1);
    pg->addWidget(lblPatInfo[PatInfo::HospitalNo], r, 2);
    pg->addWidget(txtPatInfo[PatInfo::HospitalNo], r, 3);
    if (options.ownPin) {
        // A second, unnamed label serves as the visible caption; lblPatInfo[OwnPin] was hidden
        // above and stays so.
        pg->addWidget(label(QStringLiteral("Patient PIN ")), r, 4);
        pg->addWidget(txtPatInfo[PatInfo::OwnPin], r, 5);
    } else {
        // The hidden box still takes part in showValues and collectValues, so a patient PIN that
        // came with the claim passes through a screen that does not show it.
        txtPatInfo[PatInfo::OwnPin]->setParent(this);
        txtPatInfo[PatInfo::OwnPin]->hide();
    }
    pg->addWidget(chkFiled, r, 6);
    ++r;
    pg->addWidget(lblPatInfo[PatInfo::LastName], r, 0);
    pg->addWidget(txtPatInfo[PatInfo::LastName], r, 1);
    pg->addWidget(lblPatInfo[PatInfo::FirstName], r, 2);
    pg->addWidget(txtPatInfo[PatInfo::FirstName], r, 3);
    pg->addWidget(lblPatInfo[PatInfo::MiddleName], r, 4);
    pg->addWidget(txtPatInfo[PatInfo::MiddleName], r, 5);
    ++r;
    pg->addWidget(lblPatInfo[PatInfo::Street], r, 0);
    pg->addWidget(txtPatInfo[PatInfo::Street], r, 1);
    pg->addWidget(lblPatInfo[PatInfo::Barangay], r, 2);
    pg->addWidget(txtPatInfo[PatInfo::Barangay], r, 3);
    pg->addWidget(lblPatInfo[PatInfo::ZipCode], r, 4);
    {
        // The zip code, its picker button and the place share one cell over two columns; the
        // stretch of 2 gives the place the spare width.
        auto *zip = new QHBoxLayout;
        zip->addWidget(txtPatInfo[PatInfo::ZipCode]);
        zip->addWidget(cmdFindZip);
        zip->addWidget(txtPatInfo[PatInfo::Place], 2);
        pg->addLayout(zip, r, 5, 1, 2);
    }
    ++r;
    pg->addWidget(lblPatInfo[PatInfo::Age], r, 0);
    {
        auto *age = new QHBoxLayout;
        age->addWidget(txtPatInfo[PatInfo::Age]);
        age->addWidget(UpDownAge);
        pg->addLayout(age, r, 1);
    }
    // Hidden after it was laid out, so the age box takes the whole cell. The age can then still be
    // typed.
    if (!options.ageArrows)
        UpDownAge->hide();
    pg->addWidget(lblPatInfo[PatInfo::TypeCaption], r, 2);
    pg->addWidget(cmbType, r, 3);
    if (options.birthDate) {
        pg->addWidget(label(QStringLiteral("Birth Date")), r, 4);
        pg->addWidget(dpbdate_5, r, 5);
    } else {
        // Kept as a hidden child like the PIN box above, but this frame's showValues and
        // collectValues pass no value through it.
        dpbdate_5->setParent(this);
        dpbdate_5->hide();
    }
    ++r;
    pg->addWidget(lblPatInfo[PatInfo::DateAdmittedCaption], r, 0);
    pg->addWidget(dtpAdm, r, 1);
    pg->addWidget(lblPatInfo[PatInfo::TimeAdmittedCaption], r, 2);
    pg->addWidget(dpAdmTime, r, 3);
    // Spans this row and the next, so it stands beside both the admission and the discharge line.
    pg->addWidget(Frame3, r, 4, 2, 1);
    ++r;
    pg->addWidget(lblPatInfo[PatInfo::DateDischargedCaption], r, 0);
    pg->addWidget(dtpDcr, r, 1);
    {
        QLabel *caption = label(QStringLiteral("Tim&e Discharged"));
        caption->setBuddy(dpDcrTime);
        pg->addWidget(caption, r, 2);
    }
    pg->addWidget(dpDcrTime, r, 3);
    ++r;

    // In these arrays a button's position is the option's index as EntryData stores it, so the
    // captions must keep the order of the enums: Discharged is 0 and Expired is 1.
    optCondition = {radio(QStringLiteral("Discharged"), idx("optCondition", 0)), radio(QStringLiteral("Expired"), idx("optCondition", 1))};
    optPatMale = radio(QStringLiteral("Male"), QStringLiteral("optPatMale"));
    optPatFemale = radio(QStringLiteral("Female"), QStringLiteral("optPatFemale"));
    // The caption of the first relation, index 0 or Relation::Self, is the screen's choice; the
    // other three are fixed.
    const QString rels[] = {options.noRelationCaption, QStringLiteral("Spouse"), QStringLiteral("Child"), QStringLiteral("Parent")};
    for (int i = 0; i < 4; ++i)
        optRel[i] = radio(rels[i], idx("optRel", i));
    const char *cases[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        optCase[i] = radio(QString::fromLatin1(cases[i]), idx("optCase", i));
    optPTBYes = radio(QStringLiteral("Yes"), QStringLiteral("optPTBYes"));
    optPTBNo = radio(QStringLiteral("No"), QStringLiteral("optPTBNo"));
    chkCashMeds = named(new QCheckBox(QStringLiteral("Cash Meds.")), QStringLiteral("chkCashMeds"));
    optPS = {radio(QStringLiteral("PAY"), idx("optPS", 0)), radio(QStringLiteral("SERVICE"), idx("optPS", 1))};
    fraCondition = group(QStringLiteral("&Condition"), QStringLiteral("fraCondition"), {optCondition[Condition::Discharged], optCondition[Condition::Expired]});
    fraPatSex = group(QStringLiteral("Sex"), QStringLiteral("fraPatSex"), {optPatMale, optPatFemale});
    fraRelationship = group(QStringLiteral("&Relationship"), QStringLiteral("fraRelationship"),
                            {optRel[Relation::Self], optRel[Relation::Spouse], optRel[Relation::Child], optRel[Relation::Parent]});
    fraCase = group(QStringLiteral("Cas&e"), QStringLiteral("fraCase"), {optCase[CaseType::A], optCase[CaseType::B], optCase[CaseType::C], optCase[CaseType::D]});
    fraPTB = group(QStringLiteral("&PTB"), QStringLiteral("fraPTB"), {optPTBYes, optPTBNo, chkCashMeds});
    fraPayOrService = group(QString(), QStringLiteral("fraPayOrService"), {optPS[PayOrService::Pay], optPS[PayOrService::Service]});
    // Stays hidden until showEnables is given an EntryData with fraPayOrServiceVisible set.
    fraPayOrService->hide();
    {
        auto *opts = new QHBoxLayout;
        for (QWidget *w : {static_cast<QWidget *>(fraCondition), static_cast<QWidget *>(fraPatSex), static_cast<QWidget *>(fraRelationship),
                           static_cast<QWidget *>(fraCase), static_cast<QWidget *>(fraPTB), static_cast<QWidget *>(fraPayOrService)})
            opts->addWidget(w);
        // The row of option groups spans columns 0 to 6, the full width of the grid; column 6 is
        // otherwise used just by the "Already Filed" box.
        pg->addLayout(opts, r, 0, 1, 7);
    }
    ++r;
    lblFactsFollow = named(new QLabel, QStringLiteral("lblFactsFollow"));
    lblFactsFollow->setWordWrap(true);
    // Hidden while empty, so that the row takes no height before showFacts has something to say.
    lblFactsFollow->hide();
    pg->addWidget(lblFactsFollow, r, 0, 1, 7);

    connectZip(txtPatInfo[PatInfo::ZipCode], txtPatInfo[PatInfo::Place], applying_);
    // Since the box rests at 0, the new value itself tells the direction: 1 for up, -1 for down.
    // It is put back to 0 at once, with applying_ set so that this second change is not taken for
    // a step. Without the reset, two clicks up and one down would leave 1, and the click down
    // would count as up.
    ui::connect(UpDownAge, &QSpinBox::valueChanged, this, [this](int v) {
        if (applying_)
            return;
        applying_ = true;
        UpDownAge->setValue(0);
        applying_ = false;
        stepAge(v);
    });
}

// The age box reads as the number its text starts with; down stops at 0, up has no limit.
void EntryPatientFrame::stepAge(int direction)
{
    // Only the sign of the direction counts, and the text is rewritten as a bare number. "3 mos"
    // stepped up becomes "4"; an empty box reads as 0, so up gives "1" and down gives "0".
    const int age = int(shared::val(txtPatInfo[PatInfo::Age]->text()));
    int next = age;
    if (direction < 0 && age > 0)
        next = age - 1;
    else if (direction > 0)
        next = age + 1;
    txtPatInfo[PatInfo::Age]->setText(QString::number(next));
}

// Fills the controls from the claim's values. What is enabled or visible is left to showEnables,
// which a screen can call on its own when only that has changed.
void EntryPatientFrame::showValues(const EntryData &d)
{
    // Set before the zip code is filled: its textChanged would otherwise look up the place and
    // could replace the one stored with the claim, or clear it for an empty zip code.
    applying_ = true;
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        txtPatInfo[i]->setText(d.txtPatInfo[i]);
    setDate(dtpAdm, d.dtpAdm.date());
    setDate(dtpDcr, d.dtpDcr.date());
    // A time edit ignores an invalid time and would go on showing the one of the claim before, so
    // a missing time is shown as midnight. collectValues then reads it back as 00:00, no longer as
    // missing.
    dpAdmTime->setTime(d.dpAdmTime.isValid() ? d.dpAdmTime : QTime(0, 0));
    dpDcrTime->setTime(d.dpDcrTime.isValid() ? d.dpDcrTime : QTime(0, 0));
    txtDays->setText(d.txtDays);
    setTwoOptions(optPatMale, optPatFemale, d.optPatSex);
    setOption(optRel, d.optRel);
    setOption(optCondition, d.optCondition);
    setOption(optCase, d.optCase);
    setTwoOptions(optPTBYes, optPTBNo, d.optPTB);
    chkCashMeds->setChecked(d.chkCashMeds);
    chkFiled->setChecked(d.chkFiled);
    // The list is refilled when its length differs from the combo's. This has to come before the
    // index is set, because an index beyond the items selects nothing.
    if (cmbType->count() != d.memberTypes.size()) {
        cmbType->clear();
        cmbType->addItems(d.memberTypes);
    }
    cmbType->setCurrentIndex(d.cmbTypeIndex);
    // Comes after setCurrentIndex, which puts the chosen item's text into the edit line. With
    // index -1 this is what makes "NON-PHIC" appear.
    if (options_.typeEditable)
        cmbType->setEditText(d.cmbTypeText);
    setOption(optPS, d.optPS);
    applying_ = false;
}

// Overwrites just the values this frame shows and leaves the rest of the EntryData alone. It
// should therefore be given the screen's current data, not an empty struct: the two dates below
// take their time part from it.
void EntryPatientFrame::collectValues(EntryData &d) const
{
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        d.txtPatInfo[i] = txtPatInfo[i]->text();
    // The date edit holds no time, so the time already in the value is kept; the time of admission
    // shown on the screen travels apart, in dpAdmTime. A value of 08:30 on the 3rd, with the date
    // changed to the 5th, becomes 08:30 on the 5th. An invalid time becomes midnight.
    d.dtpAdm = QDateTime(dateOf(dtpAdm), d.dtpAdm.time().isValid() ? d.dtpAdm.time() : QTime(0, 0));
    d.dpAdmTime = dpAdmTime->time();
    d.dtpDcr = QDateTime(dateOf(dtpDcr), d.dtpDcr.time().isValid() ? d.dtpDcr.time() : QTime(0, 0));
    d.dpDcrTime = dpDcrTime->time();
    d.txtDays = txtDays->text();
    // With neither button chosen the result is -1, which keeps "never asked" apart from Male,
    // whose index is 0.
    d.optPatSex = optPatFemale->isChecked() ? Sex::Female : optPatMale->isChecked() ? Sex::Male : -1;
    d.optRel = optionIndex(optRel);
    d.optCondition = optionIndex(optCondition);
    d.optCase = optionIndex(optCase);
    d.optPTB = optPTBNo->isChecked() ? YesNo::No : optPTBYes->isChecked() ? YesNo::Yes : -1;
    d.chkCashMeds = chkCashMeds->isChecked();
    d.chkFiled = chkFiled->isChecked();
    // Both are taken because the text can say what the index cannot: a patient who is no member
    // has index -1 and the text "NON-PHIC".
    d.cmbTypeIndex = cmbType->currentIndex();
    d.cmbTypeText = cmbType->currentText();
    d.optPS = optionIndex(optPS);
}

// Applies what the load decided about the controls. The case type, the PTB answer and the note go
// through showFacts, so that a caller for whom only those changed gets the same result.
void EntryPatientFrame::showEnables(const EntryData &d)
{
    dtpAdm->setEnabled(d.dtpAdmEnabled);
    dtpDcr->setEnabled(d.dtpDcrEnabled);
    dpAdmTime->setEnabled(d.dpAdmTimeEnabled);
    dpDcrTime->setEnabled(d.dpDcrTimeEnabled);
    fraCondition->setEnabled(d.fraConditionEnabled);
    showFacts(d);
    chkCashMeds->setVisible(d.chkCashMedsVisible);
    fraPayOrService->setVisible(d.fraPayOrServiceVisible);
}

void EntryPatientFrame::showFacts(const EntryData &d)
{
    // caseOpen combines two reasons for shutting the group: fraCaseEnabled being false, or the
    // case type following the computation. Either one is enough.
    fraCase->setEnabled(d.caseOpen());
    // The two buttons are disabled one by one and not through fraPTB, because the "Cash Meds." box
    // sits in the same group and must stay usable.
    optPTBYes->setEnabled(!d.ptbFollowsComputation);
    optPTBNo->setEnabled(!d.ptbFollowsComputation);
    lblFactsFollow->setText(factsFollowNote(d));
    // The text decides, not the flags, so a new sentence in factsFollowNote shows without a change
    // here.
    lblFactsFollow->setVisible(!lblFactsFollow->text().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Member tab sections

EntryMemberSections::EntryMemberSections(const Options &options)
{
    // The group boxes made in this constructor have no parent: they belong to a page once
    // placeStandard, or a window with its own arrangement, lays them out. The boxes and captions
    // of txtMember are spread over the member and the employer group.
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        txtMember[i] = edit(idx("txtMember", i));
    // In MemberInfo order: nine captions that share their index with a box, then two for referral
    // boxes. The loop below runs to CaptionCount, so the list must be as long as that.
    const char *mcaps[] = {"Last Name", "Street", "Barangay", "ZipCode", "Province", "Employer", "Address", "First Name",
                           "Middle Name", "Address : ", "Reason/s for Referral : "};
    for (int i = 0; i < MemberInfo::CaptionCount; ++i)
        lblMember[i] = label(QString::fromLatin1(mcaps[i]), idx("lblMember", i));
    // ReferringNameCaption is the same index as Place, so this replaces the "Province" set by the
    // loop. The place box itself therefore has no caption.
    lblMember[MemberInfo::ReferringNameCaption]->setText(QStringLiteral("Name of Referral HCI : "));

    fraMember = named(new QGroupBox(QStringLiteral("&Member Information")), QStringLiteral("fraMember"));
    txtMemNumber = edit(QStringLiteral("txtMemNumber"));
    lblMemNum = label(QStringLiteral("Philhealth #"), QStringLiteral("lblMemNum"));
    lblMemNum->setBuddy(txtMemNumber);
    // Each member box goes by its caption in a refusal (the place by what it shows).
    for (const int i : {MemberInfo::LastName, MemberInfo::Street, MemberInfo::Barangay, MemberInfo::ZipCode, MemberInfo::Employer,
                        MemberInfo::EmployerAddress, MemberInfo::FirstName, MemberInfo::MiddleName})
        lblMember[i]->setBuddy(txtMember[i]);
    // With its caption given to the referral name, the place has no label as buddy and gets its
    // name this way.
    txtMember[MemberInfo::Place]->setAccessibleName(QStringLiteral("Place of the zip code"));
    cmdMemberList = button(QStringLiteral("..."), QStringLiteral("cmdMemberList"));
    cmdMemFindZip = button(QStringLiteral("..."), QStringLiteral("cmdMemFindZip"));
    dtpBday = dateEdit(QStringLiteral("dtpBday"));
    txtBday = edit(QStringLiteral("txtBday"));
    // Never laid out, just kept as a hidden child. showValues writes it, and emptying the member's
    // birth date clears it too.
    txtBday->setParent(fraMember);
    txtBday->hide();
    lblTrackingNumber = label(QStringLiteral("Tracking Number"), QStringLiteral("lblTrackingNumber"));
    lblTrackingNumber->hide();
    {
        auto *l = new QGridLayout(fraMember);
        l->addWidget(lblMemNum, 0, 0);
        auto *num = new QHBoxLayout;
        num->addWidget(txtMemNumber);
        num->addWidget(cmdMemberList);
        l->addLayout(num, 0, 1);
        l->addWidget(label(QStringLiteral("Birthdate")), 0, 2);
        l->addWidget(dtpBday, 0, 3);
        l->addWidget(lblMember[MemberInfo::LastName], 1, 0);
        l->addWidget(txtMember[MemberInfo::LastName], 1, 1);
        l->addWidget(lblMember[MemberInfo::FirstName], 1, 2);
        l->addWidget(txtMember[MemberInfo::FirstName], 1, 3);
        l->addWidget(lblMember[MemberInfo::MiddleName], 2, 0);
        l->addWidget(txtMember[MemberInfo::MiddleName], 2, 1);
        if (options.memberSex) {
            // The two buttons exist only with this option, unlike the patient frame's controls,
            // which are created and hidden. Code that uses optPat has to test optPat[Sex::Male]
            // for null first, as the look-up and the save check do.
            optPat = {radio(QStringLiteral("Male"), idx("optPat", 0)), radio(QStringLiteral("Female"), idx("optPat", 1))};
            auto *sex = new QHBoxLayout;
            sex->addWidget(optPat[Sex::Male]);
            sex->addWidget(optPat[Sex::Female]);
            l->addLayout(sex, 2, 3);
        }
        l->addWidget(lblMember[MemberInfo::Street], 3, 0);
        l->addWidget(txtMember[MemberInfo::Street], 3, 1);
        l->addWidget(lblMember[MemberInfo::Barangay], 3, 2);
        l->addWidget(txtMember[MemberInfo::Barangay], 3, 3);
        l->addWidget(lblMember[MemberInfo::ZipCode], 4, 0);
        auto *zip = new QHBoxLayout;
        zip->addWidget(txtMember[MemberInfo::ZipCode]);
        zip->addWidget(cmdMemFindZip);
        l->addLayout(zip, 4, 1);
        l->addWidget(txtMember[MemberInfo::Place], 4, 2, 1, 2);
        l->addWidget(lblTrackingNumber, 5, 0);
        if (options.memberSex) {
            // Depends on the same option as the sex buttons, so code that uses BarCode must expect
            // it to be absent on the other screens.
            BarCode = label(QString(), QStringLiteral("BarCode"));
            l->addWidget(BarCode, 5, 1, 1, 3);
        }
    }
    optOptions = {radio(QStringLiteral("Employed"), idx("optOptions", 0)), radio(QStringLiteral("Pensioner"), idx("optOptions", 1)),
                  radio(QStringLiteral("Self Employed"), idx("optOptions", 2))};
    // Shown by showValues when fraTransVisible is set; the title and the caption of the third
    // option are replaced there as well.
    fraTrans = group(QStringLiteral("SSS -Transmittal Category"), QStringLiteral("fraTrans"), {optOptions[0], optOptions[1], optOptions[2]});
    fraTrans->hide();

    Frame1 = named(new QGroupBox(QStringLiteral("Update Admitting Medicare Type")), QStringLiteral("Frame1"));
    txtMedCode = edit(QStringLiteral("txtMedCode"));
    txtMedCode->setAccessibleName(QStringLiteral("Admitting Medicare Type"));
    txtMedDescription = edit(QStringLiteral("txtMedDescription"));
    txtMedDescription->setReadOnly(true);
    ui::showTextFromStart(txtMedDescription, "PHILHEALTH MEMBER");
    cmdHelp = button(QStringLiteral("..."), QStringLiteral("cmdHelp"));
    cmdUpdateMedicare = button(QStringLiteral("Update"), QStringLiteral("cmdUpdateMedicare"));
    {
        auto *l = new QHBoxLayout(Frame1);
        l->addWidget(txtMedCode);
        l->addWidget(cmdHelp);
        l->addWidget(txtMedDescription, 2);
        l->addWidget(cmdUpdateMedicare);
    }

    fraEmployer = named(new QGroupBox(QStringLiteral("&Employer Information")), QStringLiteral("fraEmployer"));
    txtEmplrNumber = edit(QStringLiteral("txtEmplrNumber"));
    cmdEmployerList = button(QStringLiteral("..."), QStringLiteral("cmdEmployerList"));
    {
        auto *l = new QGridLayout(fraEmployer);
        QLabel *number = label(QStringLiteral("Employer #"));
        number->setBuddy(txtEmplrNumber);
        l->addWidget(number, 0, 0);
        auto *n = new QHBoxLayout;
        n->addWidget(txtEmplrNumber);
        n->addWidget(cmdEmployerList);
        l->addLayout(n, 0, 1);
        // These captions and boxes come from the lblMember and txtMember arrays although they
        // stand in the employer group, so loops over the arrays reach both groups.
        l->addWidget(lblMember[MemberInfo::Employer], 1, 0);
        l->addWidget(txtMember[MemberInfo::Employer], 1, 1);
        l->addWidget(lblMember[MemberInfo::EmployerAddress], 2, 0);
        l->addWidget(txtMember[MemberInfo::EmployerAddress], 2, 1);
    }

    optDC = {radio(QStringLiteral("Pay to the Doctor"), idx("optDC", 0)), radio(QStringLiteral("Pay to the Chief"), idx("optDC", 1))};
    fraPayee = group(QString(), QStringLiteral("fraPayee"), {optDC[Payee::Doctor], optDC[Payee::Chief]});
    // Follows the same flag as the patient frame's PAY and SERVICE group, fraPayOrServiceVisible,
    // so the two appear together.
    fraPayee->hide();

    connectZip(txtMember[MemberInfo::ZipCode], txtMember[MemberInfo::Place], applying_);

    // The boxes a member or an employer shows, by their labels. The place follows the zip code.
    for (const auto &[i, name] : {std::pair{MemberInfo::LastName, "Last Name"}, {MemberInfo::FirstName, "First Name"},
                                  {MemberInfo::MiddleName, "Middle Name"}, {MemberInfo::Street, "Street"}, {MemberInfo::Barangay, "Barangay"},
                                  {MemberInfo::ZipCode, "ZipCode"}})
        member_.add(QString::fromLatin1(name), txtMember[i]);
    // An entry that is no plain text box brings its own reader and its own way of being emptied.
    // The ISO text makes the date comparable with what was shown earlier, and the hidden txtBday
    // is cleared along with it.
    member_.add({QStringLiteral("Birthdate"), dtpBday, [this] { return dateOf(dtpBday).toString(Qt::ISODate); },
                 [this] {
                     setDate(dtpBday, QDate());
                     txtBday->clear();
                 }});
    if (optPat[Sex::Male])
        member_.add({QStringLiteral("Sex"), optPat[Sex::Male], [this] {
                         // No choice reads as an empty text and not as "-1", so an unanswered sex
                         // counts as an empty box and not as a value.
                         const int sex = optionIndex(optPat);
                         return sex < 0 ? QString() : QString::number(sex);
                     },
                     [this] { setOption(optPat, -1); }});
    // The employer's number is part of what a member shows, so a new member does not inherit the
    // employer of the one before. It is no entry of employer_, because for an employer look-up the
    // number is the question, not the answer.
    member_.add({QStringLiteral("Employer #"), txtEmplrNumber, [this] { return txtEmplrNumber->text(); },
                 [this] {
                     txtEmplrNumber->clear();
                     // Emptying the box is not typing: with the flag left set,
                     // employerNumberToLookUp would ask for a look-up the next time the box is
                     // left.
                     txtEmplrNumber->setModified(false);
                     suite::ClaimLib().noteEmployerShown(QString());
                 }});
    // Name and address belong to both records. A new member number empties them together with the
    // member's details; a new employer number empties these two and leaves the member alone.
    for (ui::ShownRecord *record : {&member_, &employer_}) {
        record->add(QStringLiteral("Employer"), txtMember[MemberInfo::Employer]);
        record->add(QStringLiteral("Address"), txtMember[MemberInfo::EmployerAddress]);
    }
}

// The usual arrangement in two columns: member on top, below it the Medicare type beside the
// transmittal category, then the employer beside the payee. The stretch on the empty row 3 takes
// the spare height, so the groups stay at the top.
void EntryMemberSections::placeStandard(QGridLayout *page)
{
    page->addWidget(fraMember, 0, 0, 1, 2);
    page->addWidget(Frame1, 1, 0);
    page->addWidget(fraTrans, 1, 1);
    page->addWidget(fraEmployer, 2, 0);
    page->addWidget(fraPayee, 2, 1);
    page->setRowStretch(3, 1);
    // The referral captions belong to the screens that show referrals.
    for (int i : {int(MemberInfo::ReferringNameCaption), int(MemberInfo::ReferringAddressCaption), int(MemberInfo::ReferralReasonCaption)}) {
        // Given a parent so that fraMember owns them; a screen that shows referrals lays them out
        // itself.
        lblMember[i]->setParent(fraMember);
        lblMember[i]->hide();
    }
}

// Wires the number boxes and the picker buttons. The window is the context of the connections, so
// they end with it, and it is the parent of the pickers; the lambdas hold this object, which must
// live as long. The callbacks are asked at the moment of each event, so they may depend on what
// the screen then shows.
void EntryMemberSections::connectLookups(QWidget *window, std::function<bool()> patientIsMember, std::function<bool()> loading,
                                         std::function<QString()> typeCode)
{
    setPatientIsMember(std::move(patientIsMember));
    // editingFinished comes with Enter as well as with leaving the box, even if nothing was typed,
    // so memberNumberToLookUp decides whether there is anything to do. loading() is asked first:
    // that function drops the box's modified flag, which should not happen during a load.
    ui::connect(txtMemNumber, &QLineEdit::editingFinished, window, [this, loading] {
        if (!loading() && memberNumberToLookUp())
            lookUpMember();
    });
    ui::connect(cmdMemberList, &QPushButton::clicked, window, [this, window, typeCode] {
        const QString number = suite::MemberListLib().PickMember(QString(), typeCode(), window);
        // Nothing was picked: the number and the details stay as they are.
        if (number.isEmpty()) {
            cmdMemberList->setFocus();
            return;
        }
        // setText resets the modified flag, so the picked number does not count as typed when the
        // box is left later. The look-up is made directly, marked as coming from the picker.
        txtMemNumber->setText(number);
        lookUpMember(true);
    });
    ui::connect(txtEmplrNumber, &QLineEdit::editingFinished, window, [this, loading] {
        if (!loading() && employerNumberToLookUp())
            lookUpEmployer();
    });
    ui::connect(cmdEmployerList, &QPushButton::clicked, window, [this, window] {
        const QString number = suite::EmployerListLib().PickEmployer(window);
        if (number.isEmpty())
            return;
        txtEmplrNumber->setText(number);
        lookUpEmployer();
    });
    ui::connect(cmdMemFindZip, &QPushButton::clicked, window, [this, window] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(QString(), window);
        // Setting the text is enough: the connection made by connectZip finds the place for it.
        if (!zip.isEmpty())
            txtMember[MemberInfo::ZipCode]->setText(zip);
    });
}

namespace {

// The look-ups' messages on the entry screens.
const QString kTitle = QStringLiteral("Medicare");

} // namespace

// The look-up with its message. findMember only hands the notice back, which lets
// boxesShowTheirRecords join several into one message; callers that act on a single number use
// this one. The result tells whether the member was found, not whether boxes changed.
bool EntryMemberSections::lookUpMember(bool fromPicker)
{
    QString notice;
    const bool found = findMember(fromPicker, notice);
    if (!notice.isEmpty())
        ui::Prompt::message(notice, kTitle, ui::Prompt::Icon::Information);
    return found;
}

// Has three outcomes. A member found fills the boxes and returns true; a picked number that does
// not open changes no box; a typed one that does not open is treated as a new member, whose boxes
// may be emptied or, under Self, filled from the patient. Both failures return false, and the
// notice is set only when boxes were emptied or replaced.
bool EntryMemberSections::findMember(bool fromPicker, QString &notice)
{
    suite::ClaimMember &m = suite::ClaimLib().Member;
    const QString number = suite::memberNumberAsStored(txtMemNumber->text());
    // Opened as typed: a number kept apart for another record names that record.
    if (!m.Open(txtMemNumber->text())) {
        if (fromPicker)
            return false;
        // A new member: his number shown as it will be stored, his boxes the clerk's to fill.
        if (txtMemNumber->text() != number)
            txtMemNumber->setText(number);
        // The library is told which number the boxes now stand for. memberNumberToLookUp and
        // boxesShowTheirRecords later ask it, through showsMember, whether the number in the box
        // is the one shown.
        suite::ClaimLib().noteMemberShown(number);
        // Remembered for refuseNewMemberWithoutName, which lets no new member be saved without a
        // last name; a member found clears it again.
        newMember_ = number;
        // Another member's details never stay under the new number: the boxes that still show
        // the member shown before are emptied, and named; what the clerk typed for the new member
        // (before the number or after) stays. The patient who is the member keeps his own. A text
        // that is no member number is no new member: the save refuses it, the boxes stay.
        // Under Self the new number is the patient's: boxes still showing another member take the
        // patient's details.
        const QString typed = txtMemNumber->text().trimmed();
        // patientIsMember_ is a callback that may not have been set, in which case the patient
        // counts as not being the member.
        const bool self = patientIsMember_ && patientIsMember_();
        // An emptied number passes as well as a valid one: with no number at all, the former
        // member's details must not stay either.
        if (typed.isEmpty() || suite::isMemberNumber(typed, memberNumbers_)) {
            const QString why = typed.isEmpty() ? QStringLiteral("PhilHealth # is empty.") : QStringLiteral("PhilHealth # %1 is a new member.").arg(typed);
            // Has to be taken before the boxes are emptied or replaced, since the name is made
            // from the name boxes themselves.
            const QString whose = memberShownBefore();
            if (!self) {
                const ui::ShownRecord::Emptied emptied = member_.emptyStillShown();
                if (emptied.any())
                    notice = ui::emptiedNotice(why, whose, emptied);
            } else if (!memberIsPatient_ && !typed.isEmpty() && copyPatient_ && member_.anyStillShown()) {
                // Reached only under Self, with a number typed, a way to copy the patient, and
                // boxes that still show the former member without being the patient's already.
                // What the clerk has typed over is not replaced.
                const ui::ShownRecord::Emptied replaced = member_.replaceStillShown(copyPatient_);
                if (replaced.any())
                    notice = ui::replacedNotice(why, whose, QStringLiteral("the patient's details"), replaced);
                // Set even if nothing was replaced, so that correcting the number once more under
                // Self does not run the copy again.
                memberIsPatient_ = true;
            }
        }
        // The number is settled, so the clerk goes on with the new member's details. When
        // boxesShowTheirRecords made the look-up and boxes were emptied, it moves the focus on to
        // the last name after its message.
        dtpBday->setFocus();
        return false;
    }
    newMember_.clear();
    // The box takes the number as the record has it, which may be written differently from what
    // was typed.
    txtMemNumber->setText(m.MemberNumber);
    txtMember[MemberInfo::LastName]->setText(m.LastName);
    txtMember[MemberInfo::FirstName]->setText(m.FirstName);
    txtMember[MemberInfo::MiddleName]->setText(m.MiddleName);
    txtMember[MemberInfo::Street]->setText(m.Street);
    txtMember[MemberInfo::Barangay]->setText(m.Barangay);
    txtMember[MemberInfo::ZipCode]->setText(m.ZipCode);
    // Asked here too, although connectZip listens to the zip box: if the zip code is the same as
    // before, textChanged does not fire, and a place that had been altered would stay. A zip code
    // the library does not know leaves the place alone.
    if (suite::PostalCodeLib().FindZipCode(m.ZipCode))
        txtMember[MemberInfo::Place]->setText(suite::PostalCodeLib().Place());
    setDate(dtpBday, m.BirthDate);
    if (optPat[Sex::Male])
        setOption(optPat, sexOption(m.Sex)); // the stored sex; none when never asked
    // The employer comes with the opened member, so no look-up of its own is needed for these
    // three boxes.
    txtEmplrNumber->setText(m.Employer.EmployerNumber);
    txtMember[MemberInfo::Employer]->setText(m.Employer.Name);
    txtMember[MemberInfo::EmployerAddress]->setText(m.Employer.Address);
    // Must follow the last of the boxes: what they hold now is what a later look-up compares with
    // to tell shown details from typed ones. Both records are noted because the employer's boxes
    // were filled as well.
    member_.noteShown();
    employer_.noteShown();
    // Tells a later look-up under Self whether the boxes already stand for the patient, in which
    // case they are not replaced by his details.
    memberIsPatient_ = patientIsMember_ && patientIsMember_();
    return true;
}

// Names the former member in a notice from the three name boxes, with a general phrase to fall
// back on when they give no name.
QString EntryMemberSections::memberShownBefore() const
{
    return member_.shownName(txtMember[MemberInfo::LastName], txtMember[MemberInfo::FirstName], txtMember[MemberInfo::MiddleName],
                        QStringLiteral("the member shown before"));
}

QString EntryMemberSections::employerShownBefore() const
{
    return employer_.shownOr(txtMember[MemberInfo::Employer], QStringLiteral("the employer shown before"));
}

// The employer's counterpart of lookUpMember: findEmployer does the work and this shows its
// notice, if there is one.
bool EntryMemberSections::lookUpEmployer()
{
    QString notice;
    const bool found = findEmployer(notice);
    if (!notice.isEmpty())
        ui::Prompt::message(notice, kTitle, ui::Prompt::Icon::Information);
    return found;
}

// Fills the name and address of a known employer. For an unknown or empty number it empties these
// two where they still show the former employer, sets the notice if that changed a box, and
// returns false.
bool EntryMemberSections::findEmployer(QString &notice)
{
    suite::ClaimEmployer &e = suite::ClaimLib().Member.Employer;
    // The number is dealt with from here on, so leaving the box again does not repeat the look-up
    // on account of the earlier typing.
    txtEmplrNumber->setModified(false);
    // An empty number is never opened; it goes the way of a new employer, and the notice then says
    // that the number is empty.
    if (!txtEmplrNumber->text().isEmpty() && e.Open(txtEmplrNumber->text())) {
        txtEmplrNumber->setText(e.EmployerNumber);
        txtMember[MemberInfo::Employer]->setText(e.Name);
        txtMember[MemberInfo::EmployerAddress]->setText(e.Address);
        employer_.noteShown();
        return true;
    }
    // A new employer (or none): no other employer's name or address stays under its number; what
    // the clerk typed for it stays.
    suite::ClaimLib().noteEmployerShown(txtEmplrNumber->text().trimmed());
    // Taken while the name box still holds the former employer, before the next line empties it.
    const QString whose = employerShownBefore();
    const ui::ShownRecord::Emptied emptied = employer_.emptyStillShown();
    const QString number = txtEmplrNumber->text().trimmed();
    if (emptied.any())
        notice = ui::emptiedNotice(number.isEmpty() ? QStringLiteral("Employer # is empty.") : QStringLiteral("Employer # %1 is a new employer.").arg(number),
                                   whose, emptied);
    return false;
}

// Answers and at the same time uses up the modified flag, so it should be asked once for each time
// the box is left. A number just typed or just emptied gives true. So does an untyped one that the
// library does not have as shown, for instance one set by code; leaving an unchanged number that
// is shown gives false.
bool EntryMemberSections::memberNumberToLookUp()
{
    const bool typed = txtMemNumber->isModified();
    txtMemNumber->setModified(false);
    return typed || (!txtMemNumber->text().trimmed().isEmpty() && !suite::ClaimLib().showsMember(txtMemNumber->text()));
}

// Works like memberNumberToLookUp, flag included: a second call without typing in between depends
// on showsEmployer alone.
bool EntryMemberSections::employerNumberToLookUp()
{
    const bool typed = txtEmplrNumber->isModified();
    txtEmplrNumber->setModified(false);
    return typed || (!txtEmplrNumber->text().trimmed().isEmpty() && !suite::ClaimLib().showsEmployer(txtEmplrNumber->text()));
}

// The check before a save: true lets it go on. Numbers typed but not yet looked up are looked up
// now, and if that changes the details or empties boxes, the result is false so that the clerk
// sees them before they are stored. If nothing changes, refuseNewMemberWithoutName has the last
// word.
bool EntryMemberSections::boxesShowTheirRecords(const QString &title)
{
    // What the clerk checks: the details (a number only shown again in its stored form is no change).
    const auto state = [this] {
        // The details are joined into one text with a separator that nobody types. Without it,
        // "AB" followed by an empty box would equal "A" followed by "B", and a change between two
        // boxes could go unnoticed.
        QStringList parts{dateOf(dtpBday).toString(Qt::ISODate)};
        for (const QLineEdit *box : txtMember)
            parts << box->text();
        if (optPat[Sex::Male])
            parts << QString::number(optionIndex(optPat));
        return parts.join(QChar(0x1f));
    };
    // Must be taken before the look-ups below, which write into the same boxes.
    const QString before = state();
    QStringList looked, notices;
    bool memberEmptied = false;
    suite::ClaimLibrary &claim = suite::ClaimLib();
    if (!txtMemNumber->text().trimmed().isEmpty() && !claim.showsMember(txtMemNumber->text())) {
        looked << QStringLiteral("PhilHealth # %1").arg(txtMemNumber->text().trimmed());
        // Found nobody: the boxes that still show the member shown before are emptied, as leaving
        // the box empties them, and the save stops for the clerk to type the new member's details.
        QString notice;
        // The result is not needed: a found member shows as a difference in state(), and an
        // unknown one whose boxes were emptied or replaced leaves a notice.
        findMember(false, notice);
        if (!notice.isEmpty()) {
            notices << notice;
            memberEmptied = true;
        }
    }
    // Comes after the member, because a member found brings an employer number of his own. What is
    // tested here is the number that is in the box now, not the one that was there when the save
    // began.
    if (!txtEmplrNumber->text().trimmed().isEmpty() && !claim.showsEmployer(txtEmplrNumber->text())) {
        looked << QStringLiteral("Employer # %1").arg(txtEmplrNumber->text().trimmed());
        QString notice;
        findEmployer(notice);
        if (!notice.isEmpty())
            notices << notice;
    }
    // Nothing the clerk has seen is different, for example when the number was merely rewritten in
    // its stored form, so there is no reason to stop him here.
    if (state() == before && notices.isEmpty())
        return refuseNewMemberWithoutName(title);
    // Words the message for one number or two. With both it begins "PhilHealth # 1 and Employer #
    // 2 were typed and not looked up. They are looked up now"; with one it says "was" and "It is".
    QString text = QStringLiteral("%1 %2 typed and not looked up. %3 looked up now: check what the boxes show and save again.")
                       .arg(looked.join(QStringLiteral(" and ")), looked.size() > 1 ? QStringLiteral("were") : QStringLiteral("was"),
                            looked.size() > 1 ? QStringLiteral("They are") : QStringLiteral("It is"));
    for (const QString &notice : notices)
        text += QStringLiteral("\n\n") + notice;
    ui::Prompt::message(text, title, ui::Prompt::Icon::Information);
    // After the message, so that closing it leaves the clerk at the first of the details to type.
    if (memberEmptied)
        txtMember[MemberInfo::LastName]->setFocus();
    return false;
}

// To be called once the claim's values are in the boxes. Without it a look-up would have no
// starting point for telling the loaded member's details from those the clerk typed.
void EntryMemberSections::noteLoaded()
{
    member_.noteShown();
    employer_.noteShown();
    memberIsPatient_ = patientIsMember_ && patientIsMember_();
}

// For a caller that fills member boxes itself: the boxes changed inside fill count as showing the
// member, not as typed by the clerk.
void EntryMemberSections::showingMember(const std::function<void()> &fill) { member_.showing(fill); }

// Returns true unless all of these hold: the last member look-up ended with a new member, the
// patient is not the member, the box still holds that same number in its stored form, the number
// is valid, and the last name is blank. The comparison matters when the number was changed after
// the look-up, since the remembered one then no longer applies.
bool EntryMemberSections::refuseNewMemberWithoutName(const QString &title)
{
    // A member nobody has is stored as the boxes show him: never without his last name. (A text
    // that is no member number is refused by the save's own check of the number; the patient who
    // is the member is stored from the patient.)
    if (newMember_.isEmpty() || (patientIsMember_ && patientIsMember_()) || suite::memberNumberAsStored(txtMemNumber->text()) != newMember_ ||
        !suite::isMemberNumber(txtMemNumber->text(), memberNumbers_) ||
        !txtMember[MemberInfo::LastName]->text().trimmed().isEmpty())
        return true;
    ui::Prompt::message(QStringLiteral("PhilHealth # %1 is a new member: Last Name is a required field.").arg(txtMemNumber->text().trimmed()), title,
                        ui::Prompt::Icon::Information);
    txtMember[MemberInfo::LastName]->setFocus();
    return false;
}

void EntryMemberSections::showValues(const EntryData &d)
{
    // Keeps connectZip quiet, so the place shown is the one stored with the claim and not the
    // library's for that zip code.
    applying_ = true;
    // setText also resets the modified flag, so leaving the box after a load does not count as
    // typing.
    txtMemNumber->setText(d.txtMemNumber);
    // A box these values change shows the claim's member (employer) again.
    member_.showing([&] {
        // Nested because the employer's name and address are entries of both records, and each has
        // to take the change as shown.
        employer_.showing([&] {
            for (int i = 0; i < MemberInfo::BoxCount; ++i)
                txtMember[i]->setText(d.txtMember[i]);
            txtEmplrNumber->setText(d.txtEmplrNumber);
            setDate(dtpBday, d.dtpBday);
        });
    });
    txtBday->setText(d.txtBday);
    setOption(optOptions, d.optOptions);
    // The third option changes its wording with the claim, so its caption is a value of the
    // EntryData while its index stays 2.
    optOptions[TransmittalCategory::SelfEmployed]->setText(d.optOptions2Caption);
    fraTrans->setTitle(d.fraTransCaption);
    fraTrans->setVisible(d.fraTransVisible);
    txtMedCode->setText(d.txtMedCode);
    txtMedDescription->setText(d.txtMedDescription);
    setOption(optDC, d.optDC);
    fraPayee->setVisible(d.fraPayOrServiceVisible);
    applying_ = false;
}

// Reads back what the clerk can change, and the member number's caption. The member's sex is not
// carried here or in showValues, as EntryData has no field for it: its optPatSex is the patient's.
void EntryMemberSections::collectValues(EntryData &d) const
{
    d.txtMemNumber = txtMemNumber->text();
    // The ampersand that marks a shortcut letter is taken out, since the caption is used as plain
    // words in a refusal: "&Philhealth #" would become "Philhealth #". The label keeps its own
    // text, because text() returns a copy.
    d.memberNumberCaption = lblMemNum->text().remove(QLatin1Char('&'));
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        d.txtMember[i] = txtMember[i]->text();
    d.txtEmplrNumber = txtEmplrNumber->text();
    d.dtpBday = dateOf(dtpBday);
    d.optOptions = optionIndex(optOptions);
    d.txtMedCode = txtMedCode->text();
    d.txtMedDescription = txtMedDescription->text();
    d.optDC = optionIndex(optDC);
}

// ---------------------------------------------------------------------------------------------
// Print options

EntryPrintFrame::EntryPrintFrame(const Options &options, QWidget *parent) : QGroupBox(QStringLiteral("Print Option"), parent)
{
    // As in the patient frame, controls a screen does not want are created and then hidden, so
    // showValues and collectValues need not know the options.
    setObjectName(QStringLiteral("fraPrint"));
    chkHideDoctor = named(new QCheckBox(QStringLiteral("Hide Doctor")), QStringLiteral("chkHideDoctor"));
    // With three states the box can also be gray, which EntryData stores as 2.
    chkHideDoctor->setTristate(options.hideDoctorTristate);
    chkprintTrackingNumberForm2 = named(new QCheckBox(QStringLiteral("w/ Tracking Number")), QStringLiteral("chkprintTrackingNumberForm2"));
    optHemo = {radio(QStringLiteral("#1"), idx("optHemo", 0)), radio(QStringLiteral("#2"), idx("optHemo", 1)), radio(QStringLiteral("#3"), idx("optHemo", 2))};
    OptPrint = {radio(QStringLiteral("Pre-printed"), idx("OptPrint", 0)), radio(QStringLiteral("Printed"), idx("OptPrint", 1))};
    cmdPrint = button(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    Command3 = button(QStringLiteral("&Cancel"), QStringLiteral("Command3"));
    // Sheets and paper need a box each: all five buttons under one parent would be a single group,
    // and choosing a sheet would clear the choice of paper.
    auto *sheets = group(QString(), QStringLiteral("fraHemo"), {optHemo[FormSheet::First], optHemo[FormSheet::Second], optHemo[FormSheet::Third]});
    auto *forms = group(QString(), QStringLiteral("fraForms"), {OptPrint[FormPaper::PrePrinted], OptPrint[FormPaper::Printed]});
    auto *l = new QGridLayout(this);
    l->addWidget(chkHideDoctor, 0, 0);
    l->addWidget(chkprintTrackingNumberForm2, 0, 1);
    l->addWidget(sheets, 1, 0, 1, 2);
    l->addWidget(forms, 2, 0, 1, 2);
    l->addWidget(cmdPrint, 3, 0);
    l->addWidget(Command3, 3, 1);
    // The choice of paper and the two buttons below it remain on such a screen. The sheet keeps
    // its default there unless showValues sets another.
    if (!options.doctorAndSheets)
        for (QWidget *w : {static_cast<QWidget *>(chkHideDoctor), static_cast<QWidget *>(chkprintTrackingNumberForm2), static_cast<QWidget *>(sheets)})
            w->hide();
    // The same defaults as in a new EntryData, so the frame and the data agree even before
    // showValues is called.
    optHemo[FormSheet::First]->setChecked(true);
    OptPrint[FormPaper::Printed]->setChecked(true);
    // The frame starts hidden; the window brings it up when printing is asked for.
    hide();
}

void EntryPrintFrame::showValues(const EntryData &d)
{
    // 1 is ticked and 2 is gray; any other number shows the box cleared.
    chkHideDoctor->setCheckState(d.chkHideDoctor == 1 ? Qt::Checked : d.chkHideDoctor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    setOption(optHemo, d.optHemo);
    setOption(OptPrint, d.OptPrint);
    chkprintTrackingNumberForm2->setChecked(d.chkprintTrackingNumberForm2);
    chkprintTrackingNumberForm2->setEnabled(d.chkprintTrackingNumberForm2Enabled);
}

void EntryPrintFrame::collectValues(EntryData &d) const
{
    // The exact reverse of showValues. checkState is read because isChecked() is also true for a
    // gray box and would turn a stored 2 into 1.
    d.chkHideDoctor = chkHideDoctor->checkState() == Qt::Checked ? 1 : chkHideDoctor->checkState() == Qt::PartiallyChecked ? 2 : 0;
    d.optHemo = optionIndex(optHemo);
    d.OptPrint = optionIndex(OptPrint);
    d.chkprintTrackingNumberForm2 = chkprintTrackingNumberForm2->isChecked();
}

} // namespace claims::entry
