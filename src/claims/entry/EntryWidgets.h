#pragma once
// What the eras' claim form 2 entry windows share in building their controls and copying values
// to and from them: named controls of the VB-style arrays ("txtPatInfo_3"), option groups as
// indexes, date boxes whose lowest date stands for "no date", grids copied to and from their
// window-free models, and the charges grid's layout.
#include "platform/suite/RvsHomes.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimeEdit>
#include <algorithm>
#include <array>

namespace claims::entry::widgets {

template <typename W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// The object name of item i of a control array.
inline QString idx(const char *base, int i) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(i); }

// An entry window's keys: Escape closes it (through its close question), Enter never presses a
// default button. True when the key was taken.
inline bool entryWindowKey(QDialog *window, QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        window->close();
        return true;
    }
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// An entry window's close question (title "Medicare", No by default), unless `skip`; a No ignores
// the close. True when the window closes.
inline bool confirmEntryClose(QCloseEvent *event, bool skip, const QString &question)
{
    if (!skip && ui::Prompt::message(question, QStringLiteral("Medicare"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo,
                                     ui::Prompt::Answer::No) != ui::Prompt::Answer::Yes) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

// A tab page in a scroll area without a frame of its own, so that a tall page lets the window
// shrink to a small screen.
inline QScrollArea *scrolled(QWidget *page)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

// The "E-Claims" button (cmdChkMDR): the wait frame shown and the button held while `ask`
// runs; once the answer came, Print Claim takes the button's place.
template <class Ask> void checkWithEClaims(QWidget *wait, QPushButton *check, QPushButton *print, Ask ask)
{
    wait->show();
    check->setEnabled(false);
    const bool received = ask();
    wait->hide();
    check->setEnabled(true);
    if (!received)
        return;
    check->hide();
    print->show();
}

// The member number's caption: the chosen membership type followed by " #" (the first type's
// while none is chosen).
inline QString memberNumberCaption(const QComboBox *type)
{
    return (type->currentIndex() >= 0 ? type->currentText() : type->itemText(0)) + QStringLiteral(" #");
}

// Marks a caption or frame red (a required entry missing) or back to black; a frame's captions
// and boxes take its colour.
inline void paintRed(QWidget *w, bool red)
{
    if (!w)
        return;
    QPalette p = w->palette();
    const QColor colour = red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
    w->setProperty("markedRed", red);
}

inline QLineEdit *edit(const QString &name) { return named(new QLineEdit, name); }
// A command button that Enter never presses as the window's default.
inline QPushButton *button(const QString &text, const QString &name)
{
    auto *b = named(new QPushButton(text), name);
    b->setAutoDefault(false);
    return b;
}
inline QRadioButton *radio(const QString &text, const QString &name) { return named(new QRadioButton(text), name); }

// A date box whose lowest date (1 January 1900) shows blank and reads as no date.
inline ui::DateBox *dateEdit(const QString &name)
{
    auto *d = named(new ui::DateBox, name);
    d->setBlankable();
    return d;
}

inline QTimeEdit *timeEdit(const QString &name)
{
    auto *t = named(new QTimeEdit, name);
    t->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return t;
}

inline void setDate(QDateEdit *e, const QDate &d) { e->setDate(d.isValid() && d >= e->minimumDate() ? d : e->minimumDate()); }
inline QDate dateOf(const QDateEdit *e) { return e->date() == e->minimumDate() ? QDate() : e->date(); }

// The option of an option group: index, -1 none.
template <size_t N>
void setOption(const std::array<QRadioButton *, N> &buttons, int index)
{
    for (size_t i = 0; i < N; ++i) {
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(int(i) == index);
        buttons[i]->setAutoExclusive(true);
    }
}

template <size_t N>
int optionIndex(const std::array<QRadioButton *, N> &buttons)
{
    int r = -1;
    for (size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked())
            r = int(i);
    return r;
}

inline void applyGrid(ui::EntryGrid *grid, const ui::GridModel &g)
{
    if (grid->Rows() != g.Rows())
        grid->setRows(g.Rows());
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols() && c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, g.TextMatrix(r, c));
}

inline void collectGrid(const ui::EntryGrid *grid, ui::GridModel &g)
{
    g.setCols(grid->Cols());
    g.setRows(grid->Rows());
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            g.setTextMatrix(r, c, grid->TextMatrix(r, c));
}

// Keeps a column of a grid as wide as the room the grid's other columns leave in its visible
// area (never narrower than 1500 twips), whenever the grid is laid out anew, resized with its
// window, shows or hides its vertical scroll bar, or another column changes its width: the
// columns then fit, and no horizontal scroll bar shows.
class ColumnFillingGrid : public QObject {
public:
    static void keep(ui::EntryGrid *grid, int col)
    {
        auto *f = static_cast<ColumnFillingGrid *>(grid->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly));
        if (!f)
            f = new ColumnFillingGrid(grid);
        f->col_ = col;
        f->apply();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            apply();
        return false;
    }

private:
    static inline const QString kName = QStringLiteral("columnFillingGrid");
    explicit ColumnFillingGrid(ui::EntryGrid *grid) : QObject(grid), grid_(grid)
    {
        setObjectName(kName);
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
            if (section != col_)
                apply();
        });
    }
    void apply()
    {
        int others = 0;
        for (int c = 0; c < grid_->Cols(); ++c)
            if (c != col_)
                others += grid_->ColWidth(c) / 15 * 15; // as the grid shows it, in whole pixels
        const int twips = std::max(1500, grid_->viewport()->width() * 15 - others);
        if (grid_->ColWidth(col_) != twips)
            grid_->setColWidth(col_, twips);
    }
    ui::EntryGrid *grid_;
    int col_ = 1;
};

// The diagnosis grid of the older forms' screens: three columns (line, final diagnosis of up to
// 250 characters as free text, ICD-10 code of up to 20), at least `minRows` rows or as many as
// the load gave it. The diagnosis column takes the room the other two leave.
inline void layoutDiagnosisGrid(ui::EntryGrid *grid, const ui::GridModel &loaded, int minRows)
{
    grid->setCols(3);
    grid->setRows(std::max(minRows, loaded.Rows()));
    grid->setFixedCols(1);
    grid->setFixedRows(1);
    grid->setFormatString(loaded.FormatString());
    grid->setColWidth(0, 500);
    ColumnFillingGrid::keep(grid, 1);
    grid->setColWidth(2, 1500);
    grid->SetColumnMaxLength(1, 250);
    grid->SetColumnMaxLength(2, 20);
    grid->SetColumnType(1, ui::EntryGrid::FreeText);
}

// The charges grid as every era lays it out: four columns (category, actual, hospital claim,
// patient claim), the five category rows and the locked total row; row 1 locked as the load
// decided (an out-patient visit has no room and board), rows a to d as well where they follow the
// claim's computation. Without scroll bars, the grid is as tall as its heading and six rows, so
// that the total is always in sight.
inline void layoutChargesGrid(ui::EntryGrid *grid, const ui::GridModel &loaded, bool row1Locked, bool followsComputation)
{
    grid->setCols(4);
    grid->setRows(7);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setFormatString(loaded.FormatString());
    grid->setChargesGridFlag(true);
    grid->setColWidth(2, 16000 / 7);
    // The category column at least as wide as its longest label ("e. Meds bought & Lab performed
    // outside hosp. during conf'nt"), the grid having room for it.
    int labels = 0;
    for (int r = 0; r < loaded.Rows(); ++r)
        labels = std::max(labels, grid->fontMetrics().horizontalAdvance(loaded.TextMatrix(r, 0)) + 16);
    grid->setColWidth(0, std::max(4 * 1300 - 175, labels * 15));
    grid->setColWidth(1, grid->ColWidth(2) + 50);
    grid->setColWidth(3, grid->ColWidth(2));
    for (int c = 1; c <= 3; ++c) {
        grid->SetColumnType(c, ui::EntryGrid::Amount);
        grid->SetColumnNonNegative(c, true); // no charge is negative
        grid->SetColumnMaxLength(c, 12);
    }
    grid->SetRowLocked(1, row1Locked || followsComputation);
    for (int r = 2; r <= 4; ++r)
        grid->SetRowLocked(r, followsComputation);
    grid->SetRowLocked(6, true);
    grid->setScrollBars(0);
    ui::fitHeightToRows(grid, grid->Rows() - grid->headerRows());
}

// The charges tab's note that rows a to d of a computed claim are its computation's (shown only
// on such a claim).
inline QLabel *chargesFollowNote()
{
    auto *note = new QLabel(QStringLiteral("Rows a to d are this claim's computation: change them in the computation window."));
    note->setObjectName(QStringLiteral("lblChargesFollowComputation"));
    note->setWordWrap(true);
    note->hide();
    return note;
}

// The note beside the claim's RVS code where its computation holds one (suite::rvs_homes).
inline QLabel *rvsFollowNote()
{
    auto *note = new QLabel(suite::rvs_homes::followNote());
    note->setObjectName(QStringLiteral("lblRvsFollowsComputation"));
    note->setWordWrap(true);
    note->hide();
    return note;
}
// The RVS box shut, with its note, where the computation holds the claim's code; open otherwise.
inline void shutRvs(QLineEdit *box, QLabel *note, bool followsComputation)
{
    if (box)
        box->setReadOnly(followsComputation);
    if (note)
        note->setVisible(followsComputation);
}

// Row e's cells as its rule has them (suite::outside_homes): under the claim's case rate
// (`caseRate`, empty: none) its hospital and patient claims are shut, the note saying why; where
// the screen's two boxes of purchases and examinations make its actual charge (the current forms),
// that cell and the patient's claim (the rest of it) are shut too. Where row e is the purchases
// made outside, apart from the charges (`apart`), the grid does not show it: the boxes are all of it.
inline void shutOutside(ui::EntryGrid *grid, QLabel *note, const QString &caseRate, bool actualFollowsBoxes, bool apart)
{
    grid->SetCellLocked(5, 1, actualFollowsBoxes || apart);
    grid->SetCellLocked(5, 2, !caseRate.isEmpty() || apart);
    grid->SetCellLocked(5, 3, !caseRate.isEmpty() || actualFollowsBoxes || apart);
    grid->setRowHidden(grid->modelRow(5), apart);
    ui::fitHeightToRows(grid, grid->Rows() - grid->headerRows() - (apart ? 1 : 0));
    if (apart) {
        if (note)
            note->hide();
        return;
    }
    if (note) {
        QStringList lines;
        if (actualFollowsBoxes)
            lines << QStringLiteral("Row e's actual charge is the purchases and examinations paid outside (the boxes below): enter them there.");
        if (!caseRate.isEmpty())
            lines << QStringLiteral("Under the case rate %1 PhilHealth pays no part of row e: the patient's claim is all of it.").arg(caseRate);
        note->setText(lines.join(QLatin1Char(' ')));
        note->setVisible(!lines.isEmpty());
    }
}

// The charges tab's note on row e (shown where shutOutside shuts a cell of it).
inline QLabel *outsideNote()
{
    auto *note = new QLabel;
    note->setObjectName(QStringLiteral("lblOutsideCaseRate"));
    note->setWordWrap(true);
    note->hide();
    return note;
}

} // namespace claims::entry::widgets
