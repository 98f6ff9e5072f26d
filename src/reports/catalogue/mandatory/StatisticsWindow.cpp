/*
 * Builds the controls the statistics windows have in common and leaves the grids and the outer
 * layout to the derived window. That window's constructor makes its grids with framedGrid, places
 * commandRow in its layout and passes its own generate to connectGenerate. A click then runs that
 * function for one portion, and a true result clears the typed work kept in typed_. The user check
 * and the report viewer are reached through hooks_, so they can be exchanged without touching the
 * buttons.
 */
#include "reports/catalogue/mandatory/StatisticsWindow.h"

#include "platform/db/Connection.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedWork.h"
#include "reports/viewer/frmView.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace reports::mandatory {

StatisticsWindow::StatisticsWindow(const QString &objectName, const QString &caption, StatisticsSource *source, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    ui::setSizableWindow(this); // the report's grids, read maximised
    // A source passed in stays the caller's and must outlive the window. Otherwise ownSource_ owns
    // one over the default connection, and source_ points at whichever is in use.
    source_ = source;
    if (!source_) {
        db::Connection *c = db::defaultConnection();
        if (!c)
            throw db::Error(QStringLiteral("The database is not open."));
        ownSource_ = std::make_unique<DatabaseStatistics>(*c);
        source_ = ownSource_.get();
    }

    periodFrame = new QGroupBox(QStringLiteral("&Report Period"), this);
    periodFrame->setObjectName(QStringLiteral("Frame1_0"));
    periodRow_ = new QHBoxLayout(periodFrame);
    periodRow_->setContentsMargins(6, 2, 6, 4);
    const QDate today = QDate::currentDate();
    // The index picks the label's slot in Star and its object name. Label and picker join the row
    // in call order, so a command added later through periodRow stands to their right.
    auto picker = [&](const char *name, const char *label, int index) {
        auto *edit = new ui::DateBox(today, periodFrame);
        edit->setObjectName(QLatin1String(name));
        Star[size_t(index)] = new QLabel(QLatin1String(label), periodFrame);
        Star[size_t(index)]->setObjectName(QStringLiteral("Star_%1").arg(index));
        Star[size_t(index)]->setBuddy(edit);
        periodRow_->addWidget(Star[size_t(index)]);
        periodRow_->addWidget(edit);
        return edit;
    };
    dpStart = picker("dpStart", "Start", 0);
    dpEndDate = picker("dpEndDate", "End", 1);

    chkNewFormat = new QCheckBox(QStringLiteral("New Mandatory"), this);
    chkNewFormat->setObjectName(QStringLiteral("chkNewFormat"));
    cmdFront = new QPushButton(QStringLiteral("Generate &Front Part"), this);
    cmdFront->setObjectName(QStringLiteral("cmdFront"));
    cmdBack = new QPushButton(QStringLiteral("Generate &Back Part"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    // No default button: Enter in a picker generates nothing; each portion only on its own click.
    for (QPushButton *b : {cmdFront, cmdBack})
        b->setAutoDefault(false);

    // These are the object names set above: choosing a period or a format is not typed work to ask
    // about.
    typed_ = new ui::TypedWork(this, QStringLiteral("the report's figures"),
                               {QStringLiteral("dpStart"), QStringLiteral("dpEndDate"), QStringLiteral("chkNewFormat")});

    hooks_.verifyUser = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    hooks_.showReport = [this](const ReportRequest &request) {
        frmView view(this);
        // Copies the request into the viewer's ReportRequest base before exec, which blocks until
        // the viewer closes; the viewer can therefore live on the stack.
        static_cast<ReportRequest &>(view) = request;
        view.exec();
    };
}

Period StatisticsWindow::period() const { return {dpStart->date(), dpEndDate->date()}; }

void StatisticsWindow::connectGenerate(const std::function<bool(Portion)> &generate)
{
    for (const auto &command : {std::pair{cmdFront, Portion::Front}, std::pair{cmdBack, Portion::Back}}) {
        const Portion portion = command.second;
        // generate and portion are captured by value because the click comes long after this call
        // and its loop have ended.
        ui::connect(command.first, &QPushButton::clicked, this, [this, generate, portion] {
            if (generate(portion))
                typed_->markSaved();
        });
    }
}

// The row has no parent yet: the caller must add it to a layout, which then owns it.
QHBoxLayout *StatisticsWindow::commandRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(chkNewFormat);
    row->addStretch();
    row->addWidget(cmdFront);
    row->addWidget(cmdBack);
    return row;
}

// The frame comes back through the reference and the grid as the result; frameNumber only goes
// into the frame's object name.
ui::EntryGrid *StatisticsWindow::framedGrid(QGroupBox *&frame, const GridLayout &layout, int frameNumber)
{
    frame = new QGroupBox(QString::fromLatin1(layout.frame), this);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(frameNumber));
    auto *box = new QVBoxLayout(frame);
    box->setContentsMargins(4, 2, 4, 4);
    auto *grid = new ui::EntryGrid(frame);
    grid->setObjectName(QString::fromLatin1(layout.name));
    grid->setScrollBars(0);
    box->addWidget(grid);
    return grid;
}

void StatisticsWindow::keepHeadingsWhole(ui::EntryGrid *grid)
{
    ui::widenColumnsToContents(grid);
    QHeaderView *header = grid->horizontalHeader();
    // Measured after the widening, so it includes what that added. With columns of 300, 80 and 80
    // in a viewport of 400 the excess is 60.
    int excess = header->length() - grid->viewport()->width();
    // A grid not shown yet has no width of its own to fit: its first resize fits it.
    if (excess <= 0 || !grid->isVisible())
        return;
    // The widest columns give first (a long description before the counts), none below its
    // heading: every column stays in sight, and a description longer than its column is cut
    // short in the cell rather than pushing the counts off the grid's edge.
    QList<int> columns;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            columns << c;
    // The order is settled before anything is resized, since the comparison reads the current
    // widths. Columns of equal width keep their left-to-right order.
    std::stable_sort(columns.begin(), columns.end(), [header](int a, int b) { return header->sectionSize(a) > header->sectionSize(b); });
    for (int c : columns) {
        if (excess <= 0)
            break;
        const int shown = header->sectionSize(c);
        // With an excess of 60, a column of 300 whose heading needs 120 shrinks to 240 and the
        // counts stay untouched. If its heading needs 280 it gives 20, and the next widest column
        // is asked for the other 40.
        const int width = std::max(header->sectionSizeHint(c), shown - excess);
        // A column no wider than its heading has nothing to give; resizing it here could widen it
        // and increase the excess.
        if (width >= shown)
            continue;
        header->resizeSection(c, width);
        excess -= shown - width;
    }
}

} // namespace reports::mandatory
