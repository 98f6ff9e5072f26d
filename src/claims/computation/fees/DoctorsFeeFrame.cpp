/*
 * Puts the doctors' fee logic on screen: it builds the grid, labels and popup, passes their events
 * to one DoctorsFees, and copies the resulting labels and menu states back into the widgets. The
 * fees are worked out in DoctorsFees, which writes the grid cells directly; its label texts reach
 * the screen when showLabels runs. A right click goes through prepareMenu, the popup, runCommand,
 * completeRow and refreshTotal, in that order. Menu items are tied to their actions by object
 * name.
 */
#include "claims/computation/fees/DoctorsFeeFrame.h"

#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"

#include <algorithm>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace claims::computation::fees {

namespace {
// lblRVS: the clear command (double-click in the in-patient window, click in the out-patient one).
class RvsLabel : public QLabel {
public:
    // The argument is false for a press and true for a double-click. A double-click is preceded by
    // an ordinary press, so a listener gets false before true and has to pick the one it wants.
    std::function<void(bool twice)> onClick;
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        QLabel::mousePressEvent(e);
        if (onClick)
            onClick(false);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        QLabel::mouseDoubleClickEvent(e);
        if (onClick)
            onClick(true);
    }
};
} // namespace

// The order of construction matters: the grid comes before the DoctorsFees that works on it, and
// that before the menu, whose actions are made from fees_->menu(). The events are connected last,
// when everything they use exists.
DoctorsFeeFrame::DoctorsFeeFrame(FeeHost &host, const DoctorGridProfile &columns, QWidget *parent) : QGroupBox(QStringLiteral("&Doctor's Professional Fee"), parent), host_(host)
{
    setObjectName(QStringLiteral("fraDoctors"));
    auto *layout = new QGridLayout(this);
    geDoctor = new ui::EntryGrid(this);
    geDoctor->setObjectName(QStringLiteral("geDoctor"));
    layout->addWidget(geDoctor, 0, 0, 1, 6);
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    layout->addWidget(cmdAdd, 1, 0);
    auto *label3 = new QLabel(QStringLiteral("RVS:"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    auto *rvs = new RvsLabel(this);
    lblRVS = rvs;
    lblRVS->setObjectName(QStringLiteral("lblRVS"));
    auto *label4 = new QLabel(QStringLiteral("RUV:"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    lblRUV = new QLabel(this);
    lblRUV->setObjectName(QStringLiteral("lblRUV"));
    lblAmt = new QLabel(this);
    lblAmt->setObjectName(QStringLiteral("lblAmt"));
    layout->addWidget(label3, 1, 1);
    layout->addWidget(lblRVS, 1, 2);
    layout->addWidget(label4, 1, 3);
    layout->addWidget(lblRUV, 1, 4);
    layout->addWidget(lblAmt, 1, 5);
    fraDocSpec = new QFrame(this);
    fraDocSpec->setObjectName(QStringLiteral("fraDocSpec"));
    auto *spec = new QHBoxLayout(fraDocSpec);
    lblDocSpec = new QLabel(fraDocSpec);
    lblDocSpec->setObjectName(QStringLiteral("lblDocSpec"));
    spec->addWidget(lblDocSpec);
    // The box keeps its room while hidden, as tall as its larger text and never widening the
    // frame: showing it moves nothing under the clerk's mouse (Save, Close).
    QFont large = lblDocSpec->font();
    large.setPointSize(12);
    lblDocSpec->setMinimumHeight(QFontMetrics(large).height());
    lblDocSpec->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QSizePolicy kept = fraDocSpec->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    fraDocSpec->setSizePolicy(kept);
    fraDocSpec->setVisible(false);
    layout->addWidget(fraDocSpec, 2, 0, 1, 6);

    // DoctorsFees takes the grid and the host by reference and owns neither, so the host must
    // outlive this frame.
    fees_ = std::make_unique<DoctorsFees>(*geDoctor, host_, columns);
    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    for (const MenuItem &m : fees_->menu()) {
        QAction *a = mnuDoctors->addAction(m.caption);
        // The object name is the key for the rest of the menu's work: syncMenu finds the action by
        // it and runCommand receives it as the command.
        a->setObjectName(m.name);
        a->setCheckable(true);
    }
    // New actions start visible and enabled; this applies the hidden and disabled states the logic
    // starts with.
    syncMenu();

    ui::connect(cmdAdd, &QPushButton::clicked, this, [this] { fees_->cmdAdd_Click(); });
    ui::connect(geDoctor, &ui::EntryGrid::CellMouseDown, this, [this](int &button) { geDoctor_CellMouseDown(button); });
    ui::connect(geDoctor, &ui::EntryGrid::CellKeyPress, this, [this](int &key) { fees_->cellKeyPress(key); });
    ui::connect(geDoctor, &ui::EntryGrid::LeaveCell, this, [this] { fees_->leaveCell(); });
    ui::connect(geDoctor, &ui::EntryGrid::LookupRequest, this, [this] { fees_->lookupRequest(); });
    ui::connect(geDoctor, &ui::EntryGrid::CellClick, this, [this] {
        const QString spec = fees_->cellClick();
        lblDocSpec->setText(spec);
        QFont f = lblDocSpec->font();
        // A text beginning with "No " gets the smaller type; a longer or shorter specialty makes
        // no difference to the size.
        f.setPointSize(spec.startsWith(QLatin1String("No ")) ? 9 : 12);
        lblDocSpec->setFont(f);
        fraDocSpec->setVisible(!spec.isEmpty());
    });
    rvs->onClick = [this](bool twice) {
        if (twice == fees_->inPatient())
            ui::guard(QStringLiteral("RVS"), [this] {
                fees_->clearRUV();
                showLabels();
            }, this);
    };
    popup = [](QMenu *menu) { return menu->exec(QCursor::pos()); };
}

// fees_ is destroyed as a member, before the QWidget base deletes the child grid, so the logic
// does not outlive the grid it refers to.
DoctorsFeeFrame::~DoctorsFeeFrame() = default;

// A grid not laid out yet (the window not shown) takes the frame's usual width.
void DoctorsFeeFrame::InitGridDoctor() { fees_->InitGridDoctor(std::max(geDoctor->widthTwips(), 7000)); }

bool DoctorsFeeFrame::LoadAutomaticRUV(const QString &IdNum, bool shareFees)
{
    // When nothing is found the logic's labels keep their old texts, and showLabels shows those
    // again.
    const bool found = fees_->LoadAutomaticRUV(IdNum, shareFees);
    showLabels();
    return found;
}

void DoctorsFeeFrame::setRVS(const QString &code, const QString &ruv)
{
    // Emptying the RUV first matters because setRUV ignores a caption equal to the present one.
    // After this the chosen value goes through in full, so picking the same code again also renews
    // the amount.
    fees_->lblRVS.clear();
    fees_->setRUV(QString());
    fees_->lblRVS = fees_->relativeValueCaption(fees_->inPatient() ? code.trimmed() : code);
    fees_->setRUV(fees_->relativeValueCaption(ruv.trimmed()));
    // Levelled grids compute in both kinds of window. The other grids compute in-patient, while
    // out-patient they get the labels and no fees.
    if (fees_->levelledRoles())
        fees_->relativeValueFees();
    else if (fees_->inPatient())
        fees_->ComputeRVUPF();
    showLabels();
}

void DoctorsFeeFrame::showSavedRVS(const QString &code, const QString &ruv)
{
    // The texts go in without an added blank. No fee cell is written, but the amount label is
    // still derived from the RUV.
    fees_->showRecorded(code, ruv);
    showLabels();
}

void DoctorsFeeFrame::showLabels()
{
    lblRVS->setText(fees_->lblRVS);
    lblRUV->setText(fees_->lblRUV);
    lblAmt->setText(fees_->lblAmt);
    // Whole names, amounts and headings: a column its contents do not fit in is widened, and the
    // grid is kept as wide as its columns (the last one, "Spec", not cut at its edge).
    ui::widenColumnsToContents(geDoctor);
    ui::fitWidthToColumns(geDoctor);
}

void DoctorsFeeFrame::syncMenu()
{
    for (const MenuItem &m : fees_->menu()) {
        // The actions were created by mnuDoctors->addAction, which makes them its children, so
        // findChild reaches them.
        QAction *a = mnuDoctors->findChild<QAction *>(m.name);
        if (!a)
            continue;
        // The caption is copied too, since prepareMenu renames the referral item to suit the
        // sharing mode.
        a->setText(m.caption);
        a->setChecked(m.checked);
        a->setVisible(m.visible);
        a->setEnabled(m.enabled);
    }
}

void DoctorsFeeFrame::geDoctor_CellMouseDown(int button)
{
    // False means another button, or a row with no doctor to give a role; the row is then neither
    // completed nor totalled.
    if (!fees_->prepareMenu(button))
        return;
    syncMenu();
    // The chosen item's command runs once, here, before the row is completed.
    if (QAction *chosen = popup(mnuDoctors))
        fees_->runCommand(chosen->objectName());
    // This runs after a dismissed popup as well: prepareMenu may already have written a share in
    // the row, and the Actual fee and the total have to follow it.
    fees_->completeRow();
    fees_->refreshTotal();
    // Qt toggles a checkable action when it is chosen. This puts the ticks back to the logic's own
    // states.
    syncMenu();
}

} // namespace claims::computation::fees
