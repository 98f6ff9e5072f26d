// The maternity care package screen: its controls, the record copied to and from them, the
// upper-case and Enter rules of its text boxes.
#include "claims/entry/maternity/frmMaternity.h"

#include "claims/entry/EntryWidgets.h"

#include "platform/db/Connection.h"
#include "platform/db/Digits.h"
#include "platform/suite/Suite.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/TypedInput.h"
#include "reports/viewer/frmView2.h"
#include "shared/Numbers.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"
#include "shared/lookups/PatientLookups.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>

using claims::entry::MaternityRecord;
using claims::entry::widgets::idx;
using claims::entry::widgets::named;

namespace {

// Longest text, in characters, for the line boxes and for the admitting diagnosis, which has to
// cut its text itself.
constexpr int kMaxText = 5000;

// Everything typed into the screen's boxes is upper case, its digits ASCII; a box that is an item
// of a ";" list refuses the ";" itself (typed or pasted), since the stored list has no escape for it.
class UpperCaseValidator : public QValidator {
public:
    UpperCaseValidator(bool listItem, QObject *parent) : QValidator(parent), listItem_(listItem) {}
    // Never answers Intermediate: a change is taken whole or refused whole, so pasting "A;B" into
    // a list box leaves it as it was. The ";" test comes first, before the input is altered.
    State validate(QString &input, int &pos) const override
    {
        if (listItem_ && !MaternityRecord::fitsList(input))
            return Invalid;
        ui::takeAsciiDigits(input, pos);
        input = input.toUpper();
        return Acceptable;
    }

private:
    bool listItem_;
};

// A date nobody entered shows blank and stays no date.
QDateEdit *datePicker(const QString &name) { return claims::entry::widgets::dateEdit(name); }

// A caption the box is named by (a refusal about the box quotes it).
QLabel *buddyLabel(const QString &caption, QWidget *box)
{
    auto *label = new QLabel(caption);
    label->setBuddy(box);
    return label;
}

// A time nobody entered shows blank and stays no time.
ui::TimeBox *timePicker(const QString &name) { return named(new ui::TimeBox(QStringLiteral("hh:mm AP")), name); }

// These are the stored digits, not Qt's own numbers: Qt counts PartiallyChecked as 1 and Checked
// as 2, so a plain cast would swap ticked and greyed.
int stateOf(const QCheckBox *c) { return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0; }

// The reverse of stateOf; a value other than 1 or 2 clears the box.
void setState(QCheckBox *c, int v) { c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked); }

} // namespace

// Builds the window but loads no record: that is left to Form_Load, so idNum_ can be set after
// construction. The default database connection is dereferenced here and must exist before the
// form is made.
frmMaternity::frmMaternity(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMaternity"));
    setWindowTitle(QStringLiteral("Maternity Care Package"));
    entry_ = std::make_unique<claims::entry::MaternityEntry>(*db::defaultConnection());
    // The hooks give the entry object its dialogs, with this form as their parent. They capture
    // the form itself, so they must not be called once it is gone.
    entry_->hooks().verifyUser = [this](const QString &remarks) { frmTransaction_UserValidation::Validate(remarks, this); };
    // exec() blocks until the report window is closed, so the caller of the hook goes on only
    // then.
    entry_->hooks().showReport = [this](const QString &idNum) {
        reports::frmView2 view(this);
        view.WhatReport = 4;
        view.IdNum = idNum;
        view.exec();
    };
    buildUi();
    ui::resizeWithinScreen(this, QSize(900, 600));
    // The first function tells whether the controls already belong to idNum_, the second loads
    // them. Comparing loadedId_ as well as loaded_ matters when the same form is given another id:
    // the flag alone would pass the earlier patient's record as current.
    ui::loadOnShow(this, QStringLiteral("Maternity Care Package"), [this] { return loaded_ && loadedId_ == idNum_; }, [this] { Form_Load(); });
}

frmMaternity::~frmMaternity() = default;

// Makes the plain line boxes of all four tabs. listItem has to be true for a box whose text
// record() puts into one of the record's arrays, since those are stored as ";" lists. The
// validator is a child of the box and goes with it; the event filter is what gives the box its
// Enter rule.
QLineEdit *frmMaternity::textBox(const QString &name, bool listItem)
{
    auto *e = named(new QLineEdit, name);
    e->setMaxLength(kMaxText);
    e->setValidator(new UpperCaseValidator(listItem, e));
    e->installEventFilter(this);
    return e;
}

// The tab builders create the controls that the later steps use, so setTabOrder, which goes
// through nearly all of their pointers, has to come last.
void frmMaternity::buildUi()
{
    auto *root = new QVBoxLayout(this);
    auto *header = named(new QGroupBox(QStringLiteral("Patient Information")), QStringLiteral("fraPatInfo"));
    auto *h = new QGridLayout(header);
    // The index is shared with lblPatInfo and fillHeader: 0 name, 1 admission, 2 discharge, 3
    // number. The grid places them in another order, with 0 and 3 in the first row and 1 and 2 in
    // the second.
    const char *captions[] = {"Name", "Admission Date", "Discharge Date", "Adm. #"};
    for (int i = 0; i < 4; ++i) {
        lblPatInfo[i] = named(new QLabel, idx("lblPatInfo", i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        lblPatInfo[i]->setMinimumWidth(i == 0 ? 320 : 140);
    }
    h->addWidget(new QLabel(QString::fromLatin1(captions[0])), 0, 0);
    h->addWidget(lblPatInfo[0], 0, 1);
    h->addWidget(new QLabel(QString::fromLatin1(captions[3])), 0, 2);
    h->addWidget(lblPatInfo[3], 0, 3);
    h->addWidget(new QLabel(QString::fromLatin1(captions[1])), 1, 0);
    h->addWidget(lblPatInfo[1], 1, 1);
    h->addWidget(new QLabel(QString::fromLatin1(captions[2])), 1, 2);
    h->addWidget(lblPatInfo[2], 1, 3);
    root->addWidget(header);

    SSTab1 = named(new QTabWidget, QStringLiteral("SSTab1"));
    SSTab1->addTab(buildPrenatalTab(), QStringLiteral("PRENATAL CONSULTATION"));
    SSTab1->addTab(buildFollowUpTab(), QStringLiteral("PRENATAL CONSULTATION II"));
    SSTab1->addTab(buildDeliveryTab(), QStringLiteral("DELIVERY OUTCOME"));
    SSTab1->addTab(buildPostpartumTab(), QStringLiteral("POSTPARTUM CARE"));
    root->addWidget(SSTab1, 1);

    cmdSave = named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Save And Print"));
    cmdExit = named(new QPushButton(QStringLiteral("E&xit")), QStringLiteral("cmdExit"));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    // Push buttons in a QDialog are auto-default, so an Enter that the focused control leaves
    // alone could press one. eventFilter takes Enter only in the boxes it is installed on, so both
    // buttons opt out here.
    cmdSave->setAutoDefault(false);
    cmdExit->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmMaternity::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMaternity::cmdExit_Click);
    typed_ = new ui::TypedWork(this, QStringLiteral("the maternity record"));
    setTabOrder();
}

// Builds the first tab top to bottom with r as the next free grid row. r goes up only with the
// last widget of a row, which is how the LMP date and the age of menarche share one.
QWidget *frmMaternity::buildPrenatalTab()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    dtpPrenatalDate = datePicker(QStringLiteral("dtpPrenatalDate"));
    chkVitalSigns = named(new QCheckBox(QStringLiteral("a. Vital signs are normal")), QStringLiteral("chkVitalSigns"));
    chkAscertain = named(new QCheckBox(QStringLiteral("b. Ascertain the present Pregnancy is low-Risk")), QStringLiteral("chkAscertain"));
    dtpLMPDate = datePicker(QStringLiteral("dtpLMPDate"));
    txtMenarcheAge = textBox(QStringLiteral("txtMenarcheAge"), false);
    int r = 0;
    g->addWidget(buddyLabel(QStringLiteral("1. Initial Prenatal Consultation"), dtpPrenatalDate), r, 0);
    g->addWidget(dtpPrenatalDate, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("2. Clinical History and Physical Examiniation")), r++, 0, 1, 4);
    g->addWidget(chkVitalSigns, r++, 0, 1, 2);
    g->addWidget(chkAscertain, r++, 0, 1, 2);
    g->addWidget(buddyLabel(QStringLiteral("c. Menstrual History    LMP"), dtpLMPDate), r, 0);
    g->addWidget(dtpLMPDate, r, 1);
    g->addWidget(buddyLabel(QStringLiteral("Age of Menarche"), txtMenarcheAge), r, 2);
    g->addWidget(txtMenarcheAge, r++, 3);
    {
        auto *line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("d. Obstetric History   G")));
        // after[i] is the caption that follows box i, so the line reads G [] P [] ( [T] , [P] ,
        // [A] , [L] ). under[i] is the hint inside the box; it is empty for the first two, whose
        // letters already stand before them.
        const char *after[] = {"P", "(", ",", ",", ",", ")"};
        const char *under[] = {"", "", "T", "P", "A", "L"};
        // Each box is named by its letter (a refusal says which): the captions between the boxes
        // are punctuation, and P stands for two of them.
        const char *names[] = {"Obstetric History G (gravida)", "Obstetric History P (para)", "Obstetric History T (term)",
                               "Obstetric History P (preterm)", "Obstetric History A (abortion)", "Obstetric History L (living)"};
        for (int i = 0; i < 6; ++i) {
            txtObstetricHist[i] = textBox(idx("txtObstetricHist", i), true);
            txtObstetricHist[i]->setAccessibleName(QString::fromLatin1(names[i]));
            txtObstetricHist[i]->setMaximumWidth(44);
            txtObstetricHist[i]->setToolTip(QString::fromLatin1(under[i]));
            line->addWidget(txtObstetricHist[i]);
            line->addWidget(new QLabel(QString::fromLatin1(after[i]) + (under[i][0] ? QStringLiteral(" ") : QString())));
            if (under[i][0])
                txtObstetricHist[i]->setPlaceholderText(QString::fromLatin1(under[i]));
        }
        line->addStretch(1);
        g->addLayout(line, r++, 0, 1, 4);
    }
    auto *risks = named(new QGroupBox(QStringLiteral("3. Obstetric risk factors")), QStringLiteral("fraObstetric"));
    {
        // The position of a caption is its position in the stored tick string: "c. Myoma uteri" is
        // the third digit. Reordering or inserting captions would change what records already
        // saved say.
        const char *t[] = {"a. Multiple pregnancy", "b. Ovarian cyst", "c. Myoma uteri", "d. Placenta previa", "e. History of 3 miscarriages",
                           "f. History of stillbirth", "g. History of pre-eclampsia", "h. History of eclampsia", "i. Premature contraction"};
        auto *rl = new QGridLayout(risks);
        rl->setVerticalSpacing(0);
        for (int i = 0; i < 9; ++i) {
            chkObstetric[i] = named(new QCheckBox(QString::fromLatin1(t[i])), idx("chkObstetric", i));
            // Fills downwards, three to a column: box 4 ("e.") lands in row 1, column 1.
            rl->addWidget(chkObstetric[i], i % 3, i / 3);
        }
    }
    g->addWidget(risks, r++, 0, 1, 4);
    auto *medSurg = named(new QGroupBox(QStringLiteral("4. Medical/Surgical risk factors")), QStringLiteral("fraMedSurg"));
    {
        // Order is storage order here too. Items g to i read the same as in the obstetric group,
        // yet they are separate boxes stored in a separate column. With eleven boxes the fourth
        // column holds only j and k.
        const char *t[] = {"a. Hypertension", "b. Heart Disease", "c. Diabetes", "d. Thyroid Disorder", "e. Obesity", "f. Moderate to severe asthma",
                           "g. History of pre-eclampsia", "h. History of eclampsia", "i. Premature contraction",
                           "j. History of previous cesarian section", "k. History of uterine myomectomy"};
        auto *ml = new QGridLayout(medSurg);
        ml->setVerticalSpacing(0);
        for (int i = 0; i < 11; ++i) {
            chkMedSurg[i] = named(new QCheckBox(QString::fromLatin1(t[i])), idx("chkMedSurg", i));
            ml->addWidget(chkMedSurg[i], i % 3, i / 3);
        }
    }
    g->addWidget(medSurg, r++, 0, 1, 4);
    // A QPlainTextEdit takes no validator and has no maximum length, so the upper-case rule and
    // the limit are applied in the textChanged handler below. Tab is set to leave the box, and the
    // event filter keeps Enter from breaking the line.
    txtAdmDiagnosis = named(new QPlainTextEdit, QStringLiteral("txtAdmDiagnosis"));
    txtAdmDiagnosis->setMaximumHeight(48);
    txtAdmDiagnosis->setTabChangesFocus(true);
    txtAdmDiagnosis->installEventFilter(this);
    // setPlainText below emits textChanged again; that second call finds the text already
    // converted and returns, which ends the recursion. The early return also spares the cursor and
    // the undo history, both of which setPlainText resets.
    connect(txtAdmDiagnosis, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtAdmDiagnosis->toPlainText();
        const QString upper = t.toUpper().left(kMaxText);
        if (upper == t)
            return;
        QTextCursor c = txtAdmDiagnosis->textCursor();
        const int pos = c.position();
        txtAdmDiagnosis->setPlainText(upper);
        c = txtAdmDiagnosis->textCursor();
        // The cut may have shortened the text: a cursor at 5003 after a long paste goes back to
        // 5000, as a position past the end is not valid.
        c.setPosition(qMin(pos, int(upper.size())));
        txtAdmDiagnosis->setTextCursor(c);
    });
    g->addWidget(new QLabel(QStringLiteral("5. Admitting Diagnosis")), r, 0);
    g->addWidget(txtAdmDiagnosis, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("6. Delivery Plan")), r++, 0);
    // Index and button id are the record's benefitsAvailment, 0 for Yes and 1 for No. The stored
    // digits run the other way and are made in the record, not here.
    optYesNo = {named(new QRadioButton(QStringLiteral("Yes")), idx("optYesNo", 0)), named(new QRadioButton(QStringLiteral("No")), idx("optYesNo", 1))};
    // showRecord reaches this group through the buttons to clear both of them, so the two must
    // stay in an explicit group.
    auto *yesNo = new QButtonGroup(this);
    yesNo->addButton(optYesNo[0], 0);
    yesNo->addButton(optYesNo[1], 1);
    {
        auto *line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("a. Orientation to MCP/Availment of Benefits")));
        line->addWidget(optYesNo[0]);
        line->addWidget(optYesNo[1]);
        line->addStretch(1);
        g->addLayout(line, r++, 0, 1, 4);
    }
    dtpExpectedDeliveryDate = datePicker(QStringLiteral("dtpExpectedDeliveryDate"));
    g->addWidget(buddyLabel(QStringLiteral("b. Expected Date of delivery"), dtpExpectedDeliveryDate), r, 0);
    g->addWidget(dtpExpectedDeliveryDate, r++, 1);
    // r is now one past the last row used; this empty row takes the spare height and keeps the
    // controls together at the top.
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
    return page;
}

// Builds the grid from a table: one line per measure, one column per consultation. Column 0 holds
// the captions, so box i sits in column i + 1.
QWidget *frmMaternity::buildFollowUpTab()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *frame = named(new QGroupBox(QStringLiteral("Follow-up Prenatal Consultation")), QStringLiteral("fraFollowUp"));
    auto *g = new QGridLayout(frame);
    g->setHorizontalSpacing(3);
    g->addWidget(new QLabel(QStringLiteral("a. Prenatal Consultation No.")), 0, 0);
    for (int i = 0; i < MaternityRecord::kVisits; ++i) {
        // The first consultation has its date on the first tab, so the headings here run from
        // "2nd" to "12th", the same names MaternityRecord::consultation gives.
        const int n = i + 2;
        const QString suffix = n == 2 ? QStringLiteral("nd") : n == 3 ? QStringLiteral("rd") : QStringLiteral("th");
        auto *head = new QLabel(QString::number(n) + suffix);
        head->setAlignment(Qt::AlignCenter);
        g->addWidget(head, 0, i + 1);
    }
    struct Row {
        const char *caption;
        const char *name;
        // The member array this row fills. Its address also identifies the row: the loop compares
        // it with &txtVisitDate and &txtWeight for their special cases.
        std::array<QLineEdit *, 11> *boxes;
    };
    // The second text is the base of the object names. cmdSave_Click finds a refused box by its
    // object name, so these have to agree with the names used in the record's checks.
    const Row rows[] = {{"b. Date of visit  (mm/dd/yy)", "txtVisitDate", &txtVisitDate},
                        {"c. AOG in weeks", "txtAOG", &txtAOG},
                        {"d.1. Weight", "txtWeight", &txtWeight},
                        {"d.2. Cardiac Rate", "txtCR", &txtCR},
                        {"d.3. Respiratory Rate", "txtRR", &txtRR},
                        {"d.4. Blood Pressure", "txtBP", &txtBP},
                        {"d.5. Temperature", "txtTemperature", &txtTemperature}};
    int r = 1;
    for (const Row &row : rows) {
        // An extra heading line goes in before the weights, so r is not the table index: visit
        // dates are in grid row 1, AOG in 2, the heading in 3, weights in 4 and temperatures in 8.
        if (row.boxes == &txtWeight)
            g->addWidget(new QLabel(QStringLiteral("d. Weight & Vital signs:")), r++, 0);
        g->addWidget(new QLabel(QString::fromLatin1(row.caption)), r, 0);
        for (int i = 0; i < MaternityRecord::kVisits; ++i) {
            QLineEdit *box = nullptr;
            if (row.boxes == &txtVisitDate) {
                // Digits only, month/day/two-digit year, blanks as prompt.
                box = named(new ui::MaskedDateBox(QStringLiteral("99/99/99; ")), idx(row.name, i));
                // The same wording as in MaternityRecord::checkVisitDates, so box 0 is "Date of
                // visit of the 2nd consultation" in both places.
                box->setAccessibleName(QStringLiteral("Date of visit of the %1 consultation").arg(MaternityRecord::consultation(i)));
                // textBox is not used for the masked boxes, so the Enter rule has to be attached
                // here.
                box->installEventFilter(this);
            } else {
                box = textBox(idx(row.name, i), true);
                // Named by its row's caption and its consultation, as a refusal says it.
                QString caption = QString::fromLatin1(row.caption);
                // Drops the numbering up to the first blank: "d.2. Cardiac Rate" becomes "Cardiac
                // Rate", and box 2 is then named "Cardiac Rate of the 4th consultation". A caption
                // without a blank would be kept whole, as indexOf gives -1 and mid starts at 0.
                caption = caption.mid(caption.indexOf(QLatin1Char(' ')) + 1);
                box->setAccessibleName(QStringLiteral("%1 of the %2 consultation").arg(caption, MaternityRecord::consultation(i)));
            }
            // Wide enough for a whole "mm/dd/yy" in the box's own font.
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + 14);
            (*row.boxes)[i] = box;
            g->addWidget(box, r, i + 1);
        }
        ++r;
    }
    outer->addWidget(frame);
    outer->addStretch(1);
    return page;
}

// Creates the controls first and lays them out afterwards, since the two helper lambdas take
// finished boxes. None of the text boxes here is a list item, so a ";" may be typed into them.
QWidget *frmMaternity::buildDeliveryTab()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    dtpDeliveryDate = datePicker(QStringLiteral("dtpDeliveryDate"));
    dtpDeliveryTime = timePicker(QStringLiteral("dtpDeliveryTime"));
    txtObstetricIndex = textBox(QStringLiteral("txtObstetricIndex"), false);
    txtAOGbyLMP = textBox(QStringLiteral("txtAOGbyLMP"), false);
    txtDeliveryManner = textBox(QStringLiteral("txtDeliveryManner"), false);
    txtPresentation = textBox(QStringLiteral("txtPresentation"), false);
    txtfetalOutcome = textBox(QStringLiteral("txtfetalOutcome"), false);
    txtSex = textBox(QStringLiteral("txtSex"), false);
    txtBirthWeight = textBox(QStringLiteral("txtBirthWeight"), false);
    txtAPGARScore = textBox(QStringLiteral("txtAPGARScore"), false);
    dtpPostpartumDate = datePicker(QStringLiteral("dtpPostpartumDate"));
    dtpDcrDate = datePicker(QStringLiteral("dtpDcrDate"));
    dtpDcrTime = timePicker(QStringLiteral("dtpDcrTime"));
    // Boxes under a numbered caption of their own line carry the caption as their name.
    dtpDeliveryDate->setAccessibleName(QStringLiteral("Date of Delivery"));
    dtpDeliveryTime->setAccessibleName(QStringLiteral("Time of Delivery"));
    dtpPostpartumDate->setAccessibleName(QStringLiteral("Scheduled Postpartum follow-up"));
    dtpDcrDate->setAccessibleName(QStringLiteral("Date of Discharge"));
    dtpDcrTime->setAccessibleName(QStringLiteral("Time of Discharge"));
    // Used for delivery and for discharge. Its "Date" and "Time" labels are the same both times
    // and are not buddies of the boxes, hence the accessible names set above. The layout has no
    // parent until addLayout takes it.
    auto dateTime = [](QDateEdit *d, ui::TimeBox *t) {
        auto *l = new QHBoxLayout;
        l->addWidget(new QLabel(QStringLiteral("Date")));
        l->addWidget(d);
        l->addWidget(new QLabel(QStringLiteral("(mm/dd/yyyy)")));
        l->addSpacing(16);
        l->addWidget(new QLabel(QStringLiteral("Time")));
        l->addWidget(t);
        l->addWidget(new QLabel(QStringLiteral("(hh:mm)")));
        l->addStretch(1);
        return l;
    };
    // Puts a box and the caption under it into one widget, so the pair moves as a unit in the row.
    // The box becomes a child of that widget, which in turn gets its parent when it is added to
    // the tab.
    auto captioned = [](QLineEdit *box, const char *caption) {
        auto *w = new QWidget;
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addWidget(box);
        auto *c = new QLabel(QString::fromLatin1(caption));
        c->setBuddy(box); // the box goes by the caption under it
        c->setAlignment(Qt::AlignCenter);
        l->addWidget(c);
        return w;
    };
    // Each block spans all four grid columns and has its own horizontal layout, so the widths in
    // one block do not force those in another.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("8. Date and Time of Delivery")), r++, 0, 1, 4);
    g->addLayout(dateTime(dtpDeliveryDate, dtpDeliveryTime), r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("9. Maternal Outcome:")), r++, 0, 1, 4);
    {
        auto *l = new QHBoxLayout;
        l->addWidget(captioned(txtObstetricIndex, "Obstetric Index"));
        l->addWidget(new QLabel(QStringLiteral("Pregnancy Uterine,")));
        l->addWidget(captioned(txtAOGbyLMP, "AOG by LMP"));
        l->addWidget(captioned(txtDeliveryManner, "Manner of Delivery"));
        l->addWidget(captioned(txtPresentation, "Presentation"));
        g->addLayout(l, r++, 0, 1, 4);
    }
    g->addWidget(new QLabel(QStringLiteral("10. Birth Outcome:")), r++, 0, 1, 4);
    {
        auto *l = new QHBoxLayout;
        l->addWidget(captioned(txtfetalOutcome, "Fetal Outcome"));
        l->addWidget(captioned(txtSex, "Sex"));
        l->addWidget(captioned(txtBirthWeight, "Birth Weight (gms)"));
        l->addWidget(captioned(txtAPGARScore, "APGAR Score"));
        g->addLayout(l, r++, 0, 1, 4);
    }
    g->addWidget(new QLabel(QStringLiteral("11. Scheduled Postpartum follow-up consultation 1 week after delivery")), r++, 0, 1, 4);
    {
        auto *l = new QHBoxLayout;
        l->addWidget(dtpPostpartumDate);
        l->addWidget(new QLabel(QStringLiteral("(mm/dd/yyyy)")));
        l->addStretch(1);
        g->addLayout(l, r++, 0, 1, 4);
    }
    g->addWidget(new QLabel(QStringLiteral("12. Date and Time of Discharge")), r++, 0, 1, 4);
    g->addLayout(dateTime(dtpDcrDate, dtpDcrTime), r++, 0, 1, 4);
    g->setRowStretch(r, 1);
    return page;
}

QWidget *frmMaternity::buildPostpartumTab()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    g->addWidget(new QLabel(QStringLiteral("done")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Remarks")), 0, 2);
    // The index, not the printed number, links a caption to its tick digit and its remark:
    // items[2] and items[3] are both parts of number 15. The order is therefore fixed by the
    // records already stored.
    const char *items[] = {"13. Perineal wound care",
                           "14. Signs of Maternal Postpartum Complications",
                           "a. Breastfeeding and Nutrition",
                           "b. Family Planning",
                           "16. Provided family planning service to patient",
                           "17. Referred to partner physician for Voluntary Surgical Sterilization",
                           "18. Schedule the next postartum follow-up"};
    int r = 1;
    for (int i = 0; i < 7; ++i) {
        // The heading for number 15 takes a grid row but no index, so items 0 and 1 are in rows 1
        // and 2 and items 2 to 6 in rows 4 to 8.
        if (i == 2)
            g->addWidget(new QLabel(QStringLiteral("15. Counselling and Education")), r++, 0);
        g->addWidget(new QLabel(QString::fromLatin1(items[i])), r, 0);
        chkPostPartum[i] = named(new QCheckBox, idx("chkPostPartum", i));
        txtPostPartumRemarks[i] = textBox(idx("txtPostPartumRemarks", i), true);
        // Named by its item: "Remarks, 13. Perineal wound care".
        txtPostPartumRemarks[i]->setAccessibleName(QStringLiteral("Remarks, %1").arg(QString::fromLatin1(items[i])));
        g->addWidget(chkPostPartum[i], r, 1);
        g->addWidget(txtPostPartumRemarks[i], r, 2);
        ++r;
    }
    g->setColumnStretch(2, 1);
    g->setRowStretch(r, 1);
    return page;
}

// Sets the order in which Tab goes through the controls; Enter in a text box follows it too,
// through focusNextChild. A new control has to be added here, or it keeps the place Qt gave it.
void frmMaternity::setTabOrder()
{
    QVector<QWidget *> order{dtpPrenatalDate, chkVitalSigns, chkAscertain, dtpLMPDate, txtMenarcheAge};
    for (auto *w : txtObstetricHist)
        order << w;
    for (auto *w : chkObstetric)
        order << w;
    for (auto *w : chkMedSurg)
        order << w;
    order << txtAdmDiagnosis << optYesNo[0] << optYesNo[1] << dtpExpectedDeliveryDate;
    // Goes along each measure: all eleven visit dates first, then all eleven AOG boxes, not down
    // one consultation after another.
    for (auto *row : {&txtVisitDate, &txtAOG, &txtWeight, &txtCR, &txtRR, &txtBP, &txtTemperature})
        for (auto *w : *row)
            order << w;
    order << dtpDeliveryDate << dtpDeliveryTime << txtObstetricIndex << txtAOGbyLMP << txtDeliveryManner << txtPresentation << txtfetalOutcome
          << txtSex << txtBirthWeight << txtAPGARScore << dtpPostpartumDate << dtpDcrDate << dtpDcrTime;
    // Here each check box is followed by its own remark, so the user stays on one line of the tab.
    for (int i = 0; i < 7; ++i)
        order << chkPostPartum[i] << txtPostPartumRemarks[i];
    order << cmdSave << cmdExit;
    // Qt wants the chain built pair by pair from the front, first to second, then second to third.
    // Both widgets of a pair must be in the same window, so the tabs have to be in place before
    // this runs.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Sees only events of the objects it was installed on: the line boxes from textBox, the masked
// visit dates and the admitting diagnosis. The date and time pickers and the check boxes are not
// given this filter.
bool frmMaternity::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a text box moves on, as Tab would (no line break in the admitting diagnosis).
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The follow-up grid lies on its own tab: the tab of the next box comes up with it.
            focusNextChild();
            // Asked after the move, so it is the box that now has the focus. When that is a button
            // below the tabs, no page is its ancestor and the current tab stays.
            if (QWidget *f = focusWidget())
                for (int i = 0; i < SSTab1->count(); ++i)
                    if (SSTab1->widget(i)->isAncestorOf(f))
                        SSTab1->setCurrentIndex(i);
            // The key ends here; passed on, it would put a line break into the diagnosis.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The form of the id decides where the patient is looked up: digits only, such as "10245", means
// an admission, anything else an outpatient. The labels are cleared first, so an id that is not
// found leaves the header blank and not showing the previous patient.
void frmMaternity::fillHeader()
{
    for (QLabel *l : lblPatInfo)
        l->clear();
    const QString id = idNum_.trimmed();
    auto name = [](const suite::RegistryRecord &r) {
        return QStringLiteral(" %1, %2 %3").arg(r.Patient.LastName.trimmed(), r.Patient.FirstName.trimmed(), r.Patient.MiddleName.trimmed());
    };
    suite::PatientRegistry &registry = suite::PatientInfo();
    // An empty id starts as false; otherwise the loop, having no character to reject, would let it
    // count as a whole number.
    bool wholeNumber = !id.isEmpty();
    for (const QChar ch : id)
        wholeNumber = wholeNumber && shared::isAsciiDigit(ch);
    if (wholeNumber) {
        if (registry.clsAdmission.OpenAdmission(id)) {
            const auto &r = registry.clsAdmission;
            lblPatInfo[0]->setText(name(r));
            // Two kinds of missing date are kept off the label: an invalid one, and one that
            // shared::isEmptyDate counts as empty.
            if (r.AdmissionDate.isValid() && !shared::isEmptyDate(r.AdmissionDate.date()))
                lblPatInfo[1]->setText(QLatin1Char(' ') + shared::dateText(r.AdmissionDate));
            const QString discharge = shared::GetValidDischargeDate(id);
            if (!discharge.isEmpty())
                lblPatInfo[2]->setText(QLatin1Char(' ') + discharge);
            lblPatInfo[3]->setText(QLatin1Char(' ') + r.IDNumber);
        }
        // A whole number that is no admission ends here and is not tried as an outpatient.
        return;
    }
    // Both date labels take AdmissionDate in this branch; no discharge date is looked up for an
    // outpatient.
    if (registry.clsOutPatient.OpenOutPatient(id)) {
        const auto &r = registry.clsOutPatient;
        lblPatInfo[0]->setText(name(r));
        lblPatInfo[3]->setText(r.IDNumber);
        lblPatInfo[1]->setText(shared::dateText(r.AdmissionDate));
        lblPatInfo[2]->setText(shared::dateText(r.AdmissionDate));
    }
}

// Reads the record of idNum_ and shows it. The two loaded fields are set first, so the test given
// to loadOnShow already holds while the rest runs.
void frmMaternity::Form_Load()
{
    loaded_ = true;
    loadedId_ = idNum_;
    fillHeader();
    entry_->open(idNum_);
    showRecord(entry_->record);
    // A form used again may have been left on another tab.
    SSTab1->setCurrentIndex(0);
    // Comes after showRecord, so that the values just put into the controls count as saved and not
    // as typed work.
    typed_->markSaved();
}

// Copies the controls into the entry object and lets it save and print. There are three ways out
// without an exception: saved, replaced by a newer record, or neither, in which case nothing is
// marked saved and the typed values stay on the screen. Only ui::InputRefused is handled here.
void frmMaternity::cmdSave_Click()
{
    entry_->record = record();
    try {
        if (entry_->saveAndPrint()) {
            typed_->markSaved();
        } else if (entry_->reloaded()) {
            // Overwrites what was typed with the record now held by the entry object, so the
            // controls match it before they are marked saved.
            showRecord(entry_->record); // the record as another workstation saved it
            typed_->markSaved();
        }
    } catch (const ui::InputRefused &refused) {
        // The tab of the box refused comes up with it.
        auto *box = findChild<QWidget *>(refused.field());
        // refused.field() is an object name such as "dtpDcrDate" or "txtMenarcheAge", and
        // findChild searches the tab pages too. If no control has that name, box is null and the
        // tab stays as it is.
        for (int i = 0; box && i < SSTab1->count(); ++i)
            if (SSTab1->widget(i)->isAncestorOf(box))
                SSTab1->setCurrentIndex(i);
        ui::refuse(box, refused.message());
    }
}

// The counterpart of showRecord. It starts from a blank record, so a field left out here would be
// saved as empty whatever the screen shows. It neither trims nor checks: values() trims most
// texts, and the record's check methods do the refusing.
MaternityRecord frmMaternity::record() const
{
    MaternityRecord r;
    using claims::entry::widgets::dateOf;
    r.prenatalDate = dateOf(dtpPrenatalDate);
    r.vitalSigns = chkVitalSigns->isChecked();
    r.ascertain = chkAscertain->isChecked();
    r.lmpDate = dateOf(dtpLMPDate);
    r.menarcheAge = txtMenarcheAge->text();
    for (int i = 0; i < 6; ++i)
        r.obstetricHist[i] = txtObstetricHist[i]->text();
    for (int i = 0; i < 9; ++i)
        r.obstetricRisk[i] = stateOf(chkObstetric[i]);
    for (int i = 0; i < 11; ++i)
        r.medSurgRisk[i] = stateOf(chkMedSurg[i]);
    r.admDiagnosis = txtAdmDiagnosis->toPlainText();
    // With neither option chosen the answer is -1, which is stored as an empty text and stays
    // distinct from No.
    r.benefitsAvailment = optYesNo[0]->isChecked() ? 0 : optYesNo[1]->isChecked() ? 1 : -1;
    r.expectedDeliveryDate = dateOf(dtpExpectedDeliveryDate);
    // displayText() keeps the blanks of the mask, so an empty box gives exactly emptyVisitDate(),
    // which values() compares with. text() would leave the blanks out and give "//".
    for (int i = 0; i < MaternityRecord::kVisits; ++i) {
        // The masked box as it shows: its blanks are the empty box.
        r.visitDate[i] = txtVisitDate[i]->displayText();
        r.aog[i] = txtAOG[i]->text();
        r.weight[i] = txtWeight[i]->text();
        r.cardiacRate[i] = txtCR[i]->text();
        r.respiratoryRate[i] = txtRR[i]->text();
        r.bloodPressure[i] = txtBP[i]->text();
        r.temperature[i] = txtTemperature[i]->text();
    }
    r.deliveryDate = dateOf(dtpDeliveryDate);
    // A blank time box gives an invalid time; checkTimesHaveDates relies on that to tell a time
    // that was typed from none.
    r.deliveryTime = dtpDeliveryTime->timeOrNone();
    r.obstetricIndex = txtObstetricIndex->text();
    r.aogByLmp = txtAOGbyLMP->text();
    r.deliveryManner = txtDeliveryManner->text();
    r.presentation = txtPresentation->text();
    r.fetalOutcome = txtfetalOutcome->text();
    r.sex = txtSex->text();
    r.birthWeight = txtBirthWeight->text();
    r.apgarScore = txtAPGARScore->text();
    r.postpartumDate = dateOf(dtpPostpartumDate);
    r.dcrDate = dateOf(dtpDcrDate);
    r.dcrTime = dtpDcrTime->timeOrNone();
    for (int i = 0; i < 7; ++i) {
        r.postpartumCare[i] = stateOf(chkPostPartum[i]);
        r.postpartumRemarks[i] = txtPostPartumRemarks[i]->text();
    }
    return r;
}

// Fills each control that record() reads, blank fields included, so nothing of an earlier record
// stays behind. Form_Load and cmdSave_Click both call markSaved afterwards; another caller would
// have to do the same.
void frmMaternity::showRecord(const MaternityRecord &r)
{
    auto date = [](QDateEdit *e, const QDate &d) { claims::entry::widgets::setDate(e, d); };
    date(dtpPrenatalDate, r.prenatalDate);
    chkVitalSigns->setChecked(r.vitalSigns);
    chkAscertain->setChecked(r.ascertain);
    date(dtpLMPDate, r.lmpDate);
    txtMenarcheAge->setText(r.menarcheAge);
    for (int i = 0; i < 6; ++i)
        txtObstetricHist[i]->setText(r.obstetricHist[i]);
    for (int i = 0; i < 9; ++i)
        setState(chkObstetric[i], r.obstetricRisk[i]);
    for (int i = 0; i < 11; ++i)
        setState(chkMedSurg[i], r.medSurgRisk[i]);
    // This runs the textChanged handler too, so a diagnosis stored in lower case is shown, and
    // later saved, in upper case.
    txtAdmDiagnosis->setPlainText(r.admDiagnosis);
    // Neither option: the group lets go of its choice for the moment.
    for (auto *o : optYesNo) {
        // An exclusive group does not let its checked button be unchecked, so setChecked(false)
        // alone would leave the earlier answer standing.
        o->group()->setExclusive(false);
        o->setChecked(false);
        o->group()->setExclusive(true);
    }
    // Guards the array index: -1 means no answer and leaves both buttons clear.
    if (r.benefitsAvailment == 0 || r.benefitsAvailment == 1)
        optYesNo[r.benefitsAvailment]->setChecked(true);
    date(dtpExpectedDeliveryDate, r.expectedDeliveryDate);
    for (int i = 0; i < MaternityRecord::kVisits; ++i) {
        // A blank mask is passed as an empty text, which clears the box; record() then reads it
        // back as emptyVisitDate() again.
        txtVisitDate[i]->setText(r.visitDate[i] == MaternityRecord::emptyVisitDate() ? QString() : r.visitDate[i]);
        txtAOG[i]->setText(r.aog[i]);
        txtWeight[i]->setText(r.weight[i]);
        txtCR[i]->setText(r.cardiacRate[i]);
        txtRR[i]->setText(r.respiratoryRate[i]);
        txtBP[i]->setText(r.bloodPressure[i]);
        txtTemperature[i]->setText(r.temperature[i]);
    }
    date(dtpDeliveryDate, r.deliveryDate);
    // An invalid time leaves the box blank, so a date stored without a time is not given one by
    // being shown and saved again.
    dtpDeliveryTime->setTimeOrNone(r.deliveryTime);
    txtObstetricIndex->setText(r.obstetricIndex);
    txtAOGbyLMP->setText(r.aogByLmp);
    txtDeliveryManner->setText(r.deliveryManner);
    txtPresentation->setText(r.presentation);
    txtfetalOutcome->setText(r.fetalOutcome);
    txtSex->setText(r.sex);
    txtBirthWeight->setText(r.birthWeight);
    txtAPGARScore->setText(r.apgarScore);
    date(dtpPostpartumDate, r.postpartumDate);
    date(dtpDcrDate, r.dcrDate);
    dtpDcrTime->setTimeOrNone(r.dcrTime);
    for (int i = 0; i < 7; ++i) {
        setState(chkPostPartum[i], r.postpartumCare[i]);
        txtPostPartumRemarks[i]->setText(r.postpartumRemarks[i]);
    }
}
